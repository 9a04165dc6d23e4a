// The melds of each side laid face up in rows, each meld a column of overlapping cards: where a
// meld and its cards go, how a meld is laid after its sort, how a side's cards shrink when its
// melds no longer fit above the own name label, the optional reordering by size, the three tests
// of a meld and the burraco frame (blue clean, green semi-clean, yellow dirty).
#pragma once

#include <cstdint>
#include <vector>

class clsCarta;
class TavoloCarte;

namespace Carte {

// A side's measures, from the width of its meld cards: Q a quarter card width in whole twips,
// G the gap between two melds of a row, S the step between two cards of a meld, P the melds per
// row (at least one, however narrow the area).
struct MisureGiochi
{
    float W = 0;
    float H = 0;
    double Q = 0;
    double G = 0;
    float S = 0;
    int32_t P = 1;
};
MisureGiochi Misure(const TavoloCarte& t, uint8_t lato);

// The row of meld `gruppo`: the row of its place (its order number), so that a side reordered by
// size keeps each meld in the row it is painted in; -1 the first place.
int32_t RigaGioco(const TavoloCarte& t, uint8_t lato, int32_t gruppo);
// Every row's largest card count worked out again from the melds now in it.
void RicalcolaRigheGiochi(TavoloCarte& t, uint8_t lato);
// The side's meld indexes in the order of their places, the first place first: the order they are
// painted in, each later one in front.
std::vector<int32_t> GiochiInOrdine(const TavoloCarte& t, uint8_t lato);

// The left edge (asse 0) or top edge (asse 1) of the first card of meld `gruppo` of side `lato`;
// gruppo -1 the side's first place; any other axis 0.
float PosizioneInGruppo(const TavoloCarte& t, uint8_t lato, int32_t gruppo, uint8_t asse);

// Lays a sorted meld out: `lista` its cards in sorted order, top to bottom, or bottom to top
// when the table shows the highest card at the top.
void DisponiGioco(TavoloCarte& t, uint8_t lato, int32_t gruppo, const std::vector<clsCarta*>& lista);

// The side's melds of the last row (by their places) reach below the own name label.
bool IsAreaPiena(const TavoloCarte& t, uint8_t lato);
// Shrinks the side's cards by 0.05 a step while the area overflows, down to the lowest scale,
// then lays every meld out again at the size reached.
void RidimensionaGiochi(TavoloCarte& t, uint8_t lato);
// Lays one meld out again at the side's current size: one step of RidimensionaGiochi, for a
// window that lets a large side re-form meld by meld.
void RidisponiGioco(TavoloCarte& t, uint8_t lato, int32_t gruppo);
// Gives the melds their places by size, the longest first, works the rows' heights out again for
// the melds now in them, and lays them all out again, place after place, each in front of the
// places before it. A failure is reported, with a reconnection, and leaves the layout as far as it
// got.
void RiordinaGruppi(TavoloCarte& t, uint8_t lato);

bool IsBurraco(const TavoloCarte& t, uint8_t lato, int32_t gruppo);
bool HaJolly(const TavoloCarte& t, uint8_t lato, int32_t gruppo);
bool IsSemiPulito(const TavoloCarte& t, uint8_t lato, int32_t gruppo);

// The wild marks of a meld card from its pair of a meld report, `rappresentata` the card it
// stands for. A two standing for another card is a pinella, a joker stands for it; a card already
// in the meld reported as itself becomes a natural card again (`giaNelGioco`). Only a two or a
// joker can stand for another card: any other card so reported keeps its face and marks, and the
// report goes to the error reporter. False when the pair was not taken.
bool SegnaJolly(TavoloCarte& t, clsCarta& carta, int32_t rappresentata, bool giaNelGioco);

// Brings the burraco frame of a meld up to date; `passo` the side's step S.
void AggiornaCornice(TavoloCarte& t, uint8_t lato, int32_t gruppo, float passo);

} // namespace Carte
