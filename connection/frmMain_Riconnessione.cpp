// What the login window shows for the reconnection: the connection window of an attempt, the
// boxes, the login window itself, and the session's windows closed before the link starts again.
#include "common/ServiziLobby.h"
#include "common/ServiziTavoli.h"
#include "common/modGestione.h"
#include "connection/frmConnessione.h"
#include "connection/frmMain.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/clsUrgenti.h"
#include "ui/colMsgBox.h"
#include "ui/frmMsgBox.h"

#include <QLabel>

void frmMain::MostraConnessione()
{
    Generale::Mostra(&frmConnessione::Istanza(), true, 0, this);
}

bool frmMain::ConnessioneAperta()
{
    return frmConnessione::Caricata() != nullptr;
}

bool frmMain::PassoConnessione()
{
    frmConnessione* finestra = frmConnessione::Caricata();
    if (!finestra || finestra->GetValore() + 5 > 100)
        return false;
    finestra->SetValore(finestra->GetValore() + 5);
    return true;
}

void frmMain::TentativoConnessione(int tentativo, bool nuovo)
{
    frmConnessione* finestra = frmConnessione::Caricata();
    if (!finestra)
        return;
    if (nuovo) {
        finestra->Label1->show();
        finestra->SetValore(0);
    }
    finestra->Label1->setText(finestra->Label1->text().left(12) + QString::number(tentativo + 1));
    finestra->Label1->adjustSize();
}

void frmMain::ChiudiConnessione()
{
    frmConnessione::Scarica();
}

QString frmMain::MostraAvviso(const QString& testo, bool sullaFinestra, bool conTimer, int32_t chiudendo)
{
    return Generale::MostraMessaggio(testo, sullaFinestra ? this : nullptr, false, conTimer, chiudendo, 0);
}

void frmMain::ChiudiAvviso(const QString& chiave)
{
    if (clsUrgenti* voce = Generale::CodaMsgBox().Item(chiave)) {
        if (voce->Finestra)
            voce->Finestra->close();
    }
}

void frmMain::SvuotaAvvisi()
{
    Generale::CodaMsgBox().Azzera();
}

void frmMain::RipetiAvvisi()
{
    // The notice that the password cannot be remembered is said again by the new login, until the
    // user has closed it.
    if (avvisoPortachiavi_.isEmpty())
        return;
    const clsUrgenti* avviso = Generale::CodaMsgBox().Item(avvisoPortachiavi_);
    if (avviso && avviso->Finestra)
        modGestione::RipetiAvvisoPortachiavi();
}

void frmMain::MostraLogin()
{
    Generale::Mostra(this, false, 0, nullptr);
}

bool frmMain::ChiudiFinestreSessione()
{
    if (QWidget* opzioni = ServiziTavoli::Attuali().frmSelBurraco())
        Generale::Nascondi(opzioni);
    if (QWidget* lobby = ServiziLobby::Attuali().Finestra())
        Generale::Nascondi(lobby);
    if (!ChiudiFinestre({QStringLiteral("frmSelBurraco"), QStringLiteral("frmListaUtenti"), QStringLiteral("frmMain"),
                         QStringLiteral("frmMenu")}))
        return false;
    AzzeraTavoli();
    return true;
}
