// The lobby window's furniture: the menu bar and its pop-ups, the two counters, the new-mail
// mark, the server clock, the membership reminder, dragging the frameless window by its top band,
// the minimise and close pictures, and what the window does when it is activated, deactivated and
// unloaded, with the tutorial page once per run.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/ServiziPrincipali.h"
#include "common/modGestione.h"
#include "lobby/window/PartiLobby.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Colori.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "platform/Percorsi.h"
#include "protocol/Generale_Ricezione.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Tutorial.h"
#include "ui/Pulsanti.h"
#include "ui/frmMenu.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

const QString SegoeUI = QStringLiteral("Segoe UI");
constexpr int16_t Hall = 1;

// The window's own events that the furniture answers, and the press and release of the two
// pictures at the top right, which are labels and report no clicks of their own.
class FiltroArredi : public QObject
{
public:
    explicit FiltroArredi(frmListaUtenti& f) : QObject(&f), f_(f) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == &f_) {
            switch (evento->type()) {
            case QEvent::WindowActivate:
                // The lobby's activation is a move inside the program: coming back from another
                // program to the lobby as it was left refreshes nothing and keeps the selection.
                if (Finestre::AttivataDaAltraFinestra(&f_))
                    f_.Form_Activate();
                break;
            case QEvent::WindowDeactivate:
                f_.Form_Deactivate();
                break;
            case QEvent::Close:
                f_.Form_Unload();
                break;
            default:
                break;
            }
        } else if (oggetto == f_.txtParam) {
            if (evento->type() == QEvent::FocusIn && f_.grdLista->isVisible())
                f_.grdLista->setFocus();
        } else if (oggetto == f_.cmdMinimize || oggetto == f_.cmdTerminate) {
            Pulsante(static_cast<QLabel*>(oggetto), evento);
        }
        return false;
    }

private:
    void Pulsante(QLabel* figura, QEvent* evento)
    {
        const bool riduci = figura == f_.cmdMinimize;
        const QString nome = riduci ? QStringLiteral("riduci.gif") : QStringLiteral("chiudi.gif");
        if (evento->type() == QEvent::MouseButtonPress) {
            figura->setPixmap(
                QPixmap(Percorsi::Risolvi(DefScritte::PercorsoPulsanti + QStringLiteral("down\\") + nome)));
            premuto_ = figura;
        } else if (evento->type() == QEvent::MouseButtonRelease) {
            figura->setPixmap(QPixmap(Percorsi::Risolvi(DefScritte::PercorsoPulsanti + QStringLiteral("up\\") + nome)));
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            const bool click = premuto_ == figura && mouse->button() == Qt::LeftButton &&
                               figura->rect().contains(mouse->position().toPoint());
            premuto_ = nullptr;
            // The close picture's click is the exit command, which the lobby's commands own.
            if (click && riduci)
                f_.showMinimized();
        }
    }

    frmListaUtenti& f_;
    QLabel* premuto_ = nullptr;
};

} // namespace

frmListaUtenti::StatoArredi& frmListaUtenti::Arredi()
{
    static StatoArredi stato;
    return stato;
}

void frmListaUtenti::Arreda()
{
    for (Superficie* figura : {imgMnuOpzioni, imgMnuStrumenti, imgMnuClassifica, imgMnuMail})
        connect(figura, &Superficie::Click, this, [this, figura] { ApriMenu(figura); });

    // The window has no frame to grab: the top band moves it.
    connect(this, &Superficie::MouseDown, this, [this](Qt::MouseButton pulsante, Qt::KeyboardModifiers, int x, int y) {
        if (pulsante == Qt::LeftButton && y < RapportoY * 65) {
            Arredi().TrascinaX = float(x);
            Arredi().TrascinaY = float(y);
            Arredi().flgTrascina = true;
        }
    });
    connect(this, &Superficie::MouseMove, this, [this](Qt::MouseButtons pulsanti, Qt::KeyboardModifiers, int x, int y) {
        if ((pulsanti & Qt::LeftButton) && Arredi().flgTrascina)
            move(this->x() + int(x - Arredi().TrascinaX), this->y() + int(y - Arredi().TrascinaY));
    });
    connect(this, &Superficie::MouseUp, this, [] { Arredi().flgTrascina = false; });

    connect(tmrTutorial, &QTimer::timeout, this, [this] { tmrTutorial_Timer(); });

    // Watched from before the window's first activation, which then counts as coming from another.
    Finestre::SeguiAttivazioni();
    auto* filtro = new FiltroArredi(*this);
    filtroArredi_ = filtro;
    installEventFilter(filtro);
    txtParam->installEventFilter(filtro);
    cmdMinimize->installEventFilter(filtro);
    cmdTerminate->installEventFilter(filtro);
}

void frmListaUtenti::SmontaArredi()
{
    delete filtroArredi_;
    filtroArredi_ = nullptr;
}

// Menu bar

bool& frmListaUtenti::ApertoMenu(Superficie* figura)
{
    StatoArredi& a = Arredi();
    if (figura == imgMnuOpzioni)
        return a.flgMenuOpzioni;
    if (figura == imgMnuStrumenti)
        return a.flgMenuStrumenti;
    if (figura == imgMnuClassifica)
        return a.flgMenuClassifica;
    return a.flgMenuMessaggi;
}

void frmListaUtenti::DidascaliaMenu(Superficie* figura)
{
    const float larghezza = RapportoX * (figura == imgMnuOpzioni ? 90 : 100);
    // The new-mail mark stays until the mailbox clears it, whatever repaints the picture.
    const uint32_t colore =
        figura == imgMnuMail && nuoviMessaggi_ ? modGestione::ColoreTitoliARGB : Colori::NeroOpacoARGB;
    Pulsanti::ScriviEtichetta(figura, figura->property("Tag").toString(), 0, 0, larghezza, 29, 16, colore, 2, SegoeUI);
}

void frmListaUtenti::ResettaMenu()
{
    StatoArredi& a = Arredi();
    a.flgMenuOpzioni = a.flgMenuStrumenti = a.flgMenuClassifica = a.flgMenuMessaggi = false;
}

void frmListaUtenti::EvidenziaMenu(Superficie* figura)
{
    for (Superficie* f : {imgMnuStrumenti, imgMnuClassifica, imgMnuOpzioni, imgMnuMail}) {
        if (ApertoMenu(f)) {
            f->SetBackColor(modGestione::ColoreSfondo);
            DidascaliaMenu(f);
        }
    }
    figura->SetBackColor(modGestione::ColoreTesto);
    const uint32_t colore =
        figura == imgMnuMail && nuoviMessaggi_ ? modGestione::ColoreTitoliARGB : Colori::NeroOpacoARGB;
    Pulsanti::ScriviEtichetta(figura, figura->property("Tag").toString(), 0, 0, float(figura->width()), 29, 16, colore,
                              2, SegoeUI);
    for (Superficie* f : {imgMnuOpzioni, imgMnuStrumenti, imgMnuClassifica, imgMnuMail})
        ApertoMenu(f) = f->BackColor() == modGestione::ColoreTesto;
}

void frmListaUtenti::ApriMenu(Superficie* figura)
{
    bool& aperto = ApertoMenu(figura);
    const bool eraAperto = aperto;
    aperto = !aperto;
    if (eraAperto)
        return;
    EvidenziaMenu(figura);
    frmMenu& m = frmMenu::Predefinita();
    QMenu* menu = figura == imgMnuOpzioni      ? m.mnuOpzioni
                  : figura == imgMnuStrumenti  ? m.mnuStrumenti
                  : figura == imgMnuClassifica ? m.mnuClassifica
                                               : m.mnuMail;
    // The picture looks normal again once its pop-up has closed, chosen or dismissed; its mark
    // stays until an item clears it or the next click. The wait lets the window and the link run on.
    connect(
        menu, &QMenu::aboutToHide, figura,
        [this, figura] {
            figura->SetBackColor(modGestione::ColoreSfondo);
            DidascaliaMenu(figura);
        },
        Qt::SingleShotConnection);
    menu->popup(mapToGlobal(QPoint(figura->x(), figura->y() + figura->height())));
}

// Counters, mail mark, clock, membership reminder

void frmListaUtenti::ScriviTavoliOccupati(const QString& n)
{
    Superficie* s = picTavoliOccupati;
    s->Cls();
    FunzioniGDIp::DisegnaFigura(s, Immagine(), 0, 0, s->width(), s->height(), s->x(), s->y(), s->width(), s->height());
    const QString testo = Generale::StanzaCorrente == Hall ? QStringLiteral("Benvenuto a")
                                                           : DefScritte::frmListaUtenti::ListaTavAperti +
                                                                 QStringLiteral(" (") + n + QLatin1Char(')');
    s->setAccessibleName(testo);
    Pulsanti::ScriviEtichetta(s, testo, 0, 0, RapportoX * 292, 30, 20, modGestione::ColoreTitoliARGB, 2, SegoeUI);
}

void frmListaUtenti::ScriviUtentiConnessi(const QString& n)
{
    Superficie* s = picUtentiConnessi;
    s->Cls();
    FunzioniGDIp::DisegnaFigura(s, Immagine(), 0, 0, s->width(), s->height(), s->x(), s->y(), s->width(), s->height());
    const QString testo = DefScritte::dichiaro::UtentiConnessi + QStringLiteral(" (") + n + QLatin1Char(')');
    s->setAccessibleName(testo);
    Pulsanti::ScriviEtichetta(s, testo, 0, 0, RapportoX * 292, 30, 20, modGestione::ColoreTitoliARGB, 2, SegoeUI);
}

void frmListaUtenti::SetTavoli(int32_t quanti)
{
    ScriviTavoliOccupati(QString::number(quanti));
}

void frmListaUtenti::SetConnessi(int32_t quanti)
{
    ScriviUtentiConnessi(QString::number(quanti));
}

void frmListaUtenti::SetNuoviMessaggi(bool nuovi)
{
    nuoviMessaggi_ = nuovi;
    FunzioniGDIp::CopiaSfondo(imgMnuMail, Immagine());
    imgMnuMail->setAccessibleDescription(nuovi ? QStringLiteral("Nuovi messaggi") : QString());
    DidascaliaMenu(imgMnuMail);
}

void frmListaUtenti::AggiornaOrario()
{
    const QTime ora = Generale::OraServer.isValid() ? Generale::OraServer : QTime(0, 0);
    const QString testo = QStringLiteral("Ore ") + ora.toString(QStringLiteral("hh:mm"));
    // A hidden panel keeps its background packed; the clock is drawn when the panel shows.
    if (testo == oraDisegnata_ || picSfondoTornei->isHidden())
        return;
    oraDisegnata_ = testo;
    Superficie* s = picOraServer;
    FunzioniGDIp::CopiaSfondo(s, picSfondoTornei->Immagine());
    // Size 20 unless the box is too narrow for it.
    float dimensione = 20;
    QFont font(SegoeUI);
    font.setBold(true);
    for (; dimensione > 6; dimensione -= 1) {
        font.setPixelSize(int(dimensione));
        if (QFontMetricsF(font).horizontalAdvance(testo) <= s->width())
            break;
    }
    s->setAccessibleName(testo);
    Pulsanti::ScriviTesto(s, testo, 0, 0, float(s->width()), 30, dimensione, modGestione::ColoreTitoliARGB, 2, SegoeUI);
}

void frmListaUtenti::MostraAssociati()
{
    cmdAssociati->show();
}

// Activation, deactivation, tutorial, unload

void frmListaUtenti::Form_Activate()
{
    try {
        if (Generale::flgChiusura)
            return;
        if (!Generale::flgLoggato)
            Generale::Nascondi(this);
        // Switching it on again while it counts down does not restart it.
        if (!Arredi().flgTutorialMostrato && !tmrTutorial->isActive())
            tmrTutorial->start();
        // The same refresh as the button's, through the button's own click.
        if (!Generale::flgAperturaTavolo)
            emit cmdAggiorna->Click();
        Generale::flgAperturaTavolo = false;
        ServiziLobby::Attuali().SetTimerLista(-3);
    } catch (...) {
        // An activation that fails leaves the window as it is, without a message.
    }
}

void frmListaUtenti::Form_Deactivate()
{
    ServiziLobby::Attuali().SetTimerLista(-2);
}

void frmListaUtenti::tmrTutorial_Timer()
{
    tmrTutorial->stop();
    if (Arredi().flgTutorialMostrato)
        return;
    try {
        Generale::MostraPaginaTutorial(0, 0);
    } catch (...) {
        // A page that cannot be shown is not tried again.
    }
    Arredi().flgTutorialMostrato = true;
}

void frmListaUtenti::Form_Unload()
{
    try {
        PartiLobby::Attuali().AzzeraStanze(*this);
        ServiziLobby::Attuali().CheckAggiornamento(false);
        PartiLobby::Attuali().RilasciaIcone();
    } catch (...) {
        // The lobby never refuses its unload.
    }
    tmrTutorial->stop();
    if (Generale::flgChiusura)
        return;
    // The window goes with its unload, and its grids, row counters and chat lines with it; the
    // next login loads a new one from empty.
    RigaUtenti = 0;
    RigaTavoli = 0;
    // Brought forward, not shown: the log-out shows the login window itself when it should, and a
    // reconnection's log-out keeps it hidden.
    QWidget* principale = ServiziPrincipali::Attuali().Finestra();
    if (principale && principale->isVisible())
        Generale::PortaInPrimoPiano(principale);
}

// The furniture registered for the window

void ArrediFinestraLobby::ResettaMenu()
{
    // The marks outlive the window, so they are cleared with or without one.
    frmListaUtenti::StatoArredi& a = frmListaUtenti::Arredi();
    a.flgMenuOpzioni = a.flgMenuStrumenti = a.flgMenuClassifica = a.flgMenuMessaggi = false;
}

void ArrediFinestraLobby::SetTimerLista(int32_t codice)
{
    frmListaUtenti::Arredi().CodiceTimer = codice;
    ArrediLobby::SetTimerLista(codice);
}

void ArrediFinestraLobby::AggiornaOrario()
{
    if (auto* f = frmListaUtenti::Istanza())
        f->AggiornaOrario();
}

void ArrediFinestraLobby::MostraAssociati()
{
    if (auto* f = frmListaUtenti::Istanza())
        f->MostraAssociati();
}

void ArrediFinestraLobby::SetNuoviMessaggi(bool nuovi)
{
    if (auto* f = frmListaUtenti::Istanza())
        f->SetNuoviMessaggi(nuovi);
}
