// The table window's own menu and buttons on a set-up window of a logged-in client: the drawn menu
// under the menu button, each item's caption and action, the two panels, the per-seat switches, the
// chat abuse report for each kind of user, the call for a bot on the wire, the window buttons'
// pictures; and the card-size dialog's steps, limits and saving.
#include "cards/superficie/SuperficieCarte.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "common/Impostazioni.h"
#include "common/modGestione.h"
#include "platform/Colori.h"
#include "platform/Finestre.h"
#include "table/DimensioneCarte.h"
#include "table/MultiRowLabel.h"
#include "table/VociMenuTavolo.h"
#include "table/frmBurraco.h"
#include "table/frmDimCarte.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/FabbricaConfermeFinte.h"
#include "tests/table/ConfermaFinta.h"
#include "ui/Generale_Conferme.h"
#include "ui/Superficie.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace VociMenuTavolo;

// The plain decisions first.

TEST(VociMenuTavolo, TheAbuseReportRefusesGuestsAndTouristsAndAsksTheOthers)
{
    const struct
    {
        uint8_t tipo;
        bool conferma;
        const char* rifiuto;
    } casi[] = {
        {0, false, "Gli ospiti non possono fare segnalazioni.\r\nRegistrati gratuitamente su www.esempio.it"},
        {1, false, "Solo gli associati possono fare segnalazioni."},
        {2, true, ""},
        {3, true, ""},
        {5, true, ""},
    };
    for (const auto& c : casi) {
        const EsitoSegnalazione esito = Segnalazione(c.tipo, QStringLiteral("www.esempio.it"));
        EXPECT_EQ(esito.conferma, c.conferma) << int(c.tipo);
        EXPECT_EQ(esito.rifiuto, QString::fromUtf8(c.rifiuto)) << int(c.tipo);
    }
}

TEST(VociMenuTavolo, TheBoxHangsFromTheButtonsRightEdgeAndIsNeverNarrowerThanIt)
{
    const QRect pulsante(1170, 20, 100, 24);
    // Captions narrower than the button: the button's width plus the two margins.
    const int strette = LarghezzaVoci(60, pulsante.width());
    EXPECT_EQ(strette, 100);
    EXPECT_EQ(RiquadroMenu(pulsante, strette, 200), QRect(1150, 42, 120, 220));
    const int larghe = LarghezzaVoci(180, pulsante.width());
    EXPECT_EQ(RiquadroMenu(pulsante, larghe, 200), QRect(1070, 42, 200, 220));
    EXPECT_EQ(PosizioneVoce(0, 16), QPoint(10, 10));
    EXPECT_EQ(PosizioneVoce(8, 16), QPoint(10, 10 + 8 * 21));
}

// From a start, presses of "+" (positive) or "-" (negative) and the hundredths reached after each.
struct CasoScala
{
    const char* nome;
    float inizio;
    int premute;
    std::vector<int> dopo;
};

TEST(DimensioneCarte, StepsAreExactAndStopAtTheEnds)
{
    const CasoScala casi[] = {
        {"dal_predefinito_su", 0.70f, 13, {75, 80, 85, 90, 95, 100, 105, 110, 115, 120, 125, 130, 130}},
        {"dal_predefinito_giu", 0.70f, -11, {65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 20}},
        // An offset from the settings file stays until its last step meets the end.
        {"fuori_passo_su", 0.69f, 13, {74, 79, 84, 89, 94, 99, 104, 109, 114, 119, 124, 129, 130}},
        {"fuori_passo_giu", 0.69f, -11, {64, 59, 54, 49, 44, 39, 34, 29, 24, 20, 20}},
        {"fuori_misura", 7.5f, -1, {125}},
        {"non_numero", std::numeric_limits<float>::quiet_NaN(), 1, {25}},
    };
    for (const CasoScala& c : casi) {
        SCOPED_TRACE(c.nome);
        DimensioneCarte::Scelta scelta(c.inizio);
        for (size_t i = 0; i < c.dopo.size(); ++i) {
            const int prima = scelta.Centesimi();
            const bool mosso = c.premute > 0 ? scelta.Aumenta() : scelta.Diminuisci();
            EXPECT_EQ(scelta.Centesimi(), c.dopo[i]) << "press " << i + 1;
            EXPECT_EQ(mosso, prima != c.dopo[i]) << "press " << i + 1;
        }
    }
}

TEST(DimensioneCarte, TheScreenFactorAndThePreviewCard)
{
    EXPECT_DOUBLE_EQ(DimensioneCarte::FattoreSchermo(1280, true), 1.0);
    EXPECT_DOUBLE_EQ(DimensioneCarte::FattoreSchermo(1024, false), 1.0);
    EXPECT_DOUBLE_EQ(DimensioneCarte::FattoreSchermo(1920, true), 1.5);
    EXPECT_EQ(DimensioneCarte::Esempio(70, 1.0), QSize(70, 98));
    EXPECT_EQ(DimensioneCarte::Esempio(130, 1.5), QSize(195, 273));
    EXPECT_EQ(DimensioneCarte::Esempio(69, 1366 / 1280.0), QSize(73, 102));
}

// A table set up in slot 0, as the slots open one, with its own menu instance.
class MenuTavolo : public AmbienteClient
{
protected:
    void SetUp() override
    {
        Finestre::ImpostaSchermoDiProva(QRect(0, 0, 1280, 984), QSize(1280, 1024));
        AmbienteClient::SetUp();
        AccediComeMembro();
        Generale::FabbricaConferme::Registra(&fabbrica);
        tavolo = std::make_unique<frmBurraco>();
        tavolo->Carte().TempoMax = 30;
        tavolo->Carte().NumeroGiocatori = 4;
        tavolo->Carte().IDTavolo = 7;
        Generale::IDTavoli[0] = 7;
        Generale::FinestreTavolo[0] = tavolo.get();
        server.Aspetta(Client(1, 41, Esa("07000000")));
        tavolo->Inizializza();
        ASSERT_TRUE(AttendiCopione());
        tavolo->show();
        tipoUtente_ = Generale::TipoUtente;
    }
    void TearDown() override
    {
        Generale::TipoUtente = tipoUtente_;
        for (const QPointer<ConfermaFinta>& domanda : domande)
            delete domanda.data();
        Generale::FabbricaConferme::Registra(nullptr);
        delete Generale::MenuTavolo[0];
        tavolo.reset();
        Generale::AzzeraTavoli();
        AmbienteClient::TearDown();
        Finestre::ImpostaSchermoDiProva({}, {});
    }

    frmBurraco& t() { return *tavolo; }
    frmMenu& MenuProprio() { return *Generale::MenuTavolo[0]; }
    void Menu() { emit t().cmdMenu->Click(); }
    void Scegli(int voce)
    {
        ASSERT_LT(size_t(voce), t().lblMenuItem.size());
        QLabel* etichetta = t().lblMenuItem[size_t(voce)];
        QTest::mouseClick(etichetta, Qt::LeftButton, {}, QPoint(2, etichetta->height() / 2));
    }
    QString Didascalia(int voce) const { return tavolo->lblMenuItem[size_t(voce)]->text(); }
    void Siedi(int dove, const QString& chi)
    {
        t().AggiungiGiocatore(static_cast<int16_t>(dove), chi, 12, 255, 0, 0x40, 0, 0, QString());
    }

    std::unique_ptr<frmBurraco> tavolo;
    std::vector<QPointer<ConfermaFinta>> domande;
    FabbricaConfermeFinte<ConfermaFinta> fabbrica{domande};

private:
    uint8_t tipoUtente_ = 0;
};

TEST_F(MenuTavolo, TheFirstOpeningMakesTheNineItemsUnderTheButtonAndTheButtonClosesThem)
{
    ASSERT_EQ(t().lblMenuItem.size(), 1u);
    EXPECT_FALSE(t().MenuAperto());
    Menu();
    ASSERT_TRUE(t().MenuAperto());
    ASSERT_EQ(t().lblMenuItem.size(), size_t(NumeroVoci));
    const QRect pulsante = t().cmdMenu->geometry();
    const QRect box = t().picFakeMenu->geometry();
    EXPECT_EQ(box.right(), pulsante.right());
    EXPECT_EQ(box.top(), pulsante.bottom() + 1 - 2);
    EXPECT_GE(box.width(), pulsante.width() + 20);
    int piuLarga = 0;
    for (int i = 0; i < NumeroVoci; ++i) {
        QLabel* voce = t().lblMenuItem[size_t(i)];
        EXPECT_EQ(voce->text(), DidascalieIniziali()[size_t(i)]) << i;
        EXPECT_EQ(voce->textFormat(), Qt::PlainText) << i;
        EXPECT_FALSE(voce->isHidden()) << i;
        EXPECT_EQ(voce->pos(), PosizioneVoce(i, t().lblMenuItem[0]->height())) << i;
        piuLarga = std::max(piuLarga, QFontMetrics(t().picFakeMenu->font()).horizontalAdvance(voce->text()));
    }
    EXPECT_EQ(box.width(), std::max(piuLarga, pulsante.width()) + 20);
    EXPECT_EQ(box.height(), t().lblMenuItem[8]->geometry().bottom() + 1 - 10 + 20);

    // The item under the mouse alone is highlighted.
    t().lblMenuItem_MouseMove(3);
    t().lblMenuItem_MouseMove(5);
    for (int i = 0; i < NumeroVoci; ++i) {
        QLabel* voce = t().lblMenuItem[size_t(i)];
        EXPECT_EQ(voce->autoFillBackground(), i == 5) << i;
    }
    EXPECT_EQ(t().lblMenuItem[5]->palette().color(QPalette::Window), Colori::DaRGB(modGestione::ColoreChiaro));

    Menu();
    EXPECT_FALSE(t().MenuAperto());
    // A click on the bare table closes it too, and the next opening shows no highlight.
    Menu();
    QTest::mouseClick(t().picTavolo(), Qt::LeftButton, {}, QPoint(t().picTavolo()->width() / 2, 60));
    EXPECT_FALSE(t().MenuAperto());
    Menu();
    EXPECT_EQ(t().lblMenuItem.size(), size_t(NumeroVoci));
    for (QLabel* voce : t().lblMenuItem)
        EXPECT_FALSE(voce->autoFillBackground());
}

TEST_F(MenuTavolo, EachSwitchItemOffersTheOppositeOfWhatItJustSet)
{
    Menu();
    // The observers' chat switch of the table's own menu.
    ASSERT_FALSE(MenuProprio().mnuGiocatoriChatO->isChecked());
    Scegli(ChatOspiti);
    EXPECT_FALSE(t().MenuAperto());
    EXPECT_TRUE(MenuProprio().mnuGiocatoriChatO->isChecked());
    EXPECT_EQ(Didascalia(ChatOspiti), QStringLiteral("Attiva chat agli ospiti"));
    Menu();
    Scegli(ChatOspiti);
    EXPECT_FALSE(MenuProprio().mnuGiocatoriChatO->isChecked());
    EXPECT_EQ(Didascalia(ChatOspiti), QStringLiteral("Blocca chat agli ospiti"));

    // The chat panel alone, with the label under it saying the same; the information panel stays.
    const bool infoVisibile = !t().imgChatInfo->isHidden();
    Menu();
    Scegli(Chat);
    EXPECT_TRUE(t().imgChat->isHidden());
    EXPECT_FALSE(t().ChatVisibile());
    EXPECT_EQ(t().lblNoChat->text(), QStringLiteral("Mostra chat"));
    EXPECT_EQ(Didascalia(Chat), QStringLiteral("Mostra chat"));
    EXPECT_EQ(!t().imgChatInfo->isHidden(), infoVisibile);
    // Typing on the table starts no line in a hidden chat.
    t().txtChatOut->clear();
    QTest::keyClick(&t(), Qt::Key_A);
    EXPECT_TRUE(t().txtChatOut->text().isEmpty());
    Menu();
    Scegli(Chat);
    EXPECT_FALSE(t().imgChat->isHidden());
    EXPECT_EQ(Didascalia(Chat), QStringLiteral("Nascondi chat"));
    EXPECT_EQ(t().lblNoChat->text(), DefScritte::Generico::NascondiChat);
    QTest::keyClick(&t(), Qt::Key_A);
    EXPECT_EQ(t().txtChatOut->text(), QStringLiteral("A"));
    t().txtChatOut->clear();
    // Hidden by another way, the item says so at the next opening.
    t().MostraChat(false);
    Menu();
    EXPECT_EQ(Didascalia(Chat), QStringLiteral("Mostra chat"));
    Menu();

    // The table points: hidden, shown again by a points update, and the item shows them again.
    t().MostraPunti(true);
    Menu();
    Scegli(PuntiTerra);
    EXPECT_TRUE(t().lblPunti[0]->isHidden() && t().lblPunti[1]->isHidden());
    EXPECT_EQ(Didascalia(PuntiTerra), QStringLiteral("Mostra punti a terra"));
    t().MostraPunti(true);
    Menu();
    EXPECT_EQ(Didascalia(PuntiTerra), QStringLiteral("Mostra punti a terra"));
    Scegli(PuntiTerra);
    EXPECT_FALSE(t().lblPunti[0]->isHidden() || t().lblPunti[1]->isHidden());
    EXPECT_EQ(Didascalia(PuntiTerra), QStringLiteral("Nascondi punti a terra"));

    // The score in the seat labels.
    Siedi(1, QStringLiteral("anna"));
    t().Carte().Fase.ManoIniziata();
    t().RefreshLabel();
    const QString conPunti = t().EtichettePosti[1]->Caption();
    Menu();
    Scegli(Punteggio);
    EXPECT_EQ(Didascalia(Punteggio), QStringLiteral("Mostra punteggio"));
    EXPECT_NE(t().EtichettePosti[1]->Caption(), conPunti);
    EXPECT_FALSE(t().EtichettePosti[1]->Caption().contains(QStringLiteral("Punti")));
    Menu();
    Scegli(Punteggio);
    EXPECT_EQ(Didascalia(Punteggio), QStringLiteral("Nascondi punteggio"));
    EXPECT_EQ(t().EtichettePosti[1]->Caption(), conPunti);
}

TEST_F(MenuTavolo, ThePanelsTakeTheBoxUntilTheMenuButtonIsClickedAgain)
{
    Siedi(0, QStringLiteral("<b>anna</b>"));
    Menu();
    Scegli(Presenti);
    ASSERT_TRUE(t().MenuAperto());
    for (QLabel* voce : t().lblMenuItem)
        EXPECT_TRUE(voce->isHidden());
    EXPECT_FALSE(t().lblOsservatori->isHidden());
    EXPECT_EQ(t().lblOsservatori->textFormat(), Qt::PlainText);
    EXPECT_TRUE(t().lblOsservatori->text().contains(QStringLiteral("<b>anna</b>")));
    EXPECT_EQ(t().lblOsservatori->pos(), QPoint(10, 10));
    const QRect box = t().picFakeMenu->geometry();
    EXPECT_EQ(box.right(), t().cmdMenu->geometry().right());
    EXPECT_EQ(box.height(), t().lblOsservatori->height() + 20);
    EXPECT_GE(box.width(), t().cmdMenu->width() + 20);

    Menu();
    EXPECT_FALSE(t().MenuAperto());
    Menu();
    EXPECT_TRUE(t().lblOsservatori->isHidden());
    for (int i = 0; i < NumeroVoci; ++i)
        EXPECT_FALSE(t().lblMenuItem[size_t(i)]->isHidden()) << i;

    Scegli(Parametri);
    EXPECT_FALSE(t().lblParametri->isHidden());
    EXPECT_EQ(t().lblParametri->text(), t().Parametri());
    EXPECT_EQ(t().picFakeMenu->width(), t().lblParametri->width() + 20);
}

TEST_F(MenuTavolo, EverySeatedPlayerButTheUserHasAChatAndAnAvatarSwitch)
{
    Siedi(0, Generale::NickUtente);
    Siedi(2, QStringLiteral("carla"));
    Menu();
    // The seated nicks are on the table's own switches.
    EXPECT_EQ(MenuProprio().mnuGiocatoriChatG[3]->text(), QStringLiteral("carla"));
    EXPECT_TRUE(MenuProprio().mnuGiocatoriChatG[3]->isVisible());
    EXPECT_EQ(MenuProprio().mnuGiocatoriAvatarG[3]->text(), QStringLiteral("carla"));
    EXPECT_TRUE(MenuProprio().mnuGiocatoriAvatarG[3]->isVisible());
    ASSERT_EQ(t().lblMenuItem.size(), size_t(NumeroVoci + 2));
    EXPECT_EQ(Didascalia(NumeroVoci), QStringLiteral("Disattiva chat di carla"));
    EXPECT_EQ(Didascalia(NumeroVoci + 1), QStringLiteral("Nascondi avatar di carla"));
    Scegli(NumeroVoci);
    EXPECT_TRUE(MenuProprio().mnuGiocatoriChatG[3]->isChecked());
    Menu();
    EXPECT_EQ(Didascalia(NumeroVoci), QStringLiteral("Riattiva chat di carla"));
    Scegli(NumeroVoci + 1);
    EXPECT_TRUE(MenuProprio().mnuGiocatoriAvatarG[3]->isChecked());
    Menu();
    EXPECT_EQ(Didascalia(NumeroVoci + 1), QStringLiteral("Mostra avatar di carla"));
}

TEST_F(MenuTavolo, TheLastItemLeavesAsTheLeaveButtonDoes)
{
    Menu();
    Scegli(VociMenuTavolo::Esci);
    EXPECT_TRUE(t().InUscita());
    EXPECT_TRUE(Generale::flgChiudiTavolo[0]);
    EXPECT_TRUE(t().isHidden());
}

TEST_F(MenuTavolo, TheAbuseReportRefusesAGuestAndATouristAndAsksAPlayer)
{
    const struct
    {
        uint8_t tipo;
        QString rifiuto;
    } casi[] = {
        {0, QStringLiteral("Gli ospiti non possono fare segnalazioni.\r\nRegistrati gratuitamente su ") +
                modGestione::Homepage},
        {1, QStringLiteral("Solo gli associati possono fare segnalazioni.")},
        {2, QString()},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(int(c.tipo));
        Generale::TipoUtente = c.tipo;
        const qsizetype primaMessaggi = TestiMessaggi().size();
        const size_t primaDomande = domande.size();
        // The link under the chat and the menu item do the same.
        QTest::mouseClick(t().lblSegnala, Qt::LeftButton, {}, QPoint(2, 2));
        Menu();
        Scegli(VociMenuTavolo::Segnala);
        if (c.rifiuto.isEmpty()) {
            ASSERT_EQ(domande.size(), primaDomande + 2);
            EXPECT_EQ(domande.back()->tipo, static_cast<int>(TipoRichiesta::Segnalazione));
            EXPECT_EQ(domande.back()->valori, QVariantList{7});
            EXPECT_EQ(TestiMessaggi().size(), primaMessaggi);
        } else {
            EXPECT_EQ(domande.size(), primaDomande);
            const QStringList testi = TestiMessaggi();
            ASSERT_EQ(testi.size(), primaMessaggi + 2);
            EXPECT_EQ(testi.back(), c.rifiuto);
        }
    }
}

TEST_F(MenuTavolo, EveryClickOnTheBotButtonHidesItAndAsksForABot)
{
    // The table state of anna at seat 1, the user at seat 0 and dario at seat 3, no hand: per player
    // games 12, no title, no abandons, kind 2 with the chat on, no level, no seniority, then the
    // nick, no cards, the seat, no pozzetto, no avatar; both teams at 0 with no pozzetto and no
    // melds, no discards, no turn, hand 0, game 0, nobody in turn, no time spent, not drawn.
    const auto giocatore = [](const char* nick, const char* posto) {
        return Esa("0C FF 00 42 00 00") + Campo(nick) + Esa("00") + Esa(posto) + Esa("00") + Campo("");
    };
    const QByteArray stato = Esa("03") + giocatore("anna", "01") + giocatore("Ludovica", "00") +
                             giocatore("dario", "03") + Esa("0000 00 00  0000 00 00  00  00 0000 00000000 00  0000 00");
    const struct
    {
        const char* nome;
        std::function<void()> riapri; // shows the button again with the same seats
    } casi[] = {
        {"shown again as it was", [this] { t().cmdChiamaBot->show(); }},
        {"the table state rebuilt with the same three", [this, &stato] { server.Invia(Server(57, stato, 7)); }},
        {"the same player up and seated again",
         [this] {
             t().RimuoviGiocatore(1, false);
             Siedi(1, QStringLiteral("anna"));
         }},
    };
    // Three seated, the user's partner's seat free.
    Siedi(1, QStringLiteral("anna"));
    Siedi(3, QStringLiteral("dario"));
    Siedi(0, Generale::NickUtente);
    // Length 12, room 1, action 101, table 7.
    const QByteArray chiamata = Esa("0C000000 0100 6500 07000000");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_FALSE(t().cmdChiamaBot->isHidden());
        for (int clic = 1; clic <= 2; ++clic) {
            SCOPED_TRACE(clic);
            server.PrendiRicevuti();
            server.Aspetta(chiamata);
            QTest::mouseClick(t().cmdChiamaBot, Qt::LeftButton);
            EXPECT_TRUE(t().cmdChiamaBot->isHidden());
            ASSERT_TRUE(AttendiCopione());
            // The keep-alive the lobby sends every ten seconds may arrive beside the call.
            EXPECT_EQ(server.PrendiRicevuti().replace(Wire::Saluto, QByteArray()), chiamata);
            if (clic == 1) {
                c.riapri();
                ASSERT_TRUE(AttendiFinche([this] { return !t().cmdChiamaBot->isHidden() && !t().Aprendo(); }));
            }
        }
        t().cmdChiamaBot->show();
    }
}

TEST_F(MenuTavolo, TheWindowButtonsShowThePressedPictureWhileHeld)
{
    const QImage su = t().cmdMinimize->pixmap().toImage();
    QTest::mousePress(t().cmdMinimize, Qt::RightButton);
    const QImage giu = t().cmdMinimize->pixmap().toImage();
    EXPECT_NE(giu, su);
    QTest::mouseRelease(t().cmdMinimize, Qt::RightButton);
    EXPECT_EQ(t().cmdMinimize->pixmap().toImage(), su);
    EXPECT_FALSE(t().isMinimized());
    QTest::mouseClick(t().cmdMinimize, Qt::LeftButton);
    EXPECT_TRUE(t().isMinimized());

    const QImage chiusoSu = t().cmdTerminate->pixmap().toImage();
    QTest::mousePress(t().cmdTerminate, Qt::LeftButton);
    EXPECT_NE(t().cmdTerminate->pixmap().toImage(), chiusoSu);
}

// The card-size dialog on the program's screen.
class DimCarte : public AmbienteClient
{
protected:
    void SetUp() override
    {
        Finestre::ImpostaSchermoDiProva(QRect(0, 0, 1280, 984), QSize(1280, 1024));
        AmbienteClient::SetUp();
        // As the user meets it: the program started, its cards loaded, the user in the lobby.
        AccediComeMembro();
        scala_ = modGestione::ScalaCarte;
        modGestione::ScalaCarte = 0.70f;
    }
    void TearDown() override
    {
        if (frmDimCarte* aperta = frmDimCarte::Aperta())
            delete aperta;
        QDir(Impostazioni::FileImpostazioni()).removeRecursively();
        modGestione::ScalaCarte = scala_;
        AmbienteClient::TearDown();
        Finestre::ImpostaSchermoDiProva({}, {});
    }

    static QByteArray File()
    {
        QFile file(Impostazioni::FileImpostazioni());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    float scala_ = 0;
};

TEST_F(DimCarte, ThePreviewGrowsAndShrinksByStepsAndStopsAtTheEnds)
{
    // The options menu's item opens the program's one dialog.
    frmMenu::Predefinita().mnuOpzioniDimCarte->trigger();
    ASSERT_NE(frmDimCarte::Aperta(), nullptr);
    frmDimCarte& d = *frmDimCarte::Aperta();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(&frmDimCarte::Mostra(), &d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Orsavalle - Dimensiona carte"));
    const double f = d.FattoreSchermo();
    EXPECT_DOUBLE_EQ(f, 1280 / 1024.0);
    EXPECT_EQ(d.size(), QSize(int(400 * f), int(300 * f)));
    const auto controlla = [&](int centesimi) {
        const QSize atteso = DimensioneCarte::Esempio(centesimi, f);
        EXPECT_EQ(d.picEsempio->size(), atteso) << centesimi;
        EXPECT_EQ(d.picEsempio->x(), (d.width() - atteso.width()) / 2) << centesimi;
        EXPECT_EQ(d.picEsempio->y(), 120);
    };
    controlla(70);
    for (int i = 0; i < 12; ++i)
        emit d.cmdAumenta->Click();
    EXPECT_FLOAT_EQ(d.ScalaScelta(), 1.30f);
    controlla(130);
    emit d.cmdAumenta->Click();
    EXPECT_FLOAT_EQ(d.ScalaScelta(), 1.30f);
    for (int i = 0; i < 25; ++i)
        emit d.cmdDiminuisci->Click();
    EXPECT_FLOAT_EQ(d.ScalaScelta(), 0.20f);
    controlla(20);

    // Nothing chosen here reaches the program until it is saved; closing forgets it.
    EXPECT_FLOAT_EQ(modGestione::ScalaCarte, 0.70f);
    emit d.cmdCancella->Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmDimCarte::Aperta(), nullptr);
    EXPECT_FLOAT_EQ(modGestione::ScalaCarte, 0.70f);
    EXPECT_FALSE(File().contains("DimCarteIni"));
}

TEST_F(DimCarte, SaveWritesTheSizeAndSaysSoOnlyWhenTheFileTookIt)
{
    frmDimCarte* d = &frmDimCarte::Mostra();
    emit d->cmdDiminuisci->Click();
    emit d->cmdSalva->Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmDimCarte::Aperta(), nullptr);
    EXPECT_FLOAT_EQ(modGestione::ScalaCarte, 0.65f);
    EXPECT_TRUE(File().contains("DimCarteIni=65\r\n"));
    ASSERT_FALSE(TestiMessaggi().isEmpty());
    EXPECT_EQ(TestiMessaggi().back(), QStringLiteral("Impostazioni salvate"));

    // A settings file that cannot be written: the size is in use, the user hears it was not saved.
    QFile::remove(Impostazioni::FileImpostazioni());
    ASSERT_TRUE(QDir().mkpath(Impostazioni::FileImpostazioni()));
    const qsizetype prima = TestiMessaggi().size();
    d = &frmDimCarte::Mostra();
    emit d->cmdAumenta->Click();
    emit d->cmdAumenta->Click();
    emit d->cmdSalva->Click();
    EXPECT_FLOAT_EQ(modGestione::ScalaCarte, 0.75f);
    const QStringList testi = TestiMessaggi();
    ASSERT_EQ(testi.size(), prima + 1);
    EXPECT_NE(testi.back(), QStringLiteral("Impostazioni salvate"));
    EXPECT_TRUE(testi.back().startsWith(QStringLiteral("Impossibile salvare le impostazioni")))
        << qPrintable(testi.back());
}

} // namespace
