// Watching how a file is saved: how many times the system saw it replaced or written, and the
// processes whose leftovers a start-up must tell apart (one that has ended, one still running).
#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>

// What the system reports of one file of a folder from the watcher's making on.
class OsservaFile
{
public:
    explicit OsservaFile(const QString& percorso);
    ~OsservaFile();
    OsservaFile(const OsservaFile&) = delete;
    OsservaFile& operator=(const OsservaFile&) = delete;

    struct Conto
    {
        int sostituzioni = 0; // another file renamed over it
        int scritture = 0;    // written where it is, or created in place
    };
    // What happened since the last call; the events of a call that has returned are all there.
    Conto Leggi();

private:
    int fd_ = -1;
    QByteArray nome_;
};

// The id of a process that was started, ended and was collected.
pid_t ProcessoFinito();

// A process that runs until it is told to end; then it stays a zombie until Raccogli.
class ProcessoInAttesa
{
public:
    ProcessoInAttesa();
    ~ProcessoInAttesa();
    pid_t Pid() const { return pid_; }
    // Lets it end, not collected yet.
    void Termina();
    void Raccogli();

private:
    pid_t pid_ = -1;
    int scrittura_ = -1;
};

// When the process started, as the system counts it, read here on its own.
std::optional<qulonglong> AvvioDi(pid_t pid);

// The name a save of `file` by that process gives its temporary file.
QString Temporaneo(const QString& file, pid_t pid, qulonglong avvio, int numero);
