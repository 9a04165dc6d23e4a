// The table window's side of the turn, the discard pile and the card flights: the turn clock's
// tick, the countdown box at the seat in turn, the seats' labels and avatars at each tick, the
// sounds, the pile-view label, and the user's options for sounds and flights.
#include "cards/Scarti.h"
#include "cards/Turno.h"
#include "cards/superficie/SuperficieCarte.h"
#include "common/Generale_Tavoli.h"
#include "common/GiroPosti.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "platform/Suoni.h"
#include "table/MultiRowLabel.h"
#include "table/frmBurraco.h"
#include "ui/Generale_Finestre.h"
#include "ui/Superficie.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <functional>

namespace {

// Whether `sopra` is stacked above `sotto` among their siblings.
bool Sopra(const QWidget* sopra, const QWidget* sotto)
{
    // Qt draws siblings in the order of the parent's child list, later ones on top, so the higher
    // index is the upper widget. Both must share one parent and `sopra` must have one; a widget
    // that is not in the list gets index -1 and counts as lowest.
    const QObjectList& figli = sopra->parentWidget()->children();
    return figli.indexOf(const_cast<QWidget*>(sopra)) > figli.indexOf(const_cast<QWidget*>(sotto));
}

// A left click on a label, as the label's Click.
class ClicEtichetta : public QObject
{
public:
    // The label is made the parent, so the filter dies with it and the caller needs to keep no
    // pointer.
    ClicEtichetta(QLabel* etichetta, std::function<void()> azione) : QObject(etichetta), azione_(std::move(azione))
    {
        etichetta->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // The action runs on release, and only inside the label, so a press dragged off the label
        // is cancelled as on a button.
        if (evento->type() == QEvent::MouseButtonRelease) {
            auto* etichetta = static_cast<QLabel*>(oggetto);
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            if (mouse->button() == Qt::LeftButton && etichetta->isEnabled() &&
                etichetta->rect().contains(mouse->position().toPoint()))
                azione_();
        }
        // The event is only observed: returning false lets the label handle it too.
        return false;
    }

private:
    std::function<void()> azione_;
};

} // namespace

void frmBurraco::CollegaTurno()
{
    connect(tmrTurno, &QTimer::timeout, this, &frmBurraco::tmrTurno_Timer);
    new ClicEtichetta(lblVediScarti, [this] { Carte::lblVediScarti_Click(carte_); });
}

void frmBurraco::tmrTurno_Timer()
{
    // An exception must not travel out of a slot into Qt's event loop, so every failure of the
    // tick ends here.
    try {
        Carte::TickTurno(carte_);
    } catch (...) {
        // A clock that fails once fails on every tick: it stops rather than report twice a second.
        tmrTurno->stop();
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        SegnalaErrore(false, QStringLiteral("tmrTurno_Timer"), errore.Numero, errore.Descrizione, errore.Righe);
    }
}

bool frmBurraco::AnimazioniSpente() const
{
    // This reads the menu entry itself at each call, while carte_.Opzioni holds the copy that
    // SeguiOpzioni keeps in step.
    return frmMenu::Predefinita().mnuOpzioniNoAnim->isChecked();
}

bool frmBurraco::SuoniSpenti() const
{
    return frmMenu::Predefinita().mnuOpzioniNoSuoni->isChecked();
}

void frmBurraco::SeguiOpzioni()
{
    const frmMenu& menu = frmMenu::Predefinita();
    using OpzioniCarte = TavoloCarte::OpzioniCarte;
    // Each menu entry is paired with a pointer to the option it drives, so one loop serves all
    // three.
    const std::pair<QAction*, bool OpzioniCarte::*> voci[] = {
        {menu.mnuOpzioniNoAnim, &OpzioniCarte::AnimazioniSpente},
        {menu.mnuOpzioniNoSuoni, &OpzioniCarte::SuoniSpenti},
        {menu.mnuOpzioniRiordCarte, &OpzioniCarte::RiordinamentoCarte},
    };
    for (const auto& coppia : voci) {
        QAction* voce = coppia.first;
        bool OpzioniCarte::*opzione = coppia.second;
        if (!voce)
            continue;
        // The current tick is copied first, because toggled reports only later changes.
        carte_.Opzioni.*opzione = voce->isChecked();
        // `opzione` is captured by value since it ends with the loop pass, and `this` as the
        // context drops the connection when the window is destroyed.
        connect(voce, &QAction::toggled, this, [this, opzione](bool spuntata) { carte_.Opzioni.*opzione = spuntata; });
    }
}

void frmBurraco::Suona(const QString& nome)
{
    // Once the user is leaving the table, no new sound starts.
    if (carte_.Fase.UscitaInCorso())
        return;
    Suoni::Suona(nome, SuoniSpenti());
}

void frmBurraco::FermaSuono()
{
    Suoni::Ferma();
}

void frmBurraco::FinestraInPrimoPiano()
{
    Generale::PortaInPrimoPiano(this);
}

void frmBurraco::MostraPostoFuoriTurno(int16_t posto)
{
    // `posto` is a position as this window draws it, 0 to 3; anything else is ignored.
    if (posto < 0 || posto > 3)
        return;
    const size_t i = size_t(posto);
    if (EtichettePosti[i] && !EtichettePosti[i]->Visible())
        EtichettePosti[i]->SetVisible(true);
    // AvatarSpento wants the seat's absolute number, while the arrays here are indexed by drawn
    // position. The player count is passed as at least 1, even before it is known.
    const int assoluto = GiroPosti::Assoluto(posto, carte_.Posto, std::max<int>(carte_.NumeroGiocatori, 1));
    // The picture shows only when it is loaded, its seat is connected and the avatar is not
    // switched off; otherwise the frame must lie on top.
    const bool avatar = carte_.AvatarCaricato[i] && !carte_.PostoDisconnesso[i] && !AvatarSpento(assoluto);
    if (picAvatar[i]->isVisible() != avatar)
        picAvatar[i]->setVisible(avatar);
    // Restacked only when the order is wrong, so an idle clock repaints nothing.
    if (avatar && !Sopra(picAvatar[i], fraPosto[i]))
        fraPosto[i]->stackUnder(picAvatar[i]);
    else if (!avatar && !Sopra(fraPosto[i], picAvatar[i]))
        picAvatar[i]->stackUnder(fraPosto[i]);
}

void frmBurraco::ColoraEtichettaPosto(int16_t posto, uint32_t colore, std::optional<uint32_t> contorno)
{
    if (posto < 0 || posto > 3 || !EtichettePosti[size_t(posto)])
        return;
    MultiRowLabel& etichetta = *EtichettePosti[size_t(posto)];
    // Colour and outline are set only when they differ, so repeating the same call at every tick
    // costs no repaint. An empty `contorno` is compared and passed on like any other value.
    if (etichetta.ForeColor() != colore)
        etichetta.SetForeColor(colore);
    if (etichetta.Contorno() != contorno)
        etichetta.SetContorno(contorno);
}

void frmBurraco::MostraTempo(int16_t posto, int32_t secondi, uint32_t colore, bool visibile)
{
    if (posto < 0 || posto > 3)
        return;
    const QColor voluto = Colori::DaRGB(colore);
    // Palette and text are likewise changed only on a difference, as this runs while the clock
    // ticks.
    if (lblTempo2->palette().color(QPalette::WindowText) != voluto) {
        QPalette tavolozza = lblTempo2->palette();
        tavolozza.setColor(QPalette::WindowText, voluto);
        lblTempo2->setPalette(tavolozza);
    }
    const QString testo = QString::number(secondi);
    if (lblTempo2->text() != testo)
        lblTempo2->setText(testo);

    // The bottom right corner of the seat's frame, 8 pixels in from its right and 4 up from its
    // bottom, showing the frame behind the digits.
    const ::Superficie* cornice = fraPosto[size_t(posto)];
    // With a frame at x 100, 200 wide, and a label 30 wide, the left edge is 100 + 200 - 30 - 8 =
    // 262. The rectangle is in the coordinates of the frame's parent, so 262 - 100 = 162 is the
    // column of the frame's image that is copied below.
    const QRect riquadro(cornice->x() + cornice->width() - lblTempo2->width() - 8,
                         cornice->y() + cornice->height() - lblTempo2->height() - 4, lblTempo2->width(),
                         lblTempo2->height());
    // Moving the box and copying the background happen only when the seat or the rectangle
    // changes; a tick on the same seat skips both.
    if (posto != postoTempo_ || riquadro != riquadroTempo_) {
        postoTempo_ = posto;
        riquadroTempo_ = riquadro;
        picTempo->setGeometry(riquadro);
        QImage& sfondo = picTempo->Immagine();
        QPainter pittore(&sfondo);
        pittore.drawImage(0, 0, cornice->Immagine(), riquadro.x() - cornice->x(), riquadro.y() - cornice->y(),
                          riquadro.width(), riquadro.height());
        // The painter must let go of the image before Refresh uses it.
        pittore.end();
        picTempo->Refresh();
        picTempo->raise();
    }
    if (visibile) {
        if (!lblTempo2->isVisible())
            lblTempo2->show();
        if (!picTempo->isVisible()) {
            picTempo->show();
            // Siblings may have been raised while the box was hidden, so it goes back on top each
            // time it reappears. Hiding touches picTempo alone.
            picTempo->raise();
        }
    } else if (picTempo->isVisible()) {
        picTempo->hide();
    }
}

void frmBurraco::MostraContornoScarti(bool visibile)
{
    // Until the outline shape exists the request is dropped.
    if (shpScarti_)
        shpScarti_->SetVisible(visibile);
}

PuntoTavolo frmBurraco::PosizioneScarto(int32_t n) const
{
    // Before the geometry is set up, the answer is a default point rather than a failure.
    return geometria_ ? geometria_->PosizioneScarto(n) : PuntoTavolo{};
}

void frmBurraco::MostraDidascaliaVediScarti(const QString& testo)
{
    if (lblVediScarti->text() == testo)
        return;
    lblVediScarti->setText(testo);
    // The label follows its text in size, which also keeps the clickable area of ClicEtichetta
    // equal to what is seen.
    lblVediScarti->adjustSize();
}

void frmBurraco::AllargaScarti(TavoloCarte& t)
{
    // The pile is laid out in twips, so the width is converted: at 15 twips per pixel, 800 pixels
    // become 12000.
    Carte::AllargaScarti(t, static_cast<float>(width() * TwipsX()));
}
