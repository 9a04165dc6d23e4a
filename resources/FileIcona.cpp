#include "resources/FileIcona.h"

#include "resources/ByteLittleEndian.h"

namespace FileIcona {

namespace {

using ByteLittleEndian::Aggiungi16;
using ByteLittleEndian::Aggiungi32;

// The picture as the format stores it: a bitmap header with twice the height (colour and mask),
// BGRA rows bottom up, then the mask rows bottom up, each padded to 32 bits; 1 in the mask is
// transparent.
QByteArray Bitmap(const QImage& immagine)
{
    const QImage img = immagine.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    const int rigaMaschera = ((w + 31) / 32) * 4;
    QByteArray b;
    Aggiungi32(b, 40);
    Aggiungi32(b, quint32(w));
    Aggiungi32(b, quint32(2 * h));
    Aggiungi16(b, 1);
    Aggiungi16(b, 32);
    Aggiungi32(b, 0);
    Aggiungi32(b, quint32(w * h * 4 + rigaMaschera * h));
    Aggiungi32(b, 0);
    Aggiungi32(b, 0);
    Aggiungi32(b, 0);
    Aggiungi32(b, 0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* riga = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            Aggiungi32(b, riga[x]); // ARGB32 in little endian is B, G, R, A
    }
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* riga = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        QByteArray maschera(rigaMaschera, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(riga[x]) < 128)
                maschera[x / 8] = char(quint8(maschera[x / 8]) | (0x80 >> (x % 8)));
        b.append(maschera);
    }
    return b;
}

QByteArray File(quint16 tipo, const QList<QImage>& immagini, const QList<QPoint>& punti)
{
    QByteArray f;
    Aggiungi16(f, 0);
    Aggiungi16(f, tipo);
    Aggiungi16(f, quint16(immagini.size()));
    QList<QByteArray> corpi;
    for (const QImage& i : immagini)
        corpi << Bitmap(i);
    quint32 posizione = 6 + 16 * quint32(immagini.size());
    for (qsizetype n = 0; n < immagini.size(); ++n) {
        const QImage& i = immagini[n];
        f.append(char(i.width() >= 256 ? 0 : i.width()));
        f.append(char(i.height() >= 256 ? 0 : i.height()));
        f.append(char(0)); // no palette
        f.append(char(0));
        if (tipo == 2) { // a cursor keeps its hot spot where an icon keeps planes and depth
            Aggiungi16(f, quint16(punti[n].x()));
            Aggiungi16(f, quint16(punti[n].y()));
        } else {
            Aggiungi16(f, 1);
            Aggiungi16(f, 32);
        }
        Aggiungi32(f, quint32(corpi[n].size()));
        Aggiungi32(f, posizione);
        posizione += quint32(corpi[n].size());
    }
    for (const QByteArray& c : corpi)
        f.append(c);
    return f;
}

} // namespace

QByteArray Icona(const QList<QImage>& immagini)
{
    return File(1, immagini, {});
}

QByteArray Cursore(const QImage& immagine, QPoint punto)
{
    return File(2, {immagine}, {punto});
}

} // namespace FileIcona
