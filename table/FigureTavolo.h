// The pictures a table window draws from the pictures folder, by file name: its drawing takes them
// from here, and so does the read-ahead that has them read before the first table opens.
#pragma once

#include <QString>
#include <QStringList>

namespace FigureTavolo {

// The frame of a seat and the box of the table's chat.
inline const QString Posto = QStringLiteral("posto.png");
inline const QString ChatTavolo = QStringLiteral("chatTavolo.png");

// The logos, one drawn on each window's cloth, 1 to Loghi.
inline constexpr int Loghi = 3;
inline QString Logo(int logo)
{
    return QStringLiteral("logo-tavolo-%1.png").arg(logo);
}

// The compass points of the seats, a player's title and the staff's mark.
inline const QString Sud = QStringLiteral("south.png");
inline const QString Nord = QStringLiteral("north.png");
inline const QString Ovest = QStringLiteral("west.png");
inline const QString Est = QStringLiteral("east.png");
inline const QString Staff = QStringLiteral("staff.png");
// The titles the server gives, 0 to TitoloMassimo.
inline constexpr int TitoloMassimo = 20;
inline QString Titolo(int titolo)
{
    return QStringLiteral("titoli\\t%1.png").arg(titolo);
}

// Every picture above.
inline QStringList Tutte()
{
    QStringList figure{ChatTavolo, Posto, Sud, Ovest, Nord, Est, Staff};
    for (int logo = 1; logo <= Loghi; ++logo)
        figure << Logo(logo);
    for (int titolo = 0; titolo <= TitoloMassimo; ++titolo)
        figure << Titolo(titolo);
    return figure;
}

} // namespace FigureTavolo
