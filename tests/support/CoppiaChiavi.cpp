/*
 * Generates an Ed25519 key through OpenSSL's EVP interface, then exports or signs with it; the
 * constructor fills chiave_, the methods only borrow it and the destructor frees it.
 */
#include "tests/support/CoppiaChiavi.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

CoppiaChiavi::CoppiaChiavi()
{
    EVP_PKEY_CTX* contesto = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY_keygen_init(contesto);
    EVP_PKEY_keygen(contesto, &chiave_);
    EVP_PKEY_CTX_free(contesto);
}

CoppiaChiavi::~CoppiaChiavi()
{
    EVP_PKEY_free(chiave_);
}

QByteArray CoppiaChiavi::Pubblica() const
{
    QByteArray grezza(32, '\0');
    size_t n = 32;
    EVP_PKEY_get_raw_public_key(chiave_, reinterpret_cast<unsigned char*>(grezza.data()), &n);
    return grezza;
}

QByteArray CoppiaChiavi::Pem() const
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, chiave_);
    char* dati = nullptr;
    const long n = BIO_get_mem_data(bio, &dati);
    // BIO_get_mem_data lends a pointer into the BIO's own buffer, so the bytes are copied out
    // before BIO_free releases it.
    QByteArray pem(dati, static_cast<qsizetype>(n));
    BIO_free(bio);
    return pem;
}

QByteArray CoppiaChiavi::Firma(const QByteArray& dati) const
{
    EVP_MD_CTX* contesto = EVP_MD_CTX_new();
    // Ed25519 does its own hashing, so the digest argument stays null and the message is signed in
    // one call, without updates.
    EVP_DigestSignInit(contesto, nullptr, nullptr, nullptr, chiave_);
    QByteArray firma(64, '\0');
    size_t n = 64;
    EVP_DigestSign(contesto, reinterpret_cast<unsigned char*>(firma.data()), &n,
                   reinterpret_cast<const unsigned char*>(dati.constData()), static_cast<size_t>(dati.size()));
    EVP_MD_CTX_free(contesto);
    return firma;
}
