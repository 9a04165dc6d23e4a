// The lobby's own server messages, read field by field and handed on: the tournament list, one
// tournament's detail, the tournament notices, the friend and black lists and a user's notice board.
// It keeps nothing between messages. Whoever shows the values hands over its view of them.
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

// What the lobby's own messages show once read, handed over by whoever shows them. Each member
// notes in the developer's log that nobody shows that message yet, but the notice board's, which
// goes to the community's services (the profile window).
class VistaPacchettiLobby
{
public:
    virtual ~VistaPacchettiLobby() = default;

    // The tournament list: the records in the order received and the count the server gave (0 or
    // less: no tournament).
    virtual void ScriviTornei(const std::vector<TorneoInLista>& tornei, int32_t n);

    // One tournament's detail. `premi` holds index 0 to p, the prize of each position at its place;
    // `opzioni` the move time, seats, closing and access when `Gioco` is 2 (places 4 and 5, and all of
    // them for another game, stay empty).
    virtual void ScriviInfoTorneo(uint8_t p, const std::vector<int32_t>& premi, uint8_t TurniGirone,
                                  const std::array<QVariant, 6>& opzioni, uint8_t Gioco, int16_t DurataFase,
                                  uint8_t Coppie, bool conTavoli);
    virtual void ScriviTavoliTorneo(const std::vector<int32_t>& IDTavolo, const std::vector<int32_t>& Giocatori,
                                    const std::vector<uint8_t>& StatoTavolo, int16_t t);
    virtual void ScriviIscrittiTorneo(const std::vector<QString>& Nome, const std::vector<int32_t>& Punti, int16_t e,
                                      const std::vector<uint8_t>& Stato, const std::vector<uint8_t>& Fase,
                                      const std::vector<int16_t>& PosFinale, const std::vector<int16_t>& PindiVinti,
                                      const std::vector<int16_t>& Chiave, bool coppie);

    // The tournament notices. `slot` is the table slot of the message's table id.
    virtual void AvvisoInizioFase(int32_t IDTorneo, uint8_t Fase);
    virtual void AvvisoQualificazione(int32_t IDTorneo, uint8_t Turno, uint8_t VittoriaGirone, uint8_t Esito,
                                      bool Coppie, int16_t Iscritti, const QString& NomeTorneo, uint8_t Chiamata,
                                      uint8_t Motivo, const QString& ultimo);
    virtual void AvvisoRisultatoPartita(int32_t IDTorneo, uint8_t Risultato, uint8_t TipoPartita, uint8_t Ultima,
                                        bool Coppie, uint8_t Turno, int16_t Iscritti, const QString& NomeTorneo,
                                        uint8_t slot, uint8_t Chiamata, const QString& ultimo);
    virtual void AvvisoTorneoVinto(int32_t IDTorneo, uint8_t ConPremi, const QString& NomeTorneo);

    // The friend and black lists' messages (158, 159), whole.
    virtual void GestisciListe(int16_t IdAzione, const QByteArray& lista);
    // A user's notice board, the whole message.
    virtual void ApriBacheca(const QByteArray& lista);
};

class PacchettiTornei : public PacchettiLobby
{
public:
    // What is read goes to `vista` from now on (not owned); until then to the stand-in.
    void Collega(VistaPacchettiLobby& vista) { vista_ = &vista; }

    // Reads the message of type `IdAzione` (129 to 137, 158 to 160; any other does nothing).
    void GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista) override;

private:
    void Leggi(int16_t IdAzione, const QByteArray& lista);
    void ListaTornei(const QByteArray& lista);
    void InfoTorneo(const QByteArray& lista);

    static VistaPacchettiLobby& Nessuna();
    VistaPacchettiLobby* vista_ = &Nessuna();
};
