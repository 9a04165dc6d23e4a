// The client's own version, major, minor and revision: what every error report carries, what the
// server's hello answer is compared with and what the outdated-version message shows.
#pragma once

#include <QString>

#include <cstdint>

namespace Versione {

int16_t Major();
int16_t Minor();
int16_t Revisione();

// The three numbers in decimal separated by "." (for example 2.1.14).
QString Testo();

} // namespace Versione
