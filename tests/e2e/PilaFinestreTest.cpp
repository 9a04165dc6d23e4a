// The stacking of the program's windows as a real X server keeps it, with no window manager to
// keep an owned window over its owner: the window layer's own bringing forward, then the end of a
// game at the demonstration server, where the server's word on the rematch must be seen in front
// of the final scores and of the table, and the scores must stay in front of the table once that
// word is closed. The order is read from the X server itself; on another platform there is no
// stacking to read and the cases are skipped.
#include "common/DefScritte.h"
#include "platform/Finestre.h"
#include "table/frmBurraco.h"
#include "table/frmGratz.h"
#include "tests/e2e/GestiDimostrativi.h"
#include "tests/e2e/PartitaDimostrativa.h"
#include "ui/Generale_Finestre.h"
#include "ui/frmMsgBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <xcb/xcb.h>

namespace {

bool SuX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           qApp->nativeInterface<QNativeInterface::QX11Application>();
}

// The program's windows on screen as the X server stacks them, the bottom one first. Without a
// window manager every top-level window is a child of the root window, and the root lists its
// children bottom to top. The question goes on the connection the windows were raised on, so its
// answer comes after every raise asked for so far.
QList<QWidget*> Pila()
{
    QList<QWidget*> pila;
    xcb_connection_t* x = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_screen_t* schermo = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> albero(
        xcb_query_tree_reply(x, xcb_query_tree(x, schermo->root), nullptr), &std::free);
    if (!albero)
        return pila;
    const xcb_window_t* figli = xcb_query_tree_children(albero.get());
    const int quanti = xcb_query_tree_children_length(albero.get());
    for (int i = 0; i < quanti; ++i)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowHandle() && w->windowHandle()->winId() == figli[i])
                pila << w;
    return pila;
}

// The windows of `quali` that are on screen, as they are stacked, the bottom one first.
QStringList Ordine(const QList<QWidget*>& quali)
{
    QStringList nomi;
    for (QWidget* w : Pila())
        if (quali.contains(w))
            nomi << w->objectName();
    return nomi;
}

std::string Nomi(const QList<QWidget*>& pila)
{
    QStringList nomi;
    for (const QWidget* w : pila)
        nomi << w->objectName();
    return nomi.join(QLatin1String(" < ")).toStdString();
}

// Whether `sopra` is stacked over `sotto`.
::testing::AssertionResult Sopra(const QWidget* sopra, const QWidget* sotto)
{
    const QList<QWidget*> pila = Pila();
    const qsizetype a = pila.indexOf(const_cast<QWidget*>(sopra)), b = pila.indexOf(const_cast<QWidget*>(sotto));
    if (a >= 0 && b >= 0 && a > b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << sopra->objectName().toStdString() << " is not over "
                                         << sotto->objectName().toStdString() << ": " << Nomi(pila);
}

// A window of the program: borderless, at `dove`; `barra` gives it a place in the task bar, as the
// lobby's and a table's have, else it is a tool window, as a result window or a box is.
std::unique_ptr<QWidget> Finestra(const char* nome, QRect dove, bool barra)
{
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QLatin1String(nome));
    Finestre::ImpostaSenzaBordo(w.get(), barra);
    w->setGeometry(dove);
    return w;
}

bool Attiva(const QWidget* w)
{
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 3000);
}

// A table with what it owns on screen: its result window and a window the result window owns in
// turn, a box the server sent over them, and a question whose countdown has brought it forward
// since; the options window it owned, closed since. The lobby, another window of the program,
// stands in front of them all and has the keyboard. Every way the window layer brings the table
// forward brings what it owns along, in the order it stood, and the keyboard goes where it went
// before: to the table only when the table is brought forward on purpose.
TEST(PilaDelleFinestre, ATableBroughtForwardBringsTheWindowsItOwnsOverItInTheirOrder)
{
    if (!SuX())
        GTEST_SKIP() << "no X server stacks the windows here";
    const struct
    {
        const char* nome;
        std::function<void(QWidget* tavolo)> davanti;
        bool tastieraAlTavolo;
    } casi[] = {
        {"brought forward on purpose, as the own turn begins", [](QWidget* t) { Finestre::PortaDavanti(t); }, true},
        {"given back by a box or a result window that closes", [](QWidget* t) { Generale::RiportaProprietario(t); },
         true},
        {"shown again while on screen, as a table state does",
         [](QWidget* t) { Finestre::Visualizza(t, false, nullptr); }, false},
        {"brought forward without the keyboard", [](QWidget* t) { Finestre::PortaDavantiSenzaAttivare(t); }, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto tavolo = Finestra("tavolo", {0, 0, 900, 700}, true);
        const auto lobby = Finestra("lobby", {100, 100, 800, 600}, true);
        // Owned, they go with the table.
        QWidget* risultato = Finestra("risultato", {300, 200, 300, 300}, false).release();
        QWidget* dettaglio = Finestra("dettaglio", {350, 250, 100, 100}, false).release();
        QWidget* domanda = Finestra("domanda", {620, 300, 250, 120}, false).release();
        QWidget* box = Finestra("box", {400, 300, 300, 200}, false).release();
        QWidget* opzioni = Finestra("opzioni", {200, 100, 250, 350}, false).release();
        Finestre::Visualizza(tavolo.get(), false, nullptr);
        Finestre::Visualizza(opzioni, false, tavolo.get());
        Finestre::Visualizza(risultato, false, tavolo.get());
        Finestre::Visualizza(dettaglio, false, risultato);
        Finestre::Visualizza(domanda, false, tavolo.get());
        Finestre::Visualizza(box, false, tavolo.get());
        Finestre::PortaDavantiSenzaAttivare(domanda);
        Finestre::Nascondi(opzioni);
        Finestre::Visualizza(lobby.get(), false, nullptr);
        ASSERT_TRUE(Attiva(lobby.get()));
        const QList<QWidget*> tutte = {tavolo.get(), lobby.get(), risultato, dettaglio, domanda, box, opzioni};
        ASSERT_EQ(Ordine(tutte), (QStringList{"tavolo", "risultato", "dettaglio", "box", "domanda", "lobby"}));

        c.davanti(tavolo.get());
        EXPECT_EQ(Ordine(tutte), (QStringList{"lobby", "tavolo", "risultato", "dettaglio", "box", "domanda"}));
        EXPECT_FALSE(opzioni->isVisible()) << "a closed window stays closed";
        EXPECT_TRUE(Attiva(c.tastieraAlTavolo ? tavolo.get() : lobby.get()));
        QTest::qWait(100);
        EXPECT_EQ(QApplication::activeWindow(), c.tastieraAlTavolo ? tavolo.get() : lobby.get());
    }
}

// The end of a game of one hand at the demonstration server, the real table, result and box
// windows under the real X server: the tips box of the table in front of the table when the own
// turn brings it forward; at the end the rematch question left unanswered, the server's "Nessuna
// rivincita" in front of the final scores and of the table and beside the scores, and once it is
// closed the scores in front of the table it gave back.
class PilaAllaFineDellaPartita : public PartitaVeloce
{
protected:
    void SetUp() override
    {
        if (!SuX())
            GTEST_SKIP() << "no X server stacks the windows here";
        PartitaVeloce::SetUp();
    }
    void TearDown() override
    {
        if (SuX())
            PartitaVeloce::TearDown();
    }
};

TEST_F(PilaAllaFineDellaPartita, TheServersWordOnTheRematchIsSeenBesideTheScoresAndTheScoresStayOverTheTable)
{
    ASSERT_NO_FATAL_FAILURE(ApriPartitaDiUnaMano());
    // The deal lands and the own turn brings the table forward, its tips box still open.
    ASSERT_TRUE(AttendiFinche(
        [&] {
            frmBurraco* t = FinestraDi(Tavolo);
            return t && t->Carte().Fase.MioTurno() && Calmo(*t) && t->picTavolo()->NumeroVoli() == 0;
        },
        15000));
    QPointer<frmBurraco> t = FinestraDi(Tavolo);
    QPointer<frmMsgBox> consigli = Messaggio(QStringLiteral("Sei al tavolo"));
    ASSERT_TRUE(consigli && consigli->isVisible());
    // Told once the game is over: the game's helper stops at the first failure it meets.
    const ::testing::AssertionResult consigliDavanti = Sopra(consigli, t);
    consigli->close();

    int turni = 0;
    ASSERT_EQ(GiocaFinoAlMazzoVuoto(turni).mid(11, 2), Esa("3600"));
    ASSERT_EQ(Prossimo(Tavolo, letti).mid(11, 2), Esa("3700"));
    EXPECT_TRUE(consigliDavanti) << "the tips box stays in front of the table its turn brought forward";
    ASSERT_TRUE(AttendiFinche(
        [&] { return t->Risultato() && t->Risultato()->lblGratz->text() == DefScritte::Generico::PuntiFine; }));
    QPointer<frmGratz> risultato = t->Risultato();
    ASSERT_TRUE(AttendiFinche([] { return Domanda(12) != nullptr; }));
    EXPECT_TRUE(Sopra(risultato, t));

    // The question goes by itself after ten seconds, the server's word comes five seconds later.
    ASSERT_TRUE(AttendiFinche([] { return Domanda(12) == nullptr; }, 15000));
    ASSERT_TRUE(AttendiFinche([] { return Messaggio(QStringLiteral("Nessuna rivincita")) != nullptr; }, 15000));
    QPointer<frmMsgBox> box = Messaggio(QStringLiteral("Nessuna rivincita"));
    Attendi(200);
    ASSERT_TRUE(box && box->isVisible());
    EXPECT_TRUE(Sopra(box, risultato));
    EXPECT_TRUE(Sopra(risultato, t));
    EXPECT_FALSE(box->frameGeometry().intersects(risultato->frameGeometry())) << "the scores stay readable";
    EXPECT_TRUE(Finestre::AreaDiLavoro().contains(box->frameGeometry())) << "the box is whole on screen";

    // Closed, the box gives the table back to the user, with the scores still over it.
    box->close();
    ASSERT_TRUE(AttendiFinche([&] { return box.isNull() || !box->isVisible(); }));
    Attendi(200);
    ASSERT_TRUE(risultato && risultato->isVisible());
    EXPECT_TRUE(Sopra(risultato, t));
    EXPECT_TRUE(Attiva(t));
}

} // namespace
