#include "platform/Orologio.h"

#include <QElapsedTimer>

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

} // namespace Orologio
