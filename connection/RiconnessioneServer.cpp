#include "connection/RiconnessioneServer.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/ServiziLobby.h"
#include "common/StatoSessione.h"
#include "common/modGestione.h"
#include "connection/Generale_Avvio.h"
#include "platform/Errore.h"
#include "platform/Eventi.h"
#include "platform/Orologio.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Generale_Ricezione.h"
#include "ui/Generale_Messaggi.h"

#include <QTimer>

namespace T = DefScritte::frmMain;
namespace D = DefScritte::dichiaro;

namespace {

QString Righe(std::initializer_list<QString> righe)
{
    QStringList elenco;
    for (const QString& riga : righe)
        elenco << riga;
    return elenco.join(QStringLiteral("\r\n"));
}

// The error of the platform that says a component is missing or cannot be loaded.
constexpr int32_t ComponenteNonCaricabile = 372;

int Tempo(int millisecondi)
{
    return Orologio::Tempo(millisecondi);
}

} // namespace

RiconnessioneServer::RiconnessioneServer(CollegamentoServer& collegamento, Vista& vista)
    : collegamento_(collegamento), vista_(vista)
{
}

bool RiconnessioneServer::Pausa(int millisecondi)
{
    return collegamento_.Attesa([] { return false; }, millisecondi);
}

bool RiconnessioneServer::CediEventi()
{
    const CollegamentoServer::Guardia guardia(&collegamento_);
    Eventi::DoEvents();
    return !guardia.Interrotta();
}

void RiconnessioneServer::MessaggioFinale(const QString& testo, int32_t chiudendo, bool conTimer)
{
    vista_.MostraAvviso(testo, false, conTimer, chiudendo);
}
void RiconnessioneServer::wskClient_Error(int32_t numero, const QString& descrizione)
{
    using namespace ErroriSocket;
    flgConnessioneInCorso = false;
    if (flgErroreMostrato)
        return;
    // Before the server has ever answered there is no link to reconnect and no lost one to explain:
    // the start-up says it could not reach the server. A refusal has its own words for that.
    if (AvvioInCorso() && numero != ErroriSocket::ConnessioneRifiutata) {
        AvvioFallito();
        return;
    }
    switch (numero) {
    case ReteIrraggiungibile:
        MessaggioFinale(Righe({T::ImpossibileStabilireConnessione, T::ServerManutenzione, D::ProvareRiavvio}), 5000,
                        true);
        flgErroreMostrato = true;
        break;
    case ConnessioneInterrotta:
        ContaHostNonRaggiungibile = 0;
        RiconnettiSferanza(0, QString());
        break;
    case ConnessioneReimpostata:
        MessaggioFinale(Righe({T::ServerChiusoConn, T::ServerManutenzione, T::RiprovaDopo}), 5000, true);
        flgErroreMostrato = true;
        break;
    case MemoriaBufferEsaurita:
        RiconnettiSferanza(0, QString());
        break;
    case TempoScaduto:
        MessaggioFinale(Righe({T::ServerConnTimeOut, T::ServerManutenzione, D::ProvareRiavvio}), 5000, true);
        flgErroreMostrato = true;
        break;
    case ErroriSocket::ConnessioneRifiutata:
        ConnessioneRifiutata();
        break;
    case HostIrraggiungibile:
        if (!Pausa(Tempo(2000)) || Generale::flgChiusura)
            return;
        ++ContaHostNonRaggiungibile;
        if (ContaHostNonRaggiungibile % 3 == 0) {
            const CollegamentoServer::Guardia guardia(&collegamento_);
            RiconnettiSferanza(1, QString());
            if (guardia.Interrotta())
                return;
        }
        if (ContaHostNonRaggiungibile >= 7) {
            MessaggioFinale(Righe({T::RiconnessioneImpossibile, T::ServerManutenzione, D::ProvareRiavvio}), 5000, true);
            flgErroreMostrato = true;
        }
        break;
    default:
        Generale::SegnalaErrore(true, QStringLiteral("SocketError"), numero, descrizione, {QStringLiteral("10")});
        break;
    }
}

void RiconnessioneServer::RiconnettiSferanza(uint8_t daDove, const QString& messaggio)
{
    using namespace Generale;
    // A requested shutdown ends the program in a moment: a reconnection would only open boxes.
    if (flgUscita || flgInChiusura || flgChiusura)
        return;
    if (AvvioInCorso()) {
        AvvioFallito();
        return;
    }
    const CollegamentoServer::Guardia guardia(&collegamento_);
    int passo = 10;
    bool ripreso402 = false;
    try {
        if (daDove == 0 && flgRiconnessione) {
            // The link of a reconnection lost as soon as it is made is reported here and by the
            // reconnection itself, once its attempt returns: the user reads one box.
            if (!flgErroreMostrato)
                MessaggioFinale(Righe({T::NoPossibileRiconn, T::ServerManutenzione, D::ProvareRiavvio}), 5000, true);
            flgErroreMostrato = true;
            return;
        }
        passo = 20;
        // Only a user who was logged in, or had asked to log in, is logged in again by it.
        if (!flgRiconnessione)
            riconnessioneConLogin_ = flgLoggato || flgLoginInviato;
        // A login in flight goes with the link: its answer can no longer come, and the login
        // after the hello sends it again.
        StatoSessione::InizioRiconnessione();
        const int64_t adesso = Orologio::Millisecondi();
        if (daDove == 0 && OraUltimaRiconnessione && adesso - *OraUltimaRiconnessione < Tempo(10000)) {
            // Never under a message being read: the program ends anyway when the box closes.
            if (!flgLetturaInCorso && !collegamento_.ChiudiSocket())
                return;
            AzzeraCoda();
            MessaggioFinale(Righe({T::ErrRiconn, D::ProvareRiavvio}), 5000, true);
            return;
        }
        passo = 30;
        // The link is never torn down under a message being dispatched: the reconnection waits for
        // it, before it touches the link.
        if (flgLetturaInCorso) {
            OraUltimaRiconnessione = adesso;
            MessaggioRiconnessione = messaggio;
            collegamento_.tmrRiconnessione()->start();
            return;
        }
        passo = 40;
        if (!collegamento_.ChiudiSocket())
            return;
        ServiziLobby::Attuali().CheckAggiornamento(false);
        collegamento_.AzzeraRicezione(false);
        AzzeraCoda();
        StatoSessione::AttesaSaluto();
        passo = 60;
        // The window's notices go with every other box, unread: the new login says them again.
        vista_.RipetiAvvisi();
        for (;;) {
            try {
                StatoSessione::InizioChiusuraFinestre();
                if (!vista_.ChiudiFinestreSessione())
                    return;
                StatoSessione::FinestreChiuse();
                break;
            } catch (const ErroreVB& errore) {
                if (errore.Numero != Errori::ChiudereFinestraModale || ripreso402)
                    throw;
                ripreso402 = true;
                // Emptying the queue lets events run.
                vista_.SvuotaAvvisi();
                if (guardia.Interrotta())
                    return;
            }
        }
        passo = 70;
        const QString testo =
            !messaggio.isEmpty() ? messaggio : T::ServerOProgErr + QStringLiteral("\r\n") + T::RiconnAutoInCorso;
        const QString chiave = vista_.MostraAvviso(testo, false, true, -1);
        passo = 80;
        // The shutdown may run during the pause (a final box closing meanwhile): then there is
        // neither a window nor a reason to reconnect.
        if (!Pausa(Tempo(2000)) || flgChiusura)
            return;
        vista_.ChiudiAvviso(chiave);
        passo = 90;
        if (daDove == 0) {
            OraUltimaRiconnessione = Orologio::Millisecondi();
            if (!Connetti())
                return;
            vista_.ChiudiConnessione();
        } else if (!flgLoggato && collegamento_.wskClient().State() != ControlloSocket::sckConnected) {
            if (!Connetti())
                return;
            vista_.ChiudiConnessione();
        }
        passo = 100;
        if (flgInChiusura || flgChiusura)
            return;
        if (collegamento_.wskClient().State() == ControlloSocket::sckConnected) {
            // The answer logs in again; one that never comes must not leave the user waiting.
            attesaRiconnessione_ = 0;
            collegamento_.tmrTimeOut()->start();
            Invia(Messaggi::Saluto());
        } else if (!flgErroreMostrato) {
            MessaggioFinale(Righe({T::NoPossibileRiconn, T::ServerManutenzione, D::ProvareRiavvio}), 30000, true);
            flgErroreMostrato = true;
        }
    } catch (...) {
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        StatoSessione::FineChiusuraFinestre();
        if (guardia.Interrotta())
            return;
        if (errore.Numero == Errori::ComponenteMancante || errore.Numero == ComponenteNonCaricabile) {
            MessaggioFinale(Righe({T::ComponenteMancante, errore.Descrizione, D::ConsultaForum}), 30000, true);
            return;
        }
        SegnalaErrore(false, QStringLiteral("Riconnessione"), errore.Numero, errore.Descrizione,
                      {QString::number(passo), QStringLiteral("Origine ") + QString::number(daDove)});
        if (guardia.Interrotta())
            return;
        MessaggioFinale(Righe({T::NoPossibileRiconn, T::ServerManutenzione, D::ProvareRiavvio}), 5000, true);
    }
}

void RiconnessioneServer::tmrRiconnessione_Timer()
{
    collegamento_.tmrRiconnessione()->stop();
    RiconnettiSferanza(1, MessaggioRiconnessione);
}

void RiconnessioneServer::ConnessioneRifiutata()
{
    using namespace Generale;
    collegamento_.tmrTimeOut()->stop();
    if (!collegamento_.ChiudiSocket())
        return;
    if (flgPortaCambiata || flgAttesaHandshake) {
        vista_.MostraAvviso(Righe({T::ConnessioneRifiutata, T::ServerManutenzione, T::RiprovaDopo}), false, false, -1);
        flgErroreMostrato = true;
        // The start-up that was refused has been told: its own failure box is not shown on top, and
        // the attempt's window does not stand still beside the message.
        if (AvvioInCorso())
            avvioFallito_ = true;
        vista_.ChiudiConnessione();
        if (!Pausa(Tempo(5000)))
            return;
        vista_.ChiudiSferanza();
        return;
    }
    PortaServer = PortaServer == PortaAlternativa1 ? PortaAlternativa2 : PortaAlternativa1;
    StatoSessione::AttesaSaluto();
    if (!Connetti())
        return;
    const CollegamentoServer::Guardia guardia(&collegamento_);
    Invia(Messaggi::Saluto());
    if (guardia.Interrotta())
        return;
    collegamento_.tmrTimeOut()->start();
    flgPortaCambiata = true;
}

void RiconnessioneServer::tmrTimeOut_Timer()
{
    using namespace Generale;
    collegamento_.tmrTimeOut()->stop();
    if (flgRiconnessione && !flgLoggato) {
        // A reconnection's hello that no one answers, or an automatic login that gets no answer
        // after a second chance, ends the reconnection at the login window.
        if (flgAttesaHandshake || ++attesaRiconnessione_ > 1) {
            RiconnessioneFallita(T::ServerNoRisp);
            return;
        }
        const CollegamentoServer::Guardia guardia(&collegamento_);
        vista_.LoginAutomatico();
        if (guardia.Interrotta())
            return;
        collegamento_.tmrTimeOut()->start();
        return;
    }
    if (flgAttesaHandshake && !flgAggiornamento) {
        // At the start-up the login window is not shown for a program that ends in a moment
        // without anyone able to log in; the hint says why.
        if (AvvioInCorso()) {
            if (avvioFallito_)
                return;
            avvioFallito_ = true;
            flgErroreMostrato = true;
        } else {
            vista_.MostraLogin();
        }
        MessaggioFinale(T::ServerNoRisp + QStringLiteral("\r\nControllare le impostazioni del firewall, quindi ") +
                            D::ProvareRiavvio.toLower() + QStringLiteral("\r\n") + T::SeGiaFattoManutenzione,
                        10000, true);
    }
}

void RiconnessioneServer::LoginRifiutato()
{
    // The refusal of a reconnection's automatic login: its reason has been read; the reconnection
    // ends at the login window once the dispatch of the answer is over.
    if (Generale::flgRiconnessione && !Generale::flgLoggato)
        QTimer::singleShot(0, this, [this] {
            if (Generale::flgRiconnessione && !Generale::flgLoggato)
                RiconnessioneFallita(QString());
        });
}

void RiconnessioneServer::RiconnessioneFallita(const QString& motivo)
{
    using namespace Generale;
    collegamento_.tmrTimeOut()->stop();
    StatoSessione::FineRiconnessione();
    const CollegamentoServer::Guardia guardia(&collegamento_);
    if (!collegamento_.ChiudiSocket())
        return;
    // What a log-out leaves: the login window with its boxes, the link closed, the greeting awaited.
    vista_.GestioneLogOut();
    if (guardia.Interrotta())
        return;
    if (!motivo.isEmpty())
        vista_.MostraAvviso(motivo, true, false, -1);
}

bool RiconnessioneServer::AvvioInCorso() const
{
    return !avvioConcluso_ && Generale::flgAttesaHandshake && !Generale::flgLoggato && !Generale::flgRiconnessione;
}

void RiconnessioneServer::AvvioFallito()
{
    using namespace Generale;
    flgConnessioneInCorso = false;
    flgErroreMostrato = true;
    if (avvioFallito_)
        return;
    // No firewall hint and no keep-alive on top of it: the program ends when the box closes.
    collegamento_.tmrTimeOut()->stop();
    collegamento_.tmrAggiornaLista()->stop();
    // A socket the peer closed or that failed is put back to closed on purpose, raising no event.
    const CollegamentoServer::Guardia guardia(&collegamento_);
    if (!collegamento_.ChiudiSocket())
        return;
    // The load is waiting for its first connection: it says it itself, once the attempt is over.
    if (connessioneIniziale_ || guardia.Interrotta())
        return;
    MostraAvvioFallito();
}

void RiconnessioneServer::MostraAvvioFallito()
{
    if (avvioFallito_)
        return;
    avvioFallito_ = true;
    flgErroreMostrato = true;
    vista_.ChiudiConnessione();
    // Without an owner: closing a box brings its owner forward, and the login window must not show
    // on the way out.
    vista_.MostraAvviso(T::NoContattoServer + QStringLiteral("\r\n") + T::ControllaFirewall, false, true, 30000);
}

bool RiconnessioneServer::ConcludiSenzaLogin()
{
    using namespace Generale;
    // Nobody is logged in for the user, with whatever the boxes hold.
    if (!flgRiconnessione || riconnessioneConLogin_)
        return false;
    collegamento_.tmrTimeOut()->stop();
    StatoSessione::FineRiconnessione();
    riconnessioneConLogin_ = false;
    ContaHostNonRaggiungibile = 0;
    attesaRiconnessione_ = 0;
    vista_.AbilitaLogin();
    ServiziLobby::Attuali().SetTimerLista(-1);
    return true;
}

void RiconnessioneServer::LoginAccettato()
{
    if (!Generale::flgRiconnessione)
        return;
    StatoSessione::FineRiconnessione();
    ContaHostNonRaggiungibile = 0;
}

bool RiconnessioneServer::ConnettiAllAvvio()
{
    connessioneIniziale_ = true;
    if (!Connetti())
        return false;
    connessioneIniziale_ = false;
    return true;
}

bool RiconnessioneServer::Connetti()
{
    using namespace Generale;
    if (flgConnessioneInCorso)
        return true;
    flgConnessioneInCorso = true;
    if (!collegamento_.ChiudiSocket())
        return false;
    const int64_t inizio = Orologio::Millisecondi();
    if (!collegamento_.Attesa(
            [this, inizio] {
                return collegamento_.wskClient().State() == ControlloSocket::sckClosed ||
                       Orologio::Millisecondi() - inizio > Tempo(10000);
            },
            Tempo(10000)))
        return false;
    collegamento_.AzzeraRicezione(true);
    AzzeraCoda();
    if (collegamento_.wskClient().State() != ControlloSocket::sckClosed) {
        vista_.MostraAvviso(T::ProblemaConnessione + QStringLiteral("\r\n") + D::ProvareRiavvio +
                                QStringLiteral("\r\n") + T::SeProblemaPersiste,
                            false, false, 5000);
        flgConnessioneInCorso = false;
        return true;
    }
    collegamento_.wskClient().LocalPort = 0;
    collegamento_.wskClient().ImpostaLimiteRicezione(Protocollo::LunghezzaMassima);
    const uint16_t porta = PortaServer > 0 && PortaServer <= 65535 ? static_cast<uint16_t>(PortaServer) : 0;
    collegamento_.wskClient().Connect(modGestione::IPServer, porta);
    if (collegamento_.wskClient().State() == ControlloSocket::sckError)
        return true;
    vista_.MostraConnessione();
    const int64_t avvio = Orologio::Millisecondi();
    // The socket's own time-out ends an attempt; this bound only guards against an attempt that
    // reports nothing at all.
    const int64_t limite = Tempo(ControlloSocket::TempoConnessionePredefinito) + Tempo(5000);
    int n = 0;
    auto finita = [this] { return !flgConnessioneInCorso; };
    while (flgConnessioneInCorso) {
        if (flgInChiusura || !CediEventi() || flgInChiusura)
            return false;
        vista_.TentativoConnessione(n, false);
        if (!vista_.ConnessioneAperta()) {
            // The window went, the attempt did not: it goes on without its bar.
            if (!collegamento_.Attesa(finita, Tempo(100)))
                return false;
        }
        // The step ends with the attempt: a link made at once is not kept waiting.
        while (flgConnessioneInCorso && vista_.PassoConnessione())
            if (!collegamento_.Attesa(finita, Tempo(100)))
                return false;
        if (flgConnessioneInCorso && vista_.ConnessioneAperta()) {
            ++n;
            vista_.TentativoConnessione(n, true);
        }
        if (flgConnessioneInCorso && Orologio::Millisecondi() - avvio > limite) {
            collegamento_.wskClient().Close();
            const CollegamentoServer::Guardia guardia(&collegamento_);
            wskClient_Error(ErroriSocket::TempoScaduto, ErroriSocket::Descrizione(ErroriSocket::TempoScaduto));
            if (guardia.Interrotta())
                return false;
        }
    }
    vista_.ChiudiConnessione();
    flgConnessioneInCorso = false;
    return true;
}

void RiconnessioneServer::wskClient_Connect()
{
    flgConnessioneInCorso = false;
}

void RiconnessioneServer::CollegamentoPerso()
{
    // During the start-up nothing was ever connected to: there is nothing to reconnect.
    if (AvvioInCorso())
        AvvioFallito();
    else
        RiconnettiSferanza(0, QString());
}
