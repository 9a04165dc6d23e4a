// The owner of the link's socket until the main window holds it: it gives the send path its
// socket and turns the socket's send events into the one-packet-in-flight handshake.
#pragma once

#include "platform/ControlloSocket.h"

#include <QObject>
#include <QTime>

class Collegamento : public QObject
{
    Q_OBJECT

public:
    explicit Collegamento(QObject* genitore = nullptr);
    ~Collegamento() override;

    ControlloSocket wskClient;
    // The time of day of the last completed send.
    QTime OraUltimoInvio;

    // A send is under way: the busy flag stays set.
    void wskClient_SendProgress();
    // The send is complete: the next waiting message, if any, goes out.
    void wskClient_SendComplete();
};
