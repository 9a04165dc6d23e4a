// The table window's life: the close request, the activation, the typing that starts a chat line, the
// unload that gives the slot back, and leaving the table.
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/MessaggiClient.h"
#include "platform/Errore.h"
#include "table/BozzeChat.h"
#include "table/ClicEtichetta.h"
#include "table/Generale_Slot.h"
#include "table/UscitaTavolo.h"
#include "table/frmBurraco.h"
#include "ui/FinestrePrincipali.h"
#include "ui/Generale_Conferme.h"
#include "ui/Generale_Finestre.h"
#include "ui/Superficie.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

void frmBurraco::CollegaUscita()
{
    // A click is an event of its own: a failure in it is reported here, not thrown into the toolkit.
    auto esci = [this] {
        try {
            cmdEsci_Click();
        } catch (...) {
            const ErroreVB errore = ComeErroreVB(std::current_exception());
            Generale::SegnalaErrore(false, QStringLiteral("cmdEsci_Click"), errore.Numero, errore.Descrizione, {});
        }
    };
    connect(cmdEsci, &Superficie::Click, this, esci);
    new ClicEtichetta(cmdTerminate, esci);
}

void frmBurraco::closeEvent(QCloseEvent* evento)
{
    if (scaricata_) {
        evento->accept();
        return;
    }
    // A window still being built takes no close: whoever is building it decides what becomes of it.
    if (!Pronto()) {
        evento->ignore();
        return;
    }
    // The user's own close (window manager, Alt+F4) never closes the table at once: it is turned
    // into the leave, from the event loop, so that the server hears of it before the window goes.
    if (evento->spontaneous()) {
        evento->ignore();
        tmrChiudiTavolo->start();
        return;
    }
    // The program's own close (log-out, reconnection, shutdown) is the unload.
    if (Scarica())
        evento->accept();
    else
        evento->ignore();
}

void frmBurraco::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    // A table window has nothing to show to a user who is not logged in.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && !Generale::flgLoggato)
        Generale::Nascondi(this);
}

void frmBurraco::keyPressEvent(QKeyEvent* evento)
{
    // The chat input box takes its own keys: these are the ones typed anywhere else in the window.
    const int tasto = evento->key();
    const bool preso = tasto == Qt::Key_Space || (tasto >= Qt::Key_0 && tasto <= Qt::Key_9) ||
                       (tasto >= Qt::Key_A && tasto <= Qt::Key_Z);
    // With a modifier the key is a shortcut, and the keypad's digits are not typing either.
    const bool scorciatoia =
        evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier);
    if (!Pronto() || !preso || scorciatoia || !ChatVisibile()) {
        QWidget::keyPressEvent(evento);
        return;
    }
    // The information face gives way to the chat, whose box takes the key.
    if (txtInfo->isVisible())
        imgTabChat_Click();
    // The key's own character, so a letter always in upper case, starts or extends a chat line.
    txtChatOut->setText(txtChatOut->text() + QChar(tasto));
    txtChatOut->end(false);
    txtChatOut->setFocus();
    evento->accept();
}

void frmBurraco::tmrChiudiTavolo_Timer()
{
    tmrChiudiTavolo->stop();
    try {
        cmdEsci_Click();
    } catch (...) {
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        Generale::SegnalaErrore(false, QStringLiteral("tmrChiudiTavolo_Timer"), errore.Numero, errore.Descrizione, {});
    }
}

bool frmBurraco::Scarica()
{
    if (scaricata_)
        return true;
    tmrTurno->stop();
    if (!Generale::flgChiusura && carte_.IDTavolo > 0) {
        if (!Generale::LiberaTavolo(Generale::IndiceTavolo(carte_.IDTavolo)))
            return false;
    }
    scaricata_ = true;
    // An own turn still waiting for the deal's last card will not start in a window that goes.
    carte_.Arrivi.Annulla();
    // A reconnection closes the window that comes back after the new login: the half-typed line waits
    // for it.
    if (Generale::flgChiusuraFinestre && carte_.IDTavolo > 0)
        BozzeChat::Conserva(carte_.IDTavolo, txtChatOut->text());
    tmrChiudiTavolo->stop();
    hide();
    deleteLater();
    return true;
}

void frmBurraco::cmdEsci_Click()
{
    UscitaTavolo::StatoTavolo stato;
    stato.aprendo = flgAprendo;
    stato.osservatore = carte_.Fase.Osservatore();
    stato.manoInCorso = carte_.Fase.ManoInCorso();
    stato.torneo = flgTorneo;
    stato.partitaFinita = carte_.Fase.PartitaFinita();
    switch (UscitaTavolo::DecisioneUscita(stato)) {
    case UscitaTavolo::Uscita::Niente:
        return;
    case UscitaTavolo::Uscita::Subito:
        Esci();
        return;
    case UscitaTavolo::Uscita::Chiedi:
        break;
    }
    // A game is running, or a tournament game is not over yet: the user confirms first, and the
    // question's yes calls Esci on this table's window.
    std::unique_ptr<FinestraConferma> conferma = Generale::NuovaConferma();
    if (!conferma || !conferma->Finestra()) {
        // A program without its confirmation window must still let the user leave: unasked.
        Generale::AnnotaSviluppo(
            QStringLiteral("Tavolo %1: domanda di abbandono senza finestra delle conferme: uscita senza domanda.")
                .arg(carte_.IDTavolo));
        Esci();
        return;
    }
    conferma->SettaParametri(static_cast<int>(TipoRichiesta::Abbandono), {carte_.IDTavolo, Relax || flgTorneo});
    QWidget* finestra = conferma->Finestra();
    // From here the question lives on its own: it answers and closes itself.
    conferma.release();
    Generale::Mostra(finestra, true, 0, this);
}

void frmBurraco::Esci()
{
    using namespace Generale;
    // The server hears of the leave once, however many ways the user asked for it (two questions
    // answered yes, the close picture while a question is open).
    if (flgInUscita)
        return;
    try {
        const uint8_t slot = IndiceTavolo(carte_.IDTavolo);
        if (slot >= NumeroSlotTavoli)
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        // From now on the dispatcher hands this window only the seat removals and the table's close.
        flgChiudiTavolo[slot] = true;
        Nascondi(this);
        flgInUscita = true;
        carte_.Fase.Uscita();
        tmrTurno->stop();
        // An own turn waiting for the deal's last card does not start either: a table left is not answered.
        carte_.Arrivi.Annulla();
        // A rematch question not refused yet is refused first, even one the user had accepted: the
        // server must not wait for a player who has gone, nor seat one at a table just left.
        if (carte_.Fase.flgEroGiocatore())
            Invia(Messaggi::RispostaRivincita(carte_.IDTavolo, 0));
        Invia(Messaggi::EsciTavolo(carte_.IDTavolo));
        // The scores of a table being left go with it. The slot is closing already, so the result
        // window's closing cannot bring this window back.
        ChiudiRisultato();
        PortaInPrimoPiano(FinestrePrincipali::frmListaUtenti());
    } catch (...) {
        // What was done stays done: a slot marked closing stays so, and the server's answer unloads it.
    }
}
