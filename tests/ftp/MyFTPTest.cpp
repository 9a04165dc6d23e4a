// The control as a host sees it: libportolano.so loaded from the program folder at run time, its
// entry points, and MyFTP's methods and events against the real test server.
#include "ftp/IMyFTP.h"
#include "platform/Eventi.h"
#include "tests/ftp/ProvaFtp.h"

#include <QColor>
#include <QLabel>
#include <QLibrary>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

// The library and its entry points, loaded once.
struct Libreria
{
    Libreria() : libreria(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA "/") + QLatin1String(Portolano::NomeLibreria))
    {
        // If loading fails, the constructor stops here and the five entry points keep the null of
        // their initialisers, so a test has to check isLoaded() before it calls through them.
        if (!libreria.load())
            return;
        // decltype only takes the function type from the header's declaration, so the test binary
        // needs no link to the library; the address comes from resolve(), which gives null for a
        // missing symbol.
        GetClassObject = reinterpret_cast<decltype(&DllGetClassObject)>(libreria.resolve("DllGetClassObject"));
        CanUnloadNow = reinterpret_cast<decltype(&DllCanUnloadNow)>(libreria.resolve("DllCanUnloadNow"));
        RegisterServer = reinterpret_cast<decltype(&DllRegisterServer)>(libreria.resolve("DllRegisterServer"));
        UnregisterServer = reinterpret_cast<decltype(&DllUnregisterServer)>(libreria.resolve("DllUnregisterServer"));
        Versione = reinterpret_cast<decltype(&PortolanoVersione)>(libreria.resolve("PortolanoVersione"));
    }

    // Makes a control the way a host does, in two steps: the class factory from the library, then
    // an instance from the factory. The library must be loaded. The caller owns the result and
    // gives it back with Rilascia().
    IMyFTP* Crea()
    {
        void* fabbrica = nullptr;
        if (GetClassObject(Portolano::CLSID_MyFTP, Portolano::IID_FabbricaClassi, &fabbrica) != Portolano::S_OK)
            return nullptr;
        // Starts as null because the result code of CreaIstanza is not looked at: a failure that
        // writes nothing reaches the caller as null, which SetUp asserts against.
        void* controllo = nullptr;
        static_cast<IFabbricaClassi*>(fabbrica)->CreaIstanza(Portolano::IID_MyFTP, &controllo);
        return static_cast<IMyFTP*>(controllo);
    }

    QLibrary libreria;
    decltype(&DllGetClassObject) GetClassObject = nullptr;
    decltype(&DllCanUnloadNow) CanUnloadNow = nullptr;
    decltype(&DllRegisterServer) RegisterServer = nullptr;
    decltype(&DllUnregisterServer) UnregisterServer = nullptr;
    decltype(&PortolanoVersione) Versione = nullptr;
};

// The local static loads the library at the first call and shares it between the tests. QLibrary
// does not unload in its destructor, so the entry points stay usable until the process ends.
Libreria& Portolano_()
{
    static Libreria libreria;
    return libreria;
}

// What the control raised, one line per event, in order.
class Ascoltatore final : public IMyFTPEventi
{
public:
    // The text follows one blank, so an error without text is logged as "NotificaErrore " with the
    // blank at its end, which ScaricareUnFileAssenteOVuoto expects.
    void NotificaErrore(const QString& Tipo) override { Registro.append(QStringLiteral("NotificaErrore ") + Tipo); }
    void DownloadCompleto() override
    {
        // Logged before the callback runs, so the entry is there even when AllaFine releases the
        // control that is raising the event.
        Registro.append(QStringLiteral("DownloadCompleto"));
        if (AllaFine)
            AllaFine();
    }
    void UploadCompleto() override
    {
        Registro.append(QStringLiteral("UploadCompleto"));
        if (AllaFine)
            AllaFine();
    }
    void ProgressoDownload(int32_t ricevuti, int32_t totali) override
    {
        Registro.append(QStringLiteral("ProgressoDownload %1 %2").arg(ricevuti).arg(totali));
    }

    QStringList Registro;
    // Optional hook for the end of a transfer. It is tested before the call because calling an
    // empty std::function throws.
    std::function<void()> AllaFine;
};

TEST(Portolano, PuntiDiIngresso)
{
    Libreria& libreria = Portolano_();
    ASSERT_TRUE(libreria.libreria.isLoaded()) << libreria.libreria.errorString().toStdString();
    ASSERT_TRUE(libreria.GetClassObject && libreria.CanUnloadNow && libreria.RegisterServer &&
                libreria.UnregisterServer && libreria.Versione);
    // A pointer that is not null, so that the check below proves GetClassObject writes null when
    // it refuses a class, instead of leaving the caller's value.
    void* oggetto = reinterpret_cast<void*>(1);
    EXPECT_EQ(
        libreria.GetClassObject("{00000000-0000-0000-0000-000000000000}", Portolano::IID_FabbricaClassi, &oggetto),
        Portolano::CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(oggetto, nullptr);
    // The class is known here but the interface is wrong: the library hands out the factory, and
    // the control's own interface has to be asked of CreaIstanza.
    EXPECT_EQ(libreria.GetClassObject(Portolano::CLSID_MyFTP, Portolano::IID_MyFTP, &oggetto),
              Portolano::E_NOINTERFACE);
    ASSERT_EQ(libreria.GetClassObject(Portolano::CLSID_MyFTP, Portolano::IID_FabbricaClassi, &oggetto),
              Portolano::S_OK);
    auto* fabbrica = static_cast<IFabbricaClassi*>(oggetto);
    void* controllo = nullptr;
    // The events interface is the host's to implement, so the factory refuses it. The S_OK that
    // follows also shows that the refused request left no control counted.
    EXPECT_EQ(fabbrica->CreaIstanza(Portolano::IID_MyFTPEventi, &controllo), Portolano::E_NOINTERFACE);

    // The factory pointer is still held here, yet the library may be unloaded: what counts is live
    // controls. One control turns the answer to S_FALSE and its release turns it back, so a
    // control leaked by an earlier test would break this check.
    EXPECT_EQ(libreria.CanUnloadNow(), Portolano::S_OK);
    ASSERT_EQ(fabbrica->CreaIstanza(Portolano::IID_MyFTP, &controllo), Portolano::S_OK);
    EXPECT_EQ(libreria.CanUnloadNow(), Portolano::S_FALSE);
    static_cast<IMyFTP*>(controllo)->Rilascia();
    EXPECT_EQ(libreria.CanUnloadNow(), Portolano::S_OK);

    EXPECT_STREQ(libreria.Versione()->Prodotto, "Travalo");
    EXPECT_STREQ(libreria.Versione()->Versione, "1.02");
    EXPECT_STREQ(libreria.Versione()->NomeInterno, "Portolano");
}

TEST(Portolano, RegistrazioneDellUtente)
{
    Libreria& libreria = Portolano_();
    ASSERT_TRUE(libreria.libreria.isLoaded());
    const QString registro = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             QStringLiteral("/Portolano/registro.ini");
    ASSERT_EQ(libreria.RegisterServer(), Portolano::S_OK);
    {
        // The inner block ends this QSettings before UnregisterServer removes the file it reads.
        QSettings voci(registro, QSettings::IniFormat);
        EXPECT_EQ(voci.value(QStringLiteral("MyFTP/CLSID")).toString(), QLatin1String(Portolano::CLSID_MyFTP));
        EXPECT_EQ(voci.value(QStringLiteral("MyFTP/ProgID")).toString(), QLatin1String(Portolano::ProgID_MyFTP));
        EXPECT_EQ(voci.value(QStringLiteral("MyFTP/TypeLib")).toString(), QLatin1String(Portolano::LIBID_Portolano));
        // Canonical paths resolve symbolic links and relative parts, so two spellings of the same
        // library file compare equal.
        EXPECT_EQ(QFileInfo(voci.value(QStringLiteral("MyFTP/Libreria")).toString()).canonicalFilePath(),
                  QFileInfo(libreria.libreria.fileName()).canonicalFilePath());
    }
    EXPECT_EQ(libreria.UnregisterServer(), Portolano::S_OK);
    EXPECT_FALSE(QFile::exists(registro));
    // Unregistering again with the file already gone still succeeds.
    EXPECT_EQ(libreria.UnregisterServer(), Portolano::S_OK);
}

// Gives each test a fresh control, wired to a listener that logs its events and pointed at the
// test server. The listener is a member, so it outlives the control that TearDown releases.
class ControlloMyFTP : public ProvaFtp
{
protected:
    void SetUp() override
    {
        ProvaFtp::SetUp();
        controllo = Portolano_().Crea();
        ASSERT_NE(controllo, nullptr);
        controllo->Consiglia(&eventi);
        controllo->setHostFTP(Server().Host());
    }

    void TearDown() override
    {
        // Null when SetUp failed, since GoogleTest still runs TearDown then, or when the test
        // already released the control itself, as RilasciatoDaUnSuoEvento does.
        if (controllo)
            controllo->Rilascia();
    }

    // Full path from the server's root, because the control is never told to change folder: in the
    // test DimensioniFile, "d.bin" becomes "/DimensioniFile/d.bin".
    QString Remota(const QString& nome) const { return CartellaRemota() + QLatin1Char('/') + nome; }

    void Uppa(const QString& locale, const QString& nome)
    {
        controllo->Uppa(locale, Remota(nome), ServerFtpLocale::Utente(), ServerFtpLocale::Password());
    }

    // Text without CR, which an ASCII transfer keeps as it is.
    static QByteArray Testo(qsizetype quanti)
    {
        QByteArray testo(quanti, 'a');
        // Line feeds fall at indexes 60, 121, 182 and so on, and the alphabet repeats in between:
        // 1000 bytes hold 16 line feeds. A length of 0 gives an empty array.
        for (qsizetype i = 0; i < quanti; ++i)
            testo[i] = i % 61 == 60 ? '\n' : static_cast<char>('a' + i % 26);
        return testo;
    }

    IMyFTP* controllo = nullptr;
    Ascoltatore eventi;
};

TEST_F(ControlloMyFTP, StatoInizialeEFaccia)
{
    EXPECT_EQ(controllo->BytesReceived(), 0);
    EXPECT_EQ(controllo->BytesTotal(), 0);
    controllo->setBytesTotal(7);
    EXPECT_EQ(controllo->BytesTotal(), 7);
    // Owns the face as its Qt parent and goes out of scope before TearDown, so the control has to
    // outlive its own face.
    QWidget finestra;
    QWidget* faccia = controllo->Faccia(&finestra);
    ASSERT_NE(faccia, nullptr);
    EXPECT_EQ(faccia->parentWidget(), &finestra);
    EXPECT_EQ(controllo->Faccia(&finestra), faccia);
    // Showing a parent also shows its children unless they were hidden explicitly, so the check
    // below proves that the control hides its face itself.
    finestra.show();
    EXPECT_FALSE(faccia->isVisible());
    EXPECT_EQ(faccia->palette().color(QPalette::Window), QColor(192, 192, 192));
    auto* etichetta = faccia->findChild<QLabel*>(QStringLiteral("Label"));
    ASSERT_NE(etichetta, nullptr);
    EXPECT_EQ(etichetta->text(), QStringLiteral("FTP"));
    EXPECT_EQ(etichetta->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(etichetta->font().pointSize(), 12);
    EXPECT_TRUE(etichetta->font().bold());
    EXPECT_EQ(etichetta->alignment(), Qt::AlignCenter);
}

TEST_F(ControlloMyFTP, UppaSegnalaUnaSolaVoltaLaFine)
{
    // An empty file, one that ends inside its second 512-byte block, one of exactly two blocks and
    // one of many: each raises a single event, with none per block.
    for (qsizetype dimensione : {0, 1000, 1024, 70000}) {
        SCOPED_TRACE(dimensione);
        eventi.Registro.clear();
        const QString nome = QStringLiteral("su%1.txt").arg(dimensione);
        const QByteArray dati = Testo(dimensione);
        Uppa(ScriviLocale(nome, dati), nome);
        EXPECT_EQ(eventi.Registro, QStringList{QStringLiteral("UploadCompleto")});
        // The received count serves uploads too: after one it holds the bytes sent.
        EXPECT_EQ(controllo->BytesReceived(), dimensione);
        EXPECT_EQ(controllo->BytesTotal(), dimensione);
        EXPECT_EQ(LeggiRemoto(nome), dati);
    }
}

TEST_F(ControlloMyFTP, UppaCheNonPuoConnettersi)
{
    const QString locale = ScriviLocale(QStringLiteral("a.txt"), "a");
    controllo->setHostFTP(ServerFtpLocale::HostRifiutato());
    Uppa(locale, QStringLiteral("a.txt"));
    // The good host is back, so the second failure comes from the password alone. Both causes
    // reach the host as the same "Not opened".
    controllo->setHostFTP(Server().Host());
    controllo->Uppa(locale, Remota(QStringLiteral("a.txt")), ServerFtpLocale::Utente(), QStringLiteral("sbagliata"));
    EXPECT_EQ(eventi.Registro,
              (QStringList{QStringLiteral("NotificaErrore Not opened"), QStringLiteral("NotificaErrore Not opened")}));
    EXPECT_FALSE(QFile::exists(Remoto(QStringLiteral("a.txt"))));
}

TEST_F(ControlloMyFTP, UppaDiUnFileLocaleAssente)
{
    Uppa(Locale(QStringLiteral("manca.txt")), QStringLiteral("manca.txt"));
    EXPECT_EQ(eventi.Registro, QStringList{QStringLiteral("NotificaErrore UppaCrash")});
    // The next method's connection takes over from the one left open.
    eventi.Registro.clear();
    Uppa(ScriviLocale(QStringLiteral("c'è.txt"), "si"), QStringLiteral("c'è.txt"));
    EXPECT_EQ(eventi.Registro, QStringList{QStringLiteral("UploadCompleto")});
}

TEST_F(ControlloMyFTP, UppaRifiutatoDalServerNonECompleto)
{
    Uppa(ScriviLocale(QStringLiteral("rifiuta552.txt"), Testo(3000)), QStringLiteral("rifiuta552.txt"));
    // Fatal on purpose: first() below needs an entry. Just the code 552 is compared, as the rest
    // of the line is the server's wording.
    ASSERT_EQ(eventi.Registro.size(), 1);
    EXPECT_TRUE(eventi.Registro.first().startsWith(QStringLiteral("NotificaErrore 552 ")))
        << eventi.Registro.first().toStdString();
}

TEST_F(ControlloMyFTP, UppaLasciaCorrereGliEventiDelProgramma)
{
    // Nothing in this test runs an event loop, so "timer" can be logged only if Uppa processes
    // events itself, and its place in the list shows that this happens before the upload is
    // reported complete.
    QTimer::singleShot(0, [this] { eventi.Registro.append(QStringLiteral("timer")); });
    Uppa(ScriviLocale(QStringLiteral("b.txt"), Testo(100000)), QStringLiteral("b.txt"));
    EXPECT_EQ(eventi.Registro, (QStringList{QStringLiteral("timer"), QStringLiteral("UploadCompleto")}));
}

TEST_F(ControlloMyFTP, RilasciatoDaUnSuoEvento)
{
    // The release happens while Uppa is still on the stack, so the control must get out of that
    // call without using what the release destroyed.
    eventi.AllaFine = [this] {
        controllo->Rilascia();
        // Keeps TearDown from releasing the same control a second time.
        controllo = nullptr;
    };
    Uppa(ScriviLocale(QStringLiteral("b.txt"), Testo(5000)), QStringLiteral("b.txt"));
    EXPECT_EQ(eventi.Registro, QStringList{QStringLiteral("UploadCompleto")});
    EXPECT_EQ(Portolano_().CanUnloadNow(), Portolano::S_OK);
}

TEST_F(ControlloMyFTP, ScaricaDiUnFilePiccoloFinisceNellaChiamata)
{
    // 300 bytes fit in the first 512-byte block, so the download ends inside Scarica and leaves
    // nothing for the timer.
    const QByteArray dati = Dati(300);
    ScriviRemoto(QStringLiteral("p.bin"), dati);
    controllo->Scarica(Locale(QStringLiteral("p.bin")), Remota(QStringLiteral("p.bin")), ServerFtpLocale::Utente(),
                       ServerFtpLocale::Password());
    EXPECT_EQ(eventi.Registro, QStringList{QStringLiteral("DownloadCompleto")});
    EXPECT_EQ(LeggiFile(Locale(QStringLiteral("p.bin"))), dati);
    // Lets events run for a while: a timer left active would show up as a second entry.
    Eventi::Attendi(300);
    EXPECT_EQ(eventi.Registro, QStringList{QStringLiteral("DownloadCompleto")});
}

TEST_F(ControlloMyFTP, ScaricaPortatoDalTimer)
{
    const QByteArray dati = Dati(1000);
    ScriviRemoto(QStringLiteral("m.bin"), dati);
    // The blanks around the local path are not part of the name; the file is read back below
    // without them.
    controllo->Scarica(QStringLiteral("  ") + Locale(QStringLiteral("m.bin")) + QStringLiteral(" "),
                       Remota(QStringLiteral("m.bin")), ServerFtpLocale::Utente(), ServerFtpLocale::Password());
    // Scarica returns with the first block only, 512 of 1000 bytes. The other 488 arrive while
    // AttendiFinche lets events run.
    EXPECT_EQ(controllo->BytesReceived(), 512);
    EXPECT_EQ(controllo->BytesTotal(), 1000);
    EXPECT_TRUE(eventi.Registro.isEmpty());
    ASSERT_TRUE(Eventi::AttendiFinche([this] { return !eventi.Registro.isEmpty(); }, 10000));
    EXPECT_EQ(eventi.Registro, QStringList{QStringLiteral("DownloadCompleto")});
    EXPECT_EQ(controllo->BytesReceived(), 1000);
    EXPECT_EQ(LeggiFile(Locale(QStringLiteral("m.bin"))), dati);
}

TEST_F(ControlloMyFTP, ScaricaInterrottoDalServer)
{
    ScriviRemoto(QStringLiteral("tronca.bin"), Dati(5000));
    controllo->Scarica(Locale(QStringLiteral("t.bin")), Remota(QStringLiteral("tronca.bin")), ServerFtpLocale::Utente(),
                       ServerFtpLocale::Password());
    ASSERT_TRUE(Eventi::AttendiFinche([this] { return !eventi.Registro.isEmpty(); }, 10000));
    EXPECT_EQ(eventi.Registro, QStringList{QStringLiteral("NotificaErrore InternetReadFile error code: 12030 "
                                                          "Message: The connection with the server broke off\r\n")});
    // After the failure the timer must be quiet, so more waiting adds no second error.
    Eventi::Attendi(300);
    EXPECT_EQ(eventi.Registro.size(), 1);
}

TEST_F(ControlloMyFTP, ScaricaMentreUnoScaricamentoELista)
{
    // Only a running timer download holds a connection, and its open file keeps other commands off it.
    EsitoChiamata esito;
    EXPECT_TRUE(controllo->ListaFile(esito).isEmpty());
    EXPECT_EQ(esito.Numero, 0);
    // 3000 bytes need more than the first block, and no events run before ListaFile, so the
    // download is still open when the list is asked for. The answer is empty without an error, and
    // the download then completes undisturbed.
    ScriviRemoto(QStringLiteral("l.bin"), Dati(3000));
    controllo->Scarica(Locale(QStringLiteral("l.bin")), Remota(QStringLiteral("l.bin")), ServerFtpLocale::Utente(),
                       ServerFtpLocale::Password());
    EXPECT_TRUE(controllo->ListaFile(esito).isEmpty());
    EXPECT_EQ(esito.Numero, 0);
    ASSERT_TRUE(Eventi::AttendiFinche([this] { return !eventi.Registro.isEmpty(); }, 10000));
    EXPECT_EQ(eventi.Registro, QStringList{QStringLiteral("DownloadCompleto")});
}

TEST_F(ControlloMyFTP, ScaricaManettaConIlProgresso)
{
    const QByteArray dati = Dati(1000);
    ScriviRemoto(QStringLiteral("m.bin"), dati);
    controllo->ScaricaManetta(Locale(QStringLiteral("m.bin")), Remota(QStringLiteral("m.bin")),
                              ServerFtpLocale::Utente(), ServerFtpLocale::Password());
    // The whole download runs inside the call. 1000 bytes make blocks of 512 and 488: the first
    // raises progress, and the last is announced by DownloadCompleto instead of a progress event
    // of its own.
    EXPECT_EQ(eventi.Registro,
              (QStringList{QStringLiteral("ProgressoDownload 512 1000"), QStringLiteral("DownloadCompleto")}));
    EXPECT_EQ(LeggiFile(Locale(QStringLiteral("m.bin"))), dati);
}

TEST_F(ControlloMyFTP, ScaricareUnFileAssenteOVuoto)
{
    ScriviRemoto(QStringLiteral("vuoto.bin"), {});
    controllo->Scarica(Locale(QStringLiteral("a.bin")), Remota(QStringLiteral("manca.bin")), ServerFtpLocale::Utente(),
                       ServerFtpLocale::Password());
    controllo->ScaricaManetta(Locale(QStringLiteral("b.bin")), Remota(QStringLiteral("vuoto.bin")),
                              ServerFtpLocale::Utente(), ServerFtpLocale::Password());
    // No new error text: the control reports the previous one, here none.
    EXPECT_EQ(eventi.Registro, (QStringList{QStringLiteral("NotificaErrore "), QStringLiteral("NotificaErrore ")}));
}

TEST_F(ControlloMyFTP, DimensioniFile)
{
    ScriviRemoto(QStringLiteral("d.bin"), Dati(4321));
    EXPECT_EQ(controllo->DimensioniFile(Remota(QStringLiteral("d.bin")), ServerFtpLocale::Utente(),
                                        ServerFtpLocale::Password()),
              4321);
    // A missing file gives -1 without an event, while a failed connection gives 0 and raises an
    // error. A caller has to tell 0 from a real size by that event.
    EXPECT_EQ(controllo->DimensioniFile(Remota(QStringLiteral("nessuno.bin")), ServerFtpLocale::Utente(),
                                        ServerFtpLocale::Password()),
              -1);
    EXPECT_TRUE(eventi.Registro.isEmpty());
    controllo->setHostFTP(Server().HostMuto());
    EXPECT_EQ(controllo->DimensioniFile(Remota(QStringLiteral("d.bin")), ServerFtpLocale::Utente(),
                                        ServerFtpLocale::Password()),
              0);
    EXPECT_EQ(eventi.Registro, QStringList{QStringLiteral("NotificaErrore Not opened")});
}

} // namespace
