#include "lobby/window/ServiziFinestraLobby.h"

#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "lobby/chat/ChatPubblica.h"
#include "lobby/chat/MessaggiPrivati.h"
#include "lobby/lists/CercaUtenti.h"
#include "lobby/lists/ElenchiGriglie.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/tournaments/AvvisiTornei.h"
#include "lobby/tournaments/DettaglioTorneo.h"
#include "lobby/tournaments/ListaTornei.h"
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
    // A negative index is taken as "no such room" and gives an empty name. The test must come
    // before the cast: -1 as a size_t would be a huge position in ElencoStanze.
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
    // The spans are views on the caller's arrays and are handed on uncopied, so those arrays must
    // stay alive until this call returns.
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
    // Needs only the window, whatever parts it has so far, so it already works during the load.
    if (frmListaUtenti* f = frmListaUtenti::Istanza())
        f->SetConnessi(quanti);
}

uint8_t ElenchiFinestraLobby::OldIDGioco()
{
    return Elenchi().OldIDGioco();
}

void ElenchiFinestraLobby::AggiornaUtenti()
{
    Elenchi().AggiornaUtenti();
}

QString ElenchiFinestraLobby::UtenteDellaRiga()
{
    // An empty string stands for no window and for no users grid alike, so a caller has to be
    // ready for an empty nick.
    frmListaUtenti* f = frmListaUtenti::Istanza();
    return f && f->Utenti ? f->Utenti->NickCorrente() : QString();
}

// User search and profiles

void ElenchiFinestraLobby::TrovaUtente(int16_t stanza, int32_t idTavolo, uint8_t privato)
{
    // The fallback names its class on purpose: an unqualified TrovaUtente() would come back to
    // this override and recurse without end. The other fallbacks written with a class name work in
    // the same way.
    frmListaUtenti* f = frmListaUtenti::Istanza();
    if (f && f->Cerca)
        f->Cerca->TrovaUtente(stanza, idTavolo, privato);
    else
        ElenchiLobby::TrovaUtente(stanza, idTavolo, privato);
}

void ElenchiFinestraLobby::MostraProfilo()
{
    // The nick is looked up only when the search part is there to take it; the fallback is given
    // no user at all.
    frmListaUtenti* f = frmListaUtenti::Istanza();
    if (f && f->Cerca)
        f->Cerca->MostraProfilo(ModerazioneLobby::Attuali().UtenteDelMenu());
    else
        ElenchiLobby::MostraProfilo();
}

// The rooms

namespace {

// The rooms' part of the loaded window, or nullptr.
StanzeLobby* StanzeOspitate()
{
    // The result is nullptr both with no window and with a window that hosts no rooms, which is
    // what PartiLobby::OspitaStanze returns by default. Callers that must tell the two apart look
    // for the window themselves.
    frmListaUtenti* f = frmListaUtenti::Istanza();
    return f ? f->Stanze : nullptr;
}

} // namespace

// A rooms' part takes over the whole change. Without one only the client's own state moves:
// current room, title, lists and chat. The access and the type are then not used.
void StanzeFinestraLobby::CambiaStanza(int16_t NewID, uint8_t accesso, int32_t tipo)
{
    if (StanzeLobby* s = StanzeOspitate())
        return s->CambiaStanza(NewID, accesso, tipo);
    // Asking for the room already current stops here, so its lists are not emptied: with
    // StanzaCorrente at 3, a change to 3 does nothing.
    if (NewID == Generale::StanzaCorrente)
        return;
    // Set before the rest because SetChat() takes no room number: the new room must already be the
    // current one when the chat is shown.
    Generale::StanzaCorrente = NewID;
    // An id missing from the room table gives an empty title, and the change still goes through.
    ScriviStanza(NomeStanza(NewID));
    // The users and tables listed so far are those of the room being left.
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
    // The return matters: with a rooms' part the answer belongs to it alone, and the code below
    // must not use up flgAttesaStanza as well.
    if (StanzeLobby* s = StanzeOspitate())
        return s->ScriviInfoStanza(accesso, tipo, limite);
    // The login's own question about the current room is answered even with no window to show it.
    if (Generale::flgAttesaStanza) {
        Generale::AccessoStanza = accesso;
        Generale::TipoStanza = tipo;
        // Lowered once the answer is stored, so that a later one, perhaps about another room, does
        // not overwrite the current room's access and type. The limit is not kept on this path.
        Generale::flgAttesaStanza = false;
    }
}

void StanzeFinestraLobby::ScriviStanza(const QString& cosa)
{
    // Must come before the lookups below. With the window's furniture registered it creates a
    // missing window, which StanzeOspitate() can then find; asked earlier, it would have returned
    // nullptr. Writing a room title can therefore open the lobby.
    ArrediLobby::Attuali().Carica();
    if (StanzeLobby* s = StanzeOspitate())
        s->ScriviStanza(cosa);
    else if (frmListaUtenti* f = frmListaUtenti::Istanza())
        f->ScriviStanza(cosa);
}

void StanzeFinestraLobby::SetChat()
{
    // Unlike ScriviStanza() this loads nothing: with no window there is no chat to show and the
    // call has no effect.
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
    // The window is tested again because the fallback above also runs with no window. A window
    // with Privati but no Chat sends a size of 12 to the base class and then to Privati.
    if (f && f->Privati)
        f->Privati->ImpostaFontChat(punti);
}

// The private messages

void ChatFinestraLobby::ScriviMessaggio(const QString& chi, const QString& testo, bool SonoIo)
{
    frmListaUtenti* f = frmListaUtenti::Istanza();
    if (f && f->Privati)
        f->Privati->ScriviMessaggio(chi, testo, SonoIo);
    else
        ChatLobby::ScriviMessaggio(chi, testo, SonoIo);
}

void ChatFinestraLobby::InviaTrillo()
{
    // The call names no recipient, so the nick is read from ModerazioneLobby at this moment and
    // passed on; the fallback passes none.
    frmListaUtenti* f = frmListaUtenti::Istanza();
    if (f && f->Privati)
        f->Privati->InviaTrillo(ModerazioneLobby::Attuali().UtenteDelMenu());
    else
        ChatLobby::InviaTrillo();
}

void ChatFinestraLobby::Ricevuto_Messaggio(const QString& chi)
{
    frmListaUtenti* f = frmListaUtenti::Istanza();
    if (f && f->Privati)
        f->Privati->Ricevuto_Messaggio(chi);
    else
        ChatLobby::Ricevuto_Messaggio(chi);
}

// The lobby's own packets

namespace {

// The loaded window, when it has its tournament detail and notices.
frmListaUtenti* ConDettaglioTornei()
{
    // Gives back the window and not the detail, so one test covers both pointers and a caller can
    // use DettaglioTornei at once.
    frmListaUtenti* f = frmListaUtenti::Istanza();
    return f && f->DettaglioTornei ? f : nullptr;
}

frmListaUtenti* ConAvvisiTornei()
{
    // Kept apart from the test on the detail, as the notices need AvvisiTorneo and nothing else.
    frmListaUtenti* f = frmListaUtenti::Istanza();
    return f && f->AvvisiTorneo ? f : nullptr;
}

} // namespace

void VistaPacchettiFinestra::ScriviTornei(const std::vector<TorneoInLista>& tornei, int32_t n)
{
    // A list that arrives with no window, or before the tournament part is hosted, is not stored
    // here; the window has to ask again through RichiediTornei().
    frmListaUtenti* f = frmListaUtenti::Istanza();
    if (f && f->Tornei)
        f->Tornei->ScriviTornei(tornei, n);
}

void VistaPacchettiFinestra::ScriviInfoTorneo(uint8_t p, const std::vector<int32_t>& premi, uint8_t TurniGirone,
                                              const std::array<QVariant, 6>& opzioni, uint8_t Gioco, int16_t DurataFase,
                                              uint8_t Coppie, bool conTavoli)
{
    frmListaUtenti* f = ConDettaglioTornei();
    if (!f)
        return;
    // The message's prizes go by position from 1; the detail takes them from its first element.
    const std::span<const int32_t> perPosto =
        premi.empty() ? std::span<const int32_t>() : std::span<const int32_t>(premi).subspan(1);
    // Prizes {0, 500, 300} reach the detail as {500, 300}, so the first place moves from index 1
    // to index 0. The empty vector is set apart because subspan(1) on it would start past the end,
    // which is undefined; a vector with element 0 alone gives an empty span. The span looks into
    // premi and is good only while this call lasts.
    f->DettaglioTornei->ScriviInfoTorneo(p, perPosto, TurniGirone, opzioni, Gioco, DurataFase, Coppie, conTavoli);
}

void VistaPacchettiFinestra::ScriviTavoliTorneo(const std::vector<int32_t>& IDTavolo,
                                                const std::vector<int32_t>& Giocatori,
                                                const std::vector<uint8_t>& StatoTavolo, int16_t t)
{
    if (frmListaUtenti* f = ConDettaglioTornei())
        f->DettaglioTornei->ScriviTavoliTorneo(IDTavolo, Giocatori, StatoTavolo, t);
}

void VistaPacchettiFinestra::ScriviIscrittiTorneo(const std::vector<QString>& Nome, const std::vector<int32_t>& Punti,
                                                  int16_t e, const std::vector<uint8_t>& Stato,
                                                  const std::vector<uint8_t>& Fase,
                                                  const std::vector<int16_t>& PosFinale,
                                                  const std::vector<int16_t>& PindiVinti,
                                                  const std::vector<int16_t>& Chiave, bool coppie)
{
    if (frmListaUtenti* f = ConDettaglioTornei())
        f->DettaglioTornei->ScriviIscrittiTorneo(Nome, Punti, e, Stato, Fase, PosFinale, PindiVinti, Chiave, coppie);
}

void VistaPacchettiFinestra::AvvisoInizioFase(int32_t IDTorneo, uint8_t Fase)
{
    // A notice that finds no AvvisiTorneo is lost: it is not queued for a window loaded later. The
    // same holds for the three notices that follow.
    if (frmListaUtenti* f = ConAvvisiTornei())
        f->AvvisiTorneo->AvvisoInizioFase(IDTorneo, Fase);
}

void VistaPacchettiFinestra::AvvisoQualificazione(int32_t IDTorneo, uint8_t Turno, uint8_t VittoriaGirone,
                                                  uint8_t Esito, bool Coppie, int16_t Iscritti,
                                                  const QString& NomeTorneo, uint8_t Chiamata, uint8_t Motivo,
                                                  const QString& ultimo)
{
    if (frmListaUtenti* f = ConAvvisiTornei())
        f->AvvisiTorneo->AvvisoQualificazione(IDTorneo, Turno, VittoriaGirone, Esito, Coppie, Iscritti, NomeTorneo,
                                              Chiamata, Motivo, ultimo);
}

void VistaPacchettiFinestra::AvvisoRisultatoPartita(int32_t IDTorneo, uint8_t Risultato, uint8_t TipoPartita,
                                                    uint8_t Ultima, bool Coppie, uint8_t Turno, int16_t Iscritti,
                                                    const QString& NomeTorneo, uint8_t slot, uint8_t Chiamata,
                                                    const QString& ultimo)
{
    if (frmListaUtenti* f = ConAvvisiTornei())
        f->AvvisiTorneo->AvvisoRisultatoPartita(IDTorneo, Risultato, TipoPartita, Ultima, Coppie, Turno, Iscritti,
                                                NomeTorneo, slot, Chiamata, ultimo);
}

void VistaPacchettiFinestra::AvvisoTorneoVinto(int32_t IDTorneo, uint8_t ConPremi, const QString& NomeTorneo)
{
    if (frmListaUtenti* f = ConAvvisiTornei())
        f->AvvisiTorneo->AvvisoTorneoVinto(IDTorneo, ConPremi, NomeTorneo);
}

uint8_t PacchettiFinestraLobby::GestisciErroriIscrizioni(uint8_t ErrorCode)
{
    // The caller needs a value, so this cannot just drop the call as the views above do: without
    // the tournament list the base class reads the code. The test is on Tornei and not on the
    // detail, because the list is the part that answers.
    frmListaUtenti* f = frmListaUtenti::Istanza();
    return f && f->Tornei ? f->Tornei->GestisciErroriIscrizioni(ErrorCode)
                          : PacchettiTornei::GestisciErroriIscrizioni(ErrorCode);
}
