// The program's own send path over a link that, as the send path sees it, takes nothing now: who
// asks first is told no message would go, and what is sent anyway goes the program's road.
#pragma once

#include "protocol/Generale_Invio.h"

class InvioRifiutato final : public Protocollo::Costruttore
{
public:
    bool Prende(Generale::AzioneClient) override { return false; }

    // Registers a refusing path that lives as long as the program, so that no case leaves behind a
    // builder that is gone; Protocollo::Registra() brings the program's path back.
    static void Registra()
    {
        static InvioRifiutato rifiutato;
        Generale::CostruttorePacchetti::Registra(&rifiutato);
    }
};
