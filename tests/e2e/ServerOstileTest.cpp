// The real client against a hostile game server: a link closed as soon as it is made, headers of
// lengths no message can have, a long message trickled byte by byte, floods of boxes and notices,
// random bytes, a message fed one byte a second. Whatever the server does, the client stays alive,
// its memory stays bounded, it tells the user what happened once and connects again by itself.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "connection/frmMain.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Ricezione.h"
#include "protocol/TaglioMessaggi.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/MemoriaProcesso.h"
#include "ui/Generale_Messaggi.h"
#include "ui/colMsgBox.h"
#include "ui/colUrgenti.h"
#include "ui/frmMsgBox.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>
#include <random>

namespace {

namespace T = DefScritte::frmMain;
namespace D = DefScritte::dichiaro;

// What the user reads while the client connects again by itself.
const QString AvvisoRiconnessione = QStringLiteral(
    "Il server o il programma hanno riscontrato un errore.\r\nRiconnessione automatica in corso, attendi...");

using MemoriaProcesso::AzzeraPicco;
using MemoriaProcesso::Picco;
using MemoriaProcesso::Residente;

// How much more memory a case may cost: far less than the floods it is sent, and what the
// sanitizers keep in their quarantine.
constexpr qint64 CrescitaMassimaKB = (100 + (MemoriaProcesso::ConAddressSanitizer ? 256 : 0)) * 1024;

// Where the client stands when the server turns hostile.
enum class Fase {
    Login, // the hello answered and the room list in: the login window is up, nobody logged in
    Sala,  // a member logged in: the lobby is up
};

const char* NomeFase(Fase fase)
{
    return fase == Fase::Login ? "AlLogin" : "InSala";
}

class ServerOstile : public AmbienteClient
{
protected:
    void TearDown() override
    {
        if (frmMain* principale = frmMain::Istanza())
            principale->Ricezione().ImpostaOrologio({});
        AmbienteClient::TearDown();
    }

    void Prepara(Fase fase)
    {
        if (fase == Fase::Login)
            AvviaFinoAlLogin();
        else
            AccediComeMembro();
        // The bytes of the start-up are no part of what the case looks at.
        server.PrendiRicevuti();
    }

    // The framing's clock is the test's own from now on.
    void OrologioDelTest()
    {
        Principale().Ricezione().ImpostaOrologio([this] { return adesso; });
    }

    // The client connects again by itself, as the server's `cliente`-th client, says hello and, when
    // a member was logged in, logs in again; it ends where it stood.
    void AttendiRitorno(Fase fase, int cliente = 2)
    {
        ASSERT_TRUE(AttendiFinche([&] { return server.Clienti() >= cliente; }, 10000)) << "a new link";
        ASSERT_EQ(server.Clienti(), cliente);
        server.Aspetta(Wire::Saluto, Wire::RispostaSalutoAttuale());
        if (fase == Fase::Sala)
            server.Aspetta(Wire::Login("Ludovica", "segreta"), Wire::LoginAccettato(1, 2));
        ASSERT_TRUE(AttendiCopione(10000));
        ASSERT_TRUE(AttendiFinche([] { return !Generale::flgRiconnessione; }, 10000));
        if (fase == Fase::Sala) {
            ASSERT_TRUE(AttendiFinche([] { return Generale::flgLoggato; }, 10000));
            ASSERT_NO_FATAL_FAILURE(AttendiLobby(10000));
        } else {
            ASSERT_TRUE(AttendiFinche([] { return Principale().isVisible(); }, 10000));
            EXPECT_FALSE(Generale::flgLoggato);
            EXPECT_TRUE(Principale().txtUserName->isEnabled());
        }
        // Alive on the new link: its keep-alive goes out.
        server.PrendiRicevuti();
        EXPECT_TRUE(AttendiFinche([this] { return server.Ricevuti().contains(Wire::Saluto); }, 10000))
            << "no keep-alive on the new link";
    }

    // The reconnection's notice, once; nothing else the user has to read.
    void SoloAvvisoRiconnessione()
    {
        EXPECT_EQ(messaggiAperti, QStringList{AvvisoRiconnessione});
        EXPECT_EQ(finiProcesso, 0) << "the program ended";
    }

    static int FlussiPersi() { return Segnalazioni().count(QStringLiteral("LeggiCoda2")); }

    int64_t adesso = 0;
};

// --- A link closed as soon as it is made ----------------------------------------------------------

enum class Chiusura {
    Login,          // at the login window the server closes the link
    Sala,           // after the login the server closes the link
    SalaEAlRitorno, // after the login it closes it, and closes the reconnection's link on accepting it
};

struct CasoChiusura
{
    Chiusura chiusura;
    const char* nome;
};

class LinkChiuso : public ServerOstile, public ::testing::WithParamInterface<CasoChiusura>
{
};

TEST_P(LinkChiuso, AClosedLinkIsALostLinkTheClientMakesAgainByItself)
{
    const Chiusura chiusura = GetParam().chiusura;
    const Fase fase = chiusura == Chiusura::Login ? Fase::Login : Fase::Sala;
    Prepara(fase);
    ASSERT_FALSE(HasFatalFailure());
    if (chiusura == Chiusura::SalaEAlRitorno)
        server.ChiudiAllAccesso();
    server.Chiudi();
    if (chiusura != Chiusura::SalaEAlRitorno) {
        AttendiRitorno(fase);
        ASSERT_FALSE(HasFatalFailure());
        SoloAvvisoRiconnessione();
        EXPECT_TRUE(Segnalazioni().isEmpty()) << "a closed link is no fault to report";
        return;
    }
    // The new link is gone as soon as it is made: the user is told that it cannot be made again,
    // and the program ends when the box has closed.
    const QString finale = T::NoPossibileRiconn + QStringLiteral("\r\n") + T::ServerManutenzione +
                           QStringLiteral("\r\n") + D::ProvareRiavvio;
    ASSERT_TRUE(AttendiFinche([&] { return messaggiAperti.contains(finale); }, 10000))
        << messaggiAperti.join(QLatin1Char('\n')).toStdString();
    // Long enough for a second box to come, where one would; then the user closes the box.
    Attendi(frmMain::Tempo(5000));
    frmMsgBox* box = Messaggio(finale);
    ASSERT_NE(box, nullptr);
    EXPECT_GT(box->Chiusura(), 0) << "the box closes by itself too";
    box->close();
    ASSERT_TRUE(AttendiFinche([this] { return finiProcesso > 0; }, 10000));
    EXPECT_EQ(messaggiAperti, (QStringList{AvvisoRiconnessione, finale}));
    EXPECT_EQ(finiProcesso, 1);
    EXPECT_EQ(server.Clienti(), 2) << "no further attempt after the one that failed";
}

INSTANTIATE_TEST_SUITE_P(Casi, LinkChiuso,
                         ::testing::Values(CasoChiusura{Chiusura::Login, "AlLogin"},
                                           CasoChiusura{Chiusura::Sala, "InSala"},
                                           CasoChiusura{Chiusura::SalaEAlRitorno, "InSalaEAlRitorno"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// --- Lengths no message can have --------------------------------------------------------------

struct CasoLunghezza
{
    uint32_t lunghezza;
    bool accettata;
    const char* nome;
};

QByteArray Testata(uint32_t lunghezza, int16_t tipo)
{
    QByteArray t;
    for (int i = 0; i < 4; ++i)
        t.append(static_cast<char>(lunghezza >> (8 * i) & 0xFF));
    t += Esa("00 05 07 00000000");
    t.append(static_cast<char>(tipo & 0xFF));
    t.append(static_cast<char>(tipo >> 8 & 0xFF));
    return t;
}

class LunghezzeAssurde : public ServerOstile, public ::testing::WithParamInterface<std::tuple<CasoLunghezza, Fase>>
{
};

TEST_P(LunghezzeAssurde, AHeaderNoMessageCanHaveIsReportedOnceAndNothingOfTheFloodIsKept)
{
    const auto [caso, fase] = GetParam();
    Prepara(fase);
    ASSERT_FALSE(HasFatalFailure());
    AzzeraPicco();
    const qint64 prima = Residente();
    // The header of a message the dispatcher accepts and ignores, then up to 512 MB of messages the
    // dispatcher would ignore as well: a client that believed the header would be holding them. The
    // client may drain the link while it files its report; it keeps nothing of it.
    constexpr qint64 Inondazione = qint64(512) << 20;
    server.Invia(Testata(caso.lunghezza, 22));
    if (caso.accettata) {
        // The longest message there may be: read whole, and the room list after it is read too.
        server.Invia(QByteArray(static_cast<qsizetype>(caso.lunghezza) - 13, '\x5A') +
                     Server(149, Esa("0100") + Campo("Unica") + Esa("0700 0000 0000")));
        ASSERT_TRUE(AttendiFinche([] { return Generale::NumeroStanze == 1; }, 20000));
        EXPECT_EQ(Generale::ElencoStanze[0].Nome, QStringLiteral("Unica"));
        Attendi(frmMain::Tempo(2000));
        EXPECT_EQ(server.Clienti(), 1);
        EXPECT_EQ(FlussiPersi(), 0);
        EXPECT_TRUE(messaggiAperti.isEmpty()) << messaggiAperti.join(QLatin1Char('\n')).toStdString();
    } else {
        server.Inonda(Inondazione, QByteArray("\x0D\x00\x00\x00\x00\x05\x07\x00\x00\x00\x00\x16\x00", 13));
        AttendiRitorno(fase);
        ASSERT_FALSE(HasFatalFailure());
        const QString rapporto = Segnalazioni();
        EXPECT_EQ(rapporto.count(QStringLiteral("LeggiCoda2")), 1) << rapporto.toStdString();
        EXPECT_TRUE(rapporto.contains(QStringLiteral("Lungo %1").arg(static_cast<int32_t>(caso.lunghezza))))
            << rapporto.toStdString();
        SoloAvvisoRiconnessione();
    }
    const qint64 picco = Picco();
    ASSERT_GT(prima, 0) << "no /proc/self/status";
    EXPECT_LT(picco - prima, CrescitaMassimaKB) << "the memory grew from " << prima << " kB to " << picco << " kB";
}

INSTANTIATE_TEST_SUITE_P(Casi, LunghezzeAssurde,
                         ::testing::Combine(::testing::Values(CasoLunghezza{0xFFFFFFFF, false, "MenoUno"},
                                                              CasoLunghezza{0x80000000, false, "LaPiuNegativa"},
                                                              CasoLunghezza{0, false, "Zero"},
                                                              CasoLunghezza{12, false, "Dodici"},
                                                              CasoLunghezza{(1u << 20) + 1, false, "OltreUnMiB"},
                                                              CasoLunghezza{0x7FFFFFFF, false, "LaPiuLunga"},
                                                              CasoLunghezza{1u << 20, true, "UnMiBEsatto"}),
                                            ::testing::Values(Fase::Login, Fase::Sala)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nome) + "_" + NomeFase(std::get<1>(info.param));
                         });

// --- A long message trickled byte by byte -------------------------------------------------------

// A header announcing 100,000 bytes, then one byte every 100 ms: every byte counts as the link being
// alive, so only the framing's time limit ends the wait; until then the client goes on as usual.
TEST_F(ServerOstile, ATrickledMessageIsALostStreamThirtySecondsAfterItsHeader)
{
    Prepara(Fase::Sala);
    ASSERT_FALSE(HasFatalFailure());
    OrologioDelTest();
    server.Invia(Testata(100000, 22));
    ASSERT_TRUE(AttendiFinche([] { return Principale().Ricezione().InAttesa() == 13; }));
    server.Sgocciola(QByteArray(100000 - 13, '\x5A'), 100);
    // Two keep-alive intervals and more: the client's own timer goes on saying hello.
    server.PrendiRicevuti();
    ASSERT_TRUE(AttendiFinche([this] { return server.Ricevuti().count(Wire::Saluto) >= 2; }, 10000))
        << "no keep-alive while the message trickles";
    EXPECT_EQ(server.Ricevuti(), Wire::Saluto.repeated(server.Ricevuti().size() / Wire::Saluto.size()));
    EXPECT_GE(server.Gocce(), 2);
    // The bytes are taken as they come, not left in the link.
    EXPECT_TRUE(AttendiFinche([this] { return Principale().Ricezione().InAttesa() == 13 + server.Gocce(); }));
    EXPECT_LE(Generale::ContaSilenzio, 2) << "each byte counts as the link being alive";
    EXPECT_EQ(server.Clienti(), 1);
    // Just within the limit: two more bytes change nothing.
    adesso = Protocollo::AttesaMassimaMessaggio - 1;
    const qsizetype gocce = server.Gocce();
    ASSERT_TRUE(AttendiFinche([&] { return Principale().Ricezione().InAttesa() >= 13 + gocce + 2; }));
    EXPECT_EQ(server.Clienti(), 1);
    EXPECT_EQ(FlussiPersi(), 0);
    EXPECT_TRUE(messaggiAperti.isEmpty());
    // The limit: the stream is lost and the link starts again.
    adesso = Protocollo::AttesaMassimaMessaggio;
    AttendiRitorno(Fase::Sala);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(server.Sgocciolando()) << "the trickle went with its link";
    const QString rapporto = Segnalazioni();
    EXPECT_EQ(rapporto.count(QStringLiteral("LeggiCoda2")), 1) << rapporto.toStdString();
    EXPECT_TRUE(rapporto.contains(QStringLiteral("Lungo 100000"))) << rapporto.toStdString();
    SoloAvvisoRiconnessione();
}

// --- Floods of boxes and notices ----------------------------------------------------------------

int BoxVisibili()
{
    int quanti = 0;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (qobject_cast<frmMsgBox*>(finestra) && finestra->isVisible())
            ++quanti;
    return quanti;
}

// About 3 MB of request results and server notices in one go, then a room list: the client
// opens twenty boxes and twenty notices at most, reads the link to its end, handles the room list
// after the flood and holds no copy of the flood.
TEST_F(ServerOstile, AFloodOfBoxesAndNoticesOpensFortyAtMostAndTheLinkIsReadToItsEnd)
{
    Prepara(Fase::Sala);
    ASSERT_FALSE(HasFatalFailure());
    // Request result 44 (no rated table with that partner) and the membership reminder 2.
    const QByteArray nota = Server(68, Esa("2C"));
    const QByteArray avviso = Server(200, Esa("02 00"));
    const qsizetype coppie = (qsizetype(3) << 20) / (nota.size() + avviso.size());
    QByteArray raffica;
    raffica.reserve(coppie * (nota.size() + avviso.size()) + 64);
    for (qsizetype i = 0; i < coppie; ++i)
        raffica += nota + avviso;
    // The mark of the end: one room, "Unica".
    raffica += Server(149, Esa("0100") + Campo("Unica") + Esa("0700 0000 0000"));
    AzzeraPicco();
    const qint64 prima = Residente();
    server.Invia(raffica);
    ASSERT_TRUE(AttendiFinche([] { return Generale::NumeroStanze == 1; }, 120000)) << "the room list never came";
    const qint64 picco = Picco();
    EXPECT_EQ(Generale::ElencoStanze[0].Nome, QStringLiteral("Unica"));
    EXPECT_EQ(Generale::CodaMsgBox().Count(), colMsgBox::MassimoAperti);
    EXPECT_EQ(Generale::CodaUrgenti().Count(), colUrgenti::MassimoAperti);
    EXPECT_LE(Generale::CodaMsgBox().InAttesa(), colMsgBox::MassimoInAttesa);
    EXPECT_LE(Generale::CodaUrgenti().InAttesa(), colUrgenti::MassimoInAttesa);
    EXPECT_EQ(BoxVisibili(), colMsgBox::MassimoAperti + colUrgenti::MassimoAperti);
    EXPECT_TRUE(server.Collegato());
    EXPECT_EQ(server.Clienti(), 1);
    EXPECT_TRUE(Segnalazioni().isEmpty()) << Segnalazioni().toStdString();
    EXPECT_FALSE(messaggiAperti.contains(AvvisoRiconnessione));
    EXPECT_EQ(finiProcesso, 0);
    ASSERT_GT(prima, 0) << "no /proc/self/status";
    EXPECT_LT(picco - prima, CrescitaMassimaKB) << "the memory grew from " << prima << " kB to " << picco << " kB";
}

// --- Random bytes -------------------------------------------------------------------------------

struct CasoCasuale
{
    uint32_t seme;
    qsizetype quanti;
    const char* nome;
};

class ByteCasuali : public ServerOstile, public ::testing::WithParamInterface<std::tuple<CasoCasuale, Fase>>
{
};

TEST_P(ByteCasuali, RandomBytesCostOneLinkAtMostAndTheClientComesBack)
{
    const auto [caso, fase] = GetParam();
    Prepara(fase);
    ASSERT_FALSE(HasFatalFailure());
    OrologioDelTest();
    // The engine's own output, which is the same on every system for a seed.
    std::mt19937 motore(caso.seme);
    QByteArray casuali(caso.quanti, Qt::Uninitialized);
    for (char& byte : casuali)
        byte = static_cast<char>(motore() & 0xFF);
    server.Invia(casuali);
    // Whatever the bytes announced, their time runs out: the framing's clock goes on a second at a
    // time until the link has been made again.
    for (int i = 0; i < 1000 && server.Clienti() == 1; ++i) {
        adesso += 1000;
        Attendi(10);
    }
    AttendiRitorno(fase);
    ASSERT_FALSE(HasFatalFailure());
    const QString rapporto = Segnalazioni();
    EXPECT_LE(rapporto.count(QStringLiteral("LeggiCoda2")) + rapporto.count(QStringLiteral("_DataArrival")), 1)
        << rapporto.toStdString();
    SoloAvvisoRiconnessione();
}

INSTANTIATE_TEST_SUITE_P(
    Semi, ByteCasuali,
    ::testing::Combine(::testing::Values(CasoCasuale{1, 5, "Seme1_5"}, CasoCasuale{2, 12, "Seme2_12"},
                                         CasoCasuale{3, 13, "Seme3_13"}, CasoCasuale{4, 4096, "Seme4_4096"},
                                         CasoCasuale{5, 65536, "Seme5_65536"}, CasoCasuale{6, 1 << 20, "Seme6_1MiB"}),
                       ::testing::Values(Fase::Login, Fase::Sala)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).nome) + "_" + NomeFase(std::get<1>(info.param));
    });

// --- One byte a second --------------------------------------------------------------------------

struct CasoLento
{
    const char* stanza;
    bool letto;
    const char* nome;
};

class UnByteAlSecondo : public ServerOstile, public ::testing::WithParamInterface<CasoLento>
{
};

TEST_P(UnByteAlSecondo, AMessageFedOneByteASecondIsReadWholeWithinThirtySecondsAndLostAfter)
{
    Prepara(Fase::Sala);
    ASSERT_FALSE(HasFatalFailure());
    OrologioDelTest();
    // A room list of one room: 27 bytes for "Unica", 50 for the longer name.
    const QByteArray stanza = GetParam().stanza;
    const QByteArray messaggio = Server(149, Esa("0100") + Campo(stanza) + Esa("0700 0000 0000"));
    const bool letto = GetParam().letto;
    ASSERT_EQ(messaggio.size() * 1000 <= Protocollo::AttesaMassimaMessaggio, letto);
    // A second of the framing's clock for each byte, once the client has taken it.
    for (qsizetype i = 0; i < messaggio.size() && server.Clienti() == 1; ++i) {
        server.Invia(messaggio.mid(i, 1));
        ASSERT_TRUE(AttendiFinche(
            [&] {
                return Principale().Ricezione().InAttesa() == i + 1 || Generale::NumeroStanze == 1 ||
                       Principale().Ricezione().Perso() || server.Clienti() > 1;
            },
            10000));
        adesso += 1000;
    }
    if (letto) {
        ASSERT_TRUE(AttendiFinche([] { return Generale::NumeroStanze == 1; }));
        EXPECT_EQ(Generale::ElencoStanze[0].Nome, QString::fromLatin1(stanza));
        EXPECT_EQ(Generale::ElencoStanze[0].ID, 7);
        Attendi(frmMain::Tempo(1000));
        EXPECT_EQ(server.Clienti(), 1);
        EXPECT_EQ(FlussiPersi(), 0);
        EXPECT_TRUE(messaggiAperti.isEmpty()) << messaggiAperti.join(QLatin1Char('\n')).toStdString();
        return;
    }
    AttendiRitorno(Fase::Sala);
    ASSERT_FALSE(HasFatalFailure());
    const QString rapporto = Segnalazioni();
    EXPECT_EQ(rapporto.count(QStringLiteral("LeggiCoda2")), 1) << rapporto.toStdString();
    EXPECT_TRUE(rapporto.contains(QStringLiteral("Lungo %1").arg(messaggio.size()))) << rapporto.toStdString();
    EXPECT_EQ(Generale::NumeroStanze, 2) << "the rooms of the start-up stay";
    SoloAvvisoRiconnessione();
}

INSTANTIATE_TEST_SUITE_P(Casi, UnByteAlSecondo,
                         ::testing::Values(CasoLento{"Unica", true, "EntroIlLimite"},
                                           CasoLento{"Sala grande del torneo di primavera", false, "OltreIlLimite"}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
