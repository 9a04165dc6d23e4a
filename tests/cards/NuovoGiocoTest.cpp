// Melds laid and cards attached as the server reports them: the own meld with a natural two, a
// pinella and a joker taken from the hand (the selected copy first), the melds of other seats
// turned face up out of their covered hands, a joining user's table rebuilt from the stock, the
// attach that updates the meld's cards, takes only the new ones and renews the frame, the rows
// below a grown meld making room; and the meld request, on the wire to a real server.
#include "cards/NuovoGioco.h"

#include "cards/Attacca.h"
#include "cards/GiochiTavolo.h"
#include "cards/ManoPropria.h"
#include "cards/Mosse.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/modGestione.h"
#include "connection/CollegamentoServer.h"
#include "platform/Errore.h"
#include "platform/Eventi.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_Invio.h"
#include "tests/cards/TavoloFinto.h"
#include "tests/peer/ServerScriptato.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace {

// The fake table with the services these Parts of the window add, written down.
class TavoloGiochi : public TavoloFinto
{
public:
    using TavoloFinto::TavoloFinto;

    void DisattivaCarte(bool Disattivo) override
    {
        CarteDisattivate = Disattivo;
        Chiamate << QStringLiteral("DisattivaCarte %1").arg(Disattivo ? 1 : 0);
    }
    void PuntatorePredefinito() override { Chiamate << QStringLiteral("Puntatore"); }
    void NascondiMenuTavolo() override { Chiamate << QStringLiteral("NascondiMenu"); }
    void AttendiRisposta(bool attesa) override
    {
        Chiamate << (attesa ? QStringLiteral("Attesa") : QStringLiteral("FineAttesa"));
    }
};

class GiochiCalati : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreparaTestiCarte();
        t.ResetTavolo();
    }

    // Deals `numeri` into a seat's hand (0 for covered cards), the own hand laid out by suit.
    void Dai(uint8_t posto, std::initializer_list<int32_t> numeri)
    {
        for (const int32_t numero : numeri) {
            ImmagineCarta& immagine = t.imgCarta(t.ProssimaCarta);
            t.Mani[posto].Aggiungi(numero, t.ProssimaCarta, immagine);
            immagine.SetVisible(true);
        }
        if (posto == 0 && !t.Fase.Osservatore())
            Carte::OrdinaCarteNuovo(t, 0, 0, false);
    }

    // The picture of the own-hand card numbered `numero`, the `copia`-th of that number (1-based)
    // in the order the hand got them.
    int32_t InMano(int32_t numero, int copia = 1)
    {
        for (const clsCarta& carta : t.Mani[0])
            if (carta.indiceCarta() == numero && --copia == 0)
                return carta.Immagine()->Index();
        return -1;
    }

    void Seleziona(std::initializer_list<int32_t> indici)
    {
        for (const int32_t indice : indici)
            Carte::Seleziona_Carta(t, indice);
    }

    // The meld's card numbers from the top down, by where their pictures lie.
    std::vector<int32_t> DallAlto(uint8_t lato, int32_t g) { return ::DallAlto(t.Giochi[lato].carte(g)); }

    const clsCarta& Carta(uint8_t lato, int32_t g, int32_t numero)
    {
        for (const clsCarta& c : t.Giochi[lato].carte(g))
            if (c.indiceCarta() == numero)
                return c;
        throw ErroreVB::Standard(Errori::ChiamataNonValida);
    }

    void Cala(uint8_t chi, std::initializer_list<int16_t> coppie)
    {
        const std::vector<int16_t> lista(coppie);
        Carte::GiocaCarte(t, chi, static_cast<uint8_t>(lista.size() / 2), lista);
    }

    void Attacca(uint8_t chi, int16_t dove, std::initializer_list<int16_t> coppie)
    {
        const std::vector<int16_t> lista(coppie);
        Carte::AttaccaCarte(t, chi, dove, static_cast<uint8_t>(lista.size() / 2), lista);
    }

    // Four melds a row, 1500 x 2100 cards: S 450; side 0 from x 0, side 1 from x 7000, both from
    // y 2500.
    TavoloGiochi t{4};
};

TEST_F(GiochiCalati, IlProprioGiocoPrendeLeSelezionateEMarcaLeMatte)
{
    // Two threes of hearts in the hand: the second one is selected and is the one laid.
    Dai(0, {3, 16, 2, 53, 3, 28, 6, 29});
    const int32_t treSelezionato = InMano(3, 2);
    const int32_t treLasciato = InMano(3, 1);
    Seleziona({InMano(2), treSelezionato, InMano(28), InMano(53), InMano(6)});
    ASSERT_EQ(t.NumSelezionate, 5);
    const float alzato = t.imgCarta(treSelezionato).Top();

    // 2 natural, 3, the two of clubs for the four, the black joker for the five, 6.
    Cala(0, {2, 2, 3, 3, 28, 4, 53, 5, 6, 6});

    EXPECT_FALSE(t.flgGruppiInMovimento);
    EXPECT_EQ(t.NumSelezionate, 0);
    ASSERT_EQ(t.Giochi[0].NGruppi(), 0);
    const colGruppoDiCarte& gioco = t.Giochi[0].carte(0);
    ASSERT_EQ(gioco.Count(), 5);
    EXPECT_TRUE(gioco.IsInGruppo(3));
    EXPECT_FALSE(Carta(0, 0, 2).Pinella);
    EXPECT_EQ(Carta(0, 0, 2).Valore, 2);
    EXPECT_TRUE(Carta(0, 0, 28).Pinella);
    EXPECT_EQ(Carta(0, 0, 28).Valore, 4);
    EXPECT_EQ(Carta(0, 0, 28).Seme, SemeCarta::Cuori);
    EXPECT_TRUE(Carta(0, 0, 53).flgJolly);
    EXPECT_EQ(Carta(0, 0, 53).Valore, 5);
    // The selected three went, the other stayed in the hand with the rest.
    EXPECT_NE(t.Giochi[0].IndiceGruppo(treSelezionato), clsGruppi::NessunGruppo);
    EXPECT_EQ(t.Mani[0].Count(), 3);
    EXPECT_TRUE(t.Mani[0].IsInGruppo(3));
    EXPECT_EQ(InMano(3), treLasciato);

    // Each card flew lowered from the hand to the next step of the meld, then the sort laid them
    // 2, 3, pinella, joker, 6 from the top, the faces upright and the tags of the own side.
    ASSERT_EQ(t.Voli.size(), 5u);
    EXPECT_EQ(t.Voli[1].indice, treSelezionato);
    EXPECT_FLOAT_EQ(t.Voli[1].y0, alzato + t.Alzata);
    for (size_t i = 0; i < t.Voli.size(); ++i) {
        EXPECT_FLOAT_EQ(t.Voli[i].x1, 0);
        EXPECT_FLOAT_EQ(t.Voli[i].y1, 2500 + 450.0f * i);
    }
    EXPECT_EQ(DallAlto(0, 0), (std::vector<int32_t>{2, 3, 28, 53, 6}));
    for (const clsCarta& c : gioco) {
        const ImmagineFinta& immagine = t.Finta(c.Immagine()->Index());
        EXPECT_EQ(immagine.Tag(), QStringLiteral("6"));
        EXPECT_EQ(immagine.Picture().Numero, c.indiceCarta());
        EXPECT_EQ(immagine.Picture().Angolo, 0);
        EXPECT_FALSE(immagine.Picture().VistaMano);
        EXPECT_FLOAT_EQ(immagine.Width(), 1500);
    }
    EXPECT_EQ(t.Conteggi[0], (std::vector<int32_t>{7, 6, 5, 4, 3, 3}));
    EXPECT_EQ(t.Chiamate.last(), QStringLiteral("Puntatore"));
    EXPECT_FLOAT_EQ(t.CarteRigaGiochi(0, 0), 5);
    EXPECT_EQ(t.Cornici.NumCorniciBurraco(), 0);

    // The next meld of the side gets the next index and the next place of the row.
    Seleziona({InMano(16), InMano(3), InMano(29)});
    Cala(0, {3, 3, 16, 16, 29, 29});
    ASSERT_EQ(t.Giochi[0].NGruppi(), 1);
    EXPECT_FLOAT_EQ(Carte::PosizioneInGruppo(t, 0, 1, 0), 1593.75f);
    EXPECT_EQ(DallAlto(0, 1), (std::vector<int32_t>{3, 16, 29}));
    EXPECT_EQ(t.Mani[0].Count(), 0);
}

TEST_F(GiochiCalati, IGiochiDegliAltriPostiEsconoScopertiDalleLoroMani)
{
    struct Caso
    {
        const char* nome;
        uint8_t giocatori;
        bool osservatore;
        uint8_t chi;
        uint8_t lato;
    };
    const Caso casi[] = {
        {"the left opponent", 4, false, 1, 1},
        {"the partner", 4, false, 2, 0},
        {"the only opponent", 2, false, 1, 1},
        {"the bottom seat of an observer", 4, true, 0, 0},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TavoloGiochi tavolo(caso.giocatori, caso.osservatore);
        tavolo.ResetTavolo();
        colGruppoDiCarte& mano = tavolo.Mani[caso.chi];
        for (int i = 0; i < 6; ++i)
            mano.Aggiungi(NumeroCarta::CartaCoperta, tavolo.ProssimaCarta, tavolo.imgCarta(tavolo.ProssimaCarta));
        // The covered hand's last three pictures, in the order the hand got them.
        const int32_t ultime[] = {5, 4, 3};
        const std::vector<int16_t> lista{46, 46, 44, 44, 45, 45};
        Carte::GiocaCarte(tavolo, caso.chi, 3, lista);

        EXPECT_EQ(mano.Count(), 3);
        EXPECT_EQ(tavolo.Conteggi[caso.chi], (std::vector<int32_t>{5, 4, 3}));
        colGruppoDiCarte& gioco = tavolo.Giochi[caso.lato].carte(0);
        ASSERT_EQ(gioco.Count(), 3);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(tavolo.Voli[i].indice, ultime[i]);
            const ImmagineFinta& immagine = tavolo.Finta(ultime[i]);
            EXPECT_EQ(immagine.Picture().Numero, lista[2 * i]);
            EXPECT_EQ(immagine.Picture().Angolo, 0);
            EXPECT_EQ(immagine.Tag(), QString::number(caso.lato + 6));
        }
        // Five, six, seven of spades from the top; nobody's pointer changes.
        std::vector<int32_t> dallAlto;
        for (int32_t p = 1; p <= 3; ++p)
            dallAlto.push_back(gioco.Item(QString::number(gioco.Ordine(p))).indiceCarta());
        EXPECT_EQ(dallAlto, (std::vector<int32_t>{44, 45, 46}));
        EXPECT_FALSE(tavolo.Chiamate.contains(QStringLiteral("Puntatore")));
    }
}

TEST_F(GiochiCalati, UnTavoloRicostruitoPrendeLeCarteDalMazzo)
{
    Dai(0, {1, 14});
    Dai(1, {0, 0});
    const int32_t prima = t.ProssimaCarta;
    Cala(4, {7, 7, 20, 20, 33, 33});
    Cala(5, {53, 40, 39, 39, 38, 38});
    Cala(4, {10, 10, 11, 11, 12, 12});

    EXPECT_EQ(t.ProssimaCarta, prima + 9);
    EXPECT_EQ(t.Mani[0].Count(), 2);
    EXPECT_EQ(t.Mani[1].Count(), 2);
    EXPECT_TRUE(t.Conteggi[0].empty());
    EXPECT_TRUE(t.Conteggi[1].empty());
    ASSERT_EQ(t.Giochi[0].NGruppi(), 1);
    ASSERT_EQ(t.Giochi[1].NGruppi(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t.Giochi[0].carte(0).Item(i + 1).Immagine()->Index(), prima + i);
    // The joker stands for the ace of spades, played high after the king.
    EXPECT_TRUE(Carta(1, 0, 53).flgJolly);
    EXPECT_EQ(Carta(1, 0, 53).Valore, 1);
    EXPECT_EQ(DallAlto(1, 0), (std::vector<int32_t>{38, 39, 53}));
    EXPECT_FLOAT_EQ(t.imgCarta(prima + 3).Left(), 7000);
}

TEST_F(GiochiCalati, UnaMattaGiaNelGiocoCambiaColResocontoDellAttacco)
{
    // Three to eight of hearts and the two of hearts for the nine: a dirty burraco.
    Cala(4, {3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 2, 9});
    ASSERT_EQ(t.Cornici.NumCorniciBurraco(), 1);
    EXPECT_EQ(t.Cornici.shpBurraco(1).BorderColor, modGestione::ColoreGiallo);
    EXPECT_EQ(DallAlto(0, 0), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 2}));

    // The ace of hearts attached, selected from the own hand; the two is natural now: a clean
    // burraco from the ace to the eight, under the same frame turned blue.
    Dai(0, {1, 1, 30});
    const int32_t asso = InMano(1, 2);
    Seleziona({asso});
    Attacca(0, 0, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8});

    EXPECT_FALSE(t.flgGruppiInMovimento);
    const colGruppoDiCarte& gioco = t.Giochi[0].carte(0);
    ASSERT_EQ(gioco.Count(), 8);
    EXPECT_NE(t.Giochi[0].IndiceGruppo(asso), clsGruppi::NessunGruppo);
    EXPECT_FALSE(Carta(0, 0, 2).Pinella);
    EXPECT_EQ(Carta(0, 0, 2).Valore, 2);
    for (const clsCarta& c : gioco)
        EXPECT_FALSE(c.Trovata);
    EXPECT_EQ(DallAlto(0, 0), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(t.Cornici.NumCorniciBurraco(), 1);
    EXPECT_EQ(t.Cornici.shpBurraco(1).BorderColor, modGestione::ColoreBlu);
    EXPECT_FLOAT_EQ(t.Cornici.shpBurraco(1).Height, 450 * 7 + 2100 + 45);
    // Only the ace moved: it flew to below the meld's last card, the hand closed up.
    ASSERT_EQ(t.Voli.size(), 8u);
    EXPECT_EQ(t.Voli.back().indice, asso);
    EXPECT_FLOAT_EQ(t.Voli.back().y1, 2500 + 450 * 7);
    EXPECT_EQ(t.Mani[0].Count(), 2);
    EXPECT_EQ(t.NumSelezionate, 0);
    EXPECT_FLOAT_EQ(t.CarteRigaGiochi(0, 0), 8);
}

TEST_F(GiochiCalati, OgniCoppiaDelResocontoTrovaUnaSolaCarta)
{
    struct Caso
    {
        const char* nome;
        std::vector<int16_t> calato;
        std::vector<int32_t> mano;
        std::vector<int16_t> attacco;
        std::vector<int32_t> dallAlto;
        size_t nuove;
    };
    const Caso casi[] = {
        // The second seven of hearts: the first pair matches the one on the table, the second
        // takes the one in the hand.
        {"a second copy", {7, 7, 20, 20, 33, 33}, {7, 40}, {7, 7, 20, 20, 33, 33, 7, 7}, {7, 7, 20, 33}, 1},
        // Both copies at once: the first one taken from the hand is not the second pair's.
        {"two copies at once",
         {20, 20, 33, 33, 46, 46},
         {7, 7, 40},
         {7, 7, 7, 7, 20, 20, 33, 33, 46, 46},
         {7, 7, 20, 33, 46},
         2},
        // The joker stood for the five; with the five attached it stands for the two and goes up.
        {"a joker standing for another card",
         {3, 3, 4, 4, 53, 5},
         {5, 40},
         {3, 3, 4, 4, 53, 2, 5, 5},
         {53, 3, 4, 5},
         1},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TavoloGiochi tavolo(4);
        tavolo.ResetTavolo();
        Carte::GiocaCarte(tavolo, 4, uint8_t(caso.calato.size() / 2), caso.calato);
        for (const int32_t numero : caso.mano)
            tavolo.Mani[0].Aggiungi(numero, tavolo.ProssimaCarta, tavolo.imgCarta(tavolo.ProssimaCarta));
        const size_t voli = tavolo.Voli.size();
        Carte::AttaccaCarte(tavolo, 0, 0, uint8_t(caso.attacco.size() / 2), caso.attacco);

        EXPECT_EQ(tavolo.Voli.size(), voli + caso.nuove);
        EXPECT_EQ(tavolo.Mani[0].Count(), 1);
        EXPECT_TRUE(tavolo.Mani[0].IsInGruppo(40));
        EXPECT_EQ(::DallAlto(tavolo.Giochi[0].carte(0)), caso.dallAlto);
        EXPECT_TRUE(tavolo.Segnalazioni.empty());
    }
}

TEST_F(GiochiCalati, UnAttaccoDiUnAltroPostoPrendeLeSueUltimeCarteCoperte)
{
    Cala(5, {44, 44, 45, 45, 46, 46});
    Dai(3, {0, 0, 0, 0});
    Attacca(3, 0, {43, 43, 44, 44, 45, 45, 46, 46, 47, 47});

    EXPECT_EQ(t.Mani[3].Count(), 2);
    // The new cards leave the hand as their pairs come, the label following each pair.
    EXPECT_EQ(t.Conteggi[3], (std::vector<int32_t>{3, 3, 3, 3, 2}));
    EXPECT_EQ(DallAlto(1, 0), (std::vector<int32_t>{43, 44, 45, 46, 47}));
    const int32_t ultima = t.Voli.back().indice;
    EXPECT_EQ(t.Finta(ultima).Picture().Numero, 47);
    EXPECT_EQ(t.Finta(ultima).Tag(), QStringLiteral("7"));
}

TEST_F(GiochiCalati, LeRigheSottoUnGiocoCresciutoFannoPosto)
{
    // Five melds of three: four in row 0, the fifth alone in row 1, below a row three cards long.
    for (int g = 0; g < 5; ++g) {
        const int16_t base = int16_t(1 + 13 * (g % 4) + 3 * (g / 4));
        Cala(4, {base, base, int16_t(base + 1), int16_t(base + 1), int16_t(base + 2), int16_t(base + 2)});
    }
    ASSERT_EQ(t.Giochi[0].NGruppi(), 4);
    const float prima = 2500 + 450 * 3 + 2100;
    EXPECT_FLOAT_EQ(Carte::PosizioneInGruppo(t, 0, 4, 1), prima);
    EXPECT_EQ(DallAlto(0, 4), (std::vector<int32_t>{4, 5, 6}));

    // The four of diamonds to meld 1: row 0 is four cards long now and meld 4 moves one step down.
    Dai(0, {17});
    Attacca(0, 1, {14, 14, 15, 15, 16, 16, 17, 17});
    EXPECT_FLOAT_EQ(t.CarteRigaGiochi(0, 0), 4);
    for (const clsCarta& c : t.Giochi[0].carte(4))
        EXPECT_FLOAT_EQ(c.Immagine()->Top(), prima + 450 + 450.0f * (c.Ordinamento - 1));
    EXPECT_FLOAT_EQ(t.Giochi[0].carte(4).Item(1).Immagine()->Left(), 0);

    // Another card to a row-0 meld that stays within the row's length moves nothing below.
    Dai(0, {7});
    const size_t voli = t.Voli.size();
    Attacca(0, 0, {1, 1, 2, 2, 3, 3, 7, 7});
    EXPECT_EQ(t.Voli.size(), voli + 1);
    for (const clsCarta& c : t.Giochi[0].carte(4))
        EXPECT_FLOAT_EQ(c.Immagine()->Top(), prima + 450 + 450.0f * (c.Ordinamento - 1));

    // Reordered by size, meld 4 (four cards now) takes the third place and meld 3 the fifth, alone
    // in row 1; meld 4 grown to five makes row 0 longer, and meld 3 below it makes room.
    Dai(0, {7});
    Attacca(0, 4, {4, 4, 5, 5, 6, 6, 7, 7});
    Carte::RiordinaGruppi(t, 0);
    ASSERT_EQ(t.Giochi[0].carte(4).ordineGruppo, 2);
    ASSERT_EQ(t.Giochi[0].carte(3).ordineGruppo, 4);
    Dai(0, {8});
    Attacca(0, 4, {4, 4, 5, 5, 6, 6, 7, 7, 8, 8});
    EXPECT_FLOAT_EQ(t.CarteRigaGiochi(0, 0), 5);
    EXPECT_FLOAT_EQ(Carte::PosizioneInGruppo(t, 0, 3, 1), 2500 + 450 * 5 + 2100);
    for (const clsCarta& c : t.Giochi[0].carte(3))
        EXPECT_FLOAT_EQ(c.Immagine()->Top(), 2500 + 450 * 5 + 2100 + 450.0f * (c.Ordinamento - 1));
    EXPECT_EQ(GiochiSovrapposti(t, 0), (std::vector<std::pair<int32_t, int32_t>>{}));
}

TEST_F(GiochiCalati, UnLatoPienoSiRiordinaSeRichiestoESiRimpicciolisce)
{
    for (const bool riordina : {false, true}) {
        SCOPED_TRACE(riordina ? "reordered" : "as laid");
        TavoloGiochi tavolo(4);
        tavolo.ResetTavolo();
        tavolo.Opzioni.RiordinamentoCarte = riordina;
        // Row after row of melds until the side reaches below the own name label.
        for (int g = 0; g < 12; ++g) {
            const std::vector<int16_t> tre{1, 1, 2, 2, 3, 3};
            const std::vector<int16_t> sette{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
            const std::vector<int16_t>& lista = g == 11 ? sette : tre;
            Carte::GiocaCarte(tavolo, 4, uint8_t(lista.size() / 2), lista);
        }
        EXPECT_LT(tavolo.ScalaGiochi[0], 1.0f);
        EXPECT_FALSE(Carte::IsAreaPiena(tavolo, 0));
        // Reordered, the long meld takes the first place, and the rows are as high as the melds
        // now in them: no meld lies over another.
        EXPECT_EQ(tavolo.Giochi[0].carte(11).ordineGruppo, riordina ? 0 : 11);
        EXPECT_EQ(GiochiSovrapposti(tavolo, 0), (std::vector<std::pair<int32_t, int32_t>>{}));
        EXPECT_FALSE(tavolo.flgGruppiInMovimento);
        EXPECT_FALSE(tavolo.flgRidimensionaGiochi);
    }
}

TEST_F(GiochiCalati, UnResocontoCheNonTornaLasciaLaManoLibera)
{
    // The report names a card the own hand lacks: the error goes on with the procedure's name,
    // and the table takes input again.
    Dai(0, {5, 6});
    try {
        Cala(0, {5, 5, 6, 6, 7, 7});
        FAIL() << "no error";
    } catch (const ErroreVB& e) {
        EXPECT_TRUE(e.Sorgente.endsWith(QStringLiteral("_GiocaCarte")));
    }
    EXPECT_FALSE(t.flgGruppiInMovimento);

    try {
        Attacca(0, 3, {1, 1});
        FAIL() << "no error";
    } catch (const ErroreVB& e) {
        EXPECT_EQ(e.Numero, Errori::IndiceFuoriIntervallo);
        EXPECT_TRUE(e.Sorgente.endsWith(QStringLiteral("_AttaccaCarte")));
    }
    EXPECT_FALSE(t.flgGruppiInMovimento);
}

// The click on the table's background, without a link: what it does to the hand.
TEST_F(GiochiCalati, IlClicSulTavoloChiedeUnGiocoSoloConTreCarte)
{
    Generale::CostruttorePacchetti::Registra(nullptr);
    StatoSessione::LogOut();
    Dai(0, {5, 6, 7, 8});
    Seleziona({InMano(5), InMano(6)});
    t.CartaPremuta = 3;
    EXPECT_FALSE(Carte::ClickSfondo(t));
    EXPECT_EQ(t.Chiamate.filter(QStringLiteral("DisattivaCarte")).size(), 0);
    EXPECT_EQ(t.CartaPremuta, -1);

    // Three selected with no link: the hand is disabled and given back at once, and nothing waits
    // for an answer.
    Seleziona({InMano(7)});
    t.Chiamate.clear();
    EXPECT_FALSE(Carte::ClickSfondo(t));
    EXPECT_EQ(t.Chiamate, (QStringList{QStringLiteral("NascondiMenu"), QStringLiteral("DisattivaCarte 1"),
                                       QStringLiteral("DisattivaCarte 0")}));
    EXPECT_FALSE(t.CarteDisattivate);
    EXPECT_FALSE(t.MossaInAttesa);

    // While the hand is disabled the click only hides the menu and keeps the pressed card.
    t.CarteDisattivate = true;
    t.CartaPremuta = 3;
    t.Chiamate.clear();
    EXPECT_FALSE(Carte::ClickSfondo(t));
    EXPECT_EQ(t.Chiamate, QStringList{QStringLiteral("NascondiMenu")});
    EXPECT_EQ(t.CartaPremuta, 3);
    EXPECT_EQ(t.NumSelezionate, 3);
}

// The click on the bare table reaches the meld request through the card events of the table.
TEST_F(GiochiCalati, IlClicSulTavoloArrivaDagliEventiDelTavolo)
{
    Generale::CostruttorePacchetti::Registra(nullptr);
    StatoSessione::LogOut();
    Dai(0, {5, 6, 7});
    Seleziona({InMano(5), InMano(6), InMano(7)});
    t.Chiamate.clear();
    Carte::RicevitoreMosse ricevitore(t);
    ricevitore.Form_Click();
    EXPECT_EQ(t.Chiamate, (QStringList{QStringLiteral("NascondiMenu"), QStringLiteral("DisattivaCarte 1"),
                                       QStringLiteral("DisattivaCarte 0")}));
}

// The meld request on the wire, through the client's own send path to a scripted server.
class RichiestaGioco : public GiochiCalati
{
protected:
    void SetUp() override
    {
        GiochiCalati::SetUp();
        Protocollo::Registra();
        Protocollo::ImpostaSocket(&collegamento.wskClient());
        Generale::AzzeraCoda();
        Generale::BufferPac.clear();
        StatoSessione::Azzera();
        StatoSessione::LoginAccettato();
        Generale::StanzaCorrente = 1;
        t.IDTavolo = 77;
        ASSERT_TRUE(server.Avvia());
        collegamento.wskClient().Connect(QStringLiteral("127.0.0.1"), server.Porta());
        ASSERT_TRUE(Eventi::AttendiFinche([this] { return collegamento.wskClient().State() == 7; }, 5000));
        ASSERT_TRUE(server.AttendiCliente());
    }

    void TearDown() override
    {
        collegamento.wskClient().Close();
        Generale::AzzeraCoda();
        Generale::CostruttorePacchetti::Registra(nullptr);
        StatoSessione::LogOut();
        GiochiCalati::TearDown();
    }

    static QByteArray Esa(const char* cifre) { return QByteArray::fromHex(QByteArray(cifre).replace(' ', "")); }

    ServerScriptato server;
    CollegamentoServer collegamento;
};

TEST_F(RichiestaGioco, TreCarteSelezionateVannoAlServerNellOrdineDellaMano)
{
    // The hand got the queen of clubs, the five of hearts, the six of diamonds and the king of
    // spades in this order; sorted by suit it shows them otherwise.
    Dai(0, {38, 5, 19, 52});
    Seleziona({InMano(19), InMano(38), InMano(5)});
    EXPECT_TRUE(Carte::ClickSfondo(t));
    EXPECT_TRUE(t.CarteDisattivate);
    EXPECT_EQ(t.Chiamate.last(), QStringLiteral("Attesa"));

    // Length 16, room 1, action 27, table 77, three cards: 38, 5, 19.
    ASSERT_TRUE(server.AttendiByte(16));
    EXPECT_EQ(server.PrendiRicevuti(), Esa("10000000 0100 1b00 4d000000 03 26 05 13"));

    // A second click before the answer sends nothing more.
    EXPECT_FALSE(Carte::ClickSfondo(t));
    EXPECT_FALSE(server.ArrivaQualcosa(50));
}

TEST_F(RichiestaGioco, DueCarteSelezionateNonMandanoNulla)
{
    Dai(0, {38, 5, 19});
    Seleziona({InMano(19), InMano(38)});
    EXPECT_FALSE(Carte::ClickSfondo(t));
    EXPECT_FALSE(t.CarteDisattivate);
    EXPECT_FALSE(server.ArrivaQualcosa(50));
}

} // namespace
