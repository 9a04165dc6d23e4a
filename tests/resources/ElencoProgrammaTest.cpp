/*
 * Checks the reader of the program's file list: first the expansion of brace patterns into names,
 * then the parsing of tab-separated rows into entries. One row can yield several entries, each
 * keeping the number of the line it came from, and a rejected row must report both its line and
 * the reason.
 */
#include "resources/ElencoProgramma.h"

#include "tests/support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace {

TEST(Espandi, AlternativeIntervalliEVuoto)
{
    // The leftmost brace varies slowest, an empty alternative adds nothing, a backslash is an
    // ordinary character, ranges and words can mix, and an unclosed brace stays as written.
    struct Caso
    {
        const char* modello;
        QStringList attesi;
    } casi[] = {
        {"a.png", {"a.png"}},
        {"t{0..2}.png", {"t0.png", "t1.png", "t2.png"}},
        {"{a,b}{1,2}", {"a1", "a2", "b1", "b2"}},
        {"x{,down\\}y", {"xy", "xdown\\y"}},
        {"c{9..10,J}", {"c9", "c10", "cJ"}},
        {"aperta{senza", {"aperta{senza"}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ElencoProgramma::Espandi(QString::fromUtf8(c.modello)), c.attesi) << c.modello;
}

TEST(LeggiElenco, VociMisureEMotivoDelRifiuto)
{
    CartellaTemporanea dir;
    const QString buono =
        dir.Scrivi(QStringLiteral("buono.tsv"), "# commento\n\nimmagini\\t{1..2}.png\tpng-alfa\t32\t32\ttitoli\n"
                                                "suoni\\tic.wav\twav\t-\t-\ttick\n");
    QList<VoceProgramma> voci;
    QString errore;
    ASSERT_TRUE(ElencoProgramma::Leggi(buono, voci, &errore)) << errore.toStdString();
    ASSERT_EQ(voci.size(), 3);
    EXPECT_EQ(voci[1].percorso, QStringLiteral("immagini\\t2.png"));
    EXPECT_EQ(voci[1].larghezza, 32);
    EXPECT_EQ(voci[1].riga, 3);
    EXPECT_EQ(ElencoProgramma::PercorsoFile(voci[1]), QStringLiteral("immagini/t2.png"));
    // A dash in the size columns is read as 0.
    EXPECT_EQ(voci[2].larghezza, 0);

    const struct
    {
        const char* riga;
        const char* motivo;
    } cattive[] = {
        {"a.png\tpng\t32\n", "5 tab-separated"},  {"a.png\tbmp\t32\t32\tx\n", "unknown format"},
        {"a.png\tpng\t-\t-\tx\n", "have a size"}, {"a.wav\twav\t1\t1\tx\n", "have a size"},
        {"a.png\tpng\t0\t32\tx\n", "positive"},
    };
    for (const auto& c : cattive) {
        const QString file = dir.Scrivi(QStringLiteral("cattivo.tsv"), QByteArray("# x\n") + c.riga);
        QList<VoceProgramma> v;
        QString e;
        EXPECT_FALSE(ElencoProgramma::Leggi(file, v, &e)) << c.riga;
        EXPECT_TRUE(e.contains(QString::fromUtf8(c.motivo))) << e.toStdString();
        EXPECT_TRUE(e.contains(QStringLiteral(":2:"))) << e.toStdString();
    }
}

} // namespace
