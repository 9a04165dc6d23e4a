/*
 * Forwards the community's requests to the one profile window; showing the counts and opening the
 * board depend on that window being loaded already.
 */
#include "community/ServiziProfilo.h"

#include "common/Generale_Errori.h"
#include "community/frmProfilo.h"

namespace ServiziProfilo {

void ChiudiProfilo()
{
    frmProfilo::Scarica();
}

QWidget* FinestraProfilo()
{
    return frmProfilo::Caricata();
}

void SettaDati(const QString& Nome, const std::array<QString, 14>& CosaScrivo, const std::array<int32_t, 4>& listaStat,
               int32_t saldo)
{
    // Goes through Istanza with no check for a loaded window, unlike the two functions below.
    frmProfilo::Istanza()->SettaDati(Nome, CosaScrivo, listaStat, saldo);
}

void SetParametri()
{
    if (frmProfilo* f = frmProfilo::Caricata())
        f->SetParametri();
}

void ApriBacheca(const QByteArray& lista)
{
    if (frmProfilo* f = frmProfilo::Caricata()) {
        f->ApriBacheca(lista);
        return;
    }
    Generale::AnnotaSviluppo(QStringLiteral("Bacheca arrivata senza una finestra del profilo: non aperta."));
}

} // namespace ServiziProfilo
