// Reading and writing keys of INI files with the rules of the Windows profile routines:
// section and key names without regard to case, a default only for an absent key, blanks
// and one pair of quotes dropped around a value, and updates in place that leave every other
// line of the file as it was. Files are Windows-1252 text; new lines end in CR LF.
#pragma once

#include <QString>

namespace ProfiloIni {

// The value of `chiave` in `sezione` of `file`, at most `dimensione` - 1 characters. A missing
// file, section or key gives `predefinito` (without its trailing blanks); a key present with
// nothing after "=" gives the empty text. An unreadable file reads as a missing one.
QString LeggiStringa(const QString& sezione, const QString& chiave, const QString& predefinito, int dimensione,
                     const QString& file);

// Writes `chiave`=`valore` into `sezione` of `file`: the key's line is replaced where it is, a
// missing key goes after the last line of its section, a missing section at the end of the
// file, a missing file is created. The file is replaced only once the whole new text is on
// disk, so a failure never leaves half a file. False when the file cannot be written, or when
// a name or the value holds a line break or a character Windows-1252 cannot store.
bool ScriviStringa(const QString& sezione, const QString& chiave, const QString& valore, const QString& file);

} // namespace ProfiloIni
