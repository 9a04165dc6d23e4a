// A new meld on the table. The user asks for it with three or more own cards selected and a click
// on the bare table: the request goes to the server with the hand disabled, and nothing lands on
// the table until the server reports the meld. The report, for any seat, takes the cards out of
// the laying seat's hand (or, while a joining user's table is rebuilt, from the stock), flies them
// into the side's next meld, sorts it, frames a burraco and makes the side's area fit.
#pragma once

#include <cstdint>
#include <span>

class TavoloCarte;

namespace Carte {

// The click on the table's background: the table's pop-up menu goes away, and with the hand
// enabled and three or more cards selected their numbers, in the order they came into the hand,
// go to the server as a new meld, the hand disabled until the answer. Nothing is checked of the
// meld itself: the server decides. True when the request went out. A failure goes to the error
// reporter with a reconnection.
bool ClickSfondo(TavoloCarte& t);

// The meld report: `chi` the relative seat that lays it (0 to 3), or 4 + the side (4 the user's
// team, 5 the other) for a meld rebuilt from the stock; `listaCarte` `quante` pairs of (card, card
// it stands for); NumeroGruppo -1 the side's next meld.
void GiocaCarte(TavoloCarte& t, uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte,
                int16_t NumeroGruppo = -1);

} // namespace Carte
