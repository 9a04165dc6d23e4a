// The table window's melds: the meld and attach reports of the server replayed by the card model
// on the window's cards, the options item that reorders melds by size, the pointer after the own
// meld, and the wait for the answer to a meld request.
#include "cards/Attacca.h"
#include "cards/NuovoGioco.h"
#include "cards/SuperficieCarte.h"
#include "connection/frmMain.h"
#include "table/frmBurraco.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QTimer>

void frmBurraco::GiocaCarte(uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte, int16_t NumeroGruppo)
{
    // The own meld's report is the answer the hand waited for.
    if (chi == 0 && tmrRispostaMossa_)
        tmrRispostaMossa_->stop();
    Carte::GiocaCarte(*this, chi, quante, listaCarte, NumeroGruppo);
}

void frmBurraco::AttaccaCarte(uint8_t chi, int16_t dove, uint8_t quante, std::span<const int16_t> listaCarte)
{
    Carte::AttaccaCarte(*this, chi, dove, quante, listaCarte);
}

bool frmBurraco::RiordinamentoCarte() const
{
    const frmMenu& menu = frmMenu::Predefinita();
    return menu.mnuOpzioniRiordCarte && menu.mnuOpzioniRiordCarte->isChecked();
}

void frmBurraco::PuntatorePredefinito()
{
    tela_->unsetCursor();
    unsetCursor();
}

void frmBurraco::RichiestaInviata()
{
    // The server answers every move, with its replay or a refusal, and either frees the hand. A
    // request lost with the link would leave the hand disabled for good: after the wait the user
    // may try again, and the request is not sent again by itself.
    if (!tmrRispostaMossa_) {
        tmrRispostaMossa_ = new QTimer(this);
        tmrRispostaMossa_->setSingleShot(true);
        connect(tmrRispostaMossa_, &QTimer::timeout, this, [this] {
            if (CarteDisattivate && !flgGruppiInMovimento && !UscitaInCorso)
                DisattivaCarte(false);
        });
    }
    tmrRispostaMossa_->start(frmMain::Tempo(AttesaRispostaMossa));
}
