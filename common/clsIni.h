// The only way the program reads and writes its INI files (the language file, the settings
// file, debug.ini): one file and one section at a time, no copy of the file kept; a save of many
// keys writes them all in one replacement of the file.
#pragma once

#include "platform/ProfiloIni.h"

#include <QString>

#include <vector>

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

    // Keys of one file, in any of its sections, written together in one replacement of the file:
    // whoever reads it, even after the program was stopped in the middle, finds all of them or none
    // of them. A save that writes many keys goes through here.
    class Modifiche
    {
    public:
        // The file as for setFilename.
        explicit Modifiche(const QString& strFile);

        // Notes `keyName` = `strValue` for the section (trimmed as ApplicationKey is), unchanged;
        // nothing is written yet, and reads still find the file as it was.
        void SetValue(const QString& strAppKey, const QString& keyName, const QString& strValue);

        // Writes the noted keys in their order and forgets them; true when the file took them all.
        bool Scrivi();

    private:
        QString filename_;
        std::vector<ProfiloIni::Scrittura> scritture_;
    };

private:
    static QString PulisciValore(const QString& valore);

    QString filename_;
    QString applicationKey_;
};
