/*
 * Registers its own socket with the send path for as long as the object lives, and lets each
 * completed send start the next queued packet.
 */
#include "protocol/Collegamento.h"

#include "protocol/Generale_Coda.h"
#include "protocol/Generale_Invio.h"

Collegamento::Collegamento(QObject* genitore) : QObject(genitore)
{
    connect(&wskClient, &ControlloSocket::SendProgress, this, &Collegamento::wskClient_SendProgress);
    connect(&wskClient, &ControlloSocket::SendComplete, this, &Collegamento::wskClient_SendComplete);
    Protocollo::ImpostaSocket(&wskClient);
}

Collegamento::~Collegamento()
{
    // A socket registered since by someone else stays in place.
    if (Protocollo::Socket() == &wskClient)
        Protocollo::ImpostaSocket(nullptr);
}

void Collegamento::wskClient_SendProgress()
{
    StatoSessione::InizioInvio();
}

void Collegamento::wskClient_SendComplete()
{
    StatoSessione::FineInvio();
    OraUltimoInvio = QTime::currentTime();
    if (Generale::NumeroInCoda > 0)
        Generale::ProssimoPacchetto();
}
