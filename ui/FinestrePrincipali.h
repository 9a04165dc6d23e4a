// The program's main windows as owners of boxes and questions: the lobby registers itself when
// it loads; until then, and once it has gone, boxes meant for it have no owner.
#pragma once

class QWidget;

namespace FinestrePrincipali {

QWidget* frmListaUtenti();
void RegistraLobby(QWidget* lobby);

} // namespace FinestrePrincipali
