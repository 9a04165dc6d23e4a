/*
 * Checks number conversions and arithmetic that follow Visual Basic's rules, then how errors are
 * chained and turned into ErroreVB. The numeric cases compare a result directly, or pass the call
 * as a lambda to NumeroErrore and compare the error number it gives. The cases sit at the edges,
 * where rounding, range or sign changes the answer. The default locale is the one piece of global
 * state touched here.
 */
#include "platform/VbNumeri.h"

#include "platform/Errore.h"
#include "tests/support/ErroriAttesi.h"

#include <QLocale>

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Only an exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.5001 gives
// 3. std::round would fail here, since it takes 2.5 to 3.
TEST(VbNumeri, ConversioniArrotondanoIMezziAlPari)
{
    struct Caso
    {
        double valore;
        int32_t atteso;
    } casi[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const Caso& c : casi) {
        EXPECT_EQ(Vb::CLng(c.valore), c.atteso) << c.valore;
        EXPECT_EQ(Vb::CInt(c.valore), c.atteso) << c.valore;
    }
    EXPECT_EQ(Vb::CByte(254.5), 254);
}

TEST(VbNumeri, ConversioniFuoriIntervalloSonoOverflow)
{
    // The range is checked after rounding: 32767.4 becomes 32767 and fits, while 32767.5 becomes
    // 32768 and overflows.
    EXPECT_EQ(Vb::CInt(32767.4), 32767);
    EXPECT_EQ(Vb::CInt(-32768.5), -32768); // half to even stays inside
    EXPECT_EQ(NumeroErrore([] { Vb::CInt(32767.5); }), Errori::Overflow);
    EXPECT_EQ(NumeroErrore([] { Vb::CInt(-32769); }), Errori::Overflow);
    EXPECT_EQ(NumeroErrore([] { Vb::CLng(2147483647.5); }), Errori::Overflow);
    EXPECT_EQ(Vb::CLng(-2147483648.0), INT32_MIN);
    EXPECT_EQ(NumeroErrore([] { Vb::CByte(-1); }), Errori::Overflow);
    EXPECT_EQ(NumeroErrore([] { Vb::CByte(255.5); }), Errori::Overflow);
    // NaN compares false with both limits, so a check for "below the minimum or above the maximum"
    // alone would let it through.
    EXPECT_EQ(NumeroErrore([] { Vb::CLng(std::nan("")); }), Errori::Overflow);
}

TEST(VbNumeri, IntFissaDivisioneEResto)
{
    // Int goes down to the lower whole number, Fix cuts towards zero; they differ only for
    // negative fractions.
    EXPECT_EQ(Vb::Int(-2.5), -3);
    EXPECT_EQ(Vb::Fix(-2.5), -2);
    EXPECT_EQ(Vb::Int(2.7), 2);
    // Operands are rounded first: 7.5 \ 2.5 is 8 \ 2.
    EXPECT_EQ(Vb::DivInt(7.5, 2.5), 4);
    // The quotient is cut towards zero and the remainder takes the dividend's sign: -7 is 2 * -3 -
    // 1.
    EXPECT_EQ(Vb::DivInt(-7, 2), -3);
    EXPECT_EQ(Vb::Mod(-7, 3), -1);
    EXPECT_EQ(Vb::Mod(7, -3), 1);
    EXPECT_EQ(Vb::Mod(10.5, 3), 1); // 10 mod 3
    // In C++ this remainder is undefined for 32-bit integers, because the quotient 2147483648 does
    // not fit; it needs its own path to give 0.
    EXPECT_EQ(Vb::Mod(INT32_MIN, -1), 0);
    // The divisor is tested after rounding, so 0.4 counts as 0.
    EXPECT_EQ(NumeroErrore([] { Vb::DivInt(1, 0.4); }), Errori::DivisionePerZero);
    EXPECT_EQ(NumeroErrore([] { Vb::Mod(1, 0); }), Errori::DivisionePerZero);
    EXPECT_EQ(NumeroErrore([] { Vb::DivInt(INT32_MIN, -1); }), Errori::Overflow);
}

TEST(VbNumeri, ValLeggeIlNumeroIniziale)
{
    // Blanks are skipped even between digits, and reading stops at the first character that does
    // not fit, so "2,5" gives 2 in any locale. An exponent without digits is ignored. Four
    // hexadecimal digits are read as a signed 16-bit value, so &hFFFF is -1, while &H10000 is
    // 65536.
    struct Caso
    {
        const char* testo;
        double atteso;
    } casi[] = {
        {"70", 70},    {"  12abc", 12}, {"1 2 3", 123}, {"-3.5x", -3.5}, {"abc", 0},         {"", 0},      {"2,5", 2},
        {"1e3", 1000}, {"1D2", 100},    {"1e", 1},      {"&H1F", 31},    {"&hFFFF", -1},     {"&O17", 15}, {"&H", 0},
        {".5", 0.5},   {"+7", 7},       {"\t\n42", 42}, {"5.", 5},       {"&H10000", 65536}, {"0x10", 0},
    };
    for (const Caso& c : casi)
        EXPECT_DOUBLE_EQ(Vb::Val(QString::fromLatin1(c.testo)), c.atteso) << c.testo;
}

TEST(VbNumeri, CDblLeggeUnNumeroOFallisceConErroreDiTipo)
{
    EXPECT_DOUBLE_EQ(Vb::CDbl(u" 12 "), 12);
    EXPECT_DOUBLE_EQ(Vb::CDbl(u"2.5"), 2.5);
    // Unlike Val, which gives 0 for text without a number, CDbl raises an error, also for empty
    // text.
    EXPECT_EQ(NumeroErrore([] { Vb::CDbl(u"www.sferanza.it"); }), Errori::TipoNonCorrispondente);
    EXPECT_EQ(NumeroErrore([] { Vb::CDbl(u""); }), Errori::TipoNonCorrispondente);
}

TEST(VbNumeri, CStrScriveComeIlSistema)
{
    // The default locale belongs to the whole process; it is kept here and put back at the end so
    // that later tests do not inherit this one's.
    const QLocale prima;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(Vb::CStr(2.5), QStringLiteral("2,5"));
    EXPECT_EQ(Vb::CStr(1234567.25), QStringLiteral("1234567,25"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(Vb::CStr(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(Vb::CStr(3), QStringLiteral("3"));
    EXPECT_EQ(Vb::CStr(0.1 + 0.2), QStringLiteral("0.3")); // 15 significant digits
    EXPECT_EQ(Vb::CStr(-0.0), QStringLiteral("0"));
    EXPECT_EQ(Vb::CStr(1e20), QStringLiteral("1E+20"));
    QLocale::setDefault(prima);
}

TEST(Errore, PassaErroreAllungaLaCatenaDaDentroInFuori)
{
    // The first pass replaces the source "Tessimora" with "_LeggiByte"; the next appends its own
    // name. Each also adds its number to the description, and the error number stays 9.
    const ErroreVB originale = ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    EXPECT_EQ(originale.Sorgente, QStringLiteral("Tessimora"));
    const ErroreVB uno = PassaErrore(originale, QStringLiteral("LeggiByte"), 20);
    const ErroreVB due = PassaErrore(uno, QStringLiteral("LeggiPac 58"), 130);
    EXPECT_EQ(due.Numero, 9);
    EXPECT_EQ(due.Sorgente, QStringLiteral("_LeggiByte_LeggiPac 58"));
    EXPECT_EQ(due.Descrizione, Errori::DescrizioneStandard(9) + QStringLiteral(" 20 130"));
    EXPECT_EQ(PassaErrore(originale, QStringLiteral("X")).Descrizione, originale.Descrizione);
}

TEST(Errore, QualsiasiEccezioneDiventaUnErrore)
{
    auto come = [](auto lancia) {
        try {
            lancia();
        } catch (...) {
            return ComeErroreVB(std::current_exception());
        }
        // Reached only when nothing was thrown; the number 0 then fails the comparisons below.
        return ErroreVB(0, {});
    };
    EXPECT_EQ(come([] { throw ErroreVB(1234, QStringLiteral("x")); }).Numero, 1234);
    EXPECT_EQ(come([] { throw std::bad_alloc(); }).Numero, Errori::MemoriaEsaurita);
    const ErroreVB altro = come([] { throw std::runtime_error("guasto"); });
    EXPECT_EQ(altro.Numero, Errori::ChiamataNonValida);
    EXPECT_EQ(altro.Descrizione, QStringLiteral("guasto"));
}

} // namespace
