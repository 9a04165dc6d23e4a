// Reading and writing keys of INI files with the rules of the Windows profile routines:
// section and key names without regard to case, a default only for an absent key, blanks
// and one pair of quotes dropped around a value, and updates in place that leave every other
// line of the file as it was. Files are Windows-1252 text; new lines end in CR LF.
#pragma once

#include <QString>

#include <vector>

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

struct Scrittura
{
    QString sezione;
    QString chiave;
    QString valore;
};

// Writes every key of `scritture`, in their order, as ScriviStringa would one after the other,
// and replaces the file once with the result: a reader, even after the program was stopped at any
// moment, finds either all the new values or none. A key that cannot be stored (see
// ScriviStringa) is left out and makes the result false, the others are still written; when the
// file cannot be written, none is.
bool ScriviStringhe(const std::vector<Scrittura>& scritture, const QString& file);

// Removes what writes of `file` left beside it when their process was stopped before replacing
// it: the temporary files of processes that no longer run. A write still going on in another
// running process keeps its file, and nothing else in the folder is touched.
void TogliTemporanei(const QString& file);

} // namespace ProfiloIni
