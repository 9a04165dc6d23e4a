#include "common/Generale_Invio.h"

#include <QtGlobal>

namespace Generale {

namespace {

CostruttorePacchetti& Costruttore()
{
    static CostruttorePacchetti costruttore;
    return costruttore;
}

} // namespace

void CreaPac(int16_t stanza, AzioneClient azione, const QVariantList& parametri)
{
    if (Costruttore()) {
        Costruttore()(stanza, azione, parametri);
        return;
    }
    qInfo("Messaggio %d per la sala %d non inviato: nessuna connessione.", CodiceAzione(azione), stanza);
}

void RegistraCostruttorePacchetti(CostruttorePacchetti costruttore)
{
    Costruttore() = std::move(costruttore);
}

} // namespace Generale
