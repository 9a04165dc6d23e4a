// What it measures: the client at rest, logged in with the lobby open in a busy room (the ranked
// room, whose users chat every two seconds) and the link up to the demonstration server: how much
// processor time it uses in 60 s (goal: under 0.5 % of one core), and its peak memory after the
// login (goal: under 120 MB); then the same 60 s again with ten of the server's tables open as
// well, watched, their people seated and nobody moving (goal: under 0.5 % of one core). The client
// runs in this process; the server is the demonstration server in a process of its own.
// "--secondi N" measures for N seconds instead of 60; "--hall" stays in the quiet Hall; "--senza-
// tavoli" leaves out the ten tables.
#include "bench/ClienteInSala.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "connection/frmMain.h"
#include "platform/Eventi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>
#include <utility>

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
    const auto app = ClienteInSala::Applicazione(argc, argv, casa, false);
    const int secondi = static_cast<int>(ClienteInSala::Numero("--secondi", 60));
    const QStringList argomenti = QCoreApplication::arguments();

    const bool hall = argomenti.contains(QStringLiteral("--hall"));
    constexpr int16_t SalaAffollata = 3;

    ClienteInSala cliente;
    if (!cliente.Accedi(
            casa, "bench_inattivita", QStringLiteral("Misura"),
            // The tables' players think ten minutes, so that no hand is dealt while
            // the client rests, and keep quiet.
            QStringList{QStringLiteral("--pausa"), QStringLiteral("600000"), QStringLiteral("--chat"),
                        QStringLiteral("0")} +
                (hall ? QStringList{} : QStringList{QStringLiteral("--chat-sala"), QStringLiteral("2000")})))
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
    // The processor time the client uses while it waits `secondi`, and the seconds that went by.
    const auto misura = [secondi] {
        const double prima = SecondiProcessore();
        QElapsedTimer orologio;
        orologio.start();
        Eventi::Attendi(secondi * 1000);
        return std::pair{SecondiProcessore() - prima, orologio.elapsed() / 1000.0};
    };
    const auto [usati, trascorsi] = misura();
    const bool collegato = principale->wskClient().State() == 7 && Generale::flgLoggato;

    std::printf("Idle with the lobby open in %s, %.0f s: %.3f s of processor time, %.3f %% of one core (goal: under "
                "0.5 %%)%s\n",
                hall ? "the quiet Hall" : "a busy room", trascorsi, usati, 100.0 * usati / trascorsi,
                collegato ? "" : " -- the link did not stay up");
    std::printf("Peak memory after the login: %.1f MB (goal: under 120 MB)\n", memoria);

    bool collegatoConTavoli = true;
    if (!argomenti.contains(QStringLiteral("--senza-tavoli"))) {
        if (!ClienteInSala::GuardaTavoli("bench_inattivita", {101, 102, 103, 104, 105, 106, 107, 108, 109, 110}))
            return 1;
        // The arriving players fill the free seats, one a second; then the tables rest.
        Eventi::Attendi(5000);
        const auto [usatiConTavoli, trascorsiConTavoli] = misura();
        collegatoConTavoli =
            principale->wskClient().State() == 7 && Generale::flgLoggato && Generale::NumeroTavoliAperti == 10;
        std::printf("Idle with the lobby open in %s and ten tables open, %.0f s: %.3f s of processor time, %.3f %% "
                    "of one core (goal: under 0.5 %%)%s\n",
                    hall ? "the quiet Hall" : "a busy room", trascorsiConTavoli, usatiConTavoli,
                    100.0 * usatiConTavoli / trascorsiConTavoli,
                    collegatoConTavoli ? "" : " -- the link or a table did not stay");
    }
    cliente.Chiudi();
    return collegato && collegatoConTavoli ? 0 : 1;
}
