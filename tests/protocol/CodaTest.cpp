// The send queue over a real link: one packet in flight, order kept, 100 additions between two
// emptyings and the 101st refused, and the messages that cannot wait.
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "platform/Eventi.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_Invio.h"
#include "tests/protocol/AmbienteProtocollo.h"

namespace {

using Generale::AzioneClient;
using enum Generale::AzioneClient;

// The 12-byte table-information request for table `id`.
QByteArray InfoTavolo(int id)
{
    QByteArray pacchetto = Esa("0C000000 0100 0E00");
    for (int i = 0; i < 4; ++i)
        pacchetto.append(static_cast<char>((id >> (8 * i)) & 0xFF));
    return pacchetto;
}

class CodaTest : public AmbienteProtocollo
{
protected:
    // A long error report that the stalled server does not read: it stays in flight.
    void InvioBloccato()
    {
        server.LimitaRicezione();
        collegamento.wskClient().Close();
        collegamento.wskClient().Connect(QStringLiteral("127.0.0.1"), server.Porta());
        ASSERT_TRUE(Eventi::AttendiFinche([this] { return collegamento.wskClient().State() == 7; }, 5000));
        ASSERT_TRUE(server.AttendiCliente());
        server.SospendiLettura();
        rapporto = QByteArray(16 * 1024 * 1024, 'a');
        Generale::CreaPac(1, PacInviaReport, {QString::fromLatin1(rapporto)});
        Eventi::Attendi(200);
        ASSERT_TRUE(Generale::flgInvioInCorso) << "the report is still in flight";
    }

    // The report's text and its closing zero after the header.
    QByteArray PacchettoRapporto() const
    {
        QByteArray intestazione = Esa("00000000 0100 6400");
        const int32_t lunghezza = static_cast<int32_t>(rapporto.size()) + 9;
        for (int i = 0; i < 4; ++i)
            intestazione[i] = static_cast<char>((lunghezza >> (8 * i)) & 0xFF);
        return intestazione + rapporto + QByteArray(1, '\0');
    }

    QByteArray rapporto;
};

TEST_F(CodaTest, OnePacketIsInFlightAndTheOthersFollowInOrder)
{
    InvioBloccato();
    for (int id = 1; id <= 3; ++id)
        Generale::CreaPac(1, PacInfoTavolo, {id});
    EXPECT_EQ(Generale::NumeroInCoda, 3);

    server.RiprendiLettura();
    const QByteArray atteso = PacchettoRapporto() + InfoTavolo(1) + InfoTavolo(2) + InfoTavolo(3);
    ASSERT_TRUE(server.AttendiByte(atteso.size(), 20000));
    EXPECT_TRUE(server.Ricevuti() == atteso);
    EXPECT_TRUE(AttendiQuiete());
    EXPECT_EQ(Generale::UltimoCoda, 0);
    EXPECT_EQ(Generale::PrimoCoda, 0);
}

TEST_F(CodaTest, HundredMessagesWaitAndTheHundredAndFirstIsRefusedAndReported)
{
    InvioBloccato();
    for (int id = 1; id <= 100; ++id)
        Generale::CreaPac(1, PacInfoTavolo, {id});
    EXPECT_EQ(Generale::NumeroInCoda, 100);
    EXPECT_TRUE(Segnalazioni().empty());

    Generale::CreaPac(1, PacInfoTavolo, {101});
    ASSERT_EQ(Segnalazioni().size(), 1u);
    const Protocollo::Segnalazione& s = Segnalazioni()[0];
    EXPECT_TRUE(s.Riconnetti);
    EXPECT_EQ(s.Procedura, QStringLiteral("MettiInCoda"));
    EXPECT_EQ(s.Numero, 9);
    EXPECT_EQ(s.Righe.mid(1), (QStringList{QStringLiteral("incoda 101"), QStringLiteral("ultimocoda 101"),
                                           QStringLiteral("id az 14")}));
    EXPECT_EQ(Generale::NumeroInCoda, 100);
    EXPECT_TRUE(messaggiDiSistema.isEmpty()) << "the report is all; no box for the lost message";

    // No reconnection comes: the hundred stored messages still go out, in order, and nothing more.
    server.RiprendiLettura();
    QByteArray atteso = PacchettoRapporto();
    for (int id = 1; id <= 100; ++id)
        atteso += InfoTavolo(id);
    ASSERT_TRUE(server.AttendiByte(atteso.size(), 20000));
    EXPECT_TRUE(AttendiQuiete());
    EXPECT_FALSE(ArrivaQualcosa());
    EXPECT_TRUE(server.Ricevuti() == atteso);
}

TEST_F(CodaTest, TheReconnectionThatTheFullQueueAsksForEmptiesIt)
{
    // As the reconnection does after the report: the queue is emptied and the link starts afresh.
    static struct : Protocollo::SeguitoSegnalazione
    {
        void DopoSegnalazione(const Protocollo::Segnalazione& s) override
        {
            if (s.Riconnetti)
                Generale::AzzeraCoda();
        }
    } riconnessione;
    Protocollo::SeguitoSegnalazione::Registra(&riconnessione);
    StatoSessione::InizioInvio();
    for (int id = 1; id <= 101; ++id)
        Generale::CreaPac(1, PacInfoTavolo, {id});
    ASSERT_EQ(Segnalazioni().size(), 1u);
    EXPECT_EQ(Generale::NumeroInCoda, 0);
    EXPECT_FALSE(Generale::flgInvioInCorso);
    EXPECT_EQ(Generale::UltimoCoda, 0);

    Generale::CreaPac(1, PacInfoTavolo, {7});
    ASSERT_TRUE(server.AttendiByte(12));
    EXPECT_EQ(server.Ricevuti(), InfoTavolo(7));
}

TEST_F(CodaTest, RowsAreNotReusedBeforeTheQueueEmptiesSoTheHundredAndFirstAdditionIsRefused)
{
    InvioBloccato();
    int prossimo = 1;
    for (int i = 0; i < 60; ++i)
        Generale::CreaPac(1, PacInfoTavolo, {prossimo++});
    // Fifty sends complete; each hands one message to the link (behind the stalled upload).
    for (int i = 0; i < 50; ++i)
        collegamento.wskClient_SendComplete();
    EXPECT_EQ(Generale::NumeroInCoda, 10);
    EXPECT_TRUE(Generale::InvioPossibile(PacInfoTavolo));
    for (int i = 0; i < 40; ++i)
        Generale::CreaPac(1, PacInfoTavolo, {prossimo++});
    EXPECT_TRUE(Segnalazioni().empty());
    EXPECT_EQ(Generale::UltimoCoda, 100);
    // Whoever asks first is told that the next message cannot go.
    EXPECT_FALSE(Generale::InvioPossibile(PacInfoTavolo));
    EXPECT_FALSE(Generale::InvioPossibile(PacInviaReport));

    // Only fifty wait, but this is the 101st addition since the queue was last empty.
    Generale::CreaPac(1, PacInfoTavolo, {prossimo});
    ASSERT_EQ(Segnalazioni().size(), 1u);
    const Protocollo::Segnalazione& s = Segnalazioni()[0];
    EXPECT_TRUE(s.Riconnetti);
    EXPECT_EQ(s.Procedura, QStringLiteral("MettiInCoda"));
    EXPECT_EQ(s.Numero, 9);
    EXPECT_EQ(s.Righe.mid(1),
              (QStringList{QStringLiteral("incoda 51"), QStringLiteral("ultimocoda 101"), QStringLiteral("id az 14")}));
    EXPECT_TRUE(messaggiDiSistema.isEmpty());
    EXPECT_EQ(Generale::NumeroInCoda, 50);

    // No reconnection comes: the stored messages go out in order, the refused one never.
    server.RiprendiLettura();
    QByteArray atteso = PacchettoRapporto();
    for (int id = 1; id < prossimo; ++id)
        atteso += InfoTavolo(id);
    ASSERT_TRUE(server.AttendiByte(atteso.size(), 20000));
    EXPECT_TRUE(AttendiQuiete());
    EXPECT_FALSE(ArrivaQualcosa());
    EXPECT_TRUE(server.Ricevuti() == atteso);

    // Emptied, the queue starts again from its first row.
    EXPECT_EQ(Generale::UltimoCoda, 0);
    EXPECT_EQ(Generale::PrimoCoda, 0);
    StatoSessione::InizioInvio();
    Generale::CreaPac(1, PacInfoTavolo, {500});
    EXPECT_EQ(Generale::UltimoCoda, 1);
    EXPECT_EQ(Generale::CodaPacchetti[0].Azione, PacInfoTavolo);
    EXPECT_EQ(Generale::CodaPacchetti[0].Parametri, QVariantList{500});
}

TEST_F(CodaTest, ABuildThatFailsOnTheWayOutDoesNotHoldUpTheMessagesBehindIt)
{
    StatoSessione::InizioInvio();
    Generale::CreaPac(1, PacListaUtenti, {256});
    Generale::CreaPac(1, PacRispostaSfida, {4, 1, 0, 1, 2, 3, 0, "Al"});
    Generale::CreaPac(1, PacInfoTavolo, {5});
    EXPECT_EQ(Generale::NumeroInCoda, 3);
    collegamento.wskClient_SendComplete();
    ASSERT_TRUE(server.AttendiByte(12));
    EXPECT_EQ(server.Ricevuti(), InfoTavolo(5));
    EXPECT_EQ(Segnalazioni().size(), 1u);
    EXPECT_TRUE(AttendiQuiete());
}

TEST_F(CodaTest, ANewMessageQueuesBehindTheWaitingOnes)
{
    StatoSessione::InizioInvio();
    Generale::CreaPac(1, PacInfoTavolo, {1});
    Generale::CreaPac(1, PacInfoTavolo, {2});
    // The packet in flight is gone but the waiting ones have not been handed back yet.
    StatoSessione::FineInvio();
    Generale::CreaPac(1, PacInfoTavolo, {3});
    const QByteArray atteso = InfoTavolo(1) + InfoTavolo(2) + InfoTavolo(3);
    ASSERT_TRUE(server.AttendiByte(atteso.size()));
    EXPECT_EQ(server.Ricevuti(), atteso);
    EXPECT_TRUE(AttendiQuiete());
}

TEST_F(CodaTest, MessagesThatCannotWaitAreRefusedWithASystemMessageOnlyWhileBusy)
{
    Generale::CreaPac(1, static_cast<AzioneClient>(71));
    EXPECT_TRUE(messaggiDiSistema.isEmpty());
    EXPECT_FALSE(Generale::flgInvioInCorso);

    StatoSessione::InizioInvio();
    for (int azione : {71, 79, 80, 81, 83, 96, 0, -4, 102, 999, 1001, 9998, 10000})
        Generale::CreaPac(1, static_cast<AzioneClient>(azione));
    EXPECT_EQ(Generale::NumeroInCoda, 0);
    ASSERT_EQ(messaggiDiSistema.size(), 13);
    EXPECT_EQ(messaggiDiSistema[0], QStringLiteral("Impossibile mettere in coda il pacchetto.\r\nID azione 71"));
    EXPECT_EQ(messaggiDiSistema[12], QStringLiteral("Impossibile mettere in coda il pacchetto.\r\nID azione 10000"));
    // Refused before the builder: nothing reported, and only the first call, which went to the
    // builder, left its marker.
    EXPECT_TRUE(Segnalazioni().empty());
    ASSERT_EQ(Tracce().size(), 1u);
    EXPECT_EQ(Generale::CodiceAzione(Tracce()[0].Codice), 71);
    EXPECT_FALSE(ArrivaQualcosa());
}

TEST_F(CodaTest, WithNothingInFlightWhatTheQueueCannotHoldGoesToTheBuilderEvenWithMessagesWaiting)
{
    StatoSessione::InizioInvio();
    Generale::CreaPac(1, PacInfoTavolo, {1});
    Generale::CreaPac(1, PacInfoTavolo, {2});
    // The packet in flight is gone but the waiting ones have not been handed back yet.
    StatoSessione::FineInvio();
    Generale::CreaPac(1, static_cast<AzioneClient>(71));
    Generale::CreaPac(1, PacChat, {7, "x"});
    Generale::CreaPac(1, PacCreaTavolo, {1, 1005, 60, 4, 0, 100});
    // Each went to its layout, which sends nothing: no box, no packet set in flight ahead of them.
    EXPECT_TRUE(messaggiDiSistema.isEmpty());
    EXPECT_FALSE(Generale::flgInvioInCorso);
    EXPECT_EQ(Generale::NumeroInCoda, 2);
    ASSERT_EQ(Tracce().size(), 3u);
    EXPECT_EQ(Generale::CodiceAzione(Tracce()[0].Codice), 71);
    EXPECT_EQ(Generale::CodiceAzione(Tracce()[1].Codice), 8);
    EXPECT_EQ(Generale::CodiceAzione(Tracce()[2].Codice), 69);
    EXPECT_FALSE(ArrivaQualcosa());

    Generale::CreaPac(1, PacInfoTavolo, {3});
    const QByteArray atteso = InfoTavolo(1) + InfoTavolo(2) + InfoTavolo(3);
    ASSERT_TRUE(server.AttendiByte(atteso.size()));
    EXPECT_EQ(server.Ricevuti(), atteso);
    EXPECT_TRUE(AttendiQuiete());
    EXPECT_TRUE(messaggiDiSistema.isEmpty());
}

TEST_F(CodaTest, SomeMessagesAreDroppedSilentlyByTheirFirstParameter)
{
    StatoSessione::InizioInvio();
    Generale::CreaPac(1, PacChat, {7, "x"});
    Generale::CreaPac(1, PacAzione13, {1, 0, 0, 0, 0, 0});
    Generale::CreaPac(1, PacCreaTavolo, {1, 0, 0, 0, 0, 0});
    EXPECT_EQ(Generale::NumeroInCoda, 0);
    EXPECT_TRUE(messaggiDiSistema.isEmpty());
    Generale::CreaPac(1, PacAzione1000);
    Generale::CreaPac(1, PacSaluto);
    EXPECT_EQ(Generale::NumeroInCoda, 2);
}

TEST_F(CodaTest, AQueuedMessageNeverTakesMoreThanTheCallerGave)
{
    StatoSessione::InizioInvio();
    Generale::CreaPac(1, PacEspelliGiocatore, {1234});
    ASSERT_EQ(Generale::NumeroInCoda, 1);
    EXPECT_EQ(Generale::CodaPacchetti[0].Parametri, QVariantList{1234});
    collegamento.wskClient_SendComplete();
    EXPECT_FALSE(ArrivaQualcosa());
    ASSERT_EQ(Segnalazioni().size(), 1u);
    EXPECT_EQ(Segnalazioni()[0].Numero, 9) << "a missing parameter, not an empty one";
}

struct CasoTenuti
{
    int16_t azione;
    QVariant primo;
    int tenuti;
};

TEST(ParametriDaTenere, KeepWhatEachActionNeedsAlsoWithoutALayout)
{
    const CasoTenuti casi[] = {
        {32, {}, 6},
        {36, {}, 9},
        {55, {}, 1},
        {56, {}, 1},
        {61, {}, 1},
        {63, {}, 2},
        {65, {}, 2},
        {66, {}, 1},
        {48, {}, 3},
        {50, {}, 3},
        {34, {}, 11},
        {5, {}, 7},
        {1, {}, 2},
        {7, {}, 0},
        {30, {}, 1},
        {8, 0, 2},
        {8, 5, 2},
        {8, 2, 3},
        {8, 3, 3},
        {8, 1, 4},
        {8, 4, 4},
        {8, 7, Protocollo::Scartato},
        {13, 2, 6},
        {69, 1, Protocollo::Scartato},
        {15, 4, 3},
        {15, 1, 7},
        {15, 9, 6},
        {15, 2, 6},
        {1000, {}, 0},
        {9999, {}, 0},
        {71, {}, Protocollo::NonAccodabile},
        {102, {}, Protocollo::NonAccodabile},
    };
    for (const CasoTenuti& c : casi)
        EXPECT_EQ(Protocollo::ParametriDaTenere(static_cast<AzioneClient>(c.azione), c.primo), c.tenuti)
            << "action " << c.azione;
}

} // namespace
