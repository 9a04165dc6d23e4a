#include "common/ServiziTavoli.h"

namespace {

ServiziTavoli*& Registrati()
{
    static ServiziTavoli* registrati = nullptr;
    return registrati;
}

} // namespace

ServiziTavoli& ServiziTavoli::Attuali()
{
    static ServiziTavoli provvisori;
    return Registrati() ? *Registrati() : provvisori;
}

void ServiziTavoli::Registra(ServiziTavoli* servizi)
{
    Registrati() = servizi;
}
