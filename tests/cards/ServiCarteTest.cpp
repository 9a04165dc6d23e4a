// A new hand on a table of plain records: the stock laid out again, the seat order of the deal
// for every first seat, the own cards in order, the first discard, an observer's covered hand,
// the pozzetti by the teams that have taken theirs, the seat labels' counts, and the end states
// of clearing the table and the seats.
#include "cards/ServiCarte.h"

#include "cards/Attacca.h"
#include "cards/NuovoGioco.h"
#include "cards/Scarti.h"
#include "platform/Errore.h"
#include "tests/cards/TavoloFinto.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace {

// lista(1 to 11) of the own cards; element 0 unused.
const std::array<int16_t, 12> Mano = {0, 52, 1, 40, 14, 53, 27, 13, 2, 54, 26, 3};

class Distribuzione : public ::testing::Test
{
protected:
    void SetUp() override { PreparaTestiCarte(); }

    // The seats in the order they got their first card.
    static std::vector<int> PrimoGiro(const TavoloFinto& t)
    {
        std::vector<int> posti;
        for (const QString& c : t.Chiamate) {
            if (posti.size() == t.NumeroGiocatori)
                break;
            if (!c.startsWith(QLatin1String("Etichetta ")))
                continue;
            const int posto = c.section(QLatin1Char(' '), 1, 1).toInt();
            if (std::find(posti.begin(), posti.end(), posto) == posti.end())
                posti.push_back(posto);
        }
        return posti;
    }
};

TEST_F(Distribuzione, LOrdineDeiPostiPerOgniPrimo)
{
    const struct
    {
        uint8_t giocatori, primo;
        std::vector<int> ordine;
    } casi[] = {
        {4, 0, {0, 1, 2, 3}}, {4, 1, {3, 0, 1, 2}}, {4, 2, {2, 3, 0, 1}},
        {4, 3, {1, 2, 3, 0}}, {2, 0, {0, 1}},       {2, 1, {1, 0}},
    };
    for (const auto& c : casi) {
        TavoloFinto t(c.giocatori);
        t.ResetTavolo();
        t.Chiamate.clear();
        Carte::ServiCarte(t, Mano, c.primo, 255);
        EXPECT_EQ(PrimoGiro(t), c.ordine) << int(c.giocatori) << " players, first " << int(c.primo);
        // Whoever starts, the own hand gets lista(1) to lista(11) in that order.
        std::vector<int32_t> ricevute;
        for (const clsCarta& carta : t.Mani[0])
            ricevute.push_back(carta.indiceCarta());
        EXPECT_EQ(ricevute, std::vector<int32_t>(Mano.begin() + 1, Mano.end()));
        for (int posto = 1; posto < c.giocatori; ++posto) {
            EXPECT_EQ(t.Mani[posto].Count(), 11);
            for (const clsCarta& carta : t.Mani[posto])
                EXPECT_EQ(carta.indiceCarta(), 0) << "another seat's cards are covered";
        }
        EXPECT_EQ(t.ProssimaCarta, c.giocatori == 4 ? 44 + 22 : 22 + 22);
    }
}

TEST_F(Distribuzione, LeEtichetteContanoMentreArrivanoLeCarteInVoloEUnaVoltaSoloSeSaltano)
{
    for (const bool senzaVoli : {false, true}) {
        TavoloFinto t(4);
        t.Opzioni.AnimazioniSpente = senzaVoli;
        t.ResetTavolo();
        Carte::ServiCarte(t, Mano, 2, 255);
        for (int posto = 0; posto < 4; ++posto) {
            // In flight each seat's label counts the cards up as they come; cards that jump show
            // only the end of the deal.
            std::vector<int32_t> attese;
            for (int n = senzaVoli ? 11 : 0; n <= 11; ++n)
                attese.push_back(n);
            EXPECT_EQ(t.Conteggi[posto], attese) << "seat " << posto << (senzaVoli ? ", no flights" : "");
        }
    }
}

// The cards held in the air as a painted table holds them: sent, none has reached its seat yet.
TEST_F(Distribuzione, LeEtichetteContanoLeCarteQuandoAtterrano)
{
    TavoloFinto t(4);
    t.VoliTrattenuti = true;
    t.ResetTavolo();
    Carte::ServiCarte(t, Mano, 1, 20);
    for (int posto = 0; posto < 4; ++posto)
        EXPECT_EQ(t.Conteggi[posto], std::vector<int32_t>{0}) << "seat " << posto << ", every card still on its way";
    const std::vector<int32_t> inAria = t.InAria;
    ASSERT_EQ(inAria.size(), 44u + 22u);
    // They land in the order they left: five passes and two cards, to seats 3 and 0 at first seat 1.
    for (size_t k = 0; k < 22; ++k)
        t.Atterra(inAria[k]);
    const int32_t aMeta[4] = {6, 5, 5, 6};
    for (int posto = 0; posto < 4; ++posto) {
        ASSERT_FALSE(t.Conteggi[posto].empty());
        EXPECT_EQ(t.Conteggi[posto].back(), aMeta[posto]) << "seat " << posto << " half way";
    }
    for (size_t k = 22; k < inAria.size(); ++k)
        t.Atterra(inAria[k]);
    // One label a card that lands, the pozzetti counting on no seat.
    std::vector<int32_t> attese;
    for (int32_t n = 0; n <= 11; ++n)
        attese.push_back(n);
    for (int posto = 0; posto < 4; ++posto)
        EXPECT_EQ(t.Conteggi[posto], attese) << "seat " << posto;
}

// Another seat may lay, attach and discard before its dealt cards have all landed: a card that has
// left the hand is no card still to come to it, and the label never counts below what it holds.
TEST_F(Distribuzione, LeCarteCheLascianoLaManoPrimaDiArrivareNonSiContanoPiuInArrivo)
{
    TavoloFinto t(2);
    t.VoliTrattenuti = true;
    t.ResetTavolo();
    Carte::ServiCarte(t, Mano, 1, 20);
    std::vector<int32_t> inAria = t.InAria;
    // The first five passes land; six cards of each hand are still in the air.
    for (size_t k = 0; k < 10; ++k)
        t.Atterra(inAria[k]);
    ASSERT_EQ(t.CarteArrivate(1), 5);
    // Seat 1 lays three cards, attaches one and discards one, all from the end of its covered
    // hand: the cards still on their way.
    Carte::GiocaCarte(t, 1, 3, std::vector<int16_t>{44, 44, 45, 45, 46, 46});
    Carte::AttaccaCarte(t, 1, 0, 4, std::vector<int16_t>{44, 44, 45, 45, 46, 46, 47, 47});
    Carte::Scarta(t, 1, 30, -1);
    EXPECT_EQ(t.Mani[1].Count(), 6);
    EXPECT_EQ(t.CarteArrivate(1), 5);
    EXPECT_TRUE(std::all_of(t.Conteggi[1].begin(), t.Conteggi[1].end(), [](int32_t n) { return n >= 0; }));
    // Everything lands, the five that left the hand where they went.
    inAria = t.InAria;
    for (const int32_t indice : inAria)
        t.Atterra(indice);
    EXPECT_EQ(t.CarteArrivate(1), 6);
    EXPECT_EQ(t.Conteggi[1].back(), 6);
    EXPECT_EQ(t.CarteArrivate(0), 11);
}

TEST_F(Distribuzione, IPannelliDavantiUnaVoltaSoloSeLeCarteSaltano)
{
    for (const bool senzaVoli : {false, true}) {
        TavoloFinto t(4);
        t.Opzioni.AnimazioniSpente = senzaVoli;
        t.ResetTavolo();
        t.Chiamate.clear();
        Carte::ServiCarte(t, Mano, 2, 255);
        // In flight the left hand's cards pass under the chat panels one by one; cards that jump
        // only need every panel in front at the end of the deal.
        EXPECT_EQ(t.Chiamate.count(QStringLiteral("Pannelli chat")), senzaVoli ? 0 : 11);
        EXPECT_EQ(t.Chiamate.count(QStringLiteral("Pannelli tutti")), 1);
    }
}

TEST_F(Distribuzione, IlPrimoScartoPrimaDellOrdineEIlGiocatore)
{
    for (const uint8_t scarto : {uint8_t(255), uint8_t(7), uint8_t(0)}) {
        TavoloFinto t(2);
        t.ResetTavolo();
        t.Chiamate.clear();
        Carte::ServiCarte(t, Mano, 0, scarto);
        const qsizetype scartata = t.Chiamate.indexOf(QStringLiteral("Scarta 4 %1 0").arg(scarto));
        const qsizetype pulsanti = t.Chiamate.indexOf(QStringLiteral("PulsantiOrdine 1"));
        if (scarto == 255) {
            EXPECT_FALSE(t.Chiamate.filter(QStringLiteral("Scarta")).size())
                << t.Chiamate.join(QLatin1Char('\n')).toStdString();
        } else {
            EXPECT_GE(scartata, 0) << int(scarto);
            EXPECT_LT(scartata, pulsanti) << "the discard lies before the own hand is sorted";
        }
        EXPECT_TRUE(t.PulsantiOrdine);
        EXPECT_TRUE(t.VediScarti);
        EXPECT_TRUE(t.Orologio);
        EXPECT_TRUE(t.Fase.ManoInCorso());
        EXPECT_EQ(t.NumeroTurno, 1);
        EXPECT_EQ(t.NumeroSmazzata, 1);
        EXPECT_EQ(t.TestoInfo, QStringLiteral("Smazzata 1\r\n"));
        EXPECT_EQ(t.Chiamate.last(), QStringLiteral("PunteggiInfo 0 0"));
        // The own hand sorted by suit: hearts, diamonds, clubs, spades, then the jokers.
        std::vector<int32_t> esposte;
        for (int32_t p = 1; p <= t.Mani[0].Count(); ++p)
            esposte.push_back(t.Mani[0].Item(QString::number(t.Mani[0].Ordine(p))).indiceCarta());
        EXPECT_EQ(esposte, (std::vector<int32_t>{1, 2, 3, 13, 14, 26, 27, 40, 52, 53, 54}));
    }
}

TEST_F(Distribuzione, LOsservatoreVedeManiCoperteESenzaPulsanti)
{
    TavoloFinto t(4, true);
    t.ResetTavolo();
    const std::array<int16_t, 12> zeri{};
    Carte::ServiCarte(t, zeri, 0, 9);
    ASSERT_EQ(t.Mani[0].Count(), 11);
    for (const clsCarta& carta : t.Mani[0])
        EXPECT_EQ(carta.indiceCarta(), 0);
    // The own seat's flights are spaced like an opposite hand's.
    std::vector<float> sinistre;
    for (const auto& v : t.Voli)
        if (t.Mani[0].IsInGruppo(0) && t.Finta(v.indice).Tag() == QStringLiteral("1") && v.y1 == t.InizioMano[0].Y)
            sinistre.push_back(v.x1);
    ASSERT_EQ(sinistre.size(), 11u);
    for (size_t k = 0; k < sinistre.size(); ++k)
        EXPECT_EQ(sinistre[k], t.InizioMano[0].X + k * t.SpazioH);
    EXPECT_FALSE(t.PulsantiOrdine);
    EXPECT_FALSE(t.Chiamate.contains(QStringLiteral("PulsantiOrdine 1")));
    EXPECT_FALSE(t.VediScarti);
    EXPECT_TRUE(t.Orologio);
}

TEST_F(Distribuzione, IVoliDelleMani)
{
    TavoloFinto t(4);
    t.ResetTavolo();
    Carte::Distribuzione d(t, Mano, 0);
    std::vector<Carte::VoloCarta> voli;
    while (const auto v = d.Prossima())
        voli.push_back(*v);
    EXPECT_TRUE(d.Finita());
    ASSERT_EQ(voli.size(), 44u + 22u);
    // Pass k = 2 (the third card of each seat), seats 0, 1, 2, 3 at first seat 0.
    const Carte::VoloCarta* terzo = &voli[8];
    EXPECT_EQ(terzo[0].X1, t.InizioMano[0].X + 2 * t.AreaMano.Larghezza / 4);
    EXPECT_EQ(terzo[0].Y1, t.InizioMano[0].Y);
    EXPECT_EQ(terzo[1].X1, t.InizioMano[1].X);
    EXPECT_EQ(terzo[1].Y1, t.InizioMano[1].Y + 2 * t.SpazioH);
    EXPECT_EQ(terzo[2].X1, t.InizioMano[2].X + 2 * t.SpazioH);
    EXPECT_EQ(terzo[2].Y1, t.InizioMano[2].Y);
    EXPECT_EQ(terzo[3].X1, t.InizioMano[3].X);
    EXPECT_EQ(terzo[3].Y1, t.InizioMano[3].Y + 2 * t.SpazioH);
    // Every card starts where it lay in the stock, and the pictures go out in index order.
    for (size_t i = 0; i < voli.size(); ++i)
        EXPECT_EQ(voli[i].Immagine->Index(), int32_t(i));
    EXPECT_LE(voli[0].X0, t.Mazzo.X);
    // The bottom card of each pozzetto peeks out 2 px right and 1 px down.
    EXPECT_EQ(voli[44].X1, t.PosizioniPozzetti[0].X + 30);
    EXPECT_EQ(voli[44].Y1, t.PosizioniPozzetti[0].Y + 15);
    EXPECT_EQ(voli[45].X1, t.PosizioniPozzetti[1].X);
    EXPECT_EQ(voli[55].X1, t.PosizioniPozzetti[11].X + 30);
    EXPECT_EQ(voli[55].Y1, t.PosizioniPozzetti[11].Y + 15);
    // The left seat's cards lie under the chat panels; the deal ends with every panel in front.
    EXPECT_EQ(t.Chiamate.count(QStringLiteral("Pannelli chat")), 11);
    EXPECT_EQ(t.Chiamate.count(QStringLiteral("Pannelli tutti")), 1);
    EXPECT_EQ(t.Finta(1).Tag(), QStringLiteral("2"));
    EXPECT_EQ(t.Finta(3).Tag(), QStringLiteral("3"));
    EXPECT_EQ(t.Finta(1).Picture().Angolo, 90);
    EXPECT_EQ(t.Finta(3).Picture().Angolo, -90);
    EXPECT_EQ(t.Finta(0).Picture().VistaMano, true);
}

TEST_F(Distribuzione, IPozzettiSecondoLeSquadre)
{
    const struct
    {
        bool mano;
        bool presi[2];
        bool due;
        int carte0, carte1;
    } casi[] = {
        {true, {false, false}, true, 11, 11}, {true, {false, false}, false, 11, 0}, {true, {true, false}, true, 11, 0},
        {true, {false, true}, true, 11, 0},   {true, {true, true}, true, 0, 0},     {false, {false, false}, true, 0, 0},
    };
    for (const auto& c : casi) {
        TavoloFinto t(4);
        t.ResetTavolo();
        if (c.mano)
            t.Fase.ManoIniziata();
        t.PozzettoPresoSquadra[0] = c.presi[0];
        t.PozzettoPresoSquadra[1] = c.presi[1];
        t.ServiPozzetti(c.due);
        EXPECT_EQ(t.Pozzetti[0].Count(), c.carte0) << c.presi[0] << c.presi[1] << c.due << c.mano;
        EXPECT_EQ(t.Pozzetti[1].Count(), c.carte1) << c.presi[0] << c.presi[1] << c.due << c.mano;
        EXPECT_EQ(t.ProssimaCarta, c.carte0 + c.carte1);
        if (c.carte0) {
            EXPECT_EQ(t.Finta(0).Tag(), QStringLiteral("2"));
            EXPECT_EQ(t.Finta(0).Picture().Angolo, 90);
            EXPECT_TRUE(t.Finta(10).Visible());
        }
        if (c.carte1) {
            EXPECT_EQ(t.Finta(11).Tag(), QStringLiteral("1"));
        }
    }
}

TEST_F(Distribuzione, IlTavoloRipulito)
{
    TavoloFinto t(4);
    t.ResetTavolo();
    Carte::ServiCarte(t, Mano, 1, 20);
    t.Giochi[0].AggiungiGruppo(0, 13, t.AreaGiochi[0].Larghezza, 6);
    t.ScalaGiochi[1] = 0.5f;
    t.SetCarteRigaGiochi(1, 3, 9);
    t.PozzettoPresoSquadra[1] = true;
    t.PozzettoPresoPosto[3] = true;
    t.NumSelezionate = 2;
    t.Fase.TurnoProprioRipreso();
    t.GiocoEvidenziato = 1;
    t.UltimaCliccata = 4;
    t.Cornici.Carica();
    t.Cornici.CorniceLampeggiante = true;
    t.Cornici.SetCorniceGioco(0, 0, 1);
    t.Chiamate.clear();

    t.ResetTavolo();
    for (int posto = 0; posto < 4; ++posto)
        EXPECT_EQ(t.Mani[posto].Count(), 0);
    EXPECT_EQ(t.PilaScarti.Count(), 0);
    EXPECT_EQ(t.Pozzetti[0].Count() + t.Pozzetti[1].Count(), 0);
    EXPECT_EQ(t.ProssimaCarta, 0);
    for (int lato = 0; lato < 2; ++lato) {
        EXPECT_EQ(t.Giochi[lato].NGruppi(), 0);
        EXPECT_EQ(t.Giochi[lato].carte(0).Count(), 0);
        EXPECT_EQ(t.ScalaGiochi[lato], 1);
        EXPECT_EQ(t.AreaGiochi[lato].Larghezza, 1500) << "the meld area at full size";
        EXPECT_FALSE(t.PozzettoPresoSquadra[lato]);
        for (int riga = 0; riga < t.RigheScritte(uint8_t(lato)); ++riga)
            EXPECT_EQ(t.CarteRigaGiochi(uint8_t(lato), riga), 0);
    }
    for (bool preso : t.PozzettoPresoPosto)
        EXPECT_FALSE(preso);
    EXPECT_EQ(t.NumSelezionate, 0);
    EXPECT_FALSE(t.Fase.MioTurno());
    EXPECT_EQ(t.GiocoEvidenziato, -1);
    EXPECT_EQ(t.UltimaCliccata, 0);
    EXPECT_EQ(t.Cornici.NumCorniciBurraco(), 0);
    EXPECT_FALSE(t.Cornici.CorniceLampeggiante);
    EXPECT_EQ(t.Cornici.CorniceGioco(0, 0), 0);
    EXPECT_EQ(t.Punti[0], QStringLiteral("Punti a terra: 0"));
    EXPECT_EQ(t.Punti[1], QStringLiteral("Punti a terra: 0"));
    EXPECT_TRUE(t.Chiamate.contains(QStringLiteral("NascondiEvidenzia")));
    EXPECT_TRUE(t.Chiamate.contains(QStringLiteral("NascondiTempo")));
    // Only the stock shows: every tenth picture and the last, face down, at stock size, no tag.
    for (int32_t i = 0; i < TavoloCarte::NumeroImmagini; ++i) {
        const ImmagineFinta& immagine = t.Finta(i);
        const bool inVista = i % 10 == 0 || i == 107;
        EXPECT_EQ(immagine.Visible(), inVista) << i;
        EXPECT_EQ(immagine.Width(), t.AreaMazzo.Larghezza) << i;
        EXPECT_EQ(immagine.Height(), t.AreaMazzo.Altezza) << i;
        EXPECT_TRUE(immagine.Tag().isEmpty()) << i;
        if (inVista) {
            EXPECT_EQ(immagine.Picture(), (FacciaCarta{0, 0.7f, 0, false})) << i;
        }
    }
    EXPECT_GT(t.Finta(0).Ordine(), t.Finta(1).Ordine()) << "picture 0 lies on top of the stock";
    // The game goes on: the hand count stays.
    EXPECT_EQ(t.NumeroSmazzata, 1);
}

TEST_F(Distribuzione, IPostiAzzerati)
{
    TavoloFinto t(4);
    t.ResetTavolo();
    Carte::ServiCarte(t, Mano, 0, 255);
    EXPECT_TRUE(t.Fase.PostiRuotati());
    for (int posto = 0; posto < 4; ++posto) {
        t.PunteggiPosti[posto] = 100;
        t.AvatarCaricato[posto] = true;
    }
    t.GiocatoriSeduti = 4;
    t.Fase.PartitaConclusa();
    t.Fase.RivincitaAttesa();
    t.Fase.RivincitaChiesta();
    t.Chiamate.clear();

    t.AzzeraTavolo();
    for (int posto = 0; posto < 4; ++posto) {
        EXPECT_EQ(t.PunteggiPosti[posto], 0);
        EXPECT_FALSE(t.AvatarCaricato[posto]);
        EXPECT_TRUE(t.Chiamate.contains(QStringLiteral("SvuotaPosto %1").arg(posto)));
    }
    EXPECT_EQ(t.GiocatoriSeduti, 0);
    EXPECT_FALSE(t.PuntiVisibili);
    EXPECT_FALSE(t.Fase.PartitaFinita());
    EXPECT_FALSE(t.Fase.ManoInCorso());
    EXPECT_FALSE(t.Fase.TavoloDaAzzerare());
    EXPECT_FALSE(t.Fase.flgEroGiocatore());
    EXPECT_FALSE(t.Fase.PostiRuotati());
    EXPECT_TRUE(t.Chiamate.contains(QStringLiteral("PreparaMazzo")));
    EXPECT_EQ(t.ProssimaCarta, 0);
    // The next deal turns the seats again and, with no hand running any more, still lays the
    // pozzetti: the deal itself starts the hand.
    t.Chiamate.clear();
    Carte::ServiCarte(t, Mano, 0, 255);
    EXPECT_EQ(t.Chiamate.first(), QStringLiteral("RuotaPosti"));
    EXPECT_EQ(t.Pozzetti[0].Count() + t.Pozzetti[1].Count(), 22);
}

TEST_F(Distribuzione, UnaManoCortaOUnTavoloSenzaGiocatori)
{
    TavoloFinto t(4);
    t.ResetTavolo();
    const std::array<int16_t, 5> corta = {0, 1, 2, 3, 4};
    Carte::Distribuzione d(t, corta, 0);
    int voli = 0;
    try {
        while (d.Prossima())
            ++voli;
        FAIL() << "a list of four own cards dealt eleven";
    } catch (const ErroreVB& e) {
        EXPECT_EQ(e.Numero, Errori::IndiceFuoriIntervallo);
    }
    EXPECT_EQ(voli, 16) << "four full passes, then the fifth own card is missing";
    TavoloFinto vuoto(4);
    vuoto.NumeroGiocatori = 0;
    Carte::Distribuzione nessuno(vuoto, Mano, 0);
    EXPECT_THROW(nessuno.Prossima(), ErroreVB);
}

} // namespace
