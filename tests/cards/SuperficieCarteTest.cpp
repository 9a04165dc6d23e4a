// The table surface with the real cards of the program folder: twips turned into pixels, only the
// changed pixels painted again and painted as a full repaint would, card pictures as the drawing
// kit's card painter draws them, scaled once per size, stacking and hit tests, and the mouse and
// tool tips of the widget reaching the card play.
#include "cards/superficie/SuperficieCarte.h"

#include "cards/GiochiTavolo.h"
#include "cards/ManoPropria.h"
#include "cards/superficie/ElementoCarta_Figure.h"
#include "cards/superficie/TavoloSuSuperficie.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/modGestione.h"
#include "platform/Errore.h"
#include "platform/Eventi.h"
#include "tests/cards/TavoloApparecchiato.h"
#include "tests/cards/TavoloFinto.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Superficie.h"

#include <QPainter>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

namespace {

using MazziCarte::Vista;

const QString Programma = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA);

class ConCarte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        percorsoApp_ = Generale::PercorsoApp;
        immagini_ = DefScritte::PercorsoImmagini;
        raggio_ = modGestione::RaggioAngoli;
        Generale::PercorsoApp = Programma;
        DefScritte::PercorsoImmagini = Programma + QStringLiteral("\\immagini\\");
        modGestione::RaggioAngoli = 6;
        MazziCarte::CaricaCarte(0);
    }
    void TearDown() override
    {
        Generale::PercorsoApp = percorsoApp_;
        DefScritte::PercorsoImmagini = immagini_;
        modGestione::RaggioAngoli = raggio_;
        MazziCarte::Dimentica();
        FunzioniGDIp::FacceCarte::Registra(nullptr);
    }

    // A surface of the size at 15 twips a pixel on a plain cloth, painted once.
    static void Prepara(SuperficieCarte& s, QSize dimensione = QSize(400, 300))
    {
        s.resize(dimensione);
        s.ImpostaScala(15, 15);
        s.ImpostaColoreSfondo(QColor(30, 120, 60));
    }
    static QImage Tutto(SuperficieCarte& s)
    {
        QImage im(s.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&im);
        s.Dipingi(p, s.rect());
        return im;
    }

private:
    QString percorsoApp_;
    QString immagini_;
    float raggio_ = 0;
};

TEST(Scala, TwipsInPixelArrotondatiAlPari)
{
    const struct
    {
        double twipsPerPixel;
        QRectF twips;
        QRect pixel;
    } casi[] = {
        {15, QRectF(0, 0, 1500, 2100), QRect(0, 0, 100, 140)},
        // 1.5 and 3.5 pixels go up to the even neighbour, 2.5 down.
        {15, QRectF(22.5, 37.5, 1057, 52.5), QRect(2, 2, 70, 4)},
        {15, QRectF(-22.5, 7.4, 7.5, 7.6), QRect(-2, 0, 0, 1)},
        {12, QRectF(1500, 0, 1500, 2100), QRect(125, 0, 125, 175)},
    };
    SuperficieCarte s;
    for (const auto& c : casi) {
        s.ImpostaScala(c.twipsPerPixel, c.twipsPerPixel);
        EXPECT_EQ(s.InPixel(c.twips), c.pixel) << c.twips.x() << " " << c.twips.y();
    }
    s.ImpostaScala(15, 12);
    EXPECT_EQ(s.InTwips(QPoint(3, 4)), QPointF(45, 48));
}

struct Cambio
{
    const char* nome;
    std::function<void(SuperficieCarte&)> fai;
    std::vector<QRect> zone;
};

void PrintTo(const Cambio& c, std::ostream* os)
{
    *os << c.nome;
}

const QRect Prima(100, 100, 100, 140);
const QRect Dopo(200, 100, 100, 140);

const Cambio Cambi[] = {
    {"SpostataVecchioENuovo", [](SuperficieCarte& s) { s.Carta(0).SetLeft(3000); }, {Prima, Dopo}},
    {"SpostataMenoDiUnPixelNiente", [](SuperficieCarte& s) { s.Carta(0).SetLeft(1505); }, {}},
    {"NascostaIlVecchio", [](SuperficieCarte& s) { s.Carta(0).SetVisible(false); }, {Prima}},
    {"NascostaESpostataNiente", [](SuperficieCarte& s) { s.Carta(1).SetLeft(4000); }, {}},
    {"MostrataIlNuovo",
     [](SuperficieCarte& s) {
         s.Carta(1).SetLeft(3000);
         s.Carta(1).SetVisible(true);
     },
     {QRect(200, 0, 100, 140)}},
    {"IngranditaTutta", [](SuperficieCarte& s) { s.Carta(0).SetWidth(3000); }, {QRect(100, 100, 200, 140)}},
    {"ScuritaLaSua", [](SuperficieCarte& s) { s.Carta(0).Scurisci(); }, {Prima}},
    {"RidisegnataLaSua",
     [](SuperficieCarte& s) { s.Carta(0).DisegnaCarta(s.Carta(0).FacciaPiena(5, 0, true)); },
     {Prima}},
    {"PortataDavantiLaSua", [](SuperficieCarte& s) { s.Carta(0).ZOrder(0); }, {Prima}},
    {"SuggerimentoTagEAttivazioneNiente",
     [](SuperficieCarte& s) {
         s.Carta(0).SetToolTipText(QStringLiteral("asso"));
         s.Carta(0).SetTag(QStringLiteral("5"));
         s.Carta(0).SetEnabled(false);
     },
     {}},
    {"FuoriDalTavoloTagliata", [](SuperficieCarte& s) { s.Carta(0).SetLeft(5250); }, {Prima, QRect(350, 100, 50, 140)}},
};

class Ridisegno : public ConCarte, public ::testing::WithParamInterface<Cambio>
{
};

TEST_P(Ridisegno, SoloIPixelCambiati)
{
    SuperficieCarte s;
    Prepara(s);
    ElementoCarta& a = s.NuovaCarta();
    a.Move(1500, 1500, 1500, 2100);
    a.DisegnaCarta(a.FacciaPiena(1, 0, true));
    a.SetVisible(true);
    ElementoCarta& nascosta = s.NuovaCarta();
    nascosta.Move(4500, 0, 1500, 2100);
    nascosta.DisegnaCarta(nascosta.FacciaPiena(2));
    {
        QImage im(s.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&im);
        s.DipingiCambiamenti(p);
    }
    ASSERT_TRUE(s.ZoneDaRidipingere().empty());
    GetParam().fai(s);
    EXPECT_EQ(s.ZoneDaRidipingere(), GetParam().zone);
}

INSTANTIATE_TEST_SUITE_P(Carte, Ridisegno, ::testing::ValuesIn(Cambi),
                         [](const ::testing::TestParamInfo<Cambio>& info) { return std::string(info.param.nome); });

TEST_F(ConCarte, IlRidisegnoParzialeEComeQuelloTotale)
{
    SuperficieCarte s;
    Prepara(s, QSize(960, 540));
    const auto tavolo = TavoloApparecchiato::Apparecchia(s);
    s.ImpostaSfondo(TavoloApparecchiato::Panno(Programma, s.size(), tavolo->Posti()));
    const int ultima = tavolo->UltimaDellaMano();
    auto mano = [&](int posto) { return tavolo->Mani[0].Ordine(posto); };
    QImage parziale = Tutto(s);
    const std::vector<std::function<void()>> cambi = {
        [&] { s.Carta(ultima).SetTop(s.Carta(ultima).Top() - 300); },
        [&] { s.Carta(mano(9)).Scurisci(); },
        [&] { s.Carta(46).SetVisible(false); },
        [&] { s.Carta(80).ZOrder(0); },
        [&] { s.Carta(3).Move(2000, 2000); },
        [&] { s.Carta(ultima).DisegnaCarta(s.Carta(ultima).FacciaPiena(0, 90)); },
        [&] { s.Carta(mano(6)).ZOrder(1); },
    };
    for (size_t i = 0; i < cambi.size(); ++i) {
        cambi[i]();
        {
            QPainter p(&parziale);
            s.DipingiCambiamenti(p);
        }
        ASSERT_EQ(parziale, Tutto(s)) << "after change " << i;
    }
}

// A change beyond the rectangles the surface keeps apart joins the nearest of them: cards laid at
// two opposite corners of the table leave its middle out of the repaint, which still paints what a
// full repaint paints.
TEST_F(ConCarte, MoltiCambiamentiSiUnisconoAiPiuVicini)
{
    SuperficieCarte s;
    Prepara(s, QSize(960, 540));
    const auto tavolo = TavoloApparecchiato::Apparecchia(s);
    s.ImpostaSfondo(TavoloApparecchiato::Panno(Programma, s.size(), tavolo->Posti()));
    QImage parziale = Tutto(s);
    {
        QPainter p(&parziale);
        s.DipingiCambiamenti(p);
    }
    // The stock's hidden pictures, each shown and moved a few times near its corner.
    std::vector<int> nascoste;
    for (int i = tavolo->ProssimaCarta; i < TavoloCarte::NumeroImmagini; ++i)
        if (!s.Carta(i).Visible())
            nascoste.push_back(i);
    ASSERT_GE(nascoste.size(), 8u);
    for (int passo = 0; passo < 4; ++passo)
        for (size_t k = 0; k < nascoste.size(); ++k) {
            ElementoCarta& carta = s.Carta(nascoste[k]);
            const float spinta = float(60 * (passo * int(nascoste.size()) + int(k)));
            if (k % 2 == 0)
                carta.Move(300 + spinta, 300 + spinta / 4);
            else
                carta.Move(12000 - spinta, 6000 - spinta / 4);
            carta.SetVisible(true);
        }
    ASSERT_LE(s.ZoneDaRidipingere().size(), 32u);
    int64_t area = 0;
    for (const QRect& zona : s.ZoneDaRidipingere()) {
        EXPECT_FALSE(zona.contains(s.rect().center())) << zona.x() << "," << zona.y();
        area += int64_t(zona.width()) * zona.height();
    }
    EXPECT_LT(area, int64_t(s.width()) * s.height() / 2);
    {
        QPainter p(&parziale);
        s.DipingiCambiamenti(p);
    }
    EXPECT_EQ(parziale, Tutto(s));
}

// The pixels of the kit's card picture inside its rounded shape, against the item's picture.
TEST_F(ConCarte, LaFiguraEQuellaDelPittoreDelKit)
{
    const struct
    {
        QSize dimensione;
        int angolo;
    } casi[] = {{QSize(100, 140), 0}, {QSize(70, 98), 0}, {QSize(98, 70), 90}, {QSize(98, 70), -90}};
    for (const auto& c : casi)
        for (bool mano : {false, true}) {
            Superficie kit;
            kit.resize(c.dimensione);
            const float scala = c.angolo == 0 ? c.dimensione.width() / 100.0f : c.dimensione.width() / 140.0f;
            FunzioniGDIp::DisegnaCarta(&kit, 27, scala, float(c.angolo), mano);
            const QImage nostra =
                FigureCarte::Disegna(27, mano ? Vista::Mano : Vista::Tavolo, c.dimensione, c.angolo, scala, false);
            ASSERT_EQ(nostra.size(), c.dimensione);
            int diverse = 0;
            int fuori = 0;
            for (int x = 0; x < c.dimensione.width(); ++x)
                for (int y = 0; y < c.dimensione.height(); ++y) {
                    if (!kit.mask().contains(QPoint(x, y))) {
                        fuori += qAlpha(nostra.pixel(x, y)) != 0;
                        continue;
                    }
                    diverse += (nostra.pixel(x, y) | 0xFF000000u) != (kit.Immagine().pixel(x, y) | 0xFF000000u);
                }
            EXPECT_EQ(diverse, 0) << c.angolo << " " << mano;

            EXPECT_EQ(fuori, 0) << c.angolo << " " << mano;
        }
}

TEST_F(ConCarte, LaCartaSelezionataEScuritaDentroLaSuaForma)
{
    const QImage chiara = FigureCarte::Disegna(30, Vista::Mano, QSize(100, 140), 0, 1, false);
    const QImage scura = FigureCarte::Disegna(30, Vista::Mano, QSize(100, 140), 0, 1, true);
    EXPECT_LT(qGray(scura.pixel(50, 70)) + 30, qGray(chiara.pixel(50, 70)));
    EXPECT_EQ(qAlpha(scura.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(scura.pixel(50, 70)), 255);
}

TEST_F(ConCarte, OgniFiguraScalataUnaVoltaPerDimensione)
{
    SuperficieCarte s;
    Prepara(s);
    for (int i = 0; i < 2; ++i) {
        ElementoCarta& c = s.NuovaCarta();
        c.Move(1500 * float(i), 0, 1500, 2100);
        c.DisegnaCarta(c.FacciaPiena(12));
        c.SetVisible(true);
    }
    // A picture of the deck loaded now, so that the count does not start with older ones.
    FigureCarte::Figura(1, Vista::Tavolo, QSize(10, 14), 0, 0.1f, false);
    const int prima = FigureCarte::Conservate();
    Tutto(s);
    EXPECT_EQ(FigureCarte::Conservate(), prima + 1);
    s.Carta(0).Move(3000, 600);
    s.Carta(1).Scurisci();
    Tutto(s);
    EXPECT_EQ(FigureCarte::Conservate(), prima + 2);
    s.Carta(1).DisegnaCarta(s.Carta(1).Picture());
    s.Carta(0).Move(0, 0, 1200, 1680);
    Tutto(s);
    EXPECT_EQ(FigureCarte::Conservate(), prima + 3);
}

TEST_F(ConCarte, LeFaccePreparateNellAttesaNonSiScalanoPiuAlPrimoUso)
{
    // A picture of the deck loaded now, so that the count does not start with older ones.
    FigureCarte::Figura(1, Vista::Tavolo, QSize(10, 14), 0, 0.1f, false);
    const int prima = FigureCarte::Conservate();
    FigureCarte::PreparaInAttesa(Vista::Mano, QSize(77, 108));
    // Nothing is scaled before the program is idle.
    EXPECT_TRUE(FigureCarte::PreparazioneInCorso());
    EXPECT_EQ(FigureCarte::Conservate(), prima);
    ASSERT_TRUE(Eventi::AttendiFinche([] { return !FigureCarte::PreparazioneInCorso(); }, 5000));
    EXPECT_EQ(FigureCarte::Conservate(), prima + 54);
    // An own-hand card of that size finds its face ready.
    SuperficieCarte s;
    Prepara(s);
    ElementoCarta& c = s.NuovaCarta();
    c.Move(0, 0, 77 * 15, 108 * 15);
    c.DisegnaCarta(c.FacciaPiena(12, 0, true));
    c.SetVisible(true);
    Tutto(s);
    EXPECT_EQ(FigureCarte::Conservate(), prima + 54);
}

TEST_F(ConCarte, IDorsiGiratiPreparatiNellAttesaNonSiScalanoPiuAlPrimoUso)
{
    FigureCarte::Figura(1, Vista::Tavolo, QSize(10, 14), 0, 0.1f, false);
    const int prima = FigureCarte::Conservate();
    FigureCarte::PreparaDorsoInAttesa(QSize(98, 70), 90);
    FigureCarte::PreparaDorsoInAttesa(QSize(98, 70), -90);
    EXPECT_EQ(FigureCarte::Conservate(), prima);
    ASSERT_TRUE(Eventi::AttendiFinche([] { return !FigureCarte::PreparazioneInCorso(); }, 5000));
    EXPECT_EQ(FigureCarte::Conservate(), prima + 2);
    // The covered cards of the side seats find their backs ready, turned either way.
    SuperficieCarte s;
    Prepara(s);
    for (const int angolo : {90, -90}) {
        ElementoCarta& c = s.NuovaCarta();
        c.Move(0, 0, 98 * 15, 70 * 15);
        c.DisegnaCarta(c.FacciaPiena(0, int16_t(angolo)));
        c.SetVisible(true);
    }
    Tutto(s);
    EXPECT_EQ(FigureCarte::Conservate(), prima + 2);
}

TEST_F(ConCarte, UnCambioDiMazzoLasciaLeCarteGiaDisegnateFinoAlRidisegno)
{
    SuperficieCarte s;
    Prepara(s);
    ElementoCarta& c = s.NuovaCarta();
    c.Move(0, 0, 1500, 2100);
    c.DisegnaCarta(c.FacciaPiena(0));
    c.SetVisible(true);
    const QImage standard = Tutto(s);
    MazziCarte::CaricaCarte(2);
    EXPECT_EQ(Tutto(s), standard);
    c.DisegnaCarta(c.FacciaPiena(0));
    const QImage speciali = Tutto(s);
    EXPECT_NE(speciali.pixel(50, 70), standard.pixel(50, 70));
    EXPECT_EQ(speciali.pixel(50, 70),
              FigureCarte::Disegna(0, Vista::Tavolo, QSize(100, 140), 0, 1, false).pixel(50, 70));
}

TEST_F(ConCarte, StratiEColpi)
{
    SuperficieCarte s;
    Prepara(s);
    ElementoCornice& sotto = s.NuovaCornice(false);
    ElementoCarta& a = s.NuovaCarta();
    ElementoCarta& b = s.NuovaCarta();
    ElementoCornice& sopra = s.NuovaCornice(true);
    for (ElementoSuperficie* e : std::initializer_list<ElementoSuperficie*>{&sotto, &a, &b, &sopra}) {
        e->Move(1500, 1500, 1500, 2100);
        e->SetVisible(true);
    }
    b.SetLeft(2250);
    const QPointF comune(2400, 1600);
    EXPECT_EQ(s.CartaSotto(comune), 1);
    a.ZOrder(0);
    EXPECT_EQ(s.CartaSotto(comune), 0);
    a.ZOrder(1);
    EXPECT_EQ(s.CartaSotto(comune), 1);
    b.SetVisible(false);
    EXPECT_EQ(s.CartaSotto(comune), 0);
    b.SetVisible(true);
    // Frames take no hits and keep to their layer whatever the cards do.
    EXPECT_EQ(s.CartaSotto(QPointF(4000, 3000)), EventiCarta::Tavolo);
    sotto.ZOrder(0);
    a.ZOrder(0);
    sopra.ZOrder(1);
    EXPECT_EQ(sotto.PosizioneZ(), 0);
    EXPECT_EQ(sopra.PosizioneZ(), 3);
    // Painted: the card covers the frame under it and the frame over it shows on the card.
    sotto.SetBorderColor(0xFF0000u);
    sopra.SetBorderColor(0x00FFFFu);
    sopra.Move(3000, 1500, 1500, 2100);
    a.DisegnaCarta(a.FacciaPiena(1));
    const QImage im = Tutto(s);
    EXPECT_NE(im.pixelColor(100, 150), QColor(0, 0, 255));
    EXPECT_EQ(im.pixelColor(200, 150), QColor(255, 255, 0));
}

class Registro : public RicevitoreEventiCarta
{
public:
    QStringList eventi;
    void imgCarta_MouseDown(int i, int b, int s, float x, float y) override
    {
        eventi << QStringLiteral("MouseDown %1 b%2 s%3 %4,%5").arg(i).arg(b).arg(s).arg(double(x)).arg(double(y));
    }
    void imgCarta_MouseUp(int i, int b, int s, float x, float y) override
    {
        eventi << QStringLiteral("MouseUp %1 b%2 s%3 %4,%5").arg(i).arg(b).arg(s).arg(double(x)).arg(double(y));
    }
    void imgCarta_Click(int i) override { eventi << QStringLiteral("Click %1").arg(i); }
    void imgCarta_DblClick(int i) override { eventi << QStringLiteral("DblClick %1").arg(i); }
    void Form_MouseDown(int b, int s, float x, float y) override
    {
        eventi << QStringLiteral("Form_MouseDown b%1 s%2 %3,%4").arg(b).arg(s).arg(double(x)).arg(double(y));
    }
    void Form_Click() override { eventi << QStringLiteral("Form_Click"); }
};

TEST_F(ConCarte, IlTopoDelWidgetArrivaAlGiocoInTwips)
{
    SuperficieCarte s;
    Prepara(s);
    ElementoCarta& c = s.NuovaCarta();
    c.Move(1500, 1500, 1500, 2100);
    c.DisegnaCarta(c.FacciaPiena(1, 0, true));
    c.SetVisible(true);
    Registro registro;
    s.Eventi().ImpostaRicevitore(&registro);
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    const QPoint punto(110, 120);
    // The window system's order for a double click: press, release, double click, release.
    QTest::mousePress(&s, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, punto);
    QTest::mouseRelease(&s, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, punto);
    QTest::mouseDClick(&s, Qt::LeftButton, {}, punto);
    QTest::mouseRelease(&s, Qt::LeftButton, {}, punto);
    c.SetEnabled(false);
    QTest::mousePress(&s, Qt::LeftButton, {}, punto);
    QTest::mouseRelease(&s, Qt::LeftButton, {}, punto);
    EXPECT_EQ(registro.eventi,
              QStringList({"MouseDown 0 b1 s3 150,300", "MouseUp 0 b1 s3 150,300", "Click 0", "DblClick 0",
                           "MouseUp 0 b1 s0 150,300", "Form_MouseDown b1 s0 1650,1800", "Form_Click"}));
}

TEST_F(ConCarte, IlSuggerimentoDiUnaCartaAttiva)
{
    SuperficieCarte s;
    Prepara(s);
    ElementoCarta& c = s.NuovaCarta();
    c.Move(1500, 1500, 1500, 2100);
    c.SetToolTipText(QStringLiteral("Pesca dal mazzo"));
    c.SetVisible(true);
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    // Disabled first: a tip once shown lingers a moment after it is hidden.
    c.SetEnabled(false);
    QHelpEvent disattivata(QEvent::ToolTip, QPoint(150, 150), s.mapToGlobal(QPoint(150, 150)));
    QCoreApplication::sendEvent(&s, &disattivata);
    EXPECT_TRUE(QToolTip::text().isEmpty());
    c.SetEnabled(true);
    QHelpEvent attiva(QEvent::ToolTip, QPoint(150, 150), s.mapToGlobal(QPoint(150, 150)));
    QCoreApplication::sendEvent(&s, &attiva);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Pesca dal mazzo"));
    QToolTip::hideText();
}

TEST(TavoloSuSuperficie, LeImmaginiDelModelloSonoLeCarteDellaSuperficie)
{
    SuperficieCarte s;
    s.ImpostaScala(12, 12);
    TavoloSuSuperficie t(s);
    ASSERT_EQ(s.NumeroCarte(), TavoloCarte::NumeroImmagini);
    EXPECT_EQ(&t.imgCarta(5), static_cast<ImmagineCarta*>(&s.Carta(5)));
    EXPECT_EQ(t.TwipsPerPixel, 12);
    // A second table over the same surface takes the same items rather than make more.
    TavoloSuSuperficie altro(s);
    EXPECT_EQ(s.NumeroCarte(), TavoloCarte::NumeroImmagini);
    // A surface holding other cards would give the card play pictures by the wrong index.
    SuperficieCarte poche;
    poche.NuovaCarta();
    EXPECT_THROW(TavoloSuSuperficie{poche}, ErroreVB);

    // The model moves, stacks and hides the items themselves.
    s.resize(400, 300);
    t.imgCarta(7).Move(1200, 600);
    EXPECT_EQ(s.Carta(7).RettangoloPixel().topLeft(), QPoint(100, 50));
    t.imgCarta(7).SetVisible(true);
    t.imgCarta(7).ZOrder();
    EXPECT_EQ(s.Carta(7).PosizioneZ(), s.NumeroElementi() - 1);
    t.imgCarta(7).ZOrder(1);
    EXPECT_EQ(s.Carta(7).PosizioneZ(), 0);
}

TEST(TavoloSuSuperficie, LeCorniciDelBurracoSottoLeCarte)
{
    PreparaTestiCarte();
    SuperficieCarte s;
    s.resize(400, 300);
    s.ImpostaScala(15, 15);
    TavoloSuSuperficie t(s);
    const int carte = s.NumeroElementi();
    for (int n = 1; n <= 2; ++n) {
        t.Cornici.Carica();
        CorniceBurraco& c = t.Cornici.shpBurraco(n);
        c = {float(n * 1500), 300, 1500, 3000, n == 1 ? modGestione::ColoreBlu : modGestione::ColoreGiallo, true,
             c.Ordine};
    }
    t.AggiornaCornici();
    ASSERT_EQ(s.NumeroElementi(), carte + 2);
    // Both under every card, the newer in front of the older.
    const auto& prima = static_cast<const ElementoCornice&>(s.Elemento(0));
    const auto& seconda = static_cast<const ElementoCornice&>(s.Elemento(1));
    EXPECT_EQ(prima.RettangoloPixel(), QRect(100, 20, 100, 200));
    EXPECT_EQ(prima.BorderColor(), modGestione::ColoreBlu);
    EXPECT_EQ(seconda.RettangoloPixel(), QRect(200, 20, 100, 200));
    EXPECT_EQ(seconda.BorderColor(), modGestione::ColoreGiallo);
    EXPECT_TRUE(prima.Visible() && seconda.Visible());

    // Brought in front of the other frames; a blink repaints only the blinking frame.
    t.Cornici.PortaDavanti(1);
    t.AggiornaCornici();
    EXPECT_EQ(s.Elemento(1).RettangoloPixel(), QRect(100, 20, 100, 200));
    {
        QImage im(s.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&im);
        s.DipingiCambiamenti(p);
    }
    t.Cornici.CorniceLampeggiante = true;
    t.Cornici.Lampeggia();
    t.AggiornaCornici();
    EXPECT_EQ(s.ZoneDaRidipingere(), std::vector<QRect>{QRect(200, 20, 100, 200)});
    EXPECT_FALSE(s.Elemento(0).Visible());

    // Clearing the table unloads them.
    t.Cornici.Scarica();
    t.AggiornaCornici();
    EXPECT_EQ(s.NumeroElementi(), carte);
}

// What card play draws is what the item paints: the own-hand view for the own hand, the table
// view elsewhere, turned for a side hand, darkened while selected.
TEST_F(ConCarte, LaFacciaDisegnataDalModello)
{
    PreparaTestiCarte();
    SuperficieCarte s;
    Prepara(s);
    TavoloSuSuperficie t(s);
    t.Mani[0].Init(13, 1500, 0, 1500, 2000);
    t.Mani[1].Init(13, 1050, 2);
    t.Giochi[0].AggiungiGruppo(0, 13, 1050, 6);
    int32_t prossima = 0;
    t.Mani[0].Aggiungi(30, prossima, t.imgCarta(0));
    t.Mani[1].Aggiungi(0, prossima, t.imgCarta(1));
    t.Giochi[0].carte(0).Aggiungi(30, prossima, t.imgCarta(2));
    auto figura = [&](int indice, int numero, Vista vista, int angolo, float scala, bool scuro) {
        return FigureCarte::Disegna(numero, vista, s.Carta(indice).RettangoloPixel().size(), angolo, scala, scuro);
    };
    EXPECT_EQ(s.Carta(0).Figura().toImage(), figura(0, 30, Vista::Mano, 0, 1, false));
    EXPECT_EQ(s.Carta(1).RettangoloPixel().size(), QSize(98, 70));
    EXPECT_EQ(s.Carta(1).Figura().toImage(), figura(1, 0, Vista::Tavolo, 90, 0.7f, false));
    EXPECT_EQ(s.Carta(2).Figura().toImage(), figura(2, 30, Vista::Tavolo, 0, 0.7f, false));

    t.Alzata = 300;
    t.imgCarta(0).Move(1500, 2000);
    Carte::Seleziona_Carta(t, 0);
    EXPECT_EQ(s.Carta(0).RettangoloPixel().topLeft(), QPoint(100, 113));
    EXPECT_EQ(s.Carta(0).Figura().toImage(), figura(0, 30, Vista::Mano, 0, 1, true));
    Carte::Seleziona_Carta(t, 0);
    EXPECT_FALSE(s.Carta(0).Scurita());
    EXPECT_EQ(s.Carta(0).Figura().toImage(), figura(0, 30, Vista::Mano, 0, 1, false));
}

// The table the model lays out: every meld inside its side's area and clear of the piles in the
// middle, each burraco inside its frame, the hands where the table puts them, nothing hidden
// under another card but the covered bands of a meld or a hand.
TEST_F(ConCarte, IlTavoloDelModelloStaNelleSueAree)
{
    PreparaTestiCarte();
    for (QSize dimensione : {QSize(1280, 720), QSize(1920, 1080), QSize(1024, 768)}) {
        SuperficieCarte s;
        Prepara(s, dimensione);
        const auto t = TavoloApparecchiato::Apparecchia(s);
        // The stock (its pile stepping 20 pixels left and 10 up), the discard pile and the
        // pozzetti above them (the upright one the higher).
        const float sinistra = t->Mazzo.X - 20 * 15;
        const float alto = t->PosizioniPozzetti[11].Y - 10 * 15;
        const QRectF mezzo(sinistra, alto, t->PosizioneScarto(0).X + t->AreaMazzo.Larghezza - sinistra,
                           t->Mazzo.Y + t->AreaMazzo.Altezza - alto);
        for (uint8_t lato = 0; lato < 2; ++lato) {
            const QRectF area(t->SinistraGiochi[lato], t->AltoGiochi[lato],
                              t->DestraGiochi[lato] - t->SinistraGiochi[lato],
                              t->PosizioniEtichette[0].Y - t->AltoGiochi[lato]);
            for (int32_t g = 0; g <= t->Giochi[lato].NGruppi(); ++g) {
                const colGruppoDiCarte& gioco = t->Giochi[lato].carte(g);
                ASSERT_GE(gioco.Count(), 3);
                QRectF occupato;
                for (const clsCarta& carta : gioco) {
                    const auto& c = static_cast<const ElementoCarta&>(*carta.Immagine());
                    EXPECT_TRUE(c.Visible());
                    EXPECT_TRUE(area.contains(c.RettangoloTwips()))
                        << dimensione.width() << " side " << int(lato) << " meld " << g;
                    EXPECT_FALSE(mezzo.intersects(c.RettangoloTwips())) << "meld " << g << " over the piles";
                    occupato |= c.RettangoloTwips();
                }
                const int16_t n = t->Cornici.CorniceGioco(lato, g);
                EXPECT_EQ(n != 0, gioco.Count() >= 7);
                if (n != 0) {
                    const CorniceBurraco& cornice = t->Cornici.shpBurraco(n);
                    EXPECT_TRUE(QRectF(cornice.Left, cornice.Top, cornice.Width, cornice.Height).contains(occupato));
                }
            }
        }
        // The own hand centred at the bottom, each card showing at least its top band.
        for (int32_t posto = 1; posto <= t->Mani[0].Count(); ++posto) {
            const ElementoCarta& c = s.Carta(t->Mani[0].Ordine(posto));
            EXPECT_TRUE(s.rect().contains(c.RettangoloPixel().topLeft())) << posto;
            EXPECT_GT(c.RettangoloPixel().bottom(), s.height() - 1);
        }
        EXPECT_NEAR(s.Carta(t->Mani[0].Ordine(1)).Left(),
                    s.width() * 15.0 - (s.Carta(t->UltimaDellaMano()).Left() + t->AreaMano.Larghezza), 30);
        // A card the pointer lands on is the one painted there: the top card under the middle of
        // every meld's last card is that card.
        for (uint8_t lato = 0; lato < 2; ++lato)
            for (int32_t g = 0; g <= t->Giochi[lato].NGruppi(); ++g) {
                colGruppoDiCarte& gioco = t->Giochi[lato].carte(g);
                const ElementoCarta& ultima = s.Carta(gioco.Ordine(gioco.Count()));
                EXPECT_EQ(s.CartaSotto(ultima.RettangoloTwips().center()), ultima.Index());
            }
    }
}

} // namespace
