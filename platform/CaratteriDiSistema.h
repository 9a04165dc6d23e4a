// The system's fonts, looked up ahead: the first text the program measures would otherwise wait for
// the whole font configuration to be parsed and for the toolkit's font list, the largest single cost
// of the start-up.
#pragma once

#include <QFont>
#include <QList>

namespace CaratteriDiSistema {

// Starts reading the font configuration on a thread of its own; it needs no window system, so it
// runs while the application object is being built.
void Anticipa();

// Once the application object exists: the same thread goes on to build the toolkit's font list and
// to match the given fonts, whose choices the toolkit keeps for every thread. Starts the thread when
// Anticipa did not.
void Prepara(const QList<QFont>& font);

// Returns once the thread has ended; at once when none was started. Called before the first font is
// used, so the toolkit finds its list ready instead of building it a second time beside the thread.
void Attendi();

} // namespace CaratteriDiSistema
