// The lobby's users and tables lists as the lower folders reach them: the members of ElenchiLobby
// that the two grids own, each passed to its grid. The lobby window forwards its own members to
// one of these, or registers it for the concern.
#pragma once

#include "common/ServiziLobby.h"

class GrigliaTavoli;
class GrigliaUtenti;

class ElenchiGriglie : public ElenchiLobby
{
public:
    ElenchiGriglie(GrigliaUtenti& utenti, GrigliaTavoli& tavoli) : utenti_(utenti), tavoli_(tavoli) {}

    void RedrawTavoli(bool attivo) override;
    void RefreshTavoli() override;
    void RedrawUtenti(bool attivo) override;
    void RefreshUtenti() override;
    void CancellaTavoli() override;
    void CancellaUtenti() override;
    void CancellaTavoliUtente() override;
    void ScriviTavolo(uint8_t CheGioco, int32_t cheTavolo, uint8_t NGiocanti, uint8_t nMax, uint8_t Stato,
                      int16_t info) override;
    void SortTavoli() override;
    void SortUtenti() override;
    void ScriviUtente(const QString& chi, uint8_t tipo, uint8_t Stato, uint8_t partite, uint8_t vittorie,
                      uint8_t abbandoni, uint8_t titolo, bool chat, uint8_t seniority) override;
    void SelezionaUtente(const QString& chi, bool Parziale) override;
    void ElencaUtentiChat(uint8_t quanti, std::span<const QString> chi, std::span<const uint8_t> stato) override;
    void CheckAggiornamento(bool controlla) override;
    uint8_t OldIDGioco() override;
    void AggiornaUtenti() override;

private:
    GrigliaUtenti& utenti_;
    GrigliaTavoli& tavoli_;
};
