/*
 * Draws the small pictures of the program with QPainter, from medals and buttons to the pointing
 * hand, and two large ones, the lobby logo and the login background. The functions do not call one
 * another apart from the helper Medaglia, which lays the shaded disc under several badges. They
 * usually start from a clear picture, switch on antialiasing and draw back to front at fixed
 * coordinates. Several return a null image for a name or number they do not know. PerGif draws
 * nothing: it takes a finished picture and leaves its pixels either clear or solid.
 */
#include "resources/Icone.h"

#include "resources/Carte.h"
#include "resources/Disegno.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

using Disegno::Carattere;
using Disegno::Riempi;

namespace Icone {

namespace {

// Draws a disc lit from the upper left, with a darker rim. The rim's pen is centred on the edge,
// so it adds r / 18 outside: radius 14 reaches about 14.8 and still fits a picture of 32. The
// painter keeps this pen and gradient afterwards, so callers must set their own before drawing on.
void Medaglia(QPainter& p, QPointF c, qreal r, const QColor& colore)
{
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
    g.setColorAt(0, colore.lighter(150));
    g.setColorAt(0.6, colore);
    g.setColorAt(1, colore.darker(140));
    p.setPen(QPen(colore.darker(200), r / 9));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// SfondoLogin writes the numbers of Oro out again with an alpha of its own, so a change here does
// not reach it.
const QColor Verde(72, 105, 71), Arancio(255, 128, 0), VerdeGrigio(104, 137, 103), Oro(201, 162, 39);

} // namespace

// Levels run from 0 to 20: the two ends have a picture of their own, those between show their
// number. Everything is drawn for 32 x 32, whatever `lato` is.
QImage Titolo(int livello, int lato)
{
    if (livello < 0 || livello > 20)
        return {};
    QImage img = Disegno::Nuova(32, 32);
    QPainter p(&img);
    Disegno::Liscio(p);
    const QPointF c(16, 16);
    if (livello == 0) {
        // The beginner: a sprout.
        Medaglia(p, c, 14, QColor(150, 200, 120));
        // Both leaves start and end at (16, 24), where the stem drawn below begins.
        QPainterPath foglia;
        foglia.moveTo(16, 24);
        foglia.cubicTo(9, 20, 8, 12, 11, 8);
        foglia.cubicTo(16, 11, 17, 17, 16, 24);
        foglia.moveTo(16, 24);
        foglia.cubicTo(19, 17, 23, 14, 26, 14);
        foglia.cubicTo(25, 20, 21, 23, 16, 24);
        Riempi(p, foglia, QColor(30, 110, 40));
        p.setPen(QPen(QColor(30, 110, 40), 1.4));
        p.drawLine(QPointF(16, 24), QPointF(16, 27));
    } else if (livello == 20) {
        // The elite: a gold crown on purple.
        Medaglia(p, c, 14, QColor(110, 40, 140));
        QPainterPath corona;
        corona.moveTo(8, 21);
        corona.lineTo(7, 11);
        corona.lineTo(11.5, 15);
        corona.lineTo(16, 8);
        corona.lineTo(20.5, 15);
        corona.lineTo(25, 11);
        corona.lineTo(24, 21);
        corona.closeSubpath();
        p.setPen(QPen(QColor(120, 80, 10), 0.8));
        p.setBrush(QColor(250, 205, 60));
        p.drawPath(corona);
        p.drawRect(QRectF(8, 21.5, 16, 2.5));
    } else {
        // Numbered medals in four tiers.
        static const QColor fasce[4] = {QColor(190, 118, 60), QColor(170, 176, 188), QColor(230, 180, 40),
                                        QColor(200, 30, 70)};
        // Five levels share a colour: 1 to 5 give index 0, 6 to 10 give 1, 16 to 19 give 3. Level
        // 20 would give 3 as well but has its own branch, so the index stays inside the table.
        const QColor colore = fasce[(livello - 1) / 5];
        Medaglia(p, c, 14, colore);
        p.setPen(QPen(QColor(255, 255, 255, 160), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 11, 11);
        // Squeezing is allowed here so that two digits can keep the height of the box instead of
        // shrinking as a whole.
        const QPainterPath numero = Disegno::TestoNelRiquadro(Carattere::SansNero, QString::number(livello),
                                                              QRectF(7, 8.5, 18, 15), Qt::AlignCenter, true);
        // The shadow goes first, or it would darken the number itself.
        Riempi(p, numero.translated(0.8, 0.8), QColor(0, 0, 0, 110));
        Riempi(p, numero, QColor(255, 255, 255));
    }
    p.end();
    // Other sizes are resampled from the finished drawing, so line widths change with it: at 16
    // the 0.8 ring is only 0.4 pixels wide.
    return lato == 32 ? img : img.scaled(lato, lato, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Four bands, 0 to 3, running from green through yellow and orange to red. The drawing is the same
// for all of them; only the disc's colour tells them apart.
QImage Abbandoni(int fascia)
{
    if (fascia < 0 || fascia > 3)
        return {};
    static const QColor colori[4] = {QColor(46, 160, 67), QColor(235, 190, 30), QColor(245, 130, 30),
                                     QColor(210, 40, 40)};
    QImage img = Disegno::Nuova(26, 26);
    QPainter p(&img);
    Disegno::Liscio(p);
    Medaglia(p, QPointF(13, 13), 11.5, colori[fascia]);
    // A door with an arrow leaving it.
    p.setPen(QPen(QColor(255, 255, 255), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6.5, 6.5, 7, 13));
    // The shaft starts inside the door, crosses its right side at x 13.5 and ends at 19.5, under
    // the arrowhead, which spans 17 to 21.
    p.drawLine(QPointF(10, 13), QPointF(19.5, 13));
    QPainterPath punta;
    punta.moveTo(21, 13);
    punta.lineTo(17, 9.8);
    punta.lineTo(17, 16.2);
    punta.closeSubpath();
    Riempi(p, punta, QColor(255, 255, 255));
    return img;
}

// Types 1 to 3 are cups and 4 to 6 medals, each group in gold, silver and bronze order.
QImage Trofeo(int tipo)
{
    if (tipo < 1 || tipo > 6)
        return {};
    static const QColor metalli[3] = {QColor(235, 185, 40), QColor(185, 192, 204), QColor(196, 122, 62)};
    // The remainder gives both groups the same metals: 2 and 5 both give index 1.
    const QColor metallo = metalli[(tipo - 1) % 3];
    QImage img = Disegno::Nuova(32, 32);
    QPainter p(&img);
    Disegno::Liscio(p);
    // The gradient runs sideways over nearly the same width as the cup and the medal, with its
    // brightest point at x 14, a little left of the middle.
    QLinearGradient g(6, 0, 26, 0);
    g.setColorAt(0, metallo.darker(120));
    g.setColorAt(0.4, metallo.lighter(140));
    g.setColorAt(1, metallo.darker(130));
    const QPen contorno(metallo.darker(220), 0.9);
    if (tipo <= 3) {
        // A cup with handles, its place on it.
        QPainterPath coppa;
        // The outline is symmetric about x 16: 25 answers to 7 and 17.5 to 14.5. A point moved on
        // one side needs its partner moved too.
        coppa.moveTo(7, 3);
        coppa.lineTo(25, 3);
        coppa.cubicTo(25, 14, 21, 18, 17.5, 19);
        coppa.lineTo(17.5, 23);
        coppa.lineTo(22, 26);
        coppa.lineTo(22, 29);
        coppa.lineTo(10, 29);
        coppa.lineTo(10, 26);
        coppa.lineTo(14.5, 23);
        coppa.lineTo(14.5, 19);
        coppa.cubicTo(11, 18, 7, 14, 7, 3);
        coppa.closeSubpath();
        p.setPen(QPen(metallo.darker(150), 2));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. A
        // start of 90 with a span of 180 is the left half of the ellipse, a start of 270 the right
        // half.
        p.drawArc(QRectF(2, 5, 8, 9), 90 * 16, 180 * 16);
        p.drawArc(QRectF(22, 5, 8, 9), 270 * 16, 180 * 16);
        p.setPen(contorno);
        p.setBrush(g);
        p.drawPath(coppa);
        const QPainterPath numero =
            Disegno::TestoNelRiquadro(Carattere::SansNero, QString::number(tipo), QRectF(11, 5, 10, 10));
        Riempi(p, numero, metallo.darker(250));
    } else {
        // A medal on its ribbon.
        QPainterPath nastro;
        nastro.moveTo(8, 1);
        nastro.lineTo(14, 1);
        nastro.lineTo(18, 14);
        nastro.lineTo(12, 14);
        nastro.closeSubpath();
        nastro.moveTo(24, 1);
        nastro.lineTo(18, 1);
        nastro.lineTo(14, 14);
        nastro.lineTo(20, 14);
        nastro.closeSubpath();
        p.setPen(QPen(QColor(20, 40, 90), 0.7));
        p.setBrush(QColor(40, 90, 180));
        p.drawPath(nastro);
        p.setPen(contorno);
        p.setBrush(g);
        // Drawn after the ribbon so that it covers the ribbon's lower ends: the disc's top is at y
        // 11.5 and the ribbon stops at 14.
        p.drawEllipse(QPointF(16, 21), 9.5, 9.5);
        Riempi(p, Disegno::Stella(QPointF(16, 21.5), 6, 0.45), metallo.darker(190));
    }
    return img;
}

// The choice of colour is also the check of the name: an unknown one returns before anything is
// drawn.
QImage Stato(const QString& nome)
{
    QColor colore;
    if (nome == QLatin1String("libero"))
        colore = QColor(40, 170, 70);
    else if (nome == QLatin1String("occupato"))
        colore = QColor(212, 48, 48);
    else if (nome == QLatin1String("disconnesso"))
        colore = QColor(150, 150, 150);
    else
        return {};
    QImage img = Disegno::Nuova(32, 32);
    QPainter p(&img);
    Disegno::Liscio(p);
    // Radius 9 in a picture of 32 leaves a clear margin of about 6.5 pixels on every side.
    Medaglia(p, QPointF(16, 16), 9, colore);
    if (nome == QLatin1String("occupato")) {
        p.setPen(QPen(colore.darker(160), 0.6));
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(QRectF(12.5, 10.5, 7, 10), 1.2, 1.2);
    } else if (nome == QLatin1String("disconnesso")) {
        p.setPen(QPen(QColor(255, 255, 255), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12.5, 12.5), QPointF(19.5, 19.5));
        p.drawLine(QPointF(19.5, 12.5), QPointF(12.5, 19.5));
    } else {
        // Only "libero" arrives here, since other names have already returned. It gets no sign,
        // just a pale gloss up and left of the centre.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QPointF(13.5, 13), 3, 2.2);
    }
    return img;
}

QImage Lista(const QString& nome, int lato)
{
    QImage img = Disegno::Nuova(lato, lato);
    QPainter p(&img);
    Disegno::Liscio(p);
    // All that follows is laid out on a grid of 20 x 20. With `lato` 40 every coordinate and pen
    // width doubles, so the shapes are drawn sharp at the asked size and not resampled.
    p.scale(lato / 20.0, lato / 20.0);
    if (nome == QLatin1String("friend")) {
        const QPainterPath cuore = Disegno::Seme(0, QRectF(1.5, 2, 17, 17));
        p.setPen(QPen(QColor(150, 20, 60), 0.9));
        QLinearGradient g(0, 2, 0, 19);
        g.setColorAt(0, QColor(250, 110, 140));
        g.setColorAt(1, QColor(200, 30, 80));
        p.setBrush(g);
        p.drawPath(cuore);
    } else if (nome == QLatin1String("enemy")) {
        p.setPen(QPen(QColor(0, 0, 0), 0.8));
        p.setBrush(QColor(25, 25, 25));
        p.drawEllipse(QPointF(10, 10), 9, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(QRectF(4, 8.2, 12, 3.6), 1, 1);
    } else {
        // An unknown name is found only here, after the blank picture was made; that picture is
        // dropped and a null one returned.
        return {};
    }
    return img;
}

// A wholly clear picture with the same size as those of Sesso.
QImage Vuota()
{
    return Disegno::Nuova(16, 32);
}

// A small fanned pair of cards: two suits for the sort by suit, two values for the sort by value.
QImage Ordina(bool perValore)
{
    QImage img = Disegno::Nuova(32, 32);
    QPainter p(&img);
    Disegno::Liscio(p);
    // The second card is two units higher and overlaps the first from x 13 to 19. The loop draws
    // it last, which puts it in front.
    const QRectF carte[2] = {QRectF(3, 5, 16, 23), QRectF(13, 3, 16, 23)};
    for (int i = 0; i < 2; ++i) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(carte[i], 2.5, 2.5);
        // The sign gets what is left inside the margins: 16 x 23 becomes 10 x 13.
        const QRectF dentro = carte[i].adjusted(3, 5, -3, -5);
        if (perValore) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 30, 30));
            p.drawPath(Disegno::TestoNelRiquadro(Disegno::Carattere::SansNero,
                                                 i == 0 ? QStringLiteral("A") : QStringLiteral("2"), dentro));
        } else {
            // Suits 0 and 3 are cuori and picche. The ink is asked of SemeRosso, so another pair
            // of suits would need no change to the colours.
            const int seme = i == 0 ? 0 : 3;
            p.setPen(Qt::NoPen);
            p.setBrush(Disegno::SemeRosso(seme) ? QColor(200, 30, 30) : QColor(30, 30, 30));
            p.drawPath(Disegno::Seme(seme, dentro));
        }
    }
    return img;
}

// Only the capital letters M and F are known; a lower case letter gives a null image.
QImage Sesso(QChar lettera)
{
    if (lettera != QLatin1Char('M') && lettera != QLatin1Char('F'))
        return {};
    const bool maschio = lettera == QLatin1Char('M');
    const QColor colore = maschio ? QColor(40, 100, 200) : QColor(220, 60, 150);
    QImage img = Disegno::Nuova(16, 32);
    QPainter p(&img);
    Disegno::Liscio(p);
    p.setPen(QPen(colore, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (maschio) {
        p.drawEllipse(QPointF(6.5, 18.5), 4.3, 4.3);
        // The shaft starts on the ring: 4.3 at 45 degrees is about 3.04 each way, so from (6.5,
        // 18.5) it meets the ring near (9.54, 15.46).
        p.drawLine(QPointF(9.6, 15.4), QPointF(14, 11));
        p.drawLine(QPointF(14, 11), QPointF(9.5, 11));
        p.drawLine(QPointF(14, 11), QPointF(14, 15.5));
    } else {
        p.drawEllipse(QPointF(8, 13), 4.3, 4.3);
        // Starts at the foot of the ring, 13 + 4.3 = 17.3.
        p.drawLine(QPointF(8, 17.3), QPointF(8, 24));
        p.drawLine(QPointF(5, 21), QPointF(11, 21));
    }
    return img;
}

// Draws one state of a window button at the asked size. Corners and glyph grow with `lato`, while
// the outline stays one pixel wide.
QImage PulsanteFinestra(const QString& nome, bool premuto, int lato)
{
    QColor colore;
    if (nome == QLatin1String("chiudi"))
        colore = QColor(196, 52, 40);
    else if (nome == QLatin1String("riduci") || nome == QLatin1String("piu") || nome == QLatin1String("meno"))
        colore = Verde;
    else
        return {};
    if (premuto)
        colore = colore.darker(135);
    QImage img = Disegno::Nuova(lato, lato);
    QPainter p(&img);
    Disegno::Liscio(p);
    const qreal s = lato / 20.0;
    QLinearGradient g(0, 0, 0, lato);
    // Pressing turns the light round: the upper end becomes the darker one. Both ends are taken
    // from the colour already darkened above.
    g.setColorAt(0, premuto ? colore.darker(110) : colore.lighter(135));
    g.setColorAt(1, premuto ? colore.lighter(115) : colore);
    p.setPen(QPen(premuto ? QColor(255, 255, 255) : QColor(0, 0, 0), 1));
    p.setBrush(g);
    // The half-pixel inset puts the middle of the one-pixel pen on the centre of the border
    // pixels, so the outline fills exactly the outer row and column instead of blurring over two.
    p.drawRoundedRect(QRectF(0.5, 0.5, lato - 1, lato - 1), 4 * s, 4 * s);
    // The glyph moves down and right by one pixel while pressed, as a real key would.
    const qreal d = premuto ? 1 : 0;
    p.setPen(QPen(QColor(255, 255, 255), 2.2 * s, Qt::SolidLine, Qt::RoundCap));
    // The glyph spans a to b with its middle at m. For `lato` 20 these are 6, 14 and 10, and 7, 15
    // and 11 while pressed.
    const qreal a = 6 * s + d, b = lato - 6 * s + d, m = lato / 2.0 + d;
    if (nome == QLatin1String("chiudi")) {
        p.drawLine(QPointF(a, a), QPointF(b, b));
        p.drawLine(QPointF(b, a), QPointF(a, b));
    } else if (nome == QLatin1String("riduci")) {
        p.drawLine(QPointF(a, b - 1 * s), QPointF(b, b - 1 * s));
    } else {
        // The bar is common to "piu" and "meno"; the first then gets the upright stroke as well.
        p.drawLine(QPointF(a, m), QPointF(b, m));
        if (nome == QLatin1String("piu"))
            p.drawLine(QPointF(m, a), QPointF(m, b));
    }
    return img;
}

QImage Pulsante(int larghezza, int altezza, QChar colore, bool premuto)
{
    // 'r' and 'v' choose their colours and any other letter gives Verde, so no letter is refused.
    QColor fondo = colore == QLatin1Char('r') ? Arancio : colore == QLatin1Char('v') ? VerdeGrigio : Verde;
    QImage img = Disegno::Nuova(larghezza, altezza);
    QPainter p(&img);
    Disegno::Liscio(p);
    QLinearGradient g(0, 0, 0, altezza);
    // Pressed, the button is dark at the top and reaches its plain colour at the bottom; released,
    // it goes from light through the plain colour to slightly dark.
    if (premuto) {
        g.setColorAt(0, fondo.darker(125));
        g.setColorAt(1, fondo);
    } else {
        g.setColorAt(0, fondo.lighter(130));
        g.setColorAt(0.5, fondo);
        g.setColorAt(1, fondo.darker(115));
    }
    p.setPen(QPen(premuto ? QColor(255, 255, 255) : QColor(0, 0, 0), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, larghezza - 1, altezza - 1), 9, 9);
    return img;
}

// `puntoAttivo` is written without a test, so it must point to a valid QPoint. It receives (9, 1),
// the tip of the pointing finger: its box starts at x 6.5 and is 5 wide, and its top is at y 1.
QImage Dito(QPoint* puntoAttivo)
{
    QImage img = Disegno::Nuova(32, 32);
    QPainter p(&img);
    Disegno::Liscio(p);
    QPainterPath mano;
    // The fingers and the palm overlap. With the default odd-even rule, the places covered twice
    // would become holes.
    mano.setFillRule(Qt::WindingFill);
    mano.addRoundedRect(QRectF(6.5, 1, 5, 17), 2.5, 2.5);  // the pointing finger
    mano.addRoundedRect(QRectF(11, 9, 4.5, 10), 2.2, 2.2); // the others, folded
    mano.addRoundedRect(QRectF(15, 10, 4.5, 9.5), 2.2, 2.2);
    mano.addRoundedRect(QRectF(19, 11.5, 4, 8.5), 2, 2);
    mano.addRoundedRect(QRectF(6.5, 14, 16.5, 13.5), 4, 4); // palm
    QPainterPath pollice;
    pollice.addRoundedRect(QRectF(-3.5, -2.2, 9, 4.4), 2.2, 2.2);
    QTransform t;
    // The last call acts first: the thumb, shaped around the origin, is turned by 40 degrees and
    // then moved to the side of the palm.
    t.translate(5.5, 19);
    t.rotate(40);
    mano.addPath(t.map(pollice));
    // Merges the pieces into one outline; otherwise the pen would also trace the edges hidden
    // inside the hand.
    const QPainterPath sagoma = mano.simplified();
    p.setPen(QPen(QColor(0, 0, 0), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(sagoma);
    p.setPen(QPen(QColor(0, 0, 0), 0.7));
    // Merging took away the lines between the fingers, so short creases are drawn back in.
    p.drawLine(QPointF(11.3, 14.5), QPointF(11.3, 18));
    p.drawLine(QPointF(15.3, 14.5), QPointF(15.3, 18.5));
    p.drawLine(QPointF(19.2, 15), QPointF(19.2, 19));
    *puntoAttivo = QPoint(9, 1);
    return img;
}

QImage AvatarPredefinito()
{
    // A new QImage holds undefined pixels, so the gradient must fill the whole picture before
    // anything else is drawn.
    QImage img(80, 80, QImage::Format_RGB32);
    QPainter p(&img);
    Disegno::Liscio(p);
    QLinearGradient g(0, 0, 0, 80);
    g.setColorAt(0, QColor(214, 226, 212));
    g.setColorAt(1, QColor(176, 196, 172));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(118, 134, 120));
    p.drawEllipse(QPointF(40, 30), 15, 16);
    // The shoulders are the top of a large ellipse: it begins at y 56, ten below the head, and the
    // picture's lower edge at 80 cuts off the rest.
    p.drawEllipse(QPointF(40, 86), 31, 30);
    return img;
}

QImage LogoLobby()
{
    QImage img = Disegno::Nuova(400, 448);
    QPainter p(&img);
    Disegno::Liscio(p);
    // The disc sits above the middle of the picture to make room for the two lines of text: with
    // its rim it ends at 175 + 160 + 4 = 339, and the name's box begins at 350.
    const QPointF c(200, 175);
    QRadialGradient g(c - QPointF(40, 50), 220);
    g.setColorAt(0, QColor(255, 255, 255, 235));
    g.setColorAt(1, QColor(230, 238, 220, 235));
    p.setPen(QPen(Oro, 8));
    p.setBrush(g);
    p.drawEllipse(c, 160, 160);
    p.setPen(QPen(Verde, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 146, 146);
    // Top, right, bottom, left: the suits follow one another clockwise from 0. A box of 72 around
    // a point 88 away reaches 124 from the centre, inside the green ring at 146.
    const QPointF posti[4] = {c + QPointF(0, -88), c + QPointF(88, 0), c + QPointF(0, 88), c + QPointF(-88, 0)};
    for (int s = 0; s < 4; ++s) {
        const QPainterPath f = Disegno::Seme(s, QRectF(posti[s].x() - 36, posti[s].y() - 36, 72, 72));
        p.setPen(QPen(Oro, 2));
        p.setBrush(Disegno::SemeRosso(s) ? QColor(200, 16, 46) : QColor(25, 25, 25));
        p.drawPath(f);
    }
    // The letter's box is centred on the disc: 150 + 50 = 200 and 120 + 55 = 175.
    const QPainterPath s = Disegno::TestoNelRiquadro(Carattere::Serif, QStringLiteral("S"), QRectF(150, 120, 100, 110));
    Riempi(p, s.translated(3, 4), QColor(0, 0, 0, 60));
    Riempi(p, s, Verde);
    const QPainterPath nome =
        Disegno::TestoNelRiquadro(Carattere::Serif, QStringLiteral("Sferanza"), QRectF(20, 350, 360, 62));
    Riempi(p, nome.translated(2, 3), QColor(0, 0, 0, 90));
    Riempi(p, nome, QColor(255, 255, 255));
    const QPainterPath gioco =
        Disegno::TestoNelRiquadro(Carattere::SansGrassetto, QStringLiteral("B U R R A C O"), QRectF(90, 418, 220, 24));
    Riempi(p, gioco.translated(1.5, 2), QColor(0, 0, 0, 110));
    Riempi(p, gioco, QColor(240, 200, 80));
    return img;
}

QImage SfondoLogin()
{
    QImage img(614, 656, QImage::Format_RGB32);
    QPainter p(&img);
    Disegno::Liscio(p);
    QLinearGradient g(0, 0, 0, 656);
    g.setColorAt(0, QColor(46, 104, 58));
    g.setColorAt(1, QColor(22, 58, 32));
    p.fillRect(img.rect(), g);
    // Faint suits all over.
    for (int y = 0; y < 656; y += 48)
        for (int x = (y / 48 % 2) ? 0 : 24; x < 614; x += 48)
            Riempi(p, Disegno::Seme((x / 24 + y / 48) % 4, QRectF(x + 14, y + 14, 20, 20)), QColor(255, 255, 255, 14));
    // The band the window is dragged by.
    p.fillRect(QRect(0, 0, 614, 22), QColor(0, 0, 0, 70));
    // A fan of our own cards on the left, clear of the panel.
    const int carte[5] = {53, 13, 25, 37, 40};
    for (int i = 0; i < 5; ++i) {
        // Saving and restoring around each card keeps the moves and turns from adding up from one
        // card to the next.
        p.save();
        p.translate(132, 420);
        // The angles are -36, -18, 0, 18 and 36. Each card lies wholly above the turning point, so
        // the lower ends stay together while the upper ones spread. At 36 degrees the outermost
        // corner lies at x 132 + 42 cos 36 + 124 sin 36, about 239, and the panel starts at 258.5.
        p.rotate(-36 + 18 * i);
        Disegno::CartaTonda(p, Carte::Faccia(Carte::Mazzo::Standard, Carte::Vista::Opposto, carte[i]),
                            QRectF(-42, -124, 84, 118), 6, QColor(0, 0, 0, 70));
        p.restore();
    }
    // The panel under the boxes and the check boxes.
    p.setPen(QPen(QColor(201, 162, 39, 200), 1.5));
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(QRectF(258.5, 164.5, 345, 262), 12, 12);
    Riempi(p,
           Disegno::TestoNelRiquadro(Carattere::SansGrassetto, QStringLiteral("Burraco in tempo reale"),
                                     QRectF(262, 600, 330, 26), Qt::AlignRight | Qt::AlignVCenter),
           QColor(255, 255, 255, 120));
    return img;
}

// GIF has no partial transparency, so each pixel must become either clear or solid. Soft edges are
// mixed with `sfondo`, which should therefore be close to the colour the picture will be shown on.
QImage PerGif(const QImage& immagine, QColor sfondo)
{
    // This format keeps the colours unmultiplied, as the mixing below needs; premultiplied ones
    // would have the alpha applied twice. The caller's picture is not changed, because the
    // writable scanLine detaches shared data.
    QImage piatta = immagine.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < piatta.height(); ++y) {
        QRgb* riga = reinterpret_cast<QRgb*>(piatta.scanLine(y));
        for (int x = 0; x < piatta.width(); ++x) {
            const int a = qAlpha(riga[x]);
            // Alpha 95 becomes fully clear, while 96 becomes solid with about 38 percent of its
            // own colour.
            if (a < 96) {
                riga[x] = 0;
                continue;
            }
            const double t = a / 255.0;
            // qRgb sets the alpha to 255. The 0.5 makes the cut to int round to the nearest value:
            // white at alpha 128 over black gives 128.5 and so 128.
            riga[x] = qRgb(int(qRed(riga[x]) * t + sfondo.red() * (1 - t) + 0.5),
                           int(qGreen(riga[x]) * t + sfondo.green() * (1 - t) + 0.5),
                           int(qBlue(riga[x]) * t + sfondo.blue() * (1 - t) + 0.5));
        }
    }
    return piatta;
}

} // namespace Icone
