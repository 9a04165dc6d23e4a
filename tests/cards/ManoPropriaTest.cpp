// The own hand: sorting by suit and by value (jokers, stability), the rows of twelve with the
// selected cards raised, the stacking of rows, and the selection a sort clears, on a plain card
// state whose window gives nothing but the 108 pictures.
#include "cards/ManoPropria.h"

#include "cards/TavoloCarte.h"
#include "platform/Errore.h"
#include "platform/VbNumeri.h"
#include "tests/cards/ImmagineFinta.h"
#include "tests/cards/TavoloFinto.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class ManoPropria : public ::testing::Test
{
protected:
    // Own hand at (2000, 9000), 1500-twip cards: a quarter is 375, the raise 300.
    void SetUp() override
    {
        PreparaTestiCarte();
        t.Collega({.carte = &immagini});
        t.NumeroGiocatori = 4;
        t.Fase.Siede();
        Carte::DimensioniCarta(t, t.AreaMano, 255);
        Carte::DimensioniCarta(t, t.AreaMazzo, 2);
        t.Alzata = static_cast<float>(Vb::DivInt(Vb::CLng(t.AreaMano.Larghezza), 5));
        t.InizioMano[0] = {2000, 9000};
        t.Mani[0].Init(13, t.AreaMano.Larghezza, 0, t.InizioMano[0].X, t.InizioMano[0].Y);
        t.ResetTavolo();
    }

    void Dai(std::initializer_list<int32_t> numeri)
    {
        for (const int32_t n : numeri)
            t.Mani[0].Aggiungi(n, t.ProssimaCarta, t.imgCarta(t.ProssimaCarta));
    }

    std::vector<int32_t> InVista()
    {
        std::vector<int32_t> numeri;
        for (int32_t p = 1; p <= t.Mani[0].Count(); ++p)
            numeri.push_back(t.Mani[0].Item(QString::number(t.Mani[0].Ordine(p))).indiceCarta());
        return numeri;
    }

    ImmagineFinta& AlPosto(int32_t p) { return immagini.Finta(t.Mani[0].Ordine(p)); }

    ImmaginiFinte immagini;
    TavoloCarte t;
};

TEST_F(ManoPropria, PerSemeEPerValore)
{
    Dai({54, 41, 1, 53, 27, 2, 40, 14, 13, 15});
    Carte::OrdinaCarteNuovo(t, 0, 0, false);
    EXPECT_EQ(InVista(), (std::vector<int32_t>{1, 2, 13, 14, 15, 27, 40, 41, 53, 54}));
    Carte::OrdinaCarteNuovo(t, 0, 0, true);
    // Black joker, the aces by suit, red joker, the twos by suit, then the king.
    EXPECT_EQ(InVista(), (std::vector<int32_t>{53, 1, 14, 27, 40, 54, 2, 15, 41, 13}));
}

TEST_F(ManoPropria, DueCopieTengonoIlLoroOrdine)
{
    Dai({33, 7, 33, 7});
    const int32_t primo7 = 1, secondo7 = 3, primo33 = 0, secondo33 = 2;
    for (const bool perValore : {false, true}) {
        Carte::OrdinaCarteNuovo(t, 0, 0, perValore);
        EXPECT_EQ(t.Mani[0].Ordine(1), primo7);
        EXPECT_EQ(t.Mani[0].Ordine(2), secondo7);
        EXPECT_EQ(t.Mani[0].Ordine(3), primo33);
        EXPECT_EQ(t.Mani[0].Ordine(4), secondo33);
    }
}

TEST_F(ManoPropria, RigheDiDodici)
{
    std::vector<int32_t> numeri;
    for (int32_t n = 1; n <= 26; ++n)
        Dai({n});
    Carte::OrdinaCarteNuovo(t, 0, 0, false);
    const struct
    {
        int32_t posto;
        float left, top;
    } casi[] = {
        {1, 2000, 9000},        {12, 2000 + 11 * 375, 9000}, {13, 2000, 9000 - 600},
        {14, 2375, 9000 - 600}, {24, 2000 + 11 * 375, 8400}, {25, 2000, 9000 - 1200},
        {26, 2375, 7800},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(AlPosto(c.posto).Left(), c.left) << c.posto;
        EXPECT_EQ(AlPosto(c.posto).Top(), c.top) << c.posto;
    }
}

TEST_F(ManoPropria, LaCartaSceltaSiAlzaELOrdineLaAbbassa)
{
    Dai({5, 9, 3, 12, 7});
    Carte::OrdinaCarteNuovo(t, 0, 0, false);
    const int32_t terza = t.Mani[0].Ordine(3);
    Carte::Seleziona_Carta(t, terza);
    Carte::Seleziona_Carta(t, t.Mani[0].Ordine(5));
    EXPECT_EQ(t.NumSelezionate, 2);
    EXPECT_TRUE(immagini.Finta(terza).Scurita());
    Carte::RiordinaSelezionate(t);
    EXPECT_EQ(immagini.Finta(terza).Top(), 9000 - t.Alzata);
    EXPECT_EQ(AlPosto(2).Top(), 9000);
    EXPECT_EQ(AlPosto(5).Top(), 9000 - 300);
    EXPECT_EQ(immagini.Finta(terza).Left(), 2000 + 2 * 375);

    // Deselecting lowers the card and draws its face again, without the darkening.
    Carte::Seleziona_Carta(t, terza);
    EXPECT_EQ(immagini.Finta(terza).Top(), 9000);
    EXPECT_FALSE(immagini.Finta(terza).Scurita());
    EXPECT_EQ(immagini.Finta(terza).Picture().Numero, 7);
    EXPECT_EQ(t.NumSelezionate, 1);

    // A sort leaves the whole hand lowered and nothing selected.
    Carte::Seleziona_Carta(t, terza);
    t.UltimaCliccata = 3;
    Carte::OrdinaCarteNuovo(t, 0, 0, true);
    EXPECT_EQ(t.NumSelezionate, 0);
    EXPECT_EQ(t.UltimaCliccata, 0);
    for (int32_t p = 1; p <= 5; ++p) {
        EXPECT_EQ(AlPosto(p).Top(), 9000) << p;
        EXPECT_FALSE(AlPosto(p).Scurita()) << p;
        EXPECT_FALSE(t.Mani[0].Item(QString::number(t.Mani[0].Ordine(p))).Selezionata);
    }
}

TEST_F(ManoPropria, LaRigaPiùBassaCopreLeAltre)
{
    for (int32_t n = 1; n <= 24; ++n)
        Dai({n});
    Carte::OrdinaCarteNuovo(t, 0, 0, false);
    // Back to front: row 1 (places 13 to 24) first, then row 0 from its left, so the last card
    // of row 0 is in front of all.
    auto dalFondo = [&] {
        std::vector<int32_t> posti(24);
        for (int32_t p = 1; p <= 24; ++p)
            posti[size_t(p - 1)] = p;
        std::sort(posti.begin(), posti.end(),
                  [&](int32_t a, int32_t b) { return AlPosto(a).Ordine() < AlPosto(b).Ordine(); });
        return posti;
    };
    std::vector<int32_t> attesi;
    for (int32_t p = 13; p <= 24; ++p)
        attesi.push_back(p);
    for (int32_t p = 1; p <= 12; ++p)
        attesi.push_back(p);
    EXPECT_EQ(dalFondo(), attesi);

    // A card moved inside the hand: laid out again and stacked by the same rule.
    t.Mani[0].Sposta(t.Mani[0].Ordine(24), t.Mani[0].Ordine(1));
    Carte::RiordinaSelezionate(t);
    std::vector<int32_t> inOrdine(24);
    for (int32_t p = 1; p <= 24; ++p)
        inOrdine[size_t(p - 1)] = p;
    EXPECT_EQ(dalFondo(), inOrdine) << "laid out in display order, each card brought forward in turn";
    Carte::PosizionaMano(t);
    EXPECT_EQ(dalFondo(), attesi);
    EXPECT_EQ(AlPosto(1).Left(), 2000);
    EXPECT_EQ(AlPosto(13).Top(), 8400);
}

TEST_F(ManoPropria, UnaManoVuotaNonFaNulla)
{
    Carte::PosizionaMano(t);
    Carte::RiordinaSelezionate(t);
    Carte::OrdinaCarteNuovo(t, 0, 0, false);
    EXPECT_EQ(t.Mani[0].Count(), 0);
    // A selection of a picture the hand does not hold fails and changes nothing.
    EXPECT_THROW(Carte::Seleziona_Carta(t, 50), ErroreVB);
    EXPECT_EQ(t.NumSelezionate, 0);
}

} // namespace
