// The sounds of the program folder, synthesised: short tones with envelopes, a filtered noise
// for the card, all at one rate, mono.
#pragma once

#include <QList>
#include <QString>

namespace Suoni {

constexpr int Frequenza = 22050;

// Samples in -1..1 of the sound named as its file without extension ("tic"); empty when unknown.
QList<double> Suono(const QString& nome);

} // namespace Suoni
