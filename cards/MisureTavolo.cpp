/*
 * Converts between twips and pixels; a scale of zero or less yields 0 pixels instead of a
 * division.
 */
#include "cards/MisureTavolo.h"

#include "platform/VbNumeri.h"

namespace Carte {

int32_t PixelDaTwips(double twips, double twipsPerPixel)
{
    if (twipsPerPixel <= 0)
        return 0;
    return Vb::CLng(twips / twipsPerPixel);
}

double TwipsDaPixel(double pixel, double twipsPerPixel)
{
    return pixel * twipsPerPixel;
}

} // namespace Carte
