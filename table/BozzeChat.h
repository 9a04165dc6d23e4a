// What the user had typed, and not yet sent, in a table window's chat box when a reconnection closed
// the window: kept by table until the window of that table opens again after the new login, which
// puts it back in its box. A table never opened again keeps its line until the program ends.
#pragma once

#include <QString>

#include <cstdint>

namespace BozzeChat {

// An empty line keeps nothing (and forgets what the table had).
void Conserva(int32_t tavolo, const QString& testo);
// The table's kept line, now forgotten; empty when none.
QString Riprendi(int32_t tavolo);

} // namespace BozzeChat
