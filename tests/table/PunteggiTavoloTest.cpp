// The score arithmetic and the tables of a table's end of hand and end of game, without a window:
// the cells of a score message for two and four players, counts that do not fit 16 bits, the
// table-points labels, the outcome line, the three final forms and where each player's figures
// go, the rematch decision, the end-of-game message refused when short or wrong, the information
// log lines and the result window's layout.
#include "table/PunteggiTavolo.h"

#include "common/DefScritte.h"

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace Punteggi;

const Nomi Quattro = {QStringLiteral("Ada"), QStringLiteral("Bice"), QStringLiteral("Carlo"), QStringLiteral("Dario")};

class PunteggiTavolo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        using namespace DefScritte;
        frmBurraco::BurracoPuliti = QStringLiteral("Puliti");
        frmBurraco::BurracoSemi = QStringLiteral("Semi");
        frmBurraco::BurracoSporchi = QStringLiteral("Sporchi");
        frmBurraco::Pozzo = QStringLiteral("Pozzetto");
        frmBurraco::PuntiTerra = QStringLiteral("A terra");
        frmBurraco::PuntiMano = QStringLiteral("In mano");
        frmBurraco::ChiusuraBurraco = QStringLiteral("Chiusura");
        frmBurraco::ParzialeMano = QStringLiteral("Smazzata");
        frmBurraco::PuntiTot = QStringLiteral("Totale");
        Generico::Pari = QStringLiteral("Pari");
        Generico::Vinto = QStringLiteral("Vinto");
        Generico::Perso = QStringLiteral("Perso");
        Generico::Terminata = QStringLiteral("Terminata");
        Generico::AbbandonoDi = QStringLiteral("per abbandono di");
        Generico::PuntiPremio = QStringLiteral("Fiorini");
        Generico::Punti = QStringLiteral("Punti");
        Generico::Squadra = QStringLiteral("Squadra");
        frmPoker::And = QStringLiteral("e");
    }
};

// The score message of a hand as the dispatcher reads it: team 0 two clean, one dirty and one
// semi-clean burraco, closed and took its pozzetto, 35 in hand, 420 on the table, 1185 for the
// hand and in all; team 1 one dirty burraco, 80 in hand, 150 on the table, -30 for the hand, 970
// in all.
constexpr int16_t Mano[16] = {2, 1, 1, 0x11, 35, 420, 1185, 1185, 0, 1, 0, 0x00, 80, 150, -30, 970};

QStringList Colonna(const QStringList& celle, int c)
{
    return celle.mid(c * 10, 10);
}

TEST_F(PunteggiTavolo, TheHandTableShowsEachFigureOfTheMessageInItsRow)
{
    const ValoriMano v = DaMessaggio(Mano);
    EXPECT_EQ(v[4], -35);
    EXPECT_EQ(v[12], -80);
    struct Caso
    {
        const char* nome;
        int giocatori;
        QString squadra0, squadra1;
    } const casi[] = {
        {"two players: one name a team", 2, QStringLiteral("Ada"), QStringLiteral("Bice")},
        {"four players: the two partners one above the other", 4, QStringLiteral("Ada\r\nCarlo"),
         QStringLiteral("Bice\r\nDario")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QStringList celle = CelleMano(v, Quattro, c.giocatori);
        ASSERT_EQ(celle.size(), 30);
        EXPECT_EQ(Colonna(celle, 0), (QStringList{"", "Puliti:", "Semi:", "Sporchi:", "Pozzetto:", "A terra:",
                                                  "In mano:", "Chiusura:", "Smazzata:", "Totale:"}));
        EXPECT_EQ(Colonna(celle, 1),
                  (QStringList{c.squadra0, "400", "150", "100", "0", "420", "-35", "100", "1185", "1185"}));
        EXPECT_EQ(Colonna(celle, 2),
                  (QStringList{c.squadra1, "0", "0", "100", "-100", "150", "-80", "0", "-30", "970"}));
    }
}

TEST_F(PunteggiTavolo, CountsAndPointsBeyondSixteenBitsAreShownAsTheyAre)
{
    // 164 clean burracos make 32800, past the 16-bit products the figures were once made in; the
    // largest byte counts; and points in hand of -32768, whose opposite has no 16-bit form.
    const int16_t lista[16] = {164, 255, 255, 0, -32768, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const QStringList celle = CelleMano(DaMessaggio(lista), Quattro, 2);
    EXPECT_EQ(celle[11], QStringLiteral("32800"));
    EXPECT_EQ(celle[12], QStringLiteral("38250"));
    EXPECT_EQ(celle[13], QStringLiteral("25500"));
    EXPECT_EQ(celle[16], QStringLiteral("32768"));
}

TEST_F(PunteggiTavolo, TableLabelsPutTheOwnTeamAboveTheOwnMeldsAndShowOnlyPointsAboveZero)
{
    struct Caso
    {
        const char* nome;
        int32_t quanti0, quanti1;
        int posto;
        QString testo0, testo1;
        bool visibile0, visibile1;
    } const casi[] = {
        {"own seat 1: team 1 over the own melds", 0, 120, 1, "A terra: 120", "A terra: 0", true, false},
        {"own seat 0", 0, 120, 0, "A terra: 0", "A terra: 120", false, true},
        {"own seat 3 of four", 75, 30, 3, "A terra: 30", "A terra: 75", true, true},
        {"negative points hide the label like 0", -20, 90, 0, "A terra: -20", "A terra: 90", false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto e = EtichettePuntiTerra(c.quanti0, c.quanti1, c.posto);
        EXPECT_EQ(e[0].testo, c.testo0);
        EXPECT_EQ(e[1].testo, c.testo1);
        EXPECT_EQ(e[0].visibile, c.visibile0);
        EXPECT_EQ(e[1].visibile, c.visibile1);
    }
}

TEST_F(PunteggiTavolo, TheOutcomeLineFollowsTheWinnerTheAbandonAndWhoWatches)
{
    struct Caso
    {
        const char* nome;
        uint8_t vincitore, abbandono;
        int posto;
        bool osservatore;
        QString atteso;
    } const casi[] = {
        {"a draw", 2, 255, 0, false, "Pari."},
        {"the own team wins", 1, 255, 3, false, "Vinto"},
        {"the own team loses", 0, 255, 1, false, "Perso"},
        {"the own team wins, seat 1 abandoned", 0, 1, 0, false, "Vinto per abbandono di Bice"},
        {"the own team loses by an abandon", 1, 1, 0, false, "Terminata per abbandono di Bice"},
        {"an observer", 0, 255, 0, true, "Terminata"},
        {"an observer, seat 3 abandoned", 0, 3, 0, true, "Terminata per abbandono di Dario"},
        {"no winner, seat 2 abandoned", 3, 2, 0, false, " per abbandono di Carlo"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        FineDiPartita f;
        f.vincitore = c.vincitore;
        f.abbandono = c.abbandono;
        EXPECT_EQ(Sottotitolo(f, c.posto, c.osservatore, Quattro), c.atteso);
    }
}

TEST_F(PunteggiTavolo, TheFinalTableTakesOneOfThreeFormsRelaxFirst)
{
    EXPECT_EQ(FormaFinale(true, true), Forma::Relax);
    EXPECT_EQ(FormaFinale(true, false), Forma::Relax);
    EXPECT_EQ(FormaFinale(false, true), Forma::Torneo);
    EXPECT_EQ(FormaFinale(false, false), Forma::Ordinaria);
    EXPECT_EQ(Colonne(Forma::Relax), 3);
    EXPECT_EQ(Colonne(Forma::Torneo), 5);
    EXPECT_EQ(Colonne(Forma::Ordinaria), 7);
}

TEST_F(PunteggiTavolo, EachPlayersFiguresGoToThePlayersRowOfEachColumn)
{
    FineDiPartita f;
    f.totali = {2150, 1830};
    f.vp = {11, 12, 13, 14};
    f.premio = {21, 22, 23, 24};
    const ValoriMano v = DaMessaggio(Mano);

    // Four players: a team's two players one under the other, prize points then "VP".
    const QStringList ordinaria = CelleFine(Forma::Ordinaria, v, f, Quattro, 4);
    ASSERT_EQ(ordinaria.size(), 70);
    EXPECT_EQ(Colonna(ordinaria, 3), (QStringList{"|\r\n|", "|", "|", "|", "|", "|", "|", "|", "|", "|"}));
    EXPECT_EQ(Colonna(ordinaria, 4),
              (QStringList{"Fiorini", "Ada: 21", "", "Carlo: 23", "", "Bice: 22", "", "Dario: 24", "", ""}));
    EXPECT_EQ(Colonna(ordinaria, 5), Colonna(ordinaria, 3));
    EXPECT_EQ(Colonna(ordinaria, 6),
              (QStringList{"VP", "Ada: 11", "", "Carlo: 13", "", "Bice: 12", "", "Dario: 14", "", ""}));
    // The last hand's figures with the final totals in row 9.
    EXPECT_EQ(Colonna(ordinaria, 1),
              (QStringList{"Ada\r\nCarlo", "400", "150", "100", "0", "420", "-35", "100", "1185", "2150"}));
    EXPECT_EQ(ordinaria[29], QStringLiteral("1830"));

    // Two players at a tournament table: only "VP", in rows 2 and 4; one-line separators.
    const QStringList torneo = CelleFine(Forma::Torneo, v, f, Quattro, 2);
    ASSERT_EQ(torneo.size(), 50);
    EXPECT_EQ(torneo[30], QStringLiteral("|"));
    EXPECT_EQ(Colonna(torneo, 4), (QStringList{"VP", "", "Ada: 11", "", "Bice: 12", "", "", "", "", ""}));

    // Relaxed: the team columns only.
    EXPECT_EQ(CelleFine(Forma::Relax, v, f, Quattro, 2).size(), 30);
}

TEST_F(PunteggiTavolo, AWindowThatSawNoHandEndShowsZerosAndTheMessagesTotals)
{
    FineDiPartita f;
    f.totali = {-120, 340};
    const QStringList celle = CelleFine(Forma::Relax, ValoriMano{}, f, Quattro, 2);
    EXPECT_EQ(Colonna(celle, 1), (QStringList{"Ada", "0", "0", "0", "-100", "0", "0", "0", "0", "-120"}));
    EXPECT_EQ(Colonna(celle, 2), (QStringList{"Bice", "0", "0", "0", "-100", "0", "0", "0", "0", "340"}));
}

TEST_F(PunteggiTavolo, ARematchIsAskedOnlyOfAPlayerOfAPlainGameNobodyAbandoned)
{
    struct Caso
    {
        const char* nome;
        uint8_t abbandono;
        int32_t pinelle;
        bool torneo, giocatore;
        bool attesa, domanda;
    } const casi[] = {
        {"a player, nothing at stake", 255, 0, false, true, true, true},
        {"an observer waits without a question", 255, 0, false, false, true, false},
        {"somebody abandoned", 1, 0, false, true, false, false},
        {"pinelle at stake", 255, 100, false, true, false, false},
        {"a tournament table", 255, 0, true, true, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Rivincita r = DecidiRivincita(c.abbandono, c.pinelle, c.torneo, c.giocatore);
        EXPECT_EQ(r.attesa, c.attesa);
        EXPECT_EQ(r.domanda, c.domanda);
    }
}

// An end-of-game message: header, winner, totals, abandon, then the longs.
QByteArray Fine(const char* campi)
{
    return QByteArray::fromHex("33000000 00 0507 65000000 3700") + QByteArray::fromHex(campi);
}

TEST_F(PunteggiTavolo, TheEndOfGameMessageIsReadWholeOrRefused)
{
    // Team 1 wins by the server's word (the totals are 2150 and 1830); nobody abandoned; VP 3 and
    // -1, prize points 40 and 0.
    const QByteArray due = Fine("01 6608 2607 FF 03000000 FFFFFFFF 28000000 00000000");
    const std::optional<FineDiPartita> f = LeggiFine(due, 2);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->vincitore, 1);
    EXPECT_EQ(f->totali[0], 2150);
    EXPECT_EQ(f->totali[1], 1830);
    EXPECT_EQ(f->abbandono, 255);
    EXPECT_EQ(f->vp[0], 3);
    EXPECT_EQ(f->vp[1], -1);
    EXPECT_EQ(f->premio[0], 40);
    EXPECT_EQ(f->premio[1], 0);

    struct Caso
    {
        const char* nome;
        QByteArray pac;
        int giocatori;
    } const casi[] = {
        {"one byte short", due.left(due.size() - 1), 2},
        {"a two-player message at a table of four", due, 4},
        {"an abandoning seat that the table has not", Fine("00 0000 0000 02 00000000 00000000 00000000 00000000"), 2},
        {"a table of three", due, 3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(LeggiFine(c.pac, c.giocatori).has_value());
    }
}

TEST_F(PunteggiTavolo, TheInformationLogGetsThreeLinesForTwoPlayersAndSevenForFour)
{
    EXPECT_EQ(RigheInfo(Quattro, 2, 250, -40), QStringLiteral("Ada   Punti: 250\r\nBice   Punti: -40\r\n\r\n"));
    EXPECT_EQ(RigheInfo(Quattro, 4, 250, -40), QStringLiteral("Squadra 1\r\nAda e Carlo\r\nPunti: 250\r\n"
                                                              "Squadra 2\r\nBice e Dario\r\nPunti: -40\r\n\r\n"));
}

TEST_F(PunteggiTavolo, TheResultWindowFitsItsWidestPartAndKeepsTheButtonUnderTheGrid)
{
    // Two columns of ten rows: column 0 at most 40 px wide, column 1 80 px; row 0 15 px tall and
    // the others `altezza`.
    const auto celle = [](int altezza) {
        std::vector<Misura> m;
        for (const int larghezza : {40, 80})
            for (int r = 0; r < 10; ++r)
                m.push_back({r == 1 ? larghezza - 10 : larghezza, r == 0 ? 15 : altezza});
        return m;
    };
    struct Caso
    {
        const char* nome;
        Misura titolo, sottotitolo;
        int larghezza;
    } const casi[] = {
        // G = 10 + (40 + 20 + 10) + (80 + 20 + 10) = 190.
        {"the grid is the widest", {100, 20}, {90, 20}, 190},
        {"the title is the widest", {300, 20}, {90, 20}, 320},
        {"the subtitle is wider than the grid, the title is not", {100, 20}, {200, 20}, 220},
        {"the subtitle is as wide as the grid", {100, 20}, {190, 20}, 210},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Impaginazione p = ImpaginaRisultato(c.titolo, c.sottotitolo, celle(15), 2, 10);
        EXPECT_EQ(p.larghezza, c.larghezza);
        EXPECT_EQ(p.pulsanteX, c.larghezza - 115);
        ASSERT_EQ(p.celle.size(), 20u);
        // The grid starts 10 px under the subtitle, 10 px from the left; column 1 starts after
        // column 0's widest cell + 20 px, not stretched by a wider window.
        EXPECT_EQ(p.altoGriglia, 40 + 20 + 10);
        EXPECT_EQ(p.celle[0], (std::array<int, 2>{10, 70}));
        EXPECT_EQ(p.celle[1], (std::array<int, 2>{10, 85}));
        EXPECT_EQ(p.celle[10], (std::array<int, 2>{70, 70}));
    }

    // One-line rows keep the designed height: title + subtitle + every row at the first cell's
    // height + 3 px, + 60 px.
    const Impaginazione bassa = ImpaginaRisultato({100, 20}, {90, 20}, celle(15), 2, 10);
    EXPECT_EQ(bassa.altezza, 20 + 20 + 10 * 18 + 60);
    EXPECT_GE(bassa.pulsanteY, 70 + 10 * 15 + 10);
    // Rows of two-line cells make the window taller, so the button stays 10 px under the grid.
    const Impaginazione alta = ImpaginaRisultato({100, 20}, {90, 20}, celle(40), 2, 10);
    const int fondoGriglia = 70 + 15 + 9 * 40;
    EXPECT_EQ(alta.pulsanteY, fondoGriglia + 10);
    EXPECT_EQ(alta.altezza, alta.pulsanteY + 40);
    EXPECT_EQ(alta.celle[9][1], fondoGriglia - 40);
}

} // namespace
