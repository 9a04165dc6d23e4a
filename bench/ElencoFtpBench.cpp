// The memory of the FTP library's remote listing against a server that lists far more than any
// folder holds: the test FTP server generates a folder of the size asked for (1 GiB unless a size
// in MiB is given), in the machine form. Measured: the peak resident memory (VmHWM) added by a find
// of one name in it, as a download's size check runs it, and by the listing of every entry, which
// the library refuses past its limit.
#include "ftp/cFTP.h"
#include "tests/support/MemoriaProcesso.h"
#include "tests/support/ServerFtpLocale.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// A line of /proc/self/status, in megabytes.
double StatoMB(const char* voce)
{
    const qint64 kilobyte = MemoriaProcesso::Voce(voce);
    return kilobyte < 0 ? -1 : static_cast<double>(kilobyte) / 1024;
}

// The length of one generated entry line in the machine form, its CR LF included.
constexpr qint64 LunghezzaRiga = 65;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 mebibyte = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024;
    const qint64 voci = mebibyte * 1024 * 1024 / LunghezzaRiga;
    ServerFtpLocale server;
    if (!server.Avviato()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(server.Errore()));
        return 1;
    }
    const QString cartella = QStringLiteral("generato-voci-%1").arg(voci);
    QDir().mkpath(server.File(cartella));

    cFTP ftp;
    ftp.SetModePassive();
    if (!ftp.OpenConnection(server.Host(), ServerFtpLocale::Utente(), ServerFtpLocale::Password()) ||
        !ftp.SetFTPDirectory(QLatin1Char('/') + cartella)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(ftp.GetLastErrorMessage()));
        return 1;
    }
    std::printf("listing of %lld MiB (%lld entries), resident at start %.1f MB\n", static_cast<long long>(mebibyte),
                static_cast<long long>(voci), StatoMB("VmRSS"));

    MemoriaProcesso::AzzeraPicco();
    double prima = StatoMB("VmHWM");
    QElapsedTimer orologio;
    orologio.start();
    const int32_t dimensione = ftp.GetFTPFileSize(QStringLiteral("ultimo.txt"));
    std::printf("  find of one name: size %d (77 expected), %.1f s, peak +%.1f MB\n", dimensione,
                static_cast<double>(orologio.elapsed()) / 1000, StatoMB("VmHWM") - prima);

    MemoriaProcesso::AzzeraPicco();
    prima = StatoMB("VmHWM");
    orologio.restart();
    const cDirList* elenco = ftp.GetDirectoryListing(QStringLiteral("*.*"));
    std::printf("  listing of every entry: %s, %.1f s, peak +%.1f MB\n",
                elenco ? qUtf8Printable(QStringLiteral("%1 entries").arg(elenco->Count()))
                       : qUtf8Printable(ftp.GetLastErrorMessage().trimmed()),
                static_cast<double>(orologio.elapsed()) / 1000, StatoMB("VmHWM") - prima);
    ftp.CloseConnection();
    return 0;
}
