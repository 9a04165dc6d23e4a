// The open-file dialog: one file chosen from a folder, with filters given as pairs of a
// description and its patterns.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QWidget;

namespace DialogoFile {

// A filter: what the user reads ("Immagini") and the patterns it lets through ("*.jpg;*.png").
using Filtro = QPair<QString, QString>;

// Shows the dialog over `proprietario`, modal, starting in `cartella` (the user's home folder
// when it does not exist). The full path of the chosen file, or the empty text when the user
// cancels.
QString Apri(QWidget* proprietario, const QString& titolo, const QString& cartella, const QList<Filtro>& filtri);

} // namespace DialogoFile
