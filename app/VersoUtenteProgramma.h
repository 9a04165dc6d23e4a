// The program's road to the user for the dispatcher: its message boxes, urgent notices,
// confirmation windows and window helpers, registered at start-up with the other services.
#pragma once

#include "protocol/SegnalazioniProtocollo.h"

class VersoUtenteProgramma : public Protocollo::VersoUtente
{
public:
    QString MostraMessaggio(const QString& testo, QWidget* proprietario, bool modo, bool conTimer, int32_t chiudendo,
                            int32_t Buttons) override;
    void MostraAvvisoUrgente(const QString& mittente, const QString& testo, bool modo, uint8_t tipo, bool posiziona,
                             bool condividi) override;
    void CreaConferma(const QVariantList& richiesta) override;
    void Mostra(QWidget* finestra, bool conProprietario, int16_t modale, QWidget* proprietario) override;
    void PortaInPrimoPiano(QWidget* finestra) override;
};
