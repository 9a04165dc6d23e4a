#include "connection/CollegamentoServer.h"

#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/ServiziComunita.h"
#include "common/ServiziLobby.h"
#include "common/ServiziPrincipali.h"
#include "platform/Errore.h"
#include "platform/Eventi.h"
#include "platform/Orologio.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Generale_Ricezione.h"

#include <QTimer>

CollegamentoServer::Guardia::Guardia(CollegamentoServer* collegamento)
    : collegamento_(collegamento), giaInChiusura_(Generale::flgInChiusura)
{
}

bool CollegamentoServer::Guardia::Interrotta() const
{
    return !collegamento_ || (!giaInChiusura_ && Generale::flgInChiusura);
}

CollegamentoServer::CollegamentoServer(Titolare* titolare) : titolare_(titolare)
{
    auto timer = [this](int intervallo, bool ripetuto) {
        auto* t = new QTimer(this);
        t->setInterval(Orologio::Tempo(intervallo));
        t->setSingleShot(!ripetuto);
        return t;
    };
    tmrLeggi_ = timer(300, false);
    tmrAggiornaLista_ = timer(10000, true);
    tmrTimeOut_ = timer(15000, false);
    tmrRiconnessione_ = timer(250, false);
    connect(tmrLeggi_, &QTimer::timeout, this, &CollegamentoServer::tmrLeggi_Timer);
    connect(tmrAggiornaLista_, &QTimer::timeout, this, &CollegamentoServer::tmrAggiornaLista_Timer);
    connect(tmrTimeOut_, &QTimer::timeout, this, [this] {
        if (titolare_)
            titolare_->tmrTimeOut_Timer();
    });
    connect(tmrRiconnessione_, &QTimer::timeout, this, [this] {
        if (titolare_)
            titolare_->tmrRiconnessione_Timer();
    });

    wskClient_.ImpostaTempoConnessione(Orologio::Tempo(ControlloSocket::TempoConnessionePredefinito));
    connect(&wskClient_, &ControlloSocket::Connesso, this, [this] {
        if (titolare_)
            titolare_->wskClient_Connect();
    });
    connect(&wskClient_, &ControlloSocket::Chiuso, this, &CollegamentoServer::wskClient_Close);
    connect(&wskClient_, &ControlloSocket::DataArrival, this, &CollegamentoServer::wskClient_DataArrival);
    connect(&wskClient_, &ControlloSocket::SendProgress, this, &CollegamentoServer::wskClient_SendProgress);
    connect(&wskClient_, &ControlloSocket::SendComplete, this, &CollegamentoServer::wskClient_SendComplete);
    connect(&wskClient_, &ControlloSocket::Error, this, [this](int32_t numero, const QString& descrizione) {
        if (titolare_)
            titolare_->wskClient_Error(numero, descrizione);
    });
    Protocollo::ImpostaSocket(&wskClient_);
}

CollegamentoServer::~CollegamentoServer()
{
    // The owner may be half gone by now: nothing the socket says on its way out reaches it.
    disconnect(&wskClient_, nullptr, this, nullptr);
    if (Protocollo::Socket() == &wskClient_)
        Protocollo::ImpostaSocket(nullptr);
}

bool CollegamentoServer::Attesa(const std::function<bool()>& condizione, int millisecondi)
{
    const Guardia guardia(this);
    // The guard first: once the link has gone, the condition (which reads it) is not asked.
    Eventi::AttendiFinche([&] { return guardia.Interrotta() || condizione(); }, millisecondi);
    return !guardia.Interrotta();
}

bool CollegamentoServer::ChiudiSocket()
{
    // Whatever was sent on this link and still waits for its answer will never get one.
    ServiziComunita::Attuali().CollegamentoChiuso();
    if (wskClient_.State() == ControlloSocket::sckClosed)
        return true;
    flgChiusuraSocket_ = true;
    wskClient_.Close();
    if (!Attesa([this] { return wskClient_.State() == ControlloSocket::sckClosed; }, Orologio::Tempo(5000)))
        return false;
    flgChiusuraSocket_ = false;
    return true;
}

void CollegamentoServer::AzzeraRicezione(bool azzeraLettura)
{
    Generale::ContaByteRicevuti = 0;
    // The bytes of a link that is closing are no part of the next one.
    ricezione_.Azzera();
    if (azzeraLettura)
        StatoSessione::FineLettura();
}

void CollegamentoServer::SegnalaFlussoErrato(int passo, int32_t lunghezza, const QByteArray& testata)
{
    QString byte;
    for (qsizetype i = 0; i < Protocollo::LunghezzaTestata && i < testata.size(); ++i)
        byte += QLatin1Char(' ') + QString::number(static_cast<uint8_t>(testata[i]));
    StatoSessione::FineLettura();
    Generale::SegnalaErrore(true, QStringLiteral("LeggiCoda2"), 0, QString(),
                            {QString::number(passo), QStringLiteral("Lungo ") + QString::number(lunghezza), byte});
}

void CollegamentoServer::wskClient_DataArrival(qint64 bytesTotal)
{
    using namespace Generale;
    using Esito = Protocollo::TaglioMessaggi::Esito;
    tmrLeggi_->stop();
    ContaSilenzio = 0;
    int32_t lunghezza = 0;
    if (flgLetturaInCorso)
        return;
    StatoSessione::InizioLettura();
    // A handler may wait with events running, and the shutdown may end this link meanwhile:
    // then nothing of it is touched again.
    const Guardia guardia(this);
    int passo = 10;
    try {
        for (;;) {
            passo = 20;
            if (wskClient_.State() != ControlloSocket::sckConnected) {
                StatoSessione::FineLettura();
                return;
            }
            passo = 30;
            // The link's bytes join the framing's only when it needs them: what waits for the
            // framing stays one unfinished message and one read of the link at most.
            if (ricezione_.ServonoByte() && wskClient_.BytesReceived() > 0)
                ricezione_.Aggiungi(wskClient_.GetData());
            const Protocollo::TaglioMessaggi::Pezzo pezzo = ricezione_.Prossimo();
            lunghezza = pezzo.lunghezza;
            if (pezzo.esito == Esito::Attesa)
                break;
            if (pezzo.esito != Esito::Messaggio) {
                // The framing has dropped the stream: the link starts again, and the same bytes
                // are not reported twice.
                SegnalaFlussoErrato(pezzo.esito == Esito::TestataErrata ? 40 : 50, lunghezza, pezzo.byte);
                return;
            }
            passo = 60;
            LeggiPac(pezzo.byte);
            if (guardia.Interrotta()) {
                StatoSessione::FineLettura();
                return;
            }
        }
        StatoSessione::FineLettura();
        // The timer comes back for what waits even when the link brings nothing more; a message
        // that never completes ends with the framing's time limit.
        if (ricezione_.InAttesa() > 0 || wskClient_.BytesReceived() > 0)
            tmrLeggi_->start();
    } catch (...) {
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        StatoSessione::FineLettura();
        if (guardia.Interrotta())
            return;
        tmrLeggi_->stop();
        if (!ChiudiSocket())
            return;
        if (flgUscita || flgInChiusura)
            return;
        SegnalaErrore(true, PassaErrore(errore, QStringLiteral("DataArrival")).Sorgente, errore.Numero,
                      errore.Descrizione,
                      {QString::number(passo), QString::number(lunghezza), QString::number(bytesTotal)});
    }
}

void CollegamentoServer::tmrLeggi_Timer()
{
    tmrLeggi_->stop();
    if (!Generale::flgLetturaInCorso && (ricezione_.InAttesa() > 0 || wskClient_.BytesReceived() > 0))
        wskClient_DataArrival(ricezione_.InAttesa() + wskClient_.BytesReceived());
}

void CollegamentoServer::wskClient_Close()
{
    if (!flgChiusuraSocket_ && titolare_) {
        const Guardia guardia(this);
        titolare_->CollegamentoPerso();
        if (guardia.Interrotta())
            return;
    }
    flgChiusuraSocket_ = false;
}

void CollegamentoServer::wskClient_SendProgress()
{
    StatoSessione::InizioInvio();
}

void CollegamentoServer::wskClient_SendComplete()
{
    StatoSessione::FineInvio();
    if (Generale::NumeroInCoda > 0)
        Generale::ProssimoPacchetto();
}

void CollegamentoServer::tmrAggiornaLista_Timer()
{
    using namespace Generale;
    // The update closed the link on purpose: no keep-alive, no silence to count.
    if (flgUscita || flgInChiusura || flgAggiornamento) {
        tmrAggiornaLista_->stop();
        return;
    }
    if (flgRiconnessione && !flgLoggato)
        return;
    // After a log-out the link is closed on purpose: its silence is no lost link, and reconnecting
    // would log the user in again by itself.
    if (!flgLoggato && wskClient_.State() != ControlloSocket::sckConnected) {
        tmrAggiornaLista_->stop();
        return;
    }
    ServiziLobby::Attuali().AggiornaOrario();
    ++ContaSilenzio;
    try {
        if (ContaSilenzio > 3 && !flgLetturaInCorso) {
            ContaSilenzio = 0;
            ServiziPrincipali::Attuali().RiconnettiSferanza(0, QString());
        } else {
            Invia(Messaggi::Saluto());
        }
    } catch (...) {
        Invia(Messaggi::Saluto());
    }
}
