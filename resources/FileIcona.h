// Windows icon and cursor files (.ico, .cur): one or more 32-bit pictures with alpha, each with
// its 1-bit mask, as Qt's icon reader and the Windows loaders read them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>

namespace FileIcona {

// An icon holding each picture (sizes up to 256 x 256).
QByteArray Icona(const QList<QImage>& immagini);

// A cursor of one picture whose hot spot is `punto`.
QByteArray Cursore(const QImage& immagine, QPoint punto);

} // namespace FileIcona
