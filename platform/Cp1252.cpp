/*
 * Converts between UTF-16 text and Windows-1252 bytes, one unit to one byte, using a table for
 * 0x80-0x9F and the character's own number elsewhere. Both encoders go through Codice and differ
 * in what they do with its -1: one stops, the other substitutes. Decoding indexes the same table
 * directly and has no failure case.
 */
#include "platform/Cp1252.h"

namespace Cp1252 {

namespace {

// Characters of bytes 0x80-0x9F; the unassigned bytes map to the control character of the same number.
constexpr char16_t Alti[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool Assegnato(int indice)
{
    const char16_t c = Alti[indice];
    return c >= 0x100 || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

} // namespace

int Codice(QChar carattere)
{
    const char16_t u = carattere.unicode();
    // Here byte and character share a number. U+0080-U+009F must go on to the search: U+0081 is
    // found at its own place, U+0085 is not, because 0x85 stands for U+2026.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (Alti[i] == u && Assegnato(i))
            return 0x80 + i;
    return -1;
}

bool CodificaEsatta(QStringView testo, QByteArray& bytes, qsizetype* posizioneErrata)
{
    bytes.clear();
    bytes.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const int codice = Codice(testo[i]);
        if (codice < 0) {
            if (posizioneErrata)
                *posizioneErrata = i;
            return false;
        }
        bytes.append(static_cast<char>(codice));
    }
    return true;
}

QByteArray CodificaApprossimata(QStringView testo)
{
    QByteArray bytes;
    bytes.reserve(testo.size());
    for (QChar c : testo) {
        int codice = Codice(c);
        if (codice < 0) {
            // A letter with a mark the code page lacks ("ā", "ł" stays "?") falls back to its base letter.
            const QString scomposto = c.decomposition();
            // Without the letter test, U+02D8, which decomposes to a space and a combining breve,
            // would become a space instead of "?".
            if (!scomposto.isEmpty() && scomposto[0].isLetter())
                codice = Codice(scomposto[0]);
        }
        bytes.append(codice < 0 ? '?' : static_cast<char>(codice));
    }
    return bytes;
}

QString Decodifica(QByteArrayView bytes)
{
    QString testo;
    DecodificaIn(bytes, testo);
    return testo;
}

void DecodificaIn(QByteArrayView bytes, QString& testo)
{
    // Resized before `dati` is taken, since resizing may move the buffer.
    testo.resize(bytes.size());
    QChar* dati = testo.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // For example, 0x93 reads entry 19, U+201C.
        dati[i] = (b >= 0x80 && b < 0xA0) ? QChar(Alti[b - 0x80]) : QChar(b);
    }
}

} // namespace Cp1252
