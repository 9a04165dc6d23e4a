/*
 * Serves prepared answers by path, driven by socket signals, so the test must run its event loop
 * for a request to be answered. Each connection gathers its request, looks the path up in the
 * table, writes the answer and closes, unless the answer is to stall. The table is read when the
 * request is complete, so an answer can be replaced between requests.
 */
#include "tests/support/ServerHttpLocale.h"

#include <QHostAddress>
#include <QTcpSocket>

ServerHttpLocale::ServerHttpLocale(QObject* genitore) : QObject(genitore)
{
    connect(&server_, &QTcpServer::newConnection, this, &ServerHttpLocale::NuovoCliente);
}

bool ServerHttpLocale::Avvia()
{
    // Port 0 lets the system pick a free one, so Indirizzo() is useful only after this succeeds.
    return server_.listen(QHostAddress::LocalHost, 0);
}

QString ServerHttpLocale::Indirizzo(const QString& percorso) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(percorso);
}

void ServerHttpLocale::Imposta(const QString& percorso, const QByteArray& corpo, int stato, qsizetype ferma)
{
    risposte_.insert(percorso, {corpo, stato, ferma, {}});
}

void ServerHttpLocale::Rimanda(const QString& percorso, const QString& indirizzo)
{
    risposte_.insert(percorso, {QByteArrayLiteral("altrove"), 302, -1, indirizzo.toLatin1()});
}

void ServerHttpLocale::NuovoCliente()
{
    // One signal may stand for several waiting connections.
    while (QTcpSocket* cliente = server_.nextPendingConnection()) {
        connect(cliente, &QTcpSocket::disconnected, cliente, &QObject::deleteLater);
        connect(cliente, &QIODevice::readyRead, cliente, [this, cliente] {
            // A request may arrive in pieces; the socket's property keeps them until the blank
            // line that ends the headers.
            QByteArray richiesta = cliente->property("richiesta").toByteArray() + cliente->readAll();
            cliente->setProperty("richiesta", richiesta);
            if (!richiesta.contains("\r\n\r\n"))
                return;
            const QList<QByteArray> parti = richiesta.left(richiesta.indexOf("\r\n")).split(' ');
            const QString percorso = parti.size() > 1 ? QString::fromLatin1(parti[1]) : QString();
            richieste_ << percorso;
            const auto trovata = risposte_.constFind(percorso);
            const Risposta risposta =
                trovata != risposte_.constEnd() ? *trovata : Risposta{QByteArrayLiteral("non trovato"), 404, -1, {}};
            // Content-Length is the whole body's even when stalling: with 5000 bytes and `ferma`
            // 10, the client gets 10 and waits for 4990.
            QByteArray testata = "HTTP/1.1 " + QByteArray::number(risposta.stato) +
                                 " X\r\nContent-Length: " + QByteArray::number(risposta.corpo.size()) +
                                 (risposta.altrove.isEmpty() ? QByteArray() : "\r\nLocation: " + risposta.altrove) +
                                 "\r\nConnection: close\r\n\r\n";
            cliente->write(testata);
            if (risposta.ferma >= 0) {
                cliente->write(risposta.corpo.left(risposta.ferma));
                return;
            }
            cliente->write(risposta.corpo);
            // Closes only once the written data has gone out.
            cliente->disconnectFromHost();
        });
    }
}
