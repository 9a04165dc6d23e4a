#include "ui/colMsgBox.h"

#include "common/Generale_Tavoli.h"
#include "platform/Eventi.h"
#include "platform/Finestre.h"
#include "platform/Orologio.h"
#include "platform/VbNumeri.h"
#include "ui/Generale_Finestre.h"
#include "ui/frmMsgBox.h"

#include <QLabel>
#include <QTimer>
#include <QVariant>

namespace {

// The boxes that may wait for a place: the server's plain notes. A modal box holds its caller, a
// box with a front timer or without OK is one that is closed by its key, and a box with a closing
// setting ends the program: those never wait.
bool PuoAttendere(bool dalServer, bool modo, bool conTimer, int32_t chiudendo, int32_t Buttons)
{
    return dalServer && !modo && !conTimer && chiudendo < 0 && Buttons != 16;
}

// The room a box leaves between itself and a table's result window it opens beside.
constexpr int DistanzaRisultato = 10;

// The result window on screen of the table window that owns a box, if any.
const QWidget* RisultatoDelTavolo(const QWidget* proprietario)
{
    if (!proprietario)
        return nullptr;
    const QVariant id = proprietario->window()->property("IDTavolo");
    if (!id.isValid())
        return nullptr;
    const uint8_t slot = Generale::IndiceTavolo(id.toInt());
    if (slot >= Generale::NumeroSlotTavoli)
        return nullptr;
    const QWidget* risultato = Generale::GratzTavolo[slot];
    return risultato && risultato->isVisible() ? risultato : nullptr;
}

} // namespace

bool colMsgBox::IsPrimo(int64_t numero) const
{
    for (clsUrgenti* voce : NewEnum()) {
        frmMsgBox* box = voce->Finestra;
        if (box && box->tmrUrgente->isActive())
            return box->MioIndice == numero;
    }
    return false;
}

QString colMsgBox::Add(const QString& testo, QWidget* proprietario, bool modo, bool conTimer, int32_t chiudendo,
                       int32_t Buttons, bool dalServer)
{
    const int64_t numero = Riserva();
    if (PuoAttendere(dalServer, modo, conTimer, chiudendo, Buttons) && DeveAttendere()) {
        Attesa attesa;
        attesa.numero = numero;
        attesa.testo = testo;
        attesa.proprietario = proprietario;
        attesa.conProprietario = proprietario != nullptr;
        MettiInAttesa(std::move(attesa));
        return QString::number(numero);
    }
    return Crea(numero, testo, proprietario, modo, conTimer, chiudendo, Buttons) ? QString::number(numero) : QString();
}

void colMsgBox::Apri(Attesa attesa)
{
    Crea(attesa.numero, attesa.testo, attesa.proprietario, false, false, -1, 0);
}

bool colMsgBox::Crea(int64_t numero, const QString& testo, QWidget* proprietario, bool modo, bool conTimer,
                     int32_t chiudendo, int32_t Buttons)
{
    const QString chiave = QString::number(numero);
    std::unique_ptr<clsUrgenti> voce;
    frmMsgBox* box = nullptr;
    try {
        voce = std::make_unique<clsUrgenti>();
        box = voce->Finestra;
        box->ImpostaTesto(testo);
        box->CentraScritta();
        box->SetProprietario(proprietario);
        box->SetTimer(conTimer);
        box->MioIndice = numero;
        box->SetChiusura(chiudendo);
        if (Buttons == 16)
            box->cmdOk->hide();
        Accoda(chiave, std::move(voce));
        box->Accodata();
    } catch (...) {
        // A box that is not in the queue is never shown.
        if (box)
            box->deleteLater();
        return false;
    }
    try {
        const QRect area = Finestre::AreaDiLavoro();
        QPoint posto(Vb::CLng((area.width() - box->width()) / 2.0), Vb::CLng((area.height() - box->height()) / 2.0));
        // A box of a table would hide the scores its result window shows, the game's final ones
        // under the server's word on the rematch: it opens beside them, as the rematch question
        // does, so that the player reads both.
        if (const QWidget* risultato = RisultatoDelTavolo(proprietario);
            risultato && QRect(posto, box->size()).intersects(risultato->frameGeometry()))
            posto = Finestre::Accanto(box->size(), risultato->frameGeometry(), area, DistanzaRisultato);
        box->Colloca(posto.x(), posto.y());
        Generale::Mostra(box, proprietario != nullptr, modo ? 1 : 0, proprietario);
    } catch (...) {
    }
    return true;
}

void colMsgBox::Azzera()
{
    ScartaInAttesa();
    const int64_t inizio = Orologio::Millisecondi();
    try {
        while (Count() > 0) {
            clsUrgenti* prima = Item(1);
            if (prima->Finestra)
                prima->Finestra->close();
            else
                Remove(1);
            Eventi::DoEvents();
            if (Orologio::Millisecondi() - inizio > 2000)
                break;
        }
    } catch (...) {
    }
}
