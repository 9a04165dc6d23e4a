// A new hand on the table and the clearing of the table: the stock laid out again, the deal of
// eleven cards to every seat with the first discard and the sorted own hand, the pozzetti, and
// the seats emptied after a game. A deal is a row of card flights; each step gives the next one
// and the window flies it at its own pace, starting the next step when the flight has ended.
#pragma once

#include "cards/ArriviDistribuzione.h"
#include "cards/MisureTavolo.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class ImmagineCarta;
class TavoloCarte;

namespace Carte {

// One card flight for the window: the picture from (X0, Y0) to (X1, Y1), in twips, to the hand of
// seat Posto, or elsewhere (ArriviDistribuzione::Altrove).
struct VoloCarta
{
    ImmagineCarta* Immagine = nullptr;
    float X0 = 0;
    float Y0 = 0;
    float X1 = 0;
    float Y1 = 0;
    int Posto = ArriviDistribuzione::Altrove;
};

// The stock as the window stacks it at `posto`: for picture 107 down to 0, c = 10 - n \ 10, the
// picture 2 c pixels left of and c pixels above the place, shown only for every tenth and the
// last, its tag emptied and brought to the front, so picture 0 lies on top. No face is drawn.
void ImpilaMazzo(TavoloCarte& t, PuntoTavolo posto);

// Every card off the table and the 108 pictures stacked face down as the stock.
void ResetTavolo(TavoloCarte& t);
// The seats emptied (scores, avatars, labels, game flags), then ResetTavolo.
void AzzeraTavolo(TavoloCarte& t);

// The pozzetti, one card a step: a face-down pile of eleven turned cards and, when asked for and
// no team has taken its own yet, an upright pile across it. Nothing while no hand runs or when
// both teams have taken theirs.
class PosaPozzetti
{
public:
    PosaPozzetti(TavoloCarte& t, bool Due = true);
    // Adds the next pozzetto card and gives its flight; nothing once every card is laid.
    std::optional<VoloCarta> Prossima();

private:
    TavoloCarte& t_;
    int32_t carte_ = 0;
    int32_t posate_ = 0;
};

// The deal of a hand, one card a step: lista(1 to 11) the own cards in dealing order (read only
// for a player), primo the relative seat that starts, scarto the first discard (255 none). The
// steps between the flights (the seat labels, the first discard, the sorted own hand, the sort
// buttons, the pozzetti, the turn clock, the hand number) run where the order of the deal puts
// them. A deal whose cards fly keeps each of them on the table's Arrivi until it lands: the
// labels count the cards as they land, and an own turn waits for the last one.
class Distribuzione
{
public:
    Distribuzione(TavoloCarte& t, std::span<const int16_t> lista, uint8_t primo, uint8_t scarto = 255);
    ~Distribuzione();
    Distribuzione(const Distribuzione&) = delete;
    Distribuzione& operator=(const Distribuzione&) = delete;
    // Carries the deal on to its next flight; nothing once the deal has ended.
    std::optional<VoloCarta> Prossima();
    // The flight Prossima gave has been sent off.
    void Inviata(const VoloCarta& volo);
    bool Finita() const { return fase_ == Fase::Finita; }

private:
    enum class Fase { Inizio, Carte, Pozzetti, Finita };

    VoloCarta DaiCarta();
    void DopoLeCarte();
    void Concludi();

    TavoloCarte& t_;
    std::vector<int16_t> lista_;
    uint8_t primo_;
    uint8_t scarto_;
    Fase fase_ = Fase::Inizio;
    // The deal's cards fly: it counts them on their way, from its start to its last flight sent.
    bool inVolo_ = false;
    int32_t passata_ = 1;
    int32_t giro_ = 0;
    std::optional<PosaPozzetti> pozzetti_;
};

// The whole deal and the whole pozzetti with the window's own flights, one after another.
void ServiCarte(TavoloCarte& t, std::span<const int16_t> lista, uint8_t primo, uint8_t scarto = 255);
void ServiPozzetti(TavoloCarte& t, bool Due = true);

} // namespace Carte
