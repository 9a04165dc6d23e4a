// The tournament detail on the loaded lobby window, fed the values of a tournament's detail: the
// information lines for each format, access, phase and prize kind, with the prize-list address;
// the tables with their states, the filler rows and the detail request of the current table; the
// entrants single and in pairs with their colours and automatic order; header sorting on numbers,
// not texts; watching a table whose window is open. On the wire, against the scripted server: the
// detail and watch requests, the refusal of an eleventh table window and the prize page opened.
#include "lobby/tournaments/DettaglioTorneo.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "connection/frmMain.h"
#include "lobby/tournaments/ListaTornei.h"
#include "lobby/window/PartiLobby.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/CostruttoreFinto.h"
#include "ui/Superficie.h"

#include <QLabel>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The texts these tests read, set to known words and given back afterwards.
class TestiNoti
{
public:
    TestiNoti()
    {
        namespace TT = DefScritte::TextTornei;
        namespace GE = DefScritte::Generico;
        Imposta(TT::Turni, "turni");
        Imposta(TT::ACoppie, "a coppie");
        Imposta(TT::ApertoATutti, "Aperto a tutti");
        Imposta(TT::SoloPerAssociati, "Solo per associati");
        Imposta(TT::DurataFasi, "Durata fasi");
        Imposta(TT::InizioIscrizione, "Apertura iscrizioni");
        Imposta(TT::FineIscrizione, "Chiusura iscrizioni");
        Imposta(TT::InPalio, "Premi in palio");
        Imposta(TT::Classificato, "classificato");
        Imposta(TT::CliccaQuiListaPremi, "Clicca qui per la lista dei premi");
        Imposta(TT::PuntiPin, "PB");
        Imposta(TT::PT, "PT");
        Imposta(TT::Torneo, "torneo");
        Imposta(GE::Minuti, "minuti");
        Imposta(GE::Minuto, "minuto");
        Imposta(GE::Secondi, "secondi");
        Imposta(GE::DurataTurno, "Turno di");
        Imposta(GE::Smazzate, "smazzate");
        Imposta(GE::Punti, "punti");
        Imposta(GE::PuntiPremio, "punti premio");
        Imposta(DefScritte::frmListaUtenti::TavoloDa, "Tavolo da");
        Imposta(DefScritte::frmListaUtenti::Posti, "posti");
        Imposta(DefScritte::frmListaUtenti::InAttesa, "In attesa");
        Imposta(DefScritte::frmListaUtenti::InCorso, "In corso");
        Imposta(DefScritte::frmSelBurraco::Terminata, "Terminata");
        Imposta(DefScritte::frmBurraco::ChiusuraBurraco, "Chiusura a");
        Imposta(DefScritte::dichiaro::Nessuno, "Nessuno");
        Imposta(DefScritte::frmBurraco::TroppiTavoli, "Hai già dieci tavoli aperti.");
        Imposta(DefScritte::UrlPagine, "https://www.sferanza.test/");
    }
    ~TestiNoti()
    {
        for (auto& [testo, prima] : salvati_)
            *testo = prima;
    }

private:
    void Imposta(QString& testo, const char* valore)
    {
        salvati_.emplace_back(&testo, testo);
        testo = QString::fromUtf8(valore);
    }
    std::vector<std::pair<QString*, QString>> salvati_;
};

struct Iscritto
{
    const char* nome;
    int32_t punti = 0;
    uint8_t fase = 0;
    int16_t posizione = 0;
    int16_t vinti = 0;
    uint8_t stato = 1;
    int16_t chiave = -1;
};

// Prize values: the kind in the top byte, the amount below.
constexpr int32_t Premio(uint32_t tipo, uint32_t importo)
{
    return static_cast<int32_t>(tipo << 24 | importo);
}

class DettaglioTorneoSuLobby : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Generale::DimFontBase = 10;
        Generale::DimFontChat = 10;
        StatoSessione::Azzera();
        Generale::StanzaCorrente = 6;
        PartiLobby::Registra(nullptr);
        Finestre::ImpostaSchermoDiProva({0, 0, 1024, 768}, QSize(1024, 768));
        testi = std::make_unique<TestiNoti>();
        invio.costruisci = [this](int16_t stanza, Generale::AzioneClient azione, const QVariantList& valori) {
            QStringList v;
            for (const QVariant& x : valori)
                v << x.toString();
            inviati << QStringLiteral("%1:%2(%3)").arg(stanza).arg(Generale::CodiceAzione(azione)).arg(v.join(','));
        };
        Generale::CostruttorePacchetti::Registra(&invio);
        lobby = std::make_unique<frmListaUtenti>();
        d = lobby->DettaglioTornei.get();
        ASSERT_NE(d, nullptr);
    }
    void TearDown() override
    {
        lobby.reset();
        Generale::CostruttorePacchetti::Registra(nullptr);
        Generale::AzzeraTavoli();
        PartiLobby::Registra(nullptr);
        Finestre::ImpostaSchermoDiProva({}, {});
        Generale::StanzaCorrente = 1;
        testi.reset();
    }

    // The tournament list's current row as the list writes it: phase now running, phases in a
    // row, next phase, enrolment opening and closing.
    void RigaLista(int fase, int consecutive, const QString& prossima = QStringLiteral("12/01/2027 21:00"))
    {
        ModelloGriglia& l = lobby->grdListaTornei->Modello();
        l.SetTextMatrix(1, 0, QStringLiteral("501"));
        l.SetTextMatrix(1, DettaglioTorneo::ListaApertura, QStringLiteral("01/01/2027 10:00"));
        l.SetTextMatrix(1, DettaglioTorneo::ListaChiusura, QStringLiteral("10/01/2027 20:30"));
        l.SetTextMatrix(1, DettaglioTorneo::ListaProssimaFase, prossima);
        l.SetTextMatrix(1, DettaglioTorneo::ListaFasiConsecutive, QString::number(consecutive));
        l.SetTextMatrix(1, DettaglioTorneo::ListaFaseCorrente, QString::number(fase));
        l.SetRow(1);
    }

    QStringList Righe(Griglia* g, int32_t fino, int32_t colonna) const
    {
        QStringList r;
        for (int32_t i = 1; i < fino; ++i)
            r << g->Modello().TextMatrix(i, colonna);
        return r;
    }
    QStringList Info() const
    {
        QStringList r;
        const ModelloGriglia& g = lobby->grdInfoTorneo->Modello();
        for (int32_t i = 0; i < g.Rows(); ++i)
            r << g.TextMatrix(i, 0);
        while (!r.isEmpty() && r.back().isEmpty() && r.size() > 7)
            r.pop_back();
        return r;
    }

    void Tavoli(std::vector<int32_t> id, std::vector<int32_t> giocatori, std::vector<uint8_t> stato,
                int32_t quanti = -1)
    {
        d->ScriviTavoliTorneo(id, giocatori, stato, quanti < 0 ? int32_t(id.size()) : quanti);
    }
    void Iscritti(const std::vector<Iscritto>& lista, bool coppie, int32_t quanti = -1)
    {
        std::vector<QString> nomi;
        std::vector<int32_t> punti;
        std::vector<uint8_t> stato, fase;
        std::vector<int16_t> posizione, vinti, chiave;
        for (const Iscritto& i : lista) {
            nomi.push_back(QString::fromUtf8(i.nome));
            punti.push_back(i.punti);
            stato.push_back(i.stato);
            fase.push_back(i.fase);
            posizione.push_back(i.posizione);
            vinti.push_back(i.vinti);
            chiave.push_back(i.chiave);
        }
        d->ScriviIscrittiTorneo(nomi, punti, quanti < 0 ? int32_t(lista.size()) : quanti, stato, fase, posizione, vinti,
                                chiave, coppie);
    }
    // A press and release of the left button at a point of a grid's cells.
    static void Clicca(Griglia& g, int32_t riga, int32_t colonna)
    {
        const ModelloGriglia& m = g.Modello();
        int x = 2, y = 2;
        for (int32_t c = 0; c < colonna; ++c)
            x += m.ColWidth(c);
        for (int32_t r = 0; r < riga; ++r)
            y += m.RowHeight(r);
        if (riga >= m.FixedRows())
            for (int32_t r = m.FixedRows(); r < m.TopRow(); ++r)
                y -= m.RowHeight(r);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(x, y));
    }

    std::unique_ptr<TestiNoti> testi;
    std::unique_ptr<frmListaUtenti> lobby;
    DettaglioTorneo* d = nullptr;
    QStringList inviati;
    CostruttoreFinto invio;
};

struct CasoInfo
{
    const char* nome;
    uint8_t gioco;
    std::array<QVariant, 6> opzioni;
    uint8_t turniGirone;
    uint8_t coppie;
    int16_t durata;
    std::vector<int32_t> premi;
    int faseCorrente;
    int consecutive;
    bool conTavoli;
    QStringList righe;
    const char* colonnaVinti;
};

TEST_F(DettaglioTorneoSuLobby, LeRigheDInformazioneDiOgniFormato)
{
    const CasoInfo casi[] = {
        {"girone a coppie, premi in punti torneo e punti premio",
         2,
         {60, 4, 2005, 1},
         5,
         1,
         1830,
         {Premio(1, 300), Premio(0, 150), Premio(3, 7)},
         0,
         1,
         false,
         {"Torneo a girone unico da 5 turni, a coppie.    Aperto a tutti.", "Durata fasi 30 minuti",
          "Apertura iscrizioni: 01/01/2027 10:00    Chiusura iscrizioni: 10/01/2027 20:30",
          "Inizio torneo: 12/01/2027 21:00", "Premi in palio", "1° classificato: 300 punti torneo",
          "2° classificato: 150 punti premio",
          "3° classificato: ", "Tavolo da 4 posti\r\nTurno di 1 minuto.\r\nChiusura a 2005\r\n"},
         "PT"},
        {"eliminazione diretta in corso con tavoli, una smazzata",
         2,
         {30, 2, 1, 0},
         0,
         0,
         600,
         {},
         2,
         3,
         true,
         {"Torneo a eliminazione diretta.    Solo per associati.", "Durata fasi 10 minuti",
          "Fase 2 del torneo in corso    Fasi consecutive: 3", "Premi in palio nessuno",
          "Tavolo da 2 posti\r\nTurno di 30 secondi.\r\n1 smazzata\r\n"},
         "PB"},
        {"fase in corso senza tavoli, tre smazzate, turno di due minuti",
         2,
         {120, 4, 3, 1},
         0,
         0,
         59,
         {},
         1,
         255,
         false,
         {"Torneo a eliminazione diretta.    Aperto a tutti.", "Durata fasi 0 minuti",
          "Prossima fase: 12/01/2027 21:00", "Premi in palio nessuno",
          "Tavolo da 4 posti\r\nTurno di 2 minuti.\r\n3 smazzate\r\n"},
         "PB"},
        {"un altro gioco: niente opzioni, riga finale vuota",
         1,
         {},
         0,
         0,
         120,
         {},
         0,
         0,
         false,
         {"Torneo a eliminazione diretta.    .", "Durata fasi 2 minuti",
          "Apertura iscrizioni: 01/01/2027 10:00    Chiusura iscrizioni: 10/01/2027 20:30",
          "Inizio torneo: 12/01/2027 21:00", "Premi in palio nessuno", ""},
         "PB"},
    };
    for (const CasoInfo& c : casi) {
        RigaLista(c.faseCorrente, c.consecutive);
        d->ScriviInfoTorneo(int32_t(c.premi.size()), c.premi, c.turniGirone, c.opzioni, c.gioco, c.durata, c.coppie,
                            c.conTavoli);
        EXPECT_EQ(Info().mid(0, c.righe.size()), c.righe) << c.nome;
        EXPECT_EQ(lobby->grdUtentiIscritti->Modello().TextMatrix(0, 4), QString::fromUtf8(c.colonnaVinti)) << c.nome;
        EXPECT_TRUE(d->IndirizzoPremiTorneo.isEmpty()) << c.nome;
    }
    // The last game 2 tournament had tables of two: the other game keeps that for the table column.
    EXPECT_EQ(d->PostiTavoloTorneo, 4);
}

TEST_F(DettaglioTorneoSuLobby, UnaRigaLungaOpiuRigheHaUnaRigaPiuAlta)
{
    RigaLista(0, 0);
    d->ScriviInfoTorneo(0, {}, 0, {60, 4, 2005, 1}, 2, 600, 0, false);
    const ModelloGriglia& g = lobby->grdInfoTorneo->Modello();
    // The options are three lines; the duration is one.
    EXPECT_GT(g.RowHeight(5), 2 * g.RowHeight(1));
    EXPECT_GT(g.RowHeight(1), 0);
}

TEST_F(DettaglioTorneoSuLobby, PremiDelCatalogoDiventanoUnSoloLink)
{
    RigaLista(0, 0);
    const std::vector<int32_t> premi = {Premio(2, 41), Premio(2, 7), Premio(0, 100)};
    d->ScriviInfoTorneo(3, premi, 0, {60, 4, 2005, 1}, 2, 600, 0, false);
    const QStringList righe = Info();
    const int link = int(righe.indexOf(QStringLiteral("Premi in palio")));
    ASSERT_GE(link, 0);
    EXPECT_EQ(righe.value(link + 1), QStringLiteral("Clicca qui per la lista dei premi"));
    EXPECT_TRUE(righe.value(link + 2).startsWith(QStringLiteral("Tavolo da 4 posti")));
    EXPECT_EQ(d->IndirizzoPremiTorneo,
              QStringLiteral("https://www.sferanza.test/lista_premi_torneo.aspx?id1=41&id2=7&id3=100"));
    EXPECT_EQ(lobby->grdUtentiIscritti->Modello().TextMatrix(0, 4), QStringLiteral("-"));

    // A later detail without catalogue prizes takes the address away again.
    d->ScriviInfoTorneo(1, std::vector<int32_t>{Premio(0, 5)}, 0, {60, 4, 2005, 1}, 2, 600, 0, false);
    EXPECT_TRUE(d->IndirizzoPremiTorneo.isEmpty());
    // A count larger than the prizes that came reads only those.
    d->ScriviInfoTorneo(4, std::vector<int32_t>{Premio(0, 5)}, 0, {60, 4, 2005, 1}, 2, 600, 0, false);
    EXPECT_TRUE(Info().contains(QStringLiteral("1° classificato: 5 punti premio")));
    EXPECT_FALSE(Info().join(u'|').contains(QStringLiteral("2°")));
}

TEST_F(DettaglioTorneoSuLobby, TavoliConStatiRigheDiRiempimentoERichiestaDelPrimo)
{
    RigaLista(0, 0);
    d->ScriviInfoTorneo(0, {}, 0, {60, 4, 2005, 1}, 2, 600, 0, true);
    inviati.clear();
    Tavoli({12, 3, 7, 40}, {3, 4, 2, 1}, {0, 3, 1, 2});
    const ModelloGriglia& g = lobby->grdTavoliTorneo->Modello();
    // At first in ascending order of table number.
    EXPECT_EQ(Righe(lobby->grdTavoliTorneo, 5, 0), (QStringList{"3", "7", "12", "40"}));
    EXPECT_EQ(Righe(lobby->grdTavoliTorneo, 5, 1), (QStringList{"4/4", "2/4", "3/4", "1/4"}));
    // A state without a name of its own shows none.
    EXPECT_EQ(Righe(lobby->grdTavoliTorneo, 5, 2), (QStringList{"In corso", "Terminata", "In attesa", ""}));
    EXPECT_EQ(lobby->RigaTavoliTorneo, 5);
    EXPECT_EQ(g.Rows(), 30);
    EXPECT_EQ(g.RowHeight(1), 16);
    EXPECT_EQ(g.RowHeight(29), 16);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(inviati, QStringList{"6:14(3)"});

    // No tables: one "none" row, no request, and watching does nothing.
    Tavoli({}, {}, {});
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("Nessuno"));
    EXPECT_EQ(g.Rows(), 30);
    EXPECT_EQ(lobby->RigaTavoliTorneo, 2);
    d->cmdOsservaTavolo_Click();
    EXPECT_EQ(inviati, QStringList{"6:14(3)"});

    // A count larger than the records that came writes only those.
    Tavoli({9}, {2}, {0}, 5);
    EXPECT_EQ(lobby->RigaTavoliTorneo, 2);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("9"));
}

// Asking for the players of a tournament table, or for the tournament list again, first clears the
// table detail of the lobby the tournament panel sits in.
TEST_F(DettaglioTorneoSuLobby, TavoloEListaDelTorneoPulisconoIlDettaglioDelTavolo)
{
    ModelloGriglia& dettaglio = lobby->grdInfoTavoloTorneo->Modello();
    const struct
    {
        const char* nome;
        std::function<void()> chiedi;
    } casi[] = {
        {"il primo tavolo del torneo", [this] { Tavoli({12}, {3}, {0}); }},
        {"la lista dei tornei", [this] { lobby->Tornei->RichiediTornei(); }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        dettaglio.SetTextMatrix(0, 0, QStringLiteral("Altro"));
        dettaglio.SetTextMatrix(1, 0, QStringLiteral("Bea"));
        c.chiedi();
        EXPECT_EQ(dettaglio.TextMatrix(0, 0), DefScritte::frmListaUtenti::NomeGiocatore);
        EXPECT_EQ(dettaglio.TextMatrix(1, 0), QString());
    }
}

TEST_F(DettaglioTorneoSuLobby, UnClicSullaTestataOrdinaPerNumeroENonPerTesto)
{
    lobby->show();
    Tavoli({100, 20, 3, 9}, {1, 2, 3, 4}, {0, 0, 0, 0});
    inviati.clear();
    // The first click on the table number sorts descending, by value.
    Clicca(*lobby->grdTavoliTorneo, 0, 0);
    EXPECT_EQ(Righe(lobby->grdTavoliTorneo, 5, 0), (QStringList{"100", "20", "9", "3"}));
    EXPECT_EQ(inviati, QStringList{"6:14(100)"});
    // A new list keeps the last click's order.
    Tavoli({5, 50, 15}, {1, 2, 3}, {0, 0, 0});
    EXPECT_EQ(Righe(lobby->grdTavoliTorneo, 4, 0), (QStringList{"50", "15", "5"}));
    // The second click sorts ascending.
    Clicca(*lobby->grdTavoliTorneo, 0, 0);
    EXPECT_EQ(Righe(lobby->grdTavoliTorneo, 4, 0), (QStringList{"5", "15", "50"}));
    // A click on a table asks its detail.
    inviati.clear();
    Clicca(*lobby->grdTavoliTorneo, 2, 1);
    EXPECT_EQ(inviati, QStringList{"6:14(15)"});

    // Entrants: they came in order of phase and points, highest first, so the next click on the
    // points sorts them ascending, by value; the one after descending. Each row moves whole.
    Iscritti({{"anna", 3, 1}, {"bice", 100, 1}, {"carla", 20, 1}}, false);
    EXPECT_EQ(Righe(lobby->grdUtentiIscritti, 4, 3), (QStringList{"100", "20", "3"}));
    Clicca(*lobby->grdUtentiIscritti, 0, 3);
    EXPECT_EQ(Righe(lobby->grdUtentiIscritti, 4, 3), (QStringList{"3", "20", "100"}));
    EXPECT_EQ(lobby->grdUtentiIscritti->Modello().TextMatrix(3, 1), QStringLiteral("bice"));
    Clicca(*lobby->grdUtentiIscritti, 0, 3);
    EXPECT_EQ(Righe(lobby->grdUtentiIscritti, 4, 3), (QStringList{"100", "20", "3"}));

    // With a single row the column is kept but nothing moves.
    Iscritti({{"sola", 3, 1}}, false);
    Clicca(*lobby->grdUtentiIscritti, 0, 1);
    EXPECT_EQ(lobby->ColonnaOrdineIscritti, 1);
    EXPECT_EQ(lobby->grdUtentiIscritti->Modello().TextMatrix(1, 1), QStringLiteral("sola"));
}

struct CasoIscritti
{
    const char* nome;
    std::vector<Iscritto> iscritti;
    bool coppie;
    QStringList nomi;
    QStringList posizioni;
    int altezza;
};

TEST_F(DettaglioTorneoSuLobby, IscrittiSingoliECoppieNellOrdineGiusto)
{
    const CasoIscritti casi[] = {
        {"tutti alla fase 0: per nome",
         {{"Zeno"}, {"anna"}, {"Marco"}},
         false,
         {"anna", "Marco", "Zeno"},
         {"-", "-", "-"},
         18},
        {"qualcuno oltre la fase 0: per fase e punti, i più alti prima",
         {{"a", 10, 1}, {"b", 50, 2}, {"c", 90, 1}, {"d", 5, 0}},
         false,
         {"b", "c", "a", "d"},
         {"-", "-", "-", "-"},
         18},
        {"il primo arrivato ha una posizione: per posizione, chi non è piazzato in fondo",
         {{"terzo", 1, 3, 3}, {"primo", 9, 3, 1}, {"fuori", 0, 1, 0, 0, 0}, {"secondo", 5, 3, 2}},
         false,
         {"primo", "secondo", "terzo", "fuori"},
         {"1", "2", "3", "-"},
         18},
        {"coppie per chiave: una riga con i due nick, i dati del primo record",
         {{"Ada", 40, 1, 0, 0, 1, 7},
          {"Bea", 99, 2, 0, 0, 1, 3},
          {"Cleo", 1, 1, 0, 0, 1, 7},
          {"Dora", 0, 2, 0, 0, 1, 3}},
         true,
         {"Bea & Dora", "Ada & Cleo"},
         {"-", "-"},
         38},
        {"chiave -1: ognuno la sua riga",
         {{"Ada", 0, 0, 0, 0, 1, -1}, {"Bea", 0, 0, 0, 0, 1, -1}},
         true,
         {"Ada & ", "Bea & "},
         {"-", "-"},
         38},
    };
    for (const CasoIscritti& c : casi) {
        Iscritti(c.iscritti, c.coppie);
        const int32_t fino = lobby->RigaIscritti;
        EXPECT_EQ(Righe(lobby->grdUtentiIscritti, fino, 1), c.nomi) << c.nome;
        EXPECT_EQ(Righe(lobby->grdUtentiIscritti, fino, 0), c.posizioni) << c.nome;
        EXPECT_EQ(lobby->grdUtentiIscritti->Modello().RowHeight(1), c.altezza) << c.nome;
        EXPECT_EQ(lobby->grdUtentiIscritti->Modello().Rows(), 30) << c.nome;
        EXPECT_EQ(lobby->grdUtentiIscritti->Modello().Row(), 1) << c.nome;
    }
    // The pair's points and phase are those of its first record.
    Iscritti(casi[3].iscritti, true);
    EXPECT_EQ(lobby->grdUtentiIscritti->Modello().TextMatrix(2, 3), QStringLiteral("40"));
    EXPECT_EQ(lobby->grdUtentiIscritti->Modello().TextMatrix(2, 2), QStringLiteral("1"));
}

TEST_F(DettaglioTorneoSuLobby, ColoriDegliIscrittiENessunIscritto)
{
    // Out and not placed red, the winner blue, the others black; a state that is neither keeps
    // the previous entrant's colour.
    Iscritti({{"vinto", 9, 3, 1, 0, 1},
              {"fuori", 1, 1, 0, 0, 0},
              {"strano", 2, 1, 0, 0, 7},
              {"secondo", 5, 3, 2, 0, 0},
              {"dentro", 3, 1, 0, 0, 1}},
             false);
    // The first entrant has a placing: the order is by placing, the unplaced after them in their
    // order of phase and points.
    const ModelloGriglia& g = lobby->grdUtentiIscritti->Modello();
    ASSERT_EQ(Righe(lobby->grdUtentiIscritti, 6, 1), (QStringList{"vinto", "secondo", "dentro", "strano", "fuori"}));
    const QColor attesi[] = {{0, 0, 200}, {0, 0, 0}, {0, 0, 0}, {200, 0, 0}, {200, 0, 0}};
    for (int32_t r = 1; r <= 5; ++r)
        for (int32_t c = 0; c < 5; ++c)
            EXPECT_EQ(g.CellForeColor(r, c), attesi[r - 1]) << r << "," << c;
    // The selection shows the selected row's own colour.
    EXPECT_EQ(g.ForeColorSel, QColor(0, 0, 200));

    Iscritti({}, false);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("Nessuno"));
    EXPECT_EQ(g.TextMatrix(1, 0), QString());
    EXPECT_EQ(g.Rows(), 30);
    EXPECT_EQ(lobby->RigaIscritti, 2);
    // A count larger than the records that came writes only those.
    Iscritti({{"una"}}, false, 9);
    EXPECT_EQ(lobby->RigaIscritti, 2);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("una"));
}

TEST_F(DettaglioTorneoSuLobby, OsservareUnTavoloGiaApertoLoPortaAvanti)
{
    Tavoli({12, 3}, {3, 4}, {3, 3});
    inviati.clear();
    QWidget finestra;
    finestra.setWindowState(Qt::WindowMinimized);
    finestra.show();
    Generale::FinestreTavolo[4] = &finestra;
    Generale::IDTavoli[4] = 12;
    Generale::StatoTavoli[4] = 2;
    lobby->grdTavoliTorneo->Modello().SetRow(2);
    d->cmdOsservaTavolo_Click();
    EXPECT_FALSE(finestra.isMinimized());
    EXPECT_TRUE(finestra.isVisible());
    EXPECT_TRUE(inviati.isEmpty());
    // A filler row below the tables asks nothing.
    lobby->grdTavoliTorneo->Modello().SetRow(5);
    d->cmdOsservaTavolo_Click();
    EXPECT_TRUE(inviati.isEmpty());
}

// ---- On the wire ----

class DettaglioTorneoSulFilo : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        AccediComeMembro();
        if (HasFatalFailure())
            return;
        Principale().tmrAggiornaLista()->stop();
        testi = std::make_unique<TestiNoti>();
        f = frmListaUtenti::Istanza();
        ASSERT_NE(f, nullptr);
        Generale::StanzaCorrente = 6;
    }
    void TearDown() override
    {
        Generale::AzzeraTavoli();
        testi.reset();
        AmbienteClient::TearDown();
    }
    std::unique_ptr<TestiNoti> testi;
    frmListaUtenti* f = nullptr;
};

TEST_F(DettaglioTorneoSulFilo, RichiestaDelTavoloOsservazioneEUndicesimoTavoloRifiutato)
{
    // The tables in ascending order; the detail of the first: action 14 with the Long 0x4D (77).
    server.Aspetta(Client(6, 14, Esa("4D000000")));
    std::vector<int32_t> id = {1234, 77}, giocatori = {4, 2};
    std::vector<uint8_t> stato = {3, 0};
    f->DettaglioTornei->ScriviTavoliTorneo(id, giocatori, stato, 2);
    ASSERT_TRUE(AttendiCopione());

    // Watching table 1234: action 45 with the Long 0x4D2.
    f->grdTavoliTorneo->Modello().SetRow(2);
    server.Aspetta(Client(6, 45, Esa("D2040000")));
    f->cmdOsservaTavolo->Click();
    ASSERT_TRUE(AttendiCopione());
    EXPECT_EQ(server.Discrepanze(), QStringList());

    // Ten table windows open: the user is told and nothing goes out.
    Generale::NumeroTavoliAperti = Generale::NumeroSlotTavoli;
    f->cmdOsservaTavolo->Click();
    ASSERT_TRUE(AttendiFinche([] { return TestiMessaggi().contains(QStringLiteral("Hai già dieci tavoli aperti.")); }));
    Attendi(200);
    EXPECT_EQ(server.Discrepanze(), QStringList());
}

TEST_F(DettaglioTorneoSulFilo, IlLinkDeiPremiApreSoloIndirizziWeb)
{
    const std::vector<int32_t> premi = {Premio(2, 41), Premio(2, 7)};
    f->DettaglioTornei->ScriviInfoTorneo(2, premi, 0, {60, 4, 2005, 1}, 2, 600, 0, false);
    f->DettaglioTornei->grdInfoTorneo_Click();
    EXPECT_EQ(pagineAperte, QStringList{"https://www.sferanza.test/lista_premi_torneo.aspx?id1=41&id2=7"});

    // A base address that is not a web address opens nothing.
    DefScritte::UrlPagine = QStringLiteral("file:///etc/");
    f->DettaglioTornei->ScriviInfoTorneo(2, premi, 0, {60, 4, 2005, 1}, 2, 600, 0, false);
    f->DettaglioTornei->grdInfoTorneo_Click();
    EXPECT_EQ(pagineAperte.size(), 1);
}

} // namespace
