#include "common/ServiziLobby.h"

#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Liste.h"
#include "common/MessaggiClient.h"
#include "common/ServiziPrincipali.h"

namespace {

// A server message that the lobby window does not handle yet.
void Provvisorio(const char* membro)
{
    // The marker %1 takes the member's name: Provvisorio("Carica") logs "Lobby: Carica non ancora
    // gestito." QLatin1String reads one character per byte, so a name passed here must not be
    // UTF-8 beyond ASCII.
    Generale::AnnotaSviluppo(QStringLiteral("Lobby: %1 non ancora gestito.").arg(QLatin1String(membro)));
}

// A menu command given before the lobby window exists.
void Manca(const char* membro)
{
    // The text says that nothing was done, so a menu click without effect can be traced:
    // Manca("AddAmico") logs "Lobby: AddAmico chiesto prima che la sala esista: nessuna azione."
    Generale::AnnotaSviluppo(
        QStringLiteral("Lobby: %1 chiesto prima che la sala esista: nessuna azione.").arg(QLatin1String(membro)));
}

} // namespace

// The window and its furniture

QWidget* ArrediLobby::Finestra()
{
    // Nullptr is how callers learn that no lobby window exists, so it must be tested before use.
    // Asking is not logged.
    return nullptr;
}

void ArrediLobby::Carica()
{
    Provvisorio("Carica");
}

void ArrediLobby::ResettaMenu()
{
    Manca("ResettaMenu");
}

void ArrediLobby::SetTimerLista(int32_t)
{
    // The state code matters only to the lobby's own window. The keep-alive belongs to the main
    // window; this rule holds with or without the lobby.
    const bool acceso = !Generale::flgRiconnessione && !Generale::flgChiusura && !Generale::flgUscita &&
                        !Generale::flgInChiusura && !Generale::flgAggiornamento;
    // Called with false as well, which is how the timer gets switched off. With flgRiconnessione
    // set and the other four clear, acceso is false; with all five clear it is true.
    ServiziPrincipali::Attuali().ImpostaAggiornaLista(acceso);
}

void ArrediLobby::SetPulsanti()
{
    Provvisorio("SetPulsanti");
}

void ArrediLobby::SetTitolo(const QString&)
{
    Provvisorio("SetTitolo");
}

// Leaves no log line, unlike its neighbours: without a window there is no clock to draw.
void ArrediLobby::AggiornaOrario() {}

void ArrediLobby::MostraAssociati()
{
    Provvisorio("MostraAssociati");
}

void ArrediLobby::SetNuoviMessaggi(bool)
{
    Provvisorio("SetNuoviMessaggi");
}

// The users and tables lists

void ElenchiLobby::RedrawTavoli(bool)
{
    // There is no grid to freeze, so the off and on calls around a list are just logged like the
    // rows between them: off, three ScriviTavolo calls and on make five log calls.
    Provvisorio("RedrawTavoli");
}

void ElenchiLobby::RefreshTavoli()
{
    Provvisorio("RefreshTavoli");
}

void ElenchiLobby::RedrawUtenti(bool)
{
    Provvisorio("RedrawUtenti");
}

void ElenchiLobby::RefreshUtenti()
{
    Provvisorio("RefreshUtenti");
}

void ElenchiLobby::CancellaTavoli()
{
    Provvisorio("CancellaTavoli");
}

void ElenchiLobby::CancellaUtenti()
{
    Provvisorio("CancellaUtenti");
}

void ElenchiLobby::CancellaTavoliUtente()
{
    Provvisorio("CancellaTavoliUtente");
}

// The count is dropped, not stored, so a lobby registered later does not receive it from here.
void ElenchiLobby::SetTavoli(int32_t)
{
    Provvisorio("SetTavoli");
}

void ElenchiLobby::SetConnessi(int32_t)
{
    Provvisorio("SetConnessi");
}

void ElenchiLobby::ScriviTavolo(uint8_t, int32_t, uint8_t, uint8_t, uint8_t, int16_t)
{
    Provvisorio("ScriviTavolo");
}

void ElenchiLobby::SortTavoli()
{
    Provvisorio("SortTavoli");
}

void ElenchiLobby::SortUtenti()
{
    Provvisorio("SortUtenti");
}

void ElenchiLobby::ScriviUtente(const QString&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, bool, uint8_t)
{
    // Only the member's name is logged; the nick and the figures of the row are discarded.
    Provvisorio("ScriviUtente");
}

void ElenchiLobby::SelezionaUtente(const QString&, bool)
{
    Provvisorio("SelezionaUtente");
}

void ElenchiLobby::ElencaTavoli(uint8_t, const std::array<uint8_t, 10>&, const std::array<int32_t, 10>&,
                                const std::array<uint8_t, 10>&, const QString&)
{
    Provvisorio("ElencaTavoli");
}

// The spans are views of the caller's data; nothing of them is read or kept here.
void ElenchiLobby::ElencaUtentiChat(uint8_t, std::span<const QString>, std::span<const uint8_t>)
{
    Provvisorio("ElencaUtentiChat");
}

void ElenchiLobby::TrovaUtente(int16_t, int32_t, uint8_t)
{
    Provvisorio("TrovaUtente");
}

void ElenchiLobby::ScriviInfo(uint8_t, const std::array<QString, 10>&, const std::array<int32_t, 10>&,
                              const std::array<int32_t, 6>&)
{
    Provvisorio("ScriviInfo");
}

void ElenchiLobby::CheckAggiornamento(bool)
{
    Provvisorio("CheckAggiornamento");
}

void ElenchiLobby::RecuperaTavoli()
{
    Provvisorio("RecuperaTavoli");
}

void ElenchiLobby::MostraProfilo()
{
    Manca("MostraProfilo");
}

uint8_t ElenchiLobby::OldIDGioco()
{
    // 0 means that no game is shown, and AggiornaUtenti() sends it on as it is.
    return 0;
}

QString ElenchiLobby::UtenteDellaRiga()
{
    // The empty string means no user, so callers must test for it before using the result as a
    // nick.
    return {};
}

void ElenchiLobby::AggiornaUtenti()
{
    Generale::Invia(Messaggi::ListaUtenti(int{OldIDGioco()}));
}

// The rooms

void StanzeLobby::CambiaStanza(int16_t, uint8_t, int32_t)
{
    Provvisorio("CambiaStanza");
}

// Only the buttons are skipped: Generale::ElencoStanze is neither read nor changed.
void StanzeLobby::ScriviStanze(int16_t, bool)
{
    Provvisorio("ScriviStanze");
}

void StanzeLobby::ScriviInfoStanza(uint8_t, int32_t, int32_t)
{
    Provvisorio("ScriviInfoStanza");
}

void StanzeLobby::ScriviStanza(const QString&)
{
    Provvisorio("ScriviStanza");
}

void StanzeLobby::SetChat()
{
    Provvisorio("SetChat");
}

// The chat

void ChatLobby::ScriviChat(const QString&, const QString&, bool)
{
    // Neither the nick nor the text is passed to the log, only the member's name.
    Provvisorio("ScriviChat");
}

void ChatLobby::ScriviMessaggio(const QString&, const QString&, bool)
{
    Provvisorio("ScriviMessaggio");
}

// Writes its own text instead of calling Manca() so that the size appears in it: 12 gives
// "carattere della chat a 12 punti". The size is not kept here.
void ChatLobby::ImpostaFontChat(int16_t punti)
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Lobby: carattere della chat a %1 punti chiesto prima che la sala esista: nessuna azione.")
            .arg(punti));
}

void ChatLobby::InviaTrillo()
{
    Manca("InviaTrillo");
}

void ChatLobby::Ricevuto_Messaggio(const QString&)
{
    Provvisorio("Ricevuto_Messaggio");
}

// The friend and black lists

// The lists themselves live in Generale, with or without the lobby window.

int16_t AmiciLobby::NumeroAmici()
{
    // The Generale:: prefix is essential here and in the three members below: without it the name
    // would find this member itself, and the call would recurse without end.
    return Generale::NumeroAmici();
}

int32_t AmiciLobby::NumeroNemici()
{
    return Generale::NumeroNemici();
}

void AmiciLobby::SvuotaListe()
{
    // Acts on the shared lists themselves, so a log-out empties them even when there is no lobby
    // window.
    Generale::SvuotaListe();
}

bool AmiciLobby::IsNemico(const QString& nick)
{
    // The black list is therefore in force before a lobby exists, and callers need no special case
    // for that time.
    return Generale::IsNemico(nick);
}

void AmiciLobby::MostraListe()
{
    Manca("MostraListe");
}

void AmiciLobby::AddAmico()
{
    Manca("AddAmico");
}

void AmiciLobby::RemoveAmico()
{
    Manca("RemoveAmico");
}

void AmiciLobby::AddNemico()
{
    Manca("AddNemico");
}

void AmiciLobby::RemoveNemico()
{
    Manca("RemoveNemico");
}

// Moderation

void ModerazioneLobby::KickTavolo()
{
    // The target is the user selected in the list; without a list there is none, so nothing is
    // sent to the server from here or from the five members below.
    Manca("KickTavolo");
}

void ModerazioneLobby::BannaChat()
{
    Manca("BannaChat");
}

void ModerazioneLobby::DebannaChat()
{
    Manca("DebannaChat");
}

void ModerazioneLobby::Bannalo()
{
    Manca("Bannalo");
}

void ModerazioneLobby::Debannalo()
{
    Manca("Debannalo");
}

void ModerazioneLobby::ModificaTipoUtente()
{
    Manca("ModificaTipoUtente");
}

void ModerazioneLobby::KickServer(const QString& chi, const QString&)
{
    // Logs the nick but not the text. An empty nick, which means the selected user, shows as
    // KickServer("").
    Generale::AnnotaSviluppo(
        QStringLiteral("Lobby: KickServer(\"%1\") chiesto prima che la sala esista: nessuna azione.").arg(chi));
}

// Remembers nobody, in step with UtenteDelMenu(), which returns an empty string.
void ModerazioneLobby::MenuAperto() {}

QString ModerazioneLobby::UtenteDelMenu()
{
    return {};
}

// The lobby's own packets

void PacchettiLobby::GestisciPacchetti(int32_t, int16_t, const QByteArray&)
{
    Provvisorio("GestisciPacchetti");
}

// Hands the code back unchanged so that the generic result handling goes on as if the lobby had
// not looked at it: 3 comes back as 3. Returning a fixed 6 here would tell the caller that a
// message had already been shown.
uint8_t PacchettiLobby::GestisciErroriIscrizioni(uint8_t ErrorCode)
{
    return ErrorCode;
}

// The whole lobby

namespace {

// What the lower folders reach through ServiziLobby::Attuali(): each member goes to its concern's
// registry, so a concern registered on its own is reached as well as a lobby registered whole.
class LobbyPerConcerni final : public ServiziLobby
{
public:
    // The concern's name before Attuali() matters in all these members: a bare Attuali() would
    // find ServiziLobby's, which returns this same object, and the call would never end. A virtual
    // member added to a concern needs its forwarder here too; without one the code still compiles
    // if the member has a default, but calls through ServiziLobby::Attuali() run that default even
    // when a real lobby is registered.
    QWidget* Finestra() override { return ArrediLobby::Attuali().Finestra(); }
    void Carica() override { ArrediLobby::Attuali().Carica(); }
    void ResettaMenu() override { ArrediLobby::Attuali().ResettaMenu(); }
    void SetTimerLista(int32_t codice) override { ArrediLobby::Attuali().SetTimerLista(codice); }
    void SetPulsanti() override { ArrediLobby::Attuali().SetPulsanti(); }
    void SetTitolo(const QString& testo) override { ArrediLobby::Attuali().SetTitolo(testo); }
    void AggiornaOrario() override { ArrediLobby::Attuali().AggiornaOrario(); }
    void MostraAssociati() override { ArrediLobby::Attuali().MostraAssociati(); }
    void SetNuoviMessaggi(bool nuovi) override { ArrediLobby::Attuali().SetNuoviMessaggi(nuovi); }
    void RedrawTavoli(bool attivo) override { ElenchiLobby::Attuali().RedrawTavoli(attivo); }
    void RefreshTavoli() override { ElenchiLobby::Attuali().RefreshTavoli(); }
    void RedrawUtenti(bool attivo) override { ElenchiLobby::Attuali().RedrawUtenti(attivo); }
    void RefreshUtenti() override { ElenchiLobby::Attuali().RefreshUtenti(); }
    void CancellaTavoli() override { ElenchiLobby::Attuali().CancellaTavoli(); }
    void CancellaUtenti() override { ElenchiLobby::Attuali().CancellaUtenti(); }
    void CancellaTavoliUtente() override { ElenchiLobby::Attuali().CancellaTavoliUtente(); }
    void SetTavoli(int32_t quanti) override { ElenchiLobby::Attuali().SetTavoli(quanti); }
    void SetConnessi(int32_t quanti) override { ElenchiLobby::Attuali().SetConnessi(quanti); }
    void ScriviTavolo(uint8_t CheGioco, int32_t cheTavolo, uint8_t NGiocanti, uint8_t nMax, uint8_t Stato,
                      int16_t info) override
    {
        ElenchiLobby::Attuali().ScriviTavolo(CheGioco, cheTavolo, NGiocanti, nMax, Stato, info);
    }
    void SortTavoli() override { ElenchiLobby::Attuali().SortTavoli(); }
    void SortUtenti() override { ElenchiLobby::Attuali().SortUtenti(); }
    void ScriviUtente(const QString& chi, uint8_t tipo, uint8_t Stato, uint8_t partite, uint8_t vittorie,
                      uint8_t abbandoni, uint8_t titolo, bool chat, uint8_t seniority) override
    {
        ElenchiLobby::Attuali().ScriviUtente(chi, tipo, Stato, partite, vittorie, abbandoni, titolo, chat, seniority);
    }
    void SelezionaUtente(const QString& chi, bool Parziale) override
    {
        ElenchiLobby::Attuali().SelezionaUtente(chi, Parziale);
    }
    void ElencaTavoli(uint8_t numTav, const std::array<uint8_t, 10>& qualegioco,
                      const std::array<int32_t, 10>& qualeTavolo, const std::array<uint8_t, 10>& qualiprivati,
                      const QString& nomeAvatar) override
    {
        ElenchiLobby::Attuali().ElencaTavoli(numTav, qualegioco, qualeTavolo, qualiprivati, nomeAvatar);
    }
    // The spans are passed on as views, so the caller's arrays must stay alive until the call
    // returns.
    void ElencaUtentiChat(uint8_t quanti, std::span<const QString> chi, std::span<const uint8_t> stato) override
    {
        ElenchiLobby::Attuali().ElencaUtentiChat(quanti, chi, stato);
    }
    void TrovaUtente(int16_t stanza, int32_t idTavolo, uint8_t privato) override
    {
        ElenchiLobby::Attuali().TrovaUtente(stanza, idTavolo, privato);
    }
    void ScriviInfo(uint8_t CheGioco, const std::array<QString, 10>& Nome, const std::array<int32_t, 10>& soldi,
                    const std::array<int32_t, 6>& Param) override
    {
        ElenchiLobby::Attuali().ScriviInfo(CheGioco, Nome, soldi, Param);
    }
    void CheckAggiornamento(bool controlla) override { ElenchiLobby::Attuali().CheckAggiornamento(controlla); }
    void RecuperaTavoli() override { ElenchiLobby::Attuali().RecuperaTavoli(); }
    void MostraProfilo() override { ElenchiLobby::Attuali().MostraProfilo(); }
    uint8_t OldIDGioco() override { return ElenchiLobby::Attuali().OldIDGioco(); }
    // Forwarded like the rest, although the default would also send a request: the registered
    // object has to run its own version, which remembers the current row first.
    void AggiornaUtenti() override { ElenchiLobby::Attuali().AggiornaUtenti(); }
    QString UtenteDellaRiga() override { return ElenchiLobby::Attuali().UtenteDellaRiga(); }
    void CambiaStanza(int16_t NewID, uint8_t accesso, int32_t tipo) override
    {
        StanzeLobby::Attuali().CambiaStanza(NewID, accesso, tipo);
    }
    void ScriviStanze(int16_t NStanze, bool prima) override { StanzeLobby::Attuali().ScriviStanze(NStanze, prima); }
    void ScriviInfoStanza(uint8_t accesso, int32_t tipo, int32_t limite) override
    {
        StanzeLobby::Attuali().ScriviInfoStanza(accesso, tipo, limite);
    }
    void ScriviStanza(const QString& cosa) override { StanzeLobby::Attuali().ScriviStanza(cosa); }
    void SetChat() override { StanzeLobby::Attuali().SetChat(); }
    void ScriviChat(const QString& chi, const QString& testo, bool SonoIo) override
    {
        ChatLobby::Attuali().ScriviChat(chi, testo, SonoIo);
    }
    void ScriviMessaggio(const QString& chi, const QString& testo, bool SonoIo) override
    {
        ChatLobby::Attuali().ScriviMessaggio(chi, testo, SonoIo);
    }
    void ImpostaFontChat(int16_t punti) override { ChatLobby::Attuali().ImpostaFontChat(punti); }
    void InviaTrillo() override { ChatLobby::Attuali().InviaTrillo(); }
    void Ricevuto_Messaggio(const QString& chi) override { ChatLobby::Attuali().Ricevuto_Messaggio(chi); }
    int16_t NumeroAmici() override { return AmiciLobby::Attuali().NumeroAmici(); }
    int32_t NumeroNemici() override { return AmiciLobby::Attuali().NumeroNemici(); }
    void SvuotaListe() override { AmiciLobby::Attuali().SvuotaListe(); }
    bool IsNemico(const QString& nick) override { return AmiciLobby::Attuali().IsNemico(nick); }
    void MostraListe() override { AmiciLobby::Attuali().MostraListe(); }
    void AddAmico() override { AmiciLobby::Attuali().AddAmico(); }
    void RemoveAmico() override { AmiciLobby::Attuali().RemoveAmico(); }
    void AddNemico() override { AmiciLobby::Attuali().AddNemico(); }
    void RemoveNemico() override { AmiciLobby::Attuali().RemoveNemico(); }
    void KickTavolo() override { ModerazioneLobby::Attuali().KickTavolo(); }
    void BannaChat() override { ModerazioneLobby::Attuali().BannaChat(); }
    void DebannaChat() override { ModerazioneLobby::Attuali().DebannaChat(); }
    void Bannalo() override { ModerazioneLobby::Attuali().Bannalo(); }
    void Debannalo() override { ModerazioneLobby::Attuali().Debannalo(); }
    void ModificaTipoUtente() override { ModerazioneLobby::Attuali().ModificaTipoUtente(); }
    void KickServer(const QString& chi, const QString& testo) override
    {
        ModerazioneLobby::Attuali().KickServer(chi, testo);
    }
    void MenuAperto() override { ModerazioneLobby::Attuali().MenuAperto(); }
    QString UtenteDelMenu() override { return ModerazioneLobby::Attuali().UtenteDelMenu(); }
    void GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista) override
    {
        PacchettiLobby::Attuali().GestisciPacchetti(LPacchetto, IdAzione, lista);
    }
    uint8_t GestisciErroriIscrizioni(uint8_t ErrorCode) override
    {
        // The result must travel back to the caller, who uses it to decide whether the generic
        // handling goes on.
        return PacchettiLobby::Attuali().GestisciErroriIscrizioni(ErrorCode);
    }
};

} // namespace

// Hides the Attuali() of the seven registries, which would be ambiguous on a class that inherits
// them all. Getting a reference does not mean that a lobby exists; Finestra() returning nullptr
// tells that.
ServiziLobby& ServiziLobby::Attuali()
{
    // Built at the first call and kept until the program ends. It holds no pointer to a lobby, so
    // a reference to it stays valid across Registra() calls and follows them at once.
    static LobbyPerConcerni lobby;
    return lobby;
}

// The seven registries must change together, or some calls would still reach the old object. Since
// the pointer is not owned, a lobby has to be deregistered with nullptr before it is destroyed.
// Never pass the object returned by Attuali(): its members would forward to themselves without
// end.
void ServiziLobby::Registra(ServiziLobby* servizi)
{
    // Each call converts the pointer to the base class of that concern, and nullptr stays nullptr.
    // A concern registered on its own is overwritten: after ChatLobby::Registra(&x), a
    // ServiziLobby::Registra(nullptr) removes x as well.
    ArrediLobby::Registra(servizi);
    ElenchiLobby::Registra(servizi);
    StanzeLobby::Registra(servizi);
    ChatLobby::Registra(servizi);
    AmiciLobby::Registra(servizi);
    ModerazioneLobby::Registra(servizi);
    PacchettiLobby::Registra(servizi);
}
