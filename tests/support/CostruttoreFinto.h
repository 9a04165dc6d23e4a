// A builder of the send path for tests without a link: each message goes to `costruisci` (the
// test's record of what was sent, or a failure it makes up), and `prende` is what it answers those
// who ask first whether a message would go.
#pragma once

#include "common/Generale_Invio.h"

#include <functional>
#include <utility>

class CostruttoreFinto : public Generale::CostruttorePacchetti
{
public:
    using Costruzione =
        std::function<void(int16_t stanza, Generale::AzioneClient azione, const QVariantList& parametri)>;

    explicit CostruttoreFinto(Costruzione c = {}) : costruisci(std::move(c)) {}

    void Costruisci(int16_t stanza, Generale::AzioneClient azione, const QVariantList& parametri) override
    {
        if (costruisci)
            costruisci(stanza, azione, parametri);
    }
    bool Prende(Generale::AzioneClient) override { return prende; }

    Costruzione costruisci;
    bool prende = true;
};
