#include "common/ServiziComunita.h"

namespace {

ServiziComunita*& Registrati()
{
    static ServiziComunita* registrati = nullptr;
    return registrati;
}

} // namespace

ServiziComunita& ServiziComunita::Attuali()
{
    static ServiziComunita provvisori;
    return Registrati() ? *Registrati() : provvisori;
}

void ServiziComunita::Registra(ServiziComunita* servizi)
{
    Registrati() = servizi;
}
