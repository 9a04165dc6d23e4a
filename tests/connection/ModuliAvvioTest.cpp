// What the start-up maps before its hello: the sound, the secret store and the signature check are
// modules of their own, loaded at their first use, so neither they nor the libraries under them
// (Qt Multimedia, QtKeychain, OpenSSL) are mapped by a start-up.
#include "platform/FirmaDigitale.h"
#include "platform/Moduli.h"
#include "platform/Suoni.h"
#include "tests/connection/AmbienteClient.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray Mappe()
{
    QFile mappe(QStringLiteral("/proc/self/maps"));
    return mappe.open(QIODevice::ReadOnly) ? mappe.readAll() : QByteArray();
}

class ModuliAvvio : public AmbienteClient
{
};

TEST_F(ModuliAvvio, TheHelloGoesWithoutTheModulesWhichLoadAtTheirFirstUse)
{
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
