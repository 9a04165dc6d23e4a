/*
 * Checks how an INI reader and writer treats names, values and missing files, using files in a
 * temporary folder. A clsIni holds the file name and the section as state, so both setters come
 * before GetValue and SetValue, which take just a key and a value. The tests go from that state,
 * through reading prepared bytes, to writing and reading back through two instances that share
 * nothing but the file on disk.
 */
#include "common/clsIni.h"

#include "tests/support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace {

TEST(clsIni, IlNomeDelFileELaSezionePerdonoSoloGliSpaziAiLati)
{
    clsIni ini;
    EXPECT_TRUE(ini.filename().isEmpty());
    EXPECT_TRUE(ini.ApplicationKey().isEmpty());
    ini.setFilename(QStringLiteral("  /tmp/a.ini  "));
    EXPECT_EQ(ini.filename(), QStringLiteral("/tmp/a.ini"));
    // The leading space goes but the final tab stays part of the name: a tab does not count as a
    // blank here.
    ini.setFilename(QStringLiteral(" /tmp/a.ini\t"));
    EXPECT_EQ(ini.filename(), QStringLiteral("/tmp/a.ini\t"));
    ini.setApplicationKey(QStringLiteral(" Opzioni "));
    EXPECT_EQ(ini.ApplicationKey(), QStringLiteral("Opzioni"));
}

TEST(clsIni, LetturePulite)
{
    CartellaTemporanea dir;
    // Longer than a read returns: 1,200 characters in the file come back as 999, as the last row
    // of the table expects.
    const QString lungo(1200, u'x');
    clsIni ini;
    ini.setFilename(dir.Scrivi(QStringLiteral("a.ini"), "[Opzioni]\r\n"
                                                        "DimCarteIni=\r\n"
                                                        "Tab=a\tb\r\n"
                                                        "Citata=\" ab \"\r\n"
                                                        "Inizio=\"\tx\"\r\n"
                                                        "Lungo=" +
                                                            lungo.toLatin1() + "\r\n"));
    ini.setApplicationKey(QStringLiteral("Opzioni"));
    // Leading blanks are trimmed even inside the quotes, and a tab between two letters is dropped
    // without leaving a space.
    struct Caso
    {
        const char* chiave;
        const char* predefinito;
        QString atteso;
    } casi[] = {
        {"DimCarteIni", "70", QString()}, // present but empty: not the default
        {"Manca", "70", QStringLiteral("70")},
        {"Manca", "  70", QStringLiteral("70")}, // the default is cleaned too
        {"Manca", "", QString()},
        {"Tab", "", QStringLiteral("ab")},
        {"Citata", "", QStringLiteral("ab ")}, // the leading blank goes, the trailing one stays
        {"Inizio", "", QStringLiteral("x")},
        {"Lungo", "", QString(999, u'x')},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ini.GetValue(QString::fromLatin1(c.chiave), QString::fromLatin1(c.predefinito)), c.atteso)
            << c.chiave;
}

TEST(clsIni, UnFileMancanteDaIlPredefinito)
{
    CartellaTemporanea dir;
    clsIni ini;
    ini.setFilename(dir.File(QStringLiteral("manca.ini")));
    ini.setApplicationKey(QStringLiteral("Opzioni"));
    EXPECT_EQ(ini.GetValue(QStringLiteral("Suoni"), QStringLiteral("0")), QStringLiteral("0"));
    // Qt compares a null QString equal to an empty one, so this accepts either.
    EXPECT_EQ(ini.GetValue(QStringLiteral("Suoni"), QString()), QString());
}

TEST(clsIni, ScrittureCheSiRileggono)
{
    CartellaTemporanea dir;
    clsIni ini;
    ini.setFilename(dir.File(QStringLiteral("nuovo.ini")));
    ini.setApplicationKey(QStringLiteral("Login"));
    EXPECT_TRUE(ini.SetValue(QStringLiteral("Username"), QStringLiteral("Mario")));
    // An empty value does not remove the key: the file gets a bare line for it, and the later read
    // gives empty text instead of the default x.
    EXPECT_TRUE(ini.SetValue(QStringLiteral("Password"), QString()));
    EXPECT_EQ(dir.Leggi(QStringLiteral("nuovo.ini")), QByteArray("[Login]\r\nUsername=Mario\r\nPassword=\r\n"));
    EXPECT_EQ(ini.GetValue(QStringLiteral("Password"), QStringLiteral("x")), QString());

    // Another instance on the same file sees the write at once: nothing is cached.
    clsIni altro;
    altro.setFilename(ini.filename());
    // Section and key match whatever their case, so the write below replaces the existing entry
    // instead of adding a second one.
    altro.setApplicationKey(QStringLiteral("login"));
    EXPECT_TRUE(altro.SetValue(QStringLiteral("USERNAME"), QStringLiteral("Luigi")));
    EXPECT_EQ(ini.GetValue(QStringLiteral("Username"), QString()), QStringLiteral("Luigi"));

    // A missing folder makes SetValue return false; it raises no error.
    ini.setFilename(dir.File(QStringLiteral("manca/nuovo.ini")));
    EXPECT_FALSE(ini.SetValue(QStringLiteral("Username"), QStringLiteral("Mario")));
}

} // namespace
