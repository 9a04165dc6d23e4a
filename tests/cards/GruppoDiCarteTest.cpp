// The card group and the meld sets: keys and display order, moving a card inside the display
// order, removing one and closing the gap by the group's kind, finding cards by number (and
// refusing a number the group does not hold), the semi-clean run, and the numbering of melds.
#include "cards/clsGruppi.h"
#include "cards/colGruppoDiCarte.h"
#include "tests/cards/TavoloFinto.h"
#include "tests/support/ErroriAttesi.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// The groups in each test take pictures from one shared array, where a card's id is also its
// picture's index. A second group filled from id 0 therefore reuses the pictures of the first,
// positions included.
class Gruppo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreparaTestiCarte();
        for (int32_t i = 0; i < int32_t(immagini.size()); ++i)
            immagini[size_t(i)].Prepara(i, &pila, 15);
    }

    // Adds the numbers with ids from `primo` on; the id after the last.
    int32_t Riempi(colGruppoDiCarte& g, std::initializer_list<int32_t> numeri, int32_t primo = 0)
    {
        // Aggiungi takes the id by reference and advances it, so the loop has no increment of its
        // own. The picture is picked before the call runs and so matches the id the card gets.
        int32_t id = primo;
        for (const int32_t n : numeri)
            g.Aggiungi(n, id, immagini[size_t(id)]);
        return id;
    }

    // The picture indexes in display order.
    static std::vector<int32_t> Ordine(colGruppoDiCarte& g)
    {
        std::vector<int32_t> ordine;
        for (int32_t p = 1; p <= g.Count(); ++p)
            ordine.push_back(g.Ordine(p));
        return ordine;
    }

    // Riempi indexes this array unchecked, so ids must stay below 40.
    std::array<ImmagineFinta, 40> immagini;
    int32_t pila = 0;
};

TEST_F(Gruppo, AggiungereDaChiaviOrdineEEtichetta)
{
    colGruppoDiCarte g;
    g.Init(13, 1050, 5);
    // Starting at 7 keeps ids and places apart: the keys are "7" to "9" while the display order
    // runs from 1 to 3.
    int32_t id = 7;
    for (const int32_t n : {20, 53, 0})
        g.Aggiungi(n, id, immagini[size_t(id)]);
    EXPECT_EQ(id, 10);
    ASSERT_EQ(g.Count(), 3);
    for (int32_t k = 7; k <= 9; ++k) {
        EXPECT_EQ(g.Item(QString::number(k)).Ordinamento, k - 6);
        EXPECT_EQ(immagini[size_t(k)].Tag(), QStringLiteral("5"));
    }
    EXPECT_EQ(Ordine(g), (std::vector<int32_t>{7, 8, 9}));
    // Item with a number takes the place counted from 1, with a string the key: Item(2) is the
    // card with id 8.
    const clsCarta& jolly = g.Item(2);
    EXPECT_EQ(jolly.Seme, SemeCarta::Jolly);
    EXPECT_EQ(jolly.Valore, 1);
    EXPECT_TRUE(jolly.flgJolly);
    EXPECT_EQ(jolly.tipo, 5);
    const clsCarta& coperta = g.Item(3);
    EXPECT_EQ(coperta.Valore, 0);
    EXPECT_EQ(immagini[9].Picture().Numero, 0);
    // Card 20 is the seventh of the second suit: 19 / 13 = 1 for the suit and 19 % 13 + 1 = 7 for
    // the value.
    EXPECT_EQ(g.Item(QStringLiteral("7")).Valore, 7);
    EXPECT_EQ(g.Item(QStringLiteral("7")).Seme, 1);
}

TEST_F(Gruppo, CiòCheNonSiAggiungeNonCambiaNulla)
{
    colGruppoDiCarte g;
    g.Init(13, 1050, 1);
    int32_t id = Riempi(g, {5});
    // These numbers lie outside 0 to 54. A refused card must not use up its id, or the next card's
    // key would skip one.
    for (const int32_t n : {-1, 55, 255}) {
        EXPECT_EQ(NumeroErrore([&] { g.Aggiungi(n, id, immagini[size_t(id)]); }), Errori::ChiamataNonValida) << n;
        EXPECT_EQ(id, 1);
        EXPECT_EQ(g.Count(), 1);
    }
    // Id 0 is already the key of card 5, and a repeated key raises 457, Visual Basic's error for a
    // key already in a collection.
    int32_t stesso = 0;
    EXPECT_EQ(NumeroErrore([&] { g.Aggiungi(6, stesso, immagini[0]); }), 457);
    EXPECT_EQ(stesso, 0);
    EXPECT_EQ(NumeroErrore([&] { g.SetCarta(1, 60); }), Errori::ChiamataNonValida);
    EXPECT_EQ(g.Item(1).indiceCarta(), 5);
    // Init must come before the first card: without it the add fails with a division by zero and
    // leaves the group empty.
    colGruppoDiCarte senzaInit;
    EXPECT_EQ(NumeroErrore([&] { senzaInit.Aggiungi(5, id, immagini[size_t(id)]); }), Errori::DivisionePerZero);
    EXPECT_EQ(senzaInit.Count(), 0);
}

TEST_F(Gruppo, SpostareInEntrambiISensi)
{
    const struct
    {
        // Both are card ids, not places. The moved card takes the target's place and those between
        // shift by one towards the gap, so it lands after the target going forward and before it
        // going back.
        int32_t chi, dove;
        std::vector<int32_t> ordine;
    } casi[] = {
        {1, 4, {0, 2, 3, 4, 1}}, // B onto E: A C D E B
        {4, 1, {0, 4, 1, 2, 3}}, // E onto B: A E B C D
        {2, 2, {0, 1, 2, 3, 4}},
        {0, 4, {1, 2, 3, 4, 0}},
    };
    for (const auto& c : casi) {
        colGruppoDiCarte g;
        g.Init(13, 1500, 0);
        Riempi(g, {1, 2, 3, 4, 5});
        g.Sposta(c.chi, c.dove);
        EXPECT_EQ(Ordine(g), c.ordine) << c.chi << " onto " << c.dove;
        // The cards are walked in the group's own sequence, which need not be the display order.
        // Sorted, their places must be exactly 1 to 5, with no gap and no duplicate.
        std::vector<int32_t> ordinamenti;
        for (const clsCarta& carta : g)
            ordinamenti.push_back(carta.Ordinamento);
        std::sort(ordinamenti.begin(), ordinamenti.end());
        EXPECT_EQ(ordinamenti, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    }
}

TEST_F(Gruppo, TogliereChiudeIlVuotoSecondoIlTipo)
{
    // Own hand at (2000, 9000) with 1500-twip cards: a column is 375 twips, a row 600 higher.
    colGruppoDiCarte mano;
    mano.Init(13, 1500, 0, 2000, 9000);
    Riempi(mano, {1, 2, 3, 4, 5});
    // No real place is at -1, so a picture still there afterwards was not touched by the removal.
    for (ImmagineFinta& i : immagini)
        i.Move(-1, -1);
    mano.Item(5).Selezionata = true;
    // Id 2 is at place 3. Ids 3 and 4 drop to places 3 and 4, which are columns 2 and 3 counted
    // from 0.
    mano.RimuoviDaIndex(2);
    EXPECT_EQ(Ordine(mano), (std::vector<int32_t>{0, 1, 3, 4}));
    EXPECT_EQ(immagini[0].Left(), -1) << "cards before the gap stay";
    EXPECT_EQ(immagini[1].Left(), -1);
    EXPECT_EQ(immagini[2].Left(), -1) << "the removed picture is the caller's";
    EXPECT_EQ(immagini[3].Left(), 2000 + 2 * 375);
    EXPECT_EQ(immagini[3].Top(), 9000);
    EXPECT_EQ(immagini[4].Left(), 2000 + 3 * 375);
    EXPECT_EQ(immagini[4].Top(), 9000 - 300) << "a selected card stays raised";

    // The 14th card moving to place 13 opens the second row at its left, two fifths higher.
    colGruppoDiCarte lunga;
    lunga.Init(13, 1500, 0, 2000, 9000);
    Riempi(lunga, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    lunga.RimuoviDaIndex(0);
    EXPECT_EQ(immagini[13].Left(), 2000);
    EXPECT_EQ(immagini[13].Top(), 9000 - 600);
    // Id 12 drops from place 13 to place 12, column 11, the last of the first row: with 13 given
    // to Init, place 13 already belongs to the second row.
    EXPECT_EQ(immagini[12].Left(), 2000 + 11 * 375);
    EXPECT_EQ(immagini[12].Top(), 9000);

    // Kind 1 gets no origin in Init, so the pictures after the gap shift left from where they are
    // by a quarter card, 1050 / 4 cut to 262.
    colGruppoDiCarte opposta;
    opposta.Init(13, 1050, 1);
    Riempi(opposta, {0, 0, 0, 0});
    for (int i = 0; i < 4; ++i)
        immagini[size_t(i)].Move(1000 + 262.0f * i, 300);
    opposta.RimuoviDaIndex(1);
    EXPECT_EQ(immagini[2].Left(), 1000 + 262 * 2 - 262);
    EXPECT_EQ(immagini[3].Left(), 1000 + 262 * 3 - 262);
    EXPECT_EQ(immagini[0].Left(), 1000);

    // For these kinds only the display order closes up; the pictures keep their places.
    for (const uint8_t tipo : {2, 3, 5, 6, 7}) {
        colGruppoDiCarte ferma;
        ferma.Init(13, 1050, tipo);
        Riempi(ferma, {3, 4, 5});
        for (int i = 0; i < 3; ++i)
            immagini[size_t(i)].Move(10.0f * i, 20);
        ferma.RimuoviDaIndex(0);
        EXPECT_EQ(immagini[1].Left(), 10) << int(tipo);
        EXPECT_EQ(immagini[2].Left(), 20) << int(tipo);
        EXPECT_EQ(Ordine(ferma), (std::vector<int32_t>{1, 2})) << int(tipo);
    }
}

TEST_F(Gruppo, UnIdAssenteNonTogliNulla)
{
    colGruppoDiCarte mano;
    mano.Init(13, 1500, 0, 2000, 9000);
    Riempi(mano, {1, 2, 3});
    EXPECT_EQ(NumeroErrore([&] { mano.RimuoviDaIndex(17); }), Errori::ChiamataNonValida);
    EXPECT_EQ(mano.Count(), 3);
    EXPECT_EQ(NumeroErrore([&] { mano.Sposta(17, 1); }), Errori::ChiamataNonValida);
    EXPECT_EQ(Ordine(mano), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(Gruppo, TrovareUnaCartaPerNumero)
{
    colGruppoDiCarte mano;
    mano.Init(13, 1500, 0, 2000, 9000);
    Riempi(mano, {40, 7, 40, 9});
    // The answer is the card's id, not its place: the two copies of 40 have ids 0 and 2.
    EXPECT_EQ(mano.TrovaIndex(40), 0);
    EXPECT_EQ(mano.TrovaIndex(40, true), 2) << "no copy selected: the last of them";
    mano.Item(3).Selezionata = true;
    EXPECT_EQ(mano.TrovaIndex(40, true), 2);
    mano.Item(3).Selezionata = false;
    // Selecting the first copy shows that the selection outranks the fallback to the last copy,
    // which would give 2.
    mano.Item(1).Selezionata = true;
    EXPECT_EQ(mano.TrovaIndex(40, true), 0);
    EXPECT_EQ(mano.TrovaIndex(9), 3);

    // A card the hand does not hold is not answered with another one.
    EXPECT_EQ(NumeroErrore([&] { mano.TrovaIndex(41); }), Errori::ChiamataNonValida);
    EXPECT_EQ(NumeroErrore([&] { mano.TrovaIndex(41, true); }), Errori::ChiamataNonValida);
    colGruppoDiCarte vuota;
    vuota.Init(13, 1500, 0);
    EXPECT_EQ(NumeroErrore([&] { vuota.TrovaIndex(41); }), Errori::ChiamataNonValida);

    // In a hand of covered cards any card may be the one named: the newest.
    colGruppoDiCarte coperte;
    coperte.Init(13, 1050, 2);
    Riempi(coperte, {0, 0, 0}, 10);
    EXPECT_EQ(coperte.TrovaIndex(41, true), 12);
    EXPECT_EQ(coperte.TrovaIndex(0), 10);
}

TEST_F(Gruppo, DueCopieSiTrovanoUnaAllaVolta)
{
    colGruppoDiCarte gioco;
    gioco.Init(13, 1500, 6);
    Riempi(gioco, {39, 40, 41, 40});
    // The answer here is the place from 1. Each card found is marked and skipped by later calls
    // until ResetTrovate, so -1 also means that every copy has been handed out.
    EXPECT_EQ(gioco.TrovaCarta(40), 2);
    EXPECT_EQ(gioco.TrovaCarta(40), 4);
    EXPECT_EQ(gioco.TrovaCarta(40), -1);
    EXPECT_EQ(gioco.TrovaCarta(52), -1);
    gioco.ResetTrovate();
    EXPECT_EQ(gioco.TrovaCarta(40), 2);
    // Place 2 is already marked and place 4 is not selected, so nothing matches. The failed search
    // leaves place 4 unmarked for the next call.
    EXPECT_EQ(gioco.TrovaCarta(40, true), -1);
    gioco.Item(4).Selezionata = true;
    EXPECT_EQ(gioco.TrovaCarta(40, true), 4);
    EXPECT_TRUE(gioco.IsInGruppo(41));
    EXPECT_FALSE(gioco.IsInGruppo(42));
}

TEST_F(Gruppo, SetteNaturaliDiFila)
{
    // Each card: its number, and what it stands for when wild (p a pinella, j a joker).
    struct Carta
    {
        int32_t numero;
        char segno = 0;
        int32_t sta = 0;
    };
    const struct
    {
        const char* nome;
        std::vector<Carta> carte;
        // True when seven natural cards stand in an unbroken row. In 3 4 5 J 7 8 9 10 the joker
        // splits seven naturals into three and four, so it fails; in 4 5 J 7-13 the seven after
        // the joker are enough.
        bool semiPulito;
    } casi[] = {
        {"3-9", {{3}, {4}, {5}, {6}, {7}, {8}, {9}}, true},
        {"3 4 5 J 7 8 9 10", {{3}, {4}, {5}, {53, 'j', 6}, {7}, {8}, {9}, {10}}, false},
        {"4 5 J 7-13", {{4}, {5}, {53, 'j', 6}, {7}, {8}, {9}, {10}, {11}, {12}, {13}}, true},
        {"7 8 P 10 J Q K", {{7}, {8}, {2, 'p', 9}, {10}, {11}, {12}, {13}}, false},
        {"six", {{3}, {4}, {5}, {6}, {7}, {8}}, false},
        {"wild first", {{54, 'j', 2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}}, true},
    };
    for (const auto& c : casi) {
        colGruppoDiCarte gioco;
        gioco.Init(13, 1500, 6);
        int32_t id = 0;
        for (const Carta& carta : c.carte) {
            // The card goes in as a natural one and is then marked wild through the last place, so
            // the marking must follow its own add.
            gioco.Aggiungi(carta.numero, id, immagini[size_t(id)]);
            if (carta.segno == 'p')
                gioco.Item(gioco.Count()).SetPinella(carta.sta);
            else if (carta.segno == 'j')
                gioco.Item(gioco.Count()).SetJolly(carta.sta);
        }
        EXPECT_EQ(gioco.SemiPulito(), c.semiPulito) << c.nome;
    }
}

TEST_F(Gruppo, IGiochiDiUnaParte)
{
    clsGruppi giochi;
    // NGruppi is the highest meld index, not a count: it is 0 both for a new set, whose meld 0
    // exists but is empty, and after meld 0 is laid.
    EXPECT_EQ(giochi.NGruppi(), 0);
    EXPECT_EQ(giochi.carte(0).Count(), 0);
    EXPECT_EQ(giochi.IndiceGruppo(0), clsGruppi::NessunGruppo);
    EXPECT_EQ(NumeroErrore([&] { giochi.carte(1); }), Errori::IndiceFuoriIntervallo);

    giochi.AggiungiGruppo(0, 13, 1500, 6);
    Riempi(giochi.carte(0), {3, 4, 5}, 0);
    giochi.AggiungiGruppo(1, 13, 1500, 6);
    // Ids go on from 3 because IndiceGruppo looks a card up by id across the melds. Id 4 is card
    // 21 in meld 1.
    Riempi(giochi.carte(1), {20, 21, 22}, 3);
    EXPECT_EQ(giochi.NGruppi(), 1);
    EXPECT_EQ(giochi.IndiceGruppo(1), 0);
    EXPECT_EQ(giochi.IndiceGruppo(4), 1);
    // A card in no meld is told from a card of meld 0.
    EXPECT_EQ(giochi.IndiceGruppo(30), clsGruppi::NessunGruppo);
    EXPECT_EQ(giochi.carte(1).Tipo(), 6);

    giochi.AggiungiGruppo(2, 13, 1500, 6);
    Riempi(giochi.carte(2), {30, 31, 32}, 6);
    // Reset goes back to the starting state, with one empty meld 0 and the old ids no longer
    // found.
    giochi.Reset();
    EXPECT_EQ(giochi.NGruppi(), 0);
    EXPECT_EQ(giochi.carte(0).Count(), 0);
    EXPECT_EQ(giochi.IndiceGruppo(4), clsGruppi::NessunGruppo);
}

} // namespace
