// Closing a test server's link in order, so that the client meets the end of the stream and never a
// reset, whatever it is sending at that moment.
#pragma once

#include <QTcpSocket>

#include <sys/socket.h>

// What was written goes first, then the end of the stream; the socket stays open and goes on
// reading until the client closes its side. A socket closed while it holds unread bytes (a
// keep-alive arriving at that moment) would send a reset instead.
inline void ChiudiInOrdine(QTcpSocket* socket)
{
    while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(1000)) {
    }
    ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
}
