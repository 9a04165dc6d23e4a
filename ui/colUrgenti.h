// The queue of urgent notices, beside the ordinary one.
#pragma once

#include "ui/CodaMessaggi.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class colUrgenti : public CodaMessaggi
{
public:
    // Makes, queues and shows a notice without owner; its front timer runs every 1 s when `modo`,
    // else every 5 s. Sharing is never offered: the last two arguments are not used. The entry,
    // or none when the notice could not be made.
    clsUrgenti* Add(const QString& testo, bool modo, bool condividi = false, const QStringList& datiFacebook = {});

    // True when the oldest notice still open is notice `numero`.
    bool IsPrimo(int64_t numero) const;
};
