/*
 * Shows private messages and buzzes in one pane and sends those of the user. Received text enters
 * through ScriviMessaggio, which filters out copies of the user's own messages, picks out buzzes
 * and writes the rest. Sending starts in the event filter and reaches cmdInviaPrivato_Click, which
 * reads the recipient from the selected row of the users grid, transmits and then calls
 * ScriviMessaggio for the echo. A buzz travels as an ordinary private message whose whole text is
 * MarcaTrillo. The counter conteggio_ and the flag flgMessaggiScorsi are shared by writing,
 * scrolling and font changes.
 */
#include "lobby/chat/MessaggiPrivati.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/ServiziLobby.h"
#include "platform/Griglia.h"
#include "platform/Suoni.h"
#include "platform/VbNumeri.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// The user kinds that change what may be sent: guests write only to moderators and staff, and
// neither guests nor tourists send a buzz.
constexpr uint8_t Ospite = 0;
constexpr uint8_t Turista = 1;
using ScritturaChat::ColonnaNick;
using ScritturaChat::ColonnaTipo;
using ScritturaChat::Moderatore;
// Unlike the public chat, staff get no colour of their own here.
using ScritturaChat::ColoreDispari;
using ScritturaChat::ColorePari;
using ScritturaChat::ColoreProprio;

const QString SuonoMessaggio = QStringLiteral("nuovomessaggio.wav");
const QString SuonoTrillo = QStringLiteral("trillo.wav");

// A click: the left button pressed and released over the control.
bool Clic(QEvent* evento, QWidget& controllo, bool& premuto)
{
    // `premuto` carries the press over to the later release, so each control needs a flag of its
    // own.
    if (evento->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
            premuto = true;
        return false;
    }
    if (evento->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(evento);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // Read before it is cleared. A release outside clears it too, so an old press cannot pair with
    // a later release.
    const bool clic = premuto && controllo.rect().contains(mouse->position().toPoint());
    premuto = false;
    return clic;
}

} // namespace

// Sent as it stands and compared whole on arrival, so both sides need the same wording or the buzz
// shows as plain text. The final blank matters: the nick is appended right after it.
const QString MessaggiPrivati::MarcaTrillo = QStringLiteral("Hai ricevuto un trillo da ");

MessaggiPrivati::MessaggiPrivati(const Controlli& controlli, QObject* genitore) : QObject(genitore), c_(controlli)
{
    ScritturaChat::PreparaPannello(c_.txtMessaggio);
    // Ticked at every load, never saved.
    c_.chkSound.setChecked(true);
    c_.lblSound.setTextFormat(Qt::PlainText);
    c_.txtOut.installEventFilter(this);
    c_.cmdInviaPrivato.installEventFilter(this);
    c_.lblSound.installEventFilter(this);
    c_.txtMessaggio.installEventFilter(this);
    connect(&c_.txtMessaggio, &Griglia::Scroll, this, [this] { txtMessaggio_Scroll(); });
}

// Accepts the nick alone or followed by "@", the form the echo uses. For the nick "rex", "Rex" and
// "rex@luna" match but "rexy" does not. Comparing sizes first keeps at() within the string, and an
// empty nick is ruled out because every text starts with it.
bool MessaggiPrivati::IsCopiaPropria(const QString& chi)
{
    const QString& io = Generale::NickUtente;
    if (io.isEmpty() || !chi.startsWith(io, Qt::CaseInsensitive))
        return false;
    return chi.size() == io.size() || chi.at(io.size()) == QLatin1Char('@');
}

// With SonoIo true the copy filter, the buzz test and both sounds are skipped, so an echo is just
// written.
void MessaggiPrivati::ScriviMessaggio(const QString& chi, const QString& testo, bool SonoIo)
{
    // The server's copy of what the user sent was already shown as the echo, and never rings.
    if (!SonoIo && IsCopiaPropria(chi))
        return;
    QString mittente = chi;
    QString corpo = testo;
    const bool trillo = !SonoIo && testo == MarcaTrillo;
    if (trillo) {
        // Buzzes turned off leave no trace at all.
        if (frmMenu::Predefinita().mnuOpzioniNoTrilli->isChecked())
            return;
        // Whatever the sound option and the program's sounds say: a buzz is there to be heard.
        Suoni::Suona(SuonoTrillo);
        // The nick moves to the end and the sender is emptied, so it is not shown twice: from
        // "luna" the line reads "Hai ricevuto un trillo da luna".
        corpo = MarcaTrillo + chi;
        mittente.clear();
    }
    const QColor colore = SonoIo ? ColoreProprio : conteggio_.scritte % 2 == 0 ? ColorePari : ColoreDispari;
    const QString riga = mittente.isEmpty() ? corpo : mittente + QStringLiteral(": ") + corpo;
    // The text keeps its capitals, unlike the public chat.
    ScritturaChat::Scrivi(c_.txtMessaggio, conteggio_, ScritturaChat::ConOra(Ora(), riga), colore, flgMessaggiScorsi);
    if (trillo)
        return;
    if (!SonoIo && c_.chkSound.isChecked())
        Suoni::Suona(SuonoMessaggio);
}

// Empty when the selection is row 0 or less, past the last row, or the grid has no nick column;
// callers treat that as no recipient.
QString MessaggiPrivati::Destinatario() const
{
    const ModelloGriglia& utenti = c_.grdUtenti.Modello();
    const int32_t r = utenti.Row();
    if (r <= 0 || r >= utenti.Rows() || utenti.Cols() <= ColonnaNick)
        return {};
    return utenti.TextMatrix(r, ColonnaNick);
}

void MessaggiPrivati::MostraAvviso(const QString& testo)
{
    Generale::MostraMessaggio(testo, &c_.finestra, false, false, -1, 0);
}

// Recipient, guest rights, text and link are checked in that order, and each refusal leaves the
// typed message in its box.
void MessaggiPrivati::cmdInviaPrivato_Click()
{
    const QString nick = Destinatario();
    if (nick.isEmpty() || nick.compare(Generale::NickUtente, Qt::CaseInsensitive) == 0) {
        MostraAvviso(DefScritte::frmListaUtenti::SelezionaUtente);
        return;
    }
    const ModelloGriglia& utenti = c_.grdUtenti.Modello();
    // Without a kind column the recipient cannot be recognised as a moderator, so a guest is
    // refused; the test also keeps TextMatrix from being asked for a missing column.
    if (Generale::TipoUtente == Ospite &&
        (utenti.Cols() <= ColonnaTipo || Vb::Val(utenti.TextMatrix(utenti.Row(), ColonnaTipo)) < Moderatore)) {
        MostraAvviso(DefScritte::frmListaUtenti::OspitiNoChat + QStringLiteral("\r\n") +
                     DefScritte::frmListaUtenti::PuoiRegistrartiGratis);
        return;
    }
    const QString riga = ScritturaChat::RigaDaInviare(c_.txtOut.text());
    if (riga.isEmpty()) {
        MostraAvviso(DefScritte::frmListaUtenti::InserisciMessaggio);
        return;
    }
    if (!ScritturaChat::PuoInviare())
        return;
    Generale::Invia(Messaggi::ChatPrivata(nick, riga));
    // The echo names both ends: "rex" writing "ciao" to "luna" shows "rex@luna: ciao". It is the
    // only showing, since ScriviMessaggio drops the copy that comes back.
    ScriviMessaggio(Generale::NickUtente + QLatin1Char('@') + nick, riga, true);
    c_.txtOut.clear();
}

// An empty `chi` stands for the selected user. A missing recipient or the user's own nick ends it
// silently, whereas cmdInviaPrivato_Click shows a notice.
void MessaggiPrivati::InviaTrillo(const QString& chi)
{
    if (Generale::TipoUtente == Ospite || Generale::TipoUtente == Turista) {
        MostraAvviso(QStringLiteral("Questa opzione non è disponibile per i non associati.\r\n"
                                    "Associati per non avere più limitazioni."));
        return;
    }
    const QString nick = chi.isEmpty() ? Destinatario() : chi;
    if (nick.isEmpty() || nick.compare(Generale::NickUtente, Qt::CaseInsensitive) == 0)
        return;
    if (!ScritturaChat::PuoInviare())
        return;
    // No echo: the buzz shows only on the side that receives it.
    Generale::Invia(Messaggi::ChatPrivata(nick, MarcaTrillo));
}

void MessaggiPrivati::Ricevuto_Messaggio(const QString& chi)
{
    Generale::PortaInPrimoPiano(c_.finestra.window());
    ElenchiLobby::Attuali().SelezionaUtente(chi, false);
}

// Riadatta comes after the font, because the rows are fitted to the font the grid then has.
void MessaggiPrivati::ImpostaFontChat(int16_t punti)
{
    QFont carattere = c_.txtMessaggio.font();
    carattere.setPointSize(punti);
    c_.txtMessaggio.setFont(carattere);
    ScritturaChat::Riadatta(c_.txtMessaggio, conteggio_, flgMessaggiScorsi);
}

void MessaggiPrivati::txtOut_KeyUp(int tasto)
{
    if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter)
        cmdInviaPrivato_Click();
}

void MessaggiPrivati::lblSound_Click()
{
    c_.chkSound.setChecked(!c_.chkSound.isChecked());
}

// Kept current here so that the next write or font change knows whether the user is reading older
// lines.
void MessaggiPrivati::txtMessaggio_Scroll()
{
    flgMessaggiScorsi = ScritturaChat::Scorsa(c_.txtMessaggio, conteggio_.righe);
}

// Never consumes an event, so the controls keep their normal behaviour.
bool MessaggiPrivati::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == &c_.txtOut) {
        if (evento->type() == QEvent::KeyRelease) {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            // Enter held down would otherwise send again at each repeated release.
            if (!tasto->isAutoRepeat())
                txtOut_KeyUp(tasto->key());
        }
    } else if (oggetto == &c_.cmdInviaPrivato) {
        if (Clic(evento, c_.cmdInviaPrivato, premutoInvia_))
            cmdInviaPrivato_Click();
    } else if (oggetto == &c_.lblSound) {
        // A QLabel has no click signal, so press and release are paired by hand.
        if (Clic(evento, c_.lblSound, premutoSuono_))
            lblSound_Click();
    } else if (oggetto == &c_.txtMessaggio && evento->type() == QEvent::FocusIn) {
        // The pane never keeps the keyboard: typing goes to the message being written.
        c_.txtOut.setFocus(Qt::OtherFocusReason);
    }
    return false;
}
