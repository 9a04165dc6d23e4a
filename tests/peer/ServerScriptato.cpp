/*
 * Bytes from the client take one path: Leggi appends each read both to ricevuti_, which the test
 * inspects, and to daConfrontare_, which Confronta uses up against the steps in copione_, writing
 * each reply through Invia. The waiting methods let the event loop run, so the slots do their work
 * during those waits. NuovoCliente puts the latest connection in cliente_. A trickle or flood
 * remembers the socket it was started for and ends once cliente_ is another one.
 */
#include "tests/peer/ServerScriptato.h"

#include "platform/Eventi.h"
#include "tests/peer/ChiusuraOrdinata.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

ServerScriptato::ServerScriptato(QObject* genitore) : QObject(genitore)
{
    connect(&server_, &QTcpServer::newConnection, this, &ServerScriptato::NuovoCliente);
    connect(&gocce_, &QTimer::timeout, this, &ServerScriptato::Goccia);
}

ServerScriptato::~ServerScriptato()
{
    if (portaTenuta_ >= 0)
        ::close(portaTenuta_);
    if (cliente_) {
        // The socket is a child of server_, which is destroyed after the buffers the slots use, so
        // its signals are cut first.
        cliente_->disconnect(this);
        cliente_->abort();
    }
}

bool ServerScriptato::Avvia()
{
    return server_.listen(QHostAddress::LocalHost, 0);
}

void ServerScriptato::LimitaRicezione()
{
    // Accepted sockets take the listening socket's buffer size.
    const int dimensione = 16384;
    // Needs Avvia first: until the server listens there is no descriptor to set the option on.
    setsockopt(static_cast<int>(server_.socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &dimensione, sizeof dimensione);
}

bool ServerScriptato::AttendiCliente(int millisecondi)
{
    return Eventi::AttendiFinche([this] { return Collegato(); }, millisecondi);
}

bool ServerScriptato::Collegato() const
{
    return cliente_ && cliente_->state() == QAbstractSocket::ConnectedState;
}

void ServerScriptato::Aspetta(const QByteArray& messaggio, const QByteArray& risposta)
{
    copione_.push_back({messaggio, risposta});
    // The bytes may have come before the test asked for them, so the reply can go out within this
    // very call.
    Confronta();
}

QByteArray ServerScriptato::PrendiRicevuti()
{
    QByteArray presi;
    // Only the record is emptied; daConfrontare_ keeps its bytes, so the script's progress does
    // not change.
    presi.swap(ricevuti_);
    return presi;
}

bool ServerScriptato::AttendiByte(qsizetype quanti, int millisecondi)
{
    return Eventi::AttendiFinche([this, quanti] { return ricevuti_.size() >= quanti; }, millisecondi);
}

bool ServerScriptato::ArrivaQualcosa(int millisecondi)
{
    const qsizetype prima = ricevuti_.size();
    Eventi::Attendi(millisecondi);
    // What the client sends on its own time, which the test has said to pass over, is no answer.
    QByteArray nuovi = ricevuti_.mid(prima);
    for (const QByteArray& tollerato : tollerati_)
        nuovi.replace(tollerato, QByteArray());
    return !nuovi.isEmpty();
}

void ServerScriptato::Invia(const QByteArray& dati)
{
    if (cliente_)
        cliente_->write(dati);
}

void ServerScriptato::SospendiLettura()
{
    sospeso_ = true;
    // A full buffer makes Qt stop reading the socket; 0 would mean no limit.
    if (cliente_)
        cliente_->setReadBufferSize(1);
}

void ServerScriptato::RiprendiLettura()
{
    sospeso_ = false;
    if (cliente_) {
        cliente_->setReadBufferSize(0);
        // Called by hand, because bytes already buffered may have had their readyRead while Leggi
        // was ignoring it.
        Leggi();
    }
}

void ServerScriptato::Chiudi()
{
    if (!cliente_)
        return;
    ChiudiInOrdine(cliente_);
}

void ServerScriptato::Reimposta()
{
    if (!cliente_)
        return;
    // Closing with a zero linger time sends a reset instead of the orderly close.
    const linger subito{1, 0};
    // Must come before abort, which gives up the descriptor.
    setsockopt(static_cast<int>(cliente_->socketDescriptor()), SOL_SOCKET, SO_LINGER, &subito, sizeof subito);
    cliente_->abort();
}

void ServerScriptato::Ferma()
{
    // Read before close, after which the port is reported as 0; a second call therefore leaves the
    // held socket alone.
    const quint16 porta = server_.serverPort();
    server_.close();
    if (porta != 0 && portaTenuta_ < 0) {
        portaTenuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int riuso = 1;
        // The accepted link may still have this port as its local end, which could make the bind
        // fail without the option.
        setsockopt(portaTenuta_, SOL_SOCKET, SO_REUSEADDR, &riuso, sizeof riuso);
        sockaddr_in indirizzo{};
        indirizzo.sin_family = AF_INET;
        indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        indirizzo.sin_port = htons(porta);
        ::bind(portaTenuta_, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo);
    }
    if (cliente_) {
        cliente_->disconnect(this);
        cliente_->abort();
        cliente_->deleteLater();
        cliente_ = nullptr;
    }
}

void ServerScriptato::NuovoCliente()
{
    // One signal may stand for several waiting connections; the last one taken stays as cliente_.
    while (QTcpSocket* nuovo = server_.nextPendingConnection()) {
        if (cliente_) {
            cliente_->disconnect(this);
            cliente_->abort();
            cliente_->deleteLater();
        }
        cliente_ = nuovo;
        ++clienti_;
        // The script is not cleared: steps still unmatched are awaited from the new client.
        ricevuti_.clear();
        daConfrontare_.clear();
        // What was meant for the client before goes with it.
        FermaGocce();
        daInondare_ = 0;
        inondaA_ = nullptr;
        if (chiudiAllAccesso_ > 0) {
            --chiudiAllAccesso_;
            // What the client sends meanwhile is read and dropped.
            connect(nuovo, &QIODevice::readyRead, nuovo, [nuovo] { nuovo->readAll(); });
            ChiudiInOrdine(nuovo);
            continue;
        }
        if (sospeso_)
            cliente_->setReadBufferSize(1);
        connect(cliente_, &QIODevice::readyRead, this, &ServerScriptato::Leggi);
        connect(cliente_, &QIODevice::bytesWritten, this, &ServerScriptato::Riempi);
    }
}

void ServerScriptato::Sgocciola(const QByteArray& dati, int millisecondi)
{
    daGocciolare_ = dati;
    gocciolati_ = 0;
    gocciolaA_ = cliente_;
    // The first byte leaves after one full interval. With 3 bytes every 100 ms they go at 100, 200
    // and 300, and the tick at 400 stops the timer.
    gocce_.start(millisecondi);
}

void ServerScriptato::FermaGocce()
{
    gocce_.stop();
    gocciolaA_ = nullptr;
}

void ServerScriptato::Goccia()
{
    if (cliente_ != gocciolaA_ || !Collegato() || gocciolati_ >= daGocciolare_.size()) {
        FermaGocce();
        return;
    }
    cliente_->write(daGocciolare_.mid(gocciolati_, 1));
    ++gocciolati_;
}

void ServerScriptato::Inonda(qint64 totale, const QByteArray& modello)
{
    // Chunks of about 64 KB, whole copies of the pattern so that it repeats unbroken.
    const qsizetype copie = std::max<qsizetype>(1, 65536 / std::max<qsizetype>(1, modello.size()));
    // A pattern of 1000 bytes gives 65 copies, 65000 bytes; one longer than 65536 is taken once.
    // The inner max avoids dividing by zero for an empty pattern.
    pezzoInondazione_ = modello.repeated(copie);
    daInondare_ = totale;
    inondati_ = 0;
    inondaA_ = cliente_;
    Riempi();
}

void ServerScriptato::Riempi()
{
    if (!cliente_ || cliente_ != inondaA_ || !Collegato())
        return;
    // A few chunks queued at most: the next ones go as the link takes these.
    while (daInondare_ > 0 && cliente_->bytesToWrite() < 4 * pezzoInondazione_.size()) {
        // With chunks of 65000 a total of 150000 goes as 65000, 65000 and 20000.
        const qsizetype n = static_cast<qsizetype>(std::min<qint64>(daInondare_, pezzoInondazione_.size()));
        // A link the client has left takes nothing more.
        if (cliente_->write(n == pezzoInondazione_.size() ? pezzoInondazione_ : pezzoInondazione_.left(n)) != n) {
            daInondare_ = 0;
            return;
        }
        daInondare_ -= n;
        inondati_ += n;
    }
}

void ServerScriptato::Leggi()
{
    if (!cliente_ || sospeso_)
        return;
    const QByteArray arrivati = cliente_->readAll();
    if (arrivati.isEmpty())
        return;
    ricevuti_ += arrivati;
    daConfrontare_ += arrivati;
    // Before the signal, so that whoever hears Arrivati finds the script already advanced.
    Confronta();
    emit Arrivati();
}

void ServerScriptato::Confronta()
{
    while (!copione_.empty() && !daConfrontare_.isEmpty()) {
        const Passo& passo = copione_.front();
        bool passato = false;
        for (const QByteArray& tollerato : tollerati_) {
            // A step that itself expects a tolerated message must receive it, not have it passed
            // over.
            if (passo.messaggio.startsWith(tollerato))
                continue;
            if (daConfrontare_.startsWith(tollerato)) {
                daConfrontare_.remove(0, tollerato.size());
                passato = true;
                break;
            }
            // Part of one that may still be on its way.
            if (tollerato.startsWith(daConfrontare_) && !passo.messaggio.startsWith(daConfrontare_))
                return;
        }
        if (passato)
            continue;
        const qsizetype n = std::min(passo.messaggio.size(), daConfrontare_.size());
        // Only the common length is compared: for AA BB CC, an arrived AA waits for more, while AA
        // BC is noted at once.
        if (daConfrontare_.left(n) != passo.messaggio.left(n)) {
            discrepanze_ << QStringLiteral("atteso %1, arrivato %2")
                                .arg(QString::fromLatin1(passo.messaggio.toHex(' ')),
                                     QString::fromLatin1(daConfrontare_.left(passo.messaggio.size()).toHex(' ')));
            // The step is given up without its reply, and the next one is compared from the byte
            // after those dropped.
            daConfrontare_.remove(0, n);
            copione_.pop_front();
            continue;
        }
        if (n < passo.messaggio.size())
            return;
        daConfrontare_.remove(0, n);
        // Copied because passo refers into the queue and dies with pop_front.
        const QByteArray risposta = passo.risposta;
        copione_.pop_front();
        if (!risposta.isEmpty())
            Invia(risposta);
    }
}
