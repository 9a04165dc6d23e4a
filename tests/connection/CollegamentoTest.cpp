// The receive framing against the scripted server: whole messages only, in order, however the bytes
// arrive; a header that the protocol cannot have, and a message the dispatcher cannot read, are
// reported and the link starts again; the read guard keeps a message from being read inside
// another.
#include "common/Generale.h"
#include "connection/frmMain.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Ricezione.h"
#include "tests/connection/AmbienteClient.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

class Framing : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        if (HasFatalFailure())
            return;
        AvviaFinoAlLogin();
        // The keep-alive stays out of the way.
        Principale().tmrAggiornaLista()->stop();
        Principale().tmrTimeOut()->stop();
        Generale::ContaByteRicevuti = 0;
    }

    // What the dispatcher has counted since the test began.
    static int32_t Letti() { return Generale::ContaByteRicevuti; }

    // A message the dispatcher accepts and ignores: type 22, header only.
    const QByteArray ignorato = Server(22);
    // The server's welcome with 6 more bytes: 19 in all.
    const QByteArray benvenuto = Server(1000, Esa("010203040506"));
};

TEST_F(Framing, AHeaderOnlyMessageIsDispatched)
{
    server.Invia(ignorato);
    ASSERT_TRUE(AttendiFinche([] { return Letti() == 13; }));
}

TEST_F(Framing, TwelveBytesWaitForTheThirteenthAndTheReadTimerRunsMeanwhile)
{
    server.Invia(ignorato.left(12));
    ASSERT_TRUE(AttendiFinche([] { return Principale().Ricezione().InAttesa() == 12; }));
    Attendi(20);
    EXPECT_EQ(Letti(), 0);
    EXPECT_TRUE(Principale().tmrLeggi()->isActive());
    server.Invia(ignorato.mid(12));
    ASSERT_TRUE(AttendiFinche([] { return Letti() == 13; }));
}

TEST_F(Framing, AMessageSplitOverSeveralArrivalsIsDispatchedOnceWhenComplete)
{
    server.Invia(benvenuto.left(5));
    Attendi(50);
    server.Invia(benvenuto.mid(5, 9));
    Attendi(50);
    EXPECT_EQ(Letti(), 0);
    server.Invia(benvenuto.mid(14));
    ASSERT_TRUE(AttendiFinche([] { return Letti() == 19; }));
    Attendi(50);
    EXPECT_EQ(Letti(), 19);
}

TEST_F(Framing, TwoMessagesInOneBlockAreBothDispatchedInOrder)
{
    // The room list after the welcome: its rooms replace the ones of the start-up.
    server.Invia(benvenuto + Server(149, Esa("0100") + Campo("Unica") + Esa("0700 0000 0000")));
    ASSERT_TRUE(AttendiFinche([] { return Generale::NumeroStanze == 1; }));
    EXPECT_EQ(Letti(), 19 + 13 + 2 + 6 + 6);
    EXPECT_EQ(Generale::ElencoStanze[0].ID, 7);
}

TEST_F(Framing, ABurstOfMessagesIsReadInOneGo)
{
    QByteArray raffica;
    for (int i = 0; i < 200; ++i)
        raffica += ignorato;
    server.Invia(raffica);
    ASSERT_TRUE(AttendiFinche([] { return Letti() == 200 * 13; }));
}

struct CasoTestata
{
    const char* nome;
    QByteArray testata;
    const char* lungo;
};

class TestateErrate : public Framing, public ::testing::WithParamInterface<CasoTestata>
{
};

TEST_P(TestateErrate, AHeaderTheProtocolCannotHaveIsReportedOnceAndTheLinkStartsAgain)
{
    // What follows the header, at once and a moment later, is part of the same lost stream.
    server.Invia(GetParam().testata + ignorato);
    Attendi(20);
    // On a slow machine the new link may already be up: the later bytes then belong to it and
    // would rightly be read there.
    if (server.Clienti() == 1)
        server.Invia(ignorato + GetParam().testata);
    ASSERT_TRUE(AttendiFinche([this] { return server.Clienti() == 2; }, 5000)) << "a new link";
    Attendi(50);
    const QString rapporto = Segnalazioni();
    EXPECT_EQ(rapporto.count(QStringLiteral("LeggiCoda2")), 1) << rapporto.toStdString();
    EXPECT_TRUE(rapporto.contains(QLatin1String(GetParam().lungo))) << rapporto.toStdString();
    EXPECT_EQ(Letti(), 0);
    EXPECT_FALSE(Generale::flgLetturaInCorso);
}

INSTANTIATE_TEST_SUITE_P(Casi, TestateErrate,
                         ::testing::Values(
                             // The header's bytes as decimals, each after a space.
                             CasoTestata{"TipoSconosciuto", Esa("0D000000 00 05 07 00000000 6300"), "Lungo 13"},
                             CasoTestata{"TipoNegativo", Esa("0D000000 00 05 07 00000000 FFFF"),
                                         " 13 0 0 0 0 5 7 0 0 0 0 255 255"},
                             CasoTestata{"PiuCortaDellaTestata", Esa("0C000000 00 05 07 00000000 1600"), "Lungo 12"},
                             CasoTestata{"OltreIlMassimo", Esa("01001000 00 05 07 00000000 1600"), "Lungo 1048577"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A server that announces a long message and then sends a trickle of other bytes: each byte counts
// as the link being alive, so only the framing's time limit ends the wait. The framing's clock is
// the test's own.
TEST_F(Framing, AMessageThatNeverCompletesIsALostStreamAfterThirtySeconds)
{
    int64_t adesso = 0;
    Principale().Ricezione().ImpostaOrologio([&adesso] { return adesso; });
    struct Ripristino
    {
        ~Ripristino()
        {
            if (frmMain::Istanza())
                frmMain::Istanza()->Ricezione().ImpostaOrologio({});
        }
    } ripristino;
    // Announces 100 bytes.
    server.Invia(Esa("64000000 00 05 07 00000000 1600"));
    ASSERT_TRUE(AttendiFinche([] { return Principale().Ricezione().InAttesa() == 13; }));
    for (int i = 0; i < 3; ++i) {
        adesso += 9900;
        server.Invia(Esa("01"));
        ASSERT_TRUE(AttendiFinche([i] { return Principale().Ricezione().InAttesa() == 14 + i; }));
        Attendi(20);
        EXPECT_EQ(server.Clienti(), 1) << "still within the limit";
    }
    EXPECT_EQ(Generale::ContaSilenzio, 0) << "each byte of the trickle counts as the link being alive";
    adesso += 300;
    // No byte more: the read timer, which runs while bytes wait, finds the limit passed.
    ASSERT_TRUE(AttendiFinche([this] { return server.Clienti() == 2; }, 5000)) << "a new link";
    const QString rapporto = Segnalazioni();
    EXPECT_EQ(rapporto.count(QStringLiteral("LeggiCoda2")), 1) << rapporto.toStdString();
    EXPECT_TRUE(rapporto.contains(QStringLiteral("Lungo 100"))) << rapporto.toStdString();
    EXPECT_EQ(Letti(), 0);
    EXPECT_EQ(Principale().Ricezione().InAttesa(), 0);
}

TEST_F(Framing, AMessageTheDispatcherCannotReadIsReportedFromTheFramingAndTheLinkStartsAgain)
{
    // A login result one byte short of its result code.
    server.Invia(Server(0));
    ASSERT_TRUE(AttendiFinche([this] { return server.Clienti() == 2; }, 5000));
    const QString rapporto = Segnalazioni();
    EXPECT_TRUE(rapporto.contains(QStringLiteral("_DataArrival"))) << rapporto.toStdString();
    EXPECT_TRUE(rapporto.contains(QStringLiteral("LeggiPac0"))) << rapporto.toStdString();
    EXPECT_FALSE(Generale::flgLetturaInCorso);
}

TEST_F(Framing, NothingIsReadWhileAMessageIsBeingHandled)
{
    StatoSessione::InizioLettura();
    server.Invia(ignorato);
    ASSERT_TRUE(AttendiFinche([] { return Principale().wskClient().BytesReceived() == 13; }));
    Attendi(50);
    EXPECT_EQ(Letti(), 0);
    EXPECT_EQ(Principale().Ricezione().InAttesa(), 0) << "nothing is taken from the link either";
    // The handler further up clears the guard; the read timer takes what waits.
    StatoSessione::FineLettura();
    Principale().tmrLeggi_Timer();
    EXPECT_EQ(Letti(), 13);
}

TEST_F(Framing, DataArrivingSetsTheSilenceCountBack)
{
    Generale::ContaSilenzio = 3;
    server.Invia(ignorato);
    ASSERT_TRUE(AttendiFinche([] { return Letti() == 13; }));
    EXPECT_EQ(Generale::ContaSilenzio, 0);
}

TEST_F(Framing, AServerThatClosesTheLinkStartsAReconnection)
{
    server.Chiudi();
    ASSERT_TRUE(AttendiFinche([this] { return server.Clienti() == 2; }, 5000));
    EXPECT_TRUE(Generale::flgRiconnessione);
}

TEST_F(Framing, ClosingTheLinkOnPurposeStartsNoReconnection)
{
    Principale().ChiudiSocket();
    Attendi(frmMain::Tempo(2000) + 200);
    EXPECT_EQ(server.Clienti(), 1);
    EXPECT_FALSE(Generale::flgRiconnessione);
}

} // namespace
