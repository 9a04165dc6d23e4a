// Upload time of the FTP control against the curl command line uploading the same file to the same
// local server, 4 KiB, 1 MiB and 64 MiB, rounds taken in turn so that all meet the same machine;
// the figures are the medians of the rounds. Goal: each at least 0.95 of curl's pace, the binary
// blocks against "curl -T" and Uppa against "curl -T -B".
//
// Uppa transfers as ASCII, as the control always does, and the server then converts line ends:
// "curl -T -B" is the same transfer, "curl -T" a binary one. So that the blocks and their events
// are also measured on the binary transfer, the FTP client class uploads the file in binary through
// the same block loop. An error log is a few KB, so the fixed cost of an upload counts as much as
// its pace: each Portolano figure runs from opening the connection to its closing (QUIT answered);
// curl's is its own time for the transfer, without starting the process and without its QUIT.
// Every upload meets a server without its file (removed before the clock starts): the server
// replacing a 64 MiB file that it has just written spends 20 to 200 ms dropping its pages, which
// swamped the 64 MiB figures.
//
// bench_ftp [rounds for 4 KiB and 1 MiB] [rounds for 64 MiB]
//
// Measured on the shared build machine (15 cores, load average 4 to 7 with other builds running),
// three runs of "bench_ftp 15 5" each, the runs before and after taken in turn; each figure the
// median of its three, pace = curl's time / Portolano's time in the same run:
//
//   figure                             before              after               goal
//   binary blocks 4 KiB / curl -T      1.77 ms  1.39x      1.97 ms  1.31x      0.95x
//   binary blocks 1 MiB / curl -T      3.70 ms  1.14x      3.61 ms  1.17x      0.95x
//   binary blocks 64 MiB / curl -T     85.6 ms  1.12x      95.0 ms  1.06x      0.95x
//   Uppa 4 KiB / curl -T -B            2.58 ms  1.00x      2.88 ms  0.96x      0.95x
//   Uppa 1 MiB / curl -T -B            5.82 ms  1.03x      6.28 ms  1.02x      0.95x
//   Uppa 64 MiB / curl -T -B            172 ms  1.15x       167 ms  1.18x      0.95x
//   client CPU, 64 MiB blocks / Uppa   68 / 88 ms          56 / 60 ms
//
// Once the server's file system is out of the figures, a 64 MiB upload is bound by the server on
// both sides (about 90 ms of its CPU per binary upload, whoever sends): the blocks' share of the
// client, a read through the file's buffer, a growing append and a clock reading per block, is
// gone, but it shows in the client's CPU, not in the time. Uppa against the binary curl (about
// 0.6x for 64 MiB) is the server converting line ends: about 160 ms of its CPU against 90. The
// single figures move by a third from run to run on that machine: the ratios, taken in the same
// run, move less.
#include "common/ControlloFTP.h"
#include "ftp/cFTP.h"
#include "platform/Percorsi.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/ServerFtpLocale.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double Obiettivo = 0.95;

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

// CPU time used so far by the server, the one child process that outlives a round (curl's have ended).
double SecondiServer()
{
    static QString stato;
    if (stato.isEmpty()) {
        for (const QString& thread :
             QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile figli(QStringLiteral("/proc/self/task/%1/children").arg(thread));
            if (figli.open(QIODevice::ReadOnly)) {
                const QByteArray elenco = figli.readAll().trimmed();
                if (!elenco.isEmpty())
                    stato = QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(elenco.split(' ').first()));
            }
        }
    }
    QFile file(stato);
    if (stato.isEmpty() || !file.open(QIODevice::ReadOnly))
        return 0;
    // utime and stime, the 12th and 13th fields after the command name in brackets, in clock ticks.
    const QByteArray riga = file.readAll();
    const QList<QByteArray> campi = riga.mid(riga.lastIndexOf(')') + 2).split(' ');
    if (campi.size() < 13)
        return 0;
    return (campi.at(11).toDouble() + campi.at(12).toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// CPU time of this process so far: the Portolano side of a round.
double SecondiCliente()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
           static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

double Mediana(std::vector<double> valori)
{
    std::sort(valori.begin(), valori.end());
    const size_t n = valori.size();
    return n % 2 == 1 ? valori[n / 2] : (valori[n / 2 - 1] + valori[n / 2]) / 2;
}

int Giri(int argc, char** argv, int indice, int normale)
{
    const int giri = argc > indice ? std::atoi(argv[indice]) : normale;
    return std::max(giri, 3);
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
    std::printf("%-7s %-32s %10s %10s %8s\n", "file", "Portolano / curl", "Portolano", "curl", "ritmo");
    // An error log's few KB, where the upload is nearly all fixed cost, then the two sizes of the goal.
    const struct
    {
        const char* nome;
        qsizetype byte;
        bool grande;
    } dimensioni[] = {{"4 KiB", 4 * 1024, false}, {"1 MiB", 1024 * 1024, false}, {"64 MiB", 64 * 1024 * 1024, true}};
    for (const auto& dimensione : dimensioni) {
        QByteArray dati(dimensione.byte, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(dati.data()), dati.size() / 4);
        const QString file = locale.Scrivi(QStringLiteral("dati.bin"), dati);
        const int giri = dimensione.grande ? Giri(argc, argv, 2, 5) : Giri(argc, argv, 1, 15);
        // A first round of each warms the server, the page cache and the library.
        SecondiUppa(ftp, file);
        SecondiBlocchiBinari(server.Host(), file);
        SecondiCurl(file, server.Host(), false);
        std::vector<double> uppa, blocchi, binario, ascii;
        // The server's CPU time over all rounds of each: where the server is the bound, it tells.
        double cpu[4] = {};
        double cpuCliente[2] = {};
        const auto misura = [&](int quale, std::vector<double>& serie, auto&& upload) {
            // Every upload meets a server without its file: replacing one of 64 MiB that was just
            // written makes the server's file system drop its pages first, 20 to 200 ms that
            // depend on the disk and on nothing the client does.
            static const char* const remoti[] = {"uppa.bin", "blocchi.bin", "curl.bin", "curl.bin"};
            QFile::remove(server.File(QString::fromLatin1(remoti[quale])));
            const double prima = SecondiServer();
            const double primaCliente = SecondiCliente();
            serie.push_back(upload());
            cpu[quale] += SecondiServer() - prima;
            if (quale < 2)
                cpuCliente[quale] += SecondiCliente() - primaCliente;
        };
        for (int giro = 0; giro < giri; ++giro) {
            misura(0, uppa, [&] { return SecondiUppa(ftp, file); });
            misura(1, blocchi, [&] { return SecondiBlocchiBinari(server.Host(), file); });
            misura(2, binario, [&] { return SecondiCurl(file, server.Host(), false); });
            misura(3, ascii, [&] { return SecondiCurl(file, server.Host(), true); });
        }
        for (const auto* serie : {&uppa, &blocchi, &binario, &ascii}) {
            if (std::any_of(serie->begin(), serie->end(), [](double s) { return s <= 0; }))
                return 1;
        }
        // The goal compares like with like; Uppa against the binary curl shows what the server's
        // conversion of line ends costs, and is no goal.
        const struct
        {
            const char* nome;
            double portolano;
            double curl;
            bool obiettivo;
        } righe[] = {
            {"Uppa (ASCII) / curl -T -B", Mediana(uppa), Mediana(ascii), true},
            {"blocchi binari / curl -T", Mediana(blocchi), Mediana(binario), true},
            {"Uppa (ASCII) / curl -T", Mediana(uppa), Mediana(binario), false},
        };
        for (const auto& riga : righe) {
            const double ritmo = riga.curl / riga.portolano;
            std::printf("%-7s %-32s %8.2f ms %7.2f ms %7.2fx%s\n", dimensione.nome, riga.nome, riga.portolano * 1e3,
                        riga.curl * 1e3, ritmo, riga.obiettivo ? "" : "  (fuori obiettivo)");
            raggiunto = raggiunto && (!riga.obiettivo || ritmo >= Obiettivo);
        }
        std::printf("        (mediane di %d giri alternati; CPU del server per upload: Uppa %.0f ms, blocchi binari "
                    "%.0f ms, curl -T %.0f ms, curl -T -B %.0f ms)\n",
                    giri, cpu[0] * 1e3 / giri, cpu[1] * 1e3 / giri, cpu[2] * 1e3 / giri, cpu[3] * 1e3 / giri);
        std::printf("        (CPU di Portolano per upload: Uppa %.0f ms, blocchi binari %.0f ms)\n",
                    cpuCliente[0] * 1e3 / giri, cpuCliente[1] * 1e3 / giri);
        std::fflush(stdout);
    }
    std::printf("Obiettivo (almeno %.2f del ritmo di curl): %s\n", Obiettivo,
                raggiunto ? "raggiunto" : "non raggiunto");
    return 0;
}
