// The start-up and table-loading window: a small borderless panel with a caption and a progress
// bar. Loading it measures the program's base font size.
#pragma once

#include "ui/Superficie.h"

class QLabel;

class frmInizializza : public Superficie
{
    Q_OBJECT

public:
    // The loaded window, made (and its load run) on first use; nullptr-free.
    static frmInizializza& Istanza();
    // The window if loaded, else nullptr.
    static frmInizializza* Caricata();
    // Unloads the window; the next use loads it afresh.
    static void Scarica();

    // Lays out the caption of lblTesto, paints it on the window and places the bar under it.
    void CentraScritta();
    // Fills the bar from its left edge to `quanto` per cent of its width; the bar is never cleared.
    void SetPercentuale(float quanto);

    QLabel* lblTesto;
    Superficie* picAvanzamento;

private:
    frmInizializza();
};

namespace Generale {

// 13 pixels in points at the screen's resolution, rounded half to even: 10 at 96 dots per inch.
int16_t CalcolaDimFontBase();

} // namespace Generale
