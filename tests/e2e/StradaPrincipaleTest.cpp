// The real client against a scripted game server: start-up, hello and room list, member and guest
// logins, refusals, an outdated client, the keep-alive, a server that goes silent and comes back, a
// refused port, and the log-out. Every byte the server expects is written here from the message
// tables.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Versione.h"
#include "connection/LobbyProvvisoria.h"
#include "connection/frmInizializza.h"
#include "connection/frmMain.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Invio.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/ServerHttpLocale.h"

#include <QCheckBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <chrono>

namespace {

using namespace std::chrono;

class StradaPrincipale : public AmbienteClient
{
};

TEST_F(StradaPrincipale, AMemberLogsInAndTheLobbyOpens)
{
    server.Aspetta(Wire::Saluto, Wire::RispostaSalutoAttuale());
    server.Aspetta(Wire::ListaStanze, Wire::Stanze());
    ASSERT_EQ(Avvia(), Generale::EsitoAvvio::Continua);
    // The start-up window stays up until the room list arrives, then the login window shows.
    ASSERT_TRUE(AttendiFinche([] { return frmMain::Istanza() && frmMain::Istanza()->isVisible(); }));
    EXPECT_EQ(frmInizializza::Caricata(), nullptr);
    ASSERT_TRUE(AttendiCopione());
    EXPECT_EQ(Generale::NumeroStanze, 2);
    EXPECT_TRUE(Principale().txtUserName->isEnabled());

    server.Aspetta(Wire::Login("Ludovica", "segreta"), Wire::LoginAccettato(1, 2));
    server.Aspetta(Wire::RichiestaLista(1, 0));
    server.Aspetta(Wire::RichiestaLista(1, 1));
    server.Aspetta(Client(1, 46, Campo("Ludovica")));
    Digita(QStringLiteral("Ludovica"), QStringLiteral("segreta"));
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([this] { return lobby.Finestra() && lobby.Finestra()->isVisible(); }));
    EXPECT_FALSE(Principale().isVisible());
    EXPECT_TRUE(Generale::flgLoggato);
    EXPECT_EQ(Generale::NickUtente, QStringLiteral("Ludovica"));
    auto* finestra = static_cast<frmListaUtentiProvvisoria*>(lobby.Finestra());
    EXPECT_EQ(finestra->lblTitolo->text(), DefScritte::Generico::ConnessoAs + QStringLiteral(" Ludovica"));
    EXPECT_TRUE(finestra->lblStanza->text().endsWith(QStringLiteral("Hall")));
    EXPECT_TRUE(messaggiDiSistema.isEmpty()) << messaggiDiSistema.join(QLatin1Char('\n')).toStdString();
}

TEST_F(StradaPrincipale, TheWelcomeEndsTheHandshakeAsTheRoomListDoes)
{
    server.Aspetta(Wire::Saluto, Wire::RispostaSalutoAttuale() + Wire::Benvenuto);
    ASSERT_EQ(Avvia(), Generale::EsitoAvvio::Continua);
    ASSERT_TRUE(AttendiFinche([] { return frmMain::Istanza() && frmMain::Istanza()->isVisible(); }));
    EXPECT_EQ(frmInizializza::Caricata(), nullptr);
    EXPECT_FALSE(Generale::flgAttesaHandshake);
}

TEST_F(StradaPrincipale, AGuestEntersWithTheGuestAccountAndAsksForNoLists)
{
    AvviaFinoAlLogin();
    frmMain& principale = Principale();
    QTest::keyClicks(principale.txtUserName, QStringLiteral("scritto"));
    principale.lblOspite_Click();
    EXPECT_TRUE(principale.chkOspite->isChecked());
    EXPECT_EQ(principale.txtUserName->text(), QStringLiteral("Ospite"));
    EXPECT_EQ(principale.txtPassword->text(), QStringLiteral("ospite"));
    // Edited after ticking the box: the guest account still goes.
    principale.txtUserName->setText(QStringLiteral("altro"));
    server.Aspetta(Wire::Login("Ospite", "ospite"), Wire::LoginAccettato(1, 0));
    QTest::keyClick(principale.txtPassword, Qt::Key_Return);
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([this] { return lobby.Finestra() && lobby.Finestra()->isVisible(); }));
    EXPECT_FALSE(server.ArrivaQualcosa(100)) << "a guest asks for no lists and no tables";
    EXPECT_EQ(Generale::TipoUtente, 0);
}

TEST_F(StradaPrincipale, AnOutdatedClientDownloadsItsUpdateInsteadOfLoggingIn)
{
    ServerHttpLocale http;
    ASSERT_TRUE(http.Avvia());
    server.Aspetta(Wire::Saluto);
    ASSERT_EQ(Avvia(), Generale::EsitoAvvio::Continua);
    DefScritte::UrlScaricamenti = http.Indirizzo(QStringLiteral("/avatar/"));
    server.Invia(Wire::RispostaSaluto(Versione::Major(), Versione::Minor() + 1, 0));
    const QString primo = QStringLiteral("/avatar/Aggiornamento_%1_%2.%3.0.exe")
                              .arg(Versione::Testo())
                              .arg(Versione::Major())
                              .arg(Versione::Minor() + 1);
    ASSERT_TRUE(AttendiFinche([&] { return http.Richieste().contains(primo); }));
    EXPECT_TRUE(Generale::flgAggiornamento);
    EXPECT_FALSE(server.ArrivaQualcosa(100)) << "no room list is asked for";
    EXPECT_FALSE(server.Collegato()) << "the game link is closed for the update";
    // The versioned installer is missing: the full package is asked for next.
    ASSERT_TRUE(
        AttendiFinche([&] { return http.Richieste().contains(QStringLiteral("/avatar/Tessimora-Setup.exe")); }));
}

struct Rifiuto
{
    uint8_t codice;
    const char* nome;
};

class RifiutiLogin : public AmbienteClient, public ::testing::WithParamInterface<Rifiuto>
{
};

TEST_P(RifiutiLogin, ARefusedLoginShowsItsTextAndTheLoginWindowStays)
{
    AvviaFinoAlLogin();
    const uint8_t codice = GetParam().codice;
    server.Aspetta(Wire::Login("Ludovica", "segreta"), Wire::LoginRifiutato(codice));
    QString visto;
    // The refusal is modal: its text is read and the box closed as soon as it shows.
    QTimer lettore;
    QObject::connect(&lettore, &QTimer::timeout, [&] {
        const QStringList testi = TestiMessaggi();
        if (!testi.isEmpty() && visto.isEmpty()) {
            visto = testi.first();
            ChiudiModali(true);
        }
    });
    lettore.start(10);
    Digita(QStringLiteral("Ludovica"), QStringLiteral("segreta"));
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([&] { return !visto.isEmpty() && !Generale::flgLoginInviato; }));
    if (codice <= 8) {
        EXPECT_EQ(visto, Generale::MessaggiLogin[codice]);
    }
    EXPECT_FALSE(Generale::flgLoggato);
    EXPECT_TRUE(Principale().isVisible());
    EXPECT_TRUE(lobby.Finestra() == nullptr || !lobby.Finestra()->isVisible());
    // A code beyond the table forgets the nick and the password that were sent.
    EXPECT_EQ(Generale::NickUtente.isEmpty(), codice >= 9);
}

INSTANTIATE_TEST_SUITE_P(Codici, RifiutiLogin,
                         ::testing::Values(Rifiuto{1, "GiaConnesso"}, Rifiuto{2, "NomePasswordErrati"},
                                           Rifiuto{5, "Bannato"}, Rifiuto{8, "Condizioni"}, Rifiuto{9, "Sospeso"},
                                           Rifiuto{12, "Sconosciuto"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(StradaPrincipale, TheKeepAliveSaysHelloEveryTenSeconds)
{
    // Real time, once: the keep-alive's own interval.
    frmMain::ImpostaScalaTempi(1.0);
    AccediComeMembro();
    server.PrendiRicevuti();
    ASSERT_TRUE(server.AttendiByte(8, 12000));
    const auto primo = steady_clock::now();
    EXPECT_EQ(server.PrendiRicevuti(), Wire::Saluto);
    ASSERT_TRUE(server.AttendiByte(8, 12000));
    const auto intervallo = duration_cast<milliseconds>(steady_clock::now() - primo).count();
    EXPECT_EQ(server.PrendiRicevuti(), Wire::Saluto);
    EXPECT_GT(intervallo, 9000);
    EXPECT_LT(intervallo, 12000);
}

TEST_F(StradaPrincipale, ASilentServerIsLeftAfterTheFourthTickAndTheClientLogsInAgain)
{
    AccediComeMembro();
    server.PrendiRicevuti();
    // Three hellos go unanswered...
    ASSERT_TRUE(server.AttendiByte(3 * 8, 3000));
    EXPECT_EQ(server.PrendiRicevuti().left(24), Wire::Saluto + Wire::Saluto + Wire::Saluto);
    // ...and the fourth silent tick opens a new link, whose hello logs in again.
    ASSERT_TRUE(AttendiFinche([this] { return server.Clienti() == 2; }));
    server.Aspetta(Wire::Saluto, Wire::RispostaSalutoAttuale());
    server.Aspetta(Wire::Login("Ludovica", "segreta"), Wire::LoginAccettato(1, 2));
    ASSERT_TRUE(AttendiCopione(5000));
    ASSERT_TRUE(AttendiFinche([] { return Generale::flgLoggato && !Generale::flgRiconnessione; }));
    ASSERT_TRUE(AttendiFinche([this] { return lobby.Finestra() && lobby.Finestra()->isVisible(); }));
    EXPECT_FALSE(Principale().isVisible());
}

TEST_F(StradaPrincipale, AServerThatClosesTheLinkIsReconnectedAndLogsTheUserInAgain)
{
    AccediComeMembro();
    server.Chiudi();
    ASSERT_TRUE(AttendiFinche([this] { return server.Clienti() == 2; }));
    server.Aspetta(Wire::Saluto, Wire::RispostaSalutoAttuale());
    server.Aspetta(Wire::Login("Ludovica", "segreta"), Wire::LoginAccettato(1, 2));
    ASSERT_TRUE(AttendiCopione(5000));
    ASSERT_TRUE(AttendiFinche([] { return Generale::flgLoggato && !Generale::flgRiconnessione; }));
}

TEST_F(StradaPrincipale, ARefusedPortIsLeftForTheAlternativeOnceAndTheClientSaysHelloThere)
{
    QTcpServer alternativo;
    if (!alternativo.listen(QHostAddress::LocalHost, Generale::PortaAlternativa1))
        GTEST_SKIP() << "port 50008 is taken on this computer";
    AvviaFinoAlLogin();
    // A login that gets no answer; 10 s later the next click starts over on a new link, and the
    // server no longer listens on its port.
    server.Aspetta(Wire::Login("Ludovica", "segreta"));
    Digita(QStringLiteral("Ludovica"), QStringLiteral("segreta"));
    ASSERT_TRUE(AttendiCopione());
    Attendi(frmMain::Tempo(10000) + 100);
    const quint16 porta = server.Porta();
    server.Ferma();
    EXPECT_EQ(Generale::PortaServer, porta);
    QTest::keyClick(Principale().txtPassword, Qt::Key_Return);
    ASSERT_TRUE(AttendiFinche([&] { return alternativo.hasPendingConnections(); }));
    EXPECT_EQ(Generale::PortaServer, Generale::PortaAlternativa1);
    QTcpSocket* collegato = alternativo.nextPendingConnection();
    ASSERT_TRUE(AttendiFinche([&] { return collegato->bytesAvailable() >= 8; }));
    EXPECT_EQ(collegato->read(8), Wire::Saluto);
}

TEST_F(StradaPrincipale, ARefusalDuringTheStartUpHandshakeEndsTheProgram)
{
    // Nothing listens where debug.ini points.
    QTcpServer vuoto;
    ASSERT_TRUE(vuoto.listen(QHostAddress::LocalHost, 0));
    const quint16 porta = vuoto.serverPort();
    vuoto.close();
    ScriviDebug(QStringLiteral("[Connessione]\r\nIP=127.0.0.1\r\nPorta=%1\r\n").arg(porta));
    // The shutdown may come while the start-up still waits for the link, or right after it.
    Avvia();
    ASSERT_TRUE(AttendiFinche([this] { return finiProcesso == 1; }, 5000));
    EXPECT_EQ(Generale::PortaServer, porta) << "no other port is tried during the handshake";
}

TEST_F(StradaPrincipale, TheLogOutReachesTheServerAndTheLoginWindowComesBack)
{
    AccediComeMembro();
    server.Aspetta(Wire::Logout);
    auto* finestra = static_cast<frmListaUtentiProvvisoria*>(lobby.Finestra());
    finestra->cmdLogout->click();
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([this] { return !server.Collegato(); }));
    EXPECT_FALSE(Generale::flgLoggato);
    EXPECT_TRUE(Generale::flgAttesaHandshake);
    EXPECT_EQ(Generale::NumeroStanze, 0);
    ASSERT_TRUE(AttendiFinche([] { return Principale().isVisible(); }));
    EXPECT_TRUE(Principale().txtUserName->isEnabled());
    EXPECT_EQ(lobby.Finestra(), nullptr) << "the lobby is unloaded";
    // The next login opens the link again and asks for the room list first.
    server.Aspetta(Wire::ListaStanze, Wire::Stanze());
    server.Aspetta(Wire::Login("Ludovica", "segreta"), Wire::LoginAccettato(1, 2));
    QTest::keyClick(Principale().txtPassword, Qt::Key_Return);
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([] { return Generale::flgLoggato; }));
}

TEST_F(StradaPrincipale, LeavingThePortalSaysGoodbyeAndEndsTheProgram)
{
    AccediComeMembro();
    server.Aspetta(Wire::Logout);
    auto* finestra = static_cast<frmListaUtentiProvvisoria*>(lobby.Finestra());
    finestra->cmdEsci->click();
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([this] { return finiProcesso == 1; }));
    EXPECT_TRUE(Generale::flgUscita);
    EXPECT_EQ(frmMain::Istanza(), nullptr);
}

} // namespace
