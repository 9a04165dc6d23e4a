#include "platform/IstanzaUnica.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace IstanzaUnica {

namespace {

const QByteArray Richiesta = "ESCI\n";
const QByteArray Conferma = "OK\n";

// The target of /proc/<pid>/exe (a link relative to the open folder), without the mark the system
// adds once the file has been replaced: a copy started before an update is still a copy.
QByteArray Destinazione(int cartella, const char* collegamento)
{
    char destinazione[4096];
    const ssize_t n = ::readlinkat(cartella, collegamento, destinazione, sizeof destinazione);
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof destinazione))
        return {};
    QByteArray percorso(destinazione, n);
    const QByteArray cancellato(" (deleted)");
    if (percorso.endsWith(cancellato))
        percorso.chop(cancellato.size());
    return percorso;
}

QByteArray EseguibileDi(const QByteArray& processo)
{
    return Destinazione(AT_FDCWD, QByteArray("/proc/" + processo + "/exe").constData());
}

bool DelloStessoUtente(pid_t pid)
{
    struct stat stato
    {
    };
    const QByteArray percorso = "/proc/" + QByteArray::number(pid);
    return ::stat(percorso.constData(), &stato) == 0 && stato.st_uid == ::getuid();
}

// A folder of this user's that nobody else may read, write or enter.
bool CartellaRiservata(const QString& cartella)
{
    struct stat stato
    {
    };
    return ::stat(QFile::encodeName(cartella).constData(), &stato) == 0 && S_ISDIR(stato.st_mode) &&
           stato.st_uid == ::getuid() && (stato.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// A process that has ended but not been collected by its parent still has its entry.
bool Terminato(pid_t pid)
{
    QFile stato(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stato.open(QIODevice::ReadOnly))
        return true;
    const QByteArray riga = stato.readAll();
    const qsizetype chiusa = riga.lastIndexOf(')');
    return chiusa < 0 || chiusa + 2 >= riga.size() || riga[chiusa + 2] == 'Z' || riga[chiusa + 2] == 'X';
}

bool AttendiFine(pid_t pid, int millisecondi)
{
    for (int atteso = 0;; atteso += 20) {
        if (Terminato(pid))
            return true;
        if (atteso >= millisecondi)
            return false;
        QThread::msleep(20);
    }
}

bool ChiediFine(pid_t pid, int attesaRisposta)
{
    QLocalSocket canale;
    canale.connectToServer(Canale(pid));
    if (!canale.waitForConnected(attesaRisposta))
        return false;
    canale.write(Richiesta);
    if (!canale.waitForBytesWritten(attesaRisposta))
        return false;
    QByteArray risposta;
    while (!risposta.contains('\n')) {
        if (!canale.waitForReadyRead(attesaRisposta))
            return false;
        risposta += canale.readAll();
        if (risposta.size() > 16)
            return false;
    }
    return risposta == Conferma;
}

void SegnalaFine(pid_t pid)
{
    // Checked once more right before the signal: a process id that was given to another program
    // meanwhile is left alone.
    if (CopiaViva(pid))
        ::kill(pid, SIGTERM);
}

} // namespace

QString EseguibileProprio()
{
    return QFile::decodeName(EseguibileDi("self"));
}

std::vector<pid_t> AltreCopie()
{
    std::vector<pid_t> copie;
    const QByteArray proprio = EseguibileDi("self");
    if (proprio.isEmpty())
        return copie;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return copie;
    const int cartella = ::dirfd(proc);
    const pid_t io = ::getpid();
    const uid_t utente = ::getuid();
    // Read straight from the folder, a start-up reads it for every process of the machine: the
    // numbered entries only, the owner from the entry, and the executable only of the user's own.
    while (const dirent* voce = ::readdir(proc)) {
        if (voce->d_name[0] < '1' || voce->d_name[0] > '9')
            continue;
        char* fine = nullptr;
        const long numero = std::strtol(voce->d_name, &fine, 10);
        const auto pid = static_cast<pid_t>(numero);
        if (*fine != '\0' || pid != numero || pid == io)
            continue;
        struct stat stato
        {
        };
        if (::fstatat(cartella, voce->d_name, &stato, 0) != 0 || stato.st_uid != utente)
            continue;
        const QByteArray collegamento = QByteArray(voce->d_name) + "/exe";
        if (Destinazione(cartella, collegamento.constData()) == proprio && !Terminato(pid))
            copie.push_back(pid);
    }
    ::closedir(proc);
    return copie;
}

bool CopiaViva(pid_t pid)
{
    const QByteArray proprio = EseguibileDi("self");
    return pid > 0 && pid != ::getpid() && !proprio.isEmpty() && DelloStessoUtente(pid) &&
           EseguibileDi(QByteArray::number(pid)) == proprio && !Terminato(pid);
}

void Termina(const std::vector<pid_t>& copie, int attesaRisposta, int attesaFine)
{
    constexpr int AttesaDopoSegnale = 2000;
    for (pid_t pid : copie) {
        if (!CopiaViva(pid))
            continue;
        if (ChiediFine(pid, attesaRisposta) && AttendiFine(pid, attesaFine))
            continue;
        SegnalaFine(pid);
        AttendiFine(pid, AttesaDopoSegnale);
    }
}

bool Ascolta(QObject* genitore, std::function<void()> richiesta)
{
    auto* server = new QLocalServer(genitore);
    const QString canale = Canale(::getpid());
    // A socket in a folder that only this user may enter (the user's runtime folder is one) is the
    // user's alone as it is. Elsewhere the toolkit makes it the user's: it builds it in a private
    // folder of its own and moves it in place, which takes a millisecond of the start-up.
    if (!CartellaRiservata(QFileInfo(canale).absolutePath()))
        server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left behind by an earlier process with this same id.
    QLocalServer::removeServer(canale);
    if (!server->listen(canale)) {
        delete server;
        return false;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, richiesta] {
        while (QLocalSocket* cliente = server->nextPendingConnection()) {
            QObject::connect(cliente, &QLocalSocket::disconnected, cliente, &QObject::deleteLater);
            QObject::connect(cliente, &QIODevice::readyRead, cliente, [server, cliente, richiesta] {
                if (!cliente->canReadLine()) {
                    if (cliente->bytesAvailable() > 16)
                        cliente->abort();
                    return;
                }
                if (cliente->readLine(17) != Richiesta) {
                    cliente->abort();
                    return;
                }
                cliente->write(Conferma);
                cliente->flush();
                // Not tied to the client: it may hang up before the request runs.
                QTimer::singleShot(0, server, richiesta);
            });
        }
    });
    return true;
}

QString Canale(pid_t pid)
{
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (cartella.isEmpty())
        cartella = QDir::tempPath();
    return cartella + QStringLiteral("/Tessimora-") + QString::number(pid);
}

} // namespace IstanzaUnica
