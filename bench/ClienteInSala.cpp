/*
 * Brings a full client up inside the benchmark's process and drives it as a user would. The
 * environment is set before the application object exists; the login then starts the server,
 * writes the settings that point at it, runs the client's start-up and waits for the lobby. The
 * table methods are static and work on the client's shared table slots, so they need that login
 * first. Each step sends its request and then waits on a visible result with a ten-second limit,
 * so a stalled step ends as false instead of hanging the benchmark.
 */
#include "bench/ClienteInSala.h"

#include "cards/CaricaCarte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/ServiziTavoli.h"
#include "connection/Generale_Avvio.h"
#include "connection/ProcessRunning.h"
#include "connection/frmMain.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Eventi.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "platform/Moduli.h"
#include "platform/Percorsi.h"
#include "protocol/Generale_Ricezione.h"
#include "table/SfondoTavolo.h"
#include "table/frmBurraco.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

void ClienteInSala::PreparaCartelle(const QTemporaryDir& casa, bool offscreen)
{
    qputenv("XDG_CONFIG_HOME", casa.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", casa.filePath(QStringLiteral("cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", casa.filePath(QStringLiteral("runtime")).toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Offscreen is also the fallback when no display is set, but a platform already chosen in
    // QT_QPA_PLATFORM is then kept. With `offscreen` true that choice is overwritten.
    if (offscreen || (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(casa.filePath(QStringLiteral("runtime")));
    // A runtime folder has to be open to its owner alone, and mkpath alone would leave the mode to
    // the process's umask.
    QFile::setPermissions(casa.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::unique_ptr<QApplication> ClienteInSala::Applicazione(int& argc, char** argv, const QTemporaryDir& casa,
                                                          bool offscreen)
{
    // Qt reads the platform and the folders from the environment, so this has to come before the
    // QApplication is constructed.
    PreparaCartelle(casa, offscreen);
    auto app = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (offscreen)
        Finestre::ImpostaSchermoDiProva(QRect(0, 0, 1920, 1080), QSize(1920, 1080));
    return app;
}

bool ClienteInSala::Accedi(const QTemporaryDir& casa, const char* nome, const QString& utente,
                           const QStringList& opzioni)
{
    // Port 0 lets the system pick a free port, so benchmarks can run side by side; the port really
    // taken is read back from the server's first output line.
    peer.start(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA "/tests/peer_dimostrativo"),
               QStringList{QStringLiteral("--porta"), QStringLiteral("0")} + opzioni);
    if (!peer.waitForReadyRead(10000)) {
        std::fprintf(stderr, "%s: the demonstration server did not start\n", nome);
        return false;
    }
    // The first six characters are a label: a line of that label and 40123 leaves "40123". The
    // lines are read in the order they are printed, the port first and the avatar address second,
    // whose label is seven characters long.
    const QByteArray porta = peer.readLine().trimmed().mid(6);
    // The demonstration players' avatars come from the server's own address, never the portal's.
    while (!peer.canReadLine() && peer.waitForReadyRead(10000)) {
    }
    const QByteArray avatar = peer.readLine().trimmed().mid(7);
    QDir().mkpath(casa.filePath(QStringLiteral("config/Tessimora")));
    QFile debug(casa.filePath(QStringLiteral("config/Tessimora/debug.ini")));
    if (!debug.open(QIODevice::WriteOnly))
        return false;
    // The file has to be complete and closed before Generale::Main runs below. It is opened
    // without text mode, so the CR LF pairs are written as they stand.
    debug.write("[Connessione]\r\nIP=127.0.0.1\r\nPorta=" + porta + "\r\nUrlAvatar=" + avatar + "\r\n");
    debug.close();

    Percorsi::ImpostaCartellaProgramma(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA));
    // This process is not named after the product and must not end the user's own copy.
    ProcessRunning::ImpostaNomeEseguibile(QStringLiteral("Tessimora"));
    // Static because its address is registered and has to stay valid after this method returns.
    // With its empty methods no other copy is looked for, ended or listened to.
    static struct : ProcessRunning::Processi
    {
        void CercaCopie() override {}
        void TerminaCopie() override {}
        void AscoltaRichieste(std::function<void()>) override {}
    } soloQuesta;
    ProcessRunning::Processi::Registra(&soloQuesta);
    servizi.Registra();
    if (Generale::Main() != Generale::EsitoAvvio::Continua) {
        std::fprintf(stderr, "%s: the start-up did not complete\n", nome);
        return false;
    }
    principale = frmMain::Istanza();
    frmMain* finestra = principale;
    if (!Eventi::AttendiFinche([finestra] { return finestra->isVisible(); }, 10000)) {
        std::fprintf(stderr, "%s: no login window\n", nome);
        return false;
    }
    principale->txtUserName->setText(utente);
    // The password is the user name in lower case: "Anna" logs in with "anna".
    principale->txtPassword->setText(utente.toLower());
    principale->cmdLogin_Click();
    ServiziLobby& lobby = ServiziLobby::Attuali();
    // The window pointer is tested before its visibility, as it can still be null while the login
    // is under way.
    if (!Eventi::AttendiFinche([&lobby] { return lobby.Finestra() && lobby.Finestra()->isVisible(); }, 10000)) {
        std::fprintf(stderr, "%s: the lobby did not open\n", nome);
        return false;
    }
    return true;
}

void ClienteInSala::Chiudi()
{
    // Still null when the login failed before the main window was reached, so this can be called
    // after a failed Accedi too.
    if (principale)
        principale->ChiudiSferanza0();
    servizi.Ritira();
    peer.kill();
    // Waits for the killed process to end, so that the QProcess is not destroyed while it still
    // runs.
    peer.waitForFinished();
}

double ClienteInSala::Numero(const char* opzione, double predefinito)
{
    const QStringList argomenti = QCoreApplication::arguments();
    // The first occurrence counts. An option that stands last, with no value after it, gives the
    // default, while a value that is not a number gives 0.
    if (const qsizetype i = argomenti.indexOf(QLatin1String(opzione)); i >= 0 && i + 1 < argomenti.size())
        return argomenti[i + 1].toDouble();
    return predefinito;
}

int ClienteInSala::Volte(int predefinito, int minimo)
{
    // The fraction is dropped, and the minimum holds for the default too: "--volte 7.9" gives 7,
    // and a default of 3 with a minimum of 5 gives 5.
    return std::max(minimo, static_cast<int>(Numero("--volte", predefinito)));
}

frmBurraco* ClienteInSala::Tavolo(int32_t id)
{
    // An index at or past NumeroSlotTavoli means the table has no slot, so it is checked before it
    // indexes the array.
    const uint8_t slot = Generale::IndiceTavolo(id);
    return slot < Generale::NumeroSlotTavoli ? qobject_cast<frmBurraco*>(Generale::FinestreTavolo[slot].data())
                                             : nullptr;
}

void ClienteInSala::ChiudiTavolo(int32_t id)
{
    const uint8_t slot = Generale::IndiceTavolo(id);
    if (slot < Generale::NumeroSlotTavoli)
        ServiziTavoli::Attuali().ScaricaTavolo(slot);
    Eventi::Attendi(50);
    // A benchmark runs its waits without the main loop, which is where unloaded windows go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ClienteInSala::RiprendiLettura()
{
    StatoSessione::FineLettura();
}

bool ClienteInSala::VersoUnTavolo(const char* nome)
{
    frmListaUtenti* lobby = frmListaUtenti::Istanza();
    // The list is preferred when it is visible, then the private table's button. The casts give
    // both branches the one type the conditional needs.
    QWidget* verso = lobby && lobby->grdLista->isVisible() ? static_cast<QWidget*>(lobby->grdLista)
                     : lobby                               ? static_cast<QWidget*>(lobby->cmdVaiPrivato)
                                                           : nullptr;
    if (!verso || !verso->isVisible() || !lobby->windowHandle()) {
        std::fprintf(stderr, "%s: no table command on the lobby\n", nome);
        return false;
    }
    // The pointer comes into the window, then onto the command.
    QTest::mouseMove(lobby->windowHandle(), verso->mapTo(lobby, QPoint(10, 10)));
    QTest::mouseMove(lobby->windowHandle(), verso->mapTo(lobby, QPoint(12, 12)));
    const bool fatto = Eventi::AttendiFinche(
        [] {
            // The thread pool has to be idle as well, so that no background work still runs into
            // what is timed next.
            return MazziCarte::Preparato() && SfondoTavolo::TeloPronto() && Moduli::Caricato(Moduli::Suoni) &&
                   QThreadPool::globalInstance()->activeThreadCount() == 0;
        },
        10000);
    if (!fatto)
        std::fprintf(stderr, "%s: the first table was not made ready\n", nome);
    return fatto;
}

bool ClienteInSala::GuardaTavoli(const char* nome, const std::vector<int32_t>& ids)
{
    for (const int32_t id : ids) {
        // A table already open is skipped, so a repeated id sends no second request.
        if (Tavolo(id))
            continue;
        Generale::CreaPac(Generale::StanzaCorrente, Generale::AzioneClient::PacVaiTavolo, {id});
        if (!Eventi::AttendiFinche(
                [id] {
                    // The window is looked up afresh at every check, since it does not exist when
                    // the request leaves. A name at seat 0 shows that the table's state has
                    // arrived, not just its window.
                    const frmBurraco* t = Tavolo(id);
                    return t && t->isVisible() && t->Pronto() && !t->Aprendo() && !t->NomePosto(0).isEmpty();
                },
                10000)) {
            std::fprintf(stderr, "%s: table %d did not open\n", nome, id);
            return false;
        }
    }
    return true;
}

bool ClienteInSala::LasciaTavoli(const char* nome, const std::vector<int32_t>& ids)
{
    for (const int32_t id : ids) {
        if (frmBurraco* t = Tavolo(id))
            t->Esci();
        // Looks the table up by id and never through `t`, which may be gone after Esci. A table
        // that was not open passes at once.
        if (!Eventi::AttendiFinche([id] { return !Tavolo(id); }, 10000)) {
            std::fprintf(stderr, "%s: table %d did not close\n", nome, id);
            return false;
        }
    }
    // A benchmark runs its waits without the main loop, which is where unloaded windows go.
    Eventi::Attendi(100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

double ClienteInSala::MegabyteResidenti(bool restituisci)
{
    if (restituisci)
        malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long totali = 0;
    long residenti = 0;
    // The first two fields are total and resident size in pages: 25600 resident pages of 4096
    // bytes give 100 MB. If the file cannot be read the result is 0.
    statm >> totali >> residenti;
    return residenti * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
