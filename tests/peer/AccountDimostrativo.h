// The demonstration server's answers to the user's own account requests from the tools and messages
// menus: a password change (accepted, unless the new password is "rifiutata"), the avatar's
// deletion, and the switch of the internal messages, each answered as the portal does.
#pragma once

#include <QByteArray>

#include <functional>

namespace AccountDimostrativo {

// Answers the message through `invia` when its action is one of those; false otherwise.
bool Rispondi(int azione, const QByteArray& m, const std::function<void(const QByteArray&)>& invia);

} // namespace AccountDimostrativo
