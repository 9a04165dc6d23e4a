/*
 * Collects the machine's description from small system files under a configurable root, either on
 * demand or ahead of time on another thread. Anticipa leaves a future in a static slot, and the
 * next Leggi empties that slot, using the result only if the root is still the same. The slot and
 * the root have no lock, so Anticipa, Leggi and ImpostaRadice belong on one thread.
 */
#include "platform/DatiMacchina.h"

#include <QFile>
#include <QStringList>

#include <future>

namespace DatiMacchina {

namespace {

QString& Radice()
{
    static QString radice;
    return radice;
}

QString LeggiFile(const QString& radice, const QString& percorso)
{
    QFile file(radice + percorso);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(4096)).trimmed();
}

// The value of `chiave` in the block of the first processor of /proc/cpuinfo.
QString Processore(const QString& cpuinfo, const QString& chiave)
{
    const QStringList righe = cpuinfo.split(QLatin1Char('\n'));
    for (const QString& riga : righe) {
        // A blank line ends the first processor's block, so a key found only in a later block
        // gives "".
        if (riga.trimmed().isEmpty())
            break;
        const qsizetype duePunti = riga.indexOf(QLatin1Char(':'));
        // Splitting at the first colon keeps any later ones in the value; the name is trimmed
        // because tabs pad it before the colon.
        if (duePunti > 0 && riga.left(duePunti).trimmed() == chiave)
            return riga.mid(duePunti + 1).trimmed();
    }
    return {};
}

// Works only from its argument, never from Radice(), so it can run on the worker thread while the
// root changes.
Dati LeggiSotto(const QString& radice)
{
    auto leggi = [&radice](const QString& percorso) { return LeggiFile(radice, percorso); };
    Dati d;
    d.IdMacchina = leggi(QStringLiteral("/etc/machine-id"));
    if (d.IdMacchina.isEmpty())
        d.IdMacchina = leggi(QStringLiteral("/var/lib/dbus/machine-id"));
    QFile cpuinfo(radice + QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly)) {
        const QString testo = QString::fromUtf8(cpuinfo.read(1 << 16));
        d.NomeProcessore = Processore(testo, QStringLiteral("model name"));
        d.ProduttoreProcessore = Processore(testo, QStringLiteral("vendor_id"));
    }
    bool numero = false;
    const qint64 khz =
        leggi(QStringLiteral("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")).toLongLong(&numero);
    // The file gives kHz: "3600000" becomes "3600", with any fraction of a MHz dropped. A missing
    // or non-numeric file leaves the field empty.
    if (numero && khz > 0)
        d.FrequenzaMassima = QString::number(khz / 1000);
    const QString dmi = QStringLiteral("/sys/class/dmi/id/");
    d.ProduttoreBios = leggi(dmi + QStringLiteral("bios_vendor"));
    d.VersioneBios = leggi(dmi + QStringLiteral("bios_version"));
    d.DataBios = leggi(dmi + QStringLiteral("bios_date"));
    d.RilascioBios = leggi(dmi + QStringLiteral("bios_release"));
    d.SerieProdotto = leggi(dmi + QStringLiteral("product_serial"));
    d.ModelloScheda = leggi(dmi + QStringLiteral("board_name"));
    d.ProduttoreScheda = leggi(dmi + QStringLiteral("board_vendor"));
    d.VersioneScheda = leggi(dmi + QStringLiteral("board_version"));
    d.SerieScheda = leggi(dmi + QStringLiteral("board_serial"));
    return d;
}

// A reading started ahead, with the root folder it reads under.
struct Anticipata
{
    QString radice;
    std::future<Dati> dati;
};

Anticipata& LetturaAnticipata()
{
    static Anticipata anticipata;
    return anticipata;
}

} // namespace

void Anticipa()
{
    Anticipata& anticipata = LetturaAnticipata();
    // A reading not yet collected stays in place, even if the root has changed since; Leggi sorts
    // that out.
    if (anticipata.dati.valid())
        return;
    anticipata.radice = Radice();
    anticipata.dati = std::async(std::launch::async, [radice = anticipata.radice] { return LeggiSotto(radice); });
}

Dati Leggi()
{
    Anticipata& anticipata = LetturaAnticipata();
    if (anticipata.dati.valid()) {
        // Waits for the thread if it is still reading. get() also leaves the future invalid, so
        // each reading serves once and a later Leggi reads the files afresh.
        Dati d = anticipata.dati.get();
        if (anticipata.radice == Radice())
            return d;
    }
    return LeggiSotto(Radice());
}

void ImpostaRadice(const QString& radice)
{
    // The paths already begin with "/", so the root is kept as a bare prefix; storing "/" as ""
    // also makes the two compare equal in Leggi.
    Radice() = radice == QLatin1String("/") ? QString() : radice;
}

} // namespace DatiMacchina
