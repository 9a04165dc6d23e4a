/*
 * Runs the real client inside the test process against a scripted local server, with its folders,
 * machine data, system messages, browser and program launches redirected to the fixture. The byte
 * builders at the top produce the messages that tests expect from the client or send to it. SetUp
 * saves the program's global state, resets it and installs the redirections before the program
 * starts; TearDown closes the windows, removes the redirections and then restores what was saved.
 * In between, a test scripts the server first, starts the program or types a login, and waits by
 * turning the event loop until a condition holds. Helpers that use ASSERT only return on failure,
 * so their callers check HasFatalFailure before the next step.
 */
#include "tests/connection/AmbienteClient.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Liste.h"
#include "common/Generale_Tavoli.h"
#include "common/Impostazioni.h"
#include "common/ServiziLobby.h"
#include "common/ServiziPrincipali.h"
#include "common/StatoSessione.h"
#include "common/Versione.h"
#include "common/modGestione.h"
#include "connection/Generale_Avvio.h"
#include "connection/ProcessRunning.h"
#include "connection/frmConnessione.h"
#include "connection/frmInizializza.h"
#include "connection/frmMain.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/DatiMacchina.h"
#include "platform/Eventi.h"
#include "platform/MessaggioDiSistema.h"
#include "platform/Percorsi.h"
#include "platform/Shell.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Generale_Ricezione.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Superficie.h"
#include "ui/clsUrgenti.h"
#include "ui/colMsgBox.h"
#include "ui/frmMenu.h"
#include "ui/frmMsgBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Spaces are dropped first, so the digits can be grouped by field: "0100 0F27" gives the four
// bytes 01 00 0F 27.
QByteArray Esa(const char* cifre)
{
    return QByteArray::fromHex(QByteArray(cifre).replace(' ', ""));
}

// Text travels with a closing zero byte and no length, so an empty text is still one byte long.
QByteArray Campo(const QByteArray& testo)
{
    return testo + QByteArray(1, '\0');
}

namespace {

// Writes the lowest byte first: 9999 is 0x270F, and in two bytes it becomes 0F 27. The count must
// not exceed 4, because shifting a 32-bit value by 32 or more is undefined.
void Appendi(QByteArray& dati, uint32_t valore, int byte)
{
    for (int i = 0; i < byte; ++i)
        dati.append(static_cast<char>(valore >> (8 * i) & 0xFF));
}

} // namespace

// Counts the points that have exactly the title colour. Points blended with the background at the
// edge of a letter are left out, so the result shows that titles are drawn rather than measuring
// their area.
int PuntiTitolo(const Superficie& striscia)
{
    const QImage& immagine = striscia.Immagine();
    // The alpha byte is masked off here and on each point, so the comparison rests on red, green
    // and blue alone.
    const QRgb titoli = modGestione::ColoreTitoliARGB & 0xFFFFFF;
    int punti = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            punti += (immagine.pixel(x, y) & 0xFFFFFF) == titoli;
    return punti;
}

// The length counts the whole message, itself included: 4 for the length, 2 for the room and 2 for
// the action make the 8 added to the payload. Client(1, 9999, {}) gives the same bytes as
// Wire::Saluto.
QByteArray Client(int16_t stanza, int16_t azione, const QByteArray& payload)
{
    QByteArray m;
    Appendi(m, static_cast<uint32_t>(8 + payload.size()), 4);
    Appendi(m, static_cast<uint16_t>(stanza), 2);
    Appendi(m, static_cast<uint16_t>(azione), 2);
    return m + payload;
}

// The fixed part is 13 bytes: 4 of length, 3 constant ones, 4 for the table and 2 for the type.
// Type 1000 with table 0 and no payload gives the same bytes as Wire::Benvenuto.
QByteArray Server(int16_t tipo, const QByteArray& payload, int32_t idTavolo)
{
    QByteArray m;
    Appendi(m, static_cast<uint32_t>(13 + payload.size()), 4);
    m += Esa("00 05 07");
    Appendi(m, static_cast<uint32_t>(idTavolo), 4);
    Appendi(m, static_cast<uint16_t>(tipo), 2);
    return m + payload;
}

namespace Wire {

// The client messages here are whole, length included, as Client would build them for room 1:
// action 9999 for the hello, 85 for the room list and 7 for the logout.
const QByteArray Saluto = Esa("08000000 0100 0F27");
const QByteArray ListaStanze = Esa("08000000 0100 5500");
const QByteArray Logout = Esa("08000000 0100 0700");
const QByteArray Benvenuto = Esa("0D000000 00 05 07 00000000 E803");
// Must stay in step with the machine-id that SetUp writes: the login message is compared byte for
// byte, and this is the identifier expected in it.
const QByteArray IDMacchina = "A9993E364706816ABA3E25717850C26C9CD0D89D";

// The reply has type 9999, the same number as the hello's action, and carries three 16-bit parts.
QByteArray RispostaSaluto(int16_t major, int16_t minor, int16_t revisione)
{
    QByteArray p;
    Appendi(p, static_cast<uint16_t>(major), 2);
    Appendi(p, static_cast<uint16_t>(minor), 2);
    Appendi(p, static_cast<uint16_t>(revisione), 2);
    return Server(9999, p);
}

// Answers with the program's own version, so the start goes on to the login instead of to an
// update.
QByteArray RispostaSalutoAttuale()
{
    return RispostaSaluto(Versione::Major(), Versione::Minor(), Versione::Revisione());
}

QByteArray Stanze()
{
    // Two rooms; each: name, number, users, a reserved 16-bit value.
    return Server(149, Esa("0200") + Campo("Hall") + Esa("0100 0500 0000") + Campo("Sala 3") + Esa("0300 0100 0000"));
}

// The leading zero byte marks the login as accepted; the room, the user's type and a last byte
// follow the fixed number 42.
QByteArray LoginAccettato(int16_t stanza, uint8_t tipo)
{
    QByteArray p = Esa("00 2A000000");
    Appendi(p, static_cast<uint16_t>(stanza), 2);
    p.append(static_cast<char>(tipo));
    p.append('\x01');
    return Server(0, p);
}

// Uses the same message type as the acceptance, with the code as its whole payload. The code must
// not be 0, which is how an accepted login begins.
QByteArray LoginRifiutato(uint8_t codice)
{
    return Server(0, QByteArray(1, static_cast<char>(codice)));
}

// The three texts come in this order, each closed by a zero byte, and one more zero byte ends the
// message. The server script compares it exactly.
QByteArray Login(const QByteArray& utente, const QByteArray& password)
{
    return Client(1, 1, Campo(utente) + Campo(password) + Campo(IDMacchina) + Esa("00"));
}

QByteArray RichiestaLista(int16_t stanza, uint8_t lista)
{
    return Client(stanza, 89, QByteArray(1, static_cast<char>(lista)));
}

} // namespace Wire

namespace {

// The program keeps its state in globals that outlive a test, so this runs both before and after
// each one. A global added to the program and changed by a test belongs here too.
void AzzeraStato()
{
    using namespace Generale;
    StatoSessione::Azzera();
    flgPrimoAvvio = flgAttesaStanza = false;
    // A table asked for or being recovered at the end of a test is none of the next one's.
    flgAperturaTavolo = flgRecuperoTavoli = false;
    OraLogin = 0;
    NickUtente.clear();
    PasswordUtente.clear();
    UltimoUtente.clear();
    TipoUtente = 0;
    StanzaCorrente = 1;
    TipoStanza = 0;
    AccessoStanza = 0;
    IDUtente = 0;
    NumeroStanze = 0;
    ElencoStanze.clear();
    ContaSilenzio = 0;
    ContaByteRicevuti = 0;
    for (int16_t& parte : VersioneServer)
        parte = 0;
    AzzeraCoda();
    // SetUp's debug.ini names the local server's port, so the default is put back for whoever runs
    // next.
    PortaServer = PortaServerPredefinita;
    FaseAggiornamento = 0;
    AzzeraTavoli();
    IDMacchina.clear();
    Generale::SvuotaListe();
}

// The build's program folder, with an avatar folder and a top folder of the test's own.
void PreparaProgramma(const QString& cartella)
{
    const QDir build(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA));
    // Links avoid copying the build's data for every test. QFile::link takes the existing target
    // first and the name of the link second.
    for (const char* nome : {"testi", "suoni", "libportolano.so"})
        QFile::link(build.filePath(QLatin1String(nome)), cartella + QLatin1Char('/') + QLatin1String(nome));
    // A real folder, made before the links below, which need immagini to exist. Avatars written
    // during a test land here and not in the build.
    QDir().mkpath(cartella + QStringLiteral("/immagini/avatar"));
    const QDir immagini(build.filePath(QStringLiteral("immagini")));
    // Entries are linked one by one because a link to the whole immagini folder would bring the
    // build's avatar folder with it.
    for (const QString& nome : immagini.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (nome != QLatin1String("avatar"))
            QFile::link(immagini.filePath(nome), cartella + QStringLiteral("/immagini/") + nome);
    }
    // Copied rather than linked, so a test that overwrites it changes its own file.
    QFile::copy(immagini.filePath(QStringLiteral("avatar/default.jpg")),
                cartella + QStringLiteral("/immagini/avatar/default.jpg"));
}

// Sees every window shown, also those shown around the program's own display helpers (a closing
// box brings its owner forward by itself).
class OsservaFinestre : public QObject
{
public:
    // Keeps references to the fixture's list and counter, so it must be deleted while they exist;
    // TearDown does that.
    OsservaFinestre(QStringList& messaggi, int& login) : messaggi_(messaggi), login_(login) {}

protected:
    // Installed on the application, so it sees the events of every object in the main thread. It
    // returns false throughout, because true would keep the event from the window being watched.
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Show || Generale::flgInChiusura)
            return false;
        if (auto* box = qobject_cast<frmMsgBox*>(oggetto)) {
            // The label holds plain line feeds, while the tests write the program's texts with CR
            // LF.
            const QString testo = box->lblTesto->text().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            // The final shutdown's own closing message opens just before its flag is set.
            if (testo != DefScritte::frmMain::Attendere + QStringLiteral("\r\n") + DefScritte::frmMain::ChiusuraInCorso)
                messaggi_ << testo;
        } else if (oggetto->isWidgetType() && oggetto == frmMain::Istanza()) {
            // Counts each time the main window is shown, so a return to the login after a logout
            // adds one.
            ++login_;
        }
        return false;
    }

private:
    QStringList& messaggi_;
    int& login_;
};

// Removes files, hidden ones included, and leaves subfolders where they are.
void SvuotaCartella(const QString& cartella)
{
    QDir dir(cartella);
    for (const QString& nome : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(nome);
}

} // namespace

// The member initialisers take the snapshot, so creating the object is what saves the state. It
// must be created before the test changes anything and restored after the program's windows are
// gone.
struct AmbienteClient::StatoProgramma
{
    bool kitAttivo = FunzioniGDIp::Attivo();
    QString cartellaProgramma = Percorsi::CartellaProgramma();
    QString percorsoApp = Generale::PercorsoApp;
    QString percorsoAppCorto = Generale::PercorsoAppCorto;
    std::vector<QString> testi = Testi();
    QString lingua = DefScritte::Lingua;
    std::vector<QString> altriTesti = AltriTesti();

    // Writes the saved values back through the same pointers they were read from. It relies on the
    // table keeping its size and order between the snapshot and this call.
    void Ripristina() const
    {
        Percorsi::ImpostaCartellaProgramma(cartellaProgramma);
        Generale::PercorsoApp = percorsoApp;
        Generale::PercorsoAppCorto = percorsoAppCorto;
        for (int i = 0; i < DefScritte::NumeroVoci(); ++i)
            *DefScritte::Voci()[i].valore = testi[size_t(i)];
        DefScritte::Lingua = lingua;
        // The same function lists the pointers for saving and for restoring, so position i means
        // the same text both times.
        const std::vector<QString*> altri = AltriTestiDi();
        for (size_t i = 0; i < altri.size(); ++i)
            *altri[i] = altriTesti[i];
        // The drawing kit goes back to running or stopped, whichever it was before the test, since
        // the program may have changed that.
        if (kitAttivo)
            FunzioniGDIp::AvviaGDIp();
        else
            FunzioniGDIp::ChiudiGDIp();
    }

private:
    // Copies the values and not the pointers; the pointers would show whatever the test loaded
    // later.
    static std::vector<QString> Testi()
    {
        std::vector<QString> testi;
        for (int i = 0; i < DefScritte::NumeroVoci(); ++i)
            testi.push_back(*DefScritte::Voci()[i].valore);
        return testi;
    }

    // The texts read with the language file that are not in its table, the paths into the program
    // folder among them.
    static std::vector<QString*> AltriTestiDi()
    {
        using namespace DefScritte;
        // A text that is read with the language file but is not in the table must be added here,
        // or its value leaks into the next test. The order is free, because saving and restoring
        // both use this list.
        std::vector<QString*> altri = {&UrlScaricamenti, &TestoLogin,        &PercorsoPulsanti, &PercorsoImmagini,
                                       &PercorsoAvatar,  &TestoChatPubblica, &UrlPagine};
        for (QString& s : SuffissiSfondo)
            altri.push_back(&s);
        for (QString& s : NomiSemi)
            altri.push_back(&s);
        for (QString& s : NomiValori)
            altri.push_back(&s);
        return altri;
    }

    static std::vector<QString> AltriTesti()
    {
        std::vector<QString> valori;
        for (const QString* s : AltriTestiDi())
            valori.push_back(*s);
        return valori;
    }
};

void AmbienteClient::SetUp()
{
    // Comes first, because everything after this line changes the state being saved.
    statoPrima_ = std::make_shared<const StatoProgramma>();
    AzzeraStato();
    PreparaProgramma(programma.Percorso());
    Percorsi::ImpostaCartellaProgramma(programma.Percorso());
    macchina.Scrivi(QStringLiteral("etc/machine-id"), "abc\n");
    DatiMacchina::ImpostaRadice(macchina.Percorso());
    // The configuration and cache folders can hold files from an earlier test; old settings would
    // steer this start, and old reports would turn up in Segnalazioni.
    SvuotaCartella(Percorsi::CartellaConfigurazione());
    SvuotaCartella(Percorsi::CartellaCache());

    // This handler and the two below capture the fixture, so TearDown must remove them before it
    // is destroyed.
    MessaggioDiSistema::ImpostaGestore([this](const QString& testo, const QString&) { messaggiDiSistema << testo; });
    // Answering true tells the program that the page was opened; a test that needs a failure
    // installs its own function.
    Shell::ImpostaApertura([this](const QString& indirizzo) {
        pagineAperte << indirizzo;
        return true;
    });
    Shell::ImpostaAvvio([this](const QString& percorso) {
        programmiAvviati << percorso;
        return true;
    });
    ProcessRunning::ImpostaNomeEseguibile(QStringLiteral("Tessimora"));
    ProcessRunning::Processi::Registra(&processi);
    // Shortens the main window's times to a twentieth, so an interval of 10 seconds would take
    // half a second.
    frmMain::ImpostaScalaTempi(0.05);
    servizi.Registra();
    // Installed before the program starts, so that its first windows are recorded too.
    osservatore_ = new OsservaFinestre(messaggiAperti, loginMostrato);
    QCoreApplication::instance()->installEventFilter(osservatore_);

    // The lobby's tutorial page counts as shown, once a run: the tests that look for it clear the
    // mark, and the others would find its box among theirs a second after the lobby shows.
    frmListaUtenti::Arredi().flgTutorialMostrato = true;
    // The server must be listening before debug.ini is written, because the file needs its port.
    // If this fails, SetUp returns early and TearDown still runs.
    ASSERT_TRUE(server.Avvia());
    ScriviDebug(QStringLiteral("[Connessione]\r\nIP=127.0.0.1\r\nPorta=%1\r\n").arg(server.Porta()));
    // Opening for writing alone empties the file, so this is the whole of the settings until a
    // test appends to them.
    QFile impostazioni(Impostazioni::FileImpostazioni());
    ASSERT_TRUE(impostazioni.open(QIODevice::WriteOnly));
    impostazioni.write("[Visitatore]\r\nUtente=Ospite\r\nPassword=ospite\r\n");
}

// The order matters: the windows close while their services and redirections are still in place,
// then those are withdrawn, and the saved state is restored last.
void AmbienteClient::TearDown()
{
    ChiudiModali(false);
    // Deleting the observer also takes it off the application, so the windows that open and close
    // from here on are not recorded.
    delete osservatore_;
    osservatore_ = nullptr;
    if (frmMain* principale = frmMain::Istanza())
        principale->ChiudiSferanza0();
    frmInizializza::Scarica();
    frmConnessione::Scarica();
    // Whatever is left ends as in a final shutdown, without asking anything.
    StatoSessione::InizioChiusuraFinale();
    // Closing one window can delete others, so the list holds guarded pointers that become null
    // instead of dangling.
    QList<QPointer<QWidget>> finestre;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        finestre << finestra;
    // The names limit this to the program's own forms; other top-level widgets are left alone.
    for (const QPointer<QWidget>& finestra : finestre)
        if (finestra && finestra->objectName().startsWith(QLatin1String("frm")))
            finestra->close();
    frmMenu::ScaricaPredefinita();
    // Objects passed to deleteLater are not destroyed by processEvents here, so their deletion is
    // sent by hand. It is sent again afterwards because the events just processed can ask for more
    // deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Withdrawn after the windows are gone, so a window that is closing still finds them.
    servizi.Ritira();
    ServiziPrincipali::Registra(nullptr);
    MessaggioDiSistema::ImpostaGestore({});
    Shell::ImpostaApertura({});
    Shell::ImpostaAvvio({});
    ProcessRunning::ImpostaNomeEseguibile(QString());
    ProcessRunning::Processi::Registra(nullptr);
    frmMain::ImpostaScalaTempi(1.0);
    DatiMacchina::ImpostaRadice(QString());
    // Reset a second time because closing the windows can change these globals again.
    AzzeraStato();
    if (statoPrima_)
        statoPrima_->Ripristina();
}

// Main returns once the start is under way, and the windows appear later, as the tests turn the
// event loop through the waits below.
Generale::EsitoAvvio AmbienteClient::Avvia()
{
    return Generale::Main();
}

void AmbienteClient::AttendiLogin()
{
    ASSERT_EQ(Avvia(), Generale::EsitoAvvio::Continua);
    // A window that does not appear often means that the client sent something the script did not
    // expect, so the server's differences are printed with the failure.
    ASSERT_TRUE(AttendiFinche([] { return frmMain::Istanza() && frmMain::Istanza()->isVisible(); }))
        << server.Discrepanze().join(QLatin1Char('\n')).toStdString();
}

// The replies are scripted before the start because the client says hello and asks for the rooms
// on its own. The version in the reply equals the program's, so no update gets in the way.
void AmbienteClient::AvviaFinoAlLogin()
{
    server.Aspetta(Wire::Saluto, Wire::RispostaSalutoAttuale());
    server.Aspetta(Wire::ListaStanze, Wire::Stanze());
    AttendiLogin();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(AttendiCopione());
    // From here the keep-alive says hello on its own time, which a slow machine may put between
    // any two steps of a case: it is passed over unless a step expects it.
    server.Tollera(Wire::Saluto);
}

// The fields may already hold a remembered user, so they are emptied first. Real key events make
// the form react as it does to a user, and Return in the password field sends the login.
void AmbienteClient::Digita(const QString& utente, const QString& password)
{
    frmMain& principale = Principale();
    principale.txtUserName->clear();
    principale.txtPassword->clear();
    QTest::keyClicks(principale.txtUserName, utente);
    QTest::keyClicks(principale.txtPassword, password);
    QTest::keyClick(principale.txtPassword, Qt::Key_Return);
}

void AmbienteClient::AttendiLobby(int millisecondi)
{
    ASSERT_TRUE(AttendiFinche([this] { return lobby.Finestra() && lobby.Finestra()->isVisible(); }, millisecondi));
}

// Without copione it starts the program and types the login, and the caller must have scripted the
// server's side. With it, the whole exchange is scripted here, up to a lobby whose first refresh
// is over.
void AmbienteClient::AccediComeMembro(const AccessoLobby& accesso)
{
    if (!accesso.copione) {
        AttendiLogin();
        if (HasFatalFailure())
            return;
        Digita(QString::fromLatin1(accesso.utente), QString::fromLatin1(accesso.password));
        AttendiLobby();
        return;
    }
    // The keep-alive can repeat the hello while the script still waits for something else.
    // AvviaFinoAlLogin allows that only once its script is finished; a quiet login allows it from
    // the start.
    if (accesso.quiete)
        server.Tollera(Wire::Saluto);
    AvviaFinoAlLogin();
    if (HasFatalFailure())
        return;
    LoginMembro(accesso.utente, accesso.password);
    if (HasFatalFailure())
        return;
    AttendiLobby();
    if (HasFatalFailure())
        return;
    // Its first activation refreshes the lists: what a test reads of the link starts after that.
    AttendiFinche([this] { return QApplication::activeWindow() == lobby.Finestra(); }, 3000);
    // The results of both waits are ignored: where the window does not become active, each costs
    // up to 3 seconds but does not fail the test.
    AttendiFinche([this] { return server.Ricevuti().contains(Client(1, 42, {})); }, 3000);
    // The lobby switches the keep-alive on again each time it is activated, and refreshes its users
    // and tables lists as its refresh button does: the hello and the two list requests, in whichever
    // room the user is, are passed over wherever they come.
    for (int16_t stanza = 1; stanza <= 6; ++stanza) {
        server.Tollera(Client(stanza, 9999, {}));
        server.Tollera(Client(stanza, 43, QByteArray(1, '\x02')));
        server.Tollera(Client(stanza, 42, {}));
    }
    // Done after the lobby's first activation, which would switch the timer on again.
    if (accesso.quiete)
        Principale().tmrAggiornaLista()->stop();
    // Marks the recovery of the tables as over, as though the server had answered the request for
    // them.
    if (accesso.tavoliRisposti)
        Generale::flgRecuperoTavoli = false;
}

void AmbienteClient::AccediInQuiete()
{
    AccediComeMembro({.quiete = true, .tavoliRisposti = true});
}

// Scripts the exchange before typing, because Return sends the login at once. Acceptance into room
// 1 is followed by the requests for lists 0 and 1 and then by action 46 with the user's name, and
// the script expects them in that order.
void AmbienteClient::LoginMembro(const QByteArray& utente, const QByteArray& password)
{
    server.Aspetta(Wire::Login(utente, password), Wire::LoginAccettato(1, 2));
    server.Aspetta(Wire::RichiestaLista(1, 0));
    server.Aspetta(Wire::RichiestaLista(1, 1));
    // The program's lobby, loaded by the login, lays its room list out and asks for the information
    // of the room it shows; a test's own lobby may not.
    server.Tollera(Client(1, 86, {}));
    server.Aspetta(Client(1, 46, Campo(utente)));
    Digita(QString::fromLatin1(utente), QString::fromLatin1(password));
    ASSERT_TRUE(AttendiCopione());
    // The script can be finished before the program has marked itself as logged in, so the flag is
    // waited for separately.
    ASSERT_TRUE(AttendiFinche([] { return Generale::flgLoggato; }));
}

// A difference is reported by EXPECT, which does not stop the test, and also makes the result
// false, so callers wrap this in ASSERT_TRUE to stop there.
bool AmbienteClient::AttendiCopione(int millisecondi)
{
    const bool finito = AttendiFinche([this] { return server.CopioneFinito(); }, millisecondi);
    EXPECT_TRUE(server.Discrepanze().isEmpty()) << server.Discrepanze().join(QLatin1Char('\n')).toStdString();
    return finito && server.Discrepanze().isEmpty();
}

void AmbienteClient::Attendi(int millisecondi)
{
    Eventi::Attendi(millisecondi);
}

// Takes what the server has received so far, so the next call returns only what came later. The
// hello and the two list requests of room 1 are cut out; the same messages for another room stay
// in the result.
QByteArray AmbienteClient::Inviato(int millisecondi)
{
    Attendi(millisecondi);
    QByteArray tutto = server.PrendiRicevuti();
    for (const QByteArray& t : {Client(1, 9999, {}), Client(1, 43, QByteArray(1, '\x02')), Client(1, 42, {})})
        tutto.replace(t, {});
    return tutto;
}

// An empty queue is not enough, because a message already taken from it may still be on its way
// out; the sending flag covers that one.
bool AmbienteClient::AttendiInvii(int millisecondi)
{
    if (!AttendiFinche([] { return Generale::NumeroInCoda == 0 && !Generale::flgInvioInCorso; }, millisecondi))
        return false;
    // The last one written is read by the server on its next turn.
    Attendi(50);
    return true;
}

// The condition is tested before the first wait, so one that already holds costs nothing. With a
// limit of 30 it is tested at 0, 10, 20 and 30 and then gives up. The limit counts the waits, not
// the time the condition itself takes.
bool AmbienteClient::AttendiFinche(const std::function<bool()>& condizione, int millisecondi)
{
    // Widgets and flags raise no event of their own: they are looked at every 10 ms.
    for (int atteso = 0; !condizione(); atteso += 10) {
        if (atteso >= millisecondi)
            return false;
        Eventi::Attendi(10);
    }
    return true;
}

// Returns a reference, so a missing window cannot be reported with ASSERT; the exception ends the
// test as a failure instead.
frmMain& AmbienteClient::Principale()
{
    frmMain* principale = frmMain::Istanza();
    if (!principale)
        throw std::runtime_error("the main window is not loaded");
    return *principale;
}

// Entries still in the queue but without a window are skipped.
QStringList AmbienteClient::TestiMessaggi()
{
    QStringList testi;
    for (clsUrgenti* voce : Generale::CodaMsgBox().NewEnum())
        if (voce->Finestra)
            testi << voce->Finestra->lblTesto->text().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return testi;
}

// Returns the first box in queue order whose text contains the given one, or null. The box belongs
// to the program and can go away when closed, so look it up again rather than keeping the pointer.
frmMsgBox* AmbienteClient::Messaggio(const QString& contiene)
{
    for (clsUrgenti* voce : Generale::CodaMsgBox().NewEnum()) {
        if (!voce->Finestra)
            continue;
        const QString testo = voce->Finestra->lblTesto->text().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        if (testo.contains(contiene))
            return voce->Finestra;
    }
    return nullptr;
}

// A modal box can hold the caller in an event loop of its own, where the test's next line is not
// reached; a timer still fires there and closes it. Switching on twice keeps the one timer, and
// switching off when there is none does nothing.
void AmbienteClient::ChiudiModali(bool attivo)
{
    if (!attivo) {
        delete chiudiModali_;
        chiudiModali_ = nullptr;
        return;
    }
    if (chiudiModali_)
        return;
    chiudiModali_ = new QTimer;
    chiudiModali_->setInterval(20);
    QObject::connect(chiudiModali_, &QTimer::timeout, [] {
        for (clsUrgenti* voce : Generale::CodaMsgBox().NewEnum())
            if (voce->Finestra && voce->Finestra->isVisible() && voce->Finestra->isModal())
                voce->Finestra->close();
    });
    chiudiModali_->start();
}

// Joins the text files of the cache folder, which SetUp empties, so what is read was written
// during this test. A file that cannot be opened is skipped.
QString AmbienteClient::Segnalazioni()
{
    QString tutto;
    const QDir cache(Percorsi::CartellaCache());
    for (const QString& nome : cache.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile file(cache.filePath(nome));
        if (file.open(QIODevice::ReadOnly))
            tutto += QString::fromLatin1(file.readAll());
    }
    return tutto;
}

// Keeps the lines of the development log that contain the marker text. A log that cannot be opened
// gives an empty result, the same as a log without such lines.
QString AmbienteClient::NoteDiRipiego()
{
    QString righe;
    QFile log(Generale::FileLogSviluppo());
    if (!log.open(QIODevice::ReadOnly))
        return righe;
    // readLine keeps the line's ending, so the matching lines can be joined as they are.
    while (!log.atEnd()) {
        const QString riga = QString::fromUtf8(log.readLine());
        if (riga.contains(QStringLiteral("non ancora")))
            righe += riga;
    }
    return righe;
}

// Replaces the whole file, including the address and port that SetUp wrote. A test that calls it
// and still wants the local server must repeat the Connessione section.
void AmbienteClient::ScriviDebug(const QString& contenuto)
{
    QFile debug(Percorsi::CartellaConfigurazione() + QStringLiteral("/debug.ini"));
    ASSERT_TRUE(debug.open(QIODevice::WriteOnly));
    debug.write(contenuto.toLatin1());
}
