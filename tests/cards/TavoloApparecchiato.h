// A four-player table laid out by the card model on a surface's real card items, as the table
// window would lay it: the window's set-up for the surface's size, the deal of a hand with a fixed
// card list (the own hand sorted, two of its cards selected), the first discard and two more, the
// pozzetti, and three melds a side (a burraco, clean on the own side and dirty on the other, a
// run, with the ace low on the own side and high on the other, and a set) laid and framed by the
// meld layout, over the tiled cloth with the seat frames. For looking at the cards, for the tests
// of the surface and for its benchmark.
#pragma once

#include "cards/superficie/TavoloSuSuperficie.h"

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

class SuperficieCarte;

namespace TavoloApparecchiato {

class Tavolo : public TavoloSuSuperficie
{
public:
    // A four-player table with the user at seat 0, its measures worked out from the surface's size
    // as the window's set-up works them out from the work area's: card sizes, hand anchors, seat
    // frames, meld areas, the stock, the discard pile and the pozzetti.
    explicit Tavolo(SuperficieCarte& superficie);

    // Seat `posto`'s frame in pixels of the surface.
    QRect RiquadroPosto(int32_t posto) const;
    std::vector<QRect> Posti() const;
    // The place of card n (1-based) of the discard pile; 0 the same as 1.
    PuntoTavolo PosizioneScarto(int32_t n) const override;
    // The picture index of the last card of the own hand in its display order.
    int32_t UltimaDellaMano();

    // A discard of a table being rebuilt (the first discard of the deal comes so too): the next
    // stock picture onto the pile.
    void Scarta(uint8_t chi, int16_t cosa, int16_t Index) override;
    // A meld of side `lato` rebuilt from stock pictures, as the table is for a joining player:
    // pairs of (card, card it stands for), then sorted, laid, framed and the side shrunk if it
    // overflows.
    void CalaGioco(uint8_t lato, std::initializer_list<int16_t> coppie);

private:
    float larghezzaArea_ = 0;
    float altezzaArea_ = 0;
    double larghezzaPosto_ = 0;
    double altezzaPosto_ = 0;
};

// Makes the surface's 108 card pictures (it must have none), lays the table out on them and adds
// the outline that follows a dragged card, round the last card of the own hand. Needs the cards
// loaded.
std::unique_ptr<Tavolo> Apparecchia(SuperficieCarte& superficie);
// The same on a table just made on its surface (a test's own kind of table).
void Apparecchia(Tavolo& tavolo);

// The cloth of the program folder's border pieces tiled to the size; with seat frames (pixels)
// also the logo and the seat pictures with their compass and a name.
QPixmap Panno(const QString& cartellaProgramma, QSize dimensione, const std::vector<QRect>& posti = {});

// The program's own folder, settings and standard deck, then a surface of that size with the table
// laid on it over its cloth: what the benchmarks paint.
std::unique_ptr<Tavolo> ApparecchiaDelProgramma(SuperficieCarte& superficie, const QString& cartellaProgramma,
                                                QSize dimensione);

} // namespace TavoloApparecchiato
