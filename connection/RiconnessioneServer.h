// What the link's failures mean: the connection attempt and how long it is given, the socket's
// errors by number with their counts, the reconnection after a lost link and its rules, the refused
// connection with its one try on the alternative port, the time-outs of the greeting and of a
// reconnection's login, and the start-up that could not reach the server. It is no window: what it
// decides to show (the connection window, the boxes, the login window) it asks of its window.
#pragma once

#include "connection/CollegamentoServer.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

class RiconnessioneServer : public QObject, public CollegamentoServer::Titolare
{
public:
    // What the reconnection asks its window to show; each does nothing until a window does it.
    class Vista
    {
    public:
        virtual ~Vista() = default;

        // The connection window of an attempt: shown (over the window, modal), whether it is still
        // there, its bar moved one step (false once it is full or the window has gone), the
        // attempt it counts (with nuovo, a new attempt: its bar back to empty), closed.
        virtual void MostraConnessione() {}
        virtual bool ConnessioneAperta() { return false; }
        virtual bool PassoConnessione() { return false; }
        virtual void TentativoConnessione(int /*tentativo*/, bool /*nuovo*/) {}
        virtual void ChiudiConnessione() {}

        // A box, over the window (sullaFinestra) or without owner, closing by itself after chiudendo
        // ms when conTimer; its key in the box queue.
        virtual QString MostraAvviso(const QString& /*testo*/, bool /*sullaFinestra*/, bool /*conTimer*/,
                                     int32_t /*chiudendo*/)
        {
            return {};
        }
        virtual void ChiudiAvviso(const QString& /*chiave*/) {}
        // Every box goes, unread.
        virtual void SvuotaAvvisi() {}
        // The window's own notices that a reconnection closes unread are said again at its login.
        virtual void RipetiAvvisi() {}

        // The login window: shown, its boxes enabled, its login sent again for the user, what a
        // log-out leaves.
        virtual void MostraLogin() {}
        virtual void AbilitaLogin() {}
        virtual void LoginAutomatico() {}
        virtual void GestioneLogOut() {}
        // Every window of the session hidden or closed but the login window, and the tables
        // forgotten. False when the window went or the final shutdown began meanwhile.
        virtual bool ChiudiFinestreSessione() { return true; }
        // The program ends.
        virtual void ChiudiSferanza() {}
    };

    RiconnessioneServer(CollegamentoServer& collegamento, Vista& vista);

    // The link's events.
    void wskClient_Connect() override;
    void CollegamentoPerso() override;
    void wskClient_Error(int32_t numero, const QString& descrizione) override;
    void tmrTimeOut_Timer() override;
    void tmrRiconnessione_Timer() override;

    // daDove 0: the link was lost (a second loss within ten seconds gives up); any other: asked for
    // (the user was not logged in, or a reconnection asked for while a message was read).
    void RiconnettiSferanza(uint8_t daDove, const QString& messaggio);
    // The server refused the connection: one more try on the alternative port, then the program
    // ends.
    void ConnessioneRifiutata();
    // The refusal of a reconnection's automatic login: it ends at the login window once the
    // dispatch of the answer is over.
    void LoginRifiutato();
    // The server answered a reconnection's hello: true when nobody was logged in as it started, and
    // the reconnection has ended here with the login window as it was.
    bool ConcludiSenzaLogin();
    // A login accepted: a reconnection running has ended, and the unreachable host's count starts
    // again.
    void LoginAccettato();

    // The connection attempt, with the connection window. False when the link went or the final
    // shutdown began during the attempt.
    bool Connetti();
    // The start-up's first attempt: its failure is left for the caller to say.
    bool ConnettiAllAvvio();
    // Says, once, that the start-up could not reach the server; the program ends when the box
    // closes.
    void MostraAvvioFallito();
    // The start-up handshake has ended (the room list or the welcome came, or the update started).
    void AvvioConcluso() { avvioConcluso_ = true; }

    uint8_t HostNonRaggiungibili() const { return ContaHostNonRaggiungibile; }
    bool PortaCambiata() const { return flgPortaCambiata; }
    bool ErroreMostrato() const { return flgErroreMostrato; }

private:
    [[nodiscard]] bool Pausa(int millisecondi);
    [[nodiscard]] bool CediEventi();
    void MessaggioFinale(const QString& testo, int32_t chiudendo, bool conTimer);
    void RiconnessioneFallita(const QString& motivo);
    // The start-up handshake has not ended: the server has never answered this run, so a lost link
    // or a socket error is no link to reconnect but a start-up that failed.
    bool AvvioInCorso() const;
    void AvvioFallito();

    CollegamentoServer& collegamento_;
    Vista& vista_;

    // The connection attempt with its connection window.
    bool flgConnessioneInCorso = false;
    bool flgErroreMostrato = false;
    uint8_t ContaHostNonRaggiungibile = 0;
    std::optional<int64_t> OraUltimaRiconnessione;
    QString MessaggioRiconnessione;
    bool flgPortaCambiata = false;
    // The time-out ticks a reconnection has waited through without its login being accepted.
    int attesaRiconnessione_ = 0;
    // The running reconnection logs the user in again: someone was logged in, or had sent a login,
    // when it started.
    bool riconnessioneConLogin_ = false;
    // The start-up handshake has ended once, and the start-up is in its first connection attempt.
    bool avvioConcluso_ = false;
    bool connessioneIniziale_ = false;
    // The start-up's failure has been told.
    bool avvioFallito_ = false;
};

namespace Generale {

// The ports a refused connection tries once.
inline constexpr int32_t PortaAlternativa1 = 50008;
inline constexpr int32_t PortaAlternativa2 = 50009;

} // namespace Generale
