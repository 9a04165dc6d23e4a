// The ten table slots of the general module: the window of each open table, its result window,
// its table id and whether it is being closed, and the slot the next table takes. The table
// windows fill them; every folder reads them.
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
extern QPointer<QWidget> GratzTavolo[NumeroSlotTavoli];    // the slot's result window, none until made
// The slot the next opened table takes: always a free one, or 10 when all ten are taken. The windows
// that start a table refuse an eleventh by testing it for 10.
extern int NumeroTavoliAperti;

// The slot of a table id: 10 for the lobby's id 0, the first slot holding the id, else 255 (also
// for -1, the id of a free slot).
uint8_t IndiceTavolo(int32_t idTavolo);

// The lowest free slot, 10 when none is free.
uint8_t TrovaSlotLibero();

// Whether any slot holds a table that is not being closed: a room change asks the user first.
bool TavoliAperti();

// Marks every slot free: no window, table id and state -1, not closing, and the next table takes
// slot 0. It unloads nothing: its callers unload the open windows first.
void AzzeraTavoli();

} // namespace Generale
