/*
 * Tests the grid in two layers: the model alone, for sorting, selection, index errors and row
 * editing, and then the widget that draws the model and feeds it mouse and wheel input. Sorting
 * works on the rows from Row to RowSel, with the columns from Col to ColSel as keys, so the tests
 * set the selection before the sort code. The widget tests share a fixture with fixed row and
 * column sizes, which lets them compute pixel positions by hand.
 */
#include "platform/Griglia.h"

#include "tests/support/ErroriAttesi.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Reads a column from top to bottom, starting below the fixed rows so that the header stays out of
// the comparison.
QStringList Colonna(const ModelloGriglia& g, int32_t colonna)
{
    QStringList testi;
    for (int32_t r = g.FixedRows(); r < g.Rows(); ++r)
        testi << g.TextMatrix(r, colonna);
    return testi;
}

void Riempi(ModelloGriglia& g, const QStringList& testi)
{
    // One row more than the texts, since row 0 is the header; text i therefore goes to row i + 1.
    // Column 1 keeps the original position and shows where a row came from after a sort.
    g.SetRows(static_cast<int32_t>(testi.size()) + 1);
    for (qsizetype i = 0; i < testi.size(); ++i) {
        g.SetTextMatrix(static_cast<int32_t>(i) + 1, 0, testi[i]);
        g.SetTextMatrix(static_cast<int32_t>(i) + 1, 1, QString::number(i));
    }
}

void SelezionaTutto(ModelloGriglia& g, int32_t colonna)
{
    g.SetCol(colonna);
    // SetRow pulls RowSel back to the same row, so the end of the range has to be set after it.
    g.SetRow(1);
    g.SetRowSel(g.Rows() - 1);
}

TEST(Griglia, ICodiciDiOrdinamento)
{
    // The mix separates the modes: as text "10" comes before "9", as numbers after it. "abc"
    // precedes "Abd" when case is ignored and follows it in the exact modes, where capitals come
    // first.
    const QStringList righe = {"10", "9", "abc", "Abd", "", "2.5", "b"};
    struct Caso
    {
        int codice;
        QStringList atteso;
    } casi[] = {
        {OrdinamentoGriglia::GenericoCrescente, {"2.5", "9", "10", "", "abc", "Abd", "b"}},
        {OrdinamentoGriglia::GenericoDecrescente, {"b", "Abd", "abc", "", "10", "9", "2.5"}},
        // Texts without a number read as 0 and keep their order among themselves.
        {OrdinamentoGriglia::NumericoCrescente, {"abc", "Abd", "", "b", "2.5", "9", "10"}},
        {OrdinamentoGriglia::NumericoDecrescente, {"10", "9", "2.5", "abc", "Abd", "", "b"}},
        {OrdinamentoGriglia::TestoCrescente, {"", "10", "2.5", "9", "abc", "Abd", "b"}},
        {OrdinamentoGriglia::TestoDecrescente, {"b", "Abd", "abc", "9", "2.5", "10", ""}},
        {OrdinamentoGriglia::TestoEsattoCrescente, {"", "10", "2.5", "9", "Abd", "abc", "b"}},
        {OrdinamentoGriglia::TestoEsattoDecrescente, {"b", "abc", "Abd", "9", "2.5", "10", ""}},
    };
    for (const Caso& c : casi) {
        // A new grid for each code, so that no case starts from the order left by the one before.
        ModelloGriglia g;
        g.SetCols(2);
        Riempi(g, righe);
        SelezionaTutto(g, 0);
        g.SetSort(c.codice);
        EXPECT_EQ(Colonna(g, 0), c.atteso) << "codice " << c.codice;
    }
}

TEST(Griglia, SiOrdinanoSoloLeRigheSelezionateEOgniRigaPortaConSeLeSueCelle)
{
    ModelloGriglia g;
    g.SetCols(2);
    Riempi(g, {"z", "c", "b", "a", "y"});
    // Row 2 holds "c". Sorting rows 2 to 4 turns c, b, a into a, b, c, so its colour and height
    // must turn up on row 4, while "z" and "y" outside the range stay put.
    g.SetCellForeColor(2, 0, QColor(Qt::red));
    g.SetRowHeight(2, 40);
    g.SetCol(0);
    g.SetRow(2);
    g.SetRowSel(4);
    g.SetSort(OrdinamentoGriglia::TestoCrescente);
    EXPECT_EQ(Colonna(g, 0), QStringList({"z", "a", "b", "c", "y"}));
    EXPECT_EQ(Colonna(g, 1), QStringList({"0", "3", "2", "1", "4"}));
    EXPECT_EQ(g.CellForeColor(4, 0), QColor(Qt::red));
    EXPECT_EQ(g.RowHeight(4), 40);
    EXPECT_FALSE(g.CellForeColor(2, 0).has_value());
}

TEST(Griglia, LeChiaviVannoDaColAColSel)
{
    ModelloGriglia g;
    g.SetCols(3);
    g.SetRows(4);
    // Column 0 decides first and column 1 breaks the tie: the row with "a" leads, then b/1 comes
    // before b/2, which gives y, z, x in the last column.
    const char* dati[3][3] = {{"b", "2", "x"}, {"a", "9", "y"}, {"b", "1", "z"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            g.SetTextMatrix(r + 1, c, QString::fromLatin1(dati[r][c]));
    g.SetCol(0);
    g.SetColSel(1);
    g.SetRow(1);
    g.SetRowSel(3);
    g.SetSort(OrdinamentoGriglia::GenericoCrescente);
    EXPECT_EQ(Colonna(g, 2), QStringList({"y", "z", "x"}));
}

TEST(Griglia, CellaCorrenteSelezioneERigaInAlto)
{
    ModelloGriglia g;
    g.SetCols(4);
    g.SetRows(10);
    g.SetRow(3);
    g.SetRowSel(6);
    g.SetCol(1);
    EXPECT_EQ(g.RowSel(), 6); // a new column leaves the rows of the range alone
    EXPECT_EQ(g.ColSel(), 1);
    g.SetColSel(3);
    EXPECT_TRUE(g.Selezionata(6, 3));
    EXPECT_TRUE(g.Selezionata(3, 1));
    EXPECT_FALSE(g.Selezionata(7, 1));
    EXPECT_FALSE(g.Selezionata(4, 0));
    // Setting the row drops the old range: RowSel was 6 and now follows to 5.
    g.SetRow(5);
    EXPECT_EQ(g.RowSel(), 5);

    g.SetTopRow(0);
    EXPECT_EQ(g.TopRow(), 1); // never a fixed row
    g.SetTopRow(8);
    EXPECT_EQ(g.TopRow(), 8);
    // With 5 rows the last index is 4, so both the top row, which was 8, and the current row,
    // which was 5, are pulled back to it.
    g.SetRows(5);
    EXPECT_EQ(g.TopRow(), 4);
    EXPECT_EQ(g.Row(), 4);
}

TEST(Griglia, FuoriDallaGrigliaEUnErroreDIndice)
{
    ModelloGriglia g;
    g.SetCols(2);
    g.SetRows(3);
    // Indexes start at 0, so 3 is the first row beyond a grid of 3 rows, and 2 the first column
    // beyond 2 in the next line.
    EXPECT_EQ(NumeroErrore([&] { g.TextMatrix(3, 0); }), ErroreIndiceGriglia);
    EXPECT_EQ(NumeroErrore([&] { g.SetTextMatrix(0, 2, QStringLiteral("x")); }), ErroreIndiceGriglia);
    EXPECT_EQ(NumeroErrore([&] { g.SetRow(-1); }), ErroreIndiceGriglia);
    EXPECT_EQ(NumeroErrore([&] { g.SetFixedRows(4); }), ErroreIndiceGriglia);
    // An unknown sort code is a bad argument and not a bad index, hence the different error
    // number.
    EXPECT_EQ(NumeroErrore([&] { g.SetSort(9); }), Errori::ChiamataNonValida);
}

TEST(Griglia, RigheAggiunteTolteESvuotate)
{
    ModelloGriglia g;
    g.SetCols(3);
    g.SetRows(2);
    // Tabs split the text into cells, and without an index the row goes to the end. The next call
    // inserts at row 1 and pushes the later rows down, so "a" moves from row 2 to row 3, and back
    // to 2 after the removal.
    g.AddItem(QStringLiteral("a\tb\tc"));
    g.AddItem(QStringLiteral("x\ty"), 1);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("y"));
    EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("c"));
    g.RemoveItem(1);
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("a"));
    g.SetCellPicture(2, 0, QPixmap(4, 4));
    // Empties texts and pictures but keeps the number of rows.
    g.Clear();
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_TRUE(g.TextMatrix(2, 0).isEmpty());
    EXPECT_TRUE(g.CellPicture(2, 0).isNull());
}

class VistaGriglia : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vista.resize(300, 200);
        ModelloGriglia& g = vista.Modello();
        // Without fixed columns column 0 is ordinary data, and x 0 to 99 belongs to it.
        g.SetFixedCols(0);
        g.SetCols(3);
        g.SetRows(20);
        // An index of -1 applies the size to the whole grid. Column c then starts at x = 100 * c
        // and row r at y = 24 * r, the sums behind the pixel positions in the tests below.
        g.SetColWidth(-1, 100);
        g.SetRowHeight(-1, 24);
        g.SetSelectionMode(ModelloGriglia::ModoSelezione::PerRiga);
        for (int32_t r = 1; r < 20; ++r)
            g.SetTextMatrix(r, 0, QStringLiteral("riga %1").arg(r));
    }
    Griglia vista;
};

TEST_F(VistaGriglia, ImmagineETestoNellaStessaCella)
{
    ModelloGriglia& g = vista.Modello();
    g.BackColor = Qt::white;
    g.ForeColor = Qt::black;
    QPixmap rosso(10, 10);
    rosso.fill(Qt::red);
    g.SetColAlignment(0, AllineamentoGriglia::SinistraCentro);
    g.SetTextMatrix(1, 0, QStringLiteral("MMMM"));
    g.SetCellPicture(1, 0, rosso, AllineamentoGriglia::DestraCentro);
    // Moves the selection to row 5, so that row 1 is drawn on its plain white background.
    g.SetRow(5);
    g.SetCol(0);
    g.SetColSel(2);
    const QImage foto = vista.Fotografia();
    // Row 1 lies from y 24 to 47; the picture at the right of column 0, the text at its left.
    EXPECT_EQ(foto.pixel(93, 36) & 0xFFFFFF, 0xFF0000u);
    bool scuro = false;
    // Looks for any dark pixel in the left part of the cell, because the exact shape of the
    // letters depends on the font.
    for (int x = 2; x < 45 && !scuro; ++x)
        for (int y = 26; y < 46 && !scuro; ++y)
            scuro = qGray(foto.pixel(x, y)) < 100;
    EXPECT_TRUE(scuro);
    EXPECT_EQ(foto.pixel(60, 36) & 0xFFFFFF, 0xFFFFFFu);
    // The selected row in the selection colour, the header in the fixed colour.
    EXPECT_EQ(QColor(foto.pixel(250, 5 * 24 + 12)), g.BackColorSel);
    EXPECT_EQ(QColor(foto.pixel(250, 12)), g.BackColorFixed);
}

TEST_F(VistaGriglia, ImmagineEstesaSullaCella)
{
    QPixmap blu(4, 4);
    blu.fill(Qt::blue);
    vista.Modello().SetCellPicture(2, 1, blu, AllineamentoGriglia::Estendi);
    const QImage foto = vista.Fotografia();
    // Row 2 of column 1 covers x 100 to 199 and y 48 to 71. The picture is only 4 x 4, so blue
    // near both opposite corners proves that it was stretched.
    EXPECT_EQ(foto.pixel(101, 49) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(foto.pixel(197, 70) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(VistaGriglia, IlClicSelezionaLaRigaEDiceDove)
{
    QSignalSpy giu(&vista, &Griglia::MouseDown);
    QSignalSpy su(&vista, &Griglia::MouseUp);
    QSignalSpy clic(&vista, &Griglia::Click);
    // y 77 lies in row 3, which covers 72 to 95, and x 150 lies in column 1.
    QTest::mouseClick(vista.viewport(), Qt::LeftButton, {}, QPoint(150, 3 * 24 + 5));
    const ModelloGriglia& g = vista.Modello();
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.RowSel(), 3);
    // In row mode the selection spans columns 0 to 2 wherever the click fell; MouseCol still
    // reports the column under the pointer.
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(g.ColSel(), 2);
    EXPECT_EQ(vista.MouseRow(), 3);
    EXPECT_EQ(vista.MouseCol(), 1);
    ASSERT_EQ(giu.count(), 1);
    // The fourth argument of the signal is the y position, in pixels.
    EXPECT_EQ(giu.at(0).at(3).toInt(), 3 * 24 + 5);
    EXPECT_EQ(su.count(), 1);
    EXPECT_EQ(clic.count(), 1);

    // The header and the right button select nothing.
    QTest::mouseClick(vista.viewport(), Qt::LeftButton, {}, QPoint(150, 5));
    QTest::mouseClick(vista.viewport(), Qt::RightButton, {}, QPoint(150, 6 * 24 + 5));
    EXPECT_EQ(g.Row(), 3);
    // The mouse position follows the right click although the selection did not move.
    EXPECT_EQ(vista.MouseRow(), 6);
}

TEST_F(VistaGriglia, LaRotellaScorreLeRigheELaRigaInAltoSegue)
{
    vista.show();
    QSignalSpy scorre(&vista, &Griglia::Scroll);
    // An angle of -120 is one notch towards the user; it moves the top row from 1 to 4, three
    // rows.
    QWheelEvent rotella(QPointF(50, 50), vista.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(vista.viewport(), &rotella);
    EXPECT_EQ(vista.Modello().TopRow(), 4);
    EXPECT_EQ(scorre.count(), 1);
    // After scrolling, row 4 is drawn right under the header.
    EXPECT_EQ(vista.RigaIn(24 + 2), 4);
    vista.Modello().SetTopRow(1);
    EXPECT_EQ(vista.RigaIn(24 + 2), 1);
}

} // namespace
