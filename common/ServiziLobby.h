// What the lower folders (the dispatcher of server messages, the menus, the message boxes) ask
// of the lobby window frmListaUtenti, one small interface per concern: the window and its
// furniture, the users and tables lists, the rooms, the chat, the friend and black lists, the
// moderation commands and the lobby's own packets. Each concern has its registry and a stand-in
// that does the least (nothing, or an empty answer) and says so in the developer's log, so a test
// registers only the concern it looks at. The lobby registers itself whole through ServiziLobby.
#pragma once

#include "common/Registro.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

class QWidget;

// The window, its title, buttons, clock and menus.
class ArrediLobby : public Registro<ArrediLobby>
{
public:
    virtual ~ArrediLobby() = default;

    // The lobby window, owner of many message boxes and questions; nullptr until it exists, and
    // again once it has gone.
    virtual QWidget* Finestra();
    // Loads the lobby window without showing it.
    virtual void Carica();
    // Clears the marks of the lobby's menu pictures, so the next click on one opens its menu.
    virtual void ResettaMenu();
    // Stores the lobby's state code and switches the keep-alive timer on unless a reconnection, a
    // shutdown, a leave, the final shutdown or the self-update is under way, and off while one is.
    virtual void SetTimerLista(int32_t codice);
    // Shows the lobby buttons that fit Generale::TipoUtente.
    virtual void SetPulsanti();
    // The title and caption: "connected as" and the own nick (the argument is not read).
    virtual void SetTitolo(const QString& testo);
    // Draws the server clock on the lobby.
    virtual void AggiornaOrario();
    // Makes the membership button cmdAssociati visible.
    virtual void MostraAssociati();
    virtual void SetNuoviMessaggi(bool nuovi);
};

// The tables grid grdLista, the users grid grdUtenti, the own tables and the table-detail panel.
class ElenchiLobby : public Registro<ElenchiLobby>
{
public:
    virtual ~ElenchiLobby() = default;

    // Redrawing switched off while a list fills a grid, back on afterwards, then a repaint.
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
    virtual void TrovaUtente(int16_t stanza, int32_t idTavolo, uint8_t privato);
    // The table-detail panel: Nome 1 to 4 the players, soldi 1-2 the team figures and 3-6 the
    // title numbers, Param 0-5 seconds, players, closing, relax, table id, points at stake.
    virtual void ScriviInfo(uint8_t CheGioco, const std::array<QString, 10>& Nome, const std::array<int32_t, 10>& soldi,
                            const std::array<int32_t, 6>& Param);
    // The tables-refresh mark: set when the tables were asked for, cleared by a reconnection.
    virtual void CheckAggiornamento(bool controlla);
    // Asks for the own open tables (not for a guest).
    virtual void RecuperaTavoli();
    // The tools menu of the user list: the profile of the user selected there.
    virtual void MostraProfilo();
    // The game whose lists the lobby shows now (2 Burraco); 0 while there is no lobby.
    virtual uint8_t OldIDGioco();
    // The nick in column 1 of the users grid's current row, which the users grid's commands act
    // on; "" when the current row is the header or holds no nick, and while there is no lobby.
    virtual QString UtenteDellaRiga();
    // Asks the server for the room's users again. The users grid first remembers the user of its
    // current row, whom the answer selects again wherever the new list puts them; the stand-in
    // only sends the request.
    virtual void AggiornaUtenti();
};

// The rooms: the room buttons, the current room and its chat.
class StanzeLobby : public Registro<StanzeLobby>
{
public:
    virtual ~StanzeLobby() = default;

    virtual void CambiaStanza(int16_t NewID, uint8_t accesso, int32_t tipo);
    // Rebuilds the room buttons from Generale::ElencoStanze; `prima` while the start-up
    // handshake is pending.
    virtual void ScriviStanze(int16_t NStanze, bool prima);
    virtual void ScriviInfoStanza(uint8_t accesso, int32_t tipo, int32_t limite);
    // The room title above the chat, with the room's name.
    virtual void ScriviStanza(const QString& cosa);
    // The chat of the current room shown, the lobby laid out for the Hall or another room.
    virtual void SetChat();
};

// The public chat, the private messages and the buzz.
class ChatLobby : public Registro<ChatLobby>
{
public:
    virtual ~ChatLobby() = default;

    virtual void ScriviChat(const QString& chi, const QString& testo, bool SonoIo);
    virtual void ScriviMessaggio(const QString& chi, const QString& testo, bool SonoIo);
    // Gives the chat panes, the private message pane and the measuring label the chat font size.
    virtual void ImpostaFontChat(int16_t punti);
    // The tools menu of the user list: a buzz to the user selected there.
    virtual void InviaTrillo();
    // The user answered yes to the question about a private message from `chi`: the lobby comes
    // forward with `chi` selected in its users grid.
    virtual void Ricevuto_Messaggio(const QString& chi);
};

// The friend and black lists.
class AmiciLobby : public Registro<AmiciLobby>
{
public:
    virtual ~AmiciLobby() = default;

    // Their sizes, and emptied by a log-out. The stand-in answers from the lists themselves
    // (common/Generale_Liste.h), so these hold with or without the lobby window.
    virtual int16_t NumeroAmici();
    virtual int32_t NumeroNemici();
    virtual void SvuotaListe();
    // The nick is on the black list, without regard to case.
    virtual bool IsNemico(const QString& nick);
    // Shows the friend and black lists window, owned by the lobby.
    virtual void MostraListe();
    // The tools menu of the user list, on the user selected there.
    virtual void AddAmico();
    virtual void RemoveAmico();
    virtual void AddNemico();
    virtual void RemoveNemico();
};

// The moderation commands of the tools menu, on the user selected in the list.
class ModerazioneLobby : public Registro<ModerazioneLobby>
{
public:
    virtual ~ModerazioneLobby() = default;

    virtual void KickTavolo();
    virtual void BannaChat();
    virtual void DebannaChat();
    virtual void Bannalo();
    virtual void Debannalo();
    virtual void ModificaTipoUtente();
    // Removes `chi` from the game server; an empty `chi` means the user selected in the list.
    virtual void KickServer(const QString& chi, const QString& testo);
    // The tools menu is opening: the commands chosen from it act on the user it was opened on,
    // whatever the list does meanwhile. The stand-in has nobody to remember.
    virtual void MenuAperto();
    // The user the tools menu was last opened on, "" once a command has used them; the stand-in's
    // is nobody.
    virtual QString UtenteDelMenu();
};

// The lobby's own packets: tournaments, friend and black lists, the notice board.
class PacchettiLobby : public Registro<PacchettiLobby>
{
public:
    virtual ~PacchettiLobby() = default;

    // A tournament, friend-list, black-list or notice-board message, whole.
    virtual void GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista);
    // The result of a tournament sign-up; the code the generic result goes on with (6: nothing
    // more, the lobby has shown its message). The stand-in gives the code back.
    virtual uint8_t GestisciErroriIscrizioni(uint8_t ErrorCode);
};

// The whole lobby: every concern in one object, as the lobby window and the fakes that play it
// whole implement it.
class ServiziLobby : public ArrediLobby,
                     public ElenchiLobby,
                     public StanzeLobby,
                     public ChatLobby,
                     public AmiciLobby,
                     public ModerazioneLobby,
                     public PacchettiLobby
{
public:
    // The lobby in use, concern by concern: each member goes to the object registered for its
    // concern, or to that concern's stand-in.
    static ServiziLobby& Attuali();
    // Registers `servizi` for every concern; nullptr sends every concern back to its stand-in.
    // Not owned.
    static void Registra(ServiziLobby* servizi);
};
