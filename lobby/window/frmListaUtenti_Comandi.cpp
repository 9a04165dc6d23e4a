// The lobby's commands: the row of buttons that lead out of the lobby (the site's membership
// page, the staff's address, a new table, the pair entry, log-out and exit, and the close picture
// of the top band, which is the exit button) and the label that opens the icon legend. None of
// them sends anything itself: the windows and routines they call do.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/ServiziPrincipali.h"
#include "common/ServiziTavoli.h"
#include "common/modGestione.h"
#include "lobby/lists/frmLegenda.h"
#include "lobby/window/frmListaUtenti.h"
#include "protocol/Generale_DatiServer.h"
#include "ui/Generale_Conferme.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

// A picture or label that acts on a left click: a press and a release on it, like a button.
class ClicEtichetta : public QObject
{
public:
    ClicEtichetta(QLabel* etichetta, std::function<void()> azione) : QObject(etichetta), azione_(std::move(azione))
    {
        etichetta->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        auto* etichetta = static_cast<QLabel*>(oggetto);
        if (evento->type() == QEvent::MouseButtonPress) {
            premuto_ = static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton;
        } else if (evento->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            const bool click = premuto_ && mouse->button() == Qt::LeftButton &&
                               etichetta->rect().contains(mouse->position().toPoint());
            premuto_ = false;
            if (click)
                azione_();
        }
        return false;
    }

private:
    std::function<void()> azione_;
    bool premuto_ = false;
};

} // namespace

void frmListaUtenti::CollegaComandi()
{
    connect(cmdAssociati, &Superficie::Click, this, &frmListaUtenti::cmdAssociati_Click);
    connect(cmdContatti, &Superficie::Click, this, &frmListaUtenti::cmdContatti_Click);
    connect(cmdApriTavolo, &Superficie::Click, this, &frmListaUtenti::cmdApriTavolo_Click);
    connect(cmdEntraCoppia, &Superficie::Click, this, &frmListaUtenti::cmdEntraCoppia_Click);
    connect(cmdLogout, &Superficie::Click, this, &frmListaUtenti::cmdLogout_Click);
    connect(cmdEsci, &Superficie::Click, this, &frmListaUtenti::cmdEsci_Click);
    new ClicEtichetta(cmdTerminate, [this] { cmdEsci_Click(); });
    new ClicEtichetta(lblLegenda, [this] { lblLegenda_Click(); });
}

void frmListaUtenti::cmdAssociati_Click()
{
    // A guest registers; every member renews or upgrades from the site's home page. The browser
    // layer takes only web addresses.
    ServiziPrincipali::Attuali().OpenBrowser(Generale::TipoUtente == 0 ? DefScritte::frmMenu::UrlRegistrazione
                                                                       : DefScritte::UrlPagine);
}

void frmListaUtenti::cmdContatti_Click()
{
    const QString crLf = QStringLiteral("\r\n");
    Generale::MostraMessaggio(QStringLiteral("Per contattare lo Staff scrivi una mail a ") + modGestione::MailSupporto +
                                  crLf + crLf + QStringLiteral("Ti risponderemo il più velocemente possibile"),
                              this, false, false, -1, 0);
}

void frmListaUtenti::cmdApriTavolo_Click()
{
    // The options window sends the table request itself.
    if (QWidget* opzioni = ServiziTavoli::Attuali().frmSelBurraco())
        Generale::Mostra(opzioni, false, 0, nullptr);
    else
        Generale::AnnotaSviluppo(
            QStringLiteral("Lobby: \"Crea nuovo tavolo\" chiesto prima che la finestra delle opzioni esista."));
}

void frmListaUtenti::cmdEntraCoppia_Click()
{
    // A pending request is shown again rather than doubled.
    if (Generale::flgRichiestaInCorso) {
        Generale::CreaConferma({static_cast<int>(TipoRichiesta::AttesaCoppia)});
        return;
    }
    ServiziTavoli::Attuali().EntrataCoppia();
}

void frmListaUtenti::cmdLogout_Click()
{
    ServiziTavoli::Attuali().ConfermaUscita(false, true);
}

void frmListaUtenti::cmdEsci_Click()
{
    ServiziTavoli::Attuali().ConfermaUscita(false, false);
}

void frmListaUtenti::lblLegenda_Click()
{
    // At most one legend, always drawn anew.
    if (legenda_)
        delete legenda_.data();
    auto* legenda = new frmLegenda;
    legenda_ = legenda;
    const QRect sopra = frameGeometry();
    legenda->move(sopra.x() + (sopra.width() - legenda->width()) / 2,
                  sopra.y() + (sopra.height() - legenda->height()) / 2);
    Generale::Mostra(legenda, true, 0, this);
}
