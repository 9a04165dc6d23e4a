// The lobby window's furniture as a player meets it: the menu bar and its open marks, the two
// counters, the new-mail mark across repaints and menus, the server clock, the membership
// reminder, dragging by the top band, the minimise and close pictures, the keep-alive switch on
// activation and deactivation, the tutorial page once per run and what the unload leaves behind.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Istruzioni.h"
#include "common/ServiziLobby.h"
#include "common/ServiziPrincipali.h"
#include "common/modGestione.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/window/PartiLobby.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "platform/Percorsi.h"
#include "protocol/Generale_Ricezione.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Messaggi.h"
#include "ui/colMsgBox.h"
#include "ui/colUrgenti.h"
#include "ui/frmMenu.h"
#include "ui/frmMsgBox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The login window as the lobby sees it: its window, and the keep-alive switch.
class PrincipaleFinto : public ServiziPrincipali
{
public:
    // Both connection calls have empty bodies, so a lobby action that goes through this interface
    // stops here without touching any link.
    void ChiudiSferanza() override {}
    void RiconnettiSferanza(uint8_t, const QString&) override {}
    // A real widget rather than null, because the unload test minimises it and then checks whether
    // the lobby has brought it back.
    QWidget* Finestra() override { return &finestra; }
    // Each call adds an entry, so comparing the whole vector checks the number of calls as well as
    // the values.
    void ImpostaAggiornaLista(bool acceso) override { timer.push_back(acceso); }

    QWidget finestra;
    std::vector<bool> timer;
};

// Records the argument of each list check; the unload test expects exactly one call, with false.
class ElenchiFinti : public ElenchiLobby
{
public:
    void CheckAggiornamento(bool controlla) override { controlli.push_back(controlla); }
    std::vector<bool> controlli;
};

// Tells the orange of drawn text and marks from the rest by ranges: red above 200, green 71 to
// 129, blue below 80. So (255, 100, 0) counts, while white and pure yellow fail on their green of
// 255.
bool Arancio(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) > 70 && qGreen(p) < 130 && qBlue(p) < 80;
}

// Adds one for each orange pixel of the surface's picture. Smoothed edges may fall outside the
// colour ranges, so tests compare the count with zero and never with an exact figure.
int PixelArancio(Superficie* s)
{
    const QImage& i = s->Immagine();
    int n = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            n += Arancio(i.pixel(x, y));
    return n;
}

// Gives each test a newly loaded lobby with fake services behind it. Much of the state is static
// and outlives the window, so it is set before the load and put back afterwards; otherwise one
// test's marks and session would reach the next.
class Arredi : public ::testing::Test
{
protected:
    // State, services and screen all come before Carica, since the load already uses them: the
    // counters it writes depend on the current room, and a test checks their text straight after
    // it.
    void SetUp() override
    {
        Generale::DimFontBase = 10;
        Generale::DimFontChat = 10;
        StatoSessione::Azzera();
        StatoSessione::LoginAccettato();
        Generale::flgAperturaTavolo = false;
        Generale::StanzaCorrente = 1;
        Generale::NickUtente = QStringLiteral("Mario");
        PartiLobby::Registra(nullptr);
        // The menu marks, the timer code and the tutorial flag live in this static record and
        // survive the window, so only this assignment clears what an earlier test left.
        frmListaUtenti::Arredi() = {};
        ServiziPrincipali::Registra(&principale);
        ArrediLobby::Registra(&arredi);
        ElenchiLobby::Registra(&elenchi);
        Finestre::ImpostaSchermoDiProva(QRect(0, 0, 1024, 768), QSize(1024, 768));
        frmMenu::ScaricaPredefinita();
        arredi.Carica();
        lobby = frmListaUtenti::Istanza();
        // A fatal failure here skips the test body, but TearDown still runs; it deletes through
        // Istanza, and deleting null does nothing.
        ASSERT_NE(lobby, nullptr);
    }
    // Windows go first and services last: unloading the lobby calls the registered parts and
    // lists, so they must still be there while it closes. The fakes are members of the fixture, so
    // they are unregistered before it is destroyed.
    void TearDown() override
    {
        StatoSessione::Azzera();
        Generale::CodaUrgenti().ScartaInAttesa();
        for (clsUrgenti* voce : Generale::CodaUrgenti().NewEnum())
            if (voce->Finestra)
                voce->Finestra->close();
        Generale::CodaMsgBox().Azzera();
        frmMsgBox::ChiudiPredefinita();
        // Menus are top-level popups. One left open by a test that stopped early would still be on
        // screen for the next, so they are all hidden here.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMenu*>(w))
                w->hide();
        delete frmListaUtenti::Istanza();
        frmMenu::ScaricaPredefinita();
        // Deferred deletes normally wait for an event loop to run them; asking for this event type
        // by name carries them out now, while the services are still registered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ArrediLobby::Registra(nullptr);
        ElenchiLobby::Registra(nullptr);
        ServiziPrincipali::Registra(nullptr);
        PartiLobby::Registra(nullptr);
        Finestre::ImpostaSchermoDiProva({}, {});
        StatoSessione::LogOut();
        Generale::flgIstruzioniCaricate = false;
        Generale::TipoUtente = 0;
        Generale::StanzaCorrente = 1;
        Generale::OraServer = QTime();
    }

    // The lobby activated from another window of the program, and the program coming back to the
    // front with the lobby as it was left: the window system activates the lobby all the same.
    void Attiva()
    {
        // The event to the other window is what makes this an activation from within the program;
        // without it the lobby sees only its own return, as in TornaDaAltroProgramma.
        Evento(&altra, QEvent::WindowActivate);
        Evento(QEvent::WindowActivate);
    }
    void TornaDaAltroProgramma()
    {
        Evento(QEvent::WindowDeactivate);
        Evento(QEvent::WindowActivate);
    }
    void Disattiva() { Evento(QEvent::WindowDeactivate); }
    void Evento(QEvent::Type tipo) { Evento(lobby, tipo); }
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and its handling is finished when this returns.
    static void Evento(QWidget* finestra, QEvent::Type tipo)
    {
        QEvent e(tipo);
        QCoreApplication::sendEvent(finestra, &e);
    }
    // The global position is worked out from the widget's place at the moment of sending. Once a
    // drag has moved the window by (40, 15), the same local point gives a global one that much
    // further on. `pulsante` is the button that changed, `tenuti` those still held: a move passes
    // NoButton for the first, a release for the second.
    void Mouse(QWidget* w, QEvent::Type tipo, Qt::MouseButton pulsante, Qt::MouseButtons tenuti, QPoint p)
    {
        QMouseEvent e(tipo, QPointF(p), QPointF(w->mapToGlobal(p)), pulsante, tenuti, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    // Collects the texts of the messages on screen in queue order; entries that have no window are
    // left out.
    static QList<QString> Messaggi()
    {
        QList<QString> elenco;
        for (clsUrgenti* voce : Generale::CodaMsgBox().NewEnum())
            if (voce->Finestra)
                elenco.push_back(voce->Finestra->lblTesto->text());
        return elenco;
    }
    void Clic(Superficie* figura) { QTest::mouseClick(figura, Qt::LeftButton, {}, QPoint(5, 5)); }
    // Returns the first visible of the four menus, or null if none is open. Two open at once would
    // be reported as one.
    QMenu* Aperto() const
    {
        frmMenu& m = frmMenu::Predefinita();
        for (QMenu* menu : {m.mnuOpzioni, m.mnuStrumenti, m.mnuClassifica, m.mnuMail})
            if (menu->isVisible())
                return menu;
        return nullptr;
    }

    PrincipaleFinto principale;
    QWidget altra; // another window of the program
    ArrediFinestraLobby arredi;
    ElenchiFinti elenchi;
    // Not owned by the fixture: closing the lobby destroys it, so a test that closes and reloads
    // must take the new pointer from Istanza.
    frmListaUtenti* lobby = nullptr;
};

// Menu bar

TEST_F(Arredi, MenuSiApronoSottoLaFiguraEIlSegnoSiChiudeComeDaRegola)
{
    lobby->show();
    frmMenu& m = frmMenu::Predefinita();
    const struct
    {
        Superficie* figura;
        QMenu* menu;
    } barra[] = {{lobby->imgMnuOpzioni, m.mnuOpzioni},
                 {lobby->imgMnuStrumenti, m.mnuStrumenti},
                 {lobby->imgMnuClassifica, m.mnuClassifica},
                 {lobby->imgMnuMail, m.mnuMail}};
    for (const auto& [figura, menu] : barra) {
        SCOPED_TRACE(figura->objectName().toStdString());
        // The click has to return with the menu still on screen, which the checks below rely on; a
        // menu run in a loop of its own would hold the test here.
        Clic(figura);
        ASSERT_EQ(Aperto(), menu);
        // The menu's top left corner meets the picture's bottom left one: a picture at (10, 20)
        // and 30 high puts it at (10, 50) in the window, then mapped to the screen.
        EXPECT_EQ(menu->pos(), lobby->mapToGlobal(QPoint(figura->x(), figura->y() + figura->height())));
        EXPECT_EQ(figura->BackColor(), modGestione::ColoreTesto) << "evidenziata mentre il menu e' aperto";
        // An item chosen: the menu closes and the item clears the marks.
        menu->hide();
        EXPECT_EQ(figura->BackColor(), modGestione::ColoreSfondo);
        // Hiding the menu restores the background but keeps the open mark. This call stands for
        // the chosen item, which clears the mark; without it the next click would count as closing
        // the menu.
        ServiziLobby::Attuali().ResettaMenu();
        Clic(figura);
        EXPECT_EQ(Aperto(), menu) << "dopo una voce scelta il menu si riapre subito";
        menu->hide();

        // Dismissed: the next click only clears the mark, the one after opens again.
        Clic(figura);
        EXPECT_EQ(Aperto(), nullptr);
        Clic(figura);
        EXPECT_EQ(Aperto(), menu);
        menu->hide();
        ServiziLobby::Attuali().ResettaMenu();
    }

    // Dismissed, then another picture: that one opens at once, and only it stays marked.
    Clic(lobby->imgMnuOpzioni);
    m.mnuOpzioni->hide();
    Clic(lobby->imgMnuMail);
    EXPECT_EQ(Aperto(), m.mnuMail);
    m.mnuMail->hide();
    // Clicking the mail picture took the mark away from the options and set its own, which is why
    // the options open at the first click below although they were dismissed.
    EXPECT_FALSE(frmListaUtenti::Arredi().flgMenuOpzioni);
    EXPECT_TRUE(frmListaUtenti::Arredi().flgMenuMessaggi);
    Clic(lobby->imgMnuOpzioni);
    EXPECT_EQ(Aperto(), m.mnuOpzioni);
    m.mnuOpzioni->hide();
}

TEST_F(Arredi, SegnoNuovaPostaRestaDopoRidisegnoEMenu)
{
    lobby->show();
    EXPECT_EQ(PixelArancio(lobby->imgMnuMail), 0);
    ServiziLobby::Attuali().SetNuoviMessaggi(true);
    EXPECT_GT(PixelArancio(lobby->imgMnuMail), 0);
    // repaint draws immediately, without waiting for the event loop, so the check that follows
    // already sees the new picture.
    lobby->repaint();
    EXPECT_GT(PixelArancio(lobby->imgMnuMail), 0) << "un ridisegno lo lascia";

    // The mail menu opened and closed, and another menu opened over it.
    Clic(lobby->imgMnuMail);
    ASSERT_EQ(Aperto(), frmMenu::Predefinita().mnuMail);
    EXPECT_GT(PixelArancio(lobby->imgMnuMail), 0);
    frmMenu::Predefinita().mnuMail->hide();
    EXPECT_GT(PixelArancio(lobby->imgMnuMail), 0) << "aprire e chiudere il menu lo lascia";
    Clic(lobby->imgMnuOpzioni);
    frmMenu::Predefinita().mnuOpzioni->hide();
    EXPECT_GT(PixelArancio(lobby->imgMnuMail), 0);
    for (Superficie* s : {lobby->imgMnuOpzioni, lobby->imgMnuStrumenti, lobby->imgMnuClassifica})
        EXPECT_EQ(PixelArancio(s), 0) << s->objectName().toStdString();

    ServiziLobby::Attuali().SetNuoviMessaggi(false);
    EXPECT_EQ(PixelArancio(lobby->imgMnuMail), 0);
    // With the marks cleared, the mail menu opens and closes once more, which redraws its picture
    // in both states and shows that the orange does not come back with a later redraw.
    ServiziLobby::Attuali().ResettaMenu();
    Clic(lobby->imgMnuMail);
    frmMenu::Predefinita().mnuMail->hide();
    EXPECT_EQ(PixelArancio(lobby->imgMnuMail), 0);
}

// Counters

TEST_F(Arredi, ContatoriMostranoIlConteggioDelMessaggio)
{
    const QString aperti = DefScritte::frmListaUtenti::ListaTavAperti;
    const QString connessi = DefScritte::dichiaro::UtentiConnessi;
    // The load writes both counters.
    EXPECT_EQ(lobby->picTavoliOccupati->accessibleName(), QStringLiteral("Benvenuto a"));
    EXPECT_EQ(lobby->picUtentiConnessi->accessibleName(), connessi + QStringLiteral(" (1)"));
    EXPECT_GT(PixelArancio(lobby->picTavoliOccupati), 0);
    EXPECT_GT(PixelArancio(lobby->picUtentiConnessi), 0);

    // Room 1 shows the welcome text whatever the count, so 0 and 17 read the same. The other rooms
    // show the title with the count in brackets, zero included.
    const struct
    {
        int16_t stanza;
        int32_t quanti;
        QString atteso;
    } tavoli[] = {
        {1, 0, QStringLiteral("Benvenuto a")},   {1, 17, QStringLiteral("Benvenuto a")},
        {3, 0, aperti + QStringLiteral(" (0)")}, {3, 12, aperti + QStringLiteral(" (12)")},
        {6, 1, aperti + QStringLiteral(" (1)")},
    };
    for (const auto& c : tavoli) {
        Generale::StanzaCorrente = c.stanza;
        lobby->SetTavoli(c.quanti);
        EXPECT_EQ(lobby->picTavoliOccupati->accessibleName(), c.atteso) << c.stanza << " " << c.quanti;
    }
    // The count is printed as it comes, with no lower limit: -1 gives "(-1)".
    for (int32_t quanti : {0, 270, -1}) {
        lobby->SetConnessi(quanti);
        EXPECT_EQ(lobby->picUtentiConnessi->accessibleName(), connessi + QStringLiteral(" (%1)").arg(quanti));
    }
    // A repaint of a counter shows only the new text over the window's picture.
    lobby->picUtentiConnessi->SetBackColor(0x00FF00);
    lobby->SetConnessi(5);
    const QImage& i = lobby->picUtentiConnessi->Immagine();
    EXPECT_EQ(i.pixel(0, 0) & 0xFFFFFF,
              lobby->Immagine().pixel(lobby->picUtentiConnessi->x(), lobby->picUtentiConnessi->y()) & 0xFFFFFF);
}

// Clock and membership reminder

TEST_F(Arredi, OrologioSiRidisegnaSoloAlCambioDelMinuto)
{
    Superficie* ora = lobby->picOraServer;
    lobby->picSfondoTornei->show();
    Generale::OraServer = QTime(9, 5, 10);
    ServiziLobby::Attuali().AggiornaOrario();
    EXPECT_EQ(ora->accessibleName(), QStringLiteral("Ore 09:05"));
    EXPECT_GT(PixelArancio(ora), 0);

    // Clearing the drawing makes a redraw visible: from 09:05:10 to 09:05:50 the text would be the
    // same, so only the missing orange proves that nothing was drawn. At 09:06:00 it returns.
    ora->Cls();
    Generale::OraServer = QTime(9, 5, 50);
    ServiziLobby::Attuali().AggiornaOrario();
    EXPECT_EQ(PixelArancio(ora), 0) << "lo stesso minuto non ridisegna";
    Generale::OraServer = QTime(9, 6, 0);
    ServiziLobby::Attuali().AggiornaOrario();
    EXPECT_EQ(ora->accessibleName(), QStringLiteral("Ore 09:06"));
    EXPECT_GT(PixelArancio(ora), 0);
}

TEST_F(Arredi, PulsanteAssociatiPerTipoEPromemoriaDiRinnovo)
{
    // A child of a hidden window is never visible, so without showing the lobby the check for a
    // hidden button would pass whatever SetPulsanti did.
    lobby->show();
    Generale::TipoUtente = 3;
    ServiziLobby::Attuali().SetPulsanti();
    EXPECT_FALSE(lobby->cmdAssociati->isVisible()) << "un socio non lo vede prima del promemoria";
    ServiziLobby::Attuali().MostraAssociati();
    EXPECT_TRUE(lobby->cmdAssociati->isVisible());

    // A tourist who buys membership keeps the button.
    lobby->cmdAssociati->hide();
    Generale::TipoUtente = 1;
    ServiziLobby::Attuali().SetPulsanti();
    EXPECT_TRUE(lobby->cmdAssociati->isVisible());
    // Only keeping the button is checked here: it is already showing from type 1 when the type
    // becomes 2.
    Generale::TipoUtente = 2;
    ServiziLobby::Attuali().SetPulsanti();
    EXPECT_TRUE(lobby->cmdAssociati->isVisible());
}

TEST_F(Arredi, PromemoriaEAcquistoDalServerMostranoIlPulsante)
{
    lobby->show();
    Generale::TipoUtente = 3;
    ServiziLobby::Attuali().SetPulsanti();
    // Notice 2 is another reminder; only notice 1, the renewal, shows the button.
    Generale::LeggiPac(Server(200, QByteArray("\x02\x00", 2)));
    EXPECT_FALSE(lobby->cmdAssociati->isVisible());
    Generale::LeggiPac(Server(200, QByteArray("\x01\x00", 2)));
    EXPECT_TRUE(lobby->cmdAssociati->isVisible());

    // A guest buys membership (50 spent): the button stays, now for the renewal.
    lobby->cmdAssociati->hide();
    Generale::TipoUtente = 0;
    ServiziLobby::Attuali().SetPulsanti();
    ASSERT_TRUE(lobby->cmdAssociati->isVisible());
    // The bytes 32 00 00 00 are 0x32, the 50 spent. Reading the packet also changes the user type
    // from 0 to 2, with no further call to SetPulsanti by the test.
    Generale::LeggiPac(Server(165, QByteArray("\x32\x00\x00\x00", 4)));
    EXPECT_EQ(Generale::TipoUtente, 2);
    EXPECT_TRUE(lobby->cmdAssociati->isVisible());
}

// Dragging, minimise and close pictures, focus of the parameters box

TEST_F(Arredi, SiTrascinaSoloColSinistroNellaFasciaAlta)
{
    lobby->show();
    // The band is 65 units high, scaled to the window and cut to whole pixels: at a ratio of 1 it
    // ends at 65, so y 63 drags and y 67 does not. The two pixels on each side keep the cases
    // clear of the rounding.
    const int fascia = int(lobby->RapportoY * 65);
    const struct
    {
        Qt::MouseButton pulsante;
        int y;
        bool sposta;
    } casi[] = {{Qt::LeftButton, 5, true},
                {Qt::LeftButton, fascia - 2, true},
                {Qt::LeftButton, fascia + 2, false},
                {Qt::RightButton, 5, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.y);
        // Read again for each case, because the two that drag leave the window (40, 15) further
        // on.
        const QPoint prima = lobby->pos();
        const QPoint p(300, c.y);
        Mouse(lobby, QEvent::MouseButtonPress, c.pulsante, c.pulsante, p);
        Mouse(lobby, QEvent::MouseMove, Qt::NoButton, c.pulsante, p + QPoint(40, 15));
        Mouse(lobby, QEvent::MouseButtonRelease, c.pulsante, Qt::NoButton, p + QPoint(40, 15));
        EXPECT_EQ(lobby->pos(), c.sposta ? prima + QPoint(40, 15) : prima);
        // Holds for the refused cases too: whatever the press did, no drag may be left pending
        // after the release.
        EXPECT_FALSE(frmListaUtenti::Arredi().flgTrascina);
    }
    // A move with no button held after the release does not drag.
    const QPoint prima = lobby->pos();
    Mouse(lobby, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(350, 30));
    EXPECT_EQ(lobby->pos(), prima);
}

TEST_F(Arredi, RiduciEChiudiCambianoFiguraEAlClicRiduce)
{
    lobby->show();
    for (auto [figura, nome] :
         {std::pair{lobby->cmdMinimize, "riduci.gif"}, std::pair{lobby->cmdTerminate, "chiudi.gif"}}) {
        SCOPED_TRACE(nome);
        // The path is built with backslashes and passed through Risolvi to get one that can be
        // loaded here.
        const QImage giu(
            Percorsi::Risolvi(DefScritte::PercorsoPulsanti + QStringLiteral("down\\") + QLatin1String(nome)));
        const QImage su(Percorsi::Risolvi(DefScritte::PercorsoPulsanti + QStringLiteral("up\\") + QLatin1String(nome)));
        // Without these two checks a picture that failed to load, or two equal pictures, would
        // make the comparisons below meaningless.
        ASSERT_FALSE(giu.isNull());
        ASSERT_NE(giu, su);
        QTest::mousePress(figura, Qt::RightButton, {}, QPoint(3, 3));
        // QImage equality also compares the pixel format, and a picture that has been through a
        // pixmap may have another one, so it is converted to the file's format first.
        EXPECT_EQ(figura->pixmap().toImage().convertToFormat(giu.format()), giu);
        QTest::mouseRelease(figura, Qt::RightButton, {}, QPoint(3, 3));
        EXPECT_EQ(figura->pixmap().toImage().convertToFormat(su.format()), su);
    }
    EXPECT_FALSE(lobby->isMinimized()) << "il tasto destro non riduce";
    QTest::mouseClick(lobby->cmdTerminate, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(lobby->isMinimized());
    QTest::mouseClick(lobby->cmdMinimize, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(lobby->isMinimized());
}

TEST_F(Arredi, CasellaParametriPassaIlFuocoAllaListaTavoli)
{
    lobby->show();
    lobby->activateWindow();
    // hasFocus is true only in the active window, so the test cannot go on until the lobby really
    // is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(lobby));
    lobby->grdLista->show();
    lobby->txtParam->setFocus();
    EXPECT_TRUE(lobby->grdLista->hasFocus());
    lobby->grdLista->hide();
    // The focus goes elsewhere first, so that giving it to the parameters box is a real change;
    // hiding the focused list may already have moved it somewhere.
    lobby->txtOut->setFocus();
    lobby->txtParam->setFocus();
    EXPECT_TRUE(lobby->txtParam->hasFocus()) << "con la lista nascosta il fuoco resta";
}

// Keep-alive switch, activation, tutorial, unload

TEST_F(Arredi, TimerDellaListaSoloSenzaRiconnessioneNeChiusura)
{
    // A null step leaves the session logged in, the one case where the timer goes on. The other
    // five each put the session in a state that keeps it off, and all six are tried with three
    // codes.
    const struct
    {
        void (*passaggio)();
        bool acceso;
    } casi[] = {{nullptr, true},
                {&StatoSessione::InizioRiconnessione, false},
                {&StatoSessione::ChiusuraRichiesta, false},
                {&StatoSessione::UscitaDalPortale, false},
                {&StatoSessione::InizioChiusuraFinale, false},
                {&StatoSessione::InizioAggiornamento, false}};
    for (int32_t codice : {-1, -2, -3}) {
        for (const auto& c : casi) {
            principale.timer.clear();
            if (c.passaggio)
                c.passaggio();
            ServiziLobby::Attuali().SetTimerLista(codice);
            // Back to the logged-in session of the fixture.
            StatoSessione::Azzera();
            StatoSessione::LoginAccettato();
            EXPECT_EQ(principale.timer, std::vector<bool>{c.acceso}) << codice;
            // The code is stored even when the timer is refused.
            EXPECT_EQ(frmListaUtenti::Arredi().CodiceTimer, codice);
        }
    }
}

TEST_F(Arredi, AttivazioneAggiornaLeListeEAccendeIlTimer)
{
    // The activation refreshes the lists through the refresh picture's Click signal, so counting
    // those signals counts the refreshes.
    QSignalSpy aggiorna(lobby->cmdAggiorna, &Superficie::Click);
    lobby->show();
    // Showing the window may already have activated it, so both records are emptied before
    // counting begins.
    aggiorna.clear();
    principale.timer.clear();

    // A shutdown under way: nothing.
    StatoSessione::ChiusuraRichiesta();
    // Zero is a marker: activation sets -3 and deactivation -2, so a zero still there afterwards
    // proves that neither happened.
    frmListaUtenti::Arredi().CodiceTimer = 0;
    lobby->tmrTutorial->stop();
    Attiva();
    EXPECT_EQ(aggiorna.count(), 0);
    EXPECT_EQ(frmListaUtenti::Arredi().CodiceTimer, 0);
    EXPECT_FALSE(lobby->tmrTutorial->isActive());
    // Logged in again, with no shutdown under way.
    StatoSessione::LoginAccettato();

    Attiva();
    EXPECT_EQ(aggiorna.count(), 1);
    EXPECT_EQ(frmListaUtenti::Arredi().CodiceTimer, -3);
    // One entry for both activations so far: the one during the shutdown never reached the switch.
    EXPECT_EQ(principale.timer, std::vector<bool>{true});
    EXPECT_TRUE(lobby->isVisible());
    Disattiva();
    EXPECT_EQ(frmListaUtenti::Arredi().CodiceTimer, -2);

    // Back from another program to the lobby as it was left: no activation of the lobby's own.
    TornaDaAltroProgramma();
    EXPECT_EQ(aggiorna.count(), 1);
    // The -2 comes from the deactivation inside the helper; a full activation would have replaced
    // it with -3.
    EXPECT_EQ(frmListaUtenti::Arredi().CodiceTimer, -2);
    // A window of the program in between: the lobby's activation again.
    Attiva();
    EXPECT_EQ(aggiorna.count(), 2);
    EXPECT_EQ(frmListaUtenti::Arredi().CodiceTimer, -3);

    // A public table being opened from the table options: the lists stay, once.
    Generale::flgAperturaTavolo = true;
    // The flag holds back a single refresh and the activation lowers it, so the count stays at 2
    // here and reaches 3 at the next one. The timer code is still set to -3.
    Attiva();
    EXPECT_EQ(aggiorna.count(), 2);
    EXPECT_FALSE(Generale::flgAperturaTavolo);
    EXPECT_EQ(frmListaUtenti::Arredi().CodiceTimer, -3);
    Attiva();
    EXPECT_EQ(aggiorna.count(), 3);

    // Not logged in: the lobby hides itself, and the rest goes on.
    StatoSessione::LogOut();
    Attiva();
    EXPECT_FALSE(lobby->isVisible());
    EXPECT_EQ(aggiorna.count(), 4);
}

TEST_F(Arredi, TutorialUnaVoltaPerEsecuzione)
{
    // The page and its loaded mark are set by hand, so the expected message is this text; TearDown
    // lowers the mark again.
    Generale::PagineIstruzioni[0] = QStringLiteral("Benvenuto nella sala");
    Generale::flgIstruzioniCaricate = true;
    frmMenu::Predefinita().mnuOpzioniTutorial->setChecked(false);
    EXPECT_EQ(lobby->tmrTutorial->interval(), 1000);
    EXPECT_FALSE(lobby->tmrTutorial->isActive());

    Attiva();
    ASSERT_TRUE(lobby->tmrTutorial->isActive());
    EXPECT_TRUE(Messaggi().isEmpty()) << "non prima del secondo";
    // The timer needs one second; the five are only an upper limit for a slow machine, as the wait
    // ends once the message appears.
    EXPECT_TRUE(QTest::qWaitFor([] { return !Messaggi().isEmpty(); }, 5000));
    EXPECT_EQ(Messaggi(), QList<QString>{QStringLiteral("Benvenuto nella sala")});
    EXPECT_FALSE(lobby->tmrTutorial->isActive());

    Disattiva();
    Attiva();
    EXPECT_FALSE(lobby->tmrTutorial->isActive()) << "riattivare non la ripete";

    // Log-out and login: a new window, the same run.
    QPointer<frmListaUtenti> vecchia = lobby;
    lobby->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(vecchia.isNull());
    arredi.Carica();
    lobby = frmListaUtenti::Istanza();
    Attiva();
    // Unlike SetUp, this reload does not reset the static record, so the mark of the tutorial
    // already shown is still there.
    EXPECT_FALSE(lobby->tmrTutorial->isActive());
}

TEST_F(Arredi, TutorialDisattivatoSegnaComunqueMostrato)
{
    Generale::PagineIstruzioni[0] = QStringLiteral("Benvenuto nella sala");
    Generale::flgIstruzioniCaricate = true;
    frmMenu::Predefinita().mnuOpzioniTutorial->setChecked(true);
    Attiva();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !lobby->tmrTutorial->isActive(); }, 5000));
    EXPECT_TRUE(frmListaUtenti::Arredi().flgTutorialMostrato);
    EXPECT_TRUE(Messaggi().isEmpty());
    // Switching the tutorial back on does not bring the page up in the same run, since the shown
    // mark is already set.
    frmMenu::Predefinita().mnuOpzioniTutorial->setChecked(false);
    Attiva();
    EXPECT_FALSE(lobby->tmrTutorial->isActive());
}

TEST_F(Arredi, ScaricoRilasciaEPortaAvantiLaFinestraDiLogin)
{
    // The first round unloads in a normal session and must restore the login window; the second
    // unloads during a shutdown and must leave it minimised.
    for (bool chiusura : {false, true}) {
        SCOPED_TRACE(chiusura);
        // Both parts write to one list, so the comparison below also fixes their order: rooms
        // cleared first, then icons released.
        struct PartiScaricate final : PartiLobby
        {
            void AzzeraStanze(frmListaUtenti&) override { fatti.push_back("stanze"); }
            void RilasciaIcone() override { fatti.push_back("icone"); }
            std::vector<std::string> fatti;
        } parti;
        std::vector<std::string>& fatti = parti.fatti;
        PartiLobby::Registra(&parti);
        elenchi.controlli.clear();
        principale.finestra.showMinimized();
        frmListaUtenti::Arredi().flgMenuMessaggi = true;

        if (chiusura)
            StatoSessione::ChiusuraRichiesta();
        QPointer<frmListaUtenti> vecchia = lobby;
        lobby->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Only after the window is gone, because the unload has to see the shutdown state; the
        // reload at the end of the round then starts from a logged-in session.
        StatoSessione::LoginAccettato();
        EXPECT_TRUE(vecchia.isNull());
        EXPECT_EQ(fatti, (std::vector<std::string>{"stanze", "icone"}));
        EXPECT_EQ(elenchi.controlli, std::vector<bool>{false});
        EXPECT_EQ(principale.finestra.isMinimized(), chiusura) << "solo fuori dalla chiusura torna avanti";
        EXPECT_TRUE(frmListaUtenti::Arredi().flgMenuMessaggi) << "i segni dei menu sopravvivono allo scarico";

        principale.finestra.hide();
        // `parti` ends with this round, so it is unregistered before the next load could call it.
        // The reload also leaves a lobby for the second round and for TearDown.
        PartiLobby::Registra(nullptr);
        arredi.Carica();
        lobby = frmListaUtenti::Istanza();
    }
}

// The program's lobby of a member logged in, on a real link: what its activation sends.
class AttivazioneCollegata : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        AccediInQuiete();
        // A failed assertion inside a called function returns only from that function, so the
        // failure has to be looked for here before the lobby is used.
        if (HasFatalFailure())
            return;
        f = frmListaUtenti::Istanza();
        ASSERT_NE(f, nullptr);
    }
    void TearDown() override
    {
        // The table window goes before the client is taken down; it is null if the test stopped
        // before creating it, and deleting null does nothing.
        delete tavolo;
        AmbienteClient::TearDown();
    }

    // The room's users (one) and tables (12: 4 seats 3 seated; 34: 2 seats 1 seated) from the
    // server, after which the refresh mark is down: any later refresh would send its requests.
    void ListeDellaSala3()
    {
        server.Aspetta(Client(3, 46, Campo("Zoe")));
        server.Aspetta(Client(3, 14, Esa("0C000000")));
        server.Invia(Server(78, Esa("01000000 5A6F6500 02 02 00 00 00 00 00")));
        // Numbers are written low byte first: after the count of 2, 0C000000 is table 12, then 03
        // seated and 04 seats; 22000000 is table 34, with 01 and 02.
        server.Invia(Server(77, Esa("02000000 02 0C000000 03 04 00 0000 02 22000000 01 02 00 0000")));
        ASSERT_TRUE(AttendiCopione());
        ASSERT_TRUE(AttendiFinche([this] { return !f->Tavoli->flgControllaAggiornamento; }));
    }
    // Searches everything the server has received for either of the two refresh requests, so
    // callers empty that store first with PrendiRicevuti, or an old request would count as new.
    bool Rinfresco() const
    {
        const QByteArray arrivati = server.Ricevuti();
        return arrivati.contains(Client(3, 43, Esa("02"))) || arrivati.contains(Client(3, 42));
    }
    // A click on row `riga` of the tables grid, in its first column.
    void ScegliRiga(int32_t riga) const
    {
        const ModelloGriglia& g = f->grdLista->Modello();
        // Adds up the heights of the rows above the wanted one, row 0 included, then goes two
        // pixels into it: with rows 20 high, row 2 is clicked at 1 + 40 + 2 = 43. The tables start
        // at row 1, so the second is row 2.
        int y = 1;
        for (int32_t r = 0; r < riga; ++r)
            y += g.RowHeight(r);
        QTest::mouseClick(f->grdLista->viewport(), Qt::LeftButton, {}, QPoint(3, y + 2));
    }
    // A real activation by the window system, waited for, unlike the events that the other fixture
    // sends by hand.
    static void Attiva(QWidget* finestra)
    {
        finestra->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
    }

    frmListaUtenti* f = nullptr;
    QWidget* tavolo = nullptr;
};

TEST_F(AttivazioneCollegata, SoloUnaFinestraDelProgrammaPrimaDellaLobbyNeRinfrescaLeListe)
{
    // Into room 3, whose lists arrive; the user picks the second table.
    server.Invia(Server(148, Esa("0300 02 00000000")));
    ASSERT_TRUE(AttendiFinche([] { return Generale::StanzaCorrente == 3; }));
    ListeDellaSala3();
    // The click on the second table must make the client ask for table 34, 22 in hexadecimal.
    server.Aspetta(Client(3, 14, Esa("22000000")));
    ScegliRiga(2);
    ASSERT_TRUE(AttendiCopione());
    ASSERT_EQ(f->Tavoli->TavoloSelezionato, 34);

    // Another window of the program (a table window) was active: back in the lobby, the lists are
    // asked for again.
    tavolo = new QWidget;
    tavolo->setWindowTitle(QStringLiteral("Tavolo"));
    tavolo->show();
    Attiva(tavolo);
    // Emptied after the table window is active and before the lobby is, so what Rinfresco finds
    // can only come from the lobby's return.
    server.PrendiRicevuti();
    Attiva(f);
    ASSERT_TRUE(AttendiFinche([this] { return Rinfresco(); }));
    // The refresh is answered in full and the table picked again, so the last part starts with
    // table 34 selected and no refresh pending.
    ListeDellaSala3();
    server.Aspetta(Client(3, 14, Esa("22000000")));
    ScegliRiga(2);
    ASSERT_TRUE(AttendiCopione());
    ASSERT_EQ(f->Tavoli->TavoloSelezionato, 34);

    // The program goes behind another one and comes back with the lobby as it was left: nothing is
    // asked, and the table picked stays picked.
    server.PrendiRicevuti();
    // Leaves the program with no active window and activates no other one in between, which is the
    // difference from the table window above.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QApplication::setActiveWindow(f);
    ASSERT_EQ(QApplication::activeWindow(), f);
    // A request that must not come cannot be waited for, so a wrong one is given 300 milliseconds
    // to reach the server before the check.
    Attendi(300);
    EXPECT_FALSE(Rinfresco()) << server.Ricevuti().toHex(' ').toStdString();
    EXPECT_EQ(f->Tavoli->TavoloSelezionato, 34);
    EXPECT_EQ(f->grdLista->Modello().Row(), 2);
}

} // namespace
