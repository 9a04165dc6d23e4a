// Shows the cards of the program folder as the table lays them: on the tiled cloth, each deck
// with melds in the table view (every covered card showing its top band) and a hand in the
// own-hand view (every covered card showing its left band), cards rounded as the card painter
// rounds them. "--salva file.png" writes the window's picture and ends.
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cstdio>

namespace {

QString Cartella = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA);

QImage Leggi(const QString& relativo)
{
    return QImage(Cartella + QLatin1Char('/') + relativo);
}

QString NomeCarta(int n)
{
    if (n == 53)
        return QStringLiteral("jollynero");
    if (n == 54)
        return QStringLiteral("jollyrosso");
    static const char* semi[] = {"cuori", "quadri", "fiori", "picche"};
    const int v = (n - 1) % 13 + 1;
    const QString valore = v == 11   ? QStringLiteral("J")
                           : v == 12 ? QStringLiteral("Q")
                           : v == 13 ? QStringLiteral("K")
                                     : QString::number(v);
    return QString::fromLatin1(semi[(n - 1) / 13]) + valore;
}

class Tavolo : public QWidget
{
public:
    Tavolo()
    {
        setWindowTitle(QStringLiteral("Carte del programma"));
        setFixedSize(1180, 700);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        Panno(p);
        const char* mazzi[] = {"standard", "generiche", "speciali"};
        for (int m = 0; m < 3; ++m)
            Mazzo(p, QString::fromLatin1(mazzi[m]), 30 + m * 222);
    }

private:
    // The cloth as the main window tiles it: corners, edges in runs with a closing square, centre.
    void Panno(QPainter& p)
    {
        const int w = width(), h = height();
        auto pezzo = [&](const char* nome, int x, int y) {
            p.drawImage(QRect(x, y, 100, 100), Leggi(QStringLiteral("immagini/%1.gif").arg(QString::fromLatin1(nome))));
        };
        auto passi = [](int fine) {
            QList<int> v;
            for (int x = 100; x + 100 < fine - 100; x += 100)
                v << x;
            v << fine - 200;
            return v;
        };
        for (int x : passi(w))
            for (int y : passi(h))
                pezzo("centrale", x, y);
        for (int x : passi(w)) {
            pezzo("a", x, 0);
            pezzo("b", x, h - 100);
        }
        for (int y : passi(h)) {
            pezzo("s", 0, y);
            pezzo("d", w - 100, y);
        }
        pezzo("as", 0, 0);
        pezzo("ad", w - 100, 0);
        pezzo("bs", 0, h - 100);
        pezzo("bd", w - 100, h - 100);
    }

    // A card at width `larga`, clipped to corners of 12 x scale with a 1-pixel black outline.
    void Carta(QPainter& p, const QImage& img, QPointF dove, qreal larga)
    {
        const qreal scala = larga / 100.0;
        const QRectF r(dove, QSizeF(larga, larga * 1.4));
        QPainterPath bordo;
        bordo.addRoundedRect(r, 6 * scala, 6 * scala);
        p.save();
        p.setClipPath(bordo);
        p.drawImage(r, img);
        p.restore();
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bordo);
    }

    void Mazzo(QPainter& p, const QString& mazzo, int alto)
    {
        const QString cartella = QStringLiteral("immagini/carte/") + mazzo;
        p.setPen(Qt::white);
        QFont f(QStringLiteral("Open Sans"));
        f.setPixelSize(16);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QPointF(40, alto + 12), mazzo);
        // Melds: the step between two cards is 0.3 of the card's width.
        const QList<QList<int>> giochi = {{40, 41, 42, 43, 53}, {14, 15, 16, 17, 18}, {11, 24, 37, 2}, {52, 51, 50}};
        const qreal lm = 62, passoMeld = lm * 0.3;
        for (qsizetype g = 0; g < giochi.size(); ++g)
            for (qsizetype i = 0; i < giochi[g].size(); ++i)
                Carta(p,
                      Leggi(cartella + QStringLiteral("/opposto/") + NomeCarta(giochi[g][i]) + QStringLiteral(".jpg")),
                      QPointF(40 + g * (lm + 12), alto + 22 + i * passoMeld), lm);
        // Stock and discard pile.
        Carta(p, Leggi(cartella + QStringLiteral("/retro.png")), QPointF(360, alto + 40), 70);
        Carta(p, Leggi(cartella + QStringLiteral("/opposto/cuori1.jpg")), QPointF(440, alto + 40), 70);
        // The own hand: the step between two cards is a quarter of the card's width.
        const QList<int> mano = {1, 5, 9, 10, 11, 12, 13, 27, 36, 39, 46, 54, 53, 20, 26};
        const qreal lh = 96;
        for (qsizetype i = 0; i < mano.size(); ++i)
            Carta(p, Leggi(cartella + QStringLiteral("/sotto/") + NomeCarta(mano[i]) + QStringLiteral(".jpg")),
                  QPointF(540 + i * lh / 4, alto + 30), lh);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString salva;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--salva") && i + 1 < argc)
            salva = QString::fromLocal8Bit(argv[++i]);
        else if (a == QLatin1String("--cartella") && i + 1 < argc)
            Cartella = QString::fromLocal8Bit(argv[++i]);
    }
    Tavolo t;
    if (!salva.isEmpty()) {
        if (!t.grab().save(salva)) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(salva));
            return 1;
        }
        return 0;
    }
    t.show();
    return app.exec();
}
