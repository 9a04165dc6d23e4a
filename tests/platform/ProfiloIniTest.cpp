/*
 * Checks reading, writing and cleaning up of INI files held as Windows-1252 text. Each test makes
 * its own temporary folder, calls ProfiloIni on a path inside it and compares the returned string
 * or the bytes left on disk. Expected files are given whole, so a change to a line that should
 * stay fails as well. Two tables drive the writes: one key per call, then several keys in one
 * call, whose result must equal the same keys written singly. The other tests cover refused
 * values, failed saves, permissions, links and the temporary files of other processes.
 */
#include "platform/ProfiloIni.h"

#include "tests/support/CartellaTemporanea.h"
#include "tests/support/SalvataggiOsservati.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ProfiloIni::LeggiStringa;
using ProfiloIni::Scrittura;
using ProfiloIni::ScriviStringa;
using ProfiloIni::ScriviStringhe;

// The files of the folder that a save left beside the one it wrote.
QStringList Temporanei(const QString& cartella)
{
    // The filter takes in folders, hidden names and, on Unix, special entries such as broken
    // links, so an empty list rules out a leftover of those kinds too. Only the folder itself is
    // searched, not the ones below it.
    return QDir(cartella).entryList({QStringLiteral("*.tmp-*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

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

// Blanks around a key or value are dropped, but those inside quotes stay. Quotes go only when the
// same mark opens and closes the value: 'x' gives x, while "x' comes back whole. A value ends at
// the line end, not at a second equals sign, so Uguale gives a=b. The first of two equal keys
// wins.
TEST(ProfiloIni, LetturaSecondoLeRegoleDelleRoutineDiProfilo)
{
    CartellaTemporanea dir;
    const QString file = dir.Scrivi(QStringLiteral("a.ini"), FileAltrui);
    struct Caso
    {
        const char* sezione;
        const char* chiave;
        const char* predefinito;
        // Counts the closing null of a C buffer, so 3 leaves room for "Tr". The same cut applies
        // to the default: "abcdef" with 4 gives "abc".
        int dimensione;
        // QString compares null and empty as equal, so the Vuota row asks for an empty value and
        // does not tell which of the two it is.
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
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the streamed
    // section and key tell which row failed.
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
    // The default is empty here, so the row asks that a path which exists but cannot be read as a
    // file gives an empty string.
    EXPECT_EQ(LeggiStringa(QStringLiteral("S"), QStringLiteral("K"), QString(), 1000, dir.File("cartella.ini")),
              QString());
}

TEST(ProfiloIni, IlNomeDelFileSiTrovaSenzaBadareAlleMaiuscoleEAlleBarreRovesciate)
{
    CartellaTemporanea dir;
    dir.Scrivi(QStringLiteral("testi/ita.ini"), "[frmMenu]\r\nUrlHomepage=www.sferanza.it\r\n");
    // The file was stored as testi/ita.ini. On a file system that tells case apart, opening this
    // path as written would find nothing, so both the folder and the file name have to be matched
    // after the backslashes are turned.
    EXPECT_EQ(LeggiStringa(QStringLiteral("frmMenu"), QStringLiteral("UrlHomepage"), QString(), 1000,
                           dir.Percorso() + QStringLiteral("\\Testi\\ITA.ini")),
              QStringLiteral("www.sferanza.it"));
}

// One single-key write: the bytes on disk before it, the key and value, and the whole file
// expected after it.
struct CasoScrittura
{
    // Becomes part of the test's name through the generator below, so it must be unique in the
    // table and hold only letters, digits and underscores.
    const char* nome;
    // The test asks isNull, not isEmpty: QByteArray() means that no file is made, while
    // QByteArray("") makes a file of zero bytes, as in FileVuoto.
    QByteArray prima; // empty: no file
    const char* sezione;
    const char* chiave;
    QString valore;
    // Raw Windows-1252 bytes, unlike the Unicode value above: an è in the value is expected here
    // as the single byte E8.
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
    // ASSERT stops the case here, so a refused write is not reported a second time as a difference
    // in content.
    ASSERT_TRUE(ScriviStringa(QString::fromUtf8(c.sezione), QString::fromUtf8(c.chiave), c.valore, file));
    EXPECT_EQ(dir.Leggi(QStringLiteral("s.ini")), c.dopo);
}

// Must stay below FileAltrui, since objects at namespace scope are initialised from top to bottom
// within a source file. The copy is needed because replace changes its own array. If the Suoni
// line above is reworded, replace finds nothing and the expected file silently equals the old one.
const QByteArray FileAltruiSuoniFalse = QByteArray(FileAltrui).replace("  Suoni   =   True  \r\n", "Suoni=False\r\n");

// A new key goes after the last line of its section that is not blank, so Nuova lands before the
// empty line that precedes [ login ]. The line ending follows the file: LF stays LF, and a new or
// empty file gets CR LF. A last line without an ending receives one before anything is added, so
// x=1 and y=2 do not run together. Quotes and blanks in a value are written as given, although a
// read would strip them.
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

// Refusal is the rule for text that would not come back the same. No value is cut or altered to
// make it fit.
TEST(ProfiloIni, UnValoreCheIlFileNonPuoTenereNonVieneScritto)
{
    CartellaTemporanea dir;
    const QString file = dir.Scrivi(QStringLiteral("s.ini"), "[A]\r\nx=1\r\n");
    // The first value would open a section of its own and the second would spill onto another
    // line. The third holds ł and ź, which Windows-1252 lacks.
    for (const QString& valore : {QStringLiteral("a\r\n[B]"), QStringLiteral("riga\nnuova"), QStringLiteral("łódź")})
        EXPECT_FALSE(ScriviStringa(QStringLiteral("A"), QStringLiteral("x"), valore, file));
    // Written out, this would be x=y=1, which a read takes as key x with the value y=1.
    EXPECT_FALSE(ScriviStringa(QStringLiteral("A"), QStringLiteral("x=y"), QStringLiteral("1"), file));
    EXPECT_FALSE(ScriviStringa(QStringLiteral("A"), QStringLiteral("  "), QStringLiteral("1"), file));
    // The bracket and line break would close one header and start another.
    EXPECT_FALSE(ScriviStringa(QStringLiteral("A]\n[B"), QStringLiteral("x"), QStringLiteral("1"), file));
    // Checked once after all six refusals, so none of them may have touched the file.
    EXPECT_EQ(dir.Leggi(QStringLiteral("s.ini")), QByteArray("[A]\r\nx=1\r\n"));
}

TEST(ProfiloIni, UnaScritturaFallitaLoDiceENonLasciaMezzoFile)
{
    CartellaTemporanea dir;
    // The parent folder does not exist, so there is nowhere to put the file and the write must
    // report it.
    EXPECT_FALSE(ScriviStringa(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"),
                               dir.File(QStringLiteral("manca/s.ini"))));
    EXPECT_FALSE(QFile::exists(dir.File(QStringLiteral("manca/s.ini"))));
    dir.Scrivi(QStringLiteral("cartella.ini/x"), "");
    // A folder already holds the name, so the new content cannot take its place. This is where a
    // temporary file could be left behind.
    EXPECT_FALSE(ScriviStringa(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"),
                               dir.File(QStringLiteral("cartella.ini"))));
    EXPECT_EQ(Temporanei(dir.Percorso()), QStringList());
    // Nothing that can be stored: no file is made.
    EXPECT_FALSE(ScriviStringhe({{QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("a\nb")}},
                                dir.File(QStringLiteral("nuovo.ini"))));
    EXPECT_FALSE(QFile::exists(dir.File(QStringLiteral("nuovo.ini"))));
}

// Keys of several sections written together, over files of every kind the single write knows:
// the result is the file that the writes one after the other would give, put in place once.
struct CasoInsieme
{
    const char* nome;
    QByteArray prima; // null: no file
    // Applied in this order. Keys of different sections may alternate, and a key that cannot be
    // stored does not stop those after it.
    std::vector<Scrittura> scritture;
    QByteArray dopo;
    // The expected return value: false as soon as one key is refused, even though the others are
    // saved.
    bool tutte;
};

// GoogleTest finds this overload by argument type and prints the case name in place of a dump of
// the object's bytes.
void PrintTo(const CasoInsieme& caso, std::ostream* os)
{
    *os << caso.nome;
}

class ScritturaInsieme : public ::testing::TestWithParam<CasoInsieme>
{
};

// Checks both the content and the way it arrives on disk: one replacement however many keys there
// are, and no writing into the existing file, so a reader never meets it half written.
TEST_P(ScritturaInsieme, UnaSolaSostituzioneDelFileConTutteLeChiavi)
{
    const CasoInsieme& c = GetParam();
    CartellaTemporanea dir;
    const QString file =
        c.prima.isNull() ? dir.File(QStringLiteral("s.ini")) : dir.Scrivi(QStringLiteral("s.ini"), c.prima);
    // Made before the save, so that the counts read below include it.
    OsservaFile osserva(file);
    EXPECT_EQ(ScriviStringhe(c.scritture, file), c.tutte);
    EXPECT_EQ(dir.Leggi(QStringLiteral("s.ini")), c.dopo);
    const OsservaFile::Conto conto = osserva.Leggi();
    EXPECT_EQ(conto.sostituzioni, 1);
    EXPECT_EQ(conto.scritture, 0);
    EXPECT_EQ(Temporanei(dir.Percorso()), QStringList());

    // The same keys one at a time give the same file.
    CartellaTemporanea altra;
    // A second folder gives the single writes the same starting bytes, untouched by the joint
    // save.
    const QString uno =
        c.prima.isNull() ? altra.File(QStringLiteral("s.ini")) : altra.Scrivi(QStringLiteral("s.ini"), c.prima);
    // The results are ignored on purpose: one case holds a key with a line break in its value, for
    // which the single write returns false too.
    for (const Scrittura& s : c.scritture)
        ScriviStringa(s.sezione, s.chiave, s.valore, uno);
    EXPECT_EQ(altra.Leggi(QStringLiteral("s.ini")), c.dopo);
}

Scrittura S(const char* sezione, const char* chiave, const QString& valore)
{
    return Scrittura{QString::fromUtf8(sezione), QString::fromUtf8(chiave), valore};
}

// Sections appear in the order of their first key, and later keys join their section: Carte comes
// after Login in the list but lands below Suoni. A replaced line takes the spelling of the key
// passed in, so Username becomes username, while the header [ login ] keeps its own. Doppia
// changes only in its first line, the one a read returns.
INSTANTIATE_TEST_SUITE_P(
    Casi, ScritturaInsieme,
    ::testing::Values(
        CasoInsieme{
            "FileNuovoDueSezioni",
            QByteArray(),
            {S("Opzioni", "Animazioni", QStringLiteral("True")), S("Opzioni", "Suoni", QStringLiteral("False")),
             S("Login", "Username", QStringLiteral("Mario")), S("Opzioni", "Carte", QStringLiteral("2")),
             S("Login", "Password", QString())},
            "[Opzioni]\r\nAnimazioni=True\r\nSuoni=False\r\nCarte=2\r\n[Login]\r\nUsername=Mario\r\nPassword=\r\n",
            true},
        CasoInsieme{"FileAltrui",
                    FileAltrui,
                    {S("opzioni", "Suoni", QStringLiteral("False")), S("LOGIN", "username", QStringLiteral("Anna")),
                     S("Opzioni", "Nuova", QStringLiteral("Citt\u00e0")), S("Altra", "k", QStringLiteral("v")),
                     S("Opzioni", "Doppia", QStringLiteral("terza"))},
                    QByteArray(FileAltrui)
                            .replace("  Suoni   =   True  \r\n", "Suoni=False\r\n")
                            .replace("Username=Mario\r\n", "username=Anna\r\n")
                            .replace("Doppia=prima\r\nDoppia=seconda\r\n",
                                     "Doppia=terza\r\nDoppia=seconda\r\nNuova=Citt\xE0\r\n") +
                        "[Altra]\r\nk=v\r\n",
                    true},
        CasoInsieme{
            "FineRigaLfEUltimaSenzaFine",
            "[A]\nx=1\n\n[B]\nz=3",
            {S("B", "z", QStringLiteral("4")), S("A", "y", QStringLiteral("2")), S("C", "w", QStringLiteral("5"))},
            "[A]\nx=1\ny=2\n\n[B]\nz=4\n[C]\nw=5\n",
            true},
        CasoInsieme{
            "UnaChiaveCheNonSiPuoTenereRestaFuori",
            "[A]\r\nx=1\r\n",
            {S("A", "x", QStringLiteral("2")), S("A", "y", QStringLiteral("a\nb")), S("A", "z", QStringLiteral("3"))},
            "[A]\r\nx=2\r\nz=3\r\n",
            false}),
    [](const ::testing::TestParamInfo<CasoInsieme>& info) { return std::string(info.param.nome); });

// Putting a new file in place of the old one could lose its mode, or turn a link into a plain
// file. The save goes through the link, and the checks look at both ends.
TEST(ProfiloIni, LaSostituzioneTieneIPermessiDelFileEIlCollegamento)
{
    CartellaTemporanea dir;
    const QString vero = dir.Scrivi(QStringLiteral("vero.ini"), "[A]\r\nx=1\r\n");
    // Narrower than what a newly created file usually gets, so a replacement made with default
    // permissions would show.
    ASSERT_EQ(::chmod(QFile::encodeName(vero).constData(), 0600), 0);
    const QString link = dir.File(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(vero, link));
    ASSERT_TRUE(ScriviStringhe({S("A", "x", QStringLiteral("2")), S("A", "y", QStringLiteral("3"))}, link));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(dir.Leggi(QStringLiteral("vero.ini")), QByteArray("[A]\r\nx=2\r\ny=3\r\n"));
    struct stat stato
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(vero).constData(), &stato), 0);
    // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
    EXPECT_EQ(stato.st_mode & 07777, 0600u);
}

// The leftovers of saves stopped halfway go, a save that may still be going on and every other
// file stay.
TEST(ProfiloIni, SiTolgonoSoloITemporaneiDiProcessiFiniti)
{
    CartellaTemporanea dir;
    const QByteArray impostazioni = "[Opzioni]\r\nSuoni=True\r\n";
    const QString file = dir.Scrivi(QStringLiteral("s.ini"), impostazioni);
    const pid_t finito = ProcessoFinito();
    const pid_t io = ::getpid();
    // A process id can be reused, so the id together with the start of its process tells whether
    // the writer of a temporary file is still the one running.
    const auto mioAvvio = AvvioDi(io);
    // The value is dereferenced in the table below, so the test must stop if there is none.
    ASSERT_TRUE(mioAvvio);
    // A second live process stands for another running copy that may be in the middle of a save.
    ProcessoInAttesa altro;
    const auto suoAvvio = AvvioDi(altro.Pid());
    ASSERT_TRUE(suoAvvio);

    struct Caso
    {
        QString nome;
        bool resta;
    };
    // The near misses must stay even though their process has ended: two or four numbers instead
    // of three, a letter for a number, a plus sign, a different case, another file's name.
    const Caso casi[] = {
        {Temporaneo(QStringLiteral("s.ini"), finito, 123, 1), false},
        {Temporaneo(QStringLiteral("s.ini"), finito, 0, 42), false},
        // The same process id now belongs to another process.
        {Temporaneo(QStringLiteral("s.ini"), io, *mioAvvio + 1, 1), false},
        {Temporaneo(QStringLiteral("s.ini"), io, *mioAvvio, 1), true},
        {Temporaneo(QStringLiteral("s.ini"), altro.Pid(), *suoAvvio, 3), true},
        {QStringLiteral("s.ini.bak"), true},
        {QStringLiteral("s.ini.AbC123"), true},
        {QStringLiteral("s.ini.tmp-abc"), true},
        {QStringLiteral("s.ini.tmp-%1-1").arg(finito), true},
        {QStringLiteral("s.ini.tmp-%1-1-1-1").arg(finito), true},
        {QStringLiteral("s.ini.tmp-%1-1-x").arg(finito), true},
        {QStringLiteral("s.ini.tmp-+%1-1-1").arg(finito), true},
        {Temporaneo(QStringLiteral("S.INI"), finito, 1, 1), true},
        {Temporaneo(QStringLiteral("altro.ini"), finito, 1, 1), true},
    };
    for (const Caso& c : casi)
        dir.Scrivi(c.nome, "mezzo");
    // A folder whose name fits a finished process exactly: it must survive together with its
    // content.
    dir.Scrivi(Temporaneo(QStringLiteral("s.ini"), finito, 7, 7) + QStringLiteral("/dentro"), "cartella");

    ProfiloIni::TogliTemporanei(file);
    for (const Caso& c : casi)
        EXPECT_EQ(QFile::exists(dir.File(c.nome)), c.resta) << c.nome.toStdString();
    EXPECT_TRUE(QFile::exists(dir.File(Temporaneo(QStringLiteral("s.ini"), finito, 7, 7) + QStringLiteral("/dentro"))));
    EXPECT_EQ(dir.Leggi(QStringLiteral("s.ini")), impostazioni);

    // Ended, though not collected yet: its save will never be put in place.
    altro.Termina();
    // Until Raccogli runs, the ended process still holds its id, so asking only whether the id
    // exists would keep this file.
    ProfiloIni::TogliTemporanei(file);
    EXPECT_FALSE(QFile::exists(dir.File(Temporaneo(QStringLiteral("s.ini"), altro.Pid(), *suoAvvio, 3))));
    EXPECT_TRUE(QFile::exists(dir.File(Temporaneo(QStringLiteral("s.ini"), io, *mioAvvio, 1))));
    // Comes last: collecting the process earlier would turn this into the plain finished case that
    // the table already covers.
    altro.Raccogli();
}

TEST(ProfiloIni, UnaLetturaDopoUnaScritturaTrovaIlValoreScritto)
{
    CartellaTemporanea dir;
    const QString file = dir.File(QStringLiteral("s.ini"));
    // The numbers 0 to 9 give files of equal length, written moments apart. A read that reused
    // earlier content because size and a coarse time stamp matched would return the previous
    // number.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(ScriviStringa(QStringLiteral("A"), QStringLiteral("n"), QString::number(i), file));
        ASSERT_EQ(LeggiStringa(QStringLiteral("A"), QStringLiteral("n"), QString(), 1000, file), QString::number(i));
    }
}

} // namespace
