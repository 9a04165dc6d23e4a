// The table window's side of the user's moves: the surface's mouse events and the sort buttons
// handed to the card play, the outline that follows a dragged card, the frame round the own meld
// under it, the pointer that says a meld may be laid, and the wait for the server's answer.
#include "cards/superficie/SuperficieCarte.h"
#include "common/Generale.h"
#include "common/MessaggiClient.h"
#include "platform/ControlloSocket.h"
#include "platform/Orologio.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Generale_Ricezione.h"
#include "table/ClicEtichetta.h"
#include "table/frmBurraco.h"
#include "ui/Generale_Messaggi.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <functional>

namespace {

// The drag outline's yellow.
constexpr uint32_t GialloTrascinamento = 0x00FFFF;
constexpr uint32_t BiancoEvidenzia = 0xFFFFFF;

} // namespace

void frmBurraco::CollegaMosse()
{
    mosse_ = std::make_unique<Carte::RicevitoreMosse>(carte_);
    tela_->Eventi().ImpostaRicevitore(mosse_.get());

    picDrag = &tela_->NuovaCornice(true);
    picDrag->SetShape(ElementoCornice::Rettangolo);
    picDrag->SetBorderColor(GialloTrascinamento);
    picDrag->SetBorderWidth(2);
    shpEvidenzia = &tela_->NuovaCornice(true);
    shpEvidenzia->SetShape(ElementoCornice::RettangoloArrotondato);
    shpEvidenzia->SetBorderColor(BiancoEvidenzia);
    shpEvidenzia->SetBorderWidth(2);

    new ClicEtichetta(imgPerSeme, [this] { mosse_->imgPerSeme_Click(); });
    new ClicEtichetta(imgPerValore, [this] { mosse_->imgPerValore_Click(); });
    imgPerSeme->setCursor(Qt::PointingHandCursor);
    imgPerValore->setCursor(Qt::PointingHandCursor);

    tmrRispostaMossa = new QTimer(this);
    tmrRispostaMossa->setSingleShot(true);
    tmrRispostaMossa->setInterval(Orologio::Tempo(AttesaRispostaMossa));
    // No answer came: the link was lost on the way. The user gets the cards back and may try again;
    // the move is not sent again by itself.
    connect(tmrRispostaMossa, &QTimer::timeout, this, [this] {
        if (carte_.MossaInAttesa)
            carte_.DisattivaCarte(false);
    });
}

void frmBurraco::AggiornaTrascinamento()
{
    if (!carte_.CorniceTrascinataVisibile) {
        picDrag->SetVisible(false);
        return;
    }
    picDrag->Move(carte_.CorniceTrascinata.X, carte_.CorniceTrascinata.Y, carte_.CorniceTrascinata.Larghezza,
                  carte_.CorniceTrascinata.Altezza);
    picDrag->SetVisible(true);
    picDrag->ZOrder(0);
}

void frmBurraco::AggiornaEvidenzia()
{
    if (!carte_.CorniceEvidenziaVisibile) {
        shpEvidenzia->SetVisible(false);
        return;
    }
    shpEvidenzia->Move(carte_.CorniceEvidenzia.X, carte_.CorniceEvidenzia.Y, carte_.CorniceEvidenzia.Larghezza,
                       carte_.CorniceEvidenzia.Altezza);
    shpEvidenzia->SetVisible(true);
    shpEvidenzia->ZOrder(0);
}

void frmBurraco::NascondiEvidenzia()
{
    carte_.CorniceEvidenziaVisibile = false;
    shpEvidenzia->SetVisible(false);
}

void frmBurraco::AggiornaPuntatore()
{
    if (carte_.PuntatoreGioco)
        tela_->setCursor(Qt::PointingHandCursor);
    else
        tela_->unsetCursor();
}

void frmBurraco::AbilitaPulsantiOrdine(bool abilitati)
{
    imgPerSeme->setEnabled(abilitati);
    imgPerValore->setEnabled(abilitati);
}

void frmBurraco::MostraAvviso(const QString& testo)
{
    Generale::MostraMessaggio(testo, this, false, false, -1, 0);
}

void frmBurraco::RiallineaTavolo(TavoloCarte& t)
{
    Protocollo::ChiediTavoloDaCapo(t, t.IDTavolo, true, this);
}

bool frmBurraco::InviaMossa(const Messaggi::Messaggio& mossa)
{
    const ControlloSocket* socket = Protocollo::Socket();
    if (!Generale::flgLoggato || !socket || socket->State() != ControlloSocket::sckConnected)
        return false;
    Generale::Invia(mossa);
    return true;
}

void frmBurraco::AttendiRisposta(bool attesa)
{
    if (attesa)
        tmrRispostaMossa->start();
    else
        tmrRispostaMossa->stop();
}
