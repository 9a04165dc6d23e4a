/*
 * Converts between texts, bytes and Base64 in two layers: the text functions map characters to
 * bytes one for one and leave the Base64 work to Codifica and Decodifica. A failed decoding throws
 * an ErroreVB and returns no partial result.
 */
#include "common/modBase64.h"

#include "platform/Errore.h"

#include <algorithm>
#include <array>

namespace modBase64 {

namespace {

constexpr char Alfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character code to its 6-bit value, with 255 for codes outside the alphabet. "=" is one of
// those, so padding in the middle of a text is rejected. Built on the first call.
const std::array<uint8_t, 128>& TabellaInversa()
{
    static const std::array<uint8_t, 128> tabella = [] {
        std::array<uint8_t, 128> t{};
        t.fill(255);
        for (uint8_t i = 0; i < 64; ++i)
            t[static_cast<unsigned char>(Alfabeto[i])] = i;
        return t;
    }();
    return tabella;
}

ErroreVB Fallimento(const char* descrizione)
{
    return ErroreVB(ErroreDecodifica, QString::fromLatin1(descrizione), QStringLiteral("modBase64"));
}

} // namespace

QByteArray StringaInBytes(const QString& testo)
{
    QByteArray bytes;
    bytes.reserve(testo.size());
    // A character above 255 becomes "?", which is outside the alphabet, so Decodifica refuses it
    // instead of misreading it.
    for (QChar c : testo)
        bytes.append(c.unicode() < 256 ? static_cast<char>(c.unicode()) : '?');
    return bytes;
}

QString BytesInStringa(const QByteArray& bytes)
{
    QString testo;
    testo.reserve(bytes.size());
    for (char b : bytes)
        testo.append(QChar(static_cast<unsigned char>(b)));
    return testo;
}

QString CodificaStringa(const QString& testo)
{
    return CodificaBytes(StringaInBytes(testo));
}

QString DecodificaStringa(const QString& testo)
{
    if (testo.isEmpty())
        return {};
    return BytesInStringa(Decodifica(testo));
}

QString CodificaBytes(const QByteArray& bytes)
{
    return Codifica(bytes, bytes.size());
}

QString Codifica(const QByteArray& bytes, qsizetype quanti)
{
    // Keeps the reads below inside the array when the caller asks for more bytes than there are.
    quanti = std::clamp<qsizetype>(quanti, 0, bytes.size());
    if (quanti == 0)
        return {};
    const qsizetype lunghezza = 4 * ((quanti + 2) / 3);
    // Characters that carry data, rounded up: 4 bytes give 8 characters of which 6 are
    // significant, so the last 2 become "=".
    const qsizetype significativi = (4 * quanti + 2) / 3;
    QString testo;
    testo.reserve(lunghezza);
    // Bytes past the end count as zero, which fills up the last group of three.
    auto byte = [&](qsizetype i) -> uint32_t { return i < quanti ? static_cast<unsigned char>(bytes[i]) : 0u; };
    for (qsizetype i = 0; i < quanti; i += 3) {
        const uint32_t gruppo = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        for (int k = 0; k < 4; ++k)
            testo.append(QLatin1Char(Alfabeto[(gruppo >> (18 - 6 * k)) & 0x3F]));
    }
    for (qsizetype i = significativi; i < lunghezza; ++i)
        testo[i] = u'=';
    return testo;
}

QByteArray Decodifica(const QString& testo)
{
    const QByteArray bytes = StringaInBytes(testo);
    if (bytes.size() % 4 != 0)
        throw Fallimento("Length of Base64 encoded input string is not a multiple of 4.");
    qsizetype m = bytes.size();
    while (m > 0 && bytes[m - 1] == '=')
        --m;
    // Rounded down: 6 characters left after the padding give 4 bytes. The inner loop below stops
    // at this length, so the filler of the last group is not output.
    const qsizetype lunghezza = 3 * m / 4;
    QByteArray risultato;
    risultato.reserve(lunghezza);
    const auto& inversa = TabellaInversa();
    for (qsizetype i = 0; i < m; i += 4) {
        uint32_t gruppo = 0;
        for (qsizetype k = 0; k < 4; ++k) {
            // Characters missing from the last group count as "A".
            const auto c = i + k < m ? static_cast<unsigned char>(bytes[i + k]) : static_cast<unsigned char>('A');
            if (c >= 128 || inversa[c] > 63)
                throw Fallimento("Illegal character in Base64 encoded data.");
            gruppo = gruppo << 6 | inversa[c];
        }
        for (int k = 0; k < 3 && risultato.size() < lunghezza; ++k)
            risultato.append(static_cast<char>((gruppo >> (16 - 8 * k)) & 0xFF));
    }
    return risultato;
}

} // namespace modBase64
