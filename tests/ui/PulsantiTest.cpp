/*
 * Exercises the button painter by drawing into off-screen Superficie widgets and reading the
 * pixels back from Immagine(), so the expectations are colours, sizes and masks rather than stored
 * pictures. The first fixture covers buttons painted from a name, a colour and a caption. The
 * derived one adds a temporary folder with a real picture for buttons that have an image. The last
 * tests call the label, shadow and fill helpers directly on the parent window.
 */
#include "ui/Pulsanti.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/modGestione.h"
#include "platform/Colori.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/ErroriAttesi.h"
#include "tests/ui/KitUi.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Superficie.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>

namespace {

using Colori::RGB;

constexpr uint32_t Nero = 0xFF000000u;
constexpr uint32_t Bianco = 0xFFFFFFFFu;

// How many pixels of the picture are close to the colour.
int Conta(const QImage& im, uint32_t rgb, int tolleranza = 40)
{
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QRgb p = im.pixel(x, y);
            if (std::abs(qRed(p) - int(rgb >> 16 & 0xFF)) + std::abs(qGreen(p) - int(rgb >> 8 & 0xFF)) +
                    std::abs(qBlue(p) - int(rgb & 0xFF)) <
                tolleranza)
                ++n;
        }
    return n;
}

class Bottoni : public ProvaKit
{
protected:
    // Parent of the surfaces that the tests create with new and never delete; Qt's parent and
    // child ownership frees them together with the fixture.
    Superficie finestra;
};

// The file name carries both the base size and the colour: the digits around the x are multiplied
// by the two scale factors, and the letter after them selects another background. 100x30 with a
// height factor of 2/3 gives 100 x 20, in the same green as the other name without a letter.
TEST_F(Bottoni, IlNomeDaMisureEColore)
{
    struct Caso
    {
        const char* nome;
        float sx, sy;
        QSize dimensione;
        uint32_t sfondo;
    } casi[] = {
        {"100x30r.png", 1, 1, QSize(100, 30), 0xFF8000u},
        {"100x30.png", 1, 2.0f / 3.0f, QSize(100, 20), 0x486947u},
        {"150x30v.png", 1, 1, QSize(150, 30), 0x688967u},
        // 225 x 22.5: the half pixel goes to the even neighbour.
        {"150x30.png", 1.5f, 0.75f, QSize(225, 22), 0x486947u},
    };
    for (const Caso& c : casi) {
        auto* pulsante = new Superficie(&finestra);
        Pulsanti::ImpostaPulsante(pulsante, DefScritte::PercorsoPulsanti, QString::fromLatin1(c.nome),
                                  QStringLiteral("Entra"), 15, Bianco, 0, 0, c.sx, c.sy, QStringLiteral("Segoe UI"), 7,
                                  9);
        EXPECT_EQ(pulsante->geometry(), QRect(QPoint(7, 9), c.dimensione)) << c.nome;
        // Sampled near the lower left corner, clear of the outline and of the caption, so that
        // only the background colour is read.
        EXPECT_EQ(Pixel(pulsante->Immagine(), 3, c.dimensione.height() - 3), c.sfondo) << c.nome;
        EXPECT_GT(Conta(pulsante->Immagine(), 0xFFFFFF), 10) << c.nome;                    // the white caption
        EXPECT_EQ(Pixel(pulsante->Immagine(), c.dimensione.width() / 2, 0), 0u) << c.nome; // black outline
        // The corner pixel lies outside the mask, which gives the button its rounded shape.
        EXPECT_FALSE(pulsante->mask().contains(QPoint(0, 0))) << c.nome;
    }
    auto* nero = new Superficie(&finestra);
    Pulsanti::ImpostaPulsante(nero, QString(), QStringLiteral("100x30r.png"), QStringLiteral("Esci"), 15, Nero, 0, 0, 1,
                              1, QString(), 0, 0);
    EXPECT_GT(Conta(nero->Immagine(), 0x000000, 10), 20);
    // A name without an x has no height to read, and this must surface as an index error rather
    // than as a button of some default size.
    EXPECT_EQ(NumeroErrore([&] {
                  Pulsanti::ImpostaPulsante(nero, QString(), QStringLiteral("100.png"), QStringLiteral("x"), 15, Nero,
                                            0, 0, 1, 1, QString(), 0, 0);
              }),
              Errori::IndiceFuoriIntervallo);
}

TEST_F(Bottoni, LaDidascaliaPartiDaUnoVirgolaSeiVolteLaBase)
{
    // At base 8 and height factor 1 the caption starts at 12.8 points; a short one keeps it.
    Generale::DimFontBase = 8;
    // A font size of 0 asks for the derived one. The test finds out which size was used by drawing
    // the same button with the size given outright and comparing whole images: 8 x 1.6 = 12.8.
    // Background and caption colour must therefore match as well.
    auto* a = new Superficie(&finestra);
    auto* b = new Superficie(&finestra);
    Pulsanti::ImpostaPulsante(a, QString(), QStringLiteral("100x30r.png"), QStringLiteral("Ok"), 0, Bianco, 0, 0, 1, 1,
                              QString(), 0, 0);
    Pulsanti::DisegnaPulsante(b, QStringLiteral("Ok"), modGestione::ColoriTesto[0], 0, 0, 100, 30, 12.8, -1, QString());
    EXPECT_EQ(a->Immagine(), b->Immagine());
    // Before the base size is known, the usual one stands in.
    Generale::DimFontBase = 0;
    auto* c = new Superficie(&finestra);
    auto* d = new Superficie(&finestra);
    Pulsanti::ImpostaPulsante(c, QString(), QStringLiteral("100x30r.png"), QStringLiteral("Ok"), 0, Bianco, 0, 0, 1, 1,
                              QString(), 0, 0);
    Pulsanti::DisegnaPulsante(d, QStringLiteral("Ok"), modGestione::ColoriTesto[0], 0, 0, 100, 30,
                              1.6 * Generale::DimFontPredefinita, -1, QString());
    EXPECT_EQ(c->Immagine(), d->Immagine());
}

TEST_F(Bottoni, UnaDidascaliaLungaSiRimpicciolisceMaNonSottoIlMinimo)
{
    auto* corto = new Superficie(&finestra);
    auto* lungo = new Superficie(&finestra);
    // The short caption and the long one start from the same 14 points and the same 100 x 30 area;
    // only the length of the text differs.
    Pulsanti::DisegnaPulsante(corto, QStringLiteral("Vai"), RGB(72, 105, 71), 0, 0, 100, 30, 14, -1, QString());
    Pulsanti::DisegnaPulsante(lungo, QStringLiteral("Vai al tavolo selezionato subito"), RGB(72, 105, 71), 0, 0, 100,
                              30, 14, -1, QString());
    // The long caption fits within the width less 4: no white beyond 2 px from the edges.
    for (int y = 2; y < 28; ++y) {
        EXPECT_LT(qRed(lungo->Immagine().pixel(1, y)), 200);
        EXPECT_LT(qRed(lungo->Immagine().pixel(98, y)), 200);
    }
    // Shrunken letters are mostly antialiased edges that never reach full white, hence the wide
    // tolerance: (220, 220, 220) is off by 105 and still counts.
    EXPECT_GT(Conta(lungo->Immagine(), 0xFFFFFF, 120), 10);
    // A caption that fits nowhere stops at the smallest size instead of looping.
    auto* minuscolo = new Superficie(&finestra);
    Pulsanti::DisegnaPulsante(minuscolo, QString(300, QLatin1Char('W')), RGB(72, 105, 71), 0, 0, 20, 10, 14, -1,
                              QString());
    EXPECT_EQ(minuscolo->size(), QSize(20, 10));
}

TEST_F(Bottoni, LaDidascaliaStaAUnQuartoDelloSpazioLibero)
{
    auto* pulsante = new Superficie(&finestra);
    Pulsanti::DisegnaPulsante(pulsante, QStringLiteral("Ok"), RGB(0, 0, 0), 0, 0, 100, 60, 10, RGB(255, 255, 255),
                              QString());
    // Stays at -1 if no lit pixel turns up, which then fails the lower bound below. Only the
    // middle columns are searched, to keep the edges out of the result.
    int primaRiga = -1;
    for (int y = 0; y < 60 && primaRiga < 0; ++y)
        for (int x = 30; x < 70; ++x)
            if (qRed(pulsante->Immagine().pixel(x, y)) > 128) {
                primaRiga = y;
                break;
            }
    QFont font = modGestione::FontBase;
    font.setPointSizeF(10);
    // The metrics are taken for the image itself, since the pixel height of a font given in points
    // depends on the resolution of the device it is drawn on.
    const double libero = 60 - QFontMetricsF(font, &pulsante->Immagine()).height();
    EXPECT_GE(primaRiga, static_cast<int>(libero / 4));
    EXPECT_LT(primaRiga, static_cast<int>(libero / 2));
}

class BottoniFigurati : public Bottoni
{
protected:
    void SetUp() override
    {
        Bottoni::SetUp();
        finestra.resize(300, 100);
        // Blue occurs neither in the picture nor in the captions, so a blue pixel in a button
        // proves that the window shows through.
        finestra.SetBackColor(RGB(0, 0, 255));
        const QString cartella = dir.File(QStringLiteral("immagini/pulsanti/down"));
        // mkpath also creates the parent folder, which save() below would not do. The down folder
        // stays empty on purpose: one test asks for a picture that is not there.
        QDir().mkpath(cartella);
        QImage su(100, 30, QImage::Format_ARGB32);
        su.fill(Qt::transparent);
        // The painter is a temporary, so it has finished with the image by the end of this
        // statement, before the image is saved. Rows 0 to 14 become green and rows 15 to 29 stay
        // transparent.
        QPainter(&su).fillRect(0, 0, 100, 15, QColor(0, 200, 0));
        su.save(dir.File(QStringLiteral("immagini/pulsanti/chiudi.png")));
        // Backslashes and capitals differ from the folder created above, so the picture is found
        // only if the lookup copes with both.
        cartellaPulsanti = dir.Percorso() + QStringLiteral("\\Immagini\\Pulsanti\\");
    }
    CartellaTemporanea dir;
    QString cartellaPulsanti;
};

TEST_F(BottoniFigurati, LaFiguraSopraLoSfondoConDidascaliaEOmbra)
{
    auto* pulsante = new Superficie(&finestra);
    pulsante->move(20, 20);
    Pulsanti::CambiaStatoPulsante(pulsante, QStringLiteral("CHIUDI"), cartellaPulsanti + QStringLiteral("chiudi.png"),
                                  0, 0, 20, 0xFFFF0000u, 1, 1, QStringLiteral("Segoe UI"), 100, 30, 2);
    EXPECT_EQ(pulsante->size(), QSize(100, 30));
    EXPECT_EQ(Pixel(pulsante->Immagine(), 2, 2), 0x00C800u);  // the picture
    EXPECT_EQ(Pixel(pulsante->Immagine(), 2, 27), 0x0000FFu); // the window under its transparent half
    EXPECT_GT(Conta(pulsante->Immagine(), 0xFF0000, 30), 5);  // the caption
    // Neither the green picture nor the blue window comes near black, so these pixels can only
    // belong to the shadow.
    EXPECT_GT(Conta(pulsante->Immagine(), 0x000000, 30), 5);  // its black shadow
}

TEST_F(BottoniFigurati, SenzaDidascaliaNonSiDisegnaNulla)
{
    auto* pulsante = new Superficie(&finestra);
    pulsante->resize(40, 40);
    pulsante->SetBackColor(RGB(1, 2, 3));
    // The picture exists, yet an empty caption must leave both the size and the contents of the
    // surface untouched.
    Pulsanti::CambiaStatoPulsante(pulsante, QString(), cartellaPulsanti + QStringLiteral("chiudi.png"), 0, 0, 20, Nero,
                                  1, 1, QString(), -1, -1, 2);
    EXPECT_EQ(pulsante->size(), QSize(40, 40));
    EXPECT_EQ(Pixel(pulsante->Immagine(), 20, 20), 0x010203u);
}

TEST_F(BottoniFigurati, SenzaLaFiguraResta_UnPulsanteDipinto)
{
    auto* pulsante = new Superficie(&finestra);
    pulsante->resize(10, 10);
    // With no picture on disk the button falls back to the painted look: the size passed in, the
    // usual green and a mask that cuts the corners.
    Pulsanti::CambiaStatoPulsante(pulsante, QStringLiteral("Profilo"),
                                  cartellaPulsanti + QStringLiteral("down\\profilo.png"), 3, 2, 16, Bianco, 1, 1,
                                  QStringLiteral("Segoe UI"), 150, 30, 2);
    EXPECT_EQ(pulsante->size(), QSize(150, 30));
    EXPECT_EQ(Pixel(pulsante->Immagine(), 10, 25), 0x486947u);
    EXPECT_GT(Conta(pulsante->Immagine(), 0xFFFFFF, 30), 5);
    EXPECT_FALSE(pulsante->mask().contains(QPoint(0, 0)));
}

TEST_F(Bottoni, EtichetteENomeDelProgrammaConOmbra)
{
    finestra.resize(200, 60);
    finestra.SetBackColor(RGB(255, 255, 255));
    // An empty text returns an empty rectangle and paints nothing: at tolerance 1 all 12000 pixels
    // must still be exactly white.
    EXPECT_EQ(Pulsanti::ScriviEtichetta(&finestra, QString(), 0, 0, 200, 60, 20, Nero, 2, QString()),
              QRectF(0, 0, 0, 0));
    EXPECT_EQ(Conta(finestra.Immagine(), 0xFFFFFF, 1), 200 * 60);

    struct Caso
    {
        const char* testo;
        bool ombra;
    } casi[] = {
        {"TESSIMORA", true}, {"tessimora", true}, {"TessiMora", true}, {"Tessimora.", false}, {"Tessimora ", false}};
    // The shadow belongs to one exact word, whatever its case; a trailing full stop or space is
    // enough to lose it.
    for (const Caso& c : casi) {
        // Wipes the previous caption; otherwise the two cases without a shadow would still find
        // the black pixels of the earlier ones.
        finestra.SetBackColor(RGB(0, 0, 255));
        Pulsanti::ScriviTesto(&finestra, QString::fromLatin1(c.testo), 0, 0, 200, 60, 24, 0xFFFF0000u, 2,
                              QStringLiteral("Segoe UI"));
        EXPECT_EQ(Conta(finestra.Immagine(), 0x000000, 30) > 5, c.ombra) << c.testo;
    }
    EXPECT_EQ(Pulsanti::ColoreOmbra(Nero), Bianco);
    // Even a very dark colour gets a black shadow; the switch to white is checked for pure black.
    EXPECT_EQ(Pulsanti::ColoreOmbra(0xFF102030u), Nero);
}

TEST_F(Bottoni, IlRiempimentoTraslucido)
{
    finestra.resize(20, 20);
    finestra.SetBackColor(RGB(255, 255, 255));
    // Alpha 0x40 is 64 of 255, so black over white leaves 255 x 191 / 255 = 191.
    Pulsanti::RiempiSfondo(&finestra, 0x40000000u);
    EXPECT_NEAR(qRed(finestra.Immagine().pixel(10, 10)), 191, 2);
    // Painted over the grey of the first fill: alpha 240 gives 64 x 240 / 255 = 60 of the new
    // green, plus 191 x 15 / 255 = 11 of the old, about 72.
    Pulsanti::RiempiSfondo(&finestra, 0xF0104000u);
    EXPECT_NEAR(qGreen(finestra.Immagine().pixel(10, 10)), 72, 4);
}

} // namespace
