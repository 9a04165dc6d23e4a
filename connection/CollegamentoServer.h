// The one link with the game server: the socket, the framing that cuts its byte stream into whole
// messages for the dispatcher, the one-packet-in-flight handshake of the send path, the keep-alive,
// time-out and reconnection timers, and the orderly closing of the link. It is no window: what a
// lost link, a socket error or a time-out means for the user is its owner's to say (the login
// window in the program); without an owner a lost link is only closed.
#pragma once

#include "platform/ControlloSocket.h"
#include "protocol/TaglioMessaggi.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QTimer;

class CollegamentoServer : public QObject
{
    Q_OBJECT

public:
    // What the link leaves to its owner, under the names the main window has always had for it.
    class Titolare
    {
    public:
        virtual ~Titolare() = default;
        // The socket's connection attempt has succeeded.
        virtual void wskClient_Connect() = 0;
        // The server or the network ended a link that nobody here had closed.
        virtual void CollegamentoPerso() = 0;
        virtual void wskClient_Error(int32_t numero, const QString& descrizione) = 0;
        // The greeting or the login has gone unanswered for the time-out.
        virtual void tmrTimeOut_Timer() = 0;
        // A reconnection asked for while a message was read can run now.
        virtual void tmrRiconnessione_Timer() = 0;
    };

    // Registers its socket as the one the send path writes to.
    explicit CollegamentoServer(Titolare* titolare = nullptr);
    ~CollegamentoServer() override;

    // Watches the link across code that lets events run: the final shutdown may run there and
    // unload the link with its owner. Interrotta() is true once the link has gone or the final
    // shutdown has begun since the guard was made.
    class Guardia
    {
    public:
        explicit Guardia(CollegamentoServer* collegamento);
        bool Interrotta() const;

    private:
        QPointer<CollegamentoServer> collegamento_;
        bool giaInChiusura_;
    };

    ControlloSocket& wskClient() { return wskClient_; }
    // The receive framing: the bytes of the link not yet handed on as whole messages.
    Protocollo::TaglioMessaggi& Ricezione() { return ricezione_; }
    QTimer* tmrLeggi() const { return tmrLeggi_; }
    QTimer* tmrAggiornaLista() const { return tmrAggiornaLista_; }
    QTimer* tmrTimeOut() const { return tmrTimeOut_; }
    QTimer* tmrRiconnessione() const { return tmrRiconnessione_; }

    // Closes the link and waits for the socket to be closed. False when the link went, or the
    // final shutdown began, during the wait (see Guardia).
    bool ChiudiSocket();
    // Drops the bytes of a link that is closing, and with azzeraLettura the read under way too.
    void AzzeraRicezione(bool azzeraLettura);
    // The waits of the link, with events running: false when the link went or the final shutdown
    // began during the wait; the condition is then not asked again.
    [[nodiscard]] bool Attesa(const std::function<bool()>& condizione, int millisecondi);

    // The event handlers, public so that tests can drive the link tick by tick.
    void wskClient_Close();
    void wskClient_DataArrival(qint64 bytesTotal);
    void wskClient_SendProgress();
    void wskClient_SendComplete();
    void tmrLeggi_Timer();
    // The keep-alive: a hello every tick, a reconnection after four ticks without server data.
    void tmrAggiornaLista_Timer();

private:
    void SegnalaFlussoErrato(int passo, int32_t lunghezza, const QByteArray& testata);

    Titolare* titolare_;
    ControlloSocket wskClient_;
    Protocollo::TaglioMessaggi ricezione_;
    QTimer* tmrLeggi_;
    QTimer* tmrAggiornaLista_;
    QTimer* tmrTimeOut_;
    QTimer* tmrRiconnessione_;
    // The link is being closed from here: its close event is no lost link.
    bool flgChiusuraSocket_ = false;
};
