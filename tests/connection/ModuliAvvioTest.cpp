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
#include "tests/support/RunPropria.h"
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
constexpr char Propria[] = "TESSIMORA_MODULI_RUN_PROPRIA";

class ModuliAvvio : public AmbienteClient
{
protected:
    void SetUp() override
    {
        if (RunPropria::Dentro(Propria))
            AmbienteClient::SetUp();
    }
    void TearDown() override
    {
        if (RunPropria::Dentro(Propria))
            AmbienteClient::TearDown();
    }
};

TEST_F(ModuliAvvio, TheHelloGoesWithoutTheModulesWhichLoadAtTheirFirstUse)
{
    if (RunPropria::Avvia(Propria))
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
    if (RunPropria::Avvia(Propria))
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
