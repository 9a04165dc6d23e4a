/*
 * Names, locates, limits and decodes avatar pictures. A name sent by the server passes
 * NomeAvatarValido before it becomes a cache path or a download address, and deletion goes through
 * that same path check. Bytes and files both end in Leggi, which looks at the declared size before
 * decoding. The variants with a fingerprint add a hash by which a caller can recognise the same
 * picture again.
 */
#include "common/Generale_Avatar.h"

#include "common/Generale.h"
#include "platform/DownloadAsincrono.h"
#include "platform/Percorsi.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

#include <algorithm>

namespace Generale {

QString CartellaAvatar()
{
    const QString cartella = Percorsi::CartellaCache() + QStringLiteral("/immagini/avatar/");
    // The result is ignored, so the returned path may not exist if the folder could not be made;
    // FileAvatarGiocatore notices this by its empty canonical path.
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
    // Lower-casing first makes "Anna" and "ANNA" share one file.
    return CalcolaSHA1(nick.toLower()).trimmed() + QStringLiteral(".jpg");
}

bool NomeAvatarValido(const QString& nomeAvatar)
{
    // The empty test must come before front(), which may not be called on an empty string.
    if (nomeAvatar.isEmpty() || nomeAvatar.size() > LunghezzaMassimaNomeAvatar || nomeAvatar.front() == u'.')
        return false;
    QChar prima;
    for (const QChar c : nomeAvatar) {
        const char16_t u = c.unicode();
        const bool ammesso = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
                             u == u'_' || u == u'-' || u == u'.';
        // prima starts as a null character, so the first round can't match a dot. "a.b" passes,
        // "a..b" fails at its second dot.
        if (!ammesso || (u == u'.' && prima == u'.'))
            return false;
        prima = c;
    }
    return true;
}

std::optional<QString> FileAvatarGiocatore(const QString& nomeAvatar)
{
    if (!NomeAvatarValido(nomeAvatar))
        return std::nullopt;
    // Resolves links in the folder's own path, so the comparison below is between two real paths;
    // it is empty when the folder doesn't exist.
    const QString cartella = QFileInfo(CartellaAvatar()).canonicalFilePath();
    if (cartella.isEmpty())
        return std::nullopt;
    const QFileInfo file(cartella + u'/' + nomeAvatar + QStringLiteral(".jpg"));
    // The name holds no separator, so the file's folder is the cache; a file that is there must be
    // the cache's own too, not a link to somewhere else.
    if (QFileInfo(file.absolutePath()).canonicalFilePath() != cartella)
        return std::nullopt;
    // The link test stands apart because exists() follows links: a link to a missing target counts
    // as not existing and would otherwise pass.
    if (file.isSymLink() || (file.exists() && !file.isFile()))
        return std::nullopt;
    return file.absoluteFilePath();
}

QString IndirizzoAvatar(const QString& base, const QString& nomeAvatar)
{
    if (!NomeAvatarValido(nomeAvatar))
        return {};
    // Nothing is put between the two parts, so base must bring its own closing separator.
    return base + QString::fromLatin1(QUrl::toPercentEncoding(nomeAvatar + QStringLiteral(".jpg")));
}

bool CancellaAvatarGiocatore(const QString& nomeAvatar)
{
    const std::optional<QString> file = FileAvatarGiocatore(nomeAvatar);
    if (!file)
        return false;
    // A file that was not there counts as gone; false means a refused name or path, or a failed
    // removal.
    return !QFileInfo::exists(*file) || QFile::remove(*file);
}

namespace {

QImage Leggi(QIODevice* dispositivo)
{
    QImageReader lettore(dispositivo);
    const QSize dimensione = lettore.size();
    // A side of 2048 passes and 2049 is refused. A format that can't tell its size before decoding
    // gives an invalid size and is refused too.
    if (!dimensione.isValid() || dimensione.isEmpty() || dimensione.width() > LatoMassimoAvatar ||
        dimensione.height() > LatoMassimoAvatar)
        return {};
    // Only the top-left part is drawn: a decoder that can skip the rest does.
    lettore.setClipRect(
        QRect(0, 0, std::min(dimensione.width(), LatoAvatar), std::min(dimensione.height(), LatoAvatar)));
    return lettore.read();
}

} // namespace

void PreparaDownloadAvatar(DownloadAsincrono& download)
{
    download.ImpostaLimiti(ByteMassimiAvatar, TempoMassimoDownloadAvatar, InattivitaMassimaDownloadAvatar);
    download.SoloStessoSito(true);
}

QImage LeggiAvatar(const QByteArray& dati)
{
    if (dati.isEmpty() || dati.size() > ByteMassimiAvatar)
        return {};
    QBuffer buffer;
    buffer.setData(dati);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return Leggi(&buffer);
}

QImage LeggiFileAvatar(const QString& percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly) || file.size() > ByteMassimiAvatar)
        return {};
    return Leggi(&file);
}

AvatarLetto LeggiAvatarConImpronta(const QByteArray& dati)
{
    AvatarLetto letto{LeggiAvatar(dati), {}};
    // A picture that failed to decode keeps an empty fingerprint, so two broken files never look
    // like the same picture.
    if (!letto.immagine.isNull())
        letto.impronta = QCryptographicHash::hash(dati, QCryptographicHash::Sha256);
    return letto;
}

AvatarLetto LeggiFileAvatarConImpronta(const QString& percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly) || file.size() > ByteMassimiAvatar)
        return {};
    // Asks for one byte over the limit: a file that grew after the size check then arrives as
    // 262145 bytes and is refused by LeggiAvatar, instead of being cut to the limit and decoded.
    return LeggiAvatarConImpronta(file.read(ByteMassimiAvatar + 1));
}

// Hashes pixels rather than file bytes, so its result doesn't match the fingerprint
// LeggiAvatarConImpronta gives for the same picture.
AvatarLetto AvatarConImpronta(const QImage& immagine)
{
    if (immagine.isNull())
        return {};
    QCryptographicHash impronta(QCryptographicHash::Sha256);
    // Hashed before the pixels so that a 40 x 20 and a 20 x 40 picture with equal pixel bytes
    // still differ.
    const int dati[] = {immagine.width(), immagine.height(), static_cast<int>(immagine.format())};
    impronta.addData(QByteArrayView(reinterpret_cast<const char*>(dati), sizeof dati));
    // Line by line: what pads a line out is no part of the picture.
    const qsizetype riga = (qsizetype(immagine.width()) * immagine.depth() + 7) / 8;
    // A line of 10 one-bit pixels gives riga (10 + 7) / 8 = 2, while the image stores 4 bytes for
    // it; the other 2 may hold anything and would make equal pictures differ.
    for (int y = 0; y < immagine.height(); ++y)
        impronta.addData(QByteArrayView(reinterpret_cast<const char*>(immagine.constScanLine(y)), riga));
    return {immagine, impronta.result()};
}

} // namespace Generale
