#include "common/Generale_Invio.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/MessaggiClient.h"

#include <QtGlobal>

namespace Generale {

void CostruttorePacchetti::Costruisci(int16_t stanza, AzioneClient azione, const QVariantList&)
{
    AnnotaSviluppo(QStringLiteral("Messaggio %1 per la sala %2 non inviato: nessuna connessione.")
                       .arg(CodiceAzione(azione))
                       .arg(stanza));
}

bool CostruttorePacchetti::Prende(AzioneClient)
{
    // Compares the object, not its type: a registered builder that does not override this accepts
    // every action.
    return this != &Provvisori();
}

void CreaPac(int16_t stanza, AzioneClient azione, const QVariantList& parametri)
{
    CostruttorePacchetti::Attuali().Costruisci(stanza, azione, parametri);
}

void Invia(const Messaggi::Messaggio& messaggio)
{
    CreaPac(StanzaCorrente, messaggio.Azione(), messaggio.Valori());
}

void Invia(const Messaggi::Messaggio& messaggio, int16_t stanza)
{
    CreaPac(stanza, messaggio.Azione(), messaggio.Valori());
}

bool InvioPossibile(AzioneClient azione)
{
    return CostruttorePacchetti::Attuali().Prende(azione);
}

QString TestoNonInviabile()
{
    // Login is tested first, so a user who is logged out reads about that even when the link is
    // down too.
    if (!flgLoggato)
        return DefScritte::Generico::NonHaiLogin;
    return QStringLiteral("Il collegamento con il server non è attivo: non è stato inviato niente. Riprova tra "
                          "poco.");
}

} // namespace Generale
