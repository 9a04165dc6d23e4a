// The error that the library's classes raise to their owner instead of a result: a local file
// that cannot be used, a collection asked for an entry it does not hold. Numbers are those of the
// run time that hosts test.
#pragma once

#include <QString>

#include <cstdint>
#include <exception>

namespace ErroriPortolano {
inline constexpr int32_t ChiamataNonValida = 5;     // no entry under that key
inline constexpr int32_t IndiceFuoriIntervallo = 9; // no entry at that position
inline constexpr int32_t FileNonTrovato = 53;       // local file missing
inline constexpr int32_t ErroreAccessoFile = 75;    // local file not readable or writable
inline constexpr int32_t ChiaveGiaPresente = 457;   // a collection already holds that key
} // namespace ErroriPortolano

class ErrorePortolano : public std::exception
{
public:
    ErrorePortolano(int32_t numero, QString descrizione)
        : Numero(numero), Descrizione(std::move(descrizione)), testo_(Descrizione.toUtf8())
    {
    }

    int32_t Numero;
    QString Descrizione;

    const char* what() const noexcept override { return testo_.constData(); }

private:
    QByteArray testo_;
};
