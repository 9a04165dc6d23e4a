/*
 * Checks how CaricaIstruzioni cuts a text file into the global PagineIstruzioni and when it raises
 * flgIstruzioniCaricate. The fixture moves the program folder to a temporary one, so a test can
 * write its own file under testi/ and then load it. The pages, the flag, the language and the
 * folder outlive a single test, so the fixture sets them again before each one.
 */
#include "common/DefScritte.h"
#include "common/Generale_Istruzioni.h"
#include "platform/Percorsi.h"
#include "tests/support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace {

using Generale::CaricaIstruzioni;
using Generale::flgIstruzioniCaricate;
using Generale::PagineIstruzioni;

class Istruzioni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        prima_ = Percorsi::CartellaProgramma();
        Percorsi::ImpostaCartellaProgramma(cartella.Percorso());
        DefScritte::Lingua = QStringLiteral("ita");
        DefScritte::dichiaro::PuoiDisattivareTutorial = QStringLiteral("(disattivabile)");
        Azzera();
    }
    void TearDown() override
    {
        Percorsi::ImpostaCartellaProgramma(prima_);
        DefScritte::dichiaro::PuoiDisattivareTutorial.clear();
        Azzera();
    }
    // A load after a successful one keeps the old pages, so a test that wants to read a second
    // file must call this in between.
    static void Azzera()
    {
        flgIstruzioniCaricate = false;
        for (QString& p : PagineIstruzioni)
            p.clear();
    }
    CartellaTemporanea cartella;
    QString prima_;
};

TEST_F(Istruzioni, OgniBreakChiudeUnaPaginaConLAvviso)
{
    // The byte E8 is è in Windows-1252, and the page must hold it decoded.
    cartella.Scrivi(QStringLiteral("testi/istruzioni.txt"),
                    "Benvenuto\r\n\r\nnella sala\r\n[BREAK]\r\nTavolo \xe8 pronto\r\n[BREAK]\r\nUltima\r\n");
    CaricaIstruzioni();
    EXPECT_TRUE(flgIstruzioniCaricate);
    EXPECT_EQ(PagineIstruzioni[0], QStringLiteral("Benvenuto\r\n\r\nnella sala\r\n\r\n(disattivabile)"));
    EXPECT_EQ(PagineIstruzioni[1], QStringLiteral("Tavolo è pronto\r\n\r\n(disattivabile)"));
    // No [BREAK] follows the last page, so it gets no notice.
    EXPECT_EQ(PagineIstruzioni[2], QStringLiteral("Ultima\r\n"));
    EXPECT_TRUE(PagineIstruzioni[3].isEmpty());
}

TEST_F(Istruzioni, SoloBreakMaiuscoloERigaIntera)
{
    // Three near misses: lower case, a space after, a space before. Each stays as text, and the
    // final "b" gains the line end it lacks in the file.
    cartella.Scrivi(QStringLiteral("testi/istruzioni.txt"), "a\r\n[break]\r\n[BREAK] \r\n [BREAK]\r\nb");
    CaricaIstruzioni();
    EXPECT_TRUE(flgIstruzioniCaricate);
    EXPECT_EQ(PagineIstruzioni[0], QStringLiteral("a\r\n[break]\r\n[BREAK] \r\n [BREAK]\r\nb\r\n"));
    EXPECT_TRUE(PagineIstruzioni[1].isEmpty());
}

TEST_F(Istruzioni, VentunoPagineAlPiu)
{
    QByteArray ventuno;
    // Pages 0 to 20 fill up, and the last [BREAK] leaves nothing behind it. One more line of text
    // would need a page 21, and the load then leaves the flag down.
    for (int i = 0; i < 21; ++i)
        ventuno += "pagina " + QByteArray::number(i) + "\r\n[BREAK]\r\n";
    cartella.Scrivi(QStringLiteral("testi/istruzioni.txt"), ventuno);
    CaricaIstruzioni();
    EXPECT_TRUE(flgIstruzioniCaricate);
    EXPECT_EQ(PagineIstruzioni[20], QStringLiteral("pagina 20\r\n\r\n(disattivabile)"));

    Azzera();
    cartella.Scrivi(QStringLiteral("testi/istruzioni.txt"), ventuno + "una di troppo\r\n");
    CaricaIstruzioni();
    EXPECT_FALSE(flgIstruzioniCaricate);
}

TEST_F(Istruzioni, SenzaFileNessunaPagina)
{
    CaricaIstruzioni();
    EXPECT_FALSE(flgIstruzioniCaricate);
    EXPECT_TRUE(PagineIstruzioni[0].isEmpty());
}

TEST_F(Istruzioni, UnaLinguaDiversaHaIlSuoFileEUnaSecondaCaricaNonRilegge)
{
    cartella.Scrivi(QStringLiteral("testi/istruzioni.txt"), "italiano\r\n");
    cartella.Scrivi(QStringLiteral("testi/istruzioni_en.txt"), "english\r\n");
    DefScritte::Lingua = QStringLiteral("en");
    CaricaIstruzioni();
    EXPECT_EQ(PagineIstruzioni[0], QStringLiteral("english\r\n"));
    DefScritte::Lingua = QStringLiteral("ita");
    CaricaIstruzioni();
    EXPECT_EQ(PagineIstruzioni[0], QStringLiteral("english\r\n"));
}

TEST_F(Istruzioni, IlFileDelProgrammaSiCaricaTutto)
{
    Percorsi::ImpostaCartellaProgramma(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA));
    CaricaIstruzioni();
    EXPECT_TRUE(flgIstruzioniCaricate);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(PagineIstruzioni[i].endsWith(QStringLiteral("(disattivabile)"))) << i;
}

} // namespace
