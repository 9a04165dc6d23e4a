// The melds on the table: the order of a meld's cards (sets, runs, the ace high or low, wild
// cards), the places of melds in rows, areas and indexes beyond what the window sized for, the
// wild marks a meld report gives, the burraco frames with their colours and blink, the shrinking
// of a side that overflows and the reordering by size, on a plain card state whose window gives
// nothing but the 108 pictures and the error reporter.
#include "cards/GiochiTavolo.h"

#include "cards/ManoPropria.h"
#include "cards/TavoloCarte.h"
#include "common/modGestione.h"
#include "tests/cards/ImmagineFinta.h"
#include "tests/cards/TavoloFinto.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

using Coppie = std::vector<std::pair<int32_t, int32_t>>;

// The failures card play reports, by the procedure that reports them.
class SegnalazioniScritte final : public VistaComandi
{
public:
    void SegnalaErrore(bool riconnetti, const QString& procedura, int32_t, const QString&, const QStringList&) override
    {
        Segnalazioni.push_back({riconnetti, procedura});
    }
    struct Segnalazione
    {
        bool riconnetti;
        QString procedura;
    };
    std::vector<Segnalazione> Segnalazioni;
};

class Giochi : public ::testing::Test
{
protected:
    // Four melds a row, 1500 x 2100 cards: Q 375, G 93.75, S 450; the own label at 11000.
    void SetUp() override
    {
        PreparaTestiCarte();
        t.Collega({.carte = &immagini, .comandi = &segnalazioni});
        t.NumeroGiocatori = 4;
        t.Fase.Siede();
        t.SinistraGiochi[0] = 0;
        t.DestraGiochi[0] = 6281.25f;
        t.SinistraGiochi[1] = 7000;
        t.DestraGiochi[1] = 13281.25f;
        t.AltoGiochi[0] = t.AltoGiochi[1] = 2500;
        t.PosizioniEtichette[0] = {2000, 11000};
        t.ResetTavolo();
    }

    // Lays a new meld of side `lato` from its pairs (card, card it stands for) as a meld report
    // does, without the flights; its index.
    int32_t Cala(uint8_t lato, const Coppie& coppie)
    {
        clsGruppi& giochi = t.Giochi[lato];
        int32_t g = giochi.NGruppi() + 1;
        if (g == 1 && giochi.carte(0).Count() == 0)
            g = 0;
        giochi.AggiungiGruppo(g, 13, t.AreaGiochi[lato].Larghezza, uint8_t(lato + 6));
        giochi.carte(g).ordineGruppo = g;
        for (const auto& [carta, sta] : coppie)
            Aggiungi(lato, g, carta, sta);
        Sistema(lato, g);
        return g;
    }

    void Aggiungi(uint8_t lato, int32_t g, int32_t carta, int32_t sta)
    {
        colGruppoDiCarte& gioco = t.Giochi[lato].carte(g);
        gioco.Aggiungi(carta, t.ProssimaCarta, t.imgCarta(t.ProssimaCarta));
        Carte::SegnaJolly(t, gioco.Item(gioco.Count()), sta, false);
    }

    // What follows a change of a meld: the row count, the sort and the frame.
    void Sistema(uint8_t lato, int32_t g)
    {
        const int32_t riga = Carte::RigaGioco(t, lato, g);
        const float carte = float(t.Giochi[lato].carte(g).Count());
        if (carte > t.CarteRigaGiochi(lato, riga))
            t.SetCarteRigaGiochi(lato, riga, carte);
        Carte::OrdinaCarteNuovo(t, uint8_t(lato + 1), g, true);
        Carte::AggiornaCornice(t, lato, g, Carte::Misure(t, lato).S);
    }

    // The meld's card numbers from the top down, by the pictures' places.
    std::vector<int32_t> DallAlto(uint8_t lato, int32_t g) { return ::DallAlto(t.Giochi[lato].carte(g)); }

    static Coppie Naturali(std::initializer_list<int32_t> numeri)
    {
        Coppie coppie;
        for (const int32_t n : numeri)
            coppie.emplace_back(n, n);
        return coppie;
    }

    ImmaginiFinte immagini;
    SegnalazioniScritte segnalazioni;
    TavoloCarte t;
    std::vector<SegnalazioniScritte::Segnalazione>& Segnalazioni = segnalazioni.Segnalazioni;
};

TEST_F(Giochi, LOrdineDelleCarteDiUnGioco)
{
    Coppie tutta;
    for (int32_t n = 13; n >= 1; --n)
        tutta.emplace_back(n, n);
    const struct
    {
        const char* nome;
        Coppie coppie;
        bool discendente;
        std::vector<int32_t> dallAlto;
    } casi[] = {
        {"three aces", Naturali({27, 1, 40}), false, {1, 27, 40}},
        {"A 2 3 low", Naturali({3, 1, 2}), false, {1, 2, 3}},
        {"Q K A high", Naturali({1, 13, 12}), false, {12, 13, 1}},
        {"Q K A high, highest on top", Naturali({1, 13, 12}), true, {1, 13, 12}},
        {"ace to king: two to ace", tutta, false, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1}},
        {"a joker for the seven", {{5, 5}, {53, 7}, {6, 6}, {8, 8}}, false, {5, 6, 53, 8}},
        {"a pinella for the four", {{3, 3}, {5, 5}, {2, 4}}, false, {3, 2, 5}},
        {"a natural two", {{15, 15}, {16, 16}, {17, 17}}, false, {15, 16, 17}},
        {"a joker for the ace below the two", {{54, 14}, {15, 15}, {16, 16}}, false, {54, 15, 16}},
    };
    for (const auto& c : casi) {
        t.ResetTavolo();
        t.flgOrdineDiscendente = c.discendente;
        const int32_t g = Cala(0, c.coppie);
        EXPECT_EQ(DallAlto(0, g), c.dallAlto) << c.nome;
        // A column of cards S apart, ordered from the top, the lower covering the upper.
        const colGruppoDiCarte& gioco = t.Giochi[0].carte(g);
        const float y0 = Carte::PosizioneInGruppo(t, 0, g, 1);
        for (const clsCarta& carta : gioco) {
            EXPECT_EQ(carta.Immagine()->Left(), Carte::PosizioneInGruppo(t, 0, g, 0)) << c.nome;
            EXPECT_EQ(carta.Immagine()->Top(), y0 + 450 * (carta.Ordinamento - 1)) << c.nome;
        }
    }
}

TEST_F(Giochi, IPostiDeiGiochiInRighe)
{
    EXPECT_EQ(Carte::Misure(t, 0).P, 4);
    EXPECT_EQ(Carte::PosizioneInGruppo(t, 0, -1, 0), 0) << "the first place with no meld yet";
    EXPECT_EQ(Carte::PosizioneInGruppo(t, 0, -1, 1), 2500);
    EXPECT_EQ(Carte::PosizioneInGruppo(t, 1, -1, 0), 7000);
    EXPECT_EQ(Carte::PosizioneInGruppo(t, 0, -1, 2), 0);
    Cala(0, Naturali({3, 4, 5}));
    Cala(0, Naturali({16, 17, 18, 19, 20}));
    Cala(0, Naturali({30, 31, 32}));
    Cala(0, Naturali({43, 44, 45, 46}));
    EXPECT_EQ(t.CarteRigaGiochi(0, 0), 5);
    EXPECT_EQ(Carte::PosizioneInGruppo(t, 0, 1, 0), 1593.75f);
    EXPECT_EQ(Carte::PosizioneInGruppo(t, 0, 3, 0), 3 * 1593.75f);
    EXPECT_EQ(Carte::PosizioneInGruppo(t, 0, 3, 1), 2500);
    // The fifth meld opens the second row below the longest meld of the first, one step more.
    const int32_t quinto = Cala(0, Naturali({7, 8, 9}));
    EXPECT_EQ(quinto, 4);
    EXPECT_EQ(Carte::PosizioneInGruppo(t, 0, 4, 0), 0);
    EXPECT_EQ(Carte::PosizioneInGruppo(t, 0, 4, 1), 2500 + 450 * 5 + 2100);
    EXPECT_EQ(t.CarteRigaGiochi(0, 1), 3);
}

TEST_F(Giochi, AreeStretteERigheOltreLUltima)
{
    // An area narrower than one card lays one meld a row; rows beyond the eleventh are kept.
    t.DestraGiochi[1] = t.SinistraGiochi[1] + 100;
    EXPECT_EQ(Carte::Misure(t, 1).P, 1);
    for (int32_t n = 0; n < 14; ++n)
        Cala(1, Naturali({1 + n % 13, 1 + n % 13, 1 + n % 13}));
    EXPECT_EQ(t.Giochi[1].NGruppi(), 13);
    EXPECT_EQ(t.CarteRigaGiochi(1, 13), 3);
    EXPECT_EQ(Carte::PosizioneInGruppo(t, 1, 13, 0), 7000);
    EXPECT_EQ(Carte::PosizioneInGruppo(t, 1, 13, 1), 2500 + 13 * (450 * 3 + 2100));
    EXPECT_TRUE(Carte::IsAreaPiena(t, 1));
    t.AreaGiochi[1].Larghezza = 0;
    t.AreaGiochi[1].Altezza = 0;
    EXPECT_EQ(Carte::Misure(t, 1).P, 1);
    EXPECT_EQ(Carte::PosizioneInGruppo(t, 1, 5, 0), 7000);
    EXPECT_TRUE(Segnalazioni.empty()) << "nothing of it is reported";
}

TEST_F(Giochi, ISegniDelleMatte)
{
    const struct
    {
        const char* nome;
        int32_t carta, sta;
        bool giaNelGioco;
        bool preso, pinella, jolly;
        uint8_t valore, seme;
        bool segnalato;
    } casi[] = {
        {"a natural two", 15, 15, false, true, false, false, 2, 1, false},
        {"a pinella for the seven of hearts", 15, 7, false, true, true, false, 7, 0, false},
        {"the black joker for the ace of spades", 53, 40, false, true, false, true, 1, 3, false},
        {"a natural card repeats itself", 9, 9, false, true, false, false, 9, 0, false},
        {"a new natural card's second entry is not read", 9, 12, false, false, false, false, 9, 0, false},
        {"a pinella reported as itself", 2, 2, true, true, false, false, 2, 0, false},
        {"a joker in the meld stands for another card", 54, 20, true, true, false, true, 7, 1, false},
        {"a joker reported as itself", 53, 53, true, true, false, false, 1, 4, false},
        {"a matched seven said to stand for the nine", 7, 9, true, false, false, false, 7, 0, true},
        {"a matched king said to stand for the ace", 52, 40, true, false, false, false, 13, 3, true},
    };
    for (const auto& c : casi) {
        t.ResetTavolo();
        Segnalazioni.clear();
        t.Giochi[0].AggiungiGruppo(0, 13, 1500, 6);
        colGruppoDiCarte& gioco = t.Giochi[0].carte(0);
        gioco.Aggiungi(c.carta, t.ProssimaCarta, t.imgCarta(t.ProssimaCarta));
        clsCarta& carta = gioco.Item(1);
        if (c.giaNelGioco && c.carta == 2)
            carta.SetPinella(33);
        if (c.giaNelGioco && (c.carta == 53 || c.carta == 54))
            carta.SetJolly(5);
        EXPECT_EQ(Carte::SegnaJolly(t, carta, c.sta, c.giaNelGioco), c.preso) << c.nome;
        EXPECT_EQ(carta.Pinella, c.pinella) << c.nome;
        EXPECT_EQ(carta.flgJolly, c.jolly || c.carta >= 53) << c.nome;
        EXPECT_EQ(carta.Valore, c.valore) << c.nome;
        EXPECT_EQ(carta.Seme, c.seme) << c.nome;
        EXPECT_EQ(carta.indiceCarta(), c.carta) << c.nome;
        EXPECT_EQ(carta.Immagine()->Picture().Numero, c.carta) << c.nome << ": the face stays";
        ASSERT_EQ(Segnalazioni.size(), c.segnalato ? 1u : 0u) << c.nome;
        if (c.segnalato) {
            EXPECT_FALSE(Segnalazioni[0].riconnetti);
            EXPECT_EQ(Segnalazioni[0].procedura, QStringLiteral("SegnaJolly"));
        }
    }
}

TEST_F(Giochi, IColoriDelBurraco)
{
    const struct
    {
        const char* nome;
        Coppie coppie;
        uint32_t colore;
    } casi[] = {
        {"seven natural hearts", Naturali({1, 2, 3, 4, 5, 6, 7}), modGestione::ColoreBlu},
        {"6 to Q and a joker for the king",
         {{6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {53, 13}},
         modGestione::ColoreVerde},
        {"7 to Q and a joker for the king",
         {{7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {54, 13}},
         modGestione::ColoreGiallo},
        {"7 8 pinella 10 J Q K",
         {{7, 7}, {8, 8}, {2, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}},
         modGestione::ColoreGiallo},
        {"seven threes with a joker",
         {{3, 3}, {16, 16}, {29, 29}, {42, 42}, {3, 3}, {16, 16}, {53, 29}},
         modGestione::ColoreGiallo},
    };
    for (const auto& c : casi) {
        t.ResetTavolo();
        const int32_t g = Cala(1, c.coppie);
        ASSERT_EQ(t.Cornici.NumCorniciBurraco(), 1) << c.nome;
        EXPECT_EQ(t.Cornici.CorniceGioco(1, g), 1) << c.nome;
        const CorniceBurraco& cornice = t.Cornici.shpBurraco(1);
        EXPECT_EQ(cornice.BorderColor, c.colore) << c.nome;
        // A ring one pixel outside the meld's column.
        const int32_t carte = t.Giochi[1].carte(g).Count();
        EXPECT_EQ(cornice.Left, 7000 - 15) << c.nome;
        EXPECT_EQ(cornice.Top, 2500 - 15) << c.nome;
        EXPECT_EQ(cornice.Width, 1500 + 45) << c.nome;
        EXPECT_EQ(cornice.Height, 450.0f * (carte - 1) + 2100 + 45) << c.nome;
        EXPECT_TRUE(cornice.Visible);
    }
}

TEST_F(Giochi, LaCorniceNasceAllaSettimaCartaELampeggia)
{
    // A pinella for the ace of hearts, then the two to the six.
    const int32_t g = Cala(0, {{15, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
    EXPECT_EQ(t.Cornici.NumCorniciBurraco(), 0) << "six cards are no burraco";
    Aggiungi(0, g, 7, 7);
    Sistema(0, g);
    ASSERT_EQ(t.Cornici.NumCorniciBurraco(), 1);
    EXPECT_TRUE(t.Cornici.CorniceLampeggiante);
    EXPECT_EQ(t.Cornici.shpBurraco(1).BorderColor, modGestione::ColoreGiallo);
    // The eighth card only resizes and recolours it: seven natural cards now.
    Aggiungi(0, g, 8, 8);
    Sistema(0, g);
    EXPECT_EQ(t.Cornici.NumCorniciBurraco(), 1);
    EXPECT_EQ(t.Cornici.shpBurraco(1).Height, 450 * 7 + 2100 + 45);
    EXPECT_EQ(t.Cornici.shpBurraco(1).BorderColor, modGestione::ColoreVerde);
    // The pinella reported as itself: no wild card left, the frame turns blue.
    colGruppoDiCarte& gioco = t.Giochi[0].carte(g);
    Carte::SegnaJolly(t, gioco.Item(gioco.TrovaCarta(15)), 15, true);
    gioco.ResetTrovate();
    Carte::AggiornaCornice(t, 0, g, 450);
    EXPECT_EQ(t.Cornici.shpBurraco(1).BorderColor, modGestione::ColoreBlu);
    EXPECT_EQ(t.Cornici.NumCorniciBurraco(), 1);

    // Ticks of the turn clock blink the newest frame; the second turn start ends the blink with
    // the frame shown.
    t.Cornici.Lampeggia();
    EXPECT_FALSE(t.Cornici.shpBurraco(1).Visible);
    t.Cornici.Lampeggia();
    EXPECT_TRUE(t.Cornici.shpBurraco(1).Visible);
    t.Cornici.Lampeggia();
    t.Cornici.InizioTurno();
    EXPECT_TRUE(t.Cornici.CorniceAttesa);
    EXPECT_TRUE(t.Cornici.CorniceLampeggiante);
    t.Cornici.Lampeggia();
    t.Cornici.Lampeggia();
    EXPECT_FALSE(t.Cornici.shpBurraco(1).Visible);
    t.Cornici.InizioTurno();
    EXPECT_FALSE(t.Cornici.CorniceAttesa);
    EXPECT_FALSE(t.Cornici.CorniceLampeggiante);
    EXPECT_TRUE(t.Cornici.shpBurraco(1).Visible);
    t.Cornici.Lampeggia();
    EXPECT_TRUE(t.Cornici.shpBurraco(1).Visible) << "a frame once settled no longer blinks";

    // A second burraco: the first frame shown whatever its blink, the new one blinking in front.
    t.Cornici.CorniceLampeggiante = true;
    t.Cornici.Lampeggia();
    ASSERT_FALSE(t.Cornici.shpBurraco(1).Visible);
    const int32_t secondo = Cala(0, Naturali({14, 15, 16, 17, 18, 19, 20}));
    ASSERT_EQ(t.Cornici.NumCorniciBurraco(), 2);
    EXPECT_EQ(t.Cornici.CorniceGioco(0, secondo), 2);
    EXPECT_TRUE(t.Cornici.shpBurraco(1).Visible);
    EXPECT_GT(t.Cornici.shpBurraco(2).Ordine, t.Cornici.shpBurraco(1).Ordine);
    t.Cornici.Lampeggia();
    EXPECT_TRUE(t.Cornici.shpBurraco(1).Visible);
    EXPECT_FALSE(t.Cornici.shpBurraco(2).Visible);
}

TEST_F(Giochi, UnGiocoOltreIlCentesimo)
{
    // Meld indexes beyond the hundredth keep their frames apart.
    t.DestraGiochi[0] = 100;
    for (int32_t g = 0; g <= 120; ++g)
        t.Giochi[0].AggiungiGruppo(g, 13, 1500, 6);
    for (int32_t n = 1; n <= 7; ++n)
        Aggiungi(0, 120, n, n);
    Sistema(0, 120);
    EXPECT_EQ(t.Cornici.CorniceGioco(0, 120), 1);
    EXPECT_EQ(t.Cornici.CorniceGioco(1, 120), 0);
    EXPECT_EQ(t.CarteRigaGiochi(0, 120), 7);
}

TEST_F(Giochi, UnaParteCheTraboccaSiRestringe)
{
    const int32_t g = Cala(0, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});
    Cala(0, Naturali({20, 21, 22}));
    // The own label 3000 below the top: at scale 1 the seven cards reach 2500 + 6 x 450 + 2100.
    t.PosizioniEtichette[0].Y = 5500;
    ASSERT_TRUE(Carte::IsAreaPiena(t, 0));
    Carte::RidimensionaGiochi(t, 0);
    // 0.65 still reaches below it; 0.6, a hair under 0.6 in single precision, gives 899-twip
    // cards (Q 224, G 56, S 268.8) reaching 6 x 268.8 + 1258 below the top.
    EXPECT_NEAR(t.ScalaGiochi[0], 0.6, 1e-5);
    EXPECT_EQ(t.AreaGiochi[0].Larghezza, 899);
    EXPECT_EQ(t.AreaGiochi[0].Altezza, 1258);
    EXPECT_FALSE(Carte::IsAreaPiena(t, 0));
    EXPECT_FALSE(t.flgRidimensionaGiochi);
    EXPECT_EQ(t.ScalaGiochi[1], 1) << "the other side keeps its size";
    for (const clsCarta& carta : t.Giochi[0].carte(1)) {
        EXPECT_EQ(carta.Immagine()->Width(), 899);
        EXPECT_EQ(carta.Immagine()->Height(), 1258);
        EXPECT_EQ(carta.Immagine()->Picture(), (FacciaCarta{carta.indiceCarta(), 0.6f, 0, false}));
        EXPECT_EQ(carta.Immagine()->Left(), 56 + 899);
        EXPECT_FLOAT_EQ(carta.Immagine()->Top(), 2500 + 268.8f * (carta.Ordinamento - 1));
    }
    EXPECT_EQ(t.Cornici.shpBurraco(t.Cornici.CorniceGioco(0, g)).Width, 899 + 45);
}

TEST_F(Giochi, AllaScalaMinimaSiRidisponeSenzaRestringere)
{
    Cala(0, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});
    t.PosizioniEtichette[0].Y = 2600;
    Carte::RidimensionaGiochi(t, 0);
    EXPECT_NEAR(t.ScalaGiochi[0], 0.35, 1e-5) << "thirteen steps of 0.05 from 1";
    EXPECT_TRUE(Carte::IsAreaPiena(t, 0));
    const float larghezza = t.AreaGiochi[0].Larghezza;
    EXPECT_NEAR(larghezza, 525, 1);
    // Again at the floor: no step further, yet every card is laid out again.
    ImmagineCarta& prima = *t.Giochi[0].carte(0).Item(1).Immagine();
    prima.Move(-500, -500);
    prima.SetWidth(10);
    Carte::RidimensionaGiochi(t, 0);
    EXPECT_NEAR(t.ScalaGiochi[0], 0.35, 1e-5);
    EXPECT_EQ(t.AreaGiochi[0].Larghezza, larghezza);
    EXPECT_EQ(prima.Left(), 0);
    EXPECT_EQ(prima.Width(), larghezza);
    // A shrink asked for during a shrink does nothing.
    t.flgRidimensionaGiochi = true;
    prima.Move(-500, -500);
    Carte::RidimensionaGiochi(t, 0);
    EXPECT_EQ(prima.Left(), -500);
}

TEST_F(Giochi, RiordinarePerGrandezza)
{
    const int32_t tre = Cala(0, Naturali({3, 4, 5}));
    const int32_t cinque = Cala(0, Naturali({16, 17, 18, 19, 20}));
    const int32_t quattro = Cala(0, Naturali({30, 31, 32, 33}));
    const int32_t altroTre = Cala(0, Naturali({43, 44, 45}));
    Carte::RiordinaGruppi(t, 0);
    EXPECT_EQ(t.Giochi[0].carte(cinque).ordineGruppo, 0);
    EXPECT_EQ(t.Giochi[0].carte(quattro).ordineGruppo, 1);
    EXPECT_EQ(t.Giochi[0].carte(tre).ordineGruppo, 2) << "the lower index first on a tie";
    EXPECT_EQ(t.Giochi[0].carte(altroTre).ordineGruppo, 3);
    for (const clsCarta& carta : t.Giochi[0].carte(cinque))
        EXPECT_EQ(carta.Immagine()->Left(), 0);
    for (const clsCarta& carta : t.Giochi[0].carte(tre)) {
        EXPECT_EQ(carta.Immagine()->Left(), 2 * 1593.75f);
        EXPECT_EQ(carta.Immagine()->Top(), 2500 + 450 * (carta.Ordinamento - 1));
    }
    EXPECT_TRUE(Segnalazioni.empty());
}

} // namespace
