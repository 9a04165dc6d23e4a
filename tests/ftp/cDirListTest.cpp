// The collection of listing entries: flags from the attribute bits, order, keys without regard to
// letter case, and the errors its callers get.
#include "ftp/cDirList.h"

#include "ftp/ErrorePortolano.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the action and gives the number of the ErrorePortolano it throws, or 0 if it throws
// nothing. Exceptions of other types pass through and fail the test.
int32_t NumeroErrore(const std::function<void()>& azione)
{
    try {
        azione();
    } catch (const ErrorePortolano& errore) {
        return errore.Numero;
    }
    return 0;
}

TEST(cDirList, AttributiDiventanoIFlag)
{
    cDirList elenco;
    // 0x30 is 0x10 for Directory plus 0x20 for Archive, so the other flags must stay false.
    elenco.Add(0x30, 1.5, 2.5, 3.5, 77, QStringLiteral("a"));
    const cDirItem& voce = elenco.Item(1);
    EXPECT_TRUE(voce.Directory);
    EXPECT_TRUE(voce.Archive);
    EXPECT_FALSE(voce.ReadOnly || voce.Hidden || voce.System || voce.Normal || voce.Temporary || voce.Compressed ||
                 voce.Offline);
    EXPECT_EQ(voce.CreationTime, 1.5);
    EXPECT_EQ(voce.LastAccessTime, 2.5);
    EXPECT_EQ(voce.LastWriteTime, 3.5);
    EXPECT_EQ(voce.FileSize, 77);

    // The seven remaining flags together, plus 0x40 and 0x200, which match no flag and must not
    // turn on Directory or Archive.
    elenco.Add(0x1 | 0x2 | 0x4 | 0x80 | 0x100 | 0x800 | 0x1000 | 0x40 | 0x200, 0, 0, 0, 0, QStringLiteral("b"));
    const cDirItem& tutti = elenco.Item(2);
    EXPECT_TRUE(tutti.ReadOnly && tutti.Hidden && tutti.System && tutti.Normal && tutti.Temporary && tutti.Compressed &&
                tutti.Offline);
    EXPECT_FALSE(tutti.Directory || tutti.Archive);
}

TEST(cDirList, PosizioniENomi)
{
    cDirList elenco;
    for (const char* nome : {"Primo.txt", "secondo", "TERZO"})
        elenco.Add(0x80, 0, 0, 0, 0, QString::fromLatin1(nome));
    EXPECT_EQ(elenco.Count(), 3);
    EXPECT_EQ(elenco.Item(1).Filename, QStringLiteral("Primo.txt"));
    // The key ignores case, but the entry keeps the spelling it was added with.
    EXPECT_EQ(elenco.Item(QStringLiteral("SECONDO")).Filename, QStringLiteral("secondo"));
    EXPECT_EQ(elenco.Item(QStringLiteral("terzo")).Filename, QStringLiteral("TERZO"));
    QStringList nomi;
    for (const cDirItem& voce : elenco)
        nomi.append(voce.Filename);
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("Primo.txt"), QStringLiteral("secondo"), QStringLiteral("TERZO")}));

    // Positions run from 1 to Count(), so 0 and 4 lie just outside three entries. A bad position
    // gives 9, an unknown name 5.
    EXPECT_EQ(NumeroErrore([&] { elenco.Item(0); }), 9);
    EXPECT_EQ(NumeroErrore([&] { elenco.Item(4); }), 9);
    EXPECT_EQ(NumeroErrore([&] { elenco.Item(QStringLiteral("quarto")); }), 5);
    // Differs from "Primo.txt" in case alone, so it is a duplicate key; the refused entry leaves
    // the count at 3.
    EXPECT_EQ(NumeroErrore([&] { elenco.Add(0, 0, 0, 0, 0, QStringLiteral("primo.TXT")); }), 457);
    EXPECT_EQ(elenco.Count(), 3);

    elenco.Clear();
    EXPECT_EQ(elenco.Count(), 0);
    EXPECT_EQ(NumeroErrore([&] { elenco.Item(QStringLiteral("secondo")); }), 5);
    // Clear must forget the keys as well as the entries, or this name would fail with 457.
    elenco.Add(0, 0, 0, 0, 0, QStringLiteral("secondo"));
    EXPECT_EQ(elenco.Count(), 1);
}

} // namespace
