// The check of a detached Ed25519 signature, on OpenSSL in a module loaded at the first check: only
// a file whose signature was made with the private half of the configured public key passes.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace FirmaDigitale {

inline constexpr int LunghezzaChiave = 32;
inline constexpr int LunghezzaFirma = 64;

// The 32 bytes of a public key written as 64 hexadecimal digits, as the Base64 of those bytes, or
// as a PEM "PUBLIC KEY" block; nothing for any other text.
std::optional<QByteArray> LeggiChiavePubblica(const QString& testo);

// The 64 bytes of a signature given raw or as their Base64 text; nothing for anything else.
std::optional<QByteArray> LeggiFirma(const QByteArray& contenuto);

// True only when `firma` is a valid Ed25519 signature of `dati` by `chiave` (32 raw bytes).
bool Verifica(const QByteArray& dati, const QByteArray& firma, const QByteArray& chiave);

} // namespace FirmaDigitale
