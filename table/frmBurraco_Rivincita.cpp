// The table window's rematch outcome and its result window on the way out.
#include "common/Generale_Tavoli.h"
#include "table/UscitaTavolo.h"
#include "table/frmBurraco.h"
#include "ui/Generale_Messaggi.h"

#include <QByteArray>
#include <QString>

#include <vector>

void frmBurraco::Rivincita(const QByteArray& pac)
{
    // No rematch follows whatever the message holds: a player who sits down now starts nothing,
    // and leaving sends no refusal for a question already settled.
    carte_.Fase.NessunaRivincita();
    try {
        const QString testo = UscitaTavolo::TestoNessunaRivincita(UscitaTavolo::LeggiRisposte(pac));
        if (testo.isEmpty())
            return;
        // The server's message: past the box limit it waits for a box to close, as any other.
        Generale::MostraMessaggioDalServer(testo, this, false, false, -1, 0);
    } catch (...) {
        // The answers are only information: a message that cannot be read or shown leaves the table as it is.
    }
}
