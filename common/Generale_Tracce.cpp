#include "common/Generale_Tracce.h"

#include "common/Generale_Errori.h"

#include <algorithm>

namespace Generale {

QString RegistroInviati;
QString RegistroRicevuti;

namespace {

constexpr qsizetype LunghezzaMarcatore = 5;
constexpr qsizetype OffsetAzione = 6;
// Room for a trace over its limit by one large packet, so that appending and trimming reuse one
// buffer instead of allocating for each packet.
constexpr qsizetype CapacitaIniziale = 4 * LunghezzaTraccia;
constexpr char16_t CifreEsa[] = u"0123456789ABCDEF";

int32_t LunghezzaDichiarata(const QByteArray& pacchetto)
{
    const auto* b = reinterpret_cast<const uint8_t*>(pacchetto.constData());
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}

// How many bytes a dump holds: -1 when the packet is shorter than its length field (or than the
// field itself), 0 for a length of 0 or less.
int32_t ByteDaScrivere(const QByteArray& pacchetto)
{
    if (pacchetto.size() < 4)
        return -1;
    const int32_t lunghezza = LunghezzaDichiarata(pacchetto);
    if (lunghezza <= 0)
        return 0;
    if (lunghezza > pacchetto.size())
        return -1;
    return lunghezza;
}

// Appends the dump of the first `quanti` bytes, a block at a time: appending keeps the trace's own
// buffer, which it slides back over the space a trim freed at its front.
void AccodaDump(QString& traccia, const QByteArray& pacchetto, int32_t quanti)
{
    constexpr int32_t ByteBlocco = 256;
    char16_t blocco[2 * ByteBlocco];
    const auto* b = reinterpret_cast<const uint8_t*>(pacchetto.constData());
    for (int32_t inizio = 0; inizio < quanti; inizio += ByteBlocco) {
        const int32_t fine = std::min(quanti, inizio + ByteBlocco);
        qsizetype n = 0;
        for (int32_t i = inizio; i < fine; ++i) {
            blocco[n++] = CifreEsa[b[i] >> 4];
            blocco[n++] = CifreEsa[b[i] & 0x0F];
        }
        traccia.append(reinterpret_cast<const QChar*>(blocco), n);
    }
}

void AccodaMarcatore(QString& traccia, int16_t codice)
{
    const auto c = static_cast<uint16_t>(codice);
    const char16_t marcatore[LunghezzaMarcatore] = {u'Z', CifreEsa[c >> 12], CifreEsa[(c >> 8) & 0x0F],
                                                    CifreEsa[(c >> 4) & 0x0F], CifreEsa[c & 0x0F]};
    traccia.append(reinterpret_cast<const QChar*>(marcatore), LunghezzaMarcatore);
}

int CifraEsa(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// How many characters the trim rule takes off the front of the trace: none while it is within
// the limit, else the markers at its front and the dump after them.
qsizetype DaTagliare(const QString& traccia)
{
    if (traccia.size() <= LunghezzaTraccia)
        return 0;
    qsizetype inizio = 0;
    while (inizio < traccia.size() && traccia.at(inizio) == QLatin1Char('Z'))
        inizio += LunghezzaMarcatore;
    inizio = std::min(inizio, traccia.size());
    // The dump's length field: its first four bytes, lowest first.
    if (traccia.size() - inizio < 8)
        return inizio;
    uint32_t campo = 0;
    for (int i = 0; i < 4; ++i) {
        const int alta = CifraEsa(traccia.at(inizio + 2 * i));
        const int bassa = CifraEsa(traccia.at(inizio + 2 * i + 1));
        if (alta < 0 || bassa < 0)
            return inizio;
        campo |= static_cast<uint32_t>(alta << 4 | bassa) << (8 * i);
    }
    const int64_t caratteri = 2 * static_cast<int64_t>(static_cast<int32_t>(campo));
    if (caratteri <= 0)
        return inizio;
    return static_cast<qsizetype>(std::min<int64_t>(inizio + caratteri, traccia.size()));
}

bool PortaPassword(AzioneClient azione)
{
    switch (azione) {
    case AzioneClient::PacLogin:
    case AzioneClient::PacCreaTavoloPrivato:
    case AzioneClient::PacEntraTavoloPrivato:
    case AzioneClient::PacCambiaPassword:
    case AzioneClient::PacCreaStanza:
    case AzioneClient::PacIscrizioneTorneo:
        return true;
    default:
        return false;
    }
}

// The action of a client packet is its 16-bit field at bytes 6-7.
bool PacchettoConPassword(const QByteArray& pacchetto, AzioneClient azione)
{
    if (PortaPassword(azione))
        return true;
    if (pacchetto.size() < OffsetAzione + 2)
        return false;
    const auto* b = reinterpret_cast<const uint8_t*>(pacchetto.constData());
    return PortaPassword(static_cast<AzioneClient>(static_cast<int16_t>(b[OffsetAzione] | b[OffsetAzione + 1] << 8)));
}

void Traccia(QString& traccia, const QByteArray& pacchetto, int16_t codice, VoceTraccia voce)
{
    if (flgSegnalazione)
        return;
    if (traccia.capacity() < CapacitaIniziale)
        traccia.reserve(CapacitaIniziale);
    if (voce == VoceTraccia::Marcatore) {
        AccodaMarcatore(traccia, codice);
        return;
    }
    const int32_t quanti = ByteDaScrivere(pacchetto);
    if (quanti < 0)
        return;
    AccodaDump(traccia, pacchetto, quanti);
    if (const qsizetype taglio = DaTagliare(traccia))
        traccia.remove(0, taglio);
}

} // namespace

void TracciaInviato(const QByteArray& pacchetto, AzioneClient azione, VoceTraccia voce)
{
    if (voce == VoceTraccia::Dump && PacchettoConPassword(pacchetto, azione))
        return;
    Traccia(RegistroInviati, pacchetto, CodiceAzione(azione), voce);
}

void TracciaRicevuto(const QByteArray& pacchetto, int16_t codice, VoceTraccia voce)
{
    Traccia(RegistroRicevuti, pacchetto, codice, voce);
}

QString DumpPacchetto(const QByteArray& pacchetto)
{
    QString dump;
    const int32_t quanti = ByteDaScrivere(pacchetto);
    if (quanti > 0)
        AccodaDump(dump, pacchetto, quanti);
    return dump;
}

QString TagliaTraccia(const QString& traccia)
{
    return traccia.mid(DaTagliare(traccia));
}

} // namespace Generale
