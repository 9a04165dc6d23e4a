// The only way the program reads and writes its INI files (the language file, the settings
// file, debug.ini): one file and one section at a time, no copy of the file kept.
#pragma once

#include <QString>

class clsIni
{
public:
    // Full path of the file; stored without the spaces around it.
    QString filename() const { return filename_; }
    void setFilename(const QString& strFile);

    // The section that reads and writes go to; stored without the spaces around it.
    QString ApplicationKey() const { return applicationKey_; }
    void setApplicationKey(const QString& strAppKey);

    // The key's value in the current section, cleaned: at most 999 characters, no leading
    // spaces, no character below code 32. The default, cleaned the same way, only when the file,
    // section or key is missing: a key present with nothing after "=" gives "".
    QString GetValue(const QString& keyName, const QString& strDefault) const;

    // Writes the value unchanged into the current section; true when the file took it.
    bool SetValue(const QString& keyName, const QString& strValue) const;

private:
    static QString PulisciValore(const QString& valore);

    QString filename_;
    QString applicationKey_;
};
