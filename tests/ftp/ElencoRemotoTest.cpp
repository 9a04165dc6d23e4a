// Listing lines as servers write them, in the machine form and the two forms of LIST, and the
// search patterns of a find.
#include "ftp/ElencoRemoto.h"

#include <gtest/gtest.h>

namespace {

using ElencoRemoto::Voce;

// Times are built in UTC so the expected values don't shift with the time zone of the machine
// running the tests. The seconds default to 0 because LIST lines carry hours and minutes at most.
QDateTime Utc(int anno, int mese, int giorno, int ore, int minuti, int secondi = 0)
{
    return QDateTime(QDate(anno, mese, giorno), QTime(ore, minuti, secondi), Qt::UTC);
}

// One listing line and the entry it must give; `mlsd` picks the parser that reads it.
struct CasoRiga
{
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only ASCII
    // letters, digits or underscores, as GoogleTest demands.
    const char* nome;
    const char* riga;
    bool mlsd;
    // In the table's rows 0x10 goes with directories, 0x1 with files whose permissions grant no
    // writing, and 0x80 with the other files, the symbolic link included.
    uint32_t attributi;
    uint64_t dimensione;
    QDateTime quando;
    const char* file;
};

class RigaDiElenco : public ::testing::TestWithParam<CasoRiga>
{
};

TEST_P(RigaDiElenco, DiventaUnaVoce)
{
    const CasoRiga& caso = GetParam();
    const QString riga = QString::fromUtf8(caso.riga);
    // A LIST line with an hour has no year, so the parser takes it from this moment. Seen from 1
    // June 2017, "Mar  5 14:07" falls in 2017, while "Dec 31 23:00" would lie ahead and so belongs
    // to 2016. With the real clock these expected dates would go stale.
    const QDateTime adesso = Utc(2017, 6, 1, 12, 0);
    const std::optional<Voce> voce =
        caso.mlsd ? ElencoRemoto::LeggiRigaMlsd(riga) : ElencoRemoto::LeggiRigaList(riga, adesso);
    // Must stop the test here: the lines below dereference the optional.
    ASSERT_TRUE(voce.has_value());
    EXPECT_EQ(voce->Attributi, caso.attributi);
    EXPECT_EQ(voce->Dimensione, caso.dimensione);
    EXPECT_EQ(voce->UltimaScrittura, ElencoRemoto::TempoFile(caso.quando));
    EXPECT_EQ(voce->Nome, QString::fromUtf8(caso.file));
}

// The rows pin the edge cases. Fact names may be capitalised and a fraction of a second is
// dropped. An MLSD name starts after the first space, so "a; b c.txt" keeps its own semicolon and
// spaces. A Unix directory keeps its listed size, 4096, while a DOS one has none and gives 0. A
// link's name ends before the arrow. On the DOS side year 17 is 2017, 02:07PM is 14:07 and 12:15AM
// is 0:15.
INSTANTIATE_TEST_SUITE_P(
    Forme, RigaDiElenco,
    ::testing::Values(CasoRiga{"MlsdFile", "type=file;size=1234;modify=20170305140709;perm=radfw; Leggimi.TXT", true,
                               0x80, 1234, Utc(2017, 3, 5, 14, 7, 9), "Leggimi.TXT"},
                      CasoRiga{"MlsdCartella", "Type=dir;Modify=20170305140709.123;perm=elcmp; Cartella", true, 0x10, 0,
                               Utc(2017, 3, 5, 14, 7, 9), "Cartella"},
                      CasoRiga{"MlsdNomeConSpaziEPuntiEVirgola", "type=file;size=1;modify=20170305140709; a; b c.txt",
                               true, 0x80, 1, Utc(2017, 3, 5, 14, 7, 9), "a; b c.txt"},
                      CasoRiga{"MlsdSolaLettura", "type=file;size=5;modify=20170305140709;perm=r; protetto.txt", true,
                               0x1, 5, Utc(2017, 3, 5, 14, 7, 9), "protetto.txt"},
                      CasoRiga{"MlsdNomeUtf8", "type=file;size=2;modify=20170305140709; caffè.txt", true, 0x80, 2,
                               Utc(2017, 3, 5, 14, 7, 9), "caffè.txt"},
                      CasoRiga{"UnixRecente", "-rw-r--r--   1 owner group   1234 Mar  5 14:07 nome con spazi.txt",
                               false, 0x80, 1234, Utc(2017, 3, 5, 14, 7), "nome con spazi.txt"},
                      CasoRiga{"UnixDicembreDelloScorsoAnno", "-rw-r--r-- 1 1000 1000 7 Dec 31 23:00 capodanno", false,
                               0x80, 7, Utc(2016, 12, 31, 23, 0), "capodanno"},
                      CasoRiga{"UnixConAnno", "drwxr-xr-x 2 owner group 4096 Jan  1  2000 vecchia", false, 0x10, 4096,
                               Utc(2000, 1, 1, 0, 0), "vecchia"},
                      CasoRiga{"UnixSenzaGruppo", "-r--r--r-- 1 ftp 12 Feb 28 2015 sola.txt", false, 0x1, 12,
                               Utc(2015, 2, 28, 0, 0), "sola.txt"},
                      CasoRiga{"UnixCollegamento", "lrwxrwxrwx 1 o g 7 May  9 08:30 link -> destinazione", false, 0x80,
                               7, Utc(2017, 5, 9, 8, 30), "link"},
                      CasoRiga{"DosCartella", "03-05-17  02:07PM       <DIR>          Cartella", false, 0x10, 0,
                               Utc(2017, 3, 5, 14, 7), "Cartella"},
                      CasoRiga{"DosFile", "12-31-1999  12:15AM             1234 file con spazi.txt", false, 0x80, 1234,
                               Utc(1999, 12, 31, 0, 15), "file con spazi.txt"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ElencoRemoto, RigheCheNonSonoVoci)
{
    const QDateTime adesso = Utc(2017, 6, 1, 12, 0);
    EXPECT_FALSE(ElencoRemoto::LeggiRigaMlsd(u"type=cdir;modify=20170305140709; /pub"));
    EXPECT_FALSE(ElencoRemoto::LeggiRigaMlsd(u"type=pdir;modify=20170305140709; .."));
    // With no space there is no point where the facts end and a name begins.
    EXPECT_FALSE(ElencoRemoto::LeggiRigaMlsd(u"senzaspazio"));
    EXPECT_FALSE(ElencoRemoto::LeggiRigaList(u"total 12", adesso));
    // Well formed like the "vecchia" row of the table above; only the name ".." rules it out.
    EXPECT_FALSE(ElencoRemoto::LeggiRigaList(u"drwxr-xr-x 2 o g 4096 Jan  1  2000 ..", adesso));
}

TEST(ElencoRemoto, UnaRispostaIntera)
{
    // The last line ends in a bare LF, which must close a line just as CR LF does.
    const QByteArray risposta = "type=file;size=1;modify=20170305140709; a\r\n"
                                "type=cdir;modify=20170305140709; .\r\n"
                                "type=dir;modify=20170305140709; b\n";
    const QList<Voce> voci = ElencoRemoto::Leggi(risposta, true, QDateTime::currentDateTimeUtc());
    ASSERT_EQ(voci.size(), 2);
    EXPECT_EQ(voci.at(0).Nome, QStringLiteral("a"));
    EXPECT_EQ(voci.at(1).Nome, QStringLiteral("b"));
}

// The names a reader hands on, fed the answer in the given pieces.
QStringList NomiLetti(const QList<QByteArray>& pezzi)
{
    QStringList nomi;
    // Returning true asks the reader to go on. The current time does no harm here, since MLSD
    // lines carry their full date.
    ElencoRemoto::Lettore lettore(true, QDateTime::currentDateTimeUtc(), [&nomi](Voce&& voce, qsizetype) {
        nomi.append(voce.Nome);
        return true;
    });
    for (const QByteArray& pezzo : pezzi)
        EXPECT_TRUE(lettore.Aggiungi(pezzo));
    // A last line without a line ending can only be handed on here, since until now more of it
    // might have followed; the names are complete only after this call.
    EXPECT_TRUE(lettore.Fine());
    return nomi;
}

TEST(ElencoRemoto, UnaRispostaInPezziTagliatiOvunque)
{
    // The "è" takes two bytes in UTF-8, so some cuts split a character and others part CR from LF.
    // The empty line must give no entry and no failure.
    const QByteArray risposta = "type=file;size=1;modify=20170305140709; caffè\r\n"
                                "\r\n"
                                "type=cdir;modify=20170305140709; .\r\n"
                                "type=dir;modify=20170305140709; b\n"
                                "type=file;size=3;modify=20170305140709; senza fine";
    const QStringList attesi = {QStringLiteral("caffè"), QStringLiteral("b"), QStringLiteral("senza fine")};
    // Both ends are included, so the first and last rounds also feed an empty piece.
    for (qsizetype taglio = 0; taglio <= risposta.size(); ++taglio)
        EXPECT_EQ(NomiLetti({risposta.left(taglio), risposta.mid(taglio)}), attesi) << "taglio a " << taglio;
    QList<QByteArray> byte;
    for (char c : risposta)
        byte.append(QByteArray(1, c));
    EXPECT_EQ(NomiLetti(byte), attesi);
}

TEST(ElencoRemoto, UnaRigaPiuLungaDiOgniVoceNonEUnaVoce)
{
    const QByteArray fatti = "type=file;size=1;modify=20170305140709; ";
    // A line of that many bytes before its LF, its CR included.
    auto riga = [&fatti](qsizetype lunghezza) {
        // The 1 taken off is the CR. The facts are 40 bytes, so a length of 42 leaves a name of
        // one "n".
        return fatti + QByteArray(lunghezza - fatti.size() - 1, 'n') + "\r\n";
    };
    // One byte over the limit, exactly at the limit, then the shortest name: the first must vanish
    // without harming the lines after it.
    const QByteArray risposta = riga(ElencoRemoto::LunghezzaMassimaRiga + 1) +
                                riga(ElencoRemoto::LunghezzaMassimaRiga) + riga(fatti.size() + 2);
    // Whole, and in pieces smaller than a line, so the long one is dropped while it arrives.
    QList<QByteArray> pezzi;
    for (qsizetype da = 0; da < risposta.size(); da += 1000)
        pezzi.append(risposta.mid(da, 1000));
    for (const QList<QByteArray>& modo : {QList<QByteArray>{risposta}, pezzi}) {
        const QStringList nomi = NomiLetti(modo);
        ASSERT_EQ(nomi.size(), 2);
        EXPECT_EQ(nomi.at(0).size(), ElencoRemoto::LunghezzaMassimaRiga - fatti.size() - 1);
        EXPECT_EQ(nomi.at(1), QStringLiteral("n"));
    }
}

TEST(ElencoRemoto, IlDestinatarioFermaLaLettura)
{
    QStringList nomi;
    // The length handed on counts the line without its CR LF: 40 bytes up to the name plus 7 for
    // "uno.txt" make 47.
    ElencoRemoto::Lettore lettore(false, QDateTime::currentDateTimeUtc(), [&nomi](Voce&& voce, qsizetype lunghezza) {
        EXPECT_EQ(lunghezza, 47);
        nomi.append(voce.Nome);
        // True after the first name, false after the second. The name is appended before the
        // refusal, so "due.txt" stays in the list.
        return nomi.size() < 2;
    });
    EXPECT_TRUE(lettore.Aggiungi("-rw-r--r-- 1 owner group 1 Mar  5 14:07 uno.txt\r\n"));
    // The refusal shows in the same call, and "tre.txt", though already in this piece, is not
    // handed on.
    EXPECT_FALSE(lettore.Aggiungi("-rw-r--r-- 1 owner group 1 Mar  5 14:07 due.txt\r\n"
                                  "-rw-r--r-- 1 owner group 1 Mar  5 14:07 tre.txt\r\n"));
    // The stop is lasting: later pieces are refused as well, and so is the end.
    EXPECT_FALSE(lettore.Aggiungi("-rw-r--r-- 1 owner group 1 Mar  5 14:07 quattro.txt\r\n"));
    EXPECT_FALSE(lettore.Fine());
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("uno.txt"), QStringLiteral("due.txt")}));
}

TEST(ElencoRemoto, TempoFile)
{
    // 1 January 1970 is 11,644,473,600 seconds after 1 January 1601.
    EXPECT_EQ(ElencoRemoto::TempoFile(Utc(1970, 1, 1, 0, 0)), 116444736000000000LL);
}

TEST(ElencoRemoto, SchemiDiRicerca)
{
    struct Caso
    {
        const char16_t* nome;
        const char16_t* schema;
        bool corrisponde;
    };
    // "*.*" also takes names without a dot, letter case counts, and "?" stands for exactly one
    // character. "*bc" on "abcabc" needs the star to stretch past the first "bc" to the last one.
    // The pattern must cover the whole name, so "a*c" fails on "abcd".
    const Caso casi[] = {
        {u"a.txt", u"*.*", true},       {u"LEGGIMI", u"*.*", true},       {u"a.txt", u"*.TXT", false},
        {u"a.txt", u"*.txt", true},     {u"abc", u"a?c", true},           {u"ac", u"a?c", false},
        {u"a b.txt", u"a?b.txt", true}, {u"aXb.txt", u"a?b.txt", true},   {u"x", u"*", true},
        {u"abcabc", u"*bc", true},      {u"abcd", u"a*c", false},         {u"", u"*", true},
        {u"tre.bin", u"tre.bin", true}, {u"tre.bin2", u"tre.bin", false},
    };
    for (const Caso& caso : casi) {
        EXPECT_EQ(ElencoRemoto::Corrisponde(caso.nome, caso.schema), caso.corrisponde)
            << QString::fromUtf16(caso.nome).toStdString() << " ~ " << QString::fromUtf16(caso.schema).toStdString();
    }
}

} // namespace
