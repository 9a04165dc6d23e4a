// Draws and takes on a table of plain records: the count painted on the last ten cards of the
// stock, the own card face up in its slot, the discard pile taken top first, covered hands laid
// along their sides and squeezed when long, the pozzetto taken upright pile first with the clock
// started again, and a source emptier than the server says refused: the table asked again, or
// during a rebuild the fault reported once a hand.
#include "cards/Pescate.h"

#include "cards/Scarti.h"
#include "cards/ServiCarte.h"
#include "cards/Turno.h"
#include "tests/cards/TavoloFinto.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

const std::array<int16_t, 12> Mano = {0, 52, 1, 40, 14, 53, 27, 13, 2, 54, 26, 3};

class Pescate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreparaTestiCarte();
        Carte::ImpostaFonteOra([] { return 500.0; });
    }
    void TearDown() override { Carte::ImpostaFonteOra({}); }

    static void Servi(TavoloFinto& t, bool pozzetti = true)
    {
        t.ResetTavolo();
        Carte::ServiCarte(t, Mano, 0, 255);
        if (!pozzetti) {
            while (t.Pozzetti[1].Count())
                t.Pozzetti[1].Remove(1);
            while (t.Pozzetti[0].Count())
                t.Pozzetti[0].Remove(1);
        }
        t.Voli.clear();
        t.Chiamate.clear();
    }
};

TEST_F(Pescate, LeUltimeDieciCarteDelMazzoDiconoQuanteNeRestano)
{
    const struct
    {
        int32_t prossima;
        QStringList scritte;
    } casi[] = {{96, {}}, {97, {"Rimaste 98 10"}}, {106, {"Rimaste 107 1"}}, {107, {}}};
    for (const auto& c : casi) {
        TavoloFinto t(4);
        Servi(t);
        t.ProssimaCarta = c.prossima;
        const int16_t quali[] = {1, 0};
        Carte::Pesca(t, 1, true, quali);
        EXPECT_EQ(t.Chiamate.filter(QStringLiteral("Rimaste")), c.scritte) << c.prossima;
        EXPECT_EQ(t.ProssimaCarta, c.prossima + 1);
    }
}

TEST_F(Pescate, LaPropriaCartaScopertaNelSuoPostoDellaMano)
{
    TavoloFinto t(4);
    Servi(t);
    t.Fase.PescaDalServer(false);
    const int32_t p = t.ProssimaCarta;
    const int16_t quali[] = {1, 33};
    Carte::Pesca(t, 0, true, quali);
    EXPECT_TRUE(t.Fase.HaPescato());
    ASSERT_EQ(t.Mani[0].Count(), 12);
    EXPECT_EQ(t.Mani[0].Item(QString::number(p)).indiceCarta(), 33);
    ASSERT_FALSE(t.Voli.empty());
    EXPECT_EQ(t.Voli[0].indice, p);
    EXPECT_EQ(t.Voli[0].x1, t.InizioMano[0].X + 11 * t.AreaMano.Larghezza / 4);
    EXPECT_EQ(t.Voli[0].y1, t.InizioMano[0].Y);

    // The 13th card opens a second row, 2 x Alzata higher, under the first card.
    t.Voli.clear();
    Carte::Pesca(t, 0, true, quali);
    ASSERT_FALSE(t.Voli.empty());
    EXPECT_EQ(t.Voli[0].x1, t.InizioMano[0].X);
    EXPECT_EQ(t.Voli[0].y1, t.InizioMano[0].Y - 2 * t.Alzata);
}

TEST_F(Pescate, LaPilaSiPrendeDallAlto)
{
    TavoloFinto t(4);
    Servi(t);
    for (int16_t carta : {17, 18, 19})
        Carte::Scarta(t, 4, carta, 0);
    std::vector<int32_t> pila;
    for (int32_t i = t.PilaScarti.Count(); i >= 1; --i)
        pila.push_back(t.PilaScarti.Item(i).Immagine()->Index());
    t.Voli.clear();
    const int16_t quali[] = {3, 19, 18, 17};
    Carte::Pesca(t, 0, false, quali);
    ASSERT_EQ(t.Voli.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(t.Voli[k].indice, pila[k]) << "top first";
        EXPECT_EQ(t.Mani[0].Item(QString::number(pila[k])).indiceCarta(), quali[k + 1]);
    }
    EXPECT_EQ(t.PilaScarti.Count(), 0);
    EXPECT_TRUE(t.ContornoScarti) << "the empty pile shows its outline";
}

TEST_F(Pescate, LeManiCoperteSiStendonoLungoIlLoroLato)
{
    const struct
    {
        uint8_t giocatori, posto;
        bool osservatore, inOrizzontale;
    } casi[] = {
        {4, 1, false, false}, {4, 3, false, false}, {4, 2, false, true}, {2, 1, false, true}, {4, 0, true, true}};
    for (const auto& c : casi) {
        TavoloFinto t(c.giocatori, c.osservatore);
        Servi(t);
        t.Fase.PescaDalServer(false);
        const int16_t quali[] = {1, 0};
        Carte::Pesca(t, c.posto, true, quali);
        colGruppoDiCarte& mano = t.Mani[c.posto];
        ASSERT_EQ(mano.Count(), 12);
        EXPECT_EQ(mano.Item(12).indiceCarta(), 0) << "face down";
        EXPECT_FALSE(t.Fase.HaPescato());
        const ImmagineCarta& prima = *mano.Item(1).Immagine();
        const ImmagineCarta& ultima = *mano.Item(12).Immagine();
        // Twelve cards squeezed into ten steps.
        const float lunghezza = 10.0f / 12 * 11 * t.AreaAltreMani.Larghezza / 4;
        if (c.inOrizzontale) {
            EXPECT_FLOAT_EQ(ultima.Left() - prima.Left(), lunghezza) << int(c.giocatori) << "/" << int(c.posto);
            EXPECT_EQ(ultima.Top(), t.InizioMano[c.posto].Y);
        } else {
            EXPECT_FLOAT_EQ(ultima.Top() - prima.Top(), lunghezza) << int(c.giocatori) << "/" << int(c.posto);
            EXPECT_EQ(ultima.Left(), t.InizioMano[c.posto].X);
        }
    }

    // Twenty-two cards: ten steps all the same.
    TavoloFinto t(4);
    Servi(t);
    std::vector<int16_t> undici(12, 0);
    undici[0] = 11;
    Carte::Pesca(t, 2, true, undici);
    colGruppoDiCarte& mano = t.Mani[2];
    ASSERT_EQ(mano.Count(), 22);
    EXPECT_FLOAT_EQ(mano.Item(22).Immagine()->Left() - mano.Item(1).Immagine()->Left(),
                    10.0f / 22 * 21 * t.AreaAltreMani.Larghezza / 4);
}

TEST_F(Pescate, IlPozzettoPrimaQuelloDrittoEPoiLAltroColTempoDaCapo)
{
    TavoloFinto t(4);
    Servi(t);
    ASSERT_EQ(t.Pozzetti[1].Count(), 11);
    ASSERT_EQ(t.Pozzetti[0].Count(), 11);
    const int32_t cimaDritto = t.Pozzetti[1].Item(11).Immagine()->Index();
    t.OraInizioTurno = 3;
    std::vector<int16_t> carte(11);
    for (int16_t i = 0; i < 11; ++i)
        carte[size_t(i)] = static_cast<int16_t>(i + 1);
    Carte::PrendiCarte(t, 0, 11, carte);
    EXPECT_EQ(t.Pozzetti[1].Count(), 0);
    EXPECT_EQ(t.Pozzetti[0].Count(), 11);
    EXPECT_EQ(t.OraInizioTurno, 500.0f);
    EXPECT_TRUE(t.PozzettoPresoSquadra[0]);
    EXPECT_TRUE(t.PozzettoPresoPosto[0]);
    EXPECT_EQ(t.Mani[0].Count(), 22);
    EXPECT_EQ(t.Mani[0].Item(QString::number(cimaDritto)).indiceCarta(), 1) << "the top card first";

    // The other side's seat 3 takes the turned pile, stacked downwards.
    t.Voli.clear();
    Carte::PrendiCarte(t, 3, 11, {});
    EXPECT_EQ(t.Pozzetti[0].Count(), 0);
    EXPECT_TRUE(t.PozzettoPresoSquadra[1]);
    EXPECT_TRUE(t.PozzettoPresoPosto[3]);
    ASSERT_EQ(t.Voli.size(), 11u);
    EXPECT_EQ(t.Voli[0].x1, t.InizioMano[3].X);
    EXPECT_EQ(t.Voli[0].y1, t.InizioMano[3].Y + 11 * t.SpazioH);
    EXPECT_EQ(t.Mani[3].Item(22).indiceCarta(), 0);
}

// A draw or take from a source emptier than the server says moves nothing; outside a rebuild the
// whole table is asked again once until it is laid afresh, during a rebuild (which would only come
// back the same) the fault is reported once a hand.
TEST_F(Pescate, UnaFonteVuotaNonMuoveNullaEChiedeIlTavoloUnaVoltaFinCheArriva)
{
    const int16_t una[] = {1, 0};
    const int16_t due[] = {2, 5, 6};
    const struct
    {
        const char* nome;
        std::function<void(TavoloFinto&)> fuoriPasso;
    } casi[] = {
        {"dal mazzo", [&](TavoloFinto& t) { Carte::Pesca(t, 1, true, una); }},
        {"dagli scarti", [&](TavoloFinto& t) { Carte::Pesca(t, 0, false, due); }},
        {"il pozzetto", [](TavoloFinto& t) { Carte::PrendiCarte(t, 2, 11, {}); }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const bool ricostruzione : {false, true}) {
            SCOPED_TRACE(ricostruzione ? "in a rebuild" : "in play");
            TavoloFinto t(4);
            Servi(t, false);
            t.ProssimaCarta = TavoloCarte::NumeroImmagini;
            t.ImpostaVelocita(ricostruzione ? 2.0f : 0.2f);
            c.fuoriPasso(t);
            c.fuoriPasso(t);
            EXPECT_EQ(t.Mani[0].Count(), 11);
            EXPECT_EQ(t.Mani[1].Count(), 11);
            EXPECT_EQ(t.Mani[2].Count(), 11);
            EXPECT_FALSE(t.PozzettoPresoPosto[2]) << "a refused take changes nothing";
            EXPECT_TRUE(t.Voli.empty());
            EXPECT_EQ(t.Chiamate.count(QStringLiteral("RiallineaTavolo")), ricostruzione ? 0 : 1);
            EXPECT_EQ(t.Segnalazioni.size(), ricostruzione ? 1u : 0u);

            // The table laid afresh (the calls written down start again): the next fault asks,
            // or reports, again.
            Servi(t, false);
            t.ProssimaCarta = TavoloCarte::NumeroImmagini;
            c.fuoriPasso(t);
            EXPECT_EQ(t.Chiamate.count(QStringLiteral("RiallineaTavolo")), ricostruzione ? 0 : 1);
            EXPECT_EQ(t.Segnalazioni.size(), ricostruzione ? 2u : 0u);
        }
    }
}

} // namespace
