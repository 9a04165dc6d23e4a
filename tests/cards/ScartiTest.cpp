// Discards on a table of plain records: the first discard from the stock, a discard onto an empty
// pile, the pile spread out and stacked again by a discard, the first of two equal own cards, an
// observer's covered card turning face up, the flight with and without animations and while the
// user leaves, and a discard that cannot be done reported with a reconnection.
#include "cards/Scarti.h"

#include "cards/ServiCarte.h"
#include "common/DefScritte.h"
#include "tests/cards/TavoloFinto.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// The own cards of the deal, with two equal sixes (6 and 6 of hearts, numbers 6 and 6).
const std::array<int16_t, 12> Mano = {0, 6, 1, 40, 14, 6, 27, 13, 2, 54, 26, 3};

class Scarti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreparaTestiCarte();
        DefScritte::frmBurraco::VisualizzaScarti = QStringLiteral("Visualizza gli scarti");
        DefScritte::frmBurraco::CompattaScarti = QStringLiteral("Compatta gli scarti");
    }

    // A dealt table, its flights and calls forgotten.
    static void Servi(TavoloFinto& t)
    {
        t.ResetTavolo();
        Carte::ServiCarte(t, Mano, 0, 255);
        t.Voli.clear();
        t.Chiamate.clear();
        t.Suoni.clear();
        t.SetDidascaliaVediScarti(DefScritte::frmBurraco::VisualizzaScarti);
    }
};

TEST_F(Scarti, LaPrimaDalMazzoELaCartaDiUnPosto)
{
    TavoloFinto t(4);
    Servi(t);
    const int32_t cima = t.ProssimaCarta;
    Carte::Scarta(t, 4, 17, 0);
    ASSERT_EQ(t.PilaScarti.Count(), 1);
    EXPECT_EQ(t.ProssimaCarta, cima + 1);
    EXPECT_EQ(t.PilaScarti.Item(1).Immagine()->Index(), cima);
    ASSERT_EQ(t.Voli.size(), 1u);
    EXPECT_EQ(t.Voli[0].x1, t.PosizioneScarto(1).X);
    EXPECT_FALSE(t.ContornoScarti);
    EXPECT_FALSE(t.VediScarti) << "the label stays disabled after the stock's discard";

    // A seat's discard onto the pile: its last covered card shows its face there.
    const int32_t ultima = t.Mani[1].Item(t.Mani[1].Count()).Immagine()->Index();
    t.Voli.clear();
    Carte::Scarta(t, 1, 30, -1);
    EXPECT_EQ(t.Mani[1].Count(), 10);
    ASSERT_EQ(t.PilaScarti.Count(), 2);
    EXPECT_EQ(t.PilaScarti.Item(2).Immagine()->Index(), ultima);
    EXPECT_EQ(t.Finta(ultima).Picture().Numero, 30);
    ASSERT_EQ(t.Voli.size(), 1u);
    EXPECT_EQ(t.Voli[0].x1, t.PosizioneScarto(2).X);
    EXPECT_TRUE(t.VediScarti);
    EXPECT_TRUE(t.Chiamate.contains(QStringLiteral("NascondiTempo")));
    EXPECT_EQ(t.Conteggi[1].back(), 10);
    EXPECT_TRUE(t.Segnalazioni.empty());
}

TEST_F(Scarti, LaPropriaCartaEQuellaPrimaNellOrdineDellaMano)
{
    TavoloFinto t(4);
    Servi(t);
    t.Fase.TurnoProprioRipreso();
    const int32_t prima = t.Mani[0].TrovaIndex(6, false);
    Carte::Scarta(t, 0, 6, -1);
    EXPECT_FALSE(t.Mani[0].IsInGruppo(prima));
    EXPECT_EQ(t.PilaScarti.Item(1).Immagine()->Index(), prima);
    EXPECT_EQ(t.Mani[0].Count(), 10);
    EXPECT_FALSE(t.Fase.MioTurno()) << "the own discard ends the own turn";
    EXPECT_EQ(t.CartaPremuta, -1);
    EXPECT_FALSE(t.ContornoScarti);
}

TEST_F(Scarti, LOsservatoreVedeLaCartaCopertaDelPostoInBasso)
{
    TavoloFinto t(4, true);
    Servi(t);
    const int32_t ultima = t.Mani[0].Item(t.Mani[0].Count()).Immagine()->Index();
    Carte::Scarta(t, 0, 45, -1);
    EXPECT_EQ(t.PilaScarti.Item(1).Immagine()->Index(), ultima);
    EXPECT_EQ(t.Finta(ultima).Picture().Numero, 45);
}

TEST_F(Scarti, UnoScartoRimetteInPilaGliScartiAllargati)
{
    TavoloFinto t(4);
    Servi(t);
    for (int16_t carta : {17, 18, 19})
        Carte::Scarta(t, 4, carta, 0);
    Carte::lblVediScarti_Click(t);
    EXPECT_EQ(t.DidascaliaVediScarti(), DefScritte::frmBurraco::CompattaScarti);
    const ImmagineCarta& terza = *t.PilaScarti.Item(3).Immagine();
    EXPECT_EQ(terza.Left(), t.PosizioneScarto(0).X + 2 * t.SpazioH) << "spread in one row";

    Carte::Scarta(t, 2, 20, -1);
    EXPECT_EQ(t.DidascaliaVediScarti(), DefScritte::frmBurraco::VisualizzaScarti);
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ(t.PilaScarti.Item(i).Immagine()->Left(), t.PosizioneScarto(i - 1).X) << i;
    EXPECT_GT(t.Finta(t.PilaScarti.Item(4).Immagine()->Index()).Ordine(),
              t.Finta(t.PilaScarti.Item(3).Immagine()->Index()).Ordine())
        << "the newest card lies in front";
}

TEST_F(Scarti, IlVoloConESenzaAnimazioni)
{
    const struct
    {
        const char* come;
        float velocita;
        bool senzaAnimazioni, senzaSuoni;
        QStringList suoni;
    } casi[] = {
        {"animated", 0.2f, false, false, {"swish_carta.wav"}},
        {"animated, sounds off", 0.2f, false, true, {}},
        {"animations off", 0.2f, true, false, {"-"}},
        {"table rebuilt", 2.0f, false, false, {"-"}},
    };
    for (const auto& c : casi) {
        TavoloFinto t(4);
        Servi(t);
        t.Opzioni.AnimazioniSpente = c.senzaAnimazioni;
        t.Opzioni.SuoniSpenti = c.senzaSuoni;
        t.ImpostaVelocita(c.velocita);
        Carte::Scarta(t, 4, 17, 0);
        EXPECT_EQ(t.Suoni, c.suoni) << c.come;
        const ImmagineCarta& carta = *t.PilaScarti.Item(1).Immagine();
        EXPECT_EQ(carta.Left(), t.PosizioneScarto(1).X) << c.come;
        EXPECT_TRUE(carta.Visible());
    }

    // While the user leaves the table nothing moves any more.
    TavoloFinto t(4);
    Servi(t);
    t.Fase.Uscita();
    const ImmagineCarta& cima = t.imgCarta(t.ProssimaCarta);
    const float prima = cima.Left();
    Carte::Scarta(t, 4, 17, 0);
    EXPECT_EQ(cima.Left(), prima);
    EXPECT_TRUE(t.Suoni.isEmpty());
}

TEST_F(Scarti, UnoScartoImpossibileChiedeDiRiconnettersi)
{
    TavoloFinto t(4);
    t.ResetTavolo();
    Carte::Scarta(t, 3, 12, -1);
    ASSERT_EQ(t.Segnalazioni.size(), 1u);
    EXPECT_TRUE(t.Segnalazioni[0].riconnetti);
    EXPECT_EQ(t.Segnalazioni[0].procedura, QStringLiteral("ScartaBurraco"));
}

} // namespace
