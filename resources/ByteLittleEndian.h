// Appends little-endian integers to a byte array, as the RIFF, icon and GIF formats store them.
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace ByteLittleEndian {

inline void Aggiungi16(QByteArray& b, quint16 v)
{
    char d[2];
    qToLittleEndian(v, d);
    b.append(d, 2);
}

inline void Aggiungi32(QByteArray& b, quint32 v)
{
    char d[4];
    qToLittleEndian(v, d);
    b.append(d, 4);
}

} // namespace ByteLittleEndian
