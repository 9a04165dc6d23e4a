// The tutorial pages: first-visit hints over the lobby, the table options and a table window,
// read once at start-up from the tutorial file of the program folder's "testi".
#pragma once

#include <QString>

namespace Generale {

inline constexpr int NumeroPagineIstruzioni = 21;

// The pages 0-20, empty until loaded.
extern QString PagineIstruzioni[NumeroPagineIstruzioni];
// The whole file has been read; until then no page is shown.
extern bool flgIstruzioniCaricate;

// Reads the tutorial file of the current language ("\Testi\istruzioni.txt" for "ita",
// "\Testi\istruzioni_" + code + ".txt" for another) once. A line that is exactly "[BREAK]" ends
// a page, which then closes with a line break and the hint that the pages can be switched off.
// A missing or unreadable file, or text past the 21st page, leaves the pages unavailable for the
// run; nothing is shown or reported.
void CaricaIstruzioni();

} // namespace Generale
