// What the table detail asks of the window it sits in when a user's tables are listed: the user
// the users grid has selected, whose tables they are, that user's avatar shown, and the own tables
// a login's recovery listed joined again within the table windows' limit. The window hands over
// its own; until then the tables are nobody's in particular, no avatar is shown and each own table
// is asked for at once.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class VistaDettaglio
{
public:
    virtual ~VistaDettaglio() = default;

    virtual QString UtenteSelezionato() { return {}; }
    virtual void ScaricaAvatar(const QString& /*nomeAvatar*/) {}
    virtual void RientraTavoli(const std::vector<int32_t>& tavoli);
};
