/*
 * Builds outgoing packets in the shared BufferPac and reads numbers and texts back out of byte
 * arrays. PreparaIntestazione comes first: it allocates the whole packet, and ConvertiInByte and
 * ScriviStringa then write at offsets inside it without ever growing it. The Protocollo helpers
 * turn loosely typed values into the numbers and bytes to be written. Offsets out of range and
 * unsuitable values throw ErroreVB, except in ConvStringa0, which reports the error and returns
 * the text read so far.
 */
#include "protocol/Generale_Campi.h"

#include "platform/Cp1252.h"
#include "platform/VbNumeri.h"
#include "protocol/SegnalazioniProtocollo.h"

namespace Generale {

// The single packet under construction: the next PreparaIntestazione discards its contents, so a
// packet must be finished before another is begun.
QByteArray BufferPac;

namespace {

// The sum is made in 64 bits, so an offset near the 32-bit limit cannot wrap round and pass. An
// end equal to the size is valid: the last byte just fits.
void VerificaSpazio(const QByteArray& bytes, int64_t offset, int64_t quanti)
{
    if (offset < 0 || offset + quanti > bytes.size())
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
}

// Writes the lowest byte first: 0x0102 in two bytes becomes 02 01. The space is checked before the
// loop, so a refused write leaves the buffer untouched.
void ScriviIntero(int32_t offset, uint32_t valore, int byte)
{
    VerificaSpazio(BufferPac, offset, byte);
    for (int i = 0; i < byte; ++i)
        BufferPac[offset + i] = static_cast<char>((valore >> (8 * i)) & 0xFF);
}

} // namespace

// The header fills 8 bytes: the total length, header included, at 0, `stanza` at 4 and the action
// code at 6. A `lunghezza` below 8 throws, with the previous packet already replaced. Bytes not
// written later stay zero.
void PreparaIntestazione(int16_t stanza, AzioneClient azione, int32_t lunghezza)
{
    BufferPac = QByteArray(lunghezza, '\0');
    ScriviIntero(0, static_cast<uint32_t>(lunghezza), 4);
    ScriviIntero(4, static_cast<uint16_t>(stanza), 2);
    ScriviIntero(6, static_cast<uint16_t>(CodiceAzione(azione)), 2);
}

void ConvertiInByte(const QVariant& valore, int32_t offset, uint8_t size)
{
    // Tells the error report where it failed: 10 while converting the value, 20 while writing two
    // bytes, 30 while writing four.
    int passo = 10;
    try {
        if (size == 2) {
            const int16_t numero = Vb::CInt(Protocollo::Numero(valore));
            passo = 20;
            ScriviIntero(offset, static_cast<uint16_t>(numero), 2);
        } else if (size == 4) {
            const int32_t numero = Vb::CLng(Protocollo::Numero(valore));
            passo = 30;
            ScriviIntero(offset, static_cast<uint32_t>(numero), 4);
        }
    } catch (const ErroreVB& e) {
        throw Protocollo::ErroreCampo(e, QStringLiteral("ConvertiInByte"),
                                      {QString::number(passo),
                                       QStringLiteral("converti ") + Protocollo::TestoPerSegnalazione(valore),
                                       QStringLiteral("size %1").arg(size), QStringLiteral("byte %1").arg(offset)});
    }
}

// Returns the offset just after the closing zero, ready for the next field: "ab" at 8 fills 8 and
// 9, puts the zero at 10 and returns 11.
int32_t ScriviStringa(const QString& testo, int32_t offset)
{
    const QByteArray bytes = Protocollo::ByteDiTesto(testo);
    VerificaSpazio(BufferPac, offset, bytes.size() + 1);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        BufferPac[offset + i] = bytes[i];
    BufferPac[offset + bytes.size()] = '\0';
    return offset + static_cast<int32_t>(bytes.size()) + 1;
}

QVariant ConvertiDaByte(const QByteArray& bytes, int32_t offset, uint8_t size)
{
    const int passo = 10;
    try {
        // Any other size gives an invalid variant, before the offset is even checked.
        if (size != 2 && size != 4)
            return {};
        VerificaSpazio(bytes, offset, size);
        if (size == 2)
            return static_cast<int>(Protocollo::Int16LE(bytes.constData() + offset));
        return static_cast<int>(Protocollo::Int32LE(bytes.constData() + offset));
    } catch (const ErroreVB& e) {
        ErroreVB passato = PassaErrore(e, QStringLiteral("ConvertiDaByte"), passo);
        passato.Descrizione += QStringLiteral(" Pac");
        // The whole packet goes into the description, each byte as an unsigned decimal, so FF
        // shows as 255.
        for (char b : bytes)
            passato.Descrizione += QLatin1Char(' ') + QString::number(static_cast<uint8_t>(b));
        passato.Descrizione += QStringLiteral(" offset %1 Size %2").arg(offset).arg(size);
        throw passato;
    }
}

// Reads a fixed count of bytes and does not stop at a zero, unlike ConvertiStringaZ. When the
// array ends early, the part already decoded is both reported and returned.
QString ConvStringa0(const QByteArray& bytes, int32_t da, int32_t quanti)
{
    QString testo;
    for (int32_t i = 0; i < quanti; ++i) {
        const int64_t posizione = static_cast<int64_t>(da) + i;
        if (posizione < 0 || posizione >= bytes.size()) {
            Protocollo::SegnalaErroreProtocollo(false, QStringLiteral("ConvStringa0"), Errori::IndiceFuoriIntervallo,
                                                Errori::DescrizioneStandard(Errori::IndiceFuoriIntervallo),
                                                {QStringLiteral("10"), testo});
            return testo;
        }
        testo += Cp1252::Decodifica(QByteArrayView(bytes).sliced(posizione, 1));
    }
    return testo;
}

QString ConvertiStringaZ(const QByteArray& bytes, int32_t da)
{
    if (da < 0)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    // A start past the end also finds no zero and throws below; a zero right at `da` gives an
    // empty text.
    const qsizetype fine = bytes.indexOf('\0', da);
    if (fine < 0)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    return Cp1252::Decodifica(QByteArrayView(bytes).sliced(da, fine - da));
}

} // namespace Generale

namespace Protocollo {

// Yields at most one byte per UTF-16 unit, so the reserved size suffices. Control characters other
// than tab, CR and LF are dropped, which also keeps an embedded zero from ending a field early;
// the result can thus be shorter than the text.
QByteArray ByteDiTesto(const QString& testo)
{
    QByteArray bytes;
    bytes.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < testo.size() && testo[i + 1].isLowSurrogate()) {
            // One character outside the 16-bit range: one "?".
            bytes.append('?');
            ++i;
            continue;
        }
        // DEL and the five bytes Windows-1252 leaves unassigned (81, 8D, 8F, 90, 9D) are read as the
        // characters of the same number and go back as those bytes.
        if (u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n')
            continue;
        const int codice = Cp1252::Codice(c);
        // A character with no code in the code page becomes "?".
        bytes.append(codice < 0 ? '?' : static_cast<char>(codice));
    }
    return bytes;
}

double Numero(const QVariant& valore)
{
    switch (valore.typeId()) {
    case QMetaType::UnknownType:
        return 0;
    case QMetaType::Bool:
        return valore.toBool() ? -1 : 0;
    case QMetaType::QString:
        return Vb::CDbl(valore.toString());
    case QMetaType::QByteArray:
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        throw ErroreVB::Standard(Errori::TipoNonCorrispondente);
    default:
        break;
    }
    // The remaining types pass only if Qt can convert them to a double.
    bool ok = false;
    const double numero = valore.toDouble(&ok);
    if (!ok)
        throw ErroreVB::Standard(Errori::TipoNonCorrispondente);
    return numero;
}

uint8_t Byte(const QVariant& valore)
{
    return Vb::CByte(Numero(valore));
}

// A text goes through Val instead of CDbl: "12abc" gives 12 and "abc" gives 0, where Byte would
// throw a type error. "300" still overflows.
uint8_t ByteDaTesto(const QVariant& valore)
{
    if (valore.typeId() == QMetaType::QString)
        return Vb::CByte(Vb::Val(valore.toString()));
    return Byte(valore);
}

QString Testo(const QVariant& valore)
{
    switch (valore.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::QString:
        return valore.toString();
    case QMetaType::Bool:
        return valore.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return Vb::CStr(valore.toDouble());
    case QMetaType::QByteArray:
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        throw ErroreVB::Standard(Errori::TipoNonCorrispondente);
    default:
        return valore.toString();
    }
}

// Describes lists and byte arrays, which Testo refuses with an exception, because ConvertiInByte
// calls this while already handling an error. A list holding 1 and three bytes reads "(1, <3
// byte>)".
QString TestoPerSegnalazione(const QVariant& valore)
{
    if (valore.typeId() == QMetaType::QVariantList || valore.typeId() == QMetaType::QStringList) {
        QStringList voci;
        for (const QVariant& voce : valore.toList())
            voci << TestoPerSegnalazione(voce);
        return QLatin1Char('(') + voci.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    if (valore.typeId() == QMetaType::QByteArray)
        return QStringLiteral("<%1 byte>").arg(valore.toByteArray().size());
    return Testo(valore);
}

QVariantList Elenco(const QVariant& valore)
{
    // A single value is refused, not wrapped in a list of one.
    if (valore.typeId() != QMetaType::QVariantList && valore.typeId() != QMetaType::QStringList)
        throw ErroreVB::Standard(Errori::TipoNonCorrispondente);
    return valore.toList();
}

} // namespace Protocollo
