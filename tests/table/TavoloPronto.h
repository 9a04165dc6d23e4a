// What the table tests change on a table window that only its set-up and its loading would: a
// window marked set up without running the set-up, so that the slot and life tests stand apart
// from the window's drawing, and the loading of the table state.
#pragma once

#include "table/frmBurraco.h"

struct SegnaTavoloPronto
{
    static void Segna(frmBurraco& finestra) { finestra.pronto_ = true; }
    static void Aprendo(frmBurraco& finestra, bool aprendo) { finestra.flgAprendo = aprendo; }
};
