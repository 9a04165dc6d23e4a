/*
 * Runs a small HTTP server on the loopback address whose pictures live in a hash keyed by request
 * path. The constructor draws and stores them, Conserva adds or replaces one, and Rispondi looks
 * up the path of a request. Avvia must succeed before Indirizzo is used, as the port is known only
 * once the server listens. Each socket gathers its own request until the headers are complete,
 * gets one answer and is closed.
 */
#include "tests/peer/AvatarDimostrativi.h"

#include <QBuffer>
#include <QColor>
#include <QHostAddress>
#include <QImage>
#include <QPainter>
#include <QTcpSocket>

namespace {

// Who has a picture, on which colour.
struct Figura
{
    const char* nick;
    QRgb colore;
};
constexpr Figura Figure[] = {
    {"Margherita", 0xC0392B}, {"Tancredi", 0x2471A3},    {"Baldassarre", 0x7D3C98}, {"Gualtiero", 0x1E8449},
    {"Clotilde", 0xD68910},   {"Ermenegilda", 0x148F77}, {"Corrado", 0x884EA0},     {"Filomena", 0xCB4335},
};

// A head and shoulders, lighter than the ground, in a thin dark border.
QByteArray Disegna(QRgb colore)
{
    QImage immagine(80, 80, QImage::Format_RGB32);
    const QColor sfondo = QColor::fromRgb(colore);
    immagine.fill(sfondo);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(sfondo.lighter(170));
    pittore.drawEllipse(QRectF(27, 14, 26, 28));
    // The ellipse reaches down to 46 + 50 = 96, past the 80 pixel edge, so only its upper part
    // shows, as shoulders.
    pittore.drawEllipse(QRectF(12, 46, 56, 50));
    pittore.setBrush(Qt::NoBrush);
    // A pen 3 wide centred 1.5 inside the edge covers the outermost 3 pixels on each side.
    pittore.setPen(QPen(sfondo.darker(160), 3));
    pittore.drawRect(QRectF(1.5, 1.5, 77, 77));
    pittore.end();
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, "JPG", 90);
    return dati;
}

// A request larger than this is no request of a client's.
constexpr qsizetype RichiestaMassima = 8 * 1024;

} // namespace

AvatarDimostrativi::AvatarDimostrativi(QObject* genitore) : QObject(genitore)
{
    for (const Figura& f : Figure)
        figure_.insert("/avatar/" + NomeAvatar(f.nick) + ".jpg", Disegna(f.colore));
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so all of them are taken here.
        while (QTcpSocket* cliente = server_.nextPendingConnection()) {
            connect(cliente, &QTcpSocket::disconnected, cliente, &QObject::deleteLater);
            connect(cliente, &QIODevice::readyRead, cliente, [this, cliente] {
                // A request may arrive in pieces: what came earlier is kept in the socket's
                // property and joined to the new bytes.
                QByteArray richiesta = cliente->property("richiesta").toByteArray() + cliente->readAll();
                if (richiesta.size() > RichiestaMassima) {
                    cliente->abort();
                    return;
                }
                cliente->setProperty("richiesta", richiesta);
                if (richiesta.contains("\r\n\r\n"))
                    Rispondi(cliente, richiesta);
            });
        }
    });
}

bool AvatarDimostrativi::Avvia()
{
    // Port 0 lets the system choose a free port.
    return server_.listen(QHostAddress::LocalHost, 0);
}

QString AvatarDimostrativi::Indirizzo() const
{
    return QStringLiteral("http://127.0.0.1:%1/avatar/").arg(server_.serverPort());
}

QByteArray AvatarDimostrativi::NomeAvatar(const QByteArray& nick)
{
    return nick.toLower();
}

void AvatarDimostrativi::Conserva(const QByteArray& nomeAvatar, const QByteArray& jpeg)
{
    figure_.insert("/avatar/" + nomeAvatar + ".jpg", jpeg);
}

void AvatarDimostrativi::Rispondi(QTcpSocket* cliente, const QByteArray& richiesta)
{
    const QList<QByteArray> parti = richiesta.left(richiesta.indexOf("\r\n")).split(' ');
    // The size test protects `parti[1]` from a malformed first line; any method other than GET
    // ends as a 404.
    const bool get = parti.size() > 1 && parti[0] == "GET";
    const auto figura = get ? figure_.constFind(parti[1]) : figure_.constEnd();
    const bool trovata = figura != figure_.constEnd();
    const QByteArray corpo = trovata ? *figura : QByteArrayLiteral("non trovato");
    cliente->write((trovata ? "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg"
                            : "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain") +
                   QByteArray("\r\nContent-Length: ") + QByteArray::number(corpo.size()) +
                   "\r\nConnection: close\r\n\r\n" + corpo);
    // This closes the link only after the bytes just written have gone out.
    cliente->disconnectFromHost();
}
