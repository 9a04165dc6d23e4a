// The tables that one client of the demonstration server sees: a few listed in each ordinary room
// (of two and four seats, relax and rated, some with free seats, some with points at stake; the
// Hall lists them all, the tournament room none), the ones the user opens, the user's joining,
// watching, sitting down and leaving, and demonstration players who take the free seats one a
// second once the user's table window has asked for the table. A full table that the user sits at
// or watches plays: hands are dealt, the demonstration players draw, lay, attach, take their
// pozzetti and discard in their turns, closing when they may, the user's moves are checked by the
// rules of the game (ManoDimostrativa) and replayed or refused, each hand is scored from the melds,
// the burracos, the pozzetti, the closing and the cards left in hand, and the game ends at the
// table's closing condition (a game to points after three hands at the latest).
// A user's turn lasts the table's time per move: when it runs out the dealer says so in the table
// chat and the server plays the turn for the user, a draw when none was made and a discard.
// A game with nothing at stake is played again when every player wants it: the demonstration
// players always do, the user answers, and without the user's yes each player's answer is sent.
// While the user's window is open the demonstration players say a line in the table chat now and
// then, and the user's own lines come back as the server sends everybody's. Each link has its own
// tables, so two clients never see each other's; a member's tables outlive a lost link for a while
// (RipresaDimostrativa.h).
#pragma once

#include "tests/peer/ManoDimostrativa.h"

#include <QByteArray>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TavoliDimostrativi : public QObject
{
public:
    // Every message goes out through `invia`, also those of the seating and playing timers. The
    // demonstration players wait `pausa` milliseconds before each move, and a full table that long
    // before its deal; `seme` picks the shuffles.
    TavoliDimostrativi(std::function<void(const QByteArray&)> invia, int pausa, uint32_t seme,
                       QObject* genitore = nullptr);
    ~TavoliDimostrativi() override;

    // The user of this link, with the user kind the login gave.
    void Accedi(const QByteArray& nick, uint8_t tipo);
    const QByteArray& Nick() const { return nick_; }
    uint8_t TipoUtente() const { return tipo_; }
    // The link went: everything goes on, nothing is sent (RipresaDimostrativa.cpp).
    void Sospendi();
    // The user is back on a new link, whose messages go out through `invia`.
    void Riprendi(std::function<void(const QByteArray&)> invia);
    // The table list of a room.
    QByteArray Lista(int16_t stanza) const;
    // Answers a client message about tables; false when the action is not one. A table's detail
    // comes with its people.
    bool Rispondi(int16_t stanza, int azione, const QByteArray& m);

    // How long the players take to come, one after the other.
    static constexpr int AttesaArrivo = 1000;
    // The longest wait between two chat lines of the demonstration players, the shortest a quarter
    // of it; 0: they never chat.
    static constexpr int AttesaChiacchiere = 20000;
    void ImpostaChiacchiere(int attesaMassima) { attesaChiacchiere_ = attesaMassima; }
    // How many milliseconds a second of the user's time per move lasts: a test shortens the turns,
    // or makes them last for ever.
    static constexpr int SecondoTurno = 1000;
    void ImpostaSecondoTurno(int millisecondi) { secondoTurno_ = millisecondi; }
    // Every hand deals these cards in this order (ManoDimostrativa::Mescolate) in place of a
    // shuffle; empty: shuffled.
    void ImpostaCarte(std::vector<uint8_t> carte) { carte_ = std::move(carte); }

    // Where a person sits, for the user search and a user's tables: each table with the person at
    // a seat (the user of this link included), its room and whether it is private.
    struct Seduta
    {
        int32_t id;
        int16_t stanza;
        bool privato;
    };
    std::vector<Seduta> TavoliDi(const QByteArray& nick) const;

    // The private table anybody may try: its creator's nick and its password (EntrataDimostrativa.cpp).
    static constexpr int32_t IdPrivato = 113;
    static constexpr const char* CreatorePrivato = "Quirino";
    static constexpr const char* PasswordPrivato = "segreto";

    struct Persona
    {
        QByteArray nick;
        uint8_t partite = 0, titolo = 0, abbandoni = 0, tipo = 0, anzianita = 0;
        QByteArray avatar; // the avatar name; empty for none
    };

    // A table entered as a pair, the request accepted: four seats, the user at the first and the
    // partner opposite, the options of the pair request `m` (action 31).
    void CreaTavoloCoppia(int16_t stanza, const QByteArray& m, const Persona& compagno);

private:
    struct Tavolo
    {
        int32_t id = 0;
        int16_t stanza = 1;
        uint8_t posti = 4;
        uint8_t relax = 0;
        uint8_t tempo = 60;
        int16_t uscita = 1005;
        int32_t pinelle = 0;
        bool privato = false;
        std::array<Persona, 4> seduti; // an empty nick: a free seat
        bool utentePresente = false;   // the user has the table's window open
        std::unique_ptr<QTimer> arrivi;
        // The game: the running hand, how many hands were dealt, the teams' totals, and the next
        // step of the play, which waits on `passo`.
        std::unique_ptr<ManoDimostrativa> mano;
        int smazzata = 0;
        std::array<int, 2> totali{};
        bool finita = false;
        // After a game that may be played again: each seat's rematch answer, until all are in.
        bool attesaRivincita = false;
        std::array<int8_t, 4> rivincita{};
        std::unique_ptr<QTimer> passo;
        std::function<void()> prossimo;
        // The end of the user's running turn.
        std::unique_ptr<QTimer> scadenza;
        // The next chat line of a demonstration player.
        std::unique_ptr<QTimer> chiacchiere;
    };

    // The private-table entry, and the seats of a member whose link went: they are kept for the
    // member's next login, on whichever link, so that the client can rejoin them
    // (EntrataDimostrativa.cpp).
    void EntraPrivato(const QByteArray& m);
    void RicordaSeduti() const;
    void RidaiSeduti();

    Tavolo* Trova(int32_t id);
    int PostoUtente(const Tavolo& t) const;
    int Liberi(const Tavolo& t) const;
    int TavoliUtente() const;
    Persona Utente() const;

    void CreaTavolo(int16_t stanza, uint8_t giocatori, uint8_t relax, uint8_t tempo, int16_t uscita, int32_t pinelle,
                    bool privato, const Persona* compagno = nullptr);
    void VaiTavolo(int32_t id);
    void StatoTavolo(int32_t id);
    void Siediti(int32_t id, int posto);
    void EsciTavolo(int32_t id);
    void InfoTavolo(int32_t id);
    void ArrivaGiocatore(int32_t id);
    void FermaArrivi(Tavolo& t);

    void AvviaChiacchiere(Tavolo& t);
    void Chiacchiera(int32_t id);
    int AttesaRiga();
    void ChatUtente(const QByteArray& m);

    void Programma(Tavolo& t, int attesa, std::function<void()> cosa);
    void ControllaPieno(Tavolo& t);
    void FermaGioco(Tavolo& t);
    void Distribuisci(int32_t id);
    void Avanza(Tavolo& t);
    void MossaGiocatore(int32_t id);
    void AvviaScadenza(Tavolo& t);
    void TempoScaduto(int32_t id);
    // A meld laid or cards attached by the seat, and the pozzetto it may have brought.
    void Giocato(Tavolo& t, int posto, int16_t tipo, const ManoDimostrativa::Esito& e);
    void Pozzetto(Tavolo& t, int posto, const std::vector<uint8_t>& carte);
    void DopoScarto(Tavolo& t, int posto, const ManoDimostrativa::Esito& e);
    void FineTurno(Tavolo& t);
    void FineMano(Tavolo& t, int chiude);
    void MossaUtente(int32_t id, int azione, const QByteArray& m);
    void Errore(const Tavolo& t, ManoDimostrativa::Rifiuto rifiuto);
    void AttendiRivincita(Tavolo& t);
    void RispostaRivincita(int32_t id, int risposta);
    void NuovaPartita(Tavolo& t);
    void NessunaRivincita(Tavolo& t);

    QByteArray TavoloAperto(const Tavolo& t, uint8_t rifiutato, uint8_t posto) const;
    QByteArray ApriTavolo(const Tavolo& t) const;
    QByteArray Stato(const Tavolo& t) const;
    QByteArray Persone(const Tavolo& t) const;
    QByteArray Seduto(const Tavolo& t, int posto) const;

    std::function<void(const QByteArray&)> invia_;
    int pausa_;
    uint32_t seme_;
    QByteArray nick_;
    uint8_t tipo_ = 0;
    std::map<int32_t, Tavolo> tavoli_;
    int32_t prossimoId_ = 201;
    int attesaChiacchiere_ = AttesaChiacchiere;
    int secondoTurno_ = SecondoTurno;
    std::vector<uint8_t> carte_;
    // Who speaks, what and when, from the link's seed.
    QRandomGenerator caso_;
};
