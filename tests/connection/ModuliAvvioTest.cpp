// What the start-up maps before its hello: the sound, the secret store and the signature check are
// modules of their own, loaded at their first use, so neither they nor the libraries under them
// (Qt Multimedia, QtKeychain, OpenSSL) are mapped by a start-up. The FTP library and the curl stack
// under it wait for the first error report, through the lobby's login. A module stays loaded for
// the rest of the run once any test has used it, so the start-up is looked at in a run of its own.
#include "common/ControlloFTP.h"
#include "common/Generale_Errori.h"
#include "common/Impostazioni.h"
#include "connection/frmMain.h"
#include "platform/FirmaDigitale.h"
#include "platform/Moduli.h"
#include "platform/ProfiloIni.h"
#include "platform/Suoni.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/ServerFtpLocale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QByteArray Mappe()
{
    QFile mappe(QStringLiteral("/proc/self/maps"));
    return mappe.open(QIODevice::ReadOnly) ? mappe.readAll() : QByteArray();
}

// Set in the run of its own.
constexpr char RunPropria[] = "TESSIMORA_MODULI_RUN_PROPRIA";

class ModuliAvvio : public AmbienteClient
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsSet(RunPropria))
            AmbienteClient::SetUp();
    }
    void TearDown() override
    {
        if (qEnvironmentVariableIsSet(RunPropria))
            AmbienteClient::TearDown();
    }
};

// Outside the run of its own: this test program again, with the current test alone in it, which
// must pass there; true then, and the caller has nothing more to do.
bool InUnaRunPropria()
{
    if (qEnvironmentVariableIsSet(RunPropria))
        return false;
    const ::testing::TestInfo* prova = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess run;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(RunPropria), QStringLiteral("1"));
    run.setProcessEnvironment(ambiente);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=%1.%2")
                   .arg(QLatin1String(prova->test_suite_name()), QLatin1String(prova->name()))});
    EXPECT_TRUE(run.waitForFinished(120000));
    const QString uscita = QString::fromLocal8Bit(run.readAll());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral("[  PASSED  ] 1 test."))) << uscita.toStdString();
    return true;
}

TEST_F(ModuliAvvio, TheHelloGoesWithoutTheModulesWhichLoadAtTheirFirstUse)
{
    if (InUnaRunPropria())
        return;
    server.Aspetta(Wire::Saluto);
    ASSERT_EQ(Avvia(), Generale::EsitoAvvio::Continua);
    ASSERT_TRUE(AttendiCopione());
    for (const char* modulo : {Moduli::Suoni, Moduli::Segreti, Moduli::Firma})
        EXPECT_FALSE(Moduli::Caricato(modulo)) << modulo;
    const QByteArray mappe = Mappe();
    ASSERT_FALSE(mappe.isEmpty());
    EXPECT_FALSE(mappe.contains("libQt6Multimedia")) << "the start-up maps no audio library";
    EXPECT_FALSE(mappe.contains("libqt6keychain")) << "the start-up maps no keychain library";

    // The first check of a signature loads its module, which checks as before.
    EXPECT_FALSE(FirmaDigitale::Verifica("dati", QByteArray(FirmaDigitale::LunghezzaFirma, '\x01'),
                                         QByteArray(FirmaDigitale::LunghezzaChiave, '\x02')));
    EXPECT_TRUE(Moduli::Caricato(Moduli::Firma));
    EXPECT_FALSE(FirmaDigitale::LeggiChiavePubblica(QStringLiteral("-----BEGIN PUBLIC KEY-----\nAAAA\n"
                                                                   "-----END PUBLIC KEY-----"))
                     .has_value());

#if !(defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer)))
    // The first sound loads the sound module and the audio library under it (the sanitized build
    // only notes sounds).
    Suoni::Suona(QStringLiteral("tic.wav"));
    EXPECT_EQ(Suoni::Corrente(), QStringLiteral("tic.wav"));
    EXPECT_TRUE(Moduli::Caricato(Moduli::Suoni));
    EXPECT_TRUE(Mappe().contains("libQt6Multimedia"));
    Suoni::Ferma();
    EXPECT_TRUE(Suoni::Corrente().isEmpty());
#endif
}

TEST_F(ModuliAvvio, TheFtpLibraryWaitsForTheFirstReportWhichReachesTheLogServer)
{
    if (InUnaRunPropria())
        return;
    ServerFtpLocale ftp;
    ASSERT_TRUE(ftp.Avviato()) << ftp.Errore().toStdString();
    const QString impostazioni = Impostazioni::FileImpostazioni();
    ASSERT_TRUE(
        ProfiloIni::ScriviStringa(QStringLiteral("InvioLog"), QStringLiteral("Host"), ftp.Host(), impostazioni));
    ASSERT_TRUE(ProfiloIni::ScriviStringa(QStringLiteral("InvioLog"), QStringLiteral("Utente"),
                                          ServerFtpLocale::Utente(), impostazioni));
    ASSERT_TRUE(ProfiloIni::ScriviStringa(QStringLiteral("InvioLog"), QStringLiteral("Password"),
                                          ServerFtpLocale::Password(), impostazioni));

    AccediComeMembro();
    ASSERT_NE(lobby.Finestra(), nullptr);
    ASSERT_TRUE(lobby.Finestra()->isVisible());
    Attendi(200);
    QByteArray mappe = Mappe();
    ASSERT_FALSE(mappe.isEmpty());
    EXPECT_FALSE(mappe.contains("libportolano")) << "the start-up and the login map no FTP library";
    EXPECT_FALSE(mappe.contains("libcurl")) << "the start-up and the login map no curl";
    EXPECT_EQ(Principale().FTPMain, nullptr);

    // The first report loads the main window's control, which takes the log to the server.
    Generale::SegnalaErrore(false, QStringLiteral("report"), 0, QStringLiteral("Il tavolo non si apre"),
                            {QStringLiteral("0")});
    const QStringList sulServer = QDir(ftp.Radice()).entryList({QStringLiteral("LogErr*.txt")}, QDir::Files);
    ASSERT_EQ(sulServer.size(), 1) << QDir(ftp.Radice()).entryList(QDir::Files).join(u' ').toStdString();
    QFile log(ftp.File(sulServer.first()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("\nreport\n0\nIl tavolo non si apre\n0\n"));
    EXPECT_FALSE(QFile::exists(Generale::FileLog()));
    EXPECT_TRUE(Segnalazioni().isEmpty()) << Segnalazioni().toStdString();
    mappe = Mappe();
    EXPECT_TRUE(mappe.contains("libportolano"));
    ASSERT_NE(Principale().FTPMain, nullptr);
    EXPECT_EQ(&Generale::FTPMain(), Principale().FTPMain.get());
    EXPECT_TRUE(Principale().FTPMain->Pronto());
}

} // namespace
