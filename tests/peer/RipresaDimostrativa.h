// The tables of a member whose link went, kept for a while by the lower-case nick: the games go on
// (the demonstration players play up to the member's turn, which waits), nothing is sent, and the
// member's next login on a new link takes them back as they are, so that the client rejoins its
// seats and gets its hands back. A member who does not come back within `Attesa` leaves them as a
// leaving would. A guest's tables, and those of a link that said goodbye, are not kept.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>

#include <functional>

class TavoliDimostrativi;

class TavoliSospesi : public QObject
{
public:
    static constexpr int Attesa = 60000;

    // Takes the tables of a link that went; false when there is nobody to keep them for, and they
    // go with the link.
    bool Trattieni(TavoliDimostrativi* tavoli);
    // The tables kept for `nick`, now sending through `invia` and owned by `genitore`; null when
    // none are kept.
    TavoliDimostrativi* Riprendi(const QByteArray& nick, std::function<void(const QByteArray&)> invia,
                                 QObject* genitore);

private:
    QHash<QByteArray, TavoliDimostrativi*> tenuti_;
};
