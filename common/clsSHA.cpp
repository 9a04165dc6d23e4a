/*
 * Computes SHA-1 by padding the whole message in memory, then folding it block by block into five
 * 32-bit words. SHA1 does the conversion, padding and printing, while ElaboraBlocco mixes one
 * 64-byte block into the running words. Blocks must go in message order, since each starts from
 * the words the previous one left.
 */
#include "common/clsSHA.h"

#include "common/Generale.h"
#include "platform/Cp1252.h"

#include <QByteArray>

#include <array>
#include <cstdint>

namespace {

// Left rotation; n must stay within 1 to 31, because a shift by 32 is undefined.
uint32_t Ruota(uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}

void ElaboraBlocco(std::array<uint32_t, 5>& h, const unsigned char* blocco)
{
    std::array<uint32_t, 80> w{};
    for (int t = 0; t < 16; ++t)
        w[t] = uint32_t(blocco[4 * t]) << 24 | uint32_t(blocco[4 * t + 1]) << 16 | uint32_t(blocco[4 * t + 2]) << 8 |
               uint32_t(blocco[4 * t + 3]);
    for (int t = 16; t < 80; ++t)
        w[t] = Ruota(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);

    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (int t = 0; t < 80; ++t) {
        uint32_t f, k;
        if (t < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        } else if (t < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        } else if (t < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        const uint32_t temp = Ruota(a, 5) + f + e + k + w[t];
        e = d;
        d = c;
        c = Ruota(b, 30);
        b = a;
        a = temp;
    }
    // Added to the old words, not stored over them, which chains this block to those before it.
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
}

} // namespace

QString clsSHA::SHA1(QString& inMessage)
{
    // One byte per character, as the system's conversion gives it; a character the code page
    // lacks becomes a similar letter or "?", never two bytes.
    QByteArray messaggio = Cp1252::CodificaApprossimata(inMessage);
    inMessage.clear();

    // Taken before the padding, since the trailer must hold the length of the message alone.
    const uint64_t bit = uint64_t(messaggio.size()) * 8;
    messaggio.append(char(0x80));
    // Leaves 8 bytes for the length: 56 message bytes become 57 with the marker, are filled to 120
    // and end as two blocks of 64.
    while (messaggio.size() % 64 != 56)
        messaggio.append(char(0));
    for (int i = 7; i >= 0; --i)
        messaggio.append(char((bit >> (8 * i)) & 0xFF));

    std::array<uint32_t, 5> h = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    const auto* dati = reinterpret_cast<const unsigned char*>(messaggio.constData());
    for (qsizetype i = 0; i < messaggio.size(); i += 64)
        ElaboraBlocco(h, dati + i);

    QString digest;
    digest.reserve(40);
    // Each word is padded to 8 digits; without the leading zeros the digest could be shorter than
    // 40.
    for (uint32_t parola : h)
        digest += QStringLiteral("%1").arg(parola, 8, 16, QLatin1Char('0')).toUpper();
    return digest;
}

namespace Generale {

QString CalcolaSHA1(const QString& testo)
{
    // SHA1 empties its argument, so it gets a copy.
    QString copia = testo;
    return clsSHA().SHA1(copia);
}

} // namespace Generale
