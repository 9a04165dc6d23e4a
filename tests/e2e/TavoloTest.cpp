// A table from the server to the screen and back: the server opens a four-player table for the user's
// own request, seats the user and three players and sends the table state; the real window shows
// the four seats with their names, turns them so that the user's own seat is at the bottom once the
// user's hand comes back, and when the user leaves, the server's answer closes the window and frees
// its slot.
#include "cards/superficie/SuperficieCarte.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Griglia.h"
#include "table/MultiRowLabel.h"
#include "table/frmBurraco.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/Superficie.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A server message for table 77.
QByteArray Tavolo77(int16_t tipo, const QByteArray& payload)
{
    return Server(tipo, payload, 77);
}

// A player sits: the nick, the seat, four bytes the window skips, games 12, no title, no abandons,
// kind 2 with the chat on, no tournament level, no seniority, no avatar.
QByteArray Seduto(const QByteArray& nick, uint8_t posto)
{
    return Tavolo77(3, Campo(nick) + QByteArray(1, char(posto)) + Esa("00000000 0C FF 00 42 00 00") + Campo(""));
}

} // namespace

class TavoloDalServer : public AmbienteClient
{
protected:
    frmBurraco* Finestra()
    {
        const uint8_t slot = Generale::IndiceTavolo(77);
        return slot < Generale::NumeroSlotTavoli ? qobject_cast<frmBurraco*>(Generale::FinestreTavolo[slot].data())
                                                 : nullptr;
    }
};

TEST_F(TavoloDalServer, TheOwnSeatEndsAtTheBottomAndLeavingFreesTheSlot)
{
    AccediComeMembro();
    server.Tollera(Wire::Saluto);
    // The answer to the user's own request: game 2, three hands, 30 s a move, four players, relax,
    // no pinelle, not refused, seat 2 asked for. The window asks for the table's state; the server
    // seats the four and sends the state: four players, no hand dealt, no scores.
    QByteArray stato = Esa("04");
    const char* const nomi[] = {"anna", "bruno", "Ludovica", "carla"};
    for (uint8_t posto = 0; posto < 4; ++posto)
        stato += Esa("0C FF 00 42 00 00") + Campo(nomi[posto]) + Esa("00") + QByteArray(1, char(posto)) + Esa("00") +
                 Campo("");
    stato += Esa("0000 00 00  0000 00 00  00  00 0000 00000000 00  0000 00");
    server.Aspetta(Client(1, 41, Esa("4D000000")), Seduto("LUDOVICA", 2) + Seduto("anna", 0) + Seduto("bruno", 1) +
                                                       Seduto("carla", 3) + Tavolo77(57, stato));
    server.Invia(Tavolo77(67, Esa("02 0000 0300 1E 04 01 00000000 00 02")));
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([this] { return Finestra() && Finestra()->isVisible(); }));
    frmBurraco& t = *Finestra();
    // The server has sent everything; the client may still be reading it.
    ASSERT_TRUE(AttendiFinche([&t] { return t.Carte().GiocatoriSeduti == 4 && !t.Aprendo(); }));
    EXPECT_FALSE(t.Carte().Fase.Osservatore());
    EXPECT_EQ(t.Carte().Posto, 2);
    EXPECT_EQ(t.Carte().GiocatoriSeduti, 4);
    // Before the hand comes back the places are the seats themselves.
    for (int luogo = 0; luogo < 4; ++luogo)
        EXPECT_TRUE(
            t.EtichettePosti[size_t(luogo)]->Caption().startsWith(QLatin1String(nomi[luogo]), Qt::CaseInsensitive))
            << luogo << " " << t.EtichettePosti[size_t(luogo)]->Caption().toStdString();

    // The user's hand after a reconnection, with no cards yet: a full table turns so that seat 2 is
    // at the bottom, its partner at the top and the others at the sides.
    server.Invia(Tavolo77(61, Esa("00 02")));
    ASSERT_TRUE(AttendiFinche([&t] { return t.Carte().Fase.PostiRuotati(); }));
    const char* const perLuogo[] = {"Ludovica", "carla", "anna", "bruno"};
    for (int luogo = 0; luogo < 4; ++luogo) {
        EXPECT_TRUE(
            t.EtichettePosti[size_t(luogo)]->Caption().startsWith(QLatin1String(perLuogo[luogo]), Qt::CaseInsensitive))
            << luogo << " " << t.EtichettePosti[size_t(luogo)]->Caption().toStdString();
        EXPECT_FALSE(t.fraPosto[size_t(luogo)]->isHidden()) << luogo;
        const PuntoTavolo dove = t.Carte().PosizioniEtichette[luogo];
        EXPECT_EQ(t.fraPosto[size_t(luogo)]->pos(), t.picTavolo()->InPixel(QRectF(dove.X, dove.Y, 0, 0)).topLeft())
            << luogo;
    }
    // The own frame is the one at the bottom of the table.
    EXPECT_GT(t.fraPosto[0]->y(), t.fraPosto[2]->y());
    EXPECT_LT(t.fraPosto[1]->x(), t.fraPosto[3]->x());

    // No hand has been dealt: the leave button leaves at once and tells the server, which answers
    // that the user's seat is free; the window goes and its slot with it.
    server.Aspetta(Client(1, 6, Esa("4D000000")), Tavolo77(27, Esa("02")));
    QTest::mouseClick(t.cmdEsci, Qt::LeftButton);
    ASSERT_TRUE(AttendiCopione());
    EXPECT_TRUE(AttendiFinche([] { return Generale::IndiceTavolo(77) == Generale::SlotNessuno; }));
    EXPECT_TRUE(AttendiFinche([this] { return Finestra() == nullptr; }));
    for (int slot = 0; slot < Generale::NumeroSlotTavoli; ++slot) {
        EXPECT_EQ(Generale::IDTavoli[slot], -1) << slot;
        EXPECT_EQ(Generale::FinestreTavolo[slot], nullptr) << slot;
    }
    EXPECT_EQ(Generale::NumeroTavoliAperti, 0);
}

TEST_F(TavoloDalServer, ADoubleClickOnAListedTableOpensItToWatchAndAFreeSeatClickSeatsTheUser)
{
    AccediComeMembro();
    server.Tollera(Wire::Saluto);
    lobby.ScriviTavolo(2, 77, 1, 2, 0, 0);
    frmListaUtenti* finestra = frmListaUtenti::Istanza();
    ASSERT_NE(finestra, nullptr);
    Griglia& lista = *finestra->grdLista;
    ASSERT_EQ(lista.Modello().TextMatrix(1, 0), QStringLiteral("77"));
    // Selecting the row asks for the table's detail, which this server leaves unanswered.
    server.Tollera(Client(1, 14, Esa("4D000000")));
    // Going to table 77 is answered by opening it: game 2, 30 s a move, two players, three hands,
    // relax, no pinelle. The window asks for the state: anna alone at seat 0.
    QByteArray stato = Esa("01") + Esa("0C FF 00 42 00 00") + Campo("anna") + Esa("00 00 00") + Campo("");
    stato += Esa("0000 00 00  0000 00 00  00  00 0000 00000000 00  0000 00");
    server.Aspetta(Client(1, 45, Esa("4D000000")), Tavolo77(58, Esa("02 1E 02 0300 01 00000000")));
    server.Aspetta(Client(1, 41, Esa("4D000000")), Tavolo77(57, stato));
    // A double click as the mouse makes it on the first table row: a click, then the second press.
    const ModelloGriglia& m = lista.Modello();
    const QPoint riga(m.ColWidth(0) / 2, m.RowHeight(0) + m.RowHeight(1) / 2);
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, riga);
    QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, riga);
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([this] { return Finestra() && Finestra()->isVisible(); }));
    frmBurraco& t = *Finestra();
    ASSERT_TRUE(AttendiFinche([&t] { return t.Carte().GiocatoriSeduti == 1 && !t.Aprendo(); }));
    EXPECT_TRUE(t.Carte().Fase.Osservatore());
    EXPECT_TRUE(t.EtichettePosti[0]->Caption().startsWith(QStringLiteral("anna")));
    // The free seat at the top asks for seat 1 once; the server seats the user there.
    server.Aspetta(Client(1, 3, Esa("4D000000 01 00000000")), Seduto("Ludovica", 1));
    QTest::mouseClick(t.fraPosto[1], Qt::LeftButton);
    QTest::mouseClick(t.fraPosto[1], Qt::LeftButton);
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([&t] { return !t.Carte().Fase.Osservatore(); }));
    EXPECT_EQ(t.Carte().Posto, 1);
    EXPECT_EQ(t.Carte().GiocatoriSeduti, 2);
    EXPECT_EQ(t.PostoChiesto(), -1);
}
