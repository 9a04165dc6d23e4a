// The tables grid: the key that orders a list, the colours of the marks, the rows a list adds and
// the next one drops, the first table selected and asked for, the header sorts on hidden keys,
// and the refresh that waits for its users list only so long.
#include "common/Generale.h"
#include "platform/Colori.h"
#include "tests/lobby/GriglieListe.h"

#include <QCoreApplication>
#include <QTest>

namespace {

using Colori::RGB;
using T = GrigliaTavoli;

// The empty fixture gives these tests a suite of their own; the grids, the recording views and the
// helpers come from GriglieListe.
class TavoliInGriglia : public GriglieListe
{
};

TEST_F(TavoliInGriglia, LaChiavePortaInCimaITavoliPiuViciniAPartire)
{
    struct Caso
    {
        Tavolo t;
        const char* chiave;
        const char* fase;
    };
    // In these rows the key has three digits: 1 when the two low bits of the state are both set,
    // then the free seats, then 2 for a two-seat table or 0 for a four-seat one. A full table
    // carries twice its seats in the middle digit, so it sorts behind those with room in the same
    // phase: table 104, 2/2 in state 3, gives "142".
    const Caso casi[] = {
        {{101, 3, 4, 0}, "010", "In attesa"}, {{102, 1, 2, 0}, "012", "In attesa"},
        {{103, 0, 4, 0}, "040", "In attesa"}, {{104, 2, 2, 3}, "142", "In corso"},
        {{105, 4, 4, 3}, "180", "In corso"},  {{106, 4, 4, 0}, "080", "In attesa"},
        {{107, 2, 2, 1}, "042", ""},          {{108, 1, 4, 2}, "030", ""},
        {{109, 0, 2, 3}, "122", "In corso"},
    };
    std::vector<Tavolo> lista;
    for (const Caso& c : casi)
        lista.push_back(c.t);
    ElencaTavoli(lista);

    const ModelloGriglia& g = grdLista.Modello();
    EXPECT_EQ(NumeriTavoli(), (QStringList{"101", "102", "108", "103", "107", "106", "109", "104", "105"}));
    // RigaTavoli is the next row to write, one past the last table, so the loop stops before the
    // blank rows.
    for (int32_t r = 1; r < tavoli.RigaTavoli; ++r) {
        const int numero = g.TextMatrix(r, T::ColTavolo).toInt();
        // The cases are numbered from 101 in order, so the number read from a sorted row leads
        // back to its case.
        const Caso& c = casi[numero - 101];
        EXPECT_EQ(g.TextMatrix(r, T::ChiaveOrdine), QLatin1String(c.chiave)) << numero;
        EXPECT_EQ(g.TextMatrix(r, T::ColStato), QString::fromUtf8(c.fase)) << numero;
        EXPECT_EQ(g.TextMatrix(r, T::ColGiocatori), QStringLiteral("%1/%2").arg(c.t.seduti).arg(c.t.posti));
    }
    EXPECT_EQ(g.TextMatrix(0, T::ColTavolo), QStringLiteral("Tavolo"));
    EXPECT_EQ(g.TextMatrix(0, T::ColGiocatori), QStringLiteral("Giocatori"));
}

TEST_F(TavoliInGriglia, IColoriDiconoPostiLiberiTavoliVerdiETavoliDelloStaff)
{
    // State bit 4 turns the number green, bit 8 marks a staff-only table, and both together give
    // the amber of table 4. Table 5 belongs to another game and must not appear for anyone.
    const std::vector<Tavolo> lista = {{1, 3, 4, 0}, {2, 4, 4, 4}, {3, 1, 2, 8}, {4, 1, 2, 8 | 4}, {5, 1, 2, 0, 7}};
    // Staff-only tables are listed to staff alone: not to a moderator, an organiser or anyone below.
    const struct
    {
        uint8_t tipo;
        QStringList tavoli;
    } chiVede[] = {{0, {"1", "2"}}, {2, {"1", "2"}}, {3, {"1", "2"}}, {4, {"1", "2"}}, {5, {"1", "2", "3", "4"}}};
    for (const auto& c : chiVede) {
        SCOPED_TRACE(int(c.tipo));
        Generale::TipoUtente = c.tipo;
        ElencaTavoli(lista);
        QStringList visti = NumeriTavoli();
        visti.sort();
        EXPECT_EQ(visti, c.tavoli) << "no other game, no gap";
        // The row after the last listed table must be blank: a skipped table takes no row.
        EXPECT_EQ(grdLista.Modello().TextMatrix(int32_t(c.tavoli.size()) + 1, T::ColTavolo), QString());
    }

    Generale::TipoUtente = 5;
    ElencaTavoli(lista);
    const ModelloGriglia& g = grdLista.Modello();
    // Finds the table by number because sorting decides its row. An unknown number gives an empty
    // optional, which cannot equal a colour.
    auto colore = [&](const char* numero, int32_t colonna) {
        for (int32_t r = 1; r < tavoli.RigaTavoli; ++r)
            if (g.TextMatrix(r, T::ColTavolo) == QLatin1String(numero))
                return g.CellForeColor(r, colonna);
        return std::optional<QColor>();
    };
    EXPECT_EQ(colore("1", T::ColTavolo), Colori::DaRGB(RGB(0, 0, 0)));
    // The players cell is red while a seat is free (3/4) and black once the table is full (4/4).
    EXPECT_EQ(colore("1", T::ColGiocatori), Colori::DaRGB(RGB(200, 0, 0)));
    EXPECT_EQ(colore("2", T::ColTavolo), Colori::DaRGB(RGB(0, 200, 0)));
    EXPECT_EQ(colore("2", T::ColGiocatori), Colori::DaRGB(RGB(0, 0, 0)));
    EXPECT_EQ(colore("3", T::ColTavolo), Colori::DaRGB(RGB(255, 0, 0)));
    EXPECT_EQ(colore("4", T::ColTavolo), Colori::DaRGB(RGB(255, 200, 0)));
    // Four tables of five are listed to staff, so the next free row is 5.
    EXPECT_EQ(tavoli.RigaTavoli, 5);
}

TEST_F(TavoliInGriglia, UnaListaLungaAggiungeRigheELaProssimaTornaATrenta)
{
    std::vector<Tavolo> lista;
    // The 35 tables are all 0/4 and share the key "040", so table 534 in the last row also shows
    // that ties stay in this order.
    for (int i = 0; i < 35; ++i)
        lista.push_back({500 + i, 0, 4});
    ElencaTavoli(lista);
    const ModelloGriglia& g = grdLista.Modello();
    // The header and 35 tables make 36 rows; the added ones must get the normal row height too.
    EXPECT_EQ(g.Rows(), 36);
    EXPECT_EQ(g.RowHeight(35), T::AltezzaRiga);
    EXPECT_EQ(g.TextMatrix(35, T::ColTavolo), QStringLiteral("534"));
    ElencaTavoli({{1, 0, 2}, {2, 1, 2}});
    EXPECT_EQ(g.Rows(), T::RigheMinime);
    // Row 3 was filled by the long list, so its old text must have been wiped and not just left
    // below the new tables.
    EXPECT_EQ(g.TextMatrix(3, T::ColTavolo), QString());
}

TEST_F(TavoliInGriglia, OgniListaSceglieIlPrimoTavoloENeChiedeIlDettaglio)
{
    ElencaTavoli(CinquantaTavoli());
    const ModelloGriglia& g = grdLista.Modello();
    // The first number is read from the grid because 1008, 1018, 1028, 1038 and 1048 all have one
    // free seat of four and tie on "010".
    const QString primo = g.TextMatrix(1, T::ColTavolo);
    EXPECT_EQ(tavoli.TavoloSelezionato, primo.toInt());
    // Exactly one request goes out for the whole list, not one for each table written.
    EXPECT_EQ(Inviati(), QStringList{"3:14(" + primo + ")"});
    EXPECT_EQ(vistaTavoli.pannello, QStringList{primo + "|"});
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.ColSel(), g.Cols() - 1);
    EXPECT_EQ(tavoli.TavoloCorrente(), primo.toInt());

    // A single table is not sorted but selected all the same.
    ElencaTavoli({{77, 1, 2}});
    EXPECT_EQ(Inviati(), QStringList{"3:14(77)"});

    // An empty list: no table, the detail cleared, the panel reset, nothing asked.
    const int puliti = vistaTavoli.puliti;
    ElencaTavoli({});
    EXPECT_EQ(tavoli.TavoloSelezionato, 0);
    EXPECT_EQ(vistaTavoli.puliti, puliti + 1);
    EXPECT_EQ(vistaTavoli.pannello.last(), QStringLiteral("|"));
    EXPECT_EQ(Inviati(), QStringList());
    EXPECT_EQ(tavoli.TavoloCorrente(), 0);
    // A header click on an empty grid must not turn blank rows into tables.
    Clicca(grdLista, 0, T::ColTavolo);
    EXPECT_EQ(NumeriTavoli(), QStringList());
}

TEST_F(TavoliInGriglia, LaTestataOrdinaNeiDueVersiSuiValoriEnonSulTesto)
{
    ElencaTavoli({{9, 1, 4}, {100, 3, 4}, {10, 0, 2}, {11, 2, 4}});
    Clicca(grdLista, 0, T::ColTavolo);
    // Compared as text, "9" would come before "100" in descending order; the expected order holds
    // only for numbers.
    EXPECT_EQ(NumeriTavoli(), (QStringList{"100", "11", "10", "9"})) << "the first click sorts descending";
    Clicca(grdLista, 0, T::ColTavolo);
    EXPECT_EQ(NumeriTavoli(), (QStringList{"9", "10", "11", "100"}));

    // Changing column starts from descending again, although the previous sort was ascending.
    Clicca(grdLista, 0, T::ColGiocatori);
    EXPECT_EQ(NumeriTavoli(), (QStringList{"100", "11", "9", "10"})) << "by the players seated";
    Clicca(grdLista, 0, T::ColGiocatori);
    EXPECT_EQ(NumeriTavoli(), (QStringList{"10", "9", "11", "100"}));
    const ModelloGriglia& g = grdLista.Modello();
    // After a sort the view is back at the top with the first row current, whichever table has
    // moved there.
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.TopRow(), 1);
    // The colours move with their rows.
    EXPECT_EQ(g.CellForeColor(1, T::ColGiocatori), Colori::DaRGB(RGB(200, 0, 0)));
}

TEST_F(TavoliInGriglia, ClicSuUnaRigaLaScegliePerIlDettaglio)
{
    ElencaTavoli({{21, 1, 4}, {22, 3, 4}});
    // Drops the request made for table 22, which has one free seat and so takes row 1; table 21,
    // with three, is in row 2.
    Inviati();
    Clicca(grdLista, 2, T::ColStato);
    EXPECT_EQ(tavoli.TavoloSelezionato, 21);
    EXPECT_EQ(Inviati(), QStringList{"3:14(21)"});
    EXPECT_EQ(grdLista.Modello().ForeColorSel, Colori::DaRGB(RGB(0, 0, 0)));
}

TEST_F(TavoliInGriglia, UnAggiornamentoSenzaRispostaNonLasciaIlPulsanteMorto)
{
    // The pending check applies only while users are listed, as the end of this test shows, so one
    // user is needed first.
    Elenca({{"Qualcuno"}});
    Inviati();
    tavoli.SetAttesaAggiornamento(50);
    tavoli.cmdAggiorna_Click();
    EXPECT_EQ(Inviati(), (QStringList{"3:43(2)", "3:42()"}));
    tavoli.cmdAggiorna_Click();
    EXPECT_EQ(Inviati(), QStringList()) << "the refresh is pending";

    // The users list never comes: after the wait the button works again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tavoli.flgControllaAggiornamento; }, 5000));
    tavoli.cmdAggiorna_Click();
    EXPECT_EQ(Inviati(), (QStringList{"3:43(2)", "3:42()"}));

    // A users list that comes ends the wait as well.
    tavoli.SetAttesaAggiornamento(60000);
    tavoli.cmdAggiorna_Click();
    Elenca({{"Qualcuno"}});
    EXPECT_FALSE(tavoli.flgControllaAggiornamento);
    Inviati();
    tavoli.cmdAggiorna_Click();
    EXPECT_EQ(Inviati(), (QStringList{"3:43(2)", "3:42()"}));

    // With no users every press asks again.
    Elenca({});
    Inviati();
    tavoli.cmdAggiorna_Click();
    tavoli.cmdAggiorna_Click();
    // Two presses with two messages each: neither press was held back as pending.
    EXPECT_EQ(Inviati().size(), 4);

    // In the tournament room the button asks for the tournaments.
    Generale::StanzaCorrente = 6;
    tavoli.cmdAggiorna_Click();
    EXPECT_EQ(vistaTavoli.tornei, 1);
    // The tournaments are asked of the view, so no packet is built.
    EXPECT_EQ(Inviati(), QStringList());
}

} // namespace
