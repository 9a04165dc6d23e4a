#include "ui/colMsgBox.h"

#include "platform/Eventi.h"
#include "platform/Finestre.h"
#include "platform/Orologio.h"
#include "platform/VbNumeri.h"
#include "ui/Generale_Finestre.h"
#include "ui/frmMsgBox.h"

#include <QLabel>
#include <QTimer>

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
                       int32_t Buttons)
{
    QString chiave;
    std::unique_ptr<clsUrgenti> voce;
    frmMsgBox* box = nullptr;
    try {
        const int64_t numero = Riserva();
        chiave = QString::number(numero);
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
        return {};
    }
    try {
        const QRect area = Finestre::AreaDiLavoro();
        box->move(Vb::CLng((area.width() - box->width()) / 2.0), Vb::CLng((area.height() - box->height()) / 2.0));
        Generale::Mostra(box, proprietario != nullptr, modo ? 1 : 0, proprietario);
    } catch (...) {
    }
    return chiave;
}

void colMsgBox::Azzera()
{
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
