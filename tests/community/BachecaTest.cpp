// The trophy board: its reading of the server's board from bytes written here (two sections of
// year and trophy records; counts the records do not fill refused), and the board window reached
// through the real dispatcher of a member logged in to the scripted server: where it opens and
// follows the profile, what it draws, its slides, the refused board that the next press closes, and
// its going with the profile.
#include "common/Generale.h"
#include "common/modGestione.h"
#include "community/frmBacheca.h"
#include "connection/frmMain.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "tests/community/ComunitaDiProva.h"
#include "tests/connection/AmbienteClient.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int16_t RicBacheca = 160;

// A record: the year (4 bytes, least significant first) and the trophy kind.
QByteArray Voce(const char* anno, const char* tipo)
{
    return Esa(anno) + Esa(tipo);
}

// ---- Reading ----

TEST(LetturaBacheca, ReadsBothSectionsIntoRowsByYear)
{
    const struct
    {
        const char* nome;
        QByteArray corpo;
        int conto;
        int32_t massimo, minimo;
        // Section, year, kind expected.
        std::vector<std::array<int32_t, 3>> trofei;
        size_t righe;
    } casi[] = {
        {"both counts 0", Esa("00 00"), 0, 0, 3000, {{0, 2012, 0}}, 1},
        {"2012 and 2009 in section 0",
         Esa("02") + Voce("DC070000", "03") + Voce("D9070000", "01") + Esa("00"),
         2,
         2012,
         2009,
         {{0, 2012, 3}, {0, 2011, 0}, {0, 2009, 1}, {1, 2012, 0}},
         3},
        {"section 1 only",
         Esa("00 02") + Voce("E8070000", "02") + Voce("E6070000", "05"),
         2,
         2024,
         2022,
         {{1, 2024, 2}, {1, 2022, 5}, {0, 2024, 0}},
         3},
        {"the later entry of a year wins",
         Esa("02") + Voce("E9070000", "01") + Voce("E9070000", "04") + Esa("00"),
         2,
         2025,
         2025,
         {{0, 2025, 4}},
         2},
        {"a year in both sections shares its row",
         Esa("01") + Voce("E9070000", "01") + Esa("01") + Voce("E9070000", "06"),
         1,
         2025,
         2025,
         {{0, 2025, 1}, {1, 2025, 6}},
         2},
        // Bytes after section 1 are not read.
        {"trailing bytes", Esa("01") + Voce("E9070000", "02") + Esa("00 FF FF FF"), 1, 2025, 2025, {{0, 2025, 2}}, 2},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const DatiBacheca d = LeggiBacheca(Server(RicBacheca, c.corpo));
        EXPECT_EQ(d.ContoMassimo, c.conto);
        EXPECT_EQ(d.AnnoMassimo, c.massimo);
        EXPECT_EQ(d.AnnoMinimo, c.minimo);
        EXPECT_EQ(d.RigheBacheca.size(), c.righe);
        EXPECT_EQ(d.RigheBacheca[0].Anno, 0);
        for (const auto& t : c.trofei)
            EXPECT_EQ(d.LeggiTrofeo(t[0], t[1]), t[2]) << "section " << t[0] << " year " << t[1];
    }
}

TEST(LetturaBacheca, CountsTheRecordsDoNotFillAreRefused)
{
    const struct
    {
        const char* nome;
        QByteArray corpo;
    } casi[] = {
        {"no counts at all", {}},
        {"section 1's count missing", Esa("01") + Voce("E9070000", "02")},
        {"two records announced, one there", Esa("02") + Voce("E9070000", "02") + Esa("00")},
        {"a record cut inside its year", Esa("01 E907")},
        {"section 1 cut short", Esa("00 03") + Voce("E9070000", "02") + Voce("E8070000", "02")},
        {"a count of 255 on a short message", Esa("FF") + Voce("E9070000", "02")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        try {
            LeggiBacheca(Server(RicBacheca, c.corpo));
            ADD_FAILURE() << "read";
        } catch (const ErroreVB& e) {
            EXPECT_EQ(e.Numero, Errori::IndiceFuoriIntervallo);
        }
    }
}

// ---- The window ----

class Bacheche : public ConComunitaDiProva
{
protected:
    void TearDown() override
    {
        Generale::flgBachecaAperta = false;
        ConComunitaDiProva::TearDown();
    }

    // The server's board arrives and the board slides out to its full width.
    frmBacheca* Arriva(const QByteArray& corpo)
    {
        server.Invia(Server(RicBacheca, corpo));
        EXPECT_TRUE(AttendiFinche([] { return Bacheca::Finestra() != nullptr; }));
        frmBacheca* b = Bacheca::Finestra();
        if (b) {
            EXPECT_TRUE(AttendiFinche([b] { return !b->Scorre(); }));
        }
        return b;
    }

    static bool Chiusa()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Bacheca::Finestra() == nullptr;
    }

    // How many pixels of the box differ from the board's back colour.
    static int Disegnati(const frmBacheca* b, QRect box)
    {
        const QImage& img = b->picBacheca->Immagine();
        const QRgb sfondo = Colori::DaRGB(modGestione::ColoreSfondoFinestre).rgb();
        int n = 0;
        for (int y = box.top(); y <= box.bottom() && y < img.height(); ++y)
            for (int x = box.left(); x <= box.right() && x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) != (sfondo & 0xFFFFFF))
                    ++n;
        return n;
    }
    static QRect Etichetta(int k) { return {10, 40 + 50 * k, 50, 20}; }
    // The picture's box, clear of the next year's label.
    static QRect Figura(int k) { return {20, 60 + 50 * k, 32, 28}; }
};

TEST_F(Bacheche, OpensAtTheProfilesRightEdgeCentredOnItAndSlidesOutToFullWidth)
{
    EXPECT_FALSE(Generale::flgBachecaAperta);
    server.Invia(Server(RicBacheca, Esa("01") + Voce("E9070000", "01") + Esa("00")));
    ASSERT_TRUE(AttendiFinche([] { return Bacheca::Finestra() != nullptr; }));
    frmBacheca* b = Bacheca::Finestra();
    EXPECT_TRUE(Generale::flgBachecaAperta);
    EXPECT_TRUE(b->isVisible());
    EXPECT_LT(b->width(), frmBacheca::Larghezza) << "it slides out";
    EXPECT_EQ(b->parentWidget(), profilo.data()) << "owned by the profile";
    ASSERT_TRUE(AttendiFinche([b] { return !b->Scorre(); }));
    EXPECT_EQ(b->geometry(), QRect(600, 200, 100, 400));
    EXPECT_EQ(comunita.chiamate, QStringList{QStringLiteral("ApriBacheca")});

    // Dragging the profile keeps the board beside it; dragging the board detaches it.
    profilo->move(300, 100);
    Bacheca::SeguiProfilo(profilo);
    EXPECT_EQ(b->pos(), QPoint(700, 150));
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(50, 10));
    QMouseEvent trascina(QEvent::MouseMove, QPointF(60, 30), b->mapToGlobal(QPointF(60, 30)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b, &trascina);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(60, 30));
    EXPECT_EQ(b->pos(), QPoint(710, 170));
    // Below the top band the board does not move.
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(50, 100));
    QMouseEvent sotto(QEvent::MouseMove, QPointF(90, 150), b->mapToGlobal(QPointF(90, 150)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b, &sotto);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(90, 150));
    EXPECT_EQ(b->pos(), QPoint(710, 170));
    Bacheca::SeguiProfilo(profilo);
    EXPECT_EQ(b->pos(), QPoint(700, 150));

    // The trophy button's second press slides it in, hides and unloads it.
    Bacheca::ChiudiBacheca();
    EXPECT_TRUE(Generale::flgBachecaAperta);
    ASSERT_TRUE(AttendiFinche([] { return Chiusa(); }));
    EXPECT_FALSE(Generale::flgBachecaAperta);
}

TEST_F(Bacheche, DrawsEveryYearFromTheNewestDownWithSectionZerosPictures)
{
    const struct
    {
        const char* nome;
        QByteArray corpo;
        std::vector<int> etichette, figure;
    } casi[] = {
        {"both counts 0: the title only", Esa("00 00"), {}, {}},
        {"2012 and 2009: four labels, two pictures",
         Esa("02") + Voce("DC070000", "03") + Voce("D9070000", "01") + Esa("00"),
         {0, 1, 2, 3},
         {0, 3}},
        {"section 1 only: labels, no pictures",
         Esa("00 02") + Voce("E8070000", "02") + Voce("E6070000", "05"),
         {0, 1, 2},
         {}},
        {"ten years: the newest seven and a cut eighth",
         Esa("02") + Voce("E9070000", "01") + Voce("E0070000", "02") + Esa("00"),
         {0, 1, 2, 3, 4, 5, 6, 7},
         {0}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        frmBacheca* b = Arriva(c.corpo);
        ASSERT_NE(b, nullptr);
        // The title in the band, in the titles' colour.
        EXPECT_GT(PuntiTitolo(*b->picBacheca), 20);
        for (int k = 0; k < 8; ++k) {
            const bool etichetta = std::find(c.etichette.begin(), c.etichette.end(), k) != c.etichette.end();
            const bool figura = std::find(c.figure.begin(), c.figure.end(), k) != c.figure.end();
            EXPECT_EQ(Disegnati(b, Etichetta(k).intersected({0, 0, 100, 396})) > 10, etichetta) << "label " << k;
            if (k < 7) {
                EXPECT_EQ(Disegnati(b, Figura(k)) > 30, figura) << "picture " << k;
            }
        }
        Bacheca::ChiudiBacheca();
        ASSERT_TRUE(AttendiFinche([] { return Chiusa(); }));
    }
}

TEST_F(Bacheche, AShortBoardIsRefusedOverTheProfileAndTheNextPressClosesIt)
{
    server.Invia(Server(RicBacheca, Esa("03") + Voce("E9070000", "01")));
    ASSERT_TRUE(AttendiFinche([] { return Messaggio(QStringLiteral("Impossibile aprire la bacheca.")) != nullptr; }));
    const QString testo = TestiMessaggi().filter(QStringLiteral("Impossibile")).value(0);
    EXPECT_TRUE(testo.startsWith(QStringLiteral("Impossibile aprire la bacheca.\r\nErrore N° 9\r\n")) ||
                testo.startsWith(QStringLiteral("Impossibile aprire la bacheca.\nErrore N° 9\n")))
        << testo.toStdString();
    frmBacheca* b = Bacheca::Finestra();
    ASSERT_NE(b, nullptr) << "loaded";
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(Generale::flgBachecaAperta);

    // The next press takes the closing path: nothing shows, the board unloads and the mark goes off.
    Bacheca::ChiudiBacheca();
    ASSERT_TRUE(AttendiFinche([] { return Chiusa(); }));
    EXPECT_FALSE(Generale::flgBachecaAperta);
    // With no board at all the press only turns the mark off.
    Generale::flgBachecaAperta = true;
    Bacheca::ChiudiBacheca();
    EXPECT_FALSE(Generale::flgBachecaAperta);
}

TEST_F(Bacheche, TheBoardGoesWithTheProfileAndOnlyTheNextProfilesBoardOpensAfresh)
{
    ASSERT_NE(Arriva(Esa("01") + Voce("E9070000", "01") + Esa("00")), nullptr);
    delete profilo.data();
    EXPECT_TRUE(Chiusa());
    EXPECT_FALSE(Generale::flgBachecaAperta);

    // A board that arrives once the profile is gone is dropped.
    server.Invia(Server(RicBacheca, Esa("01") + Voce("E9070000", "01") + Esa("00")));
    ASSERT_TRUE(AttendiFinche([this] { return comunita.chiamate.size() == 2; }));
    EXPECT_EQ(Bacheca::Finestra(), nullptr);
    EXPECT_FALSE(Generale::flgBachecaAperta);

    // The next profile's board reads anew: nothing of the old one is drawn.
    profilo = comunita.ApriProfilo();
    frmBacheca* b = Arriva(Esa("00 00"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Disegnati(b, Etichetta(0)), 0);
    EXPECT_EQ(Disegnati(b, Figura(0)), 0);
    EXPECT_EQ(b->Dati().RigheBacheca.size(), 1u);
}

} // namespace
