// The melds of one side of a table: meld 0 always exists (empty until the side's first meld is
// laid into it), each later meld takes the next index.
#pragma once

#include "cards/colGruppoDiCarte.h"

#include <cstdint>
#include <memory>
#include <vector>

class clsGruppi
{
public:
    clsGruppi();

    // Meld `Index`; error 9 outside 0 to NGruppi.
    colGruppoDiCarte& carte(int32_t Index) const;
    // The highest meld index: 0 when only meld 0 exists.
    int32_t NGruppi() const { return static_cast<int32_t>(gruppi_.size()) - 1; }
    // Keeps the melds up to `id` and makes a new meld `id`, initialised with no start place; a new
    // meld's order number is its index.
    void AggiungiGruppo(int32_t id, uint8_t quanteXseme, float larghe, uint8_t tipo);
    // The meld holding the card shown by picture `id_carta`; NessunGruppo when no meld does.
    int32_t IndiceGruppo(int32_t id_carta) const;
    // Back to a single new meld 0.
    void Reset();

    static constexpr int32_t NessunGruppo = -1;

private:
    std::vector<std::unique_ptr<colGruppoDiCarte>> gruppi_;
};
