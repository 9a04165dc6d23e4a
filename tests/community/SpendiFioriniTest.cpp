// The prize shop of a member logged in to the scripted server: the order of its rows, the prize
// lists written here as bytes reaching the real dispatcher (prices ascending, prizes priced 0 left
// out, filler rows to the grid's bottom or a scroll bar, the selection's colour by the balance, the
// profile unloaded), its layout, and the purchase: the bytes it sends, and the answer that lowers
// the balance and makes a tourist a member.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "community/frmSpendiFiorini.h"
#include "connection/frmMain.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "tests/community/ComunitaDiProva.h"
#include "tests/connection/AmbienteClient.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The numbers 164 and 165 go into the Server() messages the tests send to the client, while 98
// goes into the Client() messages the server's script expects from it.
constexpr int16_t RicListaPremi = 164;
constexpr int16_t RicAcquistoPremio = 165;
constexpr int16_t AcquistaPremio = 98;

// The result is compared exactly, so ConfrontaRighe must answer -1, 0 or 1 and not just a sign. An
// empty id marks a filler. With equal prices the values compare as text: "100" goes before "20"
// because '1' sorts before '2', although 100 is the larger number.
TEST(OrdinePremi, PricesAscendEqualPricesGoByTheValuesTextAndFillersComeLast)
{
    const struct
    {
        const char* nome;
        const char *id1, *prezzo1, *cosa1, *id2, *prezzo2, *cosa2;
        int atteso;
    } casi[] = {
        {"two fillers", "", "", "", "", "", "", 0},
        {"filler then prize", "", "", "", "4", "10", "100", 1},
        {"prize then filler", "4", "10", "100", "", "", "", -1},
        {"cheaper first", "1", "9", "500", "2", "10", "100", -1},
        {"dearer second", "1", "100", "1", "2", "20", "1", 1},
        // By value, not text: "9" is cheaper than "10".
        {"prices as numbers", "1", "10", "1", "2", "9", "1", 1},
        {"equal prices by the value's text", "1", "30", "100", "2", "30", "20", -1},
        {"equal prices, text order", "1", "30", "20", "2", "30", "100", 1},
        {"all equal", "1", "30", "20", "2", "30", "20", 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ConfrontaRighe(QLatin1String(c.id1), QLatin1String(c.prezzo1), QLatin1String(c.cosa1),
                                 QLatin1String(c.id2), QLatin1String(c.prezzo2), QLatin1String(c.cosa2)),
                  c.atteso);
    }
}

class Negozio : public ConComunitaDiProva
{
protected:
    // The layout test replaces the screen's measures. Clearing them here, which GoogleTest does
    // even after a failed ASSERT, keeps them from reaching the tests that follow.
    void TearDown() override
    {
        Finestre::ImpostaSchermoDiProva({}, {});
        ConComunitaDiProva::TearDown();
    }

    // The profile's prize button: the balance, then the list the server answers with.
    frmSpendiFiorini* Lista(int32_t fiorini, const QByteArray& corpo)
    {
        // The balance goes in before the list is sent, because the colour of the first selected
        // row is already decided by it when the list has been shown.
        SpendiFiorini::Finestra().Fiorini = fiorini;
        // Without this a second list in the same test would find the ChiudiProfilo of the first
        // one, and the wait below would end before the new list was handled.
        comunita.chiamate.clear();
        server.Invia(Server(RicListaPremi, corpo));
        EXPECT_TRUE(AttendiFinche([this] { return comunita.chiamate.contains(QStringLiteral("ChiudiProfilo")); }));
        EXPECT_TRUE(SpendiFiorini::Caricata() && SpendiFiorini::Caricata()->isVisible());
        return SpendiFiorini::Caricata();
    }

    // The ids, prices and values of the grid's rows below the header, "-" for a filler.
    static QStringList Righe(const frmSpendiFiorini* n)
    {
        // Row 0 is the header, so the rows start at 1. Column 0 holds the id at width 0: it is
        // never seen on screen but tells a prize from a filler.
        const ModelloGriglia& m = n->grdLista->Modello();
        QStringList r;
        for (int32_t i = 1; i < m.Rows(); ++i)
            r << (m.TextMatrix(i, 0).isEmpty() ? QStringLiteral("-")
                                               : m.TextMatrix(i, 0) + QLatin1Char(' ') + m.TextMatrix(i, 1) +
                                                     QLatin1Char(' ') + m.TextMatrix(i, 2));
        return r;
    }

    // Rows are 20 px high and the header is row 0, so the middle of row 2 is at y = 50. This holds
    // while the grid is not scrolled. With x = 150 the click lands in the value column, which
    // begins at 120.
    static void ClicRiga(frmSpendiFiorini* n, int riga)
    {
        QTest::mouseClick(n->grdLista->viewport(), Qt::LeftButton, {}, QPoint(150, 20 * riga + 10));
    }

    static void Premi(QWidget* pulsante) { QTest::mouseClick(pulsante, Qt::LeftButton, {}, QPoint(5, 5)); }
};

// id, an unused number, the value, the price.
const QByteArray Tre =
    Esa("0300") + Esa("0100 0000 F401 32000000") + Esa("0200 0000 6400 0A000000") + Esa("0300 0000 2C01 1E000000");

TEST_F(Negozio, AListFillsTheGridByAscendingPriceDownToItsBottomAndUnloadsTheProfile)
{
    // The fillers depend on the count the message declares: 3 prizes give 8 and 2 give 9, while
    // the ten prizes below get none.
    const QStringList ruled(8, QStringLiteral("-"));
    QByteArray dieci = Esa("0A00");
    QStringList dieciRighe;
    // Id, value and price each fit in one byte here and the zero bytes complete the little-endian
    // fields. The prices fall as i grows, so prepending gives the expected ascending order: "10 20
    // 10" comes first and "1 110 1" last.
    for (int i = 1; i <= 10; ++i) {
        // Prices 110 down to 20, values 1 to 10.
        dieci += QByteArray(1, char(i)) + Esa("00 0000") + QByteArray(1, char(i)) + Esa("00") +
                 QByteArray(1, char(120 - 10 * i)) + Esa("000000");
        dieciRighe.prepend(QStringLiteral("%1 %2 %1").arg(i).arg(120 - 10 * i));
    }
    // In the bytes the count, id and value take two bytes and the price four, lowest byte first:
    // F401 is 500 and 32000000 is 50. The third prize of the "priced 0" case has FFFFFFFF, which
    // is -1 as a signed number, and it is left out like the one priced 0.
    const struct
    {
        const char* nome;
        QByteArray corpo;
        QStringList righe;
        bool barra;
    } casi[] = {
        {"three prizes", Tre, QStringList{"2 10 100", "3 30 300", "1 50 500"} + ruled, false},
        // Equal prices: "100" before "20".
        {"equal prices", Esa("0200") + Esa("0100 0000 1400 28000000") + Esa("0200 0000 6400 28000000"),
         QStringList{"2 40 100", "1 40 20"} + QStringList(9, QStringLiteral("-")), false},
        // The withdrawn prize still counts for the fillers: 10 - 3 + 1 of them.
        {"a prize priced 0",
         Esa("0300") + Esa("0100 0000 1400 28000000") + Esa("0200 0000 6400 00000000") + Esa("0300 0000 0500 FFFFFFFF"),
         QStringList{"1 40 20"} + ruled, false},
        {"more prizes than fit", dieci, dieciRighe, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The list of the case before has closed the profile, so it has to be opened again for its
        // unloading to be seen. Lista() clears the recorded calls afterwards, so this opening does
        // not show among them.
        comunita.ApriProfilo();
        frmSpendiFiorini* n = Lista(100, c.corpo);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(Righe(n), c.righe);
        EXPECT_EQ(comunita.chiamate, (QStringList{QStringLiteral("SettaPremi"), QStringLiteral("ChiudiProfilo")}));
        EXPECT_TRUE(comunita.profilo.isNull());
        const ModelloGriglia& m = n->grdLista->Modello();
        // The bar's width depends on the style, so it is asked for and not written as a number.
        // The price column gives up exactly that much; without a bar the columns 0 + 120 + 240
        // fill the grid's 360 px.
        const int barra = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        EXPECT_EQ(m.ColWidth(1), c.barra ? 120 - barra : 120);
        EXPECT_EQ(m.ColWidth(0), 0);
        EXPECT_EQ(m.ColWidth(2), 240);
        // The first prize selected across the row.
        EXPECT_EQ(m.Row(), 1);
        EXPECT_EQ(m.RowSel(), 1);
        EXPECT_EQ(m.Col(), 0);
        EXPECT_EQ(m.ColSel(), 2);
        EXPECT_TRUE(m.Redraw());
    }
}

TEST_F(Negozio, TheSelectionIsGreenWhenTheBalanceCoversThePriceAndRedWhenNot)
{
    // A balance equal to the price is enough: the first row costs 10 and is green with 10. The
    // list further down, with 9, turns the same row red.
    frmSpendiFiorini* n = Lista(10, Tre);
    ASSERT_NE(n, nullptr);
    ModelloGriglia& m = n->grdLista->Modello();
    EXPECT_EQ(m.ForeColorSel, QColor(0, 200, 0));
    EXPECT_EQ(m.BackColorSel, QColor(0x80, 0x80, 0x80));
    ClicRiga(n, 2);
    EXPECT_EQ(m.Row(), 2);
    EXPECT_EQ(m.ForeColorSel, QColor(200, 0, 0)) << "30 is above 10";
    ClicRiga(n, 1);
    EXPECT_EQ(m.ForeColorSel, QColor(0, 200, 0));

    n = Lista(9, Tre);
    EXPECT_EQ(n->grdLista->Modello().ForeColorSel, QColor(200, 0, 0));
    EXPECT_EQ(n->lblFiorini->text(), QStringLiteral("9"));

    // The shop does not check the balance: the server decides.
    server.Aspetta(Client(1, AcquistaPremio, Esa("0200")));
    // The first row is selected without a click, so the purchase carries its id, 2, as 0200, even
    // though its price of 10 is above the balance of 9.
    Premi(n->cmdAcquista);
    ASSERT_TRUE(AttendiCopione());
    EXPECT_EQ(server.Discrepanze(), QStringList());
}

TEST_F(Negozio, IsLaidOutAsTheShopOfTheTheme)
{
    // The work area starts at (100, 40) and differs from the whole screen, so the position below
    // shows which one the window is centred on: (500, 325) for the work area, where the screen's
    // 1300 px would give x = 450.
    Finestre::ImpostaSchermoDiProva({100, 40, 1200, 900}, {1300, 940});
    frmSpendiFiorini* n = Lista(120, Tre);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->size(), QSize(400, 330));
    EXPECT_EQ(n->pos(), QPoint(100 + 600 - 200, 40 + 450 - 165));
    EXPECT_EQ(n->grdLista->geometry(), QRect(20, 50, 360, 180));
    EXPECT_EQ(n->cmdAcquista->geometry(), QRect(20, 296, 220, 20));
    EXPECT_EQ(n->cmdChiudi->geometry(), QRect(280, 296, 100, 20));
    EXPECT_EQ(n->lblFiorini->y(), 240);
    // The caption's width depends on the font, so only a lower bound is checked.
    EXPECT_GT(n->lblFiorini->x(), 30 + 40) << "after the balance's caption";
    EXPECT_EQ(n->lblFiorini->text(), QStringLiteral("120"));
    EXPECT_EQ(n->lblFiorini->textFormat(), Qt::PlainText);
    EXPECT_GT(PuntiTitolo(*n), 50) << "the title";
    const ModelloGriglia& m = n->grdLista->Modello();
    EXPECT_EQ(m.TextMatrix(0, 1), DefScritte::Generico::PuntiPremio);
    EXPECT_EQ(m.TextMatrix(0, 2), DefScritte::Generico::MoneteTN);
    EXPECT_EQ(m.RowHeight(0), 20);
    EXPECT_EQ(m.RowHeight(1), 20);

    Premi(n->cmdChiudi);
    // Deletion put off with deleteLater waits for the event loop, and this call carries it out at
    // once, so that the check below sees the shop gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SpendiFiorini::Caricata(), nullptr);
}

TEST_F(Negozio, APurchaseSendsThePrizeAndItsAnswerLowersTheBalanceAndMakesAMember)
{
    // A guest or a tourist becomes a player; a player and the staff keep their kind.
    const struct
    {
        uint8_t prima, dopo;
    } casi[] = {{0, 2}, {1, 2}, {2, 2}, {4, 4}};
    for (const auto& c : casi) {
        SCOPED_TRACE(int(c.prima));
        // The answer changes this global value, so each case sets its own: after the first one it
        // would already be 2.
        Generale::TipoUtente = c.prima;
        frmSpendiFiorini* n = Lista(100, Tre);
        ASSERT_NE(n, nullptr);
        // The 30 row.
        ClicRiga(n, 2);
        // The purchase names the prize by its id and not by its row: sorted by price, row 2 holds
        // id 3.
        server.Aspetta(Client(1, AcquistaPremio, Esa("0300")));
        Premi(n->cmdAcquista);
        ASSERT_TRUE(AttendiCopione());
        EXPECT_EQ(server.Discrepanze(), QStringList());

        // Confirmations of earlier cases may still be counted, so the wait below looks for one
        // more than before and not for the first one.
        const qsizetype conferme = messaggiAperti.count(QStringLiteral("Operazione effettuata."));
        // The answer carries the amount to take off, four bytes with the lowest first: 1E000000 is
        // 30, and 100 - 30 leaves 70.
        server.Invia(Server(RicAcquistoPremio, Esa("1E000000")));
        ASSERT_TRUE(AttendiFinche([n] { return n->lblFiorini->text() == QLatin1String("70"); }));
        EXPECT_EQ(Generale::TipoUtente, c.dopo);
        ASSERT_TRUE(
            AttendiFinche([&] { return messaggiAperti.count(QStringLiteral("Operazione effettuata.")) > conferme; }));
        EXPECT_TRUE(n->isVisible()) << "the shop stays open";
    }
}

TEST_F(Negozio, APurchaseLowersTheBalanceAndLeavesTheSelectionsColourUntilTheNextClick)
{
    frmSpendiFiorini* n = Lista(40, Tre);
    ASSERT_NE(n, nullptr);
    ModelloGriglia& m = n->grdLista->Modello();
    // The 30 row, affordable with 40.
    ClicRiga(n, 2);
    ASSERT_EQ(m.ForeColorSel, QColor(0, 200, 0));
    // The answer says 20 although the row costs 30, which shows that the amount comes from the
    // server and not from the grid: 40 - 20 leaves 20. That is below 30, yet the row stays green
    // until it is clicked again.
    server.Invia(Server(RicAcquistoPremio, Esa("14000000")));
    ASSERT_TRUE(AttendiFinche([n] { return n->lblFiorini->text() == QLatin1String("20"); }));
    EXPECT_EQ(n->Fiorini, 20);
    EXPECT_EQ(m.Row(), 2);
    EXPECT_EQ(m.ForeColorSel, QColor(0, 200, 0)) << "the grid and its colours stay as they are";
    // The next click on the grid compares with the balance left.
    ClicRiga(n, 2);
    EXPECT_EQ(m.ForeColorSel, QColor(200, 0, 0));
}

TEST_F(Negozio, WithNoPrizeListedThePurchaseAsksForOneAndSendsNothing)
{
    // Both prizes are priced 0, so the list is not empty but the grid holds fillers only. The shop
    // still opens, unlike with a count of 0, and its selected row has no id to send.
    frmSpendiFiorini* n = Lista(100, Esa("0200") + Esa("0100 0000 1400 00000000") + Esa("0200 0000 6400 00000000"));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(Righe(n), QStringList(9, QStringLiteral("-")));
    Premi(n->cmdAcquista);
    ASSERT_TRUE(AttendiFinche([] { return Messaggio(QStringLiteral("Seleziona un premio.")) != nullptr; }));
    // Absence can only be shown by waiting, here 300 ms; if something does arrive, its bytes are
    // printed.
    EXPECT_FALSE(server.ArrivaQualcosa(300)) << server.Ricevuti().toHex(' ').toStdString();
}

TEST_F(Negozio, AnEmptyListOpensNoShopAndLeavesTheProfile)
{
    // Lista() is not used here because it waits for the profile to be closed, and an empty list
    // never closes it.
    server.Invia(Server(RicListaPremi, Esa("0000")));
    ASSERT_TRUE(
        AttendiFinche([] { return Messaggio(QStringLiteral("Per ora non ci sono premi disponibili.")) != nullptr; }));
    EXPECT_EQ(SpendiFiorini::Caricata(), nullptr);
    EXPECT_FALSE(comunita.profilo.isNull());
    EXPECT_TRUE(comunita.chiamate.isEmpty());
}

} // namespace
