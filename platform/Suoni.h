// The program's sounds: WAV files of the program folder's "suoni" folder, played without waiting
// and one at a time, a new sound replacing the one playing. A machine without audio plays nothing
// and says nothing; nothing here ever waits for a sound to end (without a device a sound may seem
// to play for ever).
#pragma once

#include <QString>
#include <QStringList>

namespace Suoni {

// Plays "suoni/<nome>" of the program folder (`nome` as "tic.wav"), stopping the sound playing.
// With `spento` (the user turned sounds off) nothing is played and nothing is stopped; a file
// that does not exist plays nothing and stops the sound playing all the same.
void Suona(const QString& nome, bool spento = false);
// Loads the sound module and the audio library under it on the next turn of the event loop, so
// that the first sound finds them mapped, with the sounds `nomi` ("tic.wav") read and set up
// without playing; nothing is played or stopped. A sound already set up is not read again.
// Nothing while sounds are only noted.
void Prepara(const QStringList& nomi);
// Stops the sound playing, if any.
void Ferma();
// Only notes what would play, never reaching the sound system (whose threads the leak checker of
// the sanitized tests cannot walk): what Corrente says stays the same.
void SoloAnnota(bool soloAnnota);
// The sound last started and not stopped or replaced since, "" when none: what the program asked
// for, whether or not a device plays it.
QString Corrente();

} // namespace Suoni
