// A small game server to look around the client without the portal: it greets the client with the
// client's own version, admits any nick with a password (the password "sbagliata" is refused, and
// the guest account "Ospite" enters as a guest) into the Hall, serves the rooms, their users, their
// public chat and each user's friend and black lists (SaleDimostrative), answers private messages
// (PrivatiDimostrativi), finds where a user is and lists a user's tables (CercaDimostrativi), takes
// the staff's commands (ModerazioneDimostrativa), and lists, opens, shows, seats and plays tables
// (TavoliDimostrativi).
// Started by scripts/run --peer, on 127.0.0.1 and the port given (--porta; 0 for any free one,
// printed as "PORTA <n>" once it listens); --attesa-saluto delays the answer to each client's first
// hello by that many milliseconds; --pausa sets the milliseconds the demonstration players think
// before each move (1000 unless given), --seme the shuffles (a new one every start unless given),
// --carte the cards every hand deals in place of a shuffle (the two packs as 108 hex bytes, in the
// order they are dealt: eleven to each seat in turn, the pozzetti of the two teams, the first
// discard, the stock from its top; the server will not start with anything else), and
// --chat the longest wait in milliseconds between two table chat lines of the demonstration players
// (20000 unless given; 0: they never chat), --chat-sala the same for the lines the rooms' users say
// in the lobby's public chat, --privati the same for the private messages and buzzes that the rooms'
// users send the user unasked (PrivatiDimostrativi, which also answers the user's own; 90000 unless
// given), --secondo-turno how many milliseconds a second of the user's time per move lasts (1000
// unless given; the server plays the turn of a user whose time ran out). The demonstration
// players' avatars are served over HTTP on 127.0.0.1 (AvatarDimostrativi), whose address is printed
// as "AVATAR <address>" on the line after the port; a user's uploaded avatar is served there too
// from then on (CaricamentoAvatarDimostrativo).
// A member's tables outlive a lost link for a minute and go to the member's next login
// (RipresaDimostrativa). A line "cadi" on the standard input drops every client's link at once, as
// a network that fails would, to see the client come back and take up its hands.
#include "tests/peer/AccountDimostrativo.h"
#include "tests/peer/AvatarDimostrativi.h"
#include "tests/peer/CaricamentoAvatarDimostrativo.h"
#include "tests/peer/CercaDimostrativi.h"
#include "tests/peer/ChiusuraOrdinata.h"
#include "tests/peer/ConfermeDimostrative.h"
#include "tests/peer/ManoDimostrativa.h"
#include "tests/peer/MessaggiDimostrativi.h"
#include "tests/peer/ModerazioneDimostrativa.h"
#include "tests/peer/OpzioniDimostrative.h"
#include "tests/peer/PostaDimostrativa.h"
#include "tests/peer/PremiDimostrativi.h"
#include "tests/peer/PrivatiDimostrativi.h"
#include "tests/peer/ProfiliDimostrativi.h"
#include "tests/peer/RipresaDimostrativa.h"
#include "tests/peer/SaleDimostrative.h"
#include "tests/peer/TavoliDimostrativi.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QSet>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

using namespace Dimostrazione;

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

class Peer : public QObject
{
public:
    Peer()
    {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* c = server_.nextPendingConnection()) {
                // The link's tables go with it.
                auto* tavoli = new TavoliDimostrativi([c](const QByteArray& m) { c->write(m); }, pausa, seme, c);
                tavoli->ImpostaChiacchiere(chiacchiere);
                tavoli->ImpostaSecondoTurno(secondoTurno);
                tavoli->ImpostaCarte(carte);
                tavoli_.insert(c, tavoli);
                auto* sala = new SalaDimostrativa([c](const QByteArray& m) { c->write(m); }, liste_, seme ^ 0x5A1A, c);
                sala->ImpostaChiacchiere(chiacchiereSala);
                sale_.insert(c, sala);
                auto* privati = new PrivatiDimostrativi([c](const QByteArray& m) { c->write(m); }, seme ^ 0x9817, c);
                privati->ImpostaAttesa(attesaPrivati);
                privati_.insert(c, privati);
                connect(c, &QTcpSocket::disconnected, this, [this, c] {
                    buffer_.remove(c);
                    salutati_.remove(c);
                    // A link lost without a goodbye leaves the member's tables waiting.
                    const bool salutato = usciti_.remove(c);
                    if (TavoliDimostrativi* tavoli = tavoli_.take(c); tavoli && !salutato)
                        sospesi_.Trattieni(tavoli);
                    sale_.remove(c);
                    privati_.remove(c);
                    c->deleteLater();
                });
                connect(c, &QIODevice::readyRead, this, [this, c] { Leggi(c); });
            }
        });
    }
    bool Avvia(quint16 porta) { return server_.listen(QHostAddress::LocalHost, porta); }
    // Every client's link dropped, without a word.
    void Cadi()
    {
        std::printf("Caduta\n");
        std::fflush(stdout);
        // What is still to be written goes first, so that nothing holds the closing back.
        for (QTcpSocket* c : tavoli_.keys())
            ChiudiInOrdine(c);
    }
    // The first hello of each client is answered this late, so the start-up window can be seen.
    int attesaSaluto = 0;
    int pausa = 1000;
    uint32_t seme = 0;
    std::vector<uint8_t> carte;
    // The longest wait between two chat lines of the demonstration players; 0: no chat.
    int chiacchiere = TavoliDimostrativi::AttesaChiacchiere;
    // The same for the room chat of the lobby.
    int chiacchiereSala = SalaDimostrativa::AttesaChiacchiere;
    // The same for the private messages that come unasked.
    int attesaPrivati = PrivatiDimostrativi::AttesaPrivati;
    // How long a second of the user's time per move lasts.
    int secondoTurno = TavoliDimostrativi::SecondoTurno;
    // Where uploaded avatars are kept and served.
    AvatarDimostrativi* avatar = nullptr;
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
            // A leaving closes the link at once, and what it held goes with it.
            if (!buffer_.contains(c))
                return;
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
            const uint8_t tipo = Dimostrazione::TipoDiAccesso(nick);
            c->write(EsitoLogin(0, tipo, 1));
            SalaDimostrativa* sala = sale_.value(c);
            sala->Accedi(nick, tipo);
            c->write(sala->ListaUtenti(1));
            TavoliDimostrativi* tavoli = tavoli_.value(c);
            if (TavoliDimostrativi* ripresi = sospesi_.Riprendi(
                    nick, [c](const QByteArray& r) { c->write(r); }, c)) {
                delete tavoli;
                tavoli = ripresi;
                tavoli_.insert(c, tavoli);
            } else {
                tavoli->Accedi(nick, tipo);
            }
            c->write(tavoli->Lista(1));
            privati_.value(c)->Accedi(nick, tipo);
            break;
        }
        case 7:
            std::printf("Uscita\n");
            std::fflush(stdout);
            usciti_.insert(c);
            c->disconnectFromHost();
            break;
        default:
            if (Dimostrazione::RispondiModerazione(stanza, azione, m))
                break;
            if (PrivatiDimostrativi* privati = privati_.value(c); privati && privati->Rispondi(stanza, azione, m))
                break;
            if (ConfermeDimostrative::Rispondi(azione, m))
                break;
            if (AccountDimostrativo::Rispondi(azione, m, [c](const QByteArray& r) { c->write(r); }))
                break;
            if (posta_.Rispondi(
                    sale_.value(c)->NickUtente(), c, [c](const QByteArray& r) { c->write(r); }, azione, m))
                break;
            if (PremiDimostrativi::Rispondi(
                    sale_.value(c)->NickUtente(), [c](const QByteArray& r) { c->write(r); }, azione, m))
                break;
            if (CaricamentoAvatarDimostrativo::Rispondi(
                    avatar, sale_.value(c) ? sale_.value(c)->NickUtente() : QByteArray(),
                    [c](const QByteArray& r) { c->write(r); }, azione, m))
                break;
            if (SalaDimostrativa* sala = sale_.value(c); sala && sala->Rispondi(stanza, azione, m))
                break;
            if (CercaDimostrativi::Rispondi(
                    *sale_.value(c), *tavoli_.value(c), [c](const QByteArray& r) { c->write(r); }, azione, m))
                break;
            if (ProfiliDimostrativi::Rispondi(
                    *sale_.value(c), [c](const QByteArray& r) { c->write(r); }, azione, m))
                break;
            if (OpzioniDimostrative::Rispondi(
                    *sale_.value(c), *tavoli_.value(c), [c](const QByteArray& r) { c->write(r); }, stanza, azione, m))
                break;
            if (TavoliDimostrativi* tavoli = tavoli_.value(c))
                tavoli->Rispondi(stanza, azione, m);
            break;
        }
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffer_;
    QSet<QTcpSocket*> salutati_;
    QHash<QTcpSocket*, TavoliDimostrativi*> tavoli_;
    QHash<QTcpSocket*, SalaDimostrativa*> sale_;
    QHash<QTcpSocket*, PrivatiDimostrativi*> privati_;
    // The links that said goodbye, and the tables of members whose link went.
    QSet<QTcpSocket*> usciti_;
    TavoliSospesi sospesi_;
    // Every user's friend and black lists, kept while the server runs.
    ListeUtenti liste_;
    // Everybody's mail, kept while the server runs.
    PostaDimostrativa posta_;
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
    const qsizetype k = argomenti.indexOf(QStringLiteral("--pausa"));
    if (k >= 0 && k + 1 < argomenti.size())
        peer.pausa = std::max(0, argomenti[k + 1].toInt());
    const qsizetype q = argomenti.indexOf(QStringLiteral("--chat"));
    if (q >= 0 && q + 1 < argomenti.size())
        peer.chiacchiere = std::max(0, argomenti[q + 1].toInt());
    const qsizetype r = argomenti.indexOf(QStringLiteral("--chat-sala"));
    if (r >= 0 && r + 1 < argomenti.size())
        peer.chiacchiereSala = std::max(0, argomenti[r + 1].toInt());
    const qsizetype v = argomenti.indexOf(QStringLiteral("--privati"));
    if (v >= 0 && v + 1 < argomenti.size())
        peer.attesaPrivati = std::max(0, argomenti[v + 1].toInt());
    const qsizetype w = argomenti.indexOf(QStringLiteral("--secondo-turno"));
    if (w >= 0 && w + 1 < argomenti.size())
        peer.secondoTurno = std::max(1, argomenti[w + 1].toInt());
    const qsizetype s = argomenti.indexOf(QStringLiteral("--seme"));
    peer.seme = s >= 0 && s + 1 < argomenti.size() ? argomenti[s + 1].toUInt() : QRandomGenerator::global()->generate();
    const qsizetype d = argomenti.indexOf(QStringLiteral("--carte"));
    if (d >= 0) {
        const QByteArray esa = d + 1 < argomenti.size() ? argomenti[d + 1].toLatin1() : QByteArray();
        const QByteArray carte = QByteArray::fromHex(esa);
        peer.carte.assign(carte.begin(), carte.end());
        // fromHex skips what is not a digit: the text must be the digits of the bytes and nothing else.
        if (esa.size() != 2 * carte.size() || !ManoDimostrativa::DuePacchi(peer.carte)) {
            std::fprintf(stderr, "peer_dimostrativo: --carte vuole le 108 carte dei due mazzi in esadecimale\n");
            return 2;
        }
    }
    if (!peer.Avvia(porta)) {
        std::fprintf(stderr, "peer_dimostrativo: impossibile ascoltare sulla porta %u\n", porta);
        return 1;
    }
    AvatarDimostrativi avatar;
    if (!avatar.Avvia()) {
        std::fprintf(stderr, "peer_dimostrativo: impossibile servire gli avatar\n");
        return 1;
    }
    peer.avatar = &avatar;
    // The standard input's lines; at its end nothing more is read.
    QSocketNotifier comandi(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray riga;
    QObject::connect(&comandi, &QSocketNotifier::activated, &peer, [&] {
        char dati[256];
        const ssize_t letti = ::read(STDIN_FILENO, dati, sizeof dati);
        if (letti <= 0) {
            comandi.setEnabled(false);
            return;
        }
        riga.append(dati, letti);
        for (qsizetype fine = riga.indexOf('\n'); fine >= 0; fine = riga.indexOf('\n')) {
            if (riga.left(fine).trimmed() == "cadi")
                peer.Cadi();
            riga.remove(0, fine + 1);
        }
    });
    std::printf("PORTA %u\nAVATAR %s\n", peer.Porta(), avatar.Indirizzo().toLatin1().constData());
    std::fflush(stdout);
    return QCoreApplication::exec();
}
