// What the lower folders ask of the mail window frmVediMail, the profile window frmProfilo and the prize shop
// frmSpendiFiorini. The community windows register their services when they exist; until then each member does the
// least and says so in the log.
#pragma once

class ServiziComunita
{
public:
    virtual ~ServiziComunita() = default;

    // The services in use: those registered, or the stand-in.
    static ServiziComunita& Attuali();
    // Registers the services; nullptr goes back to the stand-in. Not owned.
    static void Registra(ServiziComunita* servizi);
};
