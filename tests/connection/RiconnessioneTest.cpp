// The keep-alive, the socket's errors by number, the reconnection with its rules, the refused
// connection, the defined ends of a reconnection whose login is refused or whose hello nobody
// answers, and the password notice that a reconnection closes unread.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Impostazioni.h"
#include "connection/frmMain.h"
#include "platform/ControlloSocket.h"
#include "protocol/Generale_Ricezione.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/ArchivioInMemoria.h"
#include "ui/frmMsgBox.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace T = DefScritte::frmMain;
namespace D = DefScritte::dichiaro;

// Builds the expected text of a box from its lines. The lines are joined by CR LF with none after
// the last one, so the pieces must stand in the order in which the program shows them.
QString Righe(std::initializer_list<QString> righe)
{
    return QStringList(righe).join(QStringLiteral("\r\n"));
}

// Starts every test with a member logged in over the first link, the keep-alive timer stopped and
// the bytes received so far thrown away. A test then calls the timer and error handlers itself and
// watches the server's count of links and the boxes that open.
class Riconnessione : public AmbienteClient
{
protected:
    // A failed ASSERT leaves just the function it stands in, so the fatal state is checked after
    // each step. Without these checks a failed start-up would go on into the login and bury the
    // first cause under later failures.
    void SetUp() override
    {
        AmbienteClient::SetUp();
        if (HasFatalFailure())
            return;
        // Runs after the environment is up and before the login, the one moment at which a derived
        // fixture can still change what the first login finds.
        PrimaDiAccedere();
        if (HasFatalFailure())
            return;
        AccediComeMembro();
        if (HasFatalFailure())
            return;
        // Ticks only when the test makes them.
        Principale().tmrAggiornaLista()->stop();
        // Drops the hello and login bytes of the set-up, so that later comparisons see just what
        // the test itself caused.
        server.PrendiRicevuti();
    }

    // The next link's hello answered and the automatic login accepted.
    void AccettaDiNuovo(int clienti)
    {
        // clienti is the number of links the server has accepted since the test began, ended ones
        // included: 2 after the first reconnection, 3 after the second.
        ASSERT_TRUE(AttendiFinche([this, clienti] { return server.Clienti() == clienti; }, 5000));
        server.Aspetta(Wire::Saluto, Wire::RispostaSalutoAttuale());
        server.Aspetta(Wire::Login("Ludovica", "segreta"), Wire::LoginAccettato(1, 2));
        ASSERT_TRUE(AttendiCopione());
        // A finished script means that the server has done its part; the client may not have read
        // the answer yet. Both flags are awaited, because the login is complete when the member is
        // logged in and the reconnection is closed as well.
        ASSERT_TRUE(AttendiFinche([] { return Generale::flgLoggato && !Generale::flgRiconnessione; }));
    }

    // Calls the error handler directly, with no real fault on the socket. The link therefore stays
    // up unless the handler itself closes it, which is why a test can expect the server to remain
    // at one link.
    static void Errore(int32_t numero) { Principale().wskClient_Error(numero, QStringLiteral("prova")); }

    // What a fixture sets before the login.
    virtual void PrimaDiAccedere() {}
};

// Three silent ticks send three hellos of 8 bytes, 24 in all, and raise the count to 3. The fourth
// tick finds the count at 3, sets it back to 0 and opens the second link.
TEST_F(Riconnessione, EachTickSaysHelloAndTheFourthSilentOneReconnects)
{
    for (int i = 0; i < 3; ++i)
        Principale().tmrAggiornaLista_Timer();
    ASSERT_TRUE(server.AttendiByte(24));
    EXPECT_EQ(server.PrendiRicevuti(), Wire::Saluto + Wire::Saluto + Wire::Saluto);
    EXPECT_EQ(Generale::ContaSilenzio, 3);
    Principale().tmrAggiornaLista_Timer();
    EXPECT_EQ(Generale::ContaSilenzio, 0);
    AccettaDiNuovo(2);
}

// Five ticks in all, but never four in a row without an answer: two, then a message, then three.
// Had the message not cleared the count, the second tick after it would already have reconnected.
TEST_F(Riconnessione, AnyMessageInBetweenStartsTheSilenceCountAgain)
{
    Principale().tmrAggiornaLista_Timer();
    Principale().tmrAggiornaLista_Timer();
    server.Invia(Server(22));
    ASSERT_TRUE(AttendiFinche([] { return Generale::ContaSilenzio == 0; }));
    Principale().tmrAggiornaLista_Timer();
    Principale().tmrAggiornaLista_Timer();
    Principale().tmrAggiornaLista_Timer();
    // Nothing is expected to happen, so the test has to leave some time in which a wrong second
    // link could appear.
    Attendi(50);
    EXPECT_EQ(server.Clienti(), 1);
}

// With the count already at 3 the next tick would normally reconnect. While a message is being
// read it sends a hello and lets the count grow to 4, since the link must not be closed under the
// reader.
TEST_F(Riconnessione, WhileAMessageIsReadTheFourthTickSaysHelloInstead)
{
    Generale::ContaSilenzio = 3;
    StatoSessione::InizioLettura();
    Principale().tmrAggiornaLista_Timer();
    StatoSessione::FineLettura();
    ASSERT_TRUE(server.AttendiByte(8));
    EXPECT_EQ(server.PrendiRicevuti(), Wire::Saluto);
    EXPECT_EQ(Generale::ContaSilenzio, 4);
    EXPECT_EQ(server.Clienti(), 1);
}

// These two calls give the state between a lost link and its automatic login: reconnection
// running, nobody logged in. A tick then neither sends a hello nor counts silence, so it cannot
// start a second reconnection on top of the first.
TEST_F(Riconnessione, TheKeepAliveRestsWhileAReconnectionWaitsForItsLogin)
{
    StatoSessione::InizioRiconnessione();
    StatoSessione::LogOut();
    Principale().tmrAggiornaLista_Timer();
    EXPECT_FALSE(server.ArrivaQualcosa(50));
    EXPECT_EQ(Generale::ContaSilenzio, 0);
}

TEST_F(Riconnessione, TheKeepAliveStopsItselfWhileTheUserLeaves)
{
    // The set-up stopped this timer. It is started again here so that finding it inactive
    // afterwards proves that the tick stopped it.
    Principale().tmrAggiornaLista()->start();
    StatoSessione::UscitaDalPortale();
    Principale().tmrAggiornaLista_Timer();
    EXPECT_FALSE(Principale().tmrAggiornaLista()->isActive());
    EXPECT_FALSE(server.ArrivaQualcosa(50));
}

// One socket error, by its Winsock number, that ends the program instead of reconnecting; nome
// becomes the name of the test case.
struct CasoFinale
{
    const char* nome;
    int32_t numero;
};

class ErroriFinali : public Riconnessione, public ::testing::WithParamInterface<CasoFinale>
{
};

TEST_P(ErroriFinali, TheErrorShowsAFinalMessageAndLaterErrorsAreIgnored)
{
    // The order matters: the index below picks the first text for 10051, the second for 10054 and
    // the third for any other number.
    const QString testi[] = {
        Righe({T::ImpossibileStabilireConnessione, T::ServerManutenzione, D::ProvareRiavvio}),
        Righe({T::ServerChiusoConn, T::ServerManutenzione, T::RiprovaDopo}),
        Righe({T::ServerConnTimeOut, T::ServerManutenzione, D::ProvareRiavvio}),
    };
    // A number added to the list of cases falls through to the third text, the one for 10060,
    // unless this choice is extended too.
    const int indice = GetParam().numero == 10051 ? 0 : GetParam().numero == 10054 ? 1 : 2;
    Errore(GetParam().numero);
    frmMsgBox* box = Messaggio(testi[indice]);
    ASSERT_NE(box, nullptr) << TestiMessaggi().join(QLatin1Char('|')).toStdString();
    // 5000 is the closing value of the boxes after which the program ends. A box after which it
    // goes on has -1, as in the test of the unanswered hello.
    EXPECT_EQ(box->Chiusura(), 5000);
    EXPECT_EQ(TestiMessaggi().size(), 1);
    // From now on the program is on its way out: nothing reconnects, nothing more is shown.
    Errore(ErroriSocket::ConnessioneInterrotta);
    // Neither error may have an effect now, although an aborted link by itself reconnects at once,
    // as the next test shows.
    Errore(ErroriSocket::ConnessioneRifiutata);
    Attendi(frmMain::Tempo(2000) + 100);
    EXPECT_EQ(server.Clienti(), 1);
    EXPECT_EQ(TestiMessaggi().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Codici, ErroriFinali,
                         ::testing::Values(CasoFinale{"ReteIrraggiungibile", 10051},
                                           CasoFinale{"ConnessioneReimpostata", 10054},
                                           CasoFinale{"TempoScaduto", 10060}),
                         [](const auto& info) { return std::string(info.param.nome); });

// One error is enough here, unlike the unreachable host, which needs three for a reconnection.
TEST_F(Riconnessione, AnAbortedLinkReconnectsAtOnce)
{
    Errore(ErroriSocket::ConnessioneInterrotta);
    AccettaDiNuovo(2);
}

// The third and the sixth error open a link, the seventh gives up. The expected number of links is
// 1 + volta / 3 in whole numbers: 1 for errors one and two, 2 for three to five, 3 for the sixth.
TEST_F(Riconnessione, AnUnreachableHostReconnectsEveryThirdTimeAndGivesUpAtTheSeventh)
{
    // The reconnections get no answer, so no accepted login starts the count again.
    for (int volta = 1; volta <= 6; ++volta) {
        Errore(ErroriSocket::HostIrraggiungibile);
        ASSERT_TRUE(AttendiFinche([this, volta] { return server.Clienti() == 1 + volta / 3; })) << volta;
        // Nobody answers these hellos. With the time-out left running, the reconnection could end
        // by that rule instead of by the count being tested.
        Principale().tmrTimeOut()->stop();
    }
    EXPECT_TRUE(TestiMessaggi().isEmpty()) << TestiMessaggi().join(QLatin1Char('|')).toStdString();
    Errore(ErroriSocket::HostIrraggiungibile);
    frmMsgBox* box = Messaggio(Righe({T::RiconnessioneImpossibile, T::ServerManutenzione, D::ProvareRiavvio}));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Chiusura(), 5000);
}

// Four unreachable hosts in all, with an aborted link after the second. If the count were not
// cleared there, the next unreachable host would be the third and would open link 3.
TEST_F(Riconnessione, AnAbortedLinkStartsTheCountOfUnreachableHostsAgain)
{
    Errore(ErroriSocket::HostIrraggiungibile);
    Errore(ErroriSocket::HostIrraggiungibile);
    Errore(ErroriSocket::ConnessioneInterrotta);
    ASSERT_TRUE(AttendiFinche([this] { return server.Clienti() == 2; }));
    Principale().tmrTimeOut()->stop();
    Errore(ErroriSocket::HostIrraggiungibile);
    Errore(ErroriSocket::HostIrraggiungibile);
    // Room for a wrong third link to show itself before the count is read.
    Attendi(100);
    EXPECT_EQ(server.Clienti(), 2) << "two after the reset are not yet three";
}

// Stands for the errors that have no rule of their own: a report with the mark SocketError is
// made, and the client still reconnects and logs in.
TEST_F(Riconnessione, AnyOtherErrorIsReportedAndReconnects)
{
    Errore(ErroriSocket::HostNonTrovato);
    AccettaDiNuovo(2);
    EXPECT_TRUE(Segnalazioni().contains(QStringLiteral("SocketError")));
}

TEST_F(Riconnessione, ALostLinkReconnectionWhileAnotherRunsGivesUpAndLeavesItAlone)
{
    // Marks a reconnection as running without starting one. The lost link reported next must end
    // in a box, while the real link and the login stay as they were.
    StatoSessione::InizioRiconnessione();
    Principale().RiconnettiSferanza(0, QString());
    ASSERT_NE(Messaggio(Righe({T::NoPossibileRiconn, T::ServerManutenzione, D::ProvareRiavvio})), nullptr);
    EXPECT_TRUE(server.Collegato());
    EXPECT_TRUE(Generale::flgLoggato);
}

// Only the new login lies between the two calls, far less than ten seconds of program time. The
// second call shows its box and opens no link, so the server stays at 2.
TEST_F(Riconnessione, ASecondLostLinkWithinTenSecondsGivesUpAndOneAfterThemGoesAhead)
{
    Principale().RiconnettiSferanza(0, QString());
    AccettaDiNuovo(2);
    Principale().RiconnettiSferanza(0, QString());
    ASSERT_NE(Messaggio(Righe({T::ErrRiconn, D::ProvareRiavvio})), nullptr);
    EXPECT_EQ(server.Clienti(), 2);
    EXPECT_TRUE(Generale::flgRiconnessione) << "it stays set until the program ends";
}

TEST_F(Riconnessione, LaterThanTenSecondsAfterTheLastOneALostLinkReconnects)
{
    Principale().RiconnettiSferanza(0, QString());
    AccettaDiNuovo(2);
    // Waits out the ten-second rule in the program's scaled time, with 100 ms to spare; the same
    // second call that gave up above now leads to link 3.
    Attendi(frmMain::Tempo(10000) + 100);
    Principale().RiconnettiSferanza(0, QString());
    AccettaDiNuovo(3);
}

TEST_F(Riconnessione, AReconnectionAskedForWhileAMessageIsReadWaitsWithTheLinkUp)
{
    // Asked for during a dispatch: it waits for it and then runs as a deferred one, which the
    // ten-second rule does not stop although the wait itself counts as the last reconnection.
    StatoSessione::InizioLettura();
    // Asked for while a message is being read, the reconnection just leaves its timer running, to
    // try again later.
    Principale().RiconnettiSferanza(0, QString());
    EXPECT_TRUE(Principale().tmrRiconnessione()->isActive());
    Attendi(frmMain::Tempo(250) + 50);
    EXPECT_TRUE(server.Collegato()) << "the link is never closed under a message being read";
    EXPECT_EQ(server.Clienti(), 1);
    EXPECT_TRUE(TestiMessaggi().isEmpty());
    // From here the waiting reconnection may go ahead. It must finish without a box, which proves
    // that the ten-second rule did not count it as a second loss.
    StatoSessione::FineLettura();
    AccettaDiNuovo(2);
    EXPECT_TRUE(TestiMessaggi().isEmpty());
}

// The server drops the link, answers the hello of the new one and refuses the login that the
// client sends with the stored name and password. The reconnection must then end at the login
// window, not in another attempt.
TEST_F(Riconnessione, ARefusedAutomaticLoginBringsTheLoginWindowBackWithTheLinkClosed)
{
    ChiudiModali(true);
    server.Chiudi();
    ASSERT_TRUE(AttendiFinche([this] { return server.Clienti() == 2; }, 5000));
    server.Aspetta(Wire::Saluto, Wire::RispostaSalutoAttuale());
    server.Aspetta(Wire::Login("Ludovica", "segreta"), Wire::LoginRifiutato(2));
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([] { return !Generale::flgRiconnessione && Principale().isVisible(); }));
    EXPECT_FALSE(Generale::flgLoggato);
    // Together with the closed socket this is the state before any hello: the next login starts
    // from a new link.
    EXPECT_TRUE(Generale::flgAttesaHandshake);
    EXPECT_EQ(Principale().wskClient().State(), ControlloSocket::sckClosed);
    EXPECT_EQ(lobby.Finestra(), nullptr);
    EXPECT_TRUE(Principale().txtUserName->isEnabled());
}

// The script is left empty on purpose of the test, so the new link's hello stays without an answer
// until the reconnection's own time-out of fifteen program seconds, plus a margin of two real
// ones.
TEST_F(Riconnessione, AReconnectionWhoseHelloNobodyAnswersEndsAtTheLoginWindowWithTheReason)
{
    server.Chiudi();
    ASSERT_TRUE(AttendiFinche([this] { return server.Clienti() == 2; }, 5000));
    ASSERT_TRUE(AttendiFinche([] { return !Generale::flgRiconnessione; }, frmMain::Tempo(15000) + 2000));
    ASSERT_TRUE(AttendiFinche([] { return Principale().isVisible(); }));
    frmMsgBox* box = Messaggio(T::ServerNoRisp);
    ASSERT_NE(box, nullptr) << TestiMessaggi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(box->Chiusura(), -1) << "the program goes on";
    EXPECT_EQ(finiProcesso, 0);
}

// The three zeros make the hello answer carry version zero. The client takes it as a refusal and
// the program ends once, which finiProcesso counts.
TEST_F(Riconnessione, AHelloAnswerOfVersionZeroRefusesTheConnectionAndEndsTheProgram)
{
    server.Chiudi();
    ASSERT_TRUE(AttendiFinche([this] { return server.Clienti() == 2; }, 5000));
    server.Aspetta(Wire::Saluto, Wire::RispostaSaluto(0, 0, 0));
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([this] { return finiProcesso == 1; }, 5000));
}

// With remember-me ticked and no secret store that answers, the login says that the password cannot
// be kept. A reconnection right after closes that box with all the others, before anyone has read
// it: the automatic login says it again, for as long as the user has not closed it once, and only
// while the password still cannot be kept.
struct CasoAvviso
{
    const char* nome;
    bool chiusoDallUtente; // the user closed the notice before the link dropped
    bool archivioTornato;  // the secret store answers by the time of the automatic login
    // Expected result: true only if the user had not closed the notice and the store still does
    // not answer. Either of the two alone is enough to keep the notice from coming back.
    bool ripetuto;
};

// Logs in with remember-me ticked and a secret store that does not answer, so every test starts
// with the notice already open.
class AvvisoPortachiavi : public Riconnessione, public ::testing::WithParamInterface<CasoAvviso>
{
protected:
    // Both settings must be in place before the login, because that is when the program tries to
    // keep the password. Append leaves the rest of the settings file as it is.
    void PrimaDiAccedere() override
    {
        archivio.risponde = false;
        QFile impostazioni(Impostazioni::FileImpostazioni());
        ASSERT_TRUE(impostazioni.open(QIODevice::Append));
        impostazioni.write("[Opzioni]\r\nRicordami=1\r\n");
    }

    // Closes the box as a user does, with a click on its button, which the program must tell apart
    // from a box closed by a reconnection.
    static void ChiudeLUtente(frmMsgBox* box)
    {
        // The box may be deleted as it closes. The guarded pointer then turns null, so a deleted
        // box and a hidden one both count as closed.
        QPointer<frmMsgBox> aperto(box);
        QTest::mouseClick(box->cmdOk, Qt::LeftButton, {}, QPoint(10, 5));
        ASSERT_TRUE(AttendiFinche([&aperto] { return aperto.isNull() || !aperto->isVisible(); }));
    }

    ArchivioInMemoria archivio;
    // Just a part of the notice; filter finds the entries that contain it.
    const QString avviso = QStringLiteral("la password non può essere memorizzata");
};

TEST_P(AvvisoPortachiavi, ANoticeClosedUnreadByAReconnectionOpensAgainUntilTheUserClosesIt)
{
    const CasoAvviso& caso = GetParam();
    // Guarded for the same reason: the reconnection may delete this box before the test looks at
    // it again.
    QPointer<frmMsgBox> primo = Messaggio(avviso);
    ASSERT_NE(primo, nullptr) << TestiMessaggi().join(QLatin1Char('|')).toStdString();
    if (caso.chiusoDallUtente)
        ChiudeLUtente(primo);
    ASSERT_FALSE(HasFatalFailure());
    // Set before the link drops, so that the automatic login already finds the store in its new
    // state.
    archivio.risponde = caso.archivioTornato;

    server.Chiudi();
    AccettaDiNuovo(2);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(primo.isNull() || !primo->isVisible()) << "the reconnection closes every box";
    frmMsgBox* ripetuto = Messaggio(avviso);
    EXPECT_EQ(ripetuto != nullptr, caso.ripetuto) << TestiMessaggi().join(QLatin1Char('|')).toStdString();
    // messaggiAperti keeps the texts of closed boxes too: 2 means the first notice and its
    // repetition, 1 the first alone.
    EXPECT_EQ(messaggiAperti.filter(avviso).size(), caso.ripetuto ? 2 : 1);
    // A store that came back must have received the password at the automatic login; one that
    // stayed silent holds nothing.
    EXPECT_EQ(archivio.segreti.size(), caso.archivioTornato ? 1u : 0u);

    // Closed by the user now, it stays closed through a further reconnection.
    if (ripetuto)
        ChiudeLUtente(ripetuto);
    ASSERT_FALSE(HasFatalFailure());
    // Past the ten-second rule; a second loss any earlier would give up instead of logging in
    // again.
    Attendi(frmMain::Tempo(10000) + 100);
    server.Chiudi();
    AccettaDiNuovo(3);
    ASSERT_FALSE(HasFatalFailure());
    // No notice is open and the total has not grown, so none was opened and closed in between
    // either.
    EXPECT_EQ(Messaggio(avviso), nullptr);
    EXPECT_EQ(messaggiAperti.filter(avviso).size(), caso.ripetuto ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Casi, AvvisoPortachiavi,
                         ::testing::Values(CasoAvviso{"ApertoAlCollegamentoCaduto", false, false, true},
                                           CasoAvviso{"GiaChiusoDallUtente", true, false, false},
                                           CasoAvviso{"ArchivioTornatoAlNuovoLogin", false, true, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A reconnection while the login window is up and nobody is logged in: the link comes back, and
// nobody is logged in with whatever the boxes hold; the user logs in when they choose to.
class RiconnessioneDalLogin : public AmbienteClient, public ::testing::WithParamInterface<bool>
{
};

// Runs with empty boxes and with boxes filled in but never confirmed. The second case is the
// delicate one: a valid name and password are there, and the reconnection must still not use them.
TEST_P(RiconnessioneDalLogin, TheLinkComesBackAndNobodyIsLoggedInUnasked)
{
    AvviaFinoAlLogin();
    frmMain& principale = Principale();
    const bool caselleScritte = GetParam();
    if (caselleScritte) {
        principale.txtUserName->setText(QStringLiteral("Ludovica"));
        principale.txtPassword->setText(QStringLiteral("segreta"));
    }
    server.Chiudi();
    ASSERT_TRUE(AttendiFinche([this] { return server.Clienti() == 2; }));
    // The script holds a hello and no login, since none may come.
    server.Aspetta(Wire::Saluto, Wire::RispostaSalutoAttuale());
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([] { return !Generale::flgRiconnessione; }));
    // Past the reconnection's own time-out, which would try the login again.
    Attendi(frmMain::Tempo(15000) + 100);
    // The keep-alive is stopped and the bytes on their way get time to arrive, so that the count
    // of hellos below cannot change any more.
    principale.tmrAggiornaLista()->stop();
    Attendi(50);
    // Leaves out the link's first hello; what follows may only be keep-alives.
    const QByteArray dopo = server.PrendiRicevuti().mid(Wire::Saluto.size());
    // Whole division, then a comparison with that many hellos: 24 bytes make 3 and match, while 20
    // bytes would make 2, or 16 bytes, and fail. A login among the hellos is caught in this way
    // too.
    const qsizetype saluti = dopo.size() / Wire::Saluto.size();
    EXPECT_EQ(dopo, Wire::Saluto.repeated(saluti)) << "only keep-alive hellos";
    // Enters the keep-alives just counted in the server's script, so that the login below is
    // matched after them.
    for (qsizetype i = 0; i < saluti; ++i)
        server.Aspetta(Wire::Saluto);
    // A login tried with empty boxes would have asked for the missing data.
    EXPECT_TRUE(messaggiAperti.filter(T::InserireDatiAccesso).isEmpty());
    EXPECT_FALSE(Generale::flgLoggato);
    EXPECT_TRUE(principale.isVisible());
    EXPECT_TRUE(principale.txtUserName->isEnabled());
    EXPECT_EQ(principale.txtUserName->text(), caselleScritte ? QStringLiteral("Ludovica") : QString());
    // The user logs in on the link that came back.
    LoginMembro();
    ASSERT_FALSE(HasFatalFailure());
    // Still the second link: the user's login did not need a third.
    EXPECT_EQ(server.Clienti(), 2);
}

INSTANTIATE_TEST_SUITE_P(Caselle, RiconnessioneDalLogin, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Scritte" : "Vuote"; });

} // namespace
