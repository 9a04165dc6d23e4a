// The turn on a table of plain records with a clock the test sets: the bounds of the ticking, the
// countdown and its colours, the end-of-turn sound once a turn, an observer who sees the countdown but hears
// nothing, a player seated elsewhere than seat 0 who hears the own turn, the own turn started
// twice with the selection cleared each time, the own turn of a deal in flight waiting for its last
// card, the time spent before joining, the pozzetto flags, and the colour of the name of the seat
// in turn from the start of its turn to its end.
#include "cards/Turno.h"

#include "cards/ManoPropria.h"
#include "cards/Scarti.h"
#include "cards/ServiCarte.h"
#include "common/DefScritte.h"
#include "common/Generale_Invio.h"
#include "tests/cards/TavoloFinto.h"
#include "tests/support/CostruttoreFinto.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr uint32_t Bianco = 0xFFFFFF;
constexpr uint32_t Rosso = 0x0000FF;

class Turno : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreparaTestiCarte();
        Carte::ImpostaFonteOra([this] { return ora; });
        invio.costruisci = [this](int16_t, Generale::AzioneClient azione, const QVariantList& valori) {
            inviati.push_back({Generale::CodiceAzione(azione), valori});
        };
        Generale::CostruttorePacchetti::Registra(&invio);
    }
    void TearDown() override
    {
        Carte::ImpostaFonteOra({});
        Generale::CostruttorePacchetti::Registra(nullptr);
    }

    // A turn of seat `posto` begun so that `restanti` seconds are left now.
    void Restano(TavoloFinto& t, int16_t posto, double restanti)
    {
        t.GiocatoreInTurno = posto;
        t.OraInizioTurno = static_cast<float>(ora - (t.TempoMax - restanti));
    }

    double ora = 1000;
    std::vector<std::pair<int16_t, QVariantList>> inviati;
    CostruttoreFinto invio;
};

TEST_F(Turno, IlTicchettioIlConteggioEIlSuonoDiFineSeguonoIlTempoRimasto)
{
    const struct
    {
        double restanti;
        QStringList suoni;
        bool riquadro;
        int32_t secondi;
        uint32_t colore;
    } casi[] = {
        {10.0, {"-", "tic.wav"}, true, 10, Bianco},
        {10.4, {}, true, 10, Bianco},
        {9.5, {"-", "tac.wav"}, true, 10, Bianco},
        {6.0, {"-", "tic.wav"}, true, 6, Bianco},
        {5.0, {"-", "tic.wav"}, true, 5, Rosso},
        {60.0, {}, true, 60, Bianco},
        {60.2, {}, false, 0, 0},
        // The end sound replaces the tick of the same tick.
        {0.3, {"-", "tac.wav", "fineturno.wav"}, true, 0, Rosso},
        {-0.4, {"fineturno.wav"}, false, 0, 0},
        {-0.6, {}, false, 0, 0},
    };
    for (const auto& c : casi) {
        TavoloFinto t(4);
        t.TempoMax = 120;
        Restano(t, 0, c.restanti);
        Carte::TickTurno(t);
        EXPECT_EQ(t.Suoni, c.suoni) << c.restanti << " s left";
        EXPECT_EQ(!t.Tempi.empty(), c.riquadro) << c.restanti;
        EXPECT_EQ(t.Chiamate.contains(QStringLiteral("NascondiTempo")), !c.riquadro) << c.restanti;
        if (c.riquadro && !t.Tempi.empty()) {
            EXPECT_EQ(t.Tempi.back().posto, 0);
            EXPECT_EQ(t.Tempi.back().secondi, c.secondi) << c.restanti;
            EXPECT_EQ(t.Tempi.back().colore, c.colore) << c.restanti;
        }
    }
    EXPECT_TRUE(inviati.empty()) << "the server times the turns: nothing is sent at zero";
}

TEST_F(Turno, LaFineDelTurnoSuonaUnaVolta)
{
    TavoloFinto t(4);
    t.TempoMax = 30;
    Carte::InizioTurno(t, 1);
    Restano(t, 0, 0.3);
    Carte::TickTurno(t);
    ora += 0.5;
    Carte::TickTurno(t);
    EXPECT_EQ(t.Suoni.filter(QStringLiteral("fineturno.wav")).size(), 1)
        << "both ticks round to 0 s: " << t.Suoni.join(' ').toStdString();
    ASSERT_EQ(t.Tempi.size(), 1u) << "below zero the box hides";

    // The next own turn rings again at its end.
    t.Suoni.clear();
    Carte::InizioTurno(t, 0);
    ora += 29.8;
    Carte::TickTurno(t);
    EXPECT_EQ(t.Suoni.filter(QStringLiteral("fineturno.wav")).size(), 1);
}

TEST_F(Turno, ChiNonPuoSentireVedeSoloIlConteggio)
{
    const struct
    {
        const char* chi;
        bool osservatore, senzaSuoni, uscita;
    } casi[] = {{"observer", true, false, false}, {"sounds off", false, true, false}, {"leaving", false, false, true}};
    for (const auto& c : casi) {
        TavoloFinto t(4, c.osservatore);
        t.TempoMax = 30;
        t.Opzioni.SuoniSpenti = c.senzaSuoni;
        if (c.uscita)
            t.Fase.Uscita();
        for (double restanti : {8.0, 0.2}) {
            Restano(t, 0, restanti);
            Carte::TickTurno(t);
        }
        EXPECT_TRUE(t.Suoni.isEmpty()) << c.chi << ": " << t.Suoni.join(' ').toStdString();
        ASSERT_EQ(t.Tempi.size(), 2u) << c.chi;
        EXPECT_EQ(t.Tempi[0].secondi, 8);
        EXPECT_EQ(t.Tempi[1].secondi, 0);
    }
}

TEST_F(Turno, UnAltroPostoInTurnoMostraIlConteggioSenzaSuoni)
{
    TavoloFinto t(4);
    t.TempoMax = 30;
    t.PostoDisconnesso[2] = true;
    t.PozzettoPresoPosto[3] = true;
    Restano(t, 2, 4.0);
    Carte::TickTurno(t);
    EXPECT_TRUE(t.Suoni.isEmpty());
    ASSERT_EQ(t.Tempi.size(), 1u);
    EXPECT_EQ(t.Tempi[0].posto, 2);
    EXPECT_FALSE(t.Tempi[0].visibile) << "a disconnected seat shows no countdown box";
    // Every seat but the one in turn is shown; the labels are white for a taken pozzetto.
    EXPECT_EQ(t.Chiamate.filter(QStringLiteral("FuoriTurno")),
              QStringList({"FuoriTurno 0", "FuoriTurno 1", "FuoriTurno 3"}));
    EXPECT_EQ(t.ColoriEtichette[3], Bianco);
    EXPECT_EQ(t.ColoriEtichette[0], 0u);

    // Nobody in turn: only the labels.
    t.Chiamate.clear();
    t.Tempi.clear();
    t.GiocatoreInTurno = 255;
    Carte::TickTurno(t);
    EXPECT_TRUE(t.Tempi.empty());
    EXPECT_FALSE(t.Chiamate.contains(QStringLiteral("NascondiTempo")));
    EXPECT_EQ(t.Chiamate.filter(QStringLiteral("FuoriTurno")).size(), 4);
}

// The table state names the seat in turn as the server numbers it; the clock compares places.
TEST_F(Turno, IlGiocatoreSedutoAlPostoDueSenteIlProprioTurno)
{
    TavoloFinto t(4);
    t.TempoMax = 30;
    t.Posto = 2;
    t.Fase.RotazioneFatta();
    Carte::AggiornaStatoPartita(t, 5, 1, 77, 2);
    EXPECT_EQ(t.GiocatoreInTurno, 0);
    Carte::ImpostaPescato(t, 1);
    EXPECT_TRUE(t.Fase.HaPescato());
    t.OraInizioTurno = static_cast<float>(ora - 20);
    Carte::TickTurno(t);
    EXPECT_EQ(t.Suoni, QStringList({"-", "tic.wav"}));

    // The seat at place 0 of the server is the one opposite.
    Carte::AggiornaStatoPartita(t, 5, 1, 77, 0);
    EXPECT_EQ(t.GiocatoreInTurno, 2);
    Carte::ImpostaPescato(t, 1);
    EXPECT_FALSE(t.Fase.HaPescato());
    // Before the seats are turned the place is the seat itself; nobody in turn stays nobody.
    t.Fase.RotazioneDaRifare();
    Carte::AggiornaStatoPartita(t, 5, 1, 77, 3);
    EXPECT_EQ(t.GiocatoreInTurno, 3);
    Carte::AggiornaStatoPartita(t, 5, 1, 77, 255);
    EXPECT_EQ(t.GiocatoreInTurno, 255);
}

TEST_F(Turno, LInizioDelProprioTurnoDueVolteTieneQuelloCheEStatoPescato)
{
    TavoloFinto t(4);
    t.IDTavolo = 4321;
    t.Fase.Pescato();
    for (int32_t numero : {5, 18})
        t.Mani[0].Aggiungi(numero, t.ProssimaCarta, t.imgCarta(t.ProssimaCarta));
    Carte::Seleziona_Carta(t, 1);
    Carte::InizioTurno(t, 0);
    EXPECT_FALSE(t.Fase.HaPescato()) << "a new own turn has drawn nothing";
    EXPECT_TRUE(t.Fase.MioTurno());
    EXPECT_EQ(t.OraInizioTurno, 1000.0f);
    EXPECT_EQ(t.NumSelezionate, 0) << "the own turn starts with nothing selected";
    EXPECT_FALSE(t.Mani[0].Item(QStringLiteral("1")).Selezionata);
    t.Fase.Pescato();
    ora = 1007;
    Carte::Seleziona_Carta(t, 0);
    Carte::InizioTurno(t, 0);
    EXPECT_TRUE(t.Fase.HaPescato()) << "no discard ended the turn";
    EXPECT_EQ(t.NumSelezionate, 0) << "a second start clears the selection too";
    EXPECT_EQ(t.OraInizioTurno, 1007.0f);
    EXPECT_TRUE(t.PulsantiOrdine);
    EXPECT_EQ(t.Suoni, QStringList({"inizioturno.wav", "inizioturno.wav"}));
    EXPECT_EQ(t.Chiamate.filter(QStringLiteral("PrimoPiano")).size(), 2);
    ASSERT_EQ(inviati.size(), 2u);
    for (const auto& [azione, valori] : inviati) {
        EXPECT_EQ(azione, 23);
        EXPECT_EQ(valori, QVariantList{QVariant(4321)});
    }

    // Another seat's turn, or the bottom seat's while watching: only the clock moves.
    inviati.clear();
    t.Suoni.clear();
    for (bool osservatore : {false, true}) {
        TavoloFinto altro(4, osservatore);
        altro.Mani[0].Aggiungi(5, altro.ProssimaCarta, altro.imgCarta(altro.ProssimaCarta));
        Carte::Seleziona_Carta(altro, 0);
        Carte::InizioTurno(altro, osservatore ? 0 : 1);
        EXPECT_FALSE(altro.Fase.MioTurno());
        EXPECT_TRUE(altro.Suoni.isEmpty());
        EXPECT_EQ(altro.NumSelezionate, 1) << "what is selected outside the own turn stays";
    }
    EXPECT_TRUE(inviati.empty());
}

// The deal's cards held in the air, as a painted table holds them: the own turn the deal starts
// waits for the last one to land, and what happens meanwhile decides whether it starts at all.
TEST_F(Turno, IlProprioTurnoDiUnaSmazzataInVoloAttendeLUltimaCarta)
{
    const std::array<int16_t, 12> mano = {0, 52, 1, 40, 14, 53, 27, 13, 2, 54, 26, 3};
    using Intanto = std::function<void(TavoloFinto&)>;
    const struct
    {
        const char* nome;
        bool salto; // the deal's cards jump
        Intanto intanto;
        int conferme;
    } casi[] = {
        {"nothing else", false, {}, 1},
        {"the own turn started again", false, [](TavoloFinto& t) { Carte::InizioTurno(t, 0); }, 1},
        {"another seat's turn started", false, [](TavoloFinto& t) { Carte::InizioTurno(t, 1); }, 0},
        {"the table reset for a new hand", false, [](TavoloFinto& t) { t.ResetTavolo(); }, 0},
        {"the table cleared for its state", false, [](TavoloFinto& t) { t.AzzeraTavolo(); }, 0},
        {"cards that jump", true, {}, 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        inviati.clear();
        TavoloFinto t(4);
        t.IDTavolo = 4321;
        t.TempoMax = 30;
        t.VoliTrattenuti = true;
        t.Opzioni.AnimazioniSpente = c.salto;
        t.ResetTavolo();
        Carte::ServiCarte(t, mano, 0, 20);
        Carte::InizioTurno(t, 0);
        EXPECT_EQ(t.GiocatoreInTurno, 0) << "the seat in turn and its clock start at once";
        EXPECT_EQ(t.OraInizioTurno, 1000.0f);
        if (c.salto) {
            EXPECT_TRUE(t.InAria.empty());
            EXPECT_EQ(inviati.size(), 1u) << "nothing to wait for";
            EXPECT_TRUE(t.Fase.MioTurno());
            continue;
        }
        EXPECT_FALSE(t.Fase.MioTurno());
        EXPECT_TRUE(inviati.empty());
        EXPECT_FALSE(t.Suoni.contains(QStringLiteral("inizioturno.wav")));
        EXPECT_FALSE(t.Chiamate.contains(QStringLiteral("PrimoPiano")));
        if (c.intanto)
            c.intanto(t);
        // Every card down but the last: still nothing.
        const std::vector<int32_t> inAria = t.InAria;
        ASSERT_EQ(inAria.size(), 44u + 22u);
        for (size_t k = 0; k + 1 < inAria.size(); ++k)
            t.Atterra(inAria[k]);
        EXPECT_TRUE(inviati.empty());
        EXPECT_FALSE(t.Fase.MioTurno());
        t.Atterra(inAria.back());
        EXPECT_EQ(int(inviati.size()), c.conferme);
        for (const auto& [azione, valori] : inviati) {
            EXPECT_EQ(azione, 23);
            EXPECT_EQ(valori, QVariantList{QVariant(4321)});
        }
        EXPECT_EQ(t.Suoni.count(QStringLiteral("inizioturno.wav")), c.conferme);
        EXPECT_EQ(t.Chiamate.count(QStringLiteral("PrimoPiano")), c.conferme);
        EXPECT_EQ(t.Fase.MioTurno(), c.conferme > 0);
    }
}

TEST_F(Turno, IlTempoGiaTrascorsoEIPozzetti)
{
    TavoloFinto t(4);
    t.TempoMax = 60;
    t.OraInizioTurno = 5;
    for (int16_t fuori : {0, 60, -3, 61}) {
        Carte::AggiornaOffsetTempo(t, fuori);
        EXPECT_EQ(t.OraInizioTurno, 5.0f) << fuori;
    }
    Carte::AggiornaOffsetTempo(t, 20);
    EXPECT_EQ(t.OraInizioTurno, 980.0f);

    Carte::HaPresoIlPozzetto(t, 3, 1);
    EXPECT_TRUE(t.PozzettoPresoPosto[3]);
    Carte::HaPresoIlPozzetto(t, 3, 2);
    EXPECT_FALSE(t.PozzettoPresoPosto[3]) << "only 1 marks a seat";
    Carte::SettaPozzetto(t, 1, 2);
    EXPECT_TRUE(t.PozzettoPresoSquadra[1]) << "any value but 0 marks a team";
    Carte::SettaPozzetto(t, 1, 0);
    EXPECT_FALSE(t.PozzettoPresoSquadra[1]);
}

TEST_F(Turno, LoStatoDellaPartitaAvviaLOrologioSoloAPartitaInCorso)
{
    const struct
    {
        uint8_t turno;
        int16_t smazzata;
        bool finita;
        bool orologio;
        QString info;
    } casi[] = {
        {3, 2, false, true, "Smazzata 2\r\n"},
        {3, 0, false, true, ""},
        {0, 1, false, false, "Smazzata 1\r\n"},
        {3, 1, true, false, "Smazzata 1\r\n"},
    };
    for (const auto& c : casi) {
        TavoloFinto t(4);
        if (c.finita)
            t.Fase.PartitaConclusa();
        Carte::AggiornaStatoPartita(t, c.turno, c.smazzata, 9, 1);
        EXPECT_EQ(t.Orologio, c.orologio) << int(c.turno) << " " << c.finita;
        EXPECT_EQ(t.Fase.ManoInCorso(), c.orologio);
        EXPECT_EQ(t.TestoInfo, c.info);
        EXPECT_EQ(t.Chiamate.contains(QStringLiteral("Info")), !c.info.isEmpty());
        EXPECT_EQ(t.NumeroTurno, c.turno);
        EXPECT_EQ(t.NumeroSmazzata, c.smazzata);
    }
}

// Each seat's name as the labels show it: its colour and its outline (0 for none).
std::vector<std::pair<uint32_t, uint32_t>> Nomi(const TavoloFinto& t)
{
    std::vector<std::pair<uint32_t, uint32_t>> nomi;
    for (int i = 0; i < t.NumeroGiocatori; ++i)
        nomi.emplace_back(t.ColoriEtichette[i], t.ContorniEtichette[i].value_or(0));
    return nomi;
}

TEST_F(Turno, IlNomeDelPostoInTurnoHaIlColoreDelTurnoFinoAllaFineDelTurno)
{
    constexpr uint32_t Nero = 0x000000;
    const std::pair<uint32_t, uint32_t> semplice{Nero, 0}, inTurno{Carte::ColoreTurno, 0},
        pozzetto{Bianco, Carte::ContornoPozzetto}, pozzettoInTurno{Bianco, Carte::ColoreTurno};
    // The own cards of the deal.
    const std::array<int16_t, 12> mano = {0, 6, 1, 40, 14, 6, 27, 13, 2, 54, 26, 3};
    enum class Fine { Scarto, Azzeramento };
    const struct
    {
        const char* nome;
        bool osservatore;
        int16_t chi;
        bool pozzetto;
        Fine fine;
    } casi[] = {
        {"own turn, ended by the own discard", false, 0, false, Fine::Scarto},
        {"another seat's turn, ended by its discard", false, 2, false, Fine::Scarto},
        {"the bottom seat watched, ended by its discard", true, 0, false, Fine::Scarto},
        {"another seat watched, ended by a reset", true, 3, false, Fine::Azzeramento},
        {"own turn with the pozzetto taken, ended by its discard", false, 0, true, Fine::Scarto},
        {"another seat with the pozzetto taken, ended by a reset", false, 1, true, Fine::Azzeramento},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TavoloFinto t(4, c.osservatore);
        t.TempoMax = 30;
        t.ResetTavolo();
        Carte::ServiCarte(t, mano, 0, 255);
        // The deal's first discard comes from the stock and ends no turn.
        Carte::Scarta(t, 4, 17, 0);
        t.PozzettoPresoPosto[c.chi] = c.pozzetto;
        const auto fuori = c.pozzetto ? pozzetto : semplice;

        Carte::InizioTurno(t, static_cast<uint8_t>(c.chi));
        std::vector<std::pair<uint32_t, uint32_t>> attesi(4, semplice);
        attesi[size_t(c.chi)] = c.pozzetto ? pozzettoInTurno : inTurno;
        EXPECT_EQ(Nomi(t), attesi) << "marked as the turn starts";
        // Every tick keeps the mark while the turn runs, also once its time is up.
        for (double restanti : {29.0, 3.0, -20.0}) {
            Restano(t, c.chi, restanti);
            Carte::TickTurno(t);
            EXPECT_EQ(Nomi(t), attesi) << restanti << " s left";
        }

        if (c.fine == Fine::Scarto) {
            // Another seat's discard does not end this turn.
            Carte::Scarta(t, static_cast<uint8_t>((c.chi + 1) % 4), 30, -1);
            EXPECT_EQ(Nomi(t), attesi);
            Carte::Scarta(t, static_cast<uint8_t>(c.chi), c.chi == 0 && !c.osservatore ? 6 : 45, -1);
            attesi[size_t(c.chi)] = fuori;
        } else {
            t.ResetTavolo();
            attesi.assign(4, semplice);
        }
        EXPECT_EQ(Nomi(t), attesi) << "the end of the turn takes the mark away at once";
        Carte::TickTurno(t);
        EXPECT_EQ(Nomi(t), attesi) << "and the clock does not bring it back";
        EXPECT_TRUE(t.Segnalazioni.empty());
    }
}

TEST_F(Turno, LoStatoDelTavoloSegnaIlTurnoSoloAManoInCorsoEConUnPostoInTurno)
{
    const std::pair<uint32_t, uint32_t> semplice{0x000000, 0}, inTurno{Carte::ColoreTurno, 0};
    const struct
    {
        uint8_t turno;
        uint8_t diturno;
        bool finita;
        int segnato; // -1: no seat marked
    } casi[] = {
        {3, 1, false, 1},
        {3, 255, false, -1},
        {0, 1, false, -1},
        {3, 1, true, -1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message() << int(c.turno) << " " << int(c.diturno) << " " << c.finita);
        TavoloFinto t(4);
        t.TempoMax = 30;
        if (c.finita)
            t.Fase.PartitaConclusa();
        Carte::AggiornaStatoPartita(t, c.turno, 1, 9, c.diturno);
        Carte::TickTurno(t);
        std::vector<std::pair<uint32_t, uint32_t>> attesi(4, semplice);
        if (c.segnato >= 0)
            attesi[size_t(c.segnato)] = inTurno;
        EXPECT_EQ(Nomi(t), attesi);
    }
}

} // namespace
