#include "table/DimensioneCarte.h"

#include "platform/VbNumeri.h"

#include <algorithm>
#include <cmath>

namespace DimensioneCarte {

Scelta::Scelta(float scalaCarte)
{
    const double centesimi = static_cast<double>(scalaCarte) * 100;
    // A size the program could not have read (not a number, or far out of range) starts at the end
    // nearest to it.
    if (!(centesimi >= Minima))
        centesimi_ = Minima;
    else if (centesimi > Massima)
        centesimi_ = Massima;
    else
        centesimi_ = std::clamp(Vb::CLng(centesimi), Minima, Massima);
}

bool Scelta::Aumenta()
{
    if (centesimi_ >= Massima)
        return false;
    centesimi_ = std::min(centesimi_ + Passo, Massima);
    return true;
}

bool Scelta::Diminuisci()
{
    if (centesimi_ <= Minima)
        return false;
    centesimi_ = std::max(centesimi_ - Passo, Minima);
    return true;
}

double FattoreSchermo(int larghezzaArea, bool panoramico)
{
    return larghezzaArea / (panoramico ? 1280.0 : 1024.0);
}

QSize Esempio(int centesimi, double fattoreSchermo)
{
    // Hundredths times the factor is the width itself: 100 pixels x centesimi / 100.
    const int larghezza = static_cast<int>(std::floor(centesimi * fattoreSchermo + 1e-9));
    const int altezza = static_cast<int>(std::floor(larghezza * 1.4 + 1e-9));
    return QSize(larghezza, altezza);
}

} // namespace DimensioneCarte
