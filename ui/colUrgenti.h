// The queue of urgent notices, beside the ordinary one.
#pragma once

#include "ui/CodaMessaggi.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class colUrgenti : public CodaMessaggi
{
public:
    // Makes, queues and shows a notice without owner, one eighth of the free width from the
    // left of the work area and centred in its height; its front timer runs every 1 s when
    // `modo`, else every 5 s. Sharing is never offered: the last two arguments are not used.
    // Every notice comes from the server, the staff or the tournament manager: while the queue
    // has its fill of open notices a further one waits for a place. The entry, or none when the
    // notice waits or could not be made.
    clsUrgenti* Add(const QString& testo, bool modo, bool condividi = false, const QStringList& datiFacebook = {});

    // True when the oldest notice still open is notice `numero`.
    bool IsPrimo(int64_t numero) const;

protected:
    void Apri(Attesa attesa) override;

private:
    clsUrgenti* Crea(int64_t numero, const QString& testo, bool modo);
};
