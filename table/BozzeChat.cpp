/*
 * Holds unsent chat lines in one map shared by both functions, keyed by table.
 */
#include "table/BozzeChat.h"

#include <QHash>

namespace {

QHash<int32_t, QString>& Bozze()
{
    static QHash<int32_t, QString> bozze;
    return bozze;
}

} // namespace

namespace BozzeChat {

void Conserva(int32_t tavolo, const QString& testo)
{
    if (testo.isEmpty())
        Bozze().remove(tavolo);
    else
        Bozze().insert(tavolo, testo);
}

QString Riprendi(int32_t tavolo)
{
    // Taking also removes, so a second call returns an empty line.
    return Bozze().take(tavolo);
}

} // namespace BozzeChat
