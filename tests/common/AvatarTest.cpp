#include "common/Generale.h"
#include "common/Generale_Avatar.h"
#include "platform/Percorsi.h"
#include "tests/support/CartellaTemporanea.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class Avatar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        prima_ = Percorsi::CartellaProgramma();
        programma.Scrivi(QStringLiteral("Immagini/Avatar/Default.jpg"), "jpg");
        Percorsi::ImpostaCartellaProgramma(programma.Percorso());
    }
    void TearDown() override { Percorsi::ImpostaCartellaProgramma(prima_); }

    CartellaTemporanea programma;

private:
    QString prima_;
};

TEST_F(Avatar, LeImmaginiScaricateStannoNellaCacheQuellaPredefinitaNelProgramma)
{
    const QString cache = Percorsi::CartellaCache() + QStringLiteral("/immagini/avatar/");
    QDir(cache).removeRecursively();
    EXPECT_EQ(Generale::CartellaAvatar(), cache);
    EXPECT_TRUE(QFileInfo(cache).isDir());

    const QString predefinita = programma.File(QStringLiteral("Immagini/Avatar/Default.jpg"));
    const QString proprio = Generale::CalcolaSHA1(QStringLiteral("ludovica")) + QStringLiteral(".jpg");
    struct Caso
    {
        QString nome;
        QString atteso;
    } casi[] = {
        // The default picture is the program's, found whatever the case of its folders and name.
        {QStringLiteral("default.jpg"), predefinita},
        {QStringLiteral("DEFAULT.JPG"), predefinita},
        {proprio, cache + proprio},
        {QStringLiteral("altro.jpg"), cache + QStringLiteral("altro.jpg")},
        // A name that carries folders stays inside the cache.
        {QStringLiteral("../../fuori.jpg"), cache + QStringLiteral("fuori.jpg")},
        {programma.File(QStringLiteral("testi/ita.ini")), cache + QStringLiteral("ita.ini")},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Generale::FileAvatar(c.nome), c.atteso) << c.nome.toStdString();

    // Named after the SHA-1 of the lower-cased nick, whatever the case the nick is typed in.
    EXPECT_EQ(Generale::NomeFileAvatar(QStringLiteral("Ludovica")), proprio);
    EXPECT_EQ(Generale::NomeFileAvatar(QStringLiteral("LUDOVICA")), proprio);
    EXPECT_EQ(proprio.size(), 44);
}

} // namespace
