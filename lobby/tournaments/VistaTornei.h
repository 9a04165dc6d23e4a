// What the tournament list and the tournament detail ask of the window they sit in: the lobby's
// table detail cleared when a new list or another tournament table is asked for, and the password
// of a reserved tournament. The window hands over its own; until then the table detail stays as it
// is and the password is asked in the masked input box.
#pragma once

#include "ui/frmInputBox.h"

#include <QString>

class QWidget;

class VistaTornei
{
public:
    virtual ~VistaTornei() = default;

    // Clears the lobby's table detail grid and gives it its headings.
    virtual void PulisciInfoTavolo() {}
    // The password the user types for `domanda`, asked over `finestra`; "" when none is given.
    virtual QString ChiediPassword(const QString& domanda, QWidget& finestra)
    {
        return Generale::ChiediParolaSegreta(domanda, &finestra);
    }
};
