/*
 * Runs the Python FTP server as a child process and learns from its standard output which ports it
 * listens on. The constructor blocks until the three ports are known, the child stops talking or
 * the deadline passes; a failure leaves its reason in errore_ and porta_ at 0, which is what
 * Avviato tests. The host methods only format the stored ports, so they mean something only after
 * a successful start.
 */
#include "tests/support/ServerFtpLocale.h"

#include <QDeadlineTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString Indirizzo(quint16 porta)
{
    return QStringLiteral("127.0.0.1:%1").arg(porta);
}

} // namespace

ServerFtpLocale::ServerFtpLocale()
{
    // Debian's pyftpdlib belongs to the system interpreter, which may not be the python3 on PATH.
    processo_.setProgram(QStringLiteral("/usr/bin/python3"));
    processo_.setArguments({QStringLiteral(TESSIMORA_SERVER_FTP), QStringLiteral("--radice"), radice_.Percorso(),
                            QStringLiteral("--utente"), Utente(), QStringLiteral("--password"), Password()});
    // Keeps error output away from the port lines, and lets it be quoted alone when the start
    // fails.
    processo_.setProcessChannelMode(QProcess::SeparateChannels);
    processo_.start();
    if (!processo_.waitForStarted(10000)) {
        errore_ = QStringLiteral("/usr/bin/python3 non parte: ") + processo_.errorString();
        return;
    }
    const QDeadlineTimer scadenza(15000);
    quint16 porta = 0;
    while (!scadenza.hasExpired() && (porta == 0 || portaSenzaMlsd_ == 0 || portaMuta_ == 0)) {
        // Lines already buffered are taken first; waiting is only for new data, and for no longer
        // than what remains of the 15 seconds.
        if (!processo_.canReadLine() && !processo_.waitForReadyRead(static_cast<int>(scadenza.remainingTime())))
            break;
        while (processo_.canReadLine()) {
            const QList<QByteArray> parti = processo_.readLine().trimmed().split(' ');
            // A port line is two words, so "FTP 2121" sets porta to 2121; lines of another shape
            // are skipped.
            if (parti.size() != 2)
                continue;
            const auto numero = static_cast<quint16>(parti.at(1).toUInt());
            if (parti.at(0) == "FTP")
                porta = numero;
            else if (parti.at(0) == "LIST")
                portaSenzaMlsd_ = numero;
            else if (parti.at(0) == "MUTO")
                portaMuta_ = numero;
        }
    }
    if (porta == 0 || portaSenzaMlsd_ == 0 || portaMuta_ == 0) {
        errore_ = QStringLiteral("il server FTP non ha dato le sue porte: ") +
                  QString::fromLocal8Bit(processo_.readAllStandardError());
        return;
    }
    // Set last, so that Avviato turns true only once the three ports have arrived.
    porta_ = porta;
}

ServerFtpLocale::~ServerFtpLocale()
{
    // The id is 0 when no process is running, and then there is nothing to stop. Otherwise the
    // server gets five seconds to end on SIGTERM before SIGKILL.
    const qint64 pid = processo_.processId();
    if (pid > 0) {
        ::kill(static_cast<pid_t>(pid), SIGTERM);
        if (!processo_.waitForFinished(5000)) {
            ::kill(static_cast<pid_t>(pid), SIGKILL);
            processo_.waitForFinished(5000);
        }
    }
}

QString ServerFtpLocale::Host() const
{
    return Indirizzo(porta_);
}

QString ServerFtpLocale::HostSenzaMlsd() const
{
    return Indirizzo(portaSenzaMlsd_);
}

QString ServerFtpLocale::HostMuto() const
{
    return Indirizzo(portaMuta_);
}

QString ServerFtpLocale::HostRifiutato()
{
    // A port the system has just handed out and taken back: nobody listens there.
    const int presa = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0 from the zeroed structure, which asks bind for a free one; getsockname then
    // writes the chosen port back here in network byte order.
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lunghezza = sizeof(indirizzo);
    ::bind(presa, reinterpret_cast<sockaddr*>(&indirizzo), sizeof(indirizzo));
    ::getsockname(presa, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza);
    ::close(presa);
    return Indirizzo(ntohs(indirizzo.sin_port));
}
