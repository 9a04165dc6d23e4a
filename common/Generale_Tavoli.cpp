/*
 * Holds the table slots as parallel arrays, where one index stands for the same table in each.
 * Searching by table id reads IDTavoli, while the search for a free slot reads StatoTavoli, so
 * code that takes or frees a slot must set both.
 */
#include "common/Generale_Tavoli.h"

namespace Generale {

QPointer<QWidget> FinestreTavolo[NumeroSlotTavoli];
int32_t IDTavoli[NumeroSlotTavoli] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
bool flgChiudiTavolo[NumeroSlotTavoli] = {};
int32_t StatoTavoli[NumeroSlotTavoli] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
QPointer<QWidget> GratzTavolo[NumeroSlotTavoli];
int NumeroTavoliAperti = 0;

uint8_t IndiceTavolo(int32_t idTavolo)
{
    if (idTavolo == 0)
        return SlotLobby;
    // -1 marks a free slot: a table id of -1 from the wire names no window.
    if (idTavolo == -1)
        return SlotNessuno;
    for (int i = 0; i < NumeroSlotTavoli; ++i)
        if (IDTavoli[i] == idTavolo)
            return static_cast<uint8_t>(i);
    return SlotNessuno;
}

uint8_t TrovaSlotLibero()
{
    for (int i = 0; i < NumeroSlotTavoli; ++i)
        if (StatoTavoli[i] == -1)
            return static_cast<uint8_t>(i);
    // One past the last index, so a caller must test for it before indexing the arrays.
    return NumeroSlotTavoli;
}

bool TavoliAperti()
{
    for (int i = 0; i < NumeroSlotTavoli; ++i)
        if (IDTavoli[i] > -1 && !flgChiudiTavolo[i])
            return true;
    return false;
}

void AzzeraTavoli()
{
    for (int i = 0; i < NumeroSlotTavoli; ++i) {
        // Assigning null only drops the reference; the widget itself is not deleted.
        GratzTavolo[i] = nullptr;
        FinestreTavolo[i] = nullptr;
        IDTavoli[i] = -1;
        StatoTavoli[i] = -1;
        flgChiudiTavolo[i] = false;
    }
    NumeroTavoliAperti = 0;
}

} // namespace Generale
