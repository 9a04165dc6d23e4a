// The start-up sequence: the server's address from debug.ini, the single-instance rule and the own
// name, the failure message, a shutdown requested before the main window loads, and the server that
// never answers the first hello.
#include "common/ControlloFTP.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Impostazioni.h"
#include "connection/Generale_Avvio.h"
#include "connection/ProcessRunning.h"
#include "connection/frmInizializza.h"
#include "connection/frmMain.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Percorsi.h"
#include "protocol/Generale_Invio.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/SalvataggiOsservati.h"
#include "ui/frmMsgBox.h"

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QRegion>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// One row of the table below: the debug files' contents and the address and port they must give.
// `nome` also becomes the last part of the test's name, so it has to be unique and made only of
// letters, digits or underscores.
struct CasoDebug
{
    const char* nome;
    // In reading order, one entry for each file. An empty list stands for no debug file at all,
    // which is a different case from a file without the wanted keys.
    std::vector<QByteArray> file;
    const char* ip;
    int32_t porta;
};

class LetturaDebug : public ::testing::TestWithParam<CasoDebug>
{
protected:
    CartellaTemporanea cartella;
};

// Writes the contents as debug0.ini, debug1.ini and so on, and passes the paths in that same
// order. The order is part of the case, because a later file overrides an earlier one.
TEST_P(LetturaDebug, TheServerAddressAndPortFollowTheDebugFiles)
{
    QStringList file;
    for (size_t i = 0; i < GetParam().file.size(); ++i)
        file << cartella.Scrivi(QStringLiteral("debug%1.ini").arg(i), GetParam().file[i]);
    const Generale::Connessione c = Generale::LeggiConnessione(file);
    EXPECT_EQ(c.IP, QString::fromLatin1(GetParam().ip));
    EXPECT_EQ(c.Porta, GetParam().porta);
}

// With no file the public defaults hold, while the mere presence of a file switches to the local
// network address and port 50010, even if it lacks the section. Halves round to the even number:
// 50001.5 and 50002.5 both give 50002. Text without a leading number and a port above 65535 give
// 0, while 50123xyz gives 50123. The second file replaces key by key: its port 5000 wins, yet the
// IP of the first stays. Section and key names match in any case.
INSTANTIATE_TEST_SUITE_P(
    Casi, LetturaDebug,
    ::testing::Values(
        CasoDebug{"NessunFile", {}, Generale::IndirizzoServerPredefinito, 50000},
        CasoDebug{"FileSenzaChiavi", {"[Altro]\r\nIP=1.2.3.4\r\n"}, Generale::IndirizzoReteLocalePredefinito, 50010},
        CasoDebug{"SoloIP", {"[Connessione]\r\nIP= 10.0.0.7 \r\n"}, "10.0.0.7", 50010},
        CasoDebug{"MezzoSopraDispari",
                  {"[Connessione]\r\nPorta=50001.5\r\n"},
                  Generale::IndirizzoReteLocalePredefinito,
                  50002},
        CasoDebug{
            "MezzoSopraPari", {"[Connessione]\r\nPorta=50002.5\r\n"}, Generale::IndirizzoReteLocalePredefinito, 50002},
        CasoDebug{"Lettere", {"[Connessione]\r\nPorta=abc\r\n"}, Generale::IndirizzoReteLocalePredefinito, 0},
        CasoDebug{"Vuota", {"[connessione]\r\nporta=\r\n"}, Generale::IndirizzoReteLocalePredefinito, 0},
        CasoDebug{
            "NumeroIniziale", {"[Connessione]\r\nPorta=50123xyz\r\n"}, Generale::IndirizzoReteLocalePredefinito, 50123},
        CasoDebug{"OltreLeporte", {"[Connessione]\r\nPorta=70000\r\n"}, Generale::IndirizzoReteLocalePredefinito, 0},
        CasoDebug{"IlSecondoFileVinceSulleSueChiavi",
                  {"[Connessione]\r\nIP=1.1.1.1\r\nPorta=4000\r\n", "[Connessione]\r\nPorta=5000\r\n"},
                  "1.1.1.1",
                  5000}),
    [](const auto& info) { return std::string(info.param.nome); });

// The address is empty unless a file names it. Blanks around the value are dropped and a closing
// slash is added only where it is missing, so an address that already ends with one is not given a
// second. With two files the later one wins.
TEST(LetturaDebugAvatar, ADebugFileMayNameTheAvatarAddressWhichEndsWithItsSeparator)
{
    CartellaTemporanea cartella;
    const struct
    {
        std::vector<QByteArray> file;
        const char* atteso;
    } casi[] = {
        {{}, ""},
        {{"[Connessione]\r\nIP=127.0.0.1\r\n"}, ""},
        {{"[Connessione]\r\nUrlAvatar=http://127.0.0.1:8080/avatar/\r\n"}, "http://127.0.0.1:8080/avatar/"},
        {{"[Connessione]\r\nUrlAvatar= http://127.0.0.1:8080/a \r\n"}, "http://127.0.0.1:8080/a/"},
        {{"[Connessione]\r\nUrlAvatar=http://uno/\r\n", "[Connessione]\r\nUrlAvatar=http://due/\r\n"}, "http://due/"},
    };
    for (const auto& c : casi) {
        // Built afresh for each case: the folder is shared, so a file written for an earlier case
        // may still be there, but only the listed ones are read.
        QStringList file;
        for (size_t i = 0; i < c.file.size(); ++i)
            file << cartella.Scrivi(QStringLiteral("debug%1.ini").arg(i), c.file[i]);
        EXPECT_EQ(Generale::LeggiConnessione(file).UrlAvatar, QString::fromLatin1(c.atteso)) << c.atteso;
    }
}

// The order matters to whoever reads the list: since later files override earlier ones, the user's
// file prevails over the one in the program folder.
TEST(FileDebugTest, TheProgramFolderComesBeforeTheUsersConfigFolder)
{
    CartellaTemporanea programma;
    Percorsi::ImpostaCartellaProgramma(programma.Percorso());
    const QString utente = Percorsi::CartellaConfigurazione() + QStringLiteral("/debug.ini");
    // The user's config folder is not a temporary folder of this test, so a file left there would
    // make the empty list expected next fail.
    QFile::remove(utente);
    EXPECT_TRUE(Generale::FileDebug().isEmpty());
    // Written in mixed case on purpose: the program folder's file must be found whatever the case
    // of its name.
    programma.Scrivi(QStringLiteral("Debug.INI"), "[Connessione]\r\n");
    QFile file(utente);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The user's file stays empty: it is listed because it exists, whatever it contains.
    file.close();
    const QStringList trovati = Generale::FileDebug();
    ASSERT_EQ(trovati.size(), 2);
    EXPECT_TRUE(trovati[0].startsWith(programma.Percorso()));
    EXPECT_EQ(trovati[1], utente);
    QFile::remove(utente);
    // The program folder is a setting of the whole process, and the temporary one goes away with
    // `programma`, so it must not stay set for the tests that follow.
    Percorsi::ImpostaCartellaProgramma(QString());
}

// The whole name has to match, with at most one .exe at its end: a prefix, a suffix, another
// extension, an empty name or a doubled .exe is refused.
TEST(NomeProdottoTest, TheOwnNameIsTheProductNameInAnyCaseWithOrWithoutExe)
{
    for (const char* nome : {"Tessimora", "tessimora", "TESSIMORA.EXE", "tessimora.exe"})
        EXPECT_TRUE(ProcessRunning::NomeDelProdotto(QString::fromLatin1(nome))) << nome;
    for (const char* nome : {"Tessimora2", "xTessimora", "Tessimora.bin", "", "tessimora.exe.exe"})
        EXPECT_FALSE(ProcessRunning::NomeDelProdotto(QString::fromLatin1(nome))) << nome;
}

class AvvioTest : public AmbienteClient
{
};

// Looks through the top-level windows by object name. Hidden ones are in that list too, so this
// tells whether the window has been built, not whether it is on screen.
bool OpzioniTavoloCaricate()
{
    for (const QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->objectName() == QLatin1String("frmSelBurraco"))
            return true;
    return false;
}

// What the main window shows at its first paint: its picture and its shape; and which of the
// windows that only the lobby needs were built by then.
class PrimaVista : public QObject
{
public:
    // A filter on the application sees an event before its receiver does, so the state is taken
    // just before the first paint is handled. Create the object before the step that shows the
    // window, or that paint is missed.
    PrimaVista() { qApp->installEventFilter(this); }
    ~PrimaVista() override { qApp->removeEventFilter(this); }

    bool vista = false;
    QImage immagine;
    QRegion maschera;
    bool lobby = false;
    bool opzioni = false;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // Only the first paint counts; later ones leave the record as it is. For another showing
        // of the window a new object is needed.
        if (!vista && evento->type() == QEvent::Paint && oggetto == frmMain::Istanza()) {
            vista = true;
            // A deep copy, so that nothing the window later does with its picture can change what
            // was recorded.
            immagine = frmMain::Istanza()->Immagine().copy();
            maschera = frmMain::Istanza()->mask();
            lobby = frmListaUtenti::Istanza() != nullptr;
            opzioni = OpzioniTavoloCaricate();
        }
        // The event always goes on to its receiver: watching must not alter the painting.
        return false;
    }
};

// The name is checked before the other copies are ended, so a refused start leaves the count of
// terminations at 0 and never reaches the server.
TEST_F(AvvioTest, ACopyUnderAnotherNameEndsSilentlyWithoutTouchingTheRunningCopies)
{
    ProcessRunning::ImpostaNomeEseguibile(QStringLiteral("TessimoraVecchia"));
    EXPECT_EQ(Avvia(), Generale::EsitoAvvio::Termina);
    EXPECT_EQ(terminazioni, 0);
    EXPECT_TRUE(messaggiDiSistema.isEmpty());
    EXPECT_EQ(frmMain::Istanza(), nullptr);
    EXPECT_FALSE(server.AttendiCliente(200));
}

TEST_F(AvvioTest, TheStartingCopyEndsTheOthersThenConnectsAndSaysHello)
{
    ProcessRunning::ImpostaNomeEseguibile(QStringLiteral("TESSIMORA.exe"));
    // The hello is expected but gets no answer, which keeps the start-up at the stage checked
    // below.
    server.Aspetta(Wire::Saluto);
    ASSERT_EQ(Avvia(), Generale::EsitoAvvio::Continua);
    EXPECT_EQ(terminazioni, 1);
    ASSERT_TRUE(AttendiCopione());
    // The start-up window shows the last stage of the load until the server answers.
    ASSERT_NE(frmInizializza::Caricata(), nullptr);
    EXPECT_TRUE(frmInizializza::Caricata()->isVisible());
    EXPECT_FALSE(Principale().isVisible());
    EXPECT_TRUE(Principale().tmrAggiornaLista()->isActive());
    EXPECT_TRUE(Principale().tmrTimeOut()->isActive());
    EXPECT_EQ(Generale::StanzaCorrente, 1);
    EXPECT_TRUE(Generale::flgPrimoAvvio);
    EXPECT_EQ(Generale::IDMacchina, QString::fromLatin1(Wire::IDMacchina));
}

TEST_F(AvvioTest, TheStartRemovesWhatAKilledSaveLeftBesideTheSettingsAndLeavesTheSettingsAsTheyAre)
{
    const QString impostazioni = Impostazioni::FileImpostazioni();
    QFile file(impostazioni);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray prima = file.readAll();
    file.close();
    const QString residuo = Temporaneo(impostazioni, ProcessoFinito(), 4242, 1);
    QFile mezzo(residuo);
    ASSERT_TRUE(mezzo.open(QIODevice::WriteOnly));
    // The text breaks off in the middle of a key, as an interrupted write would leave it. Had the
    // start taken it over as settings, the comparison with `prima` would fail.
    mezzo.write("[Opzioni]\r\nAnimazioni=True\r\nSuo");
    mezzo.close();

    AvviaFinoAlLogin();
    EXPECT_FALSE(QFile::exists(residuo));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), prima);
    // Wider than the check on `residuo`: no temporary file of any name may remain, hidden ones
    // included.
    EXPECT_EQ(QFileInfo(impostazioni).dir().entryList({QStringLiteral("*.tmp-*")}, QDir::AllEntries | QDir::Hidden),
              QStringList());
}

TEST_F(AvvioTest, TheLoginWindowFirstShowsWithItsRoundedFrameAndTheProductName)
{
    PrimaVista vista;
    AvviaFinoAlLogin();
    ASSERT_TRUE(vista.vista);
    const frmMain& principale = Principale();
    EXPECT_FALSE(vista.maschera.contains(QPoint(0, 0)));
    // An empty mask would also lack the corner, so the centre shows that a real shape was set.
    EXPECT_TRUE(vista.maschera.contains(QPoint(principale.width() / 2, principale.height() / 2)));
    // Above the boxes, left of their right edge, the name covers the background picture.
    QImage sfondo(programma.File(QStringLiteral("immagini/sfondologin.png")));
    ASSERT_FALSE(sfondo.isNull());
    // Both pictures in one format, so that a differing pixel comes from what was drawn and not
    // from the way colours are stored.
    sfondo = sfondo.convertToFormat(vista.immagine.format());
    const int destra = principale.txtPassword->x() + principale.txtPassword->width();
    int coperti = 0;
    // An area of 150 by 65 pixels, 9750 in all, of which more than 500 must differ from the bare
    // background.
    for (int y = 10; y < 75; ++y)
        for (int x = destra - 150; x < destra; ++x)
            if (vista.immagine.pixel(x, y) != sfondo.pixel(x, y))
                ++coperti;
    EXPECT_GT(coperti, 500);
}

TEST_F(AvvioTest, TheLoginWindowPaintsBeforeTheLobbyAndTheTableOptionsAreBuiltWhichFollowBeforeAnyLogin)
{
    PrimaVista vista;
    AvviaFinoAlLogin();
    ASSERT_TRUE(vista.vista);
    EXPECT_FALSE(vista.lobby);
    EXPECT_FALSE(vista.opzioni);
    // Right after, with the login window up and nothing typed.
    EXPECT_TRUE(AttendiFinche([] { return frmListaUtenti::Istanza() != nullptr && OpzioniTavoloCaricate(); }, 2000));
    ASSERT_NE(frmListaUtenti::Istanza(), nullptr);
    EXPECT_FALSE(frmListaUtenti::Istanza()->isVisible());
    EXPECT_TRUE(Principale().isVisible());
    EXPECT_FALSE(Generale::flgLoggato);
}

TEST_F(AvvioTest, WhileTheLobbyShowsTheLoginWindowHoldsNeitherItsPictureNorItsSurfaceAndALogOutShowsItAsBefore)
{
    PrimaVista vista;
    AccediComeMembro();
    ASSERT_TRUE(vista.vista);
    frmMain& principale = Principale();
    ASSERT_FALSE(principale.isVisible());
    EXPECT_EQ(principale.windowHandle(), nullptr);
    EXPECT_EQ(principale.backingStore(), nullptr);
    EXPECT_TRUE(principale.Accantonata());
    const QRect utente = principale.txtUserName->geometry();
    const QRect password = principale.txtPassword->geometry();

    // The first watcher has already had its paint, so a second one is needed to catch the window
    // as the log-out shows it again.
    PrimaVista ancora;
    principale.GestioneLogOut();
    ASSERT_TRUE(principale.isVisible());
    ASSERT_TRUE(AttendiFinche([&ancora] { return ancora.vista; }, 3000));
    EXPECT_TRUE(ancora.immagine == vista.immagine);
    EXPECT_EQ(ancora.maschera, vista.maschera);
    ASSERT_NE(principale.windowHandle(), nullptr);
    // The native window was given up while the lobby showed, so the one made anew must carry the
    // shape too, not only the widget.
    EXPECT_EQ(principale.windowHandle()->mask(), vista.maschera);
    EXPECT_EQ(principale.txtUserName->geometry(), utente);
    EXPECT_EQ(principale.txtPassword->geometry(), password);
    EXPECT_TRUE(principale.txtUserName->isVisible());
    EXPECT_TRUE(principale.cmdLogin->isVisible());
}

TEST_F(AvvioTest, AFailureOfTheMainWindowsLoadShowsTheStatementAndTheStepAndEnds)
{
    // Removed from the test's own program folder, so that the load of the main window fails at a
    // known step.
    QFile::remove(programma.File(QStringLiteral("immagini/avatar/default.jpg")));
    EXPECT_EQ(Avvia(), Generale::EsitoAvvio::Termina);
    ASSERT_EQ(messaggiDiSistema.size(), 1);
    const QString crlf = QStringLiteral("\r\n");
    EXPECT_TRUE(messaggiDiSistema[0].startsWith(DefScritte::dichiaro::ErroreCaricamento + QStringLiteral(" 0.540") +
                                                crlf + QStringLiteral("CODICE INTERNO: 6") + crlf +
                                                DefScritte::dichiaro::CodiceErr + QStringLiteral(" 53") + crlf))
        << messaggiDiSistema[0].toStdString();
    EXPECT_EQ(frmMain::Istanza(), nullptr);
    // Once the window has gone, a report uploads through the reporter's own control.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Generale::FTPMain().Pronto()) << Generale::FTPMain().ErroreCaricamento().toStdString();
}

TEST_F(AvvioTest, AShutdownRequestedBeforeTheMainWindowLoadsEndsTheStartUpQuietly)
{
    // Asked for ahead of the start-up, which then still answers Continua: a requested shutdown is
    // not a failed start, so there is neither a window nor a message.
    StatoSessione::ChiusuraRichiesta();
    EXPECT_EQ(Avvia(), Generale::EsitoAvvio::Continua);
    EXPECT_EQ(frmMain::Istanza(), nullptr);
    EXPECT_TRUE(messaggiDiSistema.isEmpty());
    EXPECT_FALSE(server.AttendiCliente(200)) << "no connection, no hello";
}

} // namespace
