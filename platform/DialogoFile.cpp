#include "platform/DialogoFile.h"

#include "platform/TraduzioniQt.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QImageReader>
#include <QStringList>

namespace {

// A file's kind as an Italian desktop names it: "Cartella", "Immagine PNG", "File TXT".
QString Tipo(const QFileInfo& file)
{
    if (file.isDir())
        return QStringLiteral("Cartella");
    const QString estensione = file.suffix();
    if (estensione.isEmpty())
        return QStringLiteral("File");
    static const QList<QByteArray> immagini = QImageReader::supportedImageFormats();
    const bool immagine = immagini.contains(estensione.toLower().toLatin1());
    return (immagine ? QStringLiteral("Immagine ") : QStringLiteral("File ")) + estensione.toUpper();
}

// The detail view's size, kind and date in Italian whatever the desktop's language: Qt writes the
// size and the date in the system's locale and has no Italian name for a folder or a file's kind.
class ColonneItaliane : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int ruolo) const override
    {
        const auto* file = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (ruolo != Qt::DisplayRole || !file || indice.column() < ColonnaDimensione || indice.column() > ColonnaData)
            return QIdentityProxyModel::data(indice, ruolo);
        const QFileInfo info = file->fileInfo(mapToSource(indice));
        switch (indice.column()) {
        case ColonnaDimensione:
            return info.isDir() ? QString() : TraduzioniQt::Italiano().formattedDataSize(info.size());
        case ColonnaTipo:
            return Tipo(info);
        default:
            return TraduzioniQt::Italiano().toString(info.lastModified(), QLocale::ShortFormat);
        }
    }

private:
    // The columns of Qt's file system model after the name.
    enum { ColonnaDimensione = 1, ColonnaTipo = 2, ColonnaData = 3 };
};

} // namespace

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
    // its dates, sizes and kinds of file are written in Italian, like the rest of the program.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setLocale(TraduzioniQt::Italiano());
    dialogo.setProxyModel(new ColonneItaliane(&dialogo));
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
