#include "platform/FirmaDigitale.h"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {

// A key pair made for the test, and signatures made with it.
class CoppiaChiavi
{
public:
    CoppiaChiavi()
    {
        EVP_PKEY_CTX* contesto = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(contesto);
        EVP_PKEY_keygen(contesto, &chiave_);
        EVP_PKEY_CTX_free(contesto);
    }
    ~CoppiaChiavi() { EVP_PKEY_free(chiave_); }

    QByteArray Pubblica() const
    {
        QByteArray grezza(32, '\0');
        size_t n = 32;
        EVP_PKEY_get_raw_public_key(chiave_, reinterpret_cast<unsigned char*>(grezza.data()), &n);
        return grezza;
    }
    QByteArray Pem() const
    {
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, chiave_);
        char* dati = nullptr;
        const long n = BIO_get_mem_data(bio, &dati);
        QByteArray pem(dati, static_cast<qsizetype>(n));
        BIO_free(bio);
        return pem;
    }
    QByteArray Firma(const QByteArray& dati) const
    {
        EVP_MD_CTX* contesto = EVP_MD_CTX_new();
        EVP_DigestSignInit(contesto, nullptr, nullptr, nullptr, chiave_);
        QByteArray firma(64, '\0');
        size_t n = 64;
        EVP_DigestSign(contesto, reinterpret_cast<unsigned char*>(firma.data()), &n,
                       reinterpret_cast<const unsigned char*>(dati.constData()), static_cast<size_t>(dati.size()));
        EVP_MD_CTX_free(contesto);
        return firma;
    }

private:
    EVP_PKEY* chiave_ = nullptr;
};

TEST(FirmaDigitaleTest, OnlyTheSignedBytesWithTheMatchingKeyPass)
{
    CoppiaChiavi chiavi;
    CoppiaChiavi altre;
    const QByteArray dati("installatore\x00\x01\x02", 15);
    const QByteArray firma = chiavi.Firma(dati);
    EXPECT_TRUE(FirmaDigitale::Verifica(dati, firma, chiavi.Pubblica()));

    QByteArray alterati = dati;
    alterati[3] = 'X';
    EXPECT_FALSE(FirmaDigitale::Verifica(alterati, firma, chiavi.Pubblica()));
    EXPECT_FALSE(FirmaDigitale::Verifica(dati, firma, altre.Pubblica()));
    QByteArray firmaAlterata = firma;
    firmaAlterata[10] = static_cast<char>(firmaAlterata[10] ^ 1);
    EXPECT_FALSE(FirmaDigitale::Verifica(dati, firmaAlterata, chiavi.Pubblica()));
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
    const QByteArray firma(64, '\x5a');
    EXPECT_EQ(FirmaDigitale::LeggiFirma(firma), firma);
    EXPECT_EQ(FirmaDigitale::LeggiFirma(firma.toBase64() + "\n"), firma);
    EXPECT_FALSE(FirmaDigitale::LeggiFirma(QByteArray(63, 'a')).has_value());
    EXPECT_FALSE(FirmaDigitale::LeggiFirma(QByteArray(63, 'a').toBase64()).has_value());
}

} // namespace
