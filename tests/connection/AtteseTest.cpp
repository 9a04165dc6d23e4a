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

#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace T = DefScritte::frmMain;

enum class Dove {
    // The reconnection's pause after its notice.
    PausaRiconnessione,
    // The pause of an unreachable host before it is counted.
    PausaHostIrraggiungibile,
    // The login's wait for the room list.
    AttesaListaStanze,
    // The pause of a server that refuses the client, inside the reading of its hello answer.
    PausaNellaLettura,
};

struct Caso
{
    Dove dove;
    const char* nome;
};

class Attese : public AmbienteClient, public ::testing::WithParamInterface<Caso>
{
protected:
    // The shutdown as a closing final box requests it; its final stage follows 100 ms later.
    static void RichiediChiusura()
    {
        if (frmMain* principale = frmMain::Istanza())
            principale->ChiudiSferanza();
    }
};

TEST_P(Attese, AShutdownDuringTheWaitEndsItsCallerAndNothingFollows)
{
    QTimer vedetta;
    switch (GetParam().dove) {
    case Dove::PausaRiconnessione: {
        AccediComeMembro();
        ASSERT_FALSE(HasFatalFailure());
        Principale().tmrAggiornaLista()->stop();
        // The shutdown is asked for as soon as the reconnection's notice is up, inside its pause.
        QObject::connect(&vedetta, &QTimer::timeout, [&vedetta] {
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
        Principale().tmrAggiornaLista()->stop();
        QTimer::singleShot(frmMain::Tempo(500), &RichiediChiusura);
        Principale().wskClient_Error(ErroriSocket::HostIrraggiungibile, QStringLiteral("prova"));
        break;
    case Dove::AttesaListaStanze:
        AvviaFinoAlLogin();
        ASSERT_FALSE(HasFatalFailure());
        Principale().tmrAggiornaLista()->stop();
        server.PrendiRicevuti();
        // No room list has arrived: the login asks for it and waits, and nobody answers.
        Generale::NumeroStanze = 0;
        QTimer::singleShot(frmMain::Tempo(1000), &RichiediChiusura);
        Digita(QStringLiteral("Ludovica"), QStringLiteral("segreta"));
        break;
    case Dove::PausaNellaLettura:
        // The refusal waits before its shutdown while its message is still being read; the
        // shutdown asked for meanwhile ends the window under the reading.
        server.Aspetta(Wire::Saluto, Wire::RispostaSaluto(0, 0, 0));
        QObject::connect(&vedetta, &QTimer::timeout, [&vedetta] {
            if (Messaggio(T::ConnessioneRifiutata)) {
                vedetta.stop();
                RichiediChiusura();
            }
        });
        vedetta.start(1);
        ASSERT_EQ(Avvia(), Generale::EsitoAvvio::Continua);
        break;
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
                                           Caso{Dove::PausaNellaLettura, "PausaNellaLettura"}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
