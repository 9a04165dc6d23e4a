/*
 * Paints the pictures of the game table. Panno checks a piece name and has Pezzo compute the cloth
 * pixel by pixel, taking colours from Feltro and Legno and the rim's shadow from Ombra. The seat,
 * compass, badge, logos and chat panel are drawn with QPainter instead, where the order of the
 * calls decides what covers what. Names or numbers outside the accepted sets give a null image.
 */
#include "resources/Tavolo.h"

#include "resources/Carte.h"
#include "resources/Disegno.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

using Disegno::Carattere;

namespace Tavolo {

namespace {

constexpr int Lato = 100;
constexpr int Bordo = 26; // width of the wooden rim

// Blends from a at t = 0 to b at t = 1, channel by channel. t is clamped, so callers may overshoot
// the range, and the added 0.5 turns truncation into rounding.
QRgb Mescola(QRgb a, QRgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return qRgb(int(qRed(a) + (qRed(b) - qRed(a)) * t + 0.5), int(qGreen(a) + (qGreen(b) - qGreen(a)) * t + 0.5),
                int(qBlue(a) + (qBlue(b) - qBlue(a)) * t + 0.5));
}

// Brightens or darkens by a factor. The clamp matters for factors above 1, which could push a
// channel past 255.
QRgb Scala(QRgb c, double f)
{
    auto k = [f](int v) { return std::clamp(int(v * f + 0.5), 0, 255); };
    return qRgb(k(qRed(c)), k(qGreen(c)), k(qBlue(c)));
}

// The felt at a point of the cloth: fine grain without structure, so a square laid at any
// offset joins its neighbour without a visible seam.
QRgb Feltro(int x, int y)
{
    const QRgb base = qRgb(46, 134, 68);
    const double grana = Disegno::Rumore(x, y, 7, Lato) - 0.5;
    const double macchia = Disegno::RumoreLiscio(x, y, 11, Lato, 10) - 0.5;
    return Scala(base, 1.0 + grana * 0.07 + macchia * 0.05);
}

// The wood of the rim at `dentro` pixels from the cloth's outer edge, along its length: the
// grain runs along the rim, so it too repeats at any offset.
QRgb Legno(double dentro, int lungo)
{
    const QRgb scuro = qRgb(58, 32, 16), medio = qRgb(122, 72, 36), chiaro = qRgb(164, 104, 56);
    QRgb c;
    // Three bands shape the rim: a dark outer edge, a rise to the lightest tone at 12 pixels, then
    // a fall to the middle tone at the cloth. At 7.5 pixels the blend is 4.5 / 9 = 0.5, giving
    // (111, 68, 36) before the grain.
    if (dentro < 3)
        c = Mescola(qRgb(30, 16, 8), scuro, dentro / 3);
    else if (dentro < 12)
        c = Mescola(scuro, chiaro, (dentro - 3) / 9);
    else
        c = Mescola(chiaro, medio, (dentro - 12) / (Bordo - 12));
    // The veins depend only on the distance from the edge, so they run unbroken along the rim from
    // piece to piece. Together they shift the brightness by at most a tenth.
    const double venatura = 0.06 * std::sin(dentro * 2.1) + 0.04 * std::sin(dentro * 5.3 + 1.0);
    const double grana = (Disegno::Rumore(lungo, int(dentro * 4), 3, 0) - 0.5) * 0.06;
    return Scala(c, 1.0 + venatura + grana);
}

// The shadow the rim casts on the felt at `dentro` pixels from the cloth's outer edge.
double Ombra(double dentro)
{
    // The shadow starts where the gilded inlay ends, at 27.6 pixels, with 0.38 of the light
    // removed; 7 pixels further in about 0.14 is left.
    constexpr double intarsio = Bordo + 1.6;
    return dentro < intarsio ? 0.0 : 0.38 * std::exp(-(dentro - intarsio) / 7.0);
}

// The first letter gives the top or bottom edge, and a lone or second letter the left or right
// one: "as" is the top left corner, "a" the top edge alone, and an empty name plain felt. Names
// are not checked here.
QImage Pezzo(const QString& pezzo)
{
    // Stands for an edge the piece does not have: so far off that it never wins the minimum and
    // its shadow comes out as nothing.
    constexpr double lontano = 1e9;
    QImage img(Lato, Lato, QImage::Format_RGB32);
    const bool alto = pezzo.startsWith(QLatin1Char('a'));
    const bool basso = pezzo.startsWith(QLatin1Char('b'));
    const bool sinistra = pezzo == QLatin1String("s") || (pezzo.size() == 2 && pezzo.endsWith(QLatin1Char('s')));
    const bool destra = pezzo == QLatin1String("d") || (pezzo.size() == 2 && pezzo.endsWith(QLatin1Char('d')));
    for (int y = 0; y < Lato; ++y) {
        for (int x = 0; x < Lato; ++x) {
            // Distance from each outer edge this piece carries.
            const double dy = alto ? y : basso ? Lato - 1 - y : lontano;
            const double dx = sinistra ? x : destra ? Lato - 1 - x : lontano;
            const double d = std::min(dx, dy);
            QRgb c;
            // Distances are whole pixels, so 0 to 25 are wood, 26 and 27 gold, and felt begins at
            // 28. In a corner the stronger of the two shadows counts; adding them would darken the
            // angle twice.
            if (d >= Bordo + 1.6) {
                c = Scala(Feltro(x, y), 1.0 - std::max(Ombra(dx), Ombra(dy)));
            } else if (d >= Bordo) {
                c = qRgb(201, 162, 39); // gilded inlay
            } else {
                // The nearer edge supplies the wood, and the other coordinate runs along it, so
                // the grain turns at the corner's diagonal.
                c = dx < dy ? Legno(dx, y) : Legno(dy, x);
                // With whole-pixel distances this is true only where dx equals dy, a diagonal line
                // one pixel wide.
                if (dx < lontano && dy < lontano && std::abs(dx - dy) < 0.7)
                    c = Scala(c, 0.7); // the mitre of the corner
            }
            const double r = 12;
            // Both distances must be under 12, which only corner pieces can meet. At (0, 0) the
            // distance to the arc's centre is about 17, so the pixel is dark; at (4, 4) it is
            // about 11.3 and stays wood.
            if (dx < r && dy < r && std::hypot(r - dx, r - dy) > r)
                c = qRgb(22, 14, 8); // outside the rounded corner
            img.setPixel(x, y, c);
        }
    }
    return img;
}

} // namespace

QImage Panno(const QString& pezzo)
{
    static const QStringList nomi = {QStringLiteral("as"), QStringLiteral("ad"), QStringLiteral("bs"),
                                     QStringLiteral("bd"), QStringLiteral("a"),  QStringLiteral("b"),
                                     QStringLiteral("s"),  QStringLiteral("d"),  QStringLiteral("centrale")};
    // Pezzo goes by first and last letters and would draw something for other names too, so
    // unknown ones have to be stopped here.
    if (!nomi.contains(pezzo))
        return {};
    return Pezzo(pezzo == QLatin1String("centrale") ? QString() : pezzo);
}

QImage Posto()
{
    QImage img = Disegno::Nuova(138, 167);
    QPainter p(&img);
    Disegno::Liscio(p);
    // Inset by half the 1.5 pen, so the outline ends exactly at the edge of the 138 by 167 picture
    // instead of being cut off.
    const QRectF fuori(0.75, 0.75, 136.5, 165.5);
    QLinearGradient legno(0, 0, 138, 167);
    legno.setColorAt(0, QColor(122, 72, 36));
    legno.setColorAt(0.5, QColor(92, 54, 27));
    legno.setColorAt(1, QColor(64, 36, 18));
    QPainterPath cornice;
    cornice.addRoundedRect(fuori, 10, 10);
    QPainterPath finestra;
    finestra.addRect(QRectF(21, 12, 92, 92));
    // Filled without a pen, so no stroke reaches into the window; the gold runs round the outside.
    p.setPen(Qt::NoPen);
    p.setBrush(legno);
    // Subtracting the window leaves a real hole of 92 by 92 pixels in the frame, with nothing
    // painted in it.
    p.drawPath(cornice.subtracted(finestra));
    p.setPen(QPen(QColor(201, 162, 39), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(fuori, 10, 10);
    // The window's gilded edge, just outside it so it never covers the photo.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 196, 90), 1.2));
    // The 1.2 pen centred on 20.2 covers 19.6 to 20.8 and stops short of the window at 21. The
    // dark line after it covers 18.8 to 19.6, directly outside the gold.
    p.drawRect(QRectF(20.2, 11.2, 93.6, 93.6));
    p.setPen(QPen(QColor(40, 22, 10), 0.8));
    p.drawRect(QRectF(19.2, 10.2, 95.6, 95.6));
    // The name plate.
    QLinearGradient carta(0, 110, 0, 163);
    carta.setColorAt(0, QColor(255, 250, 235));
    carta.setColorAt(1, QColor(236, 224, 196));
    p.setPen(QPen(QColor(150, 120, 60), 1));
    p.setBrush(carta);
    p.drawRoundedRect(QRectF(3.5, 109.5, 131, 53), 5, 5);
    return img;
}

QImage Bussola(const QString& punto)
{
    static const QStringList punti = {QStringLiteral("south"), QStringLiteral("west"), QStringLiteral("north"),
                                      QStringLiteral("east")};
    const int i = int(punti.indexOf(punto));
    if (i < 0)
        return {};
    // The letters are Italian initials in the same order as punti, so the two must change
    // together: "west" has index 1 and shows O, for ovest.
    const QString lettera = QStringLiteral("SONE").mid(i, 1);
    // North and south play together, as do east and west: one colour per pair.
    const QColor colore = (i % 2 == 0) ? QColor(31, 78, 158) : QColor(200, 16, 46);
    QImage img = Disegno::Nuova(40, 40);
    QPainter p(&img);
    Disegno::Liscio(p);
    // The gradient's centre lies up and to the left of the disc's, which puts the highlight there
    // and makes the disc look domed.
    QRadialGradient g(QPointF(15, 13), 24);
    g.setColorAt(0, colore.lighter(140));
    g.setColorAt(1, colore.darker(115));
    p.setPen(QPen(QColor(201, 162, 39), 2.5));
    p.setBrush(g);
    p.drawEllipse(QPointF(20, 20), 17.5, 17.5);
    // The four points of the rose, small, behind the letter.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    for (int k = 0; k < 4; ++k) {
        // Each point is the same triangle turned about the disc's centre. Without the save and
        // restore the moves and turns would pile up from one pass to the next.
        p.save();
        p.translate(20, 20);
        p.rotate(90 * k);
        QPainterPath punta;
        punta.moveTo(0, -15);
        punta.lineTo(3, -9);
        punta.lineTo(-3, -9);
        punta.closeSubpath();
        p.drawPath(punta);
        p.restore();
    }
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(Disegno::TestoNelRiquadro(Carattere::SansNero, lettera, QRectF(10, 10, 20, 20)));
    return img;
}

QImage Staff()
{
    QImage img = Disegno::Nuova(36, 40);
    QPainter p(&img);
    Disegno::Liscio(p);
    QPainterPath scudo;
    // The outline runs clockwise from the top centre. The left half mirrors the right about x =
    // 18, each x becoming 36 - x, so a change to one side needs its twin on the other.
    scudo.moveTo(18, 1.5);
    scudo.cubicTo(24, 4.5, 29, 5, 34, 5);
    scudo.cubicTo(34, 22, 29, 32, 18, 38.5);
    scudo.cubicTo(7, 32, 2, 22, 2, 5);
    scudo.cubicTo(7, 5, 12, 4.5, 18, 1.5);
    scudo.closeSubpath();
    QLinearGradient oro(0, 0, 36, 40);
    oro.setColorAt(0, QColor(250, 214, 100));
    oro.setColorAt(1, QColor(176, 128, 20));
    p.setPen(QPen(QColor(90, 60, 10), 1.5));
    p.setBrush(oro);
    p.drawPath(scudo);
    p.setPen(QPen(QColor(90, 60, 10), 0.8));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(Disegno::Stella(QPointF(18, 19), 11, 0.45));
    return img;
}

QImage LogoTavolo(int numero)
{
    // Only three designs exist; the file name pattern in Immagini lets through any digit, so the
    // others are turned away here.
    if (numero < 1 || numero > 3)
        return {};
    QImage img = Disegno::Nuova(616, 191);
    QPainter p(&img);
    Disegno::Liscio(p);
    const QColor chiaro(255, 255, 255, 150), oro(232, 196, 90, 190), ombra(0, 40, 10, 90);
    // Draws the shadow first, shifted by (2, 3), and the text over it. It clears the pen itself
    // because earlier steps may have left one set, which would outline the letters.
    auto scrivi = [&](const QPainterPath& testo, const QColor& colore) {
        p.setPen(Qt::NoPen);
        p.setBrush(ombra);
        p.drawPath(testo.translated(2, 3));
        p.setBrush(colore);
        p.drawPath(testo);
    };
    auto semi = [&](qreal x, qreal y, qreal lato, qreal passo) {
        for (int s = 0; s < 4; ++s) {
            const QPainterPath f = Disegno::Seme(s, QRectF(x + s * passo, y, lato, lato));
            // Reset on each pass, since the previous suit ended with the gold pen and its shadow
            // and fill would otherwise be outlined too.
            p.setPen(Qt::NoPen);
            p.setBrush(ombra);
            p.drawPath(f.translated(1.5, 2));
            p.setBrush(Disegno::SemeRosso(s) ? QColor(220, 60, 70, 170) : QColor(20, 30, 20, 150));
            p.drawPath(f);
            p.setPen(QPen(oro, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(f);
        }
    };
    if (numero == 1) {
        QTransform corsivo;
        // Moves each point left by 0.18 of its y, so the foot of the letters shifts further than
        // the top and the word leans right while its lines stay level.
        corsivo.shear(-0.18, 0);
        scrivi(corsivo.map(Disegno::TestoNelRiquadro(Carattere::Serif, QStringLiteral("Sferanza"),
                                                     QRectF(40, 10, 540, 110), Qt::AlignLeft | Qt::AlignVCenter)),
               chiaro);
        scrivi(Disegno::TestoNelRiquadro(Carattere::SansGrassetto, QStringLiteral("B U R R A C O"),
                                         QRectF(40, 132, 300, 36), Qt::AlignLeft | Qt::AlignVCenter),
               oro);
        semi(380, 132, 34, 48);
    } else if (numero == 2) {
        p.setPen(QPen(oro, 4));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(QPointF(95, 95), 80, 80);
        p.setPen(QPen(chiaro, 1.5));
        p.drawEllipse(QPointF(95, 95), 70, 70);
        // Top, right, bottom and left, each 45 pixels from the centre of the rings at (95, 95);
        // every suit is then centred on its point in a 40 pixel square.
        const QPointF posti[4] = {QPointF(95, 50), QPointF(140, 95), QPointF(95, 140), QPointF(50, 95)};
        for (int s = 0; s < 4; ++s) {
            const QPainterPath f = Disegno::Seme(s, QRectF(posti[s].x() - 20, posti[s].y() - 20, 40, 40));
            p.setPen(QPen(oro, 1.5));
            p.setBrush(Disegno::SemeRosso(s) ? QColor(220, 60, 70, 180) : QColor(20, 30, 20, 160));
            p.drawPath(f);
        }
        scrivi(Disegno::TestoNelRiquadro(Carattere::Serif, QStringLiteral("Burraco"), QRectF(205, 20, 390, 100),
                                         Qt::AlignLeft | Qt::AlignVCenter),
               chiaro);
        scrivi(Disegno::TestoNelRiquadro(Carattere::SansGrassetto, QStringLiteral("su Sferanza"),
                                         QRectF(212, 128, 260, 40), Qt::AlignLeft | Qt::AlignVCenter),
               oro);
    } else {
        // A fan of three of our own cards.
        const int carte[3] = {40, 1, 53};
        for (int i = 0; i < 3; ++i) {
            p.save();
            // All three cards turn about one point 48 pixels below their lower edge, by -20, 0 and
            // 20 degrees, which spreads them as a fan. Later cards cover earlier ones, so the
            // joker lies on top.
            p.translate(105, 178);
            p.rotate(-20 + 20 * i);
            Disegno::CartaTonda(p, Carte::Faccia(Carte::Mazzo::Standard, Carte::Vista::Opposto, carte[i]),
                                QRectF(-40, -160, 80, 112), 5, ombra);
            p.restore();
        }
        p.setOpacity(1);
        scrivi(Disegno::TestoNelRiquadro(Carattere::Serif, QStringLiteral("Sferanza"), QRectF(200, 22, 390, 96),
                                         Qt::AlignLeft | Qt::AlignVCenter),
               chiaro);
        scrivi(Disegno::TestoNelRiquadro(Carattere::SansGrassetto, QStringLiteral("Burraco in tempo reale"),
                                         QRectF(204, 128, 380, 34), Qt::AlignLeft | Qt::AlignVCenter),
               oro);
    }
    return img;
}

QImage Chat()
{
    // The panel is stretched across, so it changes only from top to bottom.
    QImage img(300, 300, QImage::Format_RGB32);
    QPainter p(&img);
    // Fills the rows from y0 up to but not including y1. The image starts with undefined pixels,
    // so the bands together have to cover all 300 rows.
    auto banda = [&](int y0, int y1, QColor a, QColor b) {
        QLinearGradient g(0, y0, 0, y1);
        g.setColorAt(0, a);
        g.setColorAt(1, b);
        p.fillRect(QRect(0, y0, 300, y1 - y0), g);
    };
    const QColor bordo(106, 60, 45), scuro(72, 40, 28);
    banda(0, 7, bordo.lighter(125), bordo);
    banda(7, 29, QColor(235, 230, 220), QColor(255, 255, 255));
    banda(29, 31, bordo, bordo);
    banda(31, 42, bordo, scuro);
    p.fillRect(QRect(0, 36, 300, 1), QColor(201, 162, 39));
    // Starts at 40 and so covers the last two rows of the dark band. The next call repaints those
    // rows as a short fade from dark to paper, and must stay after this one to be seen.
    banda(40, 293, QColor(250, 246, 235), QColor(244, 238, 222));
    banda(40, 42, scuro, QColor(250, 246, 235));
    banda(293, 300, bordo, scuro);
    return img;
}

QImage Scuro()
{
    // Black at alpha 128, about half opaque, so what lies beneath is dimmed and not hidden.
    return Disegno::Nuova(200, 200, QColor(0, 0, 0, 128));
}

} // namespace Tavolo
