// One card on a table window: its number (0 covered, 1-52 the four suits ace to king, 53 the
// black and 54 the red joker), the suit and value derived from it, the wild-card marks a meld
// gives it, the selection and search marks, its place in its group's display order and the
// picture that shows it. The card number's arithmetic lives here once.
#pragma once

#include <QString>

#include <cstdint>

class ImmagineCarta;

namespace NumeroCarta {
inline constexpr int32_t CartaCoperta = 0;
inline constexpr int32_t JollyNero = 53;
inline constexpr int32_t JollyRosso = 54;
inline constexpr int32_t Massimo = 54;
} // namespace NumeroCarta

namespace SemeCarta {
inline constexpr uint8_t Cuori = 0;
inline constexpr uint8_t Quadri = 1;
inline constexpr uint8_t Fiori = 2;
inline constexpr uint8_t Picche = 3;
inline constexpr uint8_t Jolly = 4;
} // namespace SemeCarta

namespace Carte {
// The value word and suit word of a card number 1-52 ("l'Asso di cuori"); "" for any other.
QString NomeCarta(int32_t numero, uint8_t cartePerSeme = 13);
// A two of any suit: the only natural card that may stand for another in a meld.
bool IsDue(int32_t numero);
} // namespace Carte

class clsCarta
{
public:
    bool Trovata = false;
    bool Selezionata = false;
    uint8_t tipo = 0;
    float Larga = 0;
    // A spare picture index kept for the card's owner; the picture's own index is the one used.
    int32_t IndicePB = 0;
    int32_t Ordinamento = 0;
    uint8_t Valore = 0;
    uint8_t Seme = 0;
    uint8_t CartePerSeme = 13;
    bool flgRosso = false;
    bool flgJolly = false;
    uint8_t SemePinella = 0;
    bool Pinella = false;

    // The picture: setting it sizes it for the card's kind and width, writes its tool tip and
    // draws the face. `tipo`, `Larga` and the number must be set first.
    ImmagineCarta* Immagine() const { return immagine_; }
    void Immagine(ImmagineCarta* immagine);

    // The card number. Setting it derives the joker marks, the value and the suit; a joker
    // takes suit 4 and value 1 (black) or 2 (red) however it became one, so that it sorts the
    // same whether it was dealt or renumbered later. A number outside 0 to 54 is error 5 and
    // changes nothing.
    int32_t indiceCarta() const { return indice_; }
    void indiceCarta(int32_t numero);

    // True when this card sorts before `Carta`: by number, or by value with a wild card before a
    // natural one of the same value and then by suit. False for no card.
    bool Minore(const clsCarta* Carta, bool PerValore) const;
    bool Uguale(const clsCarta& Carta) const;

    void SetCarta(uint8_t s, uint8_t v, bool j, bool r, bool p, uint8_t sp);
    // Clears the value and the wild marks; the number, the red mark and the pinella suit stay.
    void ResetCarta();
    // Marks the card a wild card standing for card `indice` (1-52, else error 9 and nothing
    // changes): it then sorts and reads as that card, while its face still shows itself.
    void SetPinella(int32_t indice);
    void SetJolly(int32_t indice);

private:
    void Rappresenta(int32_t indice);

    int32_t indice_ = 0;
    ImmagineCarta* immagine_ = nullptr;
};
