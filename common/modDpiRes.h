// The screen's horizontal dots per inch, read once.
#pragma once

#include <cstdint>

namespace modDpiRes {

int32_t LeggiDPI();

} // namespace modDpiRes
