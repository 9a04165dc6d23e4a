// Cards coming into a hand: a draw from the stock, the top cards of the discard pile, the cards
// of a pozzetto. The own seat of a player gets the cards the server names, face up; every other
// seat (and the bottom seat of an observer) gets them face down, spaced along its side. A source
// that holds fewer cards than the server names is refused and reported once a hand, without a
// reconnection: the table stays as it was.
#pragma once

#include <cstdint>
#include <span>

class TavoloCarte;

namespace Carte {

// quali(0) the count n, quali(1 to n) the card numbers in the order taken (0 face down).
void Pesca(TavoloCarte& t, uint8_t chi, bool DalMazzo, std::span<const int16_t> quali);
// quante cards of the pozzetto still on the table (the upright pile first), listaCarte their
// numbers for the own seat of a player. The turn's clock starts again.
void PrendiCarte(TavoloCarte& t, uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte);
// The face-down hand of a seat spaced from its first card; more than ten cards are squeezed into
// the length of ten.
void DisponiManoCoperta(TavoloCarte& t, uint8_t chi);

} // namespace Carte
