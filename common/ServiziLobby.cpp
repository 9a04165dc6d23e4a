#include "common/ServiziLobby.h"

QWidget* ServiziLobby::Finestra()
{
    return nullptr;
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

void ServiziLobby::SetTimerLista(int32_t codice)
{
    qInfo("Lobby: SetTimerLista(%d) chiesto prima che la sala esista: nessuna azione.", codice);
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
