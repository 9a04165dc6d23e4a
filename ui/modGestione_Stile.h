// The theme's dialog look, built on the window shaping: back colour, rounded outline with a
// frame, and a title band.
#pragma once

class Superficie;

namespace modGestione {

// Dialog back colour, rounded shape framed 2 x 2 in the border colour, and a 40-pixel title
// band with rounded top corners across the top.
void StileFinestra(Superficie* finestra);

} // namespace modGestione
