// The rooms on the lobby window: the room-list panel that "Lista sale" slides open, with one button
// per room (its name and users), the selected room's rules and the button that goes there; the room
// change the server orders, with the room title, the tournament panel and the lobby laid out for the
// Hall, the tournament room or a table room. It works on the window's controls and on the chat and
// lists objects the window hosts; the lobby registers it for the rooms' concern.
#pragma once

#include "common/ServiziLobby.h"
#include "lobby/window/VistaStanze.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <deque>
#include <vector>

class ChatPubblica;
class GrigliaTavoli;
class GrigliaUtenti;
class QTimer;
class Superficie;
class frmListaUtenti;

class StanzeFinestra : public QObject, public StanzeLobby
{
public:
    // The room numbers the lobby treats apart.
    static constexpr int16_t Hall = 1;
    static constexpr int16_t Tornei = 6;
    // The access or kind value that leaves the stored one as it is.
    static constexpr uint8_t ValoreInvariato = 255;

    // Every argument outlives this object; it is a child of the window unless told otherwise.
    StanzeFinestra(frmListaUtenti& finestra, ChatPubblica& chat, GrigliaUtenti& utenti, GrigliaTavoli& tavoli,
                   QObject* genitore = nullptr);
    ~StanzeFinestra() override;

    // The room list has arrived (Generale::ElencoStanze holds it): lets go of the room information
    // still awaited, lays the panel out when the number of rooms has changed, paints the room
    // buttons, opens the panel when the user asked for the list and asks for the current room's
    // information.
    void ScriviStanze(int16_t NStanze, bool prima) override;
    // The server has moved the user to room NewID; 255 keeps the stored access or kind.
    void CambiaStanza(int16_t NewID, uint8_t accesso, int32_t tipo) override;
    // The rules of the room the oldest pending information request asked about.
    void ScriviInfoStanza(uint8_t accesso, int32_t tipo, int32_t limite) override;
    // The room title strip: "Sei nella " and the room's name.
    void ScriviStanza(const QString& cosa) override;
    // The current room's chat grid shown and the lobby laid out for the room's kind.
    void SetChat() override;

    // The tournament panel shown in the tournament room, hidden elsewhere.
    void Modifica_Sala();
    static bool IsStanzaTornei();
    // Lays the panel out from the room table when the window has not done it since its load.
    void RidisegnaStanze();
    // The information box shows only the panel's background.
    void PulisciInfoStanza();
    // Folds the room list away, its pictures packed until it opens again.
    void NascondiLista();

    // The handlers of the panel's buttons, connected by the constructor.
    void cmdStanze_Click();
    void cmdListaStanze_Click(int indice);
    void cmdVaiStanza_Click();

    // What the room change asks of the window, its chat panel and its tournament list, goes to
    // `vista` from now on (not owned) instead of the window itself.
    void Collega(VistaStanze& vista) { vista_ = &vista; }

    // Room whose button was chosen last; the room the panel presents and "Vai alla sala
    // selezionata" goes to.
    int16_t StanzaSelezionata = 0;
    // The number of rooms the panel was last laid out for; 0 until the first list.
    int16_t NumeroStanzeDisegnate = 0;
    // The panel's full height while it slides open.
    int AltezzaListaStanze = 0;

    // The room a room button stands for (its Tag), 0 for none.
    int16_t StanzaDelPulsante(int indice) const;
    // The rooms whose information has been asked and not answered yet, oldest first.
    const std::deque<int16_t>& InfoAttese() const { return infoAttese_; }
    // How long the oldest of them is waited for, in milliseconds: with no answer meanwhile every
    // question still open is taken as lost.
    int AttesaMassimaInfo = 10000;

private:
    enum class Stato { Corrente, Scelta, Altra };

    void Disponi(int16_t n);
    void DisegnaStanze(int16_t n);
    void DimenticaInfo();
    static std::vector<int16_t> StanzeElencate();
    void Scorri();
    void DipingiPulsante(int indice, Stato stato);
    Superficie* Pulsante(int indice);
    int IndicePulsante(int16_t stanza) const;
    void ChiediInfo(int16_t stanza);
    void ScriviRegole(int16_t stanza, int32_t tipo, int32_t limite);
    void DipingiHall();
    static void ScaricaOpzioniTavolo();

    frmListaUtenti& f_;
    VistaStanze* vista_;
    ChatPubblica& chat_;
    GrigliaUtenti& utenti_;
    GrigliaTavoli& tavoli_;
    std::deque<int16_t> infoAttese_;
    // Runs while an answer is awaited; restarted by each answer that leaves others awaited.
    QTimer* tmrInfoAttese_ = nullptr;
    // The user pressed "Lista sale": the next room list opens the panel.
    bool listaChiesta_ = false;
    // Counts the panel's layouts, so a slide learns that a new list has laid it out meanwhile.
    uint32_t disposizioni_ = 0;
    int altezzaDisposta_ = 0;
};
