#include "platform/FirmaDigitale.h"

#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace FirmaDigitale {

namespace {

struct LiberaChiave
{
    void operator()(EVP_PKEY* chiave) const { EVP_PKEY_free(chiave); }
};
struct LiberaContesto
{
    void operator()(EVP_MD_CTX* contesto) const { EVP_MD_CTX_free(contesto); }
};
struct LiberaBio
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};

std::optional<QByteArray> DaPem(const QByteArray& pem)
{
    std::unique_ptr<BIO, LiberaBio> bio(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    if (!bio)
        return std::nullopt;
    std::unique_ptr<EVP_PKEY, LiberaChiave> chiave(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!chiave || EVP_PKEY_id(chiave.get()) != EVP_PKEY_ED25519)
        return std::nullopt;
    QByteArray grezza(LunghezzaChiave, '\0');
    size_t lunghezza = static_cast<size_t>(grezza.size());
    if (EVP_PKEY_get_raw_public_key(chiave.get(), reinterpret_cast<unsigned char*>(grezza.data()), &lunghezza) != 1 ||
        lunghezza != LunghezzaChiave)
        return std::nullopt;
    return grezza;
}

bool SoloEsadecimale(const QByteArray& testo)
{
    for (char c : testo)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

std::optional<QByteArray> DaBase64(const QByteArray& testo, qsizetype attesa)
{
    const auto decodifica = QByteArray::fromBase64Encoding(testo, QByteArray::AbortOnBase64DecodingErrors);
    if (!decodifica || decodifica.decoded.size() != attesa)
        return std::nullopt;
    return decodifica.decoded;
}

} // namespace

std::optional<QByteArray> LeggiChiavePubblica(const QString& testo)
{
    const QByteArray t = testo.trimmed().toLatin1();
    if (t.startsWith("-----BEGIN"))
        return DaPem(t);
    if (t.size() == 2 * LunghezzaChiave && SoloEsadecimale(t))
        return QByteArray::fromHex(t);
    return DaBase64(t, LunghezzaChiave);
}

std::optional<QByteArray> LeggiFirma(const QByteArray& contenuto)
{
    if (contenuto.size() == LunghezzaFirma)
        return contenuto;
    return DaBase64(contenuto.trimmed(), LunghezzaFirma);
}

bool Verifica(const QByteArray& dati, const QByteArray& firma, const QByteArray& chiave)
{
    if (firma.size() != LunghezzaFirma || chiave.size() != LunghezzaChiave)
        return false;
    std::unique_ptr<EVP_PKEY, LiberaChiave> pubblica(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(chiave.constData()),
        static_cast<size_t>(chiave.size())));
    if (!pubblica)
        return false;
    std::unique_ptr<EVP_MD_CTX, LiberaContesto> contesto(EVP_MD_CTX_new());
    if (!contesto || EVP_DigestVerifyInit(contesto.get(), nullptr, nullptr, nullptr, pubblica.get()) != 1)
        return false;
    return EVP_DigestVerify(contesto.get(), reinterpret_cast<const unsigned char*>(firma.constData()),
                            static_cast<size_t>(firma.size()), reinterpret_cast<const unsigned char*>(dati.constData()),
                            static_cast<size_t>(dati.size())) == 1;
}

} // namespace FirmaDigitale
