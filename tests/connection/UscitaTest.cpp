// The log-out and the two-stage shutdown: what the log-out leaves, a log-out behind a message in
// flight, a log-out during a reconnection, leaving the portal with and without a link, and one
// final shutdown however often it is asked for.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "connection/frmMain.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_Invio.h"
#include "tests/connection/AmbienteClient.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Generale::AzioneClient;
using enum Generale::AzioneClient;

class Uscita : public AmbienteClient
{
};

TEST_F(Uscita, TheLogOutUnticksTheGuestBoxAndPutsBackTheLastMember)
{
    AvviaFinoAlLogin();
    Generale::UltimoUtente = QStringLiteral("Ludovica");
    Principale().lblOspite_Click();
    server.Aspetta(Wire::Login("Ospite", "ospite"), Wire::LoginAccettato(1, 0));
    Principale().cmdLogin_Click();
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([] { return Generale::flgLoggato; }));
    Principale().GestioneLogOut();
    EXPECT_FALSE(Principale().chkOspite->isChecked());
    EXPECT_EQ(Principale().txtUserName->text(), QStringLiteral("Ludovica"));
    EXPECT_TRUE(Principale().txtPassword->text().isEmpty());
    EXPECT_TRUE(Principale().isVisible());
    EXPECT_FALSE(Principale().tmrAggiornaLista()->isActive());
}

TEST_F(Uscita, AfterALogOutTheClosedLinkIsNotKeptAliveNorReconnected)
{
    AccediComeMembro();
    Principale().GestioneLogOut();
    ASSERT_TRUE(AttendiFinche([this] { return !server.Collegato(); }));
    // Showing the login window may switch the keep-alive on again; its ticks find no link to watch.
    for (int i = 0; i < 5; ++i)
        Principale().tmrAggiornaLista_Timer();
    Attendi(frmMain::Tempo(2000) + 100);
    EXPECT_EQ(server.Clienti(), 1);
    EXPECT_FALSE(Generale::flgRiconnessione);
}

TEST_F(Uscita, TheLogOutOfAReconnectionSendsNothingAndLeavesTheLoginWindowHidden)
{
    AccediComeMembro();
    server.PrendiRicevuti();
    StatoSessione::InizioRiconnessione();
    Principale().GestioneLogOut();
    EXPECT_FALSE(Principale().isVisible());
    EXPECT_EQ(server.PrendiRicevuti(), QByteArray());
    ASSERT_TRUE(AttendiFinche([this] { return !server.Collegato(); }));
}

TEST_F(Uscita, ALogOutQueuedBehindAMessageInFlightStillReachesTheServer)
{
    // A server that reads slowly, so a long message stays in flight.
    server.LimitaRicezione();
    AccediComeMembro();
    Principale().tmrAggiornaLista()->stop();
    server.PrendiRicevuti();
    server.SospendiLettura();
    // The own tables of a very long nick: far more than the buffers hold.
    const QByteArray lungo(4 * 1024 * 1024, 'n');
    Generale::CreaPac(1, PacTavoliUtente, {QString::fromLatin1(lungo)});
    Attendi(100);
    ASSERT_TRUE(Generale::flgInvioInCorso);
    // The server reads again a little after the log-out has waited what the busy flag alone
    // would allow.
    QTimer::singleShot(frmMain::Tempo(5000) + 150, &server, [this] { server.RiprendiLettura(); });
    Principale().GestioneLogOut();
    ASSERT_TRUE(AttendiFinche([this] { return !server.Collegato(); }, 5000));
    const QByteArray ricevuti = server.Ricevuti();
    EXPECT_EQ(ricevuti.size(), 8 + lungo.size() + 1 + 8);
    EXPECT_TRUE(ricevuti.endsWith(Wire::Logout)) << "the log-out went out before the link closed";
    EXPECT_EQ(Generale::NumeroInCoda, 0);
    EXPECT_FALSE(Generale::flgInvioInCorso);
}

TEST_F(Uscita, LeavingWithTheLinkDownShowsTheClosingMessageAndEnds)
{
    AvviaFinoAlLogin();
    Principale().ChiudiSocket();
    Principale().LasciaSferanza();
    EXPECT_TRUE(Generale::flgUscita);
    EXPECT_TRUE(Generale::flgChiusura);
    EXPECT_NE(Messaggio(DefScritte::frmMain::Attendere + QStringLiteral("\r\n") + DefScritte::frmMain::ChiusuraInCorso),
              nullptr);
    ASSERT_TRUE(AttendiFinche([this] { return finiProcesso == 1; }));
}

TEST_F(Uscita, LeavingDuringTheUpdateSkipsTheGoodbye)
{
    AccediComeMembro();
    server.PrendiRicevuti();
    Principale().tmrAggiornaLista()->stop();
    StatoSessione::InizioAggiornamento();
    Principale().LasciaSferanza();
    EXPECT_FALSE(Generale::flgUscita);
    EXPECT_TRUE(TestiMessaggi().isEmpty());
    ASSERT_TRUE(AttendiFinche([this] { return finiProcesso == 1; }));
    // The keep-alive's hello, sent on its own time, is no goodbye.
    QByteArray ricevuti = server.Ricevuti();
    ricevuti.replace(Wire::Saluto, QByteArray());
    EXPECT_EQ(ricevuti, QByteArray()) << "no log-out message";
}

TEST_F(Uscita, TheExitButtonLeavesWhenNoTableIsPlayed)
{
    AccediComeMembro();
    server.Aspetta(Wire::Logout);
    Principale().cmdEsci_Click();
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([this] { return finiProcesso == 1; }));
}

TEST_F(Uscita, TwoShutdownRequestsMakeOneFinalShutdown)
{
    AvviaFinoAlLogin();
    Principale().ChiudiSferanza();
    QTimer::singleShot(frmMain::Tempo(50), [] {
        if (frmMain* principale = frmMain::Istanza())
            principale->ChiudiSferanza();
    });
    // A loaded machine may take a while over the shutdown; once it is over, nothing more follows.
    ASSERT_TRUE(AttendiFinche([this] { return finiProcesso > 0; }));
    Attendi(frmMain::Tempo(400));
    EXPECT_EQ(finiProcesso, 1);
    EXPECT_TRUE(Generale::flgInChiusura);
    EXPECT_EQ(frmMain::Istanza(), nullptr);
    ASSERT_TRUE(AttendiFinche([this] { return !server.Collegato(); }));
}

} // namespace
