/*
 * Drives a ControlloSocket against a scripted server on the loopback address and checks what it
 * reports. Registro turns each signal into a line of text; the tests run the event loop through
 * Eventi until the expected line is there, then compare it with State() and with the order of the
 * record. The states seen are 0 before connecting and after Close, 7 when connected, 8 after the
 * server has closed and 9 after an error. The last test needs no socket: it checks the table that
 * turns Qt's failures into Winsock numbers.
 */
#include "platform/ControlloSocket.h"

#include "platform/Errore.h"
#include "platform/Eventi.h"
#include "tests/peer/ServerScriptato.h"
#include "tests/support/ErroriAttesi.h"

#include <QTcpServer>

#include <algorithm>
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// Every event of the control, in the order they came.
struct Registro
{
    // The connections capture this and have no context object to end them, so a Registro must stay
    // at the same address while the socket can still emit.
    explicit Registro(ControlloSocket& s)
    {
        QObject::connect(&s, &ControlloSocket::Connesso, [this] { eventi.push_back("Connesso"); });
        QObject::connect(&s, &ControlloSocket::Chiuso, [this] { eventi.push_back("Chiuso"); });
        // The count is part of the text, so waiting for "DataArrival 5" is met only by an event
        // that carries exactly 5.
        QObject::connect(&s, &ControlloSocket::DataArrival,
                         [this](qint64 n) { eventi.push_back("DataArrival " + std::to_string(n)); });
        // The figures are kept apart in progressi, so that the event's text is the same whatever
        // the amounts and can be counted.
        QObject::connect(&s, &ControlloSocket::SendProgress, [this](qint64 inviati, qint64 mancanti) {
            eventi.push_back("SendProgress");
            progressi.push_back({inviati, mancanti});
        });
        QObject::connect(&s, &ControlloSocket::SendComplete, [this] { eventi.push_back("SendComplete"); });
        QObject::connect(&s, &ControlloSocket::Error, [this](int32_t numero, const QString& descrizione) {
            eventi.push_back("Error " + std::to_string(numero));
            ultimaDescrizione = descrizione;
        });
    }

    // The whole text is compared: "Error" alone does not count an "Error 10061".
    int Quanti(const std::string& evento) const
    {
        return static_cast<int>(std::count(eventi.begin(), eventi.end(), evento));
    }
    // The search covers the whole record, so an event that came before the call satisfies it at
    // once. To wait for a second one, compare Quanti with 2, as the reconnection test does.
    bool Attendi(const std::string& evento, int millisecondi = 5000) const
    {
        return Eventi::AttendiFinche([&] { return Quanti(evento) > 0; }, millisecondi);
    }

    std::vector<std::string> eventi;
    std::vector<std::pair<qint64, qint64>> progressi;
    QString ultimaDescrizione;
};

class ControlloSocketTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
    // listening server.
    void SetUp() override { ASSERT_TRUE(server.Avvia()); }

    // Waits for both ends: "Connesso" speaks for the client only, and the tests go on to act on
    // the connection from the server's side.
    void Collega()
    {
        socket.Connect(QStringLiteral("127.0.0.1"), server.Porta());
        ASSERT_TRUE(registro.Attendi("Connesso"));
        ASSERT_TRUE(server.AttendiCliente());
    }

    ServerScriptato server;
    ControlloSocket socket;
    // Declared after socket because its initialiser connects to it, and members are built in the
    // order of their declaration.
    Registro registro{socket};
};

TEST_F(ControlloSocketTest, ConnectsAndReportsConnectedStateSeven)
{
    EXPECT_EQ(socket.State(), 0);
    socket.Connect(QStringLiteral("127.0.0.1"), server.Porta());
    // Connect returns before the link is up; state 7 comes only once the event loop has run.
    EXPECT_NE(socket.State(), 7);
    ASSERT_TRUE(registro.Attendi("Connesso"));
    EXPECT_EQ(socket.State(), 7);
    socket.Close();
    EXPECT_EQ(socket.State(), 0);
    // Closing is the client's own act: no event for it.
    Eventi::Attendi(50);
    EXPECT_EQ(registro.Quanti("Chiuso"), 0);
}

TEST_F(ControlloSocketTest, PeekLeavesTheBytesAndGetDataTakesThem)
{
    Collega();
    server.Invia(QByteArray::fromHex("0102030405"));
    // The five bytes may come in more than one piece, so the test waits for the full count before
    // it peeks.
    ASSERT_TRUE(Eventi::AttendiFinche([&] { return socket.BytesReceived() == 5; }, 5000));
    ASSERT_TRUE(registro.Attendi("DataArrival 5"));
    EXPECT_EQ(socket.PeekData(3), QByteArray::fromHex("010203"));
    EXPECT_EQ(socket.BytesReceived(), 5);
    // Asking for more than is there is no error: 13 are asked for and the 5 present are returned.
    EXPECT_EQ(socket.PeekData(13), QByteArray::fromHex("0102030405"));
    // Taking 2 of the 5 leaves 3, and GetData without an argument then takes all that remain.
    EXPECT_EQ(socket.GetData(2), QByteArray::fromHex("0102"));
    EXPECT_EQ(socket.BytesReceived(), 3);
    EXPECT_EQ(socket.GetData(), QByteArray::fromHex("030405"));
    EXPECT_EQ(socket.BytesReceived(), 0);
}

TEST_F(ControlloSocketTest, EachSendCompletesOnceInOrder)
{
    Collega();
    // Both messages are handed over without a return to the event loop, so the second is queued
    // before any completion of the first has been waited for. Together they make the 16 bytes the
    // server waits for.
    socket.SendData(QByteArray::fromHex("0800000001000F27"));
    socket.SendData(QByteArray::fromHex("0800000001005500"));
    ASSERT_TRUE(server.AttendiByte(16));
    ASSERT_TRUE(Eventi::AttendiFinche([&] { return registro.Quanti("SendComplete") == 2; }, 5000));
    EXPECT_EQ(server.Ricevuti(), QByteArray::fromHex("0800000001000F27 0800000001005500"));
    // Two completions have already been counted; this pause gives a surplus third one time to show
    // itself.
    Eventi::Attendi(50);
    EXPECT_EQ(registro.Quanti("SendComplete"), 2);
    // A progress event never follows the completion of the same send.
    EXPECT_EQ(registro.eventi.back(), "SendComplete");
}

TEST_F(ControlloSocketTest, ALongSendCompletesOnlyWhenAllItsBytesAreWritten)
{
    // The limit is set before connecting and reading stops once connected. With the peer taking
    // nothing, 24 MiB is meant to be more than the buffers between the two ends can hold, so part
    // of the send stays pending.
    server.LimitaRicezione();
    Collega();
    server.SospendiLettura();
    const QByteArray grande(24 * 1024 * 1024, 'x');
    socket.SendData(grande);
    Eventi::Attendi(300);
    EXPECT_EQ(registro.Quanti("SendComplete"), 0) << "the peer reads nothing, so the send cannot be complete";
    server.RiprendiLettura();
    ASSERT_TRUE(registro.Attendi("SendComplete", 20000));
    ASSERT_TRUE(server.AttendiByte(grande.size(), 20000));
    EXPECT_EQ(registro.eventi.back(), "SendComplete");
    ASSERT_FALSE(registro.progressi.empty());
    // Each report must add up to the whole 25,165,824 bytes with something still missing: the end
    // of a send is told by SendComplete, not by a progress event with 0 left.
    for (const auto& [inviati, mancanti] : registro.progressi) {
        EXPECT_EQ(inviati + mancanti, grande.size());
        EXPECT_GT(mancanti, 0);
    }
}

TEST_F(ControlloSocketTest, SendingWhileNotConnectedIsAStateError)
{
    // The error comes out of the call itself, not through the Error event.
    EXPECT_EQ(NumeroErrore([&] { socket.SendData("x"); }), ErroriSocket::StatoNonValido);
}

TEST_F(ControlloSocketTest, ARefusedConnectionIsError10061)
{
    // Port 0 lets the system pick a free port; once the listener is closed, a connection to that
    // port is refused.
    QTcpServer chiuso;
    ASSERT_TRUE(chiuso.listen(QHostAddress::LocalHost, 0));
    const quint16 porta = chiuso.serverPort();
    chiuso.close();
    socket.Connect(QStringLiteral("127.0.0.1"), porta);
    ASSERT_TRUE(registro.Attendi("Error 10061"));
    // The state stays 9 after the failure until Close brings it back to 0.
    EXPECT_EQ(socket.State(), 9);
    EXPECT_FALSE(registro.ultimaDescrizione.isEmpty());
    socket.Close();
    EXPECT_EQ(socket.State(), 0);
}

TEST_F(ControlloSocketTest, TheServerClosingIsACloseAndNoError)
{
    Collega();
    server.Chiudi();
    ASSERT_TRUE(registro.Attendi("Chiuso"));
    EXPECT_EQ(socket.State(), 8);
    Eventi::Attendi(50);
    // Searching backwards from position 0 can match only at the start of the text, so this finds
    // an error event of whatever number.
    for (const std::string& e : registro.eventi)
        EXPECT_EQ(e.rfind("Error", 0), std::string::npos) << e;
    socket.Close();
    EXPECT_EQ(socket.State(), 0);
}

TEST_F(ControlloSocketTest, TheServerResettingTheLinkIsError10054)
{
    Collega();
    server.Reimposta();
    ASSERT_TRUE(registro.Attendi("Error 10054"));
    EXPECT_EQ(socket.State(), 9);
    // A reset is reported as an error in place of the close event, not in addition to it.
    EXPECT_EQ(registro.Quanti("Chiuso"), 0);
}

TEST_F(ControlloSocketTest, AnAttemptThatGetsNoAnswerTimesOutWith10060)
{
    // A listening socket whose accept queue is full drops further connection requests unanswered.
    const int ascolto = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at 0, so bind picks a free one, and getsockname below reads back which it
    // was.
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(ascolto, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo), 0);
    ASSERT_EQ(::listen(ascolto, 0), 0);
    socklen_t misura = sizeof indirizzo;
    ::getsockname(ascolto, reinterpret_cast<sockaddr*>(&indirizzo), &misura);
    std::vector<int> riempitivi;
    // The fillers are non-blocking so that connect returns at once, even for those the full queue
    // leaves without an answer.
    for (int i = 0; i < 3; ++i) {
        const int r = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(r, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo);
        riempitivi.push_back(r);
    }
    Eventi::Attendi(100);

    // 300 ms is far below the 5000 ms the test waits, so it is this limit that ends the attempt.
    socket.ImpostaTempoConnessione(300);
    socket.Connect(QStringLiteral("127.0.0.1"), ntohs(indirizzo.sin_port));
    ASSERT_TRUE(registro.Attendi("Error 10060", 5000));
    EXPECT_EQ(socket.State(), 9);
    EXPECT_EQ(registro.Quanti("Connesso"), 0);

    for (int r : riempitivi)
        ::close(r);
    ::close(ascolto);
}

TEST_F(ControlloSocketTest, AHandlerMayCloseAndReconnectInsideTheCloseEvent)
{
    Collega();
    // Connected after the recorder's own slot, and Qt calls slots in the order of connection, so
    // "Chiuso" is on record before the socket is closed and reused.
    QObject::connect(&socket, &ControlloSocket::Chiuso, [&] {
        socket.Close();
        socket.Connect(QStringLiteral("127.0.0.1"), server.Porta());
    });
    server.Chiudi();
    ASSERT_TRUE(registro.Attendi("Chiuso"));
    // Collega has already left one "Connesso" in the record, so the new link is the second.
    ASSERT_TRUE(Eventi::AttendiFinche([&] { return registro.Quanti("Connesso") == 2; }, 5000));
    EXPECT_EQ(socket.State(), 7);
    ASSERT_TRUE(server.AttendiCliente());
    socket.SendData("ok");
    EXPECT_TRUE(server.AttendiByte(2));
}

TEST_F(ControlloSocketTest, TheScriptedServerAnswersWhatItExpectsAndNotesWhatDiffers)
{
    // The first expected message has an answer of 4 + 3 + 4 + 2 = 13 bytes, the second has none.
    server.Aspetta(QByteArray::fromHex("0800000001000F27"), QByteArray::fromHex("0D000000 0A0B0C 00000000 0F27"));
    server.Aspetta(QByteArray::fromHex("0800000001005500"));
    Collega();
    socket.SendData(QByteArray::fromHex("0800000001000F27"));
    ASSERT_TRUE(Eventi::AttendiFinche([&] { return socket.BytesReceived() == 13; }, 5000));
    EXPECT_EQ(socket.GetData(), QByteArray::fromHex("0D0000000A0B0C000000000F27"));
    socket.SendData(QByteArray::fromHex("0800000001005600"));
    ASSERT_TRUE(server.AttendiByte(16));
    // A message that differs still uses up its step: the script is finished, and the difference
    // between 55 and 56 is found in the list.
    EXPECT_TRUE(server.CopioneFinito());
    ASSERT_EQ(server.Discrepanze().size(), 1);
    EXPECT_EQ(server.Discrepanze()[0],
              QStringLiteral("atteso 08 00 00 00 01 00 55 00, arrivato 08 00 00 00 01 00 56 00"));
}

TEST_F(ControlloSocketTest, ConnectingTwiceIsAStateError)
{
    socket.Connect(QStringLiteral("127.0.0.1"), server.Porta());
    // The event loop has not run since the first call, so the second one meets an attempt still
    // under way, not an established link.
    EXPECT_EQ(NumeroErrore([&] { socket.Connect(QStringLiteral("127.0.0.1"), server.Porta()); }),
              ErroriSocket::StatoNonValido);
}

struct CasoErrore
{
    QAbstractSocket::SocketError errore;
    const char* testo;
    // Whether the link was already up can change the number: "Connection timed out" is 10060 while
    // connecting and 10053 afterwards.
    bool collegato;
    // Qt gives RemoteHostClosedError for both an orderly close and a reset; this flag tells them
    // apart, as 0 or 10054.
    bool reimpostato;
    // 0 means that the case is no error, so no description is asked of it.
    int32_t numero;
};

// NetworkError covers many failures, so for it the text decides, in more than one wording:
// "Network unreachable" and "Network is unreachable" both give 10051. A text that is not
// recognised, on a link that was up, gives 10053.
TEST(NumeroWinsock, MapsQtFailuresToTheNumbersTheConnectionTests)
{
    const CasoErrore casi[] = {
        {QAbstractSocket::ConnectionRefusedError, "Connection refused", false, false, 10061},
        {QAbstractSocket::RemoteHostClosedError, "The remote host closed the connection", true, false, 0},
        {QAbstractSocket::RemoteHostClosedError, "The remote host closed the connection", true, true, 10054},
        {QAbstractSocket::NetworkError, "Network unreachable", false, false, 10051},
        {QAbstractSocket::NetworkError, "Network is unreachable", false, false, 10051},
        {QAbstractSocket::NetworkError, "Host unreachable", false, false, 10065},
        {QAbstractSocket::NetworkError, "No route to host", true, false, 10065},
        {QAbstractSocket::NetworkError, "Connection timed out", false, false, 10060},
        {QAbstractSocket::NetworkError, "Connection timed out", true, false, 10053},
        {QAbstractSocket::SocketTimeoutError, "Socket operation timed out", false, false, 10060},
        {QAbstractSocket::NetworkError, "Connection reset by peer", true, false, 10054},
        {QAbstractSocket::NetworkError, "No buffer space available", true, false, 10055},
        {QAbstractSocket::SocketResourceError, "Insufficient resources", false, false, 10055},
        {QAbstractSocket::NetworkError, "Software caused connection abort", true, false, 10053},
        {QAbstractSocket::NetworkError, "Something new", true, false, 10053},
        {QAbstractSocket::NetworkError, "Network is down", false, false, 10050},
        {QAbstractSocket::HostNotFoundError, "Host not found", false, false, 11001},
    };
    for (const CasoErrore& c : casi) {
        EXPECT_EQ(ErroriSocket::NumeroWinsock(c.errore, QString::fromLatin1(c.testo), c.collegato, c.reimpostato),
                  c.numero)
            << c.testo;
        if (c.numero != 0) {
            EXPECT_FALSE(ErroriSocket::Descrizione(c.numero).isEmpty()) << c.numero;
        }
    }
}

} // namespace
