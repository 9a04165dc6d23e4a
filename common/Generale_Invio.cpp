#include "common/Generale_Invio.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/MessaggiClient.h"

#include <QtGlobal>

namespace Generale {

namespace {

CostruttorePacchetti& Costruttore()
{
    static CostruttorePacchetti costruttore;
    return costruttore;
}

std::function<bool(AzioneClient)>& StatoInvio()
{
    static std::function<bool(AzioneClient)> stato;
    return stato;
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

void Invia(const Messaggi::Messaggio& messaggio)
{
    CreaPac(StanzaCorrente, messaggio.Azione(), messaggio.Valori());
}

void Invia(const Messaggi::Messaggio& messaggio, int16_t stanza)
{
    CreaPac(stanza, messaggio.Azione(), messaggio.Valori());
}

void RegistraCostruttorePacchetti(CostruttorePacchetti costruttore)
{
    Costruttore() = std::move(costruttore);
    StatoInvio() = {};
}

bool InvioPossibile(AzioneClient azione)
{
    if (!Costruttore())
        return false;
    return !StatoInvio() || StatoInvio()(azione);
}

QString TestoNonInviabile()
{
    if (!flgLoggato)
        return DefScritte::Generico::NonHaiLogin;
    return QStringLiteral("Il collegamento con il server non è attivo: non è stato inviato niente. Riprova tra "
                          "poco.");
}

void RegistraStatoInvio(std::function<bool(AzioneClient)> stato)
{
    StatoInvio() = std::move(stato);
}

} // namespace Generale
