// The card state of a table over its painted surface: the 108 card pictures are the surface's
// card items, the burraco frames its frames under the cards, and the stock is stacked on them.
// The table window holds one as its card table; a program that only shows a table (or a test) lays
// one out with the card procedures of cards/ as the window would.
#pragma once

#include "cards/TavoloCarte.h"

#include <vector>

class ElementoCornice;
class SuperficieCarte;

class TavoloSuSuperficie : public TavoloCarte, public VistaCarte
{
public:
    // Makes the surface's 108 card pictures when it has none yet (it must have none or all 108),
    // gives them to card play as its pictures and takes the surface's horizontal scale as the
    // table's twips in one pixel.
    explicit TavoloSuSuperficie(SuperficieCarte& superficie);
    ~TavoloSuSuperficie() override;

    SuperficieCarte& Superficie() { return superficie_; }
    const SuperficieCarte& Superficie() const { return superficie_; }

    // A flight at the step 0.2 of the card flight: the way in five steps of 25.6 ms.
    static constexpr double DurataVoloBase = 128;

    // Where the stock lies before its pictures step up and left: the window's set-up writes it.
    PuntoTavolo Mazzo;

    // Stacks the 108 pictures on Mazzo as the stock.
    void PreparaMazzo() override;
    // The back with the number of cards left written over it.
    void ScriviCarteRimaste(ImmagineCarta& immagine, int32_t quante) override;
    // The surface's frames follow the burraco frames: place, colour, visibility and stacking.
    void AggiornaCornici() override;

    bool InVolo(const ImmagineCarta& immagine) const override;
    ImmagineCarta& ImmagineDi(int32_t indice) override;
    // The card lies at its target at once; the surface paints its way there.
    void SpostaInVolo(TavoloCarte& t, ImmagineCarta& immagine, float x0, float y0, float x1, float y1,
                      bool animata) override;

private:
    void VoloPartito(int indice);
    void VoloArrivato(int indice);

    SuperficieCarte& superficie_;
    // The card whose departure started the swish playing, -1 when none.
    int fruscioDi_ = -1;
    std::vector<ElementoCornice*> cornici_;
};
