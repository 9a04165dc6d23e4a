// The yardstick of the start-up benchmark: a bare Qt Widgets program that shows one window, opens a
// TCP socket to the address and port it is given and writes its first bytes there once, as a
// client of a game server would. It ends when the server closes the link (or it is ended).
#include <QApplication>
#include <QByteArray>
#include <QTcpSocket>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList argomenti = QApplication::arguments();
    if (argomenti.size() < 3)
        return 2;
    QWidget finestra;
    finestra.resize(300, 200);
    finestra.show();
    QTcpSocket socket;
    QObject::connect(&socket, &QTcpSocket::connected, &socket, [&socket] {
        socket.write(QByteArray::fromHex("080000000100"
                                         "0f27"));
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &app, &QCoreApplication::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &app, &QCoreApplication::quit);
    socket.connectToHost(argomenti.at(1), static_cast<quint16>(argomenti.at(2).toUInt()));
    return QApplication::exec();
}
