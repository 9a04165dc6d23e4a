// The rounded look of every window: clipping windows and controls to rounded rectangles with an
// optional frame along the edge, painting rounded boxes, bands rounded only at the top or the
// bottom and casings behind text fields, rounding card pictures by their scale, and clipping a
// window to a hollow outline or to quarter-circle corners. Sizes are pixels; painting goes
// into the persistent picture of the window or box concerned.
#pragma once

#include <cstdint>

class QWidget;
class Superficie;

namespace ArrotondaAngoli {

// Clips the form to a rounded rectangle over its whole area; with a frame width above 0 also
// paints the frame (vertical strokes `larghezzaCornice`, horizontal `altezzaCornice`).
void ArrotondaForm(Superficie* form, float larghezzaCornice, float altezzaCornice, uint32_t colore);

// The same for any window object, with the corner size multiplied by `fattore`. The frame is
// painted only on objects that keep a picture.
void ArrotondaOggetto(QWidget* oggetto, float larghezzaCornice, float altezzaCornice, uint32_t colore, float fattore);

// Moves the control 5 px right and makes it 10 px narrower, then paints behind it, on its parent,
// a rounded casing: a ring of the colour (none for a frame width of 0) around an area of the
// control's own back colour.
void BordoCasella(QWidget* controllo, float larghezzaCornice, float altezzaCornice, int rosso, int verde, int blu);

// A rounded box with an optional border around it.
void DisegnaRiquadro(Superficie* oggetto, float x, float y, float larghezza, float altezza, uint32_t riempimento,
                     float larghezzaBordo, float altezzaBordo, uint32_t coloreBordo);

// A rounded box with corners of 10 behind a label, on its container.
void BordoEtichetta(Superficie* contenitore, const QWidget* etichetta, uint32_t colore);

// Bands with only the two top, or the two bottom, corners rounded.
void RiquadroAngoliAlti(Superficie* oggetto, float x, float y, float larghezza, float altezza, uint32_t colore);
void RiquadroAngoliBassi(Superficie* oggetto, float x, float y, float larghezza, float altezza, uint32_t colore);

// Rounds a card picture for its display scale, with a 1-pixel black outline.
void ArrotondaCarta(QWidget* carta, float scala);

// Clips the window to a hollow rectangle outline 2 px thick, `larghezza` x `altezza`.
void SagomaCornice(QWidget* finestra, int larghezza, int altezza);
// The same over the window's own size with the given thickness.
void SagomaCorniceSpessa(QWidget* finestra, int spessore);
// Clips the window to a rectangle whose corners are quarter-circle arcs of the radius.
void SagomaAngoliTondi(QWidget* finestra, float raggio);
// The angle step in radians with which those arcs are drawn.
float PassoAngolo(float raggio);

} // namespace ArrotondaAngoli
