/*
 * Checks the bytes of cursor, icon and WAV files at their fixed offsets. The pictures are also
 * decoded through Qt, so a header that looks right but points at the wrong data still fails. The
 * numbers are read as little-endian, as these formats store them.
 */
#include "resources/FileIcona.h"

#include "resources/FileWav.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A red diagonal on a transparent ground with a blue top right corner. The lack of symmetry
// exposes a picture stored upside down or mirrored, and the two colours expose swapped red and
// blue.
QImage Prova(int lato)
{
    QImage img(lato, lato, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int i = 0; i < lato; ++i)
        img.setPixel(i, i, qRgba(255, 0, 0, 255));
    img.setPixel(lato - 1, 0, qRgba(0, 0, 255, 255));
    return img;
}

QImage Leggi(const QByteArray& dati, const char* formato)
{
    QBuffer b;
    b.setData(dati);
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b, formato);
    return r.read().convertToFormat(QImage::Format_ARGB32);
}

// There is no bounds check, so i + 2 must not pass the end of the array.
quint16 U16(const QByteArray& b, int i)
{
    return qFromLittleEndian<quint16>(b.constData() + i);
}

quint32 U32(const QByteArray& b, int i)
{
    return qFromLittleEndian<quint32>(b.constData() + i);
}

TEST(Cursore, IlPuntoAttivoStaDoveLoLeggeWindowsEQtNeLeggeLaFigura)
{
    const QByteArray cur = FileIcona::Cursore(Prova(32), QPoint(9, 1));
    // Header: reserved 0, type 2 (cursor), one picture; the entry holds the hot spot.
    EXPECT_EQ(U16(cur, 0), 0);
    EXPECT_EQ(U16(cur, 2), 2);
    EXPECT_EQ(U16(cur, 4), 1);
    EXPECT_EQ(quint8(cur[6]), 32);
    EXPECT_EQ(U16(cur, 10), 9);
    EXPECT_EQ(U16(cur, 12), 1);
    // The picture starts after the 6-byte header and one 16-byte entry, 6 + 16 = 22, and its
    // length is the rest of the file.
    EXPECT_EQ(U32(cur, 18), 22u);
    EXPECT_EQ(U32(cur, 14), quint32(cur.size()) - 22);
    const QImage letta = Leggi(cur, "cur");
    ASSERT_EQ(letta.size(), QSize(32, 32));
    EXPECT_EQ(letta.pixel(3, 3), qRgba(255, 0, 0, 255));
    EXPECT_EQ(letta.pixel(31, 0), qRgba(0, 0, 255, 255));
    EXPECT_EQ(qAlpha(letta.pixel(5, 20)), 0);
}

TEST(Icona, OgniMisuraSiLeggeConLaSuaTrasparenza)
{
    const QByteArray ico = FileIcona::Icona({Prova(32), Prova(16)});
    EXPECT_EQ(U16(ico, 2), 1);
    EXPECT_EQ(U16(ico, 4), 2);
    EXPECT_EQ(quint8(ico[6]), 32);
    // The second entry starts at 6 + 16 = 22, so the entries keep the order of the list.
    EXPECT_EQ(quint8(ico[22]), 16);
    QBuffer b;
    b.setData(ico);
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b, "ico");
    ASSERT_EQ(r.imageCount(), 2);
    QList<QSize> misure;
    for (int i = 0; i < r.imageCount(); ++i) {
        r.jumpToImage(i);
        const QImage img = r.read().convertToFormat(QImage::Format_ARGB32);
        misure << img.size();
        EXPECT_EQ(img.pixel(1, 1), qRgba(255, 0, 0, 255));
        // The bottom left corner is off the diagonal; a vertical flip would put red here.
        EXPECT_EQ(qAlpha(img.pixel(0, img.height() - 1)), 0);
    }
    EXPECT_TRUE(misure.contains(QSize(32, 32)));
    EXPECT_TRUE(misure.contains(QSize(16, 16)));
}

TEST(Wav, IntestazionePcmMonoA16BitEICampioniInOrdine)
{
    const QByteArray wav = FileWav::Codifica({0.0, 0.5, -0.5, 2.0, -2.0}, 22050);
    ASSERT_EQ(wav.size(), 44 + 10);
    EXPECT_EQ(wav.left(4), "RIFF");
    // The RIFF size leaves out the first 8 bytes: 54 - 8 = 46.
    EXPECT_EQ(U32(wav, 4), 36u + 10u);
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32(wav, 16), 16u);
    EXPECT_EQ(U16(wav, 20), 1); // PCM
    EXPECT_EQ(U16(wav, 22), 1); // mono
    EXPECT_EQ(U32(wav, 24), 22050u);
    // Bytes per second: 22050 samples of 2 bytes on one channel.
    EXPECT_EQ(U32(wav, 28), 44100u);
    EXPECT_EQ(U16(wav, 32), 2);
    EXPECT_EQ(U16(wav, 34), 16);
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(U32(wav, 40), 10u);
    // Half scale is 0.5 * 32767 = 16383.5, rounded away from zero. The negative limit is -32767,
    // not -32768, so clipping is symmetric.
    const qint16 attesi[5] = {0, 16384, -16384, 32767, -32767}; // clipped at full scale
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(qint16(U16(wav, 44 + 2 * i)), attesi[i]) << i;
}

} // namespace
