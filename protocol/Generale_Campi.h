// The fields of the game protocol: the writers that lay a client packet out in the out buffer
// (header, 16- and 32-bit integers, texts), the readers that take integers and texts out of a
// received packet, and the conversions of the loosely typed values that callers pass.
#pragma once

#include "common/Generale_Invio.h"
#include "platform/Errore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

namespace Generale {

// The packet being built: sized and zeroed by PreparaIntestazione at the start of each build, kept
// after the send.
extern QByteArray BufferPac;

// Sizes the out buffer to `lunghezza` bytes of 0 and writes the header: length, room, action.
void PreparaIntestazione(int16_t stanza, AzioneClient azione, int32_t lunghezza);

// Writes `valore` at `offset` of the out buffer as a 16-bit (size 2) or 32-bit (size 4) integer,
// least significant byte first; any other size writes nothing. A value that does not convert
// throws ErroreCampo with the report of this procedure.
void ConvertiInByte(const QVariant& valore, int32_t offset, uint8_t size);

// Writes `testo` as a text field at `offset`: one byte per character, then a 0 byte. Returns the
// offset of the next field.
int32_t ScriviStringa(const QString& testo, int32_t offset);

// The signed 16-bit (size 2) or 32-bit (size 4) integer at `offset` of a received packet, least
// significant byte first; an invalid QVariant for any other size. Reading outside the packet
// throws the index error with the packet's bytes in its description.
QVariant ConvertiDaByte(const QByteArray& bytes, int32_t offset, uint8_t size);

// The text of the `quanti` bytes from `da`, a 0 byte included as a NUL character. Reading past the
// end is reported and gives the text read so far.
QString ConvStringa0(const QByteArray& bytes, int32_t da, int32_t quanti);

// The text of the bytes from `da` up to the first 0 byte, without it. No 0 byte before the end is
// the index error.
QString ConvertiStringaZ(const QByteArray& bytes, int32_t da);

} // namespace Generale

namespace Protocollo {

// A field that could not be converted, with the report its writer files for it.
class ErroreCampo : public ErroreVB
{
public:
    ErroreCampo(const ErroreVB& errore, QString procedura, QStringList righe)
        : ErroreVB(errore), Procedura(std::move(procedura)), Righe(std::move(righe))
    {
    }

    QString Procedura;
    QStringList Righe;
};

// The signed 16- and 32-bit integers whose bytes start at `dati`, least significant first: the one
// encoding of both directions. The caller has checked that the bytes are there.
inline int16_t Int16LE(const char* dati)
{
    const auto* b = reinterpret_cast<const uint8_t*>(dati);
    return static_cast<int16_t>(static_cast<uint16_t>(b[0] | b[1] << 8));
}
inline int32_t Int32LE(const char* dati)
{
    const auto* b = reinterpret_cast<const uint8_t*>(dati);
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}

// The bytes of a text field without its 0 byte: each character's Windows-1252 byte, so a text read
// from a server message (a nick from a list, whatever bytes it holds) goes back byte for byte. A
// character that Windows-1252 lacks goes as "?", as Windows sends it. The C0 control characters
// other than tab, carriage return and line feed are left out: a 0 byte would end the field early,
// and the others cannot be typed.
QByteArray ByteDiTesto(const QString& testo);

// A parameter as a number: numbers as they are, a text by the number it holds (error 13 when it
// holds none), an empty value 0, a Boolean -1 or 0.
double Numero(const QVariant& valore);
// A parameter as a byte: its number rounded, 0 to 255 (error 6 outside).
uint8_t Byte(const QVariant& valore);
// A byte taken from the leading number of a text (0 when it has none); other values as Byte.
uint8_t ByteDaTesto(const QVariant& valore);
// A parameter as the text of a text field (error 13 for a list).
QString Testo(const QVariant& valore);
// A parameter as a line of an error report; a list is written as its entries in brackets.
QString TestoPerSegnalazione(const QVariant& valore);
// A list parameter's entries (error 13 for a value that is no list).
QVariantList Elenco(const QVariant& valore);

} // namespace Protocollo
