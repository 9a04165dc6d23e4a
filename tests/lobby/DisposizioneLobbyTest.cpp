// The lobby's layout as figures worked out by hand from the design: window, scale, panel frames,
// grids with their visible rows and columns, on a design-sized work area, a large one, a narrow
// and tall one, and low ones.
#include "lobby/window/DisposizioneLobby.h"

#include <gtest/gtest.h>

namespace {

// The measures of a 96 dots-per-inch screen in the shared font, fixed so the figures are exact.
MisureLobby Misure(QRect area)
{
    MisureLobby m;
    m.area = area;
    // These 16 px come off the width that columns may share. In Progetto the chat grid is 293 px
    // wide and its one column 277, and the users grid's columns add up to 298 of 314.
    m.barra = 16;
    m.altezzaCerca = 19.2;
    // The legend takes its height from the users grid: 461.2 - 17 = 444.2 px hold 13 whole rows of
    // 32. RigheUtenti replaces this value to test the border between 13 and 14 rows.
    m.altezzaLegenda = 17;
    m.riduci = QSize(20, 20);
    m.chiudi = QSize(20, 20);
    m.etichettaSuono = QSize(100, 17);
    // The Progetto figures run on from this width: the label starts at 38 and ends at 268, and the
    // next check box stands 20 px further on, at 288. Changing it means working out that row of
    // the tournament panel again.
    m.mostraTornei = QSize(230, 17);
    m.noTerminati = QSize(170, 17);
    m.regolamento = QSize(120, 17);
    m.tempoServer = QSize(60, 19);
    return m;
}

// One work area with the window and scale expected for it.
struct Finestra
{
    const char* nome;
    QRect area;
    // In screen coordinates, so it includes the origin of the area: a panel that shifts the area
    // shifts the window with it.
    QRect finestra;
    // Window size over the 1024 x 768 design, each axis on its own: 800 / 1024 = 0.78125 and 570 /
    // 768 = 0.7421875. Neither goes above 1 in these cases, however large the area.
    float rapportoX, rapportoY;
};

class FinestraSullArea : public ::testing::TestWithParam<Finestra>
{
};

TEST_P(FinestraSullArea, DimensioneScalaECentro)
{
    const Finestra& c = GetParam();
    const DisposizioneLobby d = Disponi(Misure(c.area));
    EXPECT_EQ(d.finestra, c.finestra);
    EXPECT_FLOAT_EQ(d.RapportoX, c.rapportoX);
    EXPECT_FLOAT_EQ(d.RapportoY, c.rapportoY);
}

// The place is the area's origin plus half of what the window leaves free. FullHdPannelloInAlto
// gives x = (1920 - 1024) / 2 = 448 and y = 40 + (1040 - 768) / 2 = 176. The closing lambda turns
// nome into the test's name, so each nome must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Aree, FinestraSullArea,
    ::testing::Values(Finestra{"Progetto", {0, 0, 1024, 768}, {0, 0, 1024, 768}, 1, 1},
                      Finestra{"FullHd", {0, 0, 1920, 1080}, {448, 156, 1024, 768}, 1, 1},
                      // A panel across the top or down the left: the window is centred on what is left.
                      Finestra{"FullHdPannelloInAlto", {0, 40, 1920, 1040}, {448, 176, 1024, 768}, 1, 1},
                      Finestra{"FullHdPannelloASinistra", {100, 0, 1820, 1080}, {498, 156, 1024, 768}, 1, 1},
                      Finestra{"Bassa", {0, 0, 1280, 720}, {128, 0, 1024, 720}, 1, 0.9375f},
                      Finestra{"Piccola", {0, 0, 800, 570}, {0, 0, 800, 570}, 0.78125f, 0.7421875f},
                      Finestra{"PiccolaPannelloInAlto", {0, 32, 800, 570}, {0, 32, 800, 570}, 0.78125f, 0.7421875f},
                      // Narrower than the design and taller: as wide as the area, never taller than the design.
                      Finestra{"StrettaEAlta", {60, 0, 800, 900}, {60, 66, 800, 768}, 0.78125f, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

// A control's name, which is its key in the layout, and the rectangle expected for it. Controls of
// the tournament panel are measured from that panel's corner, those outside it from the window's.
struct Posto
{
    const char* controllo;
    QRect rettangolo;
};

// Expected figures for one work area. The lists may be partial, but the six row counts are
// compared for every case, so they must always be filled in.
struct Figure
{
    const char* nome;
    QRect area;
    std::vector<Posto> posti;
    std::map<QString, std::vector<int>> colonne;
    int righeUtenti, righeTavoli, righeTornei, righeInfoTorneo, righeTavoliTorneo, righeIscritti;
    std::map<QString, QRectF> cornici;
};

class FigureDellaSala : public ::testing::TestWithParam<Figure>
{
};

TEST_P(FigureDellaSala, PannelliGriglieEColonne)
{
    const Figure& f = GetParam();
    const DisposizioneLobby d = Disponi(Misure(f.area));
    // Only the controls listed are compared; one that is left out of posti goes unchecked, without
    // any notice.
    for (const Posto& p : f.posti)
        EXPECT_EQ(d[QLatin1String(p.controllo)], p.rettangolo) << p.controllo;
    // A grid missing from the layout makes at() throw, which fails the test instead of passing
    // over the grid. An empty map, as in Bassa650, checks no columns.
    for (const auto& [griglia, larghezze] : f.colonne)
        EXPECT_EQ(d.colonne.at(griglia), larghezze) << griglia.toStdString();
    // Frames are fractional rectangles, and QRectF compares them approximately, so tiny rounding
    // differences from the scaling do not fail the test.
    for (const auto& [cornice, r] : f.cornici)
        EXPECT_EQ(d.cornici.at(cornice), r) << cornice.toStdString();
    // The counts must agree with the grid heights listed in posti. In Progetto 13 user rows make
    // 13 * 32 + 18 = 434 px, 14 table rows of 20 make 280, and 9 tournament rows of 18 make 162.
    EXPECT_EQ(d.righeUtenti, f.righeUtenti);
    EXPECT_EQ(d.righeTavoli, f.righeTavoli);
    EXPECT_EQ(d.righeTornei, f.righeTornei);
    EXPECT_EQ(d.righeInfoTorneo, f.righeInfoTorneo);
    EXPECT_EQ(d.righeTavoliTorneo, f.righeTavoliTorneo);
    EXPECT_EQ(d.righeIscritti, f.righeIscritti);
}

// The reference case at scale 1, from which FullHd is copied. Stacked grids touch: the tournament
// list ends at 34 + 162 = 196, where the information grid begins. cmdEntraCoppia and cmdContatti
// are expected in the same place.
const Figure Progetto{
    "Progetto",
    {0, 0, 1024, 768},
    {
        {"picSfondoTornei", {21, 108, 655, 647}},
        {"grdListaTornei", {2, 34, 647, 162}},
        {"grdInfoTorneo", {2, 196, 647, 90}},
        {"chkMostraTornei", {22, 296, 12, 12}},
        {"lblMostraTornei", {38, 294, 230, 17}},
        {"chkNoTerminati", {288, 296, 12, 12}},
        {"lblNoTerminati", {304, 294, 170, 17}},
        {"cmdIscriviti", {22, 318, 225, 22}},
        {"cmdCancellati", {267, 318, 225, 22}},
        {"cmdOsservaTavolo", {252, 609, 225, 30}},
        {"grdTavoliTorneo", {2, 397, 241, 144}},
        {"grdInfoTavoloTorneo", {2, 541, 241, 80}},
        {"grdUtentiIscritti", {257, 397, 392, 176}},
        {"lblRegolamentoTornei", {505, 20, 120, 17}},
        {"lblTempoServer", {579, 18, 60, 19}},
        {"picOraServer", {564, 0, 80, 30}},
        {"lblTitolo", {382, 23, 563, 30}},
        {"imgMnuOpzioni", {24, 73, 90, 29}},
        {"imgMnuStrumenti", {124, 73, 100, 29}},
        {"imgMnuClassifica", {224, 73, 100, 29}},
        {"imgMnuMail", {324, 73, 100, 29}},
        {"cmdTerminate", {999, 5, 20, 20}},
        {"cmdMinimize", {978, 5, 20, 20}},
        {"grdUtenti", {356, 142, 314, 434}},
        {"lblLegenda", {356, 580, 314, 17}},
        {"grdTavoliUtente", {368, 628, 291, 90}},
        {"picInfoUtente", {356, 602, 291, 26}},
        {"picUtentiConnessi", {356, 111, 314, 30}},
        {"txtCercaUtente", {356, 645, 244, 20}},
        {"cmdCerca", {605, 645, 70, 20}},
        {"grdLista", {25, 142, 314, 280}},
        {"picTavoliOccupati", {25, 110, 292, 30}},
        {"grdInfo", {25, 486, 314, 100}},
        {"picInfoTavolo", {25, 454, 291, 30}},
        {"txtParam", {25, 586, 315, 78}},
        {"cmdApriTavolo", {25, 682, 225, 30}},
        {"cmdEntraCoppia", {25, 717, 225, 30}},
        {"cmdContatti", {25, 717, 225, 30}},
        {"cmdVaiTavolo", {275, 682, 225, 30}},
        {"cmdVaiPrivato", {275, 717, 225, 30}},
        {"cmdProfilo", {520, 682, 150, 30}},
        {"cmdAggiorna", {520, 717, 150, 30}},
        {"cmdLogout", {874, 682, 100, 30}},
        {"cmdEsci", {874, 717, 100, 30}},
        // The chat grid 12 px inside its frame on the left, 10 on the right.
        {"txtChat", {697, 165, 293, 258}},
        {"txtOutChat", {697, 425, 228, 18}},
        {"cmdInvia", {930, 425, 60, 20}},
        {"picDivisore", {685, 448, 315, 34}},
        {"txtMessaggio", {697, 483, 293, 135}},
        {"txtOut", {697, 620, 228, 18}},
        {"cmdInviaPrivato", {930, 620, 60, 20}},
        {"chkSound", {712, 645, 12, 12}},
        {"lblSound", {726, 642, 100, 17}},
        {"cmdStanze", {845, 68, 150, 30}},
        {"picStanza", {450, 30, 395, 30}},
        {"picListaStanze", {680, 98, 320, 153}},
        {"txtInfoStanza", {5, 0, 310, 97}},
    },
    {
        {"grdUtenti", {0, 184, 32, 32, 32, 18}},
        {"grdLista", {105, 105, 105, 105}},
        {"grdInfo", {157, 157}},
        {"grdTavoliUtente", {146, 146}},
        {"txtChat", {277}},
        {"txtMessaggio", {277}},
        {"grdListaTornei", {63, 174, 95, 189, 110}},
        {"grdInfoTorneo", {631}},
        {"grdTavoliTorneo", {74, 74, 76}},
        {"grdInfoTavoloTorneo", {130, 111}},
        {"grdUtentiIscritti", {38, 162, 68, 60, 49}},
    },
    13,
    14,
    9,
    5,
    9,
    11,
    {
        {"utenti", {356, 110, 315, 493}},
        {"tavoli", {25, 110, 315, 327}},
        {"dettaglio", {25, 454, 315, 211}},
        {"chat", {685, 110, 315, 555}},
        {"torneiLista", {2, 2, 648, 345}},
        {"torneiTavoli", {2, 365, 242, 272}},
        {"torneiIscritti", {257, 365, 393, 224}},
    },
};

// A large screen gets the same window: only its place differs.
Figure FullHd()
{
    // A copy, so a change to Progetto's figures reaches this case too. They hold unchanged
    // although the window now stands at 448, 156, because no rectangle here is measured from the
    // screen. The name has to differ, as gtest refuses two cases with the same one.
    Figure f = Progetto;
    f.nome = "FullHd";
    f.area = {0, 0, 1920, 1080};
    return f;
}

// Only the width shrinks, by 0.78125, so tops, heights and row counts stay those of Progetto. The
// panel goes from 655 to 512 px while buttons keep their 225. In the users grid the second column
// alone gives up the 69 px lost, from 184 to 115.
const Figure StrettaEAlta{
    "StrettaEAlta",
    {0, 0, 800, 900},
    {
        {"picSfondoTornei", {16, 108, 512, 647}},
        {"grdListaTornei", {2, 34, 505, 162}},
        {"chkMostraTornei", {18, 296, 12, 12}},
        {"cmdIscriviti", {18, 318, 225, 22}},
        {"cmdOsservaTavolo", {197, 609, 225, 30}},
        {"grdUtenti", {278, 142, 245, 434}},
        {"grdLista", {20, 142, 245, 280}},
        {"txtCercaUtente", {278, 645, 175, 20}},
        {"cmdVaiTavolo", {215, 682, 225, 30}},
        {"cmdLogout", {650, 682, 100, 30}},
        {"cmdTerminate", {775, 5, 20, 20}},
        {"txtChat", {545, 165, 229, 258}},
        {"txtMessaggio", {545, 483, 229, 135}},
    },
    {
        {"grdUtenti", {0, 115, 32, 32, 32, 18}},
        {"grdLista", {82, 82, 82, 82}},
        {"txtChat", {213}},
    },
    13,
    14,
    9,
    5,
    9,
    11,
    {
        {"utenti", {278, 110, 246, 493}},
        {"tavoli", {20, 110, 246, 327}},
    },
};

// Constants without a factor keep their pixels on a small window, so fewer rows fit.
const Figure Piccola{
    "Piccola",
    {0, 0, 800, 570},
    {
        {"picSfondoTornei", {16, 80, 512, 480}},
        {"grdListaTornei", {2, 34, 505, 90}},
        {"grdInfoTorneo", {2, 124, 505, 72}},
        {"cmdIscriviti", {18, 222, 225, 22}},
        {"cmdOsservaTavolo", {197, 449, 225, 30}},
        {"grdUtenti", {278, 114, 245, 306}},
        {"grdLista", {20, 114, 245, 140}},
        {"txtCercaUtente", {278, 457, 175, 15}},
        {"cmdVaiTavolo", {215, 494, 225, 30}},
        {"txtChat", {545, 137, 229, 152}},
    },
    {
        {"grdUtenti", {0, 115, 32, 32, 32, 18}},
        {"grdLista", {82, 82, 82, 82}},
    },
    9,
    7,
    5,
    4,
    5,
    7,
    {
        {"utenti", {278, 82, 246, 352}},
        {"tavoli", {20, 82, 246, 186}},
    },
};

// A 650 px high window: three tournament rows fit, so the list keeps its five and the
// information grid gets four.
const Figure Bassa650{
    "Bassa650",
    {0, 0, 1024, 650},
    {
        {"picSfondoTornei", {21, 91, 655, 548}},
        {"grdListaTornei", {2, 34, 647, 90}},
        {"grdInfoTorneo", {2, 124, 647, 72}},
        {"cmdOsservaTavolo", {252, 515, 225, 30}},
        {"grdUtenti", {356, 125, 314, 370}},
        {"grdLista", {25, 125, 314, 200}},
        {"cmdVaiTavolo", {275, 571, 225, 30}},
        {"txtCercaUtente", {356, 534, 244, 17}},
        {"txtChat", {697, 148, 293, 195}},
        {"txtMessaggio", {697, 400, 293, 104}},
    },
    {},
    11,
    10,
    5,
    4,
    9,
    11,
    {
        {"utenti", {356, 93, 315, 409}},
        {"tavoli", {25, 93, 315, 243}},
    },
};

// The two low cases are where row counts drop: the users grid falls from 13 rows to 11 in Bassa650
// and to 9 in Piccola, where 9 * 32 + 18 gives its 306 px.
INSTANTIATE_TEST_SUITE_P(Aree, FigureDellaSala, ::testing::Values(Progetto, FullHd(), StrettaEAlta, Piccola, Bassa650),
                         [](const auto& info) { return std::string(info.param.nome); });

// The users grid shows whole 32 px rows: 31 px left over make no further row.
TEST(RigheUtenti, SoloRigheIntere)
{
    struct Caso
    {
        int legenda;
        int righe;
    };
    // 657 - 28.8 - 25 - 142 = 461.2 px less the legend: 447 leaves 31 px after 13 rows, 448 makes 14.
    for (const Caso c : {Caso{14, 13}, Caso{13, 14}, Caso{17, 13}}) {
        // Fresh measures for each case, so that the legend is the one value that differs between
        // them.
        MisureLobby m = Misure({0, 0, 1024, 768});
        m.altezzaLegenda = c.legenda;
        const DisposizioneLobby d = Disponi(m);
        EXPECT_EQ(d.righeUtenti, c.righe) << c.legenda;
        // The height has to follow the row count, 434 px for 13 rows and 466 for 14; a grid
        // stretched over the leftover pixels would fail here.
        EXPECT_EQ(d[QStringLiteral("grdUtenti")].height(), c.righe * 32 + 18) << c.legenda;
    }
}

// Bands and strips under the grids and the logo centred under the tables grid.
TEST(DecorazioniDellaSala, BandeStrisceELogo)
{
    const DisposizioneLobby d = Disponi(Misure({0, 0, 1024, 768}));
    // Given by two corners, so it is 316 px wide and 1 high. It lies right under the users grid,
    // which ends at 142 + 434 = 576, and starts 2 px to the left of it.
    EXPECT_EQ(d.strisce.at(QStringLiteral("utenti")), QRectF(QPointF(354, 576), QPointF(670, 577)));
    EXPECT_DOUBLE_EQ(d.bande.at(QStringLiteral("utenti")).y(), 576);
    // 27.2 has no exact binary form, hence the tolerance.
    EXPECT_NEAR(d.bande.at(QStringLiteral("utenti")).height(), 27.2, 1e-9);
    EXPECT_EQ(d.strisce.at(QStringLiteral("tavoli")), QRectF(QPointF(23, 422), QPointF(339, 423)));
    // Fills the space between the end of the tables grid, 142 + 280 = 422, and the bottom of its
    // frame, 110 + 327 = 437.
    EXPECT_EQ(d.bande.at(QStringLiteral("tavoli")), QRectF(25, 422, 315, 15));
    // Centred across the 315 px frame, 25 + 157.5 = 182.5 = 62 + 120.5, and down the 280 px grid,
    // 142 + 140 = 282 = 147 + 135.
    EXPECT_EQ(d.logo, QRectF(62, 147, 241, 270));
    // The band starts a third of the way across the window and covers the other two thirds, ending
    // at its right edge. Neither third of 1024 is a whole number, so both checks allow a
    // tolerance.
    EXPECT_NEAR(d.bande.at(QStringLiteral("testata")).x(), 1024 / 3.0, 1e-9);
    EXPECT_NEAR(d.bande.at(QStringLiteral("testata")).width(), 2048 / 3.0, 1e-9);
    // Starts where the lower of the two grids ends, 541 + 80 = 621, and closes the frame at 365 +
    // 272 = 637. The entrants' band below does the same from 573 to 589.
    EXPECT_EQ(d.bande.at(QStringLiteral("torneiTavoli")), QRectF(2, 621, 242, 16));
    EXPECT_EQ(d.bande.at(QStringLiteral("torneiIscritti")), QRectF(257, 573, 393, 16));
}

// A box cased twice from the load's place stands where it stood after the first casing.
TEST(Casella, DalPostoDelCaricamento)
{
    // The same rectangle that Progetto expects for txtParam.
    const QRect caricato(25, 586, 315, 78);
    // Casing takes 5 px from the left and 5 from the right, 315 - 10 = 305, and leaves top and
    // height alone.
    EXPECT_EQ(Incassato(caricato), QRect(30, 586, 305, 78));
    // Both calls start from the loaded place, not from an earlier result, so the 5 px inset does
    // not add up when the casing is repeated.
    EXPECT_EQ(Incassato(caricato), Incassato(caricato));
}

} // namespace
