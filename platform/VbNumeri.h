// The number rules the client's arithmetic depends on: conversions that round halves to the
// even neighbour and fail on overflow, floor and truncation, integer division and remainder
// over rounded operands, the leading-number reader, and numbers written as text.
#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

#include <cstdint>

namespace Vb {

// Rounds to the nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
double ArrotondaPari(double valore);

// Conversions to 8-, 16- and 32-bit whole numbers; a result out of range is the overflow error 6.
uint8_t CByte(double valore);
int16_t CInt(double valore);
int32_t CLng(double valore);

// The number that a text holds, as the conversion functions read it: blanks around it, an
// optional sign, digits with the locale's or the plain decimal point, an exponent. Any other
// text is the type error 13.
double CDbl(QStringView testo);

// Floor and truncation towards zero.
double Int(double valore);
double Fix(double valore);

// Integer division and remainder: both operands rounded to 32 bits first; the quotient is
// truncated, the remainder takes the sign of the dividend. A divisor of 0 is error 11.
int32_t DivInt(double dividendo, double divisore);
int32_t Mod(double dividendo, double divisore);

// The leading number of a text: blanks, tabs and line breaks are skipped anywhere, an optional
// sign, digits, a point and decimals, an exponent (E or D); "&H" and "&O" start a hexadecimal
// or octal number. Reading stops at the first character that does not fit; no number gives 0.
double Val(QStringView testo);

// A number as text in the system's number format: up to 15 significant digits, no trailing
// zeros, the locale's decimal separator, no thousands separators.
QString CStr(double valore);

// A loosely typed value as text, as CStr gives it: numbers in the system's format, booleans
// "True" and "False", anything else as it is.
QString CStrValore(const QVariant& valore);
// A loosely typed value as a number: a text is read as CDbl reads it, True is -1 and False 0;
// a value that is neither a number nor a text is the type error 13.
double CDblValore(const QVariant& valore);

} // namespace Vb
