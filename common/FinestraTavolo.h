// The members of a table window frmBurraco that the lower folders call by name: the dispatcher
// of server messages, the menus. A table window implements this beside being a QWidget, or holds
// an object that does (FinestraConTavolo); a window in a slot that lacks a member answers as the
// run time would (error 438), never crashes.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>

class QWidget;

class FinestraTavolo
{
public:
    virtual ~FinestraTavolo() = default;

    // Menus and settings
    // 255: every seat's avatar follows the option "no avatars" again; 1-9: the seat (absolute
    // seat + 1) follows its own switch of the table's menu.
    virtual void DisattivaAvatar(int16_t diChi);
    // Starts the window's close timer, which then closes the window once.
    virtual void AttivaChiudiTavolo();

    // Server messages
    // Each member below does the least and says so in the log until the table window has its
    // own. Seats are checked by the dispatcher before a call: an absolute seat lies in
    // 0 to NumeroGiocatori - 1, a relative one too, a card number in 0 to 54.

    // Public variables read by name: the table id, the players (2 or 4) and the user's own
    // absolute seat.
    int32_t IDTavolo = 0;
    uint8_t NumeroGiocatori = 0;
    uint8_t Posto = 0;

    // The user's own seat as the turn message reads it; the window keeps it as Posto.
    virtual uint8_t Postazione() const;

    // The step of this table's card flights: VelocitaNormale, and VelocitaRicostruzione while the
    // server's state of the table is laid (every card at once). A table that paints no flights
    // has nothing to keep.
    static constexpr float VelocitaNormale = 0.2f;
    static constexpr float VelocitaRicostruzione = 2.0f;
    virtual void ImpostaVelocita(float /*passo*/) {}

    // Seats and people.
    virtual void ResetPosto();
    virtual void AggiungiGiocatore(int16_t dove, const QString& chi, uint8_t partite, uint8_t vittorie,
                                   uint8_t abbandoni, uint8_t tipo, uint8_t lvTornei, uint8_t anzianita,
                                   const QString& nomeAvatar);
    virtual void RimuoviGiocatore(uint8_t chi, bool fine);
    // The seat's player lost the link (connesso false) or is back.
    virtual void Connesso(int16_t posto, bool connesso);
    virtual void Disconnessione(uint8_t chi, bool Stato, bool giranomi);
    virtual void ElencaOsservatori(uint8_t QuantiGioc, uint8_t QuantiOss, std::span<const QString> chi,
                                   std::span<const uint8_t> Stato);
    // The relative seat whose turn begins.
    virtual void SetInTurno(uint8_t posto);
    virtual void ScriviChat(const QString& chi, const QString& testo);
    virtual void NotificaKick(const QString& daChi);
    // The whole rematch-answer message.
    virtual void Rivincita(const QByteArray& pac);

    // Card play. Seats are relative unless said otherwise; arrays hold 16-bit card numbers.
    virtual void DisattivaCarte(bool Disattivo);
    virtual void SetRefresh();
    // quali(0) the count n, quali(1 to n) the cards.
    virtual void Pesca(uint8_t chi, bool DalMazzo, std::span<const int16_t> quali);
    virtual void PrendiCarte(uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte);
    // listaCarte holds quante card pairs (card, card it stands for); chi 4 and 5 lay a meld of the
    // user's and of the other side while a table is rebuilt; NumeroGruppo -1 is the side's next.
    virtual void GiocaCarte(uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte, int16_t NumeroGruppo);
    virtual void AttaccaCarte(uint8_t chi, int16_t dove, uint8_t quante, std::span<const int16_t> listaCarte);
    // chi 4: a card put on the discard pile while a table is rebuilt; Index -1 looks the card up
    // by number in the user's hand, 0 when not given.
    virtual void Scarta(uint8_t chi, int16_t cosa, int16_t Index);
    virtual void InizioTurno(uint8_t chi);
    virtual void SetPuntiTerra(int16_t quanti0, int16_t quanti1);
    // The 16 values of the hand's score, 8 per absolute team; the window may change them.
    virtual void MostraPunteggi(std::span<int16_t> ListaValori);
    // The whole end-of-game message.
    virtual void FinePartita(const QByteArray& puntiFine);

    // New hands and table state.
    virtual void ResetTavolo();
    virtual void AzzeraTavolo();
    // lista(1 to 11) the user's cards (0 covered), primo the seat that plays first, scarto the
    // first discard.
    virtual void ServiCarte(std::span<const int16_t> lista, uint8_t primo, uint8_t scarto);
    virtual void SetAprendo(bool aprendo);
    virtual void AggiornaOffsetTempo(int16_t TempoTrascorso);
    // Absolute seat.
    virtual void HaPresoIlPozzetto(uint8_t chi, uint8_t preso);
    // Absolute team 0 or 1.
    virtual void SettaPunteggio(uint8_t QualeSquadra, int16_t Punti);
    // 0 the user's team, 1 the other.
    virtual void SettaPozzetto(uint8_t QualeSquadra, uint8_t preso);
    // diturno is the absolute seat in turn.
    virtual void AggiornaStatoPartita(uint8_t turno, int16_t smazzata, int32_t partita, uint8_t diturno);
    virtual void ServiPozzetti(bool Due);
    virtual void RefreshLabel();
    virtual void ImpostaPescato(uint8_t ha_pescato);
    virtual void MostraTutorial();
    // The user's hand after a reconnection: the cards in order and the user's absolute seat.
    virtual void RecuperoPosto(uint8_t NumCarte, std::span<const int16_t> listaCarte, uint8_t dove);
};

// A window that answers the table members through an object of its own, its card table, rather
// than being the table itself.
class FinestraConTavolo
{
public:
    virtual FinestraTavolo& Carte() = 0;

protected:
    ~FinestraConTavolo() = default;
};

namespace Generale {

// The table window of a slot 0-9: error 9 for a slot outside 0-9, error 91 for a free slot,
// error 438 for a window that is not a table window.
FinestraTavolo& Tavolo(int slot);

} // namespace Generale
