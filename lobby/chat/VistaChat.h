// What the public chat asks of the window it sits in: the chat panel repainted once the splitter
// has been dragged, and whether a nick is a moderator or staff member, whose lines take their own
// colour. The window hands over its own; until then nothing is repainted and nobody is staff.
#pragma once

#include <QString>

class VistaChat
{
public:
    virtual ~VistaChat() = default;

    virtual void DisponiChat() {}
    virtual bool StaffConnesso(const QString& /*nick*/) { return false; }
};
