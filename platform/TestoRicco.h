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

// Appends a line made of the runs at the end of the box. The user's caret and selection in the box
// stay as they were, and the box does not scroll.
void AggiungiRiga(QTextEdit* box, std::initializer_list<Pezzo> pezzi);
void AggiungiRiga(QTextEdit* box, const QString& testo, const QColor& colore, bool grassetto = false);

// Brings the last line into view.
void ScorriInFondo(QTextEdit* box);

// The box keeps its latest `righe` lines and lets the oldest go, so that a chat left open for days
// does not grow without end.
void LimitaRighe(QTextEdit* box, int righe);

} // namespace TestoRicco
