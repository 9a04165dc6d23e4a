// The own hand along the bottom of the table: sorting a group by suit or by value, the rows of
// twelve overlapping cards with the selected ones raised, which card covers which, and the
// selection marks that a sort clears. Nothing here talks to the server.
#pragma once

#include <cstdint>

class TavoloCarte;

namespace Carte {

// Cards in a row of the own hand.
inline constexpr int32_t CartePerRiga = 12;

// Sorts a group and lays it out again: QualeGruppo 0 the own hand (NumeroGruppo not read), 1 and
// 2 meld NumeroGruppo of side QualeGruppo - 1. The own hand loses its selection first.
void OrdinaCarteNuovo(TavoloCarte& t, uint8_t QualeGruppo, int32_t NumeroGruppo, bool PerValore);
// Lays the own hand out in its display order, selected cards raised, each brought to the front.
void RiordinaSelezionate(TavoloCarte& t);
// The stacking of the own hand: a lower row covers the one above, and in a row each card its
// left neighbour.
void PosizionaMano(TavoloCarte& t);

// Toggles the selection of the own-hand card shown by picture `indice`: raised and darkened, or
// lowered with its face drawn again.
void Seleziona_Carta(TavoloCarte& t, int32_t indice);
// Deselects every selected own-hand card and clears the anchor of a range.
void DeselezionaCarte(TavoloCarte& t);

} // namespace Carte
