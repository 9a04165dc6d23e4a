// The card: what a number means (suit, value, joker marks, tool tip), how cards sort by number
// and by value, the wild marks and their undoing, and the picture a card sizes and draws.
#include "cards/clsCarta.h"
#include "tests/cards/TavoloFinto.h"
#include "tests/support/ErroriAttesi.h"

#include <gtest/gtest.h>

namespace {

class Carta : public ::testing::Test
{
protected:
    void SetUp() override { PreparaTestiCarte(); }

    static clsCarta Numero(int32_t n)
    {
        clsCarta c;
        c.indiceCarta(n);
        return c;
    }
};

TEST_F(Carta, IlNumeroDaSemeValoreSegniENome)
{
    const struct
    {
        int32_t prima; // -1: a fresh card
        int32_t numero;
        uint8_t seme, valore;
        bool jolly, rosso;
        const char* nome;
    } casi[] = {
        {-1, 0, 0, 0, false, false, ""},
        {-1, 1, 0, 1, false, false, "l'Asso di cuori"},
        {-1, 13, 0, 13, false, false, "il Re di cuori"},
        {-1, 14, 1, 1, false, false, "l'Asso di quadri"},
        {-1, 40, 3, 1, false, false, "l'Asso di picche"},
        {-1, 52, 3, 13, false, false, "il Re di picche"},
        {-1, 53, 4, 1, true, false, ""},
        {-1, 54, 4, 2, true, true, ""},
        // A card renumbered into a joker sorts as a dealt joker, whatever it was before.
        {14, 53, 4, 1, true, false, ""},
        {40, 54, 4, 2, true, true, ""},
        {53, 27, 2, 1, false, false, "l'Asso di fiori"},
    };
    for (const auto& c : casi) {
        clsCarta carta;
        if (c.prima >= 0)
            carta.indiceCarta(c.prima);
        carta.indiceCarta(c.numero);
        EXPECT_EQ(carta.indiceCarta(), c.numero);
        EXPECT_EQ(carta.Seme, c.seme) << c.prima << " -> " << c.numero;
        EXPECT_EQ(carta.Valore, c.valore) << c.prima << " -> " << c.numero;
        EXPECT_EQ(carta.flgJolly, c.jolly) << c.numero;
        EXPECT_EQ(carta.flgRosso, c.rosso) << c.numero;
        EXPECT_EQ(Carte::NomeCarta(c.numero), QString::fromUtf8(c.nome)) << c.numero;
    }
}

TEST_F(Carta, UnNumeroFuoriDa0a54NonCambiaNulla)
{
    for (const int32_t n : {-1, 55, 255, 1000}) {
        clsCarta carta = Numero(14);
        EXPECT_EQ(NumeroErrore([&] { carta.indiceCarta(n); }), Errori::ChiamataNonValida) << n;
        EXPECT_EQ(carta.indiceCarta(), 14);
        EXPECT_EQ(carta.Seme, 1);
        EXPECT_EQ(carta.Valore, 1);
    }
}

TEST_F(Carta, OrdinePerNumeroEPerValore)
{
    // Cards built with their wild marks: number, then what the joker or pinella stands for (0
    // for a natural card).
    struct Descritta
    {
        int32_t numero;
        int32_t sta;
        bool pinella;
    };
    auto fai = [](Descritta d) {
        clsCarta c;
        c.indiceCarta(d.numero);
        if (d.sta && d.pinella)
            c.SetPinella(d.sta);
        else if (d.sta)
            c.SetJolly(d.sta);
        return c;
    };
    const struct
    {
        Descritta a, b;
        bool perValore;
        bool minore;
    } casi[] = {
        {{52, 0, false}, {53, 0, false}, false, true},
        {{53, 0, false}, {52, 0, false}, false, false},
        {{0, 0, false}, {1, 0, false}, false, true},
        {{7, 0, false}, {7, 0, false}, false, false},
        {{53, 0, false}, {54, 0, false}, false, true},
        // By value: a wild five before a natural five of any suit, never the other way.
        {{53, 5, false}, {44, 0, false}, true, true},
        {{44, 0, false}, {53, 5, false}, true, false},
        {{2, 18, true}, {5, 0, false}, true, true},
        {{5, 0, false}, {2, 18, true}, true, false},
        // Two natural fives by suit.
        {{5, 0, false}, {18, 0, false}, true, true},
        {{18, 0, false}, {5, 0, false}, true, false},
        // The jokers of a hand: the black one with the aces, before them; the red one before the
        // twos (a two in a hand is natural).
        {{53, 0, false}, {1, 0, false}, true, true},
        {{1, 0, false}, {53, 0, false}, true, false},
        {{53, 0, false}, {40, 0, false}, true, true},
        {{54, 0, false}, {2, 0, false}, true, true},
        {{54, 0, false}, {41, 0, false}, true, true},
        {{40, 0, false}, {54, 0, false}, true, true},
        {{53, 0, false}, {54, 0, false}, true, true},
        {{54, 0, false}, {53, 0, false}, true, false},
        // A joker standing for a card against another joker standing for the same.
        {{53, 9, false}, {54, 9, false}, true, false},
    };
    for (const auto& c : casi) {
        const clsCarta a = fai(c.a);
        const clsCarta b = fai(c.b);
        EXPECT_EQ(a.Minore(&b, c.perValore), c.minore)
            << c.a.numero << "/" << c.a.sta << " < " << c.b.numero << "/" << c.b.sta << " by value " << c.perValore;
    }
    const clsCarta carta = Numero(7);
    EXPECT_FALSE(carta.Minore(nullptr, false));
    EXPECT_FALSE(carta.Minore(&carta, true));
}

TEST_F(Carta, PinellaJollyEIlRitorno)
{
    ImmagineFinta immagine;
    int32_t pila = 0;
    immagine.Prepara(3, &pila, 15);
    clsCarta due;
    due.Larga = 1500;
    due.tipo = 6;
    due.indiceCarta(2);
    due.Immagine(&immagine);
    due.SetPinella(27);
    EXPECT_TRUE(due.Pinella);
    EXPECT_FALSE(due.flgJolly);
    EXPECT_EQ(due.Valore, 1);
    EXPECT_EQ(due.Seme, 2);
    EXPECT_EQ(immagine.ToolTipText(), QStringLiteral("l'Asso di fiori"));
    EXPECT_EQ(due.indiceCarta(), 2);
    EXPECT_EQ(immagine.Picture().Numero, 2) << "the face still shows the two";

    // Back to a natural two, as an attachment reports it.
    due.ResetCarta();
    due.indiceCarta(2);
    EXPECT_FALSE(due.Pinella);
    EXPECT_EQ(due.Valore, 2);
    EXPECT_EQ(due.Seme, 0);

    clsCarta jolly = Numero(54);
    jolly.SetJolly(40);
    EXPECT_TRUE(jolly.flgJolly);
    EXPECT_TRUE(jolly.flgRosso);
    EXPECT_EQ(jolly.Valore, 1);
    EXPECT_EQ(jolly.Seme, 3);
    jolly.ResetCarta();
    EXPECT_FALSE(jolly.flgJolly);
    EXPECT_TRUE(jolly.flgRosso) << "the red mark stays through a reset";
    EXPECT_EQ(jolly.Valore, 0);
    jolly.indiceCarta(54);
    EXPECT_TRUE(jolly.flgJolly);
    EXPECT_EQ(jolly.Seme, SemeCarta::Jolly);
    EXPECT_EQ(jolly.Valore, 2);

    // A wild card stands only for a card of the four suits.
    for (const int32_t sta : {0, 53, 54, 60}) {
        clsCarta j = Numero(53);
        EXPECT_EQ(NumeroErrore([&] { j.SetJolly(sta); }), Errori::IndiceFuoriIntervallo) << sta;
        EXPECT_EQ(j.Valore, 1);
        EXPECT_EQ(j.Seme, SemeCarta::Jolly);
        clsCarta p = Numero(15);
        EXPECT_EQ(NumeroErrore([&] { p.SetPinella(sta); }), Errori::IndiceFuoriIntervallo) << sta;
        EXPECT_FALSE(p.Pinella);
    }
}

TEST_F(Carta, UgualeTraJollyEPinelle)
{
    clsCarta nero = Numero(53), rosso = Numero(54);
    EXPECT_TRUE(nero.Uguale(rosso));
    clsCarta pinella = Numero(2);
    pinella.SetPinella(7);
    const clsCarta naturale = Numero(2);
    EXPECT_FALSE(pinella.Uguale(naturale));
    EXPECT_TRUE(Numero(2).Uguale(Numero(2)));
    EXPECT_FALSE(Numero(2).Uguale(Numero(15)));
}

TEST_F(Carta, LImmagineSecondoIlTipo)
{
    const struct
    {
        uint8_t tipo;
        float larghezza, altezza;
        int16_t angolo;
        bool vistaMano;
    } casi[] = {
        {0, 1500, 2100, 0, true},    {1, 1050, 1470, 0, false}, {2, 1470, 1050, 90, false},
        {3, 1470, 1050, -90, false}, {5, 1050, 1470, 0, false}, {7, 1050, 1470, 0, false},
    };
    for (const auto& c : casi) {
        ImmagineFinta immagine;
        int32_t pila = 0;
        immagine.Prepara(0, &pila, 15);
        clsCarta carta;
        carta.tipo = c.tipo;
        carta.Larga = c.tipo == 0 ? 1500 : 1050;
        carta.indiceCarta(40);
        carta.Immagine(&immagine);
        EXPECT_EQ(immagine.Width(), c.larghezza) << int(c.tipo);
        EXPECT_EQ(immagine.Height(), c.altezza) << int(c.tipo);
        // The design's 100 px width fills the card upright or turned: 70 px cards at 0.7.
        const float scala = c.tipo == 0 ? 1.0f : 0.7f;
        EXPECT_EQ(immagine.Picture(), (FacciaCarta{40, scala, c.angolo, c.vistaMano})) << int(c.tipo);
        EXPECT_EQ(immagine.ToolTipText(), QStringLiteral("l'Asso di picche"));
    }
    clsCarta senza;
    EXPECT_EQ(NumeroErrore([&] { senza.Immagine(nullptr); }), Errori::OggettoNonImpostato);
}

} // namespace
