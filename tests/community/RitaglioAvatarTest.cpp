// The crop geometry of the avatar window without the window: fitting a picture into the work
// area, the first frame, edge resizing with its limits, moving, zooming, and the part of the file
// the frame covers.
#include "community/RitaglioAvatar.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

const QSize Area(660, 540);

using Bordo = RitaglioAvatar::Bordo;

TEST(RitaglioAvatar, FitsThePictureAndPutsTheLargestSquareAtTheTopLeft)
{
    struct Caso
    {
        QSize file;
        QSize figura;
        float scala;
        int lato;
        QRect sorgente;
    } const casi[] = {
        {{1000, 500}, {660, 330}, 0.66f, 330, {0, 0, 500, 500}},
        {{500, 1000}, {270, 540}, 0.54f, 270, {0, 0, 500, 500}},
        {{40, 40}, {540, 540}, 13.5f, 540, {0, 0, 40, 40}},
        {{660, 540}, {660, 540}, 1.0f, 540, {0, 0, 540, 540}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.file.width() << "x" << c.file.height());
        RitaglioAvatar r;
        ASSERT_TRUE(r.Adatta(c.file, Area));
        EXPECT_EQ(r.Figura(), c.figura);
        EXPECT_FLOAT_EQ(r.ScalaX(), c.scala);
        EXPECT_FLOAT_EQ(r.ScalaY(), c.scala);
        EXPECT_EQ(r.Cornice(), QRect(0, 0, c.lato, c.lato));
        EXPECT_EQ(r.Sorgente(), c.sorgente);
    }
}

TEST(RitaglioAvatar, RefusesWhatCannotBeCroppedAndKeepsTheCropBefore)
{
    RitaglioAvatar r;
    ASSERT_TRUE(r.Adatta({1000, 500}, Area));
    // Empty, and a strip shown thinner than the smallest frame (660 x 6.6).
    for (const QSize file : {QSize(0, 0), QSize(100, 0), QSize(2000, 20)})
        EXPECT_FALSE(r.Adatta(file, Area)) << file.width() << "x" << file.height();
    EXPECT_FALSE(r.Adatta({100, 100}, QSize()));
    EXPECT_EQ(r.Figura(), QSize(660, 330));
    EXPECT_EQ(r.Cornice(), QRect(0, 0, 330, 330));
}

TEST(RitaglioAvatar, PointerShapesOnTheOutline)
{
    RitaglioAvatar r;
    ASSERT_TRUE(r.Adatta({1000, 500}, Area)); // frame 330
    using P = RitaglioAvatar::Puntatore;
    struct Caso
    {
        int x, y;
        P atteso;
    } const casi[] = {
        {2, 100, P::SinistraDestra}, {327, 100, P::SinistraDestra}, {2, 2, P::SuGiu},     {100, 2, P::SuGiu},
        {100, 19, P::SuGiu},         {100, 328, P::SuGiu},          {327, 328, P::SuGiu}, {100, 100, P::Invariato},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(r.PuntatoreSu(c.x, c.y), c.atteso) << c.x << "," << c.y;
}

// A frame of 100 at (50, 50) on the 660 x 330 picture of a 1000 x 500 file.
RitaglioAvatar Cornice100()
{
    RitaglioAvatar r;
    EXPECT_TRUE(r.Adatta({1000, 500}, Area));
    for (int i = 0; i < 115; ++i) // 330 -> 100, centred about 165
        r.Zoom(-1);
    EXPECT_EQ(r.Cornice(), QRect(115, 115, 100, 100));
    r.PremiDentro(150, 150);
    r.Trascina(85, 85);
    r.Rilascia();
    EXPECT_EQ(r.Cornice(), QRect(50, 50, 100, 100));
    return r;
}

TEST(RitaglioAvatar, ResizingByAnEdgeKeepsTheFrameSquareOnThePictureAndNoSmallerThan20)
{
    struct Passo
    {
        int x, y;
        bool preso;
    };
    struct Caso
    {
        const char* nome;
        QPoint presa;
        std::vector<Passo> passi;
        Bordo bordo;
        QRect atteso;
    } const casi[] = {
        {"left edge: to 20 px exactly", {2, 50}, {{83, 50, false}, {82, 50, true}}, Bordo::Sinistro, {130, 50, 20, 20}},
        {"left edge: 19 px is refused, the step before stays",
         {2, 50},
         {{40, 50, true}, {83, 50, false}},
         Bordo::Sinistro,
         {88, 50, 62, 62}},
        {"left edge: not past the picture's left",
         {2, 50},
         {{-49, 50, false}, {-48, 50, true}},
         Bordo::Sinistro,
         {0, 50, 150, 150}},
        {"top-left corner resizes by the left edge", {1, 1}, {{11, 50, true}}, Bordo::Sinistro, {60, 50, 90, 90}},
        {"right edge: refused past the bottom though the right has room",
         {97, 50},
         {{278, 50, false}, {277, 50, true}},
         Bordo::Destro,
         {50, 50, 280, 280}},
        {"right edge: follows the pointer step by step",
         {97, 50},
         {{107, 50, true}, {117, 50, true}},
         Bordo::Destro,
         {50, 50, 120, 120}},
        {"top edge: the bottom stays", {50, 2}, {{50, -8, true}, {50, -58, false}}, Bordo::Alto, {50, 40, 110, 110}},
        {"bottom edge: to 20 px", {50, 97}, {{50, 17, true}, {50, 16, false}}, Bordo::Basso, {50, 50, 20, 20}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        RitaglioAvatar r = Cornice100();
        r.PremiBordo(c.presa.x(), c.presa.y());
        for (const Passo& p : c.passi)
            EXPECT_EQ(r.MuoviBordo(p.x, p.y), p.preso) << p.x << "," << p.y;
        EXPECT_EQ(r.BordoAttivo(), c.bordo);
        EXPECT_EQ(r.Cornice(), c.atteso);
        EXPECT_GE(r.Cornice().width(), RitaglioAvatar::LatoMinimo);
        r.RilasciaBordo();
        EXPECT_EQ(r.BordoAttivo(), Bordo::Nessuno);
    }
}

TEST(RitaglioAvatar, APressInsideTheOutlineChoosesNoEdge)
{
    RitaglioAvatar r = Cornice100();
    r.PremiBordo(50, 50);
    EXPECT_FALSE(r.MuoviBordo(60, 60));
    EXPECT_EQ(r.Cornice(), QRect(50, 50, 100, 100));
}

TEST(RitaglioAvatar, MovingFollowsEachAxisOnlyWhileTheFrameStaysOnThePicture)
{
    RitaglioAvatar r = Cornice100();
    EXPECT_FALSE(r.PremiDentro(50, 100)) << "the outline's own edge is not inside";
    EXPECT_FALSE(r.Trascina(60, 100));
    ASSERT_TRUE(r.PremiDentro(100, 100)); // grab (50, 50)
    EXPECT_TRUE(r.Trascina(120, 90));
    EXPECT_EQ(r.Cornice(), QRect(70, 40, 100, 100));
    // A fast move past the left edge leaves the frame where it was on that axis only.
    EXPECT_TRUE(r.Trascina(20, 140));
    EXPECT_EQ(r.Cornice(), QRect(70, 90, 100, 100));
    // Past the bottom (330) and the right (660) at once: nothing.
    EXPECT_FALSE(r.Trascina(700, 300));
    EXPECT_EQ(r.Cornice(), QRect(70, 90, 100, 100));
    // Touching the edges exactly is allowed.
    EXPECT_TRUE(r.Trascina(610, 280));
    EXPECT_EQ(r.Cornice(), QRect(560, 230, 100, 100));
    r.Rilascia();
    EXPECT_FALSE(r.Trascina(300, 200));
}

TEST(RitaglioAvatar, ZoomGrowsAboutTheCentrePinnedAtTheTopLeftAndStopsAtTheEdgesAndBeforeNothing)
{
    RitaglioAvatar r;
    ASSERT_TRUE(r.Adatta({1000, 500}, Area));
    // At (0, 0) the frame is already as high as the picture: it cannot grow.
    EXPECT_FALSE(r.Zoom(+1));
    EXPECT_TRUE(r.Zoom(-1));
    EXPECT_EQ(r.Cornice(), QRect(1, 1, 328, 328));
    // Growing again from the top-left: the left and top stay at 0, the frame grows 2 px.
    EXPECT_TRUE(r.Zoom(+1));
    EXPECT_EQ(r.Cornice(), QRect(0, 0, 330, 330));
    EXPECT_TRUE(r.Zoom(-1));
    EXPECT_TRUE(r.Zoom(-1));
    EXPECT_EQ(r.Cornice(), QRect(2, 2, 326, 326));
    EXPECT_TRUE(r.Zoom(+1));
    EXPECT_EQ(r.Cornice(), QRect(1, 1, 328, 328));
    // Shrinking has no 20 px floor: it stops before the side would be 0, whatever the hold lasts.
    int passi = 0;
    while (r.Zoom(-1))
        ++passi;
    EXPECT_EQ(passi, 163);
    EXPECT_EQ(r.Cornice(), QRect(164, 164, 2, 2));
    EXPECT_FALSE(r.Zoom(0));
    EXPECT_FALSE(r.Zoom(2));
}

TEST(RitaglioAvatar, TheSourceIsNeverEmptyNorOutsideTheFile)
{
    // A small file enlarged a lot: the smallest frame covers under two pixels of it.
    RitaglioAvatar piccolo;
    ASSERT_TRUE(piccolo.Adatta({40, 40}, Area));
    while (piccolo.Cornice().width() > 20 && piccolo.Zoom(-1)) {
    }
    EXPECT_EQ(piccolo.Cornice().width(), 20);
    EXPECT_EQ(piccolo.Sorgente(), QRect(19, 19, 1, 1));
    ASSERT_TRUE(piccolo.PremiDentro(270, 270));
    EXPECT_TRUE(piccolo.Trascina(529, 529));
    EXPECT_EQ(piccolo.Cornice(), QRect(519, 519, 20, 20));
    const QRect s = piccolo.Sorgente();
    EXPECT_FALSE(s.isEmpty());
    EXPECT_TRUE(QRect(0, 0, 40, 40).contains(s)) << s.x() << "," << s.y() << " " << s.width();
    // The zoom's smallest frame, 2 px, still takes one pixel of the file.
    while (piccolo.Zoom(-1)) {
    }
    EXPECT_EQ(piccolo.Cornice().width(), 2);
    const QRect minima = piccolo.Sorgente();
    EXPECT_EQ(minima.size(), QSize(1, 1));
    EXPECT_TRUE(QRect(0, 0, 40, 40).contains(minima));

    // Rounding at the far edge of a large file stays inside it.
    RitaglioAvatar grande;
    ASSERT_TRUE(grande.Adatta({1999, 999}, Area));
    ASSERT_TRUE(grande.PremiDentro(10, 10));
    grande.Trascina(10 + grande.Figura().width() - grande.Cornice().width(), 10);
    const QRect g = grande.Sorgente();
    EXPECT_FALSE(g.isEmpty());
    EXPECT_TRUE(QRect(0, 0, 1999, 999).contains(g));

    EXPECT_TRUE(RitaglioAvatar().Sorgente().isEmpty()) << "no picture, no source";
}

} // namespace
