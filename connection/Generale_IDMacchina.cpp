#include "connection/Generale_IDMacchina.h"

#include "common/Generale.h"
#include "platform/DatiMacchina.h"
#include "protocol/Generale_Invio.h"

namespace Generale {

void CalcolaIDMacchina()
{
    const DatiMacchina::Dati d = DatiMacchina::Leggi();
    // The processor's part: the machine id stands first, as unique as a processor's own id; then
    // the processor's name; then its maker with its highest clock, with no separator.
    QString testo = d.IdMacchina;
    if (testo.isEmpty())
        testo = d.NomeProcessore;
    if (testo.isEmpty())
        testo = d.ProduttoreProcessore + d.FrequenzaMassima;
    // The firmware, then the main board, each value as it is and missing ones left out.
    testo += d.ProduttoreBios + d.VersioneBios + d.SerieProdotto + d.DataBios + d.RilascioBios;
    testo += d.ModelloScheda + d.ProduttoreScheda + d.VersioneScheda + d.SerieScheda;
    IDMacchina = testo.isEmpty() ? QStringLiteral("Windows") : CalcolaSHA1(testo);
}

} // namespace Generale
