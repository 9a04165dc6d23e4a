// An Ed25519 key pair made for a test, and signatures made with its private half.
#pragma once

#include <QByteArray>

typedef struct evp_pkey_st EVP_PKEY;

class CoppiaChiavi
{
public:
    CoppiaChiavi();
    ~CoppiaChiavi();
    CoppiaChiavi(const CoppiaChiavi&) = delete;
    CoppiaChiavi& operator=(const CoppiaChiavi&) = delete;

    // The 32 bytes of the public key, and the key as a PEM block.
    QByteArray Pubblica() const;
    QByteArray Pem() const;
    // The 64-byte signature of the bytes.
    QByteArray Firma(const QByteArray& dati) const;

private:
    EVP_PKEY* chiave_ = nullptr;
};
