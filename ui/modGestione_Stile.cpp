/*
 * Gives a window the shared dialog look in one pass, ignoring a null pointer.
 */
#include "ui/modGestione_Stile.h"

#include "common/modGestione.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/Superficie.h"

namespace modGestione {

void StileFinestra(Superficie* finestra)
{
    if (!finestra)
        return;
    finestra->SetBackColor(ColoreSfondoFinestre);
    ArrotondaAngoli::ArrotondaForm(finestra, 2, 2, ColoreBordo);
    // The width is read once here, so size the window before the call.
    ArrotondaAngoli::RiquadroAngoliAlti(finestra, 0, 0, static_cast<float>(finestra->width()), 40, ColoreBordo);
}

} // namespace modGestione
