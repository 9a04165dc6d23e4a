// What the rooms' part asks of the lobby window it sits in when the room changes: the chat panel
// repainted and the tournament list asked for. The window is the rooms' view unless they are
// given another; this one does neither.
#pragma once

class VistaStanze
{
public:
    virtual ~VistaStanze() = default;

    virtual void DisponiChat() {}
    virtual void RichiediTornei() {}
};
