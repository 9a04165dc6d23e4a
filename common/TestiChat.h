// What every chat line typed by the user goes through before it is sent, whichever chat it belongs
// to: the characters the wire cannot carry inside one line taken out, and the length capped.
#pragma once

#include <QString>

namespace TestiChat {

// The text without control characters: the wire ends a text at its first NUL byte, and a tab or a
// line break would show one line as two, or as a gap, in everybody's chat.
QString SenzaControllo(const QString& scritta);

// At most `massimo` characters, never half of a character that takes two: a lone half would go
// out as a stray "?".
QString Tronca(const QString& riga, qsizetype massimo);

} // namespace TestiChat
