// The discard pile: a discard reported by the server (a seat's card, or the stock's top card for
// the first discard of a hand and for a table being rebuilt), and the pile's two views, stacked
// and spread out in one row, switched by the label under the stock.
#pragma once

#include <cstdint>

class TavoloCarte;

namespace Carte {

// chi 0-3 the relative seat that discards card `cosa`; 4 the stock's top card onto the pile.
// A failure is reported with a reconnection: the pile and the hands no longer match the server's.
void Scarta(TavoloCarte& t, uint8_t chi, int16_t cosa, int16_t Index);
// The pile-view label clicked: stacked becomes spread out and the other way round.
void lblVediScarti_Click(TavoloCarte& t);
// The pile stacked again, the top card in front.
void RaccogliScarti(TavoloCarte& t);
// The pile in one row from its base, narrowed to the window's width `larghezza` (twips).
void AllargaScarti(TavoloCarte& t, float larghezza);

} // namespace Carte
