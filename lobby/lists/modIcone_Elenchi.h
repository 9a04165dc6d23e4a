// The pictures of the lobby's lists, painted once on each row colour of the lists, so that a
// decorated row only takes existing pictures: presence, friend and black-list marks, titles,
// abandonment levels, sex symbols and the blank picture.
#pragma once

#include "ui/modIcone.h"

#include <QPixmap>

#include <cstdint>

namespace modIcone {

// The slots of the presence cache.
inline constexpr int Libero = 0;
inline constexpr int Occupato = 1;
inline constexpr int Disconnesso = 2;
inline constexpr int Amico = 3;
inline constexpr int Nemico = 4;
inline constexpr int Titoli = 21;   // titles 0 to 20
inline constexpr int Abbandoni = 5; // levels 1 to 4 in slots 0 to 3; slot 4 stays empty
inline constexpr int SlotSesso = 2; // 0 male, 1 female

// Paints every cache from the program's picture folder; again only after RilasciaIcone.
void CaricaIcone();
void RilasciaIcone();
bool Caricate();

// The cached pictures; variant 0 on the even-row colour, 1 on the odd-row colour, titles also 2
// (20 x 20) and 3 (16 x 16) on the transparent colour. Outside its cache a null picture.
const QPixmap& IconeStato(int variante, int slot);
const QPixmap& IconeTitoli(int variante, int titolo);
const QPixmap& IconeAbbandoni(int variante, int slot);
const QPixmap& IconeSesso(int variante, int slot);
const QPixmap& IconeVuote(int variante);

} // namespace modIcone
