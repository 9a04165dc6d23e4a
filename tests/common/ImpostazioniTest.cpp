/*
 * Checks the settings file from reading to saving: the default and the refusal rule of each key,
 * the exact bytes a save writes, the remembered password, and what is left when a save is cut
 * short. The tests write the file by hand or through Impostazioni, then look at both the values
 * read back and the raw content. The password belongs in the keyring, here replaced by one in
 * memory, and the file must not hold it in a readable form. Reading is not free of side effects,
 * since it can move or erase an old password entry. The last tests watch how the file is replaced,
 * and kill a helper process while it saves.
 */
#include "common/Impostazioni.h"

#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/clsIni.h"
#include "common/modBase64.h"
#include "common/modGestione.h"
#include "platform/Percorsi.h"
#include "tests/common/SalvataggiAlterni.h"
#include "tests/support/ArchivioInMemoria.h"
#include "tests/support/AvvisiPortachiaviRaccolti.h"
#include "tests/support/SalvataggiOsservati.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <chrono>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <thread>

namespace {

using Impostazioni::Leggi;
using Impostazioni::Opzioni;

// Gives the raw bytes, so that line ends and key order can be compared. An absent file and an
// empty one both give an empty array.
QByteArray Contenuto()
{
    QFile file(Impostazioni::FileImpostazioni());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the file directly, past the code under test. Opening a file does not create its folder,
// so the configuration folder has to exist already.
void Scrivi(const QByteArray& contenuto)
{
    QFile file(Impostazioni::FileImpostazioni());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contenuto);
}

// A key of section "Login" as the file holds it.
QString Login(const char* chiave)
{
    // Goes through clsIni and not through Leggi, which may itself change the password entry. The
    // default text tells an absent key from an empty one.
    clsIni ini;
    ini.setFilename(Impostazioni::FileImpostazioni());
    ini.setApplicationKey(QStringLiteral("Login"));
    return ini.GetValue(QString::fromLatin1(chiave), QStringLiteral("(assente)"));
}

QList<QByteArray> Righe()
{
    // Splitting at the line feed leaves the carriage return at the end of each line, which is why
    // the lines compared below end in \r.
    return Contenuto().split('\n');
}

// Starts each test with no settings file and no last user, and removes the file afterwards. The
// last user is a global that a login's save changes, so it would otherwise carry over.
class FileImpostazioni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile::remove(Impostazioni::FileImpostazioni());
        Generale::UltimoUtente.clear();
    }
    void TearDown() override
    {
        QFile::remove(Impostazioni::FileImpostazioni());
        // A test may have registered its own receiver for the keyring notice. Both calls act on
        // state shared by the process, so they are made after every test.
        modGestione::AvvisoPortachiavi::Registra(nullptr);
        modGestione::RipetiAvvisoPortachiavi();
    }
    // Takes the place of the system keyring for the length of a test. Stored passwords appear in
    // segreti, and setting risponde to false makes it behave as if no keyring were there.
    ArchivioInMemoria archivio;
};

TEST_F(FileImpostazioni, StaNellaCartellaDiConfigurazioneEServeAncheAlServerDeiLog)
{
    // The expected path is built from the environment, so the run has to set XDG_CONFIG_HOME;
    // unset, it would give an empty folder.
    EXPECT_EQ(Impostazioni::FileImpostazioni(),
              QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Tessimora/Tessimora.ini")));
    Scrivi("[InvioLog]\r\nHost=log.example.org\r\nUtente=u\r\n");
    EXPECT_EQ(Generale::LeggiAccountLog().Host, QStringLiteral("log.example.org"));
}

TEST_F(FileImpostazioni, SenzaFileOgniOpzioneSpentaEIlMazzoStandard)
{
    // Reading with no file gives the defaults and reports no refused key. It must not create the
    // file either, as the last check confirms.
    const Impostazioni::Lettura l = Leggi();
    const Opzioni& o = l.opzioni;
    EXPECT_FALSE(o.NoAnimazioni || o.NoSuoni || o.NoTrilli || o.NoAvatar || o.NoTutorial || o.NoAvvisiTavolo ||
                 o.RiordinaCarte || o.OrdineCarte);
    EXPECT_EQ(o.Carte, 0);
    EXPECT_EQ(o.Sfondo, 0);
    EXPECT_EQ(o.Ricordami, 0);
    EXPECT_FLOAT_EQ(o.ScalaCarte, 0.70f);
    EXPECT_EQ(o.PercentualeFont, 100);
    EXPECT_TRUE(l.Username.isEmpty());
    EXPECT_TRUE(l.Password.isEmpty());
    EXPECT_TRUE(l.ChiaviErrate.isEmpty());
    EXPECT_FALSE(QFile::exists(Impostazioni::FileImpostazioni()));
}

// Every reading rule, one key at a time: the text in the file, what the option becomes, and
// whether the text was refused (the key then takes its default and the program goes on).
TEST_F(FileImpostazioni, RegoleDiLettura)
{
    // One row of the table: key, text, a function that picks the option out, the value expected
    // and whether the key is reported. Going through double lets flags, numbers and the scale
    // share one type.
    struct Caso
    {
        const char* chiave;
        const char* testo;
        std::function<double(const Opzioni&)> campo;
        double atteso;
        bool errato;
    };
    // The key names lack the "No" of the fields but are not inverted: Animazioni=True sets
    // NoAnimazioni, so it turns animations off.
    const auto noAnim = [](const Opzioni& o) { return double(o.NoAnimazioni); };
    const auto ricordami = [](const Opzioni& o) { return double(o.Ricordami); };
    const auto carte = [](const Opzioni& o) { return double(o.Carte); };
    const auto sfondo = [](const Opzioni& o) { return double(o.Sfondo); };
    // The scale is a float, so the expected values are floats widened to double. Plain 0.65 as a
    // double differs from 0.65f by more than the comparison below allows.
    const auto scala = [](const Opzioni& o) { return double(o.ScalaCarte); };
    const auto font = [](const Opzioni& o) { return double(o.PercentualeFont); };
    // Some rules are not obvious. Any number other than 0 counts as true. Carte rounds halves to
    // the even number, so 2.5 and 1.5 both give 2, and "x" gives 0 without being refused, while
    // 99999 is. DimCarteIni is a percentage divided by 100, with 130 accepted and 131 refused.
    // DimFont quietly becomes 100 when the text is not one of its sizes, as with 90 or "120%".
    const Caso casi[] = {
        {"Animazioni", "True", noAnim, 1, false},
        {"Animazioni", "false", noAnim, 0, false},
        {"Animazioni", "0", noAnim, 0, false},
        {"Animazioni", "-1", noAnim, 1, false},
        {"Animazioni", "2", noAnim, 1, false},
        {"Animazioni", "", noAnim, 0, true},
        {"Animazioni", "yes", noAnim, 0, true},
        {"Suoni", "True", [](const Opzioni& o) { return double(o.NoSuoni); }, 1, false},
        {"Trilli", "True", [](const Opzioni& o) { return double(o.NoTrilli); }, 1, false},
        {"Avatar", "1", [](const Opzioni& o) { return double(o.NoAvatar); }, 1, false},
        {"Tutorial", "True", [](const Opzioni& o) { return double(o.NoTutorial); }, 1, false},
        {"AvvisiTavolo", "True", [](const Opzioni& o) { return double(o.NoAvvisiTavolo); }, 1, false},
        {"RiordinaCarte", "True", [](const Opzioni& o) { return double(o.RiordinaCarte); }, 1, false},
        {"OrdineCarte", "True", [](const Opzioni& o) { return double(o.OrdineCarte); }, 1, false},
        {"OrdineCarte", "forse", [](const Opzioni& o) { return double(o.OrdineCarte); }, 0, true},
        {"Ricordami", "1", ricordami, 1, false},
        {"Ricordami", "2", ricordami, 2, false},
        {"Ricordami", "3", ricordami, 0, true},
        {"Ricordami", "si", ricordami, 0, true},
        {"Ricordami", "", ricordami, 0, true},
        {"Carte", "2", carte, 2, false},
        {"Carte", "5", carte, 5, false},
        {"Carte", "2.5", carte, 2, false},
        {"Carte", "1.5", carte, 2, false},
        {"Carte", "x", carte, 0, false},
        {"Carte", "99999", carte, 0, true},
        {"Sfondo", "3", sfondo, 3, false},
        {"Sfondo", "7", sfondo, 7, false},
        {"Sfondo", "1e30", sfondo, 0, true},
        {"DimCarteIni", "65", scala, double(0.65f), false},
        {"DimCarteIni", "20", scala, double(0.20f), false},
        {"DimCarteIni", "130", scala, double(1.30f), false},
        {"DimCarteIni", "0", scala, double(0.70f), true},
        {"DimCarteIni", "abc", scala, double(0.70f), true},
        {"DimCarteIni", "131", scala, double(0.70f), true},
        {"DimCarteIni", "-50", scala, double(0.70f), true},
        {"DimFont", "80", font, 80, false},
        {"DimFont", "140", font, 140, false},
        {"DimFont", "90", font, 100, false},
        {"DimFont", "120%", font, 100, false},
    };
    for (const Caso& c : casi) {
        // The file is rewritten for each row with that one key, so a refusal can concern no other
        // key, and at most one is reported.
        Scrivi(QByteArray("[Opzioni]\r\n") + c.chiave + "=" + c.testo + "\r\n");
        const Impostazioni::Lettura l = Leggi();
        const QString etichetta = QStringLiteral("%1=%2").arg(QLatin1String(c.chiave), QLatin1String(c.testo));
        EXPECT_DOUBLE_EQ(c.campo(l.opzioni), c.atteso) << qPrintable(etichetta);
        EXPECT_EQ(l.ChiaviErrate.contains(QLatin1String(c.chiave)), c.errato) << qPrintable(etichetta);
        EXPECT_LE(l.ChiaviErrate.size(), 1) << qPrintable(etichetta);
    }
}

TEST_F(FileImpostazioni, UnValoreErratoNonFermaLaLetturaDelResto)
{
    // Three bad values are spread among good ones. The keys after each of them, and the Login
    // section at the end, must still be read.
    Scrivi("[Opzioni]\r\nAnimazioni=\r\nSuoni=True\r\nRicordami=7\r\nCarte=1\r\nDimCarteIni=0\r\nSfondo=2\r\n"
           "DimFont=120\r\n[Login]\r\nUsername=mario\r\n");
    const Impostazioni::Lettura l = Leggi();
    // The lists are compared in order, so the refused keys have to be reported in the sequence in
    // which they appear here.
    EXPECT_EQ(l.ChiaviErrate,
              QStringList({QStringLiteral("Animazioni"), QStringLiteral("Ricordami"), QStringLiteral("DimCarteIni")}));
    EXPECT_FALSE(l.opzioni.NoAnimazioni);
    EXPECT_TRUE(l.opzioni.NoSuoni);
    EXPECT_EQ(l.opzioni.Ricordami, 0);
    EXPECT_EQ(l.opzioni.Carte, 1);
    EXPECT_EQ(l.opzioni.Sfondo, 2);
    EXPECT_FLOAT_EQ(l.opzioni.ScalaCarte, 0.70f);
    EXPECT_EQ(l.opzioni.PercentualeFont, 120);
    EXPECT_EQ(l.Username, QStringLiteral("mario"));

    // The next save writes each refused key again with the value the program used.
    Impostazioni::Scrivi(l.opzioni, l.Username);
    const QByteArray dopo = Contenuto();
    EXPECT_TRUE(dopo.contains("Animazioni=False\r\n"));
    EXPECT_TRUE(dopo.contains("Ricordami=0\r\n"));
    EXPECT_TRUE(dopo.contains("DimCarteIni=70\r\n"));
    EXPECT_TRUE(Leggi().ChiaviErrate.isEmpty());
}

TEST_F(FileImpostazioni, SalvataggioInOrdineERiletturaUguale)
{
    Opzioni o;
    o.NoAnimazioni = true;
    o.NoTrilli = true;
    o.Carte = 2;
    o.Ricordami = 1;
    // 0.65f lies slightly below 0.65, so cutting off the product with 100 could give 64. The file
    // must say 65, and reading it must give the same float back.
    o.ScalaCarte = 0.65f;
    o.OrdineCarte = true;
    o.Sfondo = 3;
    o.PercentualeFont = 140;
    Impostazioni::Scrivi(o, QStringLiteral("mario"));
    // Comparing the whole content fixes the order of the keys, the line ends and the spelling True
    // or False. There is no Password key, since a save of the options does not add one.
    EXPECT_EQ(Contenuto(), QByteArray("[Opzioni]\r\nAnimazioni=True\r\nSuoni=False\r\nTrilli=True\r\nAvatar=False\r\n"
                                      "Tutorial=False\r\nAvvisiTavolo=False\r\nCarte=2\r\nRicordami=1\r\n"
                                      "DimCarteIni=65\r\nRiordinaCarte=False\r\nOrdineCarte=True\r\nSfondo=3\r\n"
                                      "DimFont=140\r\n[Login]\r\nUsername=mario\r\n"));
    const Impostazioni::Lettura l = Leggi();
    EXPECT_TRUE(l.ChiaviErrate.isEmpty());
    EXPECT_TRUE(l.opzioni.NoAnimazioni && l.opzioni.NoTrilli && l.opzioni.OrdineCarte);
    EXPECT_FALSE(l.opzioni.NoSuoni || l.opzioni.RiordinaCarte);
    EXPECT_EQ(l.opzioni.Carte, 2);
    EXPECT_EQ(l.opzioni.Ricordami, 1);
    EXPECT_FLOAT_EQ(l.opzioni.ScalaCarte, 0.65f);
    EXPECT_EQ(l.opzioni.Sfondo, 3);
    EXPECT_EQ(l.opzioni.PercentualeFont, 140);
    EXPECT_EQ(l.Username, QStringLiteral("mario"));
}

TEST_F(FileImpostazioni, CambiareUnOpzioneCambiaSoloLaSuaRiga)
{
    // The file starts with a comment, a section of another part of the program and a key that the
    // options do not know. None of them may be lost in a save.
    Scrivi("; scritto a mano\r\n[InvioLog]\r\nHost=log.example.org\r\n[Opzioni]\r\nDimCarteIni=70\r\n"
           "Vecchia=1\r\n");
    Opzioni o = Leggi().opzioni;
    // This first save adds the option keys that the short file lacks. The second one then starts
    // from a complete file, so any difference comes from the changed option.
    Impostazioni::Scrivi(o, QString());
    const QList<QByteArray> prima = Righe();
    EXPECT_TRUE(Contenuto().contains("DimCarteIni=70\r\n"));
    EXPECT_TRUE(Contenuto().startsWith("; scritto a mano\r\n[InvioLog]\r\nHost=log.example.org\r\n"));

    o.NoSuoni = true;
    Impostazioni::Scrivi(o, QString());
    const QList<QByteArray> dopo = Righe();
    // Both lists are read with one index below, so the test stops here if a line was added or
    // lost.
    ASSERT_EQ(prima.size(), dopo.size());
    int cambiate = 0;
    for (qsizetype i = 0; i < prima.size(); ++i) {
        if (prima[i] != dopo[i]) {
            ++cambiate;
            EXPECT_EQ(prima[i], "Suoni=False\r");
            EXPECT_EQ(dopo[i], "Suoni=True\r");
        }
    }
    EXPECT_EQ(cambiate, 1);
}

TEST_F(FileImpostazioni, UnaPercentualeFuoriDallElencoLasciaIlValoreDiPrima)
{
    Scrivi("[Opzioni]\r\nDimFont=120\r\n");
    Opzioni o;
    // 90 is not one of the sizes the program accepts, so the save leaves the line as it was,
    // neither writing 90 nor going back to 100.
    o.PercentualeFont = 90;
    Impostazioni::Scrivi(o, QString());
    EXPECT_TRUE(Contenuto().contains("DimFont=120\r\n"));
}

TEST_F(FileImpostazioni, DimensioneDelCarattereDellaChat)
{
    // The arguments are the normal size and the percentage, and the result goes to the nearest
    // whole number: 9 × 140 / 100 = 12.6 gives 13, while 18.2 goes down to 18.
    EXPECT_EQ(Impostazioni::DimFontChat(10, 100), 10);
    EXPECT_EQ(Impostazioni::DimFontChat(10, 80), 8);
    EXPECT_EQ(Impostazioni::DimFontChat(9, 140), 13);  // 12.6
    EXPECT_EQ(Impostazioni::DimFontChat(13, 140), 18); // 18.2
    EXPECT_EQ(Impostazioni::DimFontChat(9, 80), 7);    // 7.2
}

TEST_F(FileImpostazioni, RicordamiDelFile)
{
    // No file and an unreadable value both count as 0, so in doubt the password is not remembered.
    EXPECT_EQ(Impostazioni::RicordamiNelFile(), 0);
    Scrivi("[Opzioni]\r\nRicordami=1\r\n");
    EXPECT_EQ(Impostazioni::RicordamiNelFile(), 1);
    Scrivi("[Opzioni]\r\nRicordami=x\r\n");
    EXPECT_EQ(Impostazioni::RicordamiNelFile(), 0);
}

// The remembered password.

Impostazioni::LoginAccettato Accesso(const QString& nick, uint8_t tipo, const QString& password, bool ricordami)
{
    // Fills in a login as the server would accept it. The guest account's name is the same
    // throughout, because ScriviLogin compares the nickname with it to recognise a guest. Kind 0
    // is a guest as well.
    Impostazioni::LoginAccettato a;
    a.Nick = nick;
    a.TipoUtente = tipo;
    a.Password = password;
    a.Ricordami = ricordami;
    a.UtenteVisitatore = QStringLiteral("Ospite");
    return a;
}

void NonInChiaro(const QString& password)
{
    // Looks for the password as typed and in Base64, the form once kept in the file. It has to be
    // given a password that is not empty, since every content contains the empty one.
    const QByteArray file = Contenuto();
    EXPECT_FALSE(file.contains(password.toLatin1())) << file.constData();
    EXPECT_FALSE(file.contains(modBase64::CodificaStringa(password).toLatin1())) << file.constData();
}

TEST_F(FileImpostazioni, UnAccessoAccettatoConRicordamiTieneLaPasswordNelPortachiavi)
{
    // After the save the password is in the keyring alone, and Leggi still returns it, so the
    // caller does not have to know where it is kept.
    Impostazioni::ScriviLogin(Accesso(QStringLiteral("Mario"), 2, QStringLiteral("Segreta1"), true));
    NonInChiaro(QStringLiteral("Segreta1"));
    EXPECT_EQ(archivio.segreti.size(), 1u);
    EXPECT_EQ(Generale::UltimoUtente, QStringLiteral("Mario"));
    const Impostazioni::Lettura l = Leggi();
    EXPECT_EQ(l.Username, QStringLiteral("Mario"));
    EXPECT_EQ(l.Password, QStringLiteral("Segreta1"));
}

TEST_F(FileImpostazioni, NessunSalvataggioSostituisceLaPasswordRicordata)
{
    Impostazioni::ScriviLogin(Accesso(QStringLiteral("Mario"), 2, QStringLiteral("Segreta1"), true));
    // What the file holds under Password is not empty, yet it is not the password either. It is
    // kept here to check that later saves leave it untouched.
    const QString password = Login("Password");
    EXPECT_FALSE(password.isEmpty());
    Opzioni o;
    // The flag has to be on: saving the options with 0 is the way to forget the password, as the
    // next test shows.
    o.Ricordami = 1;
    // Saves of the options, whatever was typed or refused since.
    Impostazioni::Scrivi(o, QStringLiteral("Mario"));
    // A guest login, by kind or by the guest account's name in another letter case.
    Impostazioni::ScriviLogin(Accesso(QStringLiteral("ospite"), 0, QStringLiteral("guest"), true));
    // The kind is that of a registered user, so the name alone marks this login as a guest's, and
    // it must match whatever the letter case.
    Impostazioni::ScriviLogin(Accesso(QStringLiteral("OSPITE"), 2, QStringLiteral("guest"), true));
    EXPECT_EQ(Login("Username"), QStringLiteral("Mario"));
    EXPECT_EQ(Login("Password"), password);
    EXPECT_EQ(archivio.segreti.begin()->second, QStringLiteral("Segreta1"));
    EXPECT_EQ(Leggi().Password, QStringLiteral("Segreta1"));
    EXPECT_EQ(Generale::UltimoUtente, QStringLiteral("Mario"));
}

TEST_F(FileImpostazioni, TogliereRicordamiDimenticaLaPassword)
{
    Impostazioni::ScriviLogin(Accesso(QStringLiteral("Mario"), 2, QStringLiteral("Segreta1"), true));
    Opzioni o;
    // There are two ways to forget: saving the options with the flag at 0, and logging in with it
    // off. The first is tried here and the second further down; either must empty the keyring, not
    // just the file.
    o.Ricordami = 0;
    Impostazioni::Scrivi(o, QStringLiteral("Mario"));
    EXPECT_TRUE(archivio.segreti.empty());
    EXPECT_TRUE(Contenuto().contains("Password=\r\n"));
    EXPECT_TRUE(Leggi().Password.isEmpty());

    Impostazioni::ScriviLogin(Accesso(QStringLiteral("Mario"), 2, QStringLiteral("Segreta1"), true));
    Impostazioni::ScriviLogin(Accesso(QStringLiteral("Mario"), 2, QStringLiteral("Segreta1"), false));
    EXPECT_TRUE(archivio.segreti.empty());
    EXPECT_TRUE(Leggi().Password.isEmpty());
}

TEST_F(FileImpostazioni, LaFormaAnticaSiSpostaNelPortachiavi)
{
    // The older form keeps the password itself in the file, in Base64. The first read returns it,
    // puts it in the keyring and replaces the entry; the second read then has to find it there.
    Scrivi("[Opzioni]\r\nRicordami=1\r\n[Login]\r\nUsername=mario\r\nPassword=" +
           modBase64::CodificaStringa(QStringLiteral("pippo")).toLatin1() + "\r\n");
    EXPECT_EQ(Leggi().Password, QStringLiteral("pippo"));
    NonInChiaro(QStringLiteral("pippo"));
    EXPECT_EQ(archivio.segreti.begin()->second, QStringLiteral("pippo"));
    EXPECT_EQ(Leggi().Password, QStringLiteral("pippo"));
}

TEST_F(FileImpostazioni, SenzaPortachiaviLaPasswordNonSiRicorda)
{
    // The keyring does not answer in this test. Notices about it go to the collector, so none of
    // them reaches the user interface.
    archivio.risponde = false;
    AvvisiPortachiaviRaccolti avviso;
    modGestione::RipetiAvvisoPortachiavi();
    Scrivi("[Login]\r\nUsername=mario\r\nPassword=" + modBase64::CodificaStringa(QStringLiteral("pippo")).toLatin1() +
           "\r\n");
    // Read for this run's password box, and gone from the file.
    EXPECT_EQ(Leggi().Password, QStringLiteral("pippo"));
    EXPECT_TRUE(Contenuto().contains("Password=\r\n"));

    // Remembering was asked for, but without a keyring there is nowhere to put the password. The
    // entry stays empty rather than falling back to Base64, and the next read finds nothing.
    Impostazioni::ScriviLogin(Accesso(QStringLiteral("Mario"), 2, QStringLiteral("Segreta1"), true));
    NonInChiaro(QStringLiteral("Segreta1"));
    EXPECT_TRUE(Contenuto().contains("Password=\r\n"));
    EXPECT_TRUE(Leggi().Password.isEmpty());
}

TEST_F(FileImpostazioni, UnaPasswordIllegibileSiCancella)
{
    // The text is not valid Base64. The entry is reported as refused and emptied in the file by
    // the read itself, while the user name beside it is still accepted.
    Scrivi("[Login]\r\nUsername=mario\r\nPassword=!!!non base64!!!\r\n");
    const Impostazioni::Lettura l = Leggi();
    EXPECT_TRUE(l.Password.isEmpty());
    EXPECT_EQ(l.ChiaviErrate, QStringList{QStringLiteral("Password")});
    EXPECT_EQ(l.Username, QStringLiteral("mario"));
    EXPECT_TRUE(Contenuto().contains("Password=\r\n"));
}

// Saves stopped halfway.

// What lies beside the settings file under its name: the file itself and any temporary file.
QStringList AccantoAlFile()
{
    // The pattern is the file's name followed by anything, so it finds temporary files whose names
    // begin that way. Hidden and system entries are included so that none goes unnoticed.
    const QFileInfo file(Impostazioni::FileImpostazioni());
    return file.dir().entryList({file.fileName() + QLatin1Char('*')}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

// A save of the options and a login's save each put the file in place once, whatever it held.
TEST_F(FileImpostazioni, OgniSalvataggioSostituisceIlFileUnaVolta)
{
    // Watching starts before the first save. Each call to Leggi in the loop accounts for one save,
    // so the counts do not add up from case to case.
    OsservaFile osserva(Impostazioni::FileImpostazioni());
    // The order matters, because each case starts from the file and keyring the one before left.
    // The first finds no file, the third stores a password, the fourth erases it, and the fifth is
    // a guest who must change neither name nor options.
    const struct
    {
        const char* nome;
        std::function<void()> salva;
    } casi[] = {
        {"opzioni, file nuovo", [] { Impostazioni::Scrivi(Salvataggio(true).opzioni, QStringLiteral("anna")); }},
        {"opzioni, file pieno", [] { Impostazioni::Scrivi(Salvataggio(false).opzioni, QStringLiteral("bruno")); }},
        {"accesso con ricordami",
         [] { Impostazioni::ScriviLogin(Accesso(QStringLiteral("Mario"), 2, QStringLiteral("Segreta1"), true)); }},
        {"opzioni senza ricordami, la password si cancella",
         [] { Impostazioni::Scrivi(Salvataggio(false).opzioni, QStringLiteral("Mario")); }},
        {"accesso da ospite",
         [] { Impostazioni::ScriviLogin(Accesso(QStringLiteral("Ospite"), 0, QStringLiteral("x"), false)); }},
    };
    for (const auto& c : casi) {
        c.salva();
        const OsservaFile::Conto conto = osserva.Leggi();
        // One replacement and no write in place: the new content is prepared elsewhere and then
        // takes the file's name, so a reader sees either the old file or the new one.
        EXPECT_EQ(conto.sostituzioni, 1) << c.nome;
        EXPECT_EQ(conto.scritture, 0) << c.nome;
        EXPECT_EQ(AccantoAlFile(), QStringList{QStringLiteral("Tessimora.ini")}) << c.nome;
    }
    // The options are those of the second set, saved by the fourth case. The name is still Mario,
    // because the guest login that followed did not replace it.
    EXPECT_EQ(Contenuto(), QByteArray("[Opzioni]\r\nAnimazioni=False\r\nSuoni=False\r\nTrilli=False\r\nAvatar=False\r\n"
                                      "Tutorial=False\r\nAvvisiTavolo=False\r\nCarte=2\r\nRicordami=0\r\n"
                                      "DimCarteIni=110\r\nRiordinaCarte=False\r\nOrdineCarte=False\r\nSfondo=3\r\n"
                                      "DimFont=140\r\n[Login]\r\nUsername=Mario\r\nPassword=\r\n"));
    EXPECT_TRUE(archivio.segreti.empty());
}

// A helper saves two sets of options in turn, without pause, and is killed at random moments: the
// file it leaves holds one save whole, every key of it, and the next start finds beside it only
// what that start removes.
TEST_F(FileImpostazioni, UnSalvataggioUccisoLasciaTuttiIValoriVecchiOTuttiINuovi)
{
    // The exact bytes each of the two sets produces when saved whole. Any other content found
    // after a kill would be a mixture or a piece.
    const QByteArray primo = Salvataggio(true).file;
    const QByteArray secondo = Salvataggio(false).file;
    // The file starts as one of the two valid contents, so the check also holds when the helper is
    // killed before it finishes its first save.
    Scrivi(primo);
    std::random_device fonte;
    // The seed is drawn anew at each run and printed when the check fails, so the same sequence of
    // waits can be tried again.
    const unsigned seme = fonte();
    std::mt19937 caso(seme);
    std::uniform_int_distribution<int> attesa(0, 20000);
    int primi = 0, secondi = 0;
    for (int giro = 0; giro < 100; ++giro) {
        QProcess aiutante;
        aiutante.start(QStringLiteral(TESSIMORA_SALVA_SENZA_SOSTA), {});
        ASSERT_TRUE(aiutante.waitForStarted(30000));
        // Waits for the helper's first output. Without it, a short wait could end while the
        // process is still starting, and the kill would interrupt no save.
        ASSERT_TRUE(aiutante.waitForReadyRead(30000)) << aiutante.readAllStandardError().toStdString();
        // Waits between 0 and 20 milliseconds, so that over the 100 rounds the kill falls at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(attesa(caso)));
        // On Linux this is SIGKILL, which a process cannot catch, so the helper has no chance to
        // finish the save or remove its temporary file.
        aiutante.kill();
        ASSERT_TRUE(aiutante.waitForFinished(30000));
        // A normal exit would mean that the helper had stopped by itself, and the round would
        // prove nothing about an interrupted save.
        ASSERT_EQ(aiutante.exitStatus(), QProcess::CrashExit) << "giro " << giro;

        const QByteArray file = Contenuto();
        ASSERT_TRUE(file == primo || file == secondo) << "giro " << giro << ", seme " << seme << "\n"
                                                      << file.toStdString();
        (file == primo ? primi : secondi)++;
        // The kill may leave a temporary file beside the settings. This call must remove it and
        // leave the settings file as it was, which the two checks after it confirm.
        Impostazioni::TogliResiduiDiSalvataggio();
        ASSERT_EQ(AccantoAlFile(), QStringList{QStringLiteral("Tessimora.ini")}) << "giro " << giro;
        ASSERT_EQ(Contenuto(), file);
    }
    // The split between the two sets depends on chance, so it is printed for the reader and not
    // checked.
    std::cout << "[          ] salvataggi uccisi: " << primi << " col primo insieme, " << secondi << " col secondo\n";
}

} // namespace
