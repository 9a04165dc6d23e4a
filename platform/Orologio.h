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

} // namespace Orologio
