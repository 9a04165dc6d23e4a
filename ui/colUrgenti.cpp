/*
 * Gives each urgent notice its number, then either sets it aside or opens it at once, as the base
 * queue decides. A notice set aside comes back through Apri with the number it got in Add, so
 * waiting does not change its identity. Both paths meet in Crea.
 */
#include "ui/colUrgenti.h"

#include "platform/Finestre.h"
#include "platform/VbNumeri.h"
#include "ui/Generale_Finestre.h"
#include "ui/frmMsgBox.h"

clsUrgenti* colUrgenti::Add(const QString& testo, bool modo, bool, const QStringList&)
{
    const int64_t numero = Riserva();
    if (DeveAttendere()) {
        Attesa attesa;
        attesa.numero = numero;
        attesa.testo = testo;
        attesa.modo = modo;
        MettiInAttesa(std::move(attesa));
        return nullptr;
    }
    return Crea(numero, testo, modo);
}

void colUrgenti::Apri(Attesa attesa)
{
    Crea(attesa.numero, attesa.testo, attesa.modo);
}

clsUrgenti* colUrgenti::Crea(int64_t numero, const QString& testo, bool modo)
{
    std::unique_ptr<clsUrgenti> voce;
    frmMsgBox* box = nullptr;
    clsUrgenti* accodata = nullptr;
    try {
        voce = std::make_unique<clsUrgenti>();
        box = voce->Finestra;
        box->ImpostaTesto(testo);
        box->CentraScritta();
        box->SetUrgente(numero, modo);
        accodata = Accoda(QString::number(numero), std::move(voce));
        box->Accodata();
        // Placed before it is shown, so it never appears first where the window system put it.
        const QRect area = Finestre::AreaDiLavoro();
        // An area 1920 wide and a box 400 wide give x = (1920 - 400) / 8 = 190.
        box->Colloca(Vb::CLng((area.width() - box->width()) / 8.0), Vb::CLng((area.height() - box->height()) / 2.0));
        Generale::Mostra(box, false, 0, nullptr);
    } catch (...) {
        // Once Accoda has returned an entry, a later failure leaves the box queued.
        if (box && !accodata)
            box->deleteLater();
    }
    return accodata;
}

bool colUrgenti::IsPrimo(int64_t numero) const
{
    clsUrgenti* prima = Item(1);
    return prima && prima->Finestra && prima->Finestra->MioIndice == numero;
}
