// Logging out to the login window, and leaving the portal, which ends the program through the
// shutdown request.
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/ServiziComunita.h"
#include "common/ServiziLobby.h"
#include "common/ServiziTavoli.h"
#include "connection/frmMain.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Generale_Ricezione.h"
#include "ui/Generale_Finestre.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// The longest wait for the log-out message: as long as the send layer itself waits for it, so a
// log-out queued behind a message in flight still goes out before the link closes.
constexpr int AttesaLogout = 10000;
constexpr int AttesaInvio = 5000;

} // namespace

void frmMain::GestioneLogOut()
{
    using namespace Generale;
    tmrAggiornaLista()->stop();
    // The send of the log-out itself waits for its completion, with events running.
    const Guardia guardia(this);
    bool inCoda = false;
    if (!flgRiconnessione) {
        Invia(Messaggi::Logout());
        inCoda = NumeroInCoda > 0;
    }
    if (guardia.Interrotta())
        return;
    tmrTimeOut()->stop();
    ServiziComunita::Attuali().ChiudiProfilo();
    if (guardia.Interrotta())
        return;
    // Until the log-out message itself has gone, not just the message in front of it.
    if (!Attesa([] { return !flgInvioInCorso && NumeroInCoda == 0; }, Tempo(inCoda ? AttesaLogout : AttesaInvio)))
        return;
    if (flgInvioInCorso || NumeroInCoda > 0)
        StatoSessione::FineInvio();
    if (!ChiudiSocket())
        return;
    StanzaCorrente = 1;
    StatoSessione::LogOut();
    if (!ChiudiFinestre({QStringLiteral("frmMain"), QStringLiteral("frmMenu")}))
        return;
    AzzeraTavoli();
    if (!flgRiconnessione) {
        Mostra(this, false, 0, nullptr);
        for (QWidget* controllo : std::initializer_list<QWidget*>{txtUserName, txtPassword, chkOspite, lblOspite})
            controllo->setEnabled(true);
        if (chkOspite->isChecked())
            chkOspite->setChecked(false);
    }
    tmrAggiornaLista()->stop();
    StatoSessione::AttesaSaluto();
    NumeroStanze = 0;
    ServiziLobby::Attuali().SvuotaListe();
    AzzeraRicezione(true);
    AzzeraCoda();
}

void frmMain::LasciaSferanza()
{
    using namespace Generale;
    if (!flgAggiornamento) {
        MessaggioChiusura();
        tmrAggiornaLista()->stop();
        StatoSessione::UscitaDalPortale();
        if (wskClient().State() == ControlloSocket::sckConnected) {
            // Sending the goodbye waits for it, with events running; the shutdown may run meanwhile.
            const Guardia guardia(this);
            if (!flgRiconnessione)
                Invia(Messaggi::Logout());
            if (guardia.Interrotta() || !Attesa([] { return flgChiusura; }, Tempo(AttesaLogout)))
                return;
        }
        if (!ChiudiSocket())
            return;
        if (!Attesa([this] { return wskClient().State() == ControlloSocket::sckClosed; }, Tempo(10000)))
            return;
    }
    ChiudiSferanza();
}

void frmMain::cmdEsci_Click()
{
    ServiziTavoli::Attuali().ConfermaUscita(false, false);
}

void frmMain::cmdTerminate_Click()
{
    cmdEsci_Click();
}
