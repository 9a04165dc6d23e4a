#include "common/Generale.h"

namespace Generale {

QString PercorsoApp;
int16_t DimFontBase = 0;
float ScalaMinimaGruppi = 0;

} // namespace Generale
