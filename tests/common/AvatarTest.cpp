/*
 * Checks how avatar pictures are located, named and decoded. The fixture swaps the program folder
 * for a temporary one, so that the default picture has a known path, while the tests outside the
 * fixture work in the cache folder that Generale returns and remove the files they put there.
 * Player names go through one table that expects the validity check, the file lookup and the
 * address builder to agree on each name. The decoding tests generate their own pictures in memory,
 * with colours that show which part was read.
 */
#include "common/Generale.h"
#include "common/Generale_Avatar.h"
#include "platform/Percorsi.h"
#include "tests/support/CartellaTemporanea.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class Avatar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saved before the switch below, because TearDown has only this value to go back to.
        prima_ = Percorsi::CartellaProgramma();
        // The content is not a real picture: the test using this fixture compares paths and
        // decodes nothing.
        programma.Scrivi(QStringLiteral("Immagini/Avatar/Default.jpg"), "jpg");
        Percorsi::ImpostaCartellaProgramma(programma.Percorso());
    }
    // Runs before the members are destroyed, so the program folder no longer points at the
    // temporary one when that goes.
    void TearDown() override { Percorsi::ImpostaCartellaProgramma(prima_); }

    CartellaTemporanea programma;

private:
    QString prima_;
};

TEST_F(Avatar, LeImmaginiScaricateStannoNellaCacheQuellaPredefinitaNelProgramma)
{
    const QString cache = Percorsi::CartellaCache() + QStringLiteral("/immagini/avatar/");
    // Removed first, so that finding the folder two lines below proves that CartellaAvatar creates
    // it.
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
    // 40 hexadecimal digits of the SHA-1 plus the 4 characters of ".jpg".
    EXPECT_EQ(proprio.size(), 44);
}

// A picture of the given size, its top-left 80 x 80 in one colour and the rest in another, in the
// given format.
QByteArray Figura(int larghezza, int altezza, const char* formato)
{
    QImage immagine(larghezza, altezza, QImage::Format_RGB32);
    immagine.fill(QColor(0, 0, 255));
    // The bounds are clamped so that a picture under 80 pixels a side, such as 40 x 30, comes out
    // all red without writing outside it.
    for (int y = 0; y < std::min(altezza, 80); ++y)
        for (int x = 0; x < std::min(larghezza, 80); ++x)
            immagine.setPixelColor(x, y, QColor(255, 0, 0));
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, formato, 100);
    return dati;
}

TEST(NomeAvatar, OnlyPlainNamesBecomeFilesAndAddresses)
{
    // The lengths 64 and 65 sit on either side of the limit. The name with an embedded null is
    // built with an explicit length of 3, otherwise it would end at "a" and pass as valid.
    const struct
    {
        QString nome;
        bool valido;
    } casi[] = {
        {QStringLiteral("mario"), true},
        {QStringLiteral("Mario_Rossi-1982"), true},
        {QStringLiteral("foto.ieri"), true},
        {QStringLiteral("a.b.c"), true},
        {QString(64, u'x'), true},
        {QString(65, u'x'), false},
        {QString(), false},
        {QStringLiteral(".nascosto"), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("a..b"), false},
        {QStringLiteral("../su"), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("c:x"), false},
        {QStringLiteral("a?b"), false},
        {QStringLiteral("a#b"), false},
        {QStringLiteral("a%2Fb"), false},
        {QStringLiteral("a b"), false},
        {QString::fromUtf16(u"a\0b", 3), false},
        {QString::fromUtf8("jos\xc3\xa9"), false},
    };
    const QString cache = Generale::CartellaAvatar();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome.toStdString());
        EXPECT_EQ(Generale::NomeAvatarValido(c.nome), c.valido);
        const std::optional<QString> file = Generale::FileAvatarGiocatore(c.nome);
        const QString indirizzo = Generale::IndirizzoAvatar(QStringLiteral("http://sito/avatar/"), c.nome);
        if (c.valido) {
            // Stops the test here when there is no file, since the next lines dereference the
            // optional.
            ASSERT_TRUE(file.has_value());
            // The expected folder is canonical because the returned path has its links resolved.
            // canonicalFilePath gives an empty string for a missing folder, so this relies on
            // CartellaAvatar having been called above.
            EXPECT_EQ(QFileInfo(*file).absolutePath() + u'/', QFileInfo(cache).canonicalFilePath() + u'/');
            EXPECT_EQ(QFileInfo(*file).fileName(), c.nome + QStringLiteral(".jpg"));
            EXPECT_EQ(indirizzo, QStringLiteral("http://sito/avatar/") + c.nome + QStringLiteral(".jpg"));
        } else {
            EXPECT_FALSE(file.has_value());
            EXPECT_TRUE(indirizzo.isEmpty());
        }
    }
}

TEST(NomeAvatar, AFileOfTheCacheThatLeadsOutOfItIsNeitherReadNorDeleted)
{
    CartellaTemporanea fuori;
    const QString bersaglio = fuori.Scrivi(QStringLiteral("segreto.jpg"), "non toccare");
    const QString cache = Generale::CartellaAvatar();
    // A link left by an interrupted run would make QFile::link fail, as it does not overwrite.
    QFile::remove(cache + QStringLiteral("collegato.jpg"));
    ASSERT_TRUE(QFile::link(bersaglio, cache + QStringLiteral("collegato.jpg")));
    EXPECT_FALSE(Generale::FileAvatarGiocatore(QStringLiteral("collegato")).has_value());
    EXPECT_FALSE(Generale::CancellaAvatarGiocatore(QStringLiteral("collegato")));
    EXPECT_FALSE(Generale::CancellaAvatarGiocatore(QStringLiteral("../fuori")));
    // The refused deletion must leave the link's target with its bytes intact.
    EXPECT_EQ(fuori.Leggi(QStringLiteral("segreto.jpg")), QByteArray("non toccare"));
    QFile::remove(cache + QStringLiteral("collegato.jpg"));

    // A plain file of the cache goes.
    QFile proprio(cache + QStringLiteral("vecchio.jpg"));
    // Opening for writing is enough to create the file, which stays empty.
    ASSERT_TRUE(proprio.open(QIODevice::WriteOnly));
    proprio.close();
    EXPECT_TRUE(Generale::CancellaAvatarGiocatore(QStringLiteral("vecchio")));
    EXPECT_FALSE(QFileInfo::exists(cache + QStringLiteral("vecchio.jpg")));
}

TEST(LetturaAvatar, OnlyTheTopLeftOfAPictureWithinItsBoundsIsRead)
{
    // In the last case the padding alone is as long as the cap, so the total exceeds it whatever
    // the PNG's own size, although the picture in front is a valid 80 x 80.
    const struct
    {
        const char* caso;
        QByteArray dati;
        QSize atteso; // invalid: no picture
    } casi[] = {
        {"jpeg 80 x 80", Figura(80, 80, "JPG"), QSize(80, 80)},
        {"png larger than the avatar", Figura(300, 120, "PNG"), QSize(80, 80)},
        {"smaller than the avatar", Figura(40, 30, "PNG"), QSize(40, 30)},
        {"not a picture", QByteArray("<html>errore</html>"), QSize()},
        {"a picture cut short", Figura(80, 80, "JPG").left(20), QSize()},
        {"nothing", QByteArray(), QSize()},
        // Tiny on the wire, huge once decoded.
        {"wider than the bound", Figura(Generale::LatoMassimoAvatar + 1, 4, "PNG"), QSize()},
        {"higher than the bound", Figura(4, Generale::LatoMassimoAvatar + 1, "PNG"), QSize()},
        {"more bytes than the cap", Figura(80, 80, "PNG") + QByteArray(Generale::ByteMassimiAvatar, '\0'), QSize()},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const QImage immagine = Generale::LeggiAvatar(c.dati);
        // A null QImage reports 0 x 0, which differs from the invalid QSize() of the table, hence
        // the conversion.
        EXPECT_EQ(immagine.isNull() ? QSize() : immagine.size(), c.atteso);
        if (!immagine.isNull()) {
            // Red all over: nothing of the blue beyond the top-left 80 x 80.
            EXPECT_GT(immagine.pixelColor(0, 0).red(), 200);
            // Tells a crop from a scaled copy: 300 x 120 shrunk to 80 x 80 would have blue in this
            // corner. The thresholds leave room for JPEG loss.
            EXPECT_LT(immagine.pixelColor(immagine.width() - 1, immagine.height() - 1).blue(), 60);
        }
    }
    CartellaTemporanea cartella;
    // The file route crops as well: 90 x 90 on disk gives 80 x 80, and a missing file gives a null
    // image.
    EXPECT_EQ(Generale::LeggiFileAvatar(cartella.Scrivi(QStringLiteral("a.jpg"), Figura(90, 90, "JPG"))).size(),
              QSize(80, 80));
    EXPECT_TRUE(Generale::LeggiFileAvatar(cartella.File(QStringLiteral("manca.jpg"))).isNull());
}

} // namespace
