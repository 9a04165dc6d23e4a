// The rich-text box of the chat windows: lines of plain text in colours and bold, appended at the
// end. Text from outside is never read as markup: every character shows as it is.
#pragma once

#include <QColor>
#include <QString>

#include <initializer_list>

class QTextEdit;

namespace TestoRicco {

// One run of a line, in one colour and weight.
struct Pezzo
{
    QString testo;
    QColor colore;
    bool grassetto = false;
};

// Appends a line made of the runs at the end of the box. The lines written before the event loop
// next runs (one read of the link: a flood brings thousands) go in together then, so that the box
// lays itself out once for all of them: the box shows a line from the next pass of the event loop,
// or from Completa. Emptying the box (clear()) drops the lines that wait as well. The user's caret
// and selection in the box stay as they were, and the box does not scroll.
void AggiungiRiga(QTextEdit* box, std::initializer_list<Pezzo> pezzi);
void AggiungiRiga(QTextEdit* box, const QString& testo, const QColor& colore, bool grassetto = false);

// Puts the lines that wait in the box now.
void Completa(QTextEdit* box);

// Brings the last line into view, once the lines that wait are in.
void ScorriInFondo(QTextEdit* box);

// The box keeps its latest `righe` lines and lets the oldest go, so that a chat left open for days
// does not grow without end. While lines keep coming it lets them go a block at a time and may hold
// up to a quarter more; it is back at `righe` once they stop for a moment, or at Completa. It keeps
// no undo history either: that would hold every line it ever had.
void LimitaRighe(QTextEdit* box, int righe);

} // namespace TestoRicco
