// The ordinary message-box queue: every box of Generale::MostraMessaggio, in the order made.
#pragma once

#include "ui/CodaMessaggi.h"

#include <QString>

#include <cstdint>

class QWidget;

class colMsgBox : public CodaMessaggi
{
public:
    // True when the first box of the queue whose front timer runs is box `numero`.
    bool IsPrimo(int64_t numero) const;

    // Makes, queues and shows a box; returns its key, or "" when it could not be made.
    QString Add(const QString& testo, QWidget* proprietario, bool modo, bool conTimer, int32_t chiudendo,
                int32_t Buttons);

    // Closes every box of the queue, letting events run between them, for at most 2 seconds.
    void Azzera();
};
