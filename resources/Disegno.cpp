/*
 * Builds vector shapes (text, card suits, stars) as painter paths, and offers helpers to paint
 * them, to draw a rounded card with a shadow and to generate repeatable noise. Text goes from a
 * font file through a cache of loaded fonts to outlines at a nominal size, which are then scaled
 * into a rectangle. Shapes are built around simple coordinates and placed by a transform, so they
 * stay sharp at any size. The font cache is the only state kept between calls; the painting
 * helpers work on the caller's painter, and some leave its settings changed.
 */
#include "resources/Disegno.h"

#include <QFile>
#include <QHash>
#include <QRawFont>

#include <cmath>

namespace Disegno {

namespace {

QString FileCarattere(Carattere c)
{
    switch (c) {
    case Carattere::Sans:
        return QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf");
    case Carattere::SansGrassetto:
        return QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf");
    case Carattere::SansNero:
        return QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-ExtraBold.ttf");
    case Carattere::SansStretto:
        return QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-CondBold.ttf");
    case Carattere::Serif:
        return QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf");
    case Carattere::SerifStretto:
        return QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf");
    }
    return {};
}

// Loads each face once, at 100 pixels, the size Testo divides by. A face that fails to load is
// cached as invalid and not tried again. Use the reference before asking for another face, because
// an insertion may move the entries of the hash.
const QRawFont& Font(Carattere c)
{
    static QHash<int, QRawFont> caricati;
    auto it = caricati.find(int(c));
    if (it == caricati.end())
        it = caricati.insert(int(c), QRawFont(FileCarattere(c), 100));
    return it.value();
}

} // namespace

// Checks every face rather than stopping at the first gap, so the list is complete. Paths are
// appended to `mancanti`, one per line, without clearing it; null is accepted. A new Carattere
// value must be added to this loop as well as to FileCarattere.
bool CaratteriDisponibili(QString* mancanti)
{
    bool tutti = true;
    for (Carattere c : {Carattere::Sans, Carattere::SansGrassetto, Carattere::SansNero, Carattere::SansStretto,
                        Carattere::Serif, Carattere::SerifStretto}) {
        if (!QFile::exists(FileCarattere(c))) {
            tutti = false;
            if (mancanti)
                *mancanti += FileCarattere(c) + QLatin1Char('\n');
        }
    }
    return tutti;
}

// Returns the outline with the baseline at y = 0 and the pen starting at x = 0, so most of the ink
// has negative y. If the font file did not load, the application's default font in bold takes its
// place, with different shapes and widths.
QPainterPath Testo(Carattere carattere, const QString& testo, qreal pixel)
{
    QPainterPath percorso;
    const QRawFont& font = Font(carattere);
    if (!font.isValid()) {
        QFont riserva;
        riserva.setPixelSize(100);
        riserva.setBold(true);
        percorso.addText(0, 0, riserva, testo);
    } else {
        const QList<quint32> glifi = font.glyphIndexesForString(testo);
        const QList<QPointF> avanzamenti = font.advancesForGlyphIndexes(glifi);
        qreal x = 0;
        for (qsizetype i = 0; i < glifi.size(); ++i) {
            percorso.addPath(font.pathForGlyph(glifi[i]).translated(x, 0));
            // Each glyph's own advance is added, without kerning between pairs.
            x += avanzamenti[i].x();
        }
    }
    // With the winding rule, glyph parts that overlap stay solid instead of cutting holes in each
    // other.
    percorso.setFillRule(Qt::WindingFill);
    QTransform t;
    t.scale(pixel / 100.0, pixel / 100.0);
    return t.map(percorso);
}

// Fits the ink of the text, not its line height, so a lone "a" becomes as tall as a capital would.
// The height is filled first; text still too wide is squeezed in width alone with `stringi`, or
// shrunk in both directions without it. For ink of 100 x 40 in a box of 40 x 20, the result is 40
// x 20 or 40 x 16.
QPainterPath TestoNelRiquadro(Carattere carattere, const QString& testo, const QRectF& riquadro, Qt::Alignment allinea,
                              bool stringi)
{
    const QPainterPath p = Testo(carattere, testo);
    const QRectF b = p.boundingRect();
    // Text without ink, such as a space, would lead to a division by zero below.
    if (b.isEmpty())
        return {};
    qreal sy = riquadro.height() / b.height();
    qreal sx = sy;
    if (b.width() * sx > riquadro.width()) {
        if (stringi)
            sx = riquadro.width() / b.width();
        else
            sx = sy = riquadro.width() / b.width();
    }
    const qreal w = b.width() * sx, h = b.height() * sy;
    // Centred unless an alignment flag says otherwise, on each axis separately.
    qreal x = riquadro.left() + (riquadro.width() - w) / 2;
    if (allinea & Qt::AlignLeft)
        x = riquadro.left();
    else if (allinea & Qt::AlignRight)
        x = riquadro.right() - w;
    qreal y = riquadro.top() + (riquadro.height() - h) / 2;
    if (allinea & Qt::AlignTop)
        y = riquadro.top();
    else if (allinea & Qt::AlignBottom)
        y = riquadro.bottom() - h;
    // The transform applies to points in reverse order: the ink moves to the origin, is scaled,
    // then goes to its place.
    QTransform t;
    t.translate(x, y);
    t.scale(sx, sy);
    t.translate(-b.left(), -b.top());
    return t.map(p);
}

// Scales up or down by one factor, so proportions are kept, and centres the shape. A shape with no
// width or no height, such as a straight line, comes back unchanged.
QPainterPath Adatta(const QPainterPath& forma, const QRectF& riquadro)
{
    const QRectF b = forma.boundingRect();
    if (b.isEmpty())
        return forma;
    const qreal s = std::min(riquadro.width() / b.width(), riquadro.height() / b.height());
    QTransform t;
    t.translate(riquadro.center().x(), riquadro.center().y());
    t.scale(s, s);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(forma);
}

bool SemeRosso(int seme)
{
    return seme == 0 || seme == 1;
}

// Draws the suit in a unit square with y pointing down, then maps that square to the largest one
// centred in `riquadro`. Numbers other than 0, 1 and 2 give picche.
QPainterPath Seme(int seme, const QRectF& riquadro)
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    switch (seme) {
    case 0: // cuori
        p.moveTo(0.5, 0.97);
        p.cubicTo(0.36, 0.80, 0.0, 0.62, 0.0, 0.31);
        p.cubicTo(0.0, 0.11, 0.13, 0.0, 0.27, 0.0);
        p.cubicTo(0.39, 0.0, 0.47, 0.08, 0.5, 0.19);
        p.cubicTo(0.53, 0.08, 0.61, 0.0, 0.73, 0.0);
        p.cubicTo(0.87, 0.0, 1.0, 0.11, 1.0, 0.31);
        p.cubicTo(1.0, 0.62, 0.64, 0.80, 0.5, 0.97);
        p.closeSubpath();
        break;
    case 1: // quadri
        p.moveTo(0.5, 0.0);
        p.quadTo(0.64, 0.27, 0.9, 0.5);
        p.quadTo(0.64, 0.73, 0.5, 1.0);
        p.quadTo(0.36, 0.73, 0.1, 0.5);
        p.quadTo(0.36, 0.27, 0.5, 0.0);
        p.closeSubpath();
        break;
    case 2: { // fiori: the pieces united, since their outlines run in different directions
        QPainterPath foglie;
        foglie.addEllipse(QPointF(0.5, 0.255), 0.235, 0.235);
        QPainterPath sinistra;
        sinistra.addEllipse(QPointF(0.245, 0.585), 0.235, 0.235);
        QPainterPath destra;
        destra.addEllipse(QPointF(0.755, 0.585), 0.235, 0.235);
        QPainterPath mezzo;
        mezzo.moveTo(0.5, 0.3);
        mezzo.lineTo(0.68, 0.62);
        mezzo.lineTo(0.32, 0.62);
        mezzo.closeSubpath();
        QPainterPath gambo;
        gambo.moveTo(0.47, 0.55);
        gambo.cubicTo(0.47, 0.80, 0.42, 0.92, 0.3, 1.0);
        gambo.lineTo(0.7, 1.0);
        gambo.cubicTo(0.58, 0.92, 0.53, 0.80, 0.53, 0.55);
        gambo.closeSubpath();
        p = foglie.united(sinistra).united(destra).united(mezzo).united(gambo);
        break;
    }
    default: // picche
        p.moveTo(0.5, 0.0);
        p.cubicTo(0.36, 0.2, 0.0, 0.36, 0.0, 0.62);
        p.cubicTo(0.0, 0.80, 0.13, 0.87, 0.26, 0.87);
        p.cubicTo(0.36, 0.87, 0.44, 0.82, 0.475, 0.75);
        p.cubicTo(0.47, 0.86, 0.42, 0.95, 0.3, 1.0);
        p.lineTo(0.7, 1.0);
        p.cubicTo(0.58, 0.95, 0.53, 0.86, 0.525, 0.75);
        p.cubicTo(0.56, 0.82, 0.64, 0.87, 0.74, 0.87);
        p.cubicTo(0.87, 0.87, 1.0, 0.80, 1.0, 0.62);
        p.cubicTo(1.0, 0.36, 0.64, 0.2, 0.5, 0.0);
        p.closeSubpath();
        break;
    }
    // Fitted by the unit square, not by the shape's own bounds: every suit then has the same
    // height and stands on the same line.
    QTransform t;
    // In a box of 20 x 30 at the origin the side is 20 and the square starts at (0, 5).
    const qreal lato = std::min(riquadro.width(), riquadro.height());
    t.translate(riquadro.center().x() - lato / 2, riquadro.center().y() - lato / 2);
    t.scale(lato, lato);
    return t.map(p);
}

// Ten corners, 36 degrees apart, alternate between the outer radius and `interno` times it; the
// first points straight up. With raggio 10 and interno 0.4 the inner corners lie 4 from the
// centre.
QPainterPath Stella(QPointF centro, qreal raggio, qreal interno)
{
    QPainterPath p;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2 == 0) ? raggio : raggio * interno;
        const QPointF q(centro.x() + r * std::cos(a), centro.y() + r * std::sin(a));
        if (i == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

QImage Nuova(int larghezza, int altezza, QColor sfondo)
{
    // Premultiplied ARGB is a format QPainter draws on efficiently.
    QImage img(larghezza, altezza, QImage::Format_ARGB32_Premultiplied);
    img.fill(sfondo);
    return img;
}

void Liscio(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// Leaves the painter without a pen and with this brush, so a caller that draws outlines afterwards
// must set its pen again.
void Riempi(QPainter& p, const QPainterPath& forma, const QColor& colore)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawPath(forma);
}

void CartaTonda(QPainter& p, const QImage& carta, const QRectF& dove, qreal raggio, const QColor& ombra)
{
    QPainterPath bordo;
    bordo.addRoundedRect(dove, raggio, raggio);
    p.save();
    // The shadow is painted first, shifted right and down, so that the card covers all but its
    // edge.
    p.fillPath(bordo.translated(2.5, 3.5), ombra);
    // Cuts the square corners of the picture. This replaces the caller's clip until the restore at
    // the end.
    p.setClipPath(bordo);
    p.drawImage(dove, carta);
    // The outline is centred on the edge, so with the clip still on its outer half would be lost.
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bordo);
    p.restore();
}

// Hashes the coordinates and the seed into a number from 0 up to but not including 1; the same
// arguments give the same value. Here `seme` is the seed, not a card suit. A positive `periodo`
// makes the pattern repeat on both axes, otherwise it does not wrap.
double Rumore(int x, int y, int seme, int periodo)
{
    if (periodo > 0) {
        // The second remainder handles negative coordinates: with a period of 8, -1 becomes 7.
        x = ((x % periodo) + periodo) % periodo;
        y = ((y % periodo) + periodo) % periodo;
    }
    // Unsigned arithmetic is required, as these products overflow and must wrap.
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + quint32(seme) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0x1000000);
}

double RumoreLiscio(double x, double y, int seme, int periodo, double scala)
{
    // Value noise on a lattice of `scala` pixels; the lattice wraps at periodo / scala cells.
    const int celle = std::max(1, int(std::lround(periodo / scala)));
    // The lattice repeats every celle * scala pixels, which equals `periodo` only if that is a
    // multiple of `scala`: 100 with scale 30 gives 3 cells and repeats at 90.
    const double fx = x / scala, fy = y / scala;
    // Floor, not truncation, keeps the fractions between 0 and 1 for negative input: -0.25 gives
    // cell -1 and fraction 0.75.
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    // The curve is flat at 0 and 1, which hides the cell borders; a fraction of 0.25 becomes about
    // 0.156.
    auto liscia = [](double t) { return t * t * (3 - 2 * t); };
    auto v = [&](int i, int j) { return Rumore(i, j, seme, celle); };
    // Blends the upper two corners, then the lower two, then the two results by height, so the
    // value stays within the range of the four corners.
    const double a = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * liscia(tx);
    const double b = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * liscia(tx);
    return a + (b - a) * liscia(ty);
}

} // namespace Disegno
