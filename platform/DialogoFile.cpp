#include "platform/DialogoFile.h"

#include "platform/TraduzioniQt.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace DialogoFile {

QString Apri(QWidget* proprietario, const QString& titolo, const QString& cartella, const QList<Filtro>& filtri)
{
    QStringList nomi;
    for (const Filtro& filtro : filtri) {
        QString modelli = filtro.second;
        modelli.replace(QLatin1Char(';'), QLatin1Char(' '));
        nomi << QStringLiteral("%1 (%2)").arg(filtro.first, modelli.simplified());
    }
    QFileDialog dialogo(proprietario, titolo, QFileInfo(cartella).isDir() ? cartella : QDir::homePath());
    // Qt's own dialog, whatever the desktop offers: its labels follow Qt's Italian translation and
    // its dates and sizes the Italian locale, like the rest of the program.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setLocale(TraduzioniQt::Italiano());
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    if (!nomi.isEmpty())
        dialogo.setNameFilters(nomi);
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    const QStringList scelti = dialogo.selectedFiles();
    return scelti.isEmpty() ? QString() : scelti.first();
}

} // namespace DialogoFile
