// The FTP client class against the real test server: connections and their failures, block-wise
// uploads and downloads with their events, the server refusing or breaking a transfer, sizes,
// folders and listings.
#include "ftp/cFTP.h"

#include "ftp/ErrorePortolano.h"
#include "tests/ftp/ProvaFtp.h"
#include "tests/support/MemoriaProcesso.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <QTimeZone>
#include <QTimer>

#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

using Eventi = std::vector<std::pair<int32_t, int32_t>>;

class FTPClasse : public ProvaFtp
{
protected:
    void SetUp() override
    {
        ProvaFtp::SetUp();
        ftp.FileUploadProgress = [this](int32_t c, int32_t t) { caricamento.emplace_back(c, t); };
        ftp.FileDownloadProgress = [this](int32_t c, int32_t t) { blocchi.emplace_back(c, t); };
        ftp.FileDownloadMProgress = [this](int32_t c, int32_t t) { ciclo.emplace_back(c, t); };
    }

    // Connected, passive, in the test's folder.
    void Connetti(const QString& host = Server().Host())
    {
        ftp.SetModePassive();
        ASSERT_TRUE(ftp.OpenConnection(host, ServerFtpLocale::Utente(), ServerFtpLocale::Password()))
            << ftp.GetLastErrorMessage().toStdString();
        ASSERT_TRUE(ftp.SetFTPDirectory(CartellaRemota())) << ftp.GetLastErrorMessage().toStdString();
    }

    cFTP ftp;
    Eventi caricamento;
    Eventi blocchi;
    Eventi ciclo;
};

TEST_F(FTPClasse, ConnessioneEChiusura)
{
    Connetti();
    EXPECT_EQ(ftp.GetFTPDirectory(), CartellaRemota());
    ftp.CloseConnection();
    EXPECT_EQ(ftp.GetFTPDirectory(), QString());
    EXPECT_EQ(ftp.GetLastErrorMessage(), QStringLiteral("FtpGetCurrentDirectory error code: 6 Message: "));
}

TEST_F(FTPClasse, PasswordErrataLasciaLaRispostaDelServer)
{
    EXPECT_FALSE(ftp.OpenConnection(Server().Host(), ServerFtpLocale::Utente(), QStringLiteral("sbagliata")));
    EXPECT_EQ(ftp.GetLastErrorMessage(), QStringLiteral("530 Authentication failed.\r\n"));
}

TEST_F(FTPClasse, ConnessioneRifiutata)
{
    EXPECT_FALSE(
        ftp.OpenConnection(ServerFtpLocale::HostRifiutato(), ServerFtpLocale::Utente(), ServerFtpLocale::Password()));
    EXPECT_EQ(ftp.GetLastErrorMessage(), QStringLiteral("InternetConnect error code: 12029 Message: No connection "
                                                        "could be made to the server\r\n"));
}

TEST_F(FTPClasse, ServerCheNonRispondeScadeDopoCinqueSecondi)
{
    QElapsedTimer orologio;
    orologio.start();
    EXPECT_FALSE(ftp.OpenConnection(Server().HostMuto(), ServerFtpLocale::Utente(), ServerFtpLocale::Password()));
    EXPECT_GE(orologio.elapsed(), 4900);
    EXPECT_EQ(ftp.GetLastErrorMessage(),
              QStringLiteral("InternetConnect error code: 12002 Message: The server did not answer in time\r\n"));
}

TEST_F(FTPClasse, CaricamentoABlocchiConUnEventoPerBlocco)
{
    struct Caso
    {
        qsizetype dimensione;
        Eventi attesi;
    };
    const Caso casi[] = {
        {0, {{0, 0}}},
        {1000, {{512, 1000}, {1000, 1000}}},
        {1024, {{512, 1024}, {1024, 1024}}},
        {1025, {{512, 1025}, {1024, 1025}, {1025, 1025}}},
    };
    Connetti();
    ftp.SetTransferBinary();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.dimensione);
        caricamento.clear();
        const QString nome = QStringLiteral("su%1.bin").arg(caso.dimensione);
        const QByteArray dati = Dati(caso.dimensione);
        ASSERT_TRUE(ftp.FTPUploadFile(ScriviLocale(nome, dati), nome)) << ftp.GetLastErrorMessage().toStdString();
        EXPECT_EQ(caricamento, caso.attesi);
        EXPECT_TRUE(QFile::exists(Remoto(nome)));
        EXPECT_EQ(LeggiRemoto(nome), dati);
    }
}

TEST_F(FTPClasse, CaricamentoDiPiuMegabyteArrivaIntatto)
{
    Connetti();
    ftp.SetTransferBinary();
    const QByteArray dati = Dati(5 * 1024 * 1024 + 77);
    ASSERT_TRUE(ftp.FTPUploadFile(ScriviLocale(QStringLiteral("grande.bin"), dati), QStringLiteral("grande.bin")))
        << ftp.GetLastErrorMessage().toStdString();
    EXPECT_EQ(LeggiRemoto(QStringLiteral("grande.bin")), dati);
    EXPECT_EQ(caricamento.size(), static_cast<size_t>(dati.size() / 512 + 1));
    EXPECT_EQ(caricamento.back(), std::make_pair(static_cast<int32_t>(dati.size()), static_cast<int32_t>(dati.size())));
}

TEST_F(FTPClasse, CaricamentoAUnServerLentoArrivaIntatto)
{
    // More than the sockets hold, to a server that takes it slower than it is written: the writer
    // meets a full socket and waits for it with blocks still gathered, and the file is no multiple
    // of the pieces that go to the socket.
    Connetti();
    ftp.SetTransferBinary();
    const QByteArray dati = Dati(6 * 1024 * 1024 + 300);
    ASSERT_TRUE(ftp.FTPUploadFile(ScriviLocale(QStringLiteral("lento.bin"), dati), QStringLiteral("lento.bin")))
        << ftp.GetLastErrorMessage().toStdString();
    EXPECT_EQ(LeggiRemoto(QStringLiteral("lento.bin")), dati);
    ASSERT_EQ(caricamento.size(), static_cast<size_t>(dati.size() / 512 + 1));
    for (size_t i = 0; i + 1 < caricamento.size(); ++i)
        ASSERT_EQ(caricamento[i],
                  std::make_pair(static_cast<int32_t>((i + 1) * 512), static_cast<int32_t>(dati.size())));
    EXPECT_EQ(caricamento.back(), std::make_pair(static_cast<int32_t>(dati.size()), static_cast<int32_t>(dati.size())));
}

TEST_F(FTPClasse, CaricamentoAiConfiniDeiBlocchiEDelleLetture)
{
    // The local file is read far ahead of the blocks: sizes at the edges of a block and of a read
    // arrive whole, with one event per full block but the last and the confirmed end.
    const qsizetype lettura = 64 * 1024;
    const qsizetype dimensioni[] = {0,           1,       511,         512,           513,
                                    lettura - 1, lettura, lettura + 1, lettura + 512, 3 * lettura + 700};
    Connetti();
    ftp.SetTransferBinary();
    for (const qsizetype dimensione : dimensioni) {
        SCOPED_TRACE(dimensione);
        caricamento.clear();
        const QString nome = QStringLiteral("confine%1.bin").arg(dimensione);
        const QByteArray dati = Dati(dimensione);
        ASSERT_TRUE(ftp.FTPUploadFile(ScriviLocale(nome, dati), nome)) << ftp.GetLastErrorMessage().toStdString();
        EXPECT_EQ(LeggiRemoto(nome), dati);
        const auto totale = static_cast<int32_t>(dimensione);
        Eventi attesi;
        for (int32_t inviati = 512; inviati < totale; inviati += 512)
            attesi.emplace_back(inviati, totale);
        attesi.emplace_back(totale, totale);
        EXPECT_EQ(caricamento, attesi);
    }
}

TEST_F(FTPClasse, UnFileLocaleCheSiAccorciaFallisceAlBloccoCheNonPuoRiempire)
{
    // Cut short after its first block was sent, past the first read: the blocks it still holds
    // go, and the one it cannot fill is the owner's error.
    Connetti();
    ftp.SetTransferBinary();
    const QString locale = ScriviLocale(QStringLiteral("corto.bin"), Dati(200000));
    ftp.FileUploadProgress = [&](int32_t c, int32_t t) {
        if (caricamento.empty())
            QFile::resize(locale, 70000);
        caricamento.emplace_back(c, t);
    };
    try {
        ftp.FTPUploadFile(locale, QStringLiteral("corto.bin"));
        FAIL() << "nessun errore";
    } catch (const ErrorePortolano& errore) {
        EXPECT_EQ(errore.Numero, ErroriPortolano::ErroreAccessoFile);
    }
    ASSERT_FALSE(caricamento.empty());
    EXPECT_EQ(caricamento.size(), static_cast<size_t>(70000 / 512));
    EXPECT_EQ(caricamento.back(), std::make_pair(70000 / 512 * 512, 200000));
    ftp.CloseConnection();
}

TEST_F(FTPClasse, UnFileLocaleDaDueGiBInSuEUnErrorePerIlProprietario)
{
    // Its length does not fit the library's 32-bit count; a sparse file costs no disk.
    Connetti();
    ftp.SetTransferBinary();
    const QString locale = ScriviLocale(QStringLiteral("enorme.bin"), QByteArray());
    ASSERT_TRUE(QFile::resize(locale, (qint64(1) << 31) + 100));
    try {
        ftp.FTPUploadFile(locale, QStringLiteral("enorme.bin"));
        FAIL() << "nessun errore";
    } catch (const ErrorePortolano& errore) {
        EXPECT_EQ(errore.Numero, ErroriPortolano::ErroreAccessoFile);
    }
    EXPECT_TRUE(caricamento.empty());
    ftp.CloseConnection();
}

TEST_F(FTPClasse, GliEventiDelProgrammaCorronoPerTuttoIlCaricamento)
{
    // Not only at its start: once the blocks have taken more than a moment, the host's timer
    // runs again before the upload ends.
    Connetti();
    ftp.SetTransferBinary();
    QTimer timer;
    int giri = 0;
    QObject::connect(&timer, &QTimer::timeout, [&giri] { ++giri; });
    timer.start(0);
    const int32_t totale = 128 * 512;
    int giriAMeta = -1;
    ftp.FileUploadProgress = [&](int32_t c, int32_t) {
        if (c == totale / 2) {
            giriAMeta = giri;
            QThread::msleep(3);
        }
    };
    ASSERT_TRUE(
        ftp.FTPUploadFile(ScriviLocale(QStringLiteral("eventi.bin"), Dati(totale)), QStringLiteral("eventi.bin")))
        << ftp.GetLastErrorMessage().toStdString();
    ASSERT_GE(giriAMeta, 0);
    EXPECT_GT(giri, giriAMeta);
}

TEST_F(FTPClasse, CaricamentoAscii)
{
    // The control's transfers are ASCII: the file goes as it is and the server stores the text
    // with its own line ends, which on this server are bare line feeds.
    Connetti();
    struct Caso
    {
        QByteArray testo;
        QByteArray registrato;
    };
    const Caso casi[] = {
        {"prima riga\r\nseconda riga\r\n-\r\n", "prima riga\nseconda riga\n-\n"},
        {"prima riga\nseconda riga\n", "prima riga\nseconda riga\n"},
    };
    for (const Caso& caso : casi) {
        ASSERT_TRUE(
            ftp.FTPUploadFile(ScriviLocale(QStringLiteral("testo.txt"), caso.testo), QStringLiteral("testo.txt")));
        EXPECT_EQ(LeggiRemoto(QStringLiteral("testo.txt")), caso.registrato);
    }
    // The connection's type does not stay ASCII for the transfers that follow.
    const QByteArray dati = Dati(3000);
    ScriviRemoto(QStringLiteral("dopo.bin"), dati);
    ASSERT_TRUE(ftp.FTPDownloadFileM(Locale(QStringLiteral("dopo.bin")), QStringLiteral("dopo.bin")));
    EXPECT_EQ(LeggiFile(Locale(QStringLiteral("dopo.bin"))), dati);
}

TEST_F(FTPClasse, ScaricamentoABlocchi)
{
    struct Caso
    {
        qsizetype dimensione;
        Eventi primo;
        Eventi seguenti;
    };
    const Caso casi[] = {
        {300, {{300, 300}}, {}},
        {513, {{512, 513}}, {{513, 513}}},
        {1000, {{512, 1000}}, {{1000, 1000}}},
        {1024, {{512, 1024}}, {{1024, 1024}}},
        {1600, {{512, 1600}}, {{1024, 1600}, {1536, 1600}, {1600, 1600}}},
    };
    Connetti();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.dimensione);
        blocchi.clear();
        const QString nome = QStringLiteral("giu%1.bin").arg(caso.dimensione);
        const QByteArray dati = Dati(caso.dimensione);
        ScriviRemoto(nome, dati);
        const QString locale = Locale(nome);
        ASSERT_TRUE(ftp.FTPDownloadFile(locale, nome)) << ftp.GetLastErrorMessage().toStdString();
        EXPECT_EQ(blocchi, caso.primo);
        blocchi.clear();
        for (const auto& atteso : caso.seguenti) {
            ASSERT_TRUE(ftp.GetBlock(locale, static_cast<int32_t>(caso.dimensione)));
            ASSERT_FALSE(blocchi.empty());
            EXPECT_EQ(blocchi.back(), atteso);
        }
        EXPECT_EQ(blocchi.size(), caso.seguenti.size());
        EXPECT_EQ(LeggiFile(locale), dati);
    }
}

TEST_F(FTPClasse, ScaricamentoInUnCicloDiPiuMegabyteArrivaIntattoAnchePerAscii)
{
    // The client's type is ASCII; the file must still come as the server holds it, byte for byte.
    Connetti();
    const QByteArray dati = Dati(3 * 1024 * 1024 + 5);
    ScriviRemoto(QStringLiteral("grande.bin"), dati);
    ASSERT_TRUE(ftp.FTPDownloadFileM(Locale(QStringLiteral("grande.bin")), QStringLiteral("grande.bin")))
        << ftp.GetLastErrorMessage().toStdString();
    EXPECT_EQ(LeggiFile(Locale(QStringLiteral("grande.bin"))), dati);
    ASSERT_EQ(ciclo.size(), static_cast<size_t>(dati.size() / 512 + 1));
    EXPECT_EQ(ciclo.front(), std::make_pair(512, static_cast<int32_t>(dati.size())));
    EXPECT_EQ(ciclo.back(), std::make_pair(static_cast<int32_t>(dati.size()), static_cast<int32_t>(dati.size())));
}

TEST_F(FTPClasse, ScaricamentoDiUnFilePiuLungoDellaDimensioneElencata)
{
    // The size comes from the listing, which may be behind the file: the download follows the
    // server's data to its end, and the total shown stays ahead of the count until then.
    Connetti();
    const QByteArray dati = Dati(2000);
    ScriviRemoto(QStringLiteral("elencato_corto.bin"), dati);
    ASSERT_EQ(ftp.GetFTPFileSize(QStringLiteral("elencato_corto.bin")), 1000);
    ASSERT_TRUE(ftp.FTPDownloadFileM(Locale(QStringLiteral("m.bin")), QStringLiteral("elencato_corto.bin")));
    EXPECT_EQ(LeggiFile(Locale(QStringLiteral("m.bin"))), dati);
    EXPECT_EQ(ciclo, (Eventi{{512, 1000}, {1024, 1025}, {1536, 1537}, {2000, 2000}}));

    ASSERT_TRUE(ftp.FTPDownloadFile(Locale(QStringLiteral("b.bin")), QStringLiteral("elencato_corto.bin")));
    while (blocchi.back().first < blocchi.back().second)
        ASSERT_TRUE(ftp.GetBlock(Locale(QStringLiteral("b.bin")), 1000));
    EXPECT_EQ(blocchi.back(), std::make_pair(2000, 2000));
    EXPECT_EQ(LeggiFile(Locale(QStringLiteral("b.bin"))), dati);
}

TEST_F(FTPClasse, ScaricamentoDiUnFileVuotoOAssente)
{
    Connetti();
    ScriviRemoto(QStringLiteral("vuoto.txt"), {});
    EXPECT_FALSE(ftp.FTPDownloadFile(Locale(QStringLiteral("vuoto.txt")), QStringLiteral("vuoto.txt")));
    EXPECT_FALSE(QFile::exists(Locale(QStringLiteral("vuoto.txt"))));
    EXPECT_FALSE(ftp.FTPDownloadFileM(Locale(QStringLiteral("manca.txt")), QStringLiteral("manca.txt")));
    EXPECT_FALSE(QFile::exists(Locale(QStringLiteral("manca.txt"))));
    // Neither case writes an error text of its own.
    EXPECT_EQ(ftp.GetLastErrorMessage(), QString());
    EXPECT_TRUE(blocchi.empty());
    EXPECT_TRUE(ciclo.empty());
}

TEST_F(FTPClasse, UnoScaricamentoDopoUnoInterrottoRicominciaDaCapo)
{
    Connetti();
    const QByteArray secondo = Dati(700);
    ScriviRemoto(QStringLiteral("primo.bin"), Dati(10000));
    ScriviRemoto(QStringLiteral("secondo.bin"), secondo);
    const QString locale = Locale(QStringLiteral("x.bin"));
    ASSERT_TRUE(ftp.FTPDownloadFile(locale, QStringLiteral("primo.bin")));
    ASSERT_TRUE(ftp.GetBlock(locale, 10000));
    ASSERT_TRUE(ftp.GetBlock(locale, 10000));
    // Given up half-way, as the control does when a block fails.
    ftp.CloseConnection();
    Connetti();
    ASSERT_TRUE(ftp.FTPDownloadFile(locale, QStringLiteral("secondo.bin"))) << ftp.GetLastErrorMessage().toStdString();
    ASSERT_TRUE(ftp.GetBlock(locale, 700));
    EXPECT_EQ(LeggiFile(locale), secondo);
}

TEST_F(FTPClasse, IlServerRifiutaIlFileDopoIDati)
{
    Connetti();
    for (const QString& codice : {QStringLiteral("452"), QStringLiteral("552")}) {
        SCOPED_TRACE(codice.toStdString());
        caricamento.clear();
        const QString nome = QStringLiteral("rifiuta%1.bin").arg(codice);
        EXPECT_FALSE(ftp.FTPUploadFile(ScriviLocale(nome, Dati(1024)), nome));
        EXPECT_TRUE(ftp.GetLastErrorMessage().startsWith(codice + QLatin1Char(' ')))
            << ftp.GetLastErrorMessage().toStdString();
        // The file was never complete for the server: no event says so.
        EXPECT_EQ(caricamento, (Eventi{{512, 1024}}));
        EXPECT_FALSE(QFile::exists(Remoto(nome)));
    }
}

TEST_F(FTPClasse, IlServerInterrompeLaConnessioneDeiDati)
{
    Connetti();
    const QByteArray dati = Dati(4 * 1024 * 1024);
    ftp.SetTransferBinary();
    EXPECT_FALSE(
        ftp.FTPUploadFile(ScriviLocale(QStringLiteral("tronca_su.bin"), dati), QStringLiteral("tronca_su.bin")));
    EXPECT_FALSE(ftp.GetLastErrorMessage().isEmpty());
    ASSERT_FALSE(caricamento.empty());
    EXPECT_LT(caricamento.back().first, caricamento.back().second);

    ScriviRemoto(QStringLiteral("tronca_giu.bin"), dati);
    EXPECT_FALSE(ftp.FTPDownloadFileM(Locale(QStringLiteral("tronca_giu.bin")), QStringLiteral("tronca_giu.bin")));
    EXPECT_EQ(ftp.GetLastErrorMessage(), QStringLiteral("InternetReadFile error code: 12030 Message: The connection "
                                                        "with the server broke off\r\n"));
    ASSERT_FALSE(ciclo.empty());
    EXPECT_LT(ciclo.back().first, ciclo.back().second);

    // The connection serves the next transfer.
    ASSERT_TRUE(ftp.FTPUploadFile(ScriviLocale(QStringLiteral("dopo.bin"), dati), QStringLiteral("dopo.bin")));
    EXPECT_EQ(LeggiRemoto(QStringLiteral("dopo.bin")), dati);
}

TEST_F(FTPClasse, ModoAttivo)
{
    ftp.SetModeActive();
    ASSERT_TRUE(ftp.OpenConnection(Server().Host(), ServerFtpLocale::Utente(), ServerFtpLocale::Password()));
    const QByteArray dati = Dati(3000);
    ftp.SetTransferBinary();
    ASSERT_TRUE(ftp.FTPUploadFile(ScriviLocale(QStringLiteral("attivo.bin"), dati),
                                  CartellaRemota() + QStringLiteral("/attivo.bin")))
        << ftp.GetLastErrorMessage().toStdString();
    EXPECT_EQ(LeggiRemoto(QStringLiteral("attivo.bin")), dati);
}

TEST_F(FTPClasse, NomiRemoti)
{
    Connetti();
    // ".\" is the Windows spelling of the current folder, not part of the name.
    ASSERT_TRUE(ftp.FTPUploadFile(ScriviLocale(QStringLiteral("a.txt"), "a"), QStringLiteral(".\\LogErr_a.txt")));
    EXPECT_TRUE(QFile::exists(Remoto(QStringLiteral("LogErr_a.txt"))));
    // A name cannot carry a second command.
    EXPECT_FALSE(ftp.FTPUploadFile(Locale(QStringLiteral("a.txt")), QStringLiteral("b.txt\r\nDELE LogErr_a.txt")));
    EXPECT_EQ(ftp.GetLastErrorMessage(), QStringLiteral("FtpOpenFile:PutFile error code: 123 Message: "));
    EXPECT_TRUE(QFile::exists(Remoto(QStringLiteral("LogErr_a.txt"))));
    // Spaces and letters beyond ASCII reach the server as they are.
    ASSERT_TRUE(ftp.FTPUploadFile(Locale(QStringLiteral("a.txt")), QStringLiteral("LogErr_aºb¿c con spazi.txt")));
    EXPECT_TRUE(QFile::exists(Remoto(QStringLiteral("LogErr_aºb¿c con spazi.txt"))));
}

TEST_F(FTPClasse, FileLocaleAssenteEUnErrorePerIlProprietario)
{
    Connetti();
    try {
        ftp.FTPUploadFile(Locale(QStringLiteral("non_esiste.txt")), QStringLiteral("x.txt"));
        FAIL() << "nessun errore";
    } catch (const ErrorePortolano& errore) {
        EXPECT_EQ(errore.Numero, 53);
    }
}

TEST_F(FTPClasse, CopieInteriDeiFile)
{
    Connetti();
    const QByteArray dati = Dati(100000);
    ftp.SetTransferBinary();
    ASSERT_TRUE(ftp.SimpleFTPPutFile(ScriviLocale(QStringLiteral("intero.bin"), dati), QStringLiteral("intero.bin")));
    EXPECT_EQ(LeggiRemoto(QStringLiteral("intero.bin")), dati);
    ASSERT_TRUE(ftp.SimpleFTPGetFile(Locale(QStringLiteral("indietro.bin")), QStringLiteral("intero.bin")));
    EXPECT_EQ(LeggiFile(Locale(QStringLiteral("indietro.bin"))), dati);
    // A failed download leaves the local file as it was.
    EXPECT_FALSE(ftp.SimpleFTPGetFile(Locale(QStringLiteral("indietro.bin")), QStringLiteral("manca.bin")));
    EXPECT_TRUE(ftp.GetLastErrorMessage().startsWith(QStringLiteral("550 ")));
    EXPECT_EQ(LeggiFile(Locale(QStringLiteral("indietro.bin"))), dati);
    EXPECT_FALSE(ftp.SimpleFTPPutFile(Locale(QStringLiteral("manca.bin")), QStringLiteral("x.bin")));
    EXPECT_EQ(ftp.GetLastErrorMessage(), QStringLiteral("SimpleFtpPutFile error code: 2 Message: "));
}

TEST_F(FTPClasse, CartelleEFileRemoti)
{
    Connetti();
    ASSERT_TRUE(ftp.CreateFTPDirectory(QStringLiteral("Sotto")));
    ASSERT_TRUE(ftp.SetFTPDirectory(QStringLiteral("Sotto")));
    EXPECT_EQ(ftp.GetFTPDirectory(), CartellaRemota() + QStringLiteral("/Sotto"));
    ASSERT_TRUE(ftp.FTPUploadFile(ScriviLocale(QStringLiteral("a.txt"), "uno"), QStringLiteral("a.txt")));
    EXPECT_EQ(LeggiRemoto(QStringLiteral("Sotto/a.txt")), QByteArray("uno"));
    ASSERT_TRUE(ftp.RenameFTPFile(QStringLiteral("a.txt"), QStringLiteral("b.txt")));
    EXPECT_EQ(LeggiRemoto(QStringLiteral("Sotto/b.txt")), QByteArray("uno"));
    ASSERT_TRUE(ftp.DeleteFTPFile(QStringLiteral("b.txt")));
    EXPECT_FALSE(QFile::exists(Remoto(QStringLiteral("Sotto/b.txt"))));
    ASSERT_TRUE(ftp.SetFTPDirectory(QStringLiteral("..")));
    EXPECT_EQ(ftp.GetFTPDirectory(), CartellaRemota());
    ASSERT_TRUE(ftp.RemoveFTPDirectory(QStringLiteral("Sotto")));
    EXPECT_FALSE(QFile::exists(Remoto(QStringLiteral("Sotto"))));

    EXPECT_FALSE(ftp.SetFTPDirectory(QStringLiteral("Nessuna")));
    EXPECT_TRUE(ftp.GetLastErrorMessage().startsWith(QStringLiteral("550 ")))
        << ftp.GetLastErrorMessage().toStdString();
    EXPECT_EQ(ftp.GetFTPDirectory(), CartellaRemota());
    EXPECT_FALSE(ftp.DeleteFTPFile(QStringLiteral("nessuno.txt")));
    EXPECT_TRUE(ftp.GetLastErrorMessage().startsWith(QStringLiteral("550 ")));
}

TEST_F(FTPClasse, DimensioneDiUnFileRemoto)
{
    Connetti();
    ScriviRemoto(QStringLiteral("tre.bin"), QByteArray(3000, 'x'));
    ScriviRemoto(QStringLiteral("aXb.txt"), QByteArray(42, 'x'));
    EXPECT_EQ(ftp.GetFTPFileSize(QStringLiteral("tre.bin")), 3000);
    // Blanks stand for any one character.
    EXPECT_EQ(ftp.GetFTPFileSize(QStringLiteral("a b.txt")), 42);
    EXPECT_EQ(ftp.GetFTPFileSize(QStringLiteral("nessuno.bin")), -1);
    EXPECT_EQ(ftp.GetLastErrorMessage(), QString());
    ftp.CloseConnection();
    EXPECT_EQ(ftp.GetFTPFileSize(QStringLiteral("tre.bin")), -2);
    EXPECT_EQ(ftp.GetLastErrorMessage(), QStringLiteral("FtpFindFirstFile error code: 6 Message: "));
}

TEST_F(FTPClasse, UnGestoreDegliEventiChiudeLaConnessione)
{
    // The host's events run between blocks and may close the connection under a transfer.
    Connetti();
    ftp.FileUploadProgress = [this](int32_t, int32_t) { ftp.CloseConnection(); };
    EXPECT_FALSE(ftp.FTPUploadFile(ScriviLocale(QStringLiteral("a.bin"), Dati(5000)), QStringLiteral("a.bin")));
    EXPECT_EQ(ftp.GetLastErrorMessage(), QStringLiteral("InternetWriteFile error code: 6 Message: "));
}

// Sets the modification time of a file or folder of the server.
void ImpostaOra(const QString& percorso, const QDateTime& quando)
{
    const timespec tempi[2] = {{static_cast<time_t>(quando.toSecsSinceEpoch()), 0},
                               {static_cast<time_t>(quando.toSecsSinceEpoch()), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(percorso).constData(), tempi, 0), 0);
}

double DataLocale(const QDateTime& quando)
{
    return cFTP::ConvertiData(ElencoRemoto::TempoFile(quando));
}

class ElencoCartella : public FTPClasse, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ElencoCartella, CartelleDateENomiConMaiuscole)
{
    const bool conMlsd = GetParam();
    // LIST gives minutes only, and no time of day at all for dates more than six months old.
    const QDateTime recente = QDateTime::currentDateTimeUtc().addDays(-3);
    const QDateTime ora(recente.date(), QTime(recente.time().hour(), recente.time().minute(), conMlsd ? 17 : 0),
                        Qt::UTC);
    const QDateTime antica(QDate(2016, 2, 3), QTime(0, 0), Qt::UTC);
    ScriviRemoto(QStringLiteral("Leggimi.TXT"), QByteArray(1234, 'x'));
    ScriviRemoto(QStringLiteral("minuscolo.txt"), "abc");
    QDir().mkpath(Remoto(QStringLiteral("Cartella Nuova")));
    ImpostaOra(Remoto(QStringLiteral("Leggimi.TXT")), ora);
    ImpostaOra(Remoto(QStringLiteral("minuscolo.txt")), antica);
    ImpostaOra(Remoto(QStringLiteral("Cartella Nuova")), ora);
    Connetti(conMlsd ? Server().Host() : Server().HostSenzaMlsd());

    cDirList* elenco = ftp.GetDirectoryListing(QStringLiteral("*.*"));
    ASSERT_NE(elenco, nullptr) << ftp.GetLastErrorMessage().toStdString();
    EXPECT_EQ(elenco, &ftp.Directory());
    ASSERT_EQ(elenco->Count(), 3);
    const cDirItem& leggimi = elenco->Item(QStringLiteral("LEGGIMI.txt"));
    EXPECT_EQ(leggimi.Filename, QStringLiteral("Leggimi.TXT"));
    EXPECT_EQ(leggimi.FileSize, 1234);
    EXPECT_FALSE(leggimi.Directory);
    EXPECT_TRUE(leggimi.Normal);
    EXPECT_NEAR(leggimi.LastWriteTime, DataLocale(ora), 1e-7);
    EXPECT_EQ(leggimi.CreationTime, leggimi.LastWriteTime);
    EXPECT_EQ(leggimi.LastAccessTime, leggimi.LastWriteTime);
    EXPECT_NEAR(elenco->Item(QStringLiteral("minuscolo.txt")).LastWriteTime, DataLocale(antica), 1e-7);
    const cDirItem& cartella = elenco->Item(QStringLiteral("Cartella Nuova"));
    EXPECT_TRUE(cartella.Directory);
    EXPECT_FALSE(cartella.Normal);

    // A pattern keeps the matching entries only.
    elenco = ftp.GetDirectoryListing(QStringLiteral("*.txt"));
    ASSERT_NE(elenco, nullptr);
    ASSERT_EQ(elenco->Count(), 1);
    EXPECT_EQ(elenco->Item(1).Filename, QStringLiteral("minuscolo.txt"));
}

INSTANTIATE_TEST_SUITE_P(Server, ElencoCartella, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Mlsd" : "List"; });

TEST_F(FTPClasse, ElencoNellOrdineDelServer)
{
    for (const char* nome : {"uno", "due", "tre", "quattro"})
        ScriviRemoto(QString::fromLatin1(nome), nome);
    const QStringList ordine = QDir(Remoto(QString())).entryList(QDir::Files, QDir::Unsorted);
    Connetti();
    cDirList* elenco = ftp.GetDirectoryListing(QStringLiteral("*.*"));
    ASSERT_NE(elenco, nullptr);
    QStringList nomi;
    for (const cDirItem& voce : *elenco)
        nomi.append(voce.Filename);
    EXPECT_EQ(nomi, ordine);
    EXPECT_EQ(elenco->Item(1).Filename, ordine.first());
}

TEST_F(FTPClasse, ElencoVuotoOSenzaConnessione)
{
    Connetti();
    EXPECT_EQ(ftp.GetDirectoryListing(QStringLiteral("*.*")), nullptr);
    EXPECT_EQ(ftp.GetLastErrorMessage(), QString());
    EXPECT_EQ(ftp.Directory().Count(), 0);
    ftp.CloseConnection();
    EXPECT_EQ(ftp.GetDirectoryListing(QStringLiteral("*.*")), nullptr);
    EXPECT_EQ(ftp.GetLastErrorMessage(), QStringLiteral("FtpFindFirstFile error code: 6 Message: "));
}

TEST_F(FTPClasse, DueNomiCheDifferisconoPerLeMaiuscoleSonoUnErrore)
{
    ScriviRemoto(QStringLiteral("nota.txt"), "a");
    ScriviRemoto(QStringLiteral("NOTA.txt"), "b");
    Connetti();
    try {
        ftp.GetDirectoryListing(QStringLiteral("*.*"));
        FAIL() << "nessun errore";
    } catch (const ErrorePortolano& errore) {
        EXPECT_EQ(errore.Numero, 457);
    }
    // The entry read before the clash stays; the find is over.
    EXPECT_EQ(ftp.Directory().Count(), 1);
    EXPECT_EQ(ftp.GetFTPFileSize(QStringLiteral("nota.txt")), 1);
}

using MemoriaProcesso::Picco;

void AzzeraPicco()
{
    ASSERT_TRUE(MemoriaProcesso::AzzeraPicco());
}

// Under AddressSanitizer what is freed stays resident in its quarantine, hundreds of megabytes over
// a long listing, so the bounds on memory hold in the plain build only.
constexpr bool MemoriaMisurabile = !MemoriaProcesso::ConAddressSanitizer;

// The most that a case may add to the peak memory, in kilobytes.
constexpr qint64 LimiteKB(qint64 kilobyte)
{
    return MemoriaMisurabile ? kilobyte : std::numeric_limits<qint64>::max();
}

// The test server lists folders named "generato-voci-<N>" and "generato-riga-<KiB>" from a
// generator: N entries "f00000000.bin"... of 1,000 bytes with "cercato.txt" (4,242 bytes) after the
// first N/2 and "ultimo.txt" (77 bytes) last, its line not ended; or one line of that many KiB that
// is no entry, then "dopo.txt" (5 bytes).
class ElencoGenerato : public FTPClasse, public ::testing::WithParamInterface<bool>
{
protected:
    // Connected to the server with or without MLSD, in the generated folder.
    void Entra(const QString& cartella)
    {
        QDir().mkpath(Remoto(cartella));
        Connetti(GetParam() ? Server().Host() : Server().HostSenzaMlsd());
        ASSERT_TRUE(ftp.SetFTPDirectory(cartella)) << ftp.GetLastErrorMessage().toStdString();
        AzzeraPicco();
        prima_ = Picco();
    }

    qint64 Crescita() const { return Picco() - prima_; }

private:
    qint64 prima_ = 0;
};

TEST_P(ElencoGenerato, UnElencoDiDecineDiMegabyteNonStaInMemoria)
{
    // About 47 MB of listing: it was read whole and decoded before it was matched, some 6 bytes of
    // memory per byte listed; the entries of a find are now matched as they arrive.
    constexpr int Voci = 800000;
    Entra(QStringLiteral("generato-voci-%1").arg(Voci));
    EXPECT_EQ(ftp.GetFTPFileSize(QStringLiteral("cercato.txt")), 4242) << ftp.GetLastErrorMessage().toStdString();
    EXPECT_EQ(ftp.GetFTPFileSize(QStringLiteral("ultimo.txt")), 77);
    EXPECT_LT(Crescita(), LimiteKB(24 * 1024));

    // Every entry matches: the listing keeps them up to its limit and then refuses the folder.
    EXPECT_EQ(ftp.GetDirectoryListing(QStringLiteral("*.*")), nullptr);
    EXPECT_EQ(
        ftp.GetLastErrorMessage(),
        QStringLiteral("FtpFindFirstFile error code: 8 Message: The server's answer is too large to be kept\r\n"));
    EXPECT_EQ(ftp.Directory().Count(), 0);
    EXPECT_LT(Crescita(), LimiteKB(128 * 1024));

    // The connection serves the next operation.
    ASSERT_TRUE(ftp.SetFTPDirectory(CartellaRemota())) << ftp.GetLastErrorMessage().toStdString();
    ScriviRemoto(QStringLiteral("dopo.bin"), QByteArray(12, 'x'));
    EXPECT_EQ(ftp.GetFTPFileSize(QStringLiteral("dopo.bin")), 12);
}

TEST_P(ElencoGenerato, UnElencoSottoIlLimiteArrivaInteroENellOrdine)
{
    // About 2 MB, read in many pieces that cut lines anywhere.
    constexpr int Voci = 30000;
    Entra(QStringLiteral("generato-voci-%1").arg(Voci));
    cDirList* elenco = ftp.GetDirectoryListing(QStringLiteral("*.*"));
    ASSERT_NE(elenco, nullptr) << ftp.GetLastErrorMessage().toStdString();
    ASSERT_EQ(elenco->Count(), Voci + 2);
    QStringList attesi;
    for (int i = 0; i < Voci; ++i)
        attesi.append(QStringLiteral("f%1.bin").arg(i, 8, 10, QLatin1Char('0')));
    attesi.insert(Voci / 2, QStringLiteral("cercato.txt"));
    attesi.append(QStringLiteral("ultimo.txt"));
    QStringList nomi;
    for (const cDirItem& voce : *elenco)
        nomi.append(voce.Filename);
    EXPECT_EQ(nomi, attesi);
    EXPECT_EQ(elenco->Item(1).FileSize, 1000);
    EXPECT_EQ(elenco->Item(QStringLiteral("cercato.txt")).FileSize, 4242);
    EXPECT_EQ(elenco->Item(QStringLiteral("ultimo.txt")).FileSize, 77);
}

TEST_P(ElencoGenerato, UnaRigaSenzaFineNonStaInMemoria)
{
    // 64 MiB without a line end: no entry, and not kept while it arrives; the entry after it counts.
    Entra(QStringLiteral("generato-riga-65536"));
    cDirList* elenco = ftp.GetDirectoryListing(QStringLiteral("*.*"));
    ASSERT_NE(elenco, nullptr) << ftp.GetLastErrorMessage().toStdString();
    ASSERT_EQ(elenco->Count(), 1);
    EXPECT_EQ(elenco->Item(1).Filename, QStringLiteral("dopo.txt"));
    EXPECT_EQ(elenco->Item(1).FileSize, 5);
    EXPECT_LT(Crescita(), LimiteKB(24 * 1024));
}

INSTANTIATE_TEST_SUITE_P(Server, ElencoGenerato, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Mlsd" : "List"; });

TEST(DataDiUnTempoFile, MezzanotteDel2000)
{
    const QDateTime mezzanotte(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    const int64_t tempoFile = (mezzanotte.toMSecsSinceEpoch() + 11644473600000LL) * 10000;
    const double scarto = mezzanotte.toLocalTime().offsetFromUtc() / 86400.0;
    EXPECT_NEAR(cFTP::ConvertiData(tempoFile), 36526.0 + scarto, 1e-9);
    EXPECT_EQ(cFTP::ConvertiData(0), 0.0);
}

} // namespace
