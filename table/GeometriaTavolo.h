// Where everything lies on a table window, worked out once from the work area: the window's
// scale, the card sizes of every kind, the hand anchors, the seat frames and their places once
// occupied, the stock, the discard pile, the meld areas and the pozzetti, and the places of the
// window's buttons, panels and labels. Plain arithmetic in twips, so it is tested without a
// window; the window's set-up writes the card values into its card state and moves its controls.
#pragma once

#include "cards/MisureTavolo.h"

#include <QRect>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <vector>

class TavoloCarte;

namespace Geometria {

// What the window knows before its set-up: the work area in pixels, the screen's twips in one
// pixel across and down, whether the screen is wide (width / height above 1.5), the players and
// the card-size option (modGestione::ScalaCarte).
struct Ingresso
{
    double larghezzaPx = 1024;
    double altezzaPx = 768;
    double twipsX = 15;
    double twipsY = 15;
    bool panoramico = false;
    uint8_t giocatori = 4;
    float scalaCarte = 0.7f;
};

// The window's scale against its reference screen (1280 x 720 wide, 1024 x 768 otherwise) and
// the size in pixels of a seat frame at that scale.
struct Scala
{
    double X = 1;
    double Y = 1;
    double AltezzaPosto = 0;
    double LarghezzaPosto = 0;
};

// One picture of a seat frame: a file of the pictures folder and where it goes on the frame
// (pixels of the frame, rounded).
struct IconaPosto
{
    QString file;
    QRect riquadro;
};

class GeometriaTavolo
{
public:
    explicit GeometriaTavolo(const Ingresso& ingresso);

    const Ingresso& Dati() const { return in_; }
    const Geometria::Scala& ScalaFinestra() const { return scala_; }

    // Pixels to twips across (lefts, widths) and down (tops, heights), unrounded.
    double TwX(double pixel) const { return pixel * in_.twipsX; }
    double TwY(double pixel) const { return pixel * in_.twipsY; }

    // The work area in twips.
    float LarghezzaArea() const;
    float AltezzaArea() const;

    // Writes the card geometry into the window's card state, in the order of the set-up: the
    // scale (TwipsPerPixel, FattoreScala, DimensioneCarte), the card sizes of the melds of both
    // sides, the own hand, the other hands and the stock (ScalaGiochi as the state holds them),
    // SpazioH, the lift of a selected card (Alzata), the occupied seat places
    // (PosizioniEtichette), the hand anchors (InizioMano), the meld areas' tops and limits and the
    // start of each side's melds (AreaGiochi X and Y), row 0 of both sides' meld rows, the
    // pozzetti (PosizioniPozzetti) and, on a painted surface, the stock's place (Mazzo).
    // Everything the card play reads later is then in place.
    void ImpostaCarte(TavoloCarte& t) const;

    // Card sizes and the spacing unit as ImpostaCarte writes them.
    AreaCarte AreaMano() const;                                      // own hand (size kind 255)
    AreaCarte AreaAltreMani() const;                                 // the other hands (kind 2)
    AreaCarte AreaMazzo() const;                                     // stock, discard pile and pozzetti (kind 2)
    AreaCarte AreaGiochi(uint8_t lato, float scalaGiochi = 1) const; // melds of side 0 / 1
    float SpazioH() const;                                           // Int(width of the stock card / 4)
    float Alzata() const;                                            // Int(rounded own-hand width) \ 5

    // The stock: left of the pile (XMazzo), the place where its front card starts before the
    // steps (XMazzo, Int((height - card height) / 2)).
    float XMazzo() const;
    PuntoTavolo Mazzo() const;
    // Card n (1-based) of the discard pile; 0 gives the same point as 1.
    PuntoTavolo PosizioneScarto(int32_t n) const;
    // The label under the piles, centred under the stock and the discard pile together, given
    // its width (twips).
    PuntoTavolo PosizioneVediScarti(float larghezzaEtichetta) const;

    // Hand anchors by place (only 0 for a count of players other than 2 and 4).
    PuntoTavolo AncoraGruppi(int32_t luogo) const;

    // Seat frames by place: where the empty frame waits (its left and top) and where an occupied
    // frame goes (PosizioneEtichetta). Places 0 to players - 1.
    PuntoTavolo AttesaPosto(int32_t luogo) const;
    PuntoTavolo PosizioneEtichetta(int32_t luogo) const;
    // The frame's size in twips (the seat size in pixels converted).
    float LarghezzaPosto() const;
    float AltezzaPosto() const;
    // The top of the name label inside a frame: (114 x sx - 2) pixels, converted down.
    float AltoEtichetta() const;
    // A seat's avatar box: a square of LarghezzaPosto x 114 / 138 pixels, converted.
    float LatoAvatar() const;
    // The pictures of seat `posto` on its frame: the compass (south, west, north, east by seat and
    // players), the title badge when the title is below 255, the staff badge for user kind 5.
    std::vector<IconaPosto> IconePosto(int32_t posto, uint8_t titolo, uint8_t tipo) const;
    // The invitation's box on an empty frame (pixels, unrounded): 21, 12, 92, 92 scaled.
    QRectF RiquadroInvito() const;

    // Meld areas: top, left and right limit of each side, with the inner limits that need the
    // discard pile.
    float AltoGruppi(uint8_t lato) const;
    float LimiteSinistroGruppi(uint8_t lato) const;
    float LimiteDestroGruppi(uint8_t lato) const;
    // Where the cards of the pozzetti lie: 0-10 the first, 11-21 the second.
    PuntoTavolo PosizionePozzetto(int32_t indice) const;

    // The window's controls (twips of the window unless said otherwise).
    // Window buttons, given the sizes each has before it is painted or placed.
    PuntoTavolo PosizioneEsci(float larghezzaDisegnata) const; // left from the designed width
    PuntoTavolo PosizioneLobby() const;
    QRectF RiquadroMenu() const;
    PuntoTavolo PosizioneChiudi(float larghezzaImmagine) const;
    PuntoTavolo PosizioneRiduci(float sinistraChiudi, float larghezzaChiudi) const;
    // The vertical factor of the painted window buttons: 2 x Scala.Y / 3.
    double FattoreY() const;
    // Panels: the chat panel (the information panel lies on it), the chat input line's place,
    // the chat box, the information box, the two tabs (pixels of the panel, rounded), and the
    // hide-chat label given its height.
    QRectF RiquadroChat() const;
    PuntoTavolo PosizioneIngressoChat() const;             // inside the panel
    QRectF RiquadroTestoChat(float altezzaIngresso) const; // inside the panel
    QRectF RiquadroInfo(float altezzaIngresso) const;      // inside the information panel
    QRect TabChat() const;
    QRect TabInfo() const;
    PuntoTavolo PosizioneNoChat(float altezzaEtichetta) const;
    // The title label; the turn clock's label; the sort buttons given their sizes; the
    // table-points labels given their height; the report label given its height; the bot button
    // (painted 200 pixels wide) given the top of the label under the piles.
    PuntoTavolo PosizioneTitolo() const;
    PuntoTavolo PosizioneTempo() const;
    PuntoTavolo PosizionePerSeme(float altezza) const;
    PuntoTavolo PosizionePerValore(const PuntoTavolo& perSeme, float larghezzaPerSeme) const;
    PuntoTavolo PosizionePunti(uint8_t lato, float altezza) const;
    PuntoTavolo PosizioneSegnala(float altezza) const;
    PuntoTavolo PosizioneBot(float altoVediScarti) const;
    // The title strip: (0, 0), the window's width less 200 pixels, 18 pixels high (pixels).
    QRect StrisciaTitolo() const;
    // The logo: left 5, top 18, 616 x 0.75 x s by 191 x 0.75 x s pixels rounded, s the seat scale.
    QRect RiquadroLogo() const;

private:
    bool DueOQuattro() const;

    Ingresso in_;
    Geometria::Scala scala_;
    // The card sizes at the window's scale with both sides unshrunk.
    AreaCarte mano_;
    AreaCarte altreMani_;
    AreaCarte mazzo_;
    AreaCarte giochi_[2];
};

} // namespace Geometria
