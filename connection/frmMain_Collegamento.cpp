// Connecting the link with its progress window, and what a lost link means for the main window.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/ServiziComunita.h"
#include "common/modGestione.h"
#include "connection/Generale_Avvio.h"
#include "connection/frmConnessione.h"
#include "connection/frmMain.h"
#include "platform/Errore.h"
#include "platform/Eventi.h"
#include "platform/Orologio.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Generale_Ricezione.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

frmMain::Guardia::Guardia(frmMain* finestra) : finestra_(finestra), giaInChiusura_(Generale::flgInChiusura) {}

bool frmMain::Guardia::Interrotta() const
{
    return !finestra_ || (!giaInChiusura_ && Generale::flgInChiusura);
}

bool frmMain::Attesa(const std::function<bool()>& condizione, int millisecondi)
{
    const Guardia guardia(this);
    // The guard first: once the window has gone, the condition (which reads it) is not asked.
    Eventi::AttendiFinche([&] { return guardia.Interrotta() || condizione(); }, millisecondi);
    return !guardia.Interrotta();
}

bool frmMain::Pausa(int millisecondi)
{
    return Attesa([] { return false; }, millisecondi);
}

bool frmMain::CediEventi()
{
    const Guardia guardia(this);
    Eventi::DoEvents();
    return !guardia.Interrotta();
}

bool frmMain::Connetti()
{
    using namespace Generale;
    if (flgConnessioneInCorso)
        return true;
    flgConnessioneInCorso = true;
    if (!ChiudiSocket())
        return false;
    const int64_t inizio = Orologio::Millisecondi();
    if (!Attesa(
            [this, inizio] {
                return wskClient().State() == ControlloSocket::sckClosed ||
                       Orologio::Millisecondi() - inizio > Tempo(10000);
            },
            Tempo(10000)))
        return false;
    AzzeraRicezione(true);
    AzzeraCoda();
    if (wskClient().State() != ControlloSocket::sckClosed) {
        MostraMessaggio(DefScritte::frmMain::ProblemaConnessione + QStringLiteral("\r\n") +
                            DefScritte::dichiaro::ProvareRiavvio + QStringLiteral("\r\n") +
                            DefScritte::frmMain::SeProblemaPersiste,
                        nullptr, false, false, 5000, 0);
        flgConnessioneInCorso = false;
        return true;
    }
    wskClient().LocalPort = 0;
    wskClient().ImpostaLimiteRicezione(Protocollo::LunghezzaMassima);
    const uint16_t porta = PortaServer > 0 && PortaServer <= 65535 ? static_cast<uint16_t>(PortaServer) : 0;
    wskClient().Connect(modGestione::IPServer, porta);
    if (wskClient().State() == ControlloSocket::sckError)
        return true;
    // Watched: a reconnection or the shutdown running in the waits below may unload it.
    QPointer<frmConnessione> finestra = &frmConnessione::Istanza();
    Mostra(finestra, true, 0, this);
    const int64_t avvio = Orologio::Millisecondi();
    // The socket's own time-out ends an attempt; this bound only guards against an attempt that
    // reports nothing at all.
    const int64_t limite = Tempo(ControlloSocket::TempoConnessionePredefinito) + Tempo(5000);
    int n = 0;
    auto scriviTentativo = [&finestra, &n] {
        if (!finestra)
            return;
        finestra->Label1->setText(finestra->Label1->text().left(12) + QString::number(n + 1));
        finestra->Label1->adjustSize();
    };
    auto finita = [this] { return !flgConnessioneInCorso; };
    while (flgConnessioneInCorso) {
        if (flgInChiusura || !CediEventi() || flgInChiusura)
            return false;
        scriviTentativo();
        if (!finestra) {
            // The window went, the attempt did not: it goes on without its bar.
            if (!Attesa(finita, Tempo(100)))
                return false;
        }
        while (finestra && finestra->GetValore() + 5 <= 100 && flgConnessioneInCorso) {
            finestra->SetValore(finestra->GetValore() + 5);
            // The step ends with the attempt: a link made at once is not kept waiting.
            if (!Attesa(finita, Tempo(100)))
                return false;
        }
        if (flgConnessioneInCorso && finestra) {
            ++n;
            finestra->Label1->show();
            finestra->SetValore(0);
            scriviTentativo();
        }
        if (flgConnessioneInCorso && Orologio::Millisecondi() - avvio > limite) {
            wskClient().Close();
            const Guardia guardia(this);
            wskClient_Error(ErroriSocket::TempoScaduto, ErroriSocket::Descrizione(ErroriSocket::TempoScaduto));
            if (guardia.Interrotta())
                return false;
        }
    }
    frmConnessione::Scarica();
    flgConnessioneInCorso = false;
    return true;
}

void frmMain::wskClient_Connect()
{
    flgConnessioneInCorso = false;
}

void frmMain::CollegamentoPerso()
{
    // During the start-up nothing was ever connected to: there is nothing to reconnect.
    if (AvvioInCorso())
        AvvioFallito();
    else
        RiconnettiSferanza(0, QString());
}
