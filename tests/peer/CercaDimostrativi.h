// The demonstration server's answers about where a user is: the search for a nick (the room and
// the table where the user sits, or the generic result "not connected" for a nick nobody on the
// server has) and the list of a user's tables with the user's avatar name, which the lobby's
// selected-user panel shows.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>

class SalaDimostrativa;
class TavoliDimostrativi;

namespace CercaDimostrativi {

// The result code of a search for a nick that is not connected.
inline constexpr uint8_t NonConnesso = 1;

// Answers a user search (action 87) or a request for a user's tables (action 46) of this link's
// client through `invia`; false when the action is neither.
bool Rispondi(const SalaDimostrativa& sala, const TavoliDimostrativi& tavoli,
              const std::function<void(const QByteArray&)>& invia, int azione, const QByteArray& m);

} // namespace CercaDimostrativi
