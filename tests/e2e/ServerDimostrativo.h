// The demonstration server that scripts/run starts, beside the real client, through a relay that
// keeps every byte of both directions; the wire helpers the end-to-end tests read and write its
// messages with, from the message tables (the server's clock, bytes 4 to 6 of each message, left out).
#pragma once

#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "connection/frmMain.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/e2e/AvvioDimostrativo.h"
#include "tests/peer/ChiusuraOrdinata.h"

#include <QByteArray>
#include <QHostAddress>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
        // Each side's end is passed on in order, after what it sent.
        connect(client, &QTcpSocket::disconnected, server, [server] { ChiudiInOrdine(server); });
        connect(server, &QTcpSocket::disconnected, client, [client] { ChiudiInOrdine(client); });
    }

    QTcpServer ascolto_;
    quint16 portaServer_ = 0;
};

inline QByteArray L(int32_t valore)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>(static_cast<uint32_t>(valore) >> (8 * i) & 0xFF));
    return b;
}

// A server message as it arrives, its clock left at 0.
inline QByteArray DalServer(int16_t tipo, int32_t tavolo, const QByteArray& payload = {})
{
    QByteArray m = L(static_cast<int32_t>(13 + payload.size())) + Esa("000000") + L(tavolo);
    m.append(static_cast<char>(tipo & 0xFF));
    m.append(static_cast<char>(tipo >> 8 & 0xFF));
    return m + payload;
}

// Cuts a stream into its messages by the length each begins with.
inline std::vector<QByteArray> Taglia(const QByteArray& flusso)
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

inline int32_t IdTavolo(const QByteArray& m)
{
    return static_cast<int32_t>(static_cast<uint8_t>(m[7]) | static_cast<uint8_t>(m[8]) << 8 |
                                static_cast<uint8_t>(m[9]) << 16 |
                                static_cast<uint32_t>(static_cast<uint8_t>(m[10])) << 24);
}

inline std::string Esadecimale(const std::vector<QByteArray>& messaggi)
{
    std::string testo;
    for (const QByteArray& m : messaggi)
        testo += m.toHex(' ').toStdString() + "\n";
    return testo;
}

class ServerDimostrativo : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        if (HasFatalFailure())
            return;
        IndirizziDimostrativi indirizzi;
        ASSERT_TRUE(AvviaDimostrativo(peer_,
                                      Opzioni() + QStringList{QStringLiteral("--chat-sala"), QStringLiteral("0"),
                                                              QStringLiteral("--privati"), QStringLiteral("0")},
                                      indirizzi));
        portaPeer_ = indirizzi.porta;
        ASSERT_TRUE(staffetta_.Avvia(portaPeer_));
        avatar_ = indirizzi.avatar;
        ScriviDebug(DebugDimostrativo(staffetta_.Porta(), avatar_));
    }

    // The seating cases leave before a full table would deal. The demonstration players keep quiet,
    // so that each table's messages come in the order written here; so do the rooms' users, unless
    // a case's own options say otherwise.
    virtual QStringList Opzioni() const
    {
        return {QStringLiteral("--pausa"), QStringLiteral("60000"), QStringLiteral("--chat"), QStringLiteral("0")};
    }

    void TearDown() override
    {
        // Nothing the server sent was a fault to the client: no report, no new link.
        EXPECT_EQ(Segnalazioni(), QString());
        EXPECT_EQ(NoteDiRipiego(), QString());
        EXPECT_LE(staffetta_.collegamenti, collegamentiAttesi);
        AmbienteClient::TearDown();
        peer_.kill();
        peer_.waitForFinished();
    }

    void Entra()
    {
        ASSERT_NO_FATAL_FAILURE(AccediComeMembro({.copione = false}));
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

    // The users list (78) answering the latest of the client's users requests (43) equal to
    // `richiesta`, once it has come: the server answers each request with one list, in order, after
    // the Hall's list it sends with the login. The lobby asks for its room's users by itself too,
    // on a room change or a refresh; requests alike have answers alike.
    std::optional<QByteArray> RispostaUtenti(const QByteArray& richiesta) const
    {
        size_t richieste = 0, posto = 0;
        for (const QByteArray& m : Taglia(staffetta_.daClient))
            if (m.mid(6, 2) == Esa("2B00")) {
                ++richieste;
                if (m == richiesta)
                    posto = richieste;
            }
        if (posto == 0)
            return std::nullopt;
        size_t liste = 0;
        for (const QByteArray& m : Ricevuti())
            if (m.size() >= 13 && m.mid(11, 2) == Esa("4E00") && ++liste == posto + 1)
                return m;
        return std::nullopt;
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
        Invia(Generale::AzioneClient::PacVaiStanza, {stanza}, Client(da, 84, L(stanza)));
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
            Invia(Generale::AzioneClient::PacStatoTavolo, {tavolo}, richiesta);
    }

    QProcess peer_;
    quint16 portaPeer_ = 0;
    // The links a case opens: one, but for a case that loses its link on purpose.
    int collegamentiAttesi = 1;
    Staffetta staffetta_;
    // The demonstration server's avatar address.
    QString avatar_;
};

// The rooms: one user record of a users list as the message carries it.
struct UtenteLetto
{
    QByteArray nick;
    uint8_t tipo = 0, stato = 0, partite = 0, vittorie = 0, abbandoni = 0, titolo = 0, anzianita = 0;
};

// The records of a users list (78), or nothing when the list runs past its end or counts other
// than it holds.
inline std::optional<std::vector<UtenteLetto>> LeggiUtenti(const QByteArray& m)
{
    if (m.size() < 17)
        return std::nullopt;
    const int32_t n = IdTavolo(m.mid(6)); // the Long at 13
    std::vector<UtenteLetto> utenti;
    qsizetype da = 17;
    for (int32_t i = 0; i < n; ++i) {
        const qsizetype fine = m.indexOf('\0', da);
        if (fine < 0 || fine + 8 > m.size())
            return std::nullopt;
        UtenteLetto u;
        u.nick = m.mid(da, fine - da);
        const auto b = [&](int k) { return static_cast<uint8_t>(m[fine + 1 + k]); };
        u.tipo = b(0), u.stato = b(1), u.partite = b(2), u.vittorie = b(3), u.abbandoni = b(4), u.titolo = b(5),
        u.anzianita = b(6);
        utenti.push_back(u);
        da = fine + 8;
    }
    if (da != m.size())
        return std::nullopt;
    return utenti;
}

inline QByteArray Tipo(const QByteArray& m)
{
    return m.mid(11, 2);
}

// The room list: six rooms numbered 1 to 6 as the client looks them up, each with its users; the
// user of the link counts in the room the user is in.
inline QByteArray ListaStanze(const char* conteggi)
{
    const char* const nomi[] = {"Hall",           "Sala amichevole",    "Sala classifica",
                                "Sala del cuore", "Sala delle pinelle", "Sala tornei"};
    const QByteArray utenti = Esa(conteggi);
    QByteArray p = Esa("0600");
    for (int i = 0; i < 6; ++i)
        p += Campo(nomi[i]) + QByteArray(1, static_cast<char>(i + 1)) + QByteArray(1, '\0') + utenti.mid(2 * i, 2) +
             Esa("0000");
    return DalServer(149, 0, p);
}
