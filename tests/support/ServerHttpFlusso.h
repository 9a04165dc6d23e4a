// The streaming HTTP server of the tests (tests/support/ServerHttpFlusso.py) on 127.0.0.1, in a
// process of its own: it makes each body as it sends it, so a body of a gigabyte costs neither it
// nor the test any memory, and it tells how much of each body went out before the client hung up.
// Started when made, stopped by its process id when destroyed.
#pragma once

#include <QProcess>
#include <QString>

#include <optional>

class ServerHttpFlusso
{
public:
    // How a body's end is told: by its Content-Length, by the chunked coding's last chunk, or only
    // by the server closing the connection.
    enum class Forma { Lunghezza, Chunked, Chiusura };

    // What went out of one answer: the bytes of the body the system took from the server, and
    // whether it got to send all of them before the client closed the connection.
    struct Invio
    {
        qint64 inviati = 0;
        bool completo = false;
    };

    ServerHttpFlusso();
    ~ServerHttpFlusso();
    ServerHttpFlusso(const ServerHttpFlusso&) = delete;
    ServerHttpFlusso& operator=(const ServerHttpFlusso&) = delete;

    bool Avviato() const { return porta_ != 0; }
    // Why the server did not start.
    QString Errore() const { return errore_; }

    // The address of a body of `byte` bytes of "x" in the given form, answered with `stato`.
    QString Indirizzo(qint64 byte, Forma forma, int stato = 200) const;

    // The next answer the server has finished, in the order they finished; none within `attesa`
    // milliseconds. It blocks without running the event loop.
    std::optional<Invio> ProssimoInvio(int attesa = 10000);

private:
    QProcess processo_;
    quint16 porta_ = 0;
    QString errore_;
};
