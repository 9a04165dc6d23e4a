// The measures the card layout works in: twips of the table window (a card size and a place)
// and their one conversion to whole pixels at the window's scale.
#pragma once

#include <cstdint>

// A card size and a place, in twips.
struct AreaCarte
{
    float X = 0;
    float Y = 0;
    float Larghezza = 0;
    float Altezza = 0;
};

struct PuntoTavolo
{
    float X = 0;
    float Y = 0;
};

namespace Carte {

// Twips to whole pixels, the half to the even neighbour as every conversion of the window layer.
int32_t PixelDaTwips(double twips, double twipsPerPixel);
double TwipsDaPixel(double pixel, double twipsPerPixel);

} // namespace Carte
