#include "app/ServiziProgramma.h"

#include "common/ServiziComunita.h"
#include "common/ServiziLobby.h"
#include "common/ServiziTavoli.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/lists/modIcone_Elenchi.h"
#include "lobby/rooms/StanzeFinestra.h"
#include "lobby/tournaments/ListaTornei.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Griglia.h"
#include "tables_setup/EntrataTavoli.h"
#include "tables_setup/frmConferma.h"
#include "tables_setup/frmCreaPrivato.h"
#include "tables_setup/frmSelBurraco.h"
#include "ui/Generale_Conferme.h"

void DialogoCreaPrivatoProgramma::CambiaPassword()
{
    frmCreaPrivato::ApriCambioPassword();
}

ServiziProgramma::~ServiziProgramma()
{
    Ritira();
}

QWidget* TavoliProgramma::frmSelBurraco()
{
    return &::frmSelBurraco::Istanza();
}

void TavoliProgramma::EntrataCoppia()
{
    ::frmSelBurraco::Istanza().EntrataCoppia();
}

void ServiziProgramma::Registra()
{
    // The main window registers itself as it loads, the start-up registers the packet builder.
    ArrediLobby::Registra(&arredi);
    ElenchiLobby::Registra(&elenchi);
    StanzeLobby::Registra(&stanze);
    ChatLobby::Registra(&chat);
    // The rooms part of each lobby window, and what the window's unload releases.
    frmListaUtenti::Parti().OspitaStanze = [](frmListaUtenti& f) -> StanzeLobby* {
        auto* stanze = new StanzeFinestra(f, *f.Chat, *f.Utenti, *f.Tavoli);
        stanze->DisponiChat = [&f] { f.DisponiChat(); };
        stanze->RichiediTornei = [&f] {
            if (f.Tornei)
                f.Tornei->RichiediTornei();
        };
        return stanze;
    };
    frmListaUtenti::AlloScarico().AzzeraStanze = [] {
        if (frmListaUtenti* f = frmListaUtenti::Istanza())
            if (auto* stanze = dynamic_cast<StanzeFinestra*>(f->Stanze))
                stanze->NumeroStanzeDisegnate = 0;
    };
    frmListaUtenti::AlloScarico().RilasciaIcone = [] { modIcone::RilasciaIcone(); };
    // The lists' menu commands act on the user chosen in the loaded lobby's users grid.
    liste.UtenteCorrente = [] {
        frmListaUtenti* f = frmListaUtenti::Istanza();
        if (!f || !f->grdUtenti)
            return QString();
        const ModelloGriglia& griglia = f->grdUtenti->Modello();
        return griglia.Row() < 1 ? QString() : griglia.TextMatrix(griglia.Row(), 1);
    };
    AmiciLobby::Registra(&liste);
    pacchetti.GestisciListe = [this](int16_t tipo, const QByteArray& m) { return liste.GestisciListe(tipo, m); };
    PacchettiLobby::Registra(&pacchetti);
    // The staff's commands act on the same user of the users grid as the lists' commands.
    moderazione.UtenteCorrente = liste.UtenteCorrente;
    ModerazioneLobby::Registra(&moderazione);
    // The other commands of the users grid's menu act, like the staff's, on the user the menu was
    // opened on: a users list that comes meanwhile and refills the grid does not redirect them.
    liste.UtenteCorrente = [this, riga = liste.UtenteCorrente] {
        const QString chi = moderazione.Bersaglio();
        return chi.isEmpty() ? riga() : chi;
    };
    elenchi.UtenteDelMenu = [this] { return moderazione.Bersaglio(); };
    chat.UtenteDelMenu = [this] { return moderazione.Bersaglio(); };
    ServiziTavoli::Registra(&tavoli);
    ServiziComunita::Registra(&comunita);
    ComunitaProgramma::Collega();
    Generale::FabbricaConferme::Registra(&conferme);
    // Joining tables from each lobby window, and the private-table and password dialog.
    frmListaUtenti::OspitaEntrata() = [](frmListaUtenti& f) -> QObject* { return new EntrataTavoli(f); };
    DialogoCreaPrivato::Registra(&creaPrivato);
    // What the dispatcher shows goes to the program's windows, unless a road of one's own (a test
    // that watches what would be shown) is in place already.
    if (&Protocollo::VersoUtente::Attuali() == &Protocollo::VersoUtente::Provvisori())
        Protocollo::VersoUtente::Registra(&verso);
    registrati_ = true;
}

void ServiziProgramma::Ritira()
{
    if (!registrati_)
        return;
    // Every concern of the lobby, also those not registered here, goes back to its stand-in.
    ServiziLobby::Registra(nullptr);
    frmListaUtenti::Parti().OspitaStanze = {};
    frmListaUtenti::AlloScarico() = {};
    ServiziTavoli::Registra(nullptr);
    ServiziComunita::Registra(nullptr);
    ComunitaProgramma::Stacca();
    Generale::FabbricaConferme::Registra(nullptr);
    frmListaUtenti::OspitaEntrata() = {};
    DialogoCreaPrivato::Registra(nullptr);
    if (&Protocollo::VersoUtente::Attuali() == &verso)
        Protocollo::VersoUtente::Registra(nullptr);
    registrati_ = false;
}
