/*
 * Two independent helpers for a chat line, each returning its result and leaving the input
 * unchanged.
 */
#include "common/TestiChat.h"

namespace TestiChat {

QString SenzaControllo(const QString& scritta)
{
    QString riga;
    riga.reserve(scritta.size());
    for (const QChar c : scritta) {
        // Tabs and line breaks are control characters too.
        if (c.category() == QChar::Other_Control)
            continue;
        riga.append(c);
    }
    return riga;
}

QString Tronca(const QString& riga, qsizetype massimo)
{
    if (riga.size() <= massimo)
        return riga;
    QString tagliata = riga.left(massimo);
    // With massimo 3, "ab" plus an emoji (4 units) is cut inside the emoji; dropping the lone half
    // leaves "ab".
    if (!tagliata.isEmpty() && tagliata.back().isHighSurrogate())
        tagliata.chop(1);
    return tagliata;
}

} // namespace TestiChat
