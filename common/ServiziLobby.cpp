#include "common/ServiziLobby.h"

#include "common/Generale.h"
#include "common/ServiziPrincipali.h"

QWidget* ServiziLobby::Finestra()
{
    return nullptr;
}

// Server messages

namespace {

void Provvisorio(const char* membro)
{
    qInfo("Lobby: %s non ancora gestito.", membro);
}

} // namespace

void ServiziLobby::RedrawTavoli(bool)
{
    Provvisorio("RedrawTavoli");
}

void ServiziLobby::RefreshTavoli()
{
    Provvisorio("RefreshTavoli");
}

void ServiziLobby::RedrawUtenti(bool)
{
    Provvisorio("RedrawUtenti");
}

void ServiziLobby::RefreshUtenti()
{
    Provvisorio("RefreshUtenti");
}

void ServiziLobby::CancellaTavoli()
{
    Provvisorio("CancellaTavoli");
}

void ServiziLobby::CancellaUtenti()
{
    Provvisorio("CancellaUtenti");
}

void ServiziLobby::CancellaTavoliUtente()
{
    Provvisorio("CancellaTavoliUtente");
}

void ServiziLobby::SetTavoli(int32_t)
{
    Provvisorio("SetTavoli");
}

void ServiziLobby::SetConnessi(int32_t)
{
    Provvisorio("SetConnessi");
}

void ServiziLobby::ScriviTavolo(uint8_t, int32_t, uint8_t, uint8_t, uint8_t, int16_t)
{
    Provvisorio("ScriviTavolo");
}

void ServiziLobby::SortTavoli()
{
    Provvisorio("SortTavoli");
}

void ServiziLobby::SortUtenti()
{
    Provvisorio("SortUtenti");
}

void ServiziLobby::ScriviUtente(const QString&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, bool, uint8_t)
{
    Provvisorio("ScriviUtente");
}

void ServiziLobby::SelezionaUtente(const QString&, bool)
{
    Provvisorio("SelezionaUtente");
}

void ServiziLobby::ElencaTavoli(uint8_t, const std::array<uint8_t, 10>&, const std::array<int32_t, 10>&,
                                const std::array<uint8_t, 10>&, const QString&)
{
    Provvisorio("ElencaTavoli");
}

void ServiziLobby::ElencaUtentiChat(uint8_t, std::span<const QString>, std::span<const uint8_t>)
{
    Provvisorio("ElencaUtentiChat");
}

void ServiziLobby::CambiaStanza(int16_t, uint8_t, int32_t)
{
    Provvisorio("CambiaStanza");
}

void ServiziLobby::ScriviStanze(int16_t, bool)
{
    Provvisorio("ScriviStanze");
}

void ServiziLobby::ScriviInfoStanza(uint8_t, int32_t, int32_t)
{
    Provvisorio("ScriviInfoStanza");
}

void ServiziLobby::TrovaUtente(int16_t, int32_t, uint8_t)
{
    Provvisorio("TrovaUtente");
}

void ServiziLobby::SetPulsanti()
{
    Provvisorio("SetPulsanti");
}

void ServiziLobby::MostraAssociati()
{
    Provvisorio("MostraAssociati");
}

void ServiziLobby::ScriviInfo(uint8_t, const std::array<QString, 10>&, const std::array<int32_t, 10>&,
                              const std::array<int32_t, 6>&)
{
    Provvisorio("ScriviInfo");
}

void ServiziLobby::SetNuoviMessaggi(bool)
{
    Provvisorio("SetNuoviMessaggi");
}

bool ServiziLobby::IsNemico(const QString&)
{
    return false;
}

void ServiziLobby::GestisciPacchetti(int32_t, int16_t, const QByteArray&)
{
    Provvisorio("GestisciPacchetti");
}

void ServiziLobby::ScriviChat(const QString&, const QString&, bool)
{
    Provvisorio("ScriviChat");
}

void ServiziLobby::ScriviMessaggio(const QString&, const QString&, bool)
{
    Provvisorio("ScriviMessaggio");
}

uint8_t ServiziLobby::GestisciErroriIscrizioni(uint8_t ErrorCode)
{
    return ErrorCode;
}

namespace {

void Manca(const char* membro)
{
    qInfo("Lobby: %s chiesto prima che la sala esista: nessuna azione.", membro);
}

} // namespace

void ServiziLobby::ResettaMenu()
{
    Manca("ResettaMenu");
}

void ServiziLobby::SetTimerLista(int32_t)
{
    // The state code matters only to the lobby's own window. The keep-alive belongs to the main
    // window; this rule holds with or without the lobby.
    const bool acceso = !Generale::flgRiconnessione && !Generale::flgChiusura && !Generale::flgUscita &&
                        !Generale::flgInChiusura && !Generale::flgAggiornamento;
    ServiziPrincipali::Attuali().ImpostaAggiornaLista(acceso);
}

void ServiziLobby::Carica()
{
    Provvisorio("Carica");
}

void ServiziLobby::SetTitolo(const QString&)
{
    Provvisorio("SetTitolo");
}

void ServiziLobby::ScriviStanza(const QString&)
{
    Provvisorio("ScriviStanza");
}

void ServiziLobby::SetChat()
{
    Provvisorio("SetChat");
}

void ServiziLobby::CheckAggiornamento(bool)
{
    Provvisorio("CheckAggiornamento");
}

void ServiziLobby::AggiornaOrario() {}

void ServiziLobby::RecuperaTavoli()
{
    Provvisorio("RecuperaTavoli");
}

int16_t ServiziLobby::NumeroAmici()
{
    return 0;
}

int32_t ServiziLobby::NumeroNemici()
{
    return 0;
}

void ServiziLobby::SvuotaListe()
{
    Provvisorio("SvuotaListe");
}

void ServiziLobby::MostraProfilo()
{
    Manca("MostraProfilo");
}

void ServiziLobby::InviaTrillo()
{
    Manca("InviaTrillo");
}

void ServiziLobby::AddAmico()
{
    Manca("AddAmico");
}

void ServiziLobby::RemoveAmico()
{
    Manca("RemoveAmico");
}

void ServiziLobby::AddNemico()
{
    Manca("AddNemico");
}

void ServiziLobby::RemoveNemico()
{
    Manca("RemoveNemico");
}

void ServiziLobby::KickTavolo()
{
    Manca("KickTavolo");
}

void ServiziLobby::BannaChat()
{
    Manca("BannaChat");
}

void ServiziLobby::DebannaChat()
{
    Manca("DebannaChat");
}

void ServiziLobby::Bannalo()
{
    Manca("Bannalo");
}

void ServiziLobby::Debannalo()
{
    Manca("Debannalo");
}

void ServiziLobby::ModificaTipoUtente()
{
    Manca("ModificaTipoUtente");
}

void ServiziLobby::KickServer(const QString& chi, const QString&)
{
    qInfo("Lobby: KickServer(\"%s\") chiesto prima che la sala esista: nessuna azione.", qUtf8Printable(chi));
}

void ServiziLobby::ImpostaFontChat(int16_t punti)
{
    qInfo("Lobby: carattere della chat a %d punti chiesto prima che la sala esista: nessuna azione.", punti);
}

void ServiziLobby::MostraListe()
{
    Manca("MostraListe");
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
