// What the lower folders (the dispatcher of server messages, the menus, the message boxes) ask
// of the lobby window frmListaUtenti. The lobby registers itself when it exists; until then each
// member does the least (nothing, or an empty answer) and says so in the log.
#pragma once

class QWidget;

class ServiziLobby
{
public:
    virtual ~ServiziLobby() = default;

    // The lobby window, owner of many message boxes; nullptr until it exists.
    virtual QWidget* Finestra();

    // The services in use: those registered, or the stand-in.
    static ServiziLobby& Attuali();
    // Registers the lobby's services; nullptr goes back to the stand-in. Not owned.
    static void Registra(ServiziLobby* servizi);
};
