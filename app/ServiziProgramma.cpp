#include "app/ServiziProgramma.h"

#include "common/ServiziLobby.h"
#include "common/ServiziTavoli.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Griglia.h"

ServiziProgramma::~ServiziProgramma()
{
    Ritira();
}

void ServiziProgramma::Registra()
{
    // The main window registers itself as it loads, the start-up registers the packet builder.
    ArrediLobby::Registra(&arredi);
    ElenchiLobby::Registra(&elenchi);
    StanzeLobby::Registra(&stanze);
    ChatLobby::Registra(&chat);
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
    ServiziTavoli::Registra(&tavoli);
    registrati_ = true;
}

void ServiziProgramma::Ritira()
{
    if (!registrati_)
        return;
    // Every concern of the lobby, also those not registered here, goes back to its stand-in.
    ServiziLobby::Registra(nullptr);
    ServiziTavoli::Registra(nullptr);
    registrati_ = false;
}
