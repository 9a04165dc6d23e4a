// A GIF89a encoder: Qt reads GIF but cannot write it. One frame, a global palette of at most 256
// colours (exact when the picture has that few, else reduced by median cut), LZW as the format
// defines it, and an optional transparent colour for pixels with alpha below one half.
#pragma once

#include <QByteArray>
#include <QImage>

namespace CodificaGif {

// The GIF file of the image. With `trasparenza`, pixels whose alpha is below 128 take the
// transparent colour; the others keep their colour as it is (flatten soft edges first).
QByteArray Codifica(const QImage& immagine, bool trasparenza);

} // namespace CodificaGif
