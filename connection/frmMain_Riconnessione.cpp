// Keeping the link alive, the socket's errors, the reconnection after a lost link, the refused
// connection with its alternative port, and the time-outs of the server's greeting.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/ServiziLobby.h"
#include "common/ServiziTavoli.h"
#include "common/modGestione.h"
#include "connection/Generale_Avvio.h"
#include "connection/frmConnessione.h"
#include "connection/frmMain.h"
#include "platform/Errore.h"
#include "platform/Orologio.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Generale_Ricezione.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/clsUrgenti.h"
#include "ui/colMsgBox.h"
#include "ui/frmMsgBox.h"

#include <QCheckBox>
#include <QLineEdit>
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

} // namespace

void frmMain::wskClient_Error(int32_t numero, const QString& descrizione)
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
            const Guardia guardia(this);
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

void frmMain::RiconnettiSferanza(uint8_t daDove, const QString& messaggio)
{
    using namespace Generale;
    // A requested shutdown ends the program in a moment: a reconnection would only open boxes.
    if (flgUscita || flgInChiusura || flgChiusura)
        return;
    if (AvvioInCorso()) {
        AvvioFallito();
        return;
    }
    const Guardia guardia(this);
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
            if (!flgLetturaInCorso && !ChiudiSocket())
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
            tmrRiconnessione()->start();
            return;
        }
        passo = 40;
        if (!ChiudiSocket())
            return;
        ServiziLobby::Attuali().CheckAggiornamento(false);
        AzzeraRicezione(false);
        AzzeraCoda();
        StatoSessione::AttesaSaluto();
        passo = 60;
        // The notice that the password cannot be remembered goes with every other box, unread:
        // the new login says it again, until the user has closed it.
        if (!avvisoPortachiavi_.isEmpty()) {
            const clsUrgenti* avviso = CodaMsgBox().Item(avvisoPortachiavi_);
            if (avviso && avviso->Finestra)
                modGestione::RipetiAvvisoPortachiavi();
        }
        for (;;) {
            try {
                StatoSessione::InizioChiusuraFinestre();
                if (QWidget* opzioni = ServiziTavoli::Attuali().frmSelBurraco())
                    Nascondi(opzioni);
                if (QWidget* lobby = ServiziLobby::Attuali().Finestra())
                    Nascondi(lobby);
                if (!ChiudiFinestre({QStringLiteral("frmSelBurraco"), QStringLiteral("frmListaUtenti"),
                                     QStringLiteral("frmMain"), QStringLiteral("frmMenu")}))
                    return;
                AzzeraTavoli();
                StatoSessione::FinestreChiuse();
                break;
            } catch (const ErroreVB& errore) {
                if (errore.Numero != Errori::ChiudereFinestraModale || ripreso402)
                    throw;
                ripreso402 = true;
                // Emptying the queue lets events run.
                CodaMsgBox().Azzera();
                if (guardia.Interrotta())
                    return;
            }
        }
        passo = 70;
        const QString testo =
            !messaggio.isEmpty() ? messaggio : T::ServerOProgErr + QStringLiteral("\r\n") + T::RiconnAutoInCorso;
        const QString chiave = MostraMessaggio(testo, nullptr, false, true, -1, 0);
        passo = 80;
        // The shutdown may run during the pause (a final box closing meanwhile): then there is
        // neither a window nor a reason to reconnect.
        if (!Pausa(Tempo(2000)) || flgChiusura)
            return;
        if (clsUrgenti* voce = CodaMsgBox().Item(chiave)) {
            if (voce->Finestra)
                voce->Finestra->close();
        }
        passo = 90;
        if (daDove == 0) {
            OraUltimaRiconnessione = Orologio::Millisecondi();
            if (!Connetti())
                return;
            frmConnessione::Scarica();
        } else if (!flgLoggato && wskClient().State() != ControlloSocket::sckConnected) {
            if (!Connetti())
                return;
            frmConnessione::Scarica();
        }
        passo = 100;
        if (flgInChiusura || flgChiusura)
            return;
        if (wskClient().State() == ControlloSocket::sckConnected) {
            // The answer logs in again; one that never comes must not leave the user waiting.
            attesaRiconnessione_ = 0;
            tmrTimeOut()->start();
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

void frmMain::tmrRiconnessione_Timer()
{
    tmrRiconnessione()->stop();
    RiconnettiSferanza(1, MessaggioRiconnessione);
}

void frmMain::ConnessioneRifiutata()
{
    using namespace Generale;
    tmrTimeOut()->stop();
    if (!ChiudiSocket())
        return;
    if (flgPortaCambiata || flgAttesaHandshake) {
        MostraMessaggio(Righe({T::ConnessioneRifiutata, T::ServerManutenzione, T::RiprovaDopo}), nullptr, false, false,
                        -1, 0);
        flgErroreMostrato = true;
        // The start-up that was refused has been told: its own failure box is not shown on top, and
        // the attempt's window does not stand still beside the message.
        if (AvvioInCorso())
            avvioFallito_ = true;
        frmConnessione::Scarica();
        if (!Pausa(Tempo(5000)))
            return;
        ChiudiSferanza();
        return;
    }
    PortaServer = PortaServer == PortaAlternativa1 ? PortaAlternativa2 : PortaAlternativa1;
    StatoSessione::AttesaSaluto();
    if (!Connetti())
        return;
    const Guardia guardia(this);
    Invia(Messaggi::Saluto());
    if (guardia.Interrotta())
        return;
    tmrTimeOut()->start();
    flgPortaCambiata = true;
}

void frmMain::tmrTimeOut_Timer()
{
    using namespace Generale;
    tmrTimeOut()->stop();
    if (flgRiconnessione && !flgLoggato) {
        // A reconnection's hello that no one answers, or an automatic login that gets no answer
        // after a second chance, ends the reconnection at the login window.
        if (flgAttesaHandshake || ++attesaRiconnessione_ > 1) {
            RiconnessioneFallita(T::ServerNoRisp);
            return;
        }
        const Guardia guardia(this);
        cmdLogin_Click();
        if (guardia.Interrotta())
            return;
        tmrTimeOut()->start();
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
            Mostra(this, false, 0, nullptr);
        }
        MessaggioFinale(T::ServerNoRisp + QStringLiteral("\r\nControllare le impostazioni del firewall, quindi ") +
                            D::ProvareRiavvio.toLower() + QStringLiteral("\r\n") + T::SeGiaFattoManutenzione,
                        10000, true);
    }
}

void frmMain::LoginRifiutato()
{
    // The refusal of a reconnection's automatic login: its reason has been read; the reconnection
    // ends at the login window once the dispatch of the answer is over.
    if (Generale::flgRiconnessione && !Generale::flgLoggato)
        QTimer::singleShot(0, this, [this] {
            if (Generale::flgRiconnessione && !Generale::flgLoggato)
                RiconnessioneFallita(QString());
        });
}

void frmMain::RiconnessioneFallita(const QString& motivo)
{
    using namespace Generale;
    tmrTimeOut()->stop();
    StatoSessione::FineRiconnessione();
    const Guardia guardia(this);
    if (!ChiudiSocket())
        return;
    // What a log-out leaves: the login window with its boxes, the link closed, the greeting awaited.
    GestioneLogOut();
    if (guardia.Interrotta())
        return;
    if (!motivo.isEmpty())
        MostraMessaggio(motivo, this, false, false, -1, 0);
}

bool frmMain::AvvioInCorso() const
{
    return !avvioConcluso_ && Generale::flgAttesaHandshake && !Generale::flgLoggato && !Generale::flgRiconnessione;
}

void frmMain::AvvioFallito()
{
    using namespace Generale;
    flgConnessioneInCorso = false;
    flgErroreMostrato = true;
    if (avvioFallito_)
        return;
    // No firewall hint and no keep-alive on top of it: the program ends when the box closes.
    tmrTimeOut()->stop();
    tmrAggiornaLista()->stop();
    // A socket the peer closed or that failed is put back to closed on purpose, raising no event.
    const Guardia guardia(this);
    if (!ChiudiSocket())
        return;
    // The load is waiting for its first connection: it says it itself, once the attempt is over.
    if (connessioneIniziale_ || guardia.Interrotta())
        return;
    MostraAvvioFallito();
}

void frmMain::MostraAvvioFallito()
{
    if (avvioFallito_)
        return;
    avvioFallito_ = true;
    flgErroreMostrato = true;
    frmConnessione::Scarica();
    // Without an owner: closing a box brings its owner forward, and the login window must not show
    // on the way out.
    Generale::MostraMessaggio(T::NoContattoServer + QStringLiteral("\r\n") + T::ControllaFirewall, nullptr, false, true,
                              30000, 0);
}

void frmMain::ConcludiRiconnessioneSenzaLogin()
{
    using namespace Generale;
    tmrTimeOut()->stop();
    StatoSessione::FineRiconnessione();
    riconnessioneConLogin_ = false;
    ContaHostNonRaggiungibile = 0;
    attesaRiconnessione_ = 0;
    AbilitaLogin();
    ServiziLobby::Attuali().SetTimerLista(-1);
}
