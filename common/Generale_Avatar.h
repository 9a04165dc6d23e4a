// Where the avatar pictures are: those downloaded for users, and the user's own, in the avatar
// cache under the user's cache folder, which the program may write; the default picture among the
// program folder's read-only resources, which it never writes. Every read, write and clean-up of
// avatar files takes its path from here.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

class DownloadAsincrono;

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

// A seated player's avatar, named by the server, becomes a file name and an address: only a name
// of ASCII letters, digits, "_", "-" and "." (not first, never two in a row), at most
// LunghezzaMassimaNomeAvatar characters, is used for either.
inline constexpr int LunghezzaMassimaNomeAvatar = 64;
bool NomeAvatarValido(const QString& nomeAvatar);

// The cache file of a player's avatar, `nomeAvatar` + ".jpg" in the avatar cache; none when the
// name is not valid or the path would not stay a file of the cache (a link leading out of it).
std::optional<QString> FileAvatarGiocatore(const QString& nomeAvatar);

// The address a player's avatar is downloaded from: `base` followed by `nomeAvatar` + ".jpg" as
// one percent-encoded path segment; empty when the name is not valid.
QString IndirizzoAvatar(const QString& base, const QString& nomeAvatar);

// Deletes the cache file of a player's avatar; only a file that FileAvatarGiocatore gives is ever
// deleted. True when it is gone.
bool CancellaAvatarGiocatore(const QString& nomeAvatar);

// Avatar pictures are 80 x 80; what is read of one is its top-left 80 x 80 part. A picture is at
// most ByteMassimiAvatar bytes, and one that says it is wider or higher than LatoMassimoAvatar
// pixels is refused before it is decoded, so a small file never makes a huge image.
inline constexpr int LatoAvatar = 80;
inline constexpr int64_t ByteMassimiAvatar = 256 * 1024;
inline constexpr int LatoMassimoAvatar = 2048;
// A download of an avatar picture takes at most TempoMassimoDownloadAvatar milliseconds in all
// and InattivitaMassimaDownloadAvatar without a byte arriving, stops past ByteMassimiAvatar bytes
// and follows redirects only within the avatar site. PreparaDownloadAvatar gives a download those
// caps; every avatar download of the program goes through it.
inline constexpr int TempoMassimoDownloadAvatar = 20000;
inline constexpr int InattivitaMassimaDownloadAvatar = 10000;
void PreparaDownloadAvatar(DownloadAsincrono& download);
// The picture in the bytes, or a null image when they are not a picture within those bounds.
QImage LeggiAvatar(const QByteArray& dati);
// The same from a file; a file larger than ByteMassimiAvatar is not read.
QImage LeggiFileAvatar(const QString& percorso);

// A picture read as LeggiAvatar and LeggiFileAvatar read it, with the fingerprint of its content:
// the SHA-256 of the bytes it was decoded from. Each window decodes its pictures afresh; the same
// picture read again, by any window, has the same fingerprint, so what was drawn from it before
// is found again by it. An empty fingerprint goes with a null picture.
struct AvatarLetto
{
    QImage immagine;
    QByteArray impronta;
};
AvatarLetto LeggiAvatarConImpronta(const QByteArray& dati);
AvatarLetto LeggiFileAvatarConImpronta(const QString& percorso);
// A picture that comes without its bytes (one decoded at start-up) with the fingerprint of its
// pixels.
AvatarLetto AvatarConImpronta(const QImage& immagine);

} // namespace Generale
