/*
 * Defines the shared globals for rooms, message texts, profile counters and the pending request,
 * all initially empty, zero or false, plus a linear room lookup.
 */
#include "protocol/Generale_DatiServer.h"

namespace Generale {

std::vector<Stanza> ElencoStanze;
int32_t NumeroStanze = 0;

QString MessaggiLogin[NumeroMessaggiLogin];
QString MessaggiGioco[NumeroMessaggiGioco];
QString TestiErrore[256][256];
QString AvvisiScadenza[NumeroAvvisiScadenza];

int32_t TitoliProfilo0[256] = {};
int32_t TitoliProfilo1[256] = {};
int32_t TitoliProfilo2[256] = {};
int32_t TitoliProfilo3[256] = {};
int32_t TitoliProfilo4[256] = {};
int32_t TitoliProfilo5[256] = {};

bool flgRichiestaInCorso = false;
uint8_t RichiestaGioco = 0;
uint8_t RichiestaTipo = 0;
uint8_t RichiestaModo = 0;
QString RichiestaNick;

int32_t IndiceStanza(int32_t idStanza)
{
    // The vector's own size bounds the scan, not NumeroStanze; with rooms 4 and 9 listed, number 9
    // gives 1.
    for (size_t i = 0; i < ElencoStanze.size(); ++i)
        if (ElencoStanze[i].ID == idStanza)
            return static_cast<int32_t>(i);
    return -1;
}

} // namespace Generale
