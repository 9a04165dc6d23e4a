// Windows-1252, the one-byte-per-character code page of the wire, the language file and the
// settings file. Qt has no codec for it, so the table is ours.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Cp1252 {

// The byte of a character, or -1 when the code page has none for it.
int Codice(QChar carattere);

// The text as bytes, one per character. False when a character has no byte: `posizioneErrata`
// then tells which one, and `bytes` holds the bytes before it.
bool CodificaEsatta(QStringView testo, QByteArray& bytes, qsizetype* posizioneErrata = nullptr);

// The text as bytes, one per character, as the system's own conversion gives it: a character
// without a byte becomes its unaccented letter when that has one, otherwise "?".
QByteArray CodificaApprossimata(QStringView testo);

// Bytes as text, one character per byte. The five bytes the code page leaves unassigned come
// back as the control characters of the same number, so every byte survives a round trip.
QString Decodifica(QByteArrayView bytes);
// The same into `testo`, whose buffer is reused when it is large enough and not shared.
void DecodificaIn(QByteArrayView bytes, QString& testo);

} // namespace Cp1252
