/*
 * The fallbacks keep no state: each call asks the shared lobby services afresh, and exec holds
 * MenuUtente until the menu closes.
 */
#include "lobby/lists/VistaUtenti.h"

#include "common/Generale_Liste.h"
#include "common/ServiziLobby.h"
#include "ui/frmMenu.h"

#include <QCursor>
#include <QMenu>

bool VistaUtenti::IsAmico(const QString& nick)
{
    return Generale::IsAmico(nick);
}

bool VistaUtenti::IsNemico(const QString& nick)
{
    return AmiciLobby::Attuali().IsNemico(nick);
}

void VistaUtenti::MenuUtente()
{
    frmMenu::Predefinita().mnuTool->exec(QCursor::pos());
}
