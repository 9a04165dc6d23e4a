// What it measures: a chat flood at a real table window. A logged-in client, offscreen at
// 1920 x 1080, with a four-player table open and the user at seat 0, is handed table chat lines
// from the server through the dispatcher: first enough to fill the box's 2,000 lines, then the
// flood (20,000 lines; "--righe N" for another number), the lines of players, observers and the
// staff in turn, of 5 to 90 characters. The lines go in reads of 100 messages, as the link hands
// them over, the events (the repaint included) run after each read. Reports the milliseconds a
// line of the flood takes and the slowest read, then the same flood into the lobby's public chat
// as a yardstick; goal: a table chat line in 0.03 ms, what a lobby chat line takes. Checks that the
// box ends with exactly its newest 2,000 lines.
#include "bench/ClienteInSala.h"
#include "common/Generale.h"
#include "platform/Eventi.h"
#include "protocol/Generale_Ricezione.h"
#include "table/frmBurraco.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int32_t IdTavolo = 9300;
// The lines the table chat box keeps.
constexpr int RigheBox = 2000;
// The messages of one read of the link.
constexpr int PerLettura = 100;

void Appendi(QByteArray& m, uint32_t valore, int byte)
{
    for (int i = 0; i < byte; ++i)
        m.append(static_cast<char>(valore >> (8 * i) & 0xFF));
}

QByteArray Byte(std::initializer_list<int> valori)
{
    QByteArray b;
    for (const int v : valori)
        b.append(static_cast<char>(v));
    return b;
}

QByteArray Campo(const QByteArray& testo)
{
    return testo + '\0';
}

// A server message about table `id`: length, clock, table, type, payload.
QByteArray DalServer(int32_t id, int tipo, const QByteArray& payload)
{
    QByteArray m;
    Appendi(m, static_cast<uint32_t>(13 + payload.size()), 4);
    m.append("\0\x05\x07", 3);
    Appendi(m, static_cast<uint32_t>(id), 4);
    Appendi(m, static_cast<uint32_t>(tipo), 2);
    return m + payload;
}

// Message 58 for a four-player relax table, the user alone at seat 0 with no hand dealt, and three
// players sitting down.
std::vector<QByteArray> Apertura(int32_t id)
{
    std::vector<QByteArray> m;
    QByteArray apri = Byte({2, 30, 4});
    Appendi(apri, 3, 2);
    apri.append('\x01');
    Appendi(apri, 0, 4);
    m.push_back(DalServer(id, 58, apri));
    const QByteArray senzaMano = Byte({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    m.push_back(
        DalServer(id, 57, Byte({1, 0, 0, 0, 0x42, 0, 0}) + Campo("Misura") + Byte({0, 0, 0}) + Campo("") + senzaMano));
    const char* const nomi[] = {"Filomena", "Rodolfo", "Clotilde"};
    for (int posto = 1; posto < 4; ++posto)
        m.push_back(
            DalServer(id, 3, Campo(nomi[posto - 1]) + Byte({posto, 0, 0, 0, 0, 30, 2, 0, 0x42, 0, 1}) + Campo("")));
    return m;
}

// The sender and the text of chat line `n`.
QByteArray Mittente(int n)
{
    static const char* const mittenti[] = {"Filomena", "Rodolfo", "Clotilde", "Misura", "Osservatore", "Staff"};
    return mittenti[n % 6];
}

QByteArray Testo(int n)
{
    static const QByteArray frase =
        "bella mano, ma il pozzetto lo prendiamo noi {prima} di voi e poi chiudiamo con un burraco pulito";
    return QByteArray::number(n) + ' ' + frase.left(5 + (n * 37) % 86);
}

// Table chat line `n` (sub-kind 2), or lobby chat line `n` (sub-kind 0, one line) at the lobby's id.
QByteArray RigaTavolo(int n)
{
    return DalServer(IdTavolo, 11, Byte({2}) + Campo(Mittente(n)) + Campo(Testo(n)));
}

QByteArray RigaSala(int n)
{
    return DalServer(0, 11, Byte({0, 1}) + Campo(Mittente(n)) + Campo(Testo(n)));
}

struct Misura
{
    double totale = 0;
    double lettura = 0; // the slowest read
};

// Lines `da` to `a` - 1 made by `riga`, in reads of PerLettura messages with the events run after
// each read.
template <typename Riga> Misura Inonda(int da, int a, Riga riga)
{
    Misura r;
    std::vector<QByteArray> lettura;
    for (int n = da; n < a;) {
        lettura.clear();
        for (int k = 0; k < PerLettura && n < a; ++k, ++n)
            lettura.push_back(riga(n));
        QElapsedTimer orologio;
        orologio.start();
        for (const QByteArray& m : lettura)
            Generale::LeggiPac(m);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const double ms = orologio.nsecsElapsed() / 1e6;
        r.totale += ms;
        r.lettura = std::max(r.lettura, ms);
    }
    return r;
}

// The box holds the newest RigheBox lines of `righe`, in order.
bool Tiene(const QTextEdit* box, int righe)
{
    const QTextDocument* documento = box->document();
    if (documento->blockCount() != RigheBox)
        return false;
    int n = righe - RigheBox;
    for (QTextBlock blocco = documento->begin(); blocco.isValid(); blocco = blocco.next(), ++n)
        if (!blocco.text().endsWith(QString::fromLatin1(Testo(n))))
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir casa;
    const auto app = ClienteInSala::Applicazione(argc, argv, casa, true);
    const int righe = std::max(1, static_cast<int>(ClienteInSala::Numero("--righe", 20000)));

    ClienteInSala cliente;
    if (!cliente.Accedi(casa, "bench_chat_tavolo", QStringLiteral("Misura"),
                        {QStringLiteral("--pausa"), QStringLiteral("600000"), QStringLiteral("--chat"),
                         QStringLiteral("0"), QStringLiteral("--chat-sala"), QStringLiteral("0"),
                         QStringLiteral("--privati"), QStringLiteral("0")}))
        return 1;
    // The join and leave notices would go to the information text besides the chat.
    frmMenu::Predefinita().mnuOpzioniAvvisi->setChecked(true);
    for (const QByteArray& m : Apertura(IdTavolo))
        Generale::LeggiPac(m);
    Eventi::Attendi(300);
    frmBurraco* tavolo = ClienteInSala::Tavolo(IdTavolo);
    if (!tavolo || tavolo->Carte().Fase.Osservatore() || !tavolo->isVisible()) {
        std::fprintf(stderr, "bench_chat_tavolo: the table did not open with the user seated\n");
        return 1;
    }

    Inonda(0, RigheBox, RigaTavolo);
    const Misura alTavolo = Inonda(RigheBox, RigheBox + righe, RigaTavolo);
    // Once the lines stop, the box comes back to its limit.
    Eventi::AttendiFinche([tavolo] { return tavolo->txtChat->document()->blockCount() == RigheBox; }, 2000);
    if (!Tiene(tavolo->txtChat, RigheBox + righe)) {
        std::fprintf(stderr, "bench_chat_tavolo: the table chat does not hold its newest %d lines (%d)\n", RigheBox,
                     tavolo->txtChat->document()->blockCount());
        return 1;
    }
    Inonda(0, RigheBox, RigaSala);
    const Misura inSala = Inonda(RigheBox, RigheBox + righe, RigaSala);

    std::printf("A table chat flood of %d lines past a full box of %d, 1920 x 1080 offscreen, in reads of %d "
                "lines: %.4f ms a line (goal: 0.03 ms, a lobby chat line), %.0f ms in all, the slowest read "
                "%.2f ms; the lobby's public chat: %.4f ms a line, the slowest read %.2f ms\n",
                righe, RigheBox, PerLettura, alTavolo.totale / righe, alTavolo.totale, alTavolo.lettura,
                inSala.totale / righe, inSala.lettura);
    cliente.Chiudi();
    return 0;
}
