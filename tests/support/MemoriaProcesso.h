// The test process's own memory as the kernel counts it, for the tests that bound what a flood or a
// large transfer may cost.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace MemoriaProcesso {

// A line of /proc/self/status, in kilobytes; -1 when it cannot be read.
inline qint64 Voce(const char* voce)
{
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray chiave = QByteArray(voce) + ':';
    for (const QByteArray& riga : stato.readAll().split('\n'))
        if (riga.startsWith(chiave))
            return riga.mid(chiave.size()).trimmed().split(' ').first().toLongLong();
    return -1;
}

// The memory the process holds now, and the most it has held since the last AzzeraPicco.
inline qint64 Residente()
{
    return Voce("VmRSS");
}
inline qint64 Picco()
{
    return Voce("VmHWM");
}

// The kernel sets the high-water mark back to what is resident now; false when it would not.
inline bool AzzeraPicco()
{
    QFile azzera(QStringLiteral("/proc/self/clear_refs"));
    return azzera.open(QIODevice::WriteOnly) && azzera.write("5") == 1;
}

// AddressSanitizer keeps what is freed resident in a quarantine of its own for a while, so a bound
// on memory allows for it or holds in the plain build only.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool ConAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool ConAddressSanitizer = true;
#else
inline constexpr bool ConAddressSanitizer = false;
#endif
#else
inline constexpr bool ConAddressSanitizer = false;
#endif

} // namespace MemoriaProcesso
