// Card flights across a 1920 x 1080 table: the dealt four-player table of the surface benchmark,
// one card flying from the top left corner to the bottom right one, and eleven cards sent off
// together as a pozzetto is taken (each leaving when the one before is half way), each frame the flights' step and the
// repaint of what changed, painted on an image. Frames at 16 ms of flight time each, the flight's clock stepped by the
// benchmark. Reports the median and the worst frame and the allocations per frame. Goal: every
// frame under 4 ms.
#include "bench/ContaAllocazioni.h"
#include "cards/CaricaCarte.h"
#include "cards/superficie/SuperficieCarte.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/modGestione.h"
#include "platform/Orologio.h"
#include "platform/Percorsi.h"
#include "tests/cards/TavoloApparecchiato.h"

#include <QPainter>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

const QString Cartella = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA);

struct Banco
{
    Banco() : immagine(1920, 1080, QImage::Format_ARGB32_Premultiplied)
    {
        tavolo = TavoloApparecchiato::ApparecchiaDelProgramma(superficie, Cartella, QSize(1920, 1080));
        pittore = std::make_unique<QPainter>(&immagine);
        superficie.Dipingi(*pittore, superficie.rect());
        superficie.DipingiCambiamenti(*pittore);
        tavolo->ImpostaVelocita(0.2f);
    }

    SuperficieCarte superficie;
    std::unique_ptr<TavoloApparecchiato::Tavolo> tavolo;
    QImage immagine;
    std::unique_ptr<QPainter> pittore;
};

Banco& Tavolo()
{
    static Banco banco;
    return banco;
}

// Flies the cards between two corners, back and forth, one frame per iteration: a new flight
// starts (untimed) whenever the last one has landed.
void Voli(benchmark::State& stato, const std::vector<int>& carte)
{
    Banco& b = Tavolo();
    const float destra = float((1920 - 110) * 15);
    const float basso = float((1080 - 150) * 15);
    bool andata = true;
    int64_t inizio = 0;
    int fotogramma = 0;
    std::vector<double> tempi;
    tempi.reserve(size_t(stato.max_iterations));
    uint64_t allocate = 0;
    for (auto _ : stato) {
        if (b.superficie.NumeroVoli() == 0) {
            stato.PauseTiming();
            for (size_t k = 0; k < carte.size(); ++k) {
                ElementoCarta& carta = b.superficie.Carta(carte[k]);
                const float scarto = float(k) * 300;
                b.tavolo->AnimaCarta(carta, carta.Left(), carta.Top(), andata ? destra - scarto : scarto,
                                     andata ? basso : scarto);
            }
            b.superficie.DipingiCambiamenti(*b.pittore);
            andata = !andata;
            inizio = Orologio::Millisecondi();
            fotogramma = 0;
            stato.ResumeTiming();
        }
        const uint64_t prima = Allocazioni();
        const auto t0 = std::chrono::steady_clock::now();
        b.superficie.AvanzaVoli(inizio + 16 * ++fotogramma);
        b.superficie.DipingiCambiamenti(*b.pittore);
        const auto t1 = std::chrono::steady_clock::now();
        allocate += Allocazioni() - prima;
        tempi.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(tempi.begin(), tempi.end());
    stato.counters["mediana_ms"] = tempi[tempi.size() / 2];
    stato.counters["peggiore_ms"] = tempi.back();
    stato.counters["allocazioni_per_frame"] = double(allocate) / double(tempi.size());
}

void UnaCartaAttraversaIlTavolo(benchmark::State& stato)
{
    Voli(stato, {Tavolo().tavolo->ProssimaCarta});
}

void UndiciCarteDelPozzetto(benchmark::State& stato)
{
    std::vector<int> carte;
    for (int k = 0; k < 11; ++k)
        carte.push_back(Tavolo().tavolo->ProssimaCarta + k);
    Voli(stato, carte);
}

BENCHMARK(UnaCartaAttraversaIlTavolo)->Iterations(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(UndiciCarteDelPozzetto)->Iterations(4000)->Unit(benchmark::kMicrosecond);

} // namespace
