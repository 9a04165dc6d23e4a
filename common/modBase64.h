// Base64 text (the standard alphabet with "=" padding, no line breaks) of texts and bytes. Its
// one user is the earlier form of the remembered password, which is still read.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace modBase64 {

// The number of both decoding failures.
inline constexpr int32_t ErroreDecodifica = static_cast<int32_t>(0x80040000u);

// One byte per character: codes below 256 as themselves, any other character as "?".
QByteArray StringaInBytes(const QString& testo);
// One character per byte, the character of the byte's code.
QString BytesInStringa(const QByteArray& bytes);

QString CodificaStringa(const QString& testo);
// The empty text gives the empty text; a bad text is error ErroreDecodifica.
QString DecodificaStringa(const QString& testo);

QString CodificaBytes(const QByteArray& bytes);
// The first `quanti` bytes.
QString Codifica(const QByteArray& bytes, qsizetype quanti);
QByteArray Decodifica(const QString& testo);

} // namespace modBase64
