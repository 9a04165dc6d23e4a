// WAV files of the program folder: RIFF with one PCM chunk, 16 bit, mono.
#pragma once

#include <QByteArray>
#include <QList>

namespace FileWav {

// Samples in -1..1, clipped; `frequenza` in Hz.
QByteArray Codifica(const QList<double>& campioni, int frequenza);

} // namespace FileWav
