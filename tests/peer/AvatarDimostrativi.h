// The demonstration players' avatars over HTTP on 127.0.0.1: the portal's avatar address as the
// demonstration server offers it ("http://127.0.0.1:<port>/avatar/"), serving "<name>.jpg" for
// each demonstration player's avatar name. The pictures are drawn here at start, 80 x 80 JPEGs of
// a figure on a colour of the player's own; Rodolfo has an avatar name but no picture, so his seat
// shows the client's default picture.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>

class AvatarDimostrativi : public QObject
{
public:
    explicit AvatarDimostrativi(QObject* genitore = nullptr);

    bool Avvia();
    // The base address of the avatars, with its closing "/".
    QString Indirizzo() const;

    // A demonstration player's avatar name: the nick in lower case.
    static QByteArray NomeAvatar(const QByteArray& nick);

    // Serves `jpeg` as the avatar `nomeAvatar` from now on (a user's upload).
    void Conserva(const QByteArray& nomeAvatar, const QByteArray& jpeg);

private:
    void Rispondi(class QTcpSocket* cliente, const QByteArray& richiesta);

    QTcpServer server_;
    QHash<QByteArray, QByteArray> figure_; // path -> JPEG bytes
};
