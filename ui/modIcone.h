// The back colours of the lobby lists' rows, as the icon squares painted under their pictures
// take them.
#pragma once

#include <cstdint>

namespace modIcone {

// ARGB: 0 opaque light grey (the grey row), 1 opaque white (the white row), 2 fully transparent.
extern uint32_t ColoriElencoARGB[3];
// RGB (red in the low byte): the row colours of the lobby and mail grids, light grey, white, grey.
extern uint32_t ColoriElenco[3];

} // namespace modIcone
