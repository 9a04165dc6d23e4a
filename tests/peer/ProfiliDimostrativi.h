// The demonstration server's profiles: any user of the rooms, the named people and the link's own
// user, answered when a client asks for one; the own profile takes the saved birth date, city,
// province, sex and description, kept while the server runs.
#pragma once

#include <QByteArray>

#include <functional>

class SalaDimostrativa;

namespace ProfiliDimostrativi {

// Answers a profile request (action 67) or a profile save (action 68) of this link's client
// through `invia`; false when the action is neither.
bool Rispondi(const SalaDimostrativa& sala, const std::function<void(const QByteArray&)>& invia, int azione,
              const QByteArray& m);

} // namespace ProfiliDimostrativi
