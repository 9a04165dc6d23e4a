// Start-up cost of the texts: the loader reads every key of the delivered language file, one
// profile read each, before the first window can show. Goal: well under 50 ms, so that the
// start-up window appears at once.
#include "common/DefScritte.h"
#include "common/ServiziPrincipali.h"
#include "common/modGestione.h"
#include "platform/Percorsi.h"
#include "platform/ProfiloIni.h"

#include <benchmark/benchmark.h>

namespace {

void CaricaTutto(benchmark::State& stato)
{
    Percorsi::ImpostaCartellaProgramma(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA));
    DefScritte::Lingua = QStringLiteral("ita");
    for (auto _ : stato) {
        modGestione::CaricaImpostazioni();
        DefScritte::CaricaScritte();
        benchmark::DoNotOptimize(DefScritte::frmMain::SeProblemaPersiste);
    }
}
BENCHMARK(CaricaTutto)->Unit(benchmark::kMillisecond);

void LetturaSingola(benchmark::State& stato)
{
    const QString file = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA "/testi/ita.ini");
    for (auto _ : stato)
        benchmark::DoNotOptimize(ProfiloIni::LeggiStringa(QStringLiteral("frmUploadImmagine"),
                                                          QStringLiteral("FormatoImmagini"), QString(), 1000, file));
}
BENCHMARK(LetturaSingola)->Unit(benchmark::kMicrosecond);

} // namespace
