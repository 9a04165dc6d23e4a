// Colours as the window layer takes them: 24-bit RGB with red in the low byte, and 32-bit ARGB
// with alpha in the high byte for the drawing kit.
#pragma once

#include <QColor>

#include <cstdint>

namespace Colori {

// The two ARGB colours captions use most.
inline constexpr uint32_t NeroOpacoARGB = 0xFF000000u;
inline constexpr uint32_t BiancoOpacoARGB = 0xFFFFFFFFu;

constexpr uint32_t RGB(int rosso, int verde, int blu)
{
    return uint32_t(rosso & 0xFF) | uint32_t(verde & 0xFF) << 8 | uint32_t(blu & 0xFF) << 16;
}

inline QColor DaRGB(uint32_t colore)
{
    return QColor(int(colore & 0xFF), int(colore >> 8 & 0xFF), int(colore >> 16 & 0xFF));
}

inline QColor DaARGB(uint32_t colore)
{
    return QColor(int(colore >> 16 & 0xFF), int(colore >> 8 & 0xFF), int(colore & 0xFF), int(colore >> 24));
}

} // namespace Colori
