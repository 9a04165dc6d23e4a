// The state of the session with the game server that every folder reads: logged in, reconnecting,
// closing, the greeting awaited, a login, a message or a read under way. Each flag is a read-only
// view under the name the whole program knows it by; only the transitions of StatoSessione change
// them, each named after what happened, so every place that moves the session can be found by name.
#pragma once

namespace Generale {

// A login is active.
extern const bool& flgLoggato;
// A reconnection is running.
extern const bool& flgRiconnessione;
// A shutdown has been requested (also set once the log-out message has gone).
extern const bool& flgChiusura;
// The final shutdown is running; never cleared.
extern const bool& flgInChiusura;
// The user is leaving the portal.
extern const bool& flgUscita;
// A reconnection is closing the open windows.
extern const bool& flgChiusuraFinestre;
// The server's greeting is awaited: the start-up handshake, or the hello of a new link.
extern const bool& flgAttesaHandshake;
// The self-update download is running; the link is closed on purpose meanwhile.
extern const bool& flgAggiornamento;
// A packet is in flight: set when a build starts and by the socket's send progress, cleared by its
// send completion, by emptying the queue and when nothing is sent after all.
extern const bool& flgInvioInCorso;
// A login has been sent and not answered yet.
extern const bool& flgLoginInviato;
// Set while a message is read and dispatched, so that data arriving during a wait inside a
// handler is left for later; set by the framing and by the dispatcher, cleared by the framing.
extern const bool& flgLetturaInCorso;

} // namespace Generale

class StatoSessione
{
public:
    StatoSessione() = delete;

    // The start-up: the hello is about to go and nothing is being closed.
    static void Avvio();
    // The next link begins with the hello and waits for the server's greeting.
    static void AttesaSaluto();
    // The greeting came (or the start-up handshake ended): the server is answering.
    static void SalutoRicevuto();

    static void LoginInviato();
    // The answer to the login came, or the login went unanswered and is given up.
    static void LoginConcluso();
    // The server accepted the login: logged in, and no shutdown is pending.
    static void LoginAccettato();
    // The user logged out: nobody is logged in, no shutdown is pending.
    static void LogOut();

    // A reconnection starts; a login in flight goes with the link it was sent on.
    static void InizioRiconnessione();
    // The reconnection has ended, logged in again or not.
    static void FineRiconnessione();
    // The reconnection closes the windows of the lost session, and has closed them: nobody is
    // logged in any more.
    static void InizioChiusuraFinestre();
    static void FinestreChiuse();
    // It stops closing them before they have all gone (it failed).
    static void FineChiusuraFinestre();

    // The shutdown was requested, or the log-out message has gone, which the leaving waits for.
    static void ChiusuraRichiesta();
    static void LogoutInviato();
    static void InizioChiusuraFinale();
    static void UscitaDalPortale();
    static void InizioAggiornamento();

    // A packet goes out, or nothing is in flight any more.
    static void InizioInvio();
    static void FineInvio();

    // A message is being read and dispatched, or the read is over.
    static void InizioLettura();
    static void FineLettura();

    // For tests only: the session of a program that has just started.
    static void Azzera();
};
