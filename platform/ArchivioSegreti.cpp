#include "platform/ArchivioSegreti.h"

#include "platform/Errore.h"
#include "platform/Eventi.h"

#include <qt6keychain/keychain.h>

namespace {

// QtKeychain works by jobs that finish through the event loop; each call here waits for its
// job, letting events run meanwhile. Never falls back to a plain-text file.
class ArchivioDesktop final : public ArchivioSegreti
{
public:
    std::optional<QString> Leggi(const QString& chiave) override
    {
        QKeychain::ReadPasswordJob job(Servizio());
        job.setAutoDelete(false);
        job.setInsecureFallback(false);
        job.setKey(chiave);
        if (!Esegui(job))
            return std::nullopt;
        return job.textData();
    }

    bool Scrivi(const QString& chiave, const QString& segreto) override
    {
        QKeychain::WritePasswordJob job(Servizio());
        job.setAutoDelete(false);
        job.setInsecureFallback(false);
        job.setKey(chiave);
        job.setTextData(segreto);
        return Esegui(job);
    }

    bool Cancella(const QString& chiave) override
    {
        QKeychain::DeletePasswordJob job(Servizio());
        job.setAutoDelete(false);
        job.setInsecureFallback(false);
        job.setKey(chiave);
        return Esegui(job) || job.error() == QKeychain::EntryNotFound;
    }

private:
    static QString Servizio() { return QString::fromLatin1(NomeProdotto); }

    static bool Esegui(QKeychain::Job& job)
    {
        bool finito = false;
        QObject::connect(&job, &QKeychain::Job::finished, [&finito] { finito = true; });
        job.start();
        Eventi::AttendiFinche([&finito] { return finito; }, -1);
        return job.error() == QKeychain::NoError;
    }
};

ArchivioSegreti*& Scelto()
{
    static ArchivioSegreti* scelto = nullptr;
    return scelto;
}

} // namespace

ArchivioSegreti& ArchivioSegreti::Attuale()
{
    static ArchivioDesktop desktop;
    return Scelto() ? *Scelto() : desktop;
}

void ArchivioSegreti::Imposta(ArchivioSegreti* archivio)
{
    Scelto() = archivio;
}
