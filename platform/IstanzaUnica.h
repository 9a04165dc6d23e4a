// One running copy per user: a starting copy finds the other running processes of the same user
// whose executable is the same file, asks each over its local socket to end, and sends SIGTERM to
// those that neither answer nor end in time. Processes of other users or of other programs are
// never touched: each one is checked again right before any signal.
#pragma once

#include <QString>

#include <functional>
#include <sys/types.h>
#include <vector>

class QObject;

namespace IstanzaUnica {

// The executable of this process as the system names it ("" when the system does not say).
QString EseguibileProprio();

// The other processes of this user whose executable is this process's executable.
std::vector<pid_t> AltreCopie();

// True while `pid` is a live process of this user running this process's executable.
bool CopiaViva(pid_t pid);

// Asks each copy to end and waits for it: a copy that does not acknowledge within `attesaRisposta`
// milliseconds, or has not ended `attesaFine` milliseconds after acknowledging, gets SIGTERM, and
// is waited for a little longer. Returns once every copy has ended or been given up on.
void Termina(const std::vector<pid_t>& copie, int attesaRisposta, int attesaFine);

// Listens for the requests of later copies; `richiesta` runs from the event loop when one asks this
// copy to end. The listening lives as long as `genitore`. False when it cannot listen.
bool Ascolta(QObject* genitore, std::function<void()> richiesta);

// Where the copy with this process id listens.
QString Canale(pid_t pid);

} // namespace IstanzaUnica
