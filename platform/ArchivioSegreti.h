// The desktop's secret store (Secret Service or KWallet), where the one secret the client keeps,
// the remembered password, lives. Only the same user on the same machine can read it back.
#pragma once

#include <QString>

#include <optional>

class ArchivioSegreti
{
public:
    virtual ~ArchivioSegreti() = default;

    // The secret stored under `chiave`, or nothing when there is none or the store does not answer.
    virtual std::optional<QString> Leggi(const QString& chiave) = 0;
    // Stores the secret; false when the store does not answer or refuses it.
    virtual bool Scrivi(const QString& chiave, const QString& segreto) = 0;
    // Removes the secret; true also when there was none.
    virtual bool Cancella(const QString& chiave) = 0;

    // The store in use: the desktop's, unless another has been set (tests).
    static ArchivioSegreti& Attuale();
    // Sets the store to use; nullptr goes back to the desktop's. The caller keeps ownership.
    static void Imposta(ArchivioSegreti* archivio);
};
