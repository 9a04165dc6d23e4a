// What the self-update needs beside its window: the names of the installers on the portal, the
// local file the installer is saved to, the progress percentage, and the check of the installer's
// detached signature against the public key of the settings file (section "Aggiornamento", key
// "ChiavePubblica": 64 hexadecimal digits, Base64 or a PEM block).
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace Aggiornamento {

// Major, minor and revision as decimal numbers joined by "." (5.0.12).
QString TestoVersione(int16_t major, int16_t minor, int16_t revisione);

// The installer for the step from the running version to the new one, and the full set-up package.
QString NomePasso(const QString& versioneInUso, const QString& versioneNuova);
QString NomeCompleto();
// The detached signature of an installer lies beside it, under its name and ".sig".
QString IndirizzoFirma(const QString& indirizzo);

// Where the downloaded installer is saved: "aggiornamento.exe" in the user's cache folder (the
// program folder may not be writable).
QString FileLocale();

// Received x 100 / total, rounded down, without overflow; nothing for a total of 0 or less.
std::optional<int32_t> Percentuale(int64_t ricevuti, int64_t totale);

// The public key of the settings; nothing when the key is missing or unreadable.
std::optional<QByteArray> ChiavePubblica();

// True only when the file's bytes carry a valid signature (`firma`: its raw 64 bytes or Base64)
// by the public key of the settings. No key, no pass.
bool FirmaValida(const QString& file, const QByteArray& firma);

} // namespace Aggiornamento
