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

StanzeLobby* PartiProgramma::OspitaStanze(frmListaUtenti& f)
{
    return new StanzeFinestra(f, *f.Chat, *f.Utenti, *f.Tavoli);
}

QObject* PartiProgramma::OspitaEntrata(frmListaUtenti& f)
{
    return new EntrataTavoli(f);
}

void PartiProgramma::AzzeraStanze(frmListaUtenti& f)
{
    if (auto* stanze = dynamic_cast<StanzeFinestra*>(f.Stanze))
        stanze->NumeroStanzeDisegnate = 0;
}

void PartiProgramma::RilasciaIcone()
{
    modIcone::RilasciaIcone();
}

void VistaPacchettiProgramma::GestisciListe(int16_t IdAzione, const QByteArray& lista)
{
    liste_.GestisciListe(IdAzione, lista);
}

ServiziProgramma::~ServiziProgramma()
{
    Ritira();
}

QWidget* TavoliProgramma::frmSelBurraco()
{
    return &::frmSelBurraco::Istanza();
}

QWidget* TavoliProgramma::OpzioniTavoloCaricate()
{
    return ::frmSelBurraco::Caricata();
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
    // The rooms part and the table entry of each lobby window, and what the window's unload
    // releases.
    PartiLobby::Registra(&parti);
    AmiciLobby::Registra(&liste);
    pacchetti.Collega(vistaPacchetti);
    PacchettiLobby::Registra(&pacchetti);
    // The staff's commands remember the user the users grid's menu was opened on; the lists, the
    // profile and the buzz of the same menu act on that user too.
    ModerazioneLobby::Registra(&moderazione);
    ServiziTavoli::Registra(&tavoli);
    ServiziComunita::Registra(&comunita);
    ComunitaProgramma::Collega();
    // Every question of play and of the lobby gets a window of its own.
    Generale::FabbricaConferme::Registra(&conferme);
    // The private-table and password dialog.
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
    PartiLobby::Registra(nullptr);
    ServiziTavoli::Registra(nullptr);
    ServiziComunita::Registra(nullptr);
    ComunitaProgramma::Stacca();
    Generale::FabbricaConferme::Registra(nullptr);
    DialogoCreaPrivato::Registra(nullptr);
    if (&Protocollo::VersoUtente::Attuali() == &verso)
        Protocollo::VersoUtente::Registra(nullptr);
    registrati_ = false;
}
