// The melds of a real table window built for its table: a meld report lands face up in the
// window's own meld area, the options item decides whether a full side is reordered, and a meld
// request that the server never answers frees the hand after the wait, without being sent again.
#include "cards/GiochiTavolo.h"
#include "cards/ImmagineCarta.h"
#include "cards/ManoPropria.h"
#include "cards/NuovoGioco.h"
#include "common/modGestione.h"
#include "table/frmBurraco.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/frmMenu.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

// The window with the hand's enabling written down, as card play tells the window's sort buttons.
class FinestraGiochi : public frmBurraco
{
public:
    void AbilitaPulsantiOrdine(bool abilitati) override
    {
        frmBurraco::AbilitaPulsantiOrdine(abilitati);
        cambi << !abilitati;
    }
    QList<bool> cambi;
};

class GiochiFinestra : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        AccediComeMembro();
        tavolo = std::make_unique<FinestraGiochi>();
        tavolo->Carte().NumeroGiocatori = 4;
        tavolo->Carte().TempoMax = 60;
        tavolo->PunteggioUscita = 2005;
        tavolo->Carte().IDTavolo = 7;
        server.Aspetta(Client(1, 41, Esa("07000000")));
        tavolo->Inizializza();
        ASSERT_TRUE(AttendiCopione());
        tavolo->Carte().ResetTavolo();
    }

    void TearDown() override
    {
        frmMenu::Predefinita().mnuOpzioniRiordCarte->setChecked(false);
        tavolo.reset();
        AmbienteClient::TearDown();
    }

    std::unique_ptr<FinestraGiochi> tavolo;
};

// "Ordinamento carte giocate", checked when a table opens, lays that table's melds highest on top
// for the table's whole life; a table opened unchecked lays them lowest on top.
TEST_F(GiochiFinestra, LOrdineDeiGiochiEQuelloDelleOpzioniQuandoIlTavoloSiApre)
{
    tavolo.reset();
    QAction* ordine = frmMenu::Predefinita().mnuOpzioniOrdineCarte;
    for (const bool discendente : {true, false}) {
        SCOPED_TRACE(discendente);
        ordine->setChecked(discendente);
        auto finestra = std::make_unique<FinestraGiochi>();
        finestra->Carte().NumeroGiocatori = 4;
        finestra->Carte().TempoMax = 60;
        finestra->Carte().IDTavolo = 8;
        Generale::IDTavoli[0] = 8;
        Generale::FinestreTavolo[0] = finestra.get();
        server.Aspetta(Client(1, 41, Esa("08000000")));
        finestra->Inizializza();
        ASSERT_TRUE(AttendiCopione());
        finestra->Carte().ResetTavolo();
        // Changing the option afterwards does not reach the open table.
        ordine->setChecked(!discendente);
        const std::vector<int16_t> lista{9, 9, 7, 7, 8, 8};
        finestra->Carte().GiocaCarte(5, 3, lista, -1);
        ASSERT_EQ(finestra->Carte().Giochi[1].carte(0).Count(), 3);
        std::vector<int> dallAlto;
        for (int32_t p = 1; p <= 3; ++p)
            dallAlto.push_back(
                finestra->Carte().imgCarta(finestra->Carte().Giochi[1].carte(0).Ordine(p)).Picture().Numero);
        EXPECT_EQ(dallAlto, discendente ? std::vector<int>({9, 8, 7}) : std::vector<int>({7, 8, 9}));
        delete Generale::MenuTavolo[0];
        Generale::MenuTavolo[0] = nullptr;
        finestra.reset();
        Generale::IDTavoli[0] = -1;
        Generale::FinestreTavolo[0] = nullptr;
    }
    ordine->setChecked(false);
}

// A card size saved while the table is open reaches the window the next time it sizes meld cards
// (a meld or an attach of the server's, a deal); until then nothing changes.
TEST_F(GiochiFinestra, LaDimensioneDelleCarteSalvataValeDallaProssimaMisura)
{
    FinestraGiochi& t = *tavolo;
    const float prima = modGestione::ScalaCarte;
    AreaCarte area;
    Carte::DimensioniCarta(t.Carte(), area, 0);
    const float larghezza = area.Larghezza;
    ASSERT_GT(larghezza, 0);
    modGestione::ScalaCarte = prima + 0.25f;
    EXPECT_EQ(t.Carte().DimensioneCarte, prima);
    const std::vector<int16_t> lista{9, 9, 7, 7, 8, 8};
    t.Carte().GiocaCarte(5, 3, lista, -1);
    EXPECT_EQ(t.Carte().DimensioneCarte, prima + 0.25f);
    Carte::DimensioniCarta(t.Carte(), area, 0);
    modGestione::ScalaCarte = prima;
    EXPECT_NEAR(area.Larghezza / larghezza, (prima + 0.25f) / prima, 0.02);
}

TEST_F(GiochiFinestra, UnGiocoRiferitoArrivaScopertoNellAreaDelLato)
{
    FinestraGiochi& t = *tavolo;
    const std::vector<int16_t> lista{9, 9, 7, 7, 8, 8};
    t.Carte().GiocaCarte(5, 3, lista, -1);

    ASSERT_EQ(t.Carte().Giochi[1].carte(0).Count(), 3);
    const float S = Carte::Misure(t.Carte(), 1).S;
    const int32_t numeri[] = {7, 8, 9};
    for (int32_t p = 1; p <= 3; ++p) {
        ImmagineCarta& immagine = t.Carte().imgCarta(t.Carte().Giochi[1].carte(0).Ordine(p));
        EXPECT_TRUE(immagine.Visible());
        EXPECT_EQ(immagine.Picture().Numero, numeri[p - 1]);
        EXPECT_EQ(immagine.Picture().Angolo, 0);
        EXPECT_FLOAT_EQ(immagine.Left(), t.Carte().SinistraGiochi[1]);
        EXPECT_FLOAT_EQ(immagine.Top(), t.Carte().AltoGiochi[1] + S * (p - 1));
        EXPECT_FLOAT_EQ(immagine.Width(), t.Carte().AreaGiochi[1].Larghezza);
    }
    EXPECT_FALSE(t.Carte().flgGruppiInMovimento);

    // The attach report through the window: the ten of hearts from the stock side's covered hand.
    t.Carte().Mani[3].Aggiungi(NumeroCarta::CartaCoperta, t.Carte().ProssimaCarta,
                               t.Carte().imgCarta(t.Carte().ProssimaCarta));
    const std::vector<int16_t> tutto{7, 7, 8, 8, 9, 9, 10, 10};
    t.Carte().AttaccaCarte(3, 0, 4, tutto);
    EXPECT_EQ(t.Carte().Giochi[1].carte(0).Count(), 4);
    EXPECT_EQ(t.Carte().Mani[3].Count(), 0);
}

TEST_F(GiochiFinestra, LaVoceRiordinamentoCarteDecideIlRiordino)
{
    EXPECT_FALSE(tavolo->RiordinamentoCarte());
    frmMenu::Predefinita().mnuOpzioniRiordCarte->setChecked(true);
    EXPECT_TRUE(tavolo->RiordinamentoCarte());
}

// Card play follows the menu's options as they stand when a table opens and as the user changes
// them while it is open: no flights, no sounds, melds reordered.
TEST_F(GiochiFinestra, LeOpzioniDelMenuArrivanoAlGiocoDelleCarte)
{
    using Opzioni = TavoloCarte::OpzioniCarte;
    const struct
    {
        QAction* frmMenu::*voce;
        bool Opzioni::*opzione;
    } casi[] = {
        {&frmMenu::mnuOpzioniNoAnim, &Opzioni::AnimazioniSpente},
        {&frmMenu::mnuOpzioniNoSuoni, &Opzioni::SuoniSpenti},
        {&frmMenu::mnuOpzioniRiordCarte, &Opzioni::RiordinamentoCarte},
    };
    frmMenu& menu = frmMenu::Predefinita();
    for (const auto& c : casi) {
        QAction* voce = menu.*c.voce;
        SCOPED_TRACE(voce->text().toStdString());
        EXPECT_FALSE(tavolo->Carte().Opzioni.*c.opzione);
        voce->setChecked(true);
        EXPECT_TRUE(tavolo->Carte().Opzioni.*c.opzione);
        {
            const FinestraGiochi aperto;
            EXPECT_TRUE(aperto.Carte().Opzioni.*c.opzione);
        }
        voce->setChecked(false);
        EXPECT_FALSE(tavolo->Carte().Opzioni.*c.opzione);
    }
}

TEST_F(GiochiFinestra, UnaRichiestaSenzaRispostaLiberaLaManoDopoLAttesa)
{
    FinestraGiochi& t = *tavolo;
    t.Carte().Fase.Siede();
    t.Carte().Mani[0].Init(13, t.Carte().AreaMano.Larghezza, 0, t.Carte().InizioMano[0].X, t.Carte().InizioMano[0].Y);
    for (const int32_t numero : {11, 12, 13}) {
        const int32_t indice = t.Carte().ProssimaCarta;
        t.Carte().Mani[0].Aggiungi(numero, t.Carte().ProssimaCarta, t.Carte().imgCarta(indice));
    }
    for (const clsCarta& carta : t.Carte().Mani[0])
        Carte::Seleziona_Carta(t.Carte(), carta.Immagine()->Index());

    server.Aspetta(Client(1, 27, Esa("07000000 03 0B 0C 0D")));
    ASSERT_TRUE(Carte::ClickSfondo(t.Carte()));
    ASSERT_TRUE(AttendiCopione());
    EXPECT_TRUE(t.Carte().CarteDisattivate);

    // No answer: the hand is the user's again once the wait is over, and nothing was sent again.
    ASSERT_TRUE(AttendiFinche([&] { return !t.Carte().CarteDisattivate; }, 10000));
    EXPECT_EQ(t.cambi, (QList<bool>{true, false}));
    EXPECT_FALSE(server.ArrivaQualcosa(100));
}

} // namespace
