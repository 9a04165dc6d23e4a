// Cards added to a meld, as the server reports the whole meld after the addition: the cards the
// meld holds already are brought up to date (a wild card may stand for another card now, or be a
// natural card again), the others come one by one out of the seat's hand, then the meld is sorted,
// the rows below it make room when it grew past its row, and its burraco frame is renewed.
#pragma once

#include <cstdint>
#include <span>

class TavoloCarte;

namespace Carte {

// The attach report: `chi` the relative seat that attached, `dove` the meld of that seat's side,
// `listaCarte` `quante` pairs of (card, card it stands for) for the whole meld after it.
void AttaccaCarte(TavoloCarte& t, uint8_t chi, int16_t dove, uint8_t quante, std::span<const int16_t> listaCarte);

// One card numbered `indiceCarta` from seat `chi`'s hand into meld `dove`, standing for `indice`
// when it is a wild card: a selected one of that number from the own hand when there is one, the
// newest covered card of any other hand.
void AttaccaCarta(TavoloCarte& t, uint8_t chi, int16_t dove, int32_t indiceCarta, int32_t indice);

// The melds of side `lato` placed in row `riga` or below moved down to their places, their frames
// with them.
void RiposizionaRighe(TavoloCarte& t, int32_t riga, uint8_t lato);

} // namespace Carte
