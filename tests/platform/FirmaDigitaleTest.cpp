/*
 * Checks signature verification and the reading of keys and signatures from text, using key pairs
 * made for each test. A signature passes only with the unchanged data and the matching public key;
 * each failing case alters one input and leaves the others right. The readers return an optional,
 * empty when the input has no accepted form.
 */
#include "platform/FirmaDigitale.h"

#include "tests/support/CoppiaChiavi.h"

#include <gtest/gtest.h>

namespace {

TEST(FirmaDigitaleTest, OnlyTheSignedBytesWithTheMatchingKeyPass)
{
    CoppiaChiavi chiavi;
    CoppiaChiavi altre;
    // The length is given because the data holds a zero byte, where a plain C string would end: 12
    // letters plus 3 bytes make 15.
    const QByteArray dati("installatore\x00\x01\x02", 15);
    const QByteArray firma = chiavi.Firma(dati);
    EXPECT_TRUE(FirmaDigitale::Verifica(dati, firma, chiavi.Pubblica()));

    QByteArray alterati = dati;
    alterati[3] = 'X';
    EXPECT_FALSE(FirmaDigitale::Verifica(alterati, firma, chiavi.Pubblica()));
    EXPECT_FALSE(FirmaDigitale::Verifica(dati, firma, altre.Pubblica()));
    QByteArray firmaAlterata = firma;
    // Flips a single bit, so the length stays right and only the content is wrong.
    firmaAlterata[10] = static_cast<char>(firmaAlterata[10] ^ 1);
    EXPECT_FALSE(FirmaDigitale::Verifica(dati, firmaAlterata, chiavi.Pubblica()));
    // One byte short of the 64 a signature has; the next line has the right length but only zeros.
    EXPECT_FALSE(FirmaDigitale::Verifica(dati, firma.left(63), chiavi.Pubblica()));
    EXPECT_FALSE(FirmaDigitale::Verifica(dati, QByteArray(64, '\0'), chiavi.Pubblica()));
    EXPECT_FALSE(FirmaDigitale::Verifica(dati, firma, QByteArray()));
}

TEST(FirmaDigitaleTest, TheKeyIsReadInHexadecimalBase64OrPem)
{
    CoppiaChiavi chiavi;
    const QByteArray pubblica = chiavi.Pubblica();
    EXPECT_EQ(FirmaDigitale::LeggiChiavePubblica(QString::fromLatin1(pubblica.toHex())), pubblica);
    EXPECT_EQ(FirmaDigitale::LeggiChiavePubblica(QString::fromLatin1(pubblica.toHex().toUpper())), pubblica);
    // A space before the text must not stop it from being read.
    EXPECT_EQ(FirmaDigitale::LeggiChiavePubblica(QLatin1String(" ") + QString::fromLatin1(pubblica.toBase64())),
              pubblica);
    EXPECT_EQ(FirmaDigitale::LeggiChiavePubblica(QString::fromLatin1(chiavi.Pem())), pubblica);
}

TEST(FirmaDigitaleTest, TextsThatAreNoKeyGiveNone)
{
    for (const char* testo : {"", "abc", "zz00000000000000000000000000000000000000000000000000000000000000", "QUJD",
                              "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n"}) {
        SCOPED_TRACE(testo);
        EXPECT_FALSE(FirmaDigitale::LeggiChiavePubblica(QString::fromLatin1(testo)).has_value());
    }
}

TEST(FirmaDigitaleTest, ASignatureIsReadRawOrAsBase64)
{
    // This byte is also a Base64 letter, so the raw signature could pass for encoded text; 64
    // bytes must come back untouched.
    const QByteArray firma(64, '\x5a');
    EXPECT_EQ(FirmaDigitale::LeggiFirma(firma), firma);
    EXPECT_EQ(FirmaDigitale::LeggiFirma(firma.toBase64() + "\n"), firma);
    EXPECT_FALSE(FirmaDigitale::LeggiFirma(QByteArray(63, 'a')).has_value());
    EXPECT_FALSE(FirmaDigitale::LeggiFirma(QByteArray(63, 'a').toBase64()).has_value());
}

} // namespace
