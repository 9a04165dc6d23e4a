// A table window built for its table on a logged-in client: it takes the work area, lays out its
// seats, stock and buttons at the screen's scale, writes its title and parameters, and asks the
// server for the table's state; the discard pile spread under the right button fits the window.
#include "table/frmBurraco.h"

#include "cards/ImmagineCarta.h"
#include "cards/superficie/SuperficieCarte.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/modGestione.h"
#include "platform/Finestre.h"
#include "table/MultiRowLabel.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/Superficie.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>

namespace {

struct Schermo
{
    const char* nome;
    QSize risoluzione;
    QRect area;
};

class FinestraTavolo : public AmbienteClient, public ::testing::WithParamInterface<Schermo>
{
protected:
    void SetUp() override
    {
        Finestre::ImpostaSchermoDiProva(GetParam().area, GetParam().risoluzione);
        AmbienteClient::SetUp();
        AccediComeMembro();
    }
    void TearDown() override
    {
        tavolo.reset();
        AmbienteClient::TearDown();
        Finestre::ImpostaSchermoDiProva({}, {});
    }

    // A table built as the slots build one: its variables, then the set-up; the set-up asks for the
    // table's state, which the script expects.
    frmBurraco& Apri(uint8_t giocatori, int16_t uscita, int16_t tempo, bool relax, int32_t pinelle, bool torneo)
    {
        tavolo = std::make_unique<frmBurraco>();
        tavolo->Carte().TempoMax = tempo;
        tavolo->Carte().NumeroGiocatori = giocatori;
        tavolo->PunteggioUscita = uscita;
        tavolo->Relax = relax;
        tavolo->PinelleInPalio = pinelle;
        tavolo->Carte().IDTavolo = 7;
        tavolo->SetTorneo(torneo);
        server.Aspetta(Client(1, 41, Esa("07000000")));
        tavolo->Inizializza();
        EXPECT_TRUE(AttendiCopione());
        return *tavolo;
    }

    std::unique_ptr<frmBurraco> tavolo;
};

TEST_P(FinestraTavolo, ASetUpWindowTakesTheWorkAreaAndIsReadyButNotYetShown)
{
    frmBurraco& t = Apri(4, 2005, 60, false, 300, false);
    EXPECT_TRUE(t.Pronto());
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(t.geometry(), GetParam().area);
    EXPECT_EQ(t.picTavolo()->size(), GetParam().area.size());
    EXPECT_TRUE(t.Carte().Fase.Osservatore());
    EXPECT_EQ(t.PostoChiesto(), -1);
    // Only the players' frames show, each at its waiting place with its seat's size.
    for (int luogo = 0; luogo < 4; ++luogo) {
        EXPECT_FALSE(t.fraPosto[size_t(luogo)]->isHidden()) << luogo;
        const PuntoTavolo attesa = t.Misure().AttesaPosto(luogo);
        EXPECT_EQ(t.fraPosto[size_t(luogo)]->pos(), t.picTavolo()->InPixel(QRectF(attesa.X, attesa.Y, 0, 0)).topLeft())
            << luogo;
    }
    // The stock: the twelve pictures that show, the front one twenty pixels left of and ten above
    // the place where the last one lies.
    for (int32_t i = 0; i < TavoloCarte::NumeroImmagini; ++i)
        EXPECT_EQ(t.Carte().imgCarta(i).Visible(), i % 10 == 0 || i == 107) << i;
    const PuntoTavolo mazzo = t.Misure().Mazzo();
    EXPECT_FLOAT_EQ(t.Carte().imgCarta(107).Left(), mazzo.X);
    EXPECT_FLOAT_EQ(t.Carte().imgCarta(107).Top(), mazzo.Y);
    EXPECT_FLOAT_EQ(t.Carte().imgCarta(100).Left(), mazzo.X);
    EXPECT_FLOAT_EQ(t.Carte().imgCarta(0).Left(), mazzo.X - 20 * 15);
    EXPECT_FLOAT_EQ(t.Carte().imgCarta(0).Top(), mazzo.Y - 10 * 15);
    EXPECT_FALSE(t.lblVediScarti->isHidden());
    EXPECT_FALSE(t.lblVediScarti->isEnabled());
    EXPECT_TRUE(t.cmdChiamaBot->isHidden());
    EXPECT_EQ(t.cmdChiamaBot->width(), 200);
    // However small the frames, the seat labels keep a readable size.
    for (int luogo = 0; luogo < 4; ++luogo)
        EXPECT_GE(t.EtichettePosti[size_t(luogo)]->Font().pointSizeF(), 6) << luogo;
}

TEST_P(FinestraTavolo, TheTitleStripAndTheInformationCarryTheTablesParameters)
{
    frmBurraco& t = Apri(4, 2005, 60, false, 300, false);
    const QString didascalia =
        modGestione::Formatta(QStringLiteral("Tavolo N° %d Connesso come %s"), {7, Generale::NickUtente});
    EXPECT_EQ(t.windowTitle(), didascalia);
    EXPECT_EQ(t.Titolo(),
              didascalia + QStringLiteral(" (") + DefScritte::frmBurraco::ChiusuraBurraco + QStringLiteral(" 2005 ") +
                  DefScritte::Generico::Turno + QStringLiteral(": 1 ") + DefScritte::Generico::Minuto +
                  QStringLiteral(" ") +
                  modGestione::Formatta(DefScritte::Generico::PuntiInPalio + QStringLiteral(": %d"), {300}) +
                  QStringLiteral(" ") + DefScritte::Generico::DaClassifica + QStringLiteral(")"));
    EXPECT_TRUE(t.txtInfo->toPlainText().startsWith(QString(DefScritte::Generico::TavoloN + QStringLiteral(" 7\n"))));
    EXPECT_EQ(t.picTitolo->geometry(), QRect(0, 0, GetParam().area.width() - 200, 18));
}

TEST_P(FinestraTavolo, ATournamentTableEndsItsTitleAfterTheTime)
{
    frmBurraco& t = Apri(2, 3, 30, true, 500, true);
    EXPECT_TRUE(t.Titolo().endsWith(QStringLiteral(": 30 ") + DefScritte::Generico::Secondi + QStringLiteral(")")));
    EXPECT_FALSE(t.Parametri().contains(DefScritte::Generico::NonClass));
    // A two-player table has two frames.
    EXPECT_FALSE(t.fraPosto[0]->isHidden());
    EXPECT_FALSE(t.fraPosto[1]->isHidden());
    EXPECT_TRUE(t.fraPosto[2]->isHidden());
    EXPECT_TRUE(t.fraPosto[3]->isHidden());
}

TEST_P(FinestraTavolo, TheMenuButtonAndTheChatPanelStandWhereTheScaleSays)
{
    frmBurraco& t = Apri(4, 3, 30, true, 0, false);
    const double sx = t.Misure().ScalaFinestra().X;
    const double sy = t.Misure().ScalaFinestra().Y;
    const int larghezza = GetParam().area.width();
    EXPECT_EQ(t.cmdMenu->geometry(), QRect(larghezza - 110, 20, 100, qRound(20 * sy)));
    EXPECT_EQ(t.imgChat->x(), 20);
    EXPECT_NEAR(t.imgChat->width(), 451 * sx / 1.5, 1);
    EXPECT_NEAR(t.imgChat->height(), 228 * sy / 1.44, 1);
    EXPECT_NEAR(t.imgChat->y() + t.imgChat->height(), GetParam().area.height() - 10, 1);
    EXPECT_FALSE(t.imgChat->isHidden());
    EXPECT_TRUE(t.imgChatInfo->isHidden());
    EXPECT_TRUE(t.imgTabChat->isHidden());
    EXPECT_TRUE(t.imgTabInfo->isHidden());
}

TEST_P(FinestraTavolo, EachWindowKeepsTheTintItWasOpenedWith)
{
    // The tint is chosen when a window is built: a darker choice made later shows only on the
    // windows opened after it, even though windows share their pictures.
    frmMenu& menu = frmMenu::Predefinita();
    menu.mnuOpzioniSfondoTipo[0]->setChecked(true);
    for (size_t i = 1; i < menu.mnuOpzioniSfondoTipo.size(); ++i)
        menu.mnuOpzioniSfondoTipo[i]->setChecked(false);
    frmBurraco& chiaro = Apri(4, 3, 30, true, 0, false);
    const QPoint mezzo(GetParam().area.width() / 2, GetParam().area.height() / 3);
    const QColor primo = chiaro.ImmagineFinestra().pixelColor(mezzo);
    auto vecchio = std::move(tavolo);
    menu.mnuOpzioniSfondoTipo[0]->setChecked(false);
    menu.mnuOpzioniSfondoTipo[3]->setChecked(true);
    frmBurraco& oliva = Apri(4, 3, 30, true, 0, false);
    menu.mnuOpzioniSfondoTipo[3]->setChecked(false);
    menu.mnuOpzioniSfondoTipo[0]->setChecked(true);
    EXPECT_EQ(vecchio->ImmagineFinestra().pixelColor(mezzo), primo);
    const QColor scuro = oliva.ImmagineFinestra().pixelColor(mezzo);
    // Almost covered by dark green: red 16, green 64 at alpha 240.
    EXPECT_LT(scuro.red(), 30);
    EXPECT_NEAR(scuro.green(), 64, 16);
    EXPECT_LT(scuro.lightness(), primo.lightness());
}

TEST_P(FinestraTavolo, WindowsOfOneTintShareOneClothAndPaintTheirLogoOverIt)
{
    Apri(4, 3, 30, true, 0, false);
    auto vecchio = std::move(tavolo);
    frmBurraco& t = Apri(4, 3, 30, true, 0, false);
    // One copy of the cloth and of the chat panel for every window of the size.
    EXPECT_EQ(t.ImmagineFinestra().constBits(), vecchio->ImmagineFinestra().constBits());
    EXPECT_EQ(std::as_const(*t.imgChat).Immagine().constBits(),
              std::as_const(*vecchio->imgChat).Immagine().constBits());
    // The logo lies in a picture of its own: the cloth under it with the logo drawn on, painted
    // by the surface over the cloth.
    const QRect logo = t.RiquadroLogo();
    ASSERT_FALSE(logo.isEmpty());
    EXPECT_TRUE(t.picTavolo()->rect().contains(logo));
    EXPECT_EQ(t.ImmagineLogo().size(), logo.size());
    EXPECT_NE(t.ImmagineLogo(), t.ImmagineFinestra().copy(logo));
    QImage dipinta(t.picTavolo()->size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter pittore(&dipinta);
        t.picTavolo()->Dipingi(pittore, t.picTavolo()->rect());
    }
    EXPECT_EQ(dipinta.copy(logo), t.ImmagineLogo());
}

// The right button held on the pile spreads it in one row from the pile's place, a quarter card
// apart; a pile too long for the window comes closer, a pixel at a time, until its row of steps,
// one a card, ends inside the window, so the newest card starts inside it. Its release stacks the
// pile again.
TEST_P(FinestraTavolo, ARightButtonHeldOnThePileSpreadsItInOneRowThatEndsInsideTheWindow)
{
    frmBurraco& t = Apri(4, 2005, 60, false, 300, false);
    t.show();
    SuperficieCarte& tela = *t.picTavolo();
    const double pixel = tela.TwipsPerPixelX();
    const double larghezza = tela.width() * pixel;
    const PuntoTavolo base = t.PosizioneScarto(0);
    ASSERT_LT(base.X, larghezza);
    const int32_t tanteChePassano = std::min(100, int32_t((larghezza - base.X) / t.Carte().SpazioH) + 10);
    ASSERT_GT(base.X + t.Carte().SpazioH * float(tanteChePassano), larghezza) << "a pile too long for the window";
    const struct
    {
        const char* nome;
        int32_t carte;
    } casi[] = {{"five cards", 5}, {"more than the window holds", tanteChePassano}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        t.Carte().ResetTavolo();
        for (int32_t n = 0; n < c.carte; ++n)
            t.Carte().Scarta(4, int16_t(1 + n % 54), 0);
        ASSERT_EQ(t.Carte().PilaScarti.Count(), c.carte);
        const ImmagineCarta& cima = *t.Carte().PilaScarti.Item(c.carte).Immagine();
        const QPoint punto = tela.InPixel(QRectF(cima.Left(), cima.Top(), cima.Width(), cima.Height())).center();
        QTest::mousePress(&tela, Qt::RightButton, {}, punto);

        const float passo = t.Carte().PilaScarti.Item(2).Immagine()->Left() - base.X;
        for (int32_t i = 1; i <= c.carte; ++i) {
            const ImmagineCarta& carta = *t.Carte().PilaScarti.Item(i).Immagine();
            EXPECT_NEAR(carta.Left(), base.X + passo * float(i - 1), 0.01) << i;
            EXPECT_EQ(carta.Top(), base.Y) << i;
        }
        if (base.X + t.Carte().SpazioH * float(c.carte) <= larghezza) {
            EXPECT_EQ(passo, t.Carte().SpazioH);
        } else {
            EXPECT_LT(passo, t.Carte().SpazioH);
            EXPECT_NEAR(std::fmod(t.Carte().SpazioH - passo, pixel), 0, 0.01) << "narrower by whole pixels";
            EXPECT_LE(base.X + passo * float(c.carte), larghezza);
            EXPECT_GT(base.X + (passo + pixel) * float(c.carte), larghezza) << "no closer than it must";
        }
        EXPECT_LT(cima.Left(), larghezza) << "the newest card starts inside the window";
        EXPECT_EQ(tela.CartaSotto(QPointF(cima.Left() + 1, cima.Top() + 1)), cima.Index()) << "and in front";

        QTest::mouseRelease(&tela, Qt::RightButton, {}, punto);
        for (int32_t i = 1; i <= c.carte; ++i)
            EXPECT_EQ(t.Carte().PilaScarti.Item(i).Immagine()->Left(), t.PosizioneScarto(i - 1).X) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Schermi, FinestraTavolo,
                         ::testing::Values(Schermo{"Largo", {1920, 1080}, {0, 0, 1920, 1080}},
                                           Schermo{"Quadrato", {1024, 768}, {0, 0, 1024, 768}},
                                           Schermo{"ConBarra", {1920, 1080}, {0, 40, 1920, 1040}},
                                           // Frames too small for any label: the fitting stops.
                                           Schermo{"Minuscolo", {320, 240}, {0, 0, 320, 240}}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

} // namespace
