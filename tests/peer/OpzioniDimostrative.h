// The demonstration server's checks of a new table's options, as the game server makes them before
// it opens a table: the three table requests (public, private, as a pair) are refused outside the
// ordinary rooms, for guests, for a kind of table the room does not hold (rated in the friendly
// room, relax in the ranking room, a stake where no pinelle are played or none where they are),
// for a rated private table, for options no window offers, and a pair request for a partner who
// is not connected; an accepted pair request opens the table with the partner seated opposite. An
// accepted public or private request is left to the tables (TavoliDimostrativi).
#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>

class SalaDimostrativa;
class TavoliDimostrativi;

namespace OpzioniDimostrative {

// The generic result codes of the refusals.
inline constexpr uint8_t NonInQuestaSala = 1;
inline constexpr uint8_t OspiteNo = 3;
inline constexpr uint8_t PrivatoNo = 1;

// Answers a table request that is refused, and an accepted pair request, through `invia`; false
// for any other message, and for an accepted public or private request.
bool Rispondi(const SalaDimostrativa& sala, TavoliDimostrativi& tavoli,
              const std::function<void(const QByteArray&)>& invia, int16_t stanza, int azione, const QByteArray& m);

} // namespace OpzioniDimostrative
