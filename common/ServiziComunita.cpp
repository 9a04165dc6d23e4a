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

// Server messages

namespace {

void Provvisorio(const char* membro)
{
    qInfo("Finestre della comunità: %s non ancora gestito.", membro);
}

} // namespace

void ServiziComunita::GestisciPacchetti(int32_t, int16_t, const QByteArray&)
{
    Provvisorio("GestisciPacchetti");
}

void ServiziComunita::Ricarica()
{
    Provvisorio("Ricarica");
}

void ServiziComunita::ChiudiInviaMail()
{
    Provvisorio("ChiudiInviaMail");
}

void ServiziComunita::ChiudiProfilo()
{
    Provvisorio("ChiudiProfilo");
}

QWidget* ServiziComunita::FinestraProfilo()
{
    return nullptr;
}

void ServiziComunita::SettaDati(const QString&, const std::array<QString, 14>&, const std::array<int32_t, 4>&, int32_t)
{
    Provvisorio("SettaDati");
}

void ServiziComunita::SetParametri()
{
    Provvisorio("SetParametri");
}

void ServiziComunita::SettaPremi(int16_t, std::span<const std::array<int32_t, 4>>)
{
    Provvisorio("SettaPremi");
}

void ServiziComunita::AggiornaFiorini(int32_t)
{
    Provvisorio("AggiornaFiorini");
}

QWidget* ServiziComunita::FinestraSpendiFiorini()
{
    return nullptr;
}

void ServiziComunita::ChiudiUploadImmagine()
{
    Provvisorio("ChiudiUploadImmagine");
}

QWidget* ServiziComunita::FinestraUploadImmagine()
{
    return nullptr;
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
