/*
 * Gives monotonic milliseconds counted from the first request, the clock's resolution, and
 * durations multiplied by a process-wide scale that leaves the clock itself unchanged.
 */
#include "platform/Orologio.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <time.h>

namespace Orologio {

namespace {

double scalaTempi = 1.0;

} // namespace

int64_t Millisecondi()
{
    static const QElapsedTimer avvio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return avvio.elapsed();
}

int32_t RisoluzioneMinima()
{
    timespec passo{};
    if (clock_getres(CLOCK_MONOTONIC, &passo) != 0)
        return -1;
    const int64_t nanosecondi = static_cast<int64_t>(passo.tv_sec) * 1000000000 + passo.tv_nsec;
    // Rounds up to whole milliseconds: 1 ns gives 1, 4000001 ns gives 5.
    return static_cast<int32_t>(std::max<int64_t>(1, (nanosecondi + 999999) / 1000000));
}

int Tempo(int millisecondi)
{
    // Never below 1: at scale 0.1, 50 becomes 5 and 3 becomes 1.
    return std::max(1, static_cast<int>(std::lround(millisecondi * scalaTempi)));
}

void ImpostaScalaTempi(double scala)
{
    scalaTempi = scala;
}

} // namespace Orologio
