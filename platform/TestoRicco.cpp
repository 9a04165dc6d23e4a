#include "platform/TestoRicco.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace TestoRicco {

namespace {

// Set once the box holds a line, even an empty one: every further line starts a paragraph of its own.
const char* const ConRighe = "TestoRicco.conRighe";

} // namespace

void AggiungiRiga(QTextEdit* box, std::initializer_list<Pezzo> pezzi)
{
    if (!box)
        return;
    QTextDocument* documento = box->document();
    // A box emptied by clear() starts again at its first paragraph.
    if (documento->isEmpty() && documento->blockCount() == 1)
        box->setProperty(ConRighe, false);
    QTextCursor cursore(documento);
    cursore.movePosition(QTextCursor::End);
    cursore.beginEditBlock();
    if (box->property(ConRighe).toBool())
        cursore.insertBlock(QTextBlockFormat(), QTextCharFormat());
    for (const Pezzo& pezzo : pezzi) {
        QTextCharFormat formato;
        formato.setForeground(pezzo.colore);
        formato.setFontWeight(pezzo.grassetto ? QFont::Bold : QFont::Normal);
        // insertText never reads markup: tags, entities and braces stay the characters they are.
        cursore.insertText(pezzo.testo, formato);
    }
    cursore.endEditBlock();
    box->setProperty(ConRighe, true);
}

void AggiungiRiga(QTextEdit* box, const QString& testo, const QColor& colore, bool grassetto)
{
    AggiungiRiga(box, {Pezzo{testo, colore, grassetto}});
}

void ScorriInFondo(QTextEdit* box)
{
    if (!box)
        return;
    // The layout of the new line is done first, so that the end is where the line is.
    box->document()->documentLayout()->documentSize();
    QScrollBar* barra = box->verticalScrollBar();
    barra->setValue(barra->maximum());
}

void LimitaRighe(QTextEdit* box, int righe)
{
    if (box)
        box->document()->setMaximumBlockCount(righe);
}

} // namespace TestoRicco
