// The error reporter against the real test FTP server, through the FTP control that the client
// loads from libportolano.so: the report and both traces land under the right name, the local
// log goes only once the server has it, a failed upload keeps it for the next report, a report
// asked for during an upload follows it with its reconnection, and no password reaches a log.
#include "common/ControlloFTP.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Tracce.h"
#include "common/ServiziPrincipali.h"
#include "platform/Cp1252.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"
#include "platform/ProfiloIni.h"
#include "tests/support/ProvaConServerFtp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Generale::AzioneClient;
using Generale::VoceTraccia;

// Records the reconnections asked of the main window, and what the server held at that moment.
class ServiziFinti final : public ServiziPrincipali
{
public:
    // The callback may be empty; RiconnettiSferanza checks it first, since calling an empty
    // std::function throws.
    explicit ServiziFinti(std::function<void()> allaRichiesta) : allaRichiesta_(std::move(allaRichiesta)) {}
    void ChiudiSferanza() override {}
    void RiconnettiSferanza(uint8_t daDove, const QString& messaggio) override
    {
        // Origin 0 with no message is recorded as 0 "", the form the tests compare with.
        Richieste.append(QStringLiteral("%1 \"%2\"").arg(daDove).arg(messaggio));
        if (allaRichiesta_)
            allaRichiesta_();
    }
    QStringList Richieste;

private:
    std::function<void()> allaRichiesta_;
};

// Two digits make one byte. "0800000001005500" is a whole message of 8 bytes with the low byte
// first: length 8, room 1, action 0x55, which is 85.
QByteArray Esadecimale(const char* testo)
{
    return QByteArray::fromHex(testo);
}

class Segnalazione : public ProvaConServerFtp
{
protected:
    void SetUp() override
    {
        ProvaConServerFtp::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // lines below would go on with no server to use.
        if (HasFatalFailure())
            return;
        Percorsi::ImpostaCartellaProgramma(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA));
        // The tests count the files on the server, so whatever an earlier one uploaded has to go
        // first.
        for (const QString& nome : QDir(Server().Radice()).entryList(QDir::Files))
            QFile::remove(Server().File(nome));
        // A log kept in the cache would travel with the next report and add a file that the test
        // does not expect.
        for (const QString& nome : QDir(Percorsi::CartellaCache()).entryList(QDir::Files))
            QFile::remove(Percorsi::CartellaCache() + QLatin1Char('/') + nome);
        // The tests of the failed upload write a refused host or a wrong password to the settings,
        // so the good account is written again each time.
        Account(Server().Host(), ServerFtpLocale::Password());
        ServiziPrincipali::Registra(&servizi);
        Generale::NickUtente.clear();
        // With a reconnection still marked as under way, a report that asks for one would send
        // nothing.
        StatoSessione::FineRiconnessione();
        Generale::RegistroInviati.clear();
        Generale::RegistroRicevuti.clear();
    }

    void TearDown() override
    {
        // The registry must let go of `servizi` here, because the fixture and its members are
        // destroyed right after TearDown.
        ServiziPrincipali::Registra(nullptr);
        Generale::NickUtente.clear();
        StatoSessione::FineRiconnessione();
    }

    // Writes the account where the reporter looks for it. A change between two reports counts from
    // the next one, which the test of the kept log relies on.
    static void Account(const QString& host, const QString& password)
    {
        const QString file = Percorsi::CartellaConfigurazione() + QStringLiteral("/Tessimora.ini");
        ProfiloIni::ScriviStringa(QStringLiteral("InvioLog"), QStringLiteral("Host"), host, file);
        ProfiloIni::ScriviStringa(QStringLiteral("InvioLog"), QStringLiteral("Utente"), ServerFtpLocale::Utente(),
                                  file);
        ProfiloIni::ScriviStringa(QStringLiteral("InvioLog"), QStringLiteral("Password"), password, file);
    }

    static QStringList SulServer() { return QDir(Server().Radice()).entryList(QDir::Files, QDir::Name); }
    static QStringList InAttesa()
    {
        return QDir(Percorsi::CartellaCache()).entryList({QStringLiteral("LogErr*.txt")}, QDir::Files, QDir::Name);
    }
    // Gives an empty string when the file cannot be opened, so a missing file fails the comparison
    // that follows.
    static QString Leggi(const QString& percorso)
    {
        QFile file(percorso);
        return file.open(QIODevice::ReadOnly) ? Cp1252::Decodifica(file.readAll()) : QString();
    }
    static QString SulServerTesto(const QString& nome) { return Leggi(Server().File(nome)); }

    std::function<void()> allaRiconnessione;
    // The lambda reads `allaRiconnessione` at the moment of the call, so a test can assign it
    // after the fixture has been built.
    ServiziFinti servizi{[this] {
        if (allaRiconnessione)
            allaRiconnessione();
    }};
};

TEST_F(Segnalazione, IlRapportoConLeDueTracceArrivaSulServer)
{
    Generale::NickUtente = QStringLiteral("a:b?c");
    // The marker leaves "Z" and the action in four hexadecimal digits, and the dump appends the
    // bytes of the message: action 85 gives "Z0055" followed by "0800000001005500".
    Generale::TracciaInviato({}, AzioneClient::PacListaStanze, VoceTraccia::Marcatore);
    Generale::TracciaInviato(Esadecimale("0800000001005500"), AzioneClient::PacListaStanze, VoceTraccia::Dump);
    Generale::TracciaRicevuto({}, 149, VoceTraccia::Marcatore);
    Generale::TracciaRicevuto(Esadecimale("0F0000000A0B0C00000000950001FF"), 149, VoceTraccia::Dump);
    const QDateTime prima = QDateTime::currentDateTime();

    // The empty string among the values leaves no line in the report: "40" is followed directly by
    // "x".
    Generale::SegnalaErrore(false, QStringLiteral("LeggiByte_LeggiPac 149_DataArrival"), 9,
                            QStringLiteral("Subscript out of range 30"), {QStringLiteral("40"), QString(), "x"});

    const QStringList sulServer = SulServer();
    ASSERT_EQ(sulServer.size(), 1);
    const QRegularExpressionMatch nome =
        QRegularExpression(QStringLiteral(R"(^LogErr(\d\d\.\d\d\.\d\d_\d\d\.\d\d\.\d\d)_a\x{BA}b\x{BF}c\.txt$)"))
            .match(sulServer.first());
    ASSERT_TRUE(nome.hasMatch()) << sulServer.first().toStdString();
    // Qt reads a two-digit year as 19yy, so a hundred years are added before the comparison with
    // the clock.
    const QDateTime quando = QDateTime::fromString(nome.captured(1), QStringLiteral("dd.MM.yy_HH.mm.ss")).addYears(100);
    EXPECT_LE(qAbs(quando.secsTo(prima)), 5);

    // The log travels as ASCII text: this server stores it with its own line ends.
    const QString testo = SulServerTesto(sulServer.first());
    // The first line is the program's version, which changes; it is matched by its shape and cut
    // off so that the rest can be compared exactly.
    const QRegularExpressionMatch versione = QRegularExpression(QStringLiteral(R"(^\d+\.\d+\.\d+\n)")).match(testo);
    ASSERT_TRUE(versione.hasMatch()) << testo.toStdString();
    // After the version come the procedure, the error number, its description and the values, then
    // the two traces between dashes. The received one stands first, although it was traced second.
    EXPECT_EQ(testo.mid(versione.capturedLength()), QStringLiteral("LeggiByte_LeggiPac 149_DataArrival\n"
                                                                   "9\n"
                                                                   "Subscript out of range 30\n"
                                                                   "40\n"
                                                                   "x\n"
                                                                   "-\n"
                                                                   "Z00950F0000000A0B0C00000000950001FF\n"
                                                                   "-\n"
                                                                   "Z00550800000001005500\n"
                                                                   "-\n"));
    EXPECT_FALSE(QFile::exists(Generale::FileLog()));
    EXPECT_TRUE(InAttesa().isEmpty());
    // Both traces have gone out with the report and must start empty for the next one.
    EXPECT_EQ(Generale::RegistroInviati, QString());
    EXPECT_EQ(Generale::RegistroRicevuti, QString());
    EXPECT_EQ(Generale::TestoSegnalazione, QString());
    EXPECT_FALSE(Generale::flgSegnalazione);
    EXPECT_FALSE(Generale::flgInvioLog);
    EXPECT_TRUE(servizi.Richieste.isEmpty());
}

TEST_F(Segnalazione, IlRapportoDellUtentePrimaDelLogin)
{
    Generale::SegnalaErrore(false, QStringLiteral("report"), 0, QStringLiteral("Il tavolo non si apre"),
                            {QStringLiteral("0")});
    const QStringList sulServer = SulServer();
    ASSERT_EQ(sulServer.size(), 1);
    // Before the login there is no nickname, so nothing stands between the underscore and the
    // extension.
    EXPECT_TRUE(sulServer.first().endsWith(QStringLiteral("_.txt"))) << sulServer.first().toStdString();
    const QStringList righe = SulServerTesto(sulServer.first()).split(QLatin1Char('\n'));
    ASSERT_GE(righe.size(), 5);
    EXPECT_EQ(righe.at(1), QStringLiteral("report"));
    EXPECT_EQ(righe.at(2), QStringLiteral("0"));
    EXPECT_EQ(righe.at(3), QStringLiteral("Il tavolo non si apre"));
    EXPECT_EQ(righe.at(4), QStringLiteral("0"));
}

TEST_F(Segnalazione, DopoIlRapportoLaRiconnessione)
{
    QStringList sulServerAllaRichiesta;
    // Looks at the server at the very moment the reconnection is asked for: one file there proves
    // that the upload had already finished.
    allaRiconnessione = [&] { sulServerAllaRichiesta = SulServer(); };
    Generale::SegnalaErrore(true, QStringLiteral("SocketError"), 10054, QStringLiteral("Connection reset"),
                            {QStringLiteral("20")});
    EXPECT_EQ(servizi.Richieste, QStringList{QStringLiteral("0 \"\"")});
    EXPECT_EQ(sulServerAllaRichiesta.size(), 1);
}

TEST_F(Segnalazione, DuranteUnaRiconnessione)
{
    // While a reconnection is under way, a report that asks for another is dropped whole, with no
    // upload and no request. One that does not ask still goes out.
    StatoSessione::InizioRiconnessione();
    Generale::SegnalaErrore(true, QStringLiteral("SocketError"), 10054, QStringLiteral("x"), {QStringLiteral("20")});
    EXPECT_TRUE(SulServer().isEmpty());
    Generale::SegnalaErrore(false, QStringLiteral("Riconnessione"), 5, QStringLiteral("y"), {QStringLiteral("30")});
    EXPECT_EQ(SulServer().size(), 1);
    EXPECT_TRUE(servizi.Richieste.isEmpty());
}

// One way for the upload to fail: either the host refuses the connection, or the server answers
// and the login is rejected.
struct CasoGuasto
{
    const char* nome;
    bool serverSpento;
    const char* password;
};

class LogServerIrraggiungibile : public Segnalazione, public ::testing::WithParamInterface<CasoGuasto>
{
};

TEST_P(LogServerIrraggiungibile, IlLogRestaEPartiraColProssimo)
{
    Account(GetParam().serverSpento ? ServerFtpLocale::HostRifiutato() : Server().Host(),
            QString::fromLatin1(GetParam().password));
    Generale::TracciaInviato(Esadecimale("0800000001005500"), AzioneClient::PacListaStanze, VoceTraccia::Dump);
    Generale::SegnalaErrore(false, QStringLiteral("Primo"), 1, QStringLiteral("uno"), {QStringLiteral("10")});
    EXPECT_TRUE(SulServer().isEmpty());
    const QStringList conservati = InAttesa();
    ASSERT_EQ(conservati.size(), 1);
    // In the local file the fields are parted by a bare line feed and the report closes with CR
    // LF, unlike the copy on the server, which has the server's line ends.
    EXPECT_TRUE(Leggi(Percorsi::CartellaCache() + QLatin1Char('/') + conservati.first())
                    .contains(QStringLiteral("\nPrimo\n1\nuno\n10\r\n")));
    // The traces went into the kept log.
    EXPECT_EQ(Generale::RegistroInviati, QString());

    Account(Server().Host(), ServerFtpLocale::Password());
    // This one report sends two files, its own and the one kept from the failure, which arrives
    // under the name it had in the cache.
    Generale::SegnalaErrore(false, QStringLiteral("Secondo"), 2, QStringLiteral("due"), {QStringLiteral("20")});
    const QStringList sulServer = SulServer();
    ASSERT_EQ(sulServer.size(), 2);
    EXPECT_TRUE(sulServer.contains(conservati.first()));
    EXPECT_TRUE(SulServerTesto(conservati.first()).contains(QStringLiteral("\nPrimo\n")));
    EXPECT_TRUE(InAttesa().isEmpty());
    EXPECT_FALSE(QFile::exists(Generale::FileLog()));
}

// The last argument names each case in the test's name, where googletest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Guasti, LogServerIrraggiungibile,
                         ::testing::Values(CasoGuasto{"ServerSpento", true, "segreta"},
                                           CasoGuasto{"PasswordErrata", false, "sbagliata"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Segnalazione, UnRapportoChiestoDuranteLInvioNonSiPerde)
{
    // An event that runs during the first upload fails in its turn and asks for a reconnection.
    Generale::TracciaRicevuto(QByteArray(2000, '\x00').replace(0, 4, Esadecimale("D0070000")), 0, VoceTraccia::Dump);
    bool traccioDurante = false;
    // The timer can fire only when an event loop runs, and the test runs none itself, so it goes
    // off inside the first SegnalaErrore, while that one waits for its upload.
    QTimer::singleShot(0, [&] {
        Generale::TracciaInviato(Esadecimale("0800000001005500"), AzioneClient::PacListaStanze, VoceTraccia::Dump);
        // Becomes true only if the timer ran and the message just traced left nothing behind:
        // tracing is suspended while a report is being sent.
        traccioDurante = Generale::RegistroInviati.isEmpty();
        Generale::SegnalaErrore(true, QStringLiteral("tmrAggiornaLista_Timer"), 91, QStringLiteral("nel mezzo"),
                                {QStringLiteral("50")});
    });
    Generale::SegnalaErrore(false, QStringLiteral("Primo"), 5, QStringLiteral("prima"), {QStringLiteral("10")});

    EXPECT_TRUE(traccioDurante);
    const QStringList sulServer = SulServer();
    ASSERT_EQ(sulServer.size(), 2);
    QStringList procedure;
    // Section 1 is the second line of the report, the procedure, since the version takes section
    // 0.
    for (const QString& nome : sulServer)
        procedure.append(SulServerTesto(nome).section(QLatin1Char('\n'), 1, 1));
    procedure.sort();
    EXPECT_EQ(procedure, (QStringList{QStringLiteral("Primo"), QStringLiteral("tmrAggiornaLista_Timer")}));
    // The first report asked for no reconnection, so the single request comes from the nested one
    // and survived the wait.
    EXPECT_EQ(servizi.Richieste, QStringList{QStringLiteral("0 \"\"")});
    EXPECT_FALSE(Generale::flgSegnalazione);
}

TEST_F(Segnalazione, NessunaPasswordNelLog)
{
    // A login by hand: length 32, room 1, action 1, "utente", "segretissima", "ID", language 0.
    const QByteArray login = Esadecimale("2000000001000100") + QByteArray("utente") + '\0' +
                             QByteArray("segretissima") + '\0' + QByteArray("ID") + '\0' + '\0';
    ASSERT_EQ(login.size(), 32);
    Generale::TracciaInviato({}, AzioneClient::PacLogin, VoceTraccia::Marcatore);
    Generale::TracciaInviato(login, AzioneClient::PacLogin, VoceTraccia::Dump);
    // The same login under action 256, which is 1 with its two bytes swapped: its dump has to be
    // held back as well.
    Generale::TracciaInviato(login, static_cast<AzioneClient>(0x0100), VoceTraccia::Dump);
    Generale::SegnalaErrore(false, QStringLiteral("InviaPac"), 5, QStringLiteral("x"), {QStringLiteral("10")});
    const QStringList sulServer = SulServer();
    ASSERT_EQ(sulServer.size(), 1);
    const QString testo = SulServerTesto(sulServer.first());
    // Only the marker of action 1 stands between the dashes, so neither dump left a trace.
    EXPECT_TRUE(testo.contains(QStringLiteral("-\nZ0001\n-\n"))) << testo.toStdString();
    // A dump would write the password as hexadecimal digits, so both that form and the plain text
    // are looked for.
    EXPECT_FALSE(testo.contains(QString::fromLatin1(QByteArray("segretissima").toHex().toUpper())));
    EXPECT_FALSE(testo.contains(QStringLiteral("segretissima")));
}

TEST(PulisciNomeFile, CaratteriCheUnNomeNonPuoTenere)
{
    EXPECT_EQ(Generale::PulisciNomeFile(QStringLiteral("a:b?c")), QStringLiteral("a\u00BAb\u00BFc"));
    // Each of the nine forbidden characters becomes one substitute, so the length of the name does
    // not change.
    EXPECT_EQ(Generale::PulisciNomeFile(QStringLiteral("*\\/:<>|\"?")),
              QStringLiteral("\u00AA\u00DC\u00AF\u00BA\u00BC\u00BE\u00FC\u00A2\u00BF"));
    // Control characters are dropped, not substituted. FTP commands end at a line end, so one
    // inside the name would cut the command short and turn the rest into another.
    EXPECT_EQ(Generale::PulisciNomeFile(QStringLiteral("nick\r\nDELE x\t")), QStringLiteral("nickDELE x"));
    EXPECT_EQ(Generale::PulisciNomeFile(QStringLiteral("Mario.Rossi_1")), QStringLiteral("Mario.Rossi_1"));
    EXPECT_EQ(Generale::PulisciNomeFile(QString()), QString());
}

TEST(ControlloFTP, LaFinestraPrincipaleRegistraIlSuo)
{
    Percorsi::ImpostaCartellaProgramma(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA));
    ControlloFTP proprio;
    ASSERT_TRUE(proprio.Pronto()) << proprio.ErroreCaricamento().toStdString();
    Generale::RegistraFTPMain(&proprio);
    EXPECT_EQ(&Generale::FTPMain(), &proprio);
    // Withdrawn before `proprio` is destroyed; FTPMain then returns to a control of its own, which
    // must be ready too.
    Generale::RegistraFTPMain(nullptr);
    EXPECT_NE(&Generale::FTPMain(), &proprio);
    EXPECT_TRUE(Generale::FTPMain().Pronto());
}

} // namespace
