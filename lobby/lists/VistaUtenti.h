// What the users grid asks of the window it sits in: whether a nick is on the user's friends or
// black list, the selected-user panel painted for a nick (empty: nobody), the user a private line
// goes to whenever the grid may have moved its current row or rewritten it (a click, a right
// click, the keys, a list written and its user selected again; told while the grid paints, not
// while a list is being written unseen), the hidden grid of a user's tables emptied, the pending
// refresh ended (false) once the grid has settled a list's selection, and the user menu at the
// pointer. The window hands over its own; until then the lists are the user's own, the menu is the
// menu holder's tools menu and the rest is not done.
#pragma once

#include <QString>

class VistaUtenti
{
public:
    virtual ~VistaUtenti() = default;

    virtual bool IsAmico(const QString& nick);
    virtual bool IsNemico(const QString& nick);
    virtual void MostraUtente(const QString& /*nick*/) {}
    virtual void MostraDestinatario(const QString& /*nick*/) {}
    virtual void CancellaTavoliUtente() {}
    virtual void CheckAggiornamento(bool /*controlla*/) {}
    virtual void MenuUtente();
};
