// A small HTTP server on 127.0.0.1 for the download tests: each path answers with the status and
// body the test gives, whole or stalled after some bytes; every request's path is recorded.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

class ServerHttpLocale : public QObject
{
    Q_OBJECT

public:
    explicit ServerHttpLocale(QObject* genitore = nullptr);

    bool Avvia();
    // The address of a path on this server ("/a.exe" -> "http://127.0.0.1:port/a.exe").
    QString Indirizzo(const QString& percorso) const;

    // What a path answers: status 200 with the body, or another status with a short body. With
    // `ferma` from 0 on, only that many bytes of the body are sent and the link then stays silent.
    void Imposta(const QString& percorso, const QByteArray& corpo, int stato = 200, qsizetype ferma = -1);
    // Paths not set answer 404.
    // The path answers 302 with `indirizzo` as its new place.
    void Rimanda(const QString& percorso, const QString& indirizzo);

    QStringList Richieste() const { return richieste_; }

private:
    struct Risposta
    {
        QByteArray corpo;
        int stato = 200;
        qsizetype ferma = -1;
        QByteArray altrove;
    };
    void NuovoCliente();

    QTcpServer server_;
    QHash<QString, Risposta> risposte_;
    QStringList richieste_;
};
