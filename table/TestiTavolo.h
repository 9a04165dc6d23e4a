// The texts a table window writes about its table: the window's caption, the pieces its title
// strip appends for the closing condition, the time per move, the points at stake and the kind
// of table, and the parameter lines of the information panel.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace TestiTavolo {

struct Parametri
{
    int32_t IDTavolo = 0;
    int16_t PunteggioUscita = 0; // above 1000 the score to reach, else the number of hands
    int16_t TempoMax = 0;        // seconds per move
    bool Relax = false;
    int32_t PinelleInPalio = 0;
    bool flgTorneo = false;
    QString NickUtente;
};

struct Testi
{
    QString didascalia;     // the window caption, the title strip's first text
    QStringList pezzi;      // appended to the title strip in this order
    QString TestoParametri; // lines ended by CR LF
};

Testi TitoloEParametri(const Parametri& p);

} // namespace TestiTavolo
