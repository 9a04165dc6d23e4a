// Where files are: the program folder with its read-only resources, paths written with
// backslashes and matched without regard to case, and the user's own writable folders.
#pragma once

#include <QString>

namespace Percorsi {

// The program folder (the executable's folder, no trailing separator). Tests point it elsewhere.
QString CartellaProgramma();
void ImpostaCartellaProgramma(const QString& cartella);

// A path as the program writes it ("/home/u/tessimora\immagini\Pulsanti\down\chiudi.gif")
// turned into the file on disk: backslashes become slashes and each name is matched without
// regard to letter case. Names that match nothing are kept as written, so the result also
// serves to create a file that does not exist yet.
QString Risolvi(const QString& percorso);

// The first step of Risolvi: backslashes become slashes, doubled separators single. When a file
// exists under that name, Risolvi gives that name unchanged.
QString Unisci(const QString& percorso);

// The user's folders for settings ($XDG_CONFIG_HOME/Tessimora) and for downloaded and passing
// files ($XDG_CACHE_HOME/Tessimora), created on first use.
QString CartellaConfigurazione();
QString CartellaCache();

} // namespace Percorsi
