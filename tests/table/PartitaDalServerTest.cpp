// A running game at a real table window that a scripted game server opened and laid with its table
// state, through the real client: a draw or take from a stock, pile or pozzetto emptier than the
// server's asks for the whole table once and the state that answers lays it right; and a user whose
// seat the server takes watches the next deal as every observer does, seat 0 at the bottom. Every
// byte is written here from the message tables.
#include "cards/ImmagineCarta.h"
#include "cards/superficie/SuperficieCarte.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "connection/frmMain.h"
#include "platform/Finestre.h"
#include "table/MultiRowLabel.h"
#include "table/frmBurraco.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/Superficie.h"

#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace {

// A server message for table 77.
QByteArray Tavolo77(int16_t tipo, const QByteArray& payload = {})
{
    return Server(tipo, payload, 77);
}

QByteArray Byte(int valore)
{
    return QByteArray(1, char(valore));
}

// A player sits: the nick, the seat, four bytes the window skips, games 12, no title, no abandons,
// kind 2 with the chat on, no tournament level, no seniority, no avatar.
QByteArray Seduto(const QByteArray& nick, uint8_t posto)
{
    return Tavolo77(3, Campo(nick) + Byte(posto) + Esa("00000000 0C FF 00 42 00 00") + Campo(""));
}

struct Giocatore
{
    const char* nick;
    uint8_t carte;
    uint8_t posto;
};

// The table state: per player the six figures as in Seduto, the nick, the cards in hand, the seat,
// no pozzetto of its own and no avatar; then `coda`, the two teams, the discards and the turn.
QByteArray Stato(std::initializer_list<Giocatore> giocatori, const char* coda)
{
    QByteArray p = Byte(int(giocatori.size()));
    for (const Giocatore& g : giocatori)
        p += Esa("0C FF 00 42 00 00") + Campo(g.nick) + Byte(g.carte) + Byte(g.posto) + Esa("00") + Campo("");
    return Tavolo77(57, p + Esa(coda));
}

// Both teams at 0 with no pozzetto taken and no melds, no discards, no hand running, nobody in
// turn, no time spent, not drawn.
const char* const SenzaMano = "0000 00 00  0000 00 00  00  00 0000 00000000 00  0000 00";

// The own hand given back (the seat's cards, then the seat): cards 1, 2, ... `quante`.
QByteArray ManoPropria(int quante, uint8_t posto)
{
    QByteArray p = Byte(quante);
    for (int c = 1; c <= quante; ++c)
        p += Byte(c);
    return Tavolo77(61, p + Byte(posto));
}

// The whole table asked again: length 12, room 1, action 2, table 77.
const QByteArray TavoloDaCapo = Esa("0C000000 0100 0200 4D000000");

const QString AvvisoFuoriPasso =
    QStringLiteral("Errore nella visualizzazione delle carte. Aggiornamento del tavolo in corso.");

class PartitaDalServer : public AmbienteClient
{
protected:
    void SetUp() override
    {
        Finestre::ImpostaSchermoDiProva(QRect(0, 0, 1280, 984), QSize(1280, 1024));
        AmbienteClient::SetUp();
        AccediComeMembro();
        if (HasFatalFailure())
            return;
        server.Tollera(Wire::Saluto);
        if (frmMain* principale = frmMain::Istanza())
            principale->tmrAggiornaLista()->stop();
    }

    void TearDown() override
    {
        AmbienteClient::TearDown();
        Finestre::ImpostaSchermoDiProva({}, {});
    }

    frmBurraco* Finestra() const
    {
        const uint8_t slot = Generale::IndiceTavolo(77);
        return slot < Generale::NumeroSlotTavoli ? qobject_cast<frmBurraco*>(Generale::FinestreTavolo[slot].data())
                                                 : nullptr;
    }

    // The server opens table 77 to watch (game 2, 30 s a move, four players, three hands, relax,
    // nothing at stake); the window asks for the table's state and gets `risposta`.
    void Apri(const QByteArray& risposta, uint8_t seduti)
    {
        server.Aspetta(Client(1, 41, Esa("4D000000")), risposta);
        server.Invia(Tavolo77(58, Esa("02 1E 04 0300 01 00000000")));
        ASSERT_TRUE(AttendiCopione());
        ASSERT_TRUE(AttendiFinche([this, seduti] {
            const frmBurraco* t = Finestra();
            return t && t->isVisible() && !t->Aprendo() && t->Carte().GiocatoriSeduti == seduti;
        }));
        // The lobby that gave way to the table switched the keep-alive on again: the scripted
        // server answers no hello, and a deal watched to its end lasts longer than the silence the
        // keep-alive lets pass before it reconnects.
        if (frmMain* principale = frmMain::Istanza())
            principale->tmrAggiornaLista()->stop();
    }

    QString Etichetta(int luogo) const { return Finestra()->EtichettePosti[size_t(luogo)]->Caption(); }
};

// Four hands of 26 cards, four discards and both pozzetti taken: the table holds all 108 cards and
// the stock is empty; the user sits at seat 2, bruno (seat 1) is in turn.
QByteArray StatoEsaurito()
{
    return Stato({{"anna", 26, 0}, {"bruno", 26, 1}, {"Ludovica", 26, 2}, {"carla", 26, 3}},
                 "0000 01 00  0000 01 00  04 05121F2C  03 0100 01000000 01  0000 00");
}

// What the server holds meanwhile: bruno has one card more than the others, three discards, both
// pozzetti taken, 24 cards in the stock.
QByteArray StatoDelServer()
{
    return Stato({{"anna", 20, 0}, {"bruno", 21, 1}, {"Ludovica", 20, 2}, {"carla", 20, 3}},
                 "0000 01 00  0000 01 00  03 05121F  04 0100 01000000 01  0000 00");
}

TEST_F(PartitaDalServer, ADrawOrTakeFromAnEmptierSourceAsksTheWholeTableOnceAndItsStateLaysItRight)
{
    const struct
    {
        const char* nome;
        QByteArray messaggi;
    } casi[] = {
        {"the user draws from the stock", Tavolo77(45, Esa("02 0A"))},
        {"another seat draws from the stock", Tavolo77(50, Esa("01"))},
        {"the user takes five from a pile of four", Tavolo77(44, Esa("02 05 0102030405"))},
        {"another seat takes five from a pile of four", Tavolo77(51, Esa("03 05"))},
        {"the user takes a pozzetto", Tavolo77(47, Esa("02 0B 2122232425262728292A2B"))},
        {"another seat takes a pozzetto", Tavolo77(52, Esa("00 0B"))},
        // The table asked once is the table of every draw that follows until it comes.
        {"two draws before the table comes", Tavolo77(50, Esa("01")) + Tavolo77(50, Esa("03"))},
    };
    ASSERT_NO_FATAL_FAILURE(Apri(StatoEsaurito() + ManoPropria(26, 2), 4));
    frmBurraco& t = *Finestra();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The table as the client believes it: the stock, the pile of four and the pozzetti gone.
        if (t.Carte().ProssimaCarta != TavoloCarte::NumeroImmagini) {
            server.Invia(StatoEsaurito() + ManoPropria(26, 2));
            ASSERT_TRUE(AttendiFinche([&t] {
                return t.Carte().ProssimaCarta == TavoloCarte::NumeroImmagini && !t.Aprendo() &&
                       t.Carte().Mani[0].Count() == 26 && t.Carte().Mani[0].Item(1).indiceCarta() != 0;
            }));
        }
        ASSERT_EQ(t.Carte().PilaScarti.Count(), 4);
        ASSERT_EQ(t.Carte().Pozzetti[0].Count() + t.Carte().Pozzetti[1].Count(), 0);
        ASSERT_TRUE(t.Carte().Fase.PostiRuotati());
        const qsizetype avvisi = messaggiAperti.count(AvvisoFuoriPasso);

        server.Aspetta(TavoloDaCapo, StatoDelServer() + ManoPropria(20, 2));
        server.Invia(c.messaggi);
        ASSERT_TRUE(AttendiCopione());
        EXPECT_TRUE(server.Discrepanze().isEmpty()) << server.Discrepanze().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(AttendiFinche([&t] {
            return t.Carte().ProssimaCarta == 84 && !t.Aprendo() && t.Carte().Mani[0].Count() == 20 &&
                   t.Carte().Mani[0].Item(1).indiceCarta() != 0;
        }));
        EXPECT_FALSE(server.ArrivaQualcosa(150)) << "the table is asked once";
        EXPECT_EQ(messaggiAperti.count(AvvisoFuoriPasso), avvisi + 1);

        // The server's table, turned to the user's seat: carla on the right, anna opposite, bruno
        // on the left with his card more.
        EXPECT_FALSE(t.RefreshSospeso());
        EXPECT_TRUE(t.Carte().Fase.PostiRuotati());
        const int carte[] = {20, 20, 20, 21};
        const char* const nomi[] = {"Ludovica", "carla", "anna", "bruno"};
        for (int luogo = 0; luogo < 4; ++luogo) {
            EXPECT_EQ(t.Carte().Mani[luogo].Count(), carte[luogo]) << luogo;
            EXPECT_TRUE(Etichetta(luogo).startsWith(QLatin1String(nomi[luogo]))) << Etichetta(luogo).toStdString();
            EXPECT_TRUE(Etichetta(luogo).contains(QStringLiteral("Carte: %1").arg(carte[luogo])))
                << Etichetta(luogo).toStdString();
        }
        EXPECT_EQ(t.Carte().PilaScarti.Count(), 3);
        EXPECT_EQ(t.Carte().Pozzetti[0].Count() + t.Carte().Pozzetti[1].Count(), 0);
        for (int32_t i = 1; i <= t.Carte().Mani[0].Count(); ++i)
            EXPECT_NE(t.Carte().Mani[0].Item(i).indiceCarta(), 0) << i;
    }
    EXPECT_TRUE(messaggiDiSistema.isEmpty()) << messaggiDiSistema.join(QLatin1Char('\n')).toStdString();
}

// The deal of a watched hand, then seat 0's draw and seat 1's turn: every seat is drawn at its own
// place with its own name, the bottom hand is seat 0's, covered like the others, and the countdown
// runs at the frame of the seat in turn.
void VerificaManoOsservata(frmBurraco& t, const char* const nomi[4])
{
    EXPECT_TRUE(t.Carte().Fase.Osservatore());
    EXPECT_EQ(t.Carte().Posto, 0);
    const uint8_t tipi[] = {1, 2, 1, 3};
    for (int luogo = 0; luogo < 4; ++luogo) {
        SCOPED_TRACE(luogo);
        EXPECT_EQ(t.Carte().Mani[luogo].Tipo(), tipi[luogo]);
        EXPECT_EQ(t.Carte().Mani[luogo].Count(), luogo == 0 ? 12 : 11);
        const QString etichetta = t.EtichettePosti[size_t(luogo)]->Caption();
        EXPECT_TRUE(etichetta.startsWith(QLatin1String(nomi[luogo]))) << etichetta.toStdString();
        EXPECT_TRUE(etichetta.contains(QStringLiteral("Carte: %1").arg(luogo == 0 ? 12 : 11)))
            << etichetta.toStdString();
        for (int32_t i = 1; i <= t.Carte().Mani[luogo].Count(); ++i)
            EXPECT_EQ(t.Carte().Mani[luogo].Item(i).indiceCarta(), 0) << i;
    }
    // The drawn card lies in the bottom hand, sized like the other covered hands.
    ASSERT_EQ(t.Carte().Mani[0].Count(), 12);
    const ImmagineCarta* pescata = t.Carte().Mani[0].Item(12).Immagine();
    ASSERT_NE(pescata, nullptr);
    EXPECT_FLOAT_EQ(pescata->Top(), t.Carte().InizioMano[0].Y);
    EXPECT_FLOAT_EQ(pescata->Width(), t.Carte().AreaAltreMani.Larghezza);
    EXPECT_GT(pescata->Top(), t.Carte().InizioMano[2].Y);
    EXPECT_EQ(t.Carte().GiocatoreInTurno, 1);
    t.tmrTurno_Timer();
    ASSERT_FALSE(t.picTempo->isHidden());
    const ::Superficie* cornice = t.fraPosto[1];
    EXPECT_EQ(t.picTempo->x(), cornice->x() + cornice->width() - t.lblTempo2->width() - 8);
    EXPECT_EQ(t.picTempo->y(), cornice->y() + cornice->height() - t.lblTempo2->height() - 4);
}

// The deal of a new hand to watch (first discard 0x33, seat 0 first), seat 0 draws, seat 1's turn;
// and the top of the stock afterwards: eleven cards a seat, the discard, two pozzetti, the draw.
constexpr int32_t PrimaDopoLaMano = 44 + 1 + 22 + 1;
QByteArray ManoDaGuardare()
{
    return Tavolo77(59, Esa("33 00")) + Tavolo77(50, Esa("00")) + Tavolo77(53, Esa("01"));
}

// The three messages have been replayed: the side seats hold their eleven cards and the turn has
// gone from seat 0, where the deal put it, to another seat.
// The watched deal and the draw after it have come, and their cards have landed: the labels count
// a card once it is in its hand.
bool DopoLaManoDaGuardare(const frmBurraco& t)
{
    return t.Carte().ProssimaCarta == PrimaDopoLaMano && t.Carte().Mani[1].Count() == 11 &&
           t.Carte().Mani[3].Count() == 11 && t.Carte().GiocatoreInTurno != 0 && !t.Carte().Arrivi.InCorso() &&
           t.picTavolo()->NumeroVoli() == 0;
}

TEST_F(PartitaDalServer, AUserWhoseSeatIsTakenBeforeTheHandWatchesTheDealFromSeatZero)
{
    ASSERT_NO_FATAL_FAILURE(Apri(Stato({{"anna", 0, 0}, {"bruno", 0, 1}, {"carla", 0, 3}}, SenzaMano), 3));
    frmBurraco& t = *Finestra();
    ASSERT_TRUE(t.Carte().Fase.Osservatore());
    // The user sits at seat 2; the server takes the seat away and the user stays to watch.
    server.Invia(Seduto("Ludovica", 2));
    ASSERT_TRUE(AttendiFinche([&t] { return !t.Carte().Fase.Osservatore(); }));
    ASSERT_EQ(t.Carte().Posto, 2);
    ASSERT_EQ(t.Carte().Mani[0].Tipo(), 0);
    server.Invia(Tavolo77(27, Esa("02")));
    ASSERT_TRUE(AttendiFinche([&t] { return t.Carte().Fase.Osservatore(); }));
    EXPECT_EQ(t.Carte().Posto, 0);
    EXPECT_EQ(t.Carte().Mani[0].Tipo(), 1);
    EXPECT_FALSE(server.ArrivaQualcosa(150)) << "nothing is laid yet: nothing is asked";

    server.Invia(Seduto("dario", 2) + ManoDaGuardare());
    ASSERT_TRUE(AttendiFinche([&t] { return DopoLaManoDaGuardare(t); }));
    const char* const nomi[] = {"anna", "bruno", "dario", "carla"};
    VerificaManoOsservata(t, nomi);
}

TEST_F(PartitaDalServer, AUserWhoseSeatIsTakenDuringTheHandGetsTheWatchersTableAndWatchesTheNextDeal)
{
    ASSERT_NO_FATAL_FAILURE(
        Apri(Stato({{"anna", 0, 0}, {"bruno", 0, 1}, {"Ludovica", 0, 2}, {"carla", 0, 3}}, SenzaMano), 4));
    frmBurraco& t = *Finestra();
    // The user's hand: first discard 0x33, the eleven cards 1 to 11, seat 1 plays first.
    server.Invia(Tavolo77(56, Esa("33 0102030405060708090A0B 01")));
    ASSERT_TRUE(AttendiFinche([&t] {
        return t.Carte().Fase.PostiRuotati() && t.Carte().Mani[0].Count() == 11 && t.Carte().Fase.ManoInCorso();
    }));
    ASSERT_EQ(t.Carte().Posto, 2);
    ASSERT_TRUE(Etichetta(0).startsWith(QStringLiteral("Ludovica")));

    // The seat taken away in the hand: the cards lie by the old seat, so the table is asked again;
    // the server's state for a watcher has the bot at seat 2 and bruno with one card more.
    server.Aspetta(TavoloDaCapo, Stato({{"anna", 11, 0}, {"bruno", 12, 1}, {"bot", 11, 2}, {"carla", 11, 3}},
                                       "0000 00 00  0000 00 00  01 33  01 0100 01000000 01  0000 00"));
    server.Invia(Tavolo77(27, Esa("02")));
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(
        AttendiFinche([&t] { return !t.Aprendo() && t.Carte().Mani[1].Count() == 12 && t.Carte().Posto == 0; }));
    EXPECT_TRUE(t.Carte().Fase.Osservatore());
    const int carte[] = {11, 12, 11, 11};
    const char* const nomi[] = {"anna", "bruno", "bot", "carla"};
    for (int luogo = 0; luogo < 4; ++luogo) {
        EXPECT_EQ(t.Carte().Mani[luogo].Count(), carte[luogo]) << luogo;
        EXPECT_TRUE(Etichetta(luogo).startsWith(QLatin1String(nomi[luogo]))) << Etichetta(luogo).toStdString();
    }
    EXPECT_EQ(t.Carte().Mani[0].Tipo(), 1);
    EXPECT_FALSE(server.ArrivaQualcosa(150));

    server.Invia(ManoDaGuardare());
    ASSERT_TRUE(AttendiFinche([&t] { return DopoLaManoDaGuardare(t); }));
    VerificaManoOsservata(t, nomi);
    EXPECT_TRUE(messaggiDiSistema.isEmpty()) << messaggiDiSistema.join(QLatin1Char('\n')).toStdString();
}

} // namespace
