/*
 * Starts a Python child process and reads its standard output line by line. The constructor waits
 * for the line with the port, from which the addresses are built; ProssimoInvio() later takes the
 * reports of finished answers. Both consume the same stream, so a line one of them skips is lost
 * to the other.
 */
#include "tests/support/ServerHttpFlusso.h"

#include <QDeadlineTimer>

#include <signal.h>

ServerHttpFlusso::ServerHttpFlusso()
{
    processo_.setProgram(QStringLiteral("/usr/bin/python3"));
    processo_.setArguments({QStringLiteral(TESSIMORA_SERVER_HTTP_FLUSSO)});
    processo_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processo_.start();
    if (!processo_.waitForStarted(10000)) {
        errore_ = QStringLiteral("/usr/bin/python3 non parte: ") + processo_.errorString();
        return;
    }
    const QDeadlineTimer scadenza(15000);
    while (!scadenza.hasExpired() && porta_ == 0) {
        // Buffered lines are checked first, since waitForReadyRead() waits for new data only.
        if (!processo_.canReadLine() && !processo_.waitForReadyRead(static_cast<int>(scadenza.remainingTime())))
            break;
        // Stopping at the port leaves any later lines to ProssimoInvio(). "HTTP 40123" gives
        // 40123; an unparsable number gives 0 and the wait goes on.
        while (porta_ == 0 && processo_.canReadLine()) {
            const QList<QByteArray> parti = processo_.readLine().trimmed().split(' ');
            if (parti.size() == 2 && parti.at(0) == "HTTP")
                porta_ = static_cast<quint16>(parti.at(1).toUInt());
        }
    }
    if (porta_ == 0)
        errore_ = QStringLiteral("il server HTTP non ha dato la sua porta");
}

ServerHttpFlusso::~ServerHttpFlusso()
{
    // The id is 0 when no process runs, and kill() with 0 would signal the test's own process
    // group.
    const qint64 pid = processo_.processId();
    if (pid > 0) {
        ::kill(static_cast<pid_t>(pid), SIGTERM);
        if (!processo_.waitForFinished(5000)) {
            ::kill(static_cast<pid_t>(pid), SIGKILL);
            processo_.waitForFinished(5000);
        }
    }
}

QString ServerHttpFlusso::Indirizzo(qint64 byte, Forma forma, int stato) const
{
    const char* nome = forma == Forma::Lunghezza ? "lunghezza" : forma == Forma::Chunked ? "chunked" : "chiusura";
    return QStringLiteral("http://127.0.0.1:%1/%2/%3/%4").arg(porta_).arg(byte).arg(QLatin1String(nome)).arg(stato);
}

std::optional<ServerHttpFlusso::Invio> ServerHttpFlusso::ProssimoInvio(int attesa)
{
    const QDeadlineTimer scadenza(attesa);
    for (;;) {
        while (processo_.canReadLine()) {
            const QList<QByteArray> parti = processo_.readLine().trimmed().split(' ');
            if (parti.size() == 3 && parti.at(0) == "INVIATI")
                return Invio{parti.at(1).toLongLong(), parti.at(2) == "COMPLETO"};
        }
        // Checked after the buffered lines, so even an expired wait returns a report already read
        // in.
        if (scadenza.hasExpired() || !processo_.waitForReadyRead(static_cast<int>(scadenza.remainingTime())))
            return std::nullopt;
    }
}
