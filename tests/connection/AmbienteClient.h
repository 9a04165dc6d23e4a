// The world of a connection test: a program folder of its own (the build's resources, with an avatar
// folder and room for the updater of its own), debug.ini in the user's config folder pointing the
// client at a scripted game server on 127.0.0.1, a computer whose only identification is the machine
// id "abc", timers twenty times faster, and nothing that opens a page, starts a program, touches
// another process or ends this one: each is recorded instead.
#pragma once

#include "app/ServiziProgramma.h"
#include "common/ServiziLobby.h"
#include "connection/Generale_Avvio.h"
#include "connection/ProcessRunning.h"
#include "tests/peer/ServerScriptato.h"
#include "tests/support/CartellaTemporanea.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class Superficie;
class frmMain;
class frmMsgBox;

// Bytes written as hexadecimal digits, blanks allowed.
QByteArray Esa(const char* cifre);
// A text field as the wire carries it: its bytes and a 0 byte.
QByteArray Campo(const QByteArray& testo);
// A client message: length, room and action, then the payload.
QByteArray Client(int16_t stanza, int16_t azione, const QByteArray& payload = {});
// A server message: length, an unused byte, the clock at 07:05, the table id (0 for the lobby), the
// type, then the payload.
QByteArray Server(int16_t tipo, const QByteArray& payload = {}, int32_t idTavolo = 0);
// The pixels of a lobby strip painted in the titles' colour: more than a few when its title is
// written on it.
int PuntiTitolo(const Superficie& striscia);

// What the tests send and expect most.
namespace Wire {
extern const QByteArray Saluto;      // the hello for room 1
extern const QByteArray ListaStanze; // the room-list request for room 1
extern const QByteArray Logout;      // the log-out for room 1
extern const QByteArray Benvenuto;   // the server's welcome
// The machine identifier of a computer whose only identification is "abc": SHA-1 of "abc".
extern const QByteArray IDMacchina;
// The hello answer announcing a version.
QByteArray RispostaSaluto(int16_t major, int16_t minor, int16_t revisione);
// The hello answer with the client's own version.
QByteArray RispostaSalutoAttuale();
// Two rooms: "Hall" (1, 5 users) and "Sala 3" (3, 1 user).
QByteArray Stanze();
// The login accepted: user 42, the room, the kind, mail on.
QByteArray LoginAccettato(int16_t stanza, uint8_t tipo);
QByteArray LoginRifiutato(uint8_t codice);
// The login request for a user, with the machine identifier and language byte 0.
QByteArray Login(const QByteArray& utente, const QByteArray& password);
// The friend (0) or black (1) list request.
QByteArray RichiestaLista(int16_t stanza, uint8_t lista);
} // namespace Wire

// Who logs in at the lobby, and how the server answers.
struct AccessoLobby
{
    QByteArray utente = "Ludovica";
    QByteArray password = "segreta";
    // The scripted server answers: the hello and room list, then a member login of kind 2
    // accepted in the Hall with its list requests and open-tables request answered by nothing.
    // False for a server of the test's own that answers by itself: nothing is scripted, and the
    // login window and then the lobby are only waited for.
    bool copione = true;
    // The keep-alive stopped once in the lobby, a hello already on its way passed over: for a
    // test that alone drives the link.
    bool quiete = false;
    // The login's own tables, which the script never answers, taken as answered with none.
    bool tavoliRisposti = false;
};

class AmbienteClient : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The start-up sequence against the server.
    Generale::EsitoAvvio Avvia();
    // The start-up, then the login window on screen.
    void AttendiLogin();
    // The start-up, then hello and room list answered: the login window is on screen.
    void AvviaFinoAlLogin();
    // Types the nick and the password and presses Enter in the password box.
    void Digita(const QString& utente, const QString& password);
    // Waits for the lobby on screen.
    void AttendiLobby(int millisecondi = 5000);
    // From the start-up to the lobby on screen, the user logged in as `accesso` says.
    void AccediComeMembro(const AccessoLobby& accesso = {});
    // The same, for a test that alone drives the link: quiet, and the own tables taken as answered.
    void AccediInQuiete();
    // From the login window on a live link: the member login of kind 2 accepted in the Hall, its
    // list requests and open-tables request answered by nothing, and the user logged in.
    void LoginMembro(const QByteArray& utente = "Ludovica", const QByteArray& password = "segreta");

    // Lets events run until the script has played and the server has nothing more to compare.
    bool AttendiCopione(int millisecondi = 5000);
    // Lets events run for a while.
    static void Attendi(int millisecondi);
    // What reached the server so far and in the next `millisecondi` ms, taken from it, the Hall's
    // keep-alive and list refreshes left out.
    QByteArray Inviato(int millisecondi = 300);
    // Lets events run until nothing waits in the send queue and no send is in flight, so that what
    // a case has caused so far has reached the server; false on time-out.
    bool AttendiInvii(int millisecondi = 5000);
    // Lets events run until the condition holds; false on time-out.
    static bool AttendiFinche(const std::function<bool()>& condizione, int millisecondi = 5000);

    // The main window, the texts of the program's message boxes open now, and closing them.
    static frmMain& Principale();
    static QStringList TestiMessaggi();
    static frmMsgBox* Messaggio(const QString& contiene);
    // Closes every modal box as soon as it opens, for the tests that do not look at them.
    void ChiudiModali(bool attivo);

    // The reports the error reporter kept in the cache folder (no log server is set).
    static QString Segnalazioni();
    // The development log's lines of a service that answered with its stand-in: where the whole
    // program runs, every service is registered and none may come.
    static QString NoteDiRipiego();

    // The debug.ini of the user's config folder.
    void ScriviDebug(const QString& contenuto);

    // Watched from SetUp on: the text of every program message box that has opened before the final
    // shutdown (whose closing message is left out), in order, and how often the login window has
    // been shown, however briefly.
    QStringList messaggiAperti;
    int loginMostrato = 0;

    CartellaTemporanea programma;
    CartellaTemporanea macchina;
    ServerScriptato server;
    // What the program registers at start-up, and the lobby as the lower folders reach it.
    ServiziProgramma servizi;
    ServiziLobby& lobby = ServiziLobby::Attuali();
    QStringList messaggiDiSistema;
    QStringList pagineAperte;
    QStringList programmiAvviati;
    int finiProcesso = 0;
    int terminazioni = 0;
    // No other copy of the test program is looked for, ended or heard, and the end of the process
    // is only counted.
    class ProcessiContati final : public ProcessRunning::Processi
    {
    public:
        explicit ProcessiContati(AmbienteClient& ambiente) : ambiente_(ambiente) {}
        void CercaCopie() override {}
        void TerminaCopie() override { ++ambiente_.terminazioni; }
        void AscoltaRichieste(std::function<void()>) override {}
        void FineProcesso() override { ++ambiente_.finiProcesso; }

    private:
        AmbienteClient& ambiente_;
    } processi{*this};

private:
    QTimer* chiudiModali_ = nullptr;
    QObject* osservatore_ = nullptr;
    // What the start-up and the shutdown change for the whole test program, kept from before the
    // test and put back after it: the drawing kit (the shutdown ends it), the program folder and
    // the paths the start-up takes from it, the texts read from there.
    struct StatoProgramma;
    std::shared_ptr<const StatoProgramma> statoPrima_;
};
