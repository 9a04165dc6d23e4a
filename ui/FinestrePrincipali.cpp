/*
 * Asks the lobby registry afresh on each call, keeping no pointer.
 */
#include "ui/FinestrePrincipali.h"

#include "common/ServiziLobby.h"

namespace FinestrePrincipali {

QWidget* frmListaUtenti()
{
    return ArrediLobby::Attuali().Finestra();
}

} // namespace FinestrePrincipali
