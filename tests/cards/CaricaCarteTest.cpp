// The card pictures loaded from a deck folder: the deck word, the file of each card in both views,
// the backs, a deck change, missing faces, backs and decks, and pictures of the wrong size.
#include "cards/CaricaCarte.h"

#include "app/ServiziProgramma.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/ServiziTavoli.h"
#include "tests/support/CartellaTemporanea.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Superficie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QThreadPool>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using MazziCarte::Vista;

// The numbers 1 and 2 have a word of their own. The others tried here, 3, -1 and 32767 (the
// largest int16_t), must fall back to "standard", so an out-of-range setting still names a real
// deck folder.
TEST(ParolaMazzo, NumeroFuoriMisuraEStandard)
{
    const struct
    {
        int16_t quali;
        const char* parola;
    } casi[] = {{0, "standard"}, {1, "generiche"}, {2, "speciali"},
                {3, "standard"}, {-1, "standard"}, {32767, "standard"}};
    for (const auto& c : casi)
        EXPECT_EQ(MazziCarte::ParolaMazzo(c.quali), QString::fromLatin1(c.parola)) << c.quali;
}

// Card numbers run by suit in blocks of 13: 1-13 cuori, 14-26 quadri, 27-39 fiori, 40-52 picche,
// then 53 and 54 for the jokers. Within a suit the rank is (n - 1) % 13 + 1, so 40 gives 39 % 13 +
// 1 = 1 and the file picche1, while 11, 12 and 13 become J, Q and K. The back, 0, is one file for
// both views, and numbers outside 0-54 give an empty name.
TEST(FileCarta, NomiDelleDueViste)
{
    const struct
    {
        int numero;
        Vista vista;
        const char* file;
    } casi[] = {
        {0, Vista::Tavolo, "\\retro.png"},
        {0, Vista::Mano, "\\retro.png"},
        {1, Vista::Tavolo, "\\opposto\\cuori1.jpg"},
        {10, Vista::Mano, "\\sotto\\cuori10.jpg"},
        {11, Vista::Tavolo, "\\opposto\\cuoriJ.jpg"},
        {11, Vista::Mano, "\\sotto\\cuoriJ.jpg"},
        {12, Vista::Tavolo, "\\opposto\\cuoriQ.jpg"},
        {13, Vista::Mano, "\\sotto\\cuoriK.jpg"},
        {14, Vista::Tavolo, "\\opposto\\quadri1.jpg"},
        {26, Vista::Tavolo, "\\opposto\\quadriK.jpg"},
        {27, Vista::Mano, "\\sotto\\fiori1.jpg"},
        {39, Vista::Mano, "\\sotto\\fioriK.jpg"},
        {40, Vista::Tavolo, "\\opposto\\picche1.jpg"},
        {40, Vista::Mano, "\\sotto\\picche1.jpg"},
        {52, Vista::Tavolo, "\\opposto\\piccheK.jpg"},
        {53, Vista::Tavolo, "\\opposto\\jollynero.jpg"},
        {53, Vista::Mano, "\\sotto\\jollynero.jpg"},
        {54, Vista::Tavolo, "\\opposto\\jollyrosso.jpg"},
        {54, Vista::Mano, "\\sotto\\jollyrosso.jpg"},
        {55, Vista::Tavolo, ""},
        {-1, Vista::Mano, ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(MazziCarte::FileCarta(c.numero, c.vista), QString::fromLatin1(c.file)) << c.numero;
}

TEST(FileCarta, LaCartellaDelMazzoStaNellaCartellaDelProgramma)
{
    // The program path is a global that other tests read too, so it is put back at the end. The
    // checks in between are EXPECT, not ASSERT, because a failed ASSERT would return before the
    // restore.
    const QString prima = Generale::PercorsoApp;
    Generale::PercorsoApp = QStringLiteral("/opt/tessimora");
    EXPECT_EQ(MazziCarte::CartellaMazzo(0) + MazziCarte::FileCarta(11, Vista::Tavolo),
              QStringLiteral("/opt/tessimora\\immagini\\carte\\standard\\opposto\\cuoriJ.jpg"));
    EXPECT_EQ(MazziCarte::CartellaMazzo(1) + MazziCarte::FileCarta(40, Vista::Mano),
              QStringLiteral("/opt/tessimora\\immagini\\carte\\generiche\\sotto\\picche1.jpg"));
    Generale::PercorsoApp = prima;
}

// Every picture of a test deck is one flat colour that tells deck, view and card apart.
QColor Colore(int mazzo, Vista vista, int numero)
{
    // Red carries the card, green the view, blue the deck. Card 11 of deck 1 in the hand view is
    // (54, 190, 120). The channels stay in range up to card 54 (red 226) and deck 2 (blue 210); a
    // deck 3 would need blue 300, which is not a valid colour.
    return QColor(10 + numero * 4, vista == Vista::Tavolo ? 40 : 190, 30 + mazzo * 90);
}

// What a holder shows where no picture has been painted. Tests compare it exactly when no JPEG
// pixel is involved.
const QColor Bianco(255, 255, 255);

// The tolerance of 3 must stay below 4, the red step between neighbouring cards in Colore; a wider
// one would let card 12 pass for card 11.
bool Vicini(QColor a, QColor b)
{
    // JPEG keeps a flat colour within a step or two.
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

// Gives each test a deck folder of its own under a temporary program path and a loader with
// nothing loaded. The loader's state belongs to the process, not to the fixture, so without the
// clearing on both sides the outcome of a test would depend on which ones ran before it. The
// helpers are public and const because the scenarios call them from outside through a const
// reference.
class Caricamento : public ::testing::Test
{
public:
    void SetUp() override
    {
        // Saved before it is overwritten; TearDown has no other source for the old value.
        percorsoApp_ = Generale::PercorsoApp;
        Generale::PercorsoApp = dir.Percorso();
        MazziCarte::Dimentica();
    }
    void TearDown() override
    {
        Generale::PercorsoApp = percorsoApp_;
        MazziCarte::Dimentica();
        // Drops the registered source of card faces as well, so that later drawing tests do not
        // paint with the pictures of this one.
        FunzioniGDIp::FacceCarte::Registra(nullptr);
    }

    // The loader's names use backslashes; they become slashes here so that Qt creates real
    // subfolders on every platform. Deck 0, card 11 on the table gives
    // immagini/carte/standard/opposto/cuoriJ.jpg inside the temporary folder.
    QString File(int mazzo, int numero, Vista vista) const
    {
        return dir.File(QStringLiteral("immagini/carte/") + MazziCarte::ParolaMazzo(int16_t(mazzo)) +
                        QString(MazziCarte::FileCarta(numero, vista)).replace(QLatin1Char('\\'), QLatin1Char('/')));
    }
    void Scrivi(int mazzo, int numero, Vista vista, const QImage& figura) const
    {
        const QString percorso = File(mazzo, numero, vista);
        // QImage::save does not create folders, so the view's folder has to exist first.
        QDir().mkpath(QFileInfo(percorso).absolutePath());
        // The back is a PNG because it may have transparent parts, which JPEG cannot hold. Quality
        // 100 keeps the faces within the tolerance of Vicini. A failed ASSERT leaves only this
        // helper: the test is marked as failed, but the caller goes on.
        ASSERT_TRUE(figura.save(percorso, numero == 0 ? "png" : "jpeg", 100)) << percorso.toStdString();
    }
    static QImage Tinta(QColor colore, int w = 100, int h = 140)
    {
        QImage im(w, h, QImage::Format_ARGB32);
        im.fill(colore);
        return im;
    }
    // A whole deck: the back and the 54 faces of both views.
    void Mazzo(int mazzo) const
    {
        // Both views share the file of the back, so it is written once, in the table colour.
        // Checks on card 0 must therefore expect the table colour in the hand view too.
        Scrivi(mazzo, 0, Vista::Tavolo, Tinta(Colore(mazzo, Vista::Tavolo, 0)));
        for (int n = 1; n <= 54; ++n)
            for (Vista vista : {Vista::Tavolo, Vista::Mano})
                Scrivi(mazzo, n, vista, Tinta(Colore(mazzo, vista, n)));
    }
    // Asserting the removal proves that the file was there; otherwise a wrong path would leave the
    // deck whole and the scenario would test nothing.
    void Togli(int mazzo, int numero, Vista vista) const { ASSERT_TRUE(QFile::remove(File(mazzo, numero, vista))); }

    // Samples the middle of a 100 x 140 holder, so a full-size flat picture is enough to tell
    // which deck, view and card fill it.
    static QColor Centro(int numero, Vista vista) { return MazziCarte::Contenitore(numero, vista).pixelColor(50, 70); }

    CartellaTemporanea dir;

private:
    QString percorsoApp_;
};

// What one holder shows after the loads: a deck's picture of that card, or nothing (-1).
struct Atteso
{
    int numero;
    Vista vista;
    int mazzo;
};

// One row of the loading table: `prepara` writes the decks to disk, `caricamenti` are loaded in
// order, then the holders and the last report are compared.
struct Scenario
{
    const char* nome;
    std::function<void(const Caricamento&)> prepara;
    std::vector<int16_t> caricamenti;
    std::vector<Atteso> attesi;
    // What the last load reports.
    QList<int> mancantiTavolo;
    QList<int> mancantiMano;
    bool mazzoMancante = false;
};

// GoogleTest finds this by argument lookup and prints the scenario's name in failures instead of
// the raw bytes of the struct.
void PrintTo(const Scenario& c, std::ostream* os)
{
    *os << c.nome;
}

class Scenari : public Caricamento, public ::testing::WithParamInterface<Scenario>
{
};

// The report expected for a deck that is not there at all, in ascending order, since the lists are
// compared element by element. The back is not part of it: only faces are reported.
QList<int> DaUnoA54()
{
    QList<int> tutte;
    for (int n = 1; n <= 54; ++n)
        tutte << n;
    return tutte;
}

// A sample of the deck that takes the back, the edges of the suits, a court card and both jokers,
// in both views: 9 numbers, 18 holders.
const std::vector<Atteso> CarteDelMazzo(int mazzo)
{
    std::vector<Atteso> attesi;
    for (int n : {0, 1, 11, 13, 14, 40, 52, 53, 54})
        for (Vista vista : {Vista::Tavolo, Vista::Mano})
            attesi.push_back({n, vista, mazzo});
    return attesi;
}

// The rule behind the rows: a picture that cannot be read leaves its holder as it was, white on a
// first load and the earlier deck's picture after a change. So a deck with one face missing can
// show a mix, as when card 40 in the hand stays from deck 0 while card 41 comes from deck 1. A
// missing back is kept the same way, but appears in neither list and does not count as a missing
// deck.
const Scenario ScenariCaricamento[] = {
    {"EntrambeLeVisteEIlRetro", [](const Caricamento& c) { c.Mazzo(0); }, {0}, CarteDelMazzo(0), {}, {}, false},
    {"TreDaLoStandard",
     [](const Caricamento& c) {
         // The second deck is on disk as well, so a loader that took it by mistake would show its
         // blue instead of going unnoticed.
         c.Mazzo(0);
         c.Mazzo(1);
     },
     {3},
     CarteDelMazzo(0),
     {},
     {},
     false},
    {"MenoUnoDaLoStandard",
     [](const Caricamento& c) {
         c.Mazzo(0);
         c.Mazzo(2);
     },
     {-1},
     CarteDelMazzo(0),
     {},
     {},
     false},
    {"UnoLeGeneriche", [](const Caricamento& c) { c.Mazzo(1); }, {1}, CarteDelMazzo(1), {}, {}, false},
    {"DueLeSpeciali", [](const Caricamento& c) { c.Mazzo(2); }, {2}, CarteDelMazzo(2), {}, {}, false},
    {"CambioDiMazzoSostituisceTutto",
     [](const Caricamento& c) {
         c.Mazzo(0);
         c.Mazzo(2);
     },
     {0, 2},
     CarteDelMazzo(2),
     {},
     {},
     false},
    {"FacciaMancanteAlPrimoCaricamentoRestaVuota",
     [](const Caricamento& c) {
         c.Mazzo(0);
         c.Togli(0, 11, Vista::Tavolo);
     },
     {0},
     {{11, Vista::Tavolo, -1}, {11, Vista::Mano, 0}, {12, Vista::Tavolo, 0}},
     {11},
     {},
     false},
    {"FacciaMancanteDopoUnCambioTieneLaPrecedente",
     [](const Caricamento& c) {
         c.Mazzo(0);
         c.Mazzo(1);
         c.Togli(1, 40, Vista::Mano);
     },
     {0, 1},
     {{40, Vista::Mano, 0}, {40, Vista::Tavolo, 1}, {41, Vista::Mano, 1}},
     {},
     {40},
     false},
    {"MazzoMancanteTieneIlPrecedente",
     [](const Caricamento& c) { c.Mazzo(0); },
     {0, 2},
     CarteDelMazzo(0),
     DaUnoA54(),
     DaUnoA54(),
     true},
    {"MazzoMancanteAlPrimoCaricamentoLasciaTuttoVuoto",
     [](const Caricamento&) {},
     {1},
     {{0, Vista::Tavolo, -1}, {0, Vista::Mano, -1}, {11, Vista::Tavolo, -1}, {54, Vista::Mano, -1}},
     DaUnoA54(),
     DaUnoA54(),
     true},
    {"RetroMancanteTieneQuelloPrecedente",
     [](const Caricamento& c) {
         c.Mazzo(0);
         c.Mazzo(1);
         c.Togli(1, 0, Vista::Tavolo);
     },
     {0, 1},
     {{0, Vista::Tavolo, 0}, {0, Vista::Mano, 0}, {11, Vista::Tavolo, 1}},
     {},
     {},
     false},
};

TEST_P(Scenari, IContenitoriMostranoIlMazzoGiusto)
{
    const Scenario& s = GetParam();
    s.prepara(*this);
    // Overwritten by each load, so after the loop it holds the report of the last one only; what
    // earlier loads report is not checked.
    MazziCarte::Esito esito;
    for (int16_t quali : s.caricamenti)
        esito = MazziCarte::CaricaCarte(quali);
    for (const Atteso& a : s.attesi) {
        const QImage& contenitore = MazziCarte::Contenitore(a.numero, a.vista);
        // Checked first and fatally, because the sample at (50, 70) means nothing in a holder of
        // another size.
        ASSERT_EQ(contenitore.size(), QSize(100, 140)) << a.numero;
        // Deck -1 stands for an untouched, white holder. Card 0 takes the table colour in either
        // view, as its single file was painted with it. For {40, Mano, 0} the expected colour is
        // (170, 190, 30).
        const QColor atteso = a.mazzo < 0 ? Bianco : Colore(a.mazzo, a.numero == 0 ? Vista::Tavolo : a.vista, a.numero);
        EXPECT_TRUE(Vicini(Centro(a.numero, a.vista), atteso))
            << "card " << a.numero << (a.vista == Vista::Tavolo ? " table" : " hand") << " shows "
            << Centro(a.numero, a.vista).name().toStdString() << ", expected " << atteso.name().toStdString();
    }
    EXPECT_EQ(esito.mancantiTavolo, s.mancantiTavolo);
    EXPECT_EQ(esito.mancantiMano, s.mancantiMano);
    EXPECT_EQ(esito.MazzoMancante(), s.mazzoMancante);
}

// The scenario names become part of the test names, so they must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Carte, Scenari, ::testing::ValuesIn(ScenariCaricamento),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.nome); });

TEST_F(Caricamento, UnRetroTrasparenteNonMostraQuelloDelMazzoPrecedente)
{
    // Deck 0 is loaded first so that its opaque back is already in the holder; if the new back
    // were painted over it without clearing to white, the old colour would show through on the
    // left.
    Mazzo(0);
    Mazzo(1);
    // The new back is blue on its right half and transparent on the left.
    QImage retro(100, 140, QImage::Format_ARGB32);
    // A QImage built from a size starts with undefined pixels, so it is filled before anything is
    // painted on it.
    retro.fill(Qt::transparent);
    // The temporary painter ends with this statement, so the image is complete before it is saved.
    QPainter(&retro).fillRect(50, 0, 50, 140, QColor(0, 0, 255));
    Scrivi(1, 0, Vista::Tavolo, retro);
    MazziCarte::CaricaCarte(0);
    MazziCarte::CaricaCarte(1);
    for (Vista vista : {Vista::Tavolo, Vista::Mano}) {
        EXPECT_EQ(MazziCarte::Contenitore(0, vista).pixelColor(20, 70), Bianco);
        EXPECT_EQ(MazziCarte::Contenitore(0, vista).pixelColor(80, 70), QColor(0, 0, 255));
    }
}

TEST_F(Caricamento, FiguraGrandeTagliataEPiccolaSulFondo)
{
    Mazzo(0);
    // Card 1 larger than its holder, red inside 100 x 140 and green beyond; card 2 smaller.
    QImage grande = Tinta(QColor(0, 200, 0), 130, 180);
    // Red covers just the part that fits the holder. If the picture were scaled down instead of
    // cut, the holder's pixel (90, 130) would come from about (117, 167) of the source, which is
    // green.
    QPainter(&grande).fillRect(0, 0, 100, 140, QColor(200, 0, 0));
    Scrivi(0, 1, Vista::Tavolo, grande);
    Scrivi(0, 2, Vista::Mano, Tinta(QColor(200, 0, 0), 50, 70));
    MazziCarte::CaricaCarte(0);
    const QImage& uno = MazziCarte::Contenitore(1, Vista::Tavolo);
    EXPECT_EQ(uno.size(), QSize(100, 140));
    // Placed at its own size, not scaled into the holder.
    EXPECT_TRUE(Vicini(uno.pixelColor(90, 130), QColor(200, 0, 0)));
    const QImage& due = MazziCarte::Contenitore(2, Vista::Mano);
    // A 50 x 70 picture sits at the top left corner: centred it would start at (25, 35) and leave
    // (20, 30) white, and stretched it would turn (75, 100) red.
    EXPECT_TRUE(Vicini(due.pixelColor(20, 30), QColor(200, 0, 0)));
    EXPECT_EQ(due.pixelColor(75, 100), Bianco);
}

TEST_F(Caricamento, UnMazzoMancanteSiScriveNelRegistroDiSviluppo)
{
    // Removed first so that the line found below can only come from this load.
    QFile::remove(Generale::FileLogSviluppo());
    MazziCarte::CaricaCarte(2);
    QFile registro(Generale::FileLogSviluppo());
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(registro.readAll()).contains(QStringLiteral("il mazzo \"speciali\" non si trova")));
}

TEST_F(Caricamento, IlPittoreDelleCarteCopiaLaVistaDelGruppo)
{
    Mazzo(0);
    MazziCarte::CaricaCarte(0);
    Superficie carta;
    carta.resize(100, 140);
    // The last argument picks the view: true copies the hand picture, false the table one. At
    // scale 1 and angle 0 the card fills the 100 x 140 surface, so its centre can be compared
    // directly.
    FunzioniGDIp::DisegnaCarta(&carta, 11, 1.0f, 0, true);
    EXPECT_TRUE(Vicini(carta.Immagine().pixelColor(50, 70), Colore(0, Vista::Mano, 11)));
    FunzioniGDIp::DisegnaCarta(&carta, 11, 1.0f, 0, false);
    EXPECT_TRUE(Vicini(carta.Immagine().pixelColor(50, 70), Colore(0, Vista::Tavolo, 11)));
}

// The start-up names its deck and the lobby has it decoded ahead: however the first use falls (while
// the decoding runs, once it is done, or with no decoding started), the holders take the whole deck
// and it is decoded once; a deck loaded meanwhile replaces the one decoded ahead.
TEST_F(Caricamento, UnMazzoDecodificatoInAnticipoSiDecodificaUnaVoltaEArrivaIntero)
{
    Mazzo(0);
    Mazzo(1);
    const struct
    {
        const char* caso;
        bool prepara;
        bool attendi;
        int16_t cambio; // a deck loaded before the first use, -1 none
        int decodifiche;
        int mazzo;
    } casi[] = {
        {"first use while decoding", true, false, -1, 1, 0},
        {"first use once decoded", true, true, -1, 1, 0},
        {"no decoding ahead", false, false, -1, 1, 0},
        {"another deck loaded meanwhile", true, true, 1, 2, 1},
    };
    for (const auto& c : casi) {
        MazziCarte::Dimentica();
        // A decoding left running by the previous case must end before the counters are read, or
        // it would be counted in this one.
        QThreadPool::globalInstance()->waitForDone();
        const int prima = MazziCarte::Decodifiche();
        const uint32_t generazione = MazziCarte::Generazione();
        // Only names the deck: the holders are filled at the first use, or by a deck loaded before
        // it.
        MazziCarte::CaricaAlPrimoUso(0);
        if (c.prepara) {
            MazziCarte::Prepara();
            // Asked again, as a second lobby would: the decoding under way is the one.
            MazziCarte::Prepara();
        }
        if (c.attendi) {
            QThreadPool::globalInstance()->waitForDone();
            // The decoding runs on the global thread pool, so once the pool is idle the deck must
            // be ready before any holder is asked for.
            EXPECT_TRUE(MazziCarte::Preparato()) << c.caso;
        }
        // Deck 0 has been decoded ahead and deck 1 is decoded now, hence 2 decodings, yet the
        // generation rises by 1 only, because deck 0 never reaches the holders.
        if (c.cambio >= 0)
            MazziCarte::CaricaCarte(c.cambio);
        // The first call to Centro is the first use. In the case without a wait the decoding may
        // or may not have ended by then, and the result must be the same either way. All 110
        // holders are read, so a deck taken over only in part is caught.
        for (int n = 0; n <= 54; ++n)
            for (Vista vista : {Vista::Tavolo, Vista::Mano})
                ASSERT_TRUE(Vicini(Centro(n, vista), Colore(c.mazzo, n == 0 ? Vista::Tavolo : vista, n)))
                    << c.caso << ": card " << n;
        // Waits again so that work still in the pool cannot change the counters while they are
        // compared.
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_EQ(MazziCarte::Decodifiche() - prima, c.decodifiche) << c.caso;
        EXPECT_EQ(MazziCarte::Generazione(), generazione + 1) << c.caso << ": the holders filled more than once";
        EXPECT_TRUE(MazziCarte::Preparato()) << c.caso;
    }
}

TEST_F(Caricamento, IlProgrammaRegistraIlCaricatoreDeiTavoli)
{
    Mazzo(1);
    ServiziProgramma servizi;
    // Goes through the registered service, not the loader itself, to prove that the tables reach
    // the same holders. The checks after it are EXPECT so that Ritira is reached even when one
    // fails.
    servizi.Registra();
    EXPECT_TRUE(ServiziTavoli::Attuali().CaricaCarte(1));
    EXPECT_TRUE(Vicini(Centro(53, Vista::Mano), Colore(1, Vista::Mano, 53)));
    // The options menu tells a deck that did not load whole from one that did: a missing deck
    // folder, and a deck with one face missing.
    EXPECT_FALSE(ServiziTavoli::Attuali().CaricaCarte(2));
    Mazzo(0);
    Togli(0, 40, Vista::Mano);
    // One missing face out of 108 is enough for false, although the rest of the deck is loaded.
    EXPECT_FALSE(ServiziTavoli::Attuali().CaricaCarte(0));
    servizi.Ritira();
}

} // namespace
