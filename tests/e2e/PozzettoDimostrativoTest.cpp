// A game of one hand at the demonstration server, its cards dealt in an order written here, in which
// the user's side takes its pozzetto and closes, with the real table window: the pozzetto's eleven
// cards come into the own hand and its pile leaves the table, the seats' labels count the cards, a
// move that would leave no card to discard is refused with the game's message, the closing discard
// ends the hand, and the result window shows the figures worked out here from the melds the user
// laid and the cards the other player kept.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "platform/Colori.h"
#include "protocol/Generale_DatiServer.h"
#include "table/MultiRowLabel.h"
#include "table/frmBurraco.h"
#include "table/frmGratz.h"
#include "tests/e2e/CarteDimostrative.h"
#include "tests/e2e/PartitaDimostrativa.h"
#include "ui/frmMsgBox.h"

#include <QElapsedTimer>
#include <QLabel>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

namespace {

using Generale::AzioneClient;

// Hearts 1 to 13, diamonds 14 to 26, clubs 27 to 39, spades 40 to 52, the jokers 53 and 54.
// The user: hearts from the three to the nine, the kings of diamonds, clubs and spades, the jack
// of hearts.
const std::vector<uint8_t> ManoUtente = {3, 4, 5, 6, 7, 8, 9, 26, 39, 52, 11};
// Filomena: cards that make no meld, not even with the ten of spades she draws.
const std::vector<uint8_t> ManoFilomena = {1, 12, 16, 19, 22, 30, 34, 37, 42, 45, 47};
// The user's side's pozzetto: three queens, the four of diamonds, three fives, two sevens and a
// joker, the king of hearts.
const std::vector<uint8_t> PozzettoUtente = {25, 38, 51, 17, 18, 31, 44, 20, 33, 53, 13};
// The stock from its top: the user's ten of hearts, Filomena's ten of spades, the user's second
// king of hearts.
const std::vector<uint8_t> Cima = {10, 49, 13};

// The points of a card as the game counts them: a joker 30, a two 20, an ace 15, from the eight
// to the king 10, from the three to the seven 5.
int PuntiCarta(uint8_t c)
{
    if (c >= 53)
        return 30;
    const int valore = (c - 1) % 13 + 1;
    if (valore == 1)
        return 15;
    if (valore == 2)
        return 20;
    return valore >= 8 ? 10 : 5;
}

int Punti(const std::vector<uint8_t>& carte)
{
    return std::accumulate(carte.begin(), carte.end(), 0, [](int s, uint8_t c) { return s + PuntiCarta(c); });
}

// A team's record of the hand's scores as the server sends it: clean, dirty and semi-clean
// burracos, the closing and pozzetto flags, the cards in hand, the table, the hand and the game.
QByteArray Record(int puliti, int sporchi, int semi, bool chiusa, bool pozzetto, int mano, int terra, int smazzata,
                  int partita)
{
    QByteArray r;
    for (int b : {puliti, sporchi, semi, (chiusa ? 0x01 : 0) | (pozzetto ? 0x10 : 0)})
        r.append(static_cast<char>(b));
    for (int v : {mano, terra, smazzata, partita}) {
        r.append(static_cast<char>(v & 0xFF));
        r.append(static_cast<char>(v >> 8 & 0xFF));
    }
    return r;
}

QByteArray Carte(const std::vector<uint8_t>& carte)
{
    return QByteArray(reinterpret_cast<const char*>(carte.data()), static_cast<qsizetype>(carte.size()));
}

class PozzettoDimostrativo : public PartitaVeloce
{
protected:
    // The two hands, the two pozzetti, the first discard, then the stock.
    static std::vector<uint8_t> Ordine()
    {
        return OrdineCarte({ManoUtente, ManoFilomena, PozzettoUtente, {}, {}}, Cima);
    }
    QStringList Opzioni() const override
    {
        return PartitaVeloce::Opzioni() +
               QStringList{QStringLiteral("--carte"), QString::fromLatin1(CarteInEsadecimale(Ordine()))};
    }

    static std::multiset<int32_t> Facce(const colGruppoDiCarte& carte)
    {
        std::multiset<int32_t> n;
        for (const clsCarta& carta : carte)
            n.insert(carta.indiceCarta());
        return n;
    }
    static std::set<int32_t> Immagini(const colGruppoDiCarte& carte)
    {
        std::set<int32_t> n;
        for (const clsCarta& carta : carte)
            if (carta.Immagine())
                n.insert(carta.Immagine()->Index());
        return n;
    }

    // The cards a seat's name label counts: its last line reads " Carte: n".
    static int CarteEtichetta(const frmBurraco& t, int luogo)
    {
        const QString testo = t.EtichettePosti[size_t(luogo)]->Caption();
        const qsizetype da = testo.lastIndexOf(QStringLiteral(" Carte: "));
        return da < 0 ? -1 : testo.mid(da + 8).toInt();
    }

    // A move sent as the table window sends it, and the server's answer.
    void Mossa(AzioneClient azione, const QVariantList& parametri, const char* inviato, const QByteArray& risposta)
    {
        QVariantList p{Tavolo};
        p += parametri;
        Invia(azione, p, Client(2, Generale::CodiceAzione(azione), L(Tavolo) + Esa(inviato)));
        EXPECT_EQ(Prossimo(Tavolo, letti), risposta) << Esadecimale(DelTavolo(Tavolo));
    }
    void Cala(const std::vector<uint8_t>& carte, const char* inviato, int punti0)
    {
        QVariantList lista{0};
        for (uint8_t c : carte)
            lista << c;
        QByteArray coppie;
        for (uint8_t c : carte)
            coppie += QByteArray(2, static_cast<char>(c));
        Mossa(AzioneClient::PacCalaCarte, {static_cast<int>(carte.size()), lista}, inviato,
              DalServer(46, Tavolo, Esa("00") + QByteArray(1, char(carte.size())) + coppie + Punti2(punti0)));
    }
    static QByteArray Punti2(int punti0)
    {
        return QByteArray(1, static_cast<char>(punti0 & 0xFF)) + QByteArray(1, static_cast<char>(punti0 >> 8)) +
               Esa("0000");
    }
};

TEST_F(PozzettoDimostrativo, TheUsersSideTakesItsPozzettoAndClosesAndTheResultWindowShowsTheHandsFigures)
{
    // The deal: the first discard, the user's eleven cards, the user to play first.
    const uint8_t primoScarto = Ordine().at(44);
    ASSERT_NO_FATAL_FAILURE(
        ApriPartitaDiUnaMano(DalServer(56, Tavolo, Carte({primoScarto}) + Carte(ManoUtente) + Esa("00"))));
    frmBurraco* t = FinestraDi(Tavolo);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(
        AttendiFinche([&] { return t->Carte().Mani[0].Count() == 11 && t->Carte().Fase.MioTurno() && Calmo(*t); }));
    EXPECT_EQ(Facce(t->Carte().Mani[0]), std::multiset<int32_t>(ManoUtente.begin(), ManoUtente.end()));
    // Two piles of eleven covered cards lie on the table.
    ASSERT_EQ(t->Carte().Pozzetti[0].Count(), 11);
    ASSERT_EQ(t->Carte().Pozzetti[1].Count(), 11);
    const std::set<int32_t> pila = Immagini(t->Carte().Pozzetti[1]);
    // Every melds the user lays, as the server gives them back, with the side's table points.
    std::vector<std::vector<uint8_t>> giochi;
    int terra = 0;
    const auto posa = [&](std::vector<uint8_t> gioco) {
        terra += Punti(gioco);
        giochi.push_back(std::move(gioco));
    };

    // 1. The ten of hearts drawn; the seven hearts laid, a clean burraco, and the three kings.
    Mossa(AzioneClient::PacPescaMazzo, {}, "", DalServer(45, Tavolo, Esa("00 0A")));
    posa({3, 4, 5, 6, 7, 8, 9});
    Cala(giochi.back(), "07 03 04 05 06 07 08 09", terra);
    posa({26, 39, 52});
    Cala(giochi.back(), "03 1A 27 34", terra);
    // The ten and the jack go on the run: the hand is empty, and the pozzetto comes at once.
    giochi[0].insert(giochi[0].end(), {10, 11});
    terra += PuntiCarta(10) + PuntiCarta(11);
    Mossa(AzioneClient::PacAttaccaCarte, {0, 2, QVariantList{0, 10, 11}}, "00 02 0A 0B",
          DalServer(48, Tavolo, Esa("00 00 09 0303 0404 0505 0606 0707 0808 0909 0A0A 0B0B") + Punti2(terra)));
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(47, Tavolo, Esa("00 0B") + Carte(PozzettoUtente)))
        << Esadecimale(DelTavolo(Tavolo));
    // Its eleven cards fly into the own hand, face up and sorted; its pile has gone from the table,
    // the other pozzetto stays; the seat's label counts eleven cards and turns white.
    ASSERT_TRUE(AttendiFinche([&] { return t->Carte().Mani[0].Count() == 11 && Calmo(*t); }));
    EXPECT_EQ(Facce(t->Carte().Mani[0]), std::multiset<int32_t>(PozzettoUtente.begin(), PozzettoUtente.end()));
    EXPECT_EQ(Immagini(t->Carte().Mani[0]), pila);
    EXPECT_EQ(t->Carte().Pozzetti[1].Count(), 0);
    EXPECT_EQ(t->Carte().Pozzetti[0].Count(), 11);
    for (const int32_t immagine : pila)
        EXPECT_TRUE(t->Carte().imgCarta(immagine).Visible()) << immagine;
    EXPECT_TRUE(t->Carte().PozzettoPresoSquadra[0]);
    EXPECT_FALSE(t->Carte().PozzettoPresoSquadra[1]);
    EXPECT_TRUE(t->Carte().PozzettoPresoPosto[0]);
    EXPECT_EQ(CarteEtichetta(*t, 0), 11) << t->EtichettePosti[0]->Caption().toStdString();
    EXPECT_TRUE(AttendiFinche([&] { return t->EtichettePosti[0]->ForeColor() == Colori::RGB(255, 255, 255); }));
    EXPECT_EQ(t->EtichettePosti[1]->ForeColor(), Colori::RGB(0, 0, 0));

    // 2. The turn goes on with the pozzetto's cards: the queens laid, the four of diamonds discarded.
    posa({25, 38, 51});
    Cala(giochi.back(), "03 19 26 33", terra);
    Mossa(AzioneClient::PacScarta, {17}, "11", DalServer(49, Tavolo, Esa("00 11")));
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(53, Tavolo, Esa("01"))) << Esadecimale(DelTavolo(Tavolo));

    // 3. Filomena draws the ten of spades and, holding no meld, discards one of her twelve cards.
    std::vector<QByteArray> giocate;
    const uint8_t scartata = TurnoDi(Tavolo, letti, "01", &giocate);
    EXPECT_TRUE(giocate.empty()) << Esadecimale(giocate);
    std::vector<uint8_t> restano = ManoFilomena;
    restano.push_back(49);
    const auto via = std::find(restano.begin(), restano.end(), scartata);
    ASSERT_NE(via, restano.end()) << int(scartata);
    restano.erase(via);
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(53, Tavolo, Esa("00"))) << Esadecimale(DelTavolo(Tavolo));
    ASSERT_TRUE(
        AttendiFinche([&] { return t->Carte().Fase.MioTurno() && t->Carte().Mani[1].Count() == 11 && Calmo(*t); }));
    EXPECT_EQ(CarteEtichetta(*t, 1), 11) << t->EtichettePosti[1]->Caption().toStdString();
    EXPECT_EQ(CarteEtichetta(*t, 0), 7) << t->EtichettePosti[0]->Caption().toStdString();

    // 4. The table asked for again, as a window that rejoins asks: the user's seat and side have
    // their pozzetto, the side's three melds, the discard pile, turn 3 with the user to play and
    // nothing drawn; then the people, and the user's seven cards with the seat. The window lays
    // the other side's pozzetto alone.
    Invia(AzioneClient::PacStatoTavolo, {Tavolo}, Client(2, 41, L(Tavolo)));
    EXPECT_EQ(Prossimo(Tavolo, letti),
              DalServer(57, Tavolo,
                        Esa("02") + Esa(Ludovica) + Campo("Ludovica") + Esa("07 00 01") + Avatar("Ludovica") +
                            Esa(Filomena) + Campo("Filomena") + Esa("0B 01 00") + Avatar("Filomena") +
                            Esa("0000 01 03  09 0303 0404 0505 0606 0707 0808 0909 0A0A 0B0B  03 1A1A 2727 3434"
                                "03 1919 2626 3333  0000 00 00") +
                            Esa("03") + Carte({primoScarto, 17, scartata}) + Esa("03 0100 01000000 00 0000 00")))
        << Esadecimale(DelTavolo(Tavolo));
    EXPECT_EQ(Prossimo(Tavolo, letti),
              DalServer(76, Tavolo, Esa("02") + Campo("Ludovica") + Esa("01") + Campo("Filomena") + Esa("01 00")));
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(61, Tavolo, Esa("07 12 1F 2C 14 21 35 0D 00")));
    ASSERT_TRUE(AttendiFinche(
        [&] { return t->Carte().Fase.MioTurno() && t->Carte().Mani[0].Count() == 7 && !t->Aprendo() && Calmo(*t); }));
    EXPECT_EQ(Facce(t->Carte().Mani[0]), (std::multiset<int32_t>{18, 31, 44, 20, 33, 53, 13}));
    EXPECT_EQ(t->Carte().Pozzetti[0].Count(), 11);
    EXPECT_EQ(t->Carte().Pozzetti[1].Count(), 0);
    EXPECT_TRUE(t->Carte().PozzettoPresoSquadra[0]);
    EXPECT_FALSE(t->Carte().PozzettoPresoSquadra[1]);
    EXPECT_TRUE(t->Carte().PozzettoPresoPosto[0]);
    EXPECT_FALSE(t->Carte().PozzettoPresoPosto[1]);
    EXPECT_EQ(t->Carte().Giochi[0].NGruppi(), 2);

    // 5. The second king of hearts drawn; the fives laid, the sevens with the joker.
    Mossa(AzioneClient::PacPescaMazzo, {}, "", DalServer(45, Tavolo, Esa("00 0D")));
    posa({18, 31, 44});
    Cala(giochi.back(), "03 12 1F 2C", terra);
    giochi.push_back({20, 33, 53});
    terra += Punti(giochi.back());
    Mossa(AzioneClient::PacCalaCarte, {3, QVariantList{0, 20, 33, 53}}, "03 14 21 35",
          DalServer(46, Tavolo, Esa("00 03 1414 2121 3514") + Punti2(terra)));
    // Both kings on the kings would leave nothing to discard: refused, with the game's own words.
    Mossa(AzioneClient::PacAttaccaCarte, {1, 2, QVariantList{0, 13, 13}}, "01 02 0D 0D",
          DalServer(43, Tavolo, Esa("00 02")));
    const QString senzaScarto = Generale::MessaggiGioco[1];
    EXPECT_EQ(senzaScarto, QStringLiteral("Devi tenere almeno una carta da scartare."));
    EXPECT_TRUE(AttendiFinche([&] { return Messaggio(senzaScarto) != nullptr; }));
    if (frmMsgBox* box = Messaggio(senzaScarto))
        box->close();
    ASSERT_TRUE(AttendiCalmo(*t));
    EXPECT_EQ(t->Carte().Mani[0].Count(), 2);
    // One king on the kings, and the last one discarded closes the hand.
    giochi[1].push_back(13);
    terra += PuntiCarta(13);
    Mossa(AzioneClient::PacAttaccaCarte, {1, 1, QVariantList{0, 13}}, "01 01 0D",
          DalServer(48, Tavolo, Esa("00 01 04 1A1A 2727 3434 0D0D") + Punti2(terra)));
    Mossa(AzioneClient::PacScarta, {13}, "0D", DalServer(49, Tavolo, Esa("00 0D")));

    // The figures of the hand, from the melds: the run of hearts from the three to the jack is the
    // only burraco, clean, with no wild card; the side took its pozzetto, closed and holds nothing.
    // Filomena's side has nothing on the table and loses its pozzetto's hundred and her cards.
    int puliti = 0;
    for (const auto& g : giochi)
        puliti += g.size() >= 7 && std::none_of(g.begin(), g.end(), [](uint8_t c) { return c >= 53 || c % 13 == 2; });
    // On the table: the run 5 x 5 + 4 x 10, the four kings 40, the queens 30, the fives 15, the
    // sevens and the joker 5 + 5 + 30. The hand: 200 for the burraco, 190, 100 for the closing.
    // Filomena's twelve cards, less her discard: an ace 15, six of the eight to the king 10 each,
    // five of the three to the seven 5 each.
    ASSERT_EQ(puliti, 1);
    EXPECT_EQ(terra, 65 + 40 + 30 + 15 + 40);
    const int nostri = 200 + 190 + 100;
    EXPECT_EQ(Punti(ManoFilomena) + PuntiCarta(49), 15 + 6 * 10 + 5 * 5);
    const int inMano = 100 - PuntiCarta(scartata);
    EXPECT_EQ(inMano, Punti(restano));
    const int loro = -inMano - 100;
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(54, Tavolo,
                                                 Record(puliti, 0, 0, true, true, 0, terra, nostri, nostri) +
                                                     Record(0, 0, 0, false, false, inMano, 0, loro, loro)))
        << Esadecimale(DelTavolo(Tavolo));
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(55, Tavolo,
                                                 Esa("00") + Punti2(nostri).left(2) + Punti2(loro).left(2) +
                                                     Esa("FF 00000000 00000000 00000000 00000000")))
        << Esadecimale(DelTavolo(Tavolo));

    // The result window: the user's side won; its rows, column by column.
    ASSERT_TRUE(AttendiFinche(
        [&] { return t->Risultato() && t->Risultato()->lblGratz->text() == DefScritte::Generico::PuntiFine; }));
    const frmGratz& r = *t->Risultato();
    EXPECT_EQ(r.lblHaiVinto->text(), DefScritte::Generico::Vinto);
    ASSERT_EQ(r.lblGiocatore.size(), 30U);
    const auto cella = [&](int colonna, int riga) { return r.lblGiocatore[size_t(colonna * 10 + riga)]->text(); };
    const QStringList righe = {"",
                               "Burraco puliti:",
                               "Burraco semipuliti:",
                               "Burraco sporchi:",
                               "Pozzetto:",
                               "Punti in tavola:",
                               "Carte in mano:",
                               "Chiusura:",
                               "Totale smazzata:",
                               "Totale partita:"};
    // The burracos clean, semi-clean and dirty, the pozzetto, the table, the hand, the closing,
    // the hand's and the game's totals.
    QStringList noi = {QStringLiteral("Ludovica")};
    for (int v : {200, 0, 0, 0, 190, 0, 100, 490, 490})
        noi << QString::number(v);
    QStringList altri = {QStringLiteral("Filomena")};
    for (int v : {0, 0, 0, -100, 0, -inMano, 0, loro, loro})
        altri << QString::number(v);
    for (int riga = 0; riga < 10; ++riga) {
        SCOPED_TRACE(riga);
        EXPECT_EQ(cella(0, riga), righe[riga]);
        EXPECT_EQ(cella(1, riga), noi[riga]);
        EXPECT_EQ(cella(2, riga), altri[riga]);
    }
}

// The same deal at a table whose turns run out in nine seconds: the user draws, lays the run and
// the kings and attaches the ten, keeping the jack, and lets the time run out. The server's discard
// of that last card brings the side's pozzetto as the user's own would, for the next turn, and the
// client holds the pozzetto's eleven cards.
class PozzettoAlTempoScaduto : public PozzettoDimostrativo
{
protected:
    PozzettoAlTempoScaduto() { secondoTurno = Tempo / 30; }
    // The table's 30 seconds a move, in milliseconds.
    static constexpr int Tempo = 9000;
};

TEST_F(PozzettoAlTempoScaduto, TheLastCardTheServerDiscardsForTheUserBringsThePozzetto)
{
    const uint8_t primoScarto = Ordine().at(44);
    ASSERT_NO_FATAL_FAILURE(
        ApriPartitaDiUnaMano(DalServer(56, Tavolo, Carte({primoScarto}) + Carte(ManoUtente) + Esa("00"))));
    frmBurraco* t = FinestraDi(Tavolo);
    ASSERT_NE(t, nullptr);
    Mossa(AzioneClient::PacPescaMazzo, {}, "", DalServer(45, Tavolo, Esa("00 0A")));
    Cala({3, 4, 5, 6, 7, 8, 9}, "07 03 04 05 06 07 08 09", 45);
    Cala({26, 39, 52}, "03 1A 27 34", 75);
    Mossa(AzioneClient::PacAttaccaCarte, {0, 1, QVariantList{0, 10}}, "00 01 0A",
          DalServer(48, Tavolo, Esa("00 00 08 0303 0404 0505 0606 0707 0808 0909 0A0A") + Punti2(85)));
    ASSERT_TRUE(AttendiDelTavolo(Tavolo, letti + 1, Tempo + 10000)) << Esadecimale(DelTavolo(Tavolo));
    EXPECT_EQ(
        Prossimo(Tavolo, letti),
        DalServer(11, Tavolo, Esa("02") + Campo("") + Campo("Mazziere: tempo scaduto per Ludovica, gioca il server.")))
        << Esadecimale(DelTavolo(Tavolo));
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(49, Tavolo, Esa("00 0B"))) << Esadecimale(DelTavolo(Tavolo));
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(47, Tavolo, Esa("00 0B") + Carte(PozzettoUtente)))
        << Esadecimale(DelTavolo(Tavolo));
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(53, Tavolo, Esa("01"))) << Esadecimale(DelTavolo(Tavolo));
    EXPECT_TRUE(
        AttendiFinche([&] { return t->Carte().Mani[0].Count() == 11 && !t->Carte().Fase.MioTurno() && Calmo(*t); }));
    EXPECT_EQ(Facce(t->Carte().Mani[0]), std::multiset<int32_t>(PozzettoUtente.begin(), PozzettoUtente.end()));
    EXPECT_TRUE(t->Carte().PozzettoPresoSquadra[0]);
    EXPECT_EQ(CarteEtichetta(*t, 0), 11) << t->EtichettePosti[0]->Caption().toStdString();
}

// A pozzetto taken at once gives the turn its whole time again, as the client's clock shows it
// (its countdown starts again): the user waits half the turn before emptying the hand, and the
// server plays only when the whole time has gone since the pozzetto came.
TEST_F(PozzettoAlTempoScaduto, APozzettoTakenAtOnceStartsTheTurnsTimeAgain)
{
    const uint8_t primoScarto = Ordine().at(44);
    ASSERT_NO_FATAL_FAILURE(
        ApriPartitaDiUnaMano(DalServer(56, Tavolo, Carte({primoScarto}) + Carte(ManoUtente) + Esa("00"))));
    QElapsedTimer turno;
    turno.start();
    Mossa(AzioneClient::PacPescaMazzo, {}, "", DalServer(45, Tavolo, Esa("00 0A")));
    Cala({3, 4, 5, 6, 7, 8, 9}, "07 03 04 05 06 07 08 09", 45);
    Cala({26, 39, 52}, "03 1A 27 34", 75);
    // Half of the turn's time goes by.
    AttendiFinche([&] { return turno.elapsed() >= Tempo / 2; }, Tempo);
    ASSERT_EQ(DelTavolo(Tavolo).size(), letti) << Esadecimale(DelTavolo(Tavolo));
    Mossa(AzioneClient::PacAttaccaCarte, {0, 2, QVariantList{0, 10, 11}}, "00 02 0A 0B",
          DalServer(48, Tavolo, Esa("00 00 09 0303 0404 0505 0606 0707 0808 0909 0A0A 0B0B") + Punti2(95)));
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(47, Tavolo, Esa("00 0B") + Carte(PozzettoUtente)))
        << Esadecimale(DelTavolo(Tavolo));
    QElapsedTimer pozzetto;
    pozzetto.start();
    ASSERT_TRUE(AttendiDelTavolo(Tavolo, letti + 1, Tempo + 10000)) << Esadecimale(DelTavolo(Tavolo));
    EXPECT_GE(pozzetto.elapsed(), Tempo * 3 / 4) << "the server played before the turn's new time had gone";
    EXPECT_EQ(
        Prossimo(Tavolo, letti),
        DalServer(11, Tavolo, Esa("02") + Campo("") + Campo("Mazziere: tempo scaduto per Ludovica, gioca il server.")))
        << Esadecimale(DelTavolo(Tavolo));
}

// A watched table of two demonstration players, the seeded game of three hands: they lay, attach,
// take their pozzetti and, in the third hand, one of them closes. Each hand's figures follow from
// what the watcher saw: the melds give the table points and the burracos, the pozzetti taken and
// the cards each seat holds give the flags, and the hand's score is their sum.
TEST_F(PartitaVeloce, AWatchedGamesPozzettiAndClosingAreTheHandsFiguresWithItsMelds)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    const int32_t tavolo = 104;
    Invia(AzioneClient::PacVaiTavolo, {tavolo}, Client(1, 45, L(tavolo)));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1));
    ChiediTavolo(tavolo);
    const auto fine = [&] {
        const std::vector<QByteArray> m = DelTavolo(tavolo);
        return std::any_of(m.begin(), m.end(), [](const QByteArray& x) { return Tipo(x) == Esa("3700"); });
    };
    ASSERT_TRUE(AttendiFinche(fine, 90000)) << Esadecimale(DelTavolo(tavolo));

    const auto byte = [](const QByteArray& m, qsizetype i) { return static_cast<uint8_t>(m[i]); };
    const auto intero = [](const QByteArray& m, qsizetype i) {
        return static_cast<int16_t>(static_cast<uint8_t>(m[i]) | static_cast<uint8_t>(m[i + 1]) << 8);
    };
    using Gioco = std::vector<std::pair<uint8_t, uint8_t>>;
    const auto coppie = [&](const QByteArray& m, qsizetype da, int n) {
        Gioco g;
        for (int i = 0; i < n; ++i)
            g.emplace_back(byte(m, da + 2 * i), byte(m, da + 2 * i + 1));
        return g;
    };
    std::array<std::vector<Gioco>, 2> giochi;
    std::array<bool, 2> pozzetto{};
    std::array<int, 2> carte{};
    std::array<int, 2> totali{};
    int mani = 0, pozzetti = 0, chiusure = 0, ultimo = -1;
    for (const QByteArray& m : DelTavolo(tavolo)) {
        const QByteArray tipo = Tipo(m);
        if (tipo == Esa("3B00")) {
            giochi = {};
            pozzetto = {};
            carte = {11, 11};
            continue;
        }
        if (tipo == Esa("3700"))
            break;
        if (m.size() < 14 || tipo == Esa("3500") || tipo == Esa("0B00"))
            continue;
        const int posto = byte(m, 13);
        if (tipo == Esa("3200")) {
            ++carte[size_t(posto)];
        } else if (tipo == Esa("2E00")) {
            giochi[size_t(posto % 2)].push_back(coppie(m, 15, byte(m, 14)));
            carte[size_t(posto)] -= byte(m, 14);
        } else if (tipo == Esa("3000")) {
            Gioco& g = giochi[size_t(posto % 2)].at(byte(m, 14));
            carte[size_t(posto)] -= byte(m, 15) - static_cast<int>(g.size());
            g = coppie(m, 16, byte(m, 15));
        } else if (tipo == Esa("3400")) {
            EXPECT_EQ(byte(m, 14), 11);
            EXPECT_EQ(carte[size_t(posto)], 0) << "a pozzetto comes to an empty hand";
            EXPECT_FALSE(pozzetto[size_t(posto % 2)]) << "one pozzetto a side";
            pozzetto[size_t(posto % 2)] = true;
            carte[size_t(posto)] = 11;
            ++pozzetti;
        } else if (tipo == Esa("3100")) {
            --carte[size_t(posto)];
            ultimo = posto;
        } else if (tipo == Esa("3600")) {
            SCOPED_TRACE(mani);
            ++mani;
            // The hand is closed when the last discard emptied its player's hand.
            const int chiude = carte[size_t(ultimo)] == 0 ? ultimo % 2 : -1;
            chiusure += chiude >= 0;
            for (int squadra = 0; squadra < 2; ++squadra) {
                SCOPED_TRACE(squadra);
                const qsizetype r = 13 + 12 * squadra;
                int terra = 0, puliti = 0, semi = 0, sporchi = 0;
                for (const Gioco& g : giochi[size_t(squadra)]) {
                    int fila = 0, piuLunga = 0;
                    bool matta = false;
                    for (const auto& [carta, vale] : g) {
                        terra += PuntiCarta(carta);
                        matta = matta || carta != vale;
                        fila = carta == vale ? fila + 1 : 0;
                        piuLunga = std::max(piuLunga, fila);
                    }
                    if (g.size() >= 7)
                        (!matta ? puliti : piuLunga >= 7 ? semi : sporchi) += 1;
                }
                EXPECT_EQ(byte(m, r), puliti);
                EXPECT_EQ(byte(m, r + 1), sporchi);
                EXPECT_EQ(byte(m, r + 2), semi);
                EXPECT_EQ(byte(m, r + 3), (chiude == squadra ? 0x01 : 0) | (pozzetto[size_t(squadra)] ? 0x10 : 0));
                const int inMano = intero(m, r + 4);
                EXPECT_EQ(inMano == 0, carte[size_t(squadra)] == 0) << inMano;
                EXPECT_EQ(intero(m, r + 6), terra);
                const int smazzata = 200 * puliti + 150 * semi + 100 * sporchi + terra - inMano +
                                     (chiude == squadra ? 100 : 0) - (pozzetto[size_t(squadra)] ? 0 : 100);
                EXPECT_EQ(intero(m, r + 8), smazzata);
                totali[size_t(squadra)] += smazzata;
                EXPECT_EQ(intero(m, r + 10), totali[size_t(squadra)]);
            }
        }
    }
    EXPECT_EQ(mani, 3);
    EXPECT_GE(pozzetti, 1);
    EXPECT_EQ(chiusure, 1);
    const std::vector<QByteArray> m = DelTavolo(tavolo);
    const auto finale = std::find_if(m.begin(), m.end(), [](const QByteArray& x) { return Tipo(x) == Esa("3700"); });
    ASSERT_NE(finale, m.end());
    EXPECT_EQ(intero(*finale, 14), totali[0]);
    EXPECT_EQ(intero(*finale, 16), totali[1]);
    EXPECT_EQ(byte(*finale, 13), totali[0] == totali[1] ? 2 : totali[0] > totali[1] ? 0 : 1);
}

} // namespace
