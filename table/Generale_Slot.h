// Opening and releasing the table windows of the ten slots: the server's opening messages put a new
// window in the next free slot, a window's unload gives its slot back (later, when the packet being
// read is its own table's), and quitting or logging out asks first while the user plays somewhere.
#pragma once

#include "table/ChiusureTavoli.h"
#include "table/SfondoTavolo.h"

#include <array>
#include <cstdint>
#include <functional>

class frmBurraco;

namespace Generale {

// Opens a window for a table of game 2 or 102 (a tournament table) in slot NumeroTavoliAperti, or
// brings forward the window that already holds the table. Parameters 0 to 6: table id, closing
// condition, seconds per move, players, the seat asked for (taken only with chiediPosto), relax
// flag, points at stake. With all ten slots taken the user is told, and for the answer to the
// user's own request (chiediPosto) the server hears that the user left that table. A failing set-up
// leaves no window behind and its slot free; the failure goes on with "_ApriTavolo" appended.
void ApriTavolo(uint8_t gioco, bool chiediPosto, const std::array<int32_t, 7>& parametri);

// Gives a slot back as its window unloads: true when the slot is free again (or 255 was given),
// false when the release waits for the slot's close timer because the packet being read is this
// slot's own table's. The slot is marked closing in either case.
bool LiberaTavolo(int slot);

// Before quitting (or logging out, with logOut): a user seated as a player at an open table is
// asked first, unless forzato; otherwise the log-out or the leaving runs now.
void ConfermaUscita(bool forzato, bool logOut);

// What ApriTavolo runs as a new window's set-up: the window's own Inizializza unless a test puts
// another in its place (an empty one restores it).
using PreparazioneTavolo = std::function<void(frmBurraco&)>;
void ImpostaPreparazioneTavolo(PreparazioneTavolo preparazione);

} // namespace Generale

// The table services once the table windows exist: the cloth and the cards as before, and the
// opening, the unloading of a slot's window and the leaving check.
class TavoliFinestre : public TavoliSfondo
{
public:
    void ApriTavolo(uint8_t gioco, bool chiediPosto, const std::array<int32_t, 7>& parametri) override;
    void ScaricaTavolo(int slot) override;
    bool RimandaChiusuraTavolo(int slot) override;
    void FermaChiusuraTavolo(int slot) override;
    void FermaChiusureTavoli() override;
    void ConfermaUscita(bool saltaDomanda, bool logOut) override;
    // The card-size dialog (table/frmDimCarte.cpp).
    void MostraDimCarte() override;

public:
    // The slots' close timers.
    ChiusureTavoli Chiusure;
    // The table options window lives above this folder: the program's services add it.
};
