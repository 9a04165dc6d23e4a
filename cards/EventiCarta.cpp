#include "cards/EventiCarta.h"

// The receiver's handlers do nothing unless a window takes them.
void RicevitoreEventiCarta::imgCarta_MouseDown(int, int, int, float, float) {}
void RicevitoreEventiCarta::imgCarta_MouseMove(int, int, int, float, float) {}
void RicevitoreEventiCarta::imgCarta_MouseUp(int, int, int, float, float) {}
void RicevitoreEventiCarta::imgCarta_Click(int) {}
void RicevitoreEventiCarta::imgCarta_DblClick(int) {}
void RicevitoreEventiCarta::Form_MouseDown(int, int, float, float) {}
void RicevitoreEventiCarta::Form_MouseMove(int, int, float, float) {}
void RicevitoreEventiCarta::Form_MouseUp(int, int, float, float) {}
void RicevitoreEventiCarta::Form_Click() {}
void RicevitoreEventiCarta::Form_DblClick() {}

int EventiCarta::PulsanteVb(Qt::MouseButton pulsante)
{
    switch (pulsante) {
    case Qt::LeftButton:
        return vbLeftButton;
    case Qt::RightButton:
        return vbRightButton;
    case Qt::MiddleButton:
        return vbMiddleButton;
    default:
        return 0;
    }
}

int EventiCarta::PulsantiVb(Qt::MouseButtons pulsanti)
{
    return (pulsanti & Qt::LeftButton ? vbLeftButton : 0) | (pulsanti & Qt::RightButton ? vbRightButton : 0) |
           (pulsanti & Qt::MiddleButton ? vbMiddleButton : 0);
}

int EventiCarta::TastiVb(Qt::KeyboardModifiers tasti)
{
    return (tasti & Qt::ShiftModifier ? vbShiftMask : 0) | (tasti & Qt::ControlModifier ? vbCtrlMask : 0) |
           (tasti & Qt::AltModifier ? vbAltMask : 0);
}

int EventiCarta::Bersaglio(QPointF punto) const
{
    // A disabled picture hands its mouse to the table under it, never to a picture below it.
    const int sotto = bersagli_.ElementoSotto(punto);
    return sotto != Tavolo && bersagli_.Attivo(sotto) ? sotto : Tavolo;
}

bool EventiCarta::Raggiungibile(int bersaglio) const
{
    return ricevitore_ && (bersaglio == Tavolo || (bersaglio >= 0 && bersagli_.Attivo(bersaglio)));
}

QPointF EventiCarta::Relativo(int bersaglio, QPointF punto) const
{
    return bersaglio == Tavolo ? punto : punto - bersagli_.Origine(bersaglio);
}

void EventiCarta::Premuto(int pulsante, int tasti, QPointF punto)
{
    if (pulsante == 0 || (tenuti_ & pulsante))
        return;
    // The first button held gives the mouse to what lies under it until every button is up, so
    // the moves and the releases of a drag reach the picture where it began.
    if (tenuti_ == 0)
        catturato_ = Bersaglio(punto);
    tenuti_ |= pulsante;
    if (pulsante == vbLeftButton) {
        bersaglioSinistro_ = catturato_;
        sinistroDoppio_ = false;
        ultimoSinistro_ = catturato_;
    }
    Giu(catturato_, pulsante, tasti, punto);
}

void EventiCarta::DoppioClic(int pulsante, int tasti, QPointF punto)
{
    // Only the left button double-clicks, and only on the target of the press before it; any
    // other second press is an ordinary one.
    const int bersaglio = tenuti_ == 0 ? Bersaglio(punto) : catturato_;
    if (pulsante != vbLeftButton || (tenuti_ & pulsante) || bersaglio != ultimoSinistro_) {
        Premuto(pulsante, tasti, punto);
        return;
    }
    catturato_ = bersaglio;
    tenuti_ |= pulsante;
    bersaglioSinistro_ = bersaglio;
    sinistroDoppio_ = true;
    // A third press in a row starts again from an ordinary press.
    ultimoSinistro_ = Nessuno;
    DoppioClicSu(bersaglio);
}

void EventiCarta::Rilasciato(int pulsante, int tasti, QPointF punto)
{
    // A release whose press this layer never saw (made before the surface took the mouse back)
    // belongs to nobody.
    if (pulsante == 0 || !(tenuti_ & pulsante))
        return;
    const int bersaglio = catturato_;
    tenuti_ &= ~pulsante;
    Su(bersaglio, pulsante, tasti, punto);
    if (pulsante == vbLeftButton) {
        // The click follows the release, and only when the button comes up over the target of
        // its own press.
        const bool clic = !sinistroDoppio_ && bersaglioSinistro_ == bersaglio && Bersaglio(punto) == bersaglio;
        bersaglioSinistro_ = Nessuno;
        sinistroDoppio_ = false;
        if (clic)
            Clic(bersaglio);
    }
    if (tenuti_ == 0)
        catturato_ = Nessuno;
}

void EventiCarta::Mosso(int pulsanti, int tasti, QPointF punto)
{
    Sposta(tenuti_ != 0 ? catturato_ : Bersaglio(punto), pulsanti, tasti, punto);
}

void EventiCarta::Annulla()
{
    catturato_ = Nessuno;
    tenuti_ = 0;
    bersaglioSinistro_ = Nessuno;
    sinistroDoppio_ = false;
    ultimoSinistro_ = Nessuno;
}

void EventiCarta::Giu(int bersaglio, int pulsante, int tasti, QPointF punto)
{
    if (!Raggiungibile(bersaglio))
        return;
    const QPointF p = Relativo(bersaglio, punto);
    if (bersaglio == Tavolo)
        ricevitore_->Form_MouseDown(pulsante, tasti, float(p.x()), float(p.y()));
    else
        ricevitore_->imgCarta_MouseDown(bersaglio, pulsante, tasti, float(p.x()), float(p.y()));
}

void EventiCarta::Su(int bersaglio, int pulsante, int tasti, QPointF punto)
{
    if (!Raggiungibile(bersaglio))
        return;
    const QPointF p = Relativo(bersaglio, punto);
    if (bersaglio == Tavolo)
        ricevitore_->Form_MouseUp(pulsante, tasti, float(p.x()), float(p.y()));
    else
        ricevitore_->imgCarta_MouseUp(bersaglio, pulsante, tasti, float(p.x()), float(p.y()));
}

void EventiCarta::Sposta(int bersaglio, int pulsanti, int tasti, QPointF punto)
{
    if (!Raggiungibile(bersaglio))
        return;
    const QPointF p = Relativo(bersaglio, punto);
    if (bersaglio == Tavolo)
        ricevitore_->Form_MouseMove(pulsanti, tasti, float(p.x()), float(p.y()));
    else
        ricevitore_->imgCarta_MouseMove(bersaglio, pulsanti, tasti, float(p.x()), float(p.y()));
}

void EventiCarta::Clic(int bersaglio)
{
    if (!Raggiungibile(bersaglio))
        return;
    if (bersaglio == Tavolo)
        ricevitore_->Form_Click();
    else
        ricevitore_->imgCarta_Click(bersaglio);
}

void EventiCarta::DoppioClicSu(int bersaglio)
{
    if (!Raggiungibile(bersaglio))
        return;
    if (bersaglio == Tavolo)
        ricevitore_->Form_DblClick();
    else
        ricevitore_->imgCarta_DblClick(bersaglio);
}
