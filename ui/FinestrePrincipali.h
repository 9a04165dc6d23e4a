// The program's main windows as owners of boxes and questions. The lobby window is the one the
// lobby's registry knows; until the lobby exists, and once it has gone, boxes meant for it have no
// owner.
#pragma once

class QWidget;

namespace FinestrePrincipali {

QWidget* frmListaUtenti();

} // namespace FinestrePrincipali
