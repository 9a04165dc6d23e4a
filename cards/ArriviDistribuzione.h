// The cards of a deal still on their way while the table paints their flights: by seat, so that
// each seat's label counts its cards as they land, and all of them, so that the own turn the deal
// starts waits for the last one to land. A deal whose cards jump, or a table that paints no
// flights, never has a card on its way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class ArriviDistribuzione
{
public:
    // Where a card of the deal goes when it goes to no seat: the first discard, the pozzetti.
    static constexpr int Altrove = 4;

    ArriviDistribuzione() { Annulla(); }

    // A deal starts sending its cards: it is under way at least until Chiudi. What an earlier
    // deal left waiting is forgotten.
    void Apri()
    {
        Annulla();
        aperta_ = true;
    }
    // The card of picture `indice` is on its way to seat `posto` (0 to 3) or Altrove.
    void Parte(int32_t indice, int posto)
    {
        if (indice < 0 || indice >= int32_t(destinazione_.size()) || posto < 0 || posto > Altrove)
            return;
        // A card sent again before it landed is still one card on its way.
        if (destinazione_[size_t(indice)] >= 0)
            Arriva(indice);
        destinazione_[size_t(indice)] = int8_t(posto);
        ++totale_;
    }
    // The card of picture `indice` has landed: the seat it reached, Altrove, or -1 for a card that
    // was no card of the deal on its way.
    int Arriva(int32_t indice)
    {
        if (indice < 0 || indice >= int32_t(destinazione_.size()))
            return -1;
        const int posto = destinazione_[size_t(indice)];
        if (posto < 0)
            return -1;
        destinazione_[size_t(indice)] = -1;
        --totale_;
        return posto;
    }
    // The deal has sent every card.
    void Chiudi() { aperta_ = false; }
    // Forgets the deal: its cards on their way and the own turn waiting for them.
    void Annulla()
    {
        destinazione_.fill(-1);
        totale_ = 0;
        aperta_ = false;
        turno_ = false;
    }
    // The deal is still sending its cards, or some of them have yet to land.
    bool InCorso() const { return aperta_ || totale_ > 0; }
    // Whether the card of picture `indice` is still on its way to seat `posto`.
    bool InViaggioVerso(int32_t indice, int posto) const
    {
        return indice >= 0 && indice < int32_t(destinazione_.size()) && posto >= 0 &&
               destinazione_[size_t(indice)] == posto;
    }

    // The own turn began while the deal was under way: it starts when the last card lands.
    void RimandaTurno() { turno_ = true; }
    void AnnullaTurno() { turno_ = false; }
    // The own turn that waited, once no card is left on its way: true once, and it waits no more.
    bool PrendiTurno()
    {
        if (!turno_ || InCorso())
            return false;
        turno_ = false;
        return true;
    }

private:
    // By picture, one for each of the table's 108 card pictures: the seat, Altrove, or -1.
    std::array<int8_t, 108> destinazione_{};
    int32_t totale_ = 0;
    bool aperta_ = false;
    bool turno_ = false;
};
