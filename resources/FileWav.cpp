/*
 * Builds a whole sound file in memory: a 44-byte header whose sizes follow from the sample count,
 * then two bytes per sample.
 */
#include "resources/FileWav.h"

#include "resources/ByteLittleEndian.h"

#include <algorithm>
#include <cmath>

namespace FileWav {

using ByteLittleEndian::Aggiungi16;
using ByteLittleEndian::Aggiungi32;

QByteArray Codifica(const QList<double>& campioni, int frequenza)
{
    const quint32 dati = quint32(campioni.size()) * 2;
    QByteArray wav("RIFF");
    // This size leaves out the first 8 bytes of the header: 44 - 8 = 36.
    Aggiungi32(wav, 36 + dati);
    wav.append("WAVEfmt ");
    Aggiungi32(wav, 16);
    Aggiungi16(wav, 1); // PCM
    Aggiungi16(wav, 1); // mono
    Aggiungi32(wav, quint32(frequenza));
    Aggiungi32(wav, quint32(frequenza) * 2);
    Aggiungi16(wav, 2);
    Aggiungi16(wav, 16);
    wav.append("data");
    Aggiungi32(wav, dati);
    for (double c : campioni) {
        const double limitato = std::clamp(c, -1.0, 1.0);
        // -1.0 becomes -32767, so both signs scale alike.
        Aggiungi16(wav, quint16(qint16(std::lround(limitato * 32767.0))));
    }
    return wav;
}

} // namespace FileWav
