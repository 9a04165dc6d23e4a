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

    // Menus and settings
    // 255: every seat's avatar follows the option "no avatars" again; 1-9: the seat (absolute
    // seat + 1) follows its own switch of the table's menu.
    virtual void DisattivaAvatar(int16_t diChi);
    // The seats of the table, 2 or 4.
    virtual uint8_t NumeroGiocatori();
    // Starts the window's close timer, which then closes the window once.
    virtual void AttivaChiudiTavolo();
};

namespace Generale {

// The table window of a slot 0-9: error 9 for a slot outside 0-9, error 91 for a free slot,
// error 438 for a window that is not a table window.
FinestraTavolo& Tavolo(int slot);

} // namespace Generale
