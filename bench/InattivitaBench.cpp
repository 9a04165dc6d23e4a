// The client at rest: logged in with the lobby open in a busy room (the ranked room, whose users
// chat every two seconds) and the link up to the demonstration server, how much processor time it
// uses in 60 s (goal: under 0.5 % of one core), and its peak memory after the login (goal: under
// 120 MB). The client runs in this process; the server is the demonstration server in a process of
// its own. "--secondi N" measures for N seconds instead of 60; "--hall" stays in the quiet Hall.
#include "bench/ClienteInSala.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "connection/frmMain.h"
#include "platform/Eventi.h"

#include <QApplication>
#include <QElapsedTimer>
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
    QTemporaryDir casa;
    ClienteInSala::PreparaCartelle(casa, false);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    int secondi = 60;
    const QStringList argomenti = QCoreApplication::arguments();
    if (const qsizetype i = argomenti.indexOf(QStringLiteral("--secondi")); i >= 0 && i + 1 < argomenti.size())
        secondi = argomenti[i + 1].toInt();

    const bool hall = argomenti.contains(QStringLiteral("--hall"));
    constexpr int16_t SalaAffollata = 3;

    ClienteInSala cliente;
    if (!cliente.Accedi(casa, "bench_inattivita", QStringLiteral("Misura"),
                        hall ? QStringList{} : QStringList{QStringLiteral("--chat-sala"), QStringLiteral("2000")}))
        return 1;
    frmMain* principale = cliente.principale;
    if (!hall) {
        Generale::CreaPac(Generale::StanzaCorrente, Generale::AzioneClient::PacVaiStanza, {int(SalaAffollata)});
        for (int i = 0; i < 100 && Generale::StanzaCorrente != SalaAffollata; ++i)
            Eventi::Attendi(50);
        if (Generale::StanzaCorrente != SalaAffollata) {
            std::fprintf(stderr, "bench_inattivita: the room change did not come\n");
            return 1;
        }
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

    std::printf("Idle with the lobby open in %s, %.0f s: %.3f s of processor time, %.3f %% of one core (goal: under "
                "0.5 %%)%s\n",
                hall ? "the quiet Hall" : "a busy room", trascorsi, usati, 100.0 * usati / trascorsi,
                collegato ? "" : " -- the link did not stay up");
    std::printf("Peak memory after the login: %.1f MB (goal: under 120 MB)\n", memoria);
    cliente.Chiudi();
    return collegato ? 0 : 1;
}
