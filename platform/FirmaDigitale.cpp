/*
 * Turns the text forms of a public key and a signature into raw bytes and checks a detached
 * signature with them. The cryptography sits in a module whose functions are looked up by name at
 * each use, so a missing function shows up as a failed read or check. The readers give either
 * exactly the expected number of bytes or nothing.
 */
#include "platform/FirmaDigitale.h"

#include "platform/Moduli.h"

namespace FirmaDigitale {

namespace {

std::optional<QByteArray> DaPem(const QByteArray& pem)
{
    auto leggi = reinterpret_cast<FirmaChiavePem>(Moduli::Funzione(Moduli::Firma, "tessimora_firma_chiave_pem"));
    // Allocated in full beforehand: the module writes the key straight into this buffer and is
    // given no length for it.
    QByteArray grezza(LunghezzaChiave, '\0');
    if (!leggi ||
        !leggi(pem.constData(), static_cast<std::size_t>(pem.size()), reinterpret_cast<unsigned char*>(grezza.data())))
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
    // Hexadecimal is tried before Base64 because its digits are Base64 characters too: 64 of them
    // would decode to 48 bytes and be refused.
    if (t.size() == 2 * LunghezzaChiave && SoloEsadecimale(t))
        return QByteArray::fromHex(t);
    return DaBase64(t, LunghezzaChiave);
}

std::optional<QByteArray> LeggiFirma(const QByteArray& contenuto)
{
    // Compared before trimming, since a raw signature may begin or end with a byte that counts as
    // white space.
    if (contenuto.size() == LunghezzaFirma)
        return contenuto;
    return DaBase64(contenuto.trimmed(), LunghezzaFirma);
}

bool Verifica(const QByteArray& dati, const QByteArray& firma, const QByteArray& chiave)
{
    // The module gets bare pointers for these two, so their lengths must be settled here.
    if (firma.size() != LunghezzaFirma || chiave.size() != LunghezzaChiave)
        return false;
    // Without the signature module nothing passes, so no update is ever run unchecked.
    auto verifica = reinterpret_cast<FirmaVerifica>(Moduli::Funzione(Moduli::Firma, "tessimora_firma_verifica"));
    return verifica &&
           verifica(reinterpret_cast<const unsigned char*>(dati.constData()), static_cast<std::size_t>(dati.size()),
                    reinterpret_cast<const unsigned char*>(firma.constData()),
                    reinterpret_cast<const unsigned char*>(chiave.constData())) == 1;
}

} // namespace FirmaDigitale
