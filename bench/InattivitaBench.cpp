// The client at rest: logged in with the lobby open and the link up to the demonstration server, how
// much processor time it uses in 60 s (goal: under 0.5 % of one core), and its peak memory after the
// login (goal: under 120 MB). The client runs in this process; the server is the demonstration
// server in a process of its own. "--secondi N" measures for N seconds instead of 60.
#include "app/ServiziProgramma.h"
#include "common/Generale.h"
#include "connection/Generale_Avvio.h"
#include "connection/ProcessRunning.h"
#include "connection/frmMain.h"
#include "platform/Eventi.h"
#include "platform/Percorsi.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace {

double SecondiProcessore()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_utime.tv_sec + uso.ru_stime.tv_sec + (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

double MegabytePicco()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    // Folders of its own, before anything reads them: the user's settings stay as they are.
    QTemporaryDir casa;
    qputenv("XDG_CONFIG_HOME", casa.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", casa.filePath(QStringLiteral("cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", casa.filePath(QStringLiteral("runtime")).toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(casa.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(casa.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    int secondi = 60;
    const QStringList argomenti = QCoreApplication::arguments();
    if (const qsizetype i = argomenti.indexOf(QStringLiteral("--secondi")); i >= 0 && i + 1 < argomenti.size())
        secondi = argomenti[i + 1].toInt();

    QProcess peer;
    peer.start(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA "/tests/peer_dimostrativo"), {QStringLiteral("--porta"),
                                                                                        QStringLiteral("0")});
    if (!peer.waitForReadyRead(10000)) {
        std::fprintf(stderr, "bench_inattivita: the demonstration server did not start\n");
        return 1;
    }
    const QByteArray porta = peer.readLine().trimmed().mid(6);
    QDir().mkpath(casa.filePath(QStringLiteral("config/Tessimora")));
    QFile debug(casa.filePath(QStringLiteral("config/Tessimora/debug.ini")));
    if (!debug.open(QIODevice::WriteOnly))
        return 1;
    debug.write("[Connessione]\r\nIP=127.0.0.1\r\nPorta=" + porta + "\r\n");
    debug.close();

    Percorsi::ImpostaCartellaProgramma(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA));
    // This process is not named after the product and must not end the user's own copy.
    ProcessRunning::ImpostaNomeEseguibile(QStringLiteral("Tessimora"));
    ProcessRunning::ImpostaTerminazione([] {});
    ServiziProgramma servizi;
    servizi.Registra();
    LobbyProvvisoria& lobby = servizi.lobby;
    if (Generale::Main() != Generale::EsitoAvvio::Continua) {
        std::fprintf(stderr, "bench_inattivita: the start-up did not complete\n");
        return 1;
    }
    frmMain* principale = frmMain::Istanza();
    if (!Eventi::AttendiFinche([principale] { return principale->isVisible(); }, 10000)) {
        std::fprintf(stderr, "bench_inattivita: no login window\n");
        return 1;
    }
    principale->txtUserName->setText(QStringLiteral("Misura"));
    principale->txtPassword->setText(QStringLiteral("misura"));
    principale->cmdLogin_Click();
    if (!Eventi::AttendiFinche([&lobby] { return lobby.Finestra() && lobby.Finestra()->isVisible(); }, 10000)) {
        std::fprintf(stderr, "bench_inattivita: the lobby did not open\n");
        return 1;
    }
    Eventi::Attendi(1000);
    const double memoria = MegabytePicco();
    const double prima = SecondiProcessore();
    QElapsedTimer orologio;
    orologio.start();
    Eventi::Attendi(secondi * 1000);
    const double usati = SecondiProcessore() - prima;
    const double trascorsi = orologio.elapsed() / 1000.0;
    const bool collegato = principale->wskClient.State() == 7 && Generale::flgLoggato;

    std::printf("Idle with the lobby open, %.0f s: %.3f s of processor time, %.3f %% of one core (goal: under 0.5 %%)%s\n",
                trascorsi, usati, 100.0 * usati / trascorsi, collegato ? "" : " -- the link did not stay up");
    std::printf("Peak memory after the login: %.1f MB (goal: under 120 MB)\n", memoria);
    principale->ChiudiSferanza0();
    servizi.Ritira();
    peer.kill();
    peer.waitForFinished();
    return collegato ? 0 : 1;
}
