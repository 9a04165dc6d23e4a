#include "common/ServiziLobby.h"

QWidget* ServiziLobby::Finestra()
{
    return nullptr;
}

namespace {

ServiziLobby*& Registrati()
{
    static ServiziLobby* registrati = nullptr;
    return registrati;
}

} // namespace

ServiziLobby& ServiziLobby::Attuali()
{
    static ServiziLobby provvisori;
    return Registrati() ? *Registrati() : provvisori;
}

void ServiziLobby::Registra(ServiziLobby* servizi)
{
    Registrati() = servizi;
}
