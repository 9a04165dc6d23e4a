/*
 * Gives each table slot a single-shot timer that, when it fires, has ServiziTavoli unload the
 * slot's window. The timers are children of this object and are made together, the first time
 * tmrChiudi gets a valid slot; stopping them never creates them.
 */
#include "table/ChiusureTavoli.h"

#include "common/ServiziTavoli.h"
#include "platform/Orologio.h"

#include <QTimer>

QTimer* ChiusureTavoli::tmrChiudi(int slot)
{
    if (slot < 0 || slot >= Generale::NumeroSlotTavoli)
        return nullptr;
    // Entry 0 stands for the whole set, because the loop fills every entry.
    if (!tmrChiudi_[0]) {
        for (int i = 0; i < Generale::NumeroSlotTavoli; ++i) {
            auto* timer = new QTimer(this);
            timer->setInterval(Orologio::Tempo(250));
            timer->setSingleShot(true);
            connect(timer, &QTimer::timeout, this, [this, i] { tmrChiudi_Timer(i); });
            tmrChiudi_[size_t(i)] = timer;
        }
    }
    return tmrChiudi_[size_t(slot)];
}

void ChiusureTavoli::Rimanda(int slot)
{
    // Arming a running timer starts its wait again.
    if (QTimer* timer = tmrChiudi(slot))
        timer->start();
}

void ChiusureTavoli::Ferma(int slot)
{
    if (slot >= 0 && slot < Generale::NumeroSlotTavoli)
        if (QTimer* timer = tmrChiudi_[size_t(slot)])
            timer->stop();
}

void ChiusureTavoli::FermaTutte()
{
    for (QTimer* timer : tmrChiudi_)
        if (timer)
            timer->stop();
}

void ChiusureTavoli::tmrChiudi_Timer(int Index)
{
    tmrChiudi_[size_t(Index)]->stop();
    ServiziTavoli::Attuali().ScaricaTavolo(Index);
}
