/*
 * Asks the platform until it answers nonzero, then keeps that value.
 */
#include "common/modDpiRes.h"

#include "platform/Finestre.h"

namespace modDpiRes {

int32_t LeggiDPI()
{
    static int32_t dpi = 0;
    if (dpi == 0)
        dpi = Finestre::PuntiPerPolliceX();
    return dpi;
}

} // namespace modDpiRes
