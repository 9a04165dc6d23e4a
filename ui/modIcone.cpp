#include "ui/modIcone.h"

namespace modIcone {

uint32_t ColoriElencoARGB[3] = {0xFFEBEBEBu, 0xFFFFFFFFu, 0x00FFFFFFu};

} // namespace modIcone
