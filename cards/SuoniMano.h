// The sounds of a hand, as file names of the program's sound folder: a card's swish, a turn's
// start and end, and the tick and tock of its last seconds. Card play plays them; the table layer
// has them loaded before the first deal.
#pragma once

#include <QString>
#include <QStringList>

namespace SuoniMano {

inline const QString Fruscio = QStringLiteral("swish_carta.wav");
inline const QString InizioTurno = QStringLiteral("inizioturno.wav");
inline const QString Tic = QStringLiteral("tic.wav");
inline const QString Tac = QStringLiteral("tac.wav");
inline const QString FineTurno = QStringLiteral("fineturno.wav");

inline QStringList Tutti()
{
    return {Fruscio, InizioTurno, Tic, Tac, FineTurno};
}

} // namespace SuoniMano
