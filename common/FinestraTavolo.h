// The members of a table window frmBurraco that the lower folders call by name: the dispatcher
// of server messages, the menus. A table window implements this beside being a QWidget; a window
// in a slot that lacks a member answers as the run time would (error 438), never crashes.
#pragma once

#include <cstdint>

class QWidget;

class FinestraTavolo
{
public:
    virtual ~FinestraTavolo() = default;
};

namespace Generale {

// The table window of a slot 0-9: error 9 for a slot outside 0-9, error 91 for a free slot,
// error 438 for a window that is not a table window.
FinestraTavolo& Tavolo(int slot);

} // namespace Generale
