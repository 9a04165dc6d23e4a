/*
 * Holds the drafts of one user at a time, in memory only. Conserva appends to the store and
 * Riprendi empties it; user names are compared without regard to case.
 */
#include "community/BozzeMail.h"

#include <utility>

namespace {

struct Conservate
{
    QString utente;
    QList<BozzeMail::Bozza> bozze;
};

Conservate& Archivio()
{
    static Conservate archivio;
    return archivio;
}

} // namespace

namespace BozzeMail {

void Conserva(const QString& utente, const Bozza& bozza)
{
    if (bozza.destinatario.isEmpty() && bozza.oggetto.isEmpty() && bozza.testo.isEmpty())
        return;
    Conservate& archivio = Archivio();
    // A reconnection keeps the drafts of the one user it logs in again.
    if (archivio.utente.compare(utente, Qt::CaseInsensitive) != 0)
        archivio.bozze.clear();
    archivio.utente = utente;
    archivio.bozze << bozza;
}

QList<Bozza> Riprendi(const QString& utente)
{
    // Emptied before the names are compared, so a login under another name discards the drafts as
    // well.
    Conservate tolte = std::exchange(Archivio(), {});
    if (tolte.utente.compare(utente, Qt::CaseInsensitive) != 0)
        return {};
    return tolte.bozze;
}

} // namespace BozzeMail
