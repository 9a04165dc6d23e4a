/*
 * Counts through inotify how one file is replaced or written, and makes child processes in known
 * states: collected, running, or ended but still a zombie. A pid from these children and the start
 * time read from /proc are the parts from which Temporaneo builds a temporary file's name. The
 * start time has to be read before the child is collected, since its /proc entry goes away then.
 */
#include "tests/support/SalvataggiOsservati.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

OsservaFile::OsservaFile(const QString& percorso) : nome_(QFile::encodeName(QFileInfo(percorso).fileName()))
{
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The folder is watched, not the file: a rename over the file brings in a new inode, and a
    // watch on the old one would miss what follows.
    if (fd_ >= 0)
        ::inotify_add_watch(fd_, QFile::encodeName(QFileInfo(percorso).absolutePath()).constData(),
                            IN_MOVED_TO | IN_MODIFY | IN_CREATE);
}

OsservaFile::~OsservaFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

OsservaFile::Conto OsservaFile::Leggi()
{
    Conto conto;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n;) {
            const auto* evento = reinterpret_cast<const inotify_event*>(buffer + i);
            // Records vary in length: a fixed header, then len bytes of null-padded name.
            i += static_cast<ssize_t>(sizeof(inotify_event) + evento->len);
            if (evento->len == 0 || nome_ != evento->name)
                continue;
            if (evento->mask & IN_MOVED_TO)
                ++conto.sostituzioni;
            if (evento->mask & (IN_MODIFY | IN_CREATE))
                ++conto.scritture;
        }
    }
    return conto;
}

pid_t ProcessoFinito()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

ProcessoInAttesa::ProcessoInAttesa()
{
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0)
        return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(tubo[1]);
        char c;
        // The read blocks until Termina closes the parent's write end, then returns 0 at end of
        // file. The child has closed its own copy of that end, which would otherwise keep the pipe
        // open for good.
        while (::read(tubo[0], &c, 1) < 0 && errno == EINTR) {
        }
        ::_exit(0);
    }
    ::close(tubo[0]);
    scrittura_ = tubo[1];
}

ProcessoInAttesa::~ProcessoInAttesa()
{
    Termina();
    Raccogli();
}

void ProcessoInAttesa::Termina()
{
    if (scrittura_ < 0)
        return;
    ::close(scrittura_);
    // Makes a second call, such as the destructor's after an explicit one, return at once.
    scrittura_ = -1;
    // Ended once its state says so; it is not collected here.
    siginfo_t info{};
    ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT);
}

void ProcessoInAttesa::Raccogli()
{
    if (pid_ <= 0)
        return;
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

std::optional<qulonglong> AvvioDi(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray riga = file.readAll();
    // The command name stands in parentheses and may itself hold spaces or parentheses, so fields
    // are split only after the last one. Index 0 is then field 3, the state, and index 19 is field
    // 22, the start time.
    const QList<QByteArray> campi = riga.mid(riga.lastIndexOf(')') + 2).split(' ');
    if (campi.size() < 20)
        return std::nullopt;
    return campi[19].toULongLong();
}

QString Temporaneo(const QString& file, pid_t pid, qulonglong avvio, int numero)
{
    return QStringLiteral("%1.tmp-%2-%3-%4").arg(file).arg(pid).arg(avvio).arg(numero);
}
