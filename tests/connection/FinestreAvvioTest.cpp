// The start-up window and the connection window: where the caption and the bar go, how the bars
// fill, and the base font size that loading the start-up window measures.
#include "common/Generale.h"
#include "common/modGestione.h"
#include "connection/frmConnessione.h"
#include "connection/frmInizializza.h"
#include "platform/Colori.h"
#include "platform/Finestre.h"
#include "platform/VbNumeri.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The tests set a caption or a value on the single windows that Istanza() hands out, then read
// back widget geometry or a pixel of the bar's image. The settings are loaded first because the
// colour that Pieno compares and the base font live in modGestione. Both windows are unloaded
// after each test, so a filled bar or a widened label never reaches the next one.
class FinestreAvvio : public ::testing::Test
{
protected:
    void SetUp() override { modGestione::CaricaImpostazioni(); }
    void TearDown() override
    {
        frmInizializza::Scarica();
        frmConnessione::Scarica();
    }

    // Samples the middle row at column x and wants the exact text colour, so a blended or
    // background pixel counts as not filled.
    static bool Pieno(const QImage& barra, int x)
    {
        return barra.pixelColor(x, barra.height() / 2) == Colori::DaRGB(modGestione::ColoreTesto);
    }
};

TEST_F(FinestreAvvio, LoadingTheStartUpWindowMeasuresThirteenPixelsInPoints)
{
    // Zeroed so that the value checked must come from the load that Istanza() sets off. At 96
    // pixels per inch, 13 pixels are 9.75 points, which CInt makes 10.
    Generale::DimFontBase = 0;
    frmInizializza& avvio = frmInizializza::Istanza();
    EXPECT_EQ(Generale::DimFontBase, Vb::CInt(13.0 * 72 / Finestre::PuntiPerPolliceX()));
    EXPECT_EQ(modGestione::FontBase.pointSize(), Generale::DimFontBase);
    EXPECT_EQ(avvio.size(), QSize(300, 200));
}

TEST_F(FinestreAvvio, AOneLineCaptionIsCentredWithTheBarFortyPixelsBelow)
{
    frmInizializza& avvio = frmInizializza::Istanza();
    avvio.lblTesto->setText(QStringLiteral("Avvio in corso..."));
    avvio.CentraScritta();
    const QLabel* testo = avvio.lblTesto;
    EXPECT_EQ(testo->width(), 280);
    EXPECT_EQ(testo->x(), 10);
    // The caption is centred in what is left after setting 50 pixels aside: a label 20 high would
    // sit at (200 - 50 - 20) / 2 = 65 and the bar at 65 + 20 + 40 = 125.
    EXPECT_EQ(testo->y(), (200 - 50 - testo->height()) / 2);
    EXPECT_FALSE(testo->isVisibleTo(&avvio)) << "the caption is painted, the label only measures";
    EXPECT_EQ(avvio.picAvanzamento->geometry(), QRect(10, testo->y() + testo->height() + 40, 280, 17));
}

TEST_F(FinestreAvvio, ACaptionTallerThanItsWidthDoublesTheLabel)
{
    frmInizializza& avvio = frmInizializza::Istanza();
    QStringList righe;
    // Twenty-five lines make the label taller than its 280 pixels of width, the case that doubles
    // it to 560.
    for (int i = 0; i < 25; ++i)
        righe << QStringLiteral("riga %1").arg(i);
    avvio.lblTesto->setText(righe.join(QLatin1Char('\n')));
    avvio.CentraScritta();
    EXPECT_EQ(avvio.lblTesto->width(), 560);
    EXPECT_EQ(avvio.picAvanzamento->y(), avvio.lblTesto->y() + avvio.lblTesto->height() + 40);
}

TEST_F(FinestreAvvio, TheStartUpBarIsNeverCleared)
{
    frmInizializza& avvio = frmInizializza::Istanza();
    avvio.lblTesto->setText(QStringLiteral("x"));
    avvio.CentraScritta();
    avvio.SetPercentuale(50);
    // Of 280 pixels, 45 percent ends at 126 and 50 percent at 140. Column 138 is therefore full
    // only because the first drawing stays, while 145 lies beyond both.
    avvio.SetPercentuale(45);
    const QImage& barra = avvio.picAvanzamento->Immagine();
    EXPECT_TRUE(Pieno(barra, 100));
    EXPECT_TRUE(Pieno(barra, 138));
    EXPECT_FALSE(Pieno(barra, 145));
    EXPECT_FALSE(Pieno(barra, 250));
}

TEST_F(FinestreAvvio, TheConnectionBarShowsItsValueWithinItsWidth)
{
    frmConnessione& connessione = frmConnessione::Istanza();
    EXPECT_EQ(connessione.GetValore(), 0);
    EXPECT_FALSE(connessione.Label1->isVisibleTo(&connessione));
    EXPECT_EQ(connessione.ProgBar->geometry(), QRect(16, 24, 145, 17));
    const QImage& barra = connessione.ProgBar->Immagine();
    connessione.SetValore(100);
    EXPECT_TRUE(Pieno(barra, 72));
    EXPECT_TRUE(Pieno(barra, 143));
    // Half of 145 pixels ends near 72, between the two columns looked at.
    connessione.SetValore(50);
    EXPECT_TRUE(Pieno(barra, 60));
    EXPECT_FALSE(Pieno(barra, 80)) << "a lower value clears the rest";
    // The value is kept as given, not cut to 100, while the drawing just fills the bar.
    connessione.SetValore(105);
    EXPECT_EQ(connessione.GetValore(), 105);
    EXPECT_TRUE(Pieno(barra, 143));
    connessione.SetValore(0);
    EXPECT_FALSE(Pieno(barra, 72));
    EXPECT_FALSE(Pieno(barra, 2));
}

TEST_F(FinestreAvvio, EachUseOfTheConnectionWindowStartsEmpty)
{
    frmConnessione::Istanza().SetValore(70);
    frmConnessione::Scarica();
    // Caricata has to be asked before Istanza, which would create the window again.
    EXPECT_EQ(frmConnessione::Caricata(), nullptr);
    EXPECT_EQ(frmConnessione::Istanza().GetValore(), 0);
}

} // namespace
