// The card pictures of the chosen deck, kept in memory for the whole run: two sets of 100 x 140
// holders by card number (0 the back, 1-54 the faces), the table view and the own-hand view. The
// card painter of the drawing kit and the table surfaces copy from them, so no card file is read
// while a table is played. Loaded once at start-up and again when the user picks another deck.
#pragma once

#include "common/ServiziTavoli.h"

#include <QImage>
#include <QList>
#include <QString>

#include <cstdint>

namespace MazziCarte {

// The table view ("opposto": every card not in the user's own hand) and the own-hand view ("sotto").
enum class Vista : uint8_t { Tavolo, Mano };

constexpr int Larghezza = 100;
constexpr int Altezza = 140;
constexpr int UltimaCarta = 54;

// The deck word of a deck number: 1 "generiche", 2 "speciali", any other "standard".
QString ParolaMazzo(int16_t quali);
// The program folder + "\immagini\carte\" + the deck word.
QString CartellaMazzo(int16_t quali);
// A card's file under the deck folder, "\opposto\cuoriJ.jpg" or "\sotto\cuoriJ.jpg"; the back
// (card 0) is "\retro.png" for both views. Empty outside 0-54.
QString FileCarta(int numero, Vista vista);

// What a load found.
struct Esito
{
    QString cartella;
    bool retroLetto = false;
    // Card numbers whose picture could not be read, by view: their holders keep what they showed.
    QList<int> mancantiTavolo;
    QList<int> mancantiMano;
    // Nothing of the deck could be read (its folder is missing or empty).
    bool MazzoMancante() const;
    // The back and every face of both views were read.
    bool Completo() const;
};

// Loads the back into holder 0 of both sets and the 54 faces of both views: both backs first,
// then for each card from 1 to 54 its table-view picture followed by its own-hand one. A picture
// that cannot be read leaves its holder as it was (a holder that never held one shows the
// background colour). A missing deck is written to the development log; nothing is shown.
// Each load gives the holders to the drawing kit's card painter.
Esito CaricaCarte(int16_t quali);

// Notes the deck that the first use of a holder (Contenitore, Generazione) loads as CaricaCarte
// does, and gives the holders to the card painter: the start-up names its deck, and the 216
// pictures are decoded and held only once a card is drawn. A later CaricaCarte takes its place.
void CaricaAlPrimoUso(int16_t quali);

// Starts decoding the deck noted for its first use on a thread, so that the first table window
// finds its pictures read: the holders take them at their first use, which waits for the decoding
// when it is not done yet and never decodes the deck again. Nothing when no deck is noted or its
// decoding has started; a later CaricaCarte or another deck noted drops it.
void Prepara();
// True when no deck waits for its first use, or the one noted has been decoded ahead.
bool Preparato();
// How many times this run has decoded a deck (each reads its 109 files).
int Decodifiche();

// Holder n of a view: 100 x 140, the picture at the top left corner over the window colour,
// cut at the right and bottom edges. A null image before the first load or outside 0-54; a deck
// noted for its first use is loaded here.
const QImage& Contenitore(int numero, Vista vista);

// Forgets every holder, as before the first load (a test that needs a fresh start).
void Dimentica();

// Goes up by one at every load, so that pictures scaled from the holders can tell they are stale
// (a deck noted for its first use is loaded first).
uint32_t Generazione();

} // namespace MazziCarte

// The table services as far as the cards go: the deck loader in place of the stand-in's, the rest
// the stand-in's until the table windows exist.
class TavoliCarte : public ServiziTavoli
{
public:
    bool CaricaCarte(int16_t quali) override;
    void CaricaCarteAlPrimoUso(int16_t quali) override;
    void PreparaPrimoTavolo() override;
};
