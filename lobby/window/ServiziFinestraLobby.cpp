#include "lobby/window/ServiziFinestraLobby.h"

#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "lobby/chat/ChatPubblica.h"
#include "lobby/lists/CercaUtenti.h"
#include "lobby/lists/ElenchiGriglie.h"
#include "lobby/window/frmListaUtenti.h"
#include "protocol/Generale_DatiServer.h"

namespace {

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
    // One recovery only, the detail's, which knows which listing answers it.
    Elenchi().RecuperaTavoli();
}

void ElenchiFinestraLobby::SetTavoli(int32_t quanti)
{
    if (frmListaUtenti* f = frmListaUtenti::Istanza())
        f->SetTavoli(quanti);
}

void ElenchiFinestraLobby::SetConnessi(int32_t quanti)
{
    if (frmListaUtenti* f = frmListaUtenti::Istanza())
        f->SetConnessi(quanti);
}

uint8_t ElenchiFinestraLobby::OldIDGioco()
{
    return Elenchi().OldIDGioco();
}

// User search and profiles

void ElenchiFinestraLobby::TrovaUtente(int16_t stanza, int32_t idTavolo, uint8_t privato)
{
    frmListaUtenti* f = frmListaUtenti::Istanza();
    if (f && f->Cerca)
        f->Cerca->TrovaUtente(stanza, idTavolo, privato);
    else
        ElenchiLobby::TrovaUtente(stanza, idTavolo, privato);
}

void ElenchiFinestraLobby::MostraProfilo()
{
    frmListaUtenti* f = frmListaUtenti::Istanza();
    if (f && f->Cerca)
        f->Cerca->MostraProfilo();
    else
        ElenchiLobby::MostraProfilo();
}

// The rooms

namespace {

// The rooms' part of the loaded window, or nullptr.
StanzeLobby* StanzeOspitate()
{
    frmListaUtenti* f = frmListaUtenti::Istanza();
    return f ? f->Stanze : nullptr;
}

} // namespace

void StanzeFinestraLobby::CambiaStanza(int16_t NewID, uint8_t accesso, int32_t tipo)
{
    if (StanzeLobby* s = StanzeOspitate())
        return s->CambiaStanza(NewID, accesso, tipo);
    if (NewID == Generale::StanzaCorrente)
        return;
    Generale::StanzaCorrente = NewID;
    ScriviStanza(NomeStanza(NewID));
    Elenchi().CancellaUtenti();
    Elenchi().CancellaTavoli();
    SetChat();
}

void StanzeFinestraLobby::ScriviStanze(int16_t NStanze, bool prima)
{
    // Before the window is loaded the room table is all there is: the load lays the list out from it.
    if (StanzeLobby* s = StanzeOspitate())
        s->ScriviStanze(NStanze, prima);
}

void StanzeFinestraLobby::ScriviInfoStanza(uint8_t accesso, int32_t tipo, int32_t limite)
{
    if (StanzeLobby* s = StanzeOspitate())
        return s->ScriviInfoStanza(accesso, tipo, limite);
    // The login's own question about the current room is answered even with no window to show it.
    if (Generale::flgAttesaStanza) {
        Generale::AccessoStanza = accesso;
        Generale::TipoStanza = tipo;
        Generale::flgAttesaStanza = false;
    }
}

void StanzeFinestraLobby::ScriviStanza(const QString& cosa)
{
    ArrediLobby::Attuali().Carica();
    if (StanzeLobby* s = StanzeOspitate())
        s->ScriviStanza(cosa);
    else if (frmListaUtenti* f = frmListaUtenti::Istanza())
        f->ScriviStanza(cosa);
}

void StanzeFinestraLobby::SetChat()
{
    if (StanzeLobby* s = StanzeOspitate())
        s->SetChat();
    else if (frmListaUtenti* f = frmListaUtenti::Istanza())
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
