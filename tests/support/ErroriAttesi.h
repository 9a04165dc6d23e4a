// The number of the error that an action raises, 0 when it raises none.
#pragma once

#include "platform/Errore.h"

#include <functional>

inline int NumeroErrore(const std::function<void()>& azione)
{
    try {
        azione();
    } catch (const ErroreVB& e) {
        return e.Numero;
    }
    return 0;
}
