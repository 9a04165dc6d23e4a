#include "app/ComunitaProgramma.h"

#include "community/ServiziProfilo.h"

// The profile window

void ComunitaProgramma::ChiudiProfilo()
{
    ServiziProfilo::ChiudiProfilo();
}

QWidget* ComunitaProgramma::FinestraProfilo()
{
    return ServiziProfilo::FinestraProfilo();
}

void ComunitaProgramma::SettaDati(const QString& Nome, const std::array<QString, 14>& CosaScrivo,
                                  const std::array<int32_t, 4>& listaStat, int32_t saldo)
{
    ServiziProfilo::SettaDati(Nome, CosaScrivo, listaStat, saldo);
}

void ComunitaProgramma::SetParametri()
{
    ServiziProfilo::SetParametri();
}

void ComunitaProgramma::ApriBacheca(const QByteArray& lista)
{
    ServiziProfilo::ApriBacheca(lista);
}
