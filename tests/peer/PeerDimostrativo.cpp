// A small game server to look around the client without the portal: it greets the client with the
// client's own version, lists four rooms, admits any nick with a password (the password "sbagliata"
// is refused, and the guest account "Ospite" enters as a guest), and fills the Hall with a few
// users and tables. Started by scripts/run --peer, on 127.0.0.1 and the port given (--porta; 0 for
// any free one, printed as "PORTA <n>" once it listens); --attesa-saluto delays the answer to each
// client's first hello by that many milliseconds.
#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QHostAddress>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTime>
#include <QTimer>

#include <cstdio>

namespace {

// Little-endian writers of the server's message fields.
void Byte(QByteArray& dati, int valore)
{
    dati.append(static_cast<char>(valore & 0xFF));
}

void Int(QByteArray& dati, int valore)
{
    Byte(dati, valore);
    Byte(dati, valore >> 8);
}

void Long(QByteArray& dati, int32_t valore)
{
    Int(dati, valore & 0xFFFF);
    Int(dati, (valore >> 16) & 0xFFFF);
}

void Stringa(QByteArray& dati, const char* testo)
{
    dati.append(testo);
    dati.append('\0');
}

// A whole server message: length, an unused byte, the server clock's minutes and hours, the table
// id, the type, then the payload.
QByteArray Messaggio(int16_t tipo, const QByteArray& payload = {})
{
    QByteArray m;
    Long(m, static_cast<int32_t>(13 + payload.size()));
    const QTime ora = QTime::currentTime();
    Byte(m, 0);
    Byte(m, ora.minute());
    Byte(m, ora.hour());
    Long(m, 0);
    Int(m, tipo);
    return m + payload;
}

QByteArray ListaStanze()
{
    struct
    {
        const char* nome;
        int id;
        int utenti;
    } const stanze[] = {{"Hall", 1, 5}, {"Sala amichevole", 2, 2}, {"Sala classifica", 3, 1}, {"Sala tornei", 6, 0}};
    QByteArray p;
    Int(p, 4);
    for (const auto& s : stanze) {
        Stringa(p, s.nome);
        Int(p, s.id);
        Int(p, s.utenti);
        Int(p, 0);
    }
    return Messaggio(149, p);
}

QByteArray ListaUtenti(const QByteArray& io)
{
    struct
    {
        QByteArray nick;
        int tipo, partite, vittorie;
    } const utenti[] = {{io, 2, 0, 0},
                        {"Margherita", 2, 120, 64},
                        {"Tancredi", 5, 230, 170},
                        {"Ortensia", 1, 12, 3},
                        {"Baldassarre", 4, 88, 41}};
    QByteArray p;
    Long(p, 5);
    for (const auto& u : utenti) {
        Stringa(p, u.nick.constData());
        Byte(p, u.tipo);
        Byte(p, 0);
        Byte(p, u.partite);
        Byte(p, u.vittorie);
        Byte(p, 0);
        Byte(p, 0);
        Byte(p, 1);
    }
    return Messaggio(78, p);
}

QByteArray ListaTavoli()
{
    QByteArray p;
    Long(p, 3);
    const int tavoli[][4] = {{101, 1, 4, 0}, {102, 2, 2, 1}, {103, 4, 4, 1}};
    for (const auto& t : tavoli) {
        Byte(p, 2);
        Long(p, t[0]);
        Byte(p, t[1]);
        Byte(p, t[2]);
        Byte(p, t[3]);
        Int(p, 0);
    }
    return Messaggio(77, p);
}

QByteArray EsitoLogin(int esito, int tipo, int16_t stanza)
{
    QByteArray p;
    Byte(p, esito);
    if (esito == 0) {
        Long(p, 4242);
        Int(p, stanza);
        Byte(p, tipo);
        Byte(p, 1);
    }
    return Messaggio(0, p);
}

// The text at `da` up to its 0 byte; `da` then stands behind it.
QByteArray Testo(const QByteArray& m, qsizetype& da)
{
    const qsizetype fine = m.indexOf('\0', da);
    if (fine < 0) {
        da = m.size();
        return {};
    }
    const QByteArray t = m.mid(da, fine - da);
    da = fine + 1;
    return t;
}

class Peer : public QObject
{
public:
    Peer()
    {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* c = server_.nextPendingConnection()) {
                connect(c, &QTcpSocket::disconnected, this, [this, c] {
                    buffer_.remove(c);
                    salutati_.remove(c);
                    c->deleteLater();
                });
                connect(c, &QIODevice::readyRead, this, [this, c] { Leggi(c); });
            }
        });
    }
    bool Avvia(quint16 porta) { return server_.listen(QHostAddress::LocalHost, porta); }
    // The first hello of each client is answered this late, so the start-up window can be seen.
    int attesaSaluto = 0;
    quint16 Porta() const { return server_.serverPort(); }

private:
    void Leggi(QTcpSocket* c)
    {
        QByteArray& buffer = buffer_[c];
        buffer += c->readAll();
        while (buffer.size() >= 8) {
            const auto l =
                static_cast<qsizetype>(static_cast<uint8_t>(buffer[0]) | static_cast<uint8_t>(buffer[1]) << 8 |
                                       static_cast<uint8_t>(buffer[2]) << 16);
            if (l < 8 || l > 65536) {
                c->abort();
                return;
            }
            if (buffer.size() < l)
                return;
            const QByteArray m = buffer.left(l);
            buffer.remove(0, l);
            const int stanza = static_cast<uint8_t>(m[4]) | static_cast<uint8_t>(m[5]) << 8;
            const int azione = static_cast<uint8_t>(m[6]) | static_cast<uint8_t>(m[7]) << 8;
            Rispondi(c, static_cast<int16_t>(stanza), azione, m);
        }
    }

    void Rispondi(QTcpSocket* c, int16_t stanza, int azione, const QByteArray& m)
    {
        switch (azione) {
        case 9999: {
            QByteArray p;
            Int(p, TESSIMORA_VERSIONE_MAJOR);
            Int(p, TESSIMORA_VERSIONE_MINOR);
            Int(p, TESSIMORA_VERSIONE_REVISIONE);
            const QByteArray risposta = Messaggio(9999, p);
            if (!salutati_.contains(c) && attesaSaluto > 0) {
                salutati_.insert(c);
                QTimer::singleShot(attesaSaluto, c, [c, risposta] { c->write(risposta); });
            } else {
                salutati_.insert(c);
                c->write(risposta);
            }
            break;
        }
        case 85:
            c->write(ListaStanze());
            break;
        case 1: {
            qsizetype da = 8;
            const QByteArray nick = Testo(m, da);
            const QByteArray password = Testo(m, da);
            std::printf("Accesso di %s\n", nick.constData());
            std::fflush(stdout);
            if (password == "sbagliata") {
                c->write(EsitoLogin(2, 0, 1));
                break;
            }
            c->write(EsitoLogin(0, nick.compare("Ospite", Qt::CaseInsensitive) == 0 ? 0 : 2, 1));
            c->write(ListaUtenti(nick));
            c->write(ListaTavoli());
            break;
        }
        case 86: {
            QByteArray p;
            Byte(p, 0);
            Long(p, stanza == 3 ? 1 : 0);
            Long(p, 0);
            c->write(Messaggio(150, p));
            break;
        }
        case 7:
            std::printf("Uscita\n");
            std::fflush(stdout);
            c->disconnectFromHost();
            break;
        default:
            break;
        }
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffer_;
    QSet<QTcpSocket*> salutati_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    quint16 porta = 0;
    const QStringList argomenti = QCoreApplication::arguments();
    const qsizetype i = argomenti.indexOf(QStringLiteral("--porta"));
    if (i >= 0 && i + 1 < argomenti.size())
        porta = static_cast<quint16>(argomenti[i + 1].toUInt());
    Peer peer;
    const qsizetype j = argomenti.indexOf(QStringLiteral("--attesa-saluto"));
    if (j >= 0 && j + 1 < argomenti.size())
        peer.attesaSaluto = argomenti[j + 1].toInt();
    if (!peer.Avvia(porta)) {
        std::fprintf(stderr, "peer_dimostrativo: impossibile ascoltare sulla porta %u\n", porta);
        return 1;
    }
    std::printf("PORTA %u\n", peer.Porta());
    std::fflush(stdout);
    return QCoreApplication::exec();
}
