// The seat name label of two rows, driven on real labels in a real (offscreen) container, with
// the outline round its text.
#include "table/MultiRowLabel.h"

#include "platform/Colori.h"
#include "platform/Errore.h"
#include "tests/support/ErroriAttesi.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>

namespace {

// A container as the table window has one: the two rows of a seat label as the window builds
// them (first row centred with a fixed width, second row on its text), optionally an image.
class MultiRowLabelTest : public ::testing::Test
{
protected:
    // The first row starts at (30, 40), 200 by 20, while the second stays at the container's
    // origin, so a second row later found at (30, 60) was put there by the label. The container
    // must be shown, because isVisible() is false for a child of a hidden parent.
    void SetUp() override
    {
        contenitore = std::make_unique<QWidget>();
        contenitore->resize(1000, 400);
        lbl1 = new QLabel(QStringLiteral("Giocatore1"), contenitore.get());
        lbl1->setAlignment(Qt::AlignHCenter);
        lbl1->setGeometry(30, 40, 200, 20);
        lbl2 = new QLabel(QStringLiteral("Giocatore1"), contenitore.get());
        lbl2->adjustSize();
        contenitore->show();
    }

    // The image starts at the origin, so any other position comes from the label. It needs its own
    // show(), since Qt does not show a child added to a parent that is already visible.
    QLabel* NuovaImmagine()
    {
        auto* immagine = new QLabel(contenitore.get());
        immagine->setGeometry(0, 0, 25, 25);
        immagine->show();
        return immagine;
    }

    // Owns the rows and images as their Qt parent, which is why the fixture deletes none of the
    // raw pointers. Declared before etichetta, it is destroyed after it.
    std::unique_ptr<QWidget> contenitore;
    QLabel* lbl1 = nullptr;
    QLabel* lbl2 = nullptr;
    // Bound to nothing until a test calls Init.
    MultiRowLabel etichetta;
};

struct CasoTesto
{
    // Becomes the suffix of the test name, so it has to be unique in its table and made of
    // letters, digits and underscores only.
    const char* nome;
    const char* testo;
    const char* primaRiga;
    const char* secondaRiga;
};

// Several inputs leave the same two rows: "anna" and "anna\r\n" both give "anna" over an empty
// row. The full caption therefore cannot be rebuilt from the labels.
const CasoTesto casiTesto[] = {
    {"senza_a_capo", "anna", "anna", ""},
    {"un_a_capo", "anna\r\n(1500)", "anna", "(1500)"},
    {"due_a_capo", "anna\r\nbruno\r\ncarla", "anna", "bruno\r\ncarla"},
    {"a_capo_iniziale", "\r\nbruno", "", "bruno"},
    {"a_capo_finale", "anna\r\n", "anna", ""},
    {"vuoto", "", "", ""},
    {"solo_a_capo", "\r\n", "", ""},
    // Only the pair CR LF is a line break between the rows.
    {"solo_lf", "anna\nbruno", "anna\nbruno", ""},
    {"solo_cr", "anna\rbruno", "anna\rbruno", ""},
};

class MultiRowLabelTesto : public MultiRowLabelTest, public ::testing::WithParamInterface<CasoTesto>
{
};

TEST_P(MultiRowLabelTesto, SplitsAtTheFirstLineBreakAndKeepsThePlace)
{
    const CasoTesto& caso = GetParam();
    etichetta.Init(lbl1, lbl2, nullptr);
    etichetta.Move(70, 90);
    // A long text first, so that the second row has to shrink to the new one.
    etichetta.SetCaption(QStringLiteral("x\r\nun testo lungo per la seconda riga"));
    const QString testo = QString::fromUtf8(caso.testo);
    etichetta.SetCaption(testo);

    // The caption comes back whole, line breaks included, although each label holds only its part.
    EXPECT_EQ(etichetta.Caption(), testo);
    EXPECT_EQ(lbl1->text(), QString::fromUtf8(caso.primaRiga));
    EXPECT_EQ(lbl2->text(), QString::fromUtf8(caso.secondaRiga));
    // The text moves nothing; the first row keeps its width, the second fits its text.
    EXPECT_EQ(lbl1->geometry(), QRect(70, 90, 200, 20));
    // 110 is the top of 90 plus the first row's height of 20.
    EXPECT_EQ(lbl2->pos(), QPoint(70, 110));
    EXPECT_EQ(lbl2->size(), lbl2->sizeHint());
    // An empty second row adds nothing to the height, whatever size its label has: the result is
    // then the 20 of the first row alone.
    const float attesa = lbl2->text().isEmpty() ? 20.0f : float(20 + lbl2->height());
    EXPECT_EQ(etichetta.Height(), attesa);
}

INSTANTIATE_TEST_SUITE_P(Casi, MultiRowLabelTesto, ::testing::ValuesIn(casiTesto),
                         [](const ::testing::TestParamInfo<CasoTesto>& info) { return std::string(info.param.nome); });

TEST_F(MultiRowLabelTest, FurtherLineBreaksShowAsLinesOfTheSecondRow)
{
    etichetta.Init(lbl1, lbl2, nullptr);
    etichetta.SetCaption(QStringLiteral("anna\r\nbruno"));
    const int unaRiga = lbl2->height();
    etichetta.SetCaption(QStringLiteral("anna\r\nbruno\r\ncarla"));
    // Two lines need not be exactly twice as high as one, so half as much again is enough to prove
    // a second line; a row of 16 must grow beyond 24.
    EXPECT_GT(lbl2->height(), unaRiga * 3 / 2);
}

struct CasoPosizione
{
    const char* nome;
    bool conImmagine;
    float left;
    // Without a value the label keeps its current top, here the 40 taken over by Init.
    std::optional<float> top;
    QPoint immagine;
    // With an image the first row starts 30 to the right of the label's left edge: the 25 of the
    // image and a gap of 5. Asked for 100, it lies at 130.
    QPoint primaRiga;
    // The second row stays at the label's left edge even when there is an image, and 20 below the
    // top, the first row's height.
    QPoint secondaRiga;
    // The label reports the position as asked, unrounded, while the widgets lie on whole pixels.
    // Asked for 10.5 and 11.5 it returns just those, and the first row goes to 10 and 12, each
    // half rounded to the even number.
    float leftAtteso;
    float topAtteso;
};

// The label is bound at (30, 40) with a first row 20 high and an image (when there is one) 25 wide.
const CasoPosizione casiPosizione[] = {
    {"solo_orizzontale", false, 100, std::nullopt, {}, {100, 40}, {100, 60}, 100, 40},
    {"entrambe", false, 100, 150, {}, {100, 150}, {100, 170}, 100, 150},
    {"mezzi_pixel_al_pari", false, 10.5f, 11.5f, {}, {10, 12}, {10, 32}, 10.5f, 11.5f},
    {"immagine_solo_orizzontale", true, 100, std::nullopt, {100, 40}, {130, 40}, {100, 60}, 100, 40},
    {"immagine_entrambe", true, 100, 150, {100, 150}, {130, 150}, {100, 170}, 100, 150},
    {"immagine_a_zero", true, 0, 0, {0, 0}, {30, 0}, {0, 20}, 0, 0},
};

class MultiRowLabelPosizione : public MultiRowLabelTest, public ::testing::WithParamInterface<CasoPosizione>
{
};

TEST_P(MultiRowLabelPosizione, MoveLaysOutImageAndRows)
{
    const CasoPosizione& caso = GetParam();
    QLabel* immagine = caso.conImmagine ? NuovaImmagine() : nullptr;
    etichetta.Init(lbl1, lbl2, immagine);
    etichetta.Move(caso.left, caso.top);

    EXPECT_EQ(etichetta.Left(), caso.leftAtteso);
    EXPECT_EQ(etichetta.Top(), caso.topAtteso);
    if (immagine != nullptr) {
        EXPECT_EQ(immagine->pos(), caso.immagine);
    }
    EXPECT_EQ(lbl1->pos(), caso.primaRiga);
    EXPECT_EQ(lbl2->pos(), caso.secondaRiga);
}

INSTANTIATE_TEST_SUITE_P(Casi, MultiRowLabelPosizione, ::testing::ValuesIn(casiPosizione),
                         [](const ::testing::TestParamInfo<CasoPosizione>& info) {
                             return std::string(info.param.nome);
                         });

TEST_F(MultiRowLabelTest, InitTakesThePlaceOfTheFirstLabelAndBringsTheRowsToTheFront)
{
    QLabel* immagine = NuovaImmagine();
    // Only the first row gets this font, so finding it on the second one afterwards shows that
    // Init copied it.
    QFont font = lbl1->font();
    font.setPointSize(20);
    lbl1->setFont(font);
    // Something laid over the label afterwards, as the seat frames are.
    auto* sopra = new QWidget(contenitore.get());
    // Covers the whole container and is created last, so it lies over both rows and the image
    // until Init raises them.
    sopra->setGeometry(0, 0, 1000, 400);
    sopra->show();

    etichetta.Init(lbl1, lbl2, immagine);

    EXPECT_EQ(etichetta.Left(), 30);
    EXPECT_EQ(etichetta.Top(), 40);
    EXPECT_EQ(immagine->pos(), QPoint(30, 40));
    EXPECT_EQ(lbl1->pos(), QPoint(60, 40));
    EXPECT_EQ(lbl2->pos(), QPoint(30, 60));
    EXPECT_EQ(lbl2->font(), font);
    EXPECT_EQ(lbl2->size(), lbl2->sizeHint());
    // Qt keeps child widgets in stacking order and raise() moves one to the end of the list, so
    // the last three entries are the topmost widgets, the image above both rows.
    const QObjectList& figli = contenitore->children();
    // Fatal on purpose: with fewer children the indexes below would be negative.
    ASSERT_GE(figli.size(), 3);
    EXPECT_EQ(figli[figli.size() - 3], lbl1);
    EXPECT_EQ(figli[figli.size() - 2], lbl2);
    EXPECT_EQ(figli[figli.size() - 1], immagine);
    // The point lies inside the image, which starts at (30, 40), and left of the first row, which
    // starts at 60. The covering widget would be returned here if the image were still beneath it.
    EXPECT_EQ(contenitore->childAt(35, 45), immagine);
}

TEST_F(MultiRowLabelTest, WidthIsTheWiderRow)
{
    struct Caso
    {
        const char* nome;
        bool conImmagine;
        int larghezzaSeconda;
        // The greater of the second row's width and the first row's width including its shift for
        // the image: 30 + 200 = 230 beats 150, but loses to 300.
        float attesa;
    };
    const Caso casi[] = {
        {"prima_piu_larga", false, 150, 200},
        {"seconda_piu_larga", false, 320, 320},
        {"uguali", false, 200, 200},
        {"immagine_prima_piu_larga", true, 150, 230},
        {"immagine_seconda_piu_larga", true, 300, 300},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Each round binds the same two rows from where the last one left them, and a round with
        // an image has shifted the first row by 30. Widths do not depend on that, so only they are
        // compared.
        MultiRowLabel nuova;
        QLabel* immagine = caso.conImmagine ? NuovaImmagine() : nullptr;
        nuova.Init(lbl1, lbl2, immagine);
        // Comes after Init, which fits the second row to its text and would undo this width.
        lbl2->resize(caso.larghezzaSeconda, lbl2->height());
        EXPECT_EQ(nuova.Width(), caso.attesa);
        delete immagine;
    }
}

TEST_F(MultiRowLabelTest, ASecondRowTooLongForTheFirstMakesTheLabelWider)
{
    etichetta.Init(lbl1, lbl2, nullptr);
    etichetta.SetCaption(QStringLiteral("anna\r\nun nome lunghissimo che non sta nei duecento pixel della prima riga"));
    // Makes sure the text really is wider than the first row with the font in use; otherwise the
    // next check would not tell the two rows apart.
    EXPECT_GT(lbl2->width(), 200);
    EXPECT_EQ(etichetta.Width(), float(lbl2->width()));
}

TEST_F(MultiRowLabelTest, ContainerMovesBothRowsAndFitsTheFirstRowToIt)
{
    QLabel* immagine = NuovaImmagine();
    etichetta.Init(lbl1, lbl2, immagine);
    // Qt hides a widget when its parent changes, so the rows are visible after the move only if
    // SetContainer shows them again.
    etichetta.SetVisible(true);
    QWidget riquadro;
    riquadro.resize(1000, 300);
    riquadro.show();

    etichetta.SetContainer(&riquadro);

    EXPECT_EQ(etichetta.Container(), &riquadro);
    EXPECT_EQ(lbl1->parentWidget(), &riquadro);
    EXPECT_EQ(lbl2->parentWidget(), &riquadro);
    // The image is not taken along: only the two rows change parent.
    EXPECT_EQ(immagine->parentWidget(), contenitore.get());
    // Nine tenths of the container's 1000 pixels.
    EXPECT_EQ(lbl1->width(), 900);
    // Moving to another container neither shows nor hides the rows.
    EXPECT_TRUE(lbl1->isVisible());
    EXPECT_TRUE(lbl2->isVisible());
    // Changing the parent puts a widget at (0, 0), so the rows' place has to be set again; 60
    // still includes the 30 for the image.
    EXPECT_EQ(lbl1->pos(), QPoint(60, 40));

    riquadro.resize(333, 300);
    // Passing the same container again fits the first row to its new width.
    etichetta.SetContainer(&riquadro);
    EXPECT_EQ(lbl1->width(), 300); // 299.7 rounded

    etichetta.SetVisible(false);
    // The rows must leave riquadro before it goes out of scope, because it would delete its
    // children with it.
    etichetta.SetContainer(contenitore.get());
    EXPECT_FALSE(lbl1->isVisible());
    EXPECT_FALSE(lbl2->isVisible());
    lbl1->setParent(nullptr);
    lbl2->setParent(nullptr);
    // Once detached, the rows no longer go with the container, so they are deleted through the
    // event loop.
    lbl1->deleteLater();
    lbl2->deleteLater();
}

TEST_F(MultiRowLabelTest, FontGoesToBothRowsAndRestacksThem)
{
    etichetta.Init(lbl1, lbl2, nullptr);
    etichetta.SetCaption(QStringLiteral("anna\r\n(1500)"));
    etichetta.Move(50, 60);
    QFont font(QStringLiteral("Open Sans"));
    font.setPointSize(18);
    font.setBold(true);
    lbl1->resize(200, 40); // the window sizes the first row for the bigger font

    // SetFont does not change the first row's height, so the row has to be resized beforehand: the
    // second row then lands at 60 + 40 = 100.
    etichetta.SetFont(font);

    EXPECT_EQ(etichetta.Font(), font);
    EXPECT_EQ(lbl2->font(), font);
    EXPECT_EQ(lbl2->pos(), QPoint(50, 100));
    EXPECT_EQ(lbl2->size(), lbl2->sizeHint());
}

TEST_F(MultiRowLabelTest, FontSizeKeepsTheFirstRowWidthAndRestacksTheSecond)
{
    QLabel* immagine = NuovaImmagine();
    etichetta.Init(lbl1, lbl2, immagine);
    etichetta.SetCaption(QStringLiteral("anna\r\n(1500)"));
    etichetta.Move(50, 60);
    const int altezzaPrima = lbl1->height();
    const int larghezzaSeconda = lbl2->width();

    // Unlike SetFont, this also fits the first row's height to the new font, keeping its width,
    // and stacks the second row below the new height.
    etichetta.SetFontSize(24);

    EXPECT_EQ(lbl1->font().pointSizeF(), 24);
    EXPECT_EQ(lbl2->font().pointSizeF(), 24);
    EXPECT_EQ(lbl1->width(), 200);
    EXPECT_NE(lbl1->height(), altezzaPrima);
    EXPECT_EQ(lbl1->height(), lbl1->sizeHint().height());
    EXPECT_GT(lbl2->width(), larghezzaSeconda);
    EXPECT_EQ(lbl2->size(), lbl2->sizeHint());
    EXPECT_EQ(immagine->pos(), QPoint(50, 60));
    EXPECT_EQ(lbl1->pos(), QPoint(80, 60));
    EXPECT_EQ(lbl2->pos(), QPoint(50, 60 + lbl1->height()));
    EXPECT_EQ(etichetta.Height(), float(lbl1->height() + lbl2->height()));
}

// Whether the label shows some pixel of exactly this colour.
bool MostraColore(QWidget* widget, const QColor& colore)
{
    // RGB32 has no transparency, so each pixel reads as opaque and can be compared exactly with an
    // opaque colour.
    const QImage immagine = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (immagine.pixelColor(x, y) == colore)
                return true;
    return false;
}

TEST_F(MultiRowLabelTest, ForeColorPaintsBothRows)
{
    etichetta.Init(lbl1, lbl2, nullptr);
    QFont font = lbl1->font();
    font.setPointSize(16);
    // Large bold strokes have pixels fully covered by the text colour; thin ones might show only
    // blends from smoothed edges, which an exact comparison misses.
    font.setBold(true);
    etichetta.SetFont(font);
    lbl1->resize(200, 40);
    etichetta.SetCaption(QStringLiteral("MMMM\r\nMMMM"));

    const uint32_t rosso = Colori::RGB(200, 10, 20);
    etichetta.SetForeColor(rosso);

    EXPECT_EQ(etichetta.ForeColor(), rosso);
    EXPECT_TRUE(MostraColore(lbl1, QColor(200, 10, 20)));
    EXPECT_TRUE(MostraColore(lbl2, QColor(200, 10, 20)));
    etichetta.SetForeColor(Colori::RGB(0, 0, 255));
    EXPECT_FALSE(MostraColore(lbl1, QColor(200, 10, 20)));
    EXPECT_TRUE(MostraColore(lbl2, QColor(0, 0, 255)));
}

// A white text on a light container, its outline set, changed and taken away.
TEST_F(MultiRowLabelTest, AnOutlineRingsBothRowsInItsColourUntilTakenAway)
{
    QPalette sfondo = contenitore->palette();
    // A light tone that differs from the white of the text and from both outline colours, so the
    // background is never counted as either.
    sfondo.setColor(QPalette::Window, QColor(255, 248, 230));
    contenitore->setPalette(sfondo);
    contenitore->setAutoFillBackground(true);
    etichetta.Init(lbl1, lbl2, nullptr);
    etichetta.SetCaption(QStringLiteral("MMMM\r\nMMMM"));
    etichetta.SetForeColor(Colori::RGB(255, 255, 255));
    // Which of the rows shows a pixel of the colour, in the container as it is painted.
    const auto righe = [&](const QColor& colore) {
        // The container is grabbed rather than each label, so that outline pixels falling outside
        // a label's rectangle are seen too.
        const QImage vista = contenitore->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int trovate = 0;
        for (const QLabel* riga : {lbl1, lbl2}) {
            bool trovata = false;
            // Two pixels more on each side leave room for the outline; the intersection keeps the
            // scan inside the image.
            const QRect intorno = riga->geometry().adjusted(-2, -2, 2, 2) & vista.rect();
            for (int y = intorno.top(); y <= intorno.bottom() && !trovata; ++y)
                for (int x = intorno.left(); x <= intorno.right() && !trovata; ++x)
                    trovata = vista.pixelColor(x, y) == colore;
            // Counted once per row, so 2 means that both rows show the colour and 0 that neither
            // does.
            trovate += trovata ? 1 : 0;
        }
        return trovate;
    };
    const QColor nero(0, 0, 0), blu(0, 80, 200);
    EXPECT_EQ(righe(nero), 0);
    EXPECT_EQ(etichetta.Contorno(), std::nullopt);

    etichetta.SetContorno(Colori::RGB(0, 0, 0));
    EXPECT_EQ(etichetta.Contorno(), Colori::RGB(0, 0, 0));
    EXPECT_EQ(righe(nero), 2);
    EXPECT_EQ(righe(QColor(255, 255, 255)), 2) << "the text keeps its own colour";

    etichetta.SetContorno(Colori::RGB(0, 80, 200));
    EXPECT_EQ(righe(blu), 2);
    EXPECT_EQ(righe(nero), 0);

    etichetta.SetContorno(std::nullopt);
    EXPECT_EQ(righe(blu), 0);
    // The outline is a graphics effect on each label, and taking it away removes the effect
    // itself.
    EXPECT_EQ(lbl1->graphicsEffect(), nullptr);
    EXPECT_EQ(lbl2->graphicsEffect(), nullptr);
}

TEST_F(MultiRowLabelTest, VisibleShowsAndHidesRowsAndImageTogether)
{
    QLabel* immagine = NuovaImmagine();
    etichetta.Init(lbl1, lbl2, immagine);
    // Starts from rows that are already showing, so the sequence covers hiding, showing and hiding
    // again.
    for (bool visibile : {false, true, false}) {
        SCOPED_TRACE(visibile);
        etichetta.SetVisible(visibile);
        EXPECT_EQ(etichetta.Visible(), visibile);
        EXPECT_EQ(lbl1->isVisible(), visibile);
        EXPECT_EQ(lbl2->isVisible(), visibile);
        EXPECT_EQ(immagine->isVisible(), visibile);
    }
}

TEST_F(MultiRowLabelTest, ANewLabelHoldsNothingAndFailsBeforeInit)
{
    // These values are kept by the label itself and can be read without any widget, whereas Width
    // and Height measure the rows and fail below.
    EXPECT_EQ(etichetta.Caption(), QString());
    EXPECT_EQ(etichetta.Left(), 0);
    EXPECT_EQ(etichetta.Top(), 0);
    EXPECT_EQ(etichetta.ForeColor(), 0u);
    EXPECT_FALSE(etichetta.Visible());

    EXPECT_EQ(NumeroErrore([&] { etichetta.SetCaption(QStringLiteral("anna")); }), Errori::OggettoNonImpostato);
    EXPECT_EQ(NumeroErrore([&] { etichetta.Move(10, 10); }), Errori::OggettoNonImpostato);
    EXPECT_EQ(NumeroErrore([&] { (void)etichetta.Width(); }), Errori::OggettoNonImpostato);
    EXPECT_EQ(NumeroErrore([&] { (void)etichetta.Height(); }), Errori::OggettoNonImpostato);
    EXPECT_EQ(NumeroErrore([&] { etichetta.SetVisible(true); }), Errori::OggettoNonImpostato);
    EXPECT_EQ(NumeroErrore([&] { etichetta.SetFontSize(12); }), Errori::OggettoNonImpostato);
    // Both rows are required; only the image may be null.
    EXPECT_EQ(NumeroErrore([&] { etichetta.Init(lbl1, nullptr, nullptr); }), Errori::OggettoNonImpostato);
    // A failed call changes nothing it has kept.
    EXPECT_EQ(etichetta.Caption(), QString());
    EXPECT_FALSE(etichetta.Visible());

    etichetta.Init(lbl1, lbl2, nullptr);
    EXPECT_EQ(NumeroErrore([&] { etichetta.SetContainer(nullptr); }), Errori::OggettoNonImpostato);
    // The null container is refused before either row is touched, so the first row keeps its
    // parent.
    EXPECT_EQ(lbl1->parentWidget(), contenitore.get());
}

} // namespace
