// The cards of one hand at a demonstration table: two packs with their four jokers shuffled from a
// seed (or laid in a given order), eleven cards to each seat, the two pozzetti set aside, the stock,
// the discard pile and the melds of both teams (team 0: seats 0 and 2). It checks the moves a player
// makes against the rules of the game, hands a side its pozzetto, knows when the hand is closed or
// the stock is used up, counts the hand's scores and suggests the demonstration players' moves; it
// sends nothing.
//
// The rules: a player who empties the hand by laying or attaching takes the side's pozzetto at
// once and plays on; one who empties it by the discard takes it after the discard, for the next
// turn. Once the side holds its pozzetto, a hand may only be emptied by the discard that closes,
// which needs a burraco on the side's table and a card that is not wild; a move that would leave
// the player no card to discard, or only a card that cannot close, is refused. The hand also ends
// when a turn ends with two cards or fewer left in the stock.
//
// Cards are numbered 1 to 52 as suit x 13 + value (value 1 the ace, 13 the king), 53 and 54 the
// jokers. A meld keeps pairs of the card and the card it stands for; the two differ only for a wild
// card (a joker, or a two that is not in its natural place).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

class ManoDimostrativa
{
public:
    using Coppia = std::pair<uint8_t, uint8_t>;
    using Gioco = std::vector<Coppia>;

    // Why a move is turned down, with the code the client shows a text for.
    enum class Rifiuto : uint8_t {
        NonTocca = 1,         // not the player's turn
        SenzaScarto = 2,      // the side has its pozzetto: the move would leave no card to discard
        ChiusuraConMatta = 3, // the hand would be closed by discarding a wild card
        NonValida = 4,        // the cards do not make or keep a meld, the player does not hold them, or
                              // there is nothing to take
        NonHaPescato = 8,     // the player must draw first
        SenzaBurraco = 16,    // the hand would be closed without a burraco
        HaGiaPescato = 18,    // the player has drawn already
    };

    static constexpr int CarteMano = 11;
    // A turn that ends with this many cards or fewer in the stock ends the hand.
    static constexpr size_t CarteFinali = 2;

    // The two packs in the order a hand deals them from the seed: eleven cards to each of `posti`
    // seats in turn, the pozzetto of team 0, that of team 1, the first discard, then the stock from
    // its top.
    static std::vector<uint8_t> Mescolate(uint32_t seme, int posti);
    // Whether the cards are the two packs, in any order: each of 1 to 54 twice.
    static bool DuePacchi(const std::vector<uint8_t>& carte);

    // A hand dealt from `carte` in the order of Mescolate, or shuffled from the seed when it is
    // empty; the seed also picks the demonstration players' discards.
    ManoDimostrativa(uint32_t seme, int posti, int primo, const std::vector<uint8_t>& carte = {});

    int Posti() const { return posti_; }
    int DiTurno() const { return diTurno_; }
    bool HaPescato() const { return pescato_; }
    // Turns played so far in this hand, the running one included.
    int Turni() const { return turni_; }
    const std::vector<uint8_t>& Carte(int posto) const { return mani_[static_cast<size_t>(posto)]; }
    const std::vector<uint8_t>& Scarti() const { return scarti_; }
    const std::vector<Gioco>& Giochi(int squadra) const { return giochi_[static_cast<size_t>(squadra)]; }
    size_t Mazzo() const { return mazzo_.size(); }
    // The team has its pozzetto; the player of the seat took it.
    bool PozzettoPreso(int squadra) const { return pozzettoPreso_[static_cast<size_t>(squadra)]; }
    bool HaPresoPozzetto(int posto) const { return haPreso_[static_cast<size_t>(posto)]; }
    // No one may draw any more: the hand ends with this turn.
    bool MazzoFinito() const { return mazzo_.size() <= CarteFinali; }

    // The moves of the player in turn; each gives the cards it moved, or why it is refused.
    struct Esito
    {
        std::optional<Rifiuto> rifiuto;
        std::vector<uint8_t> carte;    // drawn, taken or discarded cards
        Gioco gioco;                   // the whole meld after the move
        int indice = 0;                // which meld of the side
        std::vector<uint8_t> pozzetto; // the pozzetto the move made the player take
        bool chiude = false;           // the discard closed the hand
    };
    Esito PescaMazzo(int posto);
    Esito PrendiScarti(int posto);
    Esito Cala(int posto, const std::vector<uint8_t>& carte);
    Esito Attacca(int posto, int indice, const std::vector<uint8_t>& carte);
    Esito Scarta(int posto, uint8_t carta);
    // The same checks, nothing moved.
    Esito ProvaCala(int posto, const std::vector<uint8_t>& carte) const;
    Esito ProvaAttacca(int posto, int indice, const std::vector<uint8_t>& carte) const;
    Esito ProvaScarta(int posto, uint8_t carta) const;
    // The next seat's turn begins.
    void PassaTurno();

    // What a demonstration player in turn does next: draws from the stock, lays the longest meld
    // of natural cards it holds, or two of a value with a wild card, attaches a natural card (a
    // wild card too once the hand is down to three), and at last discards a card that fits none of
    // its melds, which closes the hand when it may. Every move suggested is one the rules accept.
    struct Mossa
    {
        enum Tipo : uint8_t { Pesca, Cala, Attacca, Scarta } tipo = Pesca;
        std::vector<uint8_t> carte;
        int indice = 0;
    };
    Mossa Consiglio();

    // A meld of seven cards or more: with no wild card, with one but seven natural cards in a row
    // (laid out as the meld goes), or with one elsewhere.
    enum class Burraco : uint8_t { Nessuno, Pulito, Semipulito, Sporco };
    static Burraco TipoBurraco(const Gioco& gioco);

    // A team's hand: its burracos, whether it has its pozzetto and closed, the points of the cards
    // left in its hands and of its melds, and the hand's score.
    struct Conto
    {
        int puliti = 0, semipuliti = 0, sporchi = 0;
        bool pozzetto = false, chiusura = false;
        int mano = 0, terra = 0, totale = 0;
    };
    // `chiude` is the team that closed, -1 for none.
    Conto Punteggio(int squadra, int chiude) const;
    // The points of a team's melds.
    int PuntiTerra(int squadra) const;

    static int Punti(uint8_t carta);
    static bool Matta(uint8_t carta);
    // The meld the cards make, in its order, or nothing: three or more cards of one value, or a run
    // of one suit, with at most one wild card.
    static std::optional<Gioco> Combinazione(const std::vector<uint8_t>& carte);

private:
    bool Tiene(int posto, const std::vector<uint8_t>& carte) const;
    void Togli(int posto, const std::vector<uint8_t>& carte);
    // Whether the player may be left with these cards after laying or attaching, the side's melds
    // then being `giochi`.
    std::optional<Rifiuto> PuoRestare(int posto, const std::vector<uint8_t>& restano,
                                      const std::vector<Gioco>& giochi) const;
    static bool ConBurraco(const std::vector<Gioco>& giochi);
    std::vector<uint8_t> Restano(int posto, const std::vector<uint8_t>& carte) const;
    void PrendiPozzetto(int posto, Esito& e);

    int posti_;
    int diTurno_;
    bool pescato_ = false;
    int turni_ = 1;
    std::mt19937 caso_;
    std::vector<uint8_t> mazzo_; // its top card last
    std::array<std::vector<uint8_t>, 4> mani_;
    std::array<std::vector<uint8_t>, 2> pozzetti_;
    std::array<bool, 2> pozzettoPreso_{};
    std::array<bool, 4> haPreso_{};
    std::vector<uint8_t> scarti_;
    std::array<std::vector<Gioco>, 2> giochi_;
};
