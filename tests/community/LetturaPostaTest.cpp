// The mail lists and the single mail read from bytes written here by hand from the message tables,
// short and overlong ones refused whole; the date of a row, the subject of a reply and the texts
// made fit for the wire.
#include "community/LetturaPosta.h"

#include "tests/connection/AmbienteClient.h"

#include <gtest/gtest.h>

namespace {

using Posta::DatiMail;

// Builds one list record in wire order: id, sender, recipient, date, read mark, subject. The id
// and the read mark are given as hex text and the other four as plain text, so a case can put a
// wrong byte count in the numeric parts without touching the texts.
QByteArray Record(const char* id, const QByteArray& mitt, const QByteArray& dest, const QByteArray& data,
                  const char* letto, const QByteArray& oggetto)
{
    return Esa(id) + Campo(mitt) + Campo(dest) + Campo(data) + Esa(letto) + Campo(oggetto);
}

// The id is written least significant byte first: 07000000 is 7, and FFFFFF7F in the next record
// is 0x7FFFFFFF, the largest signed 32-bit value. Secondo also ends in an empty subject.
const QByteArray Primo = Record("07000000", "Tancredi", "Ludovica", "25/12/2026 18:30:00", "00", "Auguri");
const QByteArray Secondo = Record("FFFFFF7F", "Clotilde", "Ludovica", "01/02/2026 09:05:00", "01", "");

struct CasoLista
{
    const char* nome;
    // The message body after the header: a count byte, then the records. Server adds the header.
    QByteArray corpo;
    // -1: refused.
    int mail;
};

class ListeMail : public ::testing::TestWithParam<CasoLista>
{
};

TEST_P(ListeMail, AListIsReadWholeOrRefusedWhole)
{
    const CasoLista& c = GetParam();
    const auto letta = Posta::LeggiListaMail(Server(161, c.corpo));
    // A refused list must return here, since the checks below read the optional's value.
    if (c.mail < 0) {
        EXPECT_FALSE(letta.has_value());
        return;
    }
    ASSERT_TRUE(letta.has_value());
    EXPECT_EQ(int(letta->size()), c.mail);
}

// The bad bodies break off at different depths: no count, more records announced than present, or
// a cut inside a number or a text. Secondo.left(10) keeps the four id bytes and six bytes of the
// sender. The names become test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Casi, ListeMail,
    ::testing::Values(CasoLista{"Vuota", Esa("00"), 0}, CasoLista{"DueMail", Esa("02") + Primo + Secondo, 2},
                      CasoLista{"SenzaConteggio", {}, -1},
                      CasoLista{"ConteggioOltreIRecord", Esa("03") + Primo + Secondo, -1},
                      CasoLista{"UltimoTroncatoNelTesto", Esa("02") + Primo + Secondo.left(10), -1},
                      CasoLista{"OggettoSenzaZero", Esa("01") + Primo.chopped(1), -1},
                      CasoLista{"SenzaSegnoLetto", Esa("01") + Esa("07000000") + Campo("a") + Campo("b") + Campo("c"),
                                -1},
                      CasoLista{"NumeroTroncato", Esa("01") + Esa("0700"), -1}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ListaMail, EveryFieldOfARecordLandsInItsPlace)
{
    const auto letta = Posta::LeggiListaMail(Server(161, Esa("02") + Primo + Secondo));
    ASSERT_TRUE(letta.has_value());
    // Fatal, because both records are indexed below.
    ASSERT_EQ(letta->size(), 2u);
    const DatiMail& a = (*letta)[0];
    EXPECT_EQ(a.ID, 7);
    EXPECT_EQ(a.Mittente, QStringLiteral("Tancredi"));
    EXPECT_EQ(a.Destinatario, QStringLiteral("Ludovica"));
    EXPECT_EQ(a.Data, QStringLiteral("25/12/2026 18:30:00"));
    EXPECT_EQ(a.Letto, 0);
    EXPECT_EQ(a.Oggetto, QStringLiteral("Auguri"));
    const DatiMail& b = (*letta)[1];
    EXPECT_EQ(b.ID, 0x7FFFFFFF);
    EXPECT_EQ(b.Letto, 1);
    EXPECT_EQ(b.Oggetto, QString());
}

TEST(UnaMail, ReadWithItsTextOrRefusedWhenCutShort)
{
    // The fields of a list record without the id, with the text added last. The byte \xe8 must
    // come out as è; the space after it also ends the hex escape, which would otherwise swallow
    // the f of "festa".
    const QByteArray corpo = Campo("Tancredi") + Campo("Ludovica") + Campo("25/12/2026 18:30:00") + Esa("01") +
                             Campo("Auguri") + Campo("Buon Natale\r\na tutti \xe8 festa");
    const auto letta = Posta::LeggiMail(Server(162, corpo));
    ASSERT_TRUE(letta.has_value());
    EXPECT_EQ(letta->Mittente, QStringLiteral("Tancredi"));
    EXPECT_EQ(letta->Oggetto, QStringLiteral("Auguri"));
    EXPECT_EQ(letta->Testo, QStringLiteral("Buon Natale\r\na tutti è festa"));
    for (qsizetype taglio : {qsizetype(1), qsizetype(5), corpo.size() - 1})
        EXPECT_FALSE(Posta::LeggiMail(Server(162, corpo.left(corpo.size() - taglio))).has_value()) << taglio;
}

TEST(DataMail, TheServersFormsShowAsDayMonthYearHoursMinutes)
{
    // Seconds are dropped, not rounded: 18:30:59 shows as 18:30. Single digits are padded, and a
    // text that is no date comes back unchanged.
    const struct
    {
        const char* data;
        const char* mostrata;
    } casi[] = {
        {"25/12/2026 18:30:59", "25/12/2026 18:30"},
        {"05/01/2026 07:04", "05/01/2026 07:04"},
        {"5/1/2026 7:04:00", "05/01/2026 07:04"},
        {"2026-12-25 18:30:00", "25/12/2026 18:30"},
        {"2026-12-25T18:30:00", "25/12/2026 18:30"},
        {"ieri", "ieri"},
        {"", ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Posta::DataMail(QString::fromLatin1(c.data)), QString::fromLatin1(c.mostrata)) << c.data;
}

TEST(OggettoRisposta, OnlyAnExactReColonIsKept)
{
    // The prefix counts only with this exact case and its colon; the space after it is optional.
    // An empty subject becomes "Re: " with its trailing space.
    const struct
    {
        const char* oggetto;
        const char* risposta;
    } casi[] = {
        {"Re: Auguri", "Re: Auguri"},     {"Re:Auguri", "Re:Auguri"}, {"Re:", "Re:"}, {"RE: Auguri", "Re: RE: Auguri"},
        {"re: Auguri", "Re: re: Auguri"}, {"Re", "Re: Re"},           {"", "Re: "},   {"Auguri", "Re: Auguri"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Posta::OggettoRisposta(QString::fromLatin1(c.oggetto)), QString::fromLatin1(c.risposta)) << c.oggetto;
}

TEST(TestiDaInviare, ControlCharactersGoLineBreaksOfTheTextStayAsCrLf)
{
    // In a single-line field, line breaks vanish like other control characters, with nothing put
    // in their place.
    EXPECT_EQ(Posta::RigaDaInviare(QStringLiteral("Tan\tcre\ndi\x01"), 50), QStringLiteral("Tancredi"));
    EXPECT_EQ(Posta::RigaDaInviare(QString(60, QLatin1Char('a')), 50).size(), 50);
    // A lone LF, a CR LF pair and a lone CR each give exactly one CR LF, while the tab disappears.
    EXPECT_EQ(Posta::TestoDaInviare(QStringLiteral("uno\ndue\r\ntre\rquattro\tcinque")),
              QStringLiteral("uno\r\ndue\r\ntre\r\nquattrocinque"));
    // A cut never leaves half of a character that takes two.
    const QString lungo = QString(999, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x98\x80");
    // The last character takes two UTF-16 units, at positions 1000 and 1001. The limit of 1000
    // falls between them, so both go and 999 remain.
    EXPECT_EQ(Posta::TestoDaInviare(lungo), QString(999, QLatin1Char('x')));
    // A line break counts as one character towards the limit, so 1000 of them go out as 2000
    // characters.
    EXPECT_EQ(Posta::TestoDaInviare(QString(1200, QLatin1Char('\n'))).count(QStringLiteral("\r\n")), 1000);
}

} // namespace
