/*
 * Checks how user icons are loaded from the image folder, with and without decoding them ahead.
 * Each test points the global image path at a temporary folder holding one icon, loads, and
 * recognises that icon by its width. Anticipa prepares the icons of the current folder and
 * CaricaIcone may use them, provided the folder has not changed in between.
 */
#include "common/IconeUtenti.h"

#include "common/DefScritte.h"
#include "tests/support/CartellaTemporanea.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// A square picture as PNG bytes: the reader goes by what a file holds, whatever its name says.
QByteArray Figura(int lato)
{
    QImage immagine(lato, lato, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    QByteArray byte;
    QBuffer buffer(&byte);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, "PNG");
    return byte;
}

class IconeUtentiTest : public ::testing::Test
{
protected:
    void SetUp() override { immagini_ = DefScritte::PercorsoImmagini; }
    void TearDown() override
    {
        // The path goes back first and the reload follows, so the icons left in memory are those
        // of the original folder and not of a deleted temporary one.
        DefScritte::PercorsoImmagini = immagini_;
        IconeUtenti::CaricaIcone();
    }

    // A folder of images with icon j drawn `lato` pixels wide, as the program folder names it.
    QString Cartella(const CartellaTemporanea& dir, int j, int lato)
    {
        // The name carries group 0 and number j, so 3 gives icona_0_3.gif. The closing backslash
        // below matches the form of PercorsoImmagini, to which names are appended.
        dir.Scrivi(QStringLiteral("titoli/icona_0_%1.gif").arg(j), Figura(lato));
        return dir.Percorso() + QStringLiteral("\\");
    }

private:
    QString immagini_;
};

TEST_F(IconeUtentiTest, MissingIconsLeaveTheirPlaceEmpty)
{
    CartellaTemporanea dir;
    DefScritte::PercorsoImmagini = Cartella(dir, 3, 16);
    IconeUtenti::CaricaIcone();
    EXPECT_EQ(IconeUtenti::Icona(0, 3).width(), 16);
    EXPECT_TRUE(IconeUtenti::Icona(0, 4).isNull());
    EXPECT_TRUE(IconeUtenti::IconaBl().isNull());
    EXPECT_TRUE(IconeUtenti::Icona(1, 3).isNull());
}

TEST_F(IconeUtentiTest, IconsDecodedAheadAreTheOnesLoaded)
{
    CartellaTemporanea dir;
    DefScritte::PercorsoImmagini = Cartella(dir, 2, 12);
    IconeUtenti::Anticipa();
    IconeUtenti::CaricaIcone();
    EXPECT_EQ(IconeUtenti::Icona(0, 2).width(), 12);
}

TEST_F(IconeUtentiTest, IconsDecodedAheadFromAnotherFolderAreNotTaken)
{
    CartellaTemporanea prima;
    DefScritte::PercorsoImmagini = Cartella(prima, 2, 12);
    IconeUtenti::Anticipa();
    CartellaTemporanea seconda;
    // The same icon is 12 wide in the first folder and 20 in the second, so a width of 20 proves
    // that the icons decoded ahead were dropped.
    DefScritte::PercorsoImmagini = Cartella(seconda, 2, 20);
    IconeUtenti::CaricaIcone();
    EXPECT_EQ(IconeUtenti::Icona(0, 2).width(), 20);
}

} // namespace
