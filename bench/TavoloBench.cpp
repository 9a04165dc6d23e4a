// What it measures: opening table windows on a logged-in client, offscreen at 1920 x 1080.
// - The time from the server's "open this table" message to the window's first complete paint, for
//   the first window of the deck and the median of the later ones (goals: under 40 ms and under
//   15 ms); these tables exist only in the message, so each window is closed again at once.
// - The memory of table windows at the demonstration server's own tables, each watched with its
//   people, its state and, once full, its game: resident memory with one table open, with ten open
//   (goal: under 200 MB resident for the whole client; also given once the first-visit tip that
//   each window shows in a box of its own is closed) and after nine of them are closed again
//   (goal: within 10 % of the one-table figure). Freed memory that the allocator still holds is
//   handed back before each count, so that what is counted is what the client keeps.
// The client runs in this process, the demonstration server in a process of its own. "--volte N"
// opens N windows for the timing instead of 15.
#include "bench/ClienteInSala.h"
#include "cards/superficie/SuperficieCarte.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "common/ServiziTavoli.h"
#include "platform/Eventi.h"
#include "protocol/Generale_Ricezione.h"
#include "table/frmBurraco.h"
#include "ui/frmMsgBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

double MegabytePicco()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024.0;
}

void Appendi(QByteArray& m, uint32_t valore, int byte)
{
    for (int i = 0; i < byte; ++i)
        m.append(static_cast<char>(valore >> (8 * i) & 0xFF));
}

// Message 58 for a four-player relax table: game 2, 30 s a move, 4 players, 3 hands, relax,
// no pinelle; written out byte by byte as the server sends it.
QByteArray ApriTavolo(int32_t id)
{
    QByteArray m;
    Appendi(m, 23, 4);
    m.append('\0');
    m.append("\x05\x07", 2);
    Appendi(m, static_cast<uint32_t>(id), 4);
    Appendi(m, 58, 2);
    m.append("\x02\x1E\x04", 3);
    Appendi(m, 3, 2);
    m.append('\x01');
    Appendi(m, 0, 4);
    return m;
}

// Paints of the window's surface, counted by an event filter.
class Vernici : public QObject
{
public:
    int quante = 0;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint)
            ++quante;
        return QObject::eventFilter(oggetto, evento);
    }
};

// Opens table `id` and waits for its surface's first paint; the milliseconds it took, -1 if none.
double Apri(int32_t id)
{
    QElapsedTimer orologio;
    orologio.start();
    Generale::LeggiPac(ApriTavolo(id));
    const uint8_t slot = Generale::IndiceTavolo(id);
    if (slot >= Generale::NumeroSlotTavoli)
        return -1;
    auto* finestra = qobject_cast<frmBurraco*>(Generale::FinestreTavolo[slot].data());
    if (!finestra)
        return -1;
    Vernici vernici;
    finestra->picTavolo()->installEventFilter(&vernici);
    const bool dipinta = Eventi::AttendiFinche([&vernici] { return vernici.quante > 0; }, 5000);
    const double ms = orologio.nsecsElapsed() / 1e6;
    finestra->picTavolo()->removeEventFilter(&vernici);
    return dipinta ? ms : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir casa;
    const auto app = ClienteInSala::Applicazione(argc, argv, casa, true);
    const int volte = ClienteInSala::Volte(15, 2);

    ClienteInSala cliente;
    if (!cliente.Accedi(casa, "bench_tavolo", QStringLiteral("Misura"),
                        {QStringLiteral("--pausa"), QStringLiteral("300"), QStringLiteral("--chat"),
                         QStringLiteral("3000"), QStringLiteral("--chat-sala"), QStringLiteral("0"),
                         QStringLiteral("--privati"), QStringLiteral("0")}))
        return 1;
    Eventi::Attendi(500);
    if (!ClienteInSala::VersoUnTavolo("bench_tavolo"))
        return 1;

    // The timing: each window opened alone and closed again.
    std::vector<double> tempi;
    for (int k = 0; k < volte; ++k) {
        const int32_t id = 9000 + k;
        const double ms = Apri(id);
        if (ms < 0) {
            std::fprintf(stderr, "bench_tavolo: table %d did not open or paint\n", id);
            return 1;
        }
        tempi.push_back(ms);
        ClienteInSala::ChiudiTavolo(id);
    }
    const double primo = tempi.front();
    std::vector<double> altri(tempi.begin() + 1, tempi.end());
    std::sort(altri.begin(), altri.end());
    const double mediana = altri[altri.size() / 2];
    std::printf("Opening a table window, message to first paint, 1920 x 1080 offscreen: first %.1f ms (goal: under "
                "40 ms), later windows of the same deck median %.1f ms over %zu (goal: under 15 ms)\n",
                primo, mediana, altri.size());

    ClienteInSala::RiprendiLettura();
    // The memory: one table, ten tables, one again; the listed tables of the demonstration server,
    // watched from the Hall; the full ones deal and play, their players moving every 0.3 s and
    // chatting.
    const std::vector<int32_t> primo1 = {101};
    const std::vector<int32_t> altri9 = {102, 103, 104, 105, 106, 107, 108, 109, 110};
    if (!ClienteInSala::GuardaTavoli("bench_tavolo", primo1))
        return 1;
    // The arriving players fill the free seats, one a second, and the full table deals.
    Eventi::Attendi(5000);
    const double uno = ClienteInSala::MegabyteResidenti();
    if (!ClienteInSala::GuardaTavoli("bench_tavolo", altri9))
        return 1;
    // The arriving players fill the free seats, one a second, and the full tables deal.
    Eventi::Attendi(5000);
    const double dieciGrezzi = ClienteInSala::MegabyteResidenti(false);
    const double dieci = ClienteInSala::MegabyteResidenti();
    const double picco = MegabytePicco();
    // Each table window shows its first-visit tip in a box of its own; a player closes them.
    int suggerimenti = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmMsgBox*>(w) && w->isVisible()) {
            w->close();
            ++suggerimenti;
        }
    Eventi::Attendi(500);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double senzaSuggerimenti = ClienteInSala::MegabyteResidenti();
    if (!ClienteInSala::LasciaTavoli("bench_tavolo", altri9))
        return 1;
    Eventi::Attendi(5000);
    const double dopo = ClienteInSala::MegabyteResidenti();
    std::printf("Memory: one table %.1f MB resident; ten tables %.1f MB resident (%.1f MB before the allocator "
                "hands back freed memory; goal: under 200 MB), peak %.1f MB; with the %d first-visit tips closed "
                "%.1f MB\n",
                uno, dieci, dieciGrezzi, picco, suggerimenti, senzaSuggerimenti);
    std::printf("Memory after closing nine: %.1f MB, %+.1f %% of the one-table figure (goal: within 10 %%)\n", dopo,
                100.0 * (dopo - uno) / uno);
    ClienteInSala::LasciaTavoli("bench_tavolo", primo1);
    cliente.Chiudi();
    return 0;
}
