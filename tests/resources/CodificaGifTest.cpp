/*
 * Encodes generated pictures as GIF, decodes the bytes again through Qt's image reader and
 * compares the result with the source. Pictures of up to 256 colours must survive exactly, richer
 * ones within a tolerance, and alpha is reduced to opaque or transparent. Where pixels are
 * compared with the source, the sizes are asserted first, because a failed decode yields a null
 * image.
 */
#include "resources/CodificaGif.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

QImage Rileggi(const QByteArray& gif)
{
    QBuffer b;
    // The data goes in before open(), because QBuffer ignores setData() once it is open.
    b.setData(gif);
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b, "gif");
    // A failed read gives a null image and the conversion keeps it null, so a bad file shows up as
    // a size mismatch.
    return r.read().convertToFormat(QImage::Format_ARGB32);
}

// Deterministic pseudo-random pixels.
quint32 Prossimo(quint32& stato)
{
    // The product wraps modulo 2^32. The low byte is dropped on return because the low bits of
    // such a generator repeat quickly: bit 0 just alternates.
    stato = stato * 1664525u + 1013904223u;
    return stato >> 8;
}

struct CasoEsatto
{
    // Becomes the suffix of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* nome;
    // colori is the divisor for the random index, so it must be at least 1.
    int larghezza, altezza, colori;
};

class GifEsatta : public ::testing::TestWithParam<CasoEsatto>
{
};

// With at most 256 colours every pixel must come back as it was: this exercises the code sizes
// (2 to 8 bits), the growth of the codes to 12 bits and the clear code of a full table.
TEST_P(GifEsatta, RestituisceOgniPixel)
{
    const CasoEsatto c = GetParam();
    QImage img(c.larghezza, c.altezza, QImage::Format_ARGB32);
    quint32 stato = 7;
    for (int y = 0; y < c.altezza; ++y)
        for (int x = 0; x < c.larghezza; ++x) {
            const int k = int(Prossimo(stato) % quint32(c.colori));
            // 37 is odd, so k * 37 % 256 differs for each k below 256 and two indices never share
            // a colour. For k = 7 the colour is (3, 125, 90).
            img.setPixel(x, y, qRgb(k * 37 % 256, k * 91 % 256, k * 13 % 256 ^ (k >> 2)));
        }
    const QByteArray gif = CodificaGif::Codifica(img, false);
    ASSERT_TRUE(gif.startsWith("GIF89a"));
    ASSERT_TRUE(gif.endsWith(";"));
    const QImage letta = Rileggi(gif);
    ASSERT_EQ(letta.size(), img.size());
    for (int y = 0; y < c.altezza; ++y)
        for (int x = 0; x < c.larghezza; ++x)
            ASSERT_EQ(letta.pixel(x, y), img.pixel(x, y)) << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Casi, GifEsatta,
                         ::testing::Values(CasoEsatto{"UnPixel", 1, 1, 1}, CasoEsatto{"DueColori", 7, 5, 2},
                                           CasoEsatto{"QuattroColori", 33, 17, 4},
                                           CasoEsatto{"Diciassette", 64, 64, 17},
                                           CasoEsatto{"TabellaPienaRumore", 300, 300, 256},
                                           CasoEsatto{"RigaLunga", 4000, 1, 3}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Gif, UnaSolaTintaRestaEsattaAncheMoltoGrande)
{
    // Long runs fill the table with ever longer strings: the codes must stay in step.
    QImage img(1000, 700, QImage::Format_RGB32);
    img.fill(qRgb(46, 134, 68));
    const QImage letta = Rileggi(CodificaGif::Codifica(img, false));
    ASSERT_EQ(letta.size(), img.size());
    EXPECT_EQ(letta.pixel(0, 0), qRgb(46, 134, 68) | 0xFF000000u);
    EXPECT_EQ(letta.pixel(999, 699), qRgb(46, 134, 68) | 0xFF000000u);
}

TEST(Gif, PiuDi256ColoriDiventanoLaTavolozzaPiuVicina)
{
    // A smooth gradient of 100 x 100 distinct colours: no pixel may drift far from its colour.
    QImage img(100, 100, QImage::Format_RGB32);
    // x * 255 / 99 spreads 0 to 99 over 0 to 255 in steps of 2 or 3, so no two pixels share a
    // colour.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            img.setPixel(x, y, qRgb(x * 255 / 99, y * 255 / 99, 128));
    const QImage letta = Rileggi(CodificaGif::Codifica(img, false));
    ASSERT_EQ(letta.size(), img.size());
    int peggiore = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const QRgb a = img.pixel(x, y), b = letta.pixel(x, y);
            peggiore = std::max({peggiore, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b))});
        }
    // The limit is per channel, for the worst pixel. An even 16 x 16 grid of reds and greens would
    // miss by about 8, so 24 leaves room for an uneven palette.
    EXPECT_LE(peggiore, 24);
}

TEST(Gif, LaTrasparenzaTornaDoveLAlfaEraSottoMeta)
{
    QImage img(20, 10, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int x = 5; x < 15; ++x)
        img.setPixel(x, 5, qRgba(200, 10, 10, 255));
    img.setPixel(0, 0, qRgba(0, 0, 255, 100)); // below one half: transparent
    img.setPixel(1, 0, qRgba(0, 0, 255, 200)); // above: kept, opaque
    const QByteArray gif = CodificaGif::Codifica(img, true);
    // 04 is the block's length; the flag byte 01 sets the transparency bit and leaves the disposal
    // method unspecified.
    ASSERT_TRUE(gif.contains(QByteArray("\x21\xF9\x04\x01", 4))); // graphic control with a transparent colour
    const QImage letta = Rileggi(gif);
    ASSERT_EQ(letta.size(), img.size());
    EXPECT_EQ(qAlpha(letta.pixel(0, 0)), 0);
    // GIF has no partial alpha, so 200 comes back as 255.
    EXPECT_EQ(letta.pixel(1, 0), qRgb(0, 0, 255) | 0xFF000000u);
    EXPECT_EQ(qAlpha(letta.pixel(19, 9)), 0);
    EXPECT_EQ(letta.pixel(7, 5), qRgb(200, 10, 10) | 0xFF000000u);
}

TEST(Gif, SenzaTrasparenzaNessunPixelSparisce)
{
    QImage img(4, 4, QImage::Format_ARGB32);
    // Alpha is 0 throughout: with transparency off it must be ignored, and no graphic control
    // block written.
    img.fill(qRgba(10, 20, 30, 0));
    const QByteArray gif = CodificaGif::Codifica(img, false);
    EXPECT_FALSE(gif.contains(QByteArray("\x21\xF9", 2)));
    EXPECT_EQ(qAlpha(Rileggi(gif).pixel(2, 2)), 255);
}

TEST(Gif, UnaFiguraVuotaNonDaFile)
{
    EXPECT_TRUE(CodificaGif::Codifica(QImage(), false).isEmpty());
}

} // namespace
