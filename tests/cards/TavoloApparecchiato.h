// A table as it looks after the deal of a four-player hand and six melds, laid out with the real
// card items on a surface: the own hand (two cards selected), the three other hands, the stock,
// the discard pile, the two pozzetti, three melds a side with a burraco frame on each side, over
// the tiled cloth with the seat frames. For looking at the cards, for the tests of the surface and
// for its benchmark; the card play lays the real table out once it is wired to the model.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class SuperficieCarte;

namespace TavoloApparecchiato {

// The cloth of the program folder's border pieces tiled to the size; with `posti` also the logo
// and the four seat frames.
QPixmap Panno(const QString& cartellaProgramma, QSize dimensione, bool posti = true);

// Makes the 108 card pictures (the surface must have none) and the frames, and lays them out for
// the surface's size and scale. Needs the cards loaded.
void Apparecchia(SuperficieCarte& superficie);

// The picture index of the last card of the own hand (for a benchmark that moves one card).
int UltimaDellaMano();

} // namespace TavoloApparecchiato
