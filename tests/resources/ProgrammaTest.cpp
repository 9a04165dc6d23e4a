// The program folder that the build made: every file on the list is there, in its format and at
// its size, and the pictures and sounds are fit for the windows that show and play them.
#include "platform/Cp1252.h"
#include "resources/ElencoProgramma.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QtEndian>

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Holds the built program folder against the tab-separated list kept with the sources. The list is
// read once and shared by the tests; its backslash paths are turned into real ones under the build
// folder. The first test walks the entries and hands each one, by its format, to the check for
// sounds, for texts or for pictures. The other tests take known files and measure their pixels,
// samples or words against thresholds. The tests change nothing on disk and can run in any order.
const QString Programma = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA);
const QString Elenco = QStringLiteral(TESSIMORA_SORGENTI "/resources/programma.tsv");

const QList<VoceProgramma>& Voci()
{
    // Filled by the first call and kept for the whole run, so a failed reading is reported once,
    // in whichever test asked first. ADD_FAILURE does not stop the lambda: the callers still get a
    // list, and must check its size themselves.
    static const QList<VoceProgramma> voci = [] {
        QList<VoceProgramma> v;
        QString errore;
        if (!ElencoProgramma::Leggi(Elenco, v, &errore))
            ADD_FAILURE() << errore.toStdString();
        return v;
    }();
    return voci;
}

QString File(const QString& percorso)
{
    // The parameter is copied first because replace() works in place. "testi\istruzioni.txt"
    // becomes the program folder followed by "/testi/istruzioni.txt".
    return Programma + QLatin1Char('/') + QString(percorso).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QByteArray Bytes(const QString& percorso)
{
    QFile f(File(percorso));
    // A file that cannot be opened looks the same as an empty one. ControllaTesto refuses empty
    // bytes and LeggiWav refuses fewer than 12, so neither passes for a missing file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage Figura(const QString& percorso)
{
    // One pixel layout for every format, so that the pixel tests read an opaque JPEG and a palette
    // GIF alike, with alpha 255 where nothing is transparent.
    return QImage(File(percorso)).convertToFormat(QImage::Format_ARGB32);
}

// Any alpha below 255 counts, half-transparent pixels too, and one such pixel is enough.
bool HaTrasparenti(const QImage& img)
{
    const QImage a = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qAlpha(a.pixel(x, y)) < 255)
                return true;
    return false;
}

struct Wav
{
    int frequenza = 0, canali = 0, bit = 0, formato = 0;
    // Samples in file order, not split by channel. Dividing their number by the rate gives seconds
    // only for mono, which ControllaSuono expects.
    QList<qint16> campioni;
};

// Read by hand from the chunks, as a sound player would, not by our own writer.
bool LeggiWav(const QByteArray& b, Wav& w)
{
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return false;
    // The RIFF length counts what follows its own field, that is the file less 8 bytes: a file of
    // 2044 bytes must say 2036. A cut file, or one with bytes left over at the end, fails here.
    if (qFromLittleEndian<quint32>(b.constData() + 4) != quint32(b.size() - 8))
        return false;
    qsizetype i = 12;
    bool fmt = false;
    while (i + 8 <= b.size()) {
        const QByteArray id = b.mid(i, 4);
        const quint32 lunghezza = qFromLittleEndian<quint32>(b.constData() + i + 4);
        const char* corpo = b.constData() + i + 8;
        // Checked before the body is read, so that a chunk claiming more than the file holds ends
        // the reading instead of running past the buffer.
        if (i + 8 + qsizetype(lunghezza) > b.size())
            return false;
        if (id == "fmt ") {
            w.formato = qFromLittleEndian<quint16>(corpo);
            w.canali = qFromLittleEndian<quint16>(corpo + 2);
            w.frequenza = int(qFromLittleEndian<quint32>(corpo + 4));
            w.bit = qFromLittleEndian<quint16>(corpo + 14);
            fmt = true;
        } else if (id == "data") {
            // A last odd byte is left out: a length of 5 gives the samples at 0 and 2. An empty
            // chunk gives none.
            for (quint32 k = 0; k + 1 < lunghezza; k += 2)
                w.campioni << qFromLittleEndian<qint16>(corpo + k);
        }
        // Chunks start at even offsets, and the padding byte is not in the length: a body of 5
        // bytes moves on by 8 + 5 + 1 = 14. Unknown chunks are stepped over in the same way.
        i += 8 + lunghezza + (lunghezza & 1);
    }
    // The two chunks may come in either order, but both are needed, and at least one sample.
    // ControllaSuono relies on that when it takes the first and the last.
    return fmt && !w.campioni.isEmpty();
}

void ControllaFigura(const VoceProgramma& v)
{
    static const QHash<QString, QByteArray> formatiQt = {
        {QStringLiteral("png"), "png"}, {QStringLiteral("png-alfa"), "png"},        {QStringLiteral("jpg"), "jpeg"},
        {QStringLiteral("gif"), "gif"}, {QStringLiteral("gif-trasparente"), "gif"}, {QStringLiteral("ico"), "ico"},
        {QStringLiteral("cur"), "ico"}, // Qt's icon reader reads cursors too
    };
    QImageReader lettore(File(v.percorso));
    const QByteArray formato = lettore.format(); // what the content says, whatever the name
    const QImage img = lettore.read();
    // An ASSERT in a helper leaves only the helper, so the calling test goes on to the next entry
    // of the list.
    ASSERT_FALSE(img.isNull()) << lettore.errorString().toStdString();
    // A format that is not in the table gives an empty name, which cannot match that of a picture
    // just read, so an unknown format in the list fails here.
    EXPECT_EQ(formato, formatiQt.value(v.formato));
    EXPECT_EQ(img.size(), QSize(v.larghezza, v.altezza));
    const QByteArray b = Bytes(v.percorso);
    if (v.formato.startsWith(QLatin1String("gif"))) {
        EXPECT_TRUE(b.startsWith("GIF89a")) << "a real GIF, not another format renamed";
        // Works both ways: a plain GIF with a single transparent pixel fails, and so does a
        // transparent one without any.
        EXPECT_EQ(HaTrasparenti(img), v.formato == QLatin1String("gif-trasparente"));
    } else if (v.formato == QLatin1String("png")) {
        // Asked of the picture as it was read; after Figura's conversion every picture would have
        // an alpha channel.
        EXPECT_FALSE(img.hasAlphaChannel());
    } else if (v.formato == QLatin1String("png-alfa")) {
        EXPECT_TRUE(img.hasAlphaChannel());
        // An alpha channel can be opaque all over, so a pixel that uses it is wanted as well.
        EXPECT_TRUE(HaTrasparenti(img));
    } else if (v.formato == QLatin1String("jpg")) {
        EXPECT_TRUE(b.startsWith("\xFF\xD8\xFF"));
    } else if (v.formato == QLatin1String("cur")) {
        // 22 bytes are the 6 of the header and the 16 of the first directory entry. The type is at
        // offset 2, and that entry's hot spot at 10 and 12.
        ASSERT_GE(b.size(), 22);
        EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 2), 2) << "a cursor, not an icon";
        const int x = qFromLittleEndian<quint16>(b.constData() + 10);
        const int y = qFromLittleEndian<quint16>(b.constData() + 12);
        // The hot spot is where the list says, on the drawn tip of the pointer.
        const auto m = QRegularExpression(QStringLiteral("hot spot [^(]*\\((\\d+), (\\d+)\\)")).match(v.contenuto);
        // The pattern skips any words between "hot spot" and the first bracket, then takes the two
        // numbers, which must be parted by a comma and one space.
        ASSERT_TRUE(m.hasMatch()) << "the list gives the hot spot";
        EXPECT_EQ(QPoint(x, y), QPoint(m.captured(1).toInt(), m.captured(2).toInt()));
        const QImage a = img.convertToFormat(QImage::Format_ARGB32);
        // One pixel of tolerance on each side. Neighbours outside the picture are skipped, so a
        // hot spot at (0, 0) looks at four pixels instead of nine.
        bool vicino = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (a.rect().contains(x + dx, y + dy) && qAlpha(a.pixel(x + dx, y + dy)) > 128)
                    vicino = true;
        EXPECT_TRUE(vicino) << "the hot spot lies on the pointer's outline";
    }
}

void ControllaSuono(const VoceProgramma& v)
{
    Wav w;
    ASSERT_TRUE(LeggiWav(Bytes(v.percorso), w));
    // Format 1 is uncompressed PCM; only then are the bytes that LeggiWav collected really
    // samples.
    EXPECT_EQ(w.formato, 1);
    EXPECT_EQ(w.canali, 1);
    EXPECT_EQ(w.bit, 16);
    EXPECT_TRUE(w.frequenza == 22050 || w.frequenza == 44100) << w.frequenza;
    // At 22050 Hz the limits below mean from 662 to 33075 samples. The division is in floating
    // point, so a rate of 0, which the EXPECT above lets through, gives infinity and fails the
    // upper limit.
    const double secondi = double(w.campioni.size()) / w.frequenza;
    EXPECT_GE(secondi, 0.03);
    EXPECT_LE(secondi, 1.5) << "short sounds: a new one replaces the one playing";
    // The loudest sample on either side of zero, widened to int because 32768 does not fit in 16
    // bits. It must lie between 4096 and 32110.
    int picco = 0;
    for (qint16 c : w.campioni)
        picco = std::max(picco, std::abs(int(c)));
    EXPECT_GT(picco, 32767 / 8) << "audible";
    EXPECT_LT(picco, 32767 * 98 / 100) << "not clipped";
    // 330 is about a hundredth of full scale.
    EXPECT_LT(std::abs(int(w.campioni.front())), 330) << "starts without a click";
    EXPECT_LT(std::abs(int(w.campioni.back())), 330) << "ends without a click";
}

void ControllaTesto(const VoceProgramma& v)
{
    const QByteArray b = Bytes(v.percorso);
    ASSERT_FALSE(b.isEmpty());
    // Looks from both sides: an LF needs a CR before it and a CR needs an LF after it. The ASSERT
    // stops at the first wrong byte, so a file with the wrong line ends gives one message and not
    // one for each line.
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] == '\n') {
            ASSERT_TRUE(i > 0 && b[i - 1] == '\r') << "line ends are CR LF, at byte " << i;
        }
        if (b[i] == '\r') {
            ASSERT_TRUE(i + 1 < b.size() && b[i + 1] == '\n') << "no lone CR, at byte " << i;
        }
    }
    EXPECT_TRUE(b.endsWith("\r\n"));
    // Windows-1252, not UTF-8: "è", "à" and "ù" are one byte each.
    EXPECT_FALSE(b.contains("\xC3\xA8") || b.contains("\xC3\xA0") || b.contains("\xC3\xB9"));
}

TEST(CartellaProgramma, OgniFileDellElencoCiStaNelSuoFormatoEAllaSuaMisura)
{
    // Without this a list read as empty would let the loop below pass with nothing checked.
    ASSERT_GT(Voci().size(), 400);
    QSet<QString> visti;
    for (const VoceProgramma& v : Voci()) {
        SCOPED_TRACE(v.percorso.toStdString());
        // Compared in lower case, since two paths that differ only in case are one file on a
        // system that ignores it.
        EXPECT_FALSE(visti.contains(v.percorso.toLower())) << "listed twice";
        visti.insert(v.percorso.toLower());
        // Here the ASSERT is in the test itself: the first missing file ends the whole walk.
        ASSERT_TRUE(QFile::exists(File(v.percorso)));
        if (v.formato == QLatin1String("wav"))
            ControllaSuono(v);
        else if (v.formato == QLatin1String("testo"))
            ControllaTesto(v);
        else
            ControllaFigura(v);
    }
}

// ---- Cards -------------------------------------------------------------------------------------

const QStringList Mazzi = {QStringLiteral("standard"), QStringLiteral("generiche"), QStringLiteral("speciali")};

// The order counts: 13 cards a suit, so 0 to 25 are hearts and diamonds, 26 to 51 the black suits,
// 52 the black joker and 53 the red one. The strip test tells the colours by these positions.
QStringList NomiCarte()
{
    QStringList nomi;
    for (const char* seme : {"cuori", "quadri", "fiori", "picche"})
        for (const char* valore : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
            nomi << QString::fromLatin1(seme) + QString::fromLatin1(valore);
    return nomi << QStringLiteral("jollynero") << QStringLiteral("jollyrosso");
}

QString Carta(const QString& mazzo, const QString& vista, const QString& nome)
{
    return QStringLiteral("immagini\\carte\\%1\\%2\\%3.jpg").arg(mazzo, vista, nome);
}

bool Rosso(QRgb c)
{
    return qRed(c) > 120 && qGreen(c) < 90 && qBlue(c) < 110;
}

bool Inchiostro(QRgb c)
{
    return qGray(c) < 150;
}

// What shows of a card under its neighbours: the top strip in the table view (melds), the left
// strip in the own-hand view (the hand).
QRect Striscia(const QString& vista)
{
    return vista == QLatin1String("opposto") ? QRect(0, 0, 100, 30) : QRect(0, 0, 24, 140);
}

// Mean difference for each colour channel over the rectangle, from 0 for equal pictures to 255 for
// black against white. Both pictures must cover the whole rectangle.
double Differenza(const QImage& a, const QImage& b, const QRect& r)
{
    double somma = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            somma += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return somma / (3.0 * r.width() * r.height());
}

TEST(Carte, LaStrisciaCheRestaScopertaBastaARiconoscereLaCarta)
{
    const QStringList nomi = NomiCarte();
    for (const QString& mazzo : Mazzi) {
        for (const QString& vista : {QStringLiteral("opposto"), QStringLiteral("sotto")}) {
            SCOPED_TRACE((mazzo + QLatin1Char(' ') + vista).toStdString());
            const QRect r = Striscia(vista);
            QList<QImage> carte;
            for (const QString& n : nomi)
                carte << Figura(Carta(mazzo, vista, n));
            for (qsizetype i = 0; i < carte.size(); ++i) {
                // Must come before the pixel loops, which read up to the edges of the strip. The
                // earlier cards compared further down have already passed it.
                ASSERT_EQ(carte[i].size(), QSize(100, 140)) << nomi[i].toStdString();
                int inchiostro = 0, rosso = 0;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x) {
                        inchiostro += Inchiostro(carte[i].pixel(x, y)) || Rosso(carte[i].pixel(x, y));
                        rosso += Rosso(carte[i].pixel(x, y));
                    }
                const bool cartaRossa = i < 26 || i == 53;
                // The top strip has 3000 pixels and the left one 3360, so more than 120 or 134
                // must be inked, and for red cards more than 60 or 67 must be red.
                EXPECT_GT(inchiostro, r.width() * r.height() / 25)
                    << nomi[i].toStdString() << ": rank and suit printed";
                if (cartaRossa)
                    EXPECT_GT(rosso, r.width() * r.height() / 50) << nomi[i].toStdString() << ": printed in red";
                else
                    EXPECT_LT(rosso, 4) << nomi[i].toStdString() << ": printed in black";
                // Each pair once. In the left strip a mean of 2.0 takes about 27 pixels that are
                // black on one card and white on the other.
                for (qsizetype j = 0; j < i; ++j)
                    EXPECT_GT(Differenza(carte[i], carte[j], r), 2.0)
                        << nomi[i].toStdString() << " and " << nomi[j].toStdString() << " look alike in the strip";
            }
        }
    }
}

TEST(Carte, FacceBiancheDorsiConGliAngoliTrasparentiMazziDiversi)
{
    for (const QString& mazzo : Mazzi) {
        SCOPED_TRACE(mazzo.toStdString());
        const QImage retro = Figura(QStringLiteral("immagini\\carte\\%1\\retro.png").arg(mazzo));
        // Opposite corners are clear while the centre and the middle of the top edge are solid, so
        // only the corners are cut away.
        EXPECT_EQ(qAlpha(retro.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(retro.pixel(99, 139)), 0);
        EXPECT_EQ(qAlpha(retro.pixel(50, 70)), 255);
        EXPECT_EQ(qAlpha(retro.pixel(50, 1)), 255);
        for (const QString& n : NomiCarte()) {
            const QImage f = Figura(Carta(mazzo, QStringLiteral("opposto"), n));
            EXPECT_GT(qGray(f.pixel(10, 70)), 225) << n.toStdString() << ": a light card";
            EXPECT_LT(qGray(f.pixel(50, 0)), 200) << n.toStdString() << ": an outline along the edge";
        }
    }
    // The same card of two decks is drawn differently, and so is the back.
    for (const QString& n : {QStringLiteral("cuori7"), QStringLiteral("piccheK"), QStringLiteral("jollyrosso")})
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < a; ++b)
                EXPECT_GT(Differenza(Figura(Carta(Mazzi[a], QStringLiteral("sotto"), n)),
                                     Figura(Carta(Mazzi[b], QStringLiteral("sotto"), n)), QRect(0, 0, 100, 140)),
                          3.0)
                    << n.toStdString() << " of " << Mazzi[a].toStdString() << " and " << Mazzi[b].toStdString();
}

// ---- Table -------------------------------------------------------------------------------------

// Mean step between two columns (or rows) of pixels.
double Salto(const QImage& a, int colonnaA, const QImage& b, int colonnaB, bool righe)
{
    // With "righe" the two numbers are rows and i runs along them; otherwise they are columns and
    // i runs down. 100 pixels of three channels make the 300 of the division.
    double somma = 0;
    for (int i = 0; i < 100; ++i) {
        const QRgb p = righe ? a.pixel(i, colonnaA) : a.pixel(colonnaA, i);
        const QRgb q = righe ? b.pixel(i, colonnaB) : b.pixel(colonnaB, i);
        somma += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
    return somma / 300.0;
}

TEST(Panno, IPezziSiAccostanoSenzaCucitureAncheFuoriPasso)
{
    QHash<QString, QImage> pezzi;
    for (const char* n : {"as", "ad", "bs", "bd", "a", "b", "s", "d", "centrale"})
        pezzi.insert(QString::fromLatin1(n), Figura(QStringLiteral("immagini\\%1.gif").arg(QString::fromLatin1(n))));
    // The roughness of the cloth itself: the step between neighbouring columns inside a piece.
    double ruvidezza = 0;
    // The roughest of 80 steps is kept, not their mean, and it serves as the measure for joints
    // between rows too.
    for (int x = 10; x < 90; ++x)
        ruvidezza = std::max(
            ruvidezza, Salto(pezzi[QStringLiteral("centrale")], x, pezzi[QStringLiteral("centrale")], x + 1, false));
    // A roughness of 4 allows a step of 7; the added 1.0 leaves some room even on a perfectly even
    // cloth.
    const double ammesso = ruvidezza * 1.5 + 1.0;
    const struct
    {
        const char *primo, *secondo;
        bool sotto; // the second lies under the first, else to its right
    } giunti[] = {
        {"as", "a", false},
        {"a", "a", false},
        {"a", "ad", false},
        {"s", "centrale", false},
        {"centrale", "centrale", false},
        {"centrale", "d", false},
        {"bs", "b", false},
        {"b", "b", false},
        {"b", "bd", false},
        {"as", "s", true},
        {"s", "s", true},
        {"s", "bs", true},
        {"a", "centrale", true},
        {"centrale", "centrale", true},
        {"centrale", "b", true},
        {"ad", "d", true},
        {"d", "d", true},
        {"d", "bd", true},
    };
    for (const auto& g : giunti) {
        // All the names in the table are already in the hash, so these lookups insert nothing and
        // the first reference stays valid after the second.
        const QImage& a = pezzi[QString::fromLatin1(g.primo)];
        const QImage& b = pezzi[QString::fromLatin1(g.secondo)];
        EXPECT_LE(Salto(a, 99, b, 0, g.sotto), ammesso) << g.primo << " then " << g.secondo;
        // The closing square of a run lies at any offset over the previous one of the same run.
        if (qstrcmp(g.primo, g.secondo) != 0)
            continue;
        for (int k : {17, 50, 83})
            EXPECT_LE(Salto(a, k, b, 0, g.sotto), ammesso) << g.primo << " cut at " << k;
    }
}

TEST(Posto, LaFinestraDellAvatarETrasparenteLaTarghettaChiara)
{
    const QImage posto = Figura(QStringLiteral("immagini\\posto.png"));
    // The four corners and the middle of a window 92 pixels square, from (21, 12) to (112, 103).
    for (const QPoint& q : {QPoint(21, 12), QPoint(112, 12), QPoint(21, 103), QPoint(112, 103), QPoint(67, 58)})
        EXPECT_EQ(qAlpha(posto.pixel(q)), 0) << q.x() << "," << q.y();
    EXPECT_EQ(qAlpha(posto.pixel(10, 50)), 255) << "frame";
    EXPECT_EQ(qAlpha(posto.pixel(125, 50)), 255) << "frame";
    const QRgb targhetta = posto.pixel(69, 140);
    EXPECT_EQ(qAlpha(targhetta), 255);
    EXPECT_GT(qGray(targhetta), 200) << "black names must read on the plate";
}

TEST(Suoni, OgniSuonoEDiversoDagliAltri)
{
    QList<QByteArray> suoni;
    QStringList nomi;
    for (const VoceProgramma& v : Voci())
        if (v.formato == QLatin1String("wav")) {
            // 44 bytes are the RIFF header, a 16-byte "fmt " chunk and the head of "data" when
            // nothing stands between them. Leaving them out compares the samples, so two files
            // that differ only in the header count as the same sound.
            suoni << Bytes(v.percorso).mid(44);
            nomi << v.percorso;
        }
    ASSERT_GE(suoni.size(), 7);
    for (qsizetype i = 0; i < suoni.size(); ++i)
        for (qsizetype j = 0; j < i; ++j)
            EXPECT_NE(suoni[i], suoni[j]) << nomi[i].toStdString() << " and " << nomi[j].toStdString();
}

// ---- Texts -------------------------------------------------------------------------------------

QString Testo(const QString& percorso)
{
    return Cp1252::Decodifica(Bytes(percorso));
}

TEST(Testi, IstruzioniInPagineSeparateDaBreak)
{
    const QStringList righe = Testo(QStringLiteral("testi\\istruzioni.txt")).split(QStringLiteral("\r\n"));
    // Starts with one open page, and each [BREAK] opens another. Text closed by a final [BREAK]
    // therefore leaves one empty page at the end, which is why the count below takes one off.
    QStringList pagine{QString()};
    for (const QString& r : righe) {
        if (r == QLatin1String("[BREAK]"))
            pagine << QString();
        else
            pagine.back() += r;
    }
    // Every page the windows show closes with [BREAK], and there are at most 21.
    ASSERT_GE(pagine.size(), 4);
    EXPECT_LE(pagine.size() - 1, 21);
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(pagine[i].size(), 200) << "page " << i;
    // Text after the last [BREAK] would land here, on a page that is never closed.
    EXPECT_TRUE(pagine.back().isEmpty());
}

TEST(Testi, TestiErroriInRecordDiTreCampi)
{
    const QStringList righe =
        Testo(QStringLiteral("testi\\testierrori.txt")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(righe.isEmpty());
    // Digits, digits and a quoted text that is not empty and has no quotes inside, with no spaces
    // around the commas. No sign can match, so only the upper limits need checking below.
    static const QRegularExpression record(QStringLiteral("^(\\d+),(\\d+),\"([^\"]+)\"$"));
    QSet<QPair<int, int>> coppie;
    for (const QString& r : righe) {
        const auto m = record.match(r);
        ASSERT_TRUE(m.hasMatch()) << r.toStdString();
        const int azione = m.captured(1).toInt(), codice = m.captured(2).toInt();
        EXPECT_LE(azione, 255);
        EXPECT_LE(codice, 255);
        // The two numbers together are the key: the same second number may return under another
        // first one.
        EXPECT_FALSE(coppie.contains({azione, codice})) << r.toStdString();
        coppie.insert({azione, codice});
    }
}

TEST(Testi, LeParoleNascosteNonToccanoTestiInnocenti)
{
    // The chat hides a word wherever it occurs, inside longer words too: no entry may hide part
    // of an ordinary word of the program's own texts.
    QStringList parole;
    for (const QString& r : Testo(QStringLiteral("testi\\parolacce.txt")).split(QStringLiteral("\r\n")))
        for (const QString& campo : r.split(QLatin1Char(',')))
            if (!campo.trimmed().isEmpty())
                parole << campo.trimmed();
    // Blank fields were dropped above because every text contains the empty string; this makes
    // sure that there are words left to try.
    ASSERT_GE(parole.size(), 5);
    const QString innocenti = Testo(QStringLiteral("testi\\istruzioni.txt")) + Testo(QStringLiteral("testi\\ita.ini")) +
                              Testo(QStringLiteral("testi\\testierrori.txt"));
    for (const QString& p : parole)
        EXPECT_FALSE(innocenti.contains(p, Qt::CaseInsensitive)) << p.toStdString();
}

} // namespace
