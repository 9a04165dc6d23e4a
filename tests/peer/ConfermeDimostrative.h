// The demonstration server's side of the answers that the client's question window sends and that
// the server takes without a reply: a table chat reported, a pair request withdrawn, a team
// invitation answered and a tournament phase confirmed or declined. Nobody here invites, pairs or
// runs tournaments, so each is only written on the server's console, as a player trying the
// questions can see that it arrived.
#pragma once

#include <QByteArray>

namespace ConfermeDimostrative {

// Takes the message when its action is one of those; false otherwise.
bool Rispondi(int azione, const QByteArray& m);

} // namespace ConfermeDimostrative
