// The named people of the demonstration server: the players who sit at its tables and come to sit
// down, each with the figures a seat shows, and the regulars who sit at the other listed tables.
// The rooms' users (SaleDimostrative) hold them all, beside many more made up at start.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>

namespace Dimostrazione {

struct Gente
{
    const char* nick;
    uint8_t partite, titolo, abbandoni, tipo, anzianita;
    // The person's chat is on; off, the table says so when the person sits down.
    bool chat = true;
};

// The demonstration players, each with an avatar: games, title, abandonments, user kind, seniority.
inline constexpr Gente Giocatori[] = {
    {"Margherita", 120, 7, 2, 2, 3}, {"Tancredi", 230, 15, 1, 5, 6}, {"Baldassarre", 88, 4, 5, 4, 2},
    {"Gualtiero", 45, 3, 1, 2, 1},   {"Clotilde", 200, 12, 1, 4, 5}, {"Ermenegilda", 160, 10, 2, 3, 4},
    {"Corrado", 60, 5, 3, 2, 2},     {"Filomena", 30, 2, 0, 2, 1},   {"Rodolfo", 95, 6, 4, 3, 3},
};

// The regulars at the other listed tables, without avatars; Dionigi and Oreste keep their chat off.
inline constexpr Gente Habitue[] = {
    {"Annunziata", 140, 8, 1, 2, 4},    {"Bonifacio", 75, 5, 2, 2, 2},  {"Cesira", 210, 14, 0, 3, 6},
    {"Dionigi", 55, 4, 3, 2, 1, false}, {"Eleonora", 180, 11, 1, 2, 5}, {"Fortunato", 20, 1, 4, 1, 0},
    {"Gemma", 99, 6, 1, 2, 3},          {"Ippolito", 130, 9, 2, 4, 4},  {"Letizia", 65, 5, 0, 2, 2},
    {"Manfredi", 240, 18, 1, 2, 6},     {"Nives", 35, 2, 2, 2, 1},      {"Oreste", 150, 10, 3, 2, 4, false},
    {"Pasqualina", 88, 6, 1, 2, 3},     {"Quirino", 12, 0, 0, 1, 0},    {"Rosalba", 170, 12, 2, 2, 5},
    {"Settimio", 45, 3, 1, 2, 1},
};

// A named person by nick, whatever its case; nullptr for anybody else. `avatar` tells whether the
// person has one.
inline const Gente* CercaGente(const QByteArray& nick, bool* avatar = nullptr)
{
    for (const Gente& g : Giocatori)
        if (nick.compare(g.nick, Qt::CaseInsensitive) == 0) {
            if (avatar)
                *avatar = true;
            return &g;
        }
    for (const Gente& g : Habitue)
        if (nick.compare(g.nick, Qt::CaseInsensitive) == 0) {
            if (avatar)
                *avatar = false;
            return &g;
        }
    return nullptr;
}

} // namespace Dimostrazione
