// Keeping the link alive, the socket's errors, the reconnection after a lost link, the refused
// connection with its alternative port, and the time-outs of the server's greeting.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/ServiziLobby.h"
#include "common/ServiziTavoli.h"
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

void frmMain::tmrAggiornaLista_Timer()
{
    using namespace Generale;
    // The update closed the link on purpose: no keep-alive, no silence to count.
    if (flgUscita || flgInChiusura || flgAggiornamento) {
        tmrAggiornaLista->stop();
        return;
    }
    if (flgRiconnessione && !flgLoggato)
        return;
    // After a log-out the link is closed on purpose: its silence is no lost link, and reconnecting
    // would log the user in again by itself.
    if (!flgLoggato && wskClient.State() != ControlloSocket::sckConnected) {
        tmrAggiornaLista->stop();
        return;
    }
    ServiziLobby::Attuali().AggiornaOrario();
    ++ContaSilenzio;
    try {
        if (ContaSilenzio > 3 && !flgLetturaInCorso) {
            ContaSilenzio = 0;
            RiconnettiSferanza(0, QString());
        } else {
            CreaPac(StanzaCorrente, AzioneClient::PacSaluto);
        }
    } catch (...) {
        CreaPac(StanzaCorrente, AzioneClient::PacSaluto);
    }
}

void frmMain::wskClient_Error(int32_t numero, const QString& descrizione)
{
    using namespace ErroriSocket;
    flgConnessioneInCorso = false;
    if (flgErroreMostrato)
        return;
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
        Generale::Attendi(Tempo(2000), true);
        ++ContaHostNonRaggiungibile;
        if (ContaHostNonRaggiungibile % 3 == 0)
            RiconnettiSferanza(1, QString());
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
    if (flgUscita || flgInChiusura)
        return;
    int passo = 10;
    bool ripreso402 = false;
    try {
        if (daDove == 0 && flgRiconnessione) {
            MessaggioFinale(Righe({T::NoPossibileRiconn, T::ServerManutenzione, D::ProvareRiavvio}), 5000, true);
            return;
        }
        passo = 20;
        flgRiconnessione = true;
        const int64_t adesso = Orologio::Millisecondi();
        if (daDove == 0 && OraUltimaRiconnessione && adesso - *OraUltimaRiconnessione < Tempo(10000)) {
            // Never under a message being read: the program ends anyway when the box closes.
            if (!flgLetturaInCorso)
                ChiudiSocket();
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
            tmrRiconnessione->start();
            return;
        }
        passo = 40;
        ChiudiSocket();
        ServiziLobby::Attuali().CheckAggiornamento(false);
        AzzeraRicezione(false);
        AzzeraCoda();
        flgAttesaHandshake = true;
        passo = 60;
        for (;;) {
            try {
                flgChiusuraFinestre = true;
                if (QWidget* opzioni = ServiziTavoli::Attuali().frmSelBurraco())
                    Nascondi(opzioni);
                if (QWidget* lobby = ServiziLobby::Attuali().Finestra())
                    Nascondi(lobby);
                ChiudiFinestre({QStringLiteral("frmSelBurraco"), QStringLiteral("frmListaUtenti"),
                                QStringLiteral("frmMain"), QStringLiteral("frmMenu")});
                AzzeraTavoli();
                flgChiusuraFinestre = false;
                flgLoggato = false;
                break;
            } catch (const ErroreVB& errore) {
                if (errore.Numero != Errori::ChiudereFinestraModale || ripreso402)
                    throw;
                ripreso402 = true;
                CodaMsgBox().Azzera();
            }
        }
        passo = 70;
        const QString testo =
            !messaggio.isEmpty() ? messaggio : T::ServerOProgErr + QStringLiteral("\r\n") + T::RiconnAutoInCorso;
        const QString chiave = MostraMessaggio(testo, nullptr, false, true, -1, 0);
        passo = 80;
        Attendi(Tempo(2000), false);
        if (clsUrgenti* voce = CodaMsgBox().Item(chiave)) {
            if (voce->Finestra)
                voce->Finestra->close();
        }
        passo = 90;
        if (daDove == 0) {
            OraUltimaRiconnessione = Orologio::Millisecondi();
            Connetti();
            frmConnessione::Scarica();
        } else if (!flgLoggato && wskClient.State() != ControlloSocket::sckConnected) {
            Connetti();
            frmConnessione::Scarica();
        }
        passo = 100;
        if (flgInChiusura)
            return;
        if (wskClient.State() == ControlloSocket::sckConnected) {
            CreaPac(StanzaCorrente, AzioneClient::PacSaluto);
            // The answer logs in again; one that never comes must not leave the user waiting.
            attesaRiconnessione_ = 0;
            tmrTimeOut->start();
        } else {
            MessaggioFinale(Righe({T::NoPossibileRiconn, T::ServerManutenzione, D::ProvareRiavvio}), 30000, true);
        }
    } catch (...) {
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        flgChiusuraFinestre = false;
        if (errore.Numero == Errori::ComponenteMancante || errore.Numero == ComponenteNonCaricabile) {
            MessaggioFinale(Righe({T::ComponenteMancante, errore.Descrizione, D::ConsultaForum}), 30000, true);
            return;
        }
        SegnalaErrore(false, QStringLiteral("Riconnessione"), errore.Numero, errore.Descrizione,
                      {QString::number(passo), QStringLiteral("Origine ") + QString::number(daDove)});
        MessaggioFinale(Righe({T::NoPossibileRiconn, T::ServerManutenzione, D::ProvareRiavvio}), 5000, true);
    }
}

void frmMain::tmrRiconnessione_Timer()
{
    tmrRiconnessione->stop();
    RiconnettiSferanza(1, MessaggioRiconnessione);
}

void frmMain::ConnessioneRifiutata()
{
    using namespace Generale;
    tmrTimeOut->stop();
    ChiudiSocket();
    if (flgPortaCambiata || flgAttesaHandshake) {
        MostraMessaggio(Righe({T::ConnessioneRifiutata, T::ServerManutenzione, T::RiprovaDopo}), nullptr, false, false,
                        -1, 0);
        flgErroreMostrato = true;
        Attendi(Tempo(5000), true);
        ChiudiSferanza();
        return;
    }
    PortaServer = PortaServer == PortaAlternativa1 ? PortaAlternativa2 : PortaAlternativa1;
    flgAttesaHandshake = true;
    Connetti();
    CreaPac(StanzaCorrente, AzioneClient::PacSaluto);
    tmrTimeOut->start();
    flgPortaCambiata = true;
}

void frmMain::tmrTimeOut_Timer()
{
    using namespace Generale;
    tmrTimeOut->stop();
    if (flgRiconnessione && !flgLoggato) {
        // A reconnection's hello that no one answers, or an automatic login that gets no answer
        // after a second chance, ends the reconnection at the login window.
        if (flgAttesaHandshake || ++attesaRiconnessione_ > 1) {
            RiconnessioneFallita(T::ServerNoRisp);
            return;
        }
        cmdLogin_Click();
        tmrTimeOut->start();
        return;
    }
    if (flgAttesaHandshake && !flgAggiornamento) {
        Mostra(this, false, 0, nullptr);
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
    tmrTimeOut->stop();
    flgRiconnessione = false;
    ChiudiSocket();
    // What a log-out leaves: the login window with its boxes, the link closed, the greeting awaited.
    GestioneLogOut();
    if (!motivo.isEmpty())
        MostraMessaggio(motivo, this, false, false, -1, 0);
}
