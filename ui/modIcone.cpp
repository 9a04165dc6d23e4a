/*
 * Holds the program's single, writable copy of the row colours.
 */
#include "ui/modIcone.h"

namespace modIcone {

uint32_t ColoriElencoARGB[3] = {0xFFEBEBEBu, 0xFFFFFFFFu, 0x00FFFFFFu};
// Entries 0 and 1 match the ARGB table without alpha; entry 2 differs.
uint32_t ColoriElenco[3] = {0xEBEBEBu, 0xFFFFFFu, 0x808080u};

} // namespace modIcone
