// What the lower folders ask of the mail window frmVediMail, the profile window frmProfilo and the prize shop
// frmSpendiFiorini. The community windows register their services when they exist; until then each member does the
// least and says so in the log.
#pragma once

class ServiziComunita
{
public:
    virtual ~ServiziComunita() = default;

    // Menus and settings
    // Shows the avatar upload window owned by the lobby, not modal.
    virtual void MostraUploadImmagine();
    // Lays out the compose window for a new message and shows it owned by the lobby.
    virtual void MostraInviaMail();
    // Lays out the mailbox and shows it without owner.
    virtual void MostraVediMail();

    // The services in use: those registered, or the stand-in.
    static ServiziComunita& Attuali();
    // Registers the services; nullptr goes back to the stand-in. Not owned.
    static void Registra(ServiziComunita* servizi);
};
