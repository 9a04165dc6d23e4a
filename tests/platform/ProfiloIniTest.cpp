#include "platform/ProfiloIni.h"

#include "tests/support/CartellaTemporanea.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using ProfiloIni::LeggiStringa;
using ProfiloIni::ScriviStringa;

// A file as another program may have left it: comments, blank lines, odd spacing, CR LF, a
// second section of the same name, a key before any section, Windows-1252 bytes.
const QByteArray FileAltrui = "orfana=fuori\r\n"
                              "; impostazioni scritte a mano\r\n"
                              "[Opzioni]\r\n"
                              "  Suoni   =   True  \r\n"
                              "Vuota=\r\n"
                              "Citata=\"  dentro  \"\r\n"
                              "Apici='x'\r\n"
                              "Spaiate=\"x'\r\n"
                              "Uguale=a=b\r\n"
                              ";Commento=no\r\n"
                              "Tab=a\tb\r\n"
                              "Citta=Citt\xE0\r\n"
                              "Doppia=prima\r\n"
                              "Doppia=seconda\r\n"
                              "\r\n"
                              "[ login ]\r\n"
                              "Username=Mario\r\n"
                              "[opzioni]\r\n"
                              "Altra=ignorata\r\n";

TEST(ProfiloIni, LetturaSecondoLeRegoleDelleRoutineDiProfilo)
{
    CartellaTemporanea dir;
    const QString file = dir.Scrivi(QStringLiteral("a.ini"), FileAltrui);
    struct Caso
    {
        const char* sezione;
        const char* chiave;
        const char* predefinito;
        int dimensione;
        QString atteso;
    } casi[] = {
        {"Opzioni", "Suoni", "x", 1000, QStringLiteral("True")},
        {"OPZIONI", "suoni", "x", 1000, QStringLiteral("True")},
        {"Login", "username", "", 1000, QStringLiteral("Mario")}, // blanks inside the brackets
        {"Opzioni", "Vuota", "70", 1000, QString()},              // present but empty: never the default
        {"Opzioni", "Manca", "70", 1000, QStringLiteral("70")},
        {"Opzioni", "Manca", "70  ", 1000, QStringLiteral("70")},
        {"Manca", "Suoni", "0", 1000, QStringLiteral("0")},
        {"Opzioni", "Citata", "", 1000, QStringLiteral("  dentro  ")},
        {"Opzioni", "Apici", "", 1000, QStringLiteral("x")},
        {"Opzioni", "Spaiate", "", 1000, QStringLiteral("\"x'")},
        {"Opzioni", "Uguale", "", 1000, QStringLiteral("a=b")},
        {"Opzioni", ";Commento", "-", 1000, QStringLiteral("-")},
        {"Opzioni", "Tab", "", 1000, QStringLiteral("a\tb")},
        {"Opzioni", "Citta", "", 1000, QStringLiteral("Città")},
        {"Opzioni", "Doppia", "", 1000, QStringLiteral("prima")},
        {"Opzioni", "Altra", "no", 1000, QStringLiteral("no")},  // only the first section of a name counts
        {"Opzioni", "orfana", "no", 1000, QStringLiteral("no")}, // a key before any section belongs to none
        {"Opzioni", "Suoni", "", 3, QStringLiteral("Tr")},       // size - 1 characters
        {"Opzioni", "Manca", "abcdef", 4, QStringLiteral("abc")},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(LeggiStringa(QString::fromUtf8(c.sezione), QString::fromUtf8(c.chiave),
                               QString::fromUtf8(c.predefinito), c.dimensione, file),
                  c.atteso)
            << c.sezione << "/" << c.chiave;
}

TEST(ProfiloIni, UnFileMancanteOIlleggibileSiLeggeComeVuoto)
{
    CartellaTemporanea dir;
    EXPECT_EQ(LeggiStringa(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("0"), 1000, dir.File("no.ini")),
              QStringLiteral("0"));
    // A folder in place of the file.
    dir.Scrivi(QStringLiteral("cartella.ini/x"), "");
    EXPECT_EQ(LeggiStringa(QStringLiteral("S"), QStringLiteral("K"), QString(), 1000, dir.File("cartella.ini")),
              QString());
}

TEST(ProfiloIni, IlNomeDelFileSiTrovaSenzaBadareAlleMaiuscoleEAlleBarreRovesciate)
{
    CartellaTemporanea dir;
    dir.Scrivi(QStringLiteral("testi/ita.ini"), "[frmMenu]\r\nUrlHomepage=www.sferanza.it\r\n");
    EXPECT_EQ(LeggiStringa(QStringLiteral("frmMenu"), QStringLiteral("UrlHomepage"), QString(), 1000,
                           dir.Percorso() + QStringLiteral("\\Testi\\ITA.ini")),
              QStringLiteral("www.sferanza.it"));
}

struct CasoScrittura
{
    const char* nome;
    QByteArray prima; // empty: no file
    const char* sezione;
    const char* chiave;
    QString valore;
    QByteArray dopo;
};

class ScritturaIni : public ::testing::TestWithParam<CasoScrittura>
{
};

TEST_P(ScritturaIni, CambiaSoloLaRigaDellaChiave)
{
    const CasoScrittura& c = GetParam();
    CartellaTemporanea dir;
    const QString file =
        c.prima.isNull() ? dir.File(QStringLiteral("s.ini")) : dir.Scrivi(QStringLiteral("s.ini"), c.prima);
    ASSERT_TRUE(ScriviStringa(QString::fromUtf8(c.sezione), QString::fromUtf8(c.chiave), c.valore, file));
    EXPECT_EQ(dir.Leggi(QStringLiteral("s.ini")), c.dopo);
}

const QByteArray FileAltruiSuoniFalse = QByteArray(FileAltrui).replace("  Suoni   =   True  \r\n", "Suoni=False\r\n");

INSTANTIATE_TEST_SUITE_P(
    Casi, ScritturaIni,
    ::testing::Values(
        CasoScrittura{"Sostituzione", FileAltrui, "opzioni", "Suoni", QStringLiteral("False"), FileAltruiSuoniFalse},
        CasoScrittura{"ChiaveNuovaDopoLUltimaRigaPienaDellaSezione", FileAltrui, "Opzioni", "Nuova",
                      QStringLiteral("1"),
                      QByteArray(FileAltrui).replace("Doppia=seconda\r\n", "Doppia=seconda\r\nNuova=1\r\n")},
        CasoScrittura{"SezioneNuovaInFondo", "[A]\r\nx=1\r\n", "B", "y", QStringLiteral("2"),
                      "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        CasoScrittura{"UltimaRigaSenzaFine", "[A]\r\nx=1", "A", "y", QStringLiteral("2"), "[A]\r\nx=1\r\ny=2\r\n"},
        CasoScrittura{"SezioneNuovaDopoUltimaRigaSenzaFine", "[A]\r\nx=1", "B", "y", QStringLiteral("2"),
                      "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        CasoScrittura{"FileNuovoInCrLf", QByteArray(), "Login", "Username", QStringLiteral("Mario"),
                      "[Login]\r\nUsername=Mario\r\n"},
        CasoScrittura{"FileVuoto", QByteArray(""), "Login", "Password", QString(), "[Login]\r\nPassword=\r\n"},
        CasoScrittura{"FileConFineRigaLf", "[A]\nx=1\n\n[B]\nz=3\n", "A", "y", QStringLiteral("2"),
                      "[A]\nx=1\ny=2\n\n[B]\nz=3\n"},
        CasoScrittura{"SezioneVuotaInMezzo", "[A]\r\n[B]\r\nz=3\r\n", "A", "y", QStringLiteral("2"),
                      "[A]\r\ny=2\r\n[B]\r\nz=3\r\n"},
        CasoScrittura{"ValoreScrittoSenzaRitocchi", "[A]\r\n", "A", "y", QStringLiteral("  \"Caffè\" "),
                      "[A]\r\ny=  \"Caff\xE8\" \r\n"}),
    [](const ::testing::TestParamInfo<CasoScrittura>& info) { return std::string(info.param.nome); });

TEST(ProfiloIni, UnValoreCheIlFileNonPuoTenereNonVieneScritto)
{
    CartellaTemporanea dir;
    const QString file = dir.Scrivi(QStringLiteral("s.ini"), "[A]\r\nx=1\r\n");
    for (const QString& valore : {QStringLiteral("a\r\n[B]"), QStringLiteral("riga\nnuova"), QStringLiteral("łódź")})
        EXPECT_FALSE(ScriviStringa(QStringLiteral("A"), QStringLiteral("x"), valore, file));
    EXPECT_FALSE(ScriviStringa(QStringLiteral("A"), QStringLiteral("x=y"), QStringLiteral("1"), file));
    EXPECT_FALSE(ScriviStringa(QStringLiteral("A"), QStringLiteral("  "), QStringLiteral("1"), file));
    EXPECT_FALSE(ScriviStringa(QStringLiteral("A]\n[B"), QStringLiteral("x"), QStringLiteral("1"), file));
    EXPECT_EQ(dir.Leggi(QStringLiteral("s.ini")), QByteArray("[A]\r\nx=1\r\n"));
}

TEST(ProfiloIni, UnaScritturaFallitaLoDiceENonLasciaMezzoFile)
{
    CartellaTemporanea dir;
    EXPECT_FALSE(ScriviStringa(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"),
                               dir.File(QStringLiteral("manca/s.ini"))));
    EXPECT_FALSE(QFile::exists(dir.File(QStringLiteral("manca/s.ini"))));
    dir.Scrivi(QStringLiteral("cartella.ini/x"), "");
    EXPECT_FALSE(ScriviStringa(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"),
                               dir.File(QStringLiteral("cartella.ini"))));
}

TEST(ProfiloIni, UnaLetturaDopoUnaScritturaTrovaIlValoreScritto)
{
    CartellaTemporanea dir;
    const QString file = dir.File(QStringLiteral("s.ini"));
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(ScriviStringa(QStringLiteral("A"), QStringLiteral("n"), QString::number(i), file));
        ASSERT_EQ(LeggiStringa(QStringLiteral("A"), QStringLiteral("n"), QString(), 1000, file), QString::number(i));
    }
}

} // namespace
