// What the tables grid asks of the window it sits in: the table detail under the grid cleared,
// its points heading written and its information panel painted for the table chosen (testo its
// number, chi whose table it is), and in the tournament room the tournament list asked for by the
// refresh button. The window hands over its own; until then none of them is done.
#pragma once

#include <QString>

class VistaTavoli
{
public:
    virtual ~VistaTavoli() = default;

    virtual void PulisciInfoTavolo() {}
    virtual void MostraInfoTavolo(const QString& /*testo*/, const QString& /*chi*/) {}
    virtual void IntestaInfo() {}
    virtual void RichiediTornei() {}
};
