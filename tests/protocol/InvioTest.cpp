// The send rules of the builder in their order, what each leaves in the sent trace and in the
// reports, the login's bookkeeping, the wait after the leave action, and the packet readers.
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "platform/Eventi.h"
#include "platform/Orologio.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_Invio.h"
#include "tests/protocol/AmbienteProtocollo.h"
#include "tests/support/ErroriAttesi.h"

namespace {

using Generale::AzioneClient;
using enum Generale::AzioneClient;

using Protocollo::VoceTraccia;

// True for a trace entry that holds just the marker of the given action. A sent packet can leave
// two entries with the same code, the marker and then the dump, so comparing the code alone would
// not tell them apart.
bool EMarca(const VoceTraccia& v, int16_t codice)
{
    return v.SoloMarca && Generale::CodiceAzione(v.Codice) == codice;
}

// The tests start connected and logged in; those that need another state call LogOut or close the
// socket first. The busy flag is global, so after a packet has gone out a test waits with
// AttendiQuiete before the next CreaPac, which would otherwise be queued instead of sent.
class RegoleInvioTest : public AmbienteProtocollo
{
};

// Chat and the table list are dropped outright while logged out: they are neither queued for later
// nor traced, and the busy flag stays clear. The four permitted actions are then sent one after
// the other without a login being accepted in between.
TEST_F(RegoleInvioTest, NotLoggedInOnlyTheHelloTheRoomListTheLoginAndTheLeavePass)
{
    StatoSessione::LogOut();
    Generale::CreaPac(1, PacChat, {0, "ciao"});
    Generale::CreaPac(1, PacListaTavoli);
    EXPECT_FALSE(ArrivaQualcosa());
    EXPECT_EQ(Generale::NumeroInCoda, 0);
    EXPECT_TRUE(Tracce().empty());
    EXPECT_FALSE(Generale::flgInvioInCorso);

    Generale::CreaPac(1, PacSaluto);
    // The server's bytes pile up over the whole test, so the sizes awaited are running totals: 8,
    // 16, 37 and finally 45.
    ASSERT_TRUE(server.AttendiByte(8));
    EXPECT_TRUE(AttendiQuiete());
    Generale::CreaPac(1, PacListaStanze);
    ASSERT_TRUE(server.AttendiByte(16));
    EXPECT_TRUE(AttendiQuiete());
    Generale::CreaPac(1, PacLogin, {"Anna", "pw"});
    // The login packet takes 21 bytes: the 8-byte header, "Anna" and "pw" with their closing zeros
    // (5 and 3), four fixed bytes and one byte for the language.
    ASSERT_TRUE(server.AttendiByte(16 + 8 + 5 + 3 + 4 + 1));
    EXPECT_TRUE(AttendiQuiete());
    Generale::CreaPac(1, PacLogout);
    ASSERT_TRUE(server.AttendiByte(16 + 21 + 8));
    EXPECT_EQ(server.Ricevuti().right(8), Esa("08000000 0100 0700"));
}

// The connection is checked before the busy flag: with the socket closed, a busy client must not
// put the message in the queue, where it would wait for a completion that cannot come.
TEST_F(RegoleInvioTest, NotConnectedNothingIsSentQueuedOrTracedEvenWhileBusy)
{
    collegamento.wskClient().Close();
    Generale::CreaPac(1, PacListaTavoli);
    StatoSessione::InizioInvio();
    // Action 71 has no layout. On an open link such an action still leaves a marker, so the empty
    // trace below shows that the connection rule comes first.
    Generale::CreaPac(1, static_cast<AzioneClient>(71));
    Generale::CreaPac(1, PacListaTavoli);
    EXPECT_EQ(Generale::NumeroInCoda, 0);
    EXPECT_TRUE(Tracce().empty());
    EXPECT_TRUE(messaggiDiSistema.isEmpty());
}

// A queued message must not be traced when it is accepted, or the trace would no longer follow the
// order of the packets on the wire. Marker and dump both appear once the completion takes it from
// the queue.
TEST_F(RegoleInvioTest, WhileBusyTheMessageWaitsAndIsTracedOnlyWhenItIsBuilt)
{
    StatoSessione::InizioInvio();
    Generale::CreaPac(1, PacListaTavoli);
    EXPECT_EQ(Generale::NumeroInCoda, 1);
    EXPECT_TRUE(Tracce().empty());
    EXPECT_FALSE(ArrivaQualcosa());

    // Called by hand in place of the socket's signal: it clears the busy flag set above and sends
    // the waiting message.
    collegamento.wskClient_SendComplete();
    ASSERT_TRUE(server.AttendiByte(8));
    ASSERT_EQ(Tracce().size(), 2u);
    EXPECT_TRUE(EMarca(Tracce()[0], 42));
    EXPECT_FALSE(Tracce()[1].SoloMarca);
    EXPECT_EQ(Tracce()[1].Pacchetto, Esa("08000000 0100 2A00"));
}

// Action 36 has no layout at all. Action 69 has one, but its first parameter must be 2 and here it
// is 1. Both give up after the marker is written and before the client is marked busy, so one
// marker each is all they leave.
TEST_F(RegoleInvioTest, NoLayoutOrAFailedConditionSendsNothingButLeavesTheMarker)
{
    Generale::CreaPac(1, PacRispostaSfida, {4, 1, 0, 1, 2, 3, 0, "Al"});
    Generale::CreaPac(1, PacCreaTavolo, {1, 1005, 60, 4, 0, 100});
    EXPECT_FALSE(ArrivaQualcosa());
    EXPECT_FALSE(Generale::flgInvioInCorso);
    ASSERT_EQ(Tracce().size(), 2u);
    EXPECT_TRUE(EMarca(Tracce()[0], 36));
    EXPECT_TRUE(EMarca(Tracce()[1], 69));
    // The client is not left busy: the next message goes out at once.
    Generale::CreaPac(1, PacListaTavoli);
    EXPECT_TRUE(server.AttendiByte(8));
}

// Two separate rules refuse a second login: Bob's comes while Anna's is still unanswered, Carla's
// after the session has been accepted. In both cases the stored nick and password must stay
// Anna's, because they belong to the login the server really received.
TEST_F(RegoleInvioTest, ALoginWhilePendingOrLoggedInSendsNothingAndKeepsTheOwnUser)
{
    StatoSessione::LogOut();
    Generale::CreaPac(1, PacLogin, {"Anna", "primo"});
    ASSERT_TRUE(server.AttendiByte(8 + 5 + 6 + 4 + 1));
    ASSERT_TRUE(AttendiQuiete());
    EXPECT_TRUE(Generale::flgLoginInviato);
    EXPECT_LE(Orologio::Millisecondi() - Generale::OraLogin, 5000);
    server.PrendiRicevuti();
    // Drops the first login's trace, so that the two entries counted below are the markers of the
    // refused attempts.
    Protocollo::AzzeraRegistro();

    Generale::CreaPac(1, PacLogin, {"Bob", "secondo"});
    // Ends the pending state before the session is accepted, so that Carla's attempt meets the
    // logged-in rule and not the pending one.
    StatoSessione::LoginConcluso();
    StatoSessione::LoginAccettato();
    Generale::CreaPac(1, PacLogin, {"Carla", "terzo"});
    EXPECT_FALSE(ArrivaQualcosa());
    EXPECT_FALSE(Generale::flgInvioInCorso);
    EXPECT_EQ(Generale::NickUtente, QStringLiteral("Anna"));
    EXPECT_EQ(Generale::PasswordUtente, QStringLiteral("primo"));
    ASSERT_EQ(Tracce().size(), 2u);
    EXPECT_TRUE(EMarca(Tracce()[0], 1));
    EXPECT_TRUE(EMarca(Tracce()[1], 1));
}

// The caller passes just the new password; the current one is taken from PasswordUtente and
// written first. The length 13 hex is 19: 8 for the header, 5 for "old1" and 6 for "new22", zeros
// included. The new password is kept apart in PasswordCambiata, and PasswordUtente does not change
// when the request is sent.
TEST_F(RegoleInvioTest, ThePasswordChangeSendsTheCurrentPasswordAndKeepsTheNewOne)
{
    Generale::PasswordUtente = QStringLiteral("old1");
    Generale::CreaPac(1, PacCambiaPassword, {"new22"});
    const QByteArray atteso = Esa("13000000 0100 2800 6F6C643100 6E6577323200");
    ASSERT_TRUE(server.AttendiByte(atteso.size()));
    EXPECT_EQ(server.Ricevuti(), atteso);
    EXPECT_EQ(Generale::PasswordCambiata, QStringLiteral("new22"));
    EXPECT_EQ(Generale::PasswordUtente, QStringLiteral("old1"));
}

// Runs the actions that carry a password between two that don't, 85 and 14, to show that the dump
// is suppressed by action and that tracing goes on normally afterwards. The hello is sent first
// and leaves no entry at all.
TEST_F(RegoleInvioTest, SentPacketsLeaveTheirMarkerAndDumpButPasswordsOnlyTheMarker)
{
    StatoSessione::LogOut();
    Generale::CreaPac(1, PacSaluto);
    ASSERT_TRUE(AttendiQuiete());
    Generale::CreaPac(1, PacListaStanze);
    ASSERT_TRUE(AttendiQuiete());
    Generale::CreaPac(1, PacLogin, {"Anna", "segreto"});
    ASSERT_TRUE(AttendiQuiete());
    // The remaining actions would be dropped while logged out.
    StatoSessione::LoginAccettato();
    Generale::CreaPac(1, PacCreaTavoloPrivato, {2, 1, 1005, 120, 2, "segreto"});
    ASSERT_TRUE(AttendiQuiete());
    Generale::CreaPac(1, PacEntraTavoloPrivato, {"segreto", "Bob"});
    ASSERT_TRUE(AttendiQuiete());
    Generale::CreaPac(1, PacCambiaPassword, {"segreto"});
    ASSERT_TRUE(AttendiQuiete());
    Generale::CreaPac(1, PacCreaStanza, {10, "segreto", "Sala", 1, 0});
    ASSERT_TRUE(AttendiQuiete());
    Generale::CreaPac(1, PacIscrizioneTorneo, {77, "segreto"});
    ASSERT_TRUE(AttendiQuiete());
    Generale::CreaPac(1, PacInfoTavolo, {12});
    ASSERT_TRUE(AttendiQuiete());

    // Each pair is the action number and whether the entry is a bare marker. Actions 85 and 14
    // give two entries, marker then dump; the six in between give one.
    const std::vector<std::pair<int16_t, bool>> attese{{85, true}, {85, false}, {1, true},  {15, true}, {16, true},
                                                       {40, true}, {53, true},  {74, true}, {14, true}, {14, false}};
    ASSERT_EQ(Tracce().size(), attese.size());
    for (size_t i = 0; i < attese.size(); ++i) {
        EXPECT_EQ(Generale::CodiceAzione(Tracce()[i].Codice), attese[i].first) << i;
        EXPECT_EQ(Tracce()[i].SoloMarca, attese[i].second) << i;
        EXPECT_FALSE(Tracce()[i].Pacchetto.contains("segreto")) << i;
    }
    EXPECT_EQ(Tracce()[1].Pacchetto, Esa("08000000 0100 5500"));
    EXPECT_EQ(Tracce()[9].Pacchetto, Esa("0C000000 0100 0E00 0C000000"));
}

// CreaPac itself waits when the action is the leave: the flag is already clear when it returns,
// with no AttendiQuiete in the test. A caller may therefore close the link right after it without
// cutting the packet off.
TEST_F(RegoleInvioTest, TheLeaveReturnsOnceItsSendHasCompletedAndRequestsTheShutdown)
{
    Generale::CreaPac(1, PacLogout);
    EXPECT_FALSE(Generale::flgInvioInCorso) << "the wait ends with the send's completion";
    EXPECT_TRUE(Generale::flgChiusura);
    EXPECT_TRUE(server.AttendiByte(8));
}

// With the completion handler detached nothing can clear the busy flag, so the wait has to end by
// its own limit. The shutdown is requested all the same, while the flag stays set because the send
// was never confirmed.
TEST_F(RegoleInvioTest, TheLeaveStopsWaitingAfterItsTimeWithoutACompletion)
{
    // The null slot detaches every connection from this signal to collegamento.
    QObject::disconnect(&collegamento.wskClient(), &ControlloSocket::SendComplete, &collegamento, nullptr);
    Protocollo::ImpostaAttesaUscita(300);
    const int64_t inizio = Orologio::Millisecondi();
    Generale::CreaPac(1, PacLogout);
    const int64_t durata = Orologio::Millisecondi() - inizio;
    EXPECT_GE(durata, 300);
    EXPECT_TRUE(Generale::flgInvioInCorso);
    EXPECT_TRUE(Generale::flgChiusura);
}

TEST_F(RegoleInvioTest, ASendCompletionWithNothingWaitingOnlyClearsTheBusyFlag)
{
    StatoSessione::InizioInvio();
    collegamento.wskClient_SendComplete();
    EXPECT_FALSE(Generale::flgInvioInCorso);
    EXPECT_FALSE(ArrivaQualcosa());
    // A progress event alone marks the client busy, even when no CreaPac came before it.
    collegamento.wskClient_SendProgress();
    EXPECT_TRUE(Generale::flgInvioInCorso);
}

// One call that cannot be built, with the report it must produce. The rows cover values out of
// range, values of the wrong kind and parameters that are absent.
struct CasoFallito
{
    const char* nome;
    AzioneClient azione;
    QVariantList parametri;
    // CreaPac when a byte field or an absent parameter fails, ConvertiInByte when a 2-byte or
    // 4-byte integer does.
    const char* procedura;
    // 6 for a value out of range, 13 for one of the wrong kind, 9 for an element that isn't there.
    // In CarteMancanti the count is 3 but the list is (0, 5): element 0 is skipped, 5 is element
    // 1, and reading element 2 gives 9.
    int32_t numero;
    // The extra lines after the statement number.
    QStringList righe;
    // False for the login row: a logged-in client refuses the login before reading its parameters,
    // and no report would come.
    bool loggato = true;
};

// GoogleTest finds this by argument lookup and prints the row's name in place of the raw bytes of
// the struct.
void PrintTo(const CasoFallito& caso, std::ostream* os)
{
    *os << caso.nome;
}

// clang-format off
const CasoFallito CasiFalliti[] = {
    {"Byte256", PacListaUtenti, {256}, "CreaPac", 6, {"43", "256\r\n"}},
    {"ByteMenoUno", PacListaUtenti, {-1}, "CreaPac", 6, {"43", "-1\r\n"}},
    {"ByteDaTestoNonNumerico", PacListaUtenti, {"x"}, "CreaPac", 13, {"43", "x\r\n"}},
    {"ParametroMancante", PacEspelliGiocatore, {1234}, "CreaPac", 9, {"47", "1234\r\n"}},
    {"CarteMancanti", PacCalaCarte, {1, 3, QVariantList{0, 5}}, "CreaPac", 9, {"27", "1\r\n3\r\n(0, 5)\r\n"}},
    {"ElencoAtteso", PacAzione57, {1, 1, 5}, "CreaPac", 13, {"57", "1\r\n1\r\n5\r\n"}},
    {"InteroFuoriLimite", PacAzione39, {32768, 0}, "ConvertiInByte", 6, {"converti 32768", "size 2", "byte 8"}},
    {"InteroNonNumerico", PacAcquistaPremio, {"abc"}, "ConvertiInByte", 13, {"converti abc", "size 2", "byte 8"}},
    {"LungoFuoriLimite", PacInfoTavolo, {2147483648.0}, "ConvertiInByte", 6, {"converti 2147483648", "size 4", "byte 8"}},
    {"LungoDopoUnTesto", PacEspelliGiocatore, {"x", "Bob"}, "ConvertiInByte", 13, {"converti x", "size 4", "byte 8"}},
    // Actions that carry a password never list their parameters.
    {"PasswordMancante", PacCreaTavoloPrivato, {2, 1, 1005, 120, 2}, "CreaPac", 9, {"15"}},
    {"TavoloPrivatoFuoriLimite", PacCreaTavoloPrivato, {2, 1, 1005, 300, 2, "segreto"}, "CreaPac", 6, {"15"}},
    {"LoginIncompleto", PacLogin, {"Anna"}, "CreaPac", 9, {"1"}, false},
};
// clang-format on

class CostruzioneFallitaTest : public AmbienteProtocollo, public ::testing::WithParamInterface<CasoFallito>
{
};

// A failure halfway through building must leave no partial packet, no busy flag and exactly one
// report, even when the error starts in ConvertiInByte and passes through CreaPac.
TEST_P(CostruzioneFallitaTest, IsReportedSendsNothingAndLeavesTheClientFreeToSend)
{
    const CasoFallito& caso = GetParam();
    caso.loggato ? StatoSessione::LoginAccettato() : StatoSessione::LogOut();
    Generale::CreaPac(1, caso.azione, caso.parametri);
    EXPECT_FALSE(ArrivaQualcosa());
    EXPECT_FALSE(Generale::flgInvioInCorso);
    ASSERT_EQ(Segnalazioni().size(), 1u);
    const Protocollo::Segnalazione& s = Segnalazioni()[0];
    EXPECT_TRUE(s.Riconnetti);
    EXPECT_EQ(s.Procedura, QString::fromLatin1(caso.procedura));
    EXPECT_EQ(s.Numero, caso.numero);
    EXPECT_FALSE(s.Descrizione.isEmpty());
    // Stops the test here if there are no lines, since the next check reads the first one.
    ASSERT_FALSE(s.Righe.isEmpty());
    EXPECT_GT(s.Righe[0].toInt(), 0) << "the statement reached comes first";
    EXPECT_EQ(s.Righe.mid(1), caso.righe);
    EXPECT_FALSE(s.Righe.join(QString()).contains(QStringLiteral("segreto")));

    // No reconnection came to clear the flag, and still the next message goes out.
    StatoSessione::LoginAccettato();
    Generale::CreaPac(1, PacListaTavoli);
    ASSERT_TRUE(server.AttendiByte(8));
    EXPECT_EQ(server.Ricevuti(), Esa("08000000 0100 2A00"));
}

INSTANTIATE_TEST_SUITE_P(Casi, CostruzioneFallitaTest, ::testing::ValuesIn(CasiFalliti),
                         [](const ::testing::TestParamInfo<CasoFallito>& info) { return info.param.nome; });

// The nick and the pending flag are stored only once the login packet has been built. Were they
// set earlier, the failed attempt would count as pending and the complete login that follows would
// be refused.
TEST_F(RegoleInvioTest, AnIncompleteLoginLeavesNoLoginPending)
{
    StatoSessione::LogOut();
    Generale::NickUtente = QStringLiteral("Prima");
    Generale::CreaPac(1, PacLogin, {"Anna"});
    EXPECT_FALSE(Generale::flgLoginInviato);
    EXPECT_EQ(Generale::NickUtente, QStringLiteral("Prima"));
    Generale::CreaPac(1, PacLogin, {"Anna", "pw"});
    EXPECT_TRUE(server.AttendiByte(8 + 5 + 3 + 4 + 1));
}

// CreaPac is entered again from inside its own failure report. When the outer call resumes it must
// not touch the busy flag any more, because the flag now belongs to the hello sent by the inner
// call; clearing it would let another packet start too early.
TEST_F(RegoleInvioTest, AReconnectionStartedByTheReportKeepsItsOwnSendInFlight)
{
    // The reporter reconnects before it returns: the queue is emptied and the hello goes out.
    static struct : Protocollo::SeguitoSegnalazione
    {
        void DopoSegnalazione(const Protocollo::Segnalazione& s) override
        {
            if (s.Riconnetti) {
                Generale::AzzeraCoda();
                Generale::CreaPac(1, PacSaluto);
            }
        }
    } riconnessione;
    Protocollo::SeguitoSegnalazione::Registra(&riconnessione);
    // Without a completion handler, the flag checked at the end can be cleared only by the outer
    // CreaPac, which is the case under test.
    QObject::disconnect(&collegamento.wskClient(), &ControlloSocket::SendComplete, &collegamento, nullptr);
    Generale::CreaPac(1, PacListaUtenti, {256});
    ASSERT_TRUE(server.AttendiByte(8));
    EXPECT_EQ(server.Ricevuti(), Esa("08000000 0100 0F27"));
    EXPECT_TRUE(Generale::flgInvioInCorso) << "the hello is still in flight";
}

// The arguments are bytes, offset and size. 34 12 is read as 1234 hex, 4660, and the top bit gives
// the sign. A size other than 2 or 4, here 3, yields an invalid QVariant instead of an error.
TEST(LettoriPacchetto, ConvertiDaByteReadsLittleEndianSignedIntegers)
{
    EXPECT_EQ(Generale::ConvertiDaByte(Esa("3412"), 0, 2), QVariant(4660));
    EXPECT_EQ(Generale::ConvertiDaByte(Esa("FFFF"), 0, 2), QVariant(-1));
    EXPECT_EQ(Generale::ConvertiDaByte(Esa("00 FEFFFFFF"), 1, 4), QVariant(-2));
    EXPECT_EQ(Generale::ConvertiDaByte(Esa("00 00000080"), 1, 4), QVariant(INT32_MIN));
    EXPECT_FALSE(Generale::ConvertiDaByte(Esa("3412"), 0, 3).isValid());
}

// Offset 2 with size 2 needs bytes 2 and 3, but the packet ends at byte 2. The description lists
// the packet in decimal, so 0C 00 07 appears as "12 0 7". A negative offset raises the same
// number.
TEST(LettoriPacchetto, ConvertiDaByteOutsideThePacketRaisesTheIndexErrorWithItsBytes)
{
    try {
        Generale::ConvertiDaByte(Esa("0C0007"), 2, 2);
        FAIL() << "no error";
    } catch (const ErroreVB& e) {
        EXPECT_EQ(e.Numero, 9);
        EXPECT_EQ(e.Sorgente, QStringLiteral("_ConvertiDaByte"));
        EXPECT_TRUE(e.Descrizione.endsWith(QStringLiteral(" Pac 12 0 7 offset 2 Size 2"))) << qPrintable(e.Descrizione);
    }
    EXPECT_EQ(NumeroErrore([] { Generale::ConvertiDaByte(Esa("0C0007"), -1, 2); }), 9);
}

// The length is given by the caller, so a zero byte is an ordinary character here. Five bytes
// asked from offset 1 of a three-byte packet do not throw: the two that exist are returned and the
// failure is reported without asking for a reconnection.
TEST(LettoriPacchetto, ConvStringa0KeepsNulsAndReportsAReadPastTheEnd)
{
    // These tests have no fixture and the register of reports is global, so it is emptied before
    // counting and again at the end.
    Protocollo::AzzeraRegistro();
    EXPECT_EQ(Generale::ConvStringa0(Esa("410042"), 0, 3), QString::fromUtf16(u"A\0B", 3));
    EXPECT_EQ(Generale::ConvStringa0(Esa("80E9"), 0, 2), QString::fromUtf8("€é"));
    EXPECT_TRUE(Protocollo::SegnalazioniRegistrate().empty());

    EXPECT_EQ(Generale::ConvStringa0(Esa("414243"), 1, 5), QStringLiteral("BC"));
    ASSERT_EQ(Protocollo::SegnalazioniRegistrate().size(), 1u);
    const Protocollo::Segnalazione& s = Protocollo::SegnalazioniRegistrate()[0];
    EXPECT_FALSE(s.Riconnetti);
    EXPECT_EQ(s.Procedura, QStringLiteral("ConvStringa0"));
    EXPECT_EQ(s.Numero, 9);
    ASSERT_EQ(s.Righe.size(), 2);
    EXPECT_EQ(s.Righe[1], QStringLiteral("BC"));
    Protocollo::AzzeraRegistro();
}

// The zero byte ends the text and is not part of it; reading can start anywhere, so offset 3 gives
// "C". A text that reaches the end of the packet without a zero raises error 9 instead of
// returning what was read.
TEST(LettoriPacchetto, ConvertiStringaZStopsAtTheFirstZeroByte)
{
    EXPECT_EQ(Generale::ConvertiStringaZ(Esa("41420043"), 0), QStringLiteral("AB"));
    EXPECT_EQ(Generale::ConvertiStringaZ(Esa("41420043 00"), 3), QStringLiteral("C"));
    EXPECT_EQ(Generale::ConvertiStringaZ(Esa("00"), 0), QString());
    EXPECT_EQ(NumeroErrore([] { Generale::ConvertiStringaZ(Esa("4142"), 0); }), 9);
}

} // namespace
