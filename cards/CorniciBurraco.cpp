/*
 * Keeps the frames in loading order, numbered from 1, beside a table that maps each meld to its
 * frame number. A separate rising counter gives the stacking, so bringing a frame forward changes
 * neither its number nor which frame is the newest. The blink works on the last frame loaded, once
 * a caller has set CorniceLampeggiante.
 */
#include "cards/CorniciBurraco.h"

#include "platform/Errore.h"

// The reference lasts only until the next Carica or Scarica, which may move or destroy the frames.
CorniceBurraco& CorniciBurraco::shpBurraco(int32_t n)
{
    if (n < 1 || n > NumCorniciBurraco())
        throw ErroreVB::Standard(Errori::ElementoMatriceMancante);
    return cornici_[static_cast<size_t>(n - 1)];
}

const CorniceBurraco& CorniciBurraco::shpBurraco(int32_t n) const
{
    return const_cast<CorniciBurraco*>(this)->shpBurraco(n);
}

int16_t CorniciBurraco::CorniceGioco(uint8_t lato, int32_t gruppo) const
{
    if (gruppo < 0)
        return 0;
    // Sides alternate: side 1, meld 3 is entry 7. Entries not yet written read as 0, no frame.
    const size_t i = static_cast<size_t>(lato & 1) + 2 * static_cast<size_t>(gruppo);
    return i < corniceGioco_.size() ? corniceGioco_[i] : int16_t(0);
}

void CorniciBurraco::SetCorniceGioco(uint8_t lato, int32_t gruppo, int16_t cornice)
{
    if (gruppo < 0)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    // Grows with the melds: a side's melds have no fixed bound here.
    const size_t i = static_cast<size_t>(lato & 1) + 2 * static_cast<size_t>(gruppo);
    if (i >= corniceGioco_.size())
        corniceGioco_.resize(i + 1, 0);
    corniceGioco_[i] = cornice;
}

int16_t CorniciBurraco::Carica()
{
    // The frame count is given as a uint8_t, so a 256th frame would make it wrap to 0.
    if (cornici_.size() >= 255)
        throw ErroreVB::Standard(Errori::Overflow);
    cornici_.push_back(CorniceBurraco{});
    cornici_.back().Ordine = ++ordine_;
    return static_cast<int16_t>(cornici_.size());
}

void CorniciBurraco::PortaDavanti(int32_t n)
{
    shpBurraco(n).Ordine = ++ordine_;
}

void CorniciBurraco::Scarica()
{
    cornici_.clear();
    corniceGioco_.clear();
    CorniceLampeggiante = false;
    CorniceAttesa = false;
    ordine_ = 0;
}

void CorniciBurraco::Lampeggia()
{
    if (NumCorniciBurraco() > 0 && CorniceLampeggiante) {
        CorniceBurraco& ultima = cornici_.back();
        ultima.Visible = !ultima.Visible;
    }
}

void CorniciBurraco::InizioTurno()
{
    if (!CorniceLampeggiante)
        return;
    if (CorniceAttesa) {
        CorniceLampeggiante = false;
        CorniceAttesa = false;
        // The last tick may have left the frame hidden.
        if (NumCorniciBurraco() > 0)
            cornici_.back().Visible = true;
    } else {
        CorniceAttesa = true;
    }
}
