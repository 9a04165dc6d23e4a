#include "common/Generale_Avatar.h"

#include "common/Generale.h"
#include "platform/Percorsi.h"

#include <QDir>
#include <QFileInfo>

namespace Generale {

QString CartellaAvatar()
{
    const QString cartella = Percorsi::CartellaCache() + QStringLiteral("/immagini/avatar/");
    QDir().mkpath(cartella);
    return cartella;
}

QString FileAvatar(const QString& nome)
{
    if (nome.compare(QLatin1String(AvatarPredefinito), Qt::CaseInsensitive) == 0)
        return Percorsi::Risolvi(Percorsi::CartellaProgramma() + QStringLiteral("\\immagini\\avatar\\default.jpg"));
    // Only a file of the cache: a name that carries folders with it never reaches outside.
    return CartellaAvatar() + QFileInfo(nome).fileName();
}

QString NomeFileAvatar(const QString& nick)
{
    return CalcolaSHA1(nick.toLower()).trimmed() + QStringLiteral(".jpg");
}

} // namespace Generale
