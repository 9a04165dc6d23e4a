/*
 * Sorts, titles and sizes the parts of a list window. The sort keeps its state in the caller's
 * colonna and discendenti, so the same variables must be passed on each call for the order to
 * reverse or be kept.
 */
#include "common/FunzioniVarie.h"

#include "platform/Errore.h"
#include "platform/Griglia.h"
#include "platform/VbNumeri.h"

#include <QLabel>

namespace FunzioniVarie {

void OrdinaGriglia(ModelloGriglia& griglia, double x, double y, int32_t righe, QList<bool>& discendenti,
                   const QList<uint8_t>& tipi, int32_t& colonna, bool mantieni)
{
    // The height test comes first because it guards the division. With rows 20 high, y = 25 gives
    // Int(1.25) = 1, below the header, and nothing is sorted.
    if (griglia.RowHeight(0) <= 0 || Vb::Int(y / griglia.RowHeight(0)) != 0 || righe <= 1)
        return;
    int32_t scelta = colonna;
    if (!mantieni) {
        scelta = 0;
        double destra = griglia.ColWidth(0);
        // Widths 50 and 70 with x = 60: 60 > 50 moves to column 1, whose right edge is 120, and
        // the walk stops. An x past the last edge stays on the last column.
        while (scelta < griglia.Cols() - 1 && x > destra) {
            ++scelta;
            destra += griglia.ColWidth(scelta);
        }
    }
    colonna = scelta;
    griglia.SetCol(scelta);
    griglia.SetRow(1);
    griglia.SetRowSel(righe - 1);
    // With one data row both ends are row 1, so neither the sort nor the flip of the order
    // happens.
    if (griglia.Row() != griglia.RowSel()) {
        if (scelta < 0 || scelta >= discendenti.size() || scelta >= tipi.size())
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        const int tipo = tipi[scelta];
        bool& discendente = discendenti[scelta];
        if (mantieni) {
            griglia.SetSort(discendente ? 2 * tipo : 2 * tipo - 1);
        } else {
            // The flag still holds the previous order here: for kind 3, false sorts with 6 and
            // becomes true, so a later mantieni call picks 6 again.
            griglia.SetSort(discendente ? 2 * tipo - 1 : 2 * tipo);
            discendente = !discendente;
        }
    }
    griglia.SetCol(0);
    griglia.SetColSel(griglia.Cols() - 1);
    griglia.SetTopRow(1);
}

void RiempiRigaGriglia(ModelloGriglia& griglia, const QStringList& titoli)
{
    for (int32_t c = 0; c < griglia.Cols(); ++c) {
        if (c >= titoli.size())
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        griglia.SetTextMatrix(0, c, titoli[c]);
    }
}

void ImpostaEtichetta(QLabel* etichetta, int& piuAlta, int larghezza, const QString& testo)
{
    if (!etichetta)
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    etichetta->setText(testo);
    const int w = std::max(0, larghezza - 5);
    etichetta->resize(w, etichetta->heightForWidth(w));
    if (etichetta->height() > piuAlta)
        piuAlta = etichetta->height();
}

} // namespace FunzioniVarie
