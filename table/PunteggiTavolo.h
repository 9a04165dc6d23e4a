// The score and outcome arithmetic of a table, apart from the windows: the cells of the hand's score
// table and of the final table in its three forms, the outcome line, where each player's figures go,
// the rematch decision, the table-points labels, the score lines of the information log, the
// end-of-game message read and checked, and the result window's layout. The server computes every
// score; this only arranges what it sends. Sums and products are 32-bit, so a figure that does not
// fit the server's 16 bits is shown as it is rather than failing.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Punteggi {

// Nick by absolute seat.
using Nomi = std::array<QString, 4>;

// The 16 values of a finished hand, 8 per absolute team (element 8t + k is value k of team t): the
// clean, dirty and semi-clean burraco counts, the flags (low four bits: the team closed; high four
// bits: it took its pozzetto), the points left in hand with their sign turned, the points on the
// table, the hand's score and the running total.
using ValoriMano = std::array<int32_t, 16>;

// The values of the score message as the dispatcher reads them: the points in hand get their sign
// turned here, in 32 bits, so even -32768 turns into 32768.
ValoriMano DaMessaggio(std::span<const int16_t> lista);

// The names of a team in row 0: its one player, or its two one above the other.
QString NomeSquadra(const Nomi& nomi, int giocatori, int squadra);

// The 30 cells (3 columns by 10 rows, column after column) of a hand's score table: row names,
// then each team's figures. Row 9 holds `totale0` and `totale1`: the hand's own totals at the end
// of a hand, the final totals at the end of the game.
QStringList CelleMano(const ValoriMano& v, const Nomi& nomi, int giocatori, int32_t totale0, int32_t totale1);
inline QStringList CelleMano(const ValoriMano& v, const Nomi& nomi, int giocatori)
{
    return CelleMano(v, nomi, giocatori, v[7], v[15]);
}

// The end-of-game message once read: the winning team (0, 1, 2 a draw, any other no winner), the
// teams' final totals, the seat that abandoned (255 nobody) and per seat its "VP" value (vp) and
// its prize points (premio).
struct FineDiPartita
{
    uint8_t vincitore = 255;
    std::array<int16_t, 2> totali{};
    uint8_t abbandono = 255;
    std::array<int32_t, 4> vp{};
    std::array<int32_t, 4> premio{};
};

// Reads the whole message (13-byte header first) for a table of `giocatori` (2 or 4) players.
// Nothing for a message too short for its seats or an abandoning seat that is no seat of the table,
// so that the window changes nothing for it.
std::optional<FineDiPartita> LeggiFine(const QByteArray& pac, int giocatori);

// The outcome line of the final table for the user at `posto` (an observer gets "game over").
QString Sottotitolo(const FineDiPartita& fine, int posto, bool osservatore, const Nomi& nomi);

// The final table's three forms, by the columns they have.
enum class Forma { Relax = 3, Torneo = 5, Ordinaria = 7 };
Forma FormaFinale(bool relax, bool torneo);
inline int Colonne(Forma forma)
{
    return static_cast<int>(forma);
}

// The row of a per-player column that holds the seat's entry: with four players a team's two
// players stand one under the other.
int RigaGiocatore(int posto, int giocatori);

// The cells of the final table: the last hand's figures with the final totals in row 9, and
// unless relaxed the per-player columns (separators, prize points, "VP").
QStringList CelleFine(Forma forma, const ValoriMano& ultimaMano, const FineDiPartita& fine, const Nomi& nomi,
                      int giocatori);

// What the end of a game does about a rematch: whether one may follow (the table waits for it)
// and whether the user, who played, is asked. The user watches afterwards in every case.
struct Rivincita
{
    bool attesa = false;
    bool domanda = false;
};
Rivincita DecidiRivincita(uint8_t abbandono, int32_t pinelleInPalio, bool torneo, bool eraGiocatore);

// The two table-points labels, by label (0 above the own melds, 1 above the other side's): the
// caption and whether it shows. A label shows only points above 0.
struct EtichettaPunti
{
    QString testo;
    bool visibile = false;
};
std::array<EtichettaPunti, 2> EtichettePuntiTerra(int32_t quanti0, int32_t quanti1, int posto);

// The score lines the information log gets: a line per player with two players, a team heading,
// its players and its points per team with four; an empty line ends the block.
QString RigheInfo(const Nomi& nomi, int giocatori, int32_t punti0, int32_t punti1);

// The result window's layout, in pixels. Each text is measured by the window; here its size.
struct Misura
{
    int larghezza = 0;
    int altezza = 0;
};
struct Impaginazione
{
    int larghezza = 0;
    int altezza = 0;
    // The top of the grid and the top left corner of every cell, column after column.
    int altoGriglia = 0;
    std::vector<std::array<int, 2>> celle;
    // The close button's top left corner; it is 100 x 20.
    int pulsanteX = 0;
    int pulsanteY = 0;
};
// The title sits at 10 px and the subtitle at 40 px from the top; the grid starts 10 px under the
// subtitle, a column is its widest cell + 20 px wide, a row as tall as its tallest cell. The window
// is as wide as the grid, or 20 px wider than the title or the subtitle when either is wider, and
// tall enough for every laid-out row with the close button 10 px under the grid.
Impaginazione ImpaginaRisultato(Misura titolo, Misura sottotitolo, std::span<const Misura> celle, int colonne,
                                int righe);

inline constexpr int LarghezzaPulsante = 100;
inline constexpr int AltezzaPulsante = 20;

} // namespace Punteggi
