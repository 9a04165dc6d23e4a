/*
 * Checks an uploaded picture, stores it under the user's avatar name when it passes, and answers
 * with one byte. The checks run from cheap to costly: byte count, then dimensions, then a full
 * decoding. A missing store or an empty nick also leads to a refusal, which is still answered.
 */
#include "tests/peer/CaricamentoAvatarDimostrativo.h"

#include "tests/peer/AvatarDimostrativi.h"
#include "tests/peer/MessaggiDimostrativi.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdio>

namespace CaricamentoAvatarDimostrativo {

namespace {

bool Accettabile(const QByteArray& jpeg)
{
    if (jpeg.isEmpty() || jpeg.size() > ByteMassimi)
        return false;
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lettore(&buffer, "jpeg");
    const QSize dimensione = lettore.size();
    if (!dimensione.isValid() || dimensione.width() > 80 || dimensione.height() > 80)
        return false;
    return !lettore.read().isNull();
}

} // namespace

bool Rispondi(AvatarDimostrativi* avatar, const QByteArray& nick, const std::function<void(const QByteArray&)>& invia,
              int azione, const QByteArray& m)
{
    constexpr int InviaAvatar = 30;
    constexpr int16_t EsitoAvatar = 62;
    if (azione != InviaAvatar)
        return false;
    // A message of 8 bytes or fewer gives an empty picture, which Accettabile refuses.
    const QByteArray jpeg = m.mid(8);
    const bool preso = avatar && !nick.isEmpty() && Accettabile(jpeg);
    // Stored before the answer goes out, so a client that asks for its picture on receiving a 0
    // gets the new one.
    if (preso)
        avatar->Conserva(AvatarDimostrativi::NomeAvatar(nick), jpeg);
    std::printf("Avatar di %s: %lld byte, %s\n", nick.constData(), static_cast<long long>(jpeg.size()),
                preso ? "preso" : "rifiutato");
    std::fflush(stdout);
    QByteArray p;
    Dimostrazione::Byte(p, preso ? 0 : 1);
    invia(Dimostrazione::Messaggio(EsitoAvatar, p));
    return true;
}

} // namespace CaricamentoAvatarDimostrativo
