// One group of cards on a table window: a hand, the discard pile, a pozzetto or a meld. It owns
// its cards keyed by the text of their picture's index, in the order they were added, and keeps
// their display order apart; it finds cards by number, removes one and closes the gap on screen,
// and tells whether a meld holds seven natural cards in a row.
#pragma once

#include "cards/clsCarta.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class ImmagineCarta;

class colGruppoDiCarte
{
public:
    colGruppoDiCarte();
    ~colGruppoDiCarte();
    colGruppoDiCarte(const colGruppoDiCarte&) = delete;
    colGruppoDiCarte& operator=(const colGruppoDiCarte&) = delete;

    // Adds a card described in full under `sKey` ("" for none); sets neither its kind, nor the
    // picture's tag, nor the display table.
    clsCarta& Add(int32_t indiceCarta, bool Pinella, uint8_t SemePinella, bool flgJolly, bool flgRosso, uint8_t Seme,
                  uint8_t Valore, int32_t Ordinamento, ImmagineCarta* Immagine, const QString& sKey);
    // By position in the order of adding (1-based; error 9 outside) or by key (error 5 when
    // the group holds none).
    clsCarta& Item(int32_t posizione) const;
    clsCarta& Item(const QString& chiave) const;
    int32_t Count() const { return static_cast<int32_t>(carte_.size()); }
    // Takes a card out without touching the others' display places: for emptying a group.
    void Remove(int32_t posizione);
    void Remove(const QString& chiave);

    // The cards in the order of adding.
    auto begin() const { return Iteratore{carte_.begin()}; }
    auto end() const { return Iteratore{carte_.end()}; }

    void Init(uint8_t quanteXseme, float larghe, uint8_t tipo, float startPosX = 0, float startPosY = 0);
    uint8_t Tipo() const { return tipo_; }
    float Larghe() const { return larghe_; }

    // Adds card `indiceCarta` with key `id_carta` (then incremented) shown by `imgC`. A number
    // outside 0 to 54, an id the group holds already or a group not initialised raises an error
    // before anything changes.
    void Aggiungi(int32_t indiceCarta, int32_t& id_carta, ImmagineCarta& imgC);
    // The picture index shown at display place `Index` (1-based).
    int32_t Ordine(int32_t Index);
    void ImpostaOrdine();
    // Moves card `chi` to the display place of card `dove`; the cards between keep their order.
    void Sposta(int32_t chi, int32_t dove);
    uint8_t CheSeme(int32_t indice) const;
    uint8_t CheValore(int32_t indice) const;
    // The picture index of a card numbered `indiceC` (with `sel` a selected one when there is
    // one, else the last of that number). A number the group does not hold is error 5, unless the
    // group's newest card is covered: a covered card may be any card, so it is that one.
    int32_t TrovaIndex(int32_t indiceC, bool sel = false) const;
    // Removes the card with key `IndicePB` (error 5 when the group holds none, and nothing moves)
    // and closes the gap on screen by the group's kind.
    void RimuoviDaIndex(int32_t IndicePB);
    bool IsInGruppo(int32_t indice) const;
    // The position (1-based) of a card numbered `indiceC`: with `sel` the first selected one,
    // else the first not yet found, which is marked found; -1 for none.
    int32_t TrovaCarta(int32_t indiceC, bool sel = false);
    void ResetTrovate();
    // Gives the card at a position, or with a key, number `ic` and sets its picture again.
    void SetCarta(int32_t indice, int32_t ic);
    void SetCartaStr(const QString& indice, int32_t ic);
    // Seven cards in a row in the display order that are neither a pinella nor a joker.
    bool SemiPulito();

    // The meld's place in its side's area, written and read by the meld layout.
    int32_t ordineGruppo = 0;

private:
    struct Iteratore
    {
        std::vector<std::unique_ptr<clsCarta>>::const_iterator it;
        clsCarta& operator*() const { return **it; }
        Iteratore& operator++()
        {
            ++it;
            return *this;
        }
        bool operator!=(const Iteratore& altro) const { return it != altro.it; }
    };

    int32_t Posizione(const QString& chiave) const;
    void Togli(int32_t posizione);
    static int32_t IndiceImmagine(const clsCarta& carta);
    void Segna(int32_t posto, const clsCarta& carta);

    std::vector<std::unique_ptr<clsCarta>> carte_;
    std::vector<QString> chiavi_;
    QHash<QString, int32_t> posizioni_;
    // Display place (1-based) -> picture index; element 0 unused.
    std::vector<int32_t> TabellaOrdine;
    uint8_t quanteXseme_ = 0;
    float larghe_ = 0;
    uint8_t tipo_ = 0;
    float startPosX_ = 0;
    float startPosY_ = 0;
};
