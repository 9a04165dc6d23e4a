// What the shared helpers ask of the main window, which the connection folder registers once it
// exists; until then the requests do the least and say so in the log.
#pragma once

#include "common/Registro.h"

#include <QImage>
#include <QString>

#include <cstdint>

class QWidget;

class ServiziPrincipali : public Registro<ServiziPrincipali>
{
public:
    virtual ~ServiziPrincipali() = default;

    // Requests the orderly shutdown of the program and returns at once.
    virtual void ChiudiSferanza() = 0;

    // Reconnects to the game server: `daDove` 0 when the link was lost, 1 when deferred or forced;
    // `messaggio` is shown to the user (empty for none). Handles its own failures.
    virtual void RiconnettiSferanza(uint8_t daDove, const QString& messaggio) = 0;

    // The screen's width and height in pixels as the main window measured them at its load;
    // until a main window answers, the screen itself does.
    virtual int32_t RisoluzioneX();
    virtual int32_t RisoluzioneY();

    // Menus and settings
    // The login window frmMain, owner of the login refusals and of the messages about a missing
    // login; nullptr until it exists.
    virtual QWidget* Finestra();
    // The state of the login window's remember-me box: 0 clear, 1 ticked, 2 greyed. Until the
    // window exists, the state the settings file holds, so a save changes nothing of it.
    virtual int16_t StatoRicordami();
    // The user name of the server's guest account; empty until the login window knows it.
    virtual QString UtenteVisitatore();
    // Opens a web page in the user's browser.
    virtual void OpenBrowser(const QString& indirizzo);

    // Server messages
    // Until the main window answers, each does the least and says so in the log.
    // The server refused the connection: another port once, else the program ends.
    virtual void ConnessioneRifiutata();
    // The server announces a newer client: the self-update starts.
    virtual void AvviaAggiornamento(int16_t major, int16_t minor, int16_t revisione);
    // The version check passed: the user-name and password boxes are enabled.
    virtual void AbilitaLogin();
    // Sends the login again after a reconnection.
    virtual void EffettuaLogin();
    // Completes an admitted login.
    virtual void LogIn();
    // The user leaves the portal: farewell, leave action, shutdown.
    virtual void LasciaSferanza();
    // The user logs out: the link closes and the login window comes back.
    virtual void GestioneLogOut();
    // The server refused a login; after a reconnection's automatic login the login window comes back.
    virtual void LoginRifiutato();
    // Switches the 10 s keep-alive timer on (a running one is not restarted) or off.
    virtual void ImpostaAggiornaLista(bool acceso);
    // The start-up progress window frmInizializza, which a table's set-up shows too: shown,
    // unloaded, or its bar drawn to a percentage.
    virtual void MostraInizializza();
    virtual void ScaricaInizializza();
    virtual void SetPercentualeInizializza(float quanto);

    // The default avatar the main window loaded; a null picture until it has.
    virtual QImage FiguraAvatarPredefinito();
    // The text with the words of the bad-word list starred; the stand-in leaves it as it is.
    virtual QString FiltraParolacce(const QString& testo);

    // The stand-in until the main window registers itself: the shutdown and the reconnection have
    // no default of their own.
    static ServiziPrincipali& Provvisori();
};
