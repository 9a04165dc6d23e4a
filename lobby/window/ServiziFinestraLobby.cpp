#include "lobby/window/ServiziFinestraLobby.h"

#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "lobby/chat/ChatPubblica.h"
#include "lobby/lists/ElenchiGriglie.h"
#include "lobby/tournaments/ListaTornei.h"
#include "lobby/window/frmListaUtenti.h"
#include "protocol/Generale_DatiServer.h"

namespace {

constexpr int16_t SalaTornei = 6;

// The lists of the loaded window, or the stand-in.
ElenchiLobby& Elenchi()
{
    frmListaUtenti* f = frmListaUtenti::Istanza();
    return f && f->Elenchi ? static_cast<ElenchiLobby&>(*f->Elenchi) : ElenchiLobby::Provvisori();
}

QString NomeStanza(int32_t id)
{
    const int32_t indice = Generale::IndiceStanza(id);
    return indice >= 0 ? Generale::ElencoStanze[static_cast<size_t>(indice)].Nome : QString();
}

} // namespace

// The lists

void ElenchiFinestraLobby::RedrawTavoli(bool attivo)
{
    Elenchi().RedrawTavoli(attivo);
}

void ElenchiFinestraLobby::RefreshTavoli()
{
    Elenchi().RefreshTavoli();
}

void ElenchiFinestraLobby::RedrawUtenti(bool attivo)
{
    Elenchi().RedrawUtenti(attivo);
}

void ElenchiFinestraLobby::RefreshUtenti()
{
    Elenchi().RefreshUtenti();
}

void ElenchiFinestraLobby::CancellaTavoli()
{
    Elenchi().CancellaTavoli();
}

void ElenchiFinestraLobby::CancellaUtenti()
{
    Elenchi().CancellaUtenti();
}

void ElenchiFinestraLobby::CancellaTavoliUtente()
{
    Elenchi().CancellaTavoliUtente();
}

void ElenchiFinestraLobby::ScriviTavolo(uint8_t CheGioco, int32_t cheTavolo, uint8_t NGiocanti, uint8_t nMax,
                                        uint8_t Stato, int16_t info)
{
    Elenchi().ScriviTavolo(CheGioco, cheTavolo, NGiocanti, nMax, Stato, info);
}

void ElenchiFinestraLobby::SortTavoli()
{
    Elenchi().SortTavoli();
}

void ElenchiFinestraLobby::SortUtenti()
{
    Elenchi().SortUtenti();
}

void ElenchiFinestraLobby::ScriviUtente(const QString& chi, uint8_t tipo, uint8_t Stato, uint8_t partite,
                                        uint8_t vittorie, uint8_t abbandoni, uint8_t titolo, bool chat,
                                        uint8_t seniority)
{
    Elenchi().ScriviUtente(chi, tipo, Stato, partite, vittorie, abbandoni, titolo, chat, seniority);
}

void ElenchiFinestraLobby::SelezionaUtente(const QString& chi, bool Parziale)
{
    Elenchi().SelezionaUtente(chi, Parziale);
}

void ElenchiFinestraLobby::ElencaUtentiChat(uint8_t quanti, std::span<const QString> chi,
                                            std::span<const uint8_t> stato)
{
    Elenchi().ElencaUtentiChat(quanti, chi, stato);
}

void ElenchiFinestraLobby::ScriviInfo(uint8_t CheGioco, const std::array<QString, 10>& Nome,
                                      const std::array<int32_t, 10>& soldi, const std::array<int32_t, 6>& Param)
{
    Elenchi().ScriviInfo(CheGioco, Nome, soldi, Param);
}

void ElenchiFinestraLobby::ElencaTavoli(uint8_t numTav, const std::array<uint8_t, 10>& qualegioco,
                                        const std::array<int32_t, 10>& qualeTavolo,
                                        const std::array<uint8_t, 10>& qualiprivati, const QString& nomeAvatar)
{
    Elenchi().ElencaTavoli(numTav, qualegioco, qualeTavolo, qualiprivati, nomeAvatar);
}

void ElenchiFinestraLobby::CheckAggiornamento(bool controlla)
{
    Elenchi().CheckAggiornamento(controlla);
}

void ElenchiFinestraLobby::RecuperaTavoli()
{
    if (Generale::TipoUtente != 0)
        Generale::CreaPac(Generale::StanzaCorrente, Generale::AzioneClient::PacTavoliUtente, {Generale::NickUtente});
}

uint8_t ElenchiFinestraLobby::OldIDGioco()
{
    return Elenchi().OldIDGioco();
}

// The room title and chat

void StanzeFinestraLobby::CambiaStanza(int16_t NewID, uint8_t, int32_t)
{
    if (NewID == Generale::StanzaCorrente)
        return;
    Generale::StanzaCorrente = NewID;
    ScriviStanza(NomeStanza(NewID));
    Elenchi().CancellaUtenti();
    Elenchi().CancellaTavoli();
    SetChat();
    // Until the rooms' own part joins: the tournament panel covers the lists in the tournament room,
    // and entering it asks for the tournament list.
    if (frmListaUtenti* f = frmListaUtenti::Istanza(); f && f->Tornei) {
        f->picSfondoTornei->setVisible(NewID == SalaTornei);
        if (NewID == SalaTornei) {
            f->picSfondoTornei->raise();
            f->cmdAggiorna->raise();
            f->picListaStanze->raise();
            f->AggiornaOrario();
            f->Tornei->RichiediTornei();
        }
    }
}

void StanzeFinestraLobby::ScriviStanza(const QString& cosa)
{
    ArrediLobby::Attuali().Carica();
    if (frmListaUtenti* f = frmListaUtenti::Istanza())
        f->ScriviStanza(cosa);
}

void StanzeFinestraLobby::SetChat()
{
    if (frmListaUtenti* f = frmListaUtenti::Istanza())
        f->MostraChatStanza();
}

// The public chat

void ChatFinestraLobby::ScriviChat(const QString& chi, const QString& testo, bool SonoIo)
{
    frmListaUtenti* f = frmListaUtenti::Istanza();
    if (f && f->Chat)
        f->Chat->ScriviChat(chi, testo, SonoIo);
    else
        ChatLobby::ScriviChat(chi, testo, SonoIo);
}

void ChatFinestraLobby::ImpostaFontChat(int16_t punti)
{
    frmListaUtenti* f = frmListaUtenti::Istanza();
    if (f && f->Chat)
        f->Chat->ImpostaFontChat(punti);
    else
        ChatLobby::ImpostaFontChat(punti);
}

// The lobby's own packets

PacchettiFinestraLobby::PacchettiFinestraLobby()
{
    ScriviTornei = [](const std::vector<TorneoInLista>& tornei, int32_t n) {
        frmListaUtenti* f = frmListaUtenti::Istanza();
        if (f && f->Tornei)
            f->Tornei->ScriviTornei(tornei, n);
    };
}

uint8_t PacchettiFinestraLobby::GestisciErroriIscrizioni(uint8_t ErrorCode)
{
    frmListaUtenti* f = frmListaUtenti::Istanza();
    return f && f->Tornei ? f->Tornei->GestisciErroriIscrizioni(ErrorCode)
                          : PacchettiTornei::GestisciErroriIscrizioni(ErrorCode);
}
