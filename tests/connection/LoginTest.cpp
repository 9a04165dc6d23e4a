// The login window's handlers, the login request with its checks and its wait for the room list,
// and the accepted login: the avatar cache, the room of the answer, the settings file and the staff
// items.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Impostazioni.h"
#include "common/clsIni.h"
#include "common/modGestione.h"
#include "connection/frmMain.h"
#include "platform/Percorsi.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Invio.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/ArchivioInMemoria.h"
#include "ui/frmMenu.h"
#include "ui/frmMsgBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace T = DefScritte::frmMain;

// The tests play both ends of a login: server.Aspetta queues a packet the client must send, with
// an optional answer, then the fields are typed or a handler is called, and AttendiCopione waits
// until the queue is used up. A packet is therefore queued before the action that sends it.
// Silence is checked by ArrivaQualcosa, which gives a stray packet a short time to arrive.
// Outcomes are read from the globals of Generale, from the message boxes and, through Chiave, from
// the settings file.
class Login : public AmbienteClient
{
protected:
    // Reads the file through a clsIni of its own, so the answer is what was saved and not what the
    // program holds in memory. The default tells a missing key from one stored empty.
    static QString Chiave(const QString& sezione, const QString& chiave)
    {
        clsIni ini;
        ini.setFilename(Impostazioni::FileImpostazioni());
        ini.setApplicationKey(sezione);
        return ini.GetValue(chiave, QStringLiteral("(assente)"));
    }
};

TEST_F(Login, ANameOfSpacesOnlyIsRefusedAndLeftEmpty)
{
    AvviaFinoAlLogin();
    Digita(QStringLiteral("   "), QStringLiteral("segreta"));
    // The name is trimmed in the box itself, so the user sees it empty, and the refusal comes
    // before anything is sent.
    EXPECT_TRUE(Principale().txtUserName->text().isEmpty());
    frmMsgBox* box = Messaggio(T::InserireDatiAccesso);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Chiusura(), -1);
    EXPECT_EQ(box->Proprietario(), &Principale());
    EXPECT_FALSE(server.ArrivaQualcosa(50));
}

TEST_F(Login, APasswordOfFortyNineCharactersGoesAndOneOfFiftyIsRefused)
{
    AvviaFinoAlLogin();
    // Fifty is the first length refused; the same text cut to 49 is then sent whole. The refusal
    // must leave the window ready for that second attempt.
    const QByteArray lunga(50, 'p');
    Digita(QStringLiteral("Ludovica"), QString::fromLatin1(lunga));
    ASSERT_NE(
        Messaggio(DefScritte::frmCreaPrivato::PasswordTroppoLunga + QStringLiteral("\r\n") + T::VerificarePassword),
        nullptr);
    EXPECT_FALSE(server.ArrivaQualcosa(50));
    server.Aspetta(Wire::Login("Ludovica", lunga.left(49)));
    Digita(QStringLiteral("Ludovica"), QString::fromLatin1(lunga.left(49)));
    ASSERT_TRUE(AttendiCopione());
}

TEST_F(Login, AClickWhileALoginIsPendingWaitsAndOneTenSecondsLaterStartsOver)
{
    // The ten seconds at a scale that leaves a loaded machine seconds to click within them.
    frmMain::ImpostaScalaTempi(0.4);
    AvviaFinoAlLogin();
    server.Aspetta(Wire::Login("Ludovica", "segreta"));
    Digita(QStringLiteral("Ludovica"), QStringLiteral("segreta"));
    ASSERT_TRUE(AttendiCopione());
    // At scale 0.4 the ten seconds last four. This wait takes two of them, so the next click falls
    // inside; the later wait adds 2.4, which puts the last click past the limit.
    Attendi(frmMain::Tempo(5000));
    Principale().cmdLogin_Click();
    EXPECT_FALSE(server.ArrivaQualcosa(50)) << "the earlier login is still awaited";
    Attendi(frmMain::Tempo(6000));
    Principale().cmdLogin_Click();
    // A new link; the rooms are known, so the login goes at once.
    ASSERT_TRUE(AttendiFinche([this] { return server.Clienti() == 2; }));
    server.Aspetta(Wire::Login("Ludovica", "segreta"), Wire::LoginAccettato(1, 2));
    ASSERT_TRUE(AttendiCopione());
}

TEST_F(Login, WithoutTheRoomListTheLoginAsksForItAndGoesAsSoonAsItArrives)
{
    // The welcome ends the handshake without rooms.
    server.Aspetta(Wire::Saluto, Wire::RispostaSalutoAttuale() + Wire::Benvenuto);
    server.Aspetta(Wire::ListaStanze);
    ASSERT_EQ(Avvia(), Generale::EsitoAvvio::Continua);
    ASSERT_TRUE(AttendiFinche([] { return Principale().isVisible(); }));
    // The room list the start-up asked for is not answered: the login asks again and waits.
    ASSERT_TRUE(AttendiCopione());
    ASSERT_EQ(Generale::NumeroStanze, 0);
    server.Aspetta(Wire::ListaStanze);
    // The list comes two scaled seconds after the request, inside the five the login waits. A
    // timer sends it because an answer given to Aspetta would leave no wait to test, and the login
    // packet may only follow it.
    QTimer::singleShot(frmMain::Tempo(2000), &server, [this] { server.Invia(Wire::Stanze()); });
    server.Aspetta(Wire::Login("Ludovica", "segreta"));
    Digita(QStringLiteral("Ludovica"), QStringLiteral("segreta"));
    ASSERT_TRUE(AttendiCopione());
    EXPECT_EQ(Generale::NumeroStanze, 2);
}

TEST_F(Login, NoRoomListWithinFiveSecondsEndsTheProgramWhenItsBoxCloses)
{
    // No answer to a room list request is queued, so the login waits its whole time and then shows
    // the box. The program is still running at that point: its end is tied to the closing of the
    // box.
    server.Aspetta(Wire::Saluto, Wire::RispostaSalutoAttuale() + Wire::Benvenuto);
    ASSERT_EQ(Avvia(), Generale::EsitoAvvio::Continua);
    ASSERT_TRUE(AttendiFinche([] { return Principale().isVisible(); }));
    Digita(QStringLiteral("Ludovica"), QStringLiteral("segreta"));
    frmMsgBox* box = Messaggio(QStringLiteral("Errore di rete. Controllare la connessione e riavviare Tessimora"));
    ASSERT_NE(box, nullptr) << TestiMessaggi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(box->Chiusura(), 10000);
    box->close();
    ASSERT_TRUE(AttendiFinche([this] { return finiProcesso == 1; }));
}

TEST_F(Login, ALinkThatCannotBeMadeEndsTheProgramWhenItsBoxCloses)
{
    AvviaFinoAlLogin();
    // The link must be dropped first, or the login would go out on the open one and the address
    // set below would never be tried.
    Principale().ChiudiSocket();
    // An address reserved for documentation: nothing answers there.
    modGestione::IPServer = QStringLiteral("192.0.2.1");
    Digita(QStringLiteral("Ludovica"), QStringLiteral("segreta"));
    frmMsgBox* box = Messaggio(T::RiconnessioneImpossibile + QStringLiteral("\r\n") + T::ServerManutenzione +
                               QStringLiteral("\r\n") + T::RiavviareManualmente);
    ASSERT_NE(box, nullptr) << TestiMessaggi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(box->Chiusura(), 5000);
}

TEST_F(Login, WhileLoggedInTheLoginButtonDoesNothing)
{
    AccediComeMembro();
    // Throws away what the login itself sent. With the list timer stopped as well, a packet that
    // arrives later can only come from the click.
    server.PrendiRicevuti();
    Principale().tmrAggiornaLista()->stop();
    Principale().cmdLogin_Click();
    EXPECT_FALSE(server.ArrivaQualcosa(50));
    EXPECT_TRUE(TestiMessaggi().isEmpty());
}

TEST_F(Login, EnterInTheNameBoxMovesToThePasswordWithoutLoggingIn)
{
    AvviaFinoAlLogin();
    Principale().activateWindow();
    Principale().txtUserName->setFocus();
    QTest::keyClicks(Principale().txtUserName, QStringLiteral("Ludovica"));
    // Key_Enter is the keypad's key, which Qt keeps apart from Key_Return.
    QTest::keyClick(Principale().txtUserName, Qt::Key_Enter);
    EXPECT_EQ(Principale().focusWidget(), Principale().txtPassword);
    EXPECT_FALSE(server.ArrivaQualcosa(50));
}

TEST_F(Login, TheGuestBoxFillsTheGuestAccountAndClearingItPutsBackTheLastMember)
{
    AvviaFinoAlLogin();
    // The name put back comes from this global, not from what the box held before the guest was
    // chosen.
    Generale::UltimoUtente = QStringLiteral("Ludovica");
    frmMain& principale = Principale();
    // Typed before the guest box is ticked, to show that clearing the box does not bring an
    // earlier password back.
    principale.txtPassword->setText(QStringLiteral("scritta"));
    principale.lblOspite_Click();
    EXPECT_EQ(principale.txtUserName->text(), QStringLiteral("Ospite"));
    EXPECT_EQ(principale.txtPassword->text(), QStringLiteral("ospite"));
    principale.lblOspite_Click();
    EXPECT_FALSE(principale.chkOspite->isChecked());
    EXPECT_EQ(principale.txtUserName->text(), QStringLiteral("Ludovica"));
    EXPECT_TRUE(principale.txtPassword->text().isEmpty());
}

TEST_F(Login, TheRememberMeBoxIsSavedAtEachChangeButNotWhileTheLoadFillsIt)
{
    // The option must be on disk before the start-up reads the settings, hence the close ahead of
    // AvviaFinoAlLogin.
    QFile impostazioni(Impostazioni::FileImpostazioni());
    ASSERT_TRUE(impostazioni.open(QIODevice::Append));
    impostazioni.write("[Opzioni]\r\nRicordami=1\r\n");
    impostazioni.close();
    AvviaFinoAlLogin();
    EXPECT_EQ(Principale().chkRememberMe->checkState(), Qt::Checked);
    // A save writes this key too. Its absence here shows that ticking the box during the load
    // saved nothing, and its presence after the click shows that a save took place.
    EXPECT_EQ(Chiave(QStringLiteral("Opzioni"), QStringLiteral("Animazioni")), QStringLiteral("(assente)"))
        << "the load wrote nothing back";
    Principale().lblRememberMe_Click();
    EXPECT_EQ(Chiave(QStringLiteral("Opzioni"), QStringLiteral("Ricordami")), QStringLiteral("0"));
    EXPECT_EQ(Chiave(QStringLiteral("Opzioni"), QStringLiteral("Animazioni")), QStringLiteral("False"));
}

TEST_F(Login, TheWindowIsDraggedByItsTopBandOnly)
{
    AvviaFinoAlLogin();
    frmMain& principale = Principale();
    struct Caso
    {
        int y;
        Qt::MouseButton pulsante;
        bool trascina;
    };
    // Row 21 is the last that drags and 22 the first that does not. The right button is tried well
    // inside the band, where only the button can be the reason for not moving.
    for (const Caso& caso :
         {Caso{21, Qt::LeftButton, true}, Caso{22, Qt::LeftButton, false}, Caso{5, Qt::RightButton, false}}) {
        SCOPED_TRACE(caso.y);
        // Taken anew for each case, since the first one leaves the window displaced.
        const QPoint prima = principale.pos();
        QTest::mousePress(&principale, caso.pulsante, {}, QPoint(300, caso.y));
        // The event names the button as held, without which a move is no drag. From the press at
        // 300 to this point there are 30 pixels across and 10 down, the shift the window must
        // repeat.
        QMouseEvent movimento(QEvent::MouseMove, QPointF(330, caso.y + 10),
                              principale.mapToGlobal(QPointF(330, caso.y + 10)), Qt::NoButton, caso.pulsante, {});
        QApplication::sendEvent(&principale, &movimento);
        QTest::mouseRelease(&principale, caso.pulsante, {}, QPoint(330, caso.y + 10));
        EXPECT_EQ(principale.pos() != prima, caso.trascina);
        if (caso.trascina) {
            EXPECT_EQ(principale.pos(), prima + QPoint(30, 10));
        }
    }
}

TEST_F(Login, TheLostPasswordLinkOpensItsPageOnTheSiteOnce)
{
    AvviaFinoAlLogin();
    // The site address of the language file followed once by the page of its key.
    const QString pagina = modGestione::UrlSito + QStringLiteral("password_dimenticata.php");
    ASSERT_FALSE(modGestione::Homepage.isEmpty());
    EXPECT_EQ(T::UrlLostPassword, pagina);
    EXPECT_EQ(Principale().lblLostPassword->toolTip(), T::UrlLostPassword);
    QTest::mouseClick(Principale().lblLostPassword, Qt::LeftButton);
    ASSERT_EQ(pagineAperte.size(), 1);
    EXPECT_EQ(pagineAperte[0], pagina);
    // An address with the site put in front twice would hold this separator twice.
    EXPECT_EQ(pagineAperte[0].count(QStringLiteral("://")), 1);
}

TEST_F(Login, TheAcceptedLoginCleansTheAvatarCacheButKeepsTheOwnAndTheDefaultPicture)
{
    // The cache of the user's folders, never the program folder.
    const QString cartella = Percorsi::CartellaCache() + QStringLiteral("/immagini/avatar/");
    ASSERT_TRUE(QDir().mkpath(cartella));
    // The own picture is named after the SHA-1 of the name in lower case, although the user logs
    // in as Ludovica.
    const QString proprio = QStringLiteral("%1.jpg").arg(Generale::CalcolaSHA1(QStringLiteral("ludovica")).toLower());
    // The limit is the midnight that begins yesterday: a file of yesterday at eight in the morning
    // stays, one from a minute before that midnight goes.
    const QDateTime ieri = QDate::currentDate().addDays(-1).startOfDay();
    struct File
    {
        QString nome;
        QDateTime data;
        bool resta;
    };
    // The two kept names appear in both cases, with dates old enough to be cleaned, so only a
    // comparison that ignores case spares all four.
    const File file[] = {
        {QStringLiteral("ieri.jpg"), ieri.addSecs(8 * 3600), true},
        {QStringLiteral("altroieri.jpg"), ieri.addSecs(-60), false},
        {QStringLiteral("vecchio.jpg"), ieri.addDays(-30), false},
        {proprio, ieri.addDays(-30), true},
        {proprio.toUpper(), ieri.addDays(-30), true},
        {QStringLiteral("default.jpg"), ieri.addDays(-30), true},
        {QStringLiteral("DEFAULT.JPG"), ieri.addDays(-30), true},
    };
    // The lambda returns nothing, as the ASSERT macros require of the function they are used in.
    auto scrivi = [](const QString& percorso, const QDateTime& data) {
        QFile scritto(percorso);
        ASSERT_TRUE(scritto.open(QIODevice::WriteOnly));
        scritto.write("x");
        // Without the flush the byte would be written at closing, after the date is set, and the
        // file would become one of today.
        scritto.flush();
        ASSERT_TRUE(scritto.setFileTime(data, QFileDevice::FileModificationTime));
    };
    for (const File& f : file)
        scrivi(cartella + f.nome, f.data);
    // An old picture beside the default one in the program folder is not the cache's to clean.
    const QString nelProgramma = programma.File(QStringLiteral("immagini/avatar/"));
    scrivi(nelProgramma + QStringLiteral("vecchio.jpg"), ieri.addDays(-30));
    // Listed after the old picture is added and sorted by name, so that equality later means
    // nothing was removed or added.
    const QStringList primaNelProgramma = QDir(nelProgramma).entryList(QDir::Files, QDir::Name);

    AccediComeMembro();
    for (const File& f : file)
        EXPECT_EQ(QFile::exists(cartella + f.nome), f.resta) << f.nome.toStdString();
    EXPECT_EQ(QDir(nelProgramma).entryList(QDir::Files, QDir::Name), primaNelProgramma);
    EXPECT_TRUE(QFile::exists(nelProgramma + QStringLiteral("default.jpg")));
}

TEST_F(Login, ALoginIntoAnotherRoomAsksForItsInformationInItsHeaderAndMovesThere)
{
    AvviaFinoAlLogin();
    // The first argument is the room, 3 here where the other tests use 1, and the second the kind
    // of account. The requests that follow carry 3 in their header, and they are queued in the
    // order in which they must come.
    server.Aspetta(Wire::Login("Ludovica", "segreta"), Wire::LoginAccettato(3, 2));
    server.Aspetta(Wire::RichiestaLista(3, 0));
    server.Aspetta(Wire::RichiestaLista(3, 1));
    server.Aspetta(Client(3, 86));
    // Moving there the lobby asks for the room's users and tables.
    server.Aspetta(Client(3, 43, QByteArray(1, '\x02')));
    server.Aspetta(Client(3, 42));
    server.Aspetta(Client(3, 46, Campo("Ludovica")));
    Digita(QStringLiteral("Ludovica"), QStringLiteral("segreta"));
    ASSERT_TRUE(AttendiCopione());
    EXPECT_EQ(Generale::StanzaCorrente, 3);
    // Still set, because the script gives no answer to the requests for the new room.
    EXPECT_TRUE(Generale::flgAttesaStanza);
}

TEST_F(Login, AMemberIsRememberedWithoutPasswordWhenRememberMeIsClear)
{
    AccediComeMembro();
    EXPECT_EQ(Chiave(QStringLiteral("Login"), QStringLiteral("Username")), QStringLiteral("Ludovica"));
    // The key is there with an empty value; a missing one would read as (assente).
    EXPECT_EQ(Chiave(QStringLiteral("Login"), QStringLiteral("Password")), QString());
    EXPECT_EQ(Generale::UltimoUtente, QStringLiteral("Ludovica"));
}

TEST_F(Login, AGuestLoginLeavesTheRememberedLoginAsItWas)
{
    QFile impostazioni(Impostazioni::FileImpostazioni());
    ASSERT_TRUE(impostazioni.open(QIODevice::Append));
    // What a member's login leaves when the password is not remembered. UltimoUtente has to come
    // from here, since the guest's login must not set it.
    impostazioni.write("[Login]\r\nUsername=Ludovica\r\nPassword=\r\n");
    impostazioni.close();
    AvviaFinoAlLogin();
    Principale().lblOspite_Click();
    server.Aspetta(Wire::Login("Ospite", "ospite"), Wire::LoginAccettato(1, 0));
    // Return in the password box sends the login, where Enter in the name box only moves on.
    QTest::keyClick(Principale().txtPassword, Qt::Key_Return);
    ASSERT_TRUE(AttendiCopione());
    // The script is used up once the server has the packet, but the client handles the answer
    // later. The flag is awaited so that the checks below see what the login left.
    ASSERT_TRUE(AttendiFinche([] { return Generale::flgLoggato; }));
    EXPECT_EQ(Chiave(QStringLiteral("Login"), QStringLiteral("Username")), QStringLiteral("Ludovica"));
    EXPECT_EQ(Generale::UltimoUtente, QStringLiteral("Ludovica"));
}

// Without a secret store a remembered password cannot be kept: the user is told once in the run, on
// screen, when a password would be stored, and not at all when nothing is to be remembered.
struct Portachiavi
{
    // Whether the secret store answers; copied to the store held in memory.
    bool risponde;
    bool ricordami;
    // Notices expected in the whole run, the same after the second login as after the first.
    int avvisi;
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* nome;
};

// WithParamInterface adds GetParam to a fixture that is already a Test, so everything of Login
// stays usable.
class PasswordRicordata : public Login, public ::testing::WithParamInterface<Portachiavi>
{
};

TEST_P(PasswordRicordata, WithoutASecretStoreTheUserIsToldOnceThatThePasswordIsNotKept)
{
    ArchivioInMemoria archivio;
    archivio.risponde = GetParam().risponde;
    if (GetParam().ricordami) {
        // The file is closed when this block ends, which writes the lines out before the client
        // starts and reads them.
        QFile impostazioni(Impostazioni::FileImpostazioni());
        ASSERT_TRUE(impostazioni.open(QIODevice::Append));
        impostazioni.write("[Opzioni]\r\nRicordami=1\r\n");
    }
    const QString avviso = QStringLiteral("la password non può essere memorizzata");
    AccediComeMembro();
    // An ASSERT that fails inside a helper leaves only that helper, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(messaggiAperti.filter(avviso).size(), GetParam().avvisi)
        << messaggiAperti.join(QLatin1Char('|')).toStdString();
    // One secret when the store answers and the password is to be remembered, as in ConArchivio;
    // none in the other two cases.
    EXPECT_EQ(archivio.segreti.size(), GetParam().risponde && GetParam().ricordami ? 1u : 0u);
    // A second login in the same run says nothing more.
    Principale().tmrAggiornaLista()->stop();
    server.Aspetta(Wire::Logout);
    Principale().GestioneLogOut();
    ASSERT_TRUE(AttendiCopione());
    // The rooms are asked for again after a logout, and the answer must be queued before the
    // second login needs it.
    server.Aspetta(Wire::ListaStanze, Wire::Stanze());
    LoginMembro();
    ASSERT_FALSE(HasFatalFailure());
    // The list of opened messages keeps growing through the run, so an unchanged count means that
    // no second notice appeared.
    EXPECT_EQ(messaggiAperti.filter(avviso).size(), GetParam().avvisi);
}

INSTANTIATE_TEST_SUITE_P(Casi, PasswordRicordata,
                         ::testing::Values(Portachiavi{false, true, 1, "SenzaArchivio"},
                                           Portachiavi{false, false, 0, "SenzaArchivioNienteDaRicordare"},
                                           Portachiavi{true, true, 0, "ConArchivio"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The parameter is the kind of account, passed on as the second value of the accepted login.
class VociStaff : public Login, public ::testing::WithParamInterface<uint8_t>
{
};

TEST_P(VociStaff, OnlyModeratorsAndStaffSeeTheModerationItems)
{
    const uint8_t tipo = GetParam();
    AvviaFinoAlLogin();
    server.Aspetta(Wire::Login("Ludovica", "segreta"), Wire::LoginAccettato(1, tipo));
    Digita(QStringLiteral("Ludovica"), QStringLiteral("segreta"));
    ASSERT_TRUE(AttendiFinche([] { return Generale::flgLoggato; }));
    // Kinds 1 to 3 see none of the nine items, kind 4 sees six of them and kind 5 sees all nine.
    const bool staff = tipo == 4 || tipo == 5;
    frmMenu& menu = frmMenu::Predefinita();
    for (QAction* voce :
         {menu.mnuToolBan, menu.mnuToolChat, menu.mnuToolChatPubblica, menu.mnuToolStealth, menu.mnuToolGreatKick,
          menu.mnuToolKick, menu.mnuToolModTipo, menu.mnuToolNoBan, menu.mnuToolNoChat}) {
        // Banning an account and changing a kind are the staff's alone.
        const bool soloStaff = voce == menu.mnuToolBan || voce == menu.mnuToolNoBan || voce == menu.mnuToolModTipo;
        // The visibility of a QAction is the item's own setting, so the menu need not be open to
        // read it.
        EXPECT_EQ(voce->isVisible(), soloStaff ? tipo == 5 : staff) << voce->objectName().toStdString();
    }
}

// The values include both sides of each limit: 3 and 4 for the shared items, 4 and 5 for those of
// the staff alone.
INSTANTIATE_TEST_SUITE_P(Tipi, VociStaff,
                         ::testing::Values(uint8_t{1}, uint8_t{2}, uint8_t{3}, uint8_t{4}, uint8_t{5}));

} // namespace
