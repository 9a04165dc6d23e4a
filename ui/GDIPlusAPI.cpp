/*
 * Finds which Qt image writer serves a MIME type, giving its list position and format name.
 */
#include "ui/GDIPlusAPI.h"

#include <QImageWriter>
#include <QList>

namespace GDIPlusAPI {

int CLSIDEncoder(const QString& mime, QByteArray& formato)
{
    const QList<QByteArray> tipi = QImageWriter::supportedMimeTypes();
    for (qsizetype i = 0; i < tipi.size(); ++i) {
        if (QString::fromLatin1(tipi[i]).compare(mime, Qt::CaseInsensitive) != 0)
            continue;
        const QList<QByteArray> formati = QImageWriter::imageFormatsForMimeType(tipi[i]);
        // A type listed without formats is passed over, so `formato` is written only on success.
        if (formati.isEmpty())
            continue;
        formato = formati.first();
        return static_cast<int>(i) + 1;
    }
    return -1;
}

} // namespace GDIPlusAPI
