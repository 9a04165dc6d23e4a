/*
 * Keeps one chat grid per room in griglie_, each with its line counter, and sends the line the
 * user types. ScriviChat writes to the grid of Generale::StanzaCorrente, so PreparaGriglie must
 * have given that room a grid first. Sending runs from the event filter through the click, mouse
 * and key handlers to Invia, which only transmits. Font changes and splitter drags act on the room
 * grids and the model grid together, because new grids copy the model's geometry. A single flag,
 * flgChatScorsa, is shared by the rooms and decides whether a new line or a resize may move the
 * view.
 */
#include "lobby/chat/ChatPubblica.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/modGestione.h"
#include "lobby/chat/ScritturaChat.h"
#include "platform/Colori.h"
#include "platform/ControlloSocket.h"
#include "platform/Griglia.h"
#include "platform/VbNumeri.h"
#include "protocol/Generale_Invio.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Pulsanti.h"
#include "ui/Superficie.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <set>

namespace {

// The user kinds that change how a line is sent.
constexpr uint8_t Ospite = 0;
constexpr uint8_t Staff = 5;
using ScritturaChat::ColonnaNick;
using ScritturaChat::ColonnaTipo;
using ScritturaChat::Moderatore;

// Neither pane of the chat panel may be dragged this small or smaller.
constexpr int AltezzaMinima = 50;

using ScritturaChat::ColoreDispari;
using ScritturaChat::ColorePari;
using ScritturaChat::ColoreProprio;
// Takes precedence over the user's own colour and the alternating pair, because ScriviChat applies
// it last.
const QColor ColoreStaff(255, 0, 0);

int LarghezzaBarra()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// Works on a copy of the control's font, so family and weight stay as they were. Qt wants a point
// size above 0.
void CambiaDimensione(QWidget& controllo, int punti)
{
    QFont carattere = controllo.font();
    carattere.setPointSize(punti);
    controllo.setFont(carattere);
}

} // namespace

// Room grids get the same event filter later, in NuovaGriglia. Until Collega is called vista_
// points at the member nessuna_, so it is never null.
ChatPubblica::ChatPubblica(const Controlli& controlli, QObject* genitore) : QObject(genitore), c_(controlli)
{
    // Received text is shown as it was written, never read as markup.
    c_.lblTest.setTextFormat(Qt::PlainText);
    c_.lblTest.setWordWrap(true);
    c_.lblTest.hide();
    c_.txtOutChat.installEventFilter(this);
    c_.cmdInvia.installEventFilter(this);
    c_.picDivisore.installEventFilter(this);
}

// The grids are children of the model grid's parent, not of this object, so they are deleted here.
// If that parent went first the QPointer reads null and the delete does nothing.
ChatPubblica::~ChatPubblica()
{
    for (auto& [numero, stanza] : griglie_)
        delete stanza.griglia;
}

// The scroll handler captures the room number, not the grid, and looks the grid up in griglie_.
// The caller stores the grid only after this returns, and a scroll raised before then finds no
// entry and is ignored.
Griglia* ChatPubblica::NuovaGriglia(int16_t stanza)
{
    auto* griglia = new Griglia(c_.txtChat0.parentWidget());
    griglia->hide();
    griglia->setGeometry(c_.txtChat0.geometry());
    modGestione::ApplicaFont(griglia, Generale::DimFontChat);
    griglia->SetScrollBars(Griglia::BarreScorrimento::Verticale);
    ModelloGriglia& modello = griglia->Modello();
    modello.SetFixedRows(0);
    modello.SetFixedCols(0);
    modello.SetCols(1);
    modello.SetRows(1);
    ScritturaChat::PreparaPannello(*griglia);
    // White below the last line too, as the model grid the window designed.
    modello.BackColorBkg = c_.txtChat0.Modello().BackColorBkg;
    // Leaves room for the vertical bar and 5 pixels more, never below 0: with a bar of 17, a grid
    // 300 wide gets a column of 278, and one 20 wide gets 0 instead of -2.
    modello.SetColWidth(0, std::max(0, griglia->width() - LarghezzaBarra() - 5));
    modello.SetColAlignment(0, AllineamentoGriglia::SinistraCentro);
    griglia->installEventFilter(this);
    connect(griglia, &Griglia::Scroll, this, [this, stanza] { txtChat_Scroll(stanza); });
    return griglia;
}

void ChatPubblica::Svuota(Stanza& stanza)
{
    ScritturaChat::Svuota(*stanza.griglia, stanza.conteggio);
}

// Drops unlisted rooms, empties the survivors if asked, then creates what is missing. With grids
// for 1, 2 and 3 and the list 2, 4, 4, 0, rooms 1 and 3 go, 2 stays and 4 is made once; 0 is
// skipped.
void ChatPubblica::PreparaGriglie(const std::vector<int16_t>& stanze, bool svuota)
{
    std::set<int16_t> elencate;
    for (int16_t k : stanze)
        if (k >= 1)
            elencate.insert(k);
    for (auto it = griglie_.begin(); it != griglie_.end();) {
        if (elencate.count(it->first)) {
            ++it;
            continue;
        }
        // The map entry holds only a QPointer, so erasing it would leave the widget alive under
        // its parent.
        delete it->second.griglia;
        it = griglie_.erase(it);
    }
    // The counters start again at 0 with a new room list: a grid that kept its lines would have
    // them overwritten from the first row.
    if (svuota)
        for (auto& [numero, stanza] : griglie_)
            if (stanza.griglia)
                Svuota(stanza);
    for (int16_t k : elencate)
        if (!griglie_.count(k))
            griglie_.emplace(k, Stanza{NuovaGriglia(k), {}});
}

// The increasing order comes from std::map, which iterates by key.
std::vector<int16_t> ChatPubblica::StanzeConGriglia() const
{
    std::vector<int16_t> stanze;
    stanze.reserve(griglie_.size());
    for (const auto& [numero, stanza] : griglie_)
        stanze.push_back(numero);
    return stanze;
}

// Null also when the entry exists but its grid was destroyed with the parent widget.
Griglia* ChatPubblica::GrigliaStanza(int16_t k) const
{
    const auto it = griglie_.find(k);
    return it == griglie_.end() ? nullptr : it->second.griglia.data();
}

// An unknown room and an empty grid both give 0, so a caller wanting the last row must check for
// more than 0 before subtracting 1.
int32_t ChatPubblica::RigheChat(int16_t k) const
{
    const auto it = griglie_.find(k);
    return it == griglie_.end() ? 0 : it->second.conteggio.righe;
}

// A number without a grid hides them all. The grids lie on the same spot, hence the raise of the
// one shown.
void ChatPubblica::MostraSoloStanza(int16_t k)
{
    for (auto& [numero, stanza] : griglie_) {
        if (!stanza.griglia)
            continue;
        stanza.griglia->setVisible(numero == k);
        if (numero == k)
            stanza.griglia->raise();
    }
}

// Falls back on the model grid, so the splitter has a height to measure when the current room has
// no grid.
Griglia& ChatPubblica::GrigliaCorrente() const
{
    Griglia* griglia = GrigliaStanza(Generale::StanzaCorrente);
    return griglia ? *griglia : c_.txtChat0;
}

// An empty sender is never compared with the user's nick: the two would match while NickUtente is
// empty, and the line would take the user's own colour.
void ChatPubblica::ScriviChat(const QString& chi, const QString& testo, bool SonoIo)
{
    const auto trovata = griglie_.find(Generale::StanzaCorrente);
    if (trovata == griglie_.end() || !trovata->second.griglia)
        return;
    Stanza& stanza = trovata->second;
    QColor colore;
    if (SonoIo || (!chi.isEmpty() && chi.compare(Generale::NickUtente, Qt::CaseInsensitive) == 0))
        colore = ColoreProprio;
    else
        colore = stanza.conteggio.scritte % 2 == 0 ? ColorePari : ColoreDispari;
    if (vista_->StaffConnesso(chi))
        colore = ColoreStaff;

    // Only the text is lowered, before the nick is joined: "Rex" writing "CIAO" gives "Rex: ciao".
    // Without a sender the text stands alone, with no colon.
    const QString minuscolo = testo.toLower();
    const QString corpo = chi.isEmpty() ? minuscolo : chi + QStringLiteral(": ") + minuscolo;
    ScritturaChat::Scrivi(*stanza.griglia, stanza.conteggio, ScritturaChat::ConOra(Ora(), corpo), colore,
                          flgChatScorsa);
}

void ChatPubblica::TieniInVista(Griglia& griglia, int32_t riga)
{
    if (!flgChatScorsa)
        ScritturaChat::TieniInVista(griglia, riga);
}

void ChatPubblica::ImpostaFontChat(int16_t punti)
{
    // The private pane gets just its font here; its rows are refitted in
    // MessaggiPrivati::ImpostaFontChat.
    CambiaDimensione(c_.txtChat0, punti);
    CambiaDimensione(c_.txtMessaggio, punti);
    CambiaDimensione(c_.lblTest, punti);
    for (auto& [numero, stanza] : griglie_) {
        if (!stanza.griglia)
            continue;
        Griglia& griglia = *stanza.griglia;
        // The new font must be in place before Riadatta, which fits the rows already written to
        // it.
        CambiaDimensione(griglia, punti);
        ScritturaChat::Riadatta(griglia, stanza.conteggio, flgChatScorsa);
    }
}

// The caller's count is capped by the grid's real rows: with rigaUtenti 10 and 6 rows, rows 1 to 5
// are looked at. Row 0 is skipped. A nick placed after the first row of a lower kind is not found.
bool ChatPubblica::IsStaffConnesso(const ModelloGriglia& grdUtenti, int32_t rigaUtenti, const QString& nick)
{
    const int32_t fine = std::min(rigaUtenti, grdUtenti.Rows());
    if (grdUtenti.Cols() <= ColonnaTipo)
        return false;
    for (int32_t r = 1; r < fine; ++r) {
        if (Vb::Val(grdUtenti.TextMatrix(r, ColonnaTipo)) < Moderatore)
            return false;
        if (grdUtenti.TextMatrix(r, ColonnaNick).compare(nick, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Sending

void ChatPubblica::MostraAvviso(const QString& testo)
{
    Generale::MostraMessaggio(testo, &c_.finestra, false, false, -1, 0);
}

// The user's kind is checked by the handlers, not here. The box is emptied last, so a refusal on
// the way never loses the typed text.
void ChatPubblica::Invia()
{
    const QString scritta = c_.txtOutChat.text();
    // The text goes as typed, blanks included, but for what the wire cannot carry in one line.
    const QString riga = ScritturaChat::RigaDaInviare(scritta);
    if (riga.isEmpty()) {
        MostraAvviso(DefScritte::frmListaUtenti::InserisciMessaggio);
        return;
    }
    // Without a live link the line stays in the box, to be sent once the link is back.
    if (!ScritturaChat::PuoInviare())
        return;
    Generale::Invia(Messaggi::ChatStanza(riga));
    // The line shows in the chat when the server relays it, like everybody else's.
    c_.txtOutChat.clear();
}

// For one left click the event filter calls cmdInvia_MouseUp and then this. Their opposite tests
// on Staff let only one of them reach Invia, so the line is not sent twice.
void ChatPubblica::cmdInvia_Click()
{
    if (Generale::TipoUtente == Ospite) {
        MostraAvviso(DefScritte::frmListaUtenti::OspitiNoChat + QStringLiteral("\r\n") +
                     DefScritte::frmListaUtenti::PuoiRegistrartiGratis);
        return;
    }
    // Staff send on the release, so that a release with Shift alone can be kept from sending.
    if (Generale::TipoUtente == Staff)
        return;
    Invia();
}

void ChatPubblica::cmdInvia_MouseUp(Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti)
{
    if (Generale::TipoUtente != Staff || pulsante != Qt::LeftButton)
        return;
    // Only Shift by itself stops the sending: Shift with Ctrl or Alt differs from the mask's
    // single bit and goes through.
    if ((tasti & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier)
        return;
    Invia();
}

// Qt gives the main Enter key and the keypad one different codes. Staff pass through the mouse
// handler with no modifiers, so Shift held with Enter does not stop the line.
void ChatPubblica::txtOutChat_KeyUp(int tasto)
{
    if (tasto != Qt::Key_Return && tasto != Qt::Key_Enter)
        return;
    if (Generale::TipoUtente == Staff)
        cmdInvia_MouseUp(Qt::LeftButton, Qt::NoModifier);
    else
        cmdInvia_Click();
}

// Scrolling and the splitter

void ChatPubblica::txtChat_Scroll(int16_t indice)
{
    Griglia* griglia = GrigliaStanza(indice);
    if (!griglia)
        return;
    // Recomputed at every scroll, so the flag can fall back to false as well as rise.
    flgChatScorsa = ScritturaChat::Scorsa(*griglia, RigheChat(indice));
}

void ChatPubblica::picDivisore_MouseDown(Qt::MouseButton pulsante, int y)
{
    if (pulsante != Qt::LeftButton)
        return;
    YDivisore = y;
    flgTrascinaDivisore = true;
}

// `y` is measured inside the bar, which moves along with the drag, so YDivisore stays fixed.
// Pressed at 3 and moved to 10, d is 7; the bar goes down 7 and the pointer reads 3 again.
void ChatPubblica::picDivisore_MouseMove(int y)
{
    if (!flgTrascinaDivisore)
        return;
    const int d = y - YDivisore;
    if (d == 0)
        return;
    Griglia& corrente = GrigliaCorrente();
    // A step too far is refused whole, not shortened: with a chat 120 high, d of -70 would leave
    // 50 and is dropped, while -69 leaves 51 and passes.
    if (corrente.height() + d <= AltezzaMinima || c_.txtMessaggio.height() - d <= AltezzaMinima)
        return;
    c_.picDivisore.move(c_.picDivisore.x(), c_.picDivisore.y() + d);
    // The model and the hidden rooms follow too, so a room shown or created later has the same
    // height.
    c_.txtChat0.resize(c_.txtChat0.width(), c_.txtChat0.height() + d);
    for (auto& [numero, stanza] : griglie_)
        if (stanza.griglia)
            stanza.griglia->resize(stanza.griglia->width(), stanza.griglia->height() + d);
    c_.txtOutChat.move(c_.txtOutChat.x(), c_.txtOutChat.y() + d);
    c_.cmdInvia.move(c_.cmdInvia.x(), c_.cmdInvia.y() + d);
    // Top and height change by opposite amounts to hold the bottom edge: 300 plus 200 becomes 320
    // plus 180, still 500.
    c_.txtMessaggio.setGeometry(c_.txtMessaggio.x(), c_.txtMessaggio.y() + d, c_.txtMessaggio.width(),
                                c_.txtMessaggio.height() - d);
    // A shorter chat still shows its newest line, unless the user is reading older ones.
    if (&corrente != &c_.txtChat0 && RigheChat(Generale::StanzaCorrente) > 0)
        TieniInVista(corrente, RigheChat(Generale::StanzaCorrente) - 1);
}

// DisponiChat waits for the end of the drag instead of running at each step.
void ChatPubblica::picDivisore_MouseUp()
{
    flgTrascinaDivisore = false;
    vista_->DisponiChat();
}

// Returns false on every path: it only observes, and the controls still handle their own events.
bool ChatPubblica::eventFilter(QObject* oggetto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (oggetto == &c_.txtOutChat) {
        if (tipo == QEvent::KeyRelease) {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            // A key held down can produce repeated releases; skipping them sends the line once.
            if (!tasto->isAutoRepeat())
                txtOutChat_KeyUp(tasto->key());
        }
        return false;
    }
    const bool mouse =
        tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseMove || tipo == QEvent::MouseButtonRelease;
    if (oggetto == &c_.cmdInvia) {
        if (!mouse)
            return false;
        const auto* evMouse = static_cast<const QMouseEvent*>(evento);
        if (tipo == QEvent::MouseButtonPress && evMouse->button() == Qt::LeftButton) {
            premutoInvia_ = true;
        } else if (tipo == QEvent::MouseButtonRelease) {
            // The release must fall inside the button, so sliding off it before letting go cancels
            // the click.
            const bool clic = premutoInvia_ && evMouse->button() == Qt::LeftButton &&
                              c_.cmdInvia.rect().contains(evMouse->position().toPoint());
            if (evMouse->button() == Qt::LeftButton)
                premutoInvia_ = false;
            // The release comes before the click, as the button's events always came.
            cmdInvia_MouseUp(evMouse->button(), evMouse->modifiers());
            if (clic)
                cmdInvia_Click();
        }
        return false;
    }
    if (oggetto == &c_.picDivisore) {
        if (!mouse)
            return false;
        const auto* evMouse = static_cast<const QMouseEvent*>(evento);
        if (tipo == QEvent::MouseButtonPress)
            picDivisore_MouseDown(evMouse->button(), qRound(evMouse->position().y()));
        else if (tipo == QEvent::MouseMove)
            picDivisore_MouseMove(qRound(evMouse->position().y()));
        else
            picDivisore_MouseUp();
        return false;
    }
    // A chat grid never keeps the keyboard: typing goes to the line being written.
    if (tipo == QEvent::FocusIn && qobject_cast<Griglia*>(oggetto))
        c_.txtOutChat.setFocus(Qt::OtherFocusReason);
    return false;
}

// The splitter's caption

void ChatPubblica::ScriviDivisore(const QString& didascalia)
{
    // Both widgets must be Superficie, whose images are read and drawn on here; otherwise the bar
    // is left as it is.
    auto* barra = qobject_cast<Superficie*>(&c_.picDivisore);
    auto* finestra = qobject_cast<Superficie*>(&c_.finestra);
    if (!barra || !finestra)
        return;
    FunzioniGDIp::CopiaSfondo(barra, finestra->Immagine());
    {
        // The block ends this painter before the caption is drawn, since an image takes one active
        // painter at a time.
        QPainter pittore(&barra->Immagine());
        pittore.fillRect(QRect(0, 0, barra->width(), 1), Colori::DaRGB(modGestione::ColoreChiaro));
    }
    Pulsanti::ScriviEtichetta(barra, didascalia, 0, 0, float(barra->width()), 32, 14, Colori::NeroOpacoARGB, 2,
                              QStringLiteral("Segoe UI"));
    // The caption is only pixels, so assistive tools need it as text.
    barra->setAccessibleName(didascalia);
    barra->Refresh();
}
