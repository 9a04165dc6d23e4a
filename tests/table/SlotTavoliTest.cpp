// The ten table slots and a table window's life, on real windows offscreen and without a server:
// which slot a new table takes, the set-up that fails, the leave and its question, the result
// window closed by the leave, the close the user gives the window, the unload of a window that
// holds no table, the typing that starts a chat line, the quit and log-out check.
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "common/ServiziPrincipali.h"
#include "common/ServiziTavoli.h"
#include "connection/frmInizializza.h"
#include "platform/Errore.h"
#include "protocol/Generale_Ricezione.h"
#include "table/Generale_Slot.h"
#include "table/frmBurraco.h"
#include "tests/support/FabbricaConfermeFinte.h"
#include "tests/table/ConfermaFinta.h"
#include "tests/table/TavoloPronto.h"
#include "ui/Generale_Conferme.h"
#include "ui/Generale_Finestre.h"
#include "ui/Superficie.h"
#include "ui/frmMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>
#include <vector>

namespace {

using Generale::FinestreTavolo;
using Generale::IDTavoli;
using Generale::StatoTavoli;

// The main window as far as the quit check goes: it counts log-outs and leavings, and closes the
// progress window as the main window does.
class PrincipaleFinto : public ServiziPrincipali
{
public:
    // Calls that these tests do not look at do nothing. Closing the progress window is real,
    // because the failing set-up checks that no such window is left.
    void ChiudiSferanza() override {}
    void RiconnettiSferanza(uint8_t, const QString&) override {}
    void ScaricaInizializza() override { frmInizializza::Scarica(); }
    void GestioneLogOut() override { ++logOut; }
    void LasciaSferanza() override { ++uscite; }
    int logOut = 0;
    int uscite = 0;
};

// Windows unloaded with a deferred delete live on until the event loop handles it, and a test body
// runs outside that loop. Sending those events by hand, with no receiver named so that they go out
// for every object, lets a test check straight afterwards that a QPointer has become null.
void EliminaRimandati()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Top-level widgets include hidden ones, so tables that have been left and are waiting for the
// server are found too, as are windows that no slot knows about.
QList<frmBurraco*> FinestreDeiTavoli()
{
    QList<frmBurraco*> finestre;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (auto* tavolo = qobject_cast<frmBurraco*>(finestra))
            finestre << tavolo;
    return finestre;
}

class SlotTavoli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Azzera();
        Generale::ImpostaPreparazioneTavolo([](frmBurraco& finestra) { SegnaTavoloPronto::Segna(finestra); });
        Generale::FabbricaConferme::Registra(&fabbrica);
        ServiziPrincipali::Registra(&principale);
    }

    void TearDown() override
    {
        for (frmBurraco* finestra : FinestreDeiTavoli())
            delete finestra;
        for (const QPointer<ConfermaFinta>& domanda : domande)
            delete domanda.data();
        EliminaRimandati();
        Generale::ImpostaPreparazioneTavolo({});
        Generale::FabbricaConferme::Registra(nullptr);
        ServiziPrincipali::Registra(nullptr);
        frmInizializza::Scarica();
        Azzera();
    }

    // Logged in, as the opening of a table needs; the activation test logs out by itself.
    static void Azzera()
    {
        Generale::AzzeraTavoli();
        StatoSessione::Azzera();
        StatoSessione::LoginAccettato();
        Generale::IDTavoloPacchetto = 0;
    }

    // A table opened as message 58 opens it: 60 seconds per move, four players, to 2005 points.
    static frmBurraco* Apri(int32_t idTavolo, uint8_t gioco = 2)
    {
        // The request gives no result, so the window is found again through its id. For a table
        // without a slot the index lies past the last slot and must be tested before it is used on
        // the array; the caller then gets null.
        Generale::ApriTavolo(gioco, false, {idTavolo, 2005, 60, 4, 0, 1, 300});
        const uint8_t slot = Generale::IndiceTavolo(idTavolo);
        return slot < Generale::NumeroSlotTavoli ? qobject_cast<frmBurraco*>(FinestreTavolo[slot].data()) : nullptr;
    }

    // Null when nothing was asked, and also when the latest question has been deleted since, for
    // instance along with its table.
    ConfermaFinta* UltimaDomanda() const { return domande.empty() ? nullptr : domande.back().data(); }

    // Declared before the factory because members are initialised in order of declaration and the
    // factory is built from this list.
    std::vector<QPointer<ConfermaFinta>> domande;
    FabbricaConfermeFinte<ConfermaFinta> fabbrica{domande};
    PrincipaleFinto principale;
};

// Game 102 is stored in the slot as game 2, and the tournament is remembered by the window alone.
// The second request for table 11 carries other values, two players and 30 seconds; the count of
// four players afterwards shows that an open table is not set up again.
TEST_F(SlotTavoli, ATableWindowTakesTheNextSlotWithItsValuesAndIsShownWhole)
{
    frmBurraco* primo = Apri(11);
    frmBurraco* torneo = Apri(12, 102);
    ASSERT_NE(primo, nullptr);
    ASSERT_NE(torneo, nullptr);
    EXPECT_EQ(FinestreTavolo[0], primo);
    EXPECT_EQ(FinestreTavolo[1], torneo);
    EXPECT_EQ(IDTavoli[1], 12);
    // A tournament table is still a Burraco table in its slot.
    EXPECT_EQ(StatoTavoli[1], 2);
    EXPECT_TRUE(torneo->Torneo());
    EXPECT_FALSE(primo->Torneo());
    EXPECT_EQ(Generale::NumeroTavoliAperti, 2);
    EXPECT_EQ(primo->Carte().IDTavolo, 11);
    EXPECT_EQ(primo->Carte().TempoMax, 60);
    EXPECT_EQ(primo->Carte().NumeroGiocatori, 4);
    EXPECT_EQ(primo->PunteggioUscita, 2005);
    EXPECT_TRUE(primo->Relax);
    EXPECT_EQ(primo->PinelleInPalio, 300);
    EXPECT_TRUE(primo->isVisible());
    EXPECT_EQ(primo->objectName(), QStringLiteral("frmBurraco"));

    // Other games open nothing; the table already open only comes forward.
    Generale::ApriTavolo(3, false, {13, 2005, 60, 4, 0, 0, 0});
    Generale::ApriTavolo(2, true, {11, 1, 30, 2, 1, 0, 0});
    EXPECT_EQ(Generale::NumeroTavoliAperti, 2);
    EXPECT_EQ(primo->Carte().NumeroGiocatori, 4);
    EXPECT_EQ(FinestreDeiTavoli().size(), 2);
}

// The table services with a table options window that counts how often it is asked for.
class OpzioniContate : public ServiziTavoli
{
public:
    QWidget* frmSelBurraco() override
    {
        ++chieste;
        if (!finestra) {
            finestra = new QWidget;
            finestra->setObjectName(QStringLiteral("frmSelBurraco"));
        }
        return finestra;
    }
    QWidget* OpzioniTavoloCaricate() override { return finestra; }
    int chieste = 0;
    QPointer<QWidget> finestra;
};

TEST_F(SlotTavoli, AnOpeningTableHidesTheTableOptionsOnScreenAndMakesNoneWhenThereIsNone)
{
    OpzioniContate opzioni;
    // The services in use are remembered and put back before the local ones go out of scope;
    // otherwise the registration would point at a destroyed object.
    ServiziTavoli* prima = &ServiziTavoli::Attuali();
    ServiziTavoli::Registra(&opzioni);
    // No options window yet: the table opens without one being made for it.
    ASSERT_NE(Apri(21), nullptr);
    EXPECT_EQ(opzioni.chieste, 0) << "an options window was made only to be hidden";
    EXPECT_EQ(opzioni.finestra, nullptr);

    // The user's options window on screen gives way to the next table.
    QWidget* aperta = opzioni.frmSelBurraco();
    aperta->show();
    ASSERT_NE(Apri(22), nullptr);
    EXPECT_FALSE(aperta->isVisible());
    ServiziTavoli::Registra(prima);
    delete aperta;
}

// NumeroTavoliAperti works as the slot the next table takes, not as a count. With slots 0 to 3
// taken, freeing 1 sets it to 1 and freeing 3 sets it to 3. Table 25 goes to slot 3 and the value
// falls back to 1, the lowest free one; table 26 goes there and the value becomes 4.
TEST_F(SlotTavoli, TheNextTableTakesTheSlotJustFreedThenTheLowestFreeOne)
{
    for (int32_t id = 21; id <= 24; ++id)
        ASSERT_NE(Apri(id), nullptr);
    QPointer<frmBurraco> secondo = qobject_cast<frmBurraco*>(FinestreTavolo[1].data());
    ASSERT_TRUE(secondo->Scarica());
    EXPECT_EQ(Generale::NumeroTavoliAperti, 1);
    ASSERT_TRUE(qobject_cast<frmBurraco*>(FinestreTavolo[3].data())->Scarica());
    EXPECT_EQ(Generale::NumeroTavoliAperti, 3) << "the slot just freed, though slot 1 is free too";
    EXPECT_EQ(IDTavoli[1], -1);
    EXPECT_EQ(StatoTavoli[3], -1);
    EXPECT_TRUE(FinestreTavolo[3].isNull());

    Apri(25);
    EXPECT_EQ(IDTavoli[3], 25);
    EXPECT_EQ(Generale::NumeroTavoliAperti, 1);
    Apri(26);
    EXPECT_EQ(IDTavoli[1], 26);
    EXPECT_EQ(Generale::NumeroTavoliAperti, 4);

    // The slots are released at once but the windows are deleted later. After six openings and two
    // unloads, tables 21, 23, 25 and 26 remain.
    EliminaRimandati();
    EXPECT_TRUE(secondo.isNull()) << "an unloaded window is deleted";
    EXPECT_EQ(FinestreDeiTavoli().size(), 4);
}

// The slot's pointers are cleared during the unload itself, so a new table in slot 0 cannot
// inherit them, while the two windows are deleted with the deferred events.
TEST_F(SlotTavoli, TheSlotsMenuAndResultWindowsGoWithItsRelease)
{
    frmBurraco* tavolo = Apri(31);
    ASSERT_NE(tavolo, nullptr);
    QPointer<frmMenu> menu = new frmMenu;
    QPointer<QWidget> risultato = new QWidget;
    Generale::MenuTavolo[0] = menu.data();
    Generale::GratzTavolo[0] = risultato.data();
    ASSERT_TRUE(tavolo->Scarica());
    EXPECT_TRUE(Generale::MenuTavolo[0].isNull());
    EXPECT_TRUE(Generale::GratzTavolo[0].isNull());
    EliminaRimandati();
    EXPECT_TRUE(menu.isNull());
    EXPECT_TRUE(risultato.isNull());
}

// Leaving marks a table as closing without releasing its slot, so the answer turns to no when the
// last table is being left, even though both windows still exist.
TEST_F(SlotTavoli, OnlyTablesThatAreNotClosingCountAsOpen)
{
    EXPECT_FALSE(Generale::TavoliAperti());
    frmBurraco* primo = Apri(41);
    frmBurraco* secondo = Apri(42);
    EXPECT_TRUE(Generale::TavoliAperti());
    primo->Esci();
    EXPECT_TRUE(Generale::TavoliAperti());
    secondo->Esci();
    EXPECT_FALSE(Generale::TavoliAperti());
    // Leaving hides the window and waits for the server: the slot is kept, closing.
    EXPECT_FALSE(secondo->isVisible());
    EXPECT_TRUE(secondo->InUscita());
    EXPECT_TRUE(secondo->Carte().Fase.UscitaInCorso());
    EXPECT_TRUE(Generale::flgChiudiTavolo[1]);
    EXPECT_EQ(FinestreTavolo[1], secondo);
}

// One seat among watched tables is enough to ask, and one question covers them all. It carries
// whether the user is logging out or quitting, so the answer can go on the right way. A forced
// exit skips the question even when seated.
TEST_F(SlotTavoli, QuittingAsksOnlyWhenTheUserIsSeatedSomewhere)
{
    struct Caso
    {
        const char* nome;
        std::vector<bool> osservatori; // one table per element, the user an observer or a player
        bool forzato;
        bool logOut;
        bool domanda;
    };
    const Caso casi[] = {
        {"no table", {}, false, false, false},
        {"only watched tables", {true, true}, false, true, false},
        {"seated at the second table", {true, false}, false, true, true},
        {"seated, quitting", {false}, false, false, true},
        {"seated, but confirmed", {false, false}, true, false, false},
    };
    // The id grows across all the cases, so each table gets a new one and cannot be taken for a
    // table that was already open.
    int32_t id = 50;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (bool osservatore : c.osservatori) {
            frmBurraco* finestra = Apri(++id);
            if (osservatore)
                finestra->Carte().Fase.Osserva();
            else
                finestra->Carte().Fase.Siede();
        }
        principale.logOut = principale.uscite = 0;
        const size_t prima = domande.size();
        Generale::ConfermaUscita(c.forzato, c.logOut);
        if (c.domanda) {
            ASSERT_EQ(domande.size(), prima + 1) << "one question, naming no table";
            EXPECT_EQ(UltimaDomanda()->tipo, static_cast<int>(TipoRichiesta::UscitaProgramma));
            EXPECT_EQ(UltimaDomanda()->valori, QVariantList{c.logOut});
            EXPECT_EQ(principale.logOut + principale.uscite, 0);
        } else {
            EXPECT_EQ(domande.size(), prima);
            EXPECT_EQ(principale.logOut, c.logOut ? 1 : 0);
            EXPECT_EQ(principale.uscite, c.logOut ? 0 : 1);
        }
        // Unloading, not just deleting, releases the slots, so the next case starts from none
        // taken.
        for (frmBurraco* finestra : FinestreDeiTavoli())
            finestra->Scarica();
        EliminaRimandati();
    }
}

// Slot 4 is filled by hand and points at the window, so a wrong release would have something to
// damage. In the first two cases the window's own id names no table; in the third it matches the
// slot, and only the shutdown keeps the slot untouched.
TEST_F(SlotTavoli, AWindowWithoutATableOrAtShutdownUnloadsWithoutTouchingASlot)
{
    struct Caso
    {
        const char* nome;
        int32_t idTavolo;
        bool chiusura;
    };
    const Caso casi[] = {
        {"table id 0", 0, false},
        {"negative table id", -7, false},
        {"the program shutting down", 61, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Azzera();
        IDTavoli[4] = 61;
        StatoTavoli[4] = 2;
        // A value that a release would change: freeing slot 4 would make it the next one to use.
        Generale::NumeroTavoliAperti = 5;
        QPointer<frmBurraco> finestra = new frmBurraco;
        finestra->Carte().IDTavolo = c.idTavolo;
        FinestreTavolo[4] = finestra.data();
        if (c.chiusura)
            StatoSessione::ChiusuraRichiesta();
        EXPECT_TRUE(finestra->Scarica());
        EXPECT_EQ(IDTavoli[4], 61);
        EXPECT_EQ(StatoTavoli[4], 2);
        EXPECT_FALSE(Generale::flgChiudiTavolo[4]);
        EXPECT_EQ(Generale::NumeroTavoliAperti, 5);
        EliminaRimandati();
        EXPECT_TRUE(finestra.isNull());
    }
}

// Observers and players whose game is over leave at once, even from a tournament. A player before
// the first deal may leave too, except in a tournament, and a running game always asks. While the
// table state loads the button does nothing, not even for an observer.
TEST_F(SlotTavoli, TheLeaveButtonLeavesAtOnceOrAsksFirst)
{
    enum Esito { Esce, Chiede, Niente };
    struct Caso
    {
        const char* nome;
        bool osservatore;
        bool manoInCorso;
        bool torneo;
        bool finita;
        bool aprendo;
        Esito esito;
    };
    const Caso casi[] = {
        {"an observer during a game", true, true, false, false, false, Esce},
        {"a player before the first deal", false, false, false, false, false, Esce},
        {"a player before the first deal of a tournament", false, false, true, false, false, Chiede},
        {"a player in a running game", false, true, false, false, false, Chiede},
        {"a player after the game", false, true, true, true, false, Esce},
        {"while the table state loads", true, false, false, false, true, Niente},
    };
    // The tables of earlier cases stay open or closing, each in its own slot, so the slot is
    // looked up by id instead of being assumed. Six cases fit within the ten slots.
    int32_t id = 70;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        frmBurraco* finestra = Apri(++id, c.torneo ? 102 : 2);
        ASSERT_NE(finestra, nullptr);
        if (c.osservatore)
            finestra->Carte().Fase.Osserva();
        else
            finestra->Carte().Fase.Siede();
        if (c.manoInCorso)
            finestra->Carte().Fase.ManoIniziata();
        if (c.finita)
            finestra->Carte().Fase.PartitaConclusa();
        SegnaTavoloPronto::Aprendo(*finestra, c.aprendo);
        const size_t prima = domande.size();
        // The button's signal is emitted directly, so the outcome does not depend on where the
        // button lies or whether it can be seen.
        emit finestra->cmdEsci->Click();
        const uint8_t slot = Generale::IndiceTavolo(id);
        EXPECT_EQ(Generale::flgChiudiTavolo[slot], c.esito == Esce);
        EXPECT_EQ(finestra->isVisible(), c.esito != Esce);
        // The three outcomes are told apart by two facts: leaving sets the closing flag and hides
        // the window, while asking and doing nothing both leave it open and differ in the number
        // of questions.
        ASSERT_EQ(domande.size(), prima + (c.esito == Chiede ? 1 : 0));
        if (c.esito == Chiede) {
            ConfermaFinta* domanda = UltimaDomanda();
            EXPECT_EQ(domanda->tipo, static_cast<int>(TipoRichiesta::Abbandono));
            // The table's id and whether leaving costs no rating (relax, or a tournament's own rule).
            EXPECT_EQ(domanda->valori, (QVariantList{id, true}));
            EXPECT_EQ(domanda->parentWidget(), finestra);
            EXPECT_TRUE(domanda->isVisible());
        }
    }
}

// A table being left keeps its window until the server answers, so a late event can still reach
// it. The second call starts from a child of the window, and the way up to the table must respect
// the leave as well.
TEST_F(SlotTavoli, NothingBringsBackATableBeingLeft)
{
    frmBurraco* finestra = Apri(86);
    finestra->Esci();
    EXPECT_FALSE(finestra->isVisible());
    // Whatever brings a table forward, such as a turn beginning or a box closing over it.
    finestra->FinestraInPrimoPiano();
    Generale::PortaInPrimoPiano(finestra->cmdEsci);
    EXPECT_FALSE(finestra->isVisible());
}

TEST_F(SlotTavoli, TheClosePictureLeavesAsTheLeaveButtonDoes)
{
    frmBurraco* finestra = Apri(81);
    // The picture needs an area and must be shown to take a real click. The right button is tried
    // first, as after a leave its lack of effect could no longer be seen.
    finestra->cmdTerminate->setGeometry(0, 0, 20, 20);
    finestra->cmdTerminate->show();
    QTest::mouseClick(finestra->cmdTerminate, Qt::RightButton);
    EXPECT_FALSE(Generale::flgChiudiTavolo[0]);
    QTest::mouseClick(finestra->cmdTerminate, Qt::LeftButton);
    EXPECT_TRUE(Generale::flgChiudiTavolo[0]);
    EXPECT_FALSE(finestra->isVisible());
}

// The window manager's close reaches a window the way this does: a close event for its platform
// window, which the toolkit hands on as the user's own.
void ChiudiDalGestoreFinestre(QWidget* finestra)
{
    // The event is sent straight to the platform window and handled before the call returns. That
    // window exists only once the widget has been shown, which the callers check first.
    QCloseEvent evento;
    QCoreApplication::sendEvent(finestra->windowHandle(), &evento);
}

// The close event is refused and starts a 100 ms timer, and the leave happens when that fires.
// This is why the flag is still down right after the event and why the test then waits for it, for
// up to two seconds.
TEST_F(SlotTavoli, TheUsersCloseBecomesTheLeaveThroughTheCloseTimer)
{
    QPointer<frmBurraco> finestra = Apri(91);
    ASSERT_NE(finestra->windowHandle(), nullptr);
    ChiudiDalGestoreFinestre(finestra);
    EXPECT_TRUE(finestra->isVisible()) << "the close itself is refused";
    EXPECT_FALSE(Generale::flgChiudiTavolo[0]);
    EXPECT_TRUE(finestra->tmrChiudiTavolo->isActive());
    EXPECT_EQ(finestra->tmrChiudiTavolo->interval(), 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Generale::flgChiudiTavolo[0]; }, 2000));
    ASSERT_FALSE(finestra.isNull()) << "the window waits for the server";
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_TRUE(finestra->InUscita());
    EXPECT_FALSE(finestra->tmrChiudiTavolo->isActive());

    // A player in a running game is asked, once, and the table stays.
    frmBurraco* giocatore = Apri(92);
    giocatore->Carte().Fase.Siede();
    giocatore->Carte().Fase.ManoIniziata();
    ChiudiDalGestoreFinestre(giocatore);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !domande.empty(); }, 2000));
    QTest::qWait(150);
    EXPECT_EQ(domande.size(), 1u);
    EXPECT_EQ(UltimaDomanda()->tipo, static_cast<int>(TipoRichiesta::Abbandono));
    EXPECT_TRUE(giocatore->isVisible());
    EXPECT_FALSE(Generale::flgChiudiTavolo[1]);
}

// Made directly and never marked as ready, so it is in the state of a window halfway through its
// set-up. Both the user's close and the program's own are refused without starting the timer, and
// a letter does not reach the chat.
TEST_F(SlotTavoli, AWindowStillBeingBuiltTakesNoCloseAndNoKey)
{
    QPointer<frmBurraco> finestra = new frmBurraco;
    finestra->Carte().IDTavolo = 95;
    finestra->show();
    ASSERT_NE(finestra->windowHandle(), nullptr);
    ChiudiDalGestoreFinestre(finestra);
    EXPECT_FALSE(finestra->tmrChiudiTavolo->isActive());
    EXPECT_FALSE(finestra->close());
    EXPECT_TRUE(finestra->isVisible());
    QTest::keyClick(finestra, Qt::Key_A);
    EXPECT_TRUE(finestra->txtChatOut->text().isEmpty());
    delete finestra.data();
}

// A letter is appended as a capital even without Shift. The digit 7 counts on the main keys but
// not on the keypad, and arrows, function keys and Ctrl combinations leave the line as it was, as
// does any key while the chat is hidden.
TEST_F(SlotTavoli, TypingAnywhereInTheWindowStartsAChatLine)
{
    struct Caso
    {
        const char* nome;
        Qt::Key tasto;
        Qt::KeyboardModifiers modificatori;
        const char* didascaliaChat;
        const char* testo;
    };
    const Caso casi[] = {
        {"a lower-case letter", Qt::Key_A, Qt::NoModifier, "Nascondi chat", "ciaoA"},
        {"a shifted letter", Qt::Key_Z, Qt::ShiftModifier, "Nascondi chat", "ciaoZ"},
        {"a digit", Qt::Key_7, Qt::NoModifier, "Nascondi chat", "ciao7"},
        {"the space bar", Qt::Key_Space, Qt::NoModifier, "Nascondi chat", "ciao "},
        {"an arrow key", Qt::Key_Left, Qt::NoModifier, "Nascondi chat", "ciao"},
        {"a function key", Qt::Key_F2, Qt::NoModifier, "Nascondi chat", "ciao"},
        {"a shortcut", Qt::Key_C, Qt::ControlModifier, "Nascondi chat", "ciao"},
        {"a keypad digit", Qt::Key_7, Qt::KeypadModifier, "Nascondi chat", "ciao"},
        {"a letter while the chat is hidden", Qt::Key_A, Qt::NoModifier, "Mostra chat", "ciao"},
    };
    frmBurraco* finestra = Apri(96);
    finestra->imgChat->setGeometry(0, 0, 400, 200);
    finestra->imgChat->show();
    finestra->txtChatOut->show();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        finestra->txtChatOut->setText(QStringLiteral("ciao"));
        // The cursor is put at the start so that a key merely inserted at the cursor would give
        // "Aciao" instead of "ciaoA".
        finestra->txtChatOut->setCursorPosition(0);
        // The label's caption shows the chat's state, which the window sets.
        finestra->MostraChat(QString::fromUtf8(c.didascaliaChat) != QLatin1String("Mostra chat"));
        EXPECT_EQ(finestra->lblNoChat->text(), QString::fromUtf8(c.didascaliaChat));
        // Focus goes back to the window in each case; left in the chat box by the case before, it
        // would make the later focus check pass without proof.
        finestra->setFocus();
        QTest::keyClick(finestra, c.tasto, c.modificatori);
        EXPECT_EQ(finestra->txtChatOut->text(), QString::fromUtf8(c.testo));
        if (finestra->txtChatOut->text() != QLatin1String("ciao")) {
            EXPECT_EQ(finestra->focusWidget(), finestra->txtChatOut);
            EXPECT_EQ(finestra->txtChatOut->cursorPosition(), finestra->txtChatOut->text().size());
        }
    }
}

// The first half shows that activation alone does not hide a window. A table can still be opened
// after the log-out, and it is its activation that hides it, once the event arrives, hence the
// wait.
TEST_F(SlotTavoli, AWindowActivatedAfterALogOutHidesItself)
{
    frmBurraco* connesso = Apri(97);
    connesso->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(connesso));
    EXPECT_TRUE(connesso->isVisible());

    StatoSessione::LogOut();
    frmBurraco* scollegato = Apri(98);
    scollegato->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !scollegato->isVisible(); }, 2000));
}

// Three ways for a set-up to go wrong: it throws, it returns without marking the window as ready,
// or the slots are emptied under it. Only the first reaches the caller as an error; in the other
// two the opening ends quietly, but the slot and the progress window are cleaned up all the same.
TEST_F(SlotTavoli, AFailingSetUpLeavesItsSlotFreeAndNoWindowBehind)
{
    enum Fine { Fallisce, NonFinisce, SlotSvuotati };
    struct Caso
    {
        const char* nome;
        Fine fine;
    };
    const Caso casi[] = {
        {"the set-up fails", Fallisce},
        {"the set-up returns unfinished", NonFinisce},
        {"a log-out empties the slots during the set-up", SlotSvuotati},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Slot 0 stays taken, so that the failing table goes to slot 1.
        ASSERT_NE(Apri(100), nullptr);
        // Captured by reference, so the set-up fills them from inside and the test can later see
        // whether the windows were deleted.
        QPointer<frmMenu> menu;
        QPointer<QWidget> risultato;
        Generale::ImpostaPreparazioneTavolo([&](frmBurraco&) {
            // Brings up the progress window, as a set-up under way would; the check on Caricata
            // afterwards shows that it was closed.
            frmInizializza::Istanza().SetPercentuale(20);
            menu = new frmMenu;
            risultato = new QWidget;
            Generale::MenuTavolo[1] = menu.data();
            Generale::GratzTavolo[1] = risultato.data();
            if (c.fine == Fallisce)
                throw PassaErrore(ErroreVB(5, QStringLiteral("Chiamata di routine o argomento non validi.")),
                                  QStringLiteral("Inizializza"), 120);
            if (c.fine == SlotSvuotati)
                Generale::AzzeraTavoli();
        });
        bool fallito = false;
        try {
            Generale::ApriTavolo(2, false, {101, 3, 30, 2, 0, 0, 0});
        } catch (const ErroreVB& errore) {
            fallito = true;
            // Each routine the error passes through adds its name and its position to it,
            // innermost first: the set-up gives "_Inizializza" and 120, the opening adds
            // "_ApriTavolo" and 60. Number and message text are kept.
            EXPECT_EQ(errore.Numero, 5);
            EXPECT_EQ(errore.Sorgente, QStringLiteral("_Inizializza_ApriTavolo"));
            EXPECT_EQ(errore.Descrizione, QStringLiteral("Chiamata di routine o argomento non validi. 120 60"));
        }
        EXPECT_EQ(fallito, c.fine == Fallisce);
        EXPECT_EQ(Generale::IndiceTavolo(101), Generale::SlotNessuno);
        EXPECT_EQ(StatoTavoli[1], -1);
        EXPECT_TRUE(FinestreTavolo[1].isNull());
        // The next slot to use: slot 1 when table 100 still holds slot 0, slot 0 when everything
        // was emptied.
        EXPECT_EQ(Generale::NumeroTavoliAperti, c.fine == SlotSvuotati ? 0 : 1);
        EXPECT_EQ(frmInizializza::Caricata(), nullptr);
        EliminaRimandati();
        // Emptying the slots also drops their pointers to the menu and result windows, so the
        // failed opening cannot find them to delete. In that case they may survive, and the test
        // deletes them itself.
        EXPECT_TRUE(menu.isNull() || c.fine == SlotSvuotati);
        EXPECT_TRUE(risultato.isNull() || c.fine == SlotSvuotati);
        // Only the table of slot 0 is left (none after the log-out emptied the slots).
        for (frmBurraco* finestra : FinestreDeiTavoli())
            EXPECT_EQ(finestra->Carte().IDTavolo, 100);
        delete menu.data();
        delete risultato.data();

        // The next table opens in the slot the failed one left.
        Generale::ImpostaPreparazioneTavolo([](frmBurraco& finestra) { SegnaTavoloPronto::Segna(finestra); });
        if (c.fine != SlotSvuotati) {
            ASSERT_NE(Apri(102), nullptr);
            EXPECT_EQ(IDTavoli[1], 102);
        }
        for (frmBurraco* finestra : FinestreDeiTavoli())
            delete finestra;
        Azzera();
    }
}

} // namespace

// A program whose confirmation window is missing never keeps the user at a table or in the
// program: the questions are skipped and the user goes as after a yes.
TEST_F(SlotTavoli, WithoutTheConfirmationWindowTheUserLeavesAndQuitsUnasked)
{
    // Both users would be asked if a factory were registered: one is playing a running game, the
    // other is seated while logging out.
    Generale::FabbricaConferme::Registra(nullptr);
    frmBurraco* finestra = Apri(90);
    ASSERT_NE(finestra, nullptr);
    finestra->Carte().Fase.Siede();
    finestra->Carte().Fase.ManoIniziata();
    emit finestra->cmdEsci->Click();
    // The table stays in its slot while closing, so its index can still be looked up after the
    // leave.
    EXPECT_TRUE(Generale::flgChiudiTavolo[Generale::IndiceTavolo(90)]);
    EXPECT_FALSE(finestra->isVisible());

    frmBurraco* seduto = Apri(91);
    ASSERT_NE(seduto, nullptr);
    seduto->Carte().Fase.Siede();
    // Reset just before the call, so the single log-out counted can come only from the quit check.
    principale.logOut = principale.uscite = 0;
    Generale::ConfermaUscita(false, true);
    EXPECT_EQ(principale.logOut, 1);
    EXPECT_TRUE(domande.empty());
}
