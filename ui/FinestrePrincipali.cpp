#include "ui/FinestrePrincipali.h"

#include <QPointer>
#include <QWidget>

namespace FinestrePrincipali {

namespace {

QPointer<QWidget>& Lobby()
{
    static QPointer<QWidget> lobby;
    return lobby;
}

} // namespace

QWidget* frmListaUtenti()
{
    return Lobby();
}

void RegistraLobby(QWidget* lobby)
{
    Lobby() = lobby;
}

} // namespace FinestrePrincipali
