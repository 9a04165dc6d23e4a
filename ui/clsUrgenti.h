// One entry of a message-box queue: the box window it holds.
#pragma once

#include <QPointer>

class frmMsgBox;

class clsUrgenti
{
public:
    // Makes a new box window, laid out but not shown.
    clsUrgenti();

    // The box; none once it has gone.
    QPointer<frmMsgBox> Finestra;
};
