// The real client against the demonstration server that scripts/run starts, through a relay that
// keeps every byte of both directions: the table list of the Hall, a table opened for the user's
// request and filled by arriving players, a listed table watched and sat at, a full table watched
// and left, and the requests it turns down; then the play at a full table: the deal, the
// demonstration players' turns, the user's moves replayed or refused, and a game to its end. The
// table requests go out as the lobby and the table window send them; what comes back is compared
// with bytes written here from the message tables (the server's clock, bytes 4 to 6 of each
// message, left out).
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "connection/frmMain.h"
#include "protocol/Generale_DatiServer.h"
#include "table/frmBurraco.h"
#include "tests/connection/AmbienteClient.h"

#include <QHostAddress>
#include <QPointer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using enum Generale::AzioneClient;

// Between the client and the demonstration server: every byte passes on, and a copy of each
// direction of the latest link stays here.
class Staffetta : public QObject
{
public:
    bool Avvia(quint16 portaServer)
    {
        portaServer_ = portaServer;
        connect(&ascolto_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = ascolto_.nextPendingConnection())
                Collega(client);
        });
        return ascolto_.listen(QHostAddress::LocalHost, 0);
    }
    quint16 Porta() const { return ascolto_.serverPort(); }

    QByteArray daClient;
    QByteArray daServer;
    int collegamenti = 0;

private:
    void Collega(QTcpSocket* client)
    {
        ++collegamenti;
        daClient.clear();
        daServer.clear();
        client->setParent(this);
        auto* server = new QTcpSocket(this);
        server->connectToHost(QHostAddress::LocalHost, portaServer_);
        server->waitForConnected(5000);
        connect(client, &QIODevice::readyRead, this, [this, client, server] {
            const QByteArray dati = client->readAll();
            daClient += dati;
            server->write(dati);
        });
        connect(server, &QIODevice::readyRead, this, [this, client, server] {
            const QByteArray dati = server->readAll();
            daServer += dati;
            client->write(dati);
        });
        connect(client, &QTcpSocket::disconnected, server, &QTcpSocket::disconnectFromHost);
        connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
    }

    QTcpServer ascolto_;
    quint16 portaServer_ = 0;
};

QByteArray L(int32_t valore)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>(static_cast<uint32_t>(valore) >> (8 * i) & 0xFF));
    return b;
}

// A server message as it arrives, its clock left at 0.
QByteArray DalServer(int16_t tipo, int32_t tavolo, const QByteArray& payload = {})
{
    QByteArray m = L(static_cast<int32_t>(13 + payload.size())) + Esa("000000") + L(tavolo);
    m.append(static_cast<char>(tipo & 0xFF));
    m.append(static_cast<char>(tipo >> 8 & 0xFF));
    return m + payload;
}

// Cuts a stream into its messages by the length each begins with.
std::vector<QByteArray> Taglia(const QByteArray& flusso)
{
    std::vector<QByteArray> messaggi;
    qsizetype da = 0;
    while (flusso.size() - da >= 4) {
        const qsizetype l = static_cast<uint8_t>(flusso[da]) | static_cast<uint8_t>(flusso[da + 1]) << 8 |
                            static_cast<uint8_t>(flusso[da + 2]) << 16;
        if (l < 8 || flusso.size() - da < l)
            break;
        messaggi.push_back(flusso.mid(da, l));
        da += l;
    }
    return messaggi;
}

int32_t IdTavolo(const QByteArray& m)
{
    return static_cast<int32_t>(static_cast<uint8_t>(m[7]) | static_cast<uint8_t>(m[8]) << 8 |
                                static_cast<uint8_t>(m[9]) << 16 |
                                static_cast<uint32_t>(static_cast<uint8_t>(m[10])) << 24);
}

std::string Esadecimale(const std::vector<QByteArray>& messaggi)
{
    std::string testo;
    for (const QByteArray& m : messaggi)
        testo += m.toHex(' ').toStdString() + "\n";
    return testo;
}

// Whether `ricevuti` is `a` and `b` each in its own order, woven together in any way: the answers to
// the user's clicks and the players' arrivals on their clock.
bool Intreccio(const std::vector<QByteArray>& ricevuti, const std::vector<QByteArray>& a,
               const std::vector<QByteArray>& b)
{
    if (ricevuti.size() != a.size() + b.size())
        return false;
    size_t i = 0, j = 0;
    for (const QByteArray& m : ricevuti) {
        if (i < a.size() && m == a[i])
            ++i;
        else if (j < b.size() && m == b[j])
            ++j;
        else
            return false;
    }
    return true;
}

// The avatar name a player's record carries: each demonstration player's nick in lower case, none
// for the user.
QByteArray Avatar(const QByteArray& nick)
{
    return Campo(nick == "Ludovica" ? QByteArray() : nick.toLower());
}

// A player as the server seats one: nick, seat, four unused bytes, games, title, abandonments, kind
// (bit 6: chat on, bit 7: an avatar), tournament level, seniority, the avatar name.
QByteArray Seduto(int32_t tavolo, const QByteArray& nick, const char* posto, const char* dati)
{
    return DalServer(3, tavolo, Campo(nick) + Esa(posto) + Esa("00000000") + Esa(dati) + Avatar(nick));
}

// The tail of a table state with no hand dealt: both teams at 0 with no pozzetto and no melds, no
// discards, turn 0, hand 0, game 0, nobody in turn, no seconds spent, nothing drawn.
const char* const SenzaMano = "0000 00 00  0000 00 00  00  00 0000 00000000 00  0000 00";

// The players' figures as they come with a seat: games, title, abandonments, kind, level, seniority.
const char* const Ludovica = "00 00 00 42 00 00";
const char* const Margherita = "78 07 02 C2 00 03";
const char* const Filomena = "1E 02 00 C2 00 01";
const char* const Rodolfo = "5F 06 04 C3 00 03";
const char* const Clotilde = "C8 0C 01 C4 00 05";
const char* const Ermenegilda = "A0 0A 02 C3 00 04";
const char* const Corrado = "3C 05 03 C2 00 02";

class ServerDimostrativo : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        if (HasFatalFailure())
            return;
        peer_.start(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA "/tests/peer_dimostrativo"),
                    QStringList{QStringLiteral("--porta"), QStringLiteral("0")} + Opzioni());
        ASSERT_TRUE(peer_.waitForReadyRead(10000)) << "the demonstration server did not start";
        const QByteArray riga = peer_.readLine().trimmed();
        ASSERT_TRUE(riga.startsWith("PORTA ")) << riga.toStdString();
        ASSERT_TRUE(staffetta_.Avvia(static_cast<quint16>(riga.mid(6).toUInt())));
        while (!peer_.canReadLine() && peer_.waitForReadyRead(10000)) {
        }
        const QByteArray avatar = peer_.readLine().trimmed();
        ASSERT_TRUE(avatar.startsWith("AVATAR http://127.0.0.1:")) << avatar.toStdString();
        avatar_ = QString::fromLatin1(avatar.mid(7));
        ScriviDebug(QStringLiteral("[Connessione]\r\nIP=127.0.0.1\r\nPorta=%1\r\nUrlAvatar=%2\r\n")
                        .arg(staffetta_.Porta())
                        .arg(avatar_));
    }

    // The seating cases leave before a full table would deal.
    virtual QStringList Opzioni() const { return {QStringLiteral("--pausa"), QStringLiteral("60000")}; }

    void TearDown() override
    {
        // Nothing the server sent was a fault to the client: no report, no new link.
        EXPECT_EQ(Segnalazioni(), QString());
        EXPECT_LE(staffetta_.collegamenti, 1);
        AmbienteClient::TearDown();
        peer_.kill();
        peer_.waitForFinished();
    }

    void Entra()
    {
        ASSERT_EQ(Avvia(), Generale::EsitoAvvio::Continua);
        ASSERT_TRUE(AttendiFinche([] { return frmMain::Istanza() && frmMain::Istanza()->isVisible(); }));
        Digita(QStringLiteral("Ludovica"), QStringLiteral("segreta"));
        ASSERT_TRUE(AttendiFinche([this] { return lobby.Finestra() && lobby.Finestra()->isVisible(); }));
        ASSERT_EQ(Generale::StanzaCorrente, 1);
    }

    // Every server message so far, its clock left out.
    std::vector<QByteArray> Ricevuti() const
    {
        std::vector<QByteArray> messaggi = Taglia(staffetta_.daServer);
        for (QByteArray& m : messaggi)
            m.replace(4, 3, Esa("000000"));
        return messaggi;
    }

    // The server messages about one table.
    std::vector<QByteArray> DelTavolo(int32_t tavolo) const
    {
        std::vector<QByteArray> messaggi;
        for (const QByteArray& m : Ricevuti())
            if (m.size() >= 13 && IdTavolo(m) == tavolo)
                messaggi.push_back(m);
        return messaggi;
    }

    bool AttendiDelTavolo(int32_t tavolo, size_t quanti, int millisecondi = 10000) const
    {
        return AttendiFinche([&] { return DelTavolo(tavolo).size() >= quanti; }, millisecondi);
    }

    // Whether the message has come, after the first `da` messages.
    bool Arrivato(const QByteArray& messaggio, size_t da = 0) const
    {
        const std::vector<QByteArray> m = Ricevuti();
        return m.size() > da && std::find(m.begin() + static_cast<std::ptrdiff_t>(da), m.end(), messaggio) != m.end();
    }

    bool Inviato(const QByteArray& messaggio) const
    {
        for (const QByteArray& m : Taglia(staffetta_.daClient))
            if (m == messaggio)
                return true;
        return false;
    }

    // Sends through the client and checks that the bytes reached the server as written here.
    void Invia(Generale::AzioneClient azione, const QVariantList& parametri, const QByteArray& atteso)
    {
        Generale::CreaPac(Generale::StanzaCorrente, azione, parametri);
        EXPECT_TRUE(AttendiFinche([&] { return Inviato(atteso); })) << atteso.toHex(' ').toStdString();
    }

    // Moves the user to a room as the lobby's room list does; the server's answer carries the room,
    // its access code and its kind.
    void VaiStanza(int16_t stanza, const char* cambio)
    {
        const int16_t da = static_cast<int16_t>(Generale::StanzaCorrente);
        const size_t prima = Ricevuti().size();
        Invia(PacVaiStanza, {stanza}, Client(da, 84, L(stanza)));
        ASSERT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(148, 0, Esa(cambio)), prima); }))
            << Esadecimale(Ricevuti());
        ASSERT_TRUE(AttendiFinche([&] { return Generale::StanzaCorrente == stanza; }));
    }

    // A table window asks for its table as it opens; while the client has no table window yet, the
    // test asks in its place, with the same message.
    void ChiediTavolo(int32_t tavolo)
    {
        const QByteArray richiesta = Client(static_cast<int16_t>(Generale::StanzaCorrente), 41, L(tavolo));
        if (!AttendiFinche([&] { return Inviato(richiesta); }, 1000))
            Invia(PacStatoTavolo, {tavolo}, richiesta);
    }

    QProcess peer_;
    Staffetta staffetta_;
    // The demonstration server's avatar address.
    QString avatar_;
};

TEST_F(ServerDimostrativo, EachRoomListsItsTablesOfTwoAndFourSeatsAndTheirDetailSaysRelaxOrRated)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    // Game, table, seated, seats, state 0 (waiting), information 0. The Hall, where nobody plays,
    // lists the tables of every room.
    const char* const t101 = "02 65000000 01 04 00 0000";
    const char* const t102 = "02 66000000 01 02 00 0000";
    const char* const t103 = "02 67000000 03 04 00 0000";
    const char* const t104 = "02 68000000 02 02 00 0000";
    const QByteArray hall = DalServer(77, 0, Esa("04000000") + Esa(t101) + Esa(t102) + Esa(t103) + Esa(t104));
    EXPECT_TRUE(AttendiFinche([&] { return Arrivato(hall); })) << Esadecimale(Ricevuti());

    // Per team its two players with their titles and the team's figure, then seconds per move,
    // seats, closing condition, relax flag and points at stake.
    struct Sala
    {
        int16_t stanza;
        const char* cambio; // room, access code, room kind
        QByteArray lista;
        std::vector<std::pair<int32_t, QByteArray>> dettagli;
    } const sale[] = {
        {2,
         "0200 00 00000000",
         Esa("02000000") + Esa(t101) + Esa(t104),
         {{104, Esa("00") + Campo("Ermenegilda") + Esa("0A") + Campo("") + Esa("FF 0000") + Campo("Corrado") +
                    Esa("05") + Campo("") + Esa("FF 0000") + Esa("3C 02 ED03 01 00000000")}}},
        {3,
         "0300 01 01000000",
         Esa("02000000") + Esa(t102) + Esa(t103),
         {{102, Esa("00") + Campo("Tancredi") + Esa("0F") + Campo("") + Esa("FF 0000") + Campo("") + Esa("FF") +
                    Campo("") + Esa("FF 0000") + Esa("1E 02 D507 00 32000000")},
          {103, Esa("00") + Campo("Baldassarre") + Esa("04") + Campo("Clotilde") + Esa("0C 0000") + Campo("Gualtiero") +
                    Esa("03") + Campo("") + Esa("FF 0000") + Esa("78 04 0300 00 00000000")}}},
    };
    for (const Sala& sala : sale) {
        ASSERT_NO_FATAL_FAILURE(VaiStanza(sala.stanza, sala.cambio));
        const size_t prima = Ricevuti().size();
        Invia(PacListaTavoli, {}, Client(sala.stanza, 42));
        EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(77, 0, sala.lista), prima); }))
            << sala.stanza << "\n"
            << Esadecimale(Ricevuti());
        for (const auto& [tavolo, dettaglio] : sala.dettagli) {
            Invia(PacInfoTavolo, {tavolo}, Client(sala.stanza, 14, L(tavolo)));
            ASSERT_TRUE(AttendiDelTavolo(tavolo, 1)) << tavolo;
            EXPECT_EQ(DelTavolo(tavolo).front(), DalServer(23, tavolo, dettaglio)) << tavolo;
        }
    }
}

TEST_F(ServerDimostrativo, ATableOpenedForTheUserFillsWithPlayersOneByOneAndTheUserLeavesItsSeat)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    ASSERT_NO_FATAL_FAILURE(VaiStanza(2, "0200 00 00000000"));
    // As the table-options window asks: game 2, 1005 points, 60 s a move, 4 players, relax, nothing at
    // stake.
    Invia(PacCreaTavolo, {2, 1005, 60, 4, 1, 0}, Client(2, 69, Esa("02 ED03 3C 04 01 00000000")));
    const int32_t tavolo = 201;
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1)) << Esadecimale(Ricevuti());
    // Opened, not refused, the user at seat 0.
    EXPECT_EQ(DelTavolo(tavolo).front(), DalServer(67, tavolo, Esa("02 0000 ED03 3C 04 01 00000000 00 00")));

    ChiediTavolo(tavolo);
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 6)) << Esadecimale(DelTavolo(tavolo));
    Invia(PacEsciTavolo, {tavolo}, Client(2, 6, L(tavolo)));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 7)) << Esadecimale(DelTavolo(tavolo));

    const std::vector<QByteArray> atteso = {
        DalServer(67, tavolo, Esa("02 0000 ED03 3C 04 01 00000000 00 00")),
        // The user alone at seat 0: figures, nick, no cards, the seat, no pozzetto, no avatar.
        DalServer(57, tavolo,
                  Esa("01") + Esa(Ludovica) + Campo("Ludovica") + Esa("00 00 00") + Avatar("Ludovica") +
                      Esa(SenzaMano)),
        DalServer(76, tavolo, Esa("01") + Campo("Ludovica") + Esa("01 00")),
        Seduto(tavolo, "Filomena", "01", Filomena),
        Seduto(tavolo, "Rodolfo", "02", Rodolfo),
        Seduto(tavolo, "Clotilde", "03", Clotilde),
        // A player's leaving frees the seat.
        DalServer(27, tavolo, Esa("00")),
    };
    EXPECT_EQ(DelTavolo(tavolo), atteso) << Esadecimale(DelTavolo(tavolo));

    // The room's next list holds the new table with the three players left.
    const size_t prima = Ricevuti().size();
    Invia(PacListaTavoli, {}, Client(2, 42));
    const QByteArray lista = DalServer(77, 0,
                                       Esa("03000000"
                                           "02 65000000 01 04 00 0000"
                                           "02 68000000 02 02 00 0000"
                                           "02 C9000000 03 04 00 0000"));
    EXPECT_TRUE(AttendiFinche([&] { return Arrivato(lista, prima); })) << Esadecimale(Ricevuti());
}

TEST_F(ServerDimostrativo, TheDemonstrationPlayersAvatarsComeFromTheServersOwnAddress)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    EXPECT_EQ(DefScritte::UrlScaricamenti, avatar_);
    const int32_t tavolo = 101;
    Invia(PacVaiTavolo, {tavolo}, Client(1, 45, L(tavolo)));
    auto finestra = [] {
        const uint8_t slot = Generale::IndiceTavolo(101);
        return slot < Generale::NumeroSlotTavoli ? qobject_cast<frmBurraco*>(Generale::FinestreTavolo[slot].data())
                                                 : nullptr;
    };
    // Margherita sits there already; Filomena and Rodolfo come one a second. Rodolfo's name has no
    // picture at the server: his seat shows the default one.
    ASSERT_TRUE(AttendiFinche(
        [&] {
            const frmBurraco* f = finestra();
            return f && f->FileAvatarPosto(2) == QStringLiteral("default.jpg") && !f->AvatarPosto(0).isNull() &&
                   !f->DownloadAvatar(0);
        },
        10000));
    const frmBurraco& f = *finestra();
    EXPECT_EQ(f.FileAvatarPosto(0), QStringLiteral("margherita.jpg"));
    const QColor fondo = f.AvatarPosto(0).pixelColor(8, 8);
    EXPECT_LT(std::abs(fondo.red() - 0xC0) + std::abs(fondo.green() - 0x39) + std::abs(fondo.blue() - 0x2B), 40)
        << fondo.name().toStdString();
    EXPECT_EQ(f.AvatarPosto(2), frmMain::Istanza()->picDefaultAvatar);
    EXPECT_TRUE(f.AvatarCaricato[0] && f.AvatarCaricato[2]);
    EXPECT_FALSE(f.picAvatar[0]->isHidden());
}

TEST_F(ServerDimostrativo, AWatcherOfAListedTableIsRefusedATakenSeatSitsAtAFreeOneAndLeavesIt)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    const int32_t tavolo = 101;
    Invia(PacVaiTavolo, {tavolo}, Client(1, 45, L(tavolo)));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1));
    // Game 2, 60 s a move, 4 players, 1005 points, relax, nothing at stake.
    EXPECT_EQ(DelTavolo(tavolo).front(), DalServer(58, tavolo, Esa("02 3C 04 ED03 01 00000000")));

    ChiediTavolo(tavolo);
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 3));
    // Seat 0 is Margherita's; seat 3 is the last the arriving players would take.
    Invia(PacSiediti, {tavolo, 0, 0}, Client(1, 3, L(tavolo) + Esa("00 00000000")));
    Invia(PacSiediti, {tavolo, 3, 0}, Client(1, 3, L(tavolo) + Esa("03 00000000")));
    ASSERT_TRUE(AttendiFinche([&] { return Arrivato(Seduto(tavolo, "Ludovica", "03", Ludovica)); }))
        << Esadecimale(DelTavolo(tavolo));
    // Seated already: another seat is refused.
    Invia(PacSiediti, {tavolo, 1, 0}, Client(1, 3, L(tavolo) + Esa("01 00000000")));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 8)) << Esadecimale(DelTavolo(tavolo));
    Invia(PacEsciTavolo, {tavolo}, Client(1, 6, L(tavolo)));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 9)) << Esadecimale(DelTavolo(tavolo));

    const std::vector<QByteArray> ricevuti = DelTavolo(tavolo);
    const std::vector<QByteArray> apertura = {
        DalServer(58, tavolo, Esa("02 3C 04 ED03 01 00000000")),
        DalServer(57, tavolo,
                  Esa("01") + Esa(Margherita) + Campo("Margherita") + Esa("00 00 00") + Avatar("Margherita") +
                      Esa(SenzaMano)),
        // Margherita plays, the user watches.
        DalServer(76, tavolo, Esa("01") + Campo("Margherita") + Esa("01 01") + Campo("Ludovica") + Esa("01")),
    };
    ASSERT_GE(ricevuti.size(), 3U);
    EXPECT_EQ(std::vector<QByteArray>(ricevuti.begin(), ricevuti.begin() + 3), apertura) << Esadecimale(ricevuti);
    const std::vector<QByteArray> risposte = {
        DalServer(2, tavolo, Esa("03")),                                             // the seat is taken
        Seduto(tavolo, "Ludovica", "03", Ludovica), DalServer(2, tavolo, Esa("04")), // already a player here
    };
    const std::vector<QByteArray> arrivi = {
        Seduto(tavolo, "Filomena", "01", Filomena),
        Seduto(tavolo, "Rodolfo", "02", Rodolfo),
    };
    EXPECT_TRUE(Intreccio(std::vector<QByteArray>(ricevuti.begin() + 3, ricevuti.end() - 1), risposte, arrivi))
        << Esadecimale(ricevuti);
    EXPECT_EQ(ricevuti.back(), DalServer(27, tavolo, Esa("03")));
}

TEST_F(ServerDimostrativo, AWatcherOfAFullTableSeesItsPlayersAndLeavingClosesTheTable)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    const int32_t tavolo = 104;
    Invia(PacVaiTavolo, {tavolo}, Client(1, 45, L(tavolo)));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1));
    ChiediTavolo(tavolo);
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 3));
    Invia(PacEsciTavolo, {tavolo}, Client(1, 6, L(tavolo)));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 4));

    const std::vector<QByteArray> atteso = {
        DalServer(58, tavolo, Esa("02 3C 02 ED03 01 00000000")),
        DalServer(57, tavolo,
                  Esa("02") + Esa(Ermenegilda) + Campo("Ermenegilda") + Esa("00 00 00") + Avatar("Ermenegilda") +
                      Esa(Corrado) + Campo("Corrado") + Esa("00 01 00") + Avatar("Corrado") + Esa(SenzaMano)),
        DalServer(76, tavolo,
                  Esa("02") + Campo("Ermenegilda") + Esa("01") + Campo("Corrado") + Esa("01 01") + Campo("Ludovica") +
                      Esa("01")),
        // Nobody comes to a full table; a watcher's leaving closes it.
        DalServer(88, tavolo),
    };
    EXPECT_EQ(DelTavolo(tavolo), atteso) << Esadecimale(DelTavolo(tavolo));
}

struct Rifiuto
{
    const char* nome;
    Generale::AzioneClient azione;
    QVariantList parametri;
    const char* inviato; // the payload the client sends
    int16_t tipo;        // the server's answer: its type, table id 0 and payload
    const char* risposta;
    const char* testo; // what the client then shows
};

class RichiesteRifiutate : public ServerDimostrativo, public ::testing::WithParamInterface<Rifiuto>
{
};

TEST_P(RichiesteRifiutate, AreAnsweredSoThatTheClientSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    const Rifiuto& r = GetParam();
    const size_t prima = Ricevuti().size();
    Invia(r.azione, r.parametri, Client(1, Generale::CodiceAzione(r.azione), Esa(r.inviato)));
    const QByteArray atteso = DalServer(r.tipo, 0, Esa(r.risposta));
    ASSERT_TRUE(AttendiFinche([&] { return Arrivato(atteso, prima); })) << Esadecimale(Ricevuti());
    ASSERT_TRUE(AttendiFinche([&] { return Messaggio(QString::fromUtf8(r.testo)) != nullptr; }))
        << TestiMessaggi().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casi, RichiesteRifiutate,
    ::testing::Values(
        // Nobody plays in the Hall.
        Rifiuto{"TavoloNellaHall",
                PacCreaTavolo,
                {2, 1005, 60, 4, 1, 0},
                "02 ED03 3C 04 01 00000000",
                -4096,
                "4500 01",
                "Non è possibile aprire tavoli nella Hall."},
        // A table that is not listed.
        Rifiuto{
            "TavoloSconosciuto", PacVaiTavolo, {999}, "E7030000", -4096, "2D00 01", "Il tavolo non è più disponibile."},
        // Nobody here has a private table to enter.
        Rifiuto{"TavoloPrivato",
                PacEntraTavoloPrivato,
                {"segreta", "Tancredi"},
                "73656772657461 00 54616E637265646900",
                -4096,
                "1000 01",
                "Il tavolo privato non esiste"},
        // Nobody here plays as a partner: the pair request is refused, with the options asked for.
        Rifiuto{"Coppia",
                PacCreaTavoloCoppia,
                {2, 1, 1005, 60, 4, 1, 0, 1, "Tancredi"},
                "02 01 ED03 3C 04 01 00000000 0100 54616E637265646900",
                67,
                "02 0000 ED03 3C 04 01 00000000 01 00",
                "La tua richiesta di coppia è stata rifiutata."}),
    [](const auto& info) { return std::string(info.param.nome); });

// The play, with the demonstration players' pause given and the shuffles of one seed: table 201's
// first hand gives the user at seat 0 the cards 1 3 30 51 37 39 13 2 52 26 15 and then draws a 5.
class PartitaDimostrativa : public ServerDimostrativo
{
protected:
    QStringList Opzioni() const override
    {
        return {QStringLiteral("--pausa"), QString::number(pausa), QStringLiteral("--seme"), QStringLiteral("35")};
    }

    // The table's message after the first `letti`, which then counts it.
    QByteArray Prossimo(int32_t tavolo, size_t& letti) const
    {
        if (!AttendiDelTavolo(tavolo, letti + 1))
            return {};
        return DelTavolo(tavolo)[letti++];
    }

    // A demonstration player's discard: the seat and a card in 1 to 54, which is given back.
    uint8_t ScartoDi(int32_t tavolo, size_t& letti, const char* posto) const
    {
        const QByteArray m = Prossimo(tavolo, letti);
        const uint8_t carta = m.size() == 15 ? static_cast<uint8_t>(m[14]) : 0;
        EXPECT_TRUE(carta >= 1 && carta <= 54) << m.toHex(' ').toStdString();
        EXPECT_EQ(m, DalServer(49, tavolo, Esa(posto) + QByteArray(1, static_cast<char>(carta))));
        return carta;
    }

    int pausa = 300;
};

struct Mossa
{
    const char* nome;
    Generale::AzioneClient azione;
    QVariantList parametri; // after the table id
    const char* inviato;    // the payload after the table id
    int16_t tipo;           // the server's answer about the table
    const char* risposta;
};

TEST_F(PartitaDimostrativa, AFullTableDealsTheUserElevenCardsAndReplaysEachWellFormedMoveAndRefusesTheOthers)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    ASSERT_NO_FATAL_FAILURE(VaiStanza(2, "0200 00 00000000"));
    Invia(PacCreaTavolo, {2, 1005, 60, 4, 1, 0}, Client(2, 69, Esa("02 ED03 3C 04 01 00000000")));
    const int32_t tavolo = 201;
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1)) << Esadecimale(Ricevuti());
    ChiediTavolo(tavolo);
    // Opened, the table, its people and three players sitting down; then the deal: the first
    // discard, the user's eleven cards, seat 0 to play first.
    size_t letti = 6;
    EXPECT_EQ(Prossimo(tavolo, letti), DalServer(56, tavolo, Esa("2F 01 03 1E 33 25 27 0D 02 34 1A 0F 00")))
        << Esadecimale(DelTavolo(tavolo));

    // Move errors: 8 not drawn yet, 18 drawn already, 4 not a meld or not the user's cards. Card
    // pairs: the card and the one it stands for; then the table points of both teams.
    const Mossa mosse[] = {
        {"discard before drawing", PacScarta, {1}, "01", 43, "00 08"},
        {"meld before drawing", PacCalaCarte, {3, QVariantList{0, 13, 26, 39}}, "03 0D 1A 27", 43, "00 08"},
        {"draw", PacPescaMazzo, {}, "", 45, "00 05"},
        {"draw again", PacPescaMazzo, {}, "", 43, "00 12"},
        {"take the pile after drawing", PacPrendiScarti, {}, "", 43, "00 12"},
        {"three of a value with two wild cards",
         PacCalaCarte,
         {3, QVariantList{0, 13, 2, 15}},
         "03 0D 02 0F",
         43,
         "00 04"},
        {"two kings and a four", PacCalaCarte, {3, QVariantList{0, 13, 26, 30}}, "03 0D 1A 1E", 43, "00 04"},
        {"attach with no meld laid", PacAttaccaCarte, {0, 1, QVariantList{0, 52}}, "00 01 34", 43, "00 04"},
        {"discard a card not held", PacScarta, {40}, "28", 43, "00 04"},
        {"three kings",
         PacCalaCarte,
         {3, QVariantList{0, 13, 26, 39}},
         "03 0D 1A 27",
         46,
         "00 03 0D0D 1A1A 2727 1E00 0000"},
        {"the fourth king",
         PacAttaccaCarte,
         {0, 1, QVariantList{0, 52}},
         "00 01 34",
         48,
         "00 00 04 0D0D 1A1A 2727 3434 2800 0000"},
        {"a five to the kings", PacAttaccaCarte, {0, 1, QVariantList{0, 5}}, "00 01 05", 43, "00 04"},
        {"a run of hearts with a two of diamonds for the four",
         PacCalaCarte,
         {3, QVariantList{0, 3, 15, 5}},
         "03 03 0F 05",
         46,
         "00 03 0303 0F04 0505 4600 0000"},
    };
    for (const Mossa& m : mosse) {
        QVariantList parametri{tavolo};
        parametri += m.parametri;
        Invia(m.azione, parametri, Client(2, Generale::CodiceAzione(m.azione), L(tavolo) + Esa(m.inviato)));
        EXPECT_EQ(Prossimo(tavolo, letti), DalServer(m.tipo, tavolo, Esa(m.risposta)))
            << m.nome << "\n"
            << Esadecimale(DelTavolo(tavolo));
        if (m.tipo == 43) {
            const QString& testo = Generale::MessaggiGioco[Esa(m.risposta).back() - 1];
            ASSERT_FALSE(testo.isEmpty());
            EXPECT_TRUE(AttendiFinche([&] { return Messaggio(testo) != nullptr; })) << m.nome;
        }
    }

    // Asked again, the table holds the running hand: the hands' sizes, both teams' totals,
    // pozzetti and melds, the discard pile, turn 1 of hand 1 of game 1, seat 0 in turn, no seconds
    // counted, drawn; then its people, and the user's own five cards and seat.
    Invia(PacStatoTavolo, {tavolo}, Client(2, 41, L(tavolo)));
    EXPECT_EQ(Prossimo(tavolo, letti),
              DalServer(57, tavolo,
                        Esa("04") + Esa(Ludovica) + Campo("Ludovica") + Esa("05 00 00") + Avatar("Ludovica") +
                            Esa(Filomena) + Campo("Filomena") + Esa("0B 01 00") + Avatar("Filomena") + Esa(Rodolfo) +
                            Campo("Rodolfo") + Esa("0B 02 00") + Avatar("Rodolfo") + Esa(Clotilde) + Campo("Clotilde") +
                            Esa("0B 03 00") + Avatar("Clotilde") +
                            Esa("0000 00 02  04 0D0D 1A1A 2727 3434  03 0303 0F04 0505"
                                "0000 00 00  01 2F  01 0100 01000000 00 0000 01")))
        << Esadecimale(DelTavolo(tavolo));
    EXPECT_EQ(Prossimo(tavolo, letti),
              DalServer(76, tavolo,
                        Esa("04") + Campo("Ludovica") + Esa("01") + Campo("Filomena") + Esa("01") + Campo("Rodolfo") +
                            Esa("01") + Campo("Clotilde") + Esa("01 00")));
    EXPECT_EQ(Prossimo(tavolo, letti), DalServer(61, tavolo, Esa("05 01 1E 33 25 02 00")));

    Invia(PacScarta, {tavolo, 37}, Client(2, 29, L(tavolo) + Esa("25")));
    EXPECT_EQ(Prossimo(tavolo, letti), DalServer(49, tavolo, Esa("00 25"))) << Esadecimale(DelTavolo(tavolo));

    // The other three take their turns in seat order: each draws a covered card and discards.
    std::vector<uint8_t> scarti = {0x2F, 0x25};
    for (const char* posto : {"01", "02", "03"}) {
        EXPECT_EQ(Prossimo(tavolo, letti), DalServer(53, tavolo, Esa(posto))) << Esadecimale(DelTavolo(tavolo));
        EXPECT_EQ(Prossimo(tavolo, letti), DalServer(50, tavolo, Esa(posto))) << Esadecimale(DelTavolo(tavolo));
        scarti.push_back(ScartoDi(tavolo, letti, posto));
    }
    EXPECT_EQ(Prossimo(tavolo, letti), DalServer(53, tavolo, Esa("00"))) << Esadecimale(DelTavolo(tavolo));

    // The user takes the whole pile, bottom card first, and discards its first card.
    Invia(PacPrendiScarti, {tavolo}, Client(2, 26, L(tavolo)));
    EXPECT_EQ(Prossimo(tavolo, letti),
              DalServer(44, tavolo, Esa("00 05") + QByteArray(reinterpret_cast<const char*>(scarti.data()), 5)))
        << Esadecimale(DelTavolo(tavolo));
    Invia(PacScarta, {tavolo, 47}, Client(2, 29, L(tavolo) + Esa("2F")));
    EXPECT_EQ(Prossimo(tavolo, letti), DalServer(49, tavolo, Esa("00 2F"))) << Esadecimale(DelTavolo(tavolo));
    EXPECT_EQ(Prossimo(tavolo, letti), DalServer(53, tavolo, Esa("01"))) << Esadecimale(DelTavolo(tavolo));
    // In another's turn nothing is the user's to move.
    const size_t prima = Ricevuti().size();
    Invia(PacPescaMazzo, {tavolo}, Client(2, 25, L(tavolo)));
    EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(43, tavolo, Esa("00 01")), prima); }))
        << Esadecimale(DelTavolo(tavolo));
}

TEST_F(PartitaDimostrativa, AWatcherOfAFullTableSeesTheDealAndEveryTurnAndMayNotMove)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    const int32_t tavolo = 104;
    Invia(PacVaiTavolo, {tavolo}, Client(1, 45, L(tavolo)));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1));
    ChiediTavolo(tavolo);
    // Opened, the table and its people; then the watcher's deal: the first discard and seat 0 to
    // play first.
    size_t letti = 3;
    EXPECT_EQ(Prossimo(tavolo, letti), DalServer(59, tavolo, Esa("33 00"))) << Esadecimale(DelTavolo(tavolo));
    Invia(PacPescaMazzo, {tavolo}, Client(1, 25, L(tavolo)));
    ASSERT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(43, tavolo, Esa("00 01"))); }))
        << Esadecimale(DelTavolo(tavolo));

    // Every player's draw is covered; the turns go round.
    ASSERT_TRUE(AttendiDelTavolo(tavolo, letti + 7)) << Esadecimale(DelTavolo(tavolo));
    std::vector<QByteArray> turni = DelTavolo(tavolo);
    turni.erase(turni.begin(), turni.begin() + static_cast<std::ptrdiff_t>(letti));
    std::erase(turni, DalServer(43, tavolo, Esa("00 01")));
    ASSERT_GE(turni.size(), 6U) << Esadecimale(turni);
    const QByteArray scarto0 = turni[1].size() == 15 ? turni[1].right(1) : QByteArray("?");
    const QByteArray scarto1 = turni[4].size() == 15 ? turni[4].right(1) : QByteArray("?");
    const std::vector<QByteArray> atteso = {
        DalServer(50, tavolo, Esa("00")), DalServer(49, tavolo, Esa("00") + scarto0), DalServer(53, tavolo, Esa("01")),
        DalServer(50, tavolo, Esa("01")), DalServer(49, tavolo, Esa("01") + scarto1), DalServer(53, tavolo, Esa("00")),
    };
    EXPECT_EQ(std::vector<QByteArray>(turni.begin(), turni.begin() + 6), atteso) << Esadecimale(turni);

    Invia(PacEsciTavolo, {tavolo}, Client(1, 6, L(tavolo)));
    EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(88, tavolo)); })) << Esadecimale(DelTavolo(tavolo));
}

class PartitaVeloce : public PartitaDimostrativa
{
protected:
    PartitaVeloce() { pausa = 20; }
};

TEST_F(PartitaVeloce, AGameOfOneHandEndsWhenTheStockRunsOutWithTheHandsScoresAndTheWinner)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    ASSERT_NO_FATAL_FAILURE(VaiStanza(2, "0200 00 00000000"));
    // Two players, a game of one hand, 30 s a move, relax.
    Invia(PacCreaTavolo, {2, 1, 30, 2, 1, 0}, Client(2, 69, Esa("02 0100 1E 02 01 00000000")));
    const int32_t tavolo = 201;
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1)) << Esadecimale(Ricevuti());
    ChiediTavolo(tavolo);
    size_t letti = 4;
    EXPECT_EQ(Prossimo(tavolo, letti), DalServer(56, tavolo, Esa("1D 01 03 1E 33 25 27 0D 02 34 1A 0F 00")))
        << Esadecimale(DelTavolo(tavolo));

    // The user draws and discards the card drawn, the other player draws and discards, until the
    // 63 cards of the stock are gone: the user draws the last one.
    int turni = 0;
    QByteArray dopo;
    for (;;) {
        Invia(PacPescaMazzo, {tavolo}, Client(2, 25, L(tavolo)));
        const QByteArray pescata = Prossimo(tavolo, letti);
        ASSERT_EQ(pescata.size(), 15) << Esadecimale(DelTavolo(tavolo));
        ASSERT_EQ(pescata.left(14), DalServer(45, tavolo, Esa("00 00")).left(14));
        const uint8_t carta = static_cast<uint8_t>(pescata[14]);
        Invia(PacScarta, {tavolo, carta}, Client(2, 29, L(tavolo) + pescata.right(1)));
        ASSERT_EQ(Prossimo(tavolo, letti), DalServer(49, tavolo, Esa("00") + pescata.right(1)));
        turni += 1;
        dopo = Prossimo(tavolo, letti);
        if (dopo != DalServer(53, tavolo, Esa("01")))
            break;
        ASSERT_EQ(Prossimo(tavolo, letti), DalServer(50, tavolo, Esa("01")));
        ScartoDi(tavolo, letti, "01");
        turni += 1;
        ASSERT_EQ(Prossimo(tavolo, letti), DalServer(53, tavolo, Esa("00"))) << Esadecimale(DelTavolo(tavolo));
    }
    EXPECT_EQ(turni, 63);
    // Per team: no burraco, not closed; the cards left in hand (125 and 95), nothing on the table,
    // the hand's points with 100 less for the pozzetto not taken, and the total.
    EXPECT_EQ(dopo, DalServer(54, tavolo, Esa("00 00 00 00 7D00 0000 1FFF 1FFF  00 00 00 00 5F00 0000 3DFF 3DFF")))
        << Esadecimale(DelTavolo(tavolo));
    // Team 1 wins, the totals, nobody abandoned, no victory or prize points for the two seats.
    EXPECT_EQ(Prossimo(tavolo, letti),
              DalServer(55, tavolo, Esa("01 1FFF 3DFF FF 00000000 00000000 00000000 00000000")))
        << Esadecimale(DelTavolo(tavolo));
    // A finished game deals no more.
    Invia(PacPescaMazzo, {tavolo}, Client(2, 25, L(tavolo)));
    EXPECT_EQ(Prossimo(tavolo, letti), DalServer(43, tavolo, Esa("00 01"))) << Esadecimale(DelTavolo(tavolo));
}

} // namespace
