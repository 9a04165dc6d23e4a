// Two messages of a fixed kind: a tutorial page over the window it explains, and the report of a
// table's chat with its confirmation.
#pragma once

#include <cstdint>

class QWidget;

namespace Generale {

// Shows tutorial page 0 over the lobby, 1 over the table options window, 2 over the table
// window of `idTavolo`; nothing while the pages are not loaded, while the option "Disattiva
// tutorial" is ticked, for a table id that no window holds, or for another page.
void MostraPaginaTutorial(uint8_t pagina, int32_t idTavolo);

// Reports the chat of table `idTavolo` to the server and confirms it over `proprietario`. A
// failure ends it silently.
void SegnalaUtente(int32_t idTavolo, QWidget* proprietario);

} // namespace Generale
