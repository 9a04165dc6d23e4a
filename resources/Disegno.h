// Drawing helpers of the generator: fonts read straight from their files (so the pictures do
// not depend on which fonts the machine matches), text as outlines fitted into a box, the four
// suit shapes, and blank pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace Disegno {

enum class Carattere {
    Sans,          // Open Sans
    SansGrassetto, // Open Sans Bold
    SansNero,      // Open Sans ExtraBold
    SansStretto,   // Open Sans Condensed Bold
    Serif,         // DejaVu Serif Bold
    SerifStretto,  // DejaVu Serif Condensed Bold
};

// False when one of the font files is missing (the text then falls back to Qt's default font,
// and the pictures are no longer the same on every machine).
bool CaratteriDisponibili(QString* mancanti = nullptr);

// The outline of `testo` with its baseline at y 0, at `pixel` size.
QPainterPath Testo(Carattere carattere, const QString& testo, qreal pixel = 100);

// The outline scaled to fit `riquadro` (aspect kept, or squeezed across when `stringi` is set
// and it is too wide at the box's height), placed by `allinea` inside the box.
QPainterPath TestoNelRiquadro(Carattere carattere, const QString& testo, const QRectF& riquadro,
                              Qt::Alignment allinea = Qt::AlignCenter, bool stringi = false);

// Places a path to fill `riquadro`, keeping its aspect, centred.
QPainterPath Adatta(const QPainterPath& forma, const QRectF& riquadro);

// Suits: 0 cuori, 1 quadri, 2 fiori, 3 picche, shaped in a unit square and fitted into the box.
QPainterPath Seme(int seme, const QRectF& riquadro);
bool SemeRosso(int seme);

// A five-pointed star centred at `centro`.
QPainterPath Stella(QPointF centro, qreal raggio, qreal interno = 0.4);

// A transparent picture ready for premultiplied drawing.
QImage Nuova(int larghezza, int altezza, QColor sfondo = Qt::transparent);

// A painter with antialiasing for shapes, pictures and text.
void Liscio(QPainter& p);

// Fills a shape in one colour, without outline.
void Riempi(QPainter& p, const QPainterPath& forma, const QColor& colore);

// One of our card pictures drawn into `dove` with rounded corners, a thin outline and a shadow.
void CartaTonda(QPainter& p, const QImage& carta, const QRectF& dove, qreal raggio, const QColor& ombra);

// Hash-like noise in [0, 1) for whole coordinates, repeating every `periodo` pixels (0 = never).
double Rumore(int x, int y, int seme, int periodo = 0);
// Smooth noise in [0, 1), repeating every `periodo` pixels in both directions.
double RumoreLiscio(double x, double y, int seme, int periodo, double scala);

} // namespace Disegno
