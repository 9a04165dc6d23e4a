// The chat windows' rich-text box: appended lines keep every character as it is, markup included,
// in their own colour and weight, leave the user's selection alone, scroll into view when asked and
// stop at their line cap.
#include "platform/TestoRicco.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// The character format at a position of the box's text.
QTextCharFormat FormatoA(QTextEdit& box, int posizione)
{
    QTextCursor cursore(box.document());
    cursore.setPosition(posizione + 1);
    return cursore.charFormat();
}

TEST(TestoRicco, IMarcatoriRestanoCaratteri)
{
    QTextEdit box;
    const QString righe[] = {
        QStringLiteral("<b>grassetto</b> <img src=x> <a href=\"http://x\">qui</a>"),
        QStringLiteral("&lt; &amp; &#65; {\\rtf1 \\b x\\b0} \\par }{"),
        QStringLiteral("<!-- --> <script>alert(1)</script> <table><tr><td>"),
    };
    for (const QString& riga : righe)
        TestoRicco::AggiungiRiga(&box, riga, Qt::black);
    EXPECT_EQ(box.toPlainText(), righe[0] + QLatin1Char('\n') + righe[1] + QLatin1Char('\n') + righe[2]);
    EXPECT_EQ(box.document()->blockCount(), 3);
    // Nothing became a link, a picture or a table.
    EXPECT_FALSE(box.toHtml().contains(QLatin1String("<a href")));
    EXPECT_FALSE(box.toHtml().contains(QLatin1String("<img")));
    EXPECT_FALSE(box.toHtml().contains(QLatin1String("<table")));
    EXPECT_FALSE(FormatoA(box, 0).isAnchor());
}

TEST(TestoRicco, OgniPezzoHaIlSuoColoreEPeso)
{
    QTextEdit box;
    TestoRicco::AggiungiRiga(&box, {{QStringLiteral("Bob"), QColor(0, 0, 128), true},
                                    {QStringLiteral(": ciao"), QColor(128, 128, 128), false}});
    TestoRicco::AggiungiRiga(&box, QStringLiteral("dopo"), QColor(255, 0, 0));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Bob: ciao\ndopo"));
    EXPECT_EQ(FormatoA(box, 0).foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(FormatoA(box, 0).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatoA(box, 4).foreground().color(), QColor(128, 128, 128));
    EXPECT_EQ(FormatoA(box, 4).fontWeight(), QFont::Normal);
    // The new paragraph takes nothing from the one before.
    EXPECT_EQ(FormatoA(box, 10).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(FormatoA(box, 10).fontWeight(), QFont::Normal);
}

TEST(TestoRicco, LaSelezioneDellUtenteResta)
{
    QTextEdit box;
    box.setReadOnly(true);
    TestoRicco::AggiungiRiga(&box, QStringLiteral("prima riga"), Qt::black);
    QTextCursor selezione = box.textCursor();
    selezione.setPosition(0);
    selezione.setPosition(5, QTextCursor::KeepAnchor);
    box.setTextCursor(selezione);
    TestoRicco::AggiungiRiga(&box, QStringLiteral("seconda riga"), Qt::black);
    EXPECT_EQ(box.textCursor().selectedText(), QStringLiteral("prima"));
}

TEST(TestoRicco, ScorreFinoAllUltimaRiga)
{
    QTextEdit box;
    box.resize(200, 80);
    box.show();
    for (int i = 0; i < 100; ++i) {
        TestoRicco::AggiungiRiga(&box, QStringLiteral("riga %1").arg(i), Qt::black);
        TestoRicco::ScorriInFondo(&box);
    }
    QScrollBar* barra = box.verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    EXPECT_EQ(barra->value(), barra->maximum());
    // The last line is on screen.
    const QRectF ultima = box.document()->documentLayout()->blockBoundingRect(box.document()->lastBlock());
    EXPECT_LE(ultima.bottom() - barra->value(), box.viewport()->height() + 1);
}

TEST(TestoRicco, IlLimiteLasciaAndareLePiuVecchie)
{
    QTextEdit box;
    TestoRicco::LimitaRighe(&box, 3);
    for (int i = 1; i <= 5; ++i)
        TestoRicco::AggiungiRiga(&box, QStringLiteral("riga %1").arg(i), Qt::black);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("riga 3\nriga 4\nriga 5"));
}

TEST(TestoRicco, UnaScatolaSvuotataRicominciaDallaPrimaRiga)
{
    QTextEdit box;
    TestoRicco::AggiungiRiga(&box, QStringLiteral("vecchia"), Qt::black);
    box.clear();
    TestoRicco::AggiungiRiga(&box, QStringLiteral("nuova"), Qt::black);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("nuova"));
    EXPECT_EQ(box.document()->blockCount(), 1);
}

} // namespace
