/*
 * Gives the community windows' services a minimal answer while no real implementation is
 * registered. Requests to open a window and most server messages only write a line to the
 * development log; their arguments are dropped, so nothing is replayed when the windows register
 * later. The three members that return a window give nullptr, and the two notices that come in
 * normal running stay silent. The avatar waiting for the server's answer is also defined here.
 */
#include "common/ServiziComunita.h"

#include "common/Generale_Errori.h"

void ServiziComunita::MostraUploadImmagine()
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Comunità: caricamento dell'avatar chiesto prima che la sua finestra esista: nessuna azione."));
}

void ServiziComunita::MostraInviaMail()
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Comunità: nuovo messaggio chiesto prima che la sua finestra esista: nessuna azione."));
}

void ServiziComunita::MostraVediMail()
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Comunità: casella dei messaggi chiesta prima che la sua finestra esista: nessuna azione."));
}

// Server messages

namespace {

void Provvisorio(const char* membro)
{
    // The marker %1 takes the member's name: Provvisorio("Ricarica") logs "Finestre della
    // comunità: Ricarica non ancora gestito."
    Generale::AnnotaSviluppo(
        QStringLiteral("Finestre della comunità: %1 non ancora gestito.").arg(QLatin1String(membro)));
}

} // namespace

void ServiziComunita::GestisciPacchetti(int32_t, int16_t, const QByteArray&)
{
    Provvisorio("GestisciPacchetti");
}

void ServiziComunita::ApriBacheca(const QByteArray&)
{
    Provvisorio("ApriBacheca");
}

void ServiziComunita::Ricarica()
{
    Provvisorio("Ricarica");
}

void ServiziComunita::ListaMailRifiutata()
{
    Provvisorio("ListaMailRifiutata");
}

void ServiziComunita::EsitoInviaMail(uint8_t)
{
    Provvisorio("EsitoInviaMail");
}

void ServiziComunita::CollegamentoChiuso()
{
    // Every close of the link comes here, also long before any window exists: nothing to say.
}

void ServiziComunita::RiapriBozzeMail()
{
    // Every login comes here, also in a program without its mail windows: nothing to say.
}

void ServiziComunita::ChiudiProfilo()
{
    Provvisorio("ChiudiProfilo");
}

QWidget* ServiziComunita::FinestraProfilo()
{
    // Not logged: nullptr is a normal answer, which callers must test before use.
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

namespace Generale {
// Starts empty, which means that no upload is waiting.
QByteArray AvatarInAttesa;
} // namespace Generale
