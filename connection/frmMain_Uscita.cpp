// Logging out to the login window, and leaving the portal, which ends the program through the
// shutdown request.
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/ServiziComunita.h"
#include "common/ServiziLobby.h"
#include "common/ServiziTavoli.h"
#include "connection/frmMain.h"
#include "platform/Eventi.h"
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
    tmrAggiornaLista->stop();
    bool inCoda = false;
    if (!flgRiconnessione) {
        CreaPac(StanzaCorrente, AzioneClient::PacLogout);
        inCoda = NumeroInCoda > 0;
    }
    tmrTimeOut->stop();
    ServiziComunita::Attuali().ChiudiProfilo();
    // Until the log-out message itself has gone, not just the message in front of it.
    const bool inviato = Eventi::AttendiFinche([] { return !flgInvioInCorso && NumeroInCoda == 0; },
                                               Tempo(inCoda ? AttesaLogout : AttesaInvio));
    if (!inviato)
        flgInvioInCorso = false;
    ChiudiSocket();
    StanzaCorrente = 1;
    flgLoggato = false;
    flgChiusura = false;
    ChiudiFinestre({QStringLiteral("frmMain"), QStringLiteral("frmMenu")});
    AzzeraTavoli();
    if (!flgRiconnessione) {
        Mostra(this, false, 0, nullptr);
        for (QWidget* controllo : std::initializer_list<QWidget*>{txtUserName, txtPassword, chkOspite, lblOspite})
            controllo->setEnabled(true);
        if (chkOspite->isChecked())
            chkOspite->setChecked(false);
    }
    tmrAggiornaLista->stop();
    flgAttesaHandshake = true;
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
        tmrAggiornaLista->stop();
        flgUscita = true;
        if (wskClient.State() == ControlloSocket::sckConnected) {
            if (!flgRiconnessione)
                CreaPac(StanzaCorrente, AzioneClient::PacLogout);
            Eventi::AttendiFinche([] { return flgChiusura; }, Tempo(AttesaLogout));
        }
        ChiudiSocket();
        Eventi::AttendiFinche([this] { return wskClient.State() == ControlloSocket::sckClosed; }, Tempo(10000));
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
