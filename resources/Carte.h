// The card pictures of the three decks: faces in the two views and the back, 100 x 140.
#pragma once

#include <QImage>
#include <QString>

namespace Carte {

enum class Mazzo { Standard, Generiche, Speciali };
// Opposto: the table view, whose top strip shows when melds overlap the cards. Sotto: the
// own-hand view, whose left strip shows when the hand overlaps the cards.
enum class Vista { Opposto, Sotto };

constexpr int Larghezza = 100;
constexpr int Altezza = 140;

// Deck word of the folder ("standard", "generiche", "speciali") and back.
bool MazzoDaNome(const QString& nome, Mazzo* mazzo);

// Card number 1 to 54 as the client numbers them: 1-52 suit (n-1)/13 (cuori, quadri, fiori,
// picche) and value (n-1)%13+1; 53 the black joker, 54 the red one. White faces on white.
QImage Faccia(Mazzo mazzo, Vista vista, int numero);

// The back, with transparent rounded corners.
QImage Retro(Mazzo mazzo);

} // namespace Carte
