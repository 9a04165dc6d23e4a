// The start-up text files: their comma-separated form, the error texts by action and code, the
// hidden words and their filter, and the membership-expiry notice.
#include "common/DefScritte.h"
#include "connection/Generale_TestiAvvio.h"
#include "platform/Cp1252.h"
#include "platform/Percorsi.h"
#include "protocol/Generale_DatiServer.h"
#include "tests/support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace {

// A text and the fields it must give. Both are written as UTF-8 here and turned into QString by
// the test, so the reader is tried on its own, with no file or code page involved.
struct CasoCampi
{
    const char* nome;
    const char* testo;
    std::vector<const char*> campi;
};

class LetturaCampi : public ::testing::TestWithParam<CasoCampi>
{
};

TEST_P(LetturaCampi, FieldsAreReadAsTheSequentialFormHasThem)
{
    const QStringList campi = Generale::LeggiCampi(QString::fromUtf8(GetParam().testo));
    QStringList attesi;
    for (const char* c : GetParam().campi)
        attesi << QString::fromUtf8(c);
    EXPECT_EQ(campi, attesi);
}

// A comma always announces another field, so "a,,b" has an empty one in the middle and "a," at the
// end of a line has one after it, while a blank line gives none. Spaces around a field are
// dropped, those inside quotes stay, and so do commas there. Whatever follows a closing quote is
// skipped up to the next separator: "a"xyz,b gives a and b. CR, LF and the pair of them all end a
// line.
INSTANTIATE_TEST_SUITE_P(
    Forme, LetturaCampi,
    ::testing::Values(
        CasoCampi{"UnoPerRiga", "cazzo\r\nstronzo\r\n", {"cazzo", "stronzo"}},
        CasoCampi{"VirgoleSuUnaRiga", "a, b,c\r\n", {"a", "b", "c"}},
        CasoCampi{"DueVirgoleDannoUnCampoVuoto", "a,,b", {"a", "", "b"}},
        CasoCampi{"VirgolaInFondoAllaRiga", "a,\r\nb", {"a", "", "b"}},
        CasoCampi{"RigheVuoteSenzaCampi", "a\r\n\r\n\r\nb\r\n", {"a", "b"}},
        CasoCampi{"VirgoletteConVirgole", "45,1,\"Uno, due.[br]Tre\"\r\n", {"45", "1", "Uno, due.[br]Tre"}},
        CasoCampi{"SpaziPrimaEDopo", "  parola   ,  \"  tra virgolette \"  \r\n", {"parola", "  tra virgolette "}},
        CasoCampi{"DopoLeVirgoletteFinoAlSeparatore", "\"a\"xyz,b", {"a", "b"}},
        CasoCampi{"FineRigaSenzaRitorno", "a\nb\rc", {"a", "b", "c"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The text of the open field is still returned; only the flag tells that the record was cut short.
TEST(LetturaCampiTest, AQuotedFieldLeftOpenIsNotComplete)
{
    // Starts as true, so the false below must have been written by the reader. The second call
    // then finds false and has to set it back to true.
    bool completo = true;
    EXPECT_EQ(Generale::LeggiCampi(QStringLiteral("1,2,\"testo"), &completo),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("testo")}));
    EXPECT_FALSE(completo);
    Generale::LeggiCampi(QStringLiteral("1,2,\"testo\""), &completo);
    EXPECT_TRUE(completo);
}

// Points the program folder to a temporary one, which each test fills with its own text files
// before it calls the loaders.
class FileTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Percorsi::ImpostaCartellaProgramma(cartella.Percorso());
        DefScritte::Lingua = QStringLiteral("ita");
        // The tables are global and outlive a test. Emptied here, they hold just what the test
        // loads, and an empty entry proves that its record was not read.
        for (auto& riga : Generale::TestiErrore)
            for (QString& testo : riga)
                testo.clear();
        Generale::Parolacce.clear();
        Generale::NumeroParolacce = 0;
    }
    void TearDown() override
    {
        // The folder and the language are global as well; left as they are, they would reach tests
        // of other fixtures.
        Percorsi::ImpostaCartellaProgramma(QString());
        DefScritte::Lingua = QStringLiteral("ita");
    }

    // Built before SetUp runs, which already needs its path.
    CartellaTemporanea cartella;
};

TEST_F(FileTesti, ErrorTextsAreStoredByActionAndCodeTheLaterRecordWinning)
{
    // The file is in Windows-1252, where \xe8 is è and \xf9 is ù. A hex escape runs on over every
    // hex digit after it; here a space and a full stop end the two. Editing the text so that a
    // letter from a to f follows would change the byte.
    cartella.Scrivi(QStringLiteral("testi/testierrori.txt"),
                    "45,1,\"Il tavolo non c'\xe8 pi\xf9.[br]Aggiorna.\"\r\n45,2,\"Pieno.\"\r\n45,2,\"Al completo.\"\r\n"
                    "255,255,\"Ultimo.\"\r\n");
    Generale::CaricaTestiErrori();
    EXPECT_EQ(Generale::TestiErrore[45][1], QStringLiteral("Il tavolo non c'è più.[br]Aggiorna."));
    EXPECT_EQ(Generale::TestiErrore[45][2], QStringLiteral("Al completo."));
    // The highest action and code the table is asked to hold.
    EXPECT_EQ(Generale::TestiErrore[255][255], QStringLiteral("Ultimo."));
    EXPECT_TRUE(Generale::TestiErrore[45][3].isEmpty());
}

// A bad record ends the reading instead of being skipped: the record before it is kept, and a good
// one after it is no longer loaded.
TEST_F(FileTesti, TheErrorTextsStopAtACodeOutOfRangeOrARecordCutShort)
{
    struct Caso
    {
        const char* nome;
        QByteArray contenuto;
    };
    // In the first three cases the bad code stands in the middle, so the missing 2,2 shows that
    // reading stopped there. In the last two, 2,2 is itself the broken record, with an open quote
    // or without its text, and must not be stored.
    const Caso casi[] = {
        {"CodiceOltre255", "1,1,\"primo\"\r\n256,1,\"fuori\"\r\n2,2,\"dopo\"\r\n"},
        {"CodiceNegativo", "1,1,\"primo\"\r\n3,-1,\"fuori\"\r\n2,2,\"dopo\"\r\n"},
        {"CodiceNonNumerico", "1,1,\"primo\"\r\nx,1,\"fuori\"\r\n2,2,\"dopo\"\r\n"},
        {"UltimoRecordTroncato", "1,1,\"primo\"\r\n2,2,\"aperto"},
        {"UltimoRecordSenzaTesto", "1,1,\"primo\"\r\n2,2"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Called again by hand to empty the tables before each case. Otherwise the "primo" of one
        // case would still be there in the next and hide a file that was not read.
        SetUp();
        cartella.Scrivi(QStringLiteral("testi/testierrori.txt"), caso.contenuto);
        Generale::CaricaTestiErrori();
        EXPECT_EQ(Generale::TestiErrore[1][1], QStringLiteral("primo"));
        EXPECT_TRUE(Generale::TestiErrore[2][2].isEmpty());
    }
}

// The Italian error file is present too and must be passed over. The word list has one name for
// all languages, written here as Parolacce.TXT and in other tests as parolacce.txt; both spellings
// must be found.
TEST_F(FileTesti, OtherLanguagesReadTheirOwnErrorFileAndTheSameWordList)
{
    cartella.Scrivi(QStringLiteral("testi/testierrori.txt"), "1,1,\"ita\"\r\n");
    cartella.Scrivi(QStringLiteral("testi/TestiErrori_en.txt"), "1,1,\"en\"\r\n");
    cartella.Scrivi(QStringLiteral("testi/Parolacce.TXT"), "damn\r\n");
    // Set before the loading, because the language decides which error file is opened.
    DefScritte::Lingua = QStringLiteral("en");
    Generale::CaricaTestiErrori();
    Generale::CaricaParolacce();
    EXPECT_EQ(Generale::TestiErrore[1][1], QStringLiteral("en"));
    EXPECT_EQ(Generale::NumeroParolacce, 1);
}

// Every action the client sends whose result the server may answer with its generic result, and
// the codes known to come back for it: the program's own file has a text for each, so no player
// reads the bare "ID azione ... Codice errore ..." lines, for a success least of all. The success
// of a mail read or deleted (94) and the new-mail notice (96) show nothing, so their 0 needs no
// text; card play answers with messages of its own.
struct AzioneConEsito
{
    int azione;
    const char* cosa;
    std::vector<int> codici;
};

// An action or code that the server starts to answer with must be added here, or its missing text
// goes unnoticed. The numbers index the table directly, with no check, so they must stay between 0
// and 255.
const AzioneConEsito AzioniConEsito[] = {
    {15, "private table created", {0, 1}},
    {16, "private table entered", {0, 1}},
    {31, "pair request", {0, 1, 2}},
    {33, "pair request withdrawn", {0}},
    {34, "answer to a team invitation", {0, 9}},
    {36, "answer to a challenge", {0}},
    {45, "go to a table", {0, 1, 2, 3, 4}},
    {47, "player sent away from a table", {0}},
    {48, "account ban or its lifting", {0}},
    {49, "computer ban", {0}},
    {50, "chat taken away or given back", {0}},
    {51, "user thrown off the server", {0}},
    {52, "user kind changed", {0}},
    {53, "room created", {0}},
    {68, "own profile saved", {0}},
    {69, "public table opened", {0, 1, 2, 3}},
    {70, "public chat switched", {0}},
    {74, "tournament sign-up", {0, 1, 2, 3, 4, 5, 6, 255}},
    {75, "tournament withdrawal", {0, 1, 2}},
    {76, "tournament phase answered", {0}},
    {77, "ranking reset", {0}},
    {87, "user search", {0, 1}},
    {88, "stealth mode switched", {0}},
    {90, "friend or black list changed", {0, 1, 2, 3}},
    {92, "mail folder asked for", {0, 1}},
    {93, "mail sent", {0, 1, 2, 3}},
    {94, "mail read or deleted", {1}},
    {96, "new mail looked for", {1, 4}},
    {98, "prize bought", {0, 1, 2}},
    {99, "table chat reported", {0}},
    {100, "report sent to the staff", {0}},
};

// Reads the real files of the program, not a temporary folder, and so fails when a text is missing
// from what is delivered to players.
TEST(TestiDelProgramma, EveryActionTheServerAnswersHasATextForEachOfItsResults)
{
    // The path is a macro given by the build, so the test does not depend on the folder it is
    // started from.
    Percorsi::ImpostaCartellaProgramma(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA));
    DefScritte::Lingua = QStringLiteral("ita");
    Generale::CaricaTestiErrori();
    for (const AzioneConEsito& a : AzioniConEsito) {
        for (int codice : a.codici) {
            // Without this a failure in the double loop would not tell which action and code it
            // belongs to.
            SCOPED_TRACE(
                QStringLiteral("%1 (%2), code %3").arg(a.azione).arg(QLatin1String(a.cosa)).arg(codice).toStdString());
            const QString& testo = Generale::TestiErrore[a.azione][codice];
            // Trimmed first, so a text of nothing but spaces counts as missing.
            EXPECT_FALSE(testo.trimmed().isEmpty());
            // Read as Windows-1252, as the program folder holds it: no byte of UTF-8 shows through.
            EXPECT_FALSE(testo.contains(QStringLiteral("Ã"))) << testo.toStdString();
        }
    }
    // The saved profile reads as a sentence of its own.
    EXPECT_EQ(Generale::TestiErrore[68][0], QStringLiteral("Il tuo profilo è stato aggiornato."));
    // Back to the default folder, as this test has no fixture that would do it.
    Percorsi::ImpostaCartellaProgramma(QString());
}

TEST_F(FileTesti, AMissingWordListFiltersNothing)
{
    // A word left from an earlier loading. With no file to read, the loader must still clear the
    // count, and the old word must pass the filter unchanged.
    Generale::Parolacce = {QStringLiteral("vecchia")};
    Generale::NumeroParolacce = 1;
    Generale::CaricaParolacce();
    EXPECT_EQ(Generale::NumeroParolacce, 0);
    EXPECT_EQ(Generale::FiltraParolacce(QStringLiteral("vecchia")), QStringLiteral("vecchia"));
}

// The words in the order of the file, a text, and the same text after the filter.
struct CasoFiltro
{
    const char* nome;
    std::vector<const char*> parole;
    const char* testo;
    const char* filtrato;
};

class Filtro : public FileTesti, public ::testing::WithParamInterface<CasoFiltro>
{
};

// Goes the whole way: the words are written to the file in Windows-1252, loaded back and then
// applied, so an accented word also tests the decoding.
TEST_P(Filtro, EveryListedWordIsStarredInListOrder)
{
    QByteArray file;
    for (const char* parola : GetParam().parole)
        file += Cp1252::CodificaApprossimata(QString::fromUtf8(parola)) + "\r\n";
    cartella.Scrivi(QStringLiteral("testi/parolacce.txt"), file);
    Generale::CaricaParolacce();
    const QString testo = QString::fromUtf8(GetParam().testo);
    const QString filtrato = Generale::FiltraParolacce(testo);
    EXPECT_EQ(filtrato, QString::fromUtf8(GetParam().filtrato));
    // One star for each character, so the length never changes.
    EXPECT_EQ(filtrato.size(), testo.size());
}

// The words are applied one after the other to the text already starred. With ab before abc, "abc"
// becomes "**c" and abc is no longer found; the other way round it becomes "***". Matches do not
// overlap: "aa" in "aaa" leaves the last a. Case is ignored, also for accents, so però stars PERÒ.
INSTANTIATE_TEST_SUITE_P(Casi, Filtro,
                         ::testing::Values(CasoFiltro{"DentroLeParoleEInOgniMaiuscola",
                                                      {"cia"},
                                                      "Ciao e CIAO a tutti",
                                                      "***o e ***O a tutti"},
                                           CasoFiltro{"ListaInOrdineAbPrima", {"ab", "abc"}, "abc", "**c"},
                                           CasoFiltro{"ListaInOrdineAbcPrima", {"abc", "ab"}, "abc", "***"},
                                           CasoFiltro{"NonSiSovrappongono", {"aa"}, "aaa", "**a"},
                                           CasoFiltro{"UnCampoVuotoNonCambiaNulla", {"", "x"}, "xyz", "*yz"},
                                           CasoFiltro{"AccentiInMaiuscolo", {"però"}, "PERÒ no", "**** no"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The empty field between the two commas counts, hence 3 words and not 2. The filter must pass
// over it, since an empty word would match at every position of a text.
TEST_F(FileTesti, AnEmptyFieldIsStoredAndChangesNothing)
{
    cartella.Scrivi(QStringLiteral("testi/parolacce.txt"), "uno,,due\r\n");
    Generale::CaricaParolacce();
    EXPECT_EQ(Generale::NumeroParolacce, 3);
    EXPECT_EQ(Generale::FiltraParolacce(QStringLiteral("uno due tre")), QStringLiteral("*** *** tre"));
}

// Notice one is entry 0 of the list, as the entries start from zero. Its three lines are separated
// by CR LF.
TEST(TestiScadenzaTest, NoticeOneIsTheMembershipReminderOnThreeLines)
{
    Generale::CaricaTestiScadenza();
    const QStringList righe = Generale::AvvisiScadenza[0].split(QStringLiteral("\r\n"));
    ASSERT_EQ(righe.size(), 3);
    EXPECT_EQ(righe[0],
              QStringLiteral("Ti ricordiamo che mancano meno di dieci giorni alla scadenza della tua associazione."));
    EXPECT_TRUE(righe[2].startsWith(QStringLiteral("Ti ricordiamo che è possibile rinnovare")));
    EXPECT_TRUE(Generale::AvvisiScadenza[1].isEmpty());
}

} // namespace
