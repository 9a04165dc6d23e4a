#include "platform/Eventi.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <algorithm>

namespace Eventi {

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool AttendiFinche(const std::function<bool()>& condizione, int millisecondi)
{
    const QDeadlineTimer scadenza =
        millisecondi < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(static_cast<qint64>(millisecondi));
    // The timer only wakes the wait at the deadline; without it an idle wait would sleep on.
    // It is re-armed on every round because a timer may fire a little early.
    QTimer sveglia;
    sveglia.setSingleShot(true);
    sveglia.setTimerType(Qt::PreciseTimer);
    while (!condizione()) {
        if (scadenza.hasExpired())
            return false;
        if (!scadenza.isForever())
            sveglia.start(static_cast<int>(std::max<qint64>(1, scadenza.remainingTime())));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void Attendi(int millisecondi)
{
    AttendiFinche([] { return false; }, millisecondi);
}

} // namespace Eventi
