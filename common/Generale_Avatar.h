// Where the avatar pictures are: those downloaded for users, and the user's own, in the avatar
// cache under the user's cache folder, which the program may write; the default picture among the
// program folder's read-only resources, which it never writes. Every read, write and clean-up of
// avatar files takes its path from here.
#pragma once

#include <QString>

namespace Generale {

// The avatar cache, "$XDG_CACHE_HOME/Tessimora/immagini/avatar/" with its closing separator,
// created when it does not exist yet.
QString CartellaAvatar();

// The file of the avatar picture `nome` (a name such as "<sha-1>.jpg"): "default.jpg", in any
// letter case, is the program folder's default picture "\immagini\avatar\default.jpg"; any other
// name is a file of the avatar cache (of a name with folders, its last part).
QString FileAvatar(const QString& nome);

// The name of the avatar picture of `nick`: the SHA-1 of the lower-cased nick, 40 hexadecimal
// digits, followed by ".jpg".
QString NomeFileAvatar(const QString& nick);

// The default picture's name, which no clean-up of the cache removes.
inline constexpr char AvatarPredefinito[] = "default.jpg";

} // namespace Generale
