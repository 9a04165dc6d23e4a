// Where a message box goes so that it neither hides a box already on screen nor is hidden by
// it: the place its caller chose, or a cascade of steps right and down from there, kept on
// the work area.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace PostoMessaggio {

// One step of the cascade, in pixels: also the least band of a box that must stay in view.
inline constexpr int Passo = 24;

// True when `sopra` leaves less than a step of `sotto` in view on every side.
bool Nasconde(const QRect& sopra, const QRect& sotto);

// The top-left corner for a box of the size of `proposto`: its own corner when it hides no box
// of `aperti` and none hides it; otherwise the first free place of a cascade in steps right and
// down from it, then of one from the top left of `area`, each place kept on `area`. When the
// area has no free place left, the box's own corner.
QPoint Libero(const QRect& proposto, const QList<QRect>& aperti, const QRect& area);

} // namespace PostoMessaggio
