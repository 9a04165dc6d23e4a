// The one way to send a message to the game server: a room, an action code and the ordered
// values of its fields. The protocol folder registers the builder that lays the message out and
// sends it; every window, at any level, calls CreaPac.
#pragma once

#include <QVariantList>

#include <cstdint>
#include <functional>

namespace Generale {

using CostruttorePacchetti = std::function<void(int16_t stanza, int16_t azione, const QVariantList& parametri)>;

// Hands the message to the registered builder; with none registered yet, logs it and sends nothing.
void CreaPac(int16_t stanza, int16_t azione, const QVariantList& parametri = {});

// Registers the builder (an empty function removes it).
void RegistraCostruttorePacchetti(CostruttorePacchetti costruttore);

} // namespace Generale
