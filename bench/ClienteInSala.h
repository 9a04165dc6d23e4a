// The client of a benchmark, in the benchmark's own process, logged in to the demonstration server
// running in a process of its own: folders of its own so the user's settings stay as they are,
// debug.ini pointing at the server, the start-up and a member login up to the lobby.
#pragma once

#include "app/ServiziProgramma.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>

class frmBurraco;
class frmMain;

class ClienteInSala
{
public:
    // Points the user's folders into `casa`; before the application object exists. `offscreen`
    // draws nowhere even when a display is there.
    static void PreparaCartelle(const QTemporaryDir& casa, bool offscreen);

    // Starts the server (with `opzioni` on its command line), the client and its login as `utente`;
    // false, with the reason on the error output headed by `nome`, when any step does not come.
    bool Accedi(const QTemporaryDir& casa, const char* nome, const QString& utente, const QStringList& opzioni = {});
    // Ends the client and the server.
    void Chiudi();

    // The number after "--volte" on the command line, at least `minimo`; `predefinito` without one.
    static int Volte(int predefinito, int minimo);
    // The table window of table `id`, nullptr when none is open.
    static frmBurraco* Tavolo(int32_t id);
    // Unloads the window of table `id` and deletes it.
    static void ChiudiTavolo(int32_t id);

    frmMain* principale = nullptr;
    ServiziProgramma servizi;
    QProcess peer;
};
