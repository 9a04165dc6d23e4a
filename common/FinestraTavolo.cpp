#include "common/FinestraTavolo.h"

#include "common/Generale_Tavoli.h"
#include "platform/Errore.h"

#include <QtGlobal>

void FinestraTavolo::DisattivaAvatar(int16_t diChi)
{
    qInfo("Tavolo: DisattivaAvatar(%d) su una finestra che non lo ha: nessuna azione.", diChi);
}

uint8_t FinestraTavolo::NumeroGiocatori()
{
    qInfo("Tavolo: NumeroGiocatori chiesto a una finestra che non lo ha: nessuno.");
    return 0;
}

void FinestraTavolo::AttivaChiudiTavolo()
{
    qInfo("Tavolo: chiusura chiesta a una finestra che non la prevede: nessuna azione.");
}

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
