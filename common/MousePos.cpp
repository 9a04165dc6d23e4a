/*
 * Splits the cursor position into x and y, asking Finestre afresh for each.
 */
#include "common/MousePos.h"

#include "platform/Finestre.h"

namespace MousePos {

int MouseX(const QWidget* finestra)
{
    return Finestre::PosizioneCursore(finestra).x();
}

int MouseY(const QWidget* finestra)
{
    return Finestre::PosizioneCursore(finestra).y();
}

} // namespace MousePos
