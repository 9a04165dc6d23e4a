// The receive side of the game protocol: the field readers that walk a server message with a
// cursor, and the dispatcher LeggiPac, which reads the header of one whole message, traces it,
// filters it by its table slot and hands its fields to the window that owns it.
#pragma once

#include "common/StatoSessione.h"

#include <QByteArray>
#include <QString>
#include <QTime>

#include <cstdint>

class FinestraTavolo;
class QWidget;

namespace Generale {

// Keep-alive ticks without server data; every message sets it to 0.
extern int16_t ContaSilenzio;
// Hours and minutes of the server clock in the header of the last message.
extern QTime OraServer;
// The table id of the message being dispatched; 0 when no dispatch runs.
extern int32_t IDTavoloPacchetto;
// Major, minor and revision of the client version that the last hello answer announced; all 0
// until one arrives.
extern int16_t VersioneServer[3];
// Bytes of the messages received, modulo 2^20.
extern int32_t ContaByteRicevuti;

// The field at the cursor, which then stands behind it: a byte, a 16- or a 32-bit integer (least
// significant byte first), a text up to its 0 byte (one Windows-1252 character per byte; the
// cursor then stands behind the 0 byte). A field that does not lie wholly inside the message, and
// a text without its 0 byte, are the index error 9, raised with the reader's name in its source;
// the cursor is then left where it was.
uint8_t LeggiByte(const QByteArray& messaggio, int32_t& cursore);
int16_t LeggiInt(const QByteArray& messaggio, int32_t& cursore);
int32_t LeggiLong(const QByteArray& messaggio, int32_t& cursore);
QString LeggiStringa(const QByteArray& messaggio, int32_t& cursore);

// Reads, traces and dispatches one whole server message (header included, its length field equal
// to its size). An error that the dispatch does not ignore is raised to the caller with
// "_LeggiPac" and the type in its source and the message's first 1001 bytes in its description.
void LeggiPac(const QByteArray& messaggio);

// The server ends the session: the reason is shown, modal, then the user leaves the portal.
// "server" (any case) means maintenance, any other text names who sent the user away.
void UscitaForzata(const QString& testo);

} // namespace Generale

namespace Protocollo {

// Every server message begins with this header: its length (4 bytes), the server clock (3), the
// table id (4) and the type (2). The payload begins behind it.
inline constexpr int32_t LunghezzaTestata = 13;

// The message types that the framing lets through: 0 to 92, 102 to 137, 147 to 151, 158 to 162,
// 164, 165, 200, 201, 1000, 9999 and -4096.
bool TipoConosciuto(int16_t tipo);

// LeggiStringa into `testo`, whose buffer is reused when it is large enough and not shared.
void LeggiStringaIn(const QByteArray& messaggio, int32_t& cursore, QString& testo);

// The whole table asked of the server again (action 2): the window waits for it, its refresh
// pending until the table state has rebuilt it. For cards out of step with the server's
// (`fuoriPasso`) the user is told so too, over `proprietario`.
void ChiediTavoloDaCapo(FinestraTavolo& finestra, int32_t idTavolo, bool fuoriPasso = false,
                        QWidget* proprietario = nullptr);

} // namespace Protocollo
