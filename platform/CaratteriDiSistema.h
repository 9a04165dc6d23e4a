// The system's fonts, looked up ahead: the first text the program measures would otherwise wait for
// the whole font configuration to be parsed and for the toolkit's font list, the largest single cost
// of the start-up.
#pragma once

namespace CaratteriDiSistema {

// Starts reading the font configuration on a thread of its own; it needs no window system, so it
// runs while the application object is being built.
void Anticipa();

// Once the application object exists: the same thread goes on to build the toolkit's font list,
// which every thread shares. It matches no font: the toolkit keeps a font's match and its loaded face
// with the thread that made them, so a match made there would be made again by the first text the
// program measures, after waiting for it. Starts the thread when Anticipa did not.
void Prepara();

// Returns once the thread has ended; at once when none was started. Called before the first font is
// used, so the toolkit finds its list ready instead of building it a second time beside the thread.
void Attendi();

} // namespace CaratteriDiSistema
