// What the first table window and its first deal need is made while the user goes for a table: the
// lobby after the login carries none of it; once the pointer is on the tables list the cloth is
// tiled and the deck decoded, each once, on threads, and the sound module is loaded, with nothing
// played; the table the server then opens takes them as they are. The modules and the pictures
// stay for the rest of a run once any test has used them, so the login is looked at in a run of
// its own.
#include "cards/CaricaCarte.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "connection/frmMain.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "platform/Moduli.h"
#include "platform/Suoni.h"
#include "table/SfondoTavolo.h"
#include "table/frmBurraco.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/RunPropria.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr bool SoloAnnotati =
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
    true;
#else
    false;
#endif

// Set in the run of its own.
constexpr char Propria[] = "TESSIMORA_PREPARAZIONE_RUN_PROPRIA";

class PreparazioneTavolo : public AmbienteClient
{
protected:
    void SetUp() override
    {
        if (!RunPropria::Dentro(Propria))
            return;
        Finestre::ImpostaSchermoDiProva(QRect(0, 0, 1280, 984), QSize(1280, 1024));
        AmbienteClient::SetUp();
    }
    void TearDown() override
    {
        if (!RunPropria::Dentro(Propria))
            return;
        AmbienteClient::TearDown();
        Finestre::ImpostaSchermoDiProva({}, {});
    }

    static bool TuttoPronto()
    {
        return MazziCarte::Preparato() && SfondoTavolo::TeloPronto() &&
               (SoloAnnotati || Moduli::Caricato(Moduli::Suoni));
    }
};

TEST_F(PreparazioneTavolo, ThePointerOnTheTablesListMakesTheClothDeckAndSoundOnceAndTheFirstTableTakesThem)
{
    if (RunPropria::Avvia(Propria))
        return;
    AvviaFinoAlLogin();
    ASSERT_FALSE(HasFatalFailure());
    // The login window waits for the user: nothing of the tables is made yet.
    Attendi(300);
    EXPECT_EQ(MazziCarte::Decodifiche(), 0);
    EXPECT_EQ(SfondoTavolo::Tessiture(), 0);
    EXPECT_FALSE(Moduli::Caricato(Moduli::Suoni));

    AccediComeMembro();
    ASSERT_FALSE(HasFatalFailure());
    server.Tollera(Wire::Saluto);
    if (frmMain* principale = frmMain::Istanza())
        principale->tmrAggiornaLista()->stop();
    // The lobby, its lists and chat, the pointer over the chat: nothing of the tables.
    frmListaUtenti* lobby = frmListaUtenti::Istanza();
    ASSERT_TRUE(AttendiFinche([lobby] { return lobby->isVisible(); }));
    // Through the window, as the pointer moves: the widgets under it are told it came in.
    const auto muovi = [lobby](QWidget* sopra, QPoint punto) {
        QTest::mouseMove(lobby->windowHandle(), sopra->mapTo(lobby, punto));
    };
    muovi(lobby->txtOutChat, QPoint(5, 5));
    Attendi(500);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(MazziCarte::Decodifiche(), 0) << "the lobby alone decoded the deck";
    EXPECT_EQ(SfondoTavolo::Tessiture(), 0) << "the lobby alone tiled the cloth";
    EXPECT_FALSE(Moduli::Caricato(Moduli::Suoni)) << "the lobby alone loaded the sound module";

    // The server moves the user to the friendly room, whose tables are listed: still nothing.
    server.Invia(Server(148, Esa("0200 00 00000000")));
    ASSERT_TRUE(AttendiFinche([lobby] { return lobby->grdLista->isVisible(); }));
    Attendi(300);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(MazziCarte::Decodifiche() + SfondoTavolo::Tessiture(), 0) << "a room alone made the table ready";

    // The pointer goes to the tables list, and on over it.
    muovi(lobby->grdLista, QPoint(20, 30));
    muovi(lobby->grdLista, QPoint(40, 50));
    ASSERT_TRUE(AttendiFinche([] { return TuttoPronto(); })) << "going for a table makes nothing ready";
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(MazziCarte::Decodifiche(), 1);
    EXPECT_EQ(SfondoTavolo::Tessiture(), 1);
    EXPECT_TRUE(Suoni::Corrente().isEmpty()) << "getting ready plays nothing";
    const uint32_t generazione = MazziCarte::Generazione();

    // Table 77 to watch (game 2, 30 s a move, four players, three hands, relax, nothing at stake),
    // the whole set-up of its window run.
    server.Invia(Server(58, Esa("02 1E 04 0300 01 00000000"), 77));
    ASSERT_TRUE(AttendiFinche([] {
        const uint8_t slot = Generale::IndiceTavolo(77);
        const auto* t = slot < Generale::NumeroSlotTavoli
                            ? qobject_cast<frmBurraco*>(Generale::FinestreTavolo[slot].data())
                            : nullptr;
        return t && t->isVisible() && t->Pronto();
    }));
    EXPECT_EQ(MazziCarte::Decodifiche(), 1) << "the table decoded the deck again";
    EXPECT_EQ(MazziCarte::Generazione(), generazione) << "the holders were filled more than once";
    EXPECT_EQ(SfondoTavolo::Tessiture(), 1) << "the table tiled the cloth again";
    EXPECT_EQ(SfondoTavolo::picSfondoTavolo().size(), Finestre::AreaDiLavoro().size());
    EXPECT_FALSE(MazziCarte::Contenitore(1, MazziCarte::Vista::Tavolo).isNull());
}

} // namespace
