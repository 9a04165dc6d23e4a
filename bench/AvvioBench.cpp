// From exec to the hello: how long the client takes from being started to its first message
// arriving at a game server on 127.0.0.1, side by side with a bare Qt Widgets program that shows a
// window, opens a socket to the same server and writes once: its time from exec to its first bytes
// at the server, in the same run and on the same display. Both are started many times, alternately,
// and the medians are compared. Goal: a ratio of at most 1.1. `bench_avvio [rounds]` (21 by default).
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
#include <cstdlib>
#include <vector>

namespace {

constexpr int RipetizioniPredefinite = 21;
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

// Milliseconds from start to the arrival at `server` of bytes that begin with `attesi` (any bytes
// when empty); -1 when they did not come.
double TempoPrimiByte(const QString& programma, const QStringList& argomenti, const QProcessEnvironment& ambiente,
                      QTcpServer& server, const QByteArray& attesi)
{
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processo.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer orologio;
    orologio.start();
    processo.start(programma, argomenti);
    double ms = -1;
    QTcpSocket* collegato = nullptr;
    QByteArray arrivati;
    while (orologio.elapsed() < AttesaMassima && processo.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The event loop may have taken the connection or its bytes already: waiting for more
        // would then wait for what has come.
        if (!collegato && (server.hasPendingConnections() || server.waitForNewConnection(5)))
            collegato = server.nextPendingConnection();
        if (collegato && (collegato->bytesAvailable() > 0 || collegato->waitForReadyRead(5))) {
            arrivati += collegato->readAll();
            if (!arrivati.isEmpty() && arrivati.startsWith(attesi)) {
                ms = orologio.nsecsElapsed() / 1e6;
                break;
            }
        }
    }
    processo.kill();
    processo.waitForFinished();
    delete collegato;
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int ripetizioni = argc > 1 ? std::max(1, std::atoi(argv[1])) : RipetizioniPredefinite;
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
    const QStringList indirizzo{QStringLiteral("127.0.0.1"), QString::number(server.serverPort())};
    for (int i = 0; i < ripetizioni; ++i) {
        const double f = TempoPrimiByte(minima, indirizzo, ambiente, server, {});
        const double s = TempoPrimiByte(client, {}, ambiente, server, Saluto);
        if (f < 0 || s < 0) {
            std::fprintf(stderr, "bench_avvio: run %d did not complete (window %.1f ms, hello %.1f ms)\n", i, f, s);
            return 1;
        }
        finestre.push_back(f);
        saluti.push_back(s);
    }
    const double saluto = Mediana(saluti);
    const double finestra = Mediana(finestre);
    std::printf("Bare Qt window, exec to its first bytes at the server: %.1f ms (median of %d, %.1f to %.1f)\n",
                finestra, ripetizioni, *std::min_element(finestre.begin(), finestre.end()),
                *std::max_element(finestre.begin(), finestre.end()));
    std::printf("Tessimora, exec to the hello at the server:            %.1f ms (median of %d, %.1f to %.1f)\n",
                saluto, ripetizioni, *std::min_element(saluti.begin(), saluti.end()),
                *std::max_element(saluti.begin(), saluti.end()));
    std::printf("Ratio: %.2f (goal: at most 1.1)\n", saluto / finestra);
    return 0;
}
