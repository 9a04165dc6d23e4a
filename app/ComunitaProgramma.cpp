/*
 * Answers the community services by handing each call, arguments unchanged, to the mail, profile,
 * avatar or shop functions, and keeps no state of its own. A second road starts at the profile
 * window: Collega registers one BachecaProgramma, which passes its requests on to the trophy board
 * and the shop, and Stacca withdraws it. ServiziProgramma calls Collega just after registering the
 * services object, and Stacca just after withdrawing it.
 */
#include "app/ComunitaProgramma.h"

#include "community/ServiziPosta.h"
#include "community/ServiziProfilo.h"
#include "community/frmBacheca.h"
#include "community/frmProfilo.h"
#include "community/frmSpendiFiorini.h"
#include "community/frmUploadImmagine.h"

// The avatar window

void ComunitaProgramma::MostraUploadImmagine()
{
    // The qualifier matters here and in the forwards of the same name below: without it the call
    // would find this member again and recurse without end.
    ServiziUploadImmagine::MostraUploadImmagine();
}

void ComunitaProgramma::ChiudiUploadImmagine()
{
    ServiziUploadImmagine::ChiudiUploadImmagine();
}

QWidget* ComunitaProgramma::FinestraUploadImmagine()
{
    return ServiziUploadImmagine::FinestraUploadImmagine();
}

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

void ComunitaProgramma::ListaMailRifiutata()
{
    ServiziPosta::ListaMailRifiutata();
}

void ComunitaProgramma::EsitoInviaMail(uint8_t esito)
{
    ServiziPosta::EsitoInviaMail(esito);
}

void ComunitaProgramma::CollegamentoChiuso()
{
    ServiziPosta::CollegamentoChiuso();
}

void ComunitaProgramma::RiapriBozzeMail()
{
    ServiziPosta::RiapriBozze();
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

// The prize shop

void ComunitaProgramma::SettaPremi(int16_t NPremi, std::span<const std::array<int32_t, 4>> listaPremi)
{
    // The span only views the caller's rows of four numbers, so they must stay alive for the whole
    // call.
    SpendiFiorini::SettaPremi(NPremi, listaPremi);
}

void ComunitaProgramma::AggiornaFiorini(int32_t quanti)
{
    SpendiFiorini::AggiornaFiorini(quanti);
}

QWidget* ComunitaProgramma::FinestraSpendiFiorini()
{
    return SpendiFiorini::FinestraSpendiFiorini();
}

// The profile window's trophy board, beside it, and the balance the shop compares prices with.

namespace {

class BachecaProgramma final : public BachecaProfilo
{
public:
    void ApriBacheca(frmProfilo& profilo, const QByteArray& datiBac) override
    {
        // The nick is read from the profile at the moment of opening, so the board gets the name
        // the window holds then.
        Bacheca::ApriBacheca(&profilo, profilo.Nick(), datiBac);
    }
    void ChiudiBacheca() override { Bacheca::ChiudiBacheca(); }
    void SpostaBacheca(frmProfilo& profilo) override { Bacheca::SeguiProfilo(&profilo); }
    // Sets the shop window's field directly, while AggiornaFiorini above goes through the shop's
    // own function.
    void ImpostaFiorini(int32_t saldo) override { SpendiFiorini::Finestra().Fiorini = saldo; }
};

} // namespace

void ComunitaProgramma::Collega()
{
    // Static because the registry is given a bare address: the object must outlive this call. A
    // later Collega, after Stacca, registers the same object again.
    static BachecaProgramma bacheca;
    BachecaProfilo::Registra(&bacheca);
}

void ComunitaProgramma::Stacca()
{
    BachecaProfilo::Registra(nullptr);
}
