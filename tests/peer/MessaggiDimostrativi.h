// The demonstration server's writers of the fields and frames of server messages, and its readers of
// the fields of client messages. Integers travel least significant byte first.
#pragma once

#include <QByteArray>
#include <QTime>

#include <cstdint>

namespace Dimostrazione {

inline void Byte(QByteArray& dati, int valore)
{
    dati.append(static_cast<char>(valore & 0xFF));
}

inline void Int(QByteArray& dati, int valore)
{
    Byte(dati, valore);
    Byte(dati, valore >> 8);
}

inline void Long(QByteArray& dati, int32_t valore)
{
    Int(dati, valore & 0xFFFF);
    Int(dati, (valore >> 16) & 0xFFFF);
}

inline void Stringa(QByteArray& dati, const QByteArray& testo)
{
    dati.append(testo);
    dati.append('\0');
}

// A whole server message: length, an unused byte, the server clock's minutes and hours, the table
// id (0 for the lobby), the type, then the payload.
inline QByteArray Messaggio(int16_t tipo, const QByteArray& payload = {}, int32_t idTavolo = 0)
{
    QByteArray m;
    Long(m, static_cast<int32_t>(13 + payload.size()));
    const QTime ora = QTime::currentTime();
    Byte(m, 0);
    Byte(m, ora.minute());
    Byte(m, ora.hour());
    Long(m, idTavolo);
    Int(m, tipo);
    return m + payload;
}

// The answer to a request that has no message of its own: the action answered and a result code.
inline QByteArray Esito(int16_t azione, uint8_t codice)
{
    QByteArray p;
    Int(p, azione);
    Byte(p, codice);
    return Messaggio(static_cast<int16_t>(0xF000), p);
}

// Fields of a client message at their offsets; 0 past its end.
inline int LeggiByte(const QByteArray& m, qsizetype da)
{
    return da < m.size() ? static_cast<uint8_t>(m[da]) : 0;
}

inline int LeggiInt(const QByteArray& m, qsizetype da)
{
    return static_cast<int16_t>(LeggiByte(m, da) | LeggiByte(m, da + 1) << 8);
}

inline int32_t LeggiLong(const QByteArray& m, qsizetype da)
{
    return static_cast<int32_t>(static_cast<uint32_t>(LeggiInt(m, da) & 0xFFFF) |
                                static_cast<uint32_t>(LeggiInt(m, da + 2) & 0xFFFF) << 16);
}

// The text at `da` up to its 0 byte; `da` then stands behind it.
inline QByteArray Testo(const QByteArray& m, qsizetype& da)
{
    const qsizetype fine = m.indexOf('\0', da);
    if (fine < 0) {
        da = m.size();
        return {};
    }
    const QByteArray t = m.mid(da, fine - da);
    da = fine + 1;
    return t;
}

} // namespace Dimostrazione
