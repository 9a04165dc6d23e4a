#include "ui/Superficie.h"

#include "platform/Colori.h"
#include "tests/ui/KitUi.h"

#include <QPainter>
#include <QScreen>

namespace {

using Colori::RGB;

// Whether every pixel of the picture is the colour.
bool TuttaDi(const QImage& immagine, QColor colore)
{
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (immagine.pixelColor(x, y) != colore)
                return false;
    return true;
}

class SuperficieTest : public ProvaKit
{
};

TEST_F(SuperficieTest, PictureClearedBeforeItsSizeComesAtThatSizeInTheBackColour)
{
    // A window built at the toolkit's default size, coloured, then given its own size.
    Superficie finestra;
    finestra.SetBackColor(RGB(10, 20, 30));
    finestra.resize(300, 200);
    EXPECT_EQ(finestra.Immagine().size(), QSize(300, 200));
    EXPECT_TRUE(TuttaDi(finestra.Immagine(), QColor(10, 20, 30)));
}

TEST_F(SuperficieTest, LastBackColourSetBeforeThePictureIsMadeIsTheOneItTakes)
{
    Superficie finestra;
    finestra.SetBackColor(RGB(10, 20, 30));
    finestra.SetBackColor(RGB(200, 100, 0));
    finestra.resize(40, 30);
    EXPECT_TRUE(TuttaDi(finestra.Immagine(), QColor(200, 100, 0)));
}

TEST_F(SuperficieTest, ClearingWipesWhatWasDrawn)
{
    Superficie finestra;
    finestra.resize(40, 30);
    finestra.SetBackColor(RGB(255, 255, 255));
    {
        QPainter pittore(&finestra.Immagine());
        pittore.fillRect(QRect(5, 5, 10, 10), Qt::red);
    }
    ASSERT_EQ(finestra.Immagine().pixelColor(8, 8), QColor(Qt::red));
    finestra.Cls();
    EXPECT_TRUE(TuttaDi(finestra.Immagine(), QColor(255, 255, 255)));
}

TEST_F(SuperficieTest, GrowingKeepsTheDrawingTopLeftAndFillsTheRestInTheBackColour)
{
    Superficie finestra;
    finestra.resize(20, 20);
    finestra.SetBackColor(RGB(0, 0, 255));
    {
        QPainter pittore(&finestra.Immagine());
        pittore.fillRect(QRect(0, 0, 20, 20), Qt::red);
    }
    finestra.resize(40, 30);
    const QImage& immagine = finestra.Immagine();
    ASSERT_EQ(immagine.size(), QSize(40, 30));
    EXPECT_TRUE(TuttaDi(immagine.copy(0, 0, 20, 20), QColor(Qt::red)));
    EXPECT_TRUE(TuttaDi(immagine.copy(20, 0, 20, 30), QColor(0, 0, 255)));
    EXPECT_TRUE(TuttaDi(immagine.copy(0, 20, 40, 10), QColor(0, 0, 255)));
}

TEST_F(SuperficieTest, APictureMadeAheadIsTakenWhenItIsTheOneTheWidgetWouldMake)
{
    Superficie fatta;
    fatta.resize(60, 40);
    fatta.SetBackColor(RGB(10, 20, 30));
    Superficie adottata;
    adottata.resize(60, 40);
    adottata.SetBackColor(RGB(10, 20, 30));
    const double dpi = adottata.screen()->logicalDotsPerInchX();
    ASSERT_TRUE(adottata.Adotta(Superficie::NuovaTela(QSize(60, 40), RGB(10, 20, 30), dpi), RGB(10, 20, 30)));
    EXPECT_EQ(adottata.Immagine(), fatta.Immagine());
    EXPECT_EQ(adottata.Immagine().dotsPerMeterX(), fatta.Immagine().dotsPerMeterX());
}

struct TelaRifiutata
{
    const char* nome;
    QSize dimensione;
    uint32_t colore;
    double scalaDpi;
};

class TelaRifiutataTest : public SuperficieTest, public ::testing::WithParamInterface<TelaRifiutata>
{
};

TEST_P(TelaRifiutataTest, IsNotTakenAndTheWidgetMakesItsOwn)
{
    const TelaRifiutata& caso = GetParam();
    Superficie finestra;
    finestra.resize(60, 40);
    finestra.SetBackColor(RGB(10, 20, 30));
    const double dpi = finestra.screen()->logicalDotsPerInchX() * caso.scalaDpi;
    EXPECT_FALSE(finestra.Adotta(Superficie::NuovaTela(caso.dimensione, caso.colore, dpi), caso.colore));
    EXPECT_EQ(finestra.Immagine().size(), QSize(60, 40));
    EXPECT_TRUE(TuttaDi(finestra.Immagine(), QColor(10, 20, 30)));
}

INSTANTIATE_TEST_SUITE_P(Superficie, TelaRifiutataTest,
                         ::testing::Values(TelaRifiutata{"AltraDimensione", QSize(61, 40), RGB(10, 20, 30), 1.0},
                                           TelaRifiutata{"AltroColore", QSize(60, 40), RGB(200, 20, 30), 1.0},
                                           TelaRifiutata{"AltraRisoluzione", QSize(60, 40), RGB(10, 20, 30), 2.0}),
                         [](const ::testing::TestParamInfo<TelaRifiutata>& info) { return info.param.nome; });

} // namespace
