/*
 * Turns mouse events on the cards and the table into selections, drags and moves for the server.
 * RicevitoreMosse tells the pictures apart by their Tag, and the moves go out through InviaMossa,
 * which disables the cards until DisattivaCarte enables them again. In a drag only a frame moves:
 * the press records the grip, the moves shift the frame and light up melds, and the release lets
 * VerificaDrop decide by the point. The picture itself stays put, which the coordinate sums rely
 * on. In CartaTrascinata, CartaPremuta and GiocoEvidenziato, -1 stands for none.
 */
#include "cards/Mosse.h"

#include "cards/GiochiTavolo.h"
#include "cards/ImmagineCarta.h"
#include "cards/ManoPropria.h"
#include "cards/NuovoGioco.h"
#include "cards/TavoloCarte.h"
#include "common/DefScritte.h"
#include "common/MessaggiClient.h"
#include "platform/Errore.h"
#include "platform/VbNumeri.h"

#include <cmath>

namespace Carte {

namespace {

using Generale::AzioneClient;

constexpr int SinistroVb = EventiCarta::vbLeftButton;
constexpr int DestroVb = EventiCarta::vbRightButton;
constexpr int ShiftVb = EventiCarta::vbShiftMask;
constexpr int CtrlVb = EventiCarta::vbCtrlMask;

// Tags of the hand, the discard pile and the own melds; a picture with an empty tag is handled as
// the stock.
const QString TagMano = QStringLiteral("0");
const QString TagScarti = QStringLiteral("5");
const QString TagGiochi = QStringLiteral("6");

bool Dentro(float x, float y, float sinistra, float alto, float larghezza, float altezza)
{
    // The comparisons are strict, so a point exactly on an edge is outside.
    return x > sinistra && x < sinistra + larghezza && y > alto && y < alto + altezza;
}

// The step between two cards of an own meld.
float PassoGioco(const TavoloCarte& t)
{
    const double quarto = Vb::Int(t.AreaGiochi[0].Larghezza / 4.0);
    // A card 1000 wide has a quarter of 250 and so a step of 300.
    return static_cast<float>(quarto * 1.2);
}

bool NelGioco(const TavoloCarte& t, int32_t m, float x, float y)
{
    const colGruppoDiCarte& gioco = t.Giochi[0].carte(m);
    const float mx = PosizioneInGruppo(t, 0, m, 0);
    const float my = PosizioneInGruppo(t, 0, m, 1);
    // All cards but one show a single step, and one shows its full height: 4 cards with a step of
    // 300 and a height of 1500 reach 2400.
    const float altezza = PassoGioco(t) * static_cast<float>(gioco.Count() - 1) + t.AreaGiochi[0].Altezza;
    return Dentro(x, y, mx, my, t.AreaGiochi[0].Larghezza, altezza);
}

// The own-hand card at a display place, found as the hand lists it.
clsCarta* AlPosto(const TavoloCarte& t, int32_t posto)
{
    for (clsCarta& carta : t.Mani[0])
        if (carta.Ordinamento == posto)
            return &carta;
    // Null when no card has this place; VerificaDrop then goes on to the next place.
    return nullptr;
}

// The picture's index, as text, is also the key under which a group finds the card, so a card
// without a picture is an error here.
int32_t IndiceDi(const clsCarta& carta)
{
    if (!carta.Immagine())
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    return carta.Immagine()->Index();
}

void Segnala(TavoloCarte& t, const ErroreVB& e, const QString& sorgente, bool aggiungi)
{
    // With aggiungi the error goes through PassaErrore and the source it returns is reported;
    // without it the error is reported under sorgente alone.
    ErroreVB passato = aggiungi ? PassaErrore(e, sorgente) : e;
    t.Comandi().SegnalaErrore(true, aggiungi ? passato.Sorgente : sorgente, passato.Numero, passato.Descrizione,
                              passato.Righe);
}

// Takes a card number, not a picture index. The pressed card is forgotten even when InviaMossa
// refuses the move.
void Scarto(TavoloCarte& t, int32_t numero)
{
    InviaMossa(t, Messaggi::Scarta(t.IDTavolo, numero));
    t.CartaPremuta = -1;
}

} // namespace

int32_t PrimaSelezionata(const TavoloCarte& t)
{
    for (const clsCarta& carta : t.Mani[0])
        if (carta.Selezionata)
            return carta.indiceCarta();
    return -1;
}

void DisattivaCarte(TavoloCarte& t, bool Disattivo)
{
    t.CarteDisattivate = Disattivo;
    // When nothing is dragged CartaTrascinata is -1 and the call returns at once.
    if (Disattivo)
        FineTrascinamento(t, t.CartaTrascinata);
    t.Comandi().AbilitaPulsantiOrdine(!Disattivo);
    for (int32_t i = 0; i < TavoloCarte::NumeroImmagini; ++i)
        t.imgCarta(i).SetEnabled(!Disattivo);
    // Only a wait that has begun is ended. When a send fails MossaInAttesa is not yet set, so
    // enabling the cards leaves AttendiRisposta uncalled.
    if (!Disattivo && t.MossaInAttesa) {
        t.MossaInAttesa = false;
        t.Comandi().AttendiRisposta(false);
    }
}

bool InviaMossa(TavoloCarte& t, const Messaggi::Messaggio& mossa)
{
    // One move at a time, and never one that would run inside a layout of the melds.
    if (t.MossaInAttesa || t.CarteDisattivate || t.MovimentoInCorso())
        return false;
    // Disabling comes before the send because MossaInAttesa is set only after it succeeds;
    // meanwhile the disabled state is what turns a second move away.
    t.DisattivaCarte(true);
    if (!t.Comandi().InviaMossa(mossa)) {
        // Nothing went: the hand must not stay frozen waiting for an answer that cannot come.
        t.DisattivaCarte(false);
        return false;
    }
    t.MossaInAttesa = true;
    t.Comandi().AttendiRisposta(true);
    return true;
}

void IniziaTrascinamento(TavoloCarte& t, int32_t p)
{
    ImmagineCarta& carta = t.imgCarta(p);
    // The frame starts exactly over the picture; from here on only the frame follows the pointer.
    t.CorniceTrascinata = {carta.Left(), carta.Top(), carta.Width(), carta.Height()};
    t.CorniceTrascinataVisibile = true;
    t.CartaTrascinata = static_cast<int16_t>(p);
    t.Disegno().AggiornaTrascinamento();
}

void FineTrascinamento(TavoloCarte& t, int32_t p)
{
    // The index serves only to tell whether there is a drag to end, so ending one twice does no
    // harm.
    if (p == -1)
        return;
    t.CorniceTrascinataVisibile = false;
    t.CartaTrascinata = -1;
    t.Disegno().AggiornaTrascinamento();
}

void EvidenziaGioco(TavoloCarte& t, int32_t m)
{
    const float pixel = t.TwipsPerPixel;
    const int32_t k = t.Giochi[0].carte(m).Count();
    t.GiocoEvidenziato = m;
    // The frame starts one pixel before the meld and is three pixels larger. At 15 twips per pixel
    // it begins 15 twips before the cards and ends 30 beyond them.
    t.CorniceEvidenzia = {PosizioneInGruppo(t, 0, m, 0) - pixel, PosizioneInGruppo(t, 0, m, 1) - pixel,
                          t.AreaGiochi[0].Larghezza + 3 * pixel,
                          PassoGioco(t) * static_cast<float>(k - 1) + t.AreaGiochi[0].Altezza + 3 * pixel};
    t.CorniceEvidenziaVisibile = true;
    t.Disegno().AggiornaEvidenzia();
}

void NascondiEvidenziaGioco(TavoloCarte& t)
{
    // The meld is forgotten even if no frame shows, while the drawing call below is made only when
    // there is something to hide. Mouse moves over the bare table come here each time.
    t.GiocoEvidenziato = -1;
    if (!t.CorniceEvidenziaVisibile)
        return;
    t.CorniceEvidenziaVisibile = false;
    t.Disegno().NascondiEvidenzia();
}

namespace {

// The own meld whose hit rectangle holds the point, tried front to back as they are painted: the
// last place first. -1 when none (or the side has no meld yet).
int32_t GiocoAlPunto(const TavoloCarte& t, float x, float y)
{
    // An empty meld 0 would still have a hit rectangle, one step shorter than a card, so it is
    // ruled out before the search.
    if (t.Giochi[0].carte(0).Count() == 0)
        return -1;
    const std::vector<int32_t> ordine = GiochiInOrdine(t, 0);
    for (auto m = ordine.rbegin(); m != ordine.rend(); ++m)
        if (NelGioco(t, *m, x, y))
            return *m;
    return -1;
}

} // namespace

// A failure during the search counts as a miss. A hit leaves the highlight as it is, and the
// caller decides whether to move it.
int32_t GiocoSottoPunto(TavoloCarte& t, float x, float y)
{
    try {
        const int32_t m = GiocoAlPunto(t, x, y);
        if (m != -1)
            return m;
    } catch (...) {
    }
    NascondiEvidenziaGioco(t);
    return -1;
}

void Attacco(TavoloCarte& t, int32_t p, int32_t d)
{
    try {
        // Tested before the selection is touched, so an attachment refused here leaves the hand as
        // it was.
        if (t.CarteDisattivate || !t.Fase.MioTurno() || t.MossaInAttesa || t.MovimentoInCorso())
            return;
        NascondiEvidenziaGioco(t);
        // Card d counts only when nothing is selected. If other cards are selected and d is not,
        // those go and d stays in the hand.
        if (t.NumSelezionate == 0)
            Seleziona_Carta(t, d);
        // Every card the hand holds fits: the count and the numbers are taken as they come.
        QList<int32_t> lista;
        for (const clsCarta& carta : t.Mani[0])
            if (carta.Selezionata)
                lista.append(carta.indiceCarta());
        // p is a picture index; one that belongs to no own meld is sent as meld 0.
        int32_t gioco = t.Giochi[0].IndiceGruppo(p);
        if (gioco == clsGruppi::NessunGruppo)
            gioco = 0;
        t.CartaPremuta = -1;
        InviaMossa(t, Messaggi::AttaccaCarte(t.IDTavolo, gioco, lista));
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("Attacco"));
    }
}

// The first target that fits wins: the hand, then the own melds, then the discard pile.
// CartaTrascinata must still be set on entry, since each of the three reads it.
void VerificaDrop(TavoloCarte& t, float x, float y)
{
    try {
        colGruppoDiCarte& mano = t.Mani[0];
        const int32_t n = mano.Count();
        // Ascending places test the front row first, as row 0 is stacked over the later ones.
        for (int32_t i = 1; i <= n; ++i) {
            clsCarta* carta = AlPosto(t, i);
            if (!carta)
                continue;
            const ImmagineCarta& immagine = *carta->Immagine();
            // The part of a card that the cards over it leave in view.
            const bool intera = i == n || i % CartePerRiga == 0;
            const float larghezza = intera ? immagine.Width() : immagine.Width() / 4;
            if (!Dentro(x, y, immagine.Left(), immagine.Top(), larghezza, immagine.Height()))
                continue;
            const int32_t colpita = IndiceDi(*carta);
            // Released on itself the card was merely clicked, so this is where a plain click
            // selects or deselects.
            if (colpita == t.CartaTrascinata) {
                if (t.Fase.MioTurno())
                    Seleziona_Carta(t, colpita);
            } else if (!t.MovimentoInCorso()) {
                // In or out of the turn, and while cards fly; not while melds being laid take
                // cards out of the hand.
                mano.Sposta(t.CartaTrascinata, colpita);
                // The cards are placed by their new order first, which raises the upper rows last;
                // the second call then puts the rows back in depth.
                RiordinaSelezionate(t);
                PosizionaMano(t);
            }
            return;
        }
        const int32_t m = GiocoAlPunto(t, x, y);
        if (m != -1) {
            // Only the frame disappears here; the dragged index is kept because the next call
            // passes it on.
            t.CorniceTrascinataVisibile = false;
            t.Disegno().AggiornaTrascinamento();
            // Attacco finds the meld through a picture, so the first card's picture stands for the
            // whole meld.
            Attacco(t, IndiceDi(t.Giochi[0].carte(m).Item(1)), t.CartaTrascinata);
            return;
        }
        Droppo_Scarto(t, x, y, t.CartaTrascinata);
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("VerificaDrop"));
    }
}

void Droppo_Scarto(TavoloCarte& t, float x, float y, int32_t d)
{
    try {
        if (t.CarteDisattivate) {
            t.CartaPremuta = -1;
            return;
        }
        const PuntoTavolo cima = t.Immagini().PosizioneScarto(t.PilaScarti.Count());
        const AreaCarte& mano = t.AreaMano;
        const AreaCarte& mazzo = t.AreaMazzo;
        // The pointer less the grip is the card's left edge, so this is the distance between the
        // centres of the dropped card and the top of the pile. Two cards 1000 wide overlap when it
        // is under 1000, and the pointer itself need not be over the pile.
        const float dx = std::fabs(x - t.PresaX + mano.Larghezza / 2 - (mazzo.Larghezza / 2 + cima.X));
        const float dy = std::fabs(y - t.PresaY + mano.Altezza / 2 - (mazzo.Altezza / 2 + cima.Y));
        if (dx < (mazzo.Larghezza + mano.Larghezza) / 2 && dy < (mazzo.Altezza + mano.Altezza) / 2 && t.Fase.MioTurno())
            Scarto(t, t.Mani[0].Item(QString::number(d)).indiceCarta());
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("Droppo_Scarto"));
    }
}

void RicevitoreMosse::Gesto(int Index, int Button, int Shift, float X, float Y)
{
    if (t.Fase.Osservatore())
        return;
    if (Button == DestroVb) {
        // The right button clears the selection only while no card is being dragged.
        if (t.CartaTrascinata == -1)
            DeselezionaCarte(t);
        return;
    }
    if (Button != SinistroVb)
        return;
    // A plain press only begins a drag, in or out of the turn; whether it was a click shows at the
    // release. The grip is measured from the card's corner.
    if (Shift == 0) {
        t.CartaPremuta = static_cast<int16_t>(Index);
        t.PresaX = X;
        t.PresaY = Y;
        IniziaTrascinamento(t, Index);
        return;
    }
    // Selecting with Ctrl or Shift is for the player's own turn, unlike the drag above.
    if (!t.Fase.MioTurno())
        return;
    clsCarta& premuta = t.Mani[0].Item(QString::number(Index));
    // The whole mask is compared, so Ctrl together with Shift does nothing.
    if (Shift == CtrlVb) {
        Seleziona_Carta(t, Index);
        return;
    }
    if (Shift != ShiftVb || premuta.Selezionata)
        return;
    // The anchor is a display place counted from 1, which leaves 0 free to mean no anchor. The
    // first Shift click selects its card and sets it.
    if (t.UltimaCliccata == 0) {
        t.UltimaCliccata = static_cast<int16_t>(premuta.Ordinamento);
        Seleziona_Carta(t, Index);
        return;
    }
    const int32_t a = t.UltimaCliccata;
    const int32_t p = premuta.Ordinamento;
    if (p == a)
        return;
    // The indices are gathered before any toggle, so a card without a picture raises its error
    // while the selection is still untouched.
    std::vector<int32_t> daCambiare;
    for (const clsCarta& carta : t.Mani[0]) {
        const int32_t o = carta.Ordinamento;
        // The anchor is left out because its own click already selected it. From anchor 3 to place
        // 6, cards 4, 5 and 6 are toggled; from 6 back to 3, cards 3, 4 and 5. A card in between
        // that was selected becomes deselected.
        if ((p > a && o > a && o <= p) || (p < a && o >= p && o < a))
            daCambiare.push_back(IndiceDi(carta));
    }
    for (const int32_t indice : daCambiare)
        Seleziona_Carta(t, indice);
    // The range is complete, so the next Shift click starts a new one.
    t.UltimaCliccata = 0;
}

void RicevitoreMosse::imgCarta_MouseDown(int Index, int Button, int Shift, float X, float Y)
{
    try {
        const QString tag = t.imgCarta(Index).Tag();
        if (tag == TagMano)
            Gesto(Index, Button, Shift, X, Y);
        else if (tag == TagScarti && Button == DestroVb && Shift == 0)
            t.Immagini().AllargaScarti(t);
    } catch (...) {
        Segnala(t, ComeErroreVB(std::current_exception()), QStringLiteral("imgGioc1MouseDownBurraco"), false);
    }
}

void RicevitoreMosse::imgCarta_MouseMove(int Index, int, int, float X, float Y)
{
    try {
        // Nothing is dragged or lit up while GiocaCarte is changing the melds.
        if (t.flgGruppiInMovimento)
            return;
        ImmagineCarta& carta = t.imgCarta(Index);
        const QString tag = carta.Tag();
        if (tag == TagMano) {
            if (t.CartaTrascinata == -1)
                return;
            // X counts from the picture's edge, but picDrag_MouseMove expects it from the frame's.
            // With the card at 2000, X 100 and the frame at 2600 it gets -500, and adding the
            // frame gives the table point 2100.
            picDrag_MouseMove(carta.Left() + X - t.CorniceTrascinata.X, carta.Top() + Y - t.CorniceTrascinata.Y);
        } else if (tag == TagGiochi) {
            if (t.Fase.Osservatore())
                return;
            const int32_t m = t.Giochi[0].IndiceGruppo(Index);
            // A meld lights up only when there are selected cards to attach, and is not drawn
            // again while the pointer stays on it.
            if (m == clsGruppi::NessunGruppo || m == t.GiocoEvidenziato || t.NumSelezionate <= 0)
                return;
            EvidenziaGioco(t, m);
        }
    } catch (...) {
    }
}

void RicevitoreMosse::picDrag_MouseMove(float X, float Y)
{
    if (t.CartaTrascinata == -1)
        return;
    // The pointer itself, in the table's twips: the same point the release drops the card at, so
    // the meld that lights up is the one the card goes to.
    const float px = t.CorniceTrascinata.X + X;
    const float py = t.CorniceTrascinata.Y + Y;
    // Taking the grip off keeps the frame under the pointer at the spot where the card was seized.
    t.CorniceTrascinata.X = px - t.PresaX;
    t.CorniceTrascinata.Y = py - t.PresaY;
    t.Disegno().AggiornaTrascinamento();
    const int32_t m = GiocoSottoPunto(t, px, py);
    if (m == -1 || m == t.GiocoEvidenziato || t.Fase.Osservatore())
        return;
    EvidenziaGioco(t, m);
}

void RicevitoreMosse::imgCarta_MouseUp(int Index, int Button, int Shift, float X, float Y)
{
    try {
        const QString tag = t.imgCarta(Index).Tag();
        if (tag == TagScarti) {
            if (Button == SinistroVb && Shift == 0) {
                // The pile can be taken only in the turn, before drawing and when it holds cards.
                if (t.PilaScarti.Count() > 0 && !t.Fase.HaPescato() && t.Fase.MioTurno())
                    InviaMossa(t, Messaggi::PrendiScarti(t.IDTavolo));
            } else if (Button == DestroVb && Shift == 0) {
                t.Immagini().RaccogliScarti(t);
            }
            return;
        }
        if (t.CartaTrascinata == -1)
            return;
        try {
            if (!t.CarteDisattivate) {
                const ImmagineCarta& trascinata = t.imgCarta(t.CartaTrascinata);
                // The dragged picture has not moved, so its corner plus the event's offset is the
                // release point on the table.
                VerificaDrop(t, trascinata.Left() + X, trascinata.Top() + Y);
            }
        } catch (...) {
            // The drag has to end on an error too, or the frame would go on following the pointer.
            FineTrascinamento(t, t.CartaTrascinata);
            throw;
        }
        // When the drop sent a move, disabling the cards has already ended the drag; the index is
        // then -1 and this does nothing.
        FineTrascinamento(t, t.CartaTrascinata);
    } catch (...) {
        Segnala(t, ComeErroreVB(std::current_exception()), QStringLiteral("imgCarta_MouseUp"), true);
    }
}

void RicevitoreMosse::imgCarta_Click(int Index)
{
    try {
        const QString tag = t.imgCarta(Index).Tag();
        if (tag.isEmpty()) {
            if (!t.Fase.MioTurno())
                return;
            // A second draw in one turn brings a notice and sends nothing.
            if (t.Fase.HaPescato())
                t.Comandi().MostraAvviso(DefScritte::frmMain::GiaPescato);
            else
                InviaMossa(t, Messaggi::PescaMazzo(t.IDTavolo));
        } else if (tag == TagScarti) {
            // A click on the pile discards only if exactly one card is selected, so the first one
            // found below is that card.
            if (t.NumSelezionate != 1 || !t.Fase.MioTurno() || !t.Fase.HaPescato())
                return;
            const int32_t c = PrimaSelezionata(t);
            if (c != -1)
                Scarto(t, c);
        } else if (tag == TagGiochi) {
            // With at least one card selected Attacco does not read its last argument, so 0 will
            // do.
            if (t.NumSelezionate > 0 && t.Fase.MioTurno())
                Attacco(t, Index, 0);
        }
    } catch (...) {
        Segnala(t, ComeErroreVB(std::current_exception()), QStringLiteral("imgCarta_Click"), true);
    }
}

void RicevitoreMosse::imgCarta_DblClick(int) {}

void RicevitoreMosse::Form_MouseMove(int, int, float, float)
{
    try {
        // Three cards is also the least that ClickSfondo sends as a new meld, so the pointer
        // changes when a click would lay one.
        const bool gioco = t.NumSelezionate >= 3;
        if (gioco != t.PuntatoreGioco) {
            t.PuntatoreGioco = gioco;
            t.Disegno().AggiornaPuntatore();
        }
        NascondiEvidenziaGioco(t);
    } catch (...) {
        Segnala(t, ComeErroreVB(std::current_exception()), QStringLiteral("SfondoMMoveBurraco"), false);
    }
}

void RicevitoreMosse::Form_MouseUp(int, int, float X, float Y)
{
    try {
        // An empty pile has no card to click, so the table itself takes the discard; with cards on
        // the pile imgCarta_Click does it.
        if (t.CarteDisattivate || t.PilaScarti.Count() > 0)
            return;
        if (t.NumSelezionate != 1 || !t.Fase.MioTurno() || !t.Fase.HaPescato())
            return;
        const PuntoTavolo base = t.Immagini().PosizioneScarto(0);
        if (!Dentro(X, Y, base.X, base.Y, t.AreaMazzo.Larghezza, t.AreaMazzo.Altezza))
            return;
        const int32_t c = PrimaSelezionata(t);
        if (c != -1)
            Scarto(t, c);
    } catch (...) {
    }
}

void RicevitoreMosse::imgPerSeme_Click()
{
    try {
        // Sorting also clears the selection and moves pictures, so it is held back while the cards
        // are disabled.
        if (!t.CarteDisattivate)
            OrdinaCarteNuovo(t, 0, 0, false);
    } catch (...) {
        Segnala(t, ComeErroreVB(std::current_exception()), QStringLiteral("imgPerSeme_Click"), true);
    }
}

void RicevitoreMosse::imgPerValore_Click()
{
    try {
        if (!t.CarteDisattivate)
            OrdinaCarteNuovo(t, 0, 0, true);
    } catch (...) {
        Segnala(t, ComeErroreVB(std::current_exception()), QStringLiteral("imgPerValore_Click"), true);
    }
}

void RicevitoreMosse::Form_Click()
{
    // ClickSfondo reports its own errors, so nothing is caught here, and its result is not needed.
    ClickSfondo(t);
}

} // namespace Carte
