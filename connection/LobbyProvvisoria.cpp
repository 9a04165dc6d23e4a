/*
 * Keeps a plain lobby window filled from the calls of the ServiziLobby interface. Lobby() builds
 * the window on first need without showing it, so writing a title, room, user or table may create
 * it, while the clearing calls leave an absent window absent. A closed window deletes itself and
 * the QPointer turns null, after which the next write starts with a new, empty one. A room change
 * empties both lists, and ScriviUtente and ScriviTavolo then add rows one at a time. Leaving is
 * delegated to ServiziTavoli, and going to a table is a packet to the server.
 */
#include "connection/LobbyProvvisoria.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/ServiziTavoli.h"
#include "common/modGestione.h"
#include "platform/Finestre.h"
#include "protocol/Generale_DatiServer.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A negative index means the id is not in the list; it must not reach ElencoStanze, so the name is
// empty then.
QString NomeStanza(int32_t id)
{
    const int32_t indice = Generale::IndiceStanza(id);
    return indice >= 0 ? Generale::ElencoStanze[static_cast<size_t>(indice)].Nome : QString();
}

QLabel* Etichetta(QWidget* genitore, int dimensione)
{
    auto* etichetta = new QLabel(genitore);
    // Room names and nicknames end up in such labels; plain text keeps a "<" in them from being
    // read as markup.
    etichetta->setTextFormat(Qt::PlainText);
    modGestione::ApplicaFont(etichetta, dimensione);
    return etichetta;
}

} // namespace

frmListaUtentiProvvisoria::frmListaUtentiProvvisoria()
{
    setObjectName(QStringLiteral("frmListaUtenti"));
    // An accepted close destroys the object, which is why LobbyProvvisoria holds it in a QPointer:
    // a plain pointer would be left dangling.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette tavolozza = palette();
    // The colour number holds red in its lowest byte, then green, then blue: 0x112233 gives red
    // 0x33, green 0x22 and blue 0x11.
    tavolozza.setColor(QPalette::Window, QColor(modGestione::ColoreSfondo & 0xFF, modGestione::ColoreSfondo >> 8 & 0xFF,
                                                modGestione::ColoreSfondo >> 16 & 0xFF));
    setPalette(tavolozza);
    setAutoFillBackground(true);
    resize(640, 480);
    Finestre::CentraSulloSchermo(this);

    lblTitolo = Etichetta(this, 14);
    lblStanza = Etichetta(this, 0);
    lstUtenti = new QListWidget(this);
    lstTavoli = new QListWidget(this);
    cmdLogout = new QPushButton(QStringLiteral("Esci dall'account"), this);
    cmdEsci = new QPushButton(DefScritte::frmMenu::Esci, this);

    auto* elenchi = new QHBoxLayout;
    auto colonna = [&](const QString& titolo, QListWidget* elenco) {
        auto* c = new QVBoxLayout;
        QLabel* testa = Etichetta(this, 0);
        testa->setText(titolo);
        c->addWidget(testa);
        c->addWidget(elenco);
        return c;
    };
    elenchi->addLayout(colonna(DefScritte::frmListaUtenti::Giocatori, lstUtenti));
    elenchi->addLayout(colonna(DefScritte::frmListaUtenti::ListaTavAperti, lstTavoli));
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdLogout);
    pulsanti->addWidget(cmdEsci);
    // Installed on the window itself; the layouts added to it pass into its ownership, so none is
    // deleted by hand.
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(lblTitolo);
    tutto->addWidget(lblStanza);
    tutto->addLayout(elenchi);
    tutto->addLayout(pulsanti);

    // Until the lobby's own table list exists, a double click on a table asks to go to it.
    lstTavoli->setToolTip(QStringLiteral("Doppio clic per andare al tavolo"));
    // The table number comes from the item's UserRole data, where ScriviTavolo puts it, not from
    // the visible text. The room sent is the one current at the click.
    connect(lstTavoli, &QListWidget::itemDoubleClicked, this, [](QListWidgetItem* voce) {
        Generale::CreaPac(Generale::StanzaCorrente, Generale::AzioneClient::PacVaiTavolo,
                          {QVariant::fromValue<int32_t>(voce->data(Qt::UserRole).toInt())});
    });
    // The two buttons differ only in the second argument, true for the log-out and false for the
    // exit. Neither closes the window itself.
    connect(cmdLogout, &QPushButton::clicked, this, [] { ServiziTavoli::Attuali().ConfermaUscita(false, true); });
    connect(cmdEsci, &QPushButton::clicked, this, [] { ServiziTavoli::Attuali().ConfermaUscita(false, false); });
}

void frmListaUtentiProvvisoria::closeEvent(QCloseEvent* evento)
{
    // Closed by the window system while logged in: the user leaves, as with the exit button.
    if (Generale::flgLoggato && !Generale::flgInChiusura && !Generale::flgChiusuraFinestre && isVisible() &&
        evento->spontaneous()) {
        // Accepting the close would delete the window before the exit is confirmed. A close() made
        // by the program is not spontaneous and goes on to the base class.
        evento->ignore();
        ServiziTavoli::Attuali().ConfermaUscita(false, false);
        return;
    }
    QWidget::closeEvent(evento);
}

frmListaUtentiProvvisoria& LobbyProvvisoria::Lobby()
{
    Carica();
    return *finestra_;
}

QWidget* LobbyProvvisoria::Finestra()
{
    return finestra_;
}

void LobbyProvvisoria::Carica()
{
    if (!finestra_)
        finestra_ = new frmListaUtentiProvvisoria;
}

// The argument is ignored: the title is built from NickUtente, which must therefore be set before
// the call.
void LobbyProvvisoria::SetTitolo(const QString&)
{
    const QString titolo = DefScritte::Generico::ConnessoAs + QLatin1Char(' ') + Generale::NickUtente;
    Lobby().lblTitolo->setText(titolo);
    Lobby().setWindowTitle(titolo);
}

void LobbyProvvisoria::ScriviStanza(const QString& cosa)
{
    Lobby().lblStanza->setText(DefScritte::frmListaUtenti::NomeStanza + QStringLiteral(": ") + cosa);
}

// Asking for the room already current returns early and keeps both lists, so this cannot serve to
// refresh them.
void LobbyProvvisoria::CambiaStanza(int16_t NewID, uint8_t, int32_t)
{
    if (NewID == Generale::StanzaCorrente)
        return;
    // Set before anything else, so that packets built from here on carry the new room.
    Generale::StanzaCorrente = NewID;
    ScriviStanza(NomeStanza(NewID));
    CancellaUtenti();
    CancellaTavoli();
}

void LobbyProvvisoria::ScriviStanze(int16_t, bool) {}

void LobbyProvvisoria::RecuperaTavoli()
{
    // The own open tables after a login; a guest has none.
    if (Generale::TipoUtente != 0)
        Generale::CreaPac(Generale::StanzaCorrente, Generale::AzioneClient::PacTavoliUtente, {Generale::NickUtente});
}

void LobbyProvvisoria::CancellaUtenti()
{
    if (finestra_)
        finestra_->lstUtenti->clear();
}

void LobbyProvvisoria::CancellaTavoli()
{
    if (finestra_)
        finestra_->lstTavoli->clear();
}

void LobbyProvvisoria::ScriviUtente(const QString& chi, uint8_t, uint8_t, uint8_t partite, uint8_t vittorie, uint8_t,
                                    uint8_t, bool, uint8_t)
{
    // Rows are appended without looking for the same name, so a user written twice appears twice
    // until CancellaUtenti.
    Lobby().lstUtenti->addItem(QStringLiteral("%1  (%2 partite, %3 vittorie)").arg(chi).arg(partite).arg(vittorie));
}

void LobbyProvvisoria::ScriviTavolo(uint8_t, int32_t cheTavolo, uint8_t NGiocanti, uint8_t nMax, uint8_t Stato, int16_t)
{
    // Table 12 with 2 of 4 players reads "Tavolo 12  2/4" and then the state: 0 is shown as
    // waiting, any other value as in progress.
    auto* voce = new QListWidgetItem(
        QStringLiteral("Tavolo %1  %2/%3  %4")
            .arg(cheTavolo)
            .arg(NGiocanti)
            .arg(nMax)
            .arg(Stato == 0 ? DefScritte::frmListaUtenti::InAttesa : DefScritte::frmListaUtenti::InCorso));
    // The double click reads this number back; without it the request would ask for table 0.
    voce->setData(Qt::UserRole, cheTavolo);
    Lobby().lstTavoli->addItem(voce);
}
