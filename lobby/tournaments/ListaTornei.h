// The tournament list of the tournament room: asks the server for it, writes its rows with their
// state texts, colours and dates, filters and sorts them, keeps every tournament's first name for the
// notices, asks for the detail of the selected tournament, and sends enrolments and withdrawals.
//
// The grid grdListaTornei holds per row: 0 the id, 1 the name, 2 entrants "n/max", 3 the start, 4
// the state text (the visible columns); beyond the right edge 5 enrolment opening, 6 enrolment
// closing, 7 the state key, 9 the next phase, 10 the phases in a row, 11 "32" for a reserved
// tournament, 12 the current phase, and the hidden sort keys 13 (entrants) and 14 (start, as
// yyyyMMddhhmm), so that those two columns sort by value and by date rather than as text.
#pragma once

#include "lobby/tournaments/PacchettiTornei.h"
#include "lobby/tournaments/VistaTornei.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

class Griglia;
class QCheckBox;
class QLabel;
class Superficie;

class ListaTornei : public QObject
{
public:
    // The window's controls and the state its load set up; all outlive this object.
    struct Controlli
    {
        QWidget& finestra;
        Griglia& grdListaTornei;
        Griglia& grdInfoTorneo;
        Griglia& grdTavoliTorneo;
        Griglia& grdUtentiIscritti;
        QCheckBox& chkMostraTornei;
        QCheckBox& chkNoTerminati;
        QLabel& lblMostraTornei;
        QLabel& lblNoTerminati;
        Superficie& cmdIscriviti;
        Superficie& cmdCancellati;
        QLabel& lblTestTornei;
        // Sort kinds per column 0 to 8, the next free row, the column of the last sort, the names.
        uint8_t (&TipiOrdineTornei)[9];
        int32_t& RigaTornei;
        int32_t& ColonnaOrdineTornei;
        QMap<int32_t, QString>& NomiTornei;
    };

    explicit ListaTornei(const Controlli& controlli, QObject* genitore = nullptr);

    // Columns of the list.
    static constexpr int32_t ColId = 0, ColNome = 1, ColIscritti = 2, ColInizio = 3, ColStato = 4, ColApertura = 5,
                             ColChiusura = 6, ColChiave = 7, ColProssimaFase = 9, ColFasi = 10, ColRiservato = 11,
                             ColFase = 12, ChiaveIscritti = 13, ChiaveInizio = 14, Colonne = 15;
    static constexpr int32_t RigheMinime = 30;
    static constexpr int32_t AltezzaRiga = 18;

    // Asks the server for the list and clears the table detail.
    void RichiediTornei();
    // Writes the list (the records and the count the server gave), then asks for the selected one.
    void ScriviTornei(const std::vector<TorneoInLista>& tornei, int32_t n);
    // The first name of each id stays.
    void AggiungiNomeTorneo(int32_t id, const QString& nome);
    // Empties the detail grids and writes their headers.
    void PulisciInfoTorneo();
    // Clears the detail and asks for the selected tournament's.
    void SelezionaTorneo();
    // The code an enrolment's result goes on with (6: shown here, nothing more to do).
    uint8_t GestisciErroriIscrizioni(uint8_t ErrorCode);

    void cmdIscriviti_Click();
    void cmdCancellati_Click();
    void grdListaTornei_MouseDown();
    void grdListaTornei_MouseUp(int x, int y);

    // The selected tournament's id, 0 when no tournament row is selected.
    int32_t TorneoSelezionato() const;

    // The state text, state key and row colour of a StatoTorneo.
    static QString TestoStato(uint8_t stato);
    static int32_t ChiaveStato(uint8_t stato);
    static QColor ColoreRiga(uint8_t stato);
    // A server date as "dd/MM/yyyy hh:mm", or the text unchanged when it is not one; and its key
    // yyyyMMddhhmm (0 when it is not a date).
    static QString TestoData(const QString& testo);
    static int64_t ChiaveData(const QString& testo);

    // The window's view: the table detail cleared when a new list is asked for, the password of a
    // reserved tournament asked. Not owned; until one is given, the stand-in.
    void Collega(VistaTornei& vista) { vista_ = &vista; }

    // Per column 0 to 8: true when its order now is descending (its next header click ascends).
    bool VersiOrdineTornei[9] = {};

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Ordina(int32_t colonna, bool discendente);
    void SelezionaRigaIntera();
    bool RigaTorneo(int32_t riga) const;

    Controlli c_;
    VistaTornei nessuna_;
    VistaTornei* vista_ = &nessuna_;
};
