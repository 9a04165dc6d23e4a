/*
 * Keeps the turn of a table and its countdown. A turn start records the relative seat and the
 * time, recolours the seat labels and, for the user's own turn, either hands over the controls or
 * leaves that to the landing of the deal's last card. The tick keeps no counter: it works out the
 * seconds left from OraInizioTurno and TempoMax, so moving the start time is enough to correct the
 * countdown. Labels are repainted from the phase and the pozzetto flags, which therefore have to
 * be set before the repaint.
 */
#include "cards/Turno.h"

#include "cards/ManoPropria.h"
#include "cards/SuoniMano.h"
#include "cards/TavoloCarte.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/GiroPosti.h"
#include "common/MessaggiClient.h"
#include "platform/Errore.h"
#include "platform/Orologio.h"
#include "platform/VbNumeri.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Carte {

namespace {

// Holds the replacement clock in a static made on first use; while it is empty, Adesso reads the
// system clock.
std::function<double()>& Fonte()
{
    static std::function<double()> fonte;
    return fonte;
}

// Red sits in the low byte, so Rosso is 0x0000FF, where an RGB literal would give blue.
constexpr uint32_t Bianco = 0xFFFFFF;
constexpr uint32_t Nero = 0x000000;
constexpr uint32_t Rosso = 0x0000FF;

bool SuonoConsentito(const TavoloCarte& t)
{
    return !t.Opzioni.SuoniSpenti && !t.Fase.Osservatore() && !t.Fase.UscitaInCorso();
}

} // namespace

// Seconds, with their fraction. Only differences between two readings count, so the start of a
// turn and its ticks must come from the same source.
float Adesso()
{
    if (Fonte())
        return static_cast<float>(Fonte()());
    return static_cast<float>(static_cast<double>(Orologio::Millisecondi()) / 1000.0);
}

// An empty function brings the system clock back.
void ImpostaFonteOra(std::function<double()> fonte)
{
    Fonte() = std::move(fonte);
}

void InizioTurno(TavoloCarte& t, uint8_t chi)
{
    int passo = 0;
    try {
        passo = 1;
        t.GiocatoreInTurno = chi;
        t.OraInizioTurno = Adesso();
        SegnaTurno(t);

        // A frame made during one turn blinks until the second turn after it starts.
        passo = 2;
        t.Cornici.InizioTurno();
        t.Immagini().AggiornaCornici();

        if (chi != 0 || t.Fase.Osservatore()) {
            // The turn has gone on to another seat: an own turn still waiting for the deal is over
            // before it began.
            t.Arrivi.AnnullaTurno();
            return;
        }
        // The user gets the turn once the cards of the deal have all landed: the hand, the sound,
        // the window in front and the answer to the server all come then, once.
        if (t.Arrivi.InCorso()) {
            t.Arrivi.RimandaTurno();
            return;
        }
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("InizioTurno"), passo);
    }
    // Called outside the try block, because InizioTurnoProprio wraps its own errors and a second
    // wrapping here would put step 2 on them.
    InizioTurnoProprio(t);
}

// Reached straight from InizioTurno or, after a deal, from the table once the last card is down.
// The step numbers go on from InizioTurno and errors carry its name, so the two read as one
// procedure. OraInizioTurno is left alone: time spent waiting for the cards counts against the
// turn.
void InizioTurnoProprio(TavoloCarte& t)
{
    int passo = 0;
    try {
        passo = 3;
        DeselezionaCarte(t);
        t.Fase.TurnoProprioIniziato();
        passo = 4;
        t.DisattivaCarte(false);
        t.UltimaCliccata = 0;
        t.Comandi().MostraPulsantiOrdine(true);
        passo = 5;
        if (!t.Opzioni.SuoniSpenti && !t.Fase.UscitaInCorso())
            t.Suoni().Suona(SuoniMano::InizioTurno);
        t.Comandi().FinestraInPrimoPiano();
        passo = 6;
        Generale::Invia(Messaggi::ConfermaTurno(t.IDTavolo));
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("InizioTurno"), passo);
    }
}

void AggiornaStatoPartita(TavoloCarte& t, uint8_t turno, int16_t smazzata, int32_t, uint8_t diturno)
{
    t.NumeroTurno = turno;
    t.NumeroSmazzata = smazzata;
    // A seat beyond the table (nobody in turn) stays as it is: the clock shows no countdown for it.
    t.GiocatoreInTurno = diturno < t.NumeroGiocatori
                             ? GiroPosti::LuogoAttuale(diturno, t.Posto, t.NumeroGiocatori, t.Fase.PostiRuotati())
                             : diturno;
    if (smazzata > 0) {
        t.TestoInfo +=
            DefScritte::Generico::Smazzata + QLatin1Char(' ') + QString::number(smazzata) + QStringLiteral("\r\n");
        t.Punti().AggiornaInfo();
    }
    if (t.NumeroTurno > 0 && !t.Fase.PartitaFinita()) {
        t.Posti().AttivaOrologioTurno(true);
        t.Fase.ManoIniziata();
        SegnaTurno(t);
    }
}

// Shifts the start back: with 12 seconds gone and a clock at 500, the turn began at 488. Zero,
// negative values and those from TempoMax up leave the start as it was. It has to follow
// InizioTurno, which would overwrite the shift.
void AggiornaOffsetTempo(TavoloCarte& t, int16_t TempoTrascorso)
{
    if (TempoTrascorso > 0 && TempoTrascorso < t.TempoMax)
        t.OraInizioTurno = Adesso() - static_cast<float>(TempoTrascorso);
}

void ImpostaPescato(TavoloCarte& t, uint8_t ha_pescato)
{
    // With no players yet, the seat is taken as it is rather than converted for a table of size
    // zero.
    const int proprio = t.NumeroGiocatori > 0
                            ? GiroPosti::LuogoAttuale(t.Posto, t.Posto, t.NumeroGiocatori, t.Fase.PostiRuotati())
                            : t.Posto;
    t.Fase.PescaDalServer(t.GiocatoreInTurno == proprio && ha_pescato != 0);
}

void HaPresoIlPozzetto(TavoloCarte& t, uint8_t chi, uint8_t preso)
{
    if (chi > 3)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    t.PozzettoPresoPosto[chi] = preso == 1;
}

void SettaPozzetto(TavoloCarte& t, uint8_t QualeSquadra, uint8_t preso)
{
    if (QualeSquadra > 1)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    t.PozzettoPresoSquadra[QualeSquadra] = preso != 0;
}

// Two states share one label: a seat that took its pozzetto has white text and shows the turn
// through the second colour, while the others show it in the text itself.
void ColoraEtichette(TavoloCarte& t)
{
    const int giocatori = std::min<int>(t.NumeroGiocatori, 4);
    for (int16_t i = 0; i < giocatori; ++i) {
        const bool inTurno = t.Fase.TurnoInCorso() && i == t.GiocatoreInTurno;
        const bool pozzetto = t.PozzettoPresoPosto[i];
        if (inTurno)
            t.Posti().ColoraEtichettaPosto(i, pozzetto ? Bianco : ColoreTurno,
                                           pozzetto ? std::optional<uint32_t>(ColoreTurno) : std::nullopt);
        else
            t.Posti().ColoraEtichettaPosto(i, pozzetto ? Bianco : Nero,
                                           pozzetto ? std::optional<uint32_t>(ContornoPozzetto) : std::nullopt);
    }
}

void SegnaTurno(TavoloCarte& t)
{
    t.Fase.TurnoAperto();
    ColoraEtichette(t);
}

// GiocatoreInTurno keeps its seat; the phase alone tells the labels that the turn is over.
void FineTurno(TavoloCarte& t)
{
    t.Fase.TurnoChiuso();
    ColoraEtichette(t);
}

// Each call moves the blinking frames one step, so the caller's timer sets their pace.
void TickTurno(TavoloCarte& t)
{
    const int giocatori = std::min<int>(t.NumeroGiocatori, 4);
    for (int16_t i = 0; i < giocatori; ++i)
        if (i != t.GiocatoreInTurno)
            t.Posti().MostraPostoFuoriTurno(i);
    ColoraEtichette(t);

    if (t.Cornici.NumCorniciBurraco() > 0 && t.Cornici.CorniceLampeggiante) {
        t.Cornici.Lampeggia();
        t.Immagini().AggiornaCornici();
    }

    const int16_t g = t.GiocatoreInTurno;
    if (g < 0 || g > giocatori - 1)
        return;

    const float trascorsi = Adesso() - t.OraInizioTurno;
    const float restanti = static_cast<float>(t.TempoMax) - trascorsi;
    // Rounds to the nearest second: 5.5 left gives 6 in white, 5.4 gives 5 in red, and -0.3 still
    // gives 0.
    const int32_t valore = static_cast<int32_t>(Vb::Int(static_cast<double>(restanti) + 0.5));
    const bool suono = SuonoConsentito(t);

    if (restanti >= 0 && restanti <= 10 && g == 0 && suono) {
        t.Suoni().FermaSuono();
        // The half of the elapsed second picks the sound: 23.2 gives the tick, 23.7 the tock.
        const float frazione = trascorsi - std::floor(trascorsi);
        t.Suoni().Suona(frazione < 0.5f ? SuoniMano::Tic : SuoniMano::Tac);
    }

    if (restanti >= 0 && restanti <= 60)
        t.Posti().MostraTempo(g, valore, valore > 5 ? Bianco : Rosso, !t.PostoDisconnesso[g]);
    else
        t.Posti().NascondiTempo();

    // The end of the turn rings once, not again on the next tick that still rounds to zero.
    if (valore == 0 && g == 0 && suono && t.FineTurnoSuonata != t.OraInizioTurno) {
        // The start time identifies the turn, so a new start lets the sound ring again.
        t.FineTurnoSuonata = t.OraInizioTurno;
        t.Suoni().Suona(SuoniMano::FineTurno);
    }
}

} // namespace Carte
