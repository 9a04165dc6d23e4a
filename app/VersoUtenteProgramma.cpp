/*
 * Passes what the dispatcher wants shown to the Generale window functions, argument for argument,
 * and keeps no state. ServiziProgramma registers its object only while the provisional one is in
 * place, and withdraws it only if it is still the current one.
 */
#include "app/VersoUtenteProgramma.h"

#include "ui/Generale_Conferme.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"

QString VersoUtenteProgramma::MostraMessaggio(const QString& testo, QWidget* proprietario, bool modo, bool conTimer,
                                              int32_t chiudendo, int32_t Buttons)
{
    // Neighbouring arguments share a type (two bool, two int32_t), so a swapped pair would still
    // compile: keep the order.
    return Generale::MostraMessaggioDalServer(testo, proprietario, modo, conTimer, chiudendo, Buttons);
}

void VersoUtenteProgramma::MostraAvvisoUrgente(const QString& mittente, const QString& testo, bool modo, uint8_t tipo,
                                               bool posiziona, bool condividi)
{
    Generale::MostraAvvisoUrgente(mittente, testo, modo, tipo, posiziona, condividi);
}

void VersoUtenteProgramma::CreaConferma(const QVariantList& richiesta)
{
    Generale::CreaConferma(richiesta);
}

void VersoUtenteProgramma::Mostra(QWidget* finestra, bool conProprietario, int16_t modale, QWidget* proprietario)
{
    Generale::Mostra(finestra, conProprietario, modale, proprietario);
}

void VersoUtenteProgramma::PortaInPrimoPiano(QWidget* finestra)
{
    Generale::PortaInPrimoPiano(finestra);
}
