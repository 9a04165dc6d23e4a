/*
 * Passes each request to the compose window or the mailbox. Requests that only concern an open
 * mailbox go through Caricata and do nothing when it is null, while the menu's items go through
 * Istanza and then show the window.
 */
#include "community/ServiziPosta.h"

#include "common/ServiziLobby.h"
#include "community/LetturaPosta.h"
#include "community/frmInviaMail.h"
#include "community/frmVediMail.h"
#include "ui/Generale_Finestre.h"

namespace ServiziPosta {

void MostraInviaMail()
{
    frmInviaMail& f = frmInviaMail::Istanza();
    f.ImpostaForm(false);
    QWidget* lobby = ServiziLobby::Attuali().Finestra();
    Generale::Mostra(&f, lobby != nullptr, 0, lobby);
}

void MostraVediMail()
{
    frmVediMail& f = frmVediMail::Istanza();
    f.ImpostaForm(false);
    Generale::Mostra(&f, false, 0, nullptr);
}

void GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista)
{
    if (frmVediMail* casella = frmVediMail::Caricata()) {
        casella->GestisciPacchetti(LPacchetto, IdAzione, lista);
        return;
    }
    if (IdAzione != 162)
        return;
    // A mail cut short gives nullopt, and no window opens.
    if (const std::optional<Posta::DatiMail> mail = Posta::LeggiMail(lista))
        MostraMailLetta(*mail);
}

void Ricarica()
{
    if (frmVediMail* casella = frmVediMail::Caricata())
        casella->Ricarica();
}

void ListaMailRifiutata()
{
    if (frmVediMail* casella = frmVediMail::Caricata())
        casella->ListaRifiutata();
}

void EsitoInviaMail(uint8_t esito)
{
    frmInviaMail::EsitoInvio(esito);
}

void CollegamentoChiuso()
{
    // Emptying the queue of waiting sends keeps a result that comes after a new login from being
    // matched to an older mail.
    frmInviaMail::InviiSenzaEsito();
}

void RiapriBozze()
{
    frmInviaMail::RiapriBozze(ServiziLobby::Attuali().Finestra());
}

} // namespace ServiziPosta
