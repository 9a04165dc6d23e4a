// Finding the image encoder for a MIME type.
#pragma once

#include <QByteArray>
#include <QString>

namespace GDIPlusAPI {

// The 1-based number of the encoder that writes the MIME type (letter case ignored), with its
// format name in `formato`; -1, with `formato` unchanged, when there is none.
int CLSIDEncoder(const QString& mime, QByteArray& formato);

} // namespace GDIPlusAPI
