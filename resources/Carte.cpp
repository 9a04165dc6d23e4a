/*
 * Paints playing cards into QImages with QPainter: Faccia makes a front and Retro a back. A front
 * is built in layers: the background, the corner indices, then the middle, which is a court
 * figure, pips, an ace, a jolly or the plain large design of the Generiche deck. The deck chooses
 * a Stile and some different drawing paths, while the view changes only the indices. Much of the
 * artwork has fixed coordinates around a centre at (50, 70), whereas the half turns use Larghezza
 * and Altezza, so the card size cannot be changed on its own.
 */
#include "resources/Carte.h"

#include "resources/Disegno.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cmath>

using Disegno::Carattere;
using Disegno::Riempi;

namespace Carte {

namespace {

constexpr qreal Raggio = 6.0; // the client clips cards with corners of 12 at scale 1

// Where each view's index and the picture in the middle go. The index of the table view lies
// in the top strip (melds cover all but about 30 px), that of the own-hand view in the left
// strip (the hand covers all but about 25 px); the middle keeps clear of both.
const QRectF Centro(25, 29, 50, 82);

// What a deck changes by value alone; differences of shape are decided by tests on Mazzo in the
// drawing functions. The arrays are indexed by seme, 0 to 3, as Faccia computes it.
struct Stile
{
    QColor carta, bordo, rosso, nero;
    QColor manto[4], bavero[4], finiture[4]; // court colours by suit
    QColor pelle, capelliRe, capelliDonna, capelliFante, sfondoFigura, corniceFigura, oro;
    Carattere rango;
    // Heights of the rank's capitals in the corner index: the first for Vista::Opposto, the second
    // for the other view. Indice derives the position of the suit from them, and for Opposto its
    // size too.
    qreal altezzaRangoOpposto, altezzaRangoSotto;
};

// The court colours by suit: robe, lapels and trimmings.
void Vesti(Stile& s, std::array<QColor, 4> manto, std::array<QColor, 4> bavero, std::array<QColor, 4> finiture)
{
    for (int i = 0; i < 4; ++i) {
        s.manto[i] = manto[i];
        s.bavero[i] = bavero[i];
        s.finiture[i] = finiture[i];
    }
}

// The three styles are built once, at the first call, and the returned reference stays valid for
// the rest of the program. The order matters, since generiche copies standard.
const Stile& StileDi(Mazzo m)
{
    static const Stile standard = [] {
        Stile s;
        s.carta = QColor(255, 255, 255);
        s.bordo = QColor(90, 90, 90);
        s.rosso = QColor(200, 16, 46);
        s.nero = QColor(20, 20, 20);
        const QColor rosso(200, 16, 46), blu(31, 78, 158), giallo(242, 182, 50), nero(34, 34, 34);
        Vesti(s, {rosso, blu, blu, nero}, {giallo, rosso, giallo, rosso}, {blu, giallo, rosso, giallo});
        s.pelle = QColor(247, 217, 181);
        s.capelliRe = QColor(150, 150, 150);
        s.capelliDonna = QColor(217, 164, 65);
        s.capelliFante = QColor(122, 74, 36);
        s.sfondoFigura = QColor(255, 248, 228);
        s.corniceFigura = blu;
        s.oro = giallo;
        s.rango = Carattere::SerifStretto;
        s.altezzaRangoOpposto = 19;
        s.altezzaRangoSotto = 16;
        return s;
    }();
    static const Stile generiche = [] {
        // Starts from the standard style, so a field not set below keeps the standard value.
        // speciali starts from an empty Stile instead, so a field added to the struct needs a
        // value both there and in standard.
        Stile s = standard;
        s.bordo = QColor(120, 120, 120);
        s.rosso = QColor(224, 49, 49);
        s.nero = QColor(33, 37, 41);
        s.rango = Carattere::SansStretto;
        s.altezzaRangoOpposto = 21;
        s.altezzaRangoSotto = 18;
        return s;
    }();
    static const Stile speciali = [] {
        Stile s;
        s.carta = QColor(255, 252, 242);
        s.bordo = QColor(120, 96, 40);
        s.rosso = QColor(158, 27, 50);
        s.nero = QColor(16, 24, 32);
        const QColor cremisi(158, 27, 50), notte(27, 42, 74), oro(201, 162, 39), smeraldo(30, 107, 82);
        Vesti(s, {cremisi, notte, smeraldo, notte}, {oro, cremisi, oro, cremisi}, {notte, oro, cremisi, oro});
        s.pelle = QColor(244, 214, 180);
        s.capelliRe = QColor(235, 235, 235);
        s.capelliDonna = QColor(110, 60, 30);
        s.capelliFante = QColor(60, 40, 25);
        s.sfondoFigura = QColor(250, 240, 210);
        s.corniceFigura = oro;
        s.oro = oro;
        s.rango = Carattere::Serif;
        s.altezzaRangoOpposto = 18;
        s.altezzaRangoSotto = 15;
        return s;
    }();
    switch (m) {
    case Mazzo::Generiche:
        return generiche;
    case Mazzo::Speciali:
        return speciali;
    default:
        return standard;
    }
}

// Gives the text drawn for a rank. Only 10 yields two characters, which is the case that makes
// TestoIndice squeeze a rank most.
QString NomeRango(int valore)
{
    switch (valore) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(valore);
    }
}

// Text whose capitals are `altezza` high with their top at `alto`, squeezed across to at most
// `larghezza`; `centra` centres it in that width, else it starts at `sinistra`.
QPainterPath TestoIndice(Carattere c, const QString& testo, qreal sinistra, qreal alto, qreal altezza, qreal larghezza,
                         bool centra)
{
    // The height comes from a K and not from the text itself, so all ranks share one scale and one
    // top line. Measured on its own box, a Q with a tail below the line would come out smaller
    // than its neighbours.
    const QRectF riferimento = Disegno::Testo(c, QStringLiteral("K")).boundingRect();
    const QPainterPath p = Disegno::Testo(c, testo);
    const QRectF b = p.boundingRect();
    const qreal sy = altezza / riferimento.height();
    // The width shrinks only when the text would not fit, and is never stretched beyond the
    // vertical scale. With sy 1.9, a text 20 wide would take 38; for a larghezza of 27, sx becomes
    // 1.35 and the text is exactly 27 wide.
    const qreal sx = std::min(sy, larghezza / b.width());
    const qreal w = b.width() * sx;
    QTransform t;
    t.translate(centra ? sinistra + (larghezza - w) / 2 : sinistra, alto);
    t.scale(sx, sy);
    // QTransform applies the last call first: the text's left edge and the capitals' top go to the
    // origin, then it is scaled, then moved into place. In another order the offsets would be
    // scaled as well.
    t.translate(-b.left(), -riferimento.top());
    return t.map(p);
}

void Fondo(QPainter& p, Mazzo mazzo, const Stile& s)
{
    // The half-pixel inset centres the 1-wide border on the outermost pixels, so it is neither cut
    // in half by the image's edge nor blurred over two pixels.
    const QRectF carta(0.5, 0.5, Larghezza - 1, Altezza - 1);
    // The whole rectangle is filled first, so the pixels outside the rounded border carry the
    // card's colour. Only the backs get transparent corners, in ForoAngoli.
    p.fillRect(QRect(0, 0, Larghezza, Altezza), s.carta);
    p.setPen(QPen(s.bordo, 1));
    p.setBrush(s.carta);
    p.drawRoundedRect(carta, Raggio, Raggio);
    if (mazzo == Mazzo::Speciali) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(s.oro, 1.2));
        p.drawRoundedRect(QRectF(2.5, 2.5, Larghezza - 5, Altezza - 5), 4.5, 4.5);
        p.setPen(QPen(s.oro.lighter(130), 0.6));
        p.drawRoundedRect(QRectF(3.8, 3.8, Larghezza - 7.6, Altezza - 7.6), 3.5, 3.5);
        // Gilded studs halfway down each side mark the special edition.
        p.setPen(QPen(s.oro.darker(140), 0.5));
        p.setBrush(s.oro);
        // The studs are 6 wide and centred on the gold frame line at 2.5, so the left one runs
        // from -0.5 to 5.5 and its tip is cut by the edge. In height they go from 64 to 76, around
        // the middle at 70.
        for (qreal x : {2.5, Larghezza - 2.5}) {
            QPainterPath rombo;
            rombo.moveTo(x, 64);
            rombo.lineTo(x + 3, 70);
            rombo.lineTo(x, 76);
            rombo.lineTo(x - 3, 70);
            rombo.closeSubpath();
            p.drawPath(rombo);
        }
    }
}

// Draws `disegna` as it is and turned by half a turn about the card's centre.
template <typename F> void DueVolte(QPainter& p, F disegna)
{
    // The callable runs twice and must give the same drawing each time, in card coordinates. This
    // first run is outside the save, so the pen and brush it sets remain set after DueVolte
    // returns.
    disegna();
    p.save();
    // Translation and half turn together send (x, y) to (Larghezza - x, Altezza - y), so what is
    // drawn in the top left corner comes back upside down in the bottom right one.
    p.translate(Larghezza, Altezza);
    p.rotate(180);
    disegna();
    p.restore();
}

void SemeConBordo(QPainter& p, Mazzo mazzo, const Stile& s, int seme, const QRectF& r)
{
    const QPainterPath forma = Disegno::Seme(seme, r);
    Riempi(p, forma, Disegno::SemeRosso(seme) ? s.rosso : s.nero);
    // The gold outline is kept for suits wider than 12, where a 0.8 line still leaves the shape
    // readable. The index suits of 17 and 15 get it, the 7.5 suit beside a court figure does not.
    if (mazzo == Mazzo::Speciali && r.width() > 12) {
        p.setPen(QPen(s.oro, 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(forma);
    }
}

// Draws rank and suit in two opposite corners, laid out for the strip that stays visible in each
// view: side by side along the top for Opposto, one under the other along the left side otherwise.
void Indice(QPainter& p, Mazzo mazzo, const Stile& s, Vista vista, int seme, int valore)
{
    const QColor colore = Disegno::SemeRosso(seme) ? s.rosso : s.nero;
    const QString rango = NomeRango(valore);
    DueVolte(p, [&] {
        if (vista == Vista::Opposto) {
            const qreal h = s.altezzaRangoOpposto;
            const QPainterPath t = TestoIndice(s.rango, rango, 5, 4, h, 27, false);
            Riempi(p, t, colore);
            // The suit follows the real right edge of the rank, so a narrow A and a wide 10 leave
            // the same gap. At worst the rank ends at 5 + 27 = 32 and the suit begins at 34.5. Its
            // side is one less than the rank's height, which keeps it above the top of Centro at
            // 29 in each style.
            const qreal lato = h - 1;
            SemeConBordo(p, mazzo, s, seme, QRectF(t.boundingRect().right() + 2.5, 4.5, lato, lato));
        } else {
            const qreal h = s.altezzaRangoSotto;
            Riempi(p, TestoIndice(s.rango, rango, 3, 5, h, 19, true), colore);
            const qreal lato = 15;
            // The rank's column runs from 3 to 22, so its axis is 12.5 and the suit is centred on
            // it. With a rank 16 high the suit begins at 5 + 16 + 4 = 25 and ends at 40. The
            // column stops short of Centro, which begins at 25 across.
            SemeConBordo(p, mazzo, s, seme, QRectF(12.5 - lato / 2, 5 + h + 4, lato, lato));
        }
    });
}

// The usual places of the pips of 2 to 10: column (0 left, 1 middle, 2 right) and height (0 top
// to 1 bottom); pips in the lower half stand upside down.
struct Punto
{
    int colonna;
    double altezza;
};

// Gives the pips for 2 to 10 and an empty list for any other value, in which case Semi draws
// nothing. Each layout looks the same after a half turn, except the 7 with its single extra pip in
// the upper half.
QList<Punto> Disposizione(int valore)
{
    const double t = 1.0 / 3, d = 2.0 / 3;
    switch (valore) {
    case 2:
        return {{1, 0}, {1, 1}};
    case 3:
        return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4:
        return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    case 5:
        return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
    case 6:
        return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 7:
        return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 8:
        return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
    case 9:
        return {{0, 0}, {2, 0}, {0, t}, {2, t}, {1, 0.5}, {0, d}, {2, d}, {0, 1}, {2, 1}};
    case 10:
        // The two middle pips sit halfway between the outer rows and their neighbours: 1/6 is half
        // of 1/3, and 5/6 mirrors it at the bottom.
        return {{0, 0}, {2, 0}, {1, 1.0 / 6}, {0, t}, {2, t}, {0, d}, {2, d}, {1, 5.0 / 6}, {0, 1}, {2, 1}};
    default:
        return {};
    }
}

void Semi(QPainter& p, Mazzo mazzo, const Stile& s, int seme, int valore)
{
    const qreal colonne[3] = {33, 50, 67};
    const qreal alto = 38, basso = 102;
    // The columns are 17 apart, so a pip of 16 leaves a gap of 1 between neighbours. Nine and ten
    // have four rows at the sides and get 14.5, which leaves 2.5.
    const qreal lato = valore >= 9 ? 14.5 : 16;
    for (const Punto& q : Disposizione(valore)) {
        // Heights from 0 to 1 become y from 38 to 102: 0.25 gives 38 + 64 * 0.25 = 54, and 0.5
        // gives the card's middle, 70.
        const QPointF c(colonne[q.colonna], alto + (basso - alto) * q.altezza);
        p.save();
        p.translate(c);
        // The comparison is strict, so pips exactly on the middle line stay upright. The painter's
        // origin is already at the pip's centre, so the rotation turns the pip in place.
        if (q.altezza > 0.5)
            p.rotate(180);
        SemeConBordo(p, mazzo, s, seme, QRectF(-lato / 2, -lato / 2, lato, lato));
        p.restore();
    }
}

void Asso(QPainter& p, Mazzo mazzo, const Stile& s, int seme)
{
    // Suit 3 is spades. Its large ace takes a 46 square, from 27 to 73 across; the other aces take
    // 36, from 32 to 68.
    const bool grande = seme == 3 && mazzo != Mazzo::Generiche;
    const qreal lato = grande ? 46 : 36;
    const QRectF r(50 - lato / 2, 70 - lato / 2, lato, lato);
    SemeConBordo(p, mazzo, s, seme, r);
    if (grande) {
        // The ace of spades carries the maker's flourish: a ring and a lighter inlay.
        const QPainterPath interno = Disegno::Seme(3, r.adjusted(10, 10, -10, -10));
        p.setPen(QPen(mazzo == Mazzo::Speciali ? s.oro : QColor(255, 255, 255), 1.1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(interno);
        p.setPen(QPen(s.nero, 0.8));
        p.drawEllipse(QPointF(50, 70), 29, 29);
        p.drawEllipse(QPointF(50, 70), 31, 31);
    }
}

// One half of a court figure, in a 50 x 41 space whose bottom edge is the card's middle line.
void MezzaFigura(QPainter& p, const Stile& s, int seme, int valore)
{
    // The parts are painted from back to front, each covering what came before: hair, body, neck,
    // head, ruff, beard, face, head wear, held object and fist. Moving a block changes what hides
    // what.
    const QPen contorno(s.nero, 0.6);
    auto forma = [&](const QPainterPath& f, const QColor& c) {
        p.setPen(contorno);
        p.setBrush(c);
        p.drawPath(f);
    };
    // The jack wears the suit's two main colours exchanged, so he differs from the king and queen
    // of his suit. In the standard deck suit 0 has a red robe with yellow lapels, and its jack a
    // yellow robe with red lapels.
    const QColor manto = valore == 11 ? s.bavero[seme] : s.manto[seme];
    const QColor bavero = valore == 11 ? s.manto[seme] : s.bavero[seme];
    const QColor finiture = s.finiture[seme];
    const QPointF centroTesta(25, 15.5);

    // The queen's hair falls behind her shoulders.
    if (valore == 12) {
        QPainterPath capelli;
        capelli.moveTo(18.5, 10);
        capelli.cubicTo(14, 16, 14, 23, 12.5, 30);
        capelli.lineTo(37.5, 30);
        capelli.cubicTo(36, 23, 36, 16, 31.5, 10);
        capelli.closeSubpath();
        forma(capelli, s.capelliDonna);
    }
    // Body with its lapels and the central band.
    QPainterPath corpo;
    // The body ends at 41.5, half a unit below the 41 that Figura leaves visible. The bottom
    // outline therefore falls outside the clip, and the two halves meet without an extra line
    // across the waist.
    corpo.moveTo(4, 41.5);
    corpo.lineTo(6, 32);
    corpo.quadTo(9, 26, 16, 25);
    corpo.lineTo(34, 25);
    corpo.quadTo(41, 26, 44, 32);
    corpo.lineTo(46, 41.5);
    corpo.closeSubpath();
    forma(corpo, manto);
    QPainterPath baveri;
    baveri.moveTo(16, 25);
    baveri.lineTo(21, 25);
    baveri.lineTo(21, 41.5);
    baveri.lineTo(12.5, 41.5);
    baveri.closeSubpath();
    baveri.moveTo(34, 25);
    baveri.lineTo(29, 25);
    baveri.lineTo(29, 41.5);
    baveri.lineTo(37.5, 41.5);
    baveri.closeSubpath();
    forma(baveri, bavero);
    QPainterPath banda;
    banda.addRect(QRectF(21, 25, 8, 16.5));
    forma(banda, finiture);
    for (qreal y : {31.0, 37.5}) {
        const QPainterPath piccolo = Disegno::Seme(seme, QRectF(22.3, y - 2.7, 5.4, 5.4));
        Riempi(p, piccolo, Disegno::SemeRosso(seme) ? s.rosso : s.nero);
        // The thin white outline separates the small suit from the band, whose colour changes with
        // the suit and may be close to the suit's own.
        p.setPen(QPen(QColor(255, 255, 255), 0.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(piccolo);
    }
    // Sleeve stripes.
    p.setPen(QPen(s.nero, 0.5));
    for (qreal d : {0.0, 2.6}) {
        p.drawLine(QPointF(7.5 + d, 41.5), QPointF(9.5 + d, 32.5));
        p.drawLine(QPointF(42.5 - d, 41.5), QPointF(40.5 - d, 32.5));
    }
    // Neck, head and ruff.
    QPainterPath collo;
    collo.addRect(QRectF(22, 20, 6, 4));
    forma(collo, s.pelle);
    // The locks are centred almost on the sides of the head, which is painted after them, so only
    // their outer halves remain visible. The queen has had her hair drawn already, behind the
    // body.
    if (valore != 12) {
        QPainterPath ciocche;
        const QColor c = valore == 13 ? s.capelliRe : s.capelliFante;
        ciocche.addEllipse(QPointF(18.6, 14), 2.2, 4.6);
        ciocche.addEllipse(QPointF(31.4, 14), 2.2, 4.6);
        forma(ciocche, c);
    }
    QPainterPath testa;
    testa.addEllipse(centroTesta, 6.6, 7.6);
    forma(testa, s.pelle);
    QPainterPath gorgiera;
    gorgiera.moveTo(14.5, 24.5);
    // Eleven points 2.1 apart, from 14.5 to 35.5, alternate between 24 and 28 and make the pleats.
    // The path then returns through (25, 22.5), just above the lower end of the head at 23.1, so
    // the ruff covers the neck and the tip of the chin.
    for (int i = 0; i <= 10; ++i)
        gorgiera.lineTo(14.5 + i * 2.1, i % 2 ? 28 : 24);
    gorgiera.lineTo(25, 22.5);
    gorgiera.closeSubpath();
    forma(gorgiera, QColor(255, 255, 255));
    if (valore == 13) {
        QPainterPath barba;
        barba.moveTo(18.6, 15.5);
        // The first curve goes down around the chin and the second comes back higher up, so the
        // beard is a crescent that leaves the middle of the face free.
        barba.cubicTo(19, 28.5, 31, 28.5, 31.4, 15.5);
        barba.cubicTo(29.5, 21, 20.5, 21, 18.6, 15.5);
        barba.closeSubpath();
        forma(barba, s.capelliRe);
        QPainterPath baffi;
        baffi.moveTo(22, 19.3);
        baffi.quadTo(25, 17.6, 28, 19.3);
        baffi.quadTo(25, 18.8, 22, 19.3);
        forma(baffi, s.capelliRe.darker(130));
    }
    // Face.
    p.setPen(Qt::NoPen);
    p.setBrush(s.nero);
    p.drawEllipse(QPointF(22.6, 14.4), 0.8, 0.8);
    p.drawEllipse(QPointF(27.4, 14.4), 0.8, 0.8);
    p.setPen(QPen(s.nero, 0.5));
    p.drawLine(QPointF(25, 15.5), QPointF(24.4, 17.6));
    // The king's moustache already lies at the height of this line, so he gets no mouth.
    if (valore != 13) {
        p.setPen(QPen(s.rosso, 0.8));
        p.drawLine(QPointF(23.8, 19.4), QPointF(26.2, 19.4));
    }
    // Head wear.
    if (valore == 13) {
        QPainterPath corona;
        corona.moveTo(18.5, 10);
        corona.lineTo(18.5, 3);
        corona.lineTo(21.7, 6.2);
        corona.lineTo(25, 1);
        corona.lineTo(28.3, 6.2);
        corona.lineTo(31.5, 3);
        corona.lineTo(31.5, 10);
        corona.closeSubpath();
        forma(corona, s.oro);
        p.setPen(Qt::NoPen);
        p.setBrush(s.rosso);
        for (const QPointF& g : {QPointF(18.5, 3), QPointF(25, 1.3), QPointF(31.5, 3), QPointF(25, 8)})
            p.drawEllipse(g, 1, 1);
    } else if (valore == 12) {
        QPainterPath corona;
        corona.moveTo(19, 10);
        corona.lineTo(19, 6.5);
        corona.quadTo(21, 3, 23, 5.8);
        corona.quadTo(25, 1.5, 27, 5.8);
        corona.quadTo(29, 3, 31, 6.5);
        corona.lineTo(31, 10);
        corona.closeSubpath();
        forma(corona, s.oro);
        p.setPen(Qt::NoPen);
        // On suits whose trimmings are the crown's own gold the jewel would vanish, so it turns
        // red. In the standard and Speciali styles this happens for suits 1 and 3.
        p.setBrush(finiture == s.oro ? s.rosso : finiture);
        p.drawEllipse(QPointF(25, 7.8), 1.2, 1.2);
    } else {
        QPainterPath penna;
        penna.moveTo(29, 8);
        penna.cubicTo(33, 2.5, 38, 1, 43, 2);
        penna.cubicTo(38, 3.5, 34, 6.5, 30.5, 9.5);
        penna.closeSubpath();
        // The feather is gold unless the cap's band is gold too; then it is white, to stand apart
        // from it.
        forma(penna, finiture == s.oro ? QColor(255, 255, 255) : s.oro);
        QPainterPath berretto;
        berretto.moveTo(16, 10);
        berretto.cubicTo(16, 3, 34, 3, 34, 10);
        berretto.closeSubpath();
        // For a jack this is the exchanged robe colour chosen above, so cap and robe match.
        forma(berretto, manto);
        QPainterPath fascia;
        fascia.addRect(QRectF(17.5, 8.6, 15, 2.2));
        forma(fascia, finiture);
    }
    // What each one holds, in the right hand.
    const QPointF mano(39.8, 33);
    if (valore == 13) {
        p.setPen(QPen(s.oro.darker(150), 1.6));
        // The shaft starts below the visible edge, like the body, and passes through the hand: at
        // y 33 it is at about 39.7, close to the fist's centre at 39.8. The rose's stem and the
        // jack's pole cross the fist in the same way.
        p.drawLine(QPointF(39.3, 41.5), QPointF(40.6, 14.5));
        QPainterPath globo;
        globo.addEllipse(QPointF(40.7, 12.3), 2.4, 2.4);
        forma(globo, s.oro);
        p.setPen(QPen(s.nero, 0.7));
        p.drawLine(QPointF(40.7, 9.9), QPointF(40.7, 6.8));
        p.drawLine(QPointF(39.3, 8.2), QPointF(42.1, 8.2));
    } else if (valore == 12) {
        p.setPen(QPen(QColor(40, 120, 50), 0.9));
        p.drawLine(QPointF(39.5, 41.5), QPointF(40.3, 22));
        QPainterPath rosa;
        rosa.addEllipse(QPointF(40.3, 20.3), 3, 3);
        forma(rosa, s.rosso);
        p.setPen(QPen(QColor(255, 255, 255), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(40.3, 20.3), 1.3, 1.3);
    } else {
        p.setPen(QPen(QColor(110, 70, 30), 1.3));
        p.drawLine(QPointF(41.5, 41.5), QPointF(41.5, 10));
        QPainterPath ascia;
        ascia.moveTo(41.5, 10);
        ascia.lineTo(46.5, 12);
        ascia.quadTo(47.5, 15.5, 46.5, 19);
        ascia.lineTo(41.5, 17);
        ascia.closeSubpath();
        // A second closed outline in the same path adds the spike above the blade, so both get the
        // same fill and contour in one call.
        ascia.moveTo(41.5, 6.5);
        ascia.lineTo(42.8, 10);
        ascia.lineTo(40.2, 10);
        ascia.closeSubpath();
        forma(ascia, QColor(190, 190, 200));
    }
    // Painted last, so that the fist closes over the shaft, stem or pole.
    QPainterPath pugno;
    pugno.addEllipse(mano, 2.3, 2.3);
    forma(pugno, s.pelle);
}

// Draws the middle of a jack, queen or king. The Generiche deck gets a flat portrait and returns
// early; the other decks get a framed figure made of two halves from MezzaFigura.
void Figura(QPainter& p, Mazzo mazzo, const Stile& s, int seme, int valore)
{
    const QColor colore = Disegno::SemeRosso(seme) ? s.rosso : s.nero;
    if (mazzo == Mazzo::Generiche) {
        // A flat portrait: the letter large, the head wear above it, the suit below.
        QColor tinta = colore;
        // An alpha of 28 out of 255 leaves about a ninth of the suit's colour, a pale ground on
        // which the letter in the full colour stays readable.
        tinta.setAlpha(28);
        p.setPen(QPen(colore, 1.2));
        p.setBrush(tinta);
        p.drawRoundedRect(Centro, 6, 6);
        // The letter's capitals run from 52 to 88. The head wear drawn next ends at 46 and the
        // suit starts at 94, so the three do not touch.
        Riempi(p, TestoIndice(Carattere::SansNero, NomeRango(valore), Centro.left(), 52, 36, Centro.width(), true),
               colore);
        QPainterPath segno;
        if (valore == 13) {
            segno.moveTo(38, 46);
            segno.lineTo(37, 34);
            segno.lineTo(43.5, 40);
            segno.lineTo(50, 31);
            segno.lineTo(56.5, 40);
            segno.lineTo(63, 34);
            segno.lineTo(62, 46);
            segno.closeSubpath();
        } else if (valore == 12) {
            segno.moveTo(40, 46);
            segno.lineTo(40, 39);
            segno.quadTo(43, 33, 46, 38);
            segno.quadTo(50, 30, 54, 38);
            segno.quadTo(57, 33, 60, 39);
            segno.lineTo(60, 46);
            segno.closeSubpath();
        } else {
            segno.moveTo(38, 46);
            segno.cubicTo(38, 33, 62, 33, 62, 46);
            segno.closeSubpath();
            segno.moveTo(57, 38);
            segno.cubicTo(61, 31, 66, 29, 70, 30);
            segno.cubicTo(66, 32, 63, 35, 60, 41);
            segno.closeSubpath();
        }
        Riempi(p, segno, QColor(242, 182, 50));
        p.setPen(QPen(colore, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(segno);
        Riempi(p, Disegno::Seme(seme, QRectF(41, 94, 18, 18)), colore);
        return;
    }
    const QRectF cornice = Centro;
    p.setPen(QPen(s.corniceFigura, mazzo == Mazzo::Speciali ? 1.4 : 1.0));
    p.setBrush(s.sfondoFigura);
    p.drawRect(cornice);
    // The upper half of the frame, 50 by 41 with the present Centro. The scale below is then 1
    // both ways; it adapts the figure should the frame change.
    const QRectF meta(cornice.left(), cornice.top(), cornice.width(), cornice.height() / 2);
    for (int volta = 0; volta < 2; ++volta) {
        p.save();
        if (volta == 1) {
            // Turns the second round by 180 degrees about the frame's centre. The same upper-half
            // drawing then fills the lower half upside down.
            p.translate(cornice.center());
            p.rotate(180);
            p.translate(-cornice.center());
        }
        // The clip is set before moving and scaling to the figure's space, because meta is in card
        // coordinates. It passes through the half turn, so in the second round it limits the
        // drawing to the lower half.
        p.setClipRect(meta);
        p.translate(meta.topLeft());
        p.scale(meta.width() / 50.0, meta.height() / 41.0);
        MezzaFigura(p, s, seme, valore);
        p.setClipping(false);
        // Comes after the figure so that nothing covers it, and still in the figure's space, so it
        // lands in the top left corner of each half as seen from that half.
        SemeConBordo(p, mazzo, s, seme, QRectF(2.5, 2.5, 7.5, 7.5));
        p.restore();
    }
    // The dividing line and the frame are drawn again over the finished halves, since the figures
    // and their background reach right up to them.
    p.setPen(QPen(s.corniceFigura, 0.8));
    p.drawLine(QPointF(cornice.left(), cornice.center().y()), QPointF(cornice.right(), cornice.center().y()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.corniceFigura, mazzo == Mazzo::Speciali ? 1.4 : 1.0));
    p.drawRect(cornice);
}

// Serves ranks 1 to 10 of the Generiche deck, the ace included. The suit ends at 74 and the rank
// runs from 82 to 108, squeezed to 50 across if needed, as may happen with 10.
void NumeroGenerico(QPainter& p, const Stile& s, int seme, int valore)
{
    // One large suit, and the rank large under it.
    const QColor colore = Disegno::SemeRosso(seme) ? s.rosso : s.nero;
    Riempi(p, Disegno::Seme(seme, QRectF(28, 30, 44, 44)), colore);
    Riempi(p, TestoIndice(Carattere::SansNero, NomeRango(valore), 25, 82, 26, 50, true), colore);
}

void IndiceJolly(QPainter& p, const Stile& s, Vista vista, const QColor& colore)
{
    DueVolte(p, [&] {
        if (vista == Vista::Opposto) {
            // The word is at most 42 wide, so it ends at 47 or before. The star is placed from its
            // real right edge, as the suit is in Indice.
            const QPainterPath t = TestoIndice(Carattere::SansStretto, QStringLiteral("JOLLY"), 5, 5, 15, 42, false);
            Riempi(p, t, colore);
            Riempi(p, Disegno::Stella(QPointF(t.boundingRect().right() + 9, 12.5), 8), colore);
        } else {
            const QString lettere = QStringLiteral("JOLLY");
            // Each letter is scaled and centred by itself in the 19-wide column. With steps of 13
            // and a height of 11 the tops fall at 5, 18, 31, 44 and 57, so the last letter ends at
            // 68, above the star centred at 77.
            for (int i = 0; i < lettere.size(); ++i)
                Riempi(p, TestoIndice(Carattere::SansStretto, lettere.mid(i, 1), 3, 5 + i * 13, 11, 19, true), colore);
            Riempi(p, Disegno::Stella(QPointF(12.5, 77), 7.5), colore);
        }
    });
    Q_UNUSED(s);
}

// Draws the jester of the decks other than Generiche from two shades: colore for outlines and dark
// parts, chiaro for light ones. Speciali puts its gold in place of the light shade on bells and
// ruff.
void Giullare(QPainter& p, Mazzo mazzo, const Stile& s, const QColor& colore, const QColor& chiaro)
{
    const QColor metallo = mazzo == Mazzo::Speciali ? s.oro : chiaro;
    const QPen contorno(colore, 1);
    auto forma = [&](const QPainterPath& f, const QColor& c) {
        p.setPen(contorno);
        p.setBrush(c);
        p.drawPath(f);
    };
    // Hat with three points and their bells.
    QPainterPath sinistra, centro, destra;
    sinistra.moveTo(40, 62);
    sinistra.cubicTo(34, 54, 30, 46, 27, 40);
    sinistra.cubicTo(34, 43, 41, 50, 47, 60);
    sinistra.closeSubpath();
    destra.moveTo(60, 62);
    destra.cubicTo(66, 54, 70, 46, 73, 40);
    destra.cubicTo(66, 43, 59, 50, 53, 60);
    destra.closeSubpath();
    centro.moveTo(43, 61);
    centro.cubicTo(44, 50, 47, 40, 50, 33);
    centro.cubicTo(53, 40, 56, 50, 57, 61);
    centro.closeSubpath();
    // The side points go first, so the middle one overlaps them. The band then covers the lower
    // ends of all three, and the bells are centred exactly on the tips.
    forma(sinistra, chiaro);
    forma(destra, chiaro);
    forma(centro, colore);
    QPainterPath fascia;
    fascia.addRoundedRect(QRectF(37, 59, 26, 6), 2, 2);
    forma(fascia, colore);
    for (const QPointF& c : {QPointF(27, 40), QPointF(50, 33), QPointF(73, 40)}) {
        QPainterPath campanello;
        campanello.addEllipse(c, 3, 3);
        forma(campanello, metallo);
    }
    // Face with its grin.
    QPainterPath viso;
    viso.addEllipse(QPointF(50, 73), 9, 9);
    forma(viso, QColor(255, 255, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawEllipse(QPointF(46.5, 71), 1.3, 1.6);
    p.drawEllipse(QPointF(53.5, 71), 1.3, 1.6);
    p.setPen(QPen(colore, 1.1));
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, anticlockwise from three o'clock. Going from 200
    // through 270 to 340 degrees follows the bottom of the ellipse, which makes the grin.
    p.drawArc(QRectF(44.5, 70, 11, 8), 200 * 16, 140 * 16);
    // Ruff and shoulders.
    QPainterPath gorgiera;
    gorgiera.moveTo(36, 83);
    // The same pleats as on the court figures: eleven points 2.8 apart, from 36 to 64, alternating
    // between 82.5 and 89. The path is only built here and painted after the shoulders, so that it
    // lies over them.
    for (int i = 0; i <= 10; ++i)
        gorgiera.lineTo(36 + i * 2.8, i % 2 ? 89 : 82.5);
    gorgiera.lineTo(50, 80.5);
    gorgiera.closeSubpath();
    QPainterPath spalle;
    spalle.moveTo(30, 97);
    spalle.quadTo(32, 87, 42, 86);
    spalle.lineTo(58, 86);
    spalle.quadTo(68, 87, 70, 97);
    spalle.closeSubpath();
    forma(spalle, chiaro);
    QPainterPath rombi;
    rombi.moveTo(50, 86);
    rombi.lineTo(55, 91.5);
    rombi.lineTo(50, 97);
    rombi.lineTo(45, 91.5);
    rombi.closeSubpath();
    forma(rombi, colore);
    // Where the metal is just the light shade the ruff would merge with the shoulders of that same
    // colour, so it becomes white. In the Speciali deck it is gold.
    forma(gorgiera, metallo == chiaro ? QColor(255, 255, 255) : metallo);
    Riempi(p, TestoIndice(Carattere::SansNero, QStringLiteral("JOLLY"), 26, 100, 11, 48, true), colore);
}

// The index and the middle share one colour, so a red and a black jolly differ wherever the card
// is visible. The view affects only the index.
void Jolly(QPainter& p, Mazzo mazzo, const Stile& s, Vista vista, bool rosso)
{
    const QColor colore = rosso ? s.rosso : s.nero;
    const QColor chiaro = rosso ? QColor(241, 156, 168) : QColor(150, 150, 150);
    IndiceJolly(p, s, vista, colore);
    if (mazzo == Mazzo::Generiche) {
        Riempi(p, Disegno::Stella(QPointF(50, 64), 27, 0.42), colore);
        // A smaller light star lies over the large one, which remains visible as a broad dark rim.
        Riempi(p, Disegno::Stella(QPointF(50, 66), 12, 0.42), chiaro);
        Riempi(p, TestoIndice(Carattere::SansNero, QStringLiteral("JOLLY"), 25, 96, 13, 50, true), colore);
        return;
    }
    Giullare(p, mazzo, s, colore, chiaro);
}

void ForoAngoli(QImage& img)
{
    // Outside the rounded corners the back is transparent.
    QPainter p(&img);
    Disegno::Liscio(p);
    // DestinationIn keeps the pixels already in the image in proportion to the alpha of what is
    // drawn over them. Only the mask's opacity counts, not its black; its smoothed edge gives
    // smooth corners.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QImage maschera = Disegno::Nuova(Larghezza, Altezza);
    {
        // The inner block ends this painter before the mask is read, so the drawing on it is
        // finished by then.
        QPainter m(&maschera);
        Disegno::Liscio(m);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::black);
        // The mask uses the full rectangle with half a unit more radius because Retro's border is
        // inset by half and its pen is 1 wide. The outer edge of that border has radius 6.5 as
        // well, so the border is not cut.
        m.drawRoundedRect(QRectF(0, 0, Larghezza, Altezza), Raggio + 0.5, Raggio + 0.5);
    }
    p.drawImage(0, 0, maschera);
}

} // namespace

// Matches the whole name, with case counting. An unknown name returns false and leaves *mazzo as
// it was, so a caller can set a default beforehand.
bool MazzoDaNome(const QString& nome, Mazzo* mazzo)
{
    if (nome == QLatin1String("standard"))
        *mazzo = Mazzo::Standard;
    else if (nome == QLatin1String("generiche"))
        *mazzo = Mazzo::Generiche;
    else if (nome == QLatin1String("speciali"))
        *mazzo = Mazzo::Speciali;
    else
        return false;
    return true;
}

// Cards 1 to 52 run suit by suit, thirteen each from ace to king; 53 is the black jolly and 54 the
// red one. The arithmetic below expects numbers from 1 up.
QImage Faccia(Mazzo mazzo, Vista vista, int numero)
{
    const Stile& s = StileDi(mazzo);
    QImage img = Disegno::Nuova(Larghezza, Altezza, s.carta);
    QPainter p(&img);
    Disegno::Liscio(p);
    Fondo(p, mazzo, s);
    if (numero >= 53) {
        Jolly(p, mazzo, s, vista, numero == 54);
        return img;
    }
    // For example 27 gives suit 26 / 13 = 2 and rank 26 % 13 + 1 = 1, an ace; 52 gives suit 3 and
    // rank 13, its king.
    const int seme = (numero - 1) / 13;
    const int valore = (numero - 1) % 13 + 1;
    Indice(p, mazzo, s, vista, seme, valore);
    // The order of the tests counts: courts come first for each deck, with Figura handling the
    // Generiche style itself, and that deck is then taken before the ace so that its ace gets the
    // plain large design.
    if (valore >= 11)
        Figura(p, mazzo, s, seme, valore);
    else if (mazzo == Mazzo::Generiche)
        NumeroGenerico(p, s, seme, valore);
    else if (valore == 1)
        Asso(p, mazzo, s, seme);
    else
        Semi(p, mazzo, s, seme, valore);
    return img;
}

// Paints a back from the outside in: card and border, coloured field, pattern, inner frame,
// medallion. The corners are cut last, when everything is in place.
QImage Retro(Mazzo mazzo)
{
    QImage img = Disegno::Nuova(Larghezza, Altezza);
    QPainter p(&img);
    Disegno::Liscio(p);
    const QRectF tutta(0.5, 0.5, Larghezza - 1, Altezza - 1);
    QColor fondo, disegno, bordo;
    switch (mazzo) {
    case Mazzo::Generiche:
        fondo = QColor(31, 78, 158);
        disegno = QColor(120, 160, 220);
        bordo = QColor(255, 255, 255);
        break;
    case Mazzo::Speciali:
        fondo = QColor(20, 33, 61);
        disegno = QColor(201, 162, 39);
        bordo = QColor(201, 162, 39);
        break;
    default:
        fondo = QColor(176, 24, 43);
        disegno = QColor(235, 150, 160);
        bordo = QColor(255, 255, 255);
        break;
    }
    p.setPen(QPen(QColor(60, 60, 60), 1));
    // The Speciali deck is dark up to its border; the other two show a white margin between the
    // border and the field that starts 5 in.
    p.setBrush(mazzo == Mazzo::Speciali ? fondo : QColor(255, 255, 255));
    p.drawRoundedRect(tutta, Raggio, Raggio);
    const QRectF campo(5, 5, Larghezza - 10, Altezza - 10);
    p.setPen(Qt::NoPen);
    p.setBrush(fondo);
    p.drawRoundedRect(campo, 3, 3);
    p.save();
    // The pattern loops run past the card's edges and rely on this clip. It ends 2 inside the
    // field, and the inner frame, centred at 2.5 with a pen of at least 1.2, later covers the cut
    // edge.
    p.setClipRect(campo.adjusted(2, 2, -2, -2));
    if (mazzo == Mazzo::Standard) {
        // Diagonal lattice with a small diamond in each cell.
        p.setPen(QPen(disegno, 0.9));
        // Each line runs 140 across while going 140 down, so at 45 degrees. Starting at -140 lets
        // the lines reach the lower left corner; starting at 0 would leave that side bare.
        for (int k = -140; k < 240; k += 9) {
            p.drawLine(QPointF(k, 0), QPointF(k + 140, 140));
            p.drawLine(QPointF(k + 140, 0), QPointF(k, 140));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(disegno);
        // Rows alternate their start between 4 and 0, about half of the step of 9, so the dots are
        // staggered to follow the lattice.
        for (int y = 0; y < 150; y += 9)
            for (int x = (y / 9 % 2) ? 0 : 4; x < 110; x += 9)
                p.drawEllipse(QPointF(x + 0.5, y + 4.5), 0.9, 0.9);
    } else if (mazzo == Mazzo::Generiche) {
        p.setPen(Qt::NoPen);
        p.setBrush(disegno);
        // Integer division numbers the rows: y 8 is row 0 and starts at 13, y 18 is row 1 and
        // starts at 8. The shift of 5 is half the step, which staggers the dots.
        for (int y = 8; y < 140; y += 10)
            for (int x = (y / 10 % 2) ? 8 : 13; x < 100; x += 10)
                p.drawEllipse(QPointF(x, y), 2.2, 2.2);
    } else {
        p.setPen(QPen(QColor(201, 162, 39, 110), 0.7));
        for (int k = -140; k < 240; k += 6)
            p.drawLine(QPointF(k, 0), QPointF(k + 140, 140));
    }
    // Drops the clip, so the frame and medallion that follow are drawn whole.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(bordo, mazzo == Mazzo::Speciali ? 1.4 : 1.2));
    p.drawRoundedRect(campo.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    // The medallion in the middle.
    const QPointF c(50, 70);
    if (mazzo == Mazzo::Generiche) {
        p.setPen(QPen(bordo, 1.5));
        // Filling with the field's colour wipes the pattern from under the medallion, here and in
        // the oval of the other decks.
        p.setBrush(fondo);
        p.drawEllipse(c, 20, 20);
        Riempi(p, Disegno::Stella(c, 13, 0.45), bordo);
    } else {
        p.setPen(QPen(bordo, 1.3));
        p.setBrush(fondo);
        p.drawEllipse(c, 24, 30);
        const qreal l = 13;
        // The suits go clockwise from the top in index order: 0 above, 1 right, 2 below, 3 left.
        // Each is 13 wide and centred on its point.
        const QPointF posti[4] = {QPointF(50, 55), QPointF(64, 70), QPointF(50, 85), QPointF(36, 70)};
        for (int seme = 0; seme < 4; ++seme)
            Riempi(p, Disegno::Seme(seme, QRectF(posti[seme].x() - l / 2, posti[seme].y() - l / 2, l, l)),
                   mazzo == Mazzo::Speciali ? disegno : QColor(255, 255, 255));
    }
    // Qt allows only one active painter on an image, so this one must end before ForoAngoli opens
    // its own.
    p.end();
    ForoAngoli(img);
    return img;
}

} // namespace Carte
