// Pictures of the table window: the cloth pieces, the seat frame and its badges, the table
// logos, the chat panel skin and the darkening square.
#pragma once

#include <QImage>
#include <QString>

namespace Tavolo {

// A 100 x 100 cloth piece by its name: "as", "ad", "bs", "bd", "a", "b", "s", "d", "centrale".
QImage Panno(const QString& pezzo);

QImage Posto();                       // 138 x 167
QImage Bussola(const QString& punto); // "south", "west", "north", "east"; 40 x 40
QImage Staff();                       // 36 x 40
QImage LogoTavolo(int numero);        // 1 to 3; 616 x 191
QImage Chat();                        // 300 x 300
QImage Scuro();                       // 200 x 200

} // namespace Tavolo
