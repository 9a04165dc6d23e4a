// Helpers the list windows share: sorting a grid by the header that was clicked, filling its
// header row, and sizing a wrapped label while keeping the tallest height of a row.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class ModelloGriglia;
class QLabel;

namespace FunzioniVarie {

// A click at (x, y) on the grid (pixels from its top left): when it falls in the header row and
// the grid has data rows (`righe` is the next free row), sorts the rows 1 to righe - 1 by the
// clicked column, descending on the first click and reversing on every next one; with
// `mantieni` it sorts again by the remembered `colonna` in its last order. `discendenti` and
// `tipi` hold, per column, the last order and the sort kind (1 generic, 2 numeric, 3 text
// without case, 4 text). Afterwards whole rows are selected and the first data row is on top.
// Arrays shorter than the columns are error 9.
void OrdinaGriglia(ModelloGriglia& griglia, double x, double y, int32_t righe, QList<bool>& discendenti,
                   const QList<uint8_t>& tipi, int32_t& colonna, bool mantieni);

// Writes the titles into the header row, one per column; fewer titles than columns is error 9.
void RiempiRigaGriglia(ModelloGriglia& griglia, const QStringList& titoli);

// Gives the word-wrapping label the text and the width less 5 pixels; its height follows the
// text, and `piuAlta` becomes that height when it is larger.
void ImpostaEtichetta(QLabel* etichetta, int& piuAlta, int larghezza, const QString& testo);

} // namespace FunzioniVarie
