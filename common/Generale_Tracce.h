// The two running records of the traffic with the game server, appended to every error report:
// the sent-packet and the received-packet trace. Each holds markers ("Z" and the message code in
// four hexadecimal digits) written when a message is first dealt with, and hexadecimal dumps of
// whole packets written when it has been sent or handled, kept to about 10,240 characters.
#pragma once

#include "common/Generale_Invio.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace Generale {

extern QString RegistroInviati;
extern QString RegistroRicevuti;

// Beyond this length a trace loses its oldest packet each time a dump is appended.
inline constexpr qsizetype LunghezzaTraccia = 10240;

enum class VoceTraccia { Marcatore, Dump };

// Appends a marker of `azione`, or the dump of `pacchetto`, to the sent trace. No dump is ever
// kept of a packet that carries a password (the login, the private tables, the password change,
// the room creation, the tournament enrolment), whatever code it is given as. Nothing changes
// while an error report runs, and a failure leaves the trace as it was.
void TracciaInviato(const QByteArray& pacchetto, AzioneClient azione, VoceTraccia voce);
// The same for the received trace.
void TracciaRicevuto(const QByteArray& pacchetto, int16_t codice, VoceTraccia voce);

// The packet's bytes as two upper-case hexadecimal digits each, as many as its own little-endian
// length field at bytes 0-3 says: empty for a length of 0 or less, or for a packet shorter than it.
QString DumpPacchetto(const QByteArray& pacchetto);

// The trace without its oldest packet (the markers at its front and the dump after them) when it
// is longer than LunghezzaTraccia; unchanged otherwise.
QString TagliaTraccia(const QString& traccia);

} // namespace Generale
