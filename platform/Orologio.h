// A monotonic millisecond clock for time-outs and intervals: it never jumps at midnight or when
// the system clock is set.
#pragma once

#include <cstdint>

namespace Orologio {

// Milliseconds since an arbitrary start, never decreasing.
int64_t Millisecondi();

// The finest step of the system's timers in whole milliseconds (at least 1); -1 when the system
// does not say.
int32_t RisoluzioneMinima();

// An interval or a wait of the program: `millisecondi` times the scale, at least 1. The scale is 1
// in the program; tests make it smaller, so that keep-alive ticks and time-outs pass in a fraction
// of their time.
int Tempo(int millisecondi);
// For tests only: the scale of every Tempo from now on.
void ImpostaScalaTempi(double scala);

} // namespace Orologio
