#include "ftp/Portolano.h"

const char* PortolanoVersione()
{
    return "Portolano 1.0.0";
}
