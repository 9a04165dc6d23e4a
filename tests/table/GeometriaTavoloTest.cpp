// Where a table window puts everything, worked by hand for two screens: a wide 1920 x 1080 work
// area (scale 1.5 both ways, a seat frame at its base width) and a 1024 x 768 one on a screen
// that is not wide (scale 1), both at 15 twips a pixel. The card sizes, the stock, the piles, the
// hands, the seats, the meld areas, the pozzetti and the controls; the card state as the window's
// set-up leaves it; the label under the piles against the stock that the card model stacks on a
// real surface.
#include "table/GeometriaTavolo.h"

#include "cards/ImmagineCarta.h"
#include "cards/superficie/SuperficieCarte.h"
#include "cards/superficie/TavoloSuSuperficie.h"
#include "common/modGestione.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Geometria::GeometriaTavolo;
using Geometria::IconaPosto;
using Geometria::Ingresso;

namespace {

// Lengths in twips come out of single and double arithmetic alike; a thousandth of a twip is far
// below a pixel.
constexpr double Tolleranza = 1e-3;

Ingresso Largo(uint8_t giocatori = 4)
{
    Ingresso in;
    in.larghezzaPx = 1920;
    in.altezzaPx = 1080;
    in.panoramico = true;
    in.giocatori = giocatori;
    return in;
}

Ingresso Stretto(uint8_t giocatori = 4)
{
    Ingresso in;
    in.larghezzaPx = 1024;
    in.altezzaPx = 768;
    in.panoramico = false;
    in.giocatori = giocatori;
    return in;
}

struct Punto
{
    double X;
    double Y;
};

void VicinoA(const PuntoTavolo& p, const Punto& atteso, const std::string& dove)
{
    EXPECT_NEAR(p.X, atteso.X, Tolleranza) << dove << " X";
    EXPECT_NEAR(p.Y, atteso.Y, Tolleranza) << dove << " Y";
}

// The seat size is a start-up value of the client; every case works with the one it sets.
class GeometriaFinestra : public ::testing::Test
{
protected:
    void SetUp() override
    {
        larghezza_ = modGestione::LarghezzaCarta;
        altezza_ = modGestione::AltezzaCarta;
        modGestione::LarghezzaCarta = 138;
        modGestione::AltezzaCarta = 167;
    }
    void TearDown() override
    {
        modGestione::LarghezzaCarta = larghezza_;
        modGestione::AltezzaCarta = altezza_;
    }

private:
    float larghezza_ = 0;
    float altezza_ = 0;
};

TEST_F(GeometriaFinestra, LaScalaDallAreaDiLavoroControLoSchermoDiRiferimento)
{
    struct Caso
    {
        const char* nome;
        Ingresso in;
        double X, Y, LarghezzaPosto, AltezzaPosto;
        double larghezzaArea, altezzaArea;
    };
    Ingresso largoSenzaBarra = Largo();
    largoSenzaBarra.altezzaPx = 1040; // the task bar takes 40 pixels; the screen is still wide
    const Caso casi[] = {
        {"largo", Largo(), 1.5, 1.5, 138, 167 * 1.5 / 1.44, 28800, 16200},
        {"stretto", Stretto(), 1, 1, 92, 167 / 1.44, 15360, 11520},
        {"largo meno la barra", largoSenzaBarra, 1.5, 1040.0 / 720, 138, 167 * (1040.0 / 720) / 1.44, 28800, 15600},
    };
    for (const Caso& c : casi) {
        const GeometriaTavolo g(c.in);
        EXPECT_DOUBLE_EQ(g.ScalaFinestra().X, c.X) << c.nome;
        EXPECT_DOUBLE_EQ(g.ScalaFinestra().Y, c.Y) << c.nome;
        EXPECT_DOUBLE_EQ(g.ScalaFinestra().LarghezzaPosto, c.LarghezzaPosto) << c.nome;
        EXPECT_DOUBLE_EQ(g.ScalaFinestra().AltezzaPosto, c.AltezzaPosto) << c.nome;
        EXPECT_FLOAT_EQ(g.LarghezzaArea(), c.larghezzaArea) << c.nome;
        EXPECT_FLOAT_EQ(g.AltezzaArea(), c.altezzaArea) << c.nome;
    }
    EXPECT_NEAR(GeometriaTavolo(Stretto()).ScalaFinestra().AltezzaPosto, 115.97, 0.01);
}

TEST_F(GeometriaFinestra, MisureDelleCarteDiOgniTipoELaSpaziatura)
{
    struct Caso
    {
        const char* nome;
        Ingresso in;
        float mano[2], altre[2], mazzo[2], giochi0[2], giochi1[2];
        float spazioH, alzata;
    };
    Ingresso pieno = Stretto();
    pieno.scalaCarte = 1;
    Ingresso fine = Stretto();
    fine.twipsX = 15.03; // an own-hand card of 1503 twips
    const Caso casi[] = {
        // 100 x 1.5 pixels for the own hand, 70 x 1.5 for the rest (the meld cards at 70 %).
        {"largo", Largo(), {2250, 3150}, {1575, 2205}, {1575, 2205}, {1575, 2205}, {1575, 2205}, 393, 450},
        {"stretto", Stretto(), {1500, 2100}, {1050, 1470}, {1050, 1470}, {1050, 1470}, {1050, 1470}, 262, 300},
        // At 100 % the meld cards are as large as the own hand's.
        {"stretto al 100 %", pieno, {1500, 2100}, {1050, 1470}, {1050, 1470}, {1500, 2100}, {1500, 2100}, 262, 300},
        {"1503 twips", fine, {1503, 2104}, {1052, 1472}, {1052, 1472}, {1052, 1472}, {1052, 1472}, 263, 300},
    };
    auto uguale = [](const AreaCarte& a, const float(&atteso)[2], const std::string& dove) {
        EXPECT_EQ(a.Larghezza, atteso[0]) << dove;
        EXPECT_EQ(a.Altezza, atteso[1]) << dove;
    };
    for (const Caso& c : casi) {
        const GeometriaTavolo g(c.in);
        uguale(g.AreaMano(), c.mano, std::string(c.nome) + " mano");
        uguale(g.AreaAltreMani(), c.altre, std::string(c.nome) + " altre mani");
        uguale(g.AreaMazzo(), c.mazzo, std::string(c.nome) + " mazzo");
        uguale(g.AreaGiochi(0), c.giochi0, std::string(c.nome) + " giochi 0");
        uguale(g.AreaGiochi(1), c.giochi1, std::string(c.nome) + " giochi 1");
        EXPECT_EQ(g.SpazioH(), c.spazioH) << c.nome;
        EXPECT_EQ(g.Alzata(), c.alzata) << c.nome;
    }

    // A side's melds shrunk to half: 70 x 0.5 x 1.5 pixels, 787.5 twips cut to 787.
    const GeometriaTavolo g(Largo());
    const AreaCarte ridotta = g.AreaGiochi(1, 0.5f);
    EXPECT_EQ(ridotta.Larghezza, 787);
    EXPECT_EQ(ridotta.Altezza, 1101);
    EXPECT_EQ(g.AreaGiochi(0).Larghezza, 1575);
}

TEST_F(GeometriaFinestra, LeAncoreDelleMani)
{
    struct Caso
    {
        const char* nome;
        Ingresso in;
        std::vector<Punto> ancore;
    };
    const Caso casi[] = {
        // The own hand centred at the bottom with 60 % showing; the opposite one at the top.
        {"largo, due", Largo(2), {{10465, 14310}, {11643.75, -882}, {0, 0}, {0, 0}}},
        // The side hands just past the edges, their top 3 small widths above the middle.
        {"largo, quattro", Largo(4), {{10465, 14310}, {-330.75, 3375}, {11643.75, -882}, {27477, 3375}}},
        {"stretto, quattro", Stretto(4), {{5055, 10260}, {-147, 2610}, {5842.5, -588}, {14478, 2610}}},
        {"stretto, tre", Stretto(3), {{5055, 10260}, {0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Caso& c : casi) {
        const GeometriaTavolo g(c.in);
        for (int luogo = 0; luogo < 4; ++luogo)
            VicinoA(g.AncoraGruppi(luogo), c.ancore[size_t(luogo)], std::string(c.nome) + " " + std::to_string(luogo));
    }
}

TEST_F(GeometriaFinestra, IlMazzoEGliScarti)
{
    const GeometriaTavolo g(Largo());
    EXPECT_EQ(g.XMazzo(), 12432);
    VicinoA(g.Mazzo(), {12432, 6997}, "mazzo");
    // Half a card right of the stock; a pixel left every five cards, a pixel up every ten.
    struct Caso
    {
        int n;
        Punto punto;
    };
    const Caso casi[] = {{0, {14794.5, 6997}}, {1, {14794.5, 6997}},  {5, {14794.5, 6997}},
                         {6, {14779.5, 6997}}, {11, {14764.5, 6982}}, {21, {14734.5, 6967}}};
    for (const Caso& c : casi)
        VicinoA(g.PosizioneScarto(c.n), c.punto, "scarto " + std::to_string(c.n));

    const GeometriaTavolo s(Stretto());
    VicinoA(s.Mazzo(), {6368, 5025}, "mazzo stretto");
    VicinoA(s.PosizioneScarto(0), {7943, 5025}, "scarto stretto");
    // The label 1500 twips wide, centred under stock and pile, two pixels under the stock.
    VicinoA(g.PosizioneVediScarti(1500), {13650.75, 9232}, "etichetta");
}

TEST_F(GeometriaFinestra, LEtichettaSottoIMucchiSegueIlMazzoImpilato)
{
    Ingresso in = Largo();
    in.twipsY = 12;
    SuperficieCarte superficie;
    superficie.ImpostaScala(in.twipsX, in.twipsY);
    TavoloSuSuperficie t(superficie);
    const GeometriaTavolo g(in);
    g.ImpostaCarte(t);
    t.PreparaMazzo();

    ImmagineCarta& ultima = t.imgCarta(TavoloCarte::NumeroImmagini - 1);
    ImmagineCarta& prima = t.imgCarta(0);
    const PuntoTavolo mazzo = g.Mazzo();
    // The front picture twenty pixels left of and ten above the stock's place, the last one on it.
    EXPECT_FLOAT_EQ(prima.Left(), mazzo.X - 300);
    EXPECT_FLOAT_EQ(prima.Top(), mazzo.Y - 150);
    EXPECT_FLOAT_EQ(ultima.Left(), t.imgCarta(100).Left());

    const float larghezza = 1234;
    const PuntoTavolo scarto = g.PosizioneScarto(0);
    const PuntoTavolo etichetta = g.PosizioneVediScarti(larghezza);
    EXPECT_NEAR(etichetta.X, (scarto.X + t.AreaMazzo.Larghezza - ultima.Left() - larghezza) / 2 + ultima.Left(),
                Tolleranza);
    EXPECT_NEAR(etichetta.Y, ultima.Top() + t.AreaMazzo.Altezza + 2 * in.twipsY, Tolleranza);
}

TEST_F(GeometriaFinestra, LeCorniciDeiPostiInAttesaEOccupate)
{
    struct Caso
    {
        const char* nome;
        Ingresso in;
        std::vector<Punto> attesa;
        std::vector<Punto> etichetta;
    };
    const Caso casi[] = {
        {"largo, due", Largo(2), {{13837, 12915.625}, {13837, 945}}, {{19114.5, 13530.625}, {19114.5, 360}}},
        {"largo, quattro",
         Largo(4),
         {{13837, 12915.625}, {675, 7368}, {13837, 1170}, {26415, 7368}},
         {{19114.5, 13530.625}, {120, 9195}, {19114.5, 360}, {26610, 9195}}},
        {"stretto, due",
         Stretto(2),
         {{7305, 11520 - 15 * (30 + 167 / 1.44)}, {7305, 630}},
         {{10823, 11520 - 15 * (4 + 167 / 1.44)}, {10823, 360}}},
        {"stretto, quattro",
         Stretto(4),
         {{7305, 11520 - 15 * (30 + 167 / 1.44)}, {450, 5272}, {7305, 780}, {13200, 5272}},
         {{10823, 11520 - 15 * (4 + 167 / 1.44)}, {120, 6575}, {10823, 360}, {13860, 6575}}},
    };
    for (const Caso& c : casi) {
        const GeometriaTavolo g(c.in);
        for (size_t luogo = 0; luogo < c.attesa.size(); ++luogo) {
            const std::string dove = std::string(c.nome) + " " + std::to_string(luogo);
            VicinoA(g.AttesaPosto(int32_t(luogo)), c.attesa[luogo], dove + " in attesa");
            VicinoA(g.PosizioneEtichetta(int32_t(luogo)), c.etichetta[luogo], dove + " occupata");
        }
        // No place beyond the players.
        VicinoA(g.PosizioneEtichetta(int32_t(c.attesa.size())), {0, 0}, std::string(c.nome) + " oltre");
    }

    const GeometriaTavolo g(Largo());
    EXPECT_NEAR(g.LarghezzaPosto(), 2070, Tolleranza);
    EXPECT_NEAR(g.AltezzaPosto(), 15 * 167 * 1.5 / 1.44, Tolleranza);
    EXPECT_NEAR(g.AltoEtichetta(), 15 * 112, Tolleranza);
    EXPECT_NEAR(g.LatoAvatar(), 15 * 114, Tolleranza);
    const GeometriaTavolo s(Stretto());
    EXPECT_NEAR(s.AltoEtichetta(), 15 * 74, Tolleranza);
    EXPECT_NEAR(s.LatoAvatar(), 15 * 76, Tolleranza);
}

TEST_F(GeometriaFinestra, LeIconeDelPosto)
{
    auto icona = [](const char* file, int x, int y, int l, int a) {
        return IconaPosto{QString::fromUtf8(file), QRect(x, y, l, a)};
    };
    struct Caso
    {
        const char* nome;
        Ingresso in;
        int32_t posto;
        uint8_t titolo, tipo;
        std::vector<IconaPosto> icone;
    };
    const Caso casi[] = {
        {"due, sud", Largo(2), 0, 255, 0, {icona("south.png", 6, 8, 20, 20)}},
        {"due, nord", Largo(2), 1, 255, 0, {icona("north.png", 6, 8, 20, 20)}},
        {"quattro, sud", Largo(4), 0, 255, 0, {icona("south.png", 6, 8, 20, 20)}},
        {"quattro, ovest", Largo(4), 1, 255, 0, {icona("west.png", 6, 8, 20, 20)}},
        {"quattro, nord", Largo(4), 2, 255, 0, {icona("north.png", 6, 8, 20, 20)}},
        {"quattro, est", Largo(4), 3, 255, 0, {icona("east.png", 6, 8, 20, 20)}},
        {"titolo 7 e staff",
         Largo(4),
         2,
         7,
         5,
         {icona("north.png", 6, 8, 20, 20), icona("titoli\\t7.png", 108, 4, 20, 20),
          icona("staff.png", 109, 92, 18, 20)}},
        // At two thirds across and 0.694 down every value rounds on its own.
        {"stretto, titolo 0 e staff",
         Stretto(4),
         3,
         0,
         5,
         {icona("east.png", 4, 6, 13, 13), icona("titoli\\t0.png", 72, 3, 13, 13), icona("staff.png", 73, 61, 12, 13)}},
        {"nessun posto", Largo(4), 4, 255, 0, {}},
        {"un tipo che non e staff", Largo(4), 0, 255, 4, {icona("south.png", 6, 8, 20, 20)}},
    };
    for (const Caso& c : casi) {
        const GeometriaTavolo g(c.in);
        const std::vector<IconaPosto> icone = g.IconePosto(c.posto, c.titolo, c.tipo);
        ASSERT_EQ(icone.size(), c.icone.size()) << c.nome;
        for (size_t i = 0; i < icone.size(); ++i) {
            EXPECT_EQ(icone[i].file, c.icone[i].file) << c.nome;
            EXPECT_EQ(icone[i].riquadro, c.icone[i].riquadro) << c.nome << " " << icone[i].file.toStdString();
        }
    }

    const QRectF invito = GeometriaTavolo(Largo()).RiquadroInvito();
    EXPECT_DOUBLE_EQ(invito.left(), 21);
    EXPECT_DOUBLE_EQ(invito.top(), 12 * 1.5 / 1.44);
    EXPECT_DOUBLE_EQ(invito.width(), 92);
    EXPECT_DOUBLE_EQ(invito.height(), 92 * 1.5 / 1.44);
}

TEST_F(GeometriaFinestra, LeAreeDeiGiochi)
{
    struct Caso
    {
        const char* nome;
        Ingresso in;
        double alto;
        double sinistra[2], destra[2];
    };
    const double altoStretto = 15 * (167 / 1.44 + 16) + 360;
    const Caso casi[] = {
        // Two players: from the edges, a SpazioH in; the own side up to the stock's place, the
        // other from right of the discard pile.
        {"largo, due", Largo(2), 3209.375, {393, 16762.5}, {12432, 28407}},
        // Four players: between the side seats' frames.
        {"largo, quattro", Largo(4), 3209.375, {2643, 16762.5}, {12432, 26610}},
        {"stretto, due", Stretto(2), altoStretto, {262, 9255}, {6368, 15098}},
        {"stretto, quattro", Stretto(4), altoStretto, {1822, 9255}, {6368, 13860}},
    };
    for (const Caso& c : casi) {
        const GeometriaTavolo g(c.in);
        for (uint8_t lato = 0; lato < 2; ++lato) {
            const std::string dove = std::string(c.nome) + " lato " + std::to_string(lato);
            EXPECT_NEAR(g.AltoGruppi(lato), c.alto, Tolleranza) << dove;
            EXPECT_NEAR(g.LimiteSinistroGruppi(lato), c.sinistra[lato], Tolleranza) << dove;
            EXPECT_NEAR(g.LimiteDestroGruppi(lato), c.destra[lato], Tolleranza) << dove;
        }
    }
}

TEST_F(GeometriaFinestra, IPozzetti)
{
    struct Caso
    {
        const char* nome;
        Ingresso in;
        Punto girato, dritto;
    };
    const Caso casi[] = {
        {"largo", Largo(), {13297.25, 4792}, {13612.25, 4477}},
        {"stretto", Stretto(), {6944.5, 3555}, {7154.5, 3345}},
    };
    for (const Caso& c : casi) {
        const GeometriaTavolo g(c.in);
        for (int i = 0; i <= 10; ++i)
            VicinoA(g.PosizionePozzetto(i), c.girato, std::string(c.nome) + " " + std::to_string(i));
        for (int i = 11; i <= 21; ++i)
            VicinoA(g.PosizionePozzetto(i), c.dritto, std::string(c.nome) + " " + std::to_string(i));
        // Both centred in the same band: their centres level and across.
        const PuntoTavolo girato = g.PosizionePozzetto(0);
        const PuntoTavolo dritto = g.PosizionePozzetto(11);
        const AreaCarte carta = g.AreaMazzo();
        EXPECT_NEAR(girato.X + carta.Altezza / 2, dritto.X + carta.Larghezza / 2, Tolleranza) << c.nome;
        EXPECT_NEAR(girato.Y + carta.Larghezza / 2, dritto.Y + carta.Altezza / 2, Tolleranza) << c.nome;
    }
}

TEST_F(GeometriaFinestra, LoStatoDelleCarteDopoLImpostazione)
{
    SuperficieCarte superficie;
    superficie.ImpostaScala(15, 15);
    {
        TavoloSuSuperficie t(superficie);
        t.ScalaGiochi[0] = t.ScalaGiochi[1] = 0.5f;
        t.SetCarteRigaGiochi(0, 3, 9);
        GeometriaTavolo(Largo(4)).ImpostaCarte(t);
        EXPECT_EQ(t.TwipsPerPixel, 15);
        EXPECT_EQ(t.FattoreScala, 1.5f);
        EXPECT_EQ(t.DimensioneCarte, 0.7f);
        EXPECT_EQ(t.ScalaGiochi[0], 1);
        EXPECT_EQ(t.ScalaGiochi[1], 1);
        EXPECT_EQ(t.AreaMano.Larghezza, 2250);
        EXPECT_EQ(t.AreaAltreMani.Altezza, 2205);
        EXPECT_EQ(t.AreaMazzo.Larghezza, 1575);
        EXPECT_EQ(t.AreaGiochi[0].Larghezza, 1575);
        EXPECT_EQ(t.AreaGiochi[1].Altezza, 2205);
        EXPECT_EQ(t.SpazioH, 393);
        EXPECT_EQ(t.Alzata, 450);
        VicinoA(t.PosizioniEtichette[3], {26610, 9195}, "etichetta 3");
        VicinoA(t.InizioMano[3], {27477, 3375}, "mano 3");
        EXPECT_NEAR(t.AltoGiochi[1], 3209.375, Tolleranza);
        EXPECT_NEAR(t.SinistraGiochi[0], 2643, Tolleranza);
        EXPECT_NEAR(t.DestraGiochi[0], 12432, Tolleranza);
        EXPECT_NEAR(t.SinistraGiochi[1], 16762.5, Tolleranza);
        EXPECT_NEAR(t.DestraGiochi[1], 26610, Tolleranza);
        // Each side's first meld starts at its area's top left.
        VicinoA({t.AreaGiochi[0].X, t.AreaGiochi[0].Y}, {2643, 3209.375}, "primo gioco 0");
        VicinoA({t.AreaGiochi[1].X, t.AreaGiochi[1].Y}, {16762.5, 3209.375}, "primo gioco 1");
        EXPECT_EQ(t.CarteRigaGiochi(0, 0), 0);
        EXPECT_EQ(t.CarteRigaGiochi(0, 3), 0);
        VicinoA(t.PosizioniPozzetti[21], {13612.25, 4477}, "pozzetto 21");
        VicinoA(t.Mazzo, {12432, 6997}, "mazzo");
    }
    {
        // Two players have no places 2 and 3: what the table held there stays.
        TavoloSuSuperficie t(superficie);
        t.InizioMano[2] = {1, 2};
        t.PosizioniEtichette[3] = {3, 4};
        GeometriaTavolo(Largo(2)).ImpostaCarte(t);
        VicinoA(t.InizioMano[1], {11643.75, -882}, "mano 1");
        VicinoA(t.PosizioniEtichette[1], {19114.5, 360}, "etichetta 1");
        VicinoA(t.InizioMano[2], {1, 2}, "mano 2");
        VicinoA(t.PosizioniEtichette[3], {3, 4}, "etichetta 3");
        EXPECT_NEAR(t.SinistraGiochi[0], 393, Tolleranza);
        EXPECT_NEAR(t.DestraGiochi[1], 28407, Tolleranza);
    }
}

TEST_F(GeometriaFinestra, IPulsantiDellaFinestra)
{
    const GeometriaTavolo g(Stretto());
    // At scale 1: 100 x 20 pixels, 110 pixels from the right edge and 20 from the top.
    const QRectF menu = g.RiquadroMenu();
    EXPECT_NEAR(g.LarghezzaArea() - menu.left(), 110 * 15, Tolleranza);
    EXPECT_NEAR(menu.top(), 20 * 15, Tolleranza);
    EXPECT_NEAR(menu.width(), 100 * 15, Tolleranza);
    EXPECT_NEAR(menu.height(), 20 * 15, Tolleranza);
    EXPECT_NEAR(GeometriaTavolo(Largo()).RiquadroMenu().height(), 30 * 15, Tolleranza);

    // Left from the designed width, 48 pixels in from the right edge.
    VicinoA(g.PosizioneEsci(1215), {15360 - 1215 - 720, 675}, "esci");
    VicinoA(g.PosizioneLobby(), {750, 675}, "lobby");
    VicinoA(g.PosizioneSegnala(200), {750, 675 - 200 - 75}, "segnala");
    VicinoA(g.PosizioneChiudi(300), {15360 - 300 - 90, 0}, "chiudi");
    VicinoA(g.PosizioneRiduci(14970, 300), {14970 - 300 - 15, 0}, "riduci");
    EXPECT_DOUBLE_EQ(g.FattoreY(), 2.0 / 3);
    EXPECT_DOUBLE_EQ(GeometriaTavolo(Largo()).FattoreY(), 1);
    VicinoA(g.PosizioneTitolo(), {1200, 0}, "titolo");
    VicinoA(GeometriaTavolo(Largo()).PosizioneTitolo(), {1800, 0}, "titolo largo");
    VicinoA(g.PosizioneTempo(), {15360 - 4500, 11520 - 1350}, "tempo");
    // The bot button's 200 pixels centred on the window, 50 pixels under the label.
    VicinoA(g.PosizioneBot(6000), {7680 - 1500, 6750}, "bot");
}

TEST_F(GeometriaFinestra, IPannelli)
{
    const GeometriaTavolo g(Stretto());
    // 451 / 1.5 by 228 / 1.44 pixels, 20 pixels from the left and 10 above the bottom.
    const QRectF chat = g.RiquadroChat();
    EXPECT_NEAR(chat.width() / 15, 451 / 1.5, Tolleranza);
    EXPECT_NEAR(chat.height() / 15, 228 / 1.44, Tolleranza);
    EXPECT_NEAR(chat.left(), 300, Tolleranza);
    EXPECT_NEAR(chat.top(), 11520 - 2375 - 150, Tolleranza);
    VicinoA(g.PosizioneIngressoChat(), {120, 75}, "ingresso");
    const QRectF testo = g.RiquadroTestoChat(300);
    EXPECT_NEAR(testo.left(), 120, Tolleranza);
    EXPECT_NEAR(testo.top(), 300 + 270, Tolleranza);
    EXPECT_NEAR(testo.width(), 4510 - 240, Tolleranza);
    EXPECT_NEAR(testo.height(), 2375 - 300 - 375, Tolleranza);
    const QRectF info = g.RiquadroInfo(300);
    EXPECT_NEAR(info.left(), 120, Tolleranza);
    EXPECT_NEAR(info.top(), 585, Tolleranza);
    EXPECT_NEAR(info.width(), 4270, Tolleranza);
    EXPECT_NEAR(info.height(), 2175, Tolleranza);
    EXPECT_EQ(g.TabChat(), QRect(6, 4, 118, 23));
    EXPECT_EQ(g.TabInfo(), QRect(138, 4, 118, 23));
    VicinoA(g.PosizioneNoChat(200), {300 + 1500, 8995 - 200}, "nascondi chat");

    // The wide panel at its base size.
    const QRectF largo = GeometriaTavolo(Largo()).RiquadroChat();
    EXPECT_NEAR(largo.width(), 451 * 15, Tolleranza);
    EXPECT_NEAR(largo.height(), 15 * 228 * 1.5 / 1.44, Tolleranza);
}

TEST_F(GeometriaFinestra, OrdinamentoEPuntiATerra)
{
    const GeometriaTavolo g(Stretto(4));
    // Ten pixels right of the own seat's frame, bottom-aligned with it (4 pixels above the edge).
    const PuntoTavolo perSeme = g.PosizionePerSeme(300);
    VicinoA(perSeme, {10823 + 1530, 11520 - 60 - 300}, "per seme");
    VicinoA(g.PosizionePerValore(perSeme, 400), {10823 + 1530 + 400 + 150, 11520 - 60 - 300}, "per valore");

    const double alto = 15 * (167 / 1.44 + 16) + 360;
    VicinoA(g.PosizionePunti(0, 200), {1822, alto - 200}, "punti 0");
    // Two and a half meld widths right of the opposing side's first meld.
    VicinoA(g.PosizionePunti(1, 200), {9255 + 2.5 * 1050, alto - 200}, "punti 1");
    VicinoA(GeometriaTavolo(Largo(4)).PosizionePunti(1, 0), {16762.5 + 2.5 * 1575, 3209.375}, "punti 1 largo");
}

TEST_F(GeometriaFinestra, StrisciaDelTitoloELogo)
{
    // 200 pixels short of the right edge and 18 high at any scale.
    EXPECT_EQ(GeometriaTavolo(Largo()).StrisciaTitolo(), QRect(0, 0, 1720, 18));
    EXPECT_EQ(GeometriaTavolo(Stretto()).StrisciaTitolo(), QRect(0, 0, 824, 18));
    // At the seat's base size the logo is three quarters of its picture.
    EXPECT_EQ(GeometriaTavolo(Largo()).RiquadroLogo(), QRect(5, 18, 462, 143));
    EXPECT_EQ(GeometriaTavolo(Stretto()).RiquadroLogo().width(), 308);
}

} // namespace
