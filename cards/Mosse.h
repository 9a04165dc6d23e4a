// The user's moves with the own cards: the selection (a plain click, a Shift range, a Ctrl toggle,
// the right button to clear), the switch that disables every card while a move waits for the
// server, the clicks on the stock, the pile and the own melds, the release over the empty discard
// area, and dragging an own card to reorder the hand, to attach to a meld or to discard. The client
// checks only the turn, the draw, the count of selected cards and where a card was dropped; the
// server rules on everything else.
#pragma once

#include "cards/EventiCarta.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"

#include <QVariantList>

#include <cstdint>

class TavoloCarte;

namespace Carte {

// The card number of the first selected own-hand card in the order the cards came into the hand;
// -1 when none is selected.
int32_t PrimaSelezionata(const TavoloCarte& t);
// Disables (true) or enables every card picture and both sort buttons; disabling ends a drag.
// Enabling also ends the wait for an answer.
void DisattivaCarte(TavoloCarte& t, bool Disattivo);
// Sends a move: the cards are disabled first and enabled again at once when the move cannot go.
// A move while another waits for its answer, while the cards are disabled or while melds are laid
// out is refused: false, nothing sent. Card flights do not hold a move back.
bool InviaMossa(TavoloCarte& t, const Messaggi::Messaggio& mossa);

// The drag frame over an own-hand card, and its end (-1: none).
void IniziaTrascinamento(TavoloCarte& t, int32_t p);
void FineTrascinamento(TavoloCarte& t, int32_t p);
// The own meld whose hit rectangle holds the point; -1 (and the highlight hidden) when none.
int32_t GiocoSottoPunto(TavoloCarte& t, float x, float y);
// The highlight round own meld m, and its end.
void EvidenziaGioco(TavoloCarte& t, int32_t m);
void NascondiEvidenziaGioco(TavoloCarte& t);
// What a drop of the dragged card at a point of the table does: a click, a move inside the hand,
// an attachment or a discard.
void VerificaDrop(TavoloCarte& t, float x, float y);
void Droppo_Scarto(TavoloCarte& t, float x, float y, int32_t d);
// Attaches the selected cards (or card d alone when none is) to the own meld holding picture p.
void Attacco(TavoloCarte& t, int32_t p, int32_t d);

// The mouse handlers of the card pictures and of the table, over a table's card state. The sort
// buttons' clicks come here too.
class RicevitoreMosse : public RicevitoreEventiCarta
{
public:
    explicit RicevitoreMosse(TavoloCarte& tavolo) : t(tavolo) {}

    void imgCarta_MouseDown(int Index, int Button, int Shift, float X, float Y) override;
    void imgCarta_MouseMove(int Index, int Button, int Shift, float X, float Y) override;
    void imgCarta_MouseUp(int Index, int Button, int Shift, float X, float Y) override;
    void imgCarta_Click(int Index) override;
    void imgCarta_DblClick(int Index) override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;
    void Form_MouseUp(int Button, int Shift, float X, float Y) override;
    // A click on the bare table lays a new meld of the selected cards.
    void Form_Click() override;

    // The drag frame's pointer moves, relative to the frame's place.
    void picDrag_MouseMove(float X, float Y);
    void imgPerSeme_Click();
    void imgPerValore_Click();

private:
    void Gesto(int Index, int Button, int Shift, float X, float Y);
    TavoloCarte& t;
};

} // namespace Carte
