// What card play shows and plays through its window, in a few small views: the card pictures on
// the window's surface, the cards' outlines and pointer, the seats, the scores, the controls and
// the sounds. Each member does nothing until
// a window gives its own, so a table without a window (a test, a program that only lays a table
// out) implements only the views it looks at.
#pragma once

#include "cards/MisureTavolo.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <optional>

class ImmagineCarta;
class TavoloCarte;

// The card pictures on the window's surface: the 108 pictures, the stock stacked on them, the
// burraco frames under them, their flights and the discard pile's places. A table without a
// surface has no pictures; its cards jump to their places.
class VistaCarte
{
public:
    virtual ~VistaCarte() = default;
    // Card picture `indice`, 0 to 107 (the table checks the range); error 340 when there are none.
    virtual ImmagineCarta& ImmagineDi(int32_t indice);
    // Stacks the 108 face-down pictures as the stock, their tags emptied.
    virtual void PreparaMazzo() {}
    // The burraco frames (TavoloCarte::Cornici) changed.
    virtual void AggiornaCornici() {}
    // Whether the picture is still on its way to its place. A table that paints no flights has
    // every card at its place at once.
    virtual bool InVolo(const ImmagineCarta& /*immagine*/) const { return false; }
    // Moves the picture for a flight of table `t` from (x0, y0) to (x1, y1), visible and in front:
    // a surface that paints shows it on its way when `animata`; the picture is on its target on
    // return. Without one the swish plays (unless the sounds are off) and the card jumps.
    virtual void SpostaInVolo(TavoloCarte& t, ImmagineCarta& immagine, float x0, float y0, float x1, float y1,
                              bool animata);
    // The top card of the stock painted again as a back with the number of cards left on it.
    virtual void ScriviCarteRimaste(ImmagineCarta& immagine, int32_t quante);
    // The place of card n (1-based) of the stacked discard pile; 0 the same as 1.
    virtual PuntoTavolo PosizioneScarto(int32_t /*n*/) const { return {}; }
    // The pile of table `t` laid out in one row, newest right and in front (as wide as it needs
    // without a window), and stacked again.
    virtual void AllargaScarti(TavoloCarte& t);
    virtual void RaccogliScarti(TavoloCarte& t);
};

// The marks over the cards: the drag outline, the meld frame and the pointer, and the table shown
// again once it is laid out.
class VistaDisegno
{
public:
    virtual ~VistaDisegno() = default;
    // The drag outline, the meld frame or the pointer changed.
    virtual void AggiornaTrascinamento() {}
    virtual void AggiornaEvidenzia() {}
    virtual void AggiornaPuntatore() {}
    virtual void NascondiEvidenzia() {}
    // The pointer over the table back to the default one, once the own meld has been laid.
    virtual void PuntatorePredefinito() {}
    // The window shown again once the table is laid out. A painted surface has already asked for
    // every pixel that changed, so repainting the whole table would only show the same picture
    // again at many times the cost.
    virtual void Ridisegna() {}
};

// The seats: their places, name labels, frames and countdowns.
class VistaPosti
{
public:
    virtual ~VistaPosti() = default;
    virtual void RuotaPosti() {}
    // Rewrites the seat's name label with the count of the cards that have reached its hand.
    virtual void ScriviEtichettaPosto(int16_t /*posto*/, bool /*mostra*/) {}
    // Empties the seat: its avatar hidden, its name label hidden and black, its frame shown.
    virtual void SvuotaPosto(int32_t /*posto*/) {}
    // A seat not in turn at a tick of the clock: its name label shown, its avatar shown when it has
    // one to show and in front, else its frame.
    virtual void MostraPostoFuoriTurno(int16_t /*posto*/) {}
    // 24-bit RGB, red in the low byte, for the text and for its outline (none when empty).
    virtual void ColoraEtichettaPosto(int16_t /*posto*/, uint32_t /*colore*/, std::optional<uint32_t> /*contorno*/) {}
    // The countdown box at the bottom right of the seat's frame: the seconds left in the colour,
    // the box shown unless `visibile` is false (a disconnected seat).
    virtual void MostraTempo(int16_t /*posto*/, int32_t /*secondi*/, uint32_t /*colore*/, bool /*visibile*/) {}
    virtual void NascondiTempo() {}
    virtual void AttivaOrologioTurno(bool /*attivo*/) {}
};

// The scores and the information panel.
class VistaPunti
{
public:
    virtual ~VistaPunti() = default;
    virtual void ScriviPunteggiInfo(int16_t /*punti0*/, int16_t /*punti1*/) {}
    // The table-points labels of the two teams.
    virtual void ScriviPunti(int32_t /*squadra*/, const QString& /*testo*/) {}
    virtual void MostraPunti(bool /*visibili*/) {}
    // The information panel shows TestoInfo again.
    virtual void AggiornaInfo() {}
};

// The window's controls and panels round the cards.
class VistaComandi
{
public:
    virtual ~VistaComandi() = default;
    // The chat and information panels in front of the cards: only the information and chat
    // panels (false), or every panel of the chat and the information log (true).
    virtual void PannelliDavanti(bool /*tutti*/) {}
    virtual void MostraPulsantiOrdine(bool /*visibili*/) {}
    virtual void AbilitaPulsantiOrdine(bool /*abilitati*/) {}
    virtual void AbilitaVediScarti(bool /*abilitato*/) {}
    // The outline of the discard area, shown while the pile is empty.
    virtual void MostraContornoScarti(bool /*visibile*/) {}
    // Hides the table's pop-up menu panel.
    virtual void NascondiMenuTavolo() {}
    // The window restored when minimised, shown and in front.
    virtual void FinestraInPrimoPiano() {}
    // A message in the program's box over the table, with no closing timer.
    virtual void MostraAvviso(const QString& /*testo*/) {}
    // Starts (true) or stops the wait for the answer to the move sent; a window that gets no answer
    // within it enables the cards again (DisattivaCarte with false).
    virtual void AttendiRisposta(bool /*attesa*/) {}
    // Hands a move to the link; false when it cannot go at all (no link, not logged in).
    virtual bool InviaMossa(const Messaggi::Messaggio& mossa);
    // The cards of table `t` are out of step with the server's: the whole table is asked again,
    // the user told.
    virtual void RiallineaTavolo(TavoloCarte& t);
    // The pile-view switch shows the caption (TavoloCarte::DidascaliaVediScarti).
    virtual void MostraDidascaliaVediScarti(const QString& /*testo*/) {}
    // A failure for the error reporter, as every trapped failure of card play goes.
    virtual void SegnalaErrore(bool riconnetti, const QString& procedura, int32_t numero, const QString& descrizione,
                               const QStringList& righe);
};

// The table's sounds.
class VistaSuoni
{
public:
    virtual ~VistaSuoni() = default;
    // Plays a sound of the program's sound folder ("tic.wav"), replacing the one playing; stops it.
    virtual void Suona(const QString& /*nome*/) {}
    virtual void FermaSuono() {}
};

// The views a window gives its card play; a missing one stays the one that does nothing.
struct VisteTavolo
{
    VistaCarte* carte = nullptr;
    VistaDisegno* disegno = nullptr;
    VistaPosti* posti = nullptr;
    VistaPunti* punti = nullptr;
    VistaComandi* comandi = nullptr;
    VistaSuoni* suoni = nullptr;
};
