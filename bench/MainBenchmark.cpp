// The main of the benchmarks that Google Benchmark runs: offscreen unless the environment names a
// platform of its own (a display of Xvfb's, say), the Qt application the windows and pictures
// need, then the benchmarks the command line picks. A benchmark that counts allocations stops
// first when the count would see none.
#ifdef TESSIMORA_CONTA_ALLOCAZIONI
#include "bench/ContaAllocazioni.h"
#endif

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
#ifdef TESSIMORA_CONTA_ALLOCAZIONI
    if (!ContatoreAttivo())
        return 1;
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
