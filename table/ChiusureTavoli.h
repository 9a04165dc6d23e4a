// The ten slots' close timers: a table window that must go while a message of its own table is
// being read goes from its slot's timer a moment later, once the dispatch is over.
#pragma once

#include "common/Generale_Tavoli.h"

#include <QObject>

#include <array>

class QTimer;

class ChiusureTavoli : public QObject
{
public:
    // The slot's timer, made with the other nine on first use: the interval follows the time scale
    // set by then.
    QTimer* tmrChiudi(int slot);

    // Arms the slot's timer; it unloads the slot's window when it fires.
    void Rimanda(int slot);
    // The slot's timer stops: it was armed for a window that has gone already.
    void Ferma(int slot);
    // Every slot's timer stops: the tables have all been forgotten.
    void FermaTutte();

    void tmrChiudi_Timer(int Index);

private:
    std::array<QTimer*, Generale::NumeroSlotTavoli> tmrChiudi_{};
};
