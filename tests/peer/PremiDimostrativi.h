// The demonstration server's prize shop: a list of prizes with their prices, and purchases that
// lower the buyer's balance of prize points (the fiorini), which every user starts with and which
// is kept, by nick, while the server runs. A purchase the balance does not cover, or of a prize
// that is not on the list, is refused with a generic result.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>

namespace PremiDimostrativi {

// The balance every user starts with.
inline constexpr int32_t SaldoIniziale = 120;
// The generic results of a refused purchase.
inline constexpr uint8_t SaldoInsufficiente = 1;
inline constexpr uint8_t PremioSconosciuto = 2;

// A user's balance now.
int32_t Saldo(const QByteArray& nick);

// Answers the prize list and a purchase of the user `nick` through `invia`; false for any other
// message.
bool Rispondi(const QByteArray& nick, const std::function<void(const QByteArray&)>& invia, int azione,
              const QByteArray& m);

} // namespace PremiDimostrativi
