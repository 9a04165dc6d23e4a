/*
 * Shapes widgets in two ways: a widget mask cuts the outline, and filled regions are painted into
 * the image held by a Superficie. Most corner sizes start from one shared setting read through
 * Angolo. Masks and paint are computed from the geometry at the time of the call and don't follow
 * later changes, so a resized or moved widget needs another call. Borders are either a frame
 * region painted over the edge, or a larger shape filled first and then covered by a smaller one.
 */
#include "ui/ArrotondaAngoli.h"

#include "common/modGestione.h"
#include "platform/Colori.h"
#include "platform/Finestre.h"
#include "platform/Regioni.h"
#include "platform/VbNumeri.h"
#include "ui/Superficie.h"

#include <QPolygon>
#include <QWidget>

#include <cmath>

namespace ArrotondaAngoli {

namespace {

constexpr float PiGreco = 3.14159f;
constexpr float QuartoDiGiro = 1.570795f;

float Angolo()
{
    return modGestione::RaggioAngoli;
}

QRegion Arrotondato(double x1, double y1, double x2, double y2, double ellisse)
{
    return Regioni::RettangoloArrotondato(Vb::CLng(x1), Vb::CLng(y1), Vb::CLng(x2), Vb::CLng(y2), Vb::CLng(ellisse),
                                          Vb::CLng(ellisse));
}

// Each edge is converted on its own and the size comes from the difference, so two shapes given
// the same edge value meet on the same pixel. Flat or reversed input gives an empty region, which
// adds nothing to a union.
QRegion Rettangolo(double x1, double y1, double x2, double y2)
{
    const int sinistra = Vb::CLng(x1);
    const int alto = Vb::CLng(y1);
    const int destra = Vb::CLng(x2);
    const int basso = Vb::CLng(y2);
    if (destra <= sinistra || basso <= alto)
        return {};
    return QRegion(sinistra, alto, destra - sinistra, basso - alto);
}

// Accepts a null surface, which callers such as RiquadroAngoliAlti rely on because they don't
// check it themselves.
void Riempi(Superficie* oggetto, const QRegion& regione, uint32_t colore)
{
    if (!oggetto)
        return;
    Regioni::Riempi(oggetto->Immagine(), regione, Colori::DaRGB(colore));
    oggetto->Refresh();
}

// Only a Superficie has an image to paint on; other widgets get no frame, just the mask their
// caller sets. A larghezza of zero or less turns the frame off whatever altezza is. Repainting is
// left to the caller.
void Incornicia(QWidget* oggetto, const QRegion& regione, float larghezza, float altezza, uint32_t colore)
{
    if (larghezza <= 0)
        return;
    if (auto* superficie = qobject_cast<Superficie*>(oggetto))
        Regioni::Riempi(superficie->Immagine(), Regioni::Cornice(regione, Vb::CLng(larghezza), Vb::CLng(altezza)),
                        Colori::DaRGB(colore));
}

} // namespace

void ArrotondaForm(Superficie* form, float larghezzaCornice, float altezzaCornice, uint32_t colore)
{
    if (!form)
        return;
    // The same region serves as frame outline and mask, so the border follows the clipped edge.
    const QRegion regione = Arrotondato(0, 0, form->width(), form->height(), Angolo());
    Incornicia(form, regione, larghezzaCornice, altezzaCornice, colore);
    form->setMask(regione);
    form->update();
}

void ArrotondaOggetto(QWidget* oggetto, float larghezzaCornice, float altezzaCornice, uint32_t colore, float fattore)
{
    if (!oggetto)
        return;
    const int angolo = Vb::CLng(fattore * Angolo());
    const QRegion regione = Regioni::RettangoloArrotondato(0, 0, oggetto->width(), oggetto->height(), angolo, angolo);
    Incornicia(oggetto, regione, larghezzaCornice, altezzaCornice, colore);
    oggetto->setMask(regione);
    oggetto->update();
}

void BordoCasella(QWidget* controllo, float larghezzaCornice, float altezzaCornice, int rosso, int verde, int blu)
{
    if (!controllo)
        return;
    const double angolo = 1.5 * Angolo();
    // Insets the control by 5 pixels on each side to make room for the rounded ends painted on the
    // parent. The inset accumulates: a second call narrows the control by another 10 pixels.
    controllo->setGeometry(controllo->x() + 5, controllo->y(), std::max(0, controllo->width() - 10),
                           controllo->height());
    // Read after setGeometry, because the shapes below are built around the inset position. A
    // control at x 20 and width 100 becomes 25 and 90, and its background then spans 20 to 120,
    // the original footprint.
    const double l = controllo->x();
    const double t = controllo->y();
    const double w = controllo->width();
    const double h = controllo->height();
    auto* genitore = qobject_cast<Superficie*>(controllo->parentWidget());
    if (genitore) {
        // The border goes first as a larger shape; the background fill then covers its middle and
        // leaves just the rim.
        if (larghezzaCornice > 0)
            Riempi(genitore,
                   Arrotondato(l - larghezzaCornice - 5, t - altezzaCornice, l + w + larghezzaCornice + 5,
                               t + h + altezzaCornice + 1, angolo),
                   Colori::RGB(rosso, verde, blu));
        const QColor fondo = controllo->palette().color(controllo->backgroundRole());
        Riempi(genitore, Arrotondato(l - 5, t, l + w + 5, t + h + 1, angolo),
               Colori::RGB(fondo.red(), fondo.green(), fondo.blue()));
    }
    controllo->update();
}

void DisegnaRiquadro(Superficie* oggetto, float x, float y, float larghezza, float altezza, uint32_t riempimento,
                     float larghezzaBordo, float altezzaBordo, uint32_t coloreBordo)
{
    if (!oggetto)
        return;
    // Painted without a refresh because the Riempi call below does it for both fills. With x 10,
    // larghezza 100 and a border of 2, this spans 8 to 112 and the fill 10 to 110, leaving a 2
    // pixel rim.
    if (larghezzaBordo > 0)
        Regioni::Riempi(oggetto->Immagine(),
                        Arrotondato(x - larghezzaBordo, y - altezzaBordo, x + larghezza + larghezzaBordo,
                                    y + altezza + altezzaBordo, Angolo()),
                        Colori::DaRGB(coloreBordo));
    Riempi(oggetto, Arrotondato(x, y, x + larghezza, y + altezza, Angolo()), riempimento);
}

void BordoEtichetta(Superficie* contenitore, const QWidget* etichetta, uint32_t colore)
{
    if (!contenitore || !etichetta)
        return;
    // Uses left plus width because QRect::right() is one pixel less than that.
    const QRect r = etichetta->geometry();
    Riempi(contenitore, Arrotondato(r.left() - 5, r.top() - 1, r.left() + r.width() + 5, r.top() + r.height() + 2, 10),
           colore);
}

void RiquadroAngoliAlti(Superficie* oggetto, float x, float y, float larghezza, float altezza, uint32_t colore)
{
    const float r = Angolo();
    // The rounded strip is 2r high, and the rectangle starts halfway down it to square off its
    // lower corners. With r 10, y 0 and altezza 50, the strip covers 0 to 20 and the rectangle 10
    // to 50. The strip keeps its height for any altezza, so altezza should be at least 2r.
    Riempi(oggetto, Arrotondato(x, y, x + larghezza, y + 2 * r, r) | Rettangolo(x, y + r, x + larghezza, y + altezza),
           colore);
}

void RiquadroAngoliBassi(Superficie* oggetto, float x, float y, float larghezza, float altezza, uint32_t colore)
{
    const float r = Angolo();
    // Mirror of RiquadroAngoliAlti: the strip sits at the bottom and the rectangle covers its
    // upper half.
    Riempi(oggetto,
           Arrotondato(x, y + altezza - 2 * r, x + larghezza, y + altezza, r) |
               Rettangolo(x, y, x + larghezza, y + altezza - r),
           colore);
}

void ArrotondaCarta(QWidget* carta, float scala)
{
    ArrotondaOggetto(carta, 1, 1, Colori::RGB(0, 0, 0), 2 * scala);
}

// Leaves only a 2 pixel ring of the window visible, sized from the arguments and not from the
// widget. The point (0, 2) occurs twice because the path leaves the outer edge there and returns
// to it.
void SagomaCornice(QWidget* finestra, int larghezza, int altezza)
{
    if (!finestra)
        return;
    const int w = larghezza;
    const int h = altezza;
    // The inner rectangle runs the other way round, so the winding rule leaves it out.
    const QPolygon punti({QPoint(0, 0), QPoint(w, 0), QPoint(w, h), QPoint(0, h), QPoint(0, 2), QPoint(2, 2),
                          QPoint(2, h - 2), QPoint(w - 2, h - 2), QPoint(w - 2, 2), QPoint(0, 2)});
    finestra->setMask(Regioni::Poligono(punti));
}

// Same path as SagomaCornice, but with the widget's current size and a chosen thickness. spessore
// must stay below half of the shorter side, or the inner rectangle turns inside out.
void SagomaCorniceSpessa(QWidget* finestra, int spessore)
{
    if (!finestra)
        return;
    const int w = finestra->width();
    const int h = finestra->height();
    const int t = spessore;
    const QPolygon punti({QPoint(0, 0), QPoint(w, 0), QPoint(w, h), QPoint(0, h), QPoint(0, t), QPoint(t, t),
                          QPoint(t, h - t), QPoint(w - t, h - t), QPoint(w - t, t), QPoint(0, t)});
    finestra->setMask(Regioni::Poligono(punti));
}

void SagomaAngoliTondi(QWidget* finestra, float raggio)
{
    if (!finestra)
        return;
    // Must be positive, or the loops below would never end; PassoAngolo guarantees it.
    const float passo = PassoAngolo(raggio);
    const float w = static_cast<float>(finestra->width());
    const float h = static_cast<float>(finestra->height());
    const float r = raggio;
    QPolygon punti;
    auto aggiungi = [&](double x, double y) { punti << QPoint(Vb::CLng(x), Vb::CLng(y)); };
    // The four arcs run clockwise from the left edge, so t rises and falls in turn. A rising loop
    // may stop short of the quarter turn, while the falling one starts exactly on it; the
    // polygon's straight edges bridge such gaps and the sides.
    for (float t = 0; t <= QuartoDiGiro; t += passo)
        aggiungi(r - r * std::cos(t), r - r * std::sin(t));
    for (float t = QuartoDiGiro; t >= 0; t -= passo)
        aggiungi(w - r + r * std::cos(t), r - r * std::sin(t));
    for (float t = 0; t <= QuartoDiGiro; t += passo)
        aggiungi(w - r + r * std::cos(t), h - r + r * std::sin(t));
    for (float t = QuartoDiGiro; t >= 0; t -= passo)
        aggiungi(r - r * std::cos(t), h - r + r * std::sin(t));
    finestra->setMask(Regioni::Poligono(punti));
}

// Tries angles in half degree steps and returns the first that moves a point on the arc by at
// least one whole unit on either axis. With 15 twips per pixel and raggio 300, k = 5 gives about
// 13, which divides to 0, and k = 6 gives about 15.7, so the result is 3 degrees.
float PassoAngolo(float raggio)
{
    const double twipsX = Vb::ArrotondaPari(Finestre::TwipsPerPixelX());
    const double twipsY = Vb::ArrotondaPari(Finestre::TwipsPerPixelY());
    for (int k = 1; k <= 9; ++k) {
        const float passo = static_cast<float>(k) * PiGreco / 360.0f;
        const int32_t dx = Vb::DivInt(Vb::CLng(std::abs(raggio * (1 - std::cos(passo)))), twipsX);
        const int32_t dy = Vb::DivInt(Vb::CLng(std::abs(raggio * std::sin(passo))), twipsY);
        if (dx + dy > 0)
            return passo;
    }
    // Equals the ninth step, 4.5 degrees, so small radii get the coarsest angle.
    return PiGreco / 40.0f;
}

} // namespace ArrotondaAngoli
