// The waits of the main window let events run, and the shutdown may run in them and unload the
// window: each wait then ends its caller at once, and nothing more happens for it afterwards (no
// connection, no message to the server, no box). Run under AddressSanitizer these also show any
// read of the window after it has gone.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "connection/frmMain.h"
#include "platform/ControlloSocket.h"
#include "protocol/Generale_DatiServer.h"
#include "tests/connection/AmbienteClient.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

namespace T = DefScritte::frmMain;

enum class Dove
{
    // The reconnection's pause after its notice.
    PausaRiconnessione,
    // The pause of an unreachable host before it is counted.
    PausaHostIrraggiungibile,
    // The login's wait for the room list.
    AttesaListaStanze,
    // The main window's load waiting for its first connection.
    ConnessioneIniziale,
};

struct Caso
{
    Dove dove;
    const char* nome;
};

class Attese : public AmbienteClient, public ::testing::WithParamInterface<Caso>
{
protected:
    void TearDown() override
    {
        AmbienteClient::TearDown();
        for (int descrittore : {silenzioso_, riempitivo_})
            if (descrittore >= 0)
                ::close(descrittore);
    }

    // The shutdown as a closing final box requests it; its final stage follows 100 ms later.
    static void RichiediChiusura()
    {
        if (frmMain* principale = frmMain::Istanza())
            principale->ChiudiSferanza();
    }

    // A port whose only place in the accept queue is taken: a connection attempt there waits.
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

TEST_P(Attese, AShutdownDuringTheWaitEndsItsCallerAndNothingFollows)
{
    QTimer vedetta;
    switch (GetParam().dove) {
    case Dove::PausaRiconnessione: {
        AccediComeMembro();
        ASSERT_FALSE(HasFatalFailure());
        Principale().tmrAggiornaLista->stop();
        // The shutdown is asked for as soon as the reconnection's notice is up, inside its pause.
        QObject::connect(&vedetta, &QTimer::timeout, [this, &vedetta] {
            if (Messaggio(T::RiconnAutoInCorso)) {
                vedetta.stop();
                RichiediChiusura();
            }
        });
        vedetta.start(1);
        server.Chiudi();
        break;
    }
    case Dove::PausaHostIrraggiungibile:
        AccediComeMembro();
        ASSERT_FALSE(HasFatalFailure());
        Principale().tmrAggiornaLista->stop();
        QTimer::singleShot(frmMain::Tempo(500), &RichiediChiusura);
        Principale().wskClient_Error(ErroriSocket::HostIrraggiungibile, QStringLiteral("prova"));
        break;
    case Dove::AttesaListaStanze:
        AvviaFinoAlLogin();
        ASSERT_FALSE(HasFatalFailure());
        Principale().tmrAggiornaLista->stop();
        server.PrendiRicevuti();
        // No room list has arrived: the login asks for it and waits, and nobody answers.
        Generale::NumeroStanze = 0;
        QTimer::singleShot(frmMain::Tempo(1000), &RichiediChiusura);
        Digita(QStringLiteral("Ludovica"), QStringLiteral("segreta"));
        break;
    case Dove::ConnessioneIniziale: {
        const quint16 porta = PortaSilenziosa();
        ASSERT_NE(porta, 0);
        ScriviDebug(QStringLiteral("[Connessione]\r\nIP=127.0.0.1\r\nPorta=%1\r\n").arg(porta));
        QTimer::singleShot(frmMain::Tempo(4000), &RichiediChiusura);
        Avvia();
        break;
    }
    }
    ASSERT_TRUE(AttendiFinche([this] { return finiProcesso > 0; }));
    // Time for whatever would follow the wait: a connection, a message, a box.
    Attendi(frmMain::Tempo(10000));
    EXPECT_EQ(finiProcesso, 1);
    EXPECT_EQ(frmMain::Istanza(), nullptr);
    EXPECT_LE(server.Clienti(), 1) << "no new connection after the shutdown";
    if (GetParam().dove == Dove::AttesaListaStanze) {
        EXPECT_EQ(server.Ricevuti(), Wire::ListaStanze) << "no login after the shutdown";
    }
    EXPECT_TRUE(messaggiAperti.filter(T::RiconnAutoInCorso).size() <= 1);
    for (const QString& testo : messaggiAperti) {
        EXPECT_FALSE(testo.contains(QStringLiteral("Errore di rete"))) << testo.toStdString();
        EXPECT_FALSE(testo.contains(T::NoPossibileRiconn)) << testo.toStdString();
        EXPECT_FALSE(testo.contains(T::NoContattoServer)) << testo.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, Attese,
                         ::testing::Values(Caso{Dove::PausaRiconnessione, "PausaRiconnessione"},
                                           Caso{Dove::PausaHostIrraggiungibile, "PausaHostIrraggiungibile"},
                                           Caso{Dove::AttesaListaStanze, "AttesaListaStanze"},
                                           Caso{Dove::ConnessioneIniziale, "ConnessioneIniziale"}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
