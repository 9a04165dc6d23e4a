/*
 * Shows tutorial pages and sends reports of a user, both answering through the ordinary message
 * box. A page number picks the window the box stands over as well as the text.
 */
#include "ui/Generale_Tutorial.h"

#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Istruzioni.h"
#include "common/Generale_Tavoli.h"
#include "common/MessaggiClient.h"
#include "common/ServiziTavoli.h"
#include "ui/FinestrePrincipali.h"
#include "ui/Generale_Messaggi.h"
#include "ui/frmMenu.h"

#include <QAction>

namespace Generale {

void MostraPaginaTutorial(uint8_t pagina, int32_t idTavolo)
{
    if (!flgIstruzioniCaricate || frmMenu::Predefinita().mnuOpzioniTutorial->isChecked())
        return;
    QWidget* proprietario = nullptr;
    switch (pagina) {
    case 0:
        proprietario = FinestrePrincipali::frmListaUtenti();
        break;
    case 1:
        proprietario = ServiziTavoli::Attuali().frmSelBurraco();
        break;
    case 2: {
        const uint8_t slot = IndiceTavolo(idTavolo);
        // A table without a valid slot shows no page, and FinestreTavolo is not read out of range.
        if (slot >= NumeroSlotTavoli)
            return;
        proprietario = FinestreTavolo[slot];
        break;
    }
    default:
        return;
    }
    // Only pages 0 to 2 get here, which bounds the index.
    MostraMessaggio(PagineIstruzioni[pagina], proprietario, false, false, -1, 0);
}

void SegnalaUtente(int32_t idTavolo, QWidget* proprietario)
{
    try {
        // Asked before sending, so the confirmation below appears only after Invia has returned.
        if (!InvioPossibile(AzioneClient::PacSegnalaUtente)) {
            MostraMessaggio(TestoNonInviabile(), proprietario, false, false, -1, 0);
            return;
        }
        Invia(Messaggi::SegnalaUtente(idTavolo));
        MostraMessaggio(QStringLiteral("Segnalazione inviata"), proprietario, false, false, -1, 0);
    } catch (...) {
    }
}

} // namespace Generale
