#include "common/Generale_Invio.h"

#include "common/Generale_Errori.h"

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
    AnnotaSviluppo(QStringLiteral("Messaggio %1 per la sala %2 non inviato: nessuna connessione.")
                       .arg(CodiceAzione(azione))
                       .arg(stanza));
}

void RegistraCostruttorePacchetti(CostruttorePacchetti costruttore)
{
    Costruttore() = std::move(costruttore);
}

} // namespace Generale
