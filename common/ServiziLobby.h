// What the lower folders (the dispatcher of server messages, the menus, the message boxes) ask
// of the lobby window frmListaUtenti. The lobby registers itself when it exists; until then each
// member does the least (nothing, or an empty answer) and says so in the log.
#pragma once

#include <QString>

#include <cstdint>

class QWidget;

class ServiziLobby
{
public:
    virtual ~ServiziLobby() = default;

    // The lobby window, owner of many message boxes; nullptr until it exists.
    virtual QWidget* Finestra();

    // Menus and settings
    // Clears the marks of the lobby's menu pictures, so the next click on one opens its menu.
    virtual void ResettaMenu();
    // Stores the lobby's state code and switches the list and keep-alive timer as it allows.
    virtual void SetTimerLista(int32_t codice);
    // The tools menu of the user list, on the user selected there.
    virtual void MostraProfilo();
    virtual void InviaTrillo();
    virtual void AddAmico();
    virtual void RemoveAmico();
    virtual void AddNemico();
    virtual void RemoveNemico();
    virtual void KickTavolo();
    virtual void BannaChat();
    virtual void DebannaChat();
    virtual void Bannalo();
    virtual void Debannalo();
    virtual void ModificaTipoUtente();
    // Removes `chi` from the game server; an empty `chi` means the user selected in the list.
    virtual void KickServer(const QString& chi, const QString& testo);
    // Gives the chat panes, the private message pane and the measuring label the chat font size.
    virtual void ImpostaFontChat(int16_t punti);
    // Shows the friend and black lists window, owned by the lobby.
    virtual void MostraListe();

    // The services in use: those registered, or the stand-in.
    static ServiziLobby& Attuali();
    // Registers the lobby's services; nullptr goes back to the stand-in. Not owned.
    static void Registra(ServiziLobby* servizi);
};
