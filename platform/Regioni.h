// Window regions as the window layer builds them: rectangles with elliptic corners, polygons
// filled by the winding rule, and the band that framing a region paints. Coordinates are device
// pixels; right and bottom edges are exclusive.
#pragma once

#include <QColor>
#include <QPolygon>
#include <QRegion>

class QImage;

namespace Regioni {

// The rectangle from (x1, y1) to (x2, y2) whose corners are quarters of an ellipse
// `larghezzaEllisse` wide and `altezzaEllisse` high. A pixel belongs to it when its centre lies
// inside the shape.
QRegion RettangoloArrotondato(int x1, int y1, int x2, int y2, int larghezzaEllisse, int altezzaEllisse);

// The polygon through the points, filled by the winding rule: a loop that runs the other way
// round inside another cuts a hole in it.
QRegion Poligono(const QPolygon& punti);

// The band along the region's edge that a frame of vertical strokes `larghezza` pixels wide
// and horizontal strokes `altezza` pixels high covers.
QRegion Cornice(const QRegion& regione, int larghezza, int altezza);

// Paints the region on the image in one opaque colour, without smoothing.
void Riempi(QImage& immagine, const QRegion& regione, const QColor& colore);

} // namespace Regioni
