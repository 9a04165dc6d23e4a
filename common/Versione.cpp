/*
 * Wraps the three TESSIMORA_VERSIONE values; the dotted text is built from the getters, so both
 * forms agree.
 */
#include "common/Versione.h"

namespace Versione {

int16_t Major()
{
    return TESSIMORA_VERSIONE_MAJOR;
}

int16_t Minor()
{
    return TESSIMORA_VERSIONE_MINOR;
}

int16_t Revisione()
{
    return TESSIMORA_VERSIONE_REVISIONE;
}

QString Testo()
{
    return QStringLiteral("%1.%2.%3").arg(Major()).arg(Minor()).arg(Revisione());
}

} // namespace Versione
