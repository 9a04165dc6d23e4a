// The memory of the client just after the login: logged in to the demonstration server with the
// lobby open (in the Hall; "--sala N" moves to room N first, 3 being the busy ranked room), the peak
// resident memory (VmHWM) and what is resident now, split into the heap the allocator holds and the
// rest, and where the resident memory lies by /proc/self/smaps: the heap and the other anonymous
// memory, the code and data of the shared libraries (Qt's, the system's, the FTP library's), the
// fonts and their caches, and every other mapped file. Goal: a peak under 50 MB. Then what going for
// a table adds (the first table's cloth, deck and sound module, made as the pointer reaches a table
// command). The client runs in
// this process, as the program would; the server runs in a process of its own.
#include "bench/ClienteInSala.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "platform/Eventi.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

// A "Vm…" line of /proc/self/status in MB.
double Stato(const char* voce)
{
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray nome = QByteArray(voce) + ':';
    for (const QByteArray& riga : stato.readAll().split('\n'))
        if (riga.startsWith(nome))
            return riga.mid(nome.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// The FTP library and what it maps that the client itself does not.
bool DellaLibreriaFtp(const QByteArray& nome)
{
    static const char* const proprie[] = {"libportolano", "libcurl",    "libcrypto.", "libssl.",      "libgnutls",
                                          "libhogweed",   "libnettle",  "libgmp.",    "libidn2",      "liblber",
                                          "libldap",      "libnghttp2", "libp11-kit", "libpsl.",      "librtmp",
                                          "libsasl2",     "libssh2",    "libtasn1",   "libunistring", "libffi."};
    for (const char* propria : proprie)
        if (nome.startsWith(propria))
            return true;
    return false;
}

// The resident memory of /proc/self/smaps by what it holds, in MB, and the largest files.
void Ripartizione()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return;
    QMap<QByteArray, double> perGruppo;
    QMap<QByteArray, double> perFile;
    QByteArray gruppo;
    QByteArray file;
    for (const QByteArray& riga : smaps.readAll().split('\n')) {
        const QList<QByteArray> campi = riga.simplified().split(' ');
        if (campi.size() >= 5 && campi[0].contains('-') && !riga.startsWith("VmFlags")) {
            // A mapping's first line: address, rights, offset, device, inode, then its path.
            file = campi.size() >= 6 ? campi.mid(5).join(' ') : QByteArray();
            const QByteArray nome = file.mid(file.lastIndexOf('/') + 1);
            if (file.isEmpty())
                gruppo = "anonymous (malloc's mmapped blocks, pictures, thread stacks)";
            else if (file == "[heap]")
                gruppo = "heap (brk)";
            else if (file.startsWith("[stack"))
                gruppo = "main stack";
            else if (file.startsWith('['))
                gruppo = "kernel ([vdso], [vvar])";
            else if (DellaLibreriaFtp(nome))
                gruppo = "the FTP library and the libraries only it brings (curl, TLS, LDAP, SSH)";
            else if (nome.startsWith("libQt6") || file.contains("/qt6/plugins/"))
                gruppo = "Qt's code and data (libraries and plugins)";
            else if (nome.startsWith("libicu"))
                gruppo = "ICU's code and data";
            else if (nome.contains(".so"))
                gruppo = "other shared libraries' code and data";
            else if (nome.endsWith(".ttf") || nome.endsWith(".otf") || nome.endsWith(".ttc") || nome.endsWith(".pfb") ||
                     nome.endsWith(".woff") || nome.endsWith(".woff2"))
                gruppo = "font files";
            else if (file.contains("fontconfig"))
                gruppo = "fontconfig's caches";
            else if (file == QFile::encodeName(QCoreApplication::applicationFilePath()))
                gruppo = "the program's own code and data";
            else
                gruppo = "other mapped files";
            continue;
        }
        if (riga.startsWith("Rss:") && campi.size() >= 2) {
            const double mb = campi[1].toDouble() / 1024.0;
            perGruppo[gruppo] += mb;
            if (!file.isEmpty() && !file.startsWith('['))
                perFile[file] += mb;
        }
    }
    std::vector<std::pair<double, QByteArray>> gruppi;
    for (auto i = perGruppo.cbegin(); i != perGruppo.cend(); ++i)
        gruppi.emplace_back(i.value(), i.key());
    std::sort(gruppi.rbegin(), gruppi.rend());
    std::printf("  resident by what it holds (/proc/self/smaps):\n");
    for (const auto& [mb, nome] : gruppi)
        std::printf("    %6.1f MB  %s\n", mb, nome.constData());
    std::vector<std::pair<double, QByteArray>> grandi;
    for (auto i = perFile.cbegin(); i != perFile.cend(); ++i)
        grandi.emplace_back(i.value(), i.key());
    std::sort(grandi.rbegin(), grandi.rend());
    std::printf("  the largest mapped files:\n");
    for (size_t i = 0; i < std::min<size_t>(grandi.size(), 12); ++i)
        std::printf("    %6.1f MB  %s\n", grandi[i].first, grandi[i].second.constData());
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir casa;
    const auto app = ClienteInSala::Applicazione(argc, argv, casa, false);
    const QStringList argomenti = QCoreApplication::arguments();
    int16_t sala = 1;
    if (const qsizetype i = argomenti.indexOf(QStringLiteral("--sala")); i >= 0 && i + 1 < argomenti.size())
        sala = static_cast<int16_t>(argomenti[i + 1].toInt());

    ClienteInSala cliente;
    if (!cliente.Accedi(casa, "bench_memoria", QStringLiteral("Misura"),
                        sala == 1 ? QStringList{} : QStringList{QStringLiteral("--chat-sala"), QStringLiteral("2000")}))
        return 1;
    if (sala != 1) {
        Generale::CreaPac(Generale::StanzaCorrente, Generale::AzioneClient::PacVaiStanza, {int(sala)});
        for (int i = 0; i < 100 && Generale::StanzaCorrente != sala; ++i)
            Eventi::Attendi(50);
        if (Generale::StanzaCorrente != sala) {
            std::fprintf(stderr, "bench_memoria: the room change did not come\n");
            return 1;
        }
    }
    // The lobby's first lists, avatars and repaints.
    Eventi::Attendi(2000);
    const struct mallinfo2 heap = mallinfo2();
    std::printf("After the login, lobby open in room %d:\n", sala);
    std::printf("  peak resident (VmHWM): %.1f MB (goal: under 50 MB)\n", Stato("VmHWM"));
    std::printf("  resident now (VmRSS): %.1f MB: anonymous %.1f MB, files %.1f MB\n", Stato("VmRSS"), Stato("RssAnon"),
                Stato("RssFile"));
    std::printf("  heap in use %.1f MB of %.1f MB held (mmapped blocks %.1f MB)\n", heap.uordblks / 1048576.0,
                (heap.arena + heap.hblkhd) / 1048576.0, heap.hblkhd / 1048576.0);
    Ripartizione();
    // What of it is the allocator's free memory, held for later allocations.
    malloc_trim(0);
    std::printf("  resident once the allocator has handed back its free memory (malloc_trim): %.1f MB\n",
                Stato("VmRSS"));
    // What going for a table then adds: the cloth, the decoded deck and the sound module.
    if (ClienteInSala::VersoUnTavolo("bench_memoria")) {
        Eventi::Attendi(500);
        std::printf("  once the pointer has gone for a table and the first table is made ready: peak %.1f MB, "
                    "resident %.1f MB\n",
                    Stato("VmHWM"), Stato("VmRSS"));
    }
    std::fflush(stdout);
    cliente.Chiudi();
    return 0;
}
