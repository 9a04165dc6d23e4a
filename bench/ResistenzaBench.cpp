// What it measures: a soak. The real client, logged in to the demonstration server, plays and
// watches demonstration games over and over for two hours: in the friendly room it opens a table
// of two for a game of one hand, plays it to its end against the arriving demonstration player
// (each turn a draw from the stock and a discard, sent as the table window's own moves) and
// leaves; then it watches a full table's game for a while and leaves that too; a short pause, and
// again. The demonstration players move every 50 ms and chat at the tables, the room's users chat
// in the lobby. Resident memory is sampled every second. Reports the games played and watched, the
// resident memory at the end of the run's first tenth and the highest after it, the growth after
// the first tenth (goal: under 5 %), and whether any error report came (goal: none) or the link
// dropped. "--minuti N" runs N minutes instead of 120 (the first tenth scales with it);
// "--chat-sala N" sets the longest wait between the room's chat lines (3000 ms; 0: none);
// "--campioni" prints every sample.
// The client runs in this process, the demonstration server in a process of its own.
#include "bench/ClienteInSala.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "connection/frmMain.h"
#include "platform/Eventi.h"
#include "platform/Percorsi.h"
#include "table/frmBurraco.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Generale::AzioneClient;

// The table window where the user sits, nullptr when none.
frmBurraco* TavoloDaGiocatore()
{
    for (int slot = 0; slot < Generale::NumeroSlotTavoli; ++slot)
        if (auto* t = qobject_cast<frmBurraco*>(Generale::FinestreTavolo[slot].data()); t && t->IsGiocatore())
            return t;
    return nullptr;
}

bool Calmo(const frmBurraco& t)
{
    return t.Pronto() && !t.Aprendo() && !t.Carte().CarteDisattivate && !t.Carte().MovimentoInCorso() &&
           !t.Carte().flgGruppiInMovimento;
}

// The error reports the client has written so far.
QStringList Segnalazioni()
{
    return QDir(Percorsi::CartellaCache()).entryList({QStringLiteral("*.txt")}, QDir::Files);
}

// Closes the questions and boxes a game leaves behind (the rematch question, the game's messages):
// the user has answered by leaving.
void ChiudiDomande()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<frmBurraco*>(w) && w != frmMain::Istanza() &&
            w->objectName() != QStringLiteral("frmListaUtenti") && w->isWindow() && w->windowType() != Qt::Popup)
            w->close();
}

// Opens a table of two in the friendly room and plays its game of one hand to the end; false when
// a step does not come.
bool GiocaUnaPartita()
{
    // Game 2, a game of one hand, 30 s a move, two players, relax, nothing at stake.
    Generale::CreaPac(Generale::StanzaCorrente, AzioneClient::PacCreaTavolo, {2, 1, 30, 2, 1, 0});
    frmBurraco* t = nullptr;
    if (!Eventi::AttendiFinche(
            [&] {
                t = TavoloDaGiocatore();
                return t && t->isVisible() && Calmo(*t);
            },
            15000)) {
        std::fprintf(stderr, "bench_resistenza: the table of two did not open\n");
        return false;
    }
    const int32_t id = t->Carte().IDTavolo;
    QElapsedTimer orologio;
    orologio.start();
    // Waits until the table's game ends or `pronto` holds for its window; false, said on the error
    // output, when that does not come or the window goes.
    const auto aspetta = [&](const std::function<bool(const frmBurraco&)>& pronto, const char* cosa) {
        const bool venuto = Eventi::AttendiFinche(
            [&] {
                t = ClienteInSala::Tavolo(id);
                return !t || t->Carte().Fase.PartitaFinita() || pronto(*t);
            },
            20000);
        if (venuto && t)
            return true;
        std::fprintf(stderr, "bench_resistenza: table %d: %s did not come\n", id, cosa);
        return false;
    };
    while (!t->Carte().Fase.PartitaFinita()) {
        // The user's turn: a draw from the stock, then the first card of the hand discarded.
        if (!aspetta([](const frmBurraco& f) { return f.Carte().Fase.MioTurno() && Calmo(f); }, "the user's turn"))
            return false;
        if (t->Carte().Fase.PartitaFinita())
            break;
        if (!t->Carte().Fase.HaPescato()) {
            Generale::CreaPac(Generale::StanzaCorrente, AzioneClient::PacPescaMazzo, {id});
            if (!aspetta([](const frmBurraco& f) { return f.Carte().Fase.HaPescato() && Calmo(f); }, "the draw"))
                return false;
            if (t->Carte().Fase.PartitaFinita())
                break;
        }
        if (t->Carte().Mani[0].Count() == 0)
            break;
        const int carta = t->Carte().Mani[0].Item(1).indiceCarta();
        const int inMano = t->Carte().Mani[0].Count();
        Generale::CreaPac(Generale::StanzaCorrente, AzioneClient::PacScarta, {id, carta});
        if (!aspetta([inMano](const frmBurraco& f) { return f.Carte().Mani[0].Count() < inMano; }, "the discard"))
            return false;
        if (orologio.elapsed() > 10 * 60 * 1000) {
            std::fprintf(stderr, "bench_resistenza: table %d: the game did not end\n", id);
            return false;
        }
    }
    // The final scores seen, the user leaves without a rematch.
    Eventi::Attendi(500);
    const bool lasciato = ClienteInSala::LasciaTavoli("bench_resistenza", {id});
    ChiudiDomande();
    return lasciato;
}

// Watches a full table's game for `millisecondi` and leaves it.
bool GuardaUnaPartita(int32_t id, int millisecondi)
{
    if (!ClienteInSala::GuardaTavoli("bench_resistenza", {id}))
        return false;
    Eventi::Attendi(millisecondi);
    const bool lasciato = ClienteInSala::LasciaTavoli("bench_resistenza", {id});
    ChiudiDomande();
    return lasciato;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir casa;
    const auto app = ClienteInSala::Applicazione(argc, argv, casa, true);
    const double minuti = std::max(1.0, ClienteInSala::Numero("--minuti", 120));
    const QStringList argomenti = QCoreApplication::arguments();
    const qint64 durata = static_cast<qint64>(minuti * 60 * 1000);
    // The longest wait between two lines of the room's public chat; 0: the room keeps quiet.
    QString chatSala = QStringLiteral("3000");
    if (const qsizetype i = argomenti.indexOf(QStringLiteral("--chat-sala")); i >= 0 && i + 1 < argomenti.size())
        chatSala = argomenti[i + 1];

    ClienteInSala cliente;
    if (!cliente.Accedi(casa, "bench_resistenza", QStringLiteral("Misura"),
                        {QStringLiteral("--pausa"), QStringLiteral("50"), QStringLiteral("--chat"),
                         QStringLiteral("3000"), QStringLiteral("--chat-sala"), chatSala, QStringLiteral("--privati"),
                         QStringLiteral("0")}))
        return 1;
    frmMain* principale = cliente.principale;
    constexpr int16_t SalaAmichevole = 2;
    Generale::CreaPac(Generale::StanzaCorrente, AzioneClient::PacVaiStanza, {int(SalaAmichevole)});
    if (!Eventi::AttendiFinche([] { return Generale::StanzaCorrente == SalaAmichevole; }, 10000)) {
        std::fprintf(stderr, "bench_resistenza: the room change did not come\n");
        return 1;
    }

    // One sample a second: the time and the resident memory.
    struct Campione
    {
        qint64 ms;
        double mb;
    };
    std::vector<Campione> campioni;
    QElapsedTimer orologio;
    orologio.start();
    QTimer campiona;
    QObject::connect(&campiona, &QTimer::timeout, [&] {
        campioni.push_back({orologio.elapsed(), ClienteInSala::MegabyteResidenti(false)});
    });
    campiona.start(1000);

    int giocate = 0, guardate = 0, guasti = 0;
    bool collegato = true;
    // The full tables of two: Ermenegilda and Corrado at 104, Letizia and Manfredi at 108.
    const int32_t guardabili[] = {104, 108};
    while (orologio.elapsed() < durata) {
        if (GiocaUnaPartita())
            ++giocate;
        else
            ++guasti;
        Eventi::Attendi(1000);
        if (orologio.elapsed() >= durata)
            break;
        if (GuardaUnaPartita(guardabili[guardate % 2], 15000))
            ++guardate;
        else
            ++guasti;
        Eventi::Attendi(1000);
        if (principale->wskClient().State() != 7 || !Generale::flgLoggato) {
            collegato = false;
            break;
        }
        // A step that did not come may leave a table open: the next round starts with none.
        for (int slot = 0; slot < Generale::NumeroSlotTavoli; ++slot)
            if (Generale::IDTavoli[slot] > 0)
                ClienteInSala::LasciaTavoli("bench_resistenza", {Generale::IDTavoli[slot]});
        if (guasti > 5)
            break;
    }
    campiona.stop();
    const qint64 trascorsi = orologio.elapsed();
    const qint64 decimo = trascorsi / 10;

    double aUnDecimo = 0, massimoDopo = 0, allaFine = 0;
    for (const Campione& c : campioni) {
        if (c.ms <= decimo)
            aUnDecimo = c.mb;
        else
            massimoDopo = std::max(massimoDopo, c.mb);
        allaFine = c.mb;
    }
    const double crescita = aUnDecimo > 0 ? 100.0 * (massimoDopo - aUnDecimo) / aUnDecimo : 0;
    const double crescitaFine = aUnDecimo > 0 ? 100.0 * (allaFine - aUnDecimo) / aUnDecimo : 0;
    const QStringList segnalazioni = Segnalazioni();
    std::printf("Soak at the demonstration server, %.1f minutes: %d games played, %d watched, %d steps that did not "
                "come, link %s\n",
                trascorsi / 60000.0, giocate, guardate, guasti, collegato ? "up throughout" : "dropped");
    std::printf("Resident memory: %.1f MB at the end of the first tenth (%.1f min), highest after it %.1f MB, at "
                "the end %.1f MB; growth after the first tenth %+.1f %% (highest), %+.1f %% (at the end) (goal: "
                "under 5 %%)\n",
                aUnDecimo, decimo / 60000.0, massimoDopo, allaFine, crescita, crescitaFine);
    std::printf("Error reports: %lld%s%s (goal: none)\n", static_cast<long long>(segnalazioni.size()),
                segnalazioni.isEmpty() ? "" : ": ", segnalazioni.join(QStringLiteral(", ")).toLocal8Bit().constData());
    if (argomenti.contains(QStringLiteral("--campioni")))
        for (const Campione& c : campioni)
            std::printf("%lld %.1f\n", static_cast<long long>(c.ms), c.mb);
    cliente.Chiudi();
    return guasti == 0 && collegato && segnalazioni.isEmpty() ? 0 : 1;
}
