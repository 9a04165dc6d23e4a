#include "ui/SegnalazioniUi.h"

#include <QtGlobal>

void SegnalaErroreUi(bool riconnetti, const QString& procedura, int32_t numero, const QString& descrizione,
                     const QStringList& righe)
{
    // Forwarded to the program's error reporter, which writes the log, uploads it and asks for
    // the reconnection; until that is linked in, the report goes to the log.
    qWarning("Errore %d in %s: %s [%s]%s", numero, qUtf8Printable(procedura), qUtf8Printable(descrizione),
             qUtf8Printable(righe.join(QStringLiteral(" | "))), riconnetti ? " (riconnessione richiesta)" : "");
}
