#include "common/Generale_Tracce.h"

#include "common/Generale_Errori.h"

#include <optional>

namespace Generale {

QString RegistroInviati;
QString RegistroRicevuti;

namespace {

constexpr qsizetype LunghezzaMarcatore = 5;
constexpr qsizetype OffsetAzione = 6;

int32_t LunghezzaDichiarata(const QByteArray& pacchetto)
{
    const auto* b = reinterpret_cast<const uint8_t*>(pacchetto.constData());
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}

// Nothing when the packet is shorter than its length field (or than the field itself).
std::optional<QString> Dump(const QByteArray& pacchetto)
{
    if (pacchetto.size() < 4)
        return std::nullopt;
    const int32_t lunghezza = LunghezzaDichiarata(pacchetto);
    if (lunghezza <= 0)
        return QString();
    if (lunghezza > pacchetto.size())
        return std::nullopt;
    return QString::fromLatin1(pacchetto.left(lunghezza).toHex().toUpper());
}

QString Marcatore(int16_t codice)
{
    return QStringLiteral("Z%1").arg(static_cast<uint16_t>(codice), 4, 16, QLatin1Char('0')).toUpper();
}

bool PortaPassword(int16_t azione)
{
    switch (azione) {
    case 1:  // login
    case 15: // private table
    case 16: // private table entry
    case 40: // password change
    case 53: // room creation
    case 74: // tournament enrolment
        return true;
    default:
        return false;
    }
}

// The action of a client packet is its 16-bit field at bytes 6-7.
bool PacchettoConPassword(const QByteArray& pacchetto, int16_t codice)
{
    if (PortaPassword(codice))
        return true;
    if (pacchetto.size() < OffsetAzione + 2)
        return false;
    const auto* b = reinterpret_cast<const uint8_t*>(pacchetto.constData());
    return PortaPassword(static_cast<int16_t>(b[OffsetAzione] | b[OffsetAzione + 1] << 8));
}

void Traccia(QString& traccia, const QByteArray& pacchetto, int16_t codice, VoceTraccia voce)
{
    if (flgSegnalazione)
        return;
    if (voce == VoceTraccia::Marcatore) {
        traccia += Marcatore(codice);
        return;
    }
    const std::optional<QString> dump = Dump(pacchetto);
    if (!dump)
        return;
    traccia = TagliaTraccia(traccia + *dump);
}

} // namespace

void TracciaInviato(const QByteArray& pacchetto, int16_t codice, VoceTraccia voce)
{
    if (voce == VoceTraccia::Dump && PacchettoConPassword(pacchetto, codice))
        return;
    Traccia(RegistroInviati, pacchetto, codice, voce);
}

void TracciaRicevuto(const QByteArray& pacchetto, int16_t codice, VoceTraccia voce)
{
    Traccia(RegistroRicevuti, pacchetto, codice, voce);
}

QString DumpPacchetto(const QByteArray& pacchetto)
{
    return Dump(pacchetto).value_or(QString());
}

QString TagliaTraccia(const QString& traccia)
{
    if (traccia.size() <= LunghezzaTraccia)
        return traccia;
    qsizetype inizio = 0;
    while (inizio < traccia.size() && traccia.at(inizio) == QLatin1Char('Z'))
        inizio += LunghezzaMarcatore;
    inizio = std::min(inizio, traccia.size());
    // The dump's length field: its first four bytes, lowest first.
    const QByteArray campo = QByteArray::fromHex(traccia.mid(inizio, 8).toLatin1());
    if (campo.size() < 4)
        return traccia.mid(inizio);
    const int64_t caratteri = 2 * static_cast<int64_t>(LunghezzaDichiarata(campo));
    if (caratteri <= 0)
        return traccia.mid(inizio);
    return traccia.mid(static_cast<qsizetype>(std::min<int64_t>(inizio + caratteri, traccia.size())));
}

} // namespace Generale
