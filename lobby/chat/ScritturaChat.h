// What the lobby's chat panes share, the public chat's grids and the private pane alike: a line
// with its time written into the next row of a one-column grid, wrapped into one taller row,
// coloured and kept in view unless the user scrolled away, with a cap on the rows kept; and the
// line the user typed made ready for the wire and sent only over a live link.
#pragma once

#include <QColor>
#include <QString>
#include <QTime>

#include <cstdint>

class Griglia;
class ModelloGriglia;

namespace ScritturaChat {

// The longest line a user sends: what a chat line of the server holds.
inline constexpr qsizetype LunghezzaMassima = 255;
// The lines a pane keeps: hours of a busy room. Beyond them the oldest line goes.
inline constexpr int32_t RigheMassime = 1000;

// The colours of the lines: the user's own, then the others' alternating.
inline const QColor ColoreProprio(0, 0, 0);
inline const QColor ColorePari(0, 105, 50);
inline const QColor ColoreDispari(0, 50, 155);
// The users grid's columns the panes read: the nick and the user kind.
inline constexpr int32_t ColonnaNick = 1;
inline constexpr int32_t ColonnaTipo = 12;
// The lowest user kind of the staff: moderators.
inline constexpr int Moderatore = 4;

// Where a pane stands: the row the next line goes to, and the lines written since it was emptied
// (the alternation of the colours goes by them, not by the rows kept).
struct Conteggio
{
    int32_t righe = 0;
    int64_t scritte = 0;
};

// Gives a grid the look of a chat pane: one column of wrapped text, words too long for the cell
// broken, the newest line painted in its own colour rather than as a selection, no lines between
// the rows.
void PreparaPannello(Griglia& griglia);

// The time in the form the panes show it, a blank, then the text.
QString ConOra(const QTime& ora, const QString& testo);

// Writes `riga` into the next row in `colore`: the row as tall as the wrapped line, the view left
// where it was, then the new row brought into view unless `scorsa`. At the cap the oldest line
// goes first. False when the line could not be written: the counter then stays where it was.
bool Scrivi(Griglia& griglia, Conteggio& conteggio, const QString& riga, const QColor& colore, bool scorsa);

// Brings the whole of row `riga` into view, or its top when it alone is taller than the grid.
void TieniInVista(Griglia& griglia, int32_t riga);

// The user has scrolled the grid away from its last line, the row before `righe`.
bool Scorsa(const Griglia& griglia, int32_t righe);

// Back to one empty row, the counter at 0.
void Svuota(Griglia& griglia, Conteggio& conteggio);

// Every written row takes the height its line needs in the grid's present font; the newest stays
// in view unless `scorsa`.
void Riadatta(Griglia& griglia, const Conteggio& conteggio, bool scorsa);

// The typed text as it goes out: control characters out, at most LunghezzaMassima characters.
// Blanks are kept: a line of spaces is a line.
QString RigaDaInviare(const QString& scritta);

// A line can go out now: logged in over a connected link. Otherwise what was typed stays where it
// is, to be sent once the link is back.
bool PuoInviare();

} // namespace ScritturaChat
