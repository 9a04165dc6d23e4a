/*
 * Checks Generale::CalcolaSHA1 against published digests and against Qt's QCryptographicHash. The
 * text is hashed as its Windows-1252 bytes and the result is 40 upper-case hexadecimal digits. The
 * underlying clsSHA empties the string it is handed, while CalcolaSHA1 leaves the caller's string
 * alone.
 */
#include "common/Generale.h"
#include "common/clsSHA.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

namespace {

TEST(SHA1, IVettoriDelloStandard)
{
    // The lengths take different paths: none, 3 characters in one block, 56 that spill their
    // padding into a second, and a million, which is 15625 full blocks of 64 and one more of
    // padding alone.
    struct Caso
    {
        QString testo;
        const char* digest;
    } casi[] = {
        {QString(), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        {QStringLiteral("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {QStringLiteral("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
         "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"},
        {QString(1000000, u'a'), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Generale::CalcolaSHA1(c.testo), QString::fromLatin1(c.digest)) << c.testo.left(20).toStdString();
}

TEST(SHA1, SiCalcolaSuiByteWindows1252)
{
    // é is the single byte E9, never the two bytes of UTF-8.
    EXPECT_EQ(
        Generale::CalcolaSHA1(QStringLiteral("città é")),
        QString::fromLatin1(QCryptographicHash::hash("citt\xE0 \xE9", QCryptographicHash::Sha1).toHex().toUpper()));
    // A character the code page lacks counts as one substituted byte.
    EXPECT_EQ(Generale::CalcolaSHA1(QStringLiteral("ł")), Generale::CalcolaSHA1(QStringLiteral("?")));
}

// Padding adds at least 9 bytes, a marker and an 8-byte length: 55 + 9 = 64 and 119 + 9 = 128 just
// fit, and one character more opens another block.
TEST(SHA1, LunghezzeAiBordiDeiBlocchi)
{
    // 55 characters fit one padded block, 56 need two; 63, 64 and 65 cross the next border.
    for (int n : {55, 56, 63, 64, 65, 119, 120}) {
        const QByteArray testo(n, 'x');
        const QString atteso =
            QString::fromLatin1(QCryptographicHash::hash(testo, QCryptographicHash::Sha1).toHex().toUpper());
        EXPECT_EQ(Generale::CalcolaSHA1(QString::fromLatin1(testo)), atteso) << n;
    }
}

TEST(SHA1, LaFormaDelRisultatoEIlDestinoDellArgomento)
{
    QString messaggio = QStringLiteral("Mario");
    const QString digest = clsSHA().SHA1(messaggio);
    // SHA1 takes its argument by reference and uses it up, so a caller that still needs the text
    // must pass a copy.
    EXPECT_TRUE(messaggio.isEmpty());
    EXPECT_EQ(digest.size(), 40);
    for (QChar c : digest)
        EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'));

    const QString nick = QStringLiteral("mario");
    EXPECT_EQ(Generale::CalcolaSHA1(nick), Generale::CalcolaSHA1(QStringLiteral("mario")));
    EXPECT_EQ(nick, QStringLiteral("mario"));
}

} // namespace
