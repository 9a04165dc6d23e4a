// The community windows as the program registers them: one object for the community services,
// each member forwarded to the window that answers it; the members no window answers yet keep
// the stand-in's behaviour.
#pragma once

#include "common/ServiziComunita.h"

class ComunitaProgramma : public ServiziComunita
{
public:
    // The avatar window.
    void MostraUploadImmagine() override;
    void ChiudiUploadImmagine() override;
    QWidget* FinestraUploadImmagine() override;
    // The mailbox and the mail compose and read window.
    void MostraInviaMail() override;
    void MostraVediMail() override;
    void GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista) override;
    void Ricarica() override;
    void EsitoInviaMail(uint8_t esito) override;
    void CollegamentoChiuso() override;
    void ListaMailRifiutata() override;
    void RiapriBozzeMail() override;
    // The profile window.
    void ChiudiProfilo() override;
    QWidget* FinestraProfilo() override;
    void SettaDati(const QString& Nome, const std::array<QString, 14>& CosaScrivo,
                   const std::array<int32_t, 4>& listaStat, int32_t saldo) override;
    void SetParametri() override;
    void ApriBacheca(const QByteArray& lista) override;
    // The prize shop.
    void SettaPremi(int16_t NPremi, std::span<const std::array<int32_t, 4>> listaPremi) override;
    void AggiornaFiorini(int32_t quanti) override;
    QWidget* FinestraSpendiFiorini() override;

    // Joins the profile window to the trophy board and the shop; Stacca leaves it alone again.
    static void Collega();
    static void Stacca();
};
