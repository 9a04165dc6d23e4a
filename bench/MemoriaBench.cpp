// The memory of the client just after the login: logged in to the demonstration server with the
// lobby open (in the Hall; "--sala N" moves to room N first, 3 being the busy ranked room), the peak
// resident memory (VmHWM) and what is resident now, split into the heap the allocator holds and the
// rest (code, Qt's pictures and fonts mapped, thread stacks). Goal: a peak under 60 MB. The client
// runs in this process, as the program would; the server runs in a process of its own.
#include "bench/ClienteInSala.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "platform/Eventi.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <malloc.h>

namespace {

// A "Vm…" line of /proc/self/status in MB.
double Stato(const char* voce)
{
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray nome = QByteArray(voce) + ':';
    for (const QByteArray& riga : stato.readAll().split('\n'))
        if (riga.startsWith(nome))
            return riga.mid(nome.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir casa;
    ClienteInSala::PreparaCartelle(casa, false);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList argomenti = QCoreApplication::arguments();
    int16_t sala = 1;
    if (const qsizetype i = argomenti.indexOf(QStringLiteral("--sala")); i >= 0 && i + 1 < argomenti.size())
        sala = static_cast<int16_t>(argomenti[i + 1].toInt());

    ClienteInSala cliente;
    if (!cliente.Accedi(casa, "bench_memoria", QStringLiteral("Misura"),
                        sala == 1 ? QStringList{} : QStringList{QStringLiteral("--chat-sala"), QStringLiteral("2000")}))
        return 1;
    if (sala != 1) {
        Generale::CreaPac(Generale::StanzaCorrente, Generale::AzioneClient::PacVaiStanza, {int(sala)});
        for (int i = 0; i < 100 && Generale::StanzaCorrente != sala; ++i)
            Eventi::Attendi(50);
        if (Generale::StanzaCorrente != sala) {
            std::fprintf(stderr, "bench_memoria: the room change did not come\n");
            return 1;
        }
    }
    // The lobby's first lists, avatars and repaints.
    Eventi::Attendi(2000);
    const struct mallinfo2 heap = mallinfo2();
    std::printf("After the login, lobby open in room %d:\n", sala);
    std::printf("  peak resident (VmHWM): %.1f MB (goal: under 60 MB)\n", Stato("VmHWM"));
    std::printf("  resident now (VmRSS): %.1f MB: anonymous %.1f MB, files %.1f MB\n", Stato("VmRSS"),
                Stato("RssAnon"), Stato("RssFile"));
    std::printf("  heap in use %.1f MB of %.1f MB held (mmapped blocks %.1f MB)\n", heap.uordblks / 1048576.0,
                (heap.arena + heap.hblkhd) / 1048576.0, heap.hblkhd / 1048576.0);
    std::fflush(stdout);
    cliente.Chiudi();
    return 0;
}
