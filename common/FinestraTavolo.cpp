#include "common/FinestraTavolo.h"

#include "common/Generale_Tavoli.h"
#include "platform/Errore.h"

namespace Generale {

FinestraTavolo& Tavolo(int slot)
{
    if (slot < 0 || slot >= NumeroSlotTavoli)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    QWidget* finestra = FinestreTavolo[slot].data();
    if (!finestra)
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    auto* tavolo = dynamic_cast<FinestraTavolo*>(finestra);
    if (!tavolo)
        throw ErroreVB::Standard(Errori::MembroNonSupportato);
    return *tavolo;
}

} // namespace Generale
