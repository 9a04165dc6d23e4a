/*
 * Builds regions out of whole pixels and paints them. The functions share no state: a region from
 * RettangoloArrotondato or Poligono can go to Cornice for its band, and either result to Riempi.
 */
#include "platform/Regioni.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Regioni {

QRegion RettangoloArrotondato(int x1, int y1, int x2, int y2, int larghezzaEllisse, int altezzaEllisse)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const int larghezza = x2 - x1;
    const int altezza = y2 - y1;
    if (larghezza <= 0 || altezza <= 0)
        return {};
    // The sign of the ellipse's size is ignored, and an ellipse larger than the rectangle is cut
    // to it, so opposite corners at most meet.
    const double rx = std::min(std::abs(larghezzaEllisse), larghezza) / 2.0;
    const double ry = std::min(std::abs(altezzaEllisse), altezza) / 2.0;
    if (rx <= 0 || ry <= 0)
        return QRegion(x1, y1, larghezza, altezza);

    // One span per row, rows with the same span joined, which is the banded form QRegion keeps.
    std::vector<QRect> fasce;
    for (int riga = 0; riga < altezza; ++riga) {
        const double centro = riga + 0.5;
        double distanza = 0;
        if (centro < ry)
            distanza = ry - centro;
        else if (centro > altezza - ry)
            distanza = centro - (altezza - ry);
        // Pixels the row loses at each end. With a 4 by 4 ellipse, row 0 has its centre 1.5 from
        // the ellipse's axis: meta is 1.32 and rientro is ceil(0.18) = 1; in row 1 it is 0.
        int rientro = 0;
        if (distanza > 0) {
            const double t = distanza / ry;
            const double meta = rx * std::sqrt(std::max(0.0, 1.0 - t * t));
            // The first pixel whose centre lies inside the ellipse.
            rientro = static_cast<int>(std::ceil(rx - meta - 0.5));
        }
        const int sinistra = x1 + rientro;
        const int destra = x2 - rientro;
        if (destra <= sinistra)
            continue;
        if (!fasce.empty() && fasce.back().left() == sinistra && fasce.back().right() == destra - 1 &&
            fasce.back().bottom() == y1 + riga - 1) {
            fasce.back().setBottom(y1 + riga);
            continue;
        }
        fasce.emplace_back(sinistra, y1 + riga, destra - sinistra, 1);
    }
    QRegion regione;
    // setRects takes the rectangles as they are: they must run from top to bottom without
    // overlapping, as the loop leaves them.
    regione.setRects(fasce.data(), static_cast<int>(fasce.size()));
    return regione;
}

QRegion Poligono(const QPolygon& punti)
{
    return QRegion(punti, Qt::WindingFill);
}

QRegion Cornice(const QRegion& regione, int larghezza, int altezza)
{
    if (larghezza <= 0 && altezza <= 0)
        return {};
    // A shift of zero leaves the intersection unchanged, so a size of zero or less gives no
    // strokes in that direction.
    larghezza = std::max(larghezza, 0);
    altezza = std::max(altezza, 0);
    // What stays inside when the region is moved by a stroke in every direction is its inner part.
    const QRegion interno = regione & regione.translated(larghezza, 0) & regione.translated(-larghezza, 0) &
                            regione.translated(0, altezza) & regione.translated(0, -altezza);
    // A 10 by 10 square with strokes of 1 keeps an 8 by 8 inside, so the band has 36 pixels.
    return regione - interno;
}

void Riempi(QImage& immagine, const QRegion& regione, const QColor& colore)
{
    if (immagine.isNull() || regione.isEmpty())
        return;
    QPainter pittore(&immagine);
    // Source mode replaces the pixels, alpha included, instead of blending.
    pittore.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : regione)
        pittore.fillRect(r, colore);
}

} // namespace Regioni
