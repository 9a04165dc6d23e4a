#include "platform/Orologio.h"

#include <QElapsedTimer>

#include <algorithm>
#include <time.h>

namespace Orologio {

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
    return static_cast<int32_t>(std::max<int64_t>(1, (nanosecondi + 999999) / 1000000));
}

} // namespace Orologio
