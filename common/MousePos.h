// The mouse position in screen pixels, or in a window's client coordinates.
#pragma once

class QWidget;

namespace MousePos {

// Screen coordinates for none (negative on a monitor left of or above the primary one).
int MouseX(const QWidget* finestra = nullptr);
int MouseY(const QWidget* finestra = nullptr);

} // namespace MousePos
