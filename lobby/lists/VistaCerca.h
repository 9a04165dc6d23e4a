// What the user search and the selected-user panel ask of the window they sit in: the caption of
// the chat's splitter bar, which names whom private lines go to; the chat owns the bar. The window
// hands over its own; until then the caption is not painted.
#pragma once

#include <QString>

class VistaCerca
{
public:
    virtual ~VistaCerca() = default;

    virtual void ScriviDivisore(const QString& /*didascalia*/) {}
};
