// What it measures: replaying play at a real table window. A logged-in client, offscreen at
// 1920 x 1080, with a four-player table open and the user at seat 0, is handed two hands of about
// 125 play messages each, one by one through the dispatcher (turns, draws from the stock, the
// discard pile taken, discards, a meld of another side and attaches to it, a new deal), animations
// off so the cards jump. Each message is timed from its reading to the end of the repaint it
// causes. Reports the messages per second and the slowest message, first with that table the only
// one open, then with nine more of the demonstration server's tables open beside it (watched,
// their people seated, nobody moving, so that only the replayed messages are dispatched); goal:
// every message under 8 ms in both. The process's first deal (goal: under 8 ms) is also given
// beside the second deal at the same table. "--volte N" opens N tables one after another instead of 3.
#include "bench/ClienteInSala.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "common/ServiziTavoli.h"
#include "platform/Eventi.h"
#include "protocol/Generale_Ricezione.h"
#include "table/frmBurraco.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <vector>

namespace {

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

QByteArray Campo(const char* testo)
{
    return QByteArray(testo) + '\0';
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

struct Mano
{
    std::vector<QByteArray> messaggi;
    int pila = 0; // the discard pile's cards at the end
};

// The messages of one hand at table `id`, after the table is set: the deal, then ten rounds in
// which every seat draws from the stock and discards, except that seat 2 takes the whole pile in
// the sixth; a meld of seat 1 and attaches of seats 3 and 1 on the way. The stock's 41 cards last.
Mano UnaMano(int32_t id)
{
    Mano mano;
    std::vector<QByteArray>& m = mano.messaggi;
    std::deque<int> propria = {1, 3, 30, 51, 37, 39, 13, 2, 52, 26, 15};
    m.push_back(DalServer(id, 56, Byte({47, 1, 3, 30, 51, 37, 39, 13, 2, 52, 26, 15, 0})));
    std::vector<int> pila = {47};
    const int pescate[] = {5, 17, 44, 8, 21, 33, 49, 11, 53, 28};
    int prossimoScarto = 14;
    for (int giro = 0; giro < 10; ++giro) {
        for (int posto = 0; posto < 4; ++posto) {
            m.push_back(DalServer(id, 53, Byte({posto})));
            if (giro == 5 && posto == 2) {
                QByteArray presa = Byte({posto, static_cast<int>(pila.size())});
                for (const int carta : pila)
                    presa.append(static_cast<char>(carta));
                m.push_back(DalServer(id, 44, presa));
                pila.clear();
            } else if (posto == 0) {
                const int carta = pescate[giro];
                m.push_back(DalServer(id, 45, Byte({0, carta})));
                propria.push_back(carta);
            } else {
                m.push_back(DalServer(id, 50, Byte({posto})));
            }
            if (posto == 1 && giro == 2)
                m.push_back(DalServer(id, 46, Byte({1, 3, 4, 4, 5, 5, 6, 6, 0, 0, 30, 0})));
            if (posto == 3 && giro == 4)
                m.push_back(DalServer(id, 48, Byte({3, 0, 4, 4, 4, 5, 5, 6, 6, 7, 7, 0, 0, 40, 0})));
            if (posto == 1 && giro == 6)
                m.push_back(DalServer(id, 48, Byte({1, 0, 5, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 0, 0, 50, 0})));
            int scarto = 0;
            if (posto == 0) {
                scarto = propria.front();
                propria.pop_front();
            } else {
                scarto = prossimoScarto;
                prossimoScarto = prossimoScarto == 25 ? 14 : prossimoScarto + 1;
            }
            m.push_back(DalServer(id, 49, Byte({posto, scarto})));
            pila.push_back(scarto);
        }
    }
    mano.pila = static_cast<int>(pila.size());
    return mano;
}

// Message 58 for a four-player relax table: game 2, 30 s a move, 4 players, 3 hands, relax, no
// pinelle; then the user alone at seat 0 with no hand dealt, and three players sitting down.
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

// Reads one message and runs what it posted, its repaint included; the milliseconds it took.
double Riproduci(const QByteArray& messaggio)
{
    QElapsedTimer orologio;
    orologio.start();
    Generale::LeggiPac(messaggio);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return orologio.nsecsElapsed() / 1e6;
}

struct Misura
{
    bool riuscita = false;
    std::vector<double> tempi;
    double totale = 0;
    double lento = 0;
    int tipoLento = 0;
    // The deals alone, the heaviest messages.
    std::vector<double> distribuzioni;
};

// Opens `volte` tables from `primoId` on, one after another, each replaying two hands and closed
// again.
Misura Replica(int volte, int32_t primoId)
{
    Misura r;
    for (int k = 0; k < volte; ++k) {
        const int32_t id = primoId + k;
        for (const QByteArray& m : Apertura(id))
            Generale::LeggiPac(m);
        Eventi::Attendi(300);
        frmBurraco* t = ClienteInSala::Tavolo(id);
        if (!t || t->Carte().Fase.Osservatore()) {
            std::fprintf(stderr, "bench_riproduzione: table %d did not open with the user seated\n", id);
            return r;
        }
        // Two hands at each table: the second deal clears the first.
        const Mano mano = UnaMano(id);
        for (int volta = 0; volta < 2; ++volta) {
            for (const QByteArray& m : mano.messaggi) {
                const double ms = Riproduci(m);
                if (ms > r.lento) {
                    r.lento = ms;
                    r.tipoLento = static_cast<uint8_t>(m[11]);
                }
                r.tempi.push_back(ms);
                r.totale += ms;
                if (static_cast<uint8_t>(m[11]) == 56)
                    r.distribuzioni.push_back(ms);
            }
        }
        t = ClienteInSala::Tavolo(id);
        if (!t || t->Carte().Mani[0].Count() != 11 || t->Carte().PilaScarti.Count() != mano.pila ||
            t->Carte().Giochi[1].NGruppi() != 0 || t->Carte().Giochi[1].carte(0).Count() != 5) {
            std::fprintf(stderr, "bench_riproduzione: table %d does not show the hand replayed (hand %d, pile %d)\n",
                         id, t ? t->Carte().Mani[0].Count() : -1, t ? t->Carte().PilaScarti.Count() : -1);
            return r;
        }
        ClienteInSala::ChiudiTavolo(id);
    }
    r.riuscita = true;
    return r;
}

void Stampa(const char* come, const Misura& r)
{
    std::vector<double> ordinati = r.tempi;
    std::sort(ordinati.begin(), ordinati.end());
    // A run's first deal may also paint the table's frames and labels for the first time in the
    // process; it is reported apart from the rest.
    const double primaMano = r.tempi.front();
    const double restoLento = *std::max_element(r.tempi.begin() + 1, r.tempi.end());
    std::vector<double> distribuzioni = r.distribuzioni;
    std::sort(distribuzioni.begin(), distribuzioni.end());
    std::printf("Replaying play messages into a table window, %s, 1920 x 1080 offscreen, animations off: %zu "
                "messages, %.0f messages/s, median %.3f ms, slowest %.3f ms, a message of type %d; the first deal "
                "%.3f ms, the slowest of the others %.3f ms; the %zu deals median %.3f ms (goal: every message under "
                "8 ms)\n",
                come, r.tempi.size(), 1000.0 * double(r.tempi.size()) / r.totale, ordinati[ordinati.size() / 2],
                ordinati.back(), r.tipoLento, primaMano, restoLento, distribuzioni.size(),
                distribuzioni.empty() ? 0.0 : distribuzioni[distribuzioni.size() / 2]);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir casa;
    const auto app = ClienteInSala::Applicazione(argc, argv, casa, true);
    const int volte = ClienteInSala::Volte(3, 1);

    ClienteInSala cliente;
    if (!cliente.Accedi(casa, "bench_riproduzione", QStringLiteral("Misura"),
                        {QStringLiteral("--pausa"), QStringLiteral("600000"), QStringLiteral("--chat"),
                         QStringLiteral("0"), QStringLiteral("--chat-sala"), QStringLiteral("0"),
                         QStringLiteral("--privati"), QStringLiteral("0")}))
        return 1;
    frmMenu::Predefinita().mnuOpzioniNoAnim->setChecked(true);
    Eventi::Attendi(300);
    if (!ClienteInSala::VersoUnTavolo("bench_riproduzione"))
        return 1;

    const Misura sola = Replica(volte, 9100);
    if (!sola.riuscita)
        return 1;
    Stampa("one table open", sola);
    // The same table's second deal, which finds everything the first one made for the process,
    // is the reference of the same run on a loaded machine.
    if (sola.distribuzioni.size() >= 2)
        std::printf("  the process's first deal %.3f ms beside the same table's second deal %.3f ms: %.2fx (goal: the "
                    "first deal under 8 ms)\n",
                    sola.distribuzioni[0], sola.distribuzioni[1], sola.distribuzioni[0] / sola.distribuzioni[1]);

    // Nine tables of the server open beside the replayed one: ten table windows.
    ClienteInSala::RiprendiLettura();
    if (!ClienteInSala::GuardaTavoli("bench_riproduzione", {102, 103, 104, 105, 106, 107, 108, 109, 110}))
        return 1;
    Eventi::Attendi(4000);
    // Each replayed message is dispatched alone again, the link's bytes waiting meanwhile.
    const Misura dieci = Replica(volte, 9200);
    if (!dieci.riuscita)
        return 1;
    Stampa("ten tables open", dieci);
    cliente.Chiudi();
    return 0;
}
