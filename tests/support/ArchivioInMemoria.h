// A secret store that lives in memory, or one that never answers, in place of the desktop's;
// it sets itself as the store in use while it exists.
#pragma once

#include "platform/ArchivioSegreti.h"

#include <map>

class ArchivioInMemoria : public ArchivioSegreti
{
public:
    ArchivioInMemoria() { ArchivioSegreti::Imposta(this); }
    ~ArchivioInMemoria() override { ArchivioSegreti::Imposta(nullptr); }

    std::optional<QString> Leggi(const QString& chiave) override
    {
        if (!risponde || !segreti.count(chiave))
            return std::nullopt;
        return segreti[chiave];
    }
    bool Scrivi(const QString& chiave, const QString& segreto) override
    {
        if (risponde)
            segreti[chiave] = segreto;
        return risponde;
    }
    bool Cancella(const QString& chiave) override
    {
        if (risponde)
            segreti.erase(chiave);
        return risponde;
    }

    bool risponde = true;
    std::map<QString, QString> segreti;
};
