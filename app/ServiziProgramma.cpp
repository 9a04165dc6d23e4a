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
    ServiziLobby::Registra(&lobby);
    AmiciLobby::Registra(&liste);
    PacchettiLobby::Registra(&liste);
    ServiziTavoli::Registra(&tavoli);
    registrati_ = true;
}

void ServiziProgramma::Ritira()
{
    if (!registrati_)
        return;
    ServiziLobby::Registra(nullptr);
    ServiziTavoli::Registra(nullptr);
    registrati_ = false;
}
