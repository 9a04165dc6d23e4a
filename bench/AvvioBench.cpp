// From exec to the hello: how long the client takes from being started to its first message
// arriving at a game server on 127.0.0.1, side by side with a bare Qt Widgets program that shows a
// window, opens a socket to the same server and writes once: its time from exec to its first bytes
// at the server, in the same run and on the same display. Goal: a ratio of at most 1.1.
// From exec to the login window: how long the client takes from being started, against the
// demonstration server, to its login window painted, side by side with a bare Qt Widgets program
// that paints a label, two line edits, two buttons and the login picture. A probe preloaded into
// both programs notes the moment of the first paint. Goal: a ratio of at most 1.2.
// All four are started many times, alternately, and the medians are compared.
// `bench_avvio [rounds [program folder]]` (21 rounds by default, the build's own program folder): a
// copy of another build's folder (the program, its libraries, texts and pictures) is timed alike.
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
#include <ctime>
#include <vector>

namespace {

constexpr int RipetizioniPredefinite = 21;
constexpr int AttesaMassima = 30000;
const QByteArray Saluto = QByteArray::fromHex("080000000100"
                                              "0f27");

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

qint64 Adesso()
{
    timespec adesso{};
    clock_gettime(CLOCK_MONOTONIC, &adesso);
    return qint64(adesso.tv_sec) * 1000000000 + adesso.tv_nsec;
}

// Milliseconds from start to the first paint of the program's window of class `classe`, as the
// preloaded probe notes it; -1 when it did not come.
double TempoPrimaVista(const QString& programma, const QStringList& argomenti, QProcessEnvironment ambiente,
                       const QString& sonda, const char* classe, const QString& file)
{
    QFile::remove(file);
    ambiente.insert(QStringLiteral("LD_PRELOAD"), sonda);
    ambiente.insert(QStringLiteral("SONDA_CLASSE"), QString::fromLatin1(classe));
    ambiente.insert(QStringLiteral("SONDA_FILE"), file);
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processo.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer orologio;
    orologio.start();
    const qint64 inizio = Adesso();
    processo.start(programma, argomenti);
    double ms = -1;
    while (orologio.elapsed() < AttesaMassima && processo.state() != QProcess::NotRunning) {
        processo.waitForFinished(5);
        QFile vista(file);
        if (vista.open(QIODevice::ReadOnly)) {
            ms = (vista.readAll().toLongLong() - inizio) / 1e6;
            break;
        }
    }
    processo.kill();
    processo.waitForFinished();
    return ms;
}

void Stampa(const char* cosa, const std::vector<double>& tempi, int ripetizioni)
{
    std::printf("%s %.1f ms (median of %d, %.1f to %.1f)\n", cosa, Mediana(tempi), ripetizioni,
                *std::min_element(tempi.begin(), tempi.end()), *std::max_element(tempi.begin(), tempi.end()));
}

QProcessEnvironment Casa(const QTemporaryDir& casa, const QByteArray& server)
{
    QDir().mkpath(casa.filePath(QStringLiteral("config/Tessimora")));
    QDir().mkpath(casa.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(casa.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile debug(casa.filePath(QStringLiteral("config/Tessimora/debug.ini")));
    if (debug.open(QIODevice::WriteOnly))
        debug.write("[Connessione]\r\n" + server);
    return Ambiente(casa);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int ripetizioni = argc > 1 ? std::max(1, std::atoi(argv[1])) : RipetizioniPredefinite;
    const QDir cartella(QCoreApplication::applicationDirPath());
    const QString programma = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA);
    const QString client = programma + QStringLiteral("/tessimora");
    const QString minima = cartella.filePath(QStringLiteral("finestra_minima"));
    const QString loginMinima = cartella.filePath(QStringLiteral("finestra_login_minima"));
    const QString sonda = cartella.filePath(QStringLiteral("libsonda_prima_vista.so"));
    const QString sfondo = programma + QStringLiteral("/immagini/sfondologin.png");

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "bench_avvio: no free port on 127.0.0.1\n");
        return 1;
    }
    QProcess peer;
    peer.start(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA "/tests/peer_dimostrativo"),
               {QStringLiteral("--porta"), QStringLiteral("0"), QStringLiteral("--chat-sala"), QStringLiteral("0"),
                QStringLiteral("--privati"), QStringLiteral("0")});
    if (!peer.waitForReadyRead(10000)) {
        std::fprintf(stderr, "bench_avvio: the demonstration server did not start\n");
        return 1;
    }
    const QByteArray portaPeer = peer.readLine().trimmed().mid(6);
    QTemporaryDir casa;
    QTemporaryDir casaLogin;
    const QProcessEnvironment ambiente =
        Casa(casa, "IP=127.0.0.1\r\nPorta=" + QByteArray::number(server.serverPort()) + "\r\n");
    const QProcessEnvironment ambienteLogin = Casa(casaLogin, "IP=127.0.0.1\r\nPorta=" + portaPeer + "\r\n");
    const QString vista = casaLogin.filePath(QStringLiteral("vista"));

    std::vector<double> saluti;
    std::vector<double> finestre;
    std::vector<double> login;
    std::vector<double> loginMinimi;
    const QStringList indirizzo{QStringLiteral("127.0.0.1"), QString::number(server.serverPort())};
    for (int i = 0; i < ripetizioni; ++i) {
        const double f = TempoPrimiByte(minima, indirizzo, ambiente, server, {});
        const double s = TempoPrimiByte(client, {}, ambiente, server, Saluto);
        const double fl = TempoPrimaVista(loginMinima, {sfondo}, ambienteLogin, sonda, "QWidget", vista);
        const double sl = TempoPrimaVista(client, {}, ambienteLogin, sonda, "frmMain", vista);
        if (f < 0 || s < 0 || fl < 0 || sl < 0) {
            std::fprintf(stderr,
                         "bench_avvio: run %d did not complete (window %.1f ms, hello %.1f ms, login window %.1f "
                         "ms, bare login window %.1f ms)\n",
                         i, f, s, sl, fl);
            return 1;
        }
        finestre.push_back(f);
        saluti.push_back(s);
        loginMinimi.push_back(fl);
        login.push_back(sl);
    }
    peer.kill();
    peer.waitForFinished();
    Stampa("Bare Qt window, exec to its first bytes at the server:", finestre, ripetizioni);
    Stampa("Tessimora, exec to the hello at the server:           ", saluti, ripetizioni);
    std::printf("Ratio: %.2f (goal: at most 1.1)\n", Mediana(saluti) / Mediana(finestre));
    Stampa("Bare login window, exec to its first paint:           ", loginMinimi, ripetizioni);
    Stampa("Tessimora, exec to the login window painted:          ", login, ripetizioni);
    std::printf("Ratio: %.2f (goal: at most 1.2)\n", Mediana(login) / Mediana(loginMinimi));
    return 0;
}
