// What the lower folders (the dispatcher of server messages, the menus, the message boxes) ask
// of the lobby window frmListaUtenti. The lobby registers itself when it exists; until then each
// member does the least (nothing, or an empty answer) and says so in the log.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

class QWidget;

class ServiziLobby
{
public:
    virtual ~ServiziLobby() = default;

    // The lobby window, owner of many message boxes; nullptr until it exists.
    virtual QWidget* Finestra();
    // Loads the lobby window without showing it.
    virtual void Carica();

    // Menus and settings
    // Clears the marks of the lobby's menu pictures, so the next click on one opens its menu.
    virtual void ResettaMenu();
    // Stores the lobby's state code and switches the keep-alive timer on unless a reconnection, a
    // shutdown, a leave, the final shutdown or the self-update is under way, and off while one is.
    virtual void SetTimerLista(int32_t codice);
    // The tools menu of the user list, on the user selected there.
    virtual void MostraProfilo();
    virtual void InviaTrillo();
    virtual void AddAmico();
    virtual void RemoveAmico();
    virtual void AddNemico();
    virtual void RemoveNemico();
    virtual void KickTavolo();
    virtual void BannaChat();
    virtual void DebannaChat();
    virtual void Bannalo();
    virtual void Debannalo();
    virtual void ModificaTipoUtente();
    // Removes `chi` from the game server; an empty `chi` means the user selected in the list.
    virtual void KickServer(const QString& chi, const QString& testo);
    // Gives the chat panes, the private message pane and the measuring label the chat font size.
    virtual void ImpostaFontChat(int16_t punti);
    // Shows the friend and black lists window, owned by the lobby.
    virtual void MostraListe();

    // Server messages
    // The tables grid grdLista and the users grid grdUtenti: redrawing switched off while a list
    // fills them, back on afterwards, then a repaint.
    virtual void RedrawTavoli(bool attivo);
    virtual void RefreshTavoli();
    virtual void RedrawUtenti(bool attivo);
    virtual void RefreshUtenti();
    virtual void CancellaTavoli();
    virtual void CancellaUtenti();
    virtual void CancellaTavoliUtente();
    virtual void SetTavoli(int32_t quanti);
    virtual void SetConnessi(int32_t quanti);
    virtual void ScriviTavolo(uint8_t CheGioco, int32_t cheTavolo, uint8_t NGiocanti, uint8_t nMax, uint8_t Stato,
                              int16_t info);
    virtual void SortTavoli();
    virtual void SortUtenti();
    virtual void ScriviUtente(const QString& chi, uint8_t tipo, uint8_t Stato, uint8_t partite, uint8_t vittorie,
                              uint8_t abbandoni, uint8_t titolo, bool chat, uint8_t seniority);
    virtual void SelezionaUtente(const QString& chi, bool Parziale);
    // The tables of a user, at most ten: entries from numTav on are 0.
    virtual void ElencaTavoli(uint8_t numTav, const std::array<uint8_t, 10>& qualegioco,
                              const std::array<int32_t, 10>& qualeTavolo, const std::array<uint8_t, 10>& qualiprivati,
                              const QString& nomeAvatar);
    // The people of a table without a window: the first `quanti` are its players.
    virtual void ElencaUtentiChat(uint8_t quanti, std::span<const QString> chi, std::span<const uint8_t> stato);
    virtual void CambiaStanza(int16_t NewID, uint8_t accesso, int32_t tipo);
    // Rebuilds the room buttons from Generale::ElencoStanze; `prima` while the start-up
    // handshake is pending.
    virtual void ScriviStanze(int16_t NStanze, bool prima);
    virtual void ScriviInfoStanza(uint8_t accesso, int32_t tipo, int32_t limite);
    virtual void TrovaUtente(int16_t stanza, int32_t idTavolo, uint8_t privato);
    // Shows the lobby buttons that fit Generale::TipoUtente.
    virtual void SetPulsanti();
    // The login and the connection
    // The title and caption: "connected as" and the own nick (the argument is not read).
    virtual void SetTitolo(const QString& testo);
    // The room title above the chat, with the room's name.
    virtual void ScriviStanza(const QString& cosa);
    // The chat of the current room shown, the lobby laid out for the Hall or another room.
    virtual void SetChat();
    // The tables-refresh mark: set when the tables were asked for, cleared by a reconnection.
    virtual void CheckAggiornamento(bool controlla);
    // Draws the server clock on the lobby.
    virtual void AggiornaOrario();
    // Asks for the own open tables (not for a guest).
    virtual void RecuperaTavoli();
    // The friend and black lists: their sizes, and emptied by a log-out.
    virtual int16_t NumeroAmici();
    virtual int32_t NumeroNemici();
    virtual void SvuotaListe();
    // Makes the membership button cmdAssociati visible.
    virtual void MostraAssociati();
    // The table-detail panel: Nome 1 to 4 the players, soldi 1-2 the team figures and 3-6 the
    // title numbers, Param 0-5 seconds, players, closing, relax, table id, points at stake.
    virtual void ScriviInfo(uint8_t CheGioco, const std::array<QString, 10>& Nome, const std::array<int32_t, 10>& soldi,
                            const std::array<int32_t, 6>& Param);
    virtual void SetNuoviMessaggi(bool nuovi);
    // The nick is on the black list, without regard to case.
    virtual bool IsNemico(const QString& nick);
    // A tournament, friend-list, black-list or notice-board message, whole.
    virtual void GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista);
    virtual void ScriviChat(const QString& chi, const QString& testo, bool SonoIo);
    virtual void ScriviMessaggio(const QString& chi, const QString& testo, bool SonoIo);
    // The result of a tournament sign-up; the code the generic result goes on with (6: nothing
    // more, the lobby has shown its message). The stand-in gives the code back.
    virtual uint8_t GestisciErroriIscrizioni(uint8_t ErrorCode);

    // The services in use: those registered, or the stand-in.
    static ServiziLobby& Attuali();
    // Registers the lobby's services; nullptr goes back to the stand-in. Not owned.
    static void Registra(ServiziLobby* servizi);
};
