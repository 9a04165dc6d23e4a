/*
 * Keeps the session flags in one private struct and shows each through a const reference, so
 * reading is direct while writing takes a named transition. The transitions are plain assignments:
 * they check no precondition, notify nobody and take no lock, so the right order is up to the
 * callers. Some move two flags together. The final shutdown, the leaving and the update flags are
 * lowered only by Azzera.
 */
#include "common/StatoSessione.h"

namespace {

// The one session of the program. Only the transitions below write it; everyone else reads it
// through the views.
struct Sessione
{
    bool loggato = false;
    bool riconnessione = false;
    bool chiusura = false;
    bool inChiusura = false;
    bool uscita = false;
    bool chiusuraFinestre = false;
    bool attesaHandshake = false;
    bool aggiornamento = false;
    bool invioInCorso = false;
    bool loginInviato = false;
    bool letturaInCorso = false;
};

// Initialised at compile time, so code running in static constructors elsewhere can already read
// the flags.
constinit Sessione sessione;

} // namespace

namespace Generale {

// Each view is bound to a member of the one static object, so a transition shows through it at
// once, with no copy to refresh.
constinit const bool& flgLoggato = sessione.loggato;
constinit const bool& flgRiconnessione = sessione.riconnessione;
constinit const bool& flgChiusura = sessione.chiusura;
constinit const bool& flgInChiusura = sessione.inChiusura;
constinit const bool& flgUscita = sessione.uscita;
constinit const bool& flgChiusuraFinestre = sessione.chiusuraFinestre;
constinit const bool& flgAttesaHandshake = sessione.attesaHandshake;
constinit const bool& flgAggiornamento = sessione.aggiornamento;
constinit const bool& flgInvioInCorso = sessione.invioInCorso;
constinit const bool& flgLoginInviato = sessione.loginInviato;
constinit const bool& flgLetturaInCorso = sessione.letturaInCorso;

} // namespace Generale

void StatoSessione::Avvio()
{
    // Only these two flags are written; the others keep whatever value they had.
    sessione.attesaHandshake = true;
    sessione.chiusuraFinestre = false;
}

void StatoSessione::AttesaSaluto()
{
    sessione.attesaHandshake = true;
}

void StatoSessione::SalutoRicevuto()
{
    sessione.attesaHandshake = false;
}

void StatoSessione::LoginInviato()
{
    sessione.loginInviato = true;
}

void StatoSessione::LoginConcluso()
{
    sessione.loginInviato = false;
}

void StatoSessione::LoginAccettato()
{
    sessione.loggato = true;
    // Cancels a shutdown requested while the login was under way. The flag for a login in flight
    // is left alone: LoginConcluso clears that one.
    sessione.chiusura = false;
}

void StatoSessione::LogOut()
{
    sessione.loggato = false;
    sessione.chiusura = false;
}

void StatoSessione::InizioRiconnessione()
{
    sessione.riconnessione = true;
    sessione.loginInviato = false;
}

void StatoSessione::FineRiconnessione()
{
    sessione.riconnessione = false;
}

void StatoSessione::InizioChiusuraFinestre()
{
    sessione.chiusuraFinestre = true;
}

void StatoSessione::FinestreChiuse()
{
    sessione.chiusuraFinestre = false;
    sessione.loggato = false;
}

void StatoSessione::FineChiusuraFinestre()
{
    sessione.chiusuraFinestre = false;
}

void StatoSessione::ChiusuraRichiesta()
{
    sessione.chiusura = true;
}

void StatoSessione::LogoutInviato()
{
    // The same flag as in ChiusuraRichiesta, so readers cannot tell the two events apart;
    // LoginAccettato and LogOut clear it.
    sessione.chiusura = true;
}

void StatoSessione::InizioChiusuraFinale()
{
    sessione.inChiusura = true;
}

void StatoSessione::UscitaDalPortale()
{
    sessione.uscita = true;
}

void StatoSessione::InizioAggiornamento()
{
    sessione.aggiornamento = true;
}

void StatoSessione::InizioInvio()
{
    // A flag, not a counter: after two starts, a single FineInvio already reads as nothing in
    // flight. The reading flag below works the same way.
    sessione.invioInCorso = true;
}

void StatoSessione::FineInvio()
{
    sessione.invioInCorso = false;
}

void StatoSessione::InizioLettura()
{
    sessione.letturaInCorso = true;
}

void StatoSessione::FineLettura()
{
    sessione.letturaInCorso = false;
}

void StatoSessione::Azzera()
{
    // Assigns into the existing object, so the views stay bound and all read false afterwards.
    sessione = Sessione{};
}
