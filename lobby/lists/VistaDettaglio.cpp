/*
 * By default each table number becomes one go-to-table message, sent in list order.
 */
#include "lobby/lists/VistaDettaglio.h"

#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"

void VistaDettaglio::RientraTavoli(const std::vector<int32_t>& tavoli)
{
    for (const int32_t tavolo : tavoli)
        Generale::Invia(Messaggi::VaiTavolo(tavolo));
}
