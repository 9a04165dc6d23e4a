// The demonstration server's side of the staff's commands: who logs in as staff or moderator, and
// the ban, chat-ban, kick and kind-change messages taken and written to the server's output, so
// that a staff login can try every command of the users grid's tools menu.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace Dimostrazione {

// The kind a nick logs in with: "Staff..." staff (5), "Moderatore..." moderator (4), "Ospite" a
// guest (0), anybody else a member (2).
uint8_t TipoDiAccesso(const QByteArray& nick);

// Takes a moderation message (48 to 52) and writes what it asks; false for any other action.
bool RispondiModerazione(int16_t stanza, int azione, const QByteArray& m);

} // namespace Dimostrazione
