/*
 * Turns a QImage into the bytes of a single-frame GIF file held in memory. Codifica counts the
 * colours of the opaque pixels, has Tavolozza reduce them to a palette, maps each pixel to a
 * palette index and then writes the header, palette, optional transparency block and image data in
 * the order the format fixes. Lzw compresses the indices and passes codes of growing width to a
 * ScrittoreBit, which packs them into sub-blocks. The functions share no global state, and colours
 * are sorted before the reduction so that equal images give equal bytes.
 */
#include "resources/CodificaGif.h"

#include "resources/ByteLittleEndian.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <array>

namespace CodificaGif {

namespace {

// One histogram entry. The pixel count weighs the colour both when a box is cut and when its mean
// is taken.
struct Colore
{
    QRgb rgb;
    qint64 quanti;
};

int Canale(QRgb c, int asse)
{
    return asse == 0 ? qRed(c) : asse == 1 ? qGreen(c) : qBlue(c);
}

// Median cut over the histogram: split the box with the widest channel range at the median of
// that channel, weighted by pixel count, until there are `massimo` boxes; each box gives its
// weighted mean. Deterministic: ties sort by colour value.
QList<QRgb> Tavolozza(QList<Colore> colori, int massimo)
{
    // Few enough colours are kept exactly, in the order given. This also takes the empty list, so
    // every box below holds at least one colour.
    if (colori.size() <= massimo) {
        QList<QRgb> esatti;
        for (const Colore& c : colori)
            esatti << c.rgb;
        return esatti;
    }
    // A box is a range of positions in `colori`. The ranges are contiguous and disjoint, so
    // sorting inside one leaves the others intact.
    struct Scatola
    {
        qsizetype da, a; // [da, a)
    };
    QList<Scatola> scatole{{0, colori.size()}};
    auto ampiezza = [&](const Scatola& s, int* asseMigliore) {
        int migliore = -1;
        for (int asse = 0; asse < 3; ++asse) {
            int minimo = 255, massimoC = 0;
            for (qsizetype i = s.da; i < s.a; ++i) {
                const int v = Canale(colori[i].rgb, asse);
                minimo = std::min(minimo, v);
                massimoC = std::max(massimoC, v);
            }
            // The strict comparison settles ties in the order red, green, blue.
            if (massimoC - minimo > migliore) {
                migliore = massimoC - minimo;
                *asseMigliore = asse;
            }
        }
        return migliore;
    };
    while (scatole.size() < massimo) {
        int scelta = -1, asseScelto = 0, migliore = 0;
        for (int i = 0; i < scatole.size(); ++i) {
            // A box with a single colour cannot be cut, since each half must keep at least one.
            if (scatole[i].a - scatole[i].da < 2)
                continue;
            int asse = 0;
            const int a = ampiezza(scatole[i], &asse);
            if (a > migliore) {
                migliore = a;
                scelta = i;
                asseScelto = asse;
            }
        }
        if (scelta < 0)
            break;
        Scatola s = scatole[scelta];
        std::sort(colori.begin() + s.da, colori.begin() + s.a, [&](const Colore& x, const Colore& y) {
            const int vx = Canale(x.rgb, asseScelto), vy = Canale(y.rgb, asseScelto);
            return vx != vy ? vx < vy : x.rgb < y.rgb;
        });
        qint64 totale = 0;
        for (qsizetype i = s.da; i < s.a; ++i)
            totale += colori[i].quanti;
        qint64 somma = 0;
        qsizetype taglio = s.da + 1;
        // Stopping before the last colour keeps the right half non-empty. With counts 5, 1, 1 the
        // total is 7 and the first colour already reaches half (10 >= 7), so the cut falls after
        // it; with 1, 1, 5 the loop runs out and the cut falls before the last.
        for (qsizetype i = s.da; i < s.a - 1; ++i) {
            somma += colori[i].quanti;
            taglio = i + 1;
            if (2 * somma >= totale)
                break;
        }
        scatole[scelta] = {s.da, taglio};
        scatole.insert(scelta + 1, {taglio, s.a});
    }
    QList<QRgb> tavolozza;
    for (const Scatola& s : scatole) {
        double r = 0, g = 0, b = 0, n = 0;
        for (qsizetype i = s.da; i < s.a; ++i) {
            const double q = double(colori[i].quanti);
            r += qRed(colori[i].rgb) * q;
            g += qGreen(colori[i].rgb) * q;
            b += qBlue(colori[i].rgb) * q;
            n += q;
        }
        // Adding 0.5 rounds to nearest: three pixels of red 10 and one of red 20 give 12.5, stored
        // as 13.
        tavolozza << qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5));
    }
    return tavolozza;
}

// Linear search for the palette entry at the smallest weighted squared distance, with green
// weighing most and blue least. On a tie the lowest index wins. The largest possible distance, 9 *
// 255 * 255, fits easily in an int.
int Vicino(const QList<QRgb>& tavolozza, QRgb c)
{
    int migliore = 0;
    int distanza = INT_MAX;
    for (int i = 0; i < tavolozza.size(); ++i) {
        const int dr = qRed(c) - qRed(tavolozza[i]);
        const int dg = qGreen(c) - qGreen(tavolozza[i]);
        const int db = qBlue(c) - qBlue(tavolozza[i]);
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < distanza) {
            distanza = d;
            migliore = i;
        }
    }
    return migliore;
}

// Codes are packed from the least significant bit, in sub-blocks of at most 255 bytes.
class ScrittoreBit
{
public:
    void Scrivi(int codice, int bit)
    {
        // At most 7 bits are left over from the previous call and a code has at most 12, so 32
        // bits are enough. Codes 4, 1, 5 of 3 bits each build 0x14C: byte 0x4C goes out and one
        // bit, 1, stays behind.
        accumulo_ |= quint32(codice) << quanti_;
        quanti_ += bit;
        while (quanti_ >= 8) {
            byte_.append(char(accumulo_ & 0xFF));
            accumulo_ >>= 8;
            quanti_ -= 8;
        }
    }
    QByteArray Blocchi()
    {
        // The last partial byte is padded with zero bits. Call this once, after the last code,
        // because it breaks the bit stream at a byte boundary.
        if (quanti_ > 0)
            byte_.append(char(accumulo_ & 0xFF));
        quanti_ = 0;
        accumulo_ = 0;
        QByteArray uscita;
        for (qsizetype i = 0; i < byte_.size(); i += 255) {
            const qsizetype n = std::min<qsizetype>(255, byte_.size() - i);
            uscita.append(char(n));
            uscita.append(byte_.mid(i, n));
        }
        // A sub-block of length zero ends the image data.
        uscita.append(char(0));
        return uscita;
    }

private:
    QByteArray byte_;
    quint32 accumulo_ = 0;
    int quanti_ = 0;
};

// LZW of the format: codes grow from minimo + 1 bits to 12; when the table is full a clear code
// starts it again.
QByteArray Lzw(const QByteArray& indici, int minimo)
{
    const int pulisci = 1 << minimo;
    const int fine = pulisci + 1;
    constexpr int codiceMassimo = 4095;
    ScrittoreBit uscita;
    int prossimo = fine + 1;
    int bit = minimo + 1;
    int limite = 1 << bit;
    auto emetti = [&](int codice) {
        uscita.Scrivi(codice, bit);
        // The width grows after the code is written, when the next free number no longer fits. A
        // decoder builds its table one entry behind, so this is the moment it widens too. With
        // minimo 2 the codes start at 3 bits, and the code written while prossimo is 8 is the last
        // of that width.
        if (prossimo >= limite && bit < 12) {
            ++bit;
            limite = 1 << bit;
        }
    };
    auto azzera = [&] {
        prossimo = fine + 1;
        bit = minimo + 1;
        limite = 1 << bit;
    };
    QHash<quint32, int> tabella;
    emetti(pulisci);
    // Needs at least one index; Codifica guarantees it by refusing empty images.
    int corrente = quint8(indici[0]);
    for (qsizetype i = 1; i < indici.size(); ++i) {
        const int pixel = quint8(indici[i]);
        // The known prefix code and the next pixel make a unique key, as the pixel takes exactly
        // the low 8 bits.
        const quint32 chiave = (quint32(corrente) << 8) | quint32(pixel);
        const auto trovato = tabella.constFind(chiave);
        if (trovato != tabella.cend()) {
            corrente = trovato.value();
            continue;
        }
        emetti(corrente);
        corrente = pixel;
        // The clear code must go out at the current width, before azzera shrinks it, or the
        // decoder would misread it. The pending pixel carries over as the start of the next
        // string.
        if (prossimo >= codiceMassimo) {
            emetti(pulisci);
            azzera();
            tabella.clear();
        } else {
            tabella.insert(chiave, prossimo++);
        }
    }
    emetti(corrente);
    emetti(fine);
    return uscita.Blocchi();
}

} // namespace

QByteArray Codifica(const QImage& immagine, bool trasparenza)
{
    // Unpremultiplied pixels are needed here: the colours are read as they are and the alpha is
    // then overwritten.
    const QImage img = immagine.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    // The format stores width and height in 16 bits. An empty result signals failure.
    if (w <= 0 || h <= 0 || w > 65535 || h > 65535)
        return {};

    QHash<QRgb, qint64> istogramma;
    bool haTrasparenti = false;
    for (int y = 0; y < h; ++y) {
        const QRgb* riga = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (trasparenza && qAlpha(riga[x]) < 128)
                haTrasparenti = true;
            else
                ++istogramma[riga[x] | 0xFF000000u];
        }
    }
    QList<Colore> colori;
    for (auto it = istogramma.cbegin(); it != istogramma.cend(); ++it)
        colori << Colore{it.key(), it.value()};
    // QHash iterates in no fixed order; without this sort the palette order could change from run
    // to run.
    std::sort(colori.begin(), colori.end(), [](const Colore& a, const Colore& b) { return a.rgb < b.rgb; });
    const bool conTrasparente = trasparenza && haTrasparenti;
    QList<QRgb> tavolozza = Tavolozza(colori, conTrasparente ? 255 : 256);
    // Happens when every pixel is transparent.
    if (tavolozza.isEmpty())
        tavolozza << qRgb(0, 0, 0);
    // Taken before the extra entry is appended, so it is that entry's index. The limit of 255
    // colours above keeps it within a byte.
    const int indiceTrasparente = conTrasparente ? int(tavolozza.size()) : -1;
    if (conTrasparente)
        tavolozza << qRgb(0, 0, 0);

    int bitTavolozza = 1;
    // The palette size in the file is a power of two: 5 colours need 3 bits, hence 8 entries, the
    // last three filled with black below.
    while ((1 << bitTavolozza) < tavolozza.size())
        ++bitTavolozza;
    // The format asks for a minimum code size of 2 even with a two-colour palette.
    const int minimo = std::max(2, bitTavolozza);

    QHash<QRgb, int> mappa;
    // The transparent entry is left out, since it is stored as black and real black pixels would
    // otherwise become transparent.
    for (int i = 0; i < (conTrasparente ? indiceTrasparente : int(tavolozza.size())); ++i)
        mappa.insert(tavolozza[i] | 0xFF000000u, i);
    QByteArray indici;
    indici.reserve(qsizetype(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* riga = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (conTrasparente && qAlpha(riga[x]) < 128) {
                indici.append(char(indiceTrasparente));
                continue;
            }
            const QRgb c = riga[x] | 0xFF000000u;
            auto it = mappa.constFind(c);
            // The nearest entry is searched once for each distinct colour and then remembered in
            // the map.
            if (it == mappa.cend())
                it = mappa.insert(c, Vicino(conTrasparente ? tavolozza.first(indiceTrasparente) : tavolozza, c));
            indici.append(char(it.value()));
        }
    }

    QByteArray gif("GIF89a");
    ByteLittleEndian::Aggiungi16(gif, w);
    ByteLittleEndian::Aggiungi16(gif, h);
    gif.append(char(0x80 | 0x70 | (bitTavolozza - 1))); // global palette, 8-bit colour resolution
    gif.append(char(0));                                // background colour
    gif.append(char(0));                                // square pixels
    for (int i = 0; i < (1 << bitTavolozza); ++i) {
        const QRgb c = i < tavolozza.size() ? tavolozza[i] : qRgb(0, 0, 0);
        gif.append(char(qRed(c)));
        gif.append(char(qGreen(c)));
        gif.append(char(qBlue(c)));
    }
    if (conTrasparente) {
        // Graphic control extension: 4 data bytes, the flag that enables transparency, a zero
        // delay, the transparent index and the terminator. It has to precede the image it applies
        // to.
        const char controllo[] = {0x21, char(0xF9), 4, 1, 0, 0, char(indiceTrasparente), 0};
        gif.append(controllo, sizeof controllo);
    }
    gif.append(char(0x2C));
    ByteLittleEndian::Aggiungi16(gif, 0);
    ByteLittleEndian::Aggiungi16(gif, 0);
    ByteLittleEndian::Aggiungi16(gif, w);
    ByteLittleEndian::Aggiungi16(gif, h);
    gif.append(char(0)); // no local palette, not interlaced
    gif.append(char(minimo));
    gif.append(Lzw(indici, minimo));
    gif.append(char(0x3B));
    return gif;
}

} // namespace CodificaGif
