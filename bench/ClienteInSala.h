// The client of a benchmark, in the benchmark's own process, logged in to the demonstration server
// running in a process of its own: folders of its own so the user's settings stay as they are,
// debug.ini pointing at the server, the start-up and a member login up to the lobby.
#pragma once

#include "app/ServiziProgramma.h"

#include <QApplication>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <vector>

class frmBurraco;
class frmMain;

class ClienteInSala
{
public:
    // Points the user's folders into `casa`; before the application object exists. `offscreen`
    // draws nowhere even when a display is there.
    static void PreparaCartelle(const QTemporaryDir& casa, bool offscreen);
    // The folders prepared, then the Qt application of the benchmark's process, which stays when
    // its last window closes; an `offscreen` one lays its windows out on a 1920 x 1080 screen.
    static std::unique_ptr<QApplication> Applicazione(int& argc, char** argv, const QTemporaryDir& casa,
                                                      bool offscreen);

    // Starts the server (with `opzioni` on its command line), the client and its login as `utente`;
    // false, with the reason on the error output headed by `nome`, when any step does not come.
    bool Accedi(const QTemporaryDir& casa, const char* nome, const QString& utente, const QStringList& opzioni = {});
    // Ends the client and the server.
    void Chiudi();

    // The number after `opzione` (such as "--minuti") on the command line; `predefinito` without one.
    static double Numero(const char* opzione, double predefinito);
    // The number after "--volte" on the command line, at least `minimo`; `predefinito` without one.
    static int Volte(int predefinito, int minimo);
    // The table window of table `id`, nullptr when none is open.
    static frmBurraco* Tavolo(int32_t id);
    // Unloads the window of table `id` and deletes it.
    static void ChiudiTavolo(int32_t id);
    // A message handed to the dispatcher by the benchmark leaves the reading flag up, as the link's
    // reader would clear it: until then the client reads nothing more from its link, so that only
    // the benchmark's messages reach the windows it times (the server answers a table that exists
    // only in those messages by closing it). This takes the link's reading up again.
    static void RiprendiLettura();
    // The user goes for a table as at the lobby: the pointer onto the first table command the room
    // shows (the tables list in a room of tables, the private table's button in the Hall); then
    // waits, as the user would read the lobby, until what a first table needs is made. False, with
    // the reason headed by `nome`, when it is not made.
    static bool VersoUnTavolo(const char* nome);
    // Goes to each of the demonstration server's listed tables as the lobby does (the go-to
    // request) and waits until every window is set up and shown with the table's state; false,
    // with the reason headed by `nome`, when one does not come.
    static bool GuardaTavoli(const char* nome, const std::vector<int32_t>& ids);
    // Leaves each table as its leave button does and waits until its window is gone.
    static bool LasciaTavoli(const char* nome, const std::vector<int32_t>& ids);
    // Resident memory now, in MB, after the allocator hands back what it holds freed.
    static double MegabyteResidenti(bool restituisci = true);

    frmMain* principale = nullptr;
    ServiziProgramma servizi;
    QProcess peer;
};
