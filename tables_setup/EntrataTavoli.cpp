/*
 * Leads the user from the lobby to a table, either by bringing forward a window already open or by
 * asking the server for entry. The list and the button follow the same order: look for an open
 * window, check for a free slot, then send the request with Vai. Vai only sends, so no slot is
 * taken here and callers that send several requests must count for themselves. The object is a
 * child of the lobby window and reads the grid, the selection and the current game through f_.
 */
#include "tables_setup/EntrataTavoli.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/MessaggiClient.h"
#include "connection/frmInizializza.h"
#include "lobby/lists/DettaglioTavolo.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Griglia.h"
#include "tables_setup/frmCreaPrivato.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"

#include <QLabel>

namespace {

// The table id of a row of the tables grid; 0 for the header, an empty or a foreign cell.
int32_t TavoloDellaRiga(const ModelloGriglia& g, int32_t riga)
{
    // With 5 rows, only 1 to 4 can name a table. toInt gives 0 for text that is not a number, so 0
    // serves as "no table" throughout.
    if (riga <= 0 || riga >= g.Rows())
        return 0;
    return g.TextMatrix(riga, GrigliaTavoli::ColTavolo).trimmed().toInt();
}

void Messaggio(const QString& testo)
{
    Generale::MostraMessaggio(testo, frmListaUtenti::Istanza(), false, false, -1, 0);
}

} // namespace

EntrataTavoli::EntrataTavoli(frmListaUtenti& lobby) : QObject(&lobby), f_(lobby)
{
    // The lobby's grid and buttons must exist before this object is built; the detail panel is
    // optional and is connected only if present.
    connect(f_.grdLista, &Griglia::DblClick, this, &EntrataTavoli::grdLista_DblClick);
    connect(f_.cmdVaiTavolo, &Superficie::Click, this, &EntrataTavoli::cmdVaiTavolo_Click);
    connect(f_.cmdVaiPrivato, &Superficie::Click, this, &EntrataTavoli::cmdVaiPrivato_Click);
    if (f_.Dettaglio)
        f_.Dettaglio->Collega(*this);
}

bool EntrataTavoli::PortaAvanti(int32_t idTavolo)
{
    if (idTavolo == 0)
        return false;
    const uint8_t slot = Generale::IndiceTavolo(idTavolo);
    // An index outside the slots means that no slot holds this table. False tells the caller to go
    // on with its own checks, not that something failed.
    if (slot >= Generale::NumeroSlotTavoli)
        return false;
    QWidget* finestra = Generale::FinestreTavolo[slot];
    if (!finestra)
        return false;
    // Only the minimised and maximised bits are cleared, and other state bits are kept.
    if (finestra->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        finestra->setWindowState(finestra->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    Generale::Mostra(finestra, false, 0, nullptr);
    return true;
}

bool EntrataTavoli::SlotPieni()
{
    return Generale::NumeroTavoliAperti >= Generale::NumeroSlotTavoli;
}

QString EntrataTavoli::TestoDieciTavoli()
{
    // The number 10 is written into the text, here and in TestoDieciPrivati, so it must be changed
    // together with NumeroSlotTavoli.
    return DefScritte::frmSelBurraco::NoTavoliMax + QStringLiteral(" 10 ") +
           DefScritte::frmSelBurraco::TavContemporaneamente + QLatin1Char('.');
}

QString EntrataTavoli::TestoDieciPrivati()
{
    return DefScritte::frmSelBurraco::NoPrivatiGia + QStringLiteral(" 10 ") +
           DefScritte::frmSelBurraco::TavApertiContemporanei;
}

void EntrataTavoli::TestoCaricamento()
{
    frmInizializza& inizializza = frmInizializza::Istanza();
    inizializza.lblTesto->setText(QStringLiteral("Caricamento del tavolo in corso..."));
    // The caption is centred after its text is set, since its width depends on the text.
    inizializza.CentraScritta();
}

void EntrataTavoli::Vai(int32_t idTavolo)
{
    Generale::Invia(Messaggi::VaiTavolo(static_cast<int32_t>(idTavolo)));
}

void EntrataTavoli::grdLista_DblClick()
{
    const ModelloGriglia& g = f_.grdLista->Modello();
    const int32_t tavolo = TavoloDellaRiga(g, g.Row());
    // An open table comes forward also with ten open.
    if (PortaAvanti(tavolo))
        return;
    if (SlotPieni()) {
        Messaggio(TestoDieciTavoli());
        return;
    }
    // This test follows the one for full slots, so a double click on the header with every slot
    // taken still shows the message.
    if (tavolo == 0)
        return;
    TestoCaricamento();
    Vai(tavolo);
}

void EntrataTavoli::cmdVaiTavolo_Click()
{
    // Without a table list the selection counts as 0, which PortaAvanti refuses.
    const int32_t tavolo = f_.Tavoli ? f_.Tavoli->TavoloSelezionato : 0;
    if (PortaAvanti(tavolo))
        return;
    if (SlotPieni()) {
        Messaggio(TestoDieciTavoli());
        return;
    }
    TestoCaricamento();
    if (tavolo != 0)
        Vai(tavolo);
}

void EntrataTavoli::cmdVaiPrivato_Click()
{
    if (SlotPieni()) {
        Messaggio(TestoDieciPrivati());
        return;
    }
    // Always a fresh dialog.
    frmCreaPrivato::Scarica();
    frmCreaPrivato& dialogo = frmCreaPrivato::Istanza();
    // The dialog gets its parameters before it is shown.
    dialogo.SetParametri(f_.OldIDGioco, QStringLiteral("2"), 0);
    Generale::Mostra(&dialogo, false, 0, nullptr);
}

QString EntrataTavoli::UtenteSelezionato()
{
    return f_.UtenteSelezionato();
}

void EntrataTavoli::ScaricaAvatar(const QString& nomeAvatar)
{
    f_.ScaricaAvatar(nomeAvatar);
}

void EntrataTavoli::RientraTavoli(const std::vector<int32_t>& tavoli)
{
    // Free places are counted once from the slots marked -1 and then reduced by hand, because a
    // request does not fill its slot at once. With 2 free and 3 tables to re-enter, two requests
    // go out and the third is refused.
    int liberi = 0;
    for (int i = 0; i < Generale::NumeroSlotTavoli; ++i)
        liberi += Generale::IDTavoli[i] == -1 ? 1 : 0;
    bool rifiutati = false;
    for (const int32_t tavolo : tavoli) {
        // A table whose window survived is already there.
        if (tavolo == 0 || Generale::IndiceTavolo(tavolo) < Generale::NumeroSlotTavoli)
            continue;
        if (liberi == 0) {
            // The loop goes on after a refusal but only notes it, so the user gets one message
            // however many tables were left out.
            rifiutati = true;
            continue;
        }
        --liberi;
        Vai(tavolo);
    }
    if (rifiutati)
        Messaggio(TestoDieciTavoli());
}
