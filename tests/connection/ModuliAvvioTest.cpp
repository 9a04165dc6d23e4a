// What the start-up maps before its hello: the sound, the secret store and the signature check are
// modules of their own, loaded at their first use, so neither they nor the libraries under them
// (Qt Multimedia, QtKeychain, OpenSSL) are mapped by a start-up. A module stays loaded for the rest
// of the run once any test has used it, so the start-up is looked at in a run of its own.
#include "platform/FirmaDigitale.h"
#include "platform/Moduli.h"
#include "platform/Suoni.h"
#include "tests/connection/AmbienteClient.h"

#include <QCoreApplication>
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

TEST_F(ModuliAvvio, TheHelloGoesWithoutTheModulesWhichLoadAtTheirFirstUse)
{
    if (!qEnvironmentVariableIsSet(RunPropria)) {
        // This test program again, with this test alone in it.
        const ::testing::TestInfo* prova = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcess run;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QString::fromLatin1(RunPropria), QStringLiteral("1"));
        run.setProcessEnvironment(ambiente);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=%1.%2")
                       .arg(QLatin1String(prova->test_suite_name()), QLatin1String(prova->name()))});
        ASSERT_TRUE(run.waitForFinished(120000));
        const QString uscita = QString::fromLocal8Bit(run.readAll());
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 0) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(QStringLiteral("[  PASSED  ] 1 test."))) << uscita.toStdString();
        return;
    }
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

} // namespace
