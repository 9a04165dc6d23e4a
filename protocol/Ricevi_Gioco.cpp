// The play as the server reports it, replayed on the table window of the message's slot: move
// errors, draws and takes, melds and attaches, discards, turns, hand scores and the end of a game;
// new hands, the whole table for a joining user, the opening of a table window and the own seat
// given back after a reconnection.
#include "common/FinestraTavolo.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/MessaggiClient.h"
#include "common/ServiziPrincipali.h"
#include "common/ServiziTavoli.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Ricevi.h"
#include "protocol/SegnalazioniProtocollo.h"

#include <span>
#include <utility>

namespace Protocollo::Ricevi {

namespace {

// The 16-bit work array the window's card members take: room for a count and a table's cards,
// or for the pairs of a meld of every card.
constexpr int LunghezzaLavoro = 2 * CarteTavolo + 2;
using Lavoro = std::array<int16_t, LunghezzaLavoro>;

std::span<const int16_t> Primi(const Lavoro& lavoro, int quanti)
{
    return {lavoro.data(), static_cast<size_t>(quanti)};
}

// `quanti` card numbers from `offset` into the work array from `da` on.
void LeggiCarte(const Messaggio& m, int32_t offset, int quanti, Lavoro& lavoro, int da)
{
    for (int i = 0; i < quanti; ++i)
        lavoro[da + i] = Carta(ByteA(m, offset + i));
}

// `quante` card pairs from the cursor into the work array from 0 on.
void LeggiCoppie(Lettore& l, int quante, Lavoro& lavoro)
{
    for (int i = 0; i < quante; ++i) {
        const uint8_t carta = l.Byte();
        const uint8_t sostituita = l.Byte();
        CoppiaCarte(carta, sostituita);
        lavoro[2 * i] = carta;
        lavoro[2 * i + 1] = sostituita;
    }
}

// The table points that end a meld or an attach: read from the end, once the pairs before them
// are known to lie in front.
void PuntiTerra(const Messaggio& m, int32_t fineCoppie, int16_t& quanti0, int16_t& quanti1)
{
    if (fineCoppie > m.lunghezza - 4)
        FuoriIntervallo("PuntiTerra");
    quanti0 = IntA(m, m.lunghezza - 4);
    quanti1 = IntA(m, m.lunghezza - 2);
}

} // namespace

void RicErroreMossa(Messaggio& m)
{
    const uint8_t errore = ByteA(m, 14);
    if (errore < 1 || errore > Generale::NumeroMessaggiGioco)
        FuoriIntervallo("ErroreMossa");
    FinestraTavolo& finestra = Finestra(m);
    if (errore == 7 || errore == 9) {
        // The client's cards are out of step with the server's: the whole table is asked again.
        finestra.DisattivaCarte(false);
        ChiediTavoloDaCapo(Finestra(m), Generale::IDTavoloPacchetto, true, WidgetFinestra(m));
        return;
    }
    MostraTesto(Generale::MessaggiGioco[errore - 1], WidgetFinestra(m));
    Finestra(m).DisattivaCarte(false);
}

void RicPescaScarti(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    const uint8_t chi = PostoRelativo(finestra, ByteA(m, LunghezzaTestata));
    const uint8_t n = NumeroCarte(ByteA(m, 14));
    Lavoro lavoro{};
    lavoro[0] = n;
    LeggiCarte(m, 15, n, lavoro, 1);
    finestra.Pesca(chi, false, Primi(lavoro, n + 1));
    Finestra(m).DisattivaCarte(false);
}

void RicPescaMazzo(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    const uint8_t chi = PostoRelativo(finestra, ByteA(m, LunghezzaTestata));
    Lavoro lavoro{};
    lavoro[0] = 1;
    LeggiCarte(m, 14, 1, lavoro, 1);
    finestra.Pesca(chi, true, Primi(lavoro, 2));
    Finestra(m).DisattivaCarte(false);
}

void RicCalaCarte(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    const uint8_t chi = PostoRelativo(finestra, ByteA(m, LunghezzaTestata));
    const uint8_t n = NumeroCarte(ByteA(m, 14));
    Lavoro lavoro{};
    Lettore l(m.byte, 15);
    LeggiCoppie(l, n, lavoro);
    int16_t punti0 = 0;
    int16_t punti1 = 0;
    PuntiTerra(m, l.Cursore(), punti0, punti1);
    finestra.GiocaCarte(chi, n, Primi(lavoro, 2 * n), -1);
    Finestra(m).SetPuntiTerra(punti0, punti1);
    Finestra(m).DisattivaCarte(false);
}

void RicPrendiCarte(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    const uint8_t chi = PostoRelativo(finestra, ByteA(m, LunghezzaTestata));
    const uint8_t n = NumeroCarte(ByteA(m, 14));
    Lavoro lavoro{};
    LeggiCarte(m, 15, n, lavoro, 0);
    if (n != 0)
        finestra.PrendiCarte(chi, n, Primi(lavoro, n));
    Finestra(m).DisattivaCarte(false);
}

void RicAttaccaCarte(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    const uint8_t chi = PostoRelativo(finestra, ByteA(m, LunghezzaTestata));
    const uint8_t gruppo = ByteA(m, 14);
    const uint8_t n = NumeroCarte(ByteA(m, 15));
    Lavoro lavoro{};
    Lettore l(m.byte, 16);
    LeggiCoppie(l, n, lavoro);
    int16_t punti0 = 0;
    int16_t punti1 = 0;
    PuntiTerra(m, l.Cursore(), punti0, punti1);
    finestra.AttaccaCarte(chi, gruppo, n, Primi(lavoro, 2 * n));
    Finestra(m).SetPuntiTerra(punti0, punti1);
    Finestra(m).DisattivaCarte(false);
}

void RicScarta(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    const uint8_t chi = PostoRelativo(finestra, ByteA(m, LunghezzaTestata));
    const int16_t carta = Carta(ByteA(m, 14));
    finestra.DisattivaCarte(true);
    Finestra(m).Scarta(chi, carta, -1);
    Finestra(m).DisattivaCarte(false);
}

void RicPescaMazzoAltri(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    const uint8_t chi = PostoRelativo(finestra, ByteA(m, LunghezzaTestata));
    Lavoro lavoro{};
    lavoro[0] = 1;
    finestra.Pesca(chi, true, Primi(lavoro, 2));
}

void RicPescaScartiAltri(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    const uint8_t chi = PostoRelativo(finestra, ByteA(m, LunghezzaTestata));
    const uint8_t n = NumeroCarte(ByteA(m, 14));
    Lavoro lavoro{};
    lavoro[0] = n;
    finestra.Pesca(chi, false, Primi(lavoro, n + 1));
}

void RicPrendiCarteAltri(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    const uint8_t chi = PostoRelativo(finestra, ByteA(m, LunghezzaTestata));
    const uint8_t n = NumeroCarte(ByteA(m, 14));
    Lavoro lavoro{};
    lavoro[0] = n;
    if (n != 0)
        finestra.PrendiCarte(chi, n, Primi(lavoro, n));
}

void RicInizioTurno(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    finestra.InizioTurno(PostoRelativo(finestra, ByteA(m, LunghezzaTestata)));
}

void RicPunteggi(Messaggio& m)
{
    std::array<int16_t, 16> valori{};
    for (int t = 0; t < 2; ++t) {
        const int32_t record = LunghezzaTestata + 12 * t;
        for (int k = 0; k < 4; ++k) {
            valori[8 * t + k] = ByteA(m, record + k);
            valori[8 * t + 4 + k] = IntA(m, record + 4 + 2 * k);
        }
    }
    Finestra(m).MostraPunteggi(valori);
}

void RicFinePartita(Messaggio& m)
{
    // The window reads the message itself: a Long per seat twice over.
    FinestraTavolo& finestra = Finestra(m);
    const int n = Giocatori(finestra);
    RichiediLunghezza(m, 19 + 8 * n);
    if (ByteA(m, LunghezzaTestata) > 2)
        FuoriIntervallo("Vincitore");
    const uint8_t abbandono = ByteA(m, 18);
    if (abbandono != 255)
        PostoAssoluto(finestra, abbandono);
    finestra.FinePartita(m.byte);
}

void RicMano(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    const uint8_t primo = PostoRelativo(finestra, ByteA(m, 25));
    const int16_t scarto = Carta(ByteA(m, LunghezzaTestata));
    Lavoro lavoro{};
    LeggiCarte(m, 14, 11, lavoro, 1);
    finestra.ResetTavolo();
    Finestra(m).ServiCarte(Primi(lavoro, 12), primo, static_cast<uint8_t>(scarto));
    Finestra(m).InizioTurno(primo);
}

void RicManoOsservatore(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    // The observer's view: the seat goes on as the server numbers it.
    const uint8_t primo = PostoAssoluto(finestra, ByteA(m, 14));
    const int16_t scarto = Carta(ByteA(m, LunghezzaTestata));
    const Lavoro lavoro{};
    finestra.ResetTavolo();
    Finestra(m).ServiCarte(Primi(lavoro, 12), primo, static_cast<uint8_t>(scarto));
    Finestra(m).InizioTurno(primo);
}

namespace {

// The table of the message laid at the rebuild's step, every card at once, for as long as it lasts:
// the normal step comes back when it ends (Fine), or when the handler leaves early on a failure.
// Only this table changes: the other tables' flights go on as they were.
class Ricostruzione
{
public:
    explicit Ricostruzione(const Messaggio& m) : m_(m)
    {
        Finestra(m_).ImpostaVelocita(FinestraTavolo::VelocitaRicostruzione);
    }
    Ricostruzione(const Ricostruzione&) = delete;
    Ricostruzione& operator=(const Ricostruzione&) = delete;
    ~Ricostruzione()
    {
        // A window gone meanwhile has no flights left to pace; the failure that ended the handler
        // is the one reported.
        try {
            Fine();
        } catch (...) {
        }
    }
    void Fine()
    {
        if (std::exchange(inCorso_, false))
            Finestra(m_).ImpostaVelocita(FinestraTavolo::VelocitaNormale);
    }

private:
    const Messaggio& m_;
    bool inCorso_ = true;
};

// Walks the whole table state, checking every count, seat and card, before the window is touched.
void VerificaStatoTavolo(const Messaggio& m, const FinestraTavolo& finestra)
{
    // Every hand goes to a seat taken modulo the players.
    Giocatori(finestra);
    Lettore l(m.byte, LunghezzaTestata);
    const uint8_t giocatori = l.Byte();
    for (int i = 0; i < giocatori; ++i) {
        l.Salta(6);
        l.SaltaStringa();
        NumeroCarte(l.Byte());
        PostoAssoluto(finestra, l.Byte());
        l.Salta(1);
        l.SaltaStringa();
    }
    for (int t = 0; t < 2; ++t) {
        l.Salta(3);
        const uint8_t giochi = l.Byte();
        for (int g = 0; g < giochi; ++g) {
            const uint8_t carte = NumeroCarte(l.Byte());
            for (int c = 0; c < carte; ++c) {
                const uint8_t carta = l.Byte();
                CoppiaCarte(carta, l.Byte());
            }
        }
    }
    const uint8_t scarti = NumeroCarte(l.Byte());
    for (int i = 0; i < scarti; ++i)
        Carta(l.Byte());
    const uint8_t turno = l.Byte();
    l.Salta(6);
    const uint8_t diTurno = l.Byte();
    // While a hand runs somebody is in turn.
    if (turno > 0)
        PostoAssoluto(finestra, diTurno);
    // The two fields read from the end must lie behind the rest.
    if (l.Cursore() > m.lunghezza - 3)
        FuoriIntervallo("TempoTrascorso");
}

} // namespace

void RicStatoTavolo(Messaggio& m)
{
    VerificaStatoTavolo(m, Finestra(m));
    ServiziPrincipali& principale = ServiziPrincipali::Attuali();
    const int16_t tempoTrascorso = IntA(m, m.lunghezza - 3);
    const uint8_t pescato = ByteA(m, m.lunghezza - 1);
    m.passo = 120;
    Finestra(m).SetAprendo(true);
    Finestra(m).AzzeraTavolo();
    Finestra(m).AggiornaOffsetTempo(tempoTrascorso);
    Ricostruzione ricostruzione(m);
    principale.SetPercentualeInizializza(70);

    m.passo = 130;
    int proprio = 0;
    int squadraPropria = 0;
    std::array<uint8_t, 4> carte{};
    QString& nick = m.appunti.testo1;
    QString& avatar = m.appunti.testo2;
    Lettore l(m.byte, LunghezzaTestata);
    const uint8_t giocatori = l.Byte();
    for (int i = 0; i < giocatori; ++i) {
        const uint8_t partite = l.Byte();
        const uint8_t vittorie = l.Byte();
        const uint8_t abbandoni = l.Byte();
        const uint8_t tipo = l.Byte();
        const uint8_t lvTornei = l.Byte();
        const uint8_t anzianita = l.Byte();
        l.Stringa(nick);
        const uint8_t quante = l.Byte();
        const uint8_t posto = PostoAssoluto(Finestra(m), l.Byte());
        if (nick.compare(Generale::NickUtente, Qt::CaseInsensitive) == 0) {
            proprio = posto;
            squadraPropria = (posto == 1 || posto == 3) ? 1 : 0;
        }
        const uint8_t pozzetto = l.Byte();
        l.Stringa(avatar);
        Finestra(m).AggiungiGiocatore(posto, nick, partite, vittorie, abbandoni, tipo, lvTornei, anzianita, avatar);
        carte[posto] = quante;
        Finestra(m).HaPresoIlPozzetto(posto, pozzetto);
    }

    // Every hand is dealt covered; the user's own cards come with the seat recovery.
    m.passo = 140;
    const int n = Giocatori(Finestra(m));
    Lavoro lavoro{};
    for (int i = 0; i < 4; ++i) {
        if (carte[i] == 0)
            continue;
        lavoro.fill(0);
        lavoro[0] = carte[i];
        Finestra(m).Pesca(static_cast<uint8_t>((i + n - proprio) % n), true, Primi(lavoro, carte[i] + 1));
    }
    principale.SetPercentualeInizializza(80);

    m.passo = 150;
    for (int t = 0; t < 2; ++t) {
        const uint8_t lato = static_cast<uint8_t>(t > squadraPropria ? t - squadraPropria : squadraPropria - t);
        Finestra(m).SettaPunteggio(static_cast<uint8_t>(t), l.Int());
        Finestra(m).SettaPozzetto(lato, l.Byte());
        const uint8_t giochi = l.Byte();
        for (int g = 0; g < giochi; ++g) {
            const uint8_t quante = l.Byte();
            LeggiCoppie(l, quante, lavoro);
            Finestra(m).GiocaCarte(static_cast<uint8_t>(lato + 4), quante, Primi(lavoro, 2 * quante), -1);
        }
    }

    m.passo = 160;
    const uint8_t scarti = l.Byte();
    for (int i = 0; i < scarti; ++i)
        Finestra(m).Scarta(4, l.Byte(), 0);
    principale.SetPercentualeInizializza(90);

    m.passo = 170;
    const uint8_t turno = l.Byte();
    const int16_t smazzata = l.Int();
    const int32_t partita = l.Long();
    const uint8_t diTurno = l.Byte();
    Finestra(m).AggiornaStatoPartita(turno, smazzata, partita, diTurno);
    Finestra(m).ServiPozzetti(true);
    Finestra(m).RefreshLabel();
    Finestra(m).ImpostaPescato(pescato);
    ricostruzione.Fine();
    principale.SetPercentualeInizializza(95);

    m.passo = 180;
    VersoUtente::Attuali().Mostra(WidgetFinestra(m), false, 0, nullptr);
    principale.ScaricaInizializza();
    Finestra(m).MostraTutorial();
    Finestra(m).SetAprendo(false);
}

bool AvvioApriTavolo(Messaggio& m)
{
    if (m.slot == Generale::SlotNessuno) {
        const uint8_t gioco = ByteA(m, LunghezzaTestata);
        return gioco != 2 && gioco != 102;
    }
    // The lobby's own id names no table to open or bring forward.
    if (m.slot != Generale::SlotLobby)
        VersoUtente::Attuali().PortaInPrimoPiano(WidgetFinestra(m));
    return true;
}

void RicApriTavolo(Messaggio& m)
{
    const uint8_t gioco = ByteA(m, LunghezzaTestata);
    const uint8_t tempo = ByteA(m, 14);
    const uint8_t giocatori = ByteA(m, 15);
    const int16_t uscita = IntA(m, 16);
    const uint8_t relax = ByteA(m, 18);
    int32_t cursore = 19;
    const int32_t pinelle = Generale::LeggiLong(m.byte, cursore);
    if (giocatori != 2 && giocatori != 4)
        FuoriIntervallo("NumeroGiocatori");
    if (m.idTavolo < 1)
        FuoriIntervallo("IDTavolo");
    ServiziTavoli::Attuali().ApriTavolo(gioco, false, {m.idTavolo, uscita, tempo, giocatori, 0, relax, pinelle});
}

void RicRecuperoPosto(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    const uint8_t n = NumeroCarte(ByteA(m, LunghezzaTestata));
    // The seat is the last byte, behind the cards.
    if (14 + n > m.lunghezza - 1)
        FuoriIntervallo("PostoRecuperato");
    const uint8_t dove = PostoAssoluto(finestra, ByteA(m, m.lunghezza - 1));
    Lavoro lavoro{};
    LeggiCarte(m, 14, n, lavoro, 0);
    Ricostruzione ricostruzione(m);
    finestra.RecuperoPosto(n, Primi(lavoro, n), dove);
}

} // namespace Protocollo::Ricevi

namespace Protocollo {

void ChiediTavoloDaCapo(FinestraTavolo& finestra, int32_t idTavolo, bool fuoriPasso, QWidget* proprietario)
{
    finestra.SetRefresh();
    if (fuoriPasso)
        Ricevi::MostraTesto(
            QStringLiteral("Errore nella visualizzazione delle carte. Aggiornamento del tavolo in corso."),
            proprietario);
    Generale::Invia(Messaggi::AggiornaTavolo(idTavolo));
}

} // namespace Protocollo
