// The user-title icons of the image folder, loaded once at start-up and kept for the lists.
#pragma once

#include <QImage>

namespace IconeUtenti {

// Loads "titoli\icona_0_<j>.gif" for j 0 to 10 and "bl.ico"; missing files leave their place empty.
void CaricaIcone();

// Starts decoding the icons of the current image folder on a thread of its own, for the next
// CaricaIcone: the start-up shows its window in the meantime.
void Anticipa();

// Icon (i, j): i is 0, j 0 to 10; a null image outside or when the file was missing.
QImage Icona(int i, int j);
QImage IconaBl();

} // namespace IconeUtenti
