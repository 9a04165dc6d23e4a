// The table cloth: the nine pieces from the program folder, the squares laid for work areas with and
// without a remainder, pieces of any size scaled into their squares, a missing or unreadable piece
// stopping the preloading, and the start-up's call reaching it through the registered services.
#include "table/SfondoTavolo.h"

#include "app/ServiziProgramma.h"
#include "common/Generale.h"
#include "common/ServiziTavoli.h"
#include "platform/Errore.h"
#include "platform/Finestre.h"
#include "resources/CodificaGif.h"
#include "tests/support/CartellaTemporanea.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Superficie.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QThreadPool>

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using SfondoTavolo::Lato;
using SfondoTavolo::NumeroPezzi;
using SfondoTavolo::Quadrato;

// A colour of its own for each piece, so a pixel tells which piece covers it.
QColor ColorePezzo(int i)
{
    // Nine pieces take hues 0 to 288 in steps of 36, so no hue wraps round to another's. Piece 0
    // comes out as (200, 0, 0) and piece 1 as (200, 120, 0); neighbouring hues differ by about 80
    // levels or more in some channel.
    return QColor::fromHsv(i * 36, 255, 200);
}

// Three levels of play in each channel absorb the rounding of scaling and palettes, yet stay far
// below the distance between two piece colours, so a wrong piece cannot pass for the right one.
// Alpha is not compared.
bool Vicini(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

// A flat colour survives being scaled to another size unchanged, so a pixel read anywhere inside
// the square still names its piece.
QImage Tinta(int i, QSize dimensione)
{
    QImage im(dimensione, QImage::Format_RGB32);
    im.fill(ColorePezzo(i));
    return im;
}

// The array index is the piece number that a Quadrato carries in its pezzo field, so the order
// here must stay that of the colours.
std::array<QImage, NumeroPezzi> PezziColorati(QSize dimensione = {Lato, Lato})
{
    std::array<QImage, NumeroPezzi> pezzi;
    for (int i = 0; i < NumeroPezzi; ++i)
        pezzi[size_t(i)] = Tinta(i, dimensione);
    return pezzi;
}

// The positions of one piece's squares.
std::vector<QPoint> Di(const QList<Quadrato>& posa, int pezzo)
{
    // The squares keep the order in which they are laid, so comparing the result with an expected
    // list checks the sequence as well as the places.
    std::vector<QPoint> punti;
    for (const Quadrato& q : posa)
        if (q.pezzo == pezzo)
            punti.push_back(q.posizione);
    return punti;
}

// Points at one height in the order the xs are given, the shape of an expected top or bottom edge.
std::vector<QPoint> Riga(std::initializer_list<int> xs, int y)
{
    std::vector<QPoint> punti;
    for (int x : xs)
        punti.emplace_back(x, y);
    return punti;
}

// The same for one x and several heights, for the left and right edges.
std::vector<QPoint> Colonna(int x, std::initializer_list<int> ys)
{
    std::vector<QPoint> punti;
    for (int y : ys)
        punti.emplace_back(x, y);
    return punti;
}

// The names are matched by index, so this list also fixes which file belongs to which piece
// number. The separators after the program folder are backslashes even when the folder itself is
// written with forward slashes, and the indexes just outside 0 to 8 give an empty name instead of
// an error.
TEST(FilePezzo, NomiNellaCartellaDelProgramma)
{
    // The program path is a global shared with the other tests. The checks in between are EXPECTs,
    // which do not return, so the line that puts it back is reached even after a mismatch.
    const QString prima = Generale::PercorsoApp;
    Generale::PercorsoApp = QStringLiteral("/opt/tessimora");
    const char* const attesi[] = {"as", "ad", "bs", "bd", "b", "s", "d", "centrale", "a"};
    for (int i = 0; i < NumeroPezzi; ++i)
        EXPECT_EQ(SfondoTavolo::FilePezzo(i),
                  QStringLiteral("/opt/tessimora\\immagini\\") + QLatin1String(attesi[i]) + QStringLiteral(".gif"))
            << i;
    EXPECT_TRUE(SfondoTavolo::FilePezzo(9).isEmpty());
    EXPECT_TRUE(SfondoTavolo::FilePezzo(-1).isEmpty());
    Generale::PercorsoApp = prima;
}

// Both sides are multiples of 100, so the grid is 10 by 7: 4 corners, 8 squares on each horizontal
// edge, 5 on each vertical edge and 8 x 5 = 40 in the centre, 70 in all.
TEST(Posa, MilleSettecentoSenzaSovrapposizioni)
{
    const QList<Quadrato> posa = SfondoTavolo::Posa({1000, 700});
    EXPECT_EQ(posa.size(), 70);
    // Corners first, in index order.
    ASSERT_GE(posa.size(), 4);
    EXPECT_EQ(posa[0], (Quadrato{0, {0, 0}}));
    EXPECT_EQ(posa[1], (Quadrato{1, {900, 0}}));
    EXPECT_EQ(posa[2], (Quadrato{2, {0, 600}}));
    EXPECT_EQ(posa[3], (Quadrato{3, {900, 600}}));
    EXPECT_EQ(Di(posa, SfondoTavolo::BordoBasso), Riga({100, 200, 300, 400, 500, 600, 700, 800}, 600));
    EXPECT_EQ(Di(posa, SfondoTavolo::BordoAlto), Riga({100, 200, 300, 400, 500, 600, 700, 800}, 0));
    EXPECT_EQ(Di(posa, SfondoTavolo::BordoSinistro), Colonna(0, {100, 200, 300, 400, 500}));
    EXPECT_EQ(Di(posa, SfondoTavolo::BordoDestro), Colonna(900, {100, 200, 300, 400, 500}));
    // The centre runs down each column before moving right, so x is the outer loop; swapping the
    // loops would give the same points in an order that fails the comparison.
    std::vector<QPoint> centro;
    for (int x = 100; x <= 800; x += 100)
        for (int y = 100; y <= 500; y += 100)
            centro.emplace_back(x, y);
    EXPECT_EQ(Di(posa, SfondoTavolo::Centrale), centro);
    // Every square in its own place: the area is covered exactly once.
    std::set<std::pair<int, int>> posti;
    for (const Quadrato& q : posa)
        posti.insert({q.posizione.x(), q.posizione.y()});
    EXPECT_EQ(posti.size(), size_t(posa.size()));
}

// Neighbouring squares of the same piece are folded into one entry. A piece laid in two separate
// runs would appear twice and break the comparison, so this also proves that each piece is laid in
// one go.
TEST(Posa, OrdineDelleCorse)
{
    // Corners, bottom edge, left edge, right edge, centre, top edge: the top edge is drawn last.
    const QList<Quadrato> posa = SfondoTavolo::Posa({1000, 700});
    std::vector<int> ordine;
    for (const Quadrato& q : posa)
        if (ordine.empty() || ordine.back() != q.pezzo)
            ordine.push_back(q.pezzo);
    EXPECT_EQ(ordine, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// A side that is no multiple of 100 gets one extra square, pushed back to end where the far edge
// begins. At width 1050 the regular squares stop at 800 and end at 900, while the right edge
// starts at 950, so the closing one goes to 1050 - 200 = 850 and overlaps its neighbour by 50.
TEST(Posa, ConUnResto)
{
    const struct
    {
        QSize dimensione;
        std::vector<int> colonne; // regular squares then the closing one
        std::vector<int> righe;
    } casi[] = {
        {{1050, 700}, {100, 200, 300, 400, 500, 600, 700, 800, 850}, {100, 200, 300, 400, 500}},
        {{1000, 750}, {100, 200, 300, 400, 500, 600, 700, 800}, {100, 200, 300, 400, 500, 550}},
        {{1920, 1050},
         {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1720},
         {100, 200, 300, 400, 500, 600, 700, 800, 850}},
        {{301, 301}, {100, 101}, {100, 101}},
        {{300, 300}, {100}, {100}},
    };
    // The rows at 301 and 300 sit on either side of the limit: one pixel of remainder already
    // calls for a closing square at 101, while none leaves a single square at 100.
    for (const auto& c : casi) {
        const QList<Quadrato> posa = SfondoTavolo::Posa(c.dimensione);
        const int w = c.dimensione.width();
        const int h = c.dimensione.height();
        std::vector<QPoint> basso, alto, sinistro, destro, centro;
        for (int x : c.colonne) {
            basso.emplace_back(x, h - Lato);
            alto.emplace_back(x, 0);
            for (int y : c.righe)
                centro.emplace_back(x, y);
        }
        // The side edges use the same heights as the centre's rows, so a remainder in height
        // lengthens both edges and each centre column alike.
        for (int y : c.righe) {
            sinistro.emplace_back(0, y);
            destro.emplace_back(w - Lato, y);
        }
        EXPECT_EQ(Di(posa, SfondoTavolo::BordoBasso), basso) << w << "x" << h;
        EXPECT_EQ(Di(posa, SfondoTavolo::BordoAlto), alto) << w << "x" << h;
        EXPECT_EQ(Di(posa, SfondoTavolo::BordoSinistro), sinistro) << w << "x" << h;
        EXPECT_EQ(Di(posa, SfondoTavolo::BordoDestro), destro) << w << "x" << h;
        EXPECT_EQ(Di(posa, SfondoTavolo::Centrale), centro) << w << "x" << h;
        EXPECT_EQ(Di(posa, SfondoTavolo::AngoloBassoDestro), std::vector<QPoint>{QPoint(w - Lato, h - Lato)});
    }
    // 18 columns and 9 rows, closing ones included: 4 corners + 2 x 18 + 2 x 9 + 18 x 9 = 220.
    EXPECT_EQ(SfondoTavolo::Posa({1920, 1050}).size(), 220);
}

TEST(Componi, OgniPezzoAlSuoPostoAncheConUnResto)
{
    // 1050 x 750: the closing squares at 850 and 550 cover half of the squares before them.
    const QImage telo = SfondoTavolo::Componi(PezziColorati(), {1050, 750});
    ASSERT_EQ(telo.size(), QSize(1050, 750));
    // Most probes sit on the first or last pixel of a piece's region, where a square out by one
    // pixel shows. The right column starts at 950 and the bottom row at 650, so (949, 649) is
    // still centre and (950, 650) is already the corner. The last probe, (875, 575), lies where
    // closing squares overlap regular ones.
    const struct
    {
        QPoint punto;
        int pezzo;
    } casi[] = {
        {{0, 0}, 0},     {{99, 99}, 0},   {{950, 0}, 1},    {{1049, 99}, 1},  {{0, 650}, 2},
        {{99, 749}, 2},  {{950, 650}, 3}, {{1049, 749}, 3}, {{100, 700}, 4},  {{949, 650}, 4},
        {{50, 100}, 5},  {{50, 649}, 5},  {{1000, 100}, 6}, {{1000, 649}, 6}, {{100, 100}, 7},
        {{525, 375}, 7}, {{949, 649}, 7}, {{100, 50}, 8},   {{949, 50}, 8},   {{875, 575}, 7},
    };
    for (const auto& c : casi)
        EXPECT_TRUE(Vicini(telo.pixelColor(c.punto), ColorePezzo(c.pezzo)))
            << c.punto.x() << "," << c.punto.y() << " expected piece " << c.pezzo;
}

// One size smaller than the square, one wider but lower, and one that fits exactly. Pixel (99, 99)
// is the last of the first corner: a 10 x 10 piece drawn at its own size would never reach it, and
// an unclipped 250-wide one would spill over its neighbours.
TEST(Componi, PezziDiOgniMisuraRiempionoIlLoroQuadrato)
{
    for (QSize misura : {QSize(10, 10), QSize(250, 40), QSize(100, 100)}) {
        const QImage telo = SfondoTavolo::Componi(PezziColorati(misura), {400, 300});
        EXPECT_TRUE(Vicini(telo.pixelColor(99, 99), ColorePezzo(0))) << misura.width();
        EXPECT_TRUE(Vicini(telo.pixelColor(100, 0), ColorePezzo(8))) << misura.width();
        EXPECT_TRUE(Vicini(telo.pixelColor(300, 100), ColorePezzo(6))) << misura.width();
        EXPECT_TRUE(Vicini(telo.pixelColor(199, 199), ColorePezzo(7))) << misura.width();
    }
}

// The cloth as a hidden holder of the drawing kit tiles it, square by square: what the table
// windows showed before the cloth was tiled on a thread.
QImage ComeNelContenitore(const std::array<QImage, NumeroPezzi>& pezzi, QSize dimensione)
{
    // The whole piece is the source rectangle and a full Lato square the target, so the kit does
    // the scaling. The image is copied before returning because the surface it belongs to is
    // destroyed at the end of the function.
    Superficie contenitore;
    contenitore.setAttribute(Qt::WA_DontShowOnScreen);
    contenitore.resize(dimensione);
    for (const Quadrato& q : SfondoTavolo::Posa(dimensione)) {
        const QImage& pezzo = pezzi[size_t(q.pezzo)];
        FunzioniGDIp::DisegnaFigura(&contenitore, pezzo, q.posizione.x(), q.posizione.y(), Lato, Lato, 0, 0,
                                    pezzo.width(), pezzo.height());
    }
    return contenitore.Immagine().copy();
}

// Pixel for pixel, with the resolution that sizes text drawn on it.
void Uguali(const QImage& a, const QImage& b, const char* caso)
{
    // The size is asserted first and ends this helper alone; the calling test goes on to its next
    // case. The resolution has its own check because comparing two QImages with == looks at the
    // pixels and not at the dots per metre.
    ASSERT_EQ(a.size(), b.size()) << caso;
    EXPECT_EQ(a.format(), b.format()) << caso;
    EXPECT_EQ(a.dotsPerMeterX(), b.dotsPerMeterX()) << caso;
    EXPECT_TRUE(a == b) << caso;
}

// Pieces with a pattern of their own, where a resampling shows how it was done.
std::array<QImage, NumeroPezzi> PezziARighe(QSize dimensione)
{
    // White diagonals on every third pixel, shifted by the piece number. On flat colours two
    // different ways of scaling would give the same result; on these thin lines they would not.
    std::array<QImage, NumeroPezzi> pezzi;
    for (int i = 0; i < NumeroPezzi; ++i) {
        QImage im(dimensione, QImage::Format_RGB32);
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                im.setPixelColor(x, y, (x + y + i) % 3 ? ColorePezzo(i) : QColor(Qt::white));
        pezzi[size_t(i)] = im;
    }
    return pezzi;
}

TEST(Componi, LoStessoTeloDelContenitoreDelKitDiDisegno)
{
    const QString prima = Generale::PercorsoApp;
    Generale::PercorsoApp = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA);
    SfondoTavolo::Dimentica();
    ASSERT_NO_THROW(SfondoTavolo::PrecaricaImmagini());
    // The pieces are copied out while they are loaded, so the cases can pass them to both ways of
    // tiling without reading the folder again.
    std::array<QImage, NumeroPezzi> programma;
    for (int i = 0; i < NumeroPezzi; ++i)
        programma[size_t(i)] = SfondoTavolo::PezzoSfondo(i);
    const struct
    {
        const char* caso;
        std::array<QImage, NumeroPezzi> pezzi;
        QSize dimensione;
    } casi[] = {
        {"the program's pieces, 1920 x 1080", programma, {1920, 1080}},
        {"the program's pieces, 1366 x 728", programma, {1366, 728}},
        {"pieces of 37 x 61", PezziARighe({37, 61}), {1050, 750}},
        {"pieces of 250 x 40", PezziARighe({250, 40}), {400, 300}},
        {"pieces of 100 x 100", PezziARighe({100, 100}), {777, 555}},
    };
    for (const auto& c : casi)
        Uguali(SfondoTavolo::Componi(c.pezzi, c.dimensione), ComeNelContenitore(c.pezzi, c.dimensione), c.caso);
    Generale::PercorsoApp = prima;
    SfondoTavolo::Dimentica();
}

// The pieces in a program folder of the test's own, with one left out or broken when asked.
class Precarica : public ::testing::Test
{
protected:
    // The path is saved before it is replaced, and whatever an earlier test loaded is dropped, so
    // nothing a test finds can come from another folder.
    void SetUp() override
    {
        percorsoApp_ = Generale::PercorsoApp;
        Generale::PercorsoApp = dir.Percorso();
        SfondoTavolo::Dimentica();
    }
    void TearDown() override
    {
        Generale::PercorsoApp = percorsoApp_;
        SfondoTavolo::Dimentica();
    }

    // With the default -1 all nine files are written. Given an index, that file is left out, or
    // written with the bytes of guasto when there are some, which tells a missing piece from an
    // unreadable one.
    void Pezzi(int escluso = -1, const QByteArray& guasto = {})
    {
        QDir().mkpath(dir.File(QStringLiteral("immagini")));
        const char* const nomi[] = {"as", "ad", "bs", "bd", "b", "s", "d", "centrale", "a"};
        for (int i = 0; i < NumeroPezzi; ++i) {
            const QString file = QStringLiteral("immagini/") + QLatin1String(nomi[i]) + QStringLiteral(".gif");
            if (i != escluso)
                dir.Scrivi(file, CodificaGif::Codifica(Tinta(i, {20, 20}), false));
            else if (!guasto.isEmpty())
                dir.Scrivi(file, guasto);
        }
    }

    CartellaTemporanea dir;

private:
    QString percorsoApp_;
};

// The files must exist before the services are asked to preload. The services are withdrawn before
// the cloth is read, which shows that SfondoTavolo keeps pieces and cloth by itself. The pieces
// stay at the 20 x 20 of their files: scaling happens while tiling, not while loading.
TEST_F(Precarica, IlProgrammaRegistraIlTeloDeiTavoli)
{
    Pezzi();
    ServiziProgramma servizi;
    servizi.Registra();
    ServiziTavoli::Attuali().PrecaricaImmagini();
    servizi.Ritira();
    const QImage& telo = SfondoTavolo::picSfondoTavolo();
    const QSize area = Finestre::AreaDiLavoro().size();
    ASSERT_EQ(telo.size(), area);
    for (int i = 0; i < NumeroPezzi; ++i)
        EXPECT_EQ(SfondoTavolo::PezzoSfondo(i).size(), QSize(20, 20)) << i;
    EXPECT_TRUE(SfondoTavolo::PezzoSfondo(9).isNull());
    EXPECT_TRUE(Vicini(telo.pixelColor(0, 0), ColorePezzo(0)));
    EXPECT_TRUE(Vicini(telo.pixelColor(area.width() - 1, area.height() - 1), ColorePezzo(3)));
    EXPECT_TRUE(Vicini(telo.pixelColor(area.width() / 2, area.height() / 2), ColorePezzo(7)));
}

// Pieces load in index order and the first failure ends the loading: with piece 4 absent, 0 to 3
// are there and 4 to 8 are null. A file that is present but holds no picture gives number 481
// instead of file not found.
TEST_F(Precarica, UnPezzoMancanteOGuastoFermaIlCaricamento)
{
    const struct
    {
        int escluso;
        QByteArray contenuto;
        int32_t numero;
    } casi[] = {
        {0, {}, Errori::FileNonTrovato},
        {4, {}, Errori::FileNonTrovato},
        {8, {}, Errori::FileNonTrovato},
        {7, "GIF89a non e' una figura", 481},
    };
    for (const auto& c : casi) {
        // Both the loaded images and the folder of the previous case go first; otherwise a piece
        // left over from it would hide the one that should be missing.
        SfondoTavolo::Dimentica();
        QDir(dir.File(QStringLiteral("immagini"))).removeRecursively();
        Pezzi(c.escluso, c.contenuto);
        try {
            SfondoTavolo::PrecaricaImmagini();
            ADD_FAILURE() << "piece " << c.escluso << " missing and no error";
        } catch (const ErroreVB& e) {
            EXPECT_EQ(e.Numero, c.numero) << c.escluso;
            EXPECT_TRUE(e.Descrizione.contains(QStringLiteral(".gif"))) << e.Descrizione.toStdString();
        }
        // The pieces before it are there, the ones after it and the cloth are not.
        for (int i = 0; i < NumeroPezzi; ++i)
            EXPECT_EQ(SfondoTavolo::PezzoSfondo(i).isNull(), i >= c.escluso) << c.escluso << " " << i;
        EXPECT_TRUE(SfondoTavolo::picSfondoTavolo().isNull()) << c.escluso;
    }
}

// The lobby has the cloth tiled ahead: the first table window takes it, waiting when it is still
// being tiled, and it is tiled once, at the work area's size, as it would have been at the table;
// a work area that changed size since is tiled again at its new size.
TEST_F(Precarica, IlTeloTessutoInAnticipoSiTesseUnaVoltaAllaMisuraDellAreaDiLavoro)
{
    Pezzi();
    const struct
    {
        const char* caso;
        bool prepara;
        bool attendi;
        QRect areaDopo; // the work area at the first table, empty for unchanged
        int tessiture;
    } casi[] = {
        {"first table while tiling", true, false, {}, 1},
        {"first table once tiled", true, true, {}, 1},
        {"no tiling ahead", false, false, {}, 1},
        {"the work area changed since", true, true, QRect(0, 0, 1100, 650), 2},
    };
    for (const auto& c : casi) {
        Finestre::ImpostaSchermoDiProva(QRect(0, 0, 1280, 984), QSize(1280, 1024));
        ASSERT_NO_THROW(SfondoTavolo::PrecaricaImmagini());
        // The count of tilings is cumulative and the tiling runs on the global pool, so work still
        // under way must end before the starting value is read, or it would be charged to this
        // case.
        QThreadPool::globalInstance()->waitForDone();
        const int prima = SfondoTavolo::Tessiture();
        // Asked for twice on purpose: the second request must join the first, since the expected
        // count stays at 1.
        if (c.prepara) {
            SfondoTavolo::PreparaTelo();
            SfondoTavolo::PreparaTelo();
        }
        // The case before this one left a finished cloth, so being not ready here also shows that
        // a new preloading discards it.
        if (!c.prepara) {
            EXPECT_FALSE(SfondoTavolo::TeloPronto()) << c.caso << ": ready before it is tiled";
        }
        if (c.attendi) {
            QThreadPool::globalInstance()->waitForDone();
            EXPECT_TRUE(SfondoTavolo::TeloPronto()) << c.caso;
        }
        if (!c.areaDopo.isEmpty())
            Finestre::ImpostaSchermoDiProva(c.areaDopo, QSize(1280, 1024));
        // The copy shares its pixels with the original and so has the same cache key. An equal key
        // from the second call means the same cloth was handed out again, not an identical one
        // tiled anew.
        const QImage telo = SfondoTavolo::picSfondoTavolo();
        const QSize area = Finestre::AreaDiLavoro().size();
        std::array<QImage, NumeroPezzi> pezzi;
        for (int i = 0; i < NumeroPezzi; ++i)
            pezzi[size_t(i)] = SfondoTavolo::PezzoSfondo(i);
        Uguali(telo, ComeNelContenitore(pezzi, area), c.caso);
        EXPECT_EQ(SfondoTavolo::picSfondoTavolo().cacheKey(), telo.cacheKey()) << c.caso << ": one cloth for all";
        // A tiling started ahead might still be running, so the count is read only once the pool
        // is idle. In the last case one cloth is tiled at 1280 x 984 and another at 1100 x 650,
        // hence 2.
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_EQ(SfondoTavolo::Tessiture() - prima, c.tessiture) << c.caso;
        EXPECT_TRUE(SfondoTavolo::TeloPronto()) << c.caso;
    }
    Finestre::ImpostaSchermoDiProva({}, {});
}

// The real figures are checked for loading at all, and the cloth is taken without being prepared
// ahead, so the request itself has to produce it at the work area's size.
TEST(PezziDelProgramma, LeNoveFigureDellaCartellaDelProgramma)
{
    const QString prima = Generale::PercorsoApp;
    Generale::PercorsoApp = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA);
    SfondoTavolo::Dimentica();
    ASSERT_NO_THROW(SfondoTavolo::PrecaricaImmagini());
    for (int i = 0; i < NumeroPezzi; ++i)
        EXPECT_FALSE(SfondoTavolo::PezzoSfondo(i).isNull()) << i;
    EXPECT_EQ(SfondoTavolo::picSfondoTavolo().size(), Finestre::AreaDiLavoro().size());
    Generale::PercorsoApp = prima;
    SfondoTavolo::Dimentica();
}

} // namespace
