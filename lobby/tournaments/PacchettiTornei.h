// The lobby's own server messages, read field by field and handed on: the tournament list, one
// tournament's detail, the tournament notices, the friend and black lists and a user's notice board.
// It keeps nothing between messages. Whoever shows the values joins through the hooks below; a hook
// left empty notes in the developer's log that nobody shows that message yet.
//
// Every count is checked against the bytes that follow it before anything is made from it, and every
// record is read before anything is handed on: a message cut short, or one that announces more
// records than it carries, is the index error, raised with "_GestPacLU" in its source, and changes
// nothing on screen.
#pragma once

#include "common/ServiziLobby.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// One tournament of the list, as the server sends it.
struct TorneoInLista
{
    int32_t IDTorneo = 0;
    int16_t Iscritti = 0;
    int16_t MaxIscritti = 0;
    QString NomeTorneo;
    // Dates and times as the server writes them, or "NULL".
    QString AperturaIscrizioni;
    QString ChiusuraIscrizioni;
    QString InizioTorneo;
    QString ProssimaFase;
    uint8_t FasiConsecutive = 0;
    uint8_t FaseCorrente = 0;
    uint8_t StatoTorneo = 0;
};

class PacchettiTornei : public PacchettiLobby
{
public:
    PacchettiTornei();

    // The tournament list: the records in the order received and the count the server gave (0 or
    // less: no tournament).
    std::function<void(const std::vector<TorneoInLista>& tornei, int32_t n)> ScriviTornei;

    // What the tournament detail and the tournament notices show, joined by them: one hook each.
    struct AgganciDettaglio
    {
        // One tournament's detail. `premi` holds index 0 to p, the prize of each position at its place;
        // `opzioni` the move time, seats, closing and access when `Gioco` is 2 (places 4 and 5, and all of
        // them for another game, stay empty).
        std::function<void(uint8_t p, const std::vector<int32_t>& premi, uint8_t TurniGirone,
                           const std::array<QVariant, 6>& opzioni, uint8_t Gioco, int16_t DurataFase, uint8_t Coppie,
                           bool conTavoli)>
            ScriviInfoTorneo;
        std::function<void(const std::vector<int32_t>& IDTavolo, const std::vector<int32_t>& Giocatori,
                           const std::vector<uint8_t>& StatoTavolo, int16_t t)>
            ScriviTavoliTorneo;
        std::function<void(const std::vector<QString>& Nome, const std::vector<int32_t>& Punti, int16_t e,
                           const std::vector<uint8_t>& Stato, const std::vector<uint8_t>& Fase,
                           const std::vector<int16_t>& PosFinale, const std::vector<int16_t>& PindiVinti,
                           const std::vector<int16_t>& Chiave, bool coppie)>
            ScriviIscrittiTorneo;

        // The tournament notices. `slot` is the table slot of the message's table id.
        std::function<void(int32_t IDTorneo, uint8_t Fase)> AvvisoInizioFase;
        std::function<void(int32_t IDTorneo, uint8_t Turno, uint8_t VittoriaGirone, uint8_t Esito, bool Coppie,
                           int16_t Iscritti, const QString& NomeTorneo, uint8_t Chiamata, uint8_t Motivo,
                           const QString& ultimo)>
            AvvisoQualificazione;
        std::function<void(int32_t IDTorneo, uint8_t Risultato, uint8_t TipoPartita, uint8_t Ultima, bool Coppie,
                           uint8_t Turno, int16_t Iscritti, const QString& NomeTorneo, uint8_t slot, uint8_t Chiamata,
                           const QString& ultimo)>
            AvvisoRisultatoPartita;
        std::function<void(int32_t IDTorneo, uint8_t ConPremi, const QString& NomeTorneo)> AvvisoTorneoVinto;
    };
    AgganciDettaglio DettaglioEAvvisi;

    // The friend and black lists' messages (158, 159); true when the type was one of them.
    std::function<bool(int16_t IdAzione, const QByteArray& lista)> GestisciListe;
    // A user's notice board, the whole message. Until set, the profile's services get it.
    std::function<void(const QByteArray& lista)> ApriBacheca;

    // Reads the message of type `IdAzione` (129 to 137, 158 to 160; any other does nothing).
    void GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista) override;

private:
    void Leggi(int16_t IdAzione, const QByteArray& lista);
    void ListaTornei(const QByteArray& lista);
    void InfoTorneo(const QByteArray& lista);
};
