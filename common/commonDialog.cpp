/*
 * Adapts the windows' filter text and folder to the platform's open-file dialog.
 */
#include "common/commonDialog.h"

#include "platform/DialogoFile.h"
#include "platform/Percorsi.h"

#include <QStringList>

namespace commonDialog {

QList<QPair<QString, QString>> CoppieFiltro(const QString& filtro)
{
    QStringList parti = filtro.split(QLatin1Char('|'));
    // The separator after the last pattern may be written or not.
    if (!parti.isEmpty() && parti.last().isEmpty())
        parti.removeLast();
    QList<QPair<QString, QString>> coppie;
    // A description left without a pattern is dropped: "A|*.a|B" gives one pair.
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2)
        coppie << qMakePair(parti[i], parti[i + 1]);
    return coppie;
}

QString ApriFile(const QString& cartella, const QString& filtro, const QString& titolo, QWidget* proprietario)
{
    // An empty folder is passed on as it is, without going through Risolvi.
    const QString scelto = DialogoFile::Apri(
        proprietario, titolo, cartella.isEmpty() ? cartella : Percorsi::Risolvi(cartella), CoppieFiltro(filtro));
    return scelto.trimmed();
}

} // namespace commonDialog
