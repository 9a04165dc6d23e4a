// The lobby's lists from the received bytes to the repainted grid, on the lobby window itself laid
// out for 1024 x 768 and shown offscreen: a room's users list of 500
// and a table list of 100 through the dispatcher, its drawing, sorting, decoration, selection and
// repaint included, then each one-row scroll step of the users grid with its repaint, and the same
// step painted into an image, which leaves out the window system's flush. Reports the median and
// the worst of each. Goals: users under 10 ms, tables under 5 ms (medians), every scroll step under
// 2 ms.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/modGestione.h"
#include "lobby/lists/ElenchiGriglie.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/lists/modIcone_Elenchi.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "platform/Percorsi.h"
#include "protocol/Generale_Ricezione.h"
#include "tests/support/CostruttoreFinto.h"
#include "ui/FunzioniGDIp.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void Long(QByteArray& b, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>(static_cast<uint32_t>(v) >> (8 * i) & 0xFF));
}

// A server message: length, an unused byte, the clock, table id 0, the type, then the payload.
QByteArray Messaggio(int16_t tipo, const QByteArray& corpo)
{
    QByteArray m;
    Long(m, 13 + static_cast<int32_t>(corpo.size()));
    m.append("\x00\x05\x07", 3);
    Long(m, 0);
    m.append(static_cast<char>(tipo & 0xFF));
    m.append(static_cast<char>(tipo >> 8));
    return m + corpo;
}

// 500 users of every kind and state, nicks of 6 to 14 characters, in no order.
QByteArray ListaUtenti()
{
    QByteArray b;
    Long(b, 500);
    for (int i = 0; i < 500; ++i) {
        const int n = (i * 7) % 500;
        b += QByteArray("giocatore_") + QByteArray::number(n * 37 % 10007);
        b.append('\0');
        for (int v : {n % 6, n % 16, n % 200, n % 90, n % 5, n % 21, n % 12})
            b.append(static_cast<char>(v));
    }
    return Messaggio(78, b);
}

// 100 Burraco tables of two and four seats in every phase.
QByteArray ListaTavoli()
{
    QByteArray b;
    Long(b, 100);
    for (int i = 0; i < 100; ++i) {
        const int posti = i % 3 ? 4 : 2;
        b.append('\x02');
        Long(b, 1000 + (i * 37) % 100);
        b.append(static_cast<char>(i % (posti + 1)));
        b.append(static_cast<char>(posti));
        b.append(static_cast<char>(i % 4 | (i % 7 == 0 ? 4 : 0)));
        b.append("\x00\x00", 2);
    }
    return Messaggio(77, b);
}

struct Tempi
{
    double mediana;
    double peggiore;
};

template <typename Passo> Tempi Misura(int volte, Passo passo)
{
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(volte));
    QElapsedTimer orologio;
    for (int i = 0; i < volte; ++i) {
        orologio.start();
        passo(i);
        ms.push_back(static_cast<double>(orologio.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

// The goal is met by the median, or with `ognuno` by every run, the worst included.
bool Riporta(const char* cosa, Tempi t, double obiettivo, bool ognuno = false)
{
    const bool ok = (ognuno ? t.peggiore : t.mediana) < obiettivo;
    std::printf("%-38s median %7.3f ms  worst %7.3f ms  goal %s < %.0f ms: %s\n", cosa, t.mediana, t.peggiore,
                ognuno ? "worst" : "median", obiettivo, ok ? "met" : "MISSED");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Percorsi::ImpostaCartellaProgramma(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA));
    Generale::PercorsoApp = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA);
    modGestione::CaricaImpostazioni();
    DefScritte::Lingua = QStringLiteral("ita");
    DefScritte::CaricaScritte();
    FunzioniGDIp::AvviaGDIp();
    Generale::NickUtente = QStringLiteral("giocatore_74");
    Generale::TipoUtente = 2;
    Generale::StanzaCorrente = 3;
    // What the lists send goes nowhere.
    CostruttoreFinto invio;
    Generale::CostruttorePacchetti::Registra(&invio);
    Finestre::ImpostaSchermoDiProva(QRect(0, 0, 1024, 768), QSize(1024, 768));

    // The lobby window with its grids and the lists over them, as the login loads it.
    frmListaUtenti finestra;
    Griglia& grdUtenti = *finestra.grdUtenti;
    Griglia& grdLista = *finestra.grdLista;
    GrigliaUtenti& utenti = *finestra.Utenti;
    // Logged in: an activated lobby of nobody hides itself.
    StatoSessione::LoginAccettato();
    finestra.show();
    ElenchiLobby::Registra(finestra.Elenchi.get());
    QCoreApplication::processEvents();

    const QByteArray listaUtenti = ListaUtenti();
    const QByteArray listaTavoli = ListaTavoli();
    // One of each before timing: the fonts and the paint engine warmed up.
    Generale::LeggiPac(listaUtenti);
    Generale::LeggiPac(listaTavoli);

    bool tutti = true;
    tutti &= Riporta("users list of 500, bytes to repaint",
                     Misura(200,
                            [&](int) {
                                Generale::LeggiPac(listaUtenti);
                                grdUtenti.viewport()->repaint();
                            }),
                     10);
    tutti &= Riporta("table list of 100, bytes to repaint",
                     Misura(200,
                            [&](int) {
                                Generale::LeggiPac(listaTavoli);
                                grdLista.viewport()->repaint();
                            }),
                     5);
    ModelloGriglia& g = grdUtenti.Modello();
    const int passi = utenti.RigaUtenti - 14;
    tutti &= Riporta("users grid, one scroll step",
                     Misura(passi,
                            [&](int i) {
                                g.SetTopRow(1 + i % passi);
                                grdUtenti.viewport()->repaint();
                            }),
                     2, true);
    // The same steps painted into an image: the grid's own painting without the window flush.
    Riporta("users grid, scroll step painted only",
            Misura(passi,
                   [&](int i) {
                       g.SetTopRow(1 + i % passi);
                       (void)grdUtenti.Fotografia();
                   }),
            2, true);
    ElenchiLobby::Registra(nullptr);
    return tutti ? 0 : 1;
}
