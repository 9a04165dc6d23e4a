// The chat windows' rich-text box: appended lines keep every character as it is, markup included,
// in their own colour and weight, show from the next pass of the event loop, leave the user's
// selection alone, scroll into view when asked and stop at their line cap, a flood of lines
// included, which the box takes in one edit a batch.
#include "platform/TestoRicco.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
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
    TestoRicco::Completa(&box);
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
    TestoRicco::Completa(&box);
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
    TestoRicco::Completa(&box);
    QTextCursor selezione = box.textCursor();
    selezione.setPosition(0);
    selezione.setPosition(5, QTextCursor::KeepAnchor);
    box.setTextCursor(selezione);
    TestoRicco::AggiungiRiga(&box, QStringLiteral("seconda riga"), Qt::black);
    TestoRicco::Completa(&box);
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
    QCoreApplication::processEvents();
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
    TestoRicco::Completa(&box);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("riga 3\nriga 4\nriga 5"));
    // An undo history would keep every line that went.
    EXPECT_FALSE(box.document()->isUndoRedoEnabled());
}

TEST(TestoRicco, UnaScatolaSvuotataRicominciaDallaPrimaRiga)
{
    QTextEdit box;
    TestoRicco::AggiungiRiga(&box, QStringLiteral("vecchia"), Qt::black);
    TestoRicco::Completa(&box);
    box.clear();
    TestoRicco::AggiungiRiga(&box, QStringLiteral("nuova"), Qt::black);
    TestoRicco::Completa(&box);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("nuova"));
    EXPECT_EQ(box.document()->blockCount(), 1);

    // A line still waiting when the box is emptied goes with what was there.
    TestoRicco::AggiungiRiga(&box, QStringLiteral("in attesa"), Qt::black);
    box.clear();
    TestoRicco::AggiungiRiga(&box, QStringLiteral("dopo"), Qt::black);
    QCoreApplication::processEvents();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("dopo"));

    // Text put in from outside is a line of its own.
    TestoRicco::AggiungiRiga(&box, QStringLiteral("in attesa"), Qt::black);
    box.setPlainText(QStringLiteral("da fuori"));
    TestoRicco::AggiungiRiga(&box, QStringLiteral("dopo"), Qt::black);
    QCoreApplication::processEvents();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("da fuori\ndopo"));
}

TEST(TestoRicco, LaRigaCompareAlGiroSeguenteDegliEventi)
{
    QTextEdit box;
    TestoRicco::AggiungiRiga(&box, QStringLiteral("uno"), Qt::black);
    TestoRicco::AggiungiRiga(&box, QStringLiteral("due"), Qt::black);
    EXPECT_TRUE(box.toPlainText().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("uno\ndue"));
}

// A flood into a box that keeps the last 2,000 lines, shown and following its end: 2,000 + `oltre`
// lines, `perLettura` written in a row before the event loop runs.
struct Inondazione
{
    const char* nome;
    int oltre;
    int perLettura;
    // Waits for the lines to stop instead of asking for the rest at once.
    bool attendi;
};

void PrintTo(const Inondazione& caso, std::ostream* os)
{
    *os << caso.nome;
}

constexpr int Limite = 2000;

QColor ColoreDi(int n)
{
    return QColor(n % 256, (n / 256) % 256, 128);
}

bool GrassettoDi(int n)
{
    return n % 3 == 0;
}

class InondazioneTest : public ::testing::TestWithParam<Inondazione>
{
};

TEST_P(InondazioneTest, RestanoLeUltimeRigheInOrdineEColoriELaVistaInFondo)
{
    const Inondazione& caso = GetParam();
    QTextEdit box;
    box.setReadOnly(true);
    box.resize(300, 200);
    box.show();
    TestoRicco::LimitaRighe(&box, Limite);
    const int totale = Limite + caso.oltre;
    int piuAlte = 0;
    for (int n = 0; n < totale;) {
        for (int k = 0; k < caso.perLettura && n < totale; ++k, ++n) {
            TestoRicco::AggiungiRiga(&box, {{QStringLiteral("nick%1: ").arg(n % 7), ColoreDi(n), GrassettoDi(n)},
                                            {QStringLiteral("riga %1").arg(n), ColoreDi(n + 1), false}});
            TestoRicco::ScorriInFondo(&box);
        }
        QCoreApplication::processEvents();
        piuAlte = std::max(piuAlte, box.document()->blockCount());
    }
    // Past the limit by a block at most while the lines come.
    EXPECT_LE(piuAlte, Limite + Limite / 4);
    if (caso.attendi)
        EXPECT_TRUE(QTest::qWaitFor([&] { return box.document()->blockCount() == Limite; }, 5000));
    else
        TestoRicco::Completa(&box);

    const QTextDocument* documento = box.document();
    ASSERT_EQ(documento->blockCount(), Limite);
    int n = totale - Limite;
    for (QTextBlock blocco = documento->begin(); blocco.isValid(); blocco = blocco.next(), ++n) {
        const QString nick = QStringLiteral("nick%1: ").arg(n % 7);
        ASSERT_EQ(blocco.text(), nick + QStringLiteral("riga %1").arg(n));
        QTextCursor cursore(blocco);
        cursore.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(cursore.charFormat().foreground().color(), ColoreDi(n)) << n;
        EXPECT_EQ(cursore.charFormat().fontWeight(), GrassettoDi(n) ? QFont::Bold : QFont::Normal) << n;
        cursore.setPosition(blocco.position() + int(nick.size()) + 1);
        EXPECT_EQ(cursore.charFormat().foreground().color(), ColoreDi(n + 1)) << n;
        EXPECT_EQ(cursore.charFormat().fontWeight(), QFont::Normal) << n;
    }
    QCoreApplication::processEvents();
    QScrollBar* barra = box.verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    EXPECT_EQ(barra->value(), barra->maximum());
    const QRectF ultima = documento->documentLayout()->blockBoundingRect(documento->lastBlock());
    EXPECT_LE(ultima.bottom() - barra->value(), box.viewport()->height() + 1);
}

INSTANTIATE_TEST_SUITE_P(TestoRicco, InondazioneTest,
                         ::testing::Values(Inondazione{"UnaRigaOltre", 1, 100, true},
                                           Inondazione{"UnaLetturaAllaVolta", 5000, 100, true},
                                           Inondazione{"UnaRigaAllaVolta", 700, 1, true},
                                           Inondazione{"UnaLetturaPiuGrandeDelLimite", 5000, 3000, true},
                                           Inondazione{"AppenaFinitaSenzaAttendere", 1234, 100, false}),
                         [](const ::testing::TestParamInfo<Inondazione>& info) {
                             return std::string(info.param.nome);
                         });

// Dropping one line at the top moves and lays out every line under it again: a read of many lines
// past the limit is taken in one edit for the new lines and one for the oldest going, not one or
// two a line.
TEST(TestoRicco, UnaLetturaOltreIlLimiteEUnaModificaSola)
{
    QTextEdit box;
    box.resize(300, 200);
    box.show();
    TestoRicco::LimitaRighe(&box, Limite);
    for (int n = 0; n < Limite + Limite / 4; ++n)
        TestoRicco::AggiungiRiga(&box, QStringLiteral("riga %1").arg(n), Qt::black);
    QCoreApplication::processEvents();
    int modifiche = 0;
    QObject::connect(box.document(), &QTextDocument::contentsChange, &box, [&] { ++modifiche; });
    for (int n = 0; n < 300; ++n) {
        TestoRicco::AggiungiRiga(&box, QStringLiteral("nuova %1").arg(n), Qt::black);
        TestoRicco::ScorriInFondo(&box);
    }
    QCoreApplication::processEvents();
    EXPECT_LE(modifiche, 2);
    EXPECT_EQ(box.document()->lastBlock().text(), QStringLiteral("nuova 299"));
}

} // namespace
