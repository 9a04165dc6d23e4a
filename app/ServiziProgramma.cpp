#include "app/ServiziProgramma.h"

#include "common/ServiziLobby.h"
#include "common/ServiziTavoli.h"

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
    AmiciLobby::Registra(&liste);
    PacchettiLobby::Registra(&liste);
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
