// The user's time per move at the demonstration server: a turn the user lets run out is played by
// the server once the table's time has gone, after the dealer's line in the table chat, and the
// client shows the moves as the user's own and the turn passing. A second of the turns lasts 50 ms
// here, so that a case waits seconds, not minutes; the other player thinks two seconds before each
// move, so that the window is seen at rest between the turns.
#include "cards/clsCarta.h"
#include "table/frmBurraco.h"
#include "tests/e2e/PartitaDimostrativa.h"
#include "tests/e2e/ServerDimostrativo.h"

#include <QElapsedTimer>
#include <QTextEdit>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using enum Generale::AzioneClient;

class TempoScaduto : public PartitaVeloce, public ::testing::WithParamInterface<int>
{
protected:
    TempoScaduto()
    {
        pausa = 2000;
        secondoTurno = 50;
    }

    // The own hand's card numbers, in order.
    static std::vector<int32_t> Carte(const frmBurraco& t)
    {
        std::vector<int32_t> carte;
        for (const clsCarta& carta : t.Carte().Mani[0])
            carte.push_back(carta.indiceCarta());
        std::sort(carte.begin(), carte.end());
        return carte;
    }

    // How many times the chat holds the dealer's line.
    static int RigheMazziere(const frmBurraco& t)
    {
        const QString testo = t.txtChat->toPlainText();
        return static_cast<int>(testo.count(QStringLiteral("Mazziere: tempo scaduto per Ludovica, gioca il server.")));
    }

    // The user's turn has just begun: the next message comes when the table's time is over, at the
    // soonest. The time is read from the moment the test saw the turn begin, which may be later
    // than the server began it: a quarter of it is left for that.
    void AttendiFineTempo(int secondi)
    {
        QElapsedTimer orologio;
        orologio.start();
        const int tempo = secondi * secondoTurno;
        ASSERT_TRUE(AttendiDelTavolo(Tavolo, letti + 1, tempo + 10000)) << Esadecimale(DelTavolo(Tavolo));
        EXPECT_GE(orologio.elapsed(), tempo * 3 / 4) << "the server played before the table's time had gone";
        EXPECT_EQ(Prossimo(Tavolo, letti), LineaMazziere) << Esadecimale(DelTavolo(Tavolo));
    }

    // The dealer's line: no sender, the text saying so.
    const QByteArray LineaMazziere =
        DalServer(11, Tavolo, Esa("02") + Campo("") + Campo("Mazziere: tempo scaduto per Ludovica, gioca il server."));
    // The user's eleven cards of the seeded deal.
    const std::vector<int32_t> CarteDate = {1, 2, 3, 13, 15, 26, 30, 37, 39, 51, 52};
};

TEST_P(TempoScaduto, ATurnLeftToRunOutIsPlayedByTheServerAfterTheTablesTimeAndTheTurnGoesOn)
{
    const int secondi = GetParam();
    ASSERT_NO_FATAL_FAILURE(Entra());
    ASSERT_NO_FATAL_FAILURE(VaiStanza(2, "0200 00 00000000"));
    // Two players, a game of one hand, the case's seconds a move, relax.
    Invia(PacCreaTavolo, {2, 1, secondi, 2, 1, 0},
          Client(2, 69, Esa("02 0100") + QByteArray(1, static_cast<char>(secondi)) + Esa("02 01 00000000")));
    ASSERT_TRUE(AttendiDelTavolo(Tavolo, 1)) << Esadecimale(Ricevuti());
    ChiediTavolo(Tavolo);
    ASSERT_EQ(Prossimo(Tavolo, letti), PrimaMano) << Esadecimale(DelTavolo(Tavolo));

    // The user does nothing: the server draws for the user, the seeded stock's ace (14), and
    // discards it, which leaves the hand as it was dealt; the other player's turn begins.
    ASSERT_NO_FATAL_FAILURE(AttendiFineTempo(secondi));
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(45, Tavolo, Esa("00 0E"))) << Esadecimale(DelTavolo(Tavolo));
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(49, Tavolo, Esa("00 0E"))) << Esadecimale(DelTavolo(Tavolo));
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(53, Tavolo, Esa("01"))) << Esadecimale(DelTavolo(Tavolo));
    frmBurraco* t = FinestraDi(Tavolo);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(AttendiFinche([&] {
        return Calmo(*t) && t->picTavolo()->NumeroVoli() == 0 && t->Carte().GiocatoreInTurno == 1 &&
               !t->Carte().Fase.MioTurno() && t->Carte().PilaScarti.Count() == 2 && RigheMazziere(*t) == 1;
    })) << t->txtChat->toPlainText().toStdString();
    EXPECT_EQ(Carte(*t), CarteDate);
    EXPECT_EQ(t->Carte().PilaScarti.Item(2).indiceCarta(), 14);

    // The other player draws, lays what it holds and discards; in the user's next turn the user
    // takes the pile (the first discard, the ace, the other player's discard) and lets the time run
    // out. The hand holds two aces now, its natural cards worth most: the server discards the one
    // that came last.
    const uint8_t scarto = TurnoDi(Tavolo, letti, "01");
    ASSERT_EQ(Prossimo(Tavolo, letti), DalServer(53, Tavolo, Esa("00"))) << Esadecimale(DelTavolo(Tavolo));
    QElapsedTimer turno;
    turno.start();
    Invia(PacPrendiScarti, {Tavolo}, Client(2, 26, L(Tavolo)));
    EXPECT_EQ(Prossimo(Tavolo, letti),
              DalServer(44, Tavolo, Esa("00 03 1D 0E") + QByteArray(1, static_cast<char>(scarto))))
        << Esadecimale(DelTavolo(Tavolo));
    ASSERT_TRUE(
        AttendiFinche([&] { return Calmo(*t) && t->Carte().Fase.HaPescato() && t->Carte().Mani[0].Count() == 14; }));
    const int tempo = secondi * secondoTurno;
    ASSERT_TRUE(AttendiDelTavolo(Tavolo, letti + 1, tempo + 10000)) << Esadecimale(DelTavolo(Tavolo));
    EXPECT_GE(turno.elapsed(), tempo * 3 / 4) << "the server played before the table's time had gone";
    EXPECT_EQ(Prossimo(Tavolo, letti), LineaMazziere) << Esadecimale(DelTavolo(Tavolo));
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(49, Tavolo, Esa("00 0E"))) << Esadecimale(DelTavolo(Tavolo));
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(53, Tavolo, Esa("01"))) << Esadecimale(DelTavolo(Tavolo));
    EXPECT_TRUE(AttendiFinche([&] {
        return Calmo(*t) && t->picTavolo()->NumeroVoli() == 0 && t->Carte().GiocatoreInTurno == 1 &&
               !t->Carte().Fase.MioTurno() && t->Carte().Mani[0].Count() == 13 && t->Carte().PilaScarti.Count() == 1 &&
               RigheMazziere(*t) == 2;
    })) << t->txtChat->toPlainText().toStdString();
    std::vector<int32_t> attese = CarteDate;
    attese.insert(attese.end(), {0x1D, scarto});
    std::sort(attese.begin(), attese.end());
    EXPECT_EQ(Carte(*t), attese);
    EXPECT_EQ(t->Carte().PilaScarti.Item(1).indiceCarta(), 14);
}

INSTANTIATE_TEST_SUITE_P(SecondiPerMossa, TempoScaduto, ::testing::Values(30, 60),
                         [](const auto& info) { return std::to_string(info.param) + "Secondi"; });

} // namespace
