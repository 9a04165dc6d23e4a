#include "platform/DatiMacchina.h"

#include <QFile>
#include <QStringList>

namespace DatiMacchina {

namespace {

QString& Radice()
{
    static QString radice;
    return radice;
}

QString LeggiFile(const QString& percorso)
{
    QFile file(Radice() + percorso);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(4096)).trimmed();
}

// The value of `chiave` in the block of the first processor of /proc/cpuinfo.
QString Processore(const QString& cpuinfo, const QString& chiave)
{
    const QStringList righe = cpuinfo.split(QLatin1Char('\n'));
    for (const QString& riga : righe) {
        if (riga.trimmed().isEmpty())
            break;
        const qsizetype duePunti = riga.indexOf(QLatin1Char(':'));
        if (duePunti > 0 && riga.left(duePunti).trimmed() == chiave)
            return riga.mid(duePunti + 1).trimmed();
    }
    return {};
}

} // namespace

Dati Leggi()
{
    Dati d;
    d.IdMacchina = LeggiFile(QStringLiteral("/etc/machine-id"));
    if (d.IdMacchina.isEmpty())
        d.IdMacchina = LeggiFile(QStringLiteral("/var/lib/dbus/machine-id"));
    QFile cpuinfo(Radice() + QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly)) {
        const QString testo = QString::fromUtf8(cpuinfo.read(1 << 16));
        d.NomeProcessore = Processore(testo, QStringLiteral("model name"));
        d.ProduttoreProcessore = Processore(testo, QStringLiteral("vendor_id"));
    }
    bool numero = false;
    const qint64 khz =
        LeggiFile(QStringLiteral("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")).toLongLong(&numero);
    if (numero && khz > 0)
        d.FrequenzaMassima = QString::number(khz / 1000);
    const QString dmi = QStringLiteral("/sys/class/dmi/id/");
    d.ProduttoreBios = LeggiFile(dmi + QStringLiteral("bios_vendor"));
    d.VersioneBios = LeggiFile(dmi + QStringLiteral("bios_version"));
    d.DataBios = LeggiFile(dmi + QStringLiteral("bios_date"));
    d.RilascioBios = LeggiFile(dmi + QStringLiteral("bios_release"));
    d.SerieProdotto = LeggiFile(dmi + QStringLiteral("product_serial"));
    d.ModelloScheda = LeggiFile(dmi + QStringLiteral("board_name"));
    d.ProduttoreScheda = LeggiFile(dmi + QStringLiteral("board_vendor"));
    d.VersioneScheda = LeggiFile(dmi + QStringLiteral("board_version"));
    d.SerieScheda = LeggiFile(dmi + QStringLiteral("board_serial"));
    return d;
}

void ImpostaRadice(const QString& radice)
{
    Radice() = radice == QLatin1String("/") ? QString() : radice;
}

} // namespace DatiMacchina
