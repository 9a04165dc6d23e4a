// The coloured frames that mark a burraco (a meld of seven or more cards) as plain data: each
// frame's rectangle in twips, border colour, visibility and stacking among the frames, which
// frame marks which meld, and the blink of the newest frame. The table surface paints them
// behind the card pictures; the turn clock and the start of each turn drive the blink.
#pragma once

#include <cstdint>
#include <vector>

struct CorniceBurraco
{
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    uint32_t BorderColor = 0;
    bool Visible = false;
    // Stacking among the frames: the higher in front.
    int32_t Ordine = 0;
};

class CorniciBurraco
{
public:
    // Frames loaded, 1 to NumCorniciBurraco(); the newest has the highest number.
    uint8_t NumCorniciBurraco() const { return static_cast<uint8_t>(cornici_.size()); }
    // Frame n, 1 to NumCorniciBurraco(); error 340 for any other.
    CorniceBurraco& shpBurraco(int32_t n);
    const CorniceBurraco& shpBurraco(int32_t n) const;

    // The newest frame blinks; the second flag marks the first turn start since it appeared.
    bool CorniceLampeggiante = false;
    bool CorniceAttesa = false;

    // The frame that marks meld `gruppo` of side `lato`, 0 for none.
    int16_t CorniceGioco(uint8_t lato, int32_t gruppo) const;
    void SetCorniceGioco(uint8_t lato, int32_t gruppo, int16_t cornice);

    // Loads a new hidden frame and gives its number.
    int16_t Carica();
    // Brings frame n in front of the other frames.
    void PortaDavanti(int32_t n);
    // Hides and unloads every frame; no meld is marked and nothing blinks.
    void Scarica();

    // A tick of the turn clock: while the newest frame blinks its visibility is inverted.
    void Lampeggia();
    // The start of a turn: the first marks the wait, the second ends the blink with the newest
    // frame shown for good.
    void InizioTurno();

private:
    std::vector<CorniceBurraco> cornici_;
    // Index side + 2 x meld.
    std::vector<int16_t> corniceGioco_;
    int32_t ordine_ = 0;
};
