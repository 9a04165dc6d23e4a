// The ten table slots of the general module: the window of each open table, its table id and
// whether it is being closed. The table windows fill them; every folder reads them.
#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>

namespace Generale {

inline constexpr int NumeroSlotTavoli = 10;
// What IndiceTavolo gives for the lobby (table id 0) and for a table without a window.
inline constexpr uint8_t SlotLobby = 10;
inline constexpr uint8_t SlotNessuno = 255;

extern QPointer<QWidget> FinestreTavolo[NumeroSlotTavoli]; // none for a free slot
extern int32_t IDTavoli[NumeroSlotTavoli];                 // -1 for a free slot
extern bool flgChiudiTavolo[NumeroSlotTavoli];             // the slot's window is being closed
extern int32_t StatoTavoli[NumeroSlotTavoli];              // -1 for a free slot

// The slot of a table id: 10 for the lobby's id 0, the first slot holding the id, else 255 (also
// for -1, the id of a free slot).
uint8_t IndiceTavolo(int32_t idTavolo);

// Marks every slot free: no window, table id and state -1, not closing. It unloads nothing.
void AzzeraTavoli();

} // namespace Generale
