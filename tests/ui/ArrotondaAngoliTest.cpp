/*
 * Exercises the drawing and masking helpers of ArrotondaAngoli on small off-screen widgets and
 * then probes single pixels. Two results are read back: the widget's mask, which tells which
 * pixels still belong to its shape, and the picture held by a Superficie, which tells what was
 * painted. Probes sit in pairs on either side of an expected edge, so an outline that moves by one
 * pixel makes a test fail. The last test runs the dialog style of modGestione and finds the same
 * frame and background colours as the first.
 */
#include "ui/ArrotondaAngoli.h"

#include "common/modGestione.h"
#include "platform/Colori.h"
#include "tests/ui/KitUi.h"
#include "ui/Superficie.h"
#include "ui/modGestione_Stile.h"

#include <QLineEdit>

#include <cmath>

namespace {

using Colori::RGB;

class Sagome : public ProvaKit
{
};

TEST_F(Sagome, LaFormaArrotondataConCorniceNelColoreDelBordo)
{
    Superficie form;
    form.resize(200, 100);
    form.SetBackColor(modGestione::ColoreSfondoFinestre);
    ArrotondaAngoli::ArrotondaForm(&form, 2, 2, modGestione::ColoreBordo);
    const QRegion maschera = form.mask();
    // Corner size 6: a radius of 3 cuts the corner pixel and nothing of the edges' middles.
    EXPECT_FALSE(maschera.contains(QPoint(0, 0)));
    // The widget is 200 x 100, so its last column is 199 and its last row 99; the probes are the
    // outermost pixel of each corner.
    EXPECT_FALSE(maschera.contains(QPoint(199, 0)));
    EXPECT_FALSE(maschera.contains(QPoint(0, 99)));
    EXPECT_FALSE(maschera.contains(QPoint(199, 99)));
    EXPECT_TRUE(maschera.contains(QPoint(3, 0)));
    EXPECT_TRUE(maschera.contains(QPoint(100, 50)));
    EXPECT_TRUE(maschera.contains(QPoint(0, 50)));
    // The frame is 2 px on every side, the inside keeps the dialog colour.
    const QImage& im = form.Immagine();
    EXPECT_EQ(Pixel(im, 0, 50), 0x6A3C2Du);
    EXPECT_EQ(Pixel(im, 1, 50), 0x6A3C2Du);
    EXPECT_EQ(Pixel(im, 2, 50), 0xEECD7Cu);
    EXPECT_EQ(Pixel(im, 100, 98), 0x6A3C2Du);
    EXPECT_EQ(Pixel(im, 100, 97), 0xEECD7Cu);
    EXPECT_EQ(Pixel(im, 100, 50), 0xEECD7Cu);
}

TEST_F(Sagome, SenzaCorniceSiTagliaSoltanto)
{
    Superficie form;
    form.resize(50, 40);
    // Three different channel values show a swapped order: red and blue exchanged would read back
    // as 0x030201.
    form.SetBackColor(RGB(1, 2, 3));
    ArrotondaAngoli::ArrotondaForm(&form, 0, 0, RGB(255, 0, 0));
    EXPECT_FALSE(form.mask().contains(QPoint(0, 0)));
    // With both sizes 0 the red passed above must not reach the picture, so the outermost column
    // keeps the background although the mask is still cut.
    EXPECT_EQ(Pixel(form.Immagine(), 0, 20), 0x010203u);
}

TEST_F(Sagome, IlFattoreScalaLAngolo)
{
    // Factor 1.5: a corner ellipse of 9; a card at scale 0.7: 8 (8.4 rounded).
    QWidget pulsante;
    pulsante.resize(100, 30);
    ArrotondaAngoli::ArrotondaOggetto(&pulsante, 0, 0, 0, 1.5f);
    EXPECT_FALSE(pulsante.mask().contains(QPoint(1, 0)));
    EXPECT_TRUE(pulsante.mask().contains(QPoint(2, 0)));
    EXPECT_FALSE(pulsante.mask().contains(QPoint(0, 1)));
    EXPECT_TRUE(pulsante.mask().contains(QPoint(1, 1)));
    Superficie carta;
    carta.resize(70, 98);
    carta.SetBackColor(RGB(255, 255, 255));
    ArrotondaAngoli::ArrotondaCarta(&carta, 0.7f);
    EXPECT_FALSE(carta.mask().contains(QPoint(1, 0)));
    EXPECT_TRUE(carta.mask().contains(QPoint(2, 0)));
    // The black outline of a card.
    EXPECT_EQ(Pixel(carta.Immagine(), 35, 0), 0u);
    EXPECT_EQ(Pixel(carta.Immagine(), 35, 1), 0xFFFFFFu);
}

TEST_F(Sagome, LaCasellaRientraDiCinqueEDipingeIlBordoGrigio)
{
    Superficie sfondo;
    sfondo.resize(300, 200);
    sfondo.SetBackColor(modGestione::ColoreSfondoFinestre);
    // The field is a child of sfondo, which deletes it. sfondo is declared first and outlives
    // every use of campo here.
    auto* campo = new QLineEdit(&sfondo);
    campo->setGeometry(15, 90, 270, 20);
    ArrotondaAngoli::BordoCasella(campo, 1, 1, 128, 128, 128);
    // Five pixels go from each side: 15 + 5 = 20 and 270 - 10 = 260. Top and height stay as they
    // were.
    EXPECT_EQ(campo->geometry(), QRect(20, 90, 260, 20));
    // The former field covered columns 15 to 284 and rows 90 to 109. Column 16 lies in the strip
    // freed by the inset, so its white has to be painted on sfondo itself.
    const QImage& im = sfondo.Immagine();
    // The grey ring around the former bounds, the field's white inside, the window outside.
    EXPECT_EQ(Pixel(im, 14, 100), 0x808080u);
    EXPECT_EQ(Pixel(im, 16, 100), 0xFFFFFFu);
    EXPECT_EQ(Pixel(im, 150, 89), 0x808080u);
    EXPECT_EQ(Pixel(im, 150, 110), 0xFFFFFFu); // one more pixel at the bottom
    EXPECT_EQ(Pixel(im, 150, 111), 0x808080u);
    EXPECT_EQ(Pixel(im, 12, 100), 0xEECD7Cu);
    // Applied again, it insets again.
    ArrotondaAngoli::BordoCasella(campo, 0, 0, 128, 128, 128);
    // The inset starts from the current geometry, so 20 becomes 25 and 260 becomes 250. Passing 0,
    // 0 does not switch it off, so a caller that styles a field twice narrows it twice.
    EXPECT_EQ(campo->geometry(), QRect(25, 90, 250, 20));
}

TEST_F(Sagome, BandeConGliAngoliTondiSoloInAltoOInBasso)
{
    Superficie s;
    s.resize(100, 100);
    s.SetBackColor(RGB(255, 255, 255));
    // A band from row 10 with height 30 ends at row 39; row 40 is the first one below it and must
    // stay white.
    ArrotondaAngoli::RiquadroAngoliAlti(&s, 10, 10, 80, 30, RGB(0, 0, 255));
    EXPECT_EQ(Pixel(s.Immagine(), 10, 10), 0xFFFFFFu); // rounded top corner
    EXPECT_EQ(Pixel(s.Immagine(), 10, 39), 0x0000FFu); // square bottom corner
    EXPECT_EQ(Pixel(s.Immagine(), 10, 40), 0xFFFFFFu);
    ArrotondaAngoli::RiquadroAngoliBassi(&s, 10, 50, 80, 30, RGB(255, 0, 0));
    EXPECT_EQ(Pixel(s.Immagine(), 10, 50), 0xFF0000u);
    EXPECT_EQ(Pixel(s.Immagine(), 10, 79), 0xFFFFFFu);
    // A band lower than the corner still paints the whole rounded top.
    ArrotondaAngoli::RiquadroAngoliAlti(&s, 0, 90, 20, 2, RGB(0, 255, 0));
    // The band asked for covers rows 90 and 91 only, yet row 95 is green: the painted shape can
    // reach below the requested height.
    EXPECT_EQ(Pixel(s.Immagine(), 10, 95), 0x00FF00u);
}

TEST_F(Sagome, IlRiquadroConBordo)
{
    Superficie s;
    s.resize(100, 100);
    s.SetBackColor(RGB(255, 255, 255));
    ArrotondaAngoli::DisegnaRiquadro(&s, 20, 20, 40, 40, RGB(0, 255, 0), 3, 3, RGB(255, 0, 0));
    // The border lies outside the box, whose left edge is 20: 18 is red and 16 is untouched.
    EXPECT_EQ(Pixel(s.Immagine(), 18, 40), 0xFF0000u);
    EXPECT_EQ(Pixel(s.Immagine(), 40, 40), 0x00FF00u);
    EXPECT_EQ(Pixel(s.Immagine(), 16, 40), 0xFFFFFFu);
    ArrotondaAngoli::DisegnaRiquadro(&s, 70, 70, 20, 20, RGB(0, 0, 255), 0, 0, RGB(255, 0, 0));
    // Sizes 0, 0 draw no border, so the column just left of the box keeps the background.
    EXPECT_EQ(Pixel(s.Immagine(), 69, 80), 0xFFFFFFu);
}

TEST_F(Sagome, LeCorniciVuoteTengonoIlLoroSpessore)
{
    QWidget trascinata;
    trascinata.resize(300, 200);
    // The frame measures 100 x 140 from the top left of a larger widget. It is 2 px thick (column
    // 1 in, column 2 out), and column 150 is cut although the widget reaches 299.
    ArrotondaAngoli::SagomaCornice(&trascinata, 100, 140);
    EXPECT_TRUE(trascinata.mask().contains(QPoint(1, 70)));
    EXPECT_FALSE(trascinata.mask().contains(QPoint(2, 70)));
    EXPECT_FALSE(trascinata.mask().contains(QPoint(50, 70)));
    EXPECT_TRUE(trascinata.mask().contains(QPoint(50, 139)));
    EXPECT_FALSE(trascinata.mask().contains(QPoint(150, 70)));

    QWidget ritaglio;
    ritaglio.resize(80, 80);
    // Thickness 5 on an 80 px side keeps columns 0 to 4 and, at the bottom, rows 75 to 79.
    ArrotondaAngoli::SagomaCorniceSpessa(&ritaglio, 5);
    EXPECT_TRUE(ritaglio.mask().contains(QPoint(4, 40)));
    EXPECT_FALSE(ritaglio.mask().contains(QPoint(5, 40)));
    EXPECT_TRUE(ritaglio.mask().contains(QPoint(40, 77)));
    EXPECT_FALSE(ritaglio.mask().contains(QPoint(40, 40)));
}

TEST_F(Sagome, GliAngoliAQuartoDiCerchio)
{
    // The value is 3.14159 / 40, so twenty steps make a quarter circle. EXPECT_FLOAT_EQ allows 4
    // units in the last place, about 3e-8 here, so a step computed with a more exact pi
    // (0.07853982) would fail.
    EXPECT_FLOAT_EQ(ArrotondaAngoli::PassoAngolo(3), 0.07853975f);
    QWidget w;
    w.resize(60, 40);
    ArrotondaAngoli::SagomaAngoliTondi(&w, 10);
    EXPECT_FALSE(w.mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(w.mask().contains(QPoint(59, 39)));
    EXPECT_TRUE(w.mask().contains(QPoint(30, 20)));
    EXPECT_TRUE(w.mask().contains(QPoint(30, 1)));
    EXPECT_TRUE(w.mask().contains(QPoint(1, 20)));
}

TEST_F(Sagome, LoStileDeiDialoghi)
{
    Superficie d;
    d.resize(400, 300);
    modGestione::StileFinestra(&d);
    // The title band ends at row 39 and the window colour starts at row 40; row 299 is the last of
    // the 300.
    EXPECT_EQ(Pixel(d.Immagine(), 200, 20), 0x6A3C2Du); // title band
    EXPECT_EQ(Pixel(d.Immagine(), 200, 39), 0x6A3C2Du);
    EXPECT_EQ(Pixel(d.Immagine(), 200, 40), 0xEECD7Cu);
    EXPECT_EQ(Pixel(d.Immagine(), 200, 299), 0x6A3C2Du); // frame
    EXPECT_FALSE(d.mask().contains(QPoint(0, 0)));
}

} // namespace
