// The catalogue of client messages: for every action code, the fields its packet carries and
// the parameters that fill them, and the condition under which it is built at all.
#pragma once

#include "common/Generale_Invio.h"

#include <QVariantList>

#include <cstdint>

namespace Protocollo {

// Lays the message out in the out buffer. False when the action has no layout or its condition
// does not hold, and when a login is already pending or active: nothing is built then. A value that
// cannot be written, or a missing parameter, throws.
bool CostruisciMessaggio(int16_t stanza, Generale::AzioneClient azione, const QVariantList& parametri);

// Whether the action code has a layout.
bool HaLayout(Generale::AzioneClient azione);

} // namespace Protocollo
