// The reconnection's own rules with no window at all, against real sockets on this computer: a
// refused connection tries the alternative port once and says hello there, and the next refusal,
// like one during the start-up, ends the program after its box, without another port.
#include "connection/RiconnessioneServer.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/StatoSessione.h"
#include "common/modGestione.h"
#include "connection/CollegamentoServer.h"
#include "connection/Generale_Avvio.h"
#include "platform/Eventi.h"
#include "platform/Orologio.h"
#include "protocol/Generale_Invio.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace T = DefScritte::frmMain;

// What the reconnection asked to be shown.
struct VistaFinta : RiconnessioneServer::Vista
{
    QStringList avvisi;
    int chiusureProgramma = 0;

    QString MostraAvviso(const QString& testo, bool, bool, int32_t) override
    {
        avvisi << testo;
        return testo;
    }
    void ChiudiSferanza() override { ++chiusureProgramma; }
};

// The link's events go to the reconnection, made after the link.
struct Inoltro : CollegamentoServer::Titolare
{
    RiconnessioneServer* riconnessione = nullptr;
    void wskClient_Connect() override { riconnessione->wskClient_Connect(); }
    void CollegamentoPerso() override { riconnessione->CollegamentoPerso(); }
    void wskClient_Error(int32_t numero, const QString& descrizione) override
    {
        riconnessione->wskClient_Error(numero, descrizione);
    }
    void tmrTimeOut_Timer() override { riconnessione->tmrTimeOut_Timer(); }
    void tmrRiconnessione_Timer() override { riconnessione->tmrRiconnessione_Timer(); }
};

// A port of this computer where nobody listens: a connection there is refused.
int32_t PortaChiusa()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    const int32_t porta = server.serverPort();
    server.close();
    return porta;
}

const QString Rifiutata =
    T::ConnessioneRifiutata + QStringLiteral("\r\n") + T::ServerManutenzione + QStringLiteral("\r\n") + T::RiprovaDopo;

class RiconnessioneDaSola : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Orologio::ImpostaScalaTempi(0.05);
        StatoSessione::Azzera();
        Generale::StanzaCorrente = 1;
        modGestione::IPServer = QStringLiteral("127.0.0.1");
        Generale::PortaServer = PortaChiusa();
        ASSERT_NE(Generale::PortaServer, 0);
        inoltro.riconnessione = &riconnessione;
        // The send path, as the start-up registers it.
        Protocollo::Registra();
    }

    void TearDown() override
    {
        Orologio::ImpostaScalaTempi(1.0);
        StatoSessione::Azzera();
        Generale::PortaServer = portaPrima;
        modGestione::IPServer = indirizzoPrima;
    }

    bool AttendiFinche(const std::function<bool()>& condizione, int millisecondi = 5000)
    {
        return Eventi::AttendiFinche(condizione, millisecondi);
    }

    const int32_t portaPrima = Generale::PortaServer;
    const QString indirizzoPrima = modGestione::IPServer;
    VistaFinta vista;
    Inoltro inoltro;
    CollegamentoServer collegamento{&inoltro};
    RiconnessioneServer riconnessione{collegamento, vista};
};

TEST_F(RiconnessioneDaSola, ARefusalWhileTheHelloIsAwaitedEndsTheProgramWithoutAnotherPort)
{
    StatoSessione::AttesaSaluto();
    const int32_t porta = Generale::PortaServer;
    ASSERT_TRUE(riconnessione.Connetti());
    ASSERT_TRUE(AttendiFinche([this] { return vista.chiusureProgramma == 1; }));
    EXPECT_EQ(vista.avvisi, QStringList{Rifiutata});
    EXPECT_EQ(Generale::PortaServer, porta);
    EXPECT_FALSE(riconnessione.PortaCambiata());
    EXPECT_TRUE(riconnessione.ErroreMostrato());
}

TEST_F(RiconnessioneDaSola, ARefusalTriesTheAlternativePortOnceAndTheNextOneEndsTheProgram)
{
    QTcpServer alternativo;
    if (!alternativo.listen(QHostAddress::LocalHost, Generale::PortaAlternativa1))
        GTEST_SKIP() << "port 50008 is taken on this computer";
    // A session whose hello was answered: the refusal is no start-up that failed.
    StatoSessione::AttesaSaluto();
    StatoSessione::SalutoRicevuto();
    riconnessione.AvvioConcluso();
    ASSERT_TRUE(riconnessione.Connetti());
    ASSERT_TRUE(AttendiFinche([&] { return alternativo.hasPendingConnections(); }));
    QTcpSocket* collegato = alternativo.nextPendingConnection();
    ASSERT_TRUE(AttendiFinche([&] { return collegato->bytesAvailable() >= 8; }));
    // The hello for room 1: length 8, room 1, type 9999.
    EXPECT_EQ(collegato->read(8), QByteArray::fromHex("08000000"
                                                      "0100"
                                                      "0F27"));
    // Its answer is not what this test waits for.
    collegamento.tmrTimeOut()->stop();
    EXPECT_EQ(Generale::PortaServer, Generale::PortaAlternativa1);
    EXPECT_TRUE(riconnessione.PortaCambiata());
    EXPECT_TRUE(vista.avvisi.isEmpty()) << vista.avvisi.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vista.chiusureProgramma, 0);

    // The alternative port refuses too: no third port, the program ends after the box.
    alternativo.close();
    ASSERT_TRUE(riconnessione.Connetti());
    ASSERT_TRUE(AttendiFinche([this] { return vista.chiusureProgramma == 1; }));
    EXPECT_EQ(vista.avvisi, QStringList{Rifiutata});
    EXPECT_EQ(Generale::PortaServer, Generale::PortaAlternativa1);
}

} // namespace
