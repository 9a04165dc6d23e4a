// The table surface at 1920 x 1080: a four-player table laid out by the card model after the deal,
// with the pozzetti, the discard pile and six melds (108 card pictures, the cloth with its seats,
// the burraco frames and a drag outline) painted on an image,
// beside a bare painter loop that copies the same pictures to the same places, which is the bound.
// Reports the median and the worst frame and the allocations per frame, counted at malloc so that
// Qt's own count too. Goals: the full repaint within 1.3 times the bare loop and under 2 ms, the
// repaint after one card moves under 0.3 ms, no allocation per frame.
#include "bench/ContaAllocazioni.h"
#include "cards/CaricaCarte.h"
#include "cards/superficie/SuperficieCarte.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/modGestione.h"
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
        panno = TavoloApparecchiato::Panno(Cartella, superficie.size(), tavolo->Posti());
        pittore = std::make_unique<QPainter>(&immagine);
        // Every picture scaled once, before anything is timed.
        superficie.Dipingi(*pittore, superficie.rect());
        superficie.DipingiCambiamenti(*pittore);
    }

    SuperficieCarte superficie;
    std::unique_ptr<TavoloApparecchiato::Tavolo> tavolo;
    QPixmap panno;
    QImage immagine;
    std::unique_ptr<QPainter> pittore;
};

Banco& Tavolo()
{
    static Banco banco;
    return banco;
}

// Times each frame and reports the median, the worst and the allocations per frame.
template <class Frame> void Misura(benchmark::State& stato, Frame frame)
{
    std::vector<double> tempi;
    tempi.reserve(size_t(stato.max_iterations));
    uint64_t allocate = 0;
    for (auto _ : stato) {
        const uint64_t prima = Allocazioni();
        const auto inizio = std::chrono::steady_clock::now();
        frame();
        const auto fine = std::chrono::steady_clock::now();
        allocate += Allocazioni() - prima;
        tempi.push_back(std::chrono::duration<double, std::milli>(fine - inizio).count());
    }
    std::sort(tempi.begin(), tempi.end());
    stato.counters["mediana_ms"] = tempi[tempi.size() / 2];
    stato.counters["peggiore_ms"] = tempi.back();
    stato.counters["allocazioni_per_frame"] = double(allocate) / double(tempi.size());
}

void RidisegnoTotale(benchmark::State& stato)
{
    Banco& b = Tavolo();
    Misura(stato, [&] { b.superficie.Dipingi(*b.pittore, b.superficie.rect()); });
}

// The bound: the cloth and every visible picture copied whole, in stacking order, by a bare loop
// over a list made beforehand.
void CicloNudo(benchmark::State& stato)
{
    Banco& b = Tavolo();
    std::vector<std::pair<QPoint, QPixmap>> figure;
    for (int z = 0; z < b.superficie.NumeroElementi(); ++z) {
        const ElementoSuperficie& e = b.superficie.Elemento(z);
        if (e.Visible() && !e.Figura().isNull())
            figure.emplace_back(e.RettangoloPixel().topLeft(), e.Figura());
    }
    stato.counters["figure"] = double(figure.size());
    Misura(stato, [&] {
        b.pittore->drawPixmap(0, 0, b.panno);
        for (const auto& [dove, figura] : figure)
            b.pittore->drawPixmap(dove, figura);
    });
}

// The last card of the own hand goes up and down again, as a selection raises and lowers it.
void UnaCartaSpostata(benchmark::State& stato)
{
    Banco& b = Tavolo();
    ElementoCarta& carta = b.superficie.Carta(b.tavolo->UltimaDellaMano());
    float passo = -300;
    Misura(stato, [&] {
        carta.SetTop(carta.Top() + passo);
        passo = -passo;
        b.superficie.DipingiCambiamenti(*b.pittore);
    });
}

BENCHMARK(CicloNudo)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RidisegnoTotale)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnaCartaSpostata)->Iterations(20000)->Unit(benchmark::kMicrosecond);

} // namespace
