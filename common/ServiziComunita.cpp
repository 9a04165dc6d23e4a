#include "common/ServiziComunita.h"

#include <QtGlobal>

void ServiziComunita::MostraUploadImmagine()
{
    qInfo("Comunità: caricamento dell'avatar chiesto prima che la sua finestra esista: nessuna azione.");
}

void ServiziComunita::MostraInviaMail()
{
    qInfo("Comunità: nuovo messaggio chiesto prima che la sua finestra esista: nessuna azione.");
}

void ServiziComunita::MostraVediMail()
{
    qInfo("Comunità: casella dei messaggi chiesta prima che la sua finestra esista: nessuna azione.");
}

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
