// The real client against a scripted game server: start-up, hello and room list, member and guest
// logins, refusals, an outdated client, the keep-alive, a server that goes silent and comes back, a
// refused port, and the log-out. Every byte the server expects is written here from the message
// tables.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Versione.h"
#include "connection/frmInizializza.h"
#include "connection/frmMain.h"
#include "lobby/window/frmListaUtenti.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Invio.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/ServerHttpLocale.h"
#include "ui/frmMsgBox.h"

#include <QCheckBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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
    server.Tollera(Client(1, 86));
    server.Aspetta(Client(1, 46, Campo("Ludovica")));
    Digita(QStringLiteral("Ludovica"), QStringLiteral("segreta"));
    ASSERT_TRUE(AttendiCopione());
    ASSERT_NO_FATAL_FAILURE(AttendiLobby());
    EXPECT_FALSE(Principale().isVisible());
    EXPECT_TRUE(Generale::flgLoggato);
    EXPECT_EQ(Generale::NickUtente, QStringLiteral("Ludovica"));
    frmListaUtenti* finestra = frmListaUtenti::Istanza();
    ASSERT_EQ(lobby.Finestra(), finestra);
    EXPECT_EQ(finestra->lblTitolo->text(), DefScritte::Generico::ConnessoAs + QStringLiteral(" Ludovica"));
    EXPECT_EQ(finestra->windowTitle(), finestra->lblTitolo->text());
    EXPECT_GT(PuntiTitolo(*finestra->picStanza), 20) << "the room title strip is written";
    EXPECT_TRUE(messaggiDiSistema.isEmpty()) << messaggiDiSistema.join(QLatin1Char('\n')).toStdString();
}

TEST_F(StradaPrincipale, TheWelcomeEndsTheHandshakeAsTheRoomListDoes)
{
    server.Aspetta(Wire::Saluto, Wire::RispostaSalutoAttuale() + Wire::Benvenuto);
    ASSERT_NO_FATAL_FAILURE(AttendiLogin());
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
    ASSERT_NO_FATAL_FAILURE(AttendiLobby());
    // The room's information and its users and tables are every user's; the friend and black lists
    // and the own tables are a member's.
    for (const QByteArray& sala : {Client(1, 86), Client(1, 43, QByteArray(1, '\x02')), Client(1, 42)})
        server.Tollera(sala);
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
    ASSERT_NO_FATAL_FAILURE(AttendiLobby());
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

// A first start that never reaches the server's program: nothing was ever connected, so nothing is
// reconnected; the user reads one box that says why, the login window never shows, and the program
// ends when the box has closed.
enum class SenzaServer {
    HostSconosciuto,
    PortaRifiutata,
    PortaSilenziosa, // connections are never accepted: the attempt times out
    NonRisponde,     // the connection is accepted, the hello never answered
    ChiudeSubito,    // accepted and closed at once
    ReimpostaSubito, // accepted and reset as the hello comes
};

enum class Avviso {
    NoContatto,
    Rifiutata,
    Firewall,
};

struct PrimoAvvio
{
    SenzaServer server;
    Avviso avviso;
    const char* nome;
};

class PrimoAvvioSenzaServer : public AmbienteClient, public ::testing::WithParamInterface<PrimoAvvio>
{
protected:
    void TearDown() override
    {
        AmbienteClient::TearDown();
        if (silenzioso_ >= 0)
            ::close(silenzioso_);
        if (riempitivo_ >= 0)
            ::close(riempitivo_);
    }

    // A listening socket whose only place in its accept queue is taken: the system answers no
    // further connection attempt at all.
    quint16 PortaSilenziosa()
    {
        silenzioso_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in indirizzo{};
        indirizzo.sin_family = AF_INET;
        indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t lunghezza = sizeof indirizzo;
        if (::bind(silenzioso_, reinterpret_cast<sockaddr*>(&indirizzo), lunghezza) != 0 ||
            ::listen(silenzioso_, 0) != 0 ||
            ::getsockname(silenzioso_, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza) != 0)
            return 0;
        riempitivo_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(riempitivo_, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) != 0)
            return 0;
        return ntohs(indirizzo.sin_port);
    }

    int silenzioso_ = -1;
    int riempitivo_ = -1;
};

TEST_P(PrimoAvvioSenzaServer, OneBoxSaysWhyAndTheProgramEndsWithoutTheLoginWindow)
{
    namespace T = DefScritte::frmMain;
    QTcpServer brusco;
    int accettati = 0;
    QString host = QStringLiteral("127.0.0.1");
    quint16 porta = server.Porta();
    switch (GetParam().server) {
    case SenzaServer::HostSconosciuto:
        host = QStringLiteral("tessimora-nessuno.invalid");
        break;
    case SenzaServer::PortaRifiutata:
        server.Ferma();
        break;
    case SenzaServer::PortaSilenziosa:
        porta = PortaSilenziosa();
        ASSERT_NE(porta, 0) << "no listening socket on 127.0.0.1";
        break;
    case SenzaServer::NonRisponde:
        break;
    case SenzaServer::ChiudeSubito:
        ASSERT_TRUE(brusco.listen(QHostAddress::LocalHost, 0));
        porta = brusco.serverPort();
        QObject::connect(&brusco, &QTcpServer::newConnection, [&] {
            while (QTcpSocket* collegato = brusco.nextPendingConnection()) {
                ++accettati;
                collegato->disconnectFromHost();
                collegato->deleteLater();
            }
        });
        break;
    case SenzaServer::ReimpostaSubito:
        // As soon as the hello has come.
        QObject::connect(&server, &ServerScriptato::Arrivati, [this] { server.Reimposta(); });
        break;
    }
    ScriviDebug(QStringLiteral("[Connessione]\r\nIP=%1\r\nPorta=%2\r\n").arg(host).arg(porta));
    Avvia();
    QString atteso;
    int32_t chiusura = -1;
    switch (GetParam().avviso) {
    case Avviso::NoContatto:
        atteso = T::NoContattoServer + QStringLiteral("\r\n") + T::ControllaFirewall;
        chiusura = 30000;
        break;
    case Avviso::Rifiutata:
        // It closes by no time of its own: the program ends 5 s after it.
        atteso = T::ConnessioneRifiutata + QStringLiteral("\r\n") + T::ServerManutenzione + QStringLiteral("\r\n") +
                 T::RiprovaDopo;
        break;
    case Avviso::Firewall:
        atteso = T::ServerNoRisp + QStringLiteral("\r\nControllare le impostazioni del firewall, quindi ") +
                 DefScritte::dichiaro::ProvareRiavvio.toLower() + QStringLiteral("\r\n") + T::SeGiaFattoManutenzione;
        chiusura = 10000;
        break;
    }
    ASSERT_TRUE(AttendiFinche([this] { return !messaggiAperti.isEmpty(); }, 10000));
    if (frmMsgBox* box = Messaggio(atteso)) {
        EXPECT_EQ(box->Chiusura(), chiusura);
    }
    // Long enough for a reconnection's notice and its attempt to come, where one would start.
    Attendi(frmMain::Tempo(5000));
    // The user closes what is open, as the box would close itself.
    for (int i = 0; i < 10 && finiProcesso == 0; ++i) {
        if (frmMsgBox* box = Messaggio(QString()))
            box->close();
        Attendi(20);
    }
    ASSERT_TRUE(AttendiFinche([this] { return finiProcesso > 0; }, 5000));
    // Alone: no reconnection notice before it and no second box over it.
    EXPECT_EQ(messaggiAperti, QStringList{atteso});
    EXPECT_EQ(loginMostrato, 0) << "the login window showed on the way out";
    EXPECT_EQ(finiProcesso, 1);
    EXPECT_EQ(Generale::PortaServer, porta) << "no other port is tried at the start-up";
    EXPECT_FALSE(Generale::flgRiconnessione);
    // Nothing is connected again.
    if (GetParam().server == SenzaServer::NonRisponde || GetParam().server == SenzaServer::ReimpostaSubito) {
        EXPECT_EQ(server.Clienti(), 1);
    }
    if (GetParam().server == SenzaServer::ChiudeSubito) {
        EXPECT_EQ(accettati, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, PrimoAvvioSenzaServer,
    ::testing::Values(PrimoAvvio{SenzaServer::HostSconosciuto, Avviso::NoContatto, "HostSconosciuto"},
                      PrimoAvvio{SenzaServer::PortaRifiutata, Avviso::Rifiutata, "PortaRifiutata"},
                      PrimoAvvio{SenzaServer::PortaSilenziosa, Avviso::NoContatto, "PortaSilenziosa"},
                      PrimoAvvio{SenzaServer::NonRisponde, Avviso::Firewall, "NonRisponde"},
                      PrimoAvvio{SenzaServer::ChiudeSubito, Avviso::NoContatto, "ChiudeSubito"},
                      PrimoAvvio{SenzaServer::ReimpostaSubito, Avviso::NoContatto, "ReimpostaSubito"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(StradaPrincipale, TheLogOutReachesTheServerAndTheLoginWindowComesBack)
{
    AccediComeMembro();
    server.Aspetta(Wire::Logout);
    QTest::mouseClick(frmListaUtenti::Istanza()->cmdLogout, Qt::LeftButton);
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
    QTest::mouseClick(frmListaUtenti::Istanza()->cmdEsci, Qt::LeftButton);
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([this] { return finiProcesso == 1; }));
    EXPECT_TRUE(Generale::flgUscita);
    EXPECT_EQ(frmMain::Istanza(), nullptr);
}

} // namespace
