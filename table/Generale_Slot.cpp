#include "table/Generale_Slot.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/MessaggiClient.h"
#include "common/ServiziPrincipali.h"
#include "common/ServiziTavoli.h"
#include "platform/Errore.h"
#include "protocol/Generale_Ricezione.h"
#include "table/frmBurraco.h"
#include "ui/Generale_Conferme.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/frmMenu.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace Generale {

namespace {

PreparazioneTavolo& Preparazione()
{
    static PreparazioneTavolo preparazione;
    return preparazione;
}

// The slot's own menu and result windows go with the slot: nothing else holds them, and a dropped
// reference alone would leave them behind until the program ends.
void RilasciaFinestre(int slot)
{
    if (frmMenu* menu = MenuTavolo[slot])
        menu->deleteLater();
    MenuTavolo[slot] = nullptr;
    if (QWidget* risultato = GratzTavolo[slot])
        risultato->deleteLater();
    GratzTavolo[slot] = nullptr;
    FinestreTavolo[slot] = nullptr;
}

// Whatever the slot held is forgotten. The slot's close timer is stopped too: armed for the window
// that has just gone, it would otherwise unload the next table opened in the slot.
void SvuotaSlot(int slot)
{
    ServiziTavoli::Attuali().FermaChiusuraTavolo(slot);
    RilasciaFinestre(slot);
    StatoTavoli[slot] = -1;
    IDTavoli[slot] = -1;
    flgChiudiTavolo[slot] = false;
}

// The release waits until the packet being read has been dispatched: the slot's close timer unloads
// the window again from the event loop.
void RimandaRilascio(int slot)
{
    if (ServiziTavoli::Attuali().RimandaChiusuraTavolo(slot))
        return;
    // Without the table windows' timers the release still comes, from the event loop all the same.
    QTimer::singleShot(250, QCoreApplication::instance(), [slot] { ServiziTavoli::Attuali().ScaricaTavolo(slot); });
}

// A window that will not be shown: its slot (when it still holds it) is free again, the window and
// the progress window that its set-up opened are gone.
void AnnullaApertura(int slot, const QPointer<frmBurraco>& finestra)
{
    if (FinestreTavolo[slot] == finestra)
        SvuotaSlot(slot);
    if (finestra) {
        finestra->hide();
        finestra->deleteLater();
    }
    ServiziPrincipali::Attuali().ScaricaInizializza();
}

// Ten tables are open already. The user hears why no window comes; the answer to the user's own
// table request has seated the user there, so the server is told that the user leaves again.
void TroppiTavoli(bool chiediPosto, int32_t idTavolo)
{
    MostraMessaggio(DefScritte::frmBurraco::TroppiTavoli, nullptr, false, false, -1, 0);
    if (chiediPosto)
        Invia(Messaggi::EsciTavolo(idTavolo));
}

} // namespace

void ImpostaPreparazioneTavolo(PreparazioneTavolo preparazione)
{
    Preparazione() = std::move(preparazione);
}

void ApriTavolo(uint8_t gioco, bool chiediPosto, const std::array<int32_t, 7>& parametri)
{
    int passo = 10;
    int slot = -1;
    QPointer<frmBurraco> finestra;
    bool mostrata = false;
    try {
        const int32_t idTavolo = parametri[0];
        if (idTavolo != 0) {
            const uint8_t aperto = IndiceTavolo(idTavolo);
            if (aperto != SlotNessuno) {
                passo = 20;
                PortaInPrimoPiano(FinestreTavolo[aperto]);
                return;
            }
        }
        if (gioco != 2 && gioco != 102)
            return;
        passo = 30;
        slot = NumeroTavoliAperti;
        if (slot < 0 || slot >= NumeroSlotTavoli) {
            slot = -1;
            TroppiTavoli(chiediPosto, idTavolo);
            return;
        }

        passo = 40;
        finestra = new frmBurraco;
        // The main window closes the program's forms by their names at log-out and reconnection; the
        // show helper reads the table id by name. A close that the window refuses keeps it: only an
        // accepted close, or its own unload, deletes it.
        finestra->setObjectName(QStringLiteral("frmBurraco"));
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        FinestreTavolo[slot] = finestra.data();
        passo = 50;
        finestra->Carte().TempoMax = static_cast<int16_t>(parametri[2]);
        StatoTavoli[slot] = 2;
        IDTavoli[slot] = idTavolo;
        finestra->Carte().NumeroGiocatori = static_cast<uint8_t>(parametri[3]);
        finestra->PunteggioUscita = static_cast<int16_t>(parametri[1]);
        finestra->Relax = parametri[5] != 0;
        finestra->PinelleInPalio = parametri[6];
        finestra->Carte().IDTavolo = idTavolo;
        finestra->setProperty("IDTavolo", idTavolo);
        finestra->SetTorneo(gioco == 102);
        passo = 60;
        if (Preparazione())
            Preparazione()(*finestra);
        else
            finestra->Inizializza();

        passo = 70;
        // The set-up lets events run: a log-out, a reconnection or the shutdown may have emptied the
        // slots meanwhile, and then this window belongs to no table any more.
        if (!finestra || FinestreTavolo[slot] != finestra || flgChiusura) {
            AnnullaApertura(slot, finestra);
            return;
        }
        if (!finestra->Pronto()) {
            AnnotaSviluppo(QStringLiteral("Tavolo %1: la preparazione della finestra non è finita, finestra chiusa.")
                               .arg(idTavolo));
            AnnullaApertura(slot, finestra);
            return;
        }
        // Shown only now, whole: nothing the user does reaches a window that is still being built.
        mostrata = true;
        Mostra(finestra, false, 0, nullptr);
        passo = 80;
        if (chiediPosto)
            finestra->SettaPosto(static_cast<int16_t>(parametri[4]));
        passo = 90;
        NumeroTavoliAperti = TrovaSlotLibero();
        passo = 100;
        // The table options window on screen gives way to the table; none is made only to be hidden.
        if (QWidget* opzioni = ServiziTavoli::Attuali().OpzioniTavoloCaricate(); opzioni && opzioni->isVisible())
            Nascondi(opzioni);
    } catch (...) {
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        if (slot >= 0) {
            // A window that never came up leaves nothing behind; one already on screen keeps its slot,
            // and the next table must not take that slot again.
            if (!mostrata)
                AnnullaApertura(slot, finestra);
            else
                NumeroTavoliAperti = TrovaSlotLibero();
        }
        throw PassaErrore(errore, QStringLiteral("ApriTavolo"), passo);
    }
}

bool LiberaTavolo(int slot)
{
    if (slot == SlotNessuno)
        return true;
    if (slot < 0 || slot >= NumeroSlotTavoli)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    flgChiudiTavolo[slot] = true;
    // A window that unloads while a packet of its own table is being dispatched keeps its slot until
    // the dispatch is over. At log-out and reconnection nothing is read any more: no waiting then.
    if (flgLoggato && !flgRiconnessione && flgLetturaInCorso && IndiceTavolo(IDTavoloPacchetto) == slot) {
        RimandaRilascio(slot);
        return false;
    }
    SvuotaSlot(slot);
    NumeroTavoliAperti = slot;
    return true;
}

void ConfermaUscita(bool forzato, bool logOut)
{
    if (!forzato) {
        for (int slot = 0; slot < NumeroSlotTavoli; ++slot) {
            if (IDTavoli[slot] <= -1)
                continue;
            auto* tavolo = qobject_cast<frmBurraco*>(FinestreTavolo[slot].data());
            if (tavolo && tavolo->IsGiocatore()) {
                // Its yes calls this again, forced, with the same flag. A program without its
                // confirmation window must still let the user go: unasked.
                if (!ConfermeDisponibili()) {
                    AnnotaSviluppo(QStringLiteral("Uscita con un posto al tavolo senza finestra delle conferme: "
                                                  "nessuna domanda."));
                    break;
                }
                CreaConferma({static_cast<int>(TipoRichiesta::UscitaProgramma), logOut});
                return;
            }
        }
    }
    if (logOut)
        ServiziPrincipali::Attuali().GestioneLogOut();
    else
        ServiziPrincipali::Attuali().LasciaSferanza();
}

} // namespace Generale

void TavoliFinestre::ApriTavolo(uint8_t gioco, bool chiediPosto, const std::array<int32_t, 7>& parametri)
{
    Generale::ApriTavolo(gioco, chiediPosto, parametri);
}

void TavoliFinestre::ScaricaTavolo(int slot)
{
    if (slot < 0 || slot >= Generale::NumeroSlotTavoli)
        return;
    // A slot released meanwhile holds no window: nothing left to unload.
    if (auto* tavolo = qobject_cast<frmBurraco*>(Generale::FinestreTavolo[slot].data()))
        tavolo->Scarica();
}

bool TavoliFinestre::RimandaChiusuraTavolo(int slot)
{
    if (!Chiusure.tmrChiudi(slot))
        return false;
    Chiusure.Rimanda(slot);
    return true;
}

void TavoliFinestre::FermaChiusuraTavolo(int slot)
{
    Chiusure.Ferma(slot);
}

void TavoliFinestre::FermaChiusureTavoli()
{
    Chiusure.FermaTutte();
}

void TavoliFinestre::ConfermaUscita(bool saltaDomanda, bool logOut)
{
    Generale::ConfermaUscita(saltaDomanda, logOut);
}
