// The result window and the scores of a real table window, offscreen: the window's grid kept clear
// of its close button, its plain texts and the table it brings back, or not, when it closes; a
// hand's end, the table points, the end of a game with its rematch question and a short end-of-game
// message that changes nothing; then a hand's end and a game's end driven by a scripted server
// through the real client, every byte written here from the message tables; and the rematch
// question beside the final scores, on the work area of screens large and small.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "connection/frmMain.h"
#include "platform/Errore.h"
#include "platform/Finestre.h"
#include "table/Generale_Slot.h"
#include "table/MultiRowLabel.h"
#include "table/frmBurraco.h"
#include "table/frmGratz.h"
#include "tables_setup/frmConferma.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/FabbricaConfermeFinte.h"
#include "tests/table/ConfermaFinta.h"
#include "tests/table/TavoloPronto.h"
#include "ui/Generale_Conferme.h"
#include "ui/Superficie.h"
#include "ui/frmMsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

const QString Io = QStringLiteral("Ludovica");

void TestiDelleTabelle()
{
    namespace Testi = DefScritte;
    Testi::frmBurraco::BurracoPuliti = QStringLiteral("Puliti");
    Testi::frmBurraco::BurracoSemi = QStringLiteral("Semi");
    Testi::frmBurraco::BurracoSporchi = QStringLiteral("Sporchi");
    Testi::frmBurraco::Pozzo = QStringLiteral("Pozzetto");
    Testi::frmBurraco::PuntiTerra = QStringLiteral("A terra");
    Testi::frmBurraco::PuntiMano = QStringLiteral("In mano");
    Testi::frmBurraco::ChiusuraBurraco = QStringLiteral("Chiusura");
    Testi::frmBurraco::ParzialeMano = QStringLiteral("Smazzata");
    Testi::frmBurraco::PuntiTot = QStringLiteral("Totale");
    Testi::Generico::RiepPunti = QStringLiteral("Riepilogo");
    Testi::Generico::PuntiFine = QStringLiteral("Punteggio finale");
    Testi::Generico::Vinto = QStringLiteral("Vinto");
    Testi::Generico::Perso = QStringLiteral("Perso");
    Testi::Generico::Terminata = QStringLiteral("Terminata");
    Testi::Generico::AbbandonoDi = QStringLiteral("per abbandono di");
    Testi::Generico::PuntiPremio = QStringLiteral("Fiorini");
    Testi::Generico::Punti = QStringLiteral("Punti");
    Testi::Generico::Squadra = QStringLiteral("Squadra");
    Testi::frmPoker::And = QStringLiteral("e");
}

// The cells of a result window, column after column.
QStringList Celle(const frmGratz& g)
{
    QStringList testi;
    for (const QLabel* cella : g.lblGiocatore)
        testi << cella->text();
    return testi;
}

QStringList Colonna(const frmGratz& g, int c)
{
    return Celle(g).mid(c * 10, 10);
}

TEST(FinestraRisultato, TheGridOfTwoLineRowsStaysClearOfTheCloseButtonAndShowsItsTextsAsTheyAre)
{
    TestiDelleTabelle();
    frmGratz g;
    // The first cell empty, as every caller leaves it, and a column of two-line cells: counted at
    // the first cell's height, these rows would run over the button.
    QStringList celle;
    for (int i = 0; i < 70; ++i)
        celle << (i / 10 == 1 ? QStringLiteral("%1\r\n%2").arg(i).arg(i * 7) : QStringLiteral("%1").arg(i * 111));
    celle[0] = QString();
    celle[10] = QStringLiteral("<b>Ada</b>\r\n<i>Carlo</i>");
    g.SettaLabel(QStringLiteral("Punteggio finale"), QStringLiteral("Vinto"), 7, 10, celle, false);

    ASSERT_EQ(g.lblGiocatore.size(), 70u);
    EXPECT_EQ(g.cmdEsci->geometry(), QRect(g.width() - 115, g.height() - 40, 100, 20));
    int fondo = 0;
    for (const QLabel* cella : g.lblGiocatore) {
        EXPECT_EQ(cella->textFormat(), Qt::PlainText);
        fondo = std::max(fondo, cella->geometry().bottom() + 1);
        EXPECT_LE(cella->geometry().right(), g.width()) << cella->text().toStdString();
    }
    EXPECT_LE(fondo + 10, g.cmdEsci->y());
    // A received nick is shown as its characters, one line under the other.
    EXPECT_EQ(g.lblGiocatore[10]->text(), QStringLiteral("<b>Ada</b>\n<i>Carlo</i>"));
    // The grid starts 10 px under the subtitle, every row of a column at the column's left edge.
    EXPECT_EQ(g.lblGiocatore[0]->y(), 40 + g.lblHaiVinto->height() + 10);
    EXPECT_EQ(g.lblGiocatore[0]->x(), 10);
    EXPECT_EQ(g.lblGiocatore[9]->x(), 10);
    EXPECT_GT(g.lblGiocatore[10]->x(), g.lblGiocatore[0]->x() + g.lblGiocatore[0]->width());
    // The title and the subtitle span the window, centred.
    EXPECT_EQ(g.lblGratz->geometry(), QRect(0, 10, g.width(), g.lblGratz->height()));
    EXPECT_EQ(g.lblHaiVinto->width(), g.width());
    EXPECT_EQ(g.lblGratz->text(), QStringLiteral("Punteggio finale"));
}

TEST(FinestraRisultato, AHandsGridWithAnEmptySubtitleAndAWideTitleIsNotStretched)
{
    TestiDelleTabelle();
    QStringList celle;
    for (int i = 0; i < 30; ++i)
        celle << QStringLiteral("%1").arg(i);
    frmGratz breve;
    breve.SettaLabel(QStringLiteral("R"), QString(), 3, 10, celle);
    frmGratz largo;
    largo.SettaLabel(QString(200, QLatin1Char('W')), QString(), 3, 10, celle);
    EXPECT_GT(largo.width(), breve.width());
    for (size_t i = 0; i < 30; ++i)
        EXPECT_EQ(largo.lblGiocatore[i]->pos(), breve.lblGiocatore[i]->pos()) << i;
    // An empty subtitle still counts as a line.
    EXPECT_GT(breve.lblHaiVinto->height(), 0);
    EXPECT_EQ(breve.lblGiocatore[0]->y(), 40 + breve.lblHaiVinto->height() + 10);
}

TEST(FinestraRisultato, AGridTheCallerGotWrongIsRefusedAndTheWindowKeepsWhatItHas)
{
    frmGratz g;
    EXPECT_THROW(g.SettaLabel(QStringLiteral("T"), QString(), 3, 10, QStringList(29, QString())), ErroreVB);
    EXPECT_THROW(g.SettaLabel(QStringLiteral("T"), QString(), 0, 10, QStringList(30, QString())), ErroreVB);
    EXPECT_EQ(g.lblGiocatore.size(), 1u);
    EXPECT_EQ(g.lblGratz->text(), QStringLiteral("Congratulazioni!"));
}

TEST(FinestraRisultato, ClosingItBringsBackItsTableUnlessThereIsNoneOrTheTableIsBeingLeftOrHidden)
{
    Generale::AzzeraTavoli();
    Generale::IDTavoli[0] = 77;
    struct Caso
    {
        const char* nome;
        bool proprietario;
        bool inUscita;
        // The table is hidden rather than minimised when the window closes.
        bool nascosto;
        bool riappare;
    } const casi[] = {
        {"the end-of-game window", true, false, false, true},
        {"a table being left", true, true, false, false},
        {"the end-of-hand window, which has no owner", false, false, false, false},
        {"a table hidden meanwhile", true, false, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QWidget tavolo;
        tavolo.setProperty("IDTavolo", 77);
        tavolo.show();
        if (c.nascosto)
            tavolo.hide();
        else
            tavolo.showMinimized();
        Generale::flgChiudiTavolo[0] = c.inUscita;
        QPointer<frmGratz> g = new frmGratz(&tavolo);
        if (c.proprietario)
            g->SetProprietario(&tavolo);
        g->show();
        emit g->cmdEsci->Click();
        EXPECT_EQ(tavolo.isVisible(), !c.nascosto);
        EXPECT_EQ(tavolo.isMinimized(), !c.nascosto && !c.riappare);
        // Closed is gone, not hidden.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(g.isNull());
    }
    Generale::AzzeraTavoli();
}

// A table window of four in slot 0 without its set-up, the user at seat `proprio` when given.
class Punteggi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Generale::AzzeraTavoli();
        Generale::NickUtente = Io;
        TestiDelleTabelle();
        Generale::FabbricaConferme::Registra(&fabbrica);
    }

    void TearDown() override
    {
        t.reset();
        for (const QPointer<ConfermaFinta>& d : domande)
            delete d.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Generale::FabbricaConferme::Registra(nullptr);
        Generale::AzzeraTavoli();
    }

    void Apri(uint8_t giocatori, int proprio)
    {
        t = std::make_unique<frmBurraco>();
        t->Carte().NumeroGiocatori = giocatori;
        t->Carte().IDTavolo = 77;
        t->setProperty("IDTavolo", 77);
        Generale::FinestreTavolo[0] = t.get();
        Generale::IDTavoli[0] = 77;
        const QString nomi[4] = {QStringLiteral("Ada"), QStringLiteral("Bice"), QStringLiteral("Carlo"),
                                 QStringLiteral("Dario")};
        for (int s = 0; s < giocatori; ++s)
            t->AggiungiGiocatore(static_cast<int16_t>(s), s == proprio ? Io : nomi[s], 12, 255, 0, 0x42, 0, 0,
                                 QString());
    }

    // The hand of the fixture: team 0 two clean, one dirty and one semi-clean burraco, closed with
    // its pozzetto, 35 in hand, 420 on the table, 1185 for the hand and in all; team 1 one dirty
    // burraco, 80 in hand, 150 on the table, -30 for the hand, 970 in all.
    std::array<int16_t, 16> Mano() const { return {2, 1, 1, 0x11, 35, 420, 1185, 1185, 0, 1, 0, 0, 80, 150, -30, 970}; }

    std::unique_ptr<frmBurraco> t;
    std::vector<QPointer<ConfermaFinta>> domande;
    FabbricaConfermeFinte<ConfermaFinta> fabbrica{domande};
};

TEST_F(Punteggi, AHandsEndShowsAFreshScoreTableAndKeepsEachTeamsTotalForItsSeats)
{
    Apri(2, 0);
    t->tmrTurno->start();
    std::array<int16_t, 16> valori = Mano();
    t->MostraPunteggi(valori);
    QPointer<frmGratz> prima = t->Risultato();
    ASSERT_FALSE(prima.isNull());
    EXPECT_TRUE(prima->isVisible());
    EXPECT_FALSE(t->tmrTurno->isActive());
    EXPECT_EQ(Generale::GratzTavolo[0], prima.data());
    EXPECT_EQ(prima->lblGratz->text(), QStringLiteral("Riepilogo"));
    EXPECT_EQ(prima->lblHaiVinto->text(), QString());
    EXPECT_EQ(Colonna(*prima, 1), (QStringList{Io, "400", "150", "100", "0", "420", "-35", "100", "1185", "1185"}));
    EXPECT_EQ(Colonna(*prima, 2), (QStringList{"Bice", "0", "0", "100", "-100", "150", "-80", "0", "-30", "970"}));
    EXPECT_EQ(valori[4], -35);
    EXPECT_EQ(t->ValoriUltimaMano()[4], -35);
    EXPECT_EQ(t->Carte().PunteggiPosti[0], 1185);
    EXPECT_EQ(t->Carte().PunteggiPosti[2], 1185);
    EXPECT_EQ(t->Carte().PunteggiPosti[1], 970);
    EXPECT_EQ(t->Carte().PunteggiPosti[3], 970);
    // The hand writes nothing into the log: the next deal does.
    EXPECT_EQ(t->Carte().TestoInfo, QString());

    // The next hand gets a window of its own; the old one goes.
    valori = Mano();
    t->MostraPunteggi(valori);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(prima.isNull());
    ASSERT_NE(t->Risultato(), nullptr);
    // Closing a hand's window brings no table forward.
    t->hide();
    emit t->Risultato()->cmdEsci->Click();
    EXPECT_FALSE(t->isVisible());
}

TEST_F(Punteggi, TheTablePointsOfTheOwnTeamStandOverTheOwnMeldsAndOnlyAboveZero)
{
    Apri(2, 1);
    ASSERT_EQ(t->Carte().Posto, 1);
    t->SetPuntiTerra(0, 120);
    EXPECT_FALSE(t->lblPunti[0]->isHidden());
    EXPECT_EQ(t->lblPunti[0]->text(), QStringLiteral("A terra: 120"));
    EXPECT_TRUE(t->lblPunti[1]->isHidden());
    EXPECT_EQ(t->lblPunti[1]->text(), QStringLiteral("A terra: 0"));
    // Negative points hide the label like 0.
    t->SetPuntiTerra(-5, 0);
    EXPECT_TRUE(t->lblPunti[0]->isHidden());
    EXPECT_TRUE(t->lblPunti[1]->isHidden());
    EXPECT_EQ(t->lblPunti[1]->text(), QStringLiteral("A terra: -5"));
}

// An end-of-game message for two seats: header, winner, totals 2150 and 1830, the abandon, VP 3
// and 4, prize points 40 and 50.
QByteArray FineDue(const char* vincitore, const char* abbandono)
{
    return Esa("23000000 00 0507 4D000000 3700") + Esa(vincitore) + Esa("6608 2607") + Esa(abbandono) +
           Esa("03000000 04000000 28000000 32000000");
}

TEST_F(Punteggi, TheEndOfAGameShowsTheOutcomeEmptiesTheSeatsAndAsksAPlayerForARematchWhenOneMayFollow)
{
    struct Caso
    {
        const char* nome;
        bool relax, torneo;
        int32_t pinelle;
        int proprio; // -1: the user watches
        const char* abbandono;
        int colonne;
        QString sottotitolo;
        bool attesa, domanda;
    } const casi[] = {
        {"a relaxed game, the user won", true, false, 0, 0, "FF", 3, "Vinto", true, true},
        {"an ordinary game with pinelle at stake", false, false, 100, 1, "FF", 7, "Perso", false, false},
        {"a tournament game", false, true, 0, 0, "FF", 5, "Vinto", false, false},
        {"seat 1 abandoned", true, false, 0, 0, "01", 3, "Vinto per abbandono di Bice", false, false},
        {"an observer waits without a question", false, false, 0, -1, "FF", 7, "Terminata", true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Apri(2, c.proprio);
        t->Relax = c.relax;
        t->SetTorneo(c.torneo);
        t->PinelleInPalio = c.pinelle;
        ASSERT_EQ(t->Carte().Fase.Osservatore(), c.proprio < 0);
        const size_t chieste = domande.size();
        t->FinePartita(FineDue("00", c.abbandono));

        frmGratz* g = t->Risultato();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->lblGiocatore.size(), size_t(10 * c.colonne));
        EXPECT_EQ(g->lblGratz->text(), QStringLiteral("Punteggio finale"));
        EXPECT_EQ(g->lblHaiVinto->text(), c.sottotitolo);
        EXPECT_EQ(g->Proprietario(), t.get());
        // No hand ended in this window: its figures are 0, the totals the message's.
        EXPECT_EQ(Celle(*g)[19], QStringLiteral("2150"));
        EXPECT_EQ(Celle(*g)[29], QStringLiteral("1830"));
        EXPECT_EQ(t->Carte().PunteggiPosti[0], 2150);
        EXPECT_EQ(t->Carte().PunteggiPosti[1], 1830);
        const QString righe = QStringLiteral("Punteggio finale\r\n%1   Punti: 2150\r\n%2   Punti: 1830\r\n\r\n")
                                  .arg(t->NomePosto(0), t->NomePosto(1));
        EXPECT_TRUE(t->Carte().TestoInfo.endsWith(righe)) << t->Carte().TestoInfo.toStdString();
        EXPECT_TRUE(t->Carte().Fase.PartitaFinita());
        EXPECT_TRUE(t->Carte().Fase.Osservatore());
        for (int luogo = 0; luogo < 2; ++luogo)
            EXPECT_EQ(t->EtichettePosti[size_t(luogo)]->Caption(), QString()) << luogo;
        // The names stay for the table's people; only the screen is emptied.
        EXPECT_FALSE(t->NomePosto(1).isEmpty());
        EXPECT_EQ(t->Carte().Fase.TavoloDaAzzerare(), c.attesa);
        EXPECT_EQ(t->Carte().Fase.flgEroGiocatore(), c.domanda);
        ASSERT_EQ(domande.size(), chieste + (c.domanda ? 1 : 0));
        if (c.domanda) {
            EXPECT_EQ(domande.back()->tipo, static_cast<int>(TipoRichiesta::Rivincita));
            EXPECT_EQ(domande.back()->valori.value(0).toInt(), 77);
        }
        t.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Punteggi, AShortEndOfGameMessageChangesNothing)
{
    Apri(2, 0);
    t->tmrTurno->start();
    const QByteArray intero = FineDue("00", "FF");
    for (const QByteArray& pac : {intero.left(intero.size() - 1), FineDue("00", "02")}) {
        EXPECT_THROW(t->FinePartita(pac), ErroreVB);
        EXPECT_EQ(t->Risultato(), nullptr);
        EXPECT_FALSE(t->Carte().Fase.Osservatore());
        EXPECT_FALSE(t->Carte().Fase.PartitaFinita());
        EXPECT_EQ(t->Carte().TestoInfo, QString());
        EXPECT_EQ(t->EtichettePosti[1]->Caption().isEmpty(), false);
        EXPECT_TRUE(t->tmrTurno->isActive());
        EXPECT_TRUE(domande.empty());
    }
}

TEST_F(Punteggi, LeavingClosesTheResultWindowAndTheTableStaysHidden)
{
    Apri(2, 0);
    t->show();
    t->FinePartita(FineDue("01", "FF"));
    QPointer<frmGratz> g = t->Risultato();
    ASSERT_FALSE(g.isNull());
    // What leaving does first: the slot closing, the table hidden.
    Generale::flgChiudiTavolo[0] = true;
    t->hide();
    t->ChiudiRisultato();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(g.isNull());
    EXPECT_EQ(Generale::GratzTavolo[0], nullptr);
    EXPECT_FALSE(t->isVisible());
}

// The same through the real client: a scripted server opens a table of four, seats the user at
// seat 0 and its three partners and rivals, then ends a hand and the game.
class PunteggiDalServer : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        Generale::ImpostaPreparazioneTavolo([](frmBurraco& finestra) { SegnaTavoloPronto::Segna(finestra); });
        Generale::FabbricaConferme::Registra(&fabbrica);
    }

    void TearDown() override
    {
        for (const QPointer<ConfermaFinta>& d : domande)
            delete d.data();
        Generale::FabbricaConferme::Registra(nullptr);
        Generale::ImpostaPreparazioneTavolo({});
        AmbienteClient::TearDown();
    }

    frmBurraco* Tavolo() const { return qobject_cast<frmBurraco*>(Generale::FinestreTavolo[0].data()); }

    std::vector<QPointer<ConfermaFinta>> domande;
    FabbricaConfermeFinte<ConfermaFinta> fabbrica{domande};
};

// A player seated: nick, seat, four unused bytes, games, title, abandonments, kind (chat on),
// level, seniority, no avatar.
QByteArray Seduto(const QByteArray& nick, const char* posto)
{
    return Server(3, Campo(nick) + Esa(posto) + Esa("00000000 0C FF 00 42 00 00") + Campo(""), 701);
}

TEST_F(PunteggiDalServer, AHandsEndAndTheGamesEndReachTheResultWindowAsTheServerSentThem)
{
    AccediComeMembro();
    server.Tollera(Wire::Saluto);
    if (frmMain* principale = frmMain::Istanza())
        principale->tmrAggiornaLista()->stop();
    // Table 701 for game 2: 60 s a move, four players, to 2005 points, rated, 300 at stake.
    server.Invia(Server(58, Esa("02 3C 04 D507 00 2C010000"), 701));
    ASSERT_TRUE(AttendiFinche([this] { return Tavolo() != nullptr; }));
    server.Invia(Seduto("Ludovica", "00") + Seduto("Bice", "01") + Seduto("Carlo", "02") + Seduto("Dario", "03"));
    ASSERT_TRUE(AttendiFinche([this] { return Tavolo()->NomePosto(3) == QStringLiteral("Dario"); }));
    ASSERT_FALSE(Tavolo()->Carte().Fase.Osservatore());

    // The hand's scores: per team the clean, dirty and semi-clean burracos, the flags, then the
    // points in hand, on the table, of the hand and in all.
    server.Invia(Server(54, Esa("02 01 01 11 2300 A401 A104 A104  00 01 00 00 5000 9600 E2FF CA03"), 701));
    ASSERT_TRUE(AttendiFinche([this] { return Tavolo()->Risultato() != nullptr; }));
    const frmGratz& mano = *Tavolo()->Risultato();
    EXPECT_TRUE(mano.isVisible());
    EXPECT_EQ(Colonna(mano, 1),
              (QStringList{"Ludovica\nCarlo", "400", "150", "100", "0", "420", "-35", "100", "1185", "1185"}));
    EXPECT_EQ(Colonna(mano, 2), (QStringList{"Bice\nDario", "0", "0", "100", "-100", "150", "-80", "0", "-30", "970"}));
    EXPECT_EQ(Tavolo()->Carte().PunteggiPosti[1], 970);

    // The end: team 0 wins 2150 to 1830, nobody abandoned, VP 11 to 14 and prize points 21 to 24
    // by seat.
    QPointer<const frmGratz> vecchia = &mano;
    server.Invia(Server(55,
                        Esa("00 6608 2607 FF  0B000000 0C000000 0D000000 0E000000"
                            "  15000000 16000000 17000000 18000000"),
                        701));
    ASSERT_TRUE(AttendiFinche([&] { return Tavolo()->Risultato() && Tavolo()->Risultato() != vecchia.data(); }));
    const frmGratz& fine = *Tavolo()->Risultato();
    // The start-up has read the program's language file: its texts are in place.
    EXPECT_EQ(fine.lblHaiVinto->text(), DefScritte::Generico::Vinto);
    EXPECT_EQ(fine.lblGratz->text(), DefScritte::Generico::PuntiFine);
    ASSERT_EQ(fine.lblGiocatore.size(), 70u);
    // The last hand again, with the final totals.
    EXPECT_EQ(Colonna(fine, 1),
              (QStringList{"Ludovica\nCarlo", "400", "150", "100", "0", "420", "-35", "100", "1185", "2150"}));
    EXPECT_EQ(Colonna(fine, 3), (QStringList{"|\n|", "|", "|", "|", "|", "|", "|", "|", "|", "|"}));
    EXPECT_EQ(Colonna(fine, 4), (QStringList{DefScritte::Generico::PuntiPremio, "Ludovica: 21", "", "Carlo: 23", "",
                                             "Bice: 22", "", "Dario: 24", "", ""}));
    EXPECT_EQ(Colonna(fine, 6),
              (QStringList{"VP", "Ludovica: 11", "", "Carlo: 13", "", "Bice: 12", "", "Dario: 14", "", ""}));
    EXPECT_TRUE(Tavolo()->Carte().Fase.Osservatore());
    EXPECT_TRUE(Tavolo()->Carte().Fase.PartitaFinita());
    // Pinelle were at stake: no rematch.
    EXPECT_TRUE(domande.empty());
    EXPECT_FALSE(Tavolo()->Carte().Fase.TavoloDaAzzerare());
    EXPECT_EQ(Segnalazioni(), QString());
}

// A set-up table window of a logged-in client filling the work area of the screen each case sets,
// at the end of its game, with the program's own confirmation window asking for the rematch.
class RivincitaAccanto : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        AccediComeMembro();
        TestiDelleTabelle();
        Generale::FabbricaConferme::Registra(&conferme);
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmConferma*>(w))
                delete w;
        t.reset();
        Generale::FabbricaConferme::Registra(nullptr);
        Generale::AzzeraTavoli();
        AmbienteClient::TearDown();
        Finestre::ImpostaSchermoDiProva({}, {});
    }

    std::unique_ptr<frmBurraco> t;
    ConfermeTavoli conferme;
};

// The rematch question, and once it has gone unanswered the server's word that no rematch follows,
// each beside the final scores and whole on the work area.
TEST_F(RivincitaAccanto, LaDomandaEIlNoDellaRivincitaNonCopronoIPunteggiEStannoSulloSchermo)
{
    enum class Lato { Destra, Sinistra, Sotto, Sopra };
    const struct
    {
        const char* nome;
        QRect area;
        QSize schermo;
        uint8_t giocatori;
        bool relax;
        Lato lato;
        Lato latoBox; // the box is taller than the question
    } casi[] = {
        {"1920 x 1080, four players, rated", {0, 0, 1920, 1040}, {1920, 1080}, 4, false, Lato::Destra, Lato::Destra},
        {"1920 x 1080, two players, relaxed", {0, 0, 1920, 1040}, {1920, 1080}, 2, true, Lato::Destra, Lato::Destra},
        {"1280 x 1024, panel on top", {0, 40, 1280, 984}, {1280, 1024}, 4, false, Lato::Destra, Lato::Destra},
        {"1024 x 768, four players, rated", {0, 0, 1024, 728}, {1024, 768}, 4, false, Lato::Sotto, Lato::Sopra},
        {"1024 x 768, two players, relaxed", {0, 0, 1024, 728}, {1024, 768}, 2, true, Lato::Destra, Lato::Destra},
    };
    const QString nomi[4] = {Io, QStringLiteral("Bice"), QStringLiteral("Carlo"), QStringLiteral("Dario")};
    const auto lato = [](const QRect& finestra, const QRect& punteggi) {
        return finestra.left() > punteggi.right()   ? Lato::Destra
               : finestra.right() < punteggi.left() ? Lato::Sinistra
               : finestra.top() > punteggi.bottom() ? Lato::Sotto
                                                    : Lato::Sopra;
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Finestre::ImpostaSchermoDiProva(c.area, c.schermo);
        t = std::make_unique<frmBurraco>();
        t->Carte().TempoMax = 60;
        t->Carte().NumeroGiocatori = c.giocatori;
        t->Carte().IDTavolo = 77;
        t->Relax = c.relax;
        t->setProperty("IDTavolo", 77);
        Generale::FinestreTavolo[0] = t.get();
        Generale::IDTavoli[0] = 77;
        server.Aspetta(Client(1, 41, Esa("4D000000")));
        t->Inizializza();
        ASSERT_TRUE(AttendiCopione());
        t->show();
        for (int s = 0; s < c.giocatori; ++s)
            t->AggiungiGiocatore(static_cast<int16_t>(s), nomi[s], 12, 255, 0, 0x42, 0, 0, QString());
        ASSERT_FALSE(t->Carte().Fase.Osservatore());

        // The user's team wins 2150 to 1830, nobody abandoned, nothing at stake.
        QByteArray fine = Esa("23000000 00 0507 4D000000 3700 00 6608 2607 FF");
        for (int i = 0; i < 2 * c.giocatori; ++i)
            fine += Esa("01000000");
        t->FinePartita(fine);

        const frmGratz* risultato = t->Risultato();
        ASSERT_NE(risultato, nullptr);
        ASSERT_TRUE(risultato->isVisible());
        frmConferma* domanda = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmConferma*>(w); f && f->isVisible())
                domanda = f;
        ASSERT_NE(domanda, nullptr);
        EXPECT_EQ(domanda->Richiesta(), static_cast<int>(TipoRichiesta::Rivincita));

        const QRect punteggi = risultato->frameGeometry(), rivincita = domanda->frameGeometry();
        EXPECT_FALSE(rivincita.intersects(punteggi)) << "the scores stay readable";
        EXPECT_TRUE(c.area.contains(punteggi));
        EXPECT_TRUE(c.area.contains(rivincita)) << "the question is whole on screen";
        EXPECT_EQ(lato(rivincita, punteggi), c.lato);

        // The question goes unanswered; the server's word on the rematch, a box of the table,
        // opens where the question was rather than over the scores.
        delete domanda;
        t->Rivincita(Server(147, Esa("02") + Campo(Io.toUtf8()) + Esa("00 02") + Campo("Bice") + Esa("01 01"), 77));
        frmMsgBox* box = Messaggio(QStringLiteral("Nessuna rivincita"));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
        const QRect nessuna = box->frameGeometry();
        EXPECT_FALSE(nessuna.intersects(punteggi)) << "the scores stay readable under the server's word";
        EXPECT_TRUE(c.area.contains(nessuna)) << "the box is whole on screen";
        EXPECT_EQ(lato(nessuna, punteggi), c.latoBox);
        EXPECT_EQ(Segnalazioni(), QString());

        box->close();
        t.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
