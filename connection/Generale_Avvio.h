// The program's start-up sequence: the drawing kit, the theme and the texts, the game server's
// address (with the override of "debug.ini"), the start-up window, the single-instance rule, the
// start-up text files, the main and lobby windows, the first hello and the connection timers.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace Generale {

// The game server's TCP port: 50000, the value of "debug.ini", or the alternative port after a
// refused connection.
extern int32_t PortaServer;
// The finest step of the system's timers in milliseconds, -1 when unknown.
extern int32_t RisoluzioneTimer;
// The program folder as the error reporter names its log's folder (the same as PercorsoApp: the
// system has no short form of a path).
extern QString PercorsoAppCorto;

// The game server's built-in address, and the address on the local network that "debug.ini"
// points to when it names none.
inline constexpr char IndirizzoServerPredefinito[] = "gioco.sferanza.it";
inline constexpr char IndirizzoReteLocalePredefinito[] = "192.168.1.2";
inline constexpr int32_t PortaServerPredefinita = 50000;
inline constexpr int32_t PortaDebugPredefinita = 50010;

// The server's address and port.
struct Connessione
{
    QString IP;
    int32_t Porta = PortaServerPredefinita;
    // The base address of the avatar downloads when a debug file names one (key "UrlAvatar"),
    // with its closing "/"; empty for the portal's own.
    QString UrlAvatar;
};

// "debug.ini" in the program folder, then in the user's config folder: those that exist.
QStringList FileDebug();
// What the debug files give, section "Connessione", keys "IP" and "Porta": without any file the
// built-in address and port 50000; with one, the local-network address and port 50010 unless the
// files name others, a later file's keys over an earlier one's. The port is the leading number of
// its text, rounded half to even (0 for none).
Connessione LeggiConnessione(const QStringList& file);

// Sets PercorsoAppCorto from PercorsoApp.
void LeggiPercorsoBreve();

// How the start-up ended: the program runs on its events, or ends at once.
enum class EsitoAvvio { Continua, Termina };

// The start-up sequence. A failure shows a system message with the statement and the step reached
// and ends the program (Termina); so does an executable not named after the product.
EsitoAvvio Main();

} // namespace Generale
