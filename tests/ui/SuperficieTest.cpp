/*
 * Checks the off-screen picture a Superficie widget draws into: its size, colour and resolution
 * when made, and how it comes through growing, clearing, replacement and packing. Plain tests use
 * SuperficieTest, while two table-driven suites take their cases from a parameter, one for
 * pictures that must be refused and one for uses of a packed picture. In the packing suite Disegna
 * draws and returns a reference, Accantona packs the picture, one use runs, and the result is
 * compared with what the case computes from the reference.
 */
#include "ui/Superficie.h"

#include "platform/Colori.h"
#include "tests/ui/KitUi.h"

#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include <functional>

namespace {

using Colori::RGB;

// Whether every pixel of the picture is the colour.
bool TuttaDi(const QImage& immagine, QColor colore)
{
    // An empty picture passes, since neither loop runs, so a test that must know the picture
    // exists has to check its size as well.
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (immagine.pixelColor(x, y) != colore)
                return false;
    return true;
}

// Adds nothing to ProvaKit; it names the suite and is the common base of the two parametrised
// fixtures below.
class SuperficieTest : public ProvaKit
{
};

TEST_F(SuperficieTest, PictureClearedBeforeItsSizeComesAtThatSizeInTheBackColour)
{
    // A window built at the toolkit's default size, coloured, then given its own size.
    Superficie finestra;
    finestra.SetBackColor(RGB(10, 20, 30));
    // Nothing reads the picture before this resize, so the colour has to be remembered and then
    // reach all 300 x 200 pixels.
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
        // The inner block ends the painter before Cls and the reads below; a QImage must not be
        // replaced while a painter is active on it.
        QPainter pittore(&finestra.Immagine());
        pittore.fillRect(QRect(5, 5, 10, 10), Qt::red);
    }
    // Proves that the red square, pixels 5 to 14 each way, really landed; without it the test
    // would also pass on a picture that was white all along.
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
    // The three areas cover the whole 40 x 30 picture: the old 20 x 20 square, the strip to its
    // right, and the strip below, which shares the bottom right corner with the second.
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
    // The resolution has to come from the widget's own screen, because a picture made at another
    // one is refused, as the AltraRisoluzione case shows.
    const double dpi = adottata.screen()->logicalDotsPerInchX();
    ASSERT_TRUE(adottata.Adotta(Superficie::NuovaTela(QSize(60, 40), RGB(10, 20, 30), dpi), RGB(10, 20, 30)));
    EXPECT_EQ(adottata.Immagine(), fatta.Immagine());
    // QImage equality does not look at the resolution, so it is compared separately.
    EXPECT_EQ(adottata.Immagine().dotsPerMeterX(), fatta.Immagine().dotsPerMeterX());
}

// A picture offered to a 60 x 40 widget with back colour RGB(10, 20, 30), differing from what the
// widget would make in one property.
struct TelaRifiutata
{
    const char* nome;
    QSize dimensione;
    uint32_t colore;
    // A factor and not a value, since the screen's resolution is known only at run time: on a 96
    // dpi screen, 2.0 offers a picture at 192.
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
    // The same colour fills the picture and is declared to Adotta, so the refusal comes from the
    // widget's colour and not from two arguments that disagree.
    EXPECT_FALSE(finestra.Adotta(Superficie::NuovaTela(caso.dimensione, caso.colore, dpi), caso.colore));
    EXPECT_EQ(finestra.Immagine().size(), QSize(60, 40));
    EXPECT_TRUE(TuttaDi(finestra.Immagine(), QColor(10, 20, 30)));
}

// One property is off in each row, so a comparison dropped from Adotta fails the row that names
// it.
INSTANTIATE_TEST_SUITE_P(Superficie, TelaRifiutataTest,
                         ::testing::Values(TelaRifiutata{"AltraDimensione", QSize(61, 40), RGB(10, 20, 30), 1.0},
                                           TelaRifiutata{"AltroColore", QSize(60, 40), RGB(200, 20, 30), 1.0},
                                           TelaRifiutata{"AltraRisoluzione", QSize(60, 40), RGB(10, 20, 30), 2.0}),
                         [](const ::testing::TestParamInfo<TelaRifiutata>& info) { return info.param.nome; });

// A picture with some of everything a window draws: a gradient, a translucent band, text.
QImage Disegna(Superficie& finestra)
{
    // The size and colour are repeated as plain numbers in the cases of AccantonataTest; change
    // them together.
    finestra.resize(120, 80);
    finestra.SetBackColor(RGB(30, 60, 90));
    {
        QPainter pittore(&finestra.Immagine());
        QLinearGradient sfumatura(0, 0, 120, 80);
        sfumatura.setColorAt(0, Qt::yellow);
        sfumatura.setColorAt(1, Qt::darkGreen);
        pittore.fillRect(QRect(0, 0, 120, 40), sfumatura);
        // Source mode replaces the pixels with the translucent colour instead of blending it over
        // the background, so packing is also tried on such pixels.
        pittore.setCompositionMode(QPainter::CompositionMode_Source);
        pittore.fillRect(QRect(0, 40, 60, 10), QColor(255, 0, 0, 90));
        pittore.setCompositionMode(QPainter::CompositionMode_SourceOver);
        pittore.drawText(QPointF(10, 70), QStringLiteral("Nickname:"));
    }
    // The deep copy gives a reference that shares no data with the widget's picture.
    return finestra.Immagine().copy();
}

struct UsoAccantonata
{
    const char* nome;
    // What is done with the packed picture, and what the picture then is, given the one packed.
    std::function<void(Superficie&)> uso;
    std::function<QImage(const QImage&)> atteso;
};

class AccantonataTest : public SuperficieTest, public ::testing::WithParamInterface<UsoAccantonata>
{
};

TEST_P(AccantonataTest, APackedPictureKeepsNoPixelsAndItsNextUseFindsItAsItWas)
{
    Superficie finestra;
    const QImage prima = Disegna(finestra);
    finestra.Accantona();
    // Without this the test would pass on a picture that was never packed.
    ASSERT_TRUE(finestra.Accantonata());
    GetParam().uso(finestra);
    const QImage& dopo = finestra.Immagine();
    EXPECT_FALSE(finestra.Accantonata());
    const QImage atteso = GetParam().atteso(prima);
    EXPECT_EQ(dopo.size(), atteso.size());
    EXPECT_EQ(dopo.format(), atteso.format());
    EXPECT_EQ(dopo.dotsPerMeterX(), atteso.dotsPerMeterX());
    EXPECT_EQ(dopo.dotsPerMeterY(), atteso.dotsPerMeterY());
    EXPECT_TRUE(dopo == atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Superficie, AccantonataTest,
    ::testing::Values(UsoAccantonata{"Letta", [](Superficie& f) { f.Immagine(); },
                                     [](const QImage& prima) { return prima; }},
                      UsoAccantonata{"Dipinta",
                                     [](Superficie& f) {
                                         QImage schermo(f.size(), QImage::Format_ARGB32_Premultiplied);
                                         f.render(&schermo);
                                     },
                                     [](const QImage& prima) { return prima; }},
                      UsoAccantonata{"Pulita", [](Superficie& f) { f.Cls(); },
                                     [](const QImage& prima) {
                                         QImage pulita = prima;
                                         pulita.fill(QColor(30, 60, 90));
                                         return pulita;
                                     }},
                      UsoAccantonata{"Ingrandita", [](Superficie& f) { f.resize(150, 90); },
                                     [](const QImage& prima) {
                                         // The expected picture takes format and resolution from
                                         // the packed one, and Source mode copies the old pixels
                                         // unblended, so the translucent band stays as it was.
                                         QImage grande(150, 90, prima.format());
                                         grande.setDotsPerMeterX(prima.dotsPerMeterX());
                                         grande.setDotsPerMeterY(prima.dotsPerMeterY());
                                         grande.fill(QColor(30, 60, 90));
                                         QPainter pittore(&grande);
                                         pittore.setCompositionMode(QPainter::CompositionMode_Source);
                                         pittore.drawImage(0, 0, prima);
                                         return grande;
                                     }},
                      UsoAccantonata{"SostituitaDaUnaTela",
                                     [](Superficie& f) {
                                         // A fatal assertion needs a function returning void and
                                         // leaves only this lambda; the comparisons in the test
                                         // body still run.
                                         ASSERT_TRUE(f.Adotta(Superficie::NuovaTela(QSize(120, 80), RGB(30, 60, 90),
                                                                                    f.screen()->logicalDotsPerInchX()),
                                                              RGB(30, 60, 90)));
                                     },
                                     [](const QImage& prima) {
                                         QImage tela = prima;
                                         tela.fill(QColor(30, 60, 90));
                                         return tela;
                                     }}),
    [](const ::testing::TestParamInfo<UsoAccantonata>& info) { return info.param.nome; });

} // namespace
