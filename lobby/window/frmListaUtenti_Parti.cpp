// The parts the lobby window hosts once its load has placed their controls: the users and tables
// grids, the public chat with the room title above the lists, the tables grid's double click and
// the lobby's commands.
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/ServiziTavoli.h"
#include "common/modGestione.h"
#include "lobby/chat/ChatPubblica.h"
#include "lobby/chat/MessaggiPrivati.h"
#include "lobby/lists/CercaUtenti.h"
#include "lobby/lists/DettaglioTavolo.h"
#include "lobby/lists/ElenchiGriglie.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/lists/modIcone_Elenchi.h"
#include "lobby/tournaments/AvvisiTornei.h"
#include "lobby/tournaments/DettaglioTorneo.h"
#include "lobby/tournaments/ListaTornei.h"
#include "lobby/window/PartiLobby.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Colori.h"
#include "platform/Griglia.h"
#include "protocol/Generale_DatiServer.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Pulsanti.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include <initializer_list>
#include <vector>

namespace {

// A close asked by the window system (Alt+F4, the desktop's window list) while logged in is the
// exit button, with its check of the tables where the user plays: otherwise the lobby would go
// and leave the user logged in without a window. The program's own closes pass.
class ChiusuraDelSistema : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Close && evento->spontaneous() && Generale::flgLoggato &&
            !Generale::flgInChiusura && !Generale::flgChiusuraFinestre) {
            evento->ignore();
            ServiziTavoli::Attuali().ConfermaUscita(false, false);
            return true;
        }
        return QObject::eventFilter(oggetto, evento);
    }
};

// What the first table window and its first deal need (the cloth at the screen's size, the
// decoded deck, the sound module: about 17 MB) is made once the user goes for a table: the pointer
// on the tables lists or on a command that opens or joins one, or the keyboard's focus in a list.
// A user who only chats in the lobby does not carry it, and a table the server opens before any
// of that makes what it lacks itself.
class VersoUnTavolo : public QObject
{
public:
    VersoUnTavolo(QObject* padre, std::initializer_list<QWidget*> accessi) : QObject(padre), accessi_(accessi)
    {
        for (QWidget* accesso : accessi_)
            if (accesso)
                accesso->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        const bool verso = tipo == QEvent::Enter || tipo == QEvent::MouseMove || tipo == QEvent::FocusIn ||
                           tipo == QEvent::MouseButtonPress;
        if (verso && Generale::flgLoggato) {
            // Once: no event reaches this filter after it is removed.
            for (QWidget* accesso : accessi_)
                if (accesso)
                    accesso->removeEventFilter(this);
            // From the next turn, so that the event that brought the user here is handled first.
            QTimer::singleShot(0, this, [this] {
                ServiziTavoli::Attuali().PreparaPrimoTavolo();
                deleteLater();
            });
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    std::vector<QWidget*> accessi_;
};

} // namespace

void frmListaUtenti::OspitaParti()
{
    // The list pictures are painted once for the program; a lobby loaded again finds them.
    if (!modIcone::Caricate())
        modIcone::CaricaIcone();

    Utenti = std::make_unique<GrigliaUtenti>(*grdUtenti);
    Utenti->Collega(*this);
    Tavoli = std::make_unique<GrigliaTavoli>(*grdLista, *grdTavoliUtente, *Utenti);
    Tavoli->Collega(*this);
    Utenti->Prepara();
    Tavoli->Prepara();
    Dettaglio =
        std::make_unique<DettaglioTavolo>(DettaglioTavolo::Controlli{*this, *grdInfo, *grdInfoTavoloTorneo, *txtParam,
                                                                     *picInfoTavolo, *cmdVaiTavolo, *grdTavoliUtente},
                                          *Tavoli, *Utenti);
    Dettaglio->Collega(*this);
    Elenchi = std::make_unique<ElenchiConDettaglio>(*Utenti, *Tavoli, *Dettaglio);
    // The load painted the information panel's place before the panel existed.
    Dettaglio->MostraInfoTavolo({}, {});

    DettaglioTornei = std::make_unique<DettaglioTorneo>(
        DettaglioTorneo::Controlli{*this, *grdListaTornei, *grdInfoTorneo, *grdTavoliTorneo, *grdUtentiIscritti,
                                   *lblTest2, *cmdOsservaTavolo, RigaTavoliTorneo, ColonnaOrdineTavoliTorneo,
                                   TipiOrdineTavoliTorneo, RigaIscritti, ColonnaOrdineIscritti, TipiOrdineIscritti});
    DettaglioTornei->Collega(*this);
    AvvisiTorneo = std::make_unique<AvvisiTornei>(NomiTornei);

    Chat = std::make_unique<ChatPubblica>(
        ChatPubblica::Controlli{*this, *txtChat[0], *txtOutChat, *cmdInvia, *lblTest, *picDivisore, *txtMessaggio});
    Chat->Collega(*this);
    Cerca = std::make_unique<CercaUtenti>(CercaUtenti::Controlli{*this, *txtCercaUtente, *cmdCerca, *cmdProfilo,
                                                                 *picInfoUtente, *picDivisore, *grdUtenti},
                                          *Utenti);
    AgganciaCerca();
    Privati = std::make_unique<MessaggiPrivati>(
        MessaggiPrivati::Controlli{*this, *txtMessaggio, *txtOut, *cmdInviaPrivato, *chkSound, *lblSound, *grdUtenti});

    Entrata = PartiLobby::Attuali().OspitaEntrata(*this);
    CollegaComandi();
    installEventFilter(new ChiusuraDelSistema(this));
    new VersoUnTavolo(this, {grdLista, grdTavoliTorneo, cmdApriTavolo, cmdVaiTavolo, cmdEntraCoppia, cmdVaiPrivato,
                             cmdOsservaTavolo});
    connect(cmdAggiorna, &Superficie::Click, this, [this] { Tavoli->cmdAggiorna_Click(); });

    Tornei = std::make_unique<ListaTornei>(ListaTornei::Controlli{
        *this, *grdListaTornei, *grdInfoTorneo, *grdTavoliTorneo, *grdUtentiIscritti, *chkMostraTornei, *chkNoTerminati,
        *lblMostraTornei, *lblNoTerminati, *cmdIscriviti, *cmdCancellati, *lblTestTornei, TipiOrdineTornei, RigaTornei,
        ColonnaOrdineTornei, NomiTornei});
    Tornei->Collega(*this);

    Stanze = PartiLobby::Attuali().OspitaStanze(*this);
    // What the load's room title gives a window on its own: the Hall.
    if (Stanze)
        Stanze->ScriviStanza(QStringLiteral("Hall"));
    else
        ScriviStanza(QStringLiteral("Hall"));
}

void frmListaUtenti::ScriviStanza(const QString& cosa)
{
    FunzioniGDIp::CopiaSfondo(picStanza, Immagine());
    Pulsanti::ScriviEtichetta(picStanza, QStringLiteral("Sei nella ") + cosa, 0, 0, float(picStanza->width()),
                              float(picStanza->height()), 20, modGestione::ColoreTitoliARGB, 2,
                              QStringLiteral("Segoe UI"));
    picStanza->update();
    // The first title after a load makes the grids of the rooms the room table holds.
    if (Chat && Chat->GriglieMancanti() && !Generale::ElencoStanze.empty()) {
        std::vector<int16_t> stanze;
        for (const Generale::Stanza& s : Generale::ElencoStanze)
            stanze.push_back(s.ID);
        Chat->PreparaGriglie(stanze, false);
        MostraChatStanza();
    }
}

void frmListaUtenti::MostraChatStanza()
{
    if (!Chat)
        return;
    Chat->MostraSoloStanza(Generale::StanzaCorrente);
    picListaStanze->raise();
}

bool frmListaUtenti::StaffConnesso(const QString& nick)
{
    return ChatPubblica::IsStaffConnesso(grdUtenti->Modello(), Utenti->RigaUtenti, nick);
}

void frmListaUtenti::DisponiChat()
{
    const QRectF& cornice = disposizione_.cornici.at(QStringLiteral("chat"));
    FunzioniGDIp::DisegnaCornice(this, cornice.x(), cornice.y(), cornice.width(), cornice.height());
    Pulsanti::ScriviEtichetta(this, QStringLiteral("Chat"), RapportoX * 680, RapportoY * float(AltezzaTestata),
                              RapportoX * 325, 30, 20, modGestione::ColoreTitoliARGB, 2, QStringLiteral("Segoe UI"));
    Griglia* modello = txtChat[0];
    Pulsanti::ScriviEtichetta(this, QStringLiteral("Pubblica"), float(modello->x()), float(modello->y() - 20),
                              float(modello->width()), 20, 14, Colori::NeroOpacoARGB, 2, QStringLiteral("Segoe UI"));
    // Both boxes are placed afresh before their border moves them in, so each repainting leaves
    // them where the last one did.
    txtOutChat->setGeometry(modello->x(), txtOutChat->y(), modello->width() - 65, txtOutChat->height());
    txtOut->setGeometry(txtOutChat->x(), txtOut->y(), txtOutChat->width(), txtOut->height());
    ArrotondaAngoli::BordoCasella(txtOut, 1, 1, 128, 128, 128);
    ArrotondaAngoli::BordoCasella(txtOutChat, 1, 1, 128, 128, 128);
    Griglia* corrente = Chat ? Chat->GrigliaStanza(Generale::StanzaCorrente) : nullptr;
    for (Griglia* g : {txtMessaggio, corrente}) {
        if (!g)
            continue;
        ArrotondaAngoli::ArrotondaOggetto(g, 0, 0, 0, 1.5f);
        ArrotondaAngoli::DisegnaRiquadro(this, float(g->x()), float(g->y()), float(g->width()), float(g->height()),
                                         Colori::RGB(255, 255, 255), 1, 1, Colori::RGB(0, 0, 0));
    }
    update();
}
