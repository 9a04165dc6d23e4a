/*
 * Turns doubles, texts and loosely typed values into whole numbers, doubles and display texts
 * under one set of rounding and overflow rules. Whole-number conversions all pass through
 * Converti, which rounds before it checks the range; DivInt and Mod start from CLng and inherit
 * both its rounding and its overflow error. CDbl wants the entire text to be a number, while Val
 * takes the leading part and gives 0 when there is none. CDbl and CStr follow the default locale,
 * Val does not. Failures leave as ErroreVB exceptions.
 */
#include "platform/VbNumeri.h"

#include "platform/Errore.h"

#include <QLocale>

#include <cfenv>
#include <cmath>
#include <limits>

namespace Vb {

namespace {

template <typename T> T Converti(double valore)
{
    const double arrotondato = ArrotondaPari(valore);
    // The range is checked on the rounded value: 255.4 becomes the byte 255, while 255.5 rounds to
    // 256 and overflows. The test is written as a negation so that NaN, which fails both
    // comparisons, throws too instead of reaching the cast.
    if (!(arrotondato >= static_cast<double>(std::numeric_limits<T>::min()) &&
          arrotondato <= static_cast<double>(std::numeric_limits<T>::max())))
        throw ErroreVB::Standard(Errori::Overflow);
    return static_cast<T>(arrotondato);
}

bool Spazio(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Gives -1 for a digit too large for the base as well as for a character that is no digit: '9' in
// base 8 yields 9, which is not below 8.
int CifraInBase(QChar c, int radice)
{
    int cifra = -1;
    if (c >= u'0' && c <= u'9')
        cifra = c.unicode() - u'0';
    else if (c.toUpper() >= u'A' && c.toUpper() <= u'F')
        cifra = c.toUpper().unicode() - u'A' + 10;
    return cifra < radice ? cifra : -1;
}

} // namespace

double ArrotondaPari(double valore)
{
    // The default floating-point mode rounds to nearest, ties to even; set it explicitly so a
    // library that changed it cannot change our results.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double risultato = std::nearbyint(valore);
    std::fesetround(modo);
    return risultato;
}

uint8_t CByte(double valore)
{
    return Converti<uint8_t>(valore);
}

int16_t CInt(double valore)
{
    return Converti<int16_t>(valore);
}

int32_t CLng(double valore)
{
    return Converti<int32_t>(valore);
}

double CDbl(QStringView testo)
{
    const QString pulito = testo.trimmed().toString();
    bool ok = false;
    // The order matters: with an Italian default locale "1.500" is read here as 1500, the point
    // being a thousands separator. The plain form is tried only on texts the locale refuses.
    double valore = QLocale().toDouble(pulito, &ok);
    if (!ok)
        valore = QLocale::c().toDouble(pulito, &ok);
    // The parser accepts "inf" and "nan" as numbers, so they are refused here.
    if (!ok || !std::isfinite(valore))
        throw ErroreVB::Standard(Errori::TipoNonCorrispondente);
    return valore;
}

double Int(double valore)
{
    return std::floor(valore);
}

double Fix(double valore)
{
    return std::trunc(valore);
}

int32_t DivInt(double dividendo, double divisore)
{
    const int32_t a = CLng(dividendo);
    const int32_t b = CLng(divisore);
    if (b == 0)
        throw ErroreVB::Standard(Errori::DivisionePerZero);
    // The quotient would be 2147483648, one more than 32 bits hold, and the division itself would
    // be undefined.
    if (a == std::numeric_limits<int32_t>::min() && b == -1)
        throw ErroreVB::Standard(Errori::Overflow);
    return a / b;
}

int32_t Mod(double dividendo, double divisore)
{
    const int32_t a = CLng(dividendo);
    const int32_t b = CLng(divisore);
    if (b == 0)
        throw ErroreVB::Standard(Errori::DivisionePerZero);
    // The remainder by -1 is 0 for every dividend; returning early keeps the smallest 32-bit
    // number away from %, where that pair is undefined.
    if (b == -1)
        return 0;
    return a % b;
}

double Val(QStringView testo)
{
    // Blanks are skipped everywhere, so work on the text without them.
    QString s;
    s.reserve(testo.size());
    for (QChar c : testo)
        if (!Spazio(c))
            s.append(c);

    qsizetype i = 0;
    const qsizetype n = s.size();
    if (n >= 2 && s[0] == u'&') {
        const QChar base = s[1].toUpper();
        int radice = 0;
        if (base == u'H')
            radice = 16;
        else if (base == u'O')
            radice = 8;
        if (radice != 0) {
            i = 2;
            uint64_t valore = 0;
            qsizetype cifre = 0;
            while (i < n) {
                const int cifra = CifraInBase(s[i], radice);
                if (cifra < 0)
                    break;
                // For "&HFF" the value goes 0, 15, then 15 * 16 + 15 = 255.
                valore = valore * radice + cifra;
                ++cifre;
                ++i;
                if (valore > 0xFFFFFFFFull)
                    break;
            }
            if (cifre == 0)
                return 0;
            // Up to 16 bits the number is an Integer, up to 32 a Long: both read as signed.
            if (valore <= 0xFFFF)
                return static_cast<double>(static_cast<int16_t>(valore));
            // "&HFFFF" took the 16-bit branch and gave -1; "&H10000" arrives here and gives 65536,
            // "&HFFFFFFFF" gives -1.
            return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(valore)));
        }
    }

    QString numero;
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        numero.append(s[i++]);
    qsizetype cifre = 0;
    // isDigit also accepts digits of other scripts, hence the ASCII bound.
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        numero.append(s[i++]);
        ++cifre;
    }
    if (i < n && s[i] == u'.') {
        numero.append(s[i++]);
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            numero.append(s[i++]);
            ++cifre;
        }
    }
    if (cifre == 0)
        return 0;
    // The exponent is read ahead with its own index and joined only if it has a digit: "1D3"
    // becomes "1e3", or 1000, while "1E+" stays 1.
    if (i < n && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        qsizetype j = i + 1;
        QString esponente = QStringLiteral("e");
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            esponente.append(s[j++]);
        qsizetype cifreEsponente = 0;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) {
            esponente.append(s[j++]);
            ++cifreEsponente;
        }
        if (cifreEsponente > 0)
            numero += esponente;
    }
    bool ok = false;
    const double valore = QLocale::c().toDouble(numero, &ok);
    if (!ok || !std::isfinite(valore))
        throw ErroreVB::Standard(Errori::Overflow);
    return valore;
}

QString CStr(double valore)
{
    // Negative zero compares equal to 0, so it is written "0" as well.
    if (valore == 0)
        return QStringLiteral("0");
    // Fifteen digits hide binary noise: 0.1 + 0.2 comes out as 0.3. Large values take an exponent,
    // as in "1E+20".
    QString testo = QString::number(valore, 'g', 15);
    testo.replace(u'e', u'E');
    const QString separatore = QLocale().decimalPoint();
    if (separatore != QLatin1String("."))
        testo.replace(u'.', separatore);
    return testo;
}

QString CStrValore(const QVariant& valore)
{
    switch (valore.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return CStr(valore.toDouble());
    case QMetaType::Bool:
        return valore.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return valore.toString();
    }
}

double CDblValore(const QVariant& valore)
{
    // An empty variant is a type error here, unlike in Protocollo::Numero, which reads it as 0.
    switch (valore.typeId()) {
    case QMetaType::QString:
        return CDbl(valore.toString());
    case QMetaType::Bool:
        return valore.toBool() ? -1 : 0;
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar:
        return valore.toDouble();
    default:
        throw ErroreVB::Standard(Errori::TipoNonCorrispondente);
    }
}

} // namespace Vb
