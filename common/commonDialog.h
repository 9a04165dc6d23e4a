// The open-file dialog as the windows call it: a filter written as description|pattern pairs.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QWidget;

namespace commonDialog {

// Shows the dialog over `proprietario` in `cartella` with the filter ("Immagini|*.jpg;*.png|
// Tutti|*.*", a final "|" or not). The chosen path, or "" when cancelled.
QString ApriFile(const QString& cartella, const QString& filtro, const QString& titolo, QWidget* proprietario);

// The filter's pairs of description and patterns.
QList<QPair<QString, QString>> CoppieFiltro(const QString& filtro);

} // namespace commonDialog
