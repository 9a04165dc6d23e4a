// The arithmetic of the card-size dialog, apart from the window: the scale being chosen in whole
// hundredths, so that its steps of 0.05 stay exact, the screen factor and the preview card's size.
#pragma once

#include <QSize>

#include <cstdint>

namespace DimensioneCarte {

// The range the settings file accepts for the card size, in percent: smaller cards could not be
// read, larger ones would cover the table.
inline constexpr int Minima = 20;
inline constexpr int Massima = 130;
inline constexpr int Passo = 5;

// The scale being chosen. It starts from the program's card size, taken to the nearest hundredth
// and into the range; a step moves it by 0.05 but never past either end, so a start that is no
// multiple of 0.05 (a size such as 69 from the settings file) keeps its offset until its last step
// meets the end. Whatever is saved is a size the settings file reads back.
class Scelta
{
public:
    explicit Scelta(float scalaCarte);

    int Centesimi() const { return centesimi_; }
    float Scala() const { return static_cast<float>(centesimi_) / 100.0f; }

    // True when the scale moved; at the end of the range nothing changes.
    bool Aumenta();
    bool Diminuisci();

private:
    int centesimi_;
};

// The dialog's screen factor: the work area's width over 1280 on a wide screen, over 1024 otherwise.
double FattoreSchermo(int larghezzaArea, bool panoramico);

// The preview card in pixels: 100 pixels times the scale and the screen factor, whole pixels, and
// 1.4 times as tall as wide.
QSize Esempio(int centesimi, double fattoreSchermo);

} // namespace DimensioneCarte
