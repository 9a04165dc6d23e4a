// The connection and download window: a small tool window with a progress bar, an attempt label
// and a byte counter. Each use starts from a freshly loaded window with the bar empty.
#pragma once

#include "ui/Superficie.h"

#include <cstdint>

class QLabel;

class frmConnessione : public Superficie
{
    Q_OBJECT

public:
    static frmConnessione& Istanza();
    static frmConnessione* Caricata();
    static void Scarica();

    int32_t GetValore() const { return valore_; }
    // Stores the value and redraws the bar to that percentage (above 100 full, 0 or less empty).
    void SetValore(int32_t Valore);

    Superficie* ProgBar;
    QLabel* Label1;
    QLabel* lblByteRicevuti;

private:
    frmConnessione();

    int32_t valore_ = 0;
    int altezzaBarra_ = 0;
};
