// The windows and services that the program's upper folders offer the lower ones, registered at
// start-up: what the dispatcher, the menus and the message boxes reach through the registries of
// common/. The program's main holds one for its whole run; the end-to-end tests hold one each, so
// that they walk the same roads as the program.
#pragma once

#include "connection/LobbyProvvisoria.h"
#include "lobby/community/ListeAmici.h"
#include "table/Generale_Slot.h"

class ServiziProgramma
{
public:
    ServiziProgramma() = default;
    ~ServiziProgramma();
    ServiziProgramma(const ServiziProgramma&) = delete;
    ServiziProgramma& operator=(const ServiziProgramma&) = delete;

    // Registers every window and service below; the stand-ins answer again after Ritira().
    void Registra();
    void Ritira();

    // The lobby until its own window exists.
    LobbyProvvisoria lobby;
    // The friend and black lists: the menu commands, the list window and the list messages.
    ListeAmici liste;
    // The table windows with their slots, the table cloth and the card pictures' loader.
    TavoliFinestre tavoli;

private:
    bool registrati_ = false;
};
