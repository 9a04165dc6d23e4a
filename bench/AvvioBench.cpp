// From exec to the hello: how long the client takes from being started to its first message
// arriving at a game server on 127.0.0.1, side by side with a bare Qt Widgets program's time from
// exec to its first shown window, in the same run and on the same display. Both are started several
// times, alternately, and the medians are compared. Goal: a ratio of at most 1.5.
//
// The client runs with folders of its own (settings, cache, runtime), so the user's settings are
// left alone; like any starting copy it asks other running copies of itself to end.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Ripetizioni = 7;
constexpr int AttesaMassima = 30000;
const QByteArray Saluto = QByteArray::fromHex("080000000100" "0f27");

double Mediana(std::vector<double> valori)
{
    std::sort(valori.begin(), valori.end());
    return valori[valori.size() / 2];
}

QProcessEnvironment Ambiente(const QTemporaryDir& casa)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), casa.filePath(QStringLiteral("config")));
    ambiente.insert(QStringLiteral("XDG_CACHE_HOME"), casa.filePath(QStringLiteral("cache")));
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), casa.filePath(QStringLiteral("runtime")));
    ambiente.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    if (!ambiente.contains(QStringLiteral("DISPLAY")) && !ambiente.contains(QStringLiteral("WAYLAND_DISPLAY")) &&
        !ambiente.contains(QStringLiteral("QT_QPA_PLATFORM")))
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return ambiente;
}

// Milliseconds from start to the bare window's first paint; -1 when it did not come.
double TempoFinestra(const QString& programma, const QProcessEnvironment& ambiente)
{
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    QElapsedTimer orologio;
    orologio.start();
    processo.start(programma, {});
    while (processo.state() != QProcess::NotRunning || processo.bytesAvailable() > 0) {
        if (processo.canReadLine() && processo.readLine().startsWith("MOSTRATA")) {
            const double ms = orologio.nsecsElapsed() / 1e6;
            processo.waitForFinished(AttesaMassima);
            return ms;
        }
        if (orologio.elapsed() > AttesaMassima)
            break;
        processo.waitForReadyRead(50);
    }
    processo.kill();
    processo.waitForFinished();
    return -1;
}

// Milliseconds from start to the client's hello at the server; -1 when it did not come.
double TempoSaluto(const QString& programma, const QProcessEnvironment& ambiente, QTcpServer& server)
{
    QProcess client;
    client.setProcessEnvironment(ambiente);
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer orologio;
    orologio.start();
    client.start(programma, {});
    double ms = -1;
    QTcpSocket* collegato = nullptr;
    QByteArray arrivati;
    while (orologio.elapsed() < AttesaMassima && client.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The event loop may have taken the connection or its bytes already: waiting for more
        // would then wait for what has come.
        if (!collegato && (server.hasPendingConnections() || server.waitForNewConnection(5)))
            collegato = server.nextPendingConnection();
        if (collegato && (collegato->bytesAvailable() > 0 || collegato->waitForReadyRead(5))) {
            arrivati += collegato->readAll();
            if (arrivati.startsWith(Saluto)) {
                ms = orologio.nsecsElapsed() / 1e6;
                break;
            }
        }
    }
    client.kill();
    client.waitForFinished();
    delete collegato;
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QDir cartella(QCoreApplication::applicationDirPath());
    const QString client = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA "/tessimora");
    const QString minima = cartella.filePath(QStringLiteral("finestra_minima"));

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "bench_avvio: no free port on 127.0.0.1\n");
        return 1;
    }
    QTemporaryDir casa;
    QDir().mkpath(casa.filePath(QStringLiteral("config/Tessimora")));
    QDir().mkpath(casa.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(casa.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile debug(casa.filePath(QStringLiteral("config/Tessimora/debug.ini")));
    if (!debug.open(QIODevice::WriteOnly))
        return 1;
    debug.write("[Connessione]\r\nIP=127.0.0.1\r\nPorta=" + QByteArray::number(server.serverPort()) + "\r\n");
    debug.close();
    const QProcessEnvironment ambiente = Ambiente(casa);

    std::vector<double> saluti;
    std::vector<double> finestre;
    for (int i = 0; i < Ripetizioni; ++i) {
        const double f = TempoFinestra(minima, ambiente);
        const double s = TempoSaluto(client, ambiente, server);
        if (f < 0 || s < 0) {
            std::fprintf(stderr, "bench_avvio: run %d did not complete (window %.1f ms, hello %.1f ms)\n", i, f, s);
            return 1;
        }
        finestre.push_back(f);
        saluti.push_back(s);
    }
    const double saluto = Mediana(saluti);
    const double finestra = Mediana(finestre);
    std::printf("Bare Qt window, exec to first shown window: %.1f ms (median of %d)\n", finestra, Ripetizioni);
    std::printf("Tessimora, exec to the hello at the server:   %.1f ms (median of %d)\n", saluto, Ripetizioni);
    std::printf("Ratio: %.2f (goal: at most 1.5)\n", saluto / finestra);
    return 0;
}
