// Skinned buttons and painted labels: a button box in a theme colour chosen by a size-and-colour
// name such as "100x30r.png", a picture button's face for one state with its caption and a
// 1-pixel shadow, texts drawn on windows, the program's name with a shadow, and a translucent
// fill. Positions and sizes are pixels.
#pragma once

#include <QRectF>
#include <QString>

#include <cstdint>

class Superficie;

namespace Pulsanti {

// The caption sizes of painted buttons go no lower than this (points): a caption that cannot
// fit stops here.
inline constexpr double DimensioneMinimaPulsante = 1;

// Sets up a button on a picture box: the name gives the base size W x H and the colour (no
// letter dark green, "r" orange, "v" grey green); the box is W x `scalaX` by H x `scalaY`
// pixels at (sinistra, alto), its caption in the red, green and blue of `coloreARGB` at
// `scalaY` x 1.6 x the base font size. The folder, the size and the two numbers serve another
// kind of button; no picture file is read. A name without "x" is error 9.
void ImpostaPulsante(Superficie* controllo, const QString& cartella, const QString& nome, const QString& didascalia,
                     float dimensione, uint32_t coloreARGB, float p, float q, float scalaX, float scalaY,
                     const QString& font, double sinistra, double alto);

// Paints a button box: back colour `sfondo` (RGB), caption in `primoPiano` (RGB, -1 white) in
// the shared font at `dimensione` points, lowered while it is wider than the box less 4 pixels
// or taller than five sixths of it; the caption is centred across and a quarter of the spare
// height from the top; the corners are rounded with a black outline.
void DisegnaPulsante(Superficie* controllo, const QString& didascalia, uint32_t sfondo, double sinistra, double alto,
                     double larghezza, double altezza, double dimensione, int64_t primoPiano, const QString& font);

// Paints a picture button for one state: the image over the part of the container that lies
// under the button, then the caption with its shadow in the layout box (-1 the whole button).
// An empty caption draws nothing. When the image cannot be read the button is painted as a
// rounded box in the theme colour of the layout box's size, so it still looks like a button.
void CambiaStatoPulsante(Superficie* controllo, const QString& didascalia, const QString& immagine, float x, float y,
                         float dimensione, uint32_t coloreARGB, float scalaX, float scalaY, const QString& font,
                         float larghezzaBox, float altezzaBox, int allineamento);

// Draws the text (nothing for an empty one, with an all-zero box) and refreshes the target;
// returns the measured box. Alignment 2 centre, 3 left, 4 right.
QRectF ScriviEtichetta(Superficie* destinazione, const QString& testo, float x, float y, float larghezza, float altezza,
                       float dimensione, uint32_t coloreARGB, int allineamento, const QString& font);

// The same; the program's own name, in any letter case, gets a 1-pixel shadow first.
QRectF ScriviTesto(Superficie* destinazione, const QString& testo, float x, float y, float larghezza, float altezza,
                   float dimensione, uint32_t coloreARGB, int allineamento, const QString& font);

// Fills the whole target with the colour, blending by its alpha.
void RiempiSfondo(Superficie* destinazione, uint32_t coloreARGB);

// Opaque black gets a white shadow, any other colour a black one.
uint32_t ColoreOmbra(uint32_t coloreARGB);

} // namespace Pulsanti
