// The single-instance rule of the start-up: the starting copy ends the other running copies of the
// program, and a copy whose executable is not named after the product does not run at all.
#pragma once

#include <QString>

#include <functional>

namespace ProcessRunning {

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

// For tests, which run under another executable's name and beside other copies of their own
// program: the name the start-up sees, and what ending the other copies does.
void ImpostaNomeEseguibile(const QString& nome);
void ImpostaTerminazione(std::function<void()> terminazione);

} // namespace ProcessRunning
