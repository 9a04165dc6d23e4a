#include "ui/colUrgenti.h"

#include "ui/Generale_Finestre.h"
#include "ui/frmMsgBox.h"

clsUrgenti* colUrgenti::Add(const QString& testo, bool modo, bool, const QStringList&)
{
    std::unique_ptr<clsUrgenti> voce;
    frmMsgBox* box = nullptr;
    clsUrgenti* accodata = nullptr;
    try {
        const int64_t numero = Riserva();
        voce = std::make_unique<clsUrgenti>();
        box = voce->Finestra;
        box->ImpostaTesto(testo);
        box->CentraScritta();
        box->SetUrgente(numero, modo);
        accodata = Accoda(QString::number(numero), std::move(voce));
        box->Accodata();
        Generale::Mostra(box, false, 0, nullptr);
    } catch (...) {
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
