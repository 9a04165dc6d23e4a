// The single-instance rule of the start-up: the starting copy ends the other running copies of the
// program, and a copy whose executable is not named after the product does not run at all.
#pragma once

#include "common/Registro.h"

#include <QString>

#include <functional>

namespace ProcessRunning {

// What the start-up and the shutdown do to processes: look for the other running copies and end
// them, answer later copies that ask this one to end, and end this process once the shutdown is
// done. The stand-in is the system's own; tests, which run beside other copies of their own program
// and go on after a shutdown, register theirs.
class Processi : public Registro<Processi>
{
public:
    virtual ~Processi() = default;
    virtual void CercaCopie();
    virtual void TerminaCopie();
    virtual void AscoltaRichieste(std::function<void()> richiesta);
    // Quits the event loop, so that main returns.
    virtual void FineProcesso();
};

// Ends every other running copy of this program of this user: each is asked to log out and quit,
// and one that does not answer within a few seconds gets SIGTERM. A copy is a process of the same
// user running the same executable file; no other process is ever touched, whatever its name, so
// `nome` (the product name and ".exe") names the program only for the reader. Always false.
bool TerminaProcessi(const QString& nome);

// Starts looking for the other running copies on a thread of its own, well before TerminaProcessi
// needs them: looking touches no process. TerminaProcessi then takes what was found, and checks each
// copy again right before touching it; a copy started meanwhile is a later one and ends this one.
void CercaCopie();

// The executable's file name, without its folder.
QString NomeEseguibile();

// True when the executable's name without ".exe", in any letter case, is the product name.
bool NomeDelProdotto(const QString& nomeEseguibile);

// Starts answering later copies that ask this one to end: `richiesta` runs then.
void AscoltaRichieste(std::function<void()> richiesta);

// For tests, which run under another executable's name: the name the start-up sees.
void ImpostaNomeEseguibile(const QString& nome);

} // namespace ProcessRunning
