// The tables grid of the lobby (grdLista): one row per table of the room, written from the
// server's table list and ordered by a key that brings the tables closest to starting to the top;
// selecting a row asks for that table's detail, a header click sorts by a column. Also the hidden
// grid of a user's tables (grdTavoliUtente) and the refresh of the room's lists.
#pragma once

#include "lobby/lists/VistaTavoli.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>

class Griglia;
class GrigliaUtenti;

class GrigliaTavoli : public QObject
{
    Q_OBJECT

public:
    enum Colonna : int32_t {
        ColTavolo = 0,
        ColGiocatori = 1,
        ColStato = 2,
        ChiaveOrdine = 3,
        // The seats as a number, for sorting the players column by value.
        ChiavePosti = 4,
        Colonne = 5
    };
    static constexpr int32_t RigheMinime = 30;
    static constexpr int AltezzaRiga = 20;
    // How long a refresh waits for the users list before the refresh button works again.
    static constexpr int AttesaAggiornamentoMs = 15000;

    GrigliaTavoli(Griglia& grdLista, Griglia& grdTavoliUtente, GrigliaUtenti& utenti);

    // Columns, widths and heights for the grid's present width, and the hidden grid's shape.
    void Prepara();

    void CancellaTavoli();
    void ScriviTavolo(uint8_t CheGioco, int32_t cheTavolo, uint8_t NGiocanti, uint8_t nMax, uint8_t Stato,
                      int16_t info);
    void SortTavoli();
    void AggiornaTavoli();
    void CancellaTavoliUtente();
    void CheckAggiornamento(bool controlla);
    void Redraw(bool attivo);
    void Refresh();
    // The refresh button's click.
    void cmdAggiorna_Click();
    // The selection of the current row (the grid's click).
    void grdLista_Click();
    // The table of the current row, 0 for none (the header row or an empty cell).
    int32_t TavoloCorrente() const;

    int32_t RigaTavoli = 1;
    int32_t TavoloSelezionato = 0;
    std::array<bool, 3> OrdineCrescenteTavoli{};
    bool flgControllaAggiornamento = false;

    // What the rest of the lobby does around the grid goes to `vista` from now on (not owned).
    void Collega(VistaTavoli& vista) { vista_ = &vista; }

    // The time a refresh waits, shortened by tests.
    void SetAttesaAggiornamento(int millisecondi) { attesa_.setInterval(millisecondi); }

private:
    void Scrivi(uint8_t CheGioco, int32_t cheTavolo, uint8_t NGiocanti, uint8_t nMax, uint8_t Stato, int16_t info);
    void grdLista_MouseDown(int x, int y);
    void grdLista_MouseMove();
    void SelezionaRigaIntera();

    Griglia& grdLista;
    Griglia& grdTavoliUtente;
    GrigliaUtenti& utenti_;
    QTimer attesa_;
    VistaTavoli nessuna_;
    VistaTavoli* vista_ = &nessuna_;
};
