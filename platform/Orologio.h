// A monotonic millisecond clock for time-outs and intervals: it never jumps at midnight or when
// the system clock is set.
#pragma once

#include <cstdint>

namespace Orologio {

// Milliseconds since an arbitrary start, never decreasing.
int64_t Millisecondi();

} // namespace Orologio
