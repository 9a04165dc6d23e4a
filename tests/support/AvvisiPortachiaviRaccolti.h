// The password-store notices the program would show, collected instead, for as long as it lives.
#pragma once

#include "common/modGestione.h"

#include <QStringList>

struct AvvisiPortachiaviRaccolti : modGestione::AvvisoPortachiavi
{
    AvvisiPortachiaviRaccolti() { Registra(this); }
    ~AvvisiPortachiaviRaccolti() { Registra(nullptr); }
    AvvisiPortachiaviRaccolti(const AvvisiPortachiaviRaccolti&) = delete;
    AvvisiPortachiaviRaccolti& operator=(const AvvisiPortachiaviRaccolti&) = delete;

    void AvvisaPortachiavi(const QString& testo) override { avvisi << testo; }
    QStringList avvisi;
};
