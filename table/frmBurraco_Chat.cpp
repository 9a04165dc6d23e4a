// The table window's chat and its floating panel: the received lines written in seat colours with
// the user's mutes and black list applied, the line sent with Enter, the panel's tabs, dragging and
// hiding, and the notice that the user was removed from the table.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/MessaggiClient.h"
#include "common/ServiziLobby.h"
#include "common/ServiziPrincipali.h"
#include "platform/Colori.h"
#include "platform/ControlloSocket.h"
#include "platform/Percorsi.h"
#include "platform/TestoRicco.h"
#include "protocol/Generale_Invio.h"
#include "table/ChatTavolo.h"
#include "table/ClicEtichetta.h"
#include "table/frmBurraco.h"
#include "ui/FinestrePrincipali.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Superficie.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace {

// The label's caption while the chat is hidden.
const QString ChatNascosta = QStringLiteral("Mostra chat");

// The user kind of the guest account.
constexpr uint8_t Ospite = 0;

// How many lines the chat box keeps: hours of a busy table.
constexpr int RigheChat = 2000;

// The caption while the chat shows: the language file's, or the system's own wording when the file
// has none.
QString DidascaliaNascondi()
{
    return DefScritte::Generico::NascondiChat.isEmpty() ? QStringLiteral("Nascondi chat")
                                                        : DefScritte::Generico::NascondiChat;
}

// Presses, moves and releases on a tab image drag the panel; only the left button starts a drag.
class PresaScheda : public QObject
{
public:
    PresaScheda(QLabel* scheda, std::function<void(int, int)> premuto, std::function<void(int, int)> mosso,
                std::function<void()> rilasciato)
        : QObject(scheda), scheda_(scheda), premuto_(std::move(premuto)), mosso_(std::move(mosso)),
          rilasciato_(std::move(rilasciato))
    {
        scheda->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        if (oggetto != scheda_ ||
            (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseMove && tipo != QEvent::MouseButtonRelease))
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        const QPoint punto = mouse->position().toPoint();
        // The tab's events end here: passed on to the panel under it, a press of any button would
        // start a drag of its own there and every move would count twice.
        if (tipo == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            premuto_(punto.x(), punto.y());
        else if (tipo == QEvent::MouseMove)
            mosso_(punto.x(), punto.y());
        else if (tipo == QEvent::MouseButtonRelease)
            rilasciato_();
        return true;
    }

private:
    QLabel* scheda_;
    std::function<void(int, int)> premuto_;
    std::function<void(int, int)> mosso_;
    std::function<void()> rilasciato_;
};

// Focus on the received lines keeps the box following the newest line.
class FuocoChat : public QObject
{
public:
    FuocoChat(QObject* box, bool& attiva) : QObject(box), attiva_(attiva) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusIn)
            attiva_ = true;
        return false;
    }

private:
    bool& attiva_;
};

} // namespace

void frmBurraco::CollegaChat()
{
    txtChat->setAcceptRichText(false);
    TestoRicco::LimitaRighe(txtChat, RigheChat);
    txtInfo->setAcceptRichText(false);
    // What the user can type is what one line on the wire holds.
    txtChatOut->setMaxLength(int(ChatTavolo::LunghezzaMassima));
    connect(txtChatOut, &QLineEdit::returnPressed, this, &frmBurraco::txtChatOut_Invio);
    new FuocoChat(txtChat, flgChatAttiva);

    for (::Superficie* pannello : {imgChat, imgChatInfo}) {
        connect(pannello, &Superficie::MouseDown, this,
                [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { PannelloPremuto(x, y); });
        connect(pannello, &Superficie::MouseMove, this,
                [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) { PannelloMosso(x, y); });
        connect(pannello, &Superficie::MouseUp, this,
                [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { flgTrascinaPannello = false; });
    }
    for (QLabel* scheda : {imgTabChat, imgTabInfo})
        new PresaScheda(
            scheda, [this](int x, int y) { PannelloPremuto(x, y); }, [this](int x, int y) { PannelloMosso(x, y); },
            [this] { flgTrascinaPannello = false; });
    // Installed after the drag, so a click is seen before the drag takes the release.
    new ClicEtichetta(imgTabChat, [this] { imgTabChat_Click(); });
    new ClicEtichetta(imgTabInfo, [this] { imgTabInfo_Click(); });
    new ClicEtichetta(lblNoChat, [this] { lblNoChat_Click(); });
    // The switch shows the hand the window's other clickable labels show.
    const QPixmap dito(Percorsi::Risolvi(Generale::PercorsoApp + QStringLiteral("\\immagini\\finger.cur")));
    lblNoChat->setCursor(dito.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(dito));
}

frmMenu* frmBurraco::MenuDelTavolo() const
{
    const uint8_t slot = Generale::IndiceTavolo(carte_.IDTavolo);
    return slot < Generale::NumeroSlotTavoli ? Generale::MenuTavolo[slot].data() : nullptr;
}

namespace {

bool Spuntata(const QAction* voce)
{
    return voce && voce->isChecked();
}

} // namespace

void frmBurraco::ScriviChat(const QString& chi, const QString& testo)
{
    try {
        ChatTavolo::Interruttori interruttori;
        if (const frmMenu* menu = MenuDelTavolo()) {
            interruttori.tutti = Spuntata(menu->mnuGiocatoriChatTutti);
            interruttori.osservatori = Spuntata(menu->mnuGiocatoriChatO);
            for (size_t s = 0; s < interruttori.posti.size(); ++s)
                interruttori.posti[s] = Spuntata(menu->mnuGiocatoriChatG[s + 1]);
        }
        interruttori.senzaAvvisi = Spuntata(frmMenu::Predefinita().mnuOpzioniAvvisi);

        ChatTavolo::Tavolo tavolo;
        tavolo.nomiPosti = NomiPosti;
        tavolo.giocatori = carte_.NumeroGiocatori;
        tavolo.nemico = [](const QString& nick) { return ServiziLobby::Attuali().IsNemico(nick); };

        const ChatTavolo::Esito esito = ChatTavolo::Decidi(chi, testo, tavolo, interruttori);
        if (esito.avviso != ChatTavolo::Avviso::Nessuno)
            AggiornaOsservatori(esito.nick, esito.avviso == ChatTavolo::Avviso::Esce);
        if (!esito.scrivi)
            return;
        TestoRicco::AggiungiRiga(txtChat, esito.riga, Colori::DaRGB(esito.colore));
        // The newest line comes into view; a selection the user made in the box stays.
        if (flgChatAttiva)
            TestoRicco::ScorriInFondo(txtChat);
    } catch (...) {
        // A line that cannot be written is left out: the chat is not worth stopping the table for.
    }
}

void frmBurraco::txtChatOut_Invio()
{
    // A hidden chat takes no line, whatever still has the focus.
    if (!ChatVisibile() || !txtChatOut->isVisibleTo(this))
        return;
    const QString scritta = txtChatOut->text();
    if (scritta.isEmpty())
        return;
    const QString visitatore = ServiziPrincipali::Attuali().UtenteVisitatore();
    if (Generale::TipoUtente == Ospite || (!visitatore.isEmpty() && Generale::NickUtente == visitatore)) {
        Generale::MostraMessaggio(DefScritte::Generico::OspiteNoChat + QStringLiteral("\r\n") +
                                      DefScritte::Generico::OspiteRegistrati,
                                  this, false, false, -1, 0);
        txtChatOut->clear();
        return;
    }
    const QString riga = ChatTavolo::RigaDaInviare(scritta);
    if (!riga.isEmpty()) {
        // Without a live link the line stays in the box, to be sent once the link is back.
        const ControlloSocket* socket = Protocollo::Socket();
        if (!Generale::flgLoggato || !socket || socket->State() != ControlloSocket::sckConnected)
            return;
        Generale::Invia(Messaggi::ChatTavolo(carte_.IDTavolo, riga));
    }
    // The line shows in the chat when the server sends it back, like everybody else's.
    txtChatOut->clear();
}

bool frmBurraco::ChatPostoMuta(int assoluto) const
{
    const frmMenu* menu = MenuDelTavolo();
    if (!menu || assoluto < 0 || assoluto > 3)
        return false;
    return Spuntata(menu->mnuGiocatoriChatG[size_t(assoluto) + 1]);
}

void frmBurraco::SpuntaMutoPosto(int assoluto, bool muto)
{
    frmMenu* menu = MenuDelTavolo();
    if (!menu || assoluto < 0 || assoluto > 3)
        return;
    if (QAction* voce = menu->mnuGiocatoriChatG[size_t(assoluto) + 1]) {
        voce->setCheckable(true);
        voce->setChecked(muto);
    }
}

void frmBurraco::MutaChatPosto(int assoluto, bool muto)
{
    if (assoluto < 0 || assoluto > 3)
        return;
    RaccogliMutiChat();
    SpuntaMutoPosto(assoluto, muto);
    occupantiChat_[size_t(assoluto)] = NomiPosti[size_t(assoluto)];
    RaccogliMutiChat();
}

void frmBurraco::RaccogliMutiChat()
{
    // The check marks are toggled from the menu as well: they say what the user wants of the player
    // each seat's mark was last set for.
    for (size_t posto = 0; posto < occupantiChat_.size(); ++posto) {
        const QString& nick = occupantiChat_[posto];
        if (nick.isEmpty())
            continue;
        if (ChatPostoMuta(int(posto)))
            mutiChat_.insert(nick);
        else
            mutiChat_.remove(nick);
    }
}

void frmBurraco::ChatNuovoOccupante(int16_t dove, const QString& chi)
{
    if (dove < 0 || dove > 3)
        return;
    RaccogliMutiChat();
    // The player's mark is the one of the seat taken now, wherever it was set.
    for (size_t posto = 0; posto < occupantiChat_.size(); ++posto) {
        if (int(posto) != dove && occupantiChat_[posto] == chi) {
            occupantiChat_[posto].clear();
            SpuntaMutoPosto(int(posto), false);
        }
    }
    occupantiChat_[size_t(dove)] = chi;
    // A new occupant starts unmuted; a player muted before keeps the mute at any seat.
    SpuntaMutoPosto(dove, mutiChat_.contains(chi));
}

void frmBurraco::NotificaKick(const QString& daChi)
{
    tmrTurno->stop();
    const QString testo =
        daChi.toLower() == QLatin1String("server")
            ? DefScritte::Generico::NoGiocato + QStringLiteral("\r\n") + DefScritte::Generico::Inattivo
            : DefScritte::Generico::CacciatoTav + QLatin1Char(' ') + daChi;
    Generale::MostraMessaggioDalServer(testo, FinestrePrincipali::frmListaUtenti(), false, false, -1, 0);
    carte_.Fase.Osserva();
    // An observer leaves without being asked, while the message is still on screen.
    cmdEsci_Click();
}

void frmBurraco::MostraChat(bool visibile)
{
    chatVisibile_ = visibile;
    if (!visibile) {
        // The keys typed from now on belong to the window, which lets them pass.
        if (txtChatOut->hasFocus())
            setFocus(Qt::OtherFocusReason);
        lblNoChat->setText(ChatNascosta);
        lblNoChat->adjustSize();
        imgChat->hide();
        imgChatInfo->hide();
        const double scalaX = geometria_ ? geometria_->ScalaFinestra().X : 1;
        lblNoChat->move(qRound(50 * scalaX), height() - lblNoChat->height() - 15);
        lblSegnala->hide();
        return;
    }
    lblNoChat->setText(DidascaliaNascondi());
    lblNoChat->adjustSize();
    (flgSchedaInfo ? imgChatInfo : imgChat)->show();
    PosaEtichettaChat();
    lblSegnala->setVisible(Generale::TipoUtente > 1);
}

void frmBurraco::lblNoChat_Click()
{
    MostraChat(!ChatVisibile());
}

void frmBurraco::PosaEtichettaChat()
{
    lblNoChat->move(imgChat->x() + 100, imgChat->y() - lblNoChat->height());
}

void frmBurraco::PannelloPremuto(int x, int y)
{
    XPresaPannello = x;
    YPresaPannello = y;
    flgTrascinaPannello = true;
}

void frmBurraco::PannelloMosso(int x, int y)
{
    if (!flgTrascinaPannello)
        return;
    // The panel may go partly or wholly out of the window; the hidden face follows too.
    imgChat->move(imgChat->x() + x - XPresaPannello, imgChat->y() + y - YPresaPannello);
    imgChatInfo->move(imgChat->pos());
    PosaEtichettaChat();
}

void frmBurraco::imgTabInfo_Click()
{
    imgChat->hide();
    imgChatInfo->show();
    flgSchedaInfo = true;
    for (QLabel* scheda : {imgTabChat, imgTabInfo}) {
        const QPoint dove = scheda->pos();
        const bool visibile = !scheda->isHidden();
        scheda->setParent(imgChatInfo);
        scheda->move(dove);
        scheda->setVisible(visibile);
    }
    Generale::Invia(Messaggi::StatoTavolo(static_cast<int32_t>(carte_.IDTavolo)));
}
