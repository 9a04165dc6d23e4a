// The shell: web pages open in the user's browser, and a program is started on its own. Only http
// and https addresses that name a host reach the browser; anything else is refused.
#pragma once

#include <QString>

#include <functional>

namespace Shell {

// True when the address is http or https (any letter case) and names a host.
bool IndirizzoWeb(const QString& indirizzo);

// Opens the address in the default browser; false when it is not a web address or the desktop
// could not open it.
bool ApriPagina(const QString& indirizzo);

// Starts the program detached from this one, with no arguments; false when it could not start.
bool AvviaProgramma(const QString& percorso);

// Replace the two actions, for a program that must not open or start anything (tests); an empty
// function restores the real one.
void ImpostaApertura(std::function<bool(const QString& indirizzo)> apertura);
void ImpostaAvvio(std::function<bool(const QString& percorso)> avvio);

} // namespace Shell
