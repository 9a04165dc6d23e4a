// What the system tells any user about this computer, without special rights: the machine id, the
// processor and the firmware's descriptions (DMI). Each value is the trimmed text of its file; a
// file that is missing or that only the administrator may read gives "".
#pragma once

#include <QString>

namespace DatiMacchina {

struct Dati
{
    QString IdMacchina;           // /etc/machine-id, else /var/lib/dbus/machine-id
    QString NomeProcessore;       // "model name" of the first processor in /proc/cpuinfo
    QString ProduttoreProcessore; // "vendor_id" of the first processor
    QString FrequenzaMassima;     // the first processor's highest clock in MHz, whole
    QString ProduttoreBios;       // /sys/class/dmi/id/bios_vendor
    QString VersioneBios;         // bios_version
    QString DataBios;             // bios_date
    QString RilascioBios;         // bios_release
    QString SerieProdotto;        // product_serial (usually the administrator's only)
    QString ModelloScheda;        // board_name
    QString ProduttoreScheda;     // board_vendor
    QString VersioneScheda;       // board_version
    QString SerieScheda;          // board_serial (usually the administrator's only)
};

Dati Leggi();

// Starts the reading on a thread of its own: the files of the processor and the firmware are made
// up by the system as they are read, which takes a while, and the start-up needs them only when it
// computes the machine's identifier. The next Leggi takes that reading, made under the same root.
void Anticipa();

// Reads the files under another root folder (tests); "" goes back to "/".
void ImpostaRadice(const QString& radice);

} // namespace DatiMacchina
