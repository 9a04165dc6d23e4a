// The concerns of the lobby that the window's hosted parts answer, as the program registers them:
// each member goes to the part of the window while one is loaded, and to the concern's stand-in
// before the first load and after the window has gone. The members a part does not carry yet stay
// with the stand-in too.
#pragma once

#include "common/ServiziLobby.h"
#include "lobby/tournaments/PacchettiTornei.h"

// The users and tables grids.
class ElenchiFinestraLobby : public ElenchiLobby
{
public:
    void RedrawTavoli(bool attivo) override;
    void RefreshTavoli() override;
    void RedrawUtenti(bool attivo) override;
    void RefreshUtenti() override;
    void CancellaTavoli() override;
    void CancellaUtenti() override;
    void CancellaTavoliUtente() override;
    // The counters above the two grids: the number the server's list carries.
    void SetTavoli(int32_t quanti) override;
    void SetConnessi(int32_t quanti) override;
    void ScriviTavolo(uint8_t CheGioco, int32_t cheTavolo, uint8_t NGiocanti, uint8_t nMax, uint8_t Stato,
                      int16_t info) override;
    void SortTavoli() override;
    void SortUtenti() override;
    void ScriviUtente(const QString& chi, uint8_t tipo, uint8_t Stato, uint8_t partite, uint8_t vittorie,
                      uint8_t abbandoni, uint8_t titolo, bool chat, uint8_t seniority) override;
    void SelezionaUtente(const QString& chi, bool Parziale) override;
    void ElencaUtentiChat(uint8_t quanti, std::span<const QString> chi, std::span<const uint8_t> stato) override;
    void ScriviInfo(uint8_t CheGioco, const std::array<QString, 10>& Nome, const std::array<int32_t, 10>& soldi,
                    const std::array<int32_t, 6>& Param) override;
    void ElencaTavoli(uint8_t numTav, const std::array<uint8_t, 10>& qualegioco,
                      const std::array<int32_t, 10>& qualeTavolo, const std::array<uint8_t, 10>& qualiprivati,
                      const QString& nomeAvatar) override;
    void CheckAggiornamento(bool controlla) override;
    // Asks for the own open tables after a login; a guest has none.
    void RecuperaTavoli() override;
    uint8_t OldIDGioco() override;
    void AggiornaUtenti() override;
    QString UtenteDellaRiga() override;

    // User search and profiles: the server's answer to a search, and the user menu's profile, of
    // the user the menu was opened on whatever the grid does meanwhile (none: the grid's current
    // row).
    void TrovaUtente(int16_t stanza, int32_t idTavolo, uint8_t privato) override;
    void MostraProfilo() override;
};

// The rooms: the loaded window's rooms part when it has one. A window without it (a test's) keeps
// the room title strip, the current room's chat shown, and a room change that only moves the
// client to the new room.
class StanzeFinestraLobby : public StanzeLobby
{
public:
    void CambiaStanza(int16_t NewID, uint8_t accesso, int32_t tipo) override;
    void ScriviStanze(int16_t NStanze, bool prima) override;
    void ScriviInfoStanza(uint8_t accesso, int32_t tipo, int32_t limite) override;
    void ScriviStanza(const QString& cosa) override;
    void SetChat() override;
};

// The public chat and the private messages.
class ChatFinestraLobby : public ChatLobby
{
public:
    void ScriviChat(const QString& chi, const QString& testo, bool SonoIo) override;
    void ImpostaFontChat(int16_t punti) override;

    // The private messages and the buzz.
    void ScriviMessaggio(const QString& chi, const QString& testo, bool SonoIo) override;
    // The buzz goes to the user the users grid's menu was opened on, as the profile does.
    void InviaTrillo() override;
    void Ricevuto_Messaggio(const QString& chi) override;
};

// What the lobby's own messages show in the loaded window: the tournament list, the detail and the
// notices; with no window, or a window without them, nothing. The friend and black lists and the
// notice board go where the program hands them on.
class VistaPacchettiFinestra : public VistaPacchettiLobby
{
public:
    void ScriviTornei(const std::vector<TorneoInLista>& tornei, int32_t n) override;
    void ScriviInfoTorneo(uint8_t p, const std::vector<int32_t>& premi, uint8_t TurniGirone,
                          const std::array<QVariant, 6>& opzioni, uint8_t Gioco, int16_t DurataFase, uint8_t Coppie,
                          bool conTavoli) override;
    void ScriviTavoliTorneo(const std::vector<int32_t>& IDTavolo, const std::vector<int32_t>& Giocatori,
                            const std::vector<uint8_t>& StatoTavolo, int16_t t) override;
    void ScriviIscrittiTorneo(const std::vector<QString>& Nome, const std::vector<int32_t>& Punti, int16_t e,
                              const std::vector<uint8_t>& Stato, const std::vector<uint8_t>& Fase,
                              const std::vector<int16_t>& PosFinale, const std::vector<int16_t>& PindiVinti,
                              const std::vector<int16_t>& Chiave, bool coppie) override;
    void AvvisoInizioFase(int32_t IDTorneo, uint8_t Fase) override;
    void AvvisoQualificazione(int32_t IDTorneo, uint8_t Turno, uint8_t VittoriaGirone, uint8_t Esito, bool Coppie,
                              int16_t Iscritti, const QString& NomeTorneo, uint8_t Chiamata, uint8_t Motivo,
                              const QString& ultimo) override;
    void AvvisoRisultatoPartita(int32_t IDTorneo, uint8_t Risultato, uint8_t TipoPartita, uint8_t Ultima, bool Coppie,
                                uint8_t Turno, int16_t Iscritti, const QString& NomeTorneo, uint8_t slot,
                                uint8_t Chiamata, const QString& ultimo) override;
    void AvvisoTorneoVinto(int32_t IDTorneo, uint8_t ConPremi, const QString& NomeTorneo) override;
};

// The lobby's own packets, shown where the program's view (a VistaPacchettiFinestra) puts them; an
// enrolment's result is read against the tournament selected in the loaded window.
class PacchettiFinestraLobby : public PacchettiTornei
{
public:
    uint8_t GestisciErroriIscrizioni(uint8_t ErrorCode) override;
};
