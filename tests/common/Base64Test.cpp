/*
 * Checks modBase64 in both directions: known pairs of text and Base64, then every byte value, then
 * the errors raised for malformed input. The string functions work on one byte per character, so
 * the inputs are built from Latin-1 and whole results are compared. The two error texts kept as
 * constants have to match to the letter, along with the error number.
 */
#include "common/modBase64.h"
#include "platform/Errore.h"

#include <gtest/gtest.h>

namespace {

const QString Lunghezza = QStringLiteral("Length of Base64 encoded input string is not a multiple of 4.");
const QString Illegale = QStringLiteral("Illegal character in Base64 encoded data.");

TEST(Base64, IVettoriDelloStandardInEntrambiISensi)
{
    struct Caso
    {
        const char* testo;
        const char* base64;
    } casi[] = {{"", ""},
                {"f", "Zg=="},
                {"fo", "Zm8="},
                {"foo", "Zm9v"},
                {"foob", "Zm9vYg=="},
                {"fooba", "Zm9vYmE="},
                {"foobar", "Zm9vYmFy"},
                {"A", "QQ=="},
                {"AB", "QUI="},
                {"ABC", "QUJD"}};
    for (const Caso& c : casi) {
        EXPECT_EQ(modBase64::CodificaStringa(QString::fromLatin1(c.testo)), QString::fromLatin1(c.base64)) << c.testo;
        EXPECT_EQ(modBase64::DecodificaStringa(QString::fromLatin1(c.base64)), QString::fromLatin1(c.testo))
            << c.base64;
    }
}

TEST(Base64, UnCaratterePerByteSenzaCodePage)
{
    // é is the single byte E9, bits 11101001. Padded to twelve bits it splits into 111010 (58,
    // "6") and 010000 (16, "Q"), hence 6Q==.
    EXPECT_EQ(modBase64::CodificaStringa(QStringLiteral("é")), QStringLiteral("6Q=="));
    EXPECT_EQ(modBase64::DecodificaStringa(QStringLiteral("6Q==")), QStringLiteral("é"));
    // Above 255 a character is taken as "?", so such a password does not come back unchanged.
    EXPECT_EQ(modBase64::CodificaStringa(QStringLiteral("€")), modBase64::CodificaStringa(QStringLiteral("?")));
    // Every byte value survives.
    QByteArray tutti;
    for (int b = 0; b < 256; ++b)
        tutti.append(char(b));
    EXPECT_EQ(modBase64::Decodifica(modBase64::CodificaBytes(tutti)), tutti);
    // The second argument is the number of bytes to encode: with 3, "foo" goes in and "bar" is
    // left out.
    EXPECT_EQ(modBase64::Codifica(QByteArray("foobar"), 3), QStringLiteral("Zm9v"));
}

TEST(Base64, GliErroriDelDecodificatore)
{
    struct Caso
    {
        const char* testo;
        QString descrizione;
    } casi[] = {{"QUJ", Lunghezza},  {"QQ===", Lunghezza},  {"QU J", Illegale}, {"QQ=A", Illegale},
                {"QU\nJ", Illegale}, {"Q\xE9JD", Illegale}, {"QU-J", Illegale}};
    // "QUJ" has three characters and "QQ===" five, so the length is refused. The others have four
    // and get as far as the character check, where a "=" followed by a letter is illegal too.
    for (const Caso& c : casi) {
        try {
            modBase64::DecodificaStringa(QString::fromLatin1(c.testo));
            ADD_FAILURE() << "nessun errore per " << c.testo;
        } catch (const ErroreVB& e) {
            EXPECT_EQ(e.Numero, static_cast<int32_t>(0x80040000u)) << c.testo;
            EXPECT_EQ(e.Descrizione, c.descrizione) << c.testo;
        }
    }
    // No bytes left once the padding is gone: our choice is an empty result.
    EXPECT_EQ(modBase64::DecodificaStringa(QStringLiteral("====")), QString());
}

} // namespace
