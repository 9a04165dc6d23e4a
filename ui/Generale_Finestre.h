// Showing, hiding and waiting on windows, the only way the program does so: a table window that
// is being closed is never shown again, the window layer's errors are recovered from or
// reported, and a wait lets the program run on while it sleeps.
#pragma once

#include <QString>

#include <cstdint>

class QWidget;

namespace Generale {

// Shows the window, modal when `modale` is not 0 (the call then returns once it has closed),
// over `proprietario` when `conProprietario`. A window whose IDTavolo belongs to a slot being
// closed is left alone. The errors 401 and 402 close the message box's default window and are
// tried once more each; 339 tells the user a component is missing; any other error is reported,
// and for the lobby or the login window the program shuts down.
void Mostra(QWidget* finestra, bool conProprietario, int16_t modale, QWidget* proprietario);

// Hides the window with the same recovery from 401 and 402; other errors are reported.
void Nascondi(QWidget* finestra);

// Brings a window to the front (restoring it when minimised), unless a shutdown, a leave or a
// reconnection is under way, and never a table window whose slot is being closed. Errors are
// ignored.
void PortaInPrimoPiano(QWidget* finestra);

// Gives the user back the window that a closing box or result window stood over, as
// PortaInPrimoPiano does, but only while that window is on screen (minimised counts): one that was
// closed or hidden meanwhile stays so, and nothing happens for an owner that is gone.
void RiportaProprietario(QWidget* proprietario);

// Waits `millisecondi` while timers, the link and clicks go on; the wait sleeps on events either
// way, `cedi` is kept for the callers that ask for it. 0 or less returns at once. The shutdown may
// run meanwhile: the caller checks afterwards that its window still exists.
void Attendi(int32_t millisecondi, bool cedi);

// The text with "\", "{" and "}" escaped for rich text, backslashes first.
QString ProteggiRTF(const QString& testo);

// True when the screen is wider than 3:2 (1.5 itself is not wide).
bool IsSchermoPanoramico();

} // namespace Generale
