/*
 * Tests how paths written with backslashes and in any case are matched to real files, and where
 * the program's and the user's folders lie. The path tests build their own temporary tree and
 * compare whole resolved paths. The program folder is a setting shared by the whole process, so
 * the test that moves it puts it back.
 */
#include "platform/Percorsi.h"

#include "tests/support/CartellaTemporanea.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(Percorsi, IPercorsiConLeBarreRovesciateTrovanoIFileSenzaBadareAlleMaiuscole)
{
    CartellaTemporanea dir;
    const QString file = dir.Scrivi(QStringLiteral("immagini/pulsanti/down/chiudi.gif"), "GIF");
    const QString base = dir.Percorso();
    struct Caso
    {
        // A path as it might be written: separators may be mixed or doubled, and one at the end is
        // kept.
        QString scritto;
        // Each part takes the spelling found on disk. In the last case "Immagini" becomes
        // "immagini", while "Nuova" and the file name match nothing and stay as they are.
        QString atteso;
    } casi[] = {
        {base + QStringLiteral("\\immagini\\pulsanti\\down\\chiudi.gif"), file},
        {base + QStringLiteral("\\Immagini\\PULSANTI\\Down\\Chiudi.GIF"), file},
        {base + QStringLiteral("/immagini\\pulsanti/down\\\\chiudi.gif"), file},
        {base + QStringLiteral("\\immagini\\pulsanti\\"), base + QStringLiteral("/immagini/pulsanti/")},
        {base + QStringLiteral("\\IMMAGINI\\pulsanti\\"), base + QStringLiteral("/immagini/pulsanti/")},
        // Names that match nothing stay as written: the path can create the file.
        {base + QStringLiteral("\\Immagini\\Nuova\\Foto.jpg"), base + QStringLiteral("/immagini/Nuova/Foto.jpg")},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Percorsi::Risolvi(c.scritto), c.atteso) << qPrintable(c.scritto);
}

TEST(Percorsi, UnNomeScrittoEsattamenteVinceSuUnoDiverso)
{
    CartellaTemporanea dir;
    // Two folders that differ only in case, which needs a file system that tells them apart;
    // different contents keep the two files distinct.
    dir.Scrivi(QStringLiteral("Testi/a.txt"), "1");
    dir.Scrivi(QStringLiteral("testi/a.txt"), "2");
    EXPECT_EQ(Percorsi::Risolvi(dir.Percorso() + QStringLiteral("\\testi\\a.txt")),
              dir.Percorso() + QStringLiteral("/testi/a.txt"));
}

TEST(Percorsi, LeCartelleUtenteStannoSottoXdgESonoCreateAlPrimoUso)
{
    const QString config = Percorsi::CartellaConfigurazione();
    const QString cache = Percorsi::CartellaCache();
    EXPECT_EQ(config, qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tessimora"));
    EXPECT_EQ(cache, qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Tessimora"));
    // Nothing here creates the folder: asking for its path has to do that.
    EXPECT_TRUE(QFileInfo(config).isDir());
    EXPECT_TRUE(QFileInfo(cache).isDir());
}

TEST(Percorsi, LaCartellaDelProgrammaSiPuoSpostare)
{
    const QString prima = Percorsi::CartellaProgramma();
    EXPECT_FALSE(prima.isEmpty());
    Percorsi::ImpostaCartellaProgramma(QStringLiteral("/tmp/altro/"));
    // The slash at the end is dropped, so callers can add their own separator.
    EXPECT_EQ(Percorsi::CartellaProgramma(), QStringLiteral("/tmp/altro"));
    Percorsi::ImpostaCartellaProgramma(prima);
}

} // namespace
