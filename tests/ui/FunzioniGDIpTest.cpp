/*
 * Tests the picture and text drawing of FunzioniGDIp by painting on a Superficie and reading
 * pixels back. The Disegno fixture points the global picture folder at a temporary directory, and
 * its File helper writes a generated picture there and returns the name under which the drawing
 * functions look for it. Text is judged by the box that DisegnaTesto returns or by whole images
 * compared with each other, because exact glyph pixels depend on the installed fonts. The Carte
 * fixture adds a source of card faces that records each face requested.
 */
#include "ui/FunzioniGDIp.h"

#include "common/DefScritte.h"
#include "platform/Colori.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/ErroriAttesi.h"
#include "tests/ui/KitUi.h"
#include "ui/GDIPlusAPI.h"
#include "ui/Superficie.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QThreadPool>

namespace {

using Colori::RGB;
using FunzioniGDIp::DimensioneAdattata;
using FunzioniGDIp::DisegnaTesto;

QImage Tinta(int w, int h, QColor colore)
{
    QImage im(w, h, QImage::Format_ARGB32);
    im.fill(colore);
    return im;
}

// The leftmost and rightmost columns holding a pixel of the colour's red channel above 128.
std::pair<int, int> Estensione(const QImage& im, const QRect& dove)
{
    // Columns are scanned from left to right, so the first hit sets the left end and every later
    // one moves the right end. The blue limit keeps the white background out, whose red is 255 as
    // well. With no match the result is {-1, -1}.
    int sinistra = -1;
    int destra = -1;
    for (int x = dove.left(); x <= dove.right(); ++x)
        for (int y = dove.top(); y <= dove.bottom(); ++y)
            if (qRed(im.pixel(x, y)) > 128 && qBlue(im.pixel(x, y)) < 100) {
                if (sinistra < 0)
                    sinistra = x;
                destra = x;
            }
    return {sinistra, destra};
}

class Disegno : public ProvaKit
{
protected:
    void SetUp() override
    {
        ProvaKit::SetUp();
        tela.resize(200, 150);
        tela.SetBackColor(RGB(255, 255, 255));
        // The folder is global, so the old value is kept and TearDown puts it back for other
        // tests.
        immagini_ = DefScritte::PercorsoImmagini;
        // The folder is named with backslashes and a capital I, while File writes below
        // "immagini/". On a case-sensitive system the pictures are found through the drawing
        // code's mapping of such names to real paths.
        DefScritte::PercorsoImmagini = dir.Percorso() + QStringLiteral("\\Immagini\\");
    }
    void TearDown() override
    {
        DefScritte::PercorsoImmagini = immagini_;
        // Carte registers one of its own members as the source of faces; withdrawing it here
        // covers that fixture too, since it inherits this TearDown.
        FunzioniGDIp::FacceCarte::Registra(nullptr);
        ProvaKit::TearDown();
    }
    QString File(const QString& nome, const QImage& im)
    {
        // The name may hold a subfolder in Windows form: "Pulsanti\meta.png" is written as
        // immagini/Pulsanti/meta.png, while the returned name keeps its backslash.
        const QString percorso =
            dir.File(QStringLiteral("immagini/") + QString(nome).replace(QLatin1Char('\\'), QLatin1Char('/')));
        // QImage::save does not create folders, so the subfolder has to exist first.
        QDir().mkpath(QFileInfo(percorso).absolutePath());
        im.save(percorso);
        return DefScritte::PercorsoImmagini + nome;
    }

    // "Tessimora" written in the face on a white box of 400 x 90.
    static QImage Tessimora(const char* famiglia, float dimensione, uint32_t colore)
    {
        // A fresh surface for each call gives every picture the same starting point, so two
        // results are equal exactly when the text was drawn alike.
        Superficie superficie;
        superficie.resize(400, 90);
        superficie.SetBackColor(RGB(255, 255, 255));
        DisegnaTesto(&superficie, QStringLiteral("Tessimora"), 0, 0, 400, 85, dimensione, colore, famiglia, 3, 0);
        return superficie.Immagine();
    }

    // Writes the picture over the file of that name and dates it a few seconds on, as a file changed
    // on disk later: same size, later time.
    void Riscrivi(const QString& nome, const QImage& im)
    {
        File(nome, im);
        // setFileTime works only on an open file, and ReadWrite opens it without truncating the
        // picture just saved. Moving the time ahead makes the change visible even when both writes
        // fall within one tick of the file system's clock.
        QFile aggiornato(dir.File(QStringLiteral("immagini/") + nome));
        ASSERT_TRUE(aggiornato.open(QIODevice::ReadWrite));
        aggiornato.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    }

    CartellaTemporanea dir;
    Superficie tela;
    QString immagini_;
};

TEST_F(Disegno, LeMisureNulleSonoQuelleDellaFigura)
{
    FunzioniGDIp::DisegnaFigura(&tela, Tinta(20, 10, Qt::red), 5, 5, 0, 0, 0, 0, 0, 0);
    // A 20 x 10 picture at (5, 5) covers columns 5 to 24 and rows 5 to 14, so the probes hit its
    // first and last pixel and the neighbours just past them.
    EXPECT_EQ(Pixel(tela.Immagine(), 5, 5), 0xFF0000u);
    EXPECT_EQ(Pixel(tela.Immagine(), 24, 14), 0xFF0000u);
    EXPECT_EQ(Pixel(tela.Immagine(), 25, 14), 0xFFFFFFu);
    EXPECT_EQ(Pixel(tela.Immagine(), 24, 15), 0xFFFFFFu);
    // Only the destination size: the whole picture stretched into it.
    FunzioniGDIp::DisegnaFigura(&tela, Tinta(20, 10, Qt::blue), 100, 100, 40, 20, 0, 0, 0, 0);
    // The stretched picture ends at 100 + 40 - 1 = 139 and 100 + 20 - 1 = 119.
    EXPECT_EQ(Pixel(tela.Immagine(), 139, 119), 0x0000FFu);
    EXPECT_EQ(Pixel(tela.Immagine(), 140, 119), 0xFFFFFFu);
}

TEST_F(Disegno, UnFileSiLeggeConLaSuaTrasparenzaEUnoMancanteNonDisegnaNulla)
{
    QImage meta(10, 10, QImage::Format_ARGB32);
    meta.fill(Qt::transparent);
    // The painter is a temporary that finishes at the end of the statement, so the picture is
    // complete before it is saved. The left half is green and the right half stays transparent.
    QPainter(&meta).fillRect(0, 0, 5, 10, Qt::green);
    const QString file = File(QStringLiteral("Pulsanti\\meta.png"), meta);
    // A blue background makes the transparent half visible: column 7 must show blue rather than
    // white or black.
    tela.SetBackColor(RGB(0, 0, 255));
    FunzioniGDIp::DisegnaFile(&tela, file, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Pixel(tela.Immagine(), 2, 5), 0x00FF00u);
    EXPECT_EQ(Pixel(tela.Immagine(), 7, 5), 0x0000FFu);
    // The added letter names a file that does not exist; the call must neither throw nor touch the
    // surface.
    FunzioniGDIp::DisegnaFile(&tela, file + QStringLiteral("x"), 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Pixel(tela.Immagine(), 7, 5), 0x0000FFu);
}

TEST_F(Disegno, UnFileRiscrittoSiRilegge)
{
    // Pictures are read once and kept, but a file changed on disk is read again, also when it
    // keeps its size; a stretched piece follows the new picture too.
    const QString file = File(QStringLiteral("cambia.png"), Tinta(10, 10, Qt::red));
    FunzioniGDIp::DisegnaFile(&tela, file, 0, 0, 20, 20, 0, 0, 0, 0);
    // The 10 x 10 picture is stretched to 20 x 20, so (15, 15) lies beyond its natural size and is
    // covered only by the stretched copy.
    EXPECT_EQ(Pixel(tela.Immagine(), 15, 15), 0xFF0000u);
    Riscrivi(QStringLiteral("cambia.png"), Tinta(10, 10, Qt::green));
    FunzioniGDIp::DisegnaFile(&tela, file, 0, 0, 20, 20, 0, 0, 0, 0);
    EXPECT_EQ(Pixel(tela.Immagine(), 15, 15), 0x00FF00u);
}

TEST_F(Disegno, UnaFiguraLettaInAnticipoSiDisegnaComeIlFileEUnFileCambiatoNelFrattempoSiRilegge)
{
    const QString rossa = File(QStringLiteral("anticipata.png"), Tinta(10, 10, Qt::red));
    const QString cambia = File(QStringLiteral("cambiata.png"), Tinta(10, 10, Qt::red));
    FunzioniGDIp::Anticipa({rossa, cambia, DefScritte::PercorsoImmagini + QStringLiteral("assente.png")});
    // Reading ahead runs on the global thread pool. Without this wait the file could be rewritten
    // before it was read, and the check for an outdated picture would prove nothing.
    QThreadPool::globalInstance()->waitForDone();
    // Rewritten after it was read ahead, with the same size and a later time.
    Riscrivi(QStringLiteral("cambiata.png"), Tinta(10, 10, Qt::green));

    // The drawings start at columns 0, 50, 100 and 150 and are 20 wide, so none can paint over
    // another's probe.
    FunzioniGDIp::DisegnaFile(&tela, rossa, 0, 0, 20, 20, 0, 0, 0, 0);
    FunzioniGDIp::DisegnaFile(&tela, cambia, 50, 0, 20, 20, 0, 0, 0, 0);
    FunzioniGDIp::DisegnaFile(&tela, DefScritte::PercorsoImmagini + QStringLiteral("assente.png"), 100, 0, 20, 20, 0, 0,
                              0, 0);
    EXPECT_EQ(Pixel(tela.Immagine(), 15, 15), 0xFF0000u);
    EXPECT_EQ(Pixel(tela.Immagine(), 65, 15), 0x00FF00u) << "a picture read ahead hid the file as it is now";
    EXPECT_EQ(Pixel(tela.Immagine(), 115, 15), 0xFFFFFFu);
    // Read ahead again once drawn: the picture kept is drawn, nothing is read.
    FunzioniGDIp::Anticipa({rossa});
    FunzioniGDIp::DisegnaFile(&tela, rossa, 150, 0, 20, 20, 0, 0, 0, 0);
    EXPECT_EQ(Pixel(tela.Immagine(), 165, 15), 0xFF0000u);
}

TEST_F(Disegno, IlTestoCheEntraSiDisegnaAllaSuaDimensione)
{
    // Text that already fits keeps the size asked for; the function only ever shrinks.
    const float dimensione = DimensioneAdattata(tela.Immagine(), QStringLiteral("Ok"), 200, 150, 16, "Segoe UI");
    EXPECT_FLOAT_EQ(dimensione, 16);
    // Alignment 2 centres the text across the box, so its middle is expected near (100, 75) in a
    // box of 200 x 150.
    const QRectF box = DisegnaTesto(&tela, QStringLiteral("Ok"), 0, 0, 200, 150, 16, 0xFF000000u, "Segoe UI", 2, 0);
    EXPECT_GT(box.width(), 0);
    EXPECT_LT(box.height(), 30);
    // Centred vertically and across.
    EXPECT_NEAR(box.center().x(), 100, 2);
    EXPECT_NEAR(box.center().y(), 75, 2);
}

TEST_F(Disegno, IlTestoLungoSiRimpicciolisceFinoAEntrare)
{
    const QString lungo =
        QStringLiteral("Un messaggio piuttosto lungo che non entra nel riquadro alla dimensione iniziale");
    const float dimensione = DimensioneAdattata(tela.Immagine(), lungo, 150, 40, 24, "Segoe UI");
    // Ending strictly between 6 and 24 shows that the text really fitted, rather than the search
    // stopping at its lower limit.
    EXPECT_LT(dimensione, 24);
    EXPECT_GT(dimensione, 6);
    const QRectF box = DisegnaTesto(&tela, lungo, 10, 10, 150, 40, 24, 0xFF000000u, "Segoe UI", 3, 0);
    EXPECT_LT(box.width(), 150);
    EXPECT_LT(box.height(), 40);
    // One point larger would not have fitted.
    EXPECT_FLOAT_EQ(DimensioneAdattata(tela.Immagine(), lungo, 150, 40, dimensione + 1, "Segoe UI"), dimensione);
}

TEST_F(Disegno, IlRimpicciolimentoSiFermaASei)
{
    // 400 wide letters cannot fit in 30 x 10 at any size tried, so only the stopping rule decides
    // the result.
    const QString impossibile = QString(400, QLatin1Char('W'));
    // The size drops by one point while it is above 6. From 20 it stops at 6, and 6 and 5 are left
    // alone. From 8.5 it goes 7.5, 6.5, 5.5, so a fractional start can end below 6.
    struct Caso
    {
        float inizio;
        float atteso;
    } casi[] = {{20, 6}, {6, 6}, {5, 5}, {8.5f, 5.5f}};
    for (const Caso& c : casi)
        EXPECT_FLOAT_EQ(DimensioneAdattata(tela.Immagine(), impossibile, 30, 10, c.inizio, "Segoe UI"), c.atteso)
            << c.inizio;
    // It is still drawn, larger than its box.
    const QRectF box = DisegnaTesto(&tela, impossibile, 0, 0, 30, 10, 20, 0xFF000000u, "Segoe UI", 2, 0);
    EXPECT_GT(box.width(), 30);
}

TEST_F(Disegno, AllineamentoColoreERiquadroIntero)
{
    // The three bands are 50 px high and differ only in alignment: 3 is left, 4 is right, and 1
    // stands for the values without a rule of their own. The ink is given as alpha, red, green,
    // blue, so 0xFFFF0000 is opaque red, the colour Estensione looks for.
    DisegnaTesto(&tela, QStringLiteral("ABC"), 0, 0, 200, 50, 20, 0xFFFF0000u, "Segoe UI", 3, 0);
    DisegnaTesto(&tela, QStringLiteral("ABC"), 0, 50, 200, 50, 20, 0xFFFF0000u, "Segoe UI", 4, 0);
    DisegnaTesto(&tela, QStringLiteral("ABC"), 0, 100, 200, 50, 20, 0xFFFF0000u, "Segoe UI", 1, 0);
    const auto [s1, d1] = Estensione(tela.Immagine(), QRect(0, 0, 200, 50));
    const auto [s2, d2] = Estensione(tela.Immagine(), QRect(0, 50, 200, 50));
    const auto [s3, d3] = Estensione(tela.Immagine(), QRect(0, 100, 200, 50));
    EXPECT_LT(s1, 10);
    EXPECT_GT(d2, 190);
    EXPECT_LT(s3, 10); // any other alignment is left
    // -1 x -1: the whole target.
    Superficie altra;
    altra.resize(120, 60);
    altra.SetBackColor(RGB(255, 255, 255));
    const QRectF box = DisegnaTesto(&altra, QStringLiteral("ABC"), 0, 0, -1, -1, 20, 0xFFFF0000u, "Segoe UI", 2, 0);
    // The surface is 120 x 60, so centred text has its middle at (60, 30).
    EXPECT_NEAR(box.center().x(), 60, 2);
    EXPECT_NEAR(box.center().y(), 30, 2);
}

TEST_F(Disegno, IlTestoDaFuoriSiScriveComEENonComeMarcatura)
{
    const QRectF semplice = DisegnaTesto(&tela, QStringLiteral("x"), 0, 0, 200, 150, 14, 0xFF000000u, "Segoe UI", 3, 0);
    const QRectF marcato =
        DisegnaTesto(&tela, QStringLiteral("<b>x</b>"), 0, 0, 200, 150, 14, 0xFF000000u, "Segoe UI", 3, 0);
    // Read as markup, the second text would be a single bold x, about as wide as the first.
    // Written out it has eight characters, hence the factor of 4.
    EXPECT_GT(marcato.width(), semplice.width() * 4);
    // CR LF breaks the line.
    const QRectF due = DisegnaTesto(&tela, QStringLiteral("a\r\nb"), 0, 0, 200, 150, 14, 0xFF000000u, "Segoe UI", 3, 0);
    // Two lines are about twice as high as one; the factor 1.8 leaves room for spacing that does
    // not double.
    EXPECT_GT(due.height(), semplice.height() * 1.8);
}

TEST_F(Disegno, UnaFamigliaMancanteDiventaGeorgia)
{
    // Without the family or Georgia the system's default face draws it: what counts is that it is drawn.
    const QRectF box =
        DisegnaTesto(&tela, QStringLiteral("Testo"), 0, 0, 200, 150, 14, 0xFF000000u, "Famiglia Inesistente", 3, 0);
    EXPECT_GT(box.width(), 0);
}

TEST_F(Disegno, IlNomeDelProdottoHaUnaFacciaDiScritturaAMano)
{
    // With the real face installed its name leads to that face, and the comparison with Comic Neue
    // below would not hold.
    if (QFontDatabase::hasFamily(QStringLiteral("Segoe Print")))
        GTEST_SKIP() << "Segoe Print itself is installed";
    // The login window's product name comes out in the handwriting look-alike, pixel for pixel,
    // not in the serif that stands in for a face the system lacks.
    auto disegnato = [](const char* famiglia) { return Tessimora(famiglia, 60, 0xFFF36528u); };
    const QImage nome = disegnato("Segoe Print");
    EXPECT_EQ(nome, disegnato("Comic Neue"));
    EXPECT_NE(nome, disegnato("Georgia"));
}

TEST_F(Disegno, UnaFacciaCheTrovaUnSosiaDopoIlPrimoTestoSiDisegnaNelSosia)
{
    // The answer whether a face is there is kept, but a look-alike given to the name later counts.
    auto disegnato = [](const char* famiglia) { return Tessimora(famiglia, 40, 0xFF000000u); };
    const char* nessuna = "Faccia Che Non Esiste";
    // This first drawing also makes the library look the face up and keep the answer that it is
    // absent, which the substitution added next has to override.
    EXPECT_EQ(disegnato(nessuna), disegnato("Georgia"));
    QFont::insertSubstitution(QString::fromLatin1(nessuna), QStringLiteral("DejaVu Sans Mono"));
    const QImage sosia = disegnato(nessuna);
    // Substitutions are global to QFont, so this one is removed as soon as the picture is taken.
    // The comparisons below call the other faces by their own names and do not need it.
    QFont::removeSubstitutions(QString::fromLatin1(nessuna));
    EXPECT_EQ(sosia, disegnato("DejaVu Sans Mono"));
    EXPECT_NE(sosia, disegnato("Georgia"));
}

class Carte : public Disegno
{
protected:
    void SetUp() override
    {
        Disegno::SetUp();
        // The nested struct has no access to the fixture by itself; this pointer lets it record
        // requests and return the shared face. It must be set before any card is drawn.
        facce.prova = this;
        // Only the top left quarter is red and the rest is blue, so the position of the red shows
        // which way a card was turned.
        faccia = Tinta(100, 140, Qt::blue);
        QPainter(&faccia).fillRect(0, 0, 50, 70, Qt::red);
        FunzioniGDIp::FacceCarte::Registra(&facce);
        carta.SetBackColor(RGB(255, 255, 255));
    }
    QImage faccia;
    Superficie carta;
    QList<QPair<int, bool>> richieste;
    // One face for every card, and the faces asked for.
    struct : FunzioniGDIp::FacceCarte
    {
        // The pointer refers to the fixture's own image, which stays its property and lives as
        // long as the test.
        const QImage* Faccia(int numero, bool grandi) override
        {
            prova->richieste << qMakePair(numero, grandi);
            return &prova->faccia;
        }
        Carte* prova = nullptr;
    } facce;
};

TEST_F(Carte, LaCartaDrittaRiempieLaSuaFigura)
{
    // 60 x 84 is the 100 x 140 face at scale 0.6, so the red quarter covers 30 x 42 pixels: (10,
    // 10) is inside it and (50, 70) is not.
    carta.resize(60, 84);
    FunzioniGDIp::DisegnaCarta(&carta, 14, 0.6f, 0, true);
    // The face is requested once per drawing, with the card number and the flag passed on
    // unchanged.
    ASSERT_EQ(richieste.size(), 1);
    EXPECT_EQ(richieste[0], qMakePair(14, true));
    EXPECT_EQ(Pixel(carta.Immagine(), 10, 10), 0xFF0000u);
    EXPECT_EQ(Pixel(carta.Immagine(), 50, 70), 0x0000FFu);
    EXPECT_FALSE(carta.mask().contains(QPoint(0, 0)));
}

TEST_F(Carte, GirataDiNovantaGradiHaILatiScambiati)
{
    // Turned clockwise, the card's top left corner lands at the picture's top right.
    carta.resize(84, 60);
    FunzioniGDIp::DisegnaCarta(&carta, 1, 0.6f, 90, false);
    // After the turn the red quarter is 42 wide and 30 high and covers columns 42 to 83 and rows 0
    // to 29.
    EXPECT_EQ(Pixel(carta.Immagine(), 75, 10), 0xFF0000u);
    EXPECT_EQ(Pixel(carta.Immagine(), 10, 10), 0x0000FFu);
    EXPECT_EQ(Pixel(carta.Immagine(), 10, 50), 0x0000FFu);
    // The whole landscape picture is covered: no background left at its edges.
    for (const QPoint p : {QPoint(1, 30), QPoint(82, 30), QPoint(42, 1), QPoint(42, 58)})
        EXPECT_NE(Pixel(carta.Immagine(), p.x(), p.y()), 0xFFFFFFu) << p.x() << "," << p.y();

    // Painting the surface white again removes the first card; otherwise its pixels could hide a
    // gap at the edges of the second. At -90 the red quarter lands at the bottom left, columns 0
    // to 41 and rows 30 to 59.
    carta.SetBackColor(RGB(255, 255, 255));
    FunzioniGDIp::DisegnaCarta(&carta, 1, 0.6f, -90, false);
    EXPECT_EQ(Pixel(carta.Immagine(), 10, 50), 0xFF0000u);
    EXPECT_EQ(Pixel(carta.Immagine(), 75, 10), 0x0000FFu);
    for (const QPoint p : {QPoint(1, 30), QPoint(82, 30), QPoint(42, 1), QPoint(42, 58)})
        EXPECT_NE(Pixel(carta.Immagine(), p.x(), p.y()), 0xFFFFFFu) << p.x() << "," << p.y();
}

TEST_F(Carte, UnaFacciaMancanteLasciaLaCartaVuota)
{
    // A deck loaded without this face.
    FunzioniGDIp::FacceCarte nessuna;
    // The base class supplies no face, and the card must then keep its background instead of
    // failing.
    FunzioniGDIp::FacceCarte::Registra(&nessuna);
    carta.resize(60, 84);
    FunzioniGDIp::DisegnaCarta(&carta, 3, 0.6f, 0, true);
    EXPECT_EQ(Pixel(carta.Immagine(), 30, 40), 0xFFFFFFu);
}

TEST_F(Disegno, IlJpegSiRilegge)
{
    tela.SetBackColor(RGB(200, 40, 40));
    const QString percorso = dir.File(QStringLiteral("avatar.jpg"));
    ASSERT_TRUE(FunzioniGDIp::SalvaJPEG(&tela, percorso));
    const QImage letta(percorso);
    ASSERT_FALSE(letta.isNull());
    EXPECT_EQ(letta.size(), tela.size());
    // JPEG is lossy, so the channels are compared with a margin of 6 instead of exactly.
    EXPECT_NEAR(qRed(letta.pixel(100, 75)), 200, 6);
    EXPECT_NEAR(qGreen(letta.pixel(100, 75)), 40, 6);
    // The folder "manca" does not exist; saving does not create it and returns false.
    EXPECT_FALSE(FunzioniGDIp::SalvaJPEG(&tela, dir.File(QStringLiteral("manca/avatar.jpg"))));
}

TEST_F(Disegno, IlCodificatoreSiTrovaSenzaBadareAlleMaiuscole)
{
    QByteArray formato;
    // A found encoder gives a number of at least 1 and writes the format name into the second
    // argument. Both spellings of the name are accepted because Qt knows the format under each.
    EXPECT_GE(GDIPlusAPI::CLSIDEncoder(QStringLiteral("IMAGE/JPEG"), formato), 1);
    EXPECT_TRUE(formato == "jpeg" || formato == "jpg");
    QByteArray invariato("niente");
    // When nothing matches the result is -1 and the caller's value is left as it was, so a default
    // set beforehand survives.
    EXPECT_EQ(GDIPlusAPI::CLSIDEncoder(QStringLiteral("image/x-nessuno"), invariato), -1);
    EXPECT_EQ(invariato, QByteArray("niente"));
}

TEST_F(Disegno, AdattareUnaFiguraAlRiquadro)
{
    struct Caso
    {
        QSize file;
        float w, h, scala;
    } casi[] = {{QSize(400, 200), 200, 100, 0.5f}, {QSize(100, 400), 50, 200, 0.5f}};
    for (const Caso& c : casi) {
        // Both rounds write the same file name, so the second one also relies on a changed file
        // being read again.
        const QString file = File(QStringLiteral("scelta.png"), Tinta(c.file.width(), c.file.height(), Qt::red));
        Superficie contenitore;
        auto* figura = new Superficie(&contenitore);
        const FunzioniGDIp::Adattamento a = FunzioniGDIp::AdattaImmagine(figura, file, 200, 200);
        EXPECT_FLOAT_EQ(a.larghezza, c.w);
        EXPECT_FLOAT_EQ(a.altezza, c.h);
        EXPECT_FLOAT_EQ(a.scalaX, c.scala);
        EXPECT_FLOAT_EQ(a.scalaY, c.scala);
        // The position (10, 50) is the same for both shapes: it does not depend on the fitted
        // size.
        EXPECT_EQ(figura->geometry(), QRect(10, 50, int(c.w), int(c.h)));
        EXPECT_EQ(Pixel(figura->Immagine(), int(c.w) - 1, int(c.h) - 1), 0xFF0000u);
    }
}

TEST_F(Disegno, UnaFiguraSopraLoSfondoCheLeStaSotto)
{
    Superficie contenitore;
    contenitore.resize(100, 100);
    contenitore.SetBackColor(RGB(0, 0, 255));
    QPainter(&contenitore.Immagine()).fillRect(40, 40, 60, 60, Qt::yellow);
    auto* pulsante = new Superficie(&contenitore);
    pulsante->move(30, 30);
    // Scaled by 1.5, the 20 x 20 picture becomes 30 x 30 and its 5 green rows reach down to about
    // row 7. Everything below is transparent and must show the container.
    QImage meta(20, 20, QImage::Format_ARGB32);
    meta.fill(Qt::transparent);
    QPainter(&meta).fillRect(0, 0, 20, 5, Qt::green);
    EXPECT_TRUE(FunzioniGDIp::SovrapponiImmagine(&contenitore, pulsante, File(QStringLiteral("su.png"), meta), 1.5f,
                                                 1.5f, 30, 30));
    EXPECT_EQ(pulsante->size(), QSize(30, 30));
    EXPECT_EQ(Pixel(pulsante->Immagine(), 5, 2), 0x00FF00u);
    EXPECT_EQ(Pixel(pulsante->Immagine(), 5, 20), 0x0000FFu);  // container at 35, 50
    EXPECT_EQ(Pixel(pulsante->Immagine(), 20, 20), 0xFFFF00u); // container at 50, 50
    // A picture that cannot be read is reported through the return value, not by an error.
    EXPECT_FALSE(FunzioniGDIp::SovrapponiImmagine(&contenitore, pulsante, QStringLiteral("\\nessuna.png"), 1, 1, 0, 0));
}

TEST_F(Disegno, SfondoCopiatoRitaglioEScurito)
{
    Superficie contenitore;
    contenitore.resize(100, 100);
    contenitore.SetBackColor(RGB(0, 0, 255));
    QPainter(&contenitore.Immagine()).fillRect(50, 0, 50, 100, Qt::red);
    auto* trasparente = new Superficie(&contenitore);
    // The child starts at container column 40, so the change from blue to red at column 50 falls
    // at its own column 10, between the probes at 5 and 15.
    trasparente->setGeometry(40, 10, 20, 20);
    FunzioniGDIp::CopiaSfondo(trasparente, contenitore.Immagine());
    EXPECT_EQ(Pixel(trasparente->Immagine(), 5, 5), 0x0000FFu);
    EXPECT_EQ(Pixel(trasparente->Immagine(), 15, 5), 0xFF0000u);

    const QString file = File(QStringLiteral("foto.png"), Tinta(200, 200, Qt::green));
    Superficie anteprima;
    anteprima.resize(80, 80);
    FunzioniGDIp::DisegnaRitaglio(&anteprima, file, 10, 10, 40, 40);
    // The 40 x 40 piece is enlarged to the whole 80 x 80 surface; at its own size it would not
    // reach the last pixel.
    EXPECT_EQ(Pixel(anteprima.Immagine(), 79, 79), 0x00FF00u);

    // Scurisci receives no path: it looks for scuro.png in the picture folder, so the file must be
    // there under this name before the call.
    File(QStringLiteral("scuro.png"), Tinta(200, 200, QColor(0, 0, 0, 128)));
    tela.SetBackColor(RGB(200, 200, 200));
    FunzioniGDIp::Scurisci(&tela, 100, 50);
    // Black at alpha 128 over 200 leaves about 200 x (1 - 128 / 255) = 100. Column 150 is outside
    // the 100 px darkened and stays at 200, which is 0xC8.
    EXPECT_LT(qRed(tela.Immagine().pixel(50, 25)), 120);
    EXPECT_EQ(Pixel(tela.Immagine(), 150, 25), 0xC8C8C8u);
}

TEST_F(Disegno, IconaSulQuadratoColorato)
{
    QImage punto(32, 32, QImage::Format_ARGB32);
    punto.fill(Qt::transparent);
    // The red square covers pixels 8 to 23, leaving a transparent margin where the fill behind the
    // icon can be seen at (2, 2).
    QPainter(&punto).fillRect(8, 8, 16, 16, Qt::red);
    const QString file = File(QStringLiteral("icona.png"), punto);
    Superficie icona;
    icona.resize(32, 32);
    icona.SetBackColor(RGB(0, 0, 255));
    FunzioniGDIp::DisegnaIconaColorata(&icona, file, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Pixel(icona.Immagine(), 2, 2), 0xEBEBEBu);
    EXPECT_EQ(Pixel(icona.Immagine(), 16, 16), 0xFF0000u);
    // The fill of the first drawing is still on the surface; without this reset (2, 2) would show
    // it instead of the background.
    icona.SetBackColor(RGB(0, 0, 255));
    FunzioniGDIp::DisegnaIconaColorata(&icona, file, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Pixel(icona.Immagine(), 2, 2), 0x0000FFu); // the fill has alpha 0
    // Index 3 is beyond the fills available and raises an error instead of drawing with some
    // default.
    EXPECT_EQ(NumeroErrore([&] { FunzioniGDIp::DisegnaIconaColorata(&icona, file, 3, 0, 0, 0, 0, 0, 0, 0, 0); }),
              Errori::IndiceFuoriIntervallo);
}

TEST_F(Disegno, LaCorniceDeiPannelli)
{
    FunzioniGDIp::DisegnaCornice(&tela, 20, 20, 160, 110);
    EXPECT_EQ(Pixel(tela.Immagine(), 100, 30), 0xAFEFB9u);  // light band
    EXPECT_EQ(Pixel(tela.Immagine(), 100, 100), 0x79B05Du); // fill
    // The panel starts at column 20 and its border is drawn one pixel outside, at 19, in the same
    // colour as the light band.
    EXPECT_EQ(Pixel(tela.Immagine(), 19, 100), 0xAFEFB9u);  // border
}

TEST_F(Disegno, DopoLaChiusuraNonSiDisegnaPiu)
{
    FunzioniGDIp::ChiudiGDIp();
    FunzioniGDIp::DisegnaFigura(&tela, Tinta(20, 10, Qt::red), 0, 0, 0, 0, 0, 0, 0, 0);
    // Drawing is switched on again before the check, because the state is shared by the whole
    // process and later tests need it.
    FunzioniGDIp::AvviaGDIp();
    EXPECT_EQ(Pixel(tela.Immagine(), 5, 5), 0xFFFFFFu);
}

} // namespace
