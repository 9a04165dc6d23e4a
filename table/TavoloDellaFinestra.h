// The card table of a table window: the cards on the window's surface, and the table the
// dispatcher and the menus call for the window's slot. The members that are the window's own
// (seats and people, chat, scores, the rematch, the set-up's steps) it hands to its window;
// those the window adds to card play (the melds replayed, the deal, the stock's label, the
// spread pile) go to the window, which does the card part on this table.
#pragma once

#include "cards/superficie/TavoloSuSuperficie.h"

class frmBurraco;

class TavoloDellaFinestra final : public TavoloSuSuperficie
{
public:
    TavoloDellaFinestra(SuperficieCarte& superficie, frmBurraco& finestra);

    // The window's own.
    void DisattivaAvatar(int16_t diChi) override;
    void AttivaChiudiTavolo() override;
    void MostraTutorial() override;
    void ResetPosto() override;
    void AggiungiGiocatore(int16_t dove, const QString& chi, uint8_t partite, uint8_t vittorie, uint8_t abbandoni,
                           uint8_t tipo, uint8_t lvTornei, uint8_t anzianita, const QString& nomeAvatar) override;
    void RimuoviGiocatore(uint8_t chi, bool fine) override;
    void RecuperoPosto(uint8_t NumCarte, std::span<const int16_t> listaCarte, uint8_t dove) override;
    void RefreshLabel() override;
    void ElencaOsservatori(uint8_t QuantiGioc, uint8_t QuantiOss, std::span<const QString> chi,
                           std::span<const uint8_t> Stato) override;
    void Disconnessione(uint8_t chi, bool Stato, bool giranomi) override;
    void Connesso(int16_t posto, bool connesso) override;
    void SetInTurno(uint8_t posto) override;
    void SetAprendo(bool aprendo) override;
    void SetRefresh() override;
    void ScriviChat(const QString& chi, const QString& testo) override;
    void NotificaKick(const QString& daChi) override;
    void Rivincita(const QByteArray& pac) override;
    void MostraPunteggi(std::span<int16_t> ListaValori) override;
    void SettaPunteggio(uint8_t QualeSquadra, int16_t Punti) override;
    void SetPuntiTerra(int16_t quanti0, int16_t quanti1) override;
    void FinePartita(const QByteArray& puntiFine) override;

    // Card play as the window does it.
    void AzzeraTavolo() override;
    void GiocaCarte(uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte, int16_t NumeroGruppo) override;
    void AttaccaCarte(uint8_t chi, int16_t dove, uint8_t quante, std::span<const int16_t> listaCarte) override;
    void ServiCarte(std::span<const int16_t> lista, uint8_t primo, uint8_t scarto) override;
    void PreparaMazzo() override;
    PuntoTavolo PosizioneScarto(int32_t n) const override;
    void AllargaScarti(TavoloCarte& t) override;

private:
    frmBurraco& finestra_;
};
