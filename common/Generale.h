// The general module's values that the shared helpers read, set by the start-up: the program
// folder, the base font size and the lower limit of a meld area; and the SHA-1 entry point.
#pragma once

#include <QString>

#include <cstdint>

namespace Generale {

// The program folder, without a trailing separator.
extern QString PercorsoApp;

// The base font size in points: 13 pixels on this screen (10 at 96 dots per inch). 0 until the
// start-up has measured the screen; users of it take DimFontPredefinita meanwhile.
extern int16_t DimFontBase;
inline constexpr int16_t DimFontPredefinita = 10;

// How far a table window may shrink a team's meld area.
extern float ScalaMinimaGruppi;

// The SHA-1 digest of the text's Windows-1252 bytes as 40 upper-case hexadecimal digits.
QString CalcolaSHA1(const QString& testo);

} // namespace Generale
