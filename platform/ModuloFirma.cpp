// The signature module: Ed25519 on OpenSSL, behind the program's signature check
// (platform/FirmaDigitale). Loaded when an update is checked, so the start-up maps no
// cryptographic library.
#include "platform/Moduli.h"

#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <type_traits>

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

// Neither function receives the length of the key or signature, so callers must supply buffers of
// at least these sizes.
constexpr std::size_t LunghezzaChiave = 32;
constexpr std::size_t LunghezzaFirma = 64;

} // namespace

extern "C" __attribute__((visibility("default"))) int tessimora_firma_chiave_pem(const char* pem, std::size_t lunghezza,
                                                                                 unsigned char* chiave)
{
    // The BIO reads the caller's memory in place without copying it, so `pem` must stay valid
    // until the return.
    std::unique_ptr<BIO, LiberaBio> bio(BIO_new_mem_buf(pem, static_cast<int>(lunghezza)));
    if (!bio)
        return 0;
    std::unique_ptr<EVP_PKEY, LiberaChiave> letta(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    // A well-formed public key of another kind, such as RSA, is refused here too.
    if (!letta || EVP_PKEY_id(letta.get()) != EVP_PKEY_ED25519)
        return 0;
    // Goes in as the capacity of `chiave` and comes back as the bytes written.
    std::size_t scritta = LunghezzaChiave;
    return EVP_PKEY_get_raw_public_key(letta.get(), chiave, &scritta) == 1 && scritta == LunghezzaChiave ? 1 : 0;
}

extern "C" __attribute__((visibility("default"))) int tessimora_firma_verifica(const unsigned char* dati,
                                                                               std::size_t lunghezza,
                                                                               const unsigned char* firma,
                                                                               const unsigned char* chiave)
{
    std::unique_ptr<EVP_PKEY, LiberaChiave> pubblica(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, chiave, LunghezzaChiave));
    if (!pubblica)
        return 0;
    std::unique_ptr<EVP_MD_CTX, LiberaContesto> contesto(EVP_MD_CTX_new());
    // No digest is named because Ed25519 does its own hashing; it also takes the whole message in
    // one call, not in pieces.
    if (!contesto || EVP_DigestVerifyInit(contesto.get(), nullptr, nullptr, nullptr, pubblica.get()) != 1)
        return 0;
    // OpenSSL returns 0 for a mismatch and may return a negative value for other errors; comparing
    // with 1 turns both into 0.
    return EVP_DigestVerify(contesto.get(), firma, LunghezzaFirma, dati, lunghezza) == 1 ? 1 : 0;
}

// Callers reach these functions through untyped pointers, so a changed signature must stop the
// build here. Swapping `firma` and `chiave` would pass, as their types are equal.
static_assert(std::is_same_v<decltype(&tessimora_firma_chiave_pem), FirmaChiavePem>);
static_assert(std::is_same_v<decltype(&tessimora_firma_verifica), FirmaVerifica>);
