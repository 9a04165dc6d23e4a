#include "app/ComunitaProgramma.h"

#include "community/ServiziPosta.h"
#include "community/ServiziProfilo.h"

// The mail windows

void ComunitaProgramma::MostraInviaMail()
{
    ServiziPosta::MostraInviaMail();
}

void ComunitaProgramma::MostraVediMail()
{
    ServiziPosta::MostraVediMail();
}

void ComunitaProgramma::GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista)
{
    ServiziPosta::GestisciPacchetti(LPacchetto, IdAzione, lista);
}

void ComunitaProgramma::Ricarica()
{
    ServiziPosta::Ricarica();
}

void ComunitaProgramma::ChiudiInviaMail()
{
    ServiziPosta::ChiudiInviaMail();
}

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
