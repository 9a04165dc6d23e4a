// The drawing kit: pictures and picture files drawn with smooth stretching, a control made to
// look transparent, darkening, fitting a picture into a box, a picture over a background, the
// crop preview, playing cards at any scale and turned by 90 degrees, JPEG saving, text that
// shrinks until it fits its box, icons on coloured squares and rounded panel frames. Everything
// is drawn into the persistent picture of a window or picture box; rectangles are pixels.
#pragma once

#include "common/Registro.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdint>

class Superficie;

namespace FunzioniGDIp {

// Starts the kit (once, first thing at start-up); without a graphical session it says "Error
// loading GDI+!" and the program goes on without drawing. ChiudiGDIp ends it: from then on
// drawing has no effect.
void AvviaGDIp();
void ChiudiGDIp();
bool Attivo();

// Reads the picture files that drawing will soon ask for on the thread pool, so that the first
// drawing of each finds it decoded; files already read, or missing, are passed over.
void Anticipa(const QStringList& files);

// The bytes the resampled pieces kept for drawing them again hold now (at most 32 MB).
qint64 CostoPezziRicampionati();

// Draws the source rectangle of the picture into the destination rectangle. A source width or
// height of 0 means the picture's own; a destination width or height of 0 the source's. The
// target is not refreshed.
void DisegnaFigura(Superficie* destinazione, const QImage& figura, int dx, int dy, int dw, int dh, int sx, int sy,
                   int sw, int sh);
inline void DisegnaFiguraEsito(Superficie* destinazione, const QImage& figura, int dx, int dy, int dw, int dh, int sx,
                               int sy, int sw, int sh)
{
    DisegnaFigura(destinazione, figura, dx, dy, dw, dh, sx, sy, sw, sh);
}

// The same for a picture that one window decoded for itself (an avatar): drawn alike, but its
// resampled pieces are not kept, since no other window would ever find them.
void DisegnaFiguraPropria(Superficie* destinazione, const QImage& figura, int dx, int dy, int dw, int dh, int sx,
                          int sy, int sw, int sh);

// The same from a picture file (PNG, GIF, JPEG, with their transparency); a file that cannot be
// read draws nothing.
void DisegnaFile(Superficie* destinazione, const QString& file, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                 int sh);
inline void DisegnaFile2(Superficie* destinazione, const QString& file, int dx, int dy, int dw, int dh, int sx, int sy,
                         int sw, int sh)
{
    DisegnaFile(destinazione, file, dx, dy, dw, dh, sx, sy, sw, sh);
}

// Clears the control and gives it the part of its container's picture that lies under it.
void CopiaSfondo(Superficie* destinazione, const QImage& sfondo);

// Darkens the first `larghezza` x `altezza` pixels with the translucent "scuro.png".
void Scurisci(Superficie* destinazione, int larghezza, int altezza);

// A picture fitted into a box without distortion.
struct Adattamento
{
    float rapporto = 0; // width / height of the file
    float larghezza = 0;
    float altezza = 0;
    float scalaX = 0;
    float scalaY = 0;
};
// Fits the file into the box (pixels), moves the control to 10, 50 of its container with the
// fitted size and draws the file into it. A file that cannot be read changes nothing.
Adattamento AdattaImmagine(Superficie* controllo, const QString& file, float larghezzaBox, float altezzaBox);

// Sizes the target to the file's size times the scales and shows in it the part of the
// background's picture at (x, y) with the file drawn over it. False when the file cannot be read
// (the target is left as it was).
bool SovrapponiImmagine(const Superficie* sfondo, Superficie* destinazione, const QString& file, float scalaX,
                        float scalaY, int x, int y);

// Draws the source rectangle of the file into (0, 0, 80, 80).
void DisegnaRitaglio(Superficie* destinazione, const QString& file, int sx, int sy, int sw, int sh);

// The faces of the cards by card number (0 the back), the large set or the other: the card
// loader of the main window registers them. nullptr for a face that is not loaded; the stand-in
// has none.
class FacceCarte : public Registro<FacceCarte>
{
public:
    virtual ~FacceCarte() = default;
    virtual const QImage* Faccia(int /*numero*/, bool /*grandi*/) { return nullptr; }
};

// Clears the picture box and draws card `numero` at `scala` of its 100 x 140 design, turned by
// `angolo` degrees (0, 90 or -90) about the box's top left corner and shifted back into view, then
// rounds the box's corners for the scale.
void DisegnaCarta(Superficie* carta, int numero, float scala, float angolo, bool grandi);

// Writes the picture as a JPEG file of quality 90; false when it cannot be written.
bool SalvaJPEG(const Superficie* immagine, const QString& percorso);

// Draws the text bold and smoothed in the box (x, y, larghezza, altezza; -1 the whole target),
// vertically centred, aligned 2 centre, 3 left, 4 right (any other value left), in `famiglia`
// ("Georgia" when the system lacks it), at `dimensione` pixels, shrunk by 1 while it does not
// fit and the size is above 6; turned by `angolo` degrees. Line breaks (CR LF) break lines;
// the text is drawn as it is, never read as markup. Returns the measured bounding box.
QRectF DisegnaTesto(Superficie* destinazione, const QString& testo, float x, float y, float larghezza, float altezza,
                    float dimensione, uint32_t coloreARGB, const QString& famiglia, int allineamento, float angolo);
QRectF DisegnaTesto(QImage& destinazione, const QString& testo, float x, float y, float larghezza, float altezza,
                    float dimensione, uint32_t coloreARGB, const QString& famiglia, int allineamento, float angolo);
// The size at which DisegnaTesto would draw the text in that box.
float DimensioneAdattata(const QImage& destinazione, const QString& testo, float larghezza, float altezza,
                         float dimensione, const QString& famiglia);

// Fills 32 x 32 pixels with colour `indice` of modIcone::ColoriElencoARGB, then draws the file
// as DisegnaFile does. An index outside 0-2 is error 9.
void DisegnaIconaColorata(Superficie* destinazione, const QString& file, int indice, int dx, int dy, int dw, int dh,
                          int sx, int sy, int sw, int sh);

// A rounded panel with a 2-pixel light border and a 32-pixel light title band.
void DisegnaCornice(Superficie* destinazione, float x, float y, float larghezza, float altezza);

} // namespace FunzioniGDIp
