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

    // Makes, queues and shows a box; returns its key, or "" when it could not be made. A plain
    // message that the server caused (`dalServer`: not modal, no front timer, no closing setting,
    // with its OK button) asked for while the queue has its fill of open boxes waits for a place
    // and is shown under the key returned here once one closes. The program's own boxes, its
    // last words at shutdown among them, always open at once. A box opens in the middle of the
    // work area, but a box of a table window that would cover the table's result window there
    // opens beside it.
    QString Add(const QString& testo, QWidget* proprietario, bool modo, bool conTimer, int32_t chiudendo,
                int32_t Buttons, bool dalServer = false);

    // Drops the boxes that wait, then closes every box of the queue, letting events run between
    // them, for at most 2 seconds.
    void Azzera();

protected:
    void Apri(Attesa attesa) override;

private:
    bool Crea(int64_t numero, const QString& testo, QWidget* proprietario, bool modo, bool conTimer, int32_t chiudendo,
              int32_t Buttons);
};
