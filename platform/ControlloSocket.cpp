/*
 * Wraps one Qt TCP socket in a small state machine that gives each outcome a Windows Sockets
 * number. Qt's signals first move stato_, then the matching event is queued by Annuncia, so
 * handlers run later from the event loop. A time-out, a failed bind and a Qt error end in
 * Fallisci, while a close by the peer goes through FineDalPeer; after either, Close must be called
 * before Connect is accepted again. Sends are tracked as end positions in a running byte count,
 * which AggiornaInvii compares with what Qt has still to write.
 */
#include "platform/ControlloSocket.h"

#include "platform/Errore.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ErroriSocket {

// Qt's error code decides first, and the text is searched only for codes the switch does not
// handle.
int32_t NumeroWinsock(QAbstractSocket::SocketError errore, const QString& testo, bool collegato, bool reimpostato)
{
    switch (errore) {
    case QAbstractSocket::ConnectionRefusedError:
        return ConnessioneRifiutata;
    case QAbstractSocket::RemoteHostClosedError:
        // 0 is not a failure number: SuErroreQt takes it as an orderly close and raises Chiuso
        // instead of Error.
        return reimpostato ? ConnessioneReimpostata : 0;
    case QAbstractSocket::HostNotFoundError:
        return HostNonTrovato;
    case QAbstractSocket::SocketTimeoutError:
        return collegato ? ConnessioneInterrotta : TempoScaduto;
    case QAbstractSocket::SocketAccessError:
        return AccessoNegato;
    case QAbstractSocket::AddressInUseError:
        return IndirizzoInUso;
    case QAbstractSocket::SocketResourceError:
        return MemoriaBufferEsaurita;
    default:
        break;
    }
    // Qt gives one NetworkError for most failures of the system; its text (Qt's own wording or the
    // system's) says which. Qt's network texts are never translated (platform/TraduzioniQt.h), so
    // the text is always English.
    const QString t = testo.toLower();
    if (t.contains(QLatin1String("network unreachable")) || t.contains(QLatin1String("network is unreachable")))
        return ReteIrraggiungibile;
    if (t.contains(QLatin1String("host unreachable")) || t.contains(QLatin1String("no route to host")))
        return HostIrraggiungibile;
    if (t.contains(QLatin1String("timed out")))
        return collegato ? ConnessioneInterrotta : TempoScaduto;
    if (t.contains(QLatin1String("reset")))
        return ConnessioneReimpostata;
    if (t.contains(QLatin1String("buffer space")))
        return MemoriaBufferEsaurita;
    if (t.contains(QLatin1String("network is down")))
        return ReteNonDisponibile;
    // Any other failure of an established link ends it as an abort; one of an attempt is reported
    // as a failing network, with Qt's text.
    return collegato ? ConnessioneInterrotta : ReteNonDisponibile;
}

// SuErroreQt relies on the empty result for an unknown number to fall back on Qt's own text.
QString Descrizione(int32_t numero)
{
    switch (numero) {
    case ReteIrraggiungibile:
        return QStringLiteral("La rete non è raggiungibile da questo computer");
    case ConnessioneInterrotta:
        return QStringLiteral("La connessione è stata interrotta per un errore o un tempo scaduto");
    case ConnessioneReimpostata:
        return QStringLiteral("La connessione è stata reimpostata dal computer remoto");
    case MemoriaBufferEsaurita:
        return QStringLiteral("Spazio di buffer insufficiente");
    case TempoScaduto:
        return QStringLiteral("Tempo scaduto per la connessione");
    case ConnessioneRifiutata:
        return QStringLiteral("La connessione è stata rifiutata");
    case HostIrraggiungibile:
        return QStringLiteral("Il computer remoto non è raggiungibile");
    case AccessoNegato:
        return QStringLiteral("Accesso al socket negato");
    case IndirizzoInUso:
        return QStringLiteral("Indirizzo già in uso");
    case ReteNonDisponibile:
        return QStringLiteral("La rete non è disponibile");
    case HostNonTrovato:
        return QStringLiteral("Computer remoto non trovato");
    case StatoNonValido:
        return QStringLiteral("Operazione non consentita nello stato attuale della connessione");
    default:
        return {};
    }
}

} // namespace ErroriSocket

ControlloSocket::ControlloSocket(QObject* genitore)
    : QObject(genitore), socket_(new QTcpSocket(this)), attesaConnessione_(new QTimer(this))
{
    attesaConnessione_->setSingleShot(true);
    connect(attesaConnessione_, &QTimer::timeout, this, &ControlloSocket::SuTempoScaduto);
    connect(socket_, &QAbstractSocket::stateChanged, this, &ControlloSocket::SuStatoQt);
    connect(socket_, &QAbstractSocket::connected, this, &ControlloSocket::SuCollegato);
    connect(socket_, &QAbstractSocket::errorOccurred, this, &ControlloSocket::SuErroreQt);
    connect(socket_, &QAbstractSocket::disconnected, this, &ControlloSocket::SuScollegato);
    connect(socket_, &QIODevice::bytesWritten, this, &ControlloSocket::SuByteScritti);
    connect(socket_, &QIODevice::readyRead, this, [this] {
        Annuncia([this] {
            // Checked again at delivery: the link may have failed since the signal, or an earlier
            // handler may have taken the bytes. The count is all that is waiting, not just the
            // latest arrival.
            if (stato_ == sckConnected && socket_->bytesAvailable() > 0)
                emit DataArrival(socket_->bytesAvailable());
        });
    });
}

ControlloSocket::~ControlloSocket()
{
    // abort() can emit signals at once, so the slots are detached first and none runs on an object
    // being destroyed.
    socket_->disconnect(this);
    socket_->abort();
    ChiudiCopiaDescrittore();
}

void ControlloSocket::ImpostaLimiteRicezione(qint64 byteMassimi)
{
    socket_->setReadBufferSize(byteMassimi);
}

void ControlloSocket::Connect(const QString& host, uint16_t porta)
{
    if (stato_ != sckClosed)
        throw ErroreVB(ErroriSocket::StatoNonValido, ErroriSocket::Descrizione(ErroriSocket::StatoNonValido));
    AzzeraInvii();
    ++generazione_;
    stato_ = sckConnecting;
    // A port that cannot be bound is reported through the Error event, whereas a call in the wrong
    // state throws.
    if (LocalPort != 0 && !socket_->bind(QHostAddress(QHostAddress::AnyIPv4), LocalPort)) {
        Fallisci(ErroriSocket::IndirizzoInUso, ErroriSocket::Descrizione(ErroriSocket::IndirizzoInUso));
        return;
    }
    // One timer covers both the name lookup and the connection attempt.
    attesaConnessione_->start(tempoConnessione_);
    socket_->connectToHost(host, porta);
}

void ControlloSocket::Close()
{
    attesaConnessione_->stop();
    // Events already queued belong to the old generation and are dropped. The state is set before
    // abort(), whose disconnected signal would otherwise find sckConnected and announce a close by
    // the peer.
    ++generazione_;
    stato_ = sckClosed;
    socket_->abort();
    ChiudiCopiaDescrittore();
    AzzeraInvii();
}

void ControlloSocket::SendData(const QByteArray& dati)
{
    if (stato_ != sckConnected)
        throw ErroreVB(ErroriSocket::StatoNonValido, ErroriSocket::Descrizione(ErroriSocket::StatoNonValido));
    if (socket_->write(dati) != dati.size())
        throw ErroreVB(ErroriSocket::ConnessioneInterrotta, socket_->errorString());
    // Sends of 100 and then 50 bytes leave accodati_ at 150 and fineInvii_ holding 100 and 150.
    accodati_ += dati.size();
    fineInvii_.push_back(accodati_);
}

QByteArray ControlloSocket::PeekData(qint64 massimo) const
{
    return socket_->peek(massimo);
}

QByteArray ControlloSocket::GetData(qint64 massimo)
{
    return massimo < 0 ? socket_->readAll() : socket_->read(massimo);
}

qint64 ControlloSocket::BytesReceived() const
{
    return socket_->bytesAvailable();
}

void ControlloSocket::SuStatoQt(QAbstractSocket::SocketState stato)
{
    // Qt's states are followed only during an attempt, so its later changes cannot overwrite
    // sckConnected, sckClosing or sckError.
    if (stato_ != sckResolvingHost && stato_ != sckConnecting)
        return;
    if (stato == QAbstractSocket::HostLookupState)
        stato_ = sckResolvingHost;
    else if (stato == QAbstractSocket::ConnectingState)
        stato_ = sckConnecting;
}

void ControlloSocket::SuCollegato()
{
    if (stato_ != sckResolvingHost && stato_ != sckConnecting)
        return;
    attesaConnessione_->stop();
    // The copy must be made while Qt's descriptor is open. If it fails it is -1, and a reset can
    // then no longer be told from an orderly close. The system keeps the connection until both
    // descriptors are closed, so each path that ends the link also closes the copy.
    copiaDescrittore_ = static_cast<int>(fcntl(static_cast<int>(socket_->socketDescriptor()), F_DUPFD_CLOEXEC, 0));
    stato_ = sckConnected;
    Annuncia([this] { emit Connesso(); });
}

void ControlloSocket::SuErroreQt(QAbstractSocket::SocketError errore)
{
    // Only the first failure counts: once the link is closing, closed or failed, further errors
    // from Qt are ignored.
    if (stato_ == sckClosed || stato_ == sckClosing || stato_ == sckError)
        return;
    const bool collegato = stato_ == sckConnected;
    const bool reimpostato = collegato && errore == QAbstractSocket::RemoteHostClosedError && PeerHaReimpostato();
    const int32_t numero = ErroriSocket::NumeroWinsock(errore, socket_->errorString(), collegato, reimpostato);
    if (numero == 0) {
        FineDalPeer(false);
        return;
    }
    const QString descrizione = ErroriSocket::Descrizione(numero);
    Fallisci(numero, descrizione.isEmpty() ? socket_->errorString() : descrizione);
}

// When SuErroreQt has already handled the end of the link, the state is no longer sckConnected and
// this does nothing, so the end is announced once.
void ControlloSocket::SuScollegato()
{
    // A link that ends without a failure of Qt's was closed by the peer.
    if (stato_ == sckConnected)
        FineDalPeer(PeerHaReimpostato());
}

void ControlloSocket::SuTempoScaduto()
{
    if (stato_ == sckResolvingHost || stato_ == sckConnecting)
        Fallisci(ErroriSocket::TempoScaduto, ErroriSocket::Descrizione(ErroriSocket::TempoScaduto));
}

void ControlloSocket::SuByteScritti()
{
    // Qt does not report writes made while its own signal is being handled, and the send-complete
    // handler sends the next message: so the count is taken afterwards, outside Qt's signal.
    if (aggiornamentoInAttesa_)
        return;
    // Several bytesWritten signals before the queued call runs are served by that single call.
    aggiornamentoInAttesa_ = true;
    Annuncia([this] { AggiornaInvii(); });
}

void ControlloSocket::AggiornaInvii()
{
    // Cleared before the handlers run, so bytes written from now on can queue another round.
    aggiornamentoInAttesa_ = false;
    // Each round reads the counts again: a handler may have sent, or closed the link.
    while (stato_ == sckConnected && !fineInvii_.empty()) {
        // With sends ending at 100 and 150 and 30 bytes still in Qt's buffer, 120 are written: the
        // first send completes, and the second reports 20 sent and 30 left.
        const qint64 scritti = accodati_ - socket_->bytesToWrite();
        const qint64 fine = fineInvii_.front();
        if (fine > scritti) {
            if (scritti > progressoSegnalato_) {
                progressoSegnalato_ = scritti;
                emit SendProgress(scritti - inizioInvioCorrente_, fine - scritti);
            }
            return;
        }
        // The records are brought up to date before the signal, because its handler may call
        // SendData or Close, and Close empties the queue.
        fineInvii_.pop_front();
        inizioInvioCorrente_ = fine;
        progressoSegnalato_ = fine;
        emit SendComplete();
    }
}

void ControlloSocket::Fallisci(int32_t numero, const QString& descrizione)
{
    attesaConnessione_->stop();
    // Set before abort(), so that the signals it emits are ignored by the slots. The generation
    // stays the same, otherwise the Error queued below would be dropped.
    stato_ = sckError;
    if (socket_->state() != QAbstractSocket::UnconnectedState)
        socket_->abort();
    ChiudiCopiaDescrittore();
    AzzeraInvii();
    Annuncia([this, numero, descrizione] { emit Error(numero, descrizione); });
}

void ControlloSocket::FineDalPeer(bool reimpostato)
{
    if (reimpostato) {
        Fallisci(ErroriSocket::ConnessioneReimpostata, ErroriSocket::Descrizione(ErroriSocket::ConnessioneReimpostata));
        return;
    }
    stato_ = sckClosing;
    ChiudiCopiaDescrittore();
    AzzeraInvii();
    Annuncia([this] { emit Chiuso(); });
}

void ControlloSocket::Annuncia(std::function<void()> evento)
{
    // An event queued in generation 3 is dropped if Close has since moved the count to 4, even
    // when a new connection is already up.
    const uint64_t generazione = generazione_;
    QMetaObject::invokeMethod(
        this,
        [this, generazione, evento = std::move(evento)] {
            if (generazione == generazione_)
                evento();
        },
        Qt::QueuedConnection);
}

bool ControlloSocket::PeerHaReimpostato() const
{
    if (copiaDescrittore_ < 0)
        return false;
    // Reading SO_ERROR also clears it, and Qt's own read may have consumed the reset already, so
    // the TCP state is asked as well.
    int pendente = 0;
    socklen_t misura = sizeof pendente;
    if (getsockopt(copiaDescrittore_, SOL_SOCKET, SO_ERROR, &pendente, &misura) == 0 && pendente == ECONNRESET)
        return true;
    // A reset takes the connection straight to CLOSE; a close by the peer leaves it waiting for ours.
    tcp_info info{};
    misura = sizeof info;
    return getsockopt(copiaDescrittore_, IPPROTO_TCP, TCP_INFO, &info, &misura) == 0 && info.tcpi_state == TCP_CLOSE;
}

void ControlloSocket::ChiudiCopiaDescrittore()
{
    if (copiaDescrittore_ >= 0) {
        ::close(copiaDescrittore_);
        // Marks the copy as gone, so a repeated call cannot close a descriptor number the system
        // has since given to something else.
        copiaDescrittore_ = -1;
    }
}

void ControlloSocket::AzzeraInvii()
{
    accodati_ = 0;
    fineInvii_.clear();
    inizioInvioCorrente_ = 0;
    progressoSegnalato_ = 0;
    // Close may have caused the queued AggiornaInvii to be dropped; were the flag left set,
    // SuByteScritti would never queue another and no send on the next link would complete.
    aggiornamentoInAttesa_ = false;
}
