// Which picture each entry of the list is: the painters by file name.
#pragma once

#include "resources/ElencoProgramma.h"

#include <QImage>
#include <QList>
#include <QPoint>

namespace Immagini {

// The picture of an entry at the entry's size, or a null image when no painter knows the name.
QImage Immagine(const VoceProgramma& voce);

// The pictures of an icon entry, largest first.
QList<QImage> Icona(const VoceProgramma& voce);

// The picture of a cursor entry and its hot spot.
QImage Cursore(const VoceProgramma& voce, QPoint* punto);

} // namespace Immagini
