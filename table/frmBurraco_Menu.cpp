// The table window's own menu and buttons: the drawn menu that drops from the menu button, its
// items and its two panels (the people at the table, the game's parameters), the chat abuse report,
// the lobby, minimise and close buttons with their pressed pictures, and the call for a bot.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/MessaggiClient.h"
#include "common/modGestione.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"
#include "table/ClicEtichetta.h"
#include "table/VociMenuTavolo.h"
#include "table/frmBurraco.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FinestrePrincipali.h"
#include "ui/Generale_Conferme.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Superficie.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>

#include <algorithm>
#include <functional>

namespace {

using namespace VociMenuTavolo;

// The mouse moving over a menu item, which a label does not report by itself.
class MovimentoEtichetta : public QObject
{
public:
    MovimentoEtichetta(QLabel* etichetta, std::function<void()> azione)
        : QObject(etichetta), etichetta_(etichetta), azione_(std::move(azione))
    {
        etichetta->setMouseTracking(true);
        etichetta->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == etichetta_ && evento->type() == QEvent::MouseMove)
            azione_();
        return false;
    }

private:
    QLabel* etichetta_;
    std::function<void()> azione_;
};

// A window button's picture follows the mouse button, whichever is pressed: the "down" picture
// while it is held, the "up" one once released. A picture that cannot be read leaves the one shown.
class FiguraPremuta : public QObject
{
public:
    FiguraPremuta(QLabel* pulsante, QString file) : QObject(pulsante), pulsante_(pulsante), file_(std::move(file))
    {
        pulsante->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto != pulsante_)
            return false;
        if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick)
            Mostra(QStringLiteral("down\\"));
        else if (evento->type() == QEvent::MouseButtonRelease)
            Mostra(QStringLiteral("up\\"));
        return false;
    }

private:
    void Mostra(const QString& stato)
    {
        const QPixmap figura(Percorsi::Risolvi(DefScritte::PercorsoPulsanti + stato + file_));
        if (!figura.isNull())
            pulsante_->setPixmap(figura);
    }

    QLabel* pulsante_;
    QString file_;
};

void Trasparente(QLabel* voce)
{
    voce->setAutoFillBackground(false);
}

void Evidenziata(QLabel* voce)
{
    QPalette tavolozza = voce->palette();
    tavolozza.setColor(QPalette::Window, Colori::DaRGB(modGestione::ColoreChiaro));
    voce->setPalette(tavolozza);
    voce->setAutoFillBackground(true);
}

// A per-seat switch's caption: it offers what its click will do.
QString DidascaliaPosto(bool avatar, bool spuntato, const QString& nick)
{
    if (avatar)
        return (spuntato ? QStringLiteral("Mostra avatar di ") : QStringLiteral("Nascondi avatar di ")) + nick;
    return (spuntato ? QStringLiteral("Riattiva chat di ") : QStringLiteral("Disattiva chat di ")) + nick;
}

} // namespace

void frmBurraco::CollegaMenu()
{
    picFakeMenu = new ::Superficie(this);
    picFakeMenu->hide();
    // The two panels live in the menu's box.
    for (QLabel* pannello : {lblParametri, lblOsservatori}) {
        pannello->setParent(picFakeMenu);
        pannello->hide();
    }
    auto* prima = new QLabel(DidascalieIniziali()[0], picFakeMenu);
    prima->setTextFormat(Qt::PlainText);
    prima->hide();
    lblMenuItem.push_back(prima);
    new ClicEtichetta(prima, [this] { lblMenuItem_Click(0); });
    new MovimentoEtichetta(prima, [this] { lblMenuItem_MouseMove(0); });

    // A failure in a click stays in the click: the menu opens again at the next one.
    connect(cmdMenu, &::Superficie::Click, this, [this] {
        try {
            ApriMenuTavolo();
        } catch (...) {
        }
    });
    connect(cmdLobby, &::Superficie::Click, this, &frmBurraco::cmdLobby_Click);
    connect(cmdChiamaBot, &::Superficie::Click, this, &frmBurraco::cmdChiamaBot_Click);
    new ClicEtichetta(lblSegnala, [this] { lblSegnala_Click(); });
    new ClicEtichetta(cmdMinimize, [this] { cmdMinimize_Click(); });
    new FiguraPremuta(cmdMinimize, QStringLiteral("riduci.gif"));
    new FiguraPremuta(cmdTerminate, QStringLiteral("chiudi.gif"));
}

void frmBurraco::ApriMenuTavolo()
{
    const uint8_t slot = Generale::IndiceTavolo(carte_.IDTavolo);
    if (slot < Generale::NumeroSlotTavoli) {
        if (frmMenu* menu = Generale::MenuTavolo[slot]) {
            // A seat left free keeps its last nick until someone else sits there.
            for (int a = 0; a < carte_.NumeroGiocatori && a < static_cast<int>(NomiPosti.size()); ++a)
                if (!NomiPosti[size_t(a)].isEmpty())
                    menu->SettaGiocatore(a + 1, NomiPosti[size_t(a)]);
        }
    }
    if (!picFakeMenu->isHidden())
        picFakeMenu->hide();
    else
        MostraMenuTavolo();
}

bool frmBurraco::MenuAperto() const
{
    return picFakeMenu && !picFakeMenu->isHidden();
}

void frmBurraco::NascondiMenuTavolo()
{
    if (picFakeMenu)
        picFakeMenu->hide();
}

void frmBurraco::CreaVociMenu()
{
    if (lblMenuItem.size() > 1)
        return;
    for (int i = 1; i < NumeroVoci; ++i) {
        auto* voce = new QLabel(picFakeMenu);
        voce->setTextFormat(Qt::PlainText);
        new ClicEtichetta(voce, [this, i] { lblMenuItem_Click(i); });
        new MovimentoEtichetta(voce, [this, i] { lblMenuItem_MouseMove(i); });
        lblMenuItem.push_back(voce);
    }
    for (int i = 0; i < NumeroVoci; ++i) {
        QLabel* voce = lblMenuItem[size_t(i)];
        modGestione::ApplicaFont(voce, 0);
        voce->setText(DidascalieIniziali()[size_t(i)]);
        voce->adjustSize();
    }
    const int altezza = lblMenuItem[0]->height();
    for (int i = 0; i < NumeroVoci; ++i)
        lblMenuItem[size_t(i)]->move(PosizioneVoce(i, altezza));
    modGestione::ApplicaFont(picFakeMenu, 0);
}

void frmBurraco::AggiornaVociPosti()
{
    // The items after the ninth are rebuilt for the players seated now.
    while (static_cast<int>(lblMenuItem.size()) > NumeroVoci) {
        delete lblMenuItem.back();
        lblMenuItem.pop_back();
    }
    vociPosti_.clear();
    const uint8_t slot = Generale::IndiceTavolo(carte_.IDTavolo);
    frmMenu* menu = slot < Generale::NumeroSlotTavoli ? Generale::MenuTavolo[slot].data() : nullptr;
    if (!menu)
        return;
    for (int a = 0; a < carte_.NumeroGiocatori && a < static_cast<int>(NomiPosti.size()); ++a) {
        const QString& nick = NomiPosti[size_t(a)];
        if (nick.isEmpty() || nick.compare(Generale::NickUtente, Qt::CaseInsensitive) == 0)
            continue;
        for (bool avatar : {false, true}) {
            const QAction* interruttore =
                avatar ? menu->mnuGiocatoriAvatarG[size_t(a + 1)] : menu->mnuGiocatoriChatG[size_t(a + 1)];
            if (!interruttore)
                continue;
            const int indice = static_cast<int>(lblMenuItem.size());
            auto* voce = new QLabel(DidascaliaPosto(avatar, interruttore->isChecked(), nick), picFakeMenu);
            // Nicks come from the server: plain text only.
            voce->setTextFormat(Qt::PlainText);
            modGestione::ApplicaFont(voce, 0);
            voce->adjustSize();
            new ClicEtichetta(voce, [this, indice] { lblMenuItem_Click(indice); });
            new MovimentoEtichetta(voce, [this, indice] { lblMenuItem_MouseMove(indice); });
            voce->move(PosizioneVoce(indice, lblMenuItem[0]->height()));
            lblMenuItem.push_back(voce);
            vociPosti_.push_back({a, avatar});
        }
    }
}

void frmBurraco::MostraMenuTavolo()
{
    CreaVociMenu();
    // The chat item says what the chat panel is now, however it was last switched.
    lblMenuItem[VociMenuTavolo::Chat]->setText(DidascaliaChat(ChatVisibile()));
    AggiornaVociPosti();

    const QFontMetrics misure(picFakeMenu->font());
    int piuLarga = 0;
    for (QLabel* voce : lblMenuItem)
        piuLarga = std::max(piuLarga, misure.horizontalAdvance(voce->text()));
    const int larghezza = LarghezzaVoci(piuLarga, cmdMenu->width());
    for (QLabel* voce : lblMenuItem)
        voce->resize(larghezza, voce->height());
    const QLabel* ultima = lblMenuItem.back();
    picFakeMenu->setGeometry(
        RiquadroMenu(cmdMenu->geometry(), larghezza, ultima->y() + ultima->height() - lblMenuItem[0]->y()));
    DisegnaFondoMenu();
    for (QLabel* voce : lblMenuItem) {
        Trasparente(voce);
        voce->show();
    }
    lblParametri->hide();
    lblOsservatori->hide();
    picFakeMenu->raise();
    picFakeMenu->show();
}

void frmBurraco::DisegnaFondoMenu()
{
    picFakeMenu->SetBackColor(modGestione::ColoreSfondo);
    ArrotondaAngoli::ArrotondaOggetto(picFakeMenu, 1, 1, modGestione::ColoreBordo, 1);
    picFakeMenu->Refresh();
}

void frmBurraco::lblMenuItem_MouseMove(int Index)
{
    if (Index < 0 || Index >= static_cast<int>(lblMenuItem.size()))
        return;
    QLabel* sotto = lblMenuItem[size_t(Index)];
    // Only a move onto another item repaints: moving over the highlighted one changes nothing.
    if (sotto->autoFillBackground())
        return;
    DisegnaFondoMenu();
    for (QLabel* voce : lblMenuItem)
        if (voce != sotto)
            Trasparente(voce);
    Evidenziata(sotto);
    ArrotondaAngoli::BordoEtichetta(picFakeMenu, sotto, modGestione::ColoreChiaro);
}

void frmBurraco::lblMenuItem_Click(int Index)
{
    if (Index < 0 || Index >= static_cast<int>(lblMenuItem.size()))
        return;
    picFakeMenu->hide();
    QLabel* voce = lblMenuItem[size_t(Index)];
    try {
        switch (Index) {
        case VociMenuTavolo::ChatOspiti: {
            const uint8_t slot = Generale::IndiceTavolo(carte_.IDTavolo);
            frmMenu* menu = slot < Generale::NumeroSlotTavoli ? Generale::MenuTavolo[slot].data() : nullptr;
            if (!menu)
                return;
            voce->setText(DidascaliaChatOspiti(menu->mnuGiocatoriChatO->isChecked()));
            menu->mnuGiocatoriChatO_Click();
            break;
        }
        case VociMenuTavolo::Chat:
            MostraChat(!ChatVisibile());
            voce->setText(DidascaliaChat(ChatVisibile()));
            break;
        case VociMenuTavolo::Segnala:
            lblSegnala_Click();
            break;
        case VociMenuTavolo::PuntiTerra: {
            const bool mostra = voce->text() == DidascaliaPuntiTerra(false);
            voce->setText(DidascaliaPuntiTerra(mostra));
            MostraPunti(mostra);
            break;
        }
        case VociMenuTavolo::Punteggio:
            flgNascondiPunteggio = !flgNascondiPunteggio;
            voce->setText(DidascaliaPunteggio(flgNascondiPunteggio));
            RefreshLabel();
            break;
        case VociMenuTavolo::Presenti:
            MostraPannelloMenu(lblOsservatori, &TestoPersone, true);
            break;
        case VociMenuTavolo::Parametri:
            MostraPannelloMenu(lblParametri, nullptr, false);
            break;
        case VociMenuTavolo::Lobby:
            cmdLobby_Click();
            break;
        case VociMenuTavolo::Esci:
            cmdEsci_Click();
            break;
        default:
            VocePosto_Click(Index);
            break;
        }
        voce->adjustSize();
    } catch (...) {
        // An item whose action fails leaves the table as it is; the user may choose it again.
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        Generale::AnnotaSviluppo(QStringLiteral("Menu del tavolo %1: la voce %2 non è riuscita (errore %3: %4).")
                                     .arg(carte_.IDTavolo)
                                     .arg(Index)
                                     .arg(errore.Numero)
                                     .arg(errore.Descrizione));
    }
}

void frmBurraco::VocePosto_Click(int Index)
{
    const size_t n = size_t(Index - NumeroVoci);
    if (Index < NumeroVoci || n >= vociPosti_.size())
        return;
    const uint8_t slot = Generale::IndiceTavolo(carte_.IDTavolo);
    frmMenu* menu = slot < Generale::NumeroSlotTavoli ? Generale::MenuTavolo[slot].data() : nullptr;
    if (!menu)
        return;
    const int k = vociPosti_[n].assoluto + 1;
    // The table's own switches: the chat's mute is read by the table chat, the avatar switch also
    // shows or hides that player's avatar at once.
    if (vociPosti_[n].avatar)
        menu->mnuGiocatoriAvatarG_Click(k);
    else
        menu->mnuGiocatoriChatG_Click(k);
}

void frmBurraco::MostraPannelloMenu(QLabel* pannello, const QString* testo, bool minimoPulsante)
{
    picFakeMenu->show();
    for (QLabel* voce : lblMenuItem)
        voce->hide();
    if (testo) {
        QString righe = *testo;
        righe.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        pannello->setText(righe);
    }
    pannello->adjustSize();
    int larghezza = pannello->width();
    if (minimoPulsante)
        larghezza = LarghezzaVoci(larghezza, cmdMenu->width());
    pannello->setGeometry(PosizioneVoce(0, 0).x(), PosizioneVoce(0, 0).y(), larghezza, pannello->height());
    pannello->show();
    picFakeMenu->setGeometry(RiquadroMenu(cmdMenu->geometry(), larghezza, pannello->height()));
    DisegnaFondoMenu();
    picFakeMenu->raise();
}

void frmBurraco::lblSegnala_Click()
{
    try {
        const EsitoSegnalazione esito = Segnalazione(Generale::TipoUtente, modGestione::Homepage);
        if (esito.conferma)
            Generale::CreaConferma({static_cast<int>(TipoRichiesta::Segnalazione), carte_.IDTavolo});
        else
            Generale::MostraMessaggio(esito.rifiuto, this, false, false, -1, 0);
    } catch (...) {
    }
}

void frmBurraco::cmdLobby_Click()
{
    if (QWidget* lobby = FinestrePrincipali::frmListaUtenti())
        Generale::PortaInPrimoPiano(lobby);
}

void frmBurraco::cmdMinimize_Click()
{
    showMinimized();
}

void frmBurraco::cmdChiamaBot_Click()
{
    // Every click asks: a button shown again (a table rebuilt, a seat freed) means the server
    // still wants a player there, and a click that asked nothing would hide it for good.
    cmdChiamaBot->hide();
    try {
        Generale::Invia(Messaggi::ChiamaBot(static_cast<int32_t>(carte_.IDTavolo)));
    } catch (...) {
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        Generale::AnnotaSviluppo(QStringLiteral("Tavolo %1: la richiesta del bot non è partita (errore %2).")
                                     .arg(carte_.IDTavolo)
                                     .arg(errore.Numero));
    }
}
