// The program's own messages: the ordinary box queue and the urgent notices, and bringing a
// window to the front.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;
class colMsgBox;
class colUrgenti;

namespace Generale {

// The two queues, made on first use and kept for the whole run.
colMsgBox& CodaMsgBox();
colUrgenti& CodaUrgenti();

// Shows `testo` in a new box over `proprietario` and returns the box's key ("" when it could
// not be made). `modo` true: modal, the call returns once the box has closed. `conTimer`: the
// box comes forward every second while it is the first such box. `chiudendo` -1: a plain
// message; 0 or more: the program shuts down when the box closes; above 0 the box also closes
// itself after that many milliseconds. `Buttons` 16 leaves out the OK button. A box that would
// hide another box on screen, or be hidden by it, opens a step right and down from it.
QString MostraMessaggio(const QString& testo, QWidget* proprietario, bool modo, bool conTimer, int32_t chiudendo,
                        int32_t Buttons);
// The same for a message that the server caused: a plain one asked for while 20 boxes are open
// waits for one of them to close (colMsgBox::Add), so a burst from the server opens no more.
QString MostraMessaggioDalServer(const QString& testo, QWidget* proprietario, bool modo, bool conTimer,
                                 int32_t chiudendo, int32_t Buttons);

// Drops box `numero` from the ordinary queue; a number not there is ignored.
void RimuoviMessaggio(int64_t numero);

// Shows a notice of `mittente` in the urgent queue, headed by who sends it ("server" none,
// "server_1" the staff, anyone else by name), near the left of the screen; it comes forward
// every 1 s (`modo`) or 5 s while it is the oldest notice open and closes only by its OK. Past
// 20 open notices a further one waits for one of them to close.
// `tipo`, `posiziona`, `condividi` and `datiFacebook` change nothing.
void MostraAvvisoUrgente(const QString& mittente, const QString& testo, bool modo, uint8_t tipo = 5,
                         bool posiziona = false, bool condividi = false, const QStringList& datiFacebook = {});

// Drops notice `numero` from the urgent queue; a number not there is ignored.
void RimuoviUrgente(int64_t numero);

} // namespace Generale
