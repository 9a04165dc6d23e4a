// Portolano, the FTP control library that Tessimora hosts to upload its error log. Its entry
// points are plain C functions so that a host can find them by name at run time.
#pragma once

#define PORTOLANO_ESPORTA extern "C" __attribute__((visibility("default")))

// The library's name and version, "Portolano 1.0.0".
PORTOLANO_ESPORTA const char* PortolanoVersione();
