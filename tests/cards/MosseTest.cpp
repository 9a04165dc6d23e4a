// The user's moves with the own cards, on a table of plain records: selecting (plain click, Shift
// ranges both ways, Ctrl, the right button, a double click), the first selected card, the pointer,
// the disable switch, dragging to reorder, to attach and to discard, the meld frame that shows where
// a card goes, a drop on a side reordered by size, the moves refused while another waits or melds
// are laid out; and on a real surface, the moves and a reorder of the hand made while cards fly.
#include "cards/Mosse.h"

#include "cards/Attacca.h"
#include "cards/CaricaCarte.h"
#include "cards/GiochiTavolo.h"
#include "cards/ManoPropria.h"
#include "cards/NuovoGioco.h"
#include "cards/superficie/SuperficieCarte.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "platform/Orologio.h"
#include "platform/VbNumeri.h"
#include "tests/cards/TavoloApparecchiato.h"
#include "tests/cards/TavoloFinto.h"
#include "ui/FunzioniGDIp.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

using Generale::AzioneClient;

// A move handed to the link as text: the action code, then the values, a list in brackets.
QString Descrivi(AzioneClient azione, const QVariantList& valori)
{
    QStringList parti{QString::number(Generale::CodiceAzione(azione))};
    for (const QVariant& v : valori) {
        if (v.typeId() == QMetaType::QVariantList) {
            QStringList carte;
            for (const QVariant& c : v.toList())
                if (c.isValid())
                    carte << c.toString();
            parti << QLatin1Char('[') + carte.join(QLatin1Char(',')) + QLatin1Char(']');
        } else {
            parti << v.toString();
        }
    }
    return parti.join(QLatin1Char(' '));
}

// A table that writes down each move handed to the link instead of sending it.
class TavoloMosse : public TavoloFinto
{
public:
    TavoloMosse() : TavoloFinto(4) { IDTavolo = 1234; }

    QStringList Mosse;
    QStringList Avvisi;
    bool Inviabile = true;
    bool Attesa = false;
    bool PulsantiAbilitati = true;

    bool InviaMossa(const Messaggi::Messaggio& mossa) override
    {
        Mosse << Descrivi(mossa.Azione(), mossa.Valori());
        return Inviabile;
    }
    PuntoTavolo PosizioneScarto(int32_t n) const override
    {
        return {8000.0f + 300.0f * float(n > 0 ? n - 1 : 0), 5000};
    }
    void MostraAvviso(const QString& testo) override { Avvisi << testo; }
    void AttendiRisposta(bool attesa) override { Attesa = attesa; }
    void AbilitaPulsantiOrdine(bool abilitati) override { PulsantiAbilitati = abilitati; }
    void AllargaScarti(TavoloCarte&) override { Chiamate << QStringLiteral("AllargaScarti"); }
    void RaccogliScarti(TavoloCarte&) override { Chiamate << QStringLiteral("RaccogliScarti"); }

    // The own meld whose card is painted in front at the point; -1 when no own meld card is there.
    int32_t GiocoDavanti(float x, float y)
    {
        int32_t davanti = -1;
        for (int32_t i = 0; i < NumeroImmagini; ++i) {
            const ImmagineFinta& c = Finta(i);
            if (c.Visible() && c.Tag() == QLatin1String("6") && x > c.Left() && x < c.Left() + c.Width() &&
                y > c.Top() && y < c.Top() + c.Height() && (davanti < 0 || c.Ordine() > Finta(davanti).Ordine()))
                davanti = i;
        }
        return davanti < 0 ? -1 : Giochi[0].IndiceGruppo(davanti);
    }
};

constexpr int Sinistro = 1, Destro = 2, Shift = 1, Ctrl = 2;

class Mosse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreparaTestiCarte();
        t.ResetTavolo();
        t.Fase.TurnoProprioRipreso();
    }

    // Cards 1.. n into the own hand, laid out in the order given.
    void Dai(std::initializer_list<int32_t> numeri)
    {
        for (const int32_t n : numeri)
            t.Mani[0].Aggiungi(n, t.ProssimaCarta, t.imgCarta(t.ProssimaCarta));
        t.Mani[0].ImpostaOrdine();
        Carte::RiordinaSelezionate(t);
        Carte::PosizionaMano(t);
    }
    void DaiTredici() { Dai({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}); }

    // The picture at display place p, and the places selected.
    int32_t Al(int32_t p) { return t.Mani[0].Ordine(p); }
    std::set<int32_t> Selezionate()
    {
        std::set<int32_t> posti;
        for (int32_t p = 1; p <= t.Mani[0].Count(); ++p)
            if (t.Mani[0].Item(QString::number(Al(p))).Selezionata)
                posti.insert(p);
        return posti;
    }
    // A press and a release at the same point of the card at place p, then the click that follows.
    void Clic(int32_t p, int tasti = 0)
    {
        r.imgCarta_MouseDown(Al(p), Sinistro, tasti, 50, 50);
        r.imgCarta_MouseUp(Al(p), Sinistro, tasti, 50, 50);
        r.imgCarta_Click(Al(p));
    }
    // Drags the card at place p from (50, 50) inside it to the table point (x, y), moving once.
    void Trascina(int32_t p, float x, float y, int pulsante = Sinistro)
    {
        const int32_t i = Al(p);
        ImmagineCarta& carta = t.imgCarta(i);
        r.imgCarta_MouseDown(i, Sinistro, 0, 50, 50);
        r.imgCarta_MouseMove(i, Sinistro, 0, x - carta.Left(), y - carta.Top());
        r.imgCarta_MouseUp(i, pulsante, 0, x - carta.Left(), y - carta.Top());
    }
    // An own meld of the numbers given, its first card's picture returned.
    int32_t Gioco(int32_t m, std::initializer_list<int32_t> numeri)
    {
        t.Giochi[0].AggiungiGruppo(m, 13, t.AreaGiochi[0].Larghezza, 6);
        colGruppoDiCarte& gioco = t.Giochi[0].carte(m);
        gioco.ordineGruppo = m;
        const int32_t prima = t.ProssimaCarta;
        for (const int32_t n : numeri)
            gioco.Aggiungi(n, t.ProssimaCarta, t.imgCarta(t.ProssimaCarta));
        return prima;
    }
    // The middle of own meld m's first card.
    QPointF MezzoGioco(int32_t m)
    {
        return {Carte::PosizioneInGruppo(t, 0, m, 0) + t.AreaGiochi[0].Larghezza / 2,
                Carte::PosizioneInGruppo(t, 0, m, 1) + t.AreaGiochi[0].Altezza / 2};
    }

    TavoloMosse t;
    Carte::RicevitoreMosse r{t};
};

TEST_F(Mosse, APlainClickSelectsAndDeselectsOnlyInTheTurnButThePressAlwaysShowsTheOutline)
{
    DaiTredici();
    const float alto = t.imgCarta(Al(3)).Top();
    Clic(3);
    EXPECT_EQ(Selezionate(), (std::set<int32_t>{3}));
    EXPECT_EQ(t.imgCarta(Al(3)).Top(), alto - t.Alzata);
    EXPECT_EQ(t.NumSelezionate, 1);
    Clic(3);
    EXPECT_TRUE(Selezionate().empty());

    t.Fase.TurnoProprioFinito();
    r.imgCarta_MouseDown(Al(4), Sinistro, 0, 50, 50);
    EXPECT_TRUE(t.CorniceTrascinataVisibile);
    EXPECT_EQ(t.CartaTrascinata, Al(4));
    EXPECT_EQ(t.CartaPremuta, Al(4));
    EXPECT_EQ(t.PresaX, 50);
    r.imgCarta_MouseUp(Al(4), Sinistro, 0, 50, 50);
    EXPECT_TRUE(Selezionate().empty());
    EXPECT_FALSE(t.CorniceTrascinataVisibile);
    EXPECT_EQ(t.CartaTrascinata, -1);
    EXPECT_TRUE(t.Mosse.isEmpty());
}

TEST_F(Mosse, ADoubleClickTogglesOnce)
{
    DaiTredici();
    r.imgCarta_MouseDown(Al(2), Sinistro, 0, 50, 50);
    r.imgCarta_MouseUp(Al(2), Sinistro, 0, 50, 50);
    r.imgCarta_Click(Al(2));
    r.imgCarta_DblClick(Al(2));
    r.imgCarta_MouseUp(Al(2), Sinistro, 0, 50, 50);
    EXPECT_EQ(Selezionate(), (std::set<int32_t>{2}));
}

TEST_F(Mosse, ShiftRangesCtrlAndOtherKeys)
{
    struct Pressione
    {
        int tasti;
        int32_t posto;
    };
    const struct
    {
        const char* nome;
        bool turno;
        std::set<int32_t> prima;
        std::vector<Pressione> pressioni;
        std::set<int32_t> dopo;
        int16_t ancora;
    } casi[] = {
        {"a range forward toggles what it covers", true, {5}, {{Shift, 3}, {Shift, 6}}, {3, 4, 6}, 0},
        {"a range backward leaves the anchor selected", true, {}, {{Shift, 6}, {Shift, 3}}, {3, 4, 5, 6}, 0},
        {"the first Shift sets the anchor", true, {}, {{Shift, 4}}, {4}, 4},
        {"Shift on a selected card does nothing", true, {4}, {{Shift, 4}}, {4}, 0},
        {"Shift outside the turn does nothing", false, {}, {{Shift, 4}}, {}, 0},
        {"Shift with Ctrl does nothing", true, {}, {{Shift + Ctrl, 4}}, {}, 0},
        {"Alt does nothing", true, {}, {{4, 4}}, {}, 0},
        {"Ctrl toggles and keeps the anchor", true, {2}, {{Shift, 4}, {Ctrl, 2}, {Ctrl, 8}}, {4, 8}, 4},
        {"Ctrl outside the turn does nothing", false, {2}, {{Ctrl, 3}}, {2}, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        t.ResetTavolo();
        DaiTredici();
        for (const int32_t p : c.prima)
            Carte::Seleziona_Carta(t, Al(p));
        if (c.turno)
            t.Fase.TurnoProprioRipreso();
        else
            t.Fase.TurnoProprioFinito();
        for (const Pressione& p : c.pressioni) {
            r.imgCarta_MouseDown(Al(p.posto), Sinistro, p.tasti, 50, 50);
            r.imgCarta_MouseUp(Al(p.posto), Sinistro, p.tasti, 50, 50);
        }
        EXPECT_EQ(Selezionate(), c.dopo);
        EXPECT_EQ(t.UltimaCliccata, c.ancora);
        EXPECT_EQ(t.NumSelezionate, int16_t(c.dopo.size()));
        EXPECT_FALSE(t.CorniceTrascinataVisibile);
    }
}

TEST_F(Mosse, TheRightButtonClearsOutsideTheTurnButNotDuringADrag)
{
    DaiTredici();
    Carte::Seleziona_Carta(t, Al(1));
    Carte::Seleziona_Carta(t, Al(2));
    t.UltimaCliccata = 2;
    r.imgCarta_MouseDown(Al(5), Sinistro, 0, 50, 50);
    r.imgCarta_MouseDown(Al(5), Destro, 0, 50, 50);
    EXPECT_EQ(Selezionate(), (std::set<int32_t>{1, 2}));
    Carte::FineTrascinamento(t, t.CartaTrascinata);

    t.Fase.TurnoProprioFinito();
    r.imgCarta_MouseDown(Al(5), Destro, 0, 50, 50);
    EXPECT_TRUE(Selezionate().empty());
    EXPECT_EQ(t.UltimaCliccata, 0);
    EXPECT_EQ(t.NumSelezionate, 0);
}

TEST_F(Mosse, AnObserverSelectsNothing)
{
    DaiTredici();
    t.Fase.Osserva();
    Clic(3);
    r.imgCarta_MouseDown(Al(4), Sinistro, Shift, 50, 50);
    EXPECT_TRUE(Selezionate().empty());
    EXPECT_EQ(t.CartaTrascinata, -1);
}

TEST_F(Mosse, TheFirstSelectedIsTheOneThatCameFirstIntoTheHand)
{
    EXPECT_EQ(Carte::PrimaSelezionata(t), -1);
    Dai({30, 12, 44});
    Carte::OrdinaCarteNuovo(t, 0, 0, false); // 12, 30, 44 on screen
    Carte::Seleziona_Carta(t, Al(1));
    Carte::Seleziona_Carta(t, Al(2));
    EXPECT_EQ(Carte::PrimaSelezionata(t), 30);
}

TEST_F(Mosse, ThePointerSaysAMeldMayBeLaidFromThreeSelectedCards)
{
    DaiTredici();
    Carte::Seleziona_Carta(t, Al(1));
    Carte::Seleziona_Carta(t, Al(2));
    r.Form_MouseMove(0, 0, 100, 100);
    EXPECT_FALSE(t.PuntatoreGioco);
    Carte::Seleziona_Carta(t, Al(3));
    r.Form_MouseMove(0, 0, 100, 100);
    EXPECT_TRUE(t.PuntatoreGioco);
    Carte::Seleziona_Carta(t, Al(3));
    EXPECT_TRUE(t.PuntatoreGioco);
    r.Form_MouseMove(0, 0, 100, 100);
    EXPECT_FALSE(t.PuntatoreGioco);
}

TEST_F(Mosse, DisablingDuringADragEndsItAndTheReleaseDoesNothing)
{
    DaiTredici();
    r.imgCarta_MouseDown(Al(2), Sinistro, 0, 50, 50);
    Carte::DisattivaCarte(t, true);
    EXPECT_FALSE(t.CorniceTrascinataVisibile);
    EXPECT_EQ(t.CartaTrascinata, -1);
    EXPECT_FALSE(t.PulsantiAbilitati);
    for (int32_t i = 0; i < TavoloCarte::NumeroImmagini; ++i)
        ASSERT_FALSE(t.imgCarta(i).Enabled()) << i;
    r.imgCarta_MouseUp(Al(2), Sinistro, 0, 50, 50);
    EXPECT_TRUE(Selezionate().empty());
    Carte::DisattivaCarte(t, false);
    EXPECT_TRUE(t.PulsantiAbilitati);
    EXPECT_TRUE(t.imgCarta(107).Enabled());
}

TEST_F(Mosse, TheSortButtonsSortAndClearTheSelection)
{
    Dai({30, 12, 44});
    Carte::Seleziona_Carta(t, Al(1));
    r.imgPerSeme_Click();
    EXPECT_EQ(t.Mani[0].Item(QString::number(Al(1))).indiceCarta(), 12);
    EXPECT_TRUE(Selezionate().empty());
    Dai({1});
    r.imgPerValore_Click();
    EXPECT_EQ(t.Mani[0].Item(QString::number(Al(1))).indiceCarta(), 1);
    EXPECT_EQ(t.Mani[0].Item(QString::number(Al(2))).indiceCarta(), 30);
}

TEST_F(Mosse, DraggingOntoTheVisibleQuarterOfAnotherCardMovesItThereAlsoOutsideTheTurn)
{
    DaiTredici();
    t.Fase.TurnoProprioFinito();
    const int32_t seconda = Al(2);
    const ImmagineCarta& quinta = t.imgCarta(Al(5));
    Trascina(2, quinta.Left() + 100, quinta.Top() + 100);
    EXPECT_EQ(Al(5), seconda);
    EXPECT_EQ(t.imgCarta(seconda).Left(), t.InizioMano[0].X + 4 * Vb::Int(t.AreaMano.Larghezza / 4));
    EXPECT_TRUE(t.Mosse.isEmpty());
}

TEST_F(Mosse, OnlyTheLastCardOfARowCountsWithItsWholeWidth)
{
    DaiTredici();
    // Beyond the quarter of card 11, which card 12 covers: card 12's own quarter.
    const ImmagineCarta& undicesima = t.imgCarta(Al(11));
    const float quarto = undicesima.Width() / 4;
    const int32_t prima = Al(1);
    Trascina(1, undicesima.Left() + quarto + 10, undicesima.Top() + 100);
    EXPECT_EQ(Al(12), prima);
    // Card 13 alone in its row: all of it.
    const int32_t seconda = Al(1);
    const ImmagineCarta& ultima = t.imgCarta(Al(13));
    Trascina(1, ultima.Left() + ultima.Width() - 10, ultima.Top() + 100);
    EXPECT_EQ(Al(13), seconda);
}

TEST_F(Mosse, ADropOnAnOwnMeldAttachesTheSelectedCardsElseTheDraggedOne)
{
    Dai({20, 21, 22, 23});
    const int32_t primaDelGioco = Gioco(0, {17, 18, 19});
    (void)primaDelGioco;
    const QPointF gioco = MezzoGioco(0);

    Carte::Seleziona_Carta(t, Al(2));
    Carte::Seleziona_Carta(t, Al(3));
    Trascina(1, float(gioco.x()), float(gioco.y()));
    EXPECT_EQ(t.Mosse, QStringList{QStringLiteral("28 1234 0 2 [21,22]")});

    t.Mosse.clear();
    Carte::DisattivaCarte(t, false);
    Carte::DeselezionaCarte(t);
    Trascina(4, float(gioco.x()), float(gioco.y()));
    EXPECT_EQ(t.Mosse, QStringList{QStringLiteral("28 1234 0 1 [23]")});
    EXPECT_EQ(Selezionate(), (std::set<int32_t>{4}));

    t.Mosse.clear();
    Carte::DisattivaCarte(t, false);
    Carte::DeselezionaCarte(t);
    t.Fase.TurnoProprioFinito();
    Trascina(4, float(gioco.x()), float(gioco.y()));
    EXPECT_TRUE(t.Mosse.isEmpty());
    EXPECT_TRUE(Selezionate().empty());
}

TEST_F(Mosse, TheMeldThatLightsUpUnderTheDraggedCardIsTheOneItIsAttachedTo)
{
    Dai({20, 21});
    Gioco(0, {1, 2, 3});
    Gioco(1, {14, 15, 16});
    Gioco(2, {27, 28, 29});
    // One long move from the hand to meld 1: a point ahead of the pointer would lie beyond it.
    const QPointF gioco = MezzoGioco(1);
    const int32_t i = Al(1);
    ImmagineCarta& carta = t.imgCarta(i);
    r.imgCarta_MouseDown(i, Sinistro, 0, 50, 50);
    r.imgCarta_MouseMove(i, Sinistro, 0, float(gioco.x()) - carta.Left(), float(gioco.y()) - carta.Top());
    EXPECT_EQ(t.GiocoEvidenziato, 1);
    EXPECT_TRUE(t.CorniceEvidenziaVisibile);
    EXPECT_EQ(t.CorniceTrascinata.X, float(gioco.x()) - 50);
    EXPECT_NEAR(t.CorniceEvidenzia.X, Carte::PosizioneInGruppo(t, 0, 1, 0) - t.TwipsPerPixel, 0.01);
    r.imgCarta_MouseUp(i, Sinistro, 0, float(gioco.x()) - carta.Left(), float(gioco.y()) - carta.Top());
    EXPECT_EQ(t.Mosse, QStringList{QStringLiteral("28 1234 1 1 [20]")});
    EXPECT_FALSE(t.CorniceEvidenziaVisibile);
    EXPECT_EQ(t.GiocoEvidenziato, -1);
}

TEST_F(Mosse, AfterASideIsReorderedBySizeNoMeldCoversAnotherAndADropGoesToTheMeldInFront)
{
    t.Opzioni.RiordinamentoCarte = true;
    // Five melds of three as a table is rebuilt: four in row 0, the fifth alone in row 1.
    for (int16_t g = 0; g < 5; ++g) {
        const int16_t c = int16_t(1 + 3 * g);
        const std::vector<int16_t> lista{c, c, int16_t(c + 1), int16_t(c + 1), int16_t(c + 2), int16_t(c + 2)};
        Carte::GiocaCarte(t, 4, 3, lista);
    }
    // The partner makes the fifth eight cards long: it reaches below the own label, so the side is
    // reordered, the long meld first and the fourth alone in row 1, and then shrunk to fit.
    for (int n = 0; n < 5; ++n) {
        ImmagineCarta& coperta = t.imgCarta(t.ProssimaCarta);
        coperta.SetVisible(true);
        t.Mani[2].Aggiungi(0, t.ProssimaCarta, coperta);
    }
    std::vector<int16_t> otto;
    for (int16_t c = 13; c <= 20; ++c)
        otto.insert(otto.end(), {c, c});
    Carte::AttaccaCarte(t, 2, 4, 8, otto);
    ASSERT_EQ(t.Giochi[0].carte(4).ordineGruppo, 0);
    ASSERT_EQ(t.Giochi[0].carte(3).ordineGruppo, 4);
    EXPECT_LT(t.ScalaGiochi[0], 1.0f);
    EXPECT_FALSE(Carte::IsAreaPiena(t, 0));
    EXPECT_EQ(GiochiSovrapposti(t, 0), (std::vector<std::pair<int32_t, int32_t>>{}));

    // A card dropped on the long meld's bottom card, which shows in front there, is attached to
    // that meld, under its index.
    Dai({40});
    colGruppoDiCarte& lungo = t.Giochi[0].carte(4);
    const ImmagineCarta& fondo = t.imgCarta(lungo.Ordine(lungo.Count()));
    const float x = fondo.Left() + fondo.Width() / 2;
    const float y = fondo.Top() + fondo.Height() / 2;
    ASSERT_EQ(t.GiocoDavanti(x, y), 4);
    Trascina(1, x, y);
    EXPECT_EQ(t.Mosse, QStringList{QStringLiteral("28 1234 4 1 [40]")});
}

TEST_F(Mosse, HoveringAnOwnMeldWithCardsSelectedFramesItAndTheTableBackgroundHidesIt)
{
    Dai({20});
    const int32_t gioco = Gioco(0, {1, 2, 3});
    r.imgCarta_MouseMove(gioco, 0, 0, 10, 10);
    EXPECT_EQ(t.GiocoEvidenziato, -1);
    Carte::Seleziona_Carta(t, Al(1));
    r.imgCarta_MouseMove(gioco, 0, 0, 10, 10);
    EXPECT_EQ(t.GiocoEvidenziato, 0);
    r.Form_MouseMove(0, 0, 10, 10);
    EXPECT_EQ(t.GiocoEvidenziato, -1);
    EXPECT_FALSE(t.CorniceEvidenziaVisibile);
}

TEST_F(Mosse, ADropDiscardsWhenTheCardOverlapsTheTopOfThePile)
{
    Dai({20, 21});
    const PuntoTavolo base = t.PosizioneScarto(0);
    // The card's left edge at x - 50: overlapping by one twip, then touching along the edge.
    const float tocca = base.X - t.AreaMano.Larghezza + 50;
    Trascina(1, tocca, base.Y + 100);
    EXPECT_TRUE(t.Mosse.isEmpty());
    Trascina(1, tocca + 1, base.Y + 100);
    EXPECT_EQ(t.Mosse, QStringList{QStringLiteral("29 1234 20")});
    EXPECT_EQ(t.CartaPremuta, -1);
}

TEST_F(Mosse, AMoveIsRefusedWhileAnotherWaitsOrMeldsAreLaidOut)
{
    t.imgCarta(107).SetTag(QString());
    const struct
    {
        const char* nome;
        bool gruppi, ridimensiona;
    } casi[] = {{"melds being laid", true, false}, {"a side being shrunk", false, true}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        t.flgGruppiInMovimento = c.gruppi;
        t.flgRidimensionaGiochi = c.ridimensiona;
        r.imgCarta_Click(107);
        EXPECT_TRUE(t.Mosse.isEmpty());
        EXPECT_FALSE(t.CarteDisattivate);
    }
    t.flgGruppiInMovimento = false;
    t.flgRidimensionaGiochi = false;
    r.imgCarta_Click(107);
    // The second click arrives before the cards are disabled on screen (a queued event).
    t.CarteDisattivate = false;
    r.imgCarta_Click(107);
    EXPECT_EQ(t.Mosse, QStringList{QStringLiteral("25 1234")});
}

TEST_F(Mosse, AMoveThatCannotGoGivesTheCardsBackAtOnceAndOneSentWaitsForItsAnswer)
{
    t.imgCarta(107).SetTag(QString());
    t.Inviabile = false;
    r.imgCarta_Click(107);
    EXPECT_EQ(t.Mosse.size(), 1);
    EXPECT_FALSE(t.CarteDisattivate);
    EXPECT_TRUE(t.imgCarta(107).Enabled());
    EXPECT_FALSE(t.MossaInAttesa);
    EXPECT_FALSE(t.Attesa);

    t.Inviabile = true;
    r.imgCarta_Click(107);
    EXPECT_TRUE(t.CarteDisattivate);
    EXPECT_FALSE(t.imgCarta(107).Enabled());
    EXPECT_TRUE(t.MossaInAttesa);
    EXPECT_TRUE(t.Attesa);
    // The answer (or the window's time-out) enables the cards and ends the wait.
    t.DisattivaCarte(false);
    EXPECT_FALSE(t.MossaInAttesa);
    EXPECT_FALSE(t.Attesa);
}

TEST_F(Mosse, AnAttachmentOfMoreThanSeventyThreeCardsSendsThemAll)
{
    for (int32_t n = 0; n < 80; ++n)
        t.Mani[0].Aggiungi(1 + n % 52, t.ProssimaCarta, t.imgCarta(t.ProssimaCarta));
    t.Mani[0].ImpostaOrdine();
    Carte::RiordinaSelezionate(t);
    for (clsCarta& carta : t.Mani[0])
        Carte::Seleziona_Carta(t, carta.Immagine()->Index());
    const int32_t gioco = Gioco(0, {53, 54, 53});
    r.imgCarta_Click(gioco);
    ASSERT_EQ(t.Mosse.size(), 1);
    EXPECT_TRUE(t.Mosse[0].startsWith(QStringLiteral("28 1234 0 80 [1,2,")));
    EXPECT_EQ(t.Mosse[0].count(QLatin1Char(',')), 79);
    EXPECT_TRUE(t.Segnalazioni.empty());
}

TEST_F(Mosse, TheRightButtonHeldOnThePileSpreadsItAndItsReleaseStacksIt)
{
    t.PilaScarti.Aggiungi(5, t.ProssimaCarta, t.imgCarta(t.ProssimaCarta));
    r.imgCarta_MouseDown(0, Destro, 0, 10, 10);
    r.imgCarta_MouseUp(0, Destro, 0, 10, 10);
    r.imgCarta_MouseDown(0, Sinistro, 0, 10, 10);
    EXPECT_EQ(t.Chiamate.filter(QStringLiteral("Scarti")),
              (QStringList{QStringLiteral("AllargaScarti"), QStringLiteral("RaccogliScarti")}));
}

// The laid table of a real surface, its moves written down instead of sent.
class TavoloInVolo : public TavoloApparecchiato::Tavolo, public VistaComandi
{
public:
    explicit TavoloInVolo(SuperficieCarte& superficie) : Tavolo(superficie)
    {
        IDTavolo = 1234;
        Collega({.carte = this, .comandi = this});
    }

    bool InviaMossa(const Messaggi::Messaggio& mossa) override
    {
        Mosse << Descrivi(mossa.Azione(), mossa.Valori());
        return true;
    }
    QStringList Mosse;
};

// Moves and a hand reorder made while the surface still paints cards on their way: the cards lie
// at their places already, so nothing waits for the flights.
class MosseInVolo : public ::testing::Test
{
public:
    void SetUp() override
    {
        percorsoApp_ = Generale::PercorsoApp;
        immagini_ = DefScritte::PercorsoImmagini;
        Generale::PercorsoApp = Programma;
        DefScritte::PercorsoImmagini = Programma + QStringLiteral("\\immagini\\");
        MazziCarte::CaricaCarte(0);
    }
    void TearDown() override
    {
        r.reset();
        t.reset();
        superficie.reset();
        Generale::PercorsoApp = percorsoApp_;
        DefScritte::PercorsoImmagini = immagini_;
        MazziCarte::Dimentica();
        FunzioniGDIp::FacceCarte::Registra(nullptr);
    }

    // A new laid table in the own turn, three of the partner's cards sent flying from the stock to
    // their places (each leaving when the one before is half way, 1.28 s each), and the surface's
    // flights painted as they stand `ms` after they left.
    void Prepara(int64_t ms)
    {
        r.reset();
        t.reset();
        superficie = std::make_unique<SuperficieCarte>();
        superficie->resize(1280, 720);
        superficie->ImpostaScala(15, 15);
        t = std::make_unique<TavoloInVolo>(*superficie);
        TavoloApparecchiato::Apparecchia(*t);
        r = std::make_unique<Carte::RicevitoreMosse>(*t);
        t->Fase.TurnoProprioRipreso();
        Carte::DeselezionaCarte(*t);
        t->ImpostaVelocita(0.02f);
        const int64_t inizio = Orologio::Millisecondi();
        for (int32_t k = 1; k <= 3; ++k) {
            ImmagineCarta& carta = *t->Mani[2].Item(k).Immagine();
            t->AnimaCarta(carta, t->Mazzo.X, t->Mazzo.Y, carta.Left(), carta.Top());
        }
        superficie->AvanzaVoli(inizio + ms);
    }
    int32_t Al(int32_t p) { return t->Mani[0].Ordine(p); }
    void Seleziona(std::initializer_list<int32_t> posti)
    {
        for (const int32_t p : posti)
            Carte::Seleziona_Carta(*t, Al(p));
    }
    int32_t NumeroAl(int32_t p) { return t->Mani[0].Item(QString::number(Al(p))).indiceCarta(); }
    void Clic(int32_t indice)
    {
        r->imgCarta_MouseDown(indice, Sinistro, 0, 20, 20);
        r->imgCarta_MouseUp(indice, Sinistro, 0, 20, 20);
        r->imgCarta_Click(indice);
    }

    const QString Programma = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA);
    std::unique_ptr<SuperficieCarte> superficie;
    std::unique_ptr<TavoloInVolo> t;
    std::unique_ptr<Carte::RicevitoreMosse> r;

private:
    QString percorsoApp_;
    QString immagini_;
};

TEST_F(MosseInVolo, AMoveOrAReorderOfTheHandGoesThroughWhileCardsFlyButNotWhileAMoveWaitsOrMeldsMove)
{
    // Each gesture gives what it should do: the move it sends, or (empty) the hand's new order.
    using Gesto = std::function<QString(MosseInVolo&)>;
    const struct
    {
        const char* nome;
        Gesto gesto;
    } gesti[] = {
        {"a click on the stock draws",
         [](MosseInVolo& f) {
             f.Clic(f.t->ProssimaCarta);
             return QStringLiteral("25 1234");
         }},
        {"a click on the pile discards the selected card",
         [](MosseInVolo& f) {
             f.t->Fase.Pescato();
             f.Seleziona({3});
             f.Clic(f.t->PilaScarti.Item(f.t->PilaScarti.Count()).Immagine()->Index());
             return QStringLiteral("29 1234 %1").arg(f.NumeroAl(3));
         }},
        {"a click on the table lays the selected cards",
         [](MosseInVolo& f) {
             f.Seleziona({1, 2, 3});
             QStringList carte{QStringLiteral("0")};
             for (const clsCarta& c : f.t->Mani[0])
                 if (c.Selezionata)
                     carte << QString::number(c.indiceCarta());
             f.r->Form_Click();
             return QStringLiteral("27 1234 3 [%1]").arg(carte.join(QLatin1Char(',')));
         }},
        {"a click on an own meld attaches the selected card",
         [](MosseInVolo& f) {
             f.Seleziona({2});
             f.Clic(f.t->Giochi[0].carte(1).Item(1).Immagine()->Index());
             return QStringLiteral("28 1234 1 1 [%1]").arg(f.NumeroAl(2));
         }},
        {"a drag onto another card of the hand moves it there",
         [](MosseInVolo& f) {
             const int32_t i = f.Al(1);
             const ImmagineCarta& carta = f.t->imgCarta(i);
             const ImmagineCarta& quinta = f.t->imgCarta(f.Al(5));
             const float x = quinta.Left() + 100 - carta.Left();
             const float y = quinta.Top() + 100 - carta.Top();
             f.r->imgCarta_MouseDown(i, Sinistro, 0, 50, 50);
             f.r->imgCarta_MouseMove(i, Sinistro, 0, x, y);
             f.r->imgCarta_MouseUp(i, Sinistro, 0, x, y);
             return QString();
         }},
    };
    const struct
    {
        const char* nome;
        int64_t ms;
        bool mossaInAttesa, giochiInMovimento;
        bool va;
    } momenti[] = {
        {"while the first card flies", 300, false, false, true},
        {"while the last card flies", 1900, false, false, true},
        {"while a move waits for its answer", 1900, true, false, false},
        {"while melds are laid", 1900, false, true, false},
    };
    for (const auto& m : momenti) {
        for (const auto& g : gesti) {
            SCOPED_TRACE(std::string(m.nome) + ": " + g.nome);
            Prepara(m.ms);
            ASSERT_GT(superficie->NumeroVoli(), 0);
            if (m.mossaInAttesa) {
                ASSERT_TRUE(Carte::InviaMossa(*t, Messaggi::PescaMazzo(t->IDTavolo)));
                t->Mosse.clear();
            }
            t->flgGruppiInMovimento = m.giochiInMovimento;
            std::vector<int32_t> mano;
            for (int32_t p = 1; p <= t->Mani[0].Count(); ++p)
                mano.push_back(Al(p));
            const QString mossa = g.gesto(*this);
            if (!mossa.isEmpty()) {
                EXPECT_EQ(t->Mosse, m.va ? QStringList{mossa} : QStringList{});
                continue;
            }
            EXPECT_TRUE(t->Mosse.isEmpty());
            // The first card now fifth, the four after it a place forward.
            std::vector<int32_t> spostata = mano;
            std::rotate(spostata.begin(), spostata.begin() + 1, spostata.begin() + 5);
            std::vector<int32_t> dopo;
            for (int32_t p = 1; p <= t->Mani[0].Count(); ++p)
                dopo.push_back(Al(p));
            EXPECT_EQ(dopo, m.va ? spostata : mano);
        }
    }
}

} // namespace
