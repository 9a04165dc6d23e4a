// The detail of the tournament selected in the lobby's tournament list: the information lines
// (format, access, phase length, dates, prizes, table options) with the prize-list link, the
// tournament's tables with the players of the current one, and the entrants, single players or
// pairs, with their placing, phase, points and winnings. Also watching a tournament table and the
// header sorting of the tables and entrants grids.
#pragma once

#include "lobby/tournaments/VistaTornei.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class Griglia;
class QLabel;
class QWidget;
class Superficie;

// One entrant of the tournament on show, or one pair (Nome2 the second member).
class clsIscrittiTorneo
{
public:
    QString Nome2;
    int16_t PindiVinti = 0;
    int16_t PosFinale = 0;
    uint8_t Fase = 0;
    uint8_t Stato = 0;
    int32_t Punti = 0;
    QString Nome1;
};

// The entrants in the order they came, keyed by their pair key; a second record under a key
// completes that entrant's pair.
class colIscrittiTorneo
{
public:
    clsIscrittiTorneo& Add(int32_t Punti, uint8_t Stato, uint8_t Fase, int16_t PosFinale, int16_t PindiVinti,
                           const QString& Nome2, const QString& Nome1, const QString& sKey);
    // 1-based position; out of range is error 5.
    clsIscrittiTorneo& Item(int32_t posizione);
    // Under a key; a key not held is error 5.
    clsIscrittiTorneo& Item(const QString& chiave);
    int32_t Count() const { return static_cast<int32_t>(voci_.size()); }
    void Remove(int32_t posizione);
    // A record: a new entrant, or the second member of the pair under sKey. Empty and "-1" keys
    // never pair.
    void Aggiungi(const QString& Nome, int32_t Punti, uint8_t Stato, uint8_t Fase, int16_t PosFinale,
                  int16_t PindiVinti, const QString& sKey);

private:
    bool EsisteChiave(const QString& chiave) const;

    struct Voce
    {
        QString chiave;
        std::unique_ptr<clsIscrittiTorneo> iscritto;
    };
    std::vector<Voce> voci_;
};

class DettaglioTorneo : public QObject
{
    Q_OBJECT

public:
    // The window's controls and the sort state it keeps for the two grids.
    struct Controlli
    {
        QWidget& finestra;
        Griglia& grdListaTornei;
        Griglia& grdInfoTorneo;
        Griglia& grdTavoliTorneo;
        Griglia& grdUtentiIscritti;
        QLabel& lblTest2;
        Superficie& cmdOsservaTavolo;
        int32_t& RigaTavoliTorneo;
        int32_t& ColonnaOrdineTavoliTorneo;
        std::span<const uint8_t, 3> TipiOrdineTavoliTorneo;
        int32_t& RigaIscritti;
        int32_t& ColonnaOrdineIscritti;
        std::span<const uint8_t, 5> TipiOrdineIscritti;
    };

    static constexpr int32_t RigheMinime = 30;
    static constexpr int AltezzaRigaTavoli = 16;
    static constexpr int AltezzaRigaIscritti = 18;
    static constexpr int AltezzaRigaCoppie = 38;
    // Columns of the tournament list the information lines read.
    enum ColonnaLista : int32_t {
        ListaApertura = 5,
        ListaChiusura = 6,
        ListaProssimaFase = 9,
        ListaFasiConsecutive = 10,
        ListaFaseCorrente = 12
    };

    explicit DettaglioTorneo(const Controlli& controlli, QObject* genitore = nullptr);

    // The information lines. `premi` holds the prizes by place: premi[k] is the prize of place
    // k + 1, NumeroPremi of them (a shorter span counts as shorter). `opzioni` places 0 to 3:
    // seconds per move, seats per table, closing, access, given for game 2 only.
    void ScriviInfoTorneo(int32_t NumeroPremi, std::span<const int32_t> premi, uint8_t TurniGirone,
                          const std::array<QVariant, 6>& opzioni, uint8_t Gioco, int16_t DurataFase, uint8_t Coppie,
                          bool conTavoli);
    // The tournament's tables, then the detail of the current one is asked for.
    void ScriviTavoliTorneo(std::span<const int32_t> IDTavolo, std::span<const int32_t> Giocatori,
                            std::span<const uint8_t> StatoTavolo, int32_t NumeroTavoli);
    // The entrants, one record per player; records with the same pair key form one row when pairs
    // are shown.
    void ScriviIscrittiTorneo(std::span<const QString> Nome, std::span<const int32_t> Punti, int32_t NumeroIscritti,
                              std::span<const uint8_t> Stato, std::span<const uint8_t> Fase,
                              std::span<const int16_t> PosFinale, std::span<const int16_t> PindiVinti,
                              std::span<const int16_t> Chiave, bool coppie);

    // Clears the table detail and asks the detail of the current tournament table.
    void RichiediInfoTavoloTorneo();
    // Watches the current tournament table, or brings its window forward.
    void cmdOsservaTavolo_Click();
    // Opens the prize list of the tournament on show, when it has one.
    void grdInfoTorneo_Click();
    void grdTavoliTorneo_MouseUp(int x, int y);
    void grdUtentiIscritti_MouseDown();
    void grdUtentiIscritti_MouseUp(int x, int y);

    // The prize-list page of the tournament on show; empty when it has none.
    QString IndirizzoPremiTorneo;
    // Seats per table of the last Burraco tournament shown.
    uint8_t PostiTavoloTorneo = 4;
    // Per column: the next header click sorts ascending.
    std::array<bool, 3> VersiOrdineTavoliTorneo{};
    std::array<bool, 5> VersiOrdineIscritti{};

    // The window's view, whose table detail (the lists') is cleared before a tournament table's
    // is asked for. Not owned; until one is given, the stand-in.
    void Collega(VistaTornei& vista) { vista_ = &vista; }

private:
    void AggiungiRigaInfoTorneo(const QString& testo, int32_t& riga);
    // Column `colonna` of the tournament list's current row; empty when there is none.
    QString CellaLista(int32_t colonna) const;
    QString RigaFasi(int32_t faseCorrente, bool conTavoli) const;
    void OrdinaIscritti(int32_t scelta, int codice);
    // Sorts rows 1 to righe - 1 of the grid by the given visible columns (left to right) with a
    // grid sort code, on numeric keys where the kind is not text. Equal rows keep their order.
    static void Ordina(Griglia& griglia, int32_t righe, std::initializer_list<int32_t> colonne, int codice);
    // A header click: sorts by the column under x, flipping its direction; with `ripeti` the
    // stored column again in its last order.
    void OrdinaDaTestata(Griglia& griglia, int x, int y, int32_t righe, std::span<bool> versi,
                         std::span<const uint8_t> tipi, int32_t& colonna, bool ripeti);
    void ColoreSelezione(Griglia& griglia);

    Controlli c_;
    VistaTornei nessuna_;
    VistaTornei* vista_ = &nessuna_;
};
