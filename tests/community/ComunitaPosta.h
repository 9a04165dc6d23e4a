// The community services as far as the mail windows answer them, for the tests that need the
// menu and the dispatcher to reach the real mailbox and compose window.
#pragma once

#include "common/ServiziComunita.h"
#include "community/ServiziPosta.h"

class ComunitaPosta : public ServiziComunita
{
public:
    void MostraInviaMail() override { ServiziPosta::MostraInviaMail(); }
    void MostraVediMail() override { ServiziPosta::MostraVediMail(); }
    void GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista) override
    {
        ServiziPosta::GestisciPacchetti(LPacchetto, IdAzione, lista);
    }
    void Ricarica() override { ServiziPosta::Ricarica(); }
    void EsitoInviaMail(uint8_t esito) override { ServiziPosta::EsitoInviaMail(esito); }
    void CollegamentoChiuso() override { ServiziPosta::CollegamentoChiuso(); }
    void ListaMailRifiutata() override { ServiziPosta::ListaMailRifiutata(); }
    void RiapriBozzeMail() override { ServiziPosta::RiapriBozze(); }
};
