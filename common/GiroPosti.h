// The one seat mapping of a table: the server numbers seats absolutely (0 to players - 1), a
// table window draws them at places (0 at the bottom), and the per-table menu lists a seat as
// item seat + 1. Every procedure that turns a seat into a place, a place into a seat or a seat
// into a menu item goes through here, so the three numberings cannot be mixed.
#pragma once

#include <cstdint>

namespace GiroPosti {

// The place of absolute seat `assoluto` once the seats are turned so that `proprio` (the user's
// own seat) is at the bottom: (assoluto + giocatori - proprio) mod giocatori.
constexpr uint8_t Luogo(int assoluto, int proprio, int giocatori)
{
    return static_cast<uint8_t>(((assoluto - proprio) % giocatori + giocatori) % giocatori);
}

// The absolute seat drawn at place `luogo`: (luogo + proprio) mod giocatori.
constexpr uint8_t Assoluto(int luogo, int proprio, int giocatori)
{
    return static_cast<uint8_t>(((luogo + proprio) % giocatori + giocatori) % giocatori);
}

// The place of a seat as the window draws it now: turned, or the seat itself while not.
constexpr uint8_t LuogoAttuale(int assoluto, int proprio, int giocatori, bool ruotati)
{
    return ruotati ? Luogo(assoluto, proprio, giocatori) : static_cast<uint8_t>(assoluto);
}

// The item of the per-table menu's seat switches (chat, avatar) that stands for a seat.
constexpr int VoceMenu(int assoluto)
{
    return assoluto + 1;
}

static_assert(Luogo(0, 1, 4) == 3 && Luogo(2, 1, 4) == 1 && Luogo(3, 1, 4) == 2 && Luogo(1, 1, 4) == 0);
static_assert(Assoluto(3, 1, 4) == 0 && Assoluto(0, 3, 4) == 3 && Luogo(1, 0, 2) == 1);

} // namespace GiroPosti
