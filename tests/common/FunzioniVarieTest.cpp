/*
 * Exercises small helpers shared by the windows: sorting a grid by a click on its header, filling
 * a header row, sizing labels, the file dialog and the lookup of table slots. The sorting tests
 * share one small grid and the lists that OrdinaGriglia reads and updates, so each click starts
 * from the state the previous one left. The dialog tests rely on timers set beforehand, because
 * opening a file blocks until the dialog closes.
 */
#include "common/FunzioniVarie.h"

#include "common/Generale_Tavoli.h"
#include "common/commonDialog.h"
#include "common/modDpiRes.h"
#include "platform/Griglia.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/ErroriAttesi.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A list grid as the lobby keeps it: a header row 18 px high, three columns of 100 px, and a
// fixed number of rows of which the first `righe` - 1 hold data.
class Ordinamento : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With no fixed column, column 0 holds data and can be sorted like the others.
        g.SetFixedCols(0);
        g.SetCols(3);
        g.SetRows(8);
        // A column of -1 sets the width of all three, so column n runs from n × 100 to (n + 1) ×
        // 100.
        g.SetColWidth(-1, 100);
        g.SetRowHeight(0, 18);
        // The names mix upper and lower case and the numbers differ in length: compared as text,
        // "100" would come before "12" and "3", so a wrong kind of comparison shows in the order.
        const char* dati[][3] = {{"Bruno", "12", "b"}, {"anna", "3", "a"}, {"Carla", "100", "c"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                g.SetTextMatrix(r + 1, c, QString::fromLatin1(dati[r][c]));
    }
    QStringList Nomi() const { return {g.TextMatrix(1, 0), g.TextMatrix(2, 0), g.TextMatrix(3, 0)}; }
    // The default of 4 rows counts the header and the three rows of data. The other rows of the
    // grid are empty and lie outside the sort.
    void Clic(double x, double y, bool mantieni = false, int32_t righe = 4)
    {
        FunzioniVarie::OrdinaGriglia(g, x, y, righe, discendenti, tipi, colonna, mantieni);
    }

    ModelloGriglia g;
    // One flag and one kind per column: kind 3 compares text without regard to case, kind 2
    // compares numbers. The -1 in colonna means that no column has been sorted yet.
    QList<bool> discendenti = {false, false, false};
    QList<uint8_t> tipi = {3, 2, 3};
    int32_t colonna = -1;
};

TEST_F(Ordinamento, IlPrimoClicOrdinaDiscendenteIlSecondoAscendente)
{
    // x = 150 falls in column 1 and y = 5 in the header. The flag is flipped before it is used, so
    // from false the first sort is descending and the second ascending.
    Clic(150, 5);
    EXPECT_EQ(colonna, 1);
    EXPECT_EQ(Nomi(), QStringList({"Carla", "Bruno", "anna"})); // 100, 12, 3
    EXPECT_TRUE(discendenti[1]);
    Clic(150, 5);
    EXPECT_EQ(Nomi(), QStringList({"anna", "Bruno", "Carla"}));
    EXPECT_FALSE(discendenti[1]);
    // The empty rows under the data stay where they are.
    EXPECT_TRUE(g.TextMatrix(4, 0).isEmpty());
}

TEST_F(Ordinamento, RiordinareMantenendoNonCambiaIlVerso)
{
    Clic(50, 5); // column 0, text without case, descending
    EXPECT_EQ(Nomi(), QStringList({"Carla", "Bruno", "anna"}));
    g.SetTextMatrix(1, 0, QStringLiteral("Zeno"));
    g.SetTextMatrix(3, 0, QStringLiteral("Dario"));
    // With mantieni set, the column sorted last is sorted again in the same direction. An ordinary
    // click would have flipped the flag and put Bruno first.
    Clic(0, 0, true);
    EXPECT_EQ(colonna, 0);
    EXPECT_EQ(Nomi(), QStringList({"Zeno", "Dario", "Bruno"}));
    EXPECT_TRUE(discendenti[0]);
}

TEST_F(Ordinamento, OltreLUltimaColonnaEQuestaAContare)
{
    // The three columns end at 300, so 1000 lies beyond them and counts as the last column.
    Clic(1000, 5);
    EXPECT_EQ(colonna, 2);
    Clic(200, 5); // on the edge between columns 1 and 2
    EXPECT_EQ(colonna, 1);
}

TEST_F(Ordinamento, SottoLIntestazioneOConPocheRigheNonCambiaNulla)
{
    // The header covers y from 0 to 17, so 18 is already below it. In the second click the
    // position is good, but one row means a header and no data.
    Clic(150, 18);
    Clic(150, 5, false, 1);
    EXPECT_EQ(colonna, -1);
    EXPECT_EQ(Nomi(), QStringList({"Bruno", "anna", "Carla"}));
    EXPECT_EQ(discendenti, QList<bool>({false, false, false}));
}

TEST_F(Ordinamento, UnaSolaRigaNonSiOrdinaMaLaSelezioneSiRimette)
{
    // With a single data row the column is recorded, but the flag is not flipped. The selection
    // still goes back to row 1 across all columns, and the grid scrolls up from row 3.
    g.SetTopRow(3);
    Clic(150, 5, false, 2);
    EXPECT_EQ(colonna, 1);
    EXPECT_FALSE(discendenti[1]);
    EXPECT_EQ(Nomi(), QStringList({"Bruno", "anna", "Carla"}));
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(g.ColSel(), 2);
    EXPECT_EQ(g.TopRow(), 1);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.RowSel(), 1);
}

TEST_F(Ordinamento, DopoLOrdineSonoSelezionateLeRigheIntere)
{
    g.SetTopRow(5);
    Clic(150, 5);
    // The selection runs from the first to the last data row, 1 to 3, and leaves out the empty
    // rows below.
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.RowSel(), 3);
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(g.ColSel(), 2);
    EXPECT_EQ(g.TopRow(), 1);
}

TEST_F(Ordinamento, TabelleCortePortanoAllErroreDIndice)
{
    // There is a kind for column 0 alone, so a click on column 1 looks past the end of the list.
    // Likewise the header row needs one text for each of the three columns, and two are too few.
    tipi = {3};
    EXPECT_EQ(NumeroErrore([&] { Clic(150, 5); }), Errori::IndiceFuoriIntervallo);
    EXPECT_EQ(NumeroErrore([&] {
                  FunzioniVarie::RiempiRigaGriglia(g, {QStringLiteral("a"), QStringLiteral("b")});
              }),
              Errori::IndiceFuoriIntervallo);
    FunzioniVarie::RiempiRigaGriglia(g, {QStringLiteral("Nickname"), QStringLiteral("Punti"), QString()});
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Nickname"));
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Punti"));
}

TEST(Etichette, LAltezzaPiuGrandeResta)
{
    QLabel etichetta;
    etichetta.setWordWrap(true);
    int piuAlta = 0;
    FunzioniVarie::ImpostaEtichetta(&etichetta, piuAlta, 105, QStringLiteral("Breve"));
    // The label is made 5 px narrower than the width passed: 105 gives 100.
    EXPECT_EQ(etichetta.width(), 100);
    const int una = piuAlta;
    EXPECT_GT(una, 0);
    // piuAlta is a running maximum carried from call to call. The long text wraps and raises it;
    // the short one after it must leave it alone.
    FunzioniVarie::ImpostaEtichetta(&etichetta, piuAlta, 105,
                                    QStringLiteral("Un nome di torneo lungo abbastanza da andare a capo"));
    EXPECT_GT(piuAlta, una * 2);
    const int due = piuAlta;
    FunzioniVarie::ImpostaEtichetta(&etichetta, piuAlta, 105, QStringLiteral("Breve"));
    EXPECT_EQ(piuAlta, due);
}

TEST(FinestraFile, IlFiltroACoppie)
{
    using Coppie = QList<QPair<QString, QString>>;
    const Coppie attese = {{QStringLiteral("Immagini"), QStringLiteral("*.jpg;*.png")},
                           {QStringLiteral("Tutti"), QStringLiteral("*.*")}};
    EXPECT_EQ(commonDialog::CoppieFiltro(QStringLiteral("Immagini|*.jpg;*.png|Tutti|*.*")), attese);
    // A closing bar does not start another pair, so both spellings of the filter give the same
    // list.
    EXPECT_EQ(commonDialog::CoppieFiltro(QStringLiteral("Immagini|*.jpg;*.png|Tutti|*.*|")), attese);
    EXPECT_TRUE(commonDialog::CoppieFiltro(QString()).isEmpty());
}

TEST(FinestraFile, SceltaEAnnullo)
{
    CartellaTemporanea dir;
    const QString scelto = dir.Scrivi(QStringLiteral("foto.png"), "png");
    dir.Scrivi(QStringLiteral("note.txt"), "txt");
    // ApriFile runs its own event loop until the dialog closes, so this has to be scheduled before
    // the call and runs while the dialog is open.
    QTimer::singleShot(100, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves just this lambda, with the dialog still open. The second timer is
        // what ends the wait then.
        ASSERT_NE(dialogo, nullptr);
        EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Apri file"));
        EXPECT_EQ(dialogo->nameFilters().first(), QStringLiteral("Immagini (*.jpg *.png)"));
        // What the user types in the file name box.
        auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nome, nullptr);
        nome->setText(QStringLiteral("foto.png"));
        // accept is protected in QFileDialog but public in QDialog, hence the cast. The call is
        // virtual and still runs the file dialog's own version.
        static_cast<QDialog*>(dialogo)->accept();
    });
    // Whatever happens above, the dialog does not stay open.
    QTimer::singleShot(3000, [] {
        if (auto* dialogo = QApplication::activeModalWidget())
            dialogo->close();
    });
    EXPECT_EQ(commonDialog::ApriFile(dir.Percorso(), QStringLiteral("Immagini|*.jpg;*.png|"),
                                     QStringLiteral("Apri file"), nullptr),
              scelto);
    // Closing without a choice counts as cancelling, and the result is an empty string.
    QTimer::singleShot(100, [] {
        if (auto* dialogo = QApplication::activeModalWidget())
            dialogo->close();
    });
    // A folder that does not exist here opens the home folder instead.
    EXPECT_EQ(commonDialog::ApriFile(QStringLiteral("C:\\"), QStringLiteral("Immagini|*.jpg"),
                                     QStringLiteral("Apri file"), nullptr),
              QString());
}

TEST(Schermo, IPuntiPerPolliceSiLeggonoUnaVolta)
{
    EXPECT_EQ(modDpiRes::LeggiDPI(), 96);
}

TEST(SlotTavoli, LIndiceDiUnTavolo)
{
    // Two slots hold the same id on purpose: the search returns the lower one, 2, and finds 7 once
    // slot 2 is freed. Id 0 stands for the lobby, which has a slot of its own.
    Generale::IDTavoli[2] = 4711;
    Generale::IDTavoli[7] = 4711;
    EXPECT_EQ(Generale::IndiceTavolo(0), Generale::SlotLobby);
    EXPECT_EQ(Generale::IndiceTavolo(4711), 2);
    EXPECT_EQ(Generale::IndiceTavolo(12), Generale::SlotNessuno);
    Generale::IDTavoli[2] = -1;
    EXPECT_EQ(Generale::IndiceTavolo(4711), 7);
    // The array is shared by the whole process, so the slot is freed again for other tests.
    Generale::IDTavoli[7] = -1;
    // Free slots hold -1: that id is no table.
    EXPECT_EQ(Generale::IndiceTavolo(-1), Generale::SlotNessuno);
}

} // namespace
