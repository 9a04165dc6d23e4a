// The demonstration server's side of the avatar upload: the user's picture (message 30) is taken
// when it is a JPEG of at most 80 x 80 pixels, kept while the server runs and served from then on
// at the user's avatar address (AvatarDimostrativi, "<nick in lower case>.jpg"); the answer (type
// 62) says 0 when it was taken, 1 when it was not.
#pragma once

#include <QByteArray>

#include <functional>

class AvatarDimostrativi;

namespace CaricamentoAvatarDimostrativo {

// The largest picture the server takes, in bytes.
inline constexpr qsizetype ByteMassimi = 64 * 1024;

// Answers message 30 of the logged-in user `nick`; false for any other message.
bool Rispondi(AvatarDimostrativi* avatar, const QByteArray& nick, const std::function<void(const QByteArray&)>& invia,
              int azione, const QByteArray& m);

} // namespace CaricamentoAvatarDimostrativo
