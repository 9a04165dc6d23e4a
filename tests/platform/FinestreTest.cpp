/*
 * Exercises the window helpers on real widgets: screen measures, borderless windows, owned and
 * modal display, placing beside another window and bringing to the front with or without focus.
 * Modal display blocks until the window is hidden or destroyed, so those tests arm a timer first
 * and act from inside the wait. One test installs a check that applies to later calls as well and
 * has to remove it before it ends.
 */
#include "platform/Finestre.h"

#include "platform/Errore.h"
#include "tests/support/ErroriAttesi.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Finestre, MisureDelloSchermo)
{
    // The headless screen: 800 x 800 at 96 dots per inch.
    EXPECT_DOUBLE_EQ(Finestre::TwipsPerPixelX(), 15.0);
    // A twip is 1/1440 of an inch, so at 96 dots per inch one pixel is 1440 / 96 = 15 twips.
    EXPECT_DOUBLE_EQ(Finestre::TwipsPerPixelY(), 15.0);
    EXPECT_EQ(Finestre::PuntiPerPolliceX(), 96);
    EXPECT_EQ(Finestre::Risoluzione(), QSize(800, 800));
    EXPECT_EQ(Finestre::AreaDiLavoro().size(), QSize(800, 800));
}

TEST(Finestre, SenzaBordoEFuoriDallaBarraApplicazioni)
{
    QWidget finestra;
    Finestre::ImpostaSenzaBordo(&finestra, false);
    EXPECT_TRUE(finestra.windowFlags() & Qt::FramelessWindowHint);
    // The window type is several bits wide and is compared whole; the frameless hint is one flag
    // and is tested with a mask. The second argument decides the type: false gives a tool window,
    // true an ordinary one.
    EXPECT_EQ(finestra.windowType(), Qt::Tool);
    Finestre::ImpostaSenzaBordo(&finestra, true);
    EXPECT_EQ(finestra.windowType(), Qt::Window);
}

TEST(Finestre, UnaFinestraConProprietarioRestaDiPrimoLivello)
{
    QWidget proprietario;
    proprietario.show();
    // Showing it with an owner makes it the owner's child, so the owner's destructor deletes it
    // and no delete is needed here.
    QPointer<QWidget> finestra = new QWidget;
    Finestre::ImpostaSenzaBordo(finestra, false);
    Finestre::Visualizza(finestra, false, &proprietario);
    EXPECT_EQ(finestra->parentWidget(), &proprietario);
    // A widget that gets a parent normally becomes a part embedded in it, so the parent alone does
    // not prove that this is still a separate window.
    EXPECT_TRUE(finestra->isWindow());
    EXPECT_TRUE(finestra->isVisible());
}

TEST(Finestre, LaFinestraModaleTornaQuandoSiChiude)
{
    QWidget finestra;
    bool modaleMentreAperta = false;
    // Armed before the modal call, which returns only after the hide() below; the timer fires
    // inside that wait.
    QTimer::singleShot(50, [&] {
        modaleMentreAperta = finestra.windowModality() == Qt::ApplicationModal && finestra.isVisible();
        // Asked to come forward while modal, it stays modal and on screen.
        Finestre::Visualizza(&finestra, false, nullptr);
        modaleMentreAperta = modaleMentreAperta && finestra.isVisible();
        finestra.hide();
    });
    Finestre::Visualizza(&finestra, true, nullptr);
    EXPECT_TRUE(modaleMentreAperta);
    EXPECT_FALSE(finestra.isVisible());
    // The modality is put back on return, so a later plain show does not block the other windows.
    EXPECT_EQ(finestra.windowModality(), Qt::NonModal);
}

TEST(Finestre, LaFinestraModaleDistruttaNonBloccaLAttesa)
{
    QPointer<QWidget> finestra = new QWidget;
    // Deletes the window while the modal call is still waiting on it. The QPointer turns null by
    // itself, and the call has to return without touching the dead widget.
    QTimer::singleShot(30, [&] { delete finestra; });
    Finestre::Visualizza(finestra, true, nullptr);
    EXPECT_TRUE(finestra.isNull());
}

TEST(Finestre, LaVerificaPuoFallireEUnaFinestraMancanteEErrore91)
{
    EXPECT_EQ(NumeroErrore([] { Finestre::Visualizza(nullptr, false, nullptr); }), Errori::OggettoNonImpostato);
    EXPECT_EQ(NumeroErrore([] { Finestre::Nascondi(nullptr); }), Errori::OggettoNonImpostato);
    QWidget finestra;
    // The check gets the window and whether it is about to be shown. Throwing from it stops the
    // call before anything appears, as the visibility test below confirms.
    Finestre::ImpostaVerifica([](QWidget*, bool mostra) {
        if (mostra)
            throw ErroreVB::Standard(Errori::NonModaleConModaleAperta);
    });
    EXPECT_EQ(NumeroErrore([&] { Finestre::Visualizza(&finestra, false, nullptr); }), Errori::NonModaleConModaleAperta);
    EXPECT_FALSE(finestra.isVisible());
    // The check stays installed beyond this test, so it is emptied here; otherwise later tests
    // could not show a window.
    Finestre::ImpostaVerifica({});
}

TEST(Finestre, PortareDavantiRipristinaUnaFinestraRidotta)
{
    QWidget finestra;
    // Starts from a minimised window, so that coming to the front has to restore it as well as
    // raise it.
    finestra.showMinimized();
    Finestre::PortaDavanti(&finestra);
    EXPECT_FALSE(finestra.isMinimized());
    EXPECT_TRUE(finestra.isVisible());
}

// A window of 300 x 150 beside another, 10 px away, on a work area that starts below a 40 px
// panel: the side each room allows, centred on the other window and moved in where the area
// ends; with no room anywhere the window stays whole on the area, on the roomiest side.
TEST(Finestre, AccantoAUnaFinestraDentroLAreaDiLavoro)
{
    const QSize dimensione(300, 150);
    const struct
    {
        const char* nome;
        // Rectangles are x, y, width, height. First case: the neighbour ends at 710 + 500 = 1210,
        // plus the gap of 10 gives x 1220, and y is 400 + (300 - 150) / 2 = 475.
        QRect area, vicina;
        // At the limit, 1100 + 510 + 10 = 1620 and 1620 + 300 = 1920 just fits. One pixel more
        // ends at 1921, so the window goes left, to 1100 - 10 - 300 = 790.
        QPoint atteso;
        // True only for the last case. The widest room is the 120 px above, yet 150 + 10 are
        // needed: y would be 120 - 10 - 150 = -40, is moved to 0, and the window then covers the
        // neighbour's top 30 px.
        bool copre;
    } casi[] = {
        {"room on the right", {0, 40, 1920, 1040}, {710, 400, 500, 300}, {1220, 475}, false},
        {"the right edge exactly", {0, 40, 1920, 1040}, {1100, 400, 510, 300}, {1620, 475}, false},
        {"one pixel short on the right: left", {0, 40, 1920, 1040}, {1100, 400, 511, 300}, {790, 475}, false},
        {"room on neither side: below", {0, 40, 1024, 728}, {212, 249, 600, 300}, {362, 559}, false},
        {"room only above", {0, 40, 1024, 728}, {212, 400, 600, 300}, {362, 240}, false},
        {"a tall window beside a short area's top: moved down into it",
         {0, 40, 1920, 1040},
         {710, 0, 500, 100},
         {1220, 40},
         false},
        {"an area with its origin elsewhere", {1920, 0, 1280, 984}, {2310, 342, 500, 300}, {2820, 417}, false},
        {"no room anywhere: the roomiest side, whole on the area",
         {0, 0, 800, 560},
         {80, 120, 640, 400},
         {250, 0},
         true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QPoint dove = Finestre::Accanto(dimensione, c.vicina, c.area, 10);
        EXPECT_EQ(dove, c.atteso);
        const QRect finestra(dove, dimensione);
        EXPECT_TRUE(c.area.contains(finestra)) << finestra.x() << "," << finestra.y();
        EXPECT_EQ(finestra.intersects(c.vicina), c.copre);
    }
}

TEST(Finestre, PortareDavantiSenzaAttivareLasciaLaTastieraAllaFinestraAttiva)
{
    QWidget attiva;
    attiva.show();
    attiva.activateWindow();
    // Activation arrives through events, so it is polled for up to 100 x 10 ms; the assertion
    // after the loop stops the test if it never came.
    for (int i = 0; i < 100 && QApplication::activeWindow() != &attiva; ++i)
        QTest::qWait(10);
    ASSERT_EQ(QApplication::activeWindow(), &attiva);

    // On screen: it comes forward and the active window stays active.
    QWidget davanti;
    davanti.show();
    // Showing the second window may have taken the activation, so it is handed back before the
    // call under test.
    attiva.activateWindow();
    for (int i = 0; i < 100 && QApplication::activeWindow() != &attiva; ++i)
        QTest::qWait(10);
    Finestre::PortaDavantiSenzaAttivare(&davanti);
    // Delivers pending activation changes first; without this a stolen focus could go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(davanti.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &attiva);
    EXPECT_FALSE(davanti.testAttribute(Qt::WA_ShowWithoutActivating)) << "the window's own setting comes back";

    // Hidden, it is shown again over its owner; minimised, restored.
    QWidget proprietario;
    proprietario.show();
    QPointer<QWidget> nascosta = new QWidget;
    Finestre::ImpostaSenzaBordo(nascosta, false);
    Finestre::PortaDavantiSenzaAttivare(nascosta, &proprietario);
    EXPECT_TRUE(nascosta->isVisible());
    EXPECT_TRUE(nascosta->isWindow());
    EXPECT_EQ(nascosta->parentWidget(), &proprietario);
    QWidget ridotta;
    ridotta.showMinimized();
    Finestre::PortaDavantiSenzaAttivare(&ridotta);
    EXPECT_FALSE(ridotta.isMinimized());
    EXPECT_EQ(NumeroErrore([] { Finestre::PortaDavantiSenzaAttivare(nullptr); }), Errori::OggettoNonImpostato);
}

} // namespace
