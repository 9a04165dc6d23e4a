// The cards of one hand at a demonstration table: two packs with their four jokers shuffled from a
// seed, eleven cards to each seat, the two pozzetti set aside, the stock, the discard pile and the
// melds of both teams (team 0: seats 0 and 2). It checks the moves a player makes and keeps their
// result; it sends nothing.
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
        NonTocca = 1,      // not the player's turn
        ScartiVuoti = 2,   // the discard pile is empty
        NonValida = 4,     // the cards do not make or keep a meld, or the player does not hold them
        NonHaPescato = 8,  // the player must draw first
        HaGiaPescato = 18, // the player has drawn already
    };

    ManoDimostrativa(uint32_t seme, int posti, int primo);

    int Posti() const { return posti_; }
    int DiTurno() const { return diTurno_; }
    bool HaPescato() const { return pescato_; }
    // Turns played so far in this hand, the running one included.
    int Turni() const { return turni_; }
    const std::vector<uint8_t>& Carte(int posto) const { return mani_[static_cast<size_t>(posto)]; }
    const std::vector<uint8_t>& Scarti() const { return scarti_; }
    const std::vector<Gioco>& Giochi(int squadra) const { return giochi_[static_cast<size_t>(squadra)]; }
    size_t Mazzo() const { return mazzo_.size(); }

    // The moves of the player in turn; each gives the cards it moved, or why it is refused.
    struct Esito
    {
        std::optional<Rifiuto> rifiuto;
        std::vector<uint8_t> carte; // drawn or taken cards
        Gioco gioco;                // the whole meld after the move
        int indice = 0;             // which meld of the side
    };
    Esito PescaMazzo(int posto);
    Esito PrendiScarti(int posto);
    Esito Cala(int posto, const std::vector<uint8_t>& carte);
    Esito Attacca(int posto, int indice, const std::vector<uint8_t>& carte);
    Esito Scarta(int posto, uint8_t carta);
    // The next seat's turn begins.
    void PassaTurno();

    // A card the player in turn may discard, picked by the shuffle's generator.
    uint8_t CartaDaScartare();

    // The points of a team's melds.
    int PuntiTerra(int squadra) const;
    // The points of the cards left in the hands of a team.
    int PuntiMano(int squadra) const;
    // Melds of seven or more cards: without a wild card, with one.
    int BurracoPuliti(int squadra) const;
    int BurracoSporchi(int squadra) const;

    static int Punti(uint8_t carta);
    // The meld the cards make, in its order, or nothing: three or more cards of one value, or a run
    // of one suit, with at most one wild card.
    static std::optional<Gioco> Combinazione(const std::vector<uint8_t>& carte);

private:
    bool Tiene(int posto, const std::vector<uint8_t>& carte) const;
    void Togli(int posto, const std::vector<uint8_t>& carte);

    int posti_;
    int diTurno_;
    bool pescato_ = false;
    int turni_ = 1;
    std::mt19937 caso_;
    std::vector<uint8_t> mazzo_;
    std::array<std::vector<uint8_t>, 4> mani_;
    std::array<std::vector<uint8_t>, 2> pozzetti_;
    std::vector<uint8_t> scarti_;
    std::array<std::vector<Gioco>, 2> giochi_;
};
