/*
 * Checks the conversions between Windows-1252 bytes and QString in both directions. The exact
 * encoding must refuse a character that has no byte and say where it stands, while the approximate
 * one must always put something in its place.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace {

// The code page leaves 81, 8D, 8F, 90 and 9D undefined; they too must become one character each
// and come back unchanged.
TEST(Cp1252, OgniByteTornaUgualeDopoAndataERitorno)
{
    QByteArray tutti;
    for (int b = 0; b < 256; ++b)
        tutti.append(static_cast<char>(b));
    const QString testo = Cp1252::Decodifica(tutti);
    ASSERT_EQ(testo.size(), 256);
    QByteArray ritorno;
    ASSERT_TRUE(Cp1252::CodificaEsatta(testo, ritorno));
    EXPECT_EQ(ritorno, tutti);
}

TEST(Cp1252, DecodificaInRiusaLoSpazioDelTesto)
{
    QString testo;
    testo.reserve(64);
    // The address of the reserved buffer: finding it again after a decoding shows that nothing was
    // reallocated.
    const QChar* spazio = testo.constData();
    Cp1252::DecodificaIn(QByteArray("caff\xE8 \x80 5"), testo);
    EXPECT_EQ(testo, QString::fromUtf8("caffè € 5"));
    EXPECT_EQ(testo.constData(), spazio);
    Cp1252::DecodificaIn(QByteArray("ok"), testo);
    EXPECT_EQ(testo, QStringLiteral("ok"));
    EXPECT_EQ(testo.constData(), spazio);
    // A text shared with another is left to it.
    const QString altro = testo;
    Cp1252::DecodificaIn(QByteArray("no"), testo);
    EXPECT_EQ(altro, QStringLiteral("ok"));
    EXPECT_EQ(testo, QStringLiteral("no"));
}

TEST(Cp1252, LaTabellaDeiByteAlti)
{
    struct Caso
    {
        char16_t carattere;
        int codice;
    } casi[] = {
        {u'€', 0x80}, {u'‚', 0x82}, {u'ƒ', 0x83},      {u'„', 0x84}, {u'…', 0x85}, {u'†', 0x86}, {u'‡', 0x87},
        {u'ˆ', 0x88}, {u'‰', 0x89}, {u'Š', 0x8A},      {u'‹', 0x8B}, {u'Œ', 0x8C}, {u'Ž', 0x8E}, {u'‘', 0x91},
        {u'’', 0x92}, {u'“', 0x93}, {u'”', 0x94},      {u'•', 0x95}, {u'–', 0x96}, {u'—', 0x97}, {u'˜', 0x98},
        {u'™', 0x99}, {u'š', 0x9A}, {u'›', 0x9B},      {u'œ', 0x9C}, {u'ž', 0x9E}, {u'Ÿ', 0x9F}, {u'é', 0xE9},
        {u'à', 0xE0}, {u'ÿ', 0xFF}, {u'\u00A0', 0xA0}, {u'A', 0x41},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(Cp1252::Codice(QChar(c.carattere)), c.codice) << int(c.carattere);
        EXPECT_EQ(Cp1252::Decodifica(QByteArray(1, char(c.codice))), QString(QChar(c.carattere)));
    }
}

TEST(Cp1252, UnCarattereSenzaByteVieneSegnalato)
{
    // U+0080 and U+0085 are control characters whose byte numbers the code page gives to € and …
    for (char16_t c : {u'\u0080', u'\u0085', u'ł', u'ā', u'→', u'\u4E2D'})
        EXPECT_EQ(Cp1252::Codice(QChar(c)), -1) << int(c);

    QByteArray bytes;
    qsizetype posizione = -1;
    EXPECT_FALSE(Cp1252::CodificaEsatta(u"Caffè → bar", bytes, &posizione));
    // "Caffè " fills positions 0 to 5, so the arrow is at 6. The six bytes converted before it
    // stay in the output although the call fails.
    EXPECT_EQ(posizione, 6);
    EXPECT_EQ(bytes, QByteArray("Caff\xE8 "));
}

TEST(Cp1252, LaConversioneApprossimataUsaLaLetteraSenzaSegnoOppureIlPuntoDiDomanda)
{
    EXPECT_EQ(Cp1252::CodificaApprossimata(u"città"), QByteArray("citt\xE0"));
    // Unicode splits ā into a and a macron, so the plain letter remains; ł has no such
    // decomposition and becomes a question mark.
    EXPECT_EQ(Cp1252::CodificaApprossimata(u"ā ł →"), QByteArray("a ? ?"));
    // One byte per UTF-16 unit, as many bytes as the text has characters.
    EXPECT_EQ(Cp1252::CodificaApprossimata(QString::fromUtf8("\xF0\x9F\x82\xA1")), QByteArray("??"));
}

} // namespace
