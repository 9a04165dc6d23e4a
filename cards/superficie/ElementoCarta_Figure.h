// The card pictures scaled for the table: a holder of the loaded deck scaled once to a picture's
// size in pixels, turned, rounded at the corners with its outline, darkened when asked, and kept
// for every picture of that size, so that painting a table only copies pixels.
#pragma once

#include "cards/CaricaCarte.h"

#include <QPixmap>
#include <QSize>

namespace FigureCarte {

// Card `numero` of the view in a box of `dimensione` pixels, turned by `angolo` (0, 90, -90),
// darkened or not; drawn as the drawing kit's card painter draws a card picture: its 100 x 140
// design at `scala` from the box's top left corner (the box's width / 100, or / 140 turned, fills
// it), clipped to the box with corners of twice the theme's radius times the scale, with a
// 1-pixel black outline. A null picture for a card with no holder yet.
QPixmap Figura(int numero, MazziCarte::Vista vista, QSize dimensione, int angolo, float scala, bool scuro);

// The same, drawn afresh and not kept.
QImage Disegna(int numero, MazziCarte::Vista vista, QSize dimensione, int angolo, float scala, bool scuro);

// The number of scaled pictures kept.
int Conservate();

// Scales the faces 1 to 54 of the view for an upright picture of `dimensione` pixels ahead of
// their first use, one face each time the event loop is idle, so that the first deal at a table
// finds them ready instead of scaling them while it paints. Faces kept already cost nothing; a
// deck changed meanwhile makes the rest of the work its own.
void PreparaInAttesa(MazziCarte::Vista vista, QSize dimensione);
// The same for the back in a table-view picture of `dimensione` pixels turned by `angolo` (0, 90,
// -90), as the other seats' hands and the pozzetti show it.
void PreparaDorsoInAttesa(QSize dimensione, int angolo);

// Whether faces are still waiting to be scaled.
bool PreparazioneInCorso();

} // namespace FigureCarte
