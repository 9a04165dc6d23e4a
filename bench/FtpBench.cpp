// Upload throughput of the FTP control: MyFTP.Uppa (512-byte blocks, a progress event after each
// and the host's events between them) against the curl command line uploading the same file to the
// same local server in the same run. Goal: at least 0.8 of curl's throughput.
//
// Uppa transfers as ASCII, as the control always does, and the server then converts line ends:
// "curl -T -B" is the same transfer, "curl -T" a binary one. So that the blocks and their events
// are also measured on the binary transfer, the FTP client class uploads the file in binary through
// the same block loop. curl's figure is its own time for the transfer, without starting the process
// and without the QUIT at its end, which the control's figures include.
#include "common/ControlloFTP.h"
#include "ftp/cFTP.h"
#include "platform/Percorsi.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/ServerFtpLocale.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

namespace {

double SecondiCurl(const QString& file, const QString& host, bool ascii)
{
    QProcess curl;
    QStringList argomenti = {QStringLiteral("-s"),
                             QStringLiteral("-S"),
                             QStringLiteral("-T"),
                             file,
                             QStringLiteral("--user"),
                             ServerFtpLocale::Utente() + QLatin1Char(':') + ServerFtpLocale::Password(),
                             QStringLiteral("-w"),
                             QStringLiteral("%{time_total}"),
                             QStringLiteral("ftp://%1/curl.bin").arg(host)};
    if (ascii)
        argomenti.prepend(QStringLiteral("-B"));
    curl.start(QStringLiteral("curl"), argomenti);
    if (!curl.waitForFinished(120000) || curl.exitCode() != 0) {
        std::fprintf(stderr, "curl: %s\n", curl.readAllStandardError().constData());
        return -1;
    }
    return curl.readAllStandardOutput().trimmed().toDouble();
}

double SecondiUppa(ControlloFTP& ftp, const QString& file)
{
    QElapsedTimer orologio;
    orologio.start();
    QString errore;
    if (!ftp.Invia(file, QStringLiteral("uppa.bin"), ServerFtpLocale::Utente(), ServerFtpLocale::Password(), &errore)) {
        std::fprintf(stderr, "Uppa: %s\n", qUtf8Printable(errore));
        return -1;
    }
    return static_cast<double>(orologio.nsecsElapsed()) / 1e9;
}

double SecondiBlocchiBinari(const QString& host, const QString& file)
{
    QElapsedTimer orologio;
    orologio.start();
    cFTP ftp;
    int32_t eventi = 0;
    ftp.FileUploadProgress = [&eventi](int32_t, int32_t) { ++eventi; };
    ftp.SetModePassive();
    ftp.SetTransferBinary();
    if (!ftp.OpenConnection(host, ServerFtpLocale::Utente(), ServerFtpLocale::Password()) ||
        !ftp.FTPUploadFile(file, QStringLiteral("blocchi.bin"))) {
        std::fprintf(stderr, "cFTP: %s\n", qUtf8Printable(ftp.GetLastErrorMessage()));
        return -1;
    }
    ftp.CloseConnection();
    return eventi > 0 ? static_cast<double>(orologio.nsecsElapsed()) / 1e9 : -1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Percorsi::ImpostaCartellaProgramma(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA));

    ServerFtpLocale server;
    if (!server.Avviato()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(server.Errore()));
        return 1;
    }
    ControlloFTP ftp;
    if (!ftp.Pronto()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(ftp.ErroreCaricamento()));
        return 1;
    }
    ftp.Controllo()->setHostFTP(server.Host());

    CartellaTemporanea locale;
    bool raggiunto = true;
    for (const qsizetype mebibyte : {1, 64}) {
        QByteArray dati(mebibyte * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(dati.data()), dati.size() / 4);
        const QString file = locale.Scrivi(QStringLiteral("dati.bin"), dati);
        // The best of several rounds each, taken in turn so that all meet the same machine.
        const int giri = mebibyte == 1 ? 21 : 5;
        double uppa = 1e9, blocchi = 1e9, binario = 1e9, ascii = 1e9;
        for (int giro = 0; giro < giri; ++giro) {
            uppa = std::min(uppa, SecondiUppa(ftp, file));
            blocchi = std::min(blocchi, SecondiBlocchiBinari(server.Host(), file));
            binario = std::min(binario, SecondiCurl(file, server.Host(), false));
            ascii = std::min(ascii, SecondiCurl(file, server.Host(), true));
        }
        if (uppa <= 0 || blocchi <= 0 || binario <= 0 || ascii <= 0)
            return 1;
        const double mb = static_cast<double>(dati.size()) / 1e6;
        std::printf("%2lld MiB  MyFTP.Uppa %7.1f MB/s   curl -T %7.1f MB/s   rapporto %.2f\n",
                    static_cast<long long>(mebibyte), mb / uppa, mb / binario, binario / uppa);
        std::printf("        ASCII:   Uppa %7.1f MB/s   curl -T -B %7.1f MB/s   rapporto %.2f\n", mb / uppa, mb / ascii,
                    ascii / uppa);
        std::printf("        binario: blocchi di 512 byte %7.1f MB/s   curl -T %7.1f MB/s   rapporto %.2f\n",
                    mb / blocchi, mb / binario, binario / blocchi);
        raggiunto = raggiunto && ascii / uppa >= 0.8 && binario / blocchi >= 0.8;
    }
    std::printf("Obiettivo (almeno 0.80 di curl con lo stesso tipo di trasferimento): %s\n",
                raggiunto ? "raggiunto" : "non raggiunto");
    return 0;
}
