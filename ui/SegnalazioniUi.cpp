#include "ui/SegnalazioniUi.h"

#include "common/Generale_Errori.h"

#include <QtGlobal>

void SegnalaErroreUi(bool riconnetti, const QString& procedura, int32_t numero, const QString& descrizione,
                     const QStringList& righe)
{
    // The program's log gets a line too: the report itself may wait in the cache folder.
    qWarning("Errore %d in %s: %s [%s]%s", numero, qUtf8Printable(procedura), qUtf8Printable(descrizione),
             qUtf8Printable(righe.join(QStringLiteral(" | "))), riconnetti ? " (riconnessione richiesta)" : "");
    Generale::SegnalaErrore(riconnetti, procedura, numero, descrizione, righe);
}
