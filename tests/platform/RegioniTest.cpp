/*
 * Checks regions by asking whether chosen pixels belong to them, many on either side of an edge so
 * that a shift of one pixel shows. Right and bottom edges are excluded: a width of 100 ends at x
 * 99. The last test paints a region and reads the pixels back.
 */
#include "platform/Regioni.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(Regioni, IlRettangoloArrotondatoTaglia_GliAngoliEBastaQuelli)
{
    // Corners of an ellipse 20 wide: a radius of 10.
    const QRegion r = Regioni::RettangoloArrotondato(0, 0, 100, 60, 20, 20);
    for (const QPoint fuori :
         {QPoint(0, 0), QPoint(99, 0), QPoint(0, 59), QPoint(99, 59), QPoint(1, 1), QPoint(100, 30), QPoint(50, 60)})
        EXPECT_FALSE(r.contains(fuori)) << fuori.x() << "," << fuori.y();
    for (const QPoint dentro : {QPoint(50, 0), QPoint(0, 30), QPoint(99, 30), QPoint(50, 59), QPoint(5, 5),
                                QPoint(50, 30), QPoint(10, 0), QPoint(89, 59)})
        EXPECT_TRUE(r.contains(dentro)) << dentro.x() << "," << dentro.y();
}

TEST(Regioni, UnEllisseNullaLasciaIlRettangoloEGliEstremiSonoEsclusi)
{
    EXPECT_EQ(Regioni::RettangoloArrotondato(2, 3, 12, 8, 0, 0), QRegion(2, 3, 10, 5));
    // The corners may come in either order: both calls span x 2 to 11 and y 3 to 7.
    EXPECT_EQ(Regioni::RettangoloArrotondato(12, 8, 2, 3, 0, 0), QRegion(2, 3, 10, 5));
    EXPECT_TRUE(Regioni::RettangoloArrotondato(0, 0, 0, 10, 6, 6).isEmpty());
}

TEST(Regioni, IlPoligonoConUnGiroInversoDentroEUnaCornice)
{
    const int w = 40;
    const int h = 30;
    // The outer ring runs clockwise on screen and the inner one the other way, so their windings
    // cancel and the middle is a hole.
    const QPolygon punti({QPoint(0, 0), QPoint(w, 0), QPoint(w, h), QPoint(0, h), QPoint(0, 2), QPoint(2, 2),
                          QPoint(2, h - 2), QPoint(w - 2, h - 2), QPoint(w - 2, 2), QPoint(0, 2)});
    const QRegion r = Regioni::Poligono(punti);
    EXPECT_TRUE(r.contains(QPoint(0, 0)));
    EXPECT_TRUE(r.contains(QPoint(1, 15)));
    EXPECT_TRUE(r.contains(QPoint(20, 28)));
    EXPECT_FALSE(r.contains(QPoint(20, 15)));
    EXPECT_FALSE(r.contains(QPoint(3, 3)));
}

TEST(Regioni, LaCorniceHaIlSuoSpessoreSuOgniLato)
{
    const QRegion quadro(0, 0, 50, 40);
    // 3 is the thickness of the left and right sides, 2 that of top and bottom: columns 0 to 2 and
    // 47 to 49, rows 0, 1, 38 and 39.
    const QRegion cornice = Regioni::Cornice(quadro, 3, 2);
    EXPECT_TRUE(cornice.contains(QPoint(2, 20)));
    EXPECT_FALSE(cornice.contains(QPoint(3, 20)));
    EXPECT_TRUE(cornice.contains(QPoint(47, 20)));
    EXPECT_TRUE(cornice.contains(QPoint(25, 1)));
    EXPECT_FALSE(cornice.contains(QPoint(25, 2)));
    EXPECT_TRUE(cornice.contains(QPoint(25, 38)));
    EXPECT_TRUE(Regioni::Cornice(quadro, 0, 0).isEmpty());
}

TEST(Regioni, RiempireDipingeSoloLaRegione)
{
    QImage immagine(20, 20, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::white);
    Regioni::Riempi(immagine, QRegion(5, 5, 3, 3), QColor(10, 20, 30));
    // The mask drops alpha. 10, 20 and 30 are 0A, 14 and 1E, and the region ends at pixel 7.
    EXPECT_EQ(immagine.pixel(6, 6) & 0xFFFFFF, 0x0A141Eu);
    EXPECT_EQ(immagine.pixel(4, 6) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(immagine.pixel(8, 8) & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace
