// Table windows opened and closed by a scripted game server through the real client: the eleventh
// table, the server's close of a table, the release that waits while its own table's packet is
// read, the messages of leaving and the lobby brought forward, the outcome of a rematch that did
// not happen, the portal's shared link and turn messages, and the log-out that unloads every
// table. Every byte is written here from the message tables.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "common/ServiziTavoli.h"
#include "connection/frmMain.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Ricezione.h"
#include "table/Generale_Slot.h"
#include "table/frmBurraco.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/table/TavoloPronto.h"
#include "ui/FinestrePrincipali.h"
#include "ui/Superficie.h"
#include "ui/frmMsgBox.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

using Generale::FinestreTavolo;
using Generale::IDTavoli;

// A server message for a table: length, an unused byte, the clock at 07:05, the table id, the type,
// then the payload.
QByteArray DelTavolo(uint32_t idTavolo, uint16_t tipo, const char* payload = "")
{
    const QByteArray dati = Esa(payload);
    QByteArray m;
    const uint32_t lunghezza = 13 + dati.size();
    for (int i = 0; i < 4; ++i)
        m += char((lunghezza >> (8 * i)) & 0xFF);
    m += Esa("00 05 07");
    for (int i = 0; i < 4; ++i)
        m += char((idTavolo >> (8 * i)) & 0xFF);
    m += char(tipo & 0xFF);
    m += char(tipo >> 8);
    return m + dati;
}

// Message 58, a table for game 2: 60 seconds per move, four players, to 2005 points, rated, 300 at
// stake.
QByteArray ApriTavolo58(uint32_t idTavolo)
{
    return DelTavolo(idTavolo, 58, "02 3C 04 D507 00 2C010000");
}

// Message 67, the answer to the user's own table request: accepted, seat 2.
QByteArray TavoloAperto67(uint32_t idTavolo)
{
    return DelTavolo(idTavolo, 67, "02 0000 D507 3C 04 00 2C010000 00 02");
}

int FinestreDeiTavoli()
{
    int quante = 0;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        quante += qobject_cast<frmBurraco*>(finestra) != nullptr;
    return quante;
}

class TavoliDalServer : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        Generale::ImpostaPreparazioneTavolo([](frmBurraco& finestra) { SegnaTavoloPronto::Segna(finestra); });
    }

    void TearDown() override
    {
        Generale::ImpostaPreparazioneTavolo({});
        AmbienteClient::TearDown();
    }

    // The lobby on screen, the keep-alive quiet so that only the tables' own messages go out.
    void Accedi()
    {
        AccediComeMembro();
        server.Tollera(Wire::Saluto);
        if (frmMain* principale = frmMain::Istanza())
            principale->tmrAggiornaLista()->stop();
    }

    // Sends the messages and waits until the last table id has a window (or `senzaFinestra`).
    void Apri(const QByteArray& messaggi, uint32_t ultimo)
    {
        server.Invia(messaggi);
        ASSERT_TRUE(AttendiFinche([ultimo] { return Generale::IndiceTavolo(int32_t(ultimo)) < 10; }));
    }

    frmBurraco* Tavolo(int slot) { return qobject_cast<frmBurraco*>(FinestreTavolo[slot].data()); }
};

TEST_F(TavoliDalServer, AnEleventhTableIsRefusedWithAMessageAndTheServerHearsTheUserLeftIt)
{
    Accedi();
    QByteArray dieci;
    for (uint32_t id = 201; id <= 210; ++id)
        dieci += ApriTavolo58(id);
    Apri(dieci, 210);
    EXPECT_EQ(FinestreDeiTavoli(), 10);
    EXPECT_EQ(Generale::NumeroTavoliAperti, 10);
    ASSERT_TRUE(Tavolo(9)->isVisible());

    // A table the server opened for watching: only the message.
    server.Invia(ApriTavolo58(211));
    ASSERT_TRUE(AttendiFinche([] { return TestiMessaggi().contains(DefScritte::frmBurraco::TroppiTavoli); }));
    EXPECT_FALSE(server.ArrivaQualcosa(100));

    // The answer to the user's own request has seated the user: the server is told the user leaves.
    server.Aspetta(Esa("0C000000 0100 0600 D4000000"));
    server.Invia(TavoloAperto67(212));
    ASSERT_TRUE(AttendiCopione());
    EXPECT_EQ(TestiMessaggi().count(DefScritte::frmBurraco::TroppiTavoli), 2);
    EXPECT_EQ(FinestreDeiTavoli(), 10);
    EXPECT_EQ(Generale::IndiceTavolo(211), Generale::SlotNessuno);
    EXPECT_EQ(Generale::IndiceTavolo(212), Generale::SlotNessuno);
    EXPECT_FALSE(Generale::flgRichiestaInCorso);
    EXPECT_TRUE(messaggiDiSistema.isEmpty()) << messaggiDiSistema.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TavoliDalServer, TheServersCloseOfATableFreesItsSlotAtOnce)
{
    Accedi();
    Apri(ApriTavolo58(301) + TavoloAperto67(302), 302);
    QPointer<frmBurraco> primo = Tavolo(0);
    ASSERT_FALSE(primo.isNull());

    server.Invia(DelTavolo(301, 88));
    ASSERT_TRUE(AttendiFinche([&] { return primo.isNull(); }));
    EXPECT_EQ(IDTavoli[0], -1);
    EXPECT_EQ(Generale::NumeroTavoliAperti, 0);
    EXPECT_FALSE(servizi.tavoli.Chiusure.tmrChiudi(0)->isActive()) << "released in the dispatch, not deferred";
    EXPECT_EQ(IDTavoli[1], 302);
    EXPECT_EQ(FinestreDeiTavoli(), 1);
}

TEST_F(TavoliDalServer, AReleaseDuringItsOwnTablesPacketWaitsForTheSlotsCloseTimer)
{
    struct Caso
    {
        const char* nome;
        int32_t pacchetto; // the table of the packet being read
        bool rimandato;
    };
    const Caso casi[] = {
        {"its own table's packet", 401, true},
        {"another table's packet", 402, false},
        {"a lobby packet", 0, false},
    };
    Accedi();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Apri(ApriTavolo58(401) + ApriTavolo58(402), 402);
        const uint8_t slot = Generale::IndiceTavolo(401);
        QPointer<frmBurraco> finestra = Tavolo(slot);
        StatoSessione::InizioLettura();
        Generale::IDTavoloPacchetto = c.pacchetto;
        const bool liberato = finestra->Scarica();
        StatoSessione::FineLettura();
        Generale::IDTavoloPacchetto = 0;
        EXPECT_EQ(liberato, !c.rimandato);
        // Waiting, the window keeps its slot, closing, so that only the table's close reaches it.
        EXPECT_EQ(Generale::flgChiudiTavolo[slot], c.rimandato);
        EXPECT_EQ(IDTavoli[slot], c.rimandato ? 401 : -1);
        EXPECT_EQ(FinestreTavolo[slot].isNull(), !c.rimandato);
        EXPECT_EQ(servizi.tavoli.Chiusure.tmrChiudi(slot)->isActive(), c.rimandato);
        // Called here from no event, the unload's deletion waits for no event loop of its own.
        ASSERT_TRUE(AttendiFinche([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return finestra.isNull();
        }));
        EXPECT_EQ(IDTavoli[slot], -1);
        EXPECT_FALSE(Generale::flgChiudiTavolo[slot]);
        EXPECT_EQ(Generale::NumeroTavoliAperti, slot);
        server.Invia(DelTavolo(402, 88));
        ASSERT_TRUE(AttendiFinche([] { return Generale::IndiceTavolo(402) == Generale::SlotNessuno; }));
        ASSERT_TRUE(AttendiFinche([] { return FinestreDeiTavoli() == 0; }));
    }
}

TEST_F(TavoliDalServer, AReleaseLeftWaitingDoesNotUnloadTheNextTableOfItsSlot)
{
    Accedi();
    Apri(ApriTavolo58(451), 451);
    QPointer<frmBurraco> vecchio = Tavolo(0);
    // Long enough for the server's two messages to arrive before it fires.
    servizi.tavoli.Chiusure.tmrChiudi(0)->setInterval(300);
    StatoSessione::InizioLettura();
    Generale::IDTavoloPacchetto = 451;
    ASSERT_FALSE(vecchio->Scarica());
    StatoSessione::FineLettura();
    Generale::IDTavoloPacchetto = 0;
    // The server closes the table before the close timer fires, and the next table takes the slot.
    server.Invia(DelTavolo(451, 88) + ApriTavolo58(452));
    ASSERT_TRUE(AttendiFinche([] { return IDTavoli[0] == 452; }));
    QPointer<frmBurraco> nuovo = Tavolo(0);
    Attendi(400);
    EXPECT_FALSE(nuovo.isNull());
    EXPECT_EQ(IDTavoli[0], 452);
    EXPECT_TRUE(nuovo->isVisible());
    EXPECT_TRUE(vecchio.isNull());
}

TEST_F(TavoliDalServer, LeavingRefusesTheRematchThenLeavesAndTheServersCloseUnloads)
{
    Accedi();
    Apri(ApriTavolo58(501), 501);
    QPointer<frmBurraco> finestra = Tavolo(0);
    finestra->Carte().Fase.RivincitaChiesta();
    server.Aspetta(Esa("0D000000 0100 5200 F5010000 00"));
    server.Aspetta(Esa("0C000000 0100 0600 F5010000"));
    emit finestra->cmdEsci->Click();
    ASSERT_TRUE(AttendiCopione());
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_TRUE(Generale::flgChiudiTavolo[0]);
    // While closing, the table's close still gets through and unloads the window.
    server.Invia(DelTavolo(501, 88));
    ASSERT_TRUE(AttendiFinche([&] { return finestra.isNull(); }));
    EXPECT_EQ(IDTavoli[0], -1);
}

TEST_F(TavoliDalServer, LeavingAfterTheGameRefusesARematchNotRefusedYetThenBringsTheLobbyForward)
{
    struct Caso
    {
        const char* nome;
        uint32_t idTavolo;
        bool eroGiocatore;
        std::vector<QByteArray> attesi;
    };
    // After the game the user is an observer of it; an answer already given is no refusal.
    const Caso casi[] = {
        {"the rematch accepted",
         701,
         true,
         {Esa("0D000000 0100 5200 BD020000 00"), Esa("0C000000 0100 0600 BD020000")}},
        {"the rematch refused", 702, false, {Esa("0C000000 0100 0600 BE020000")}},
    };
    Accedi();
    QWidget* finestraLobby = FinestrePrincipali::frmListaUtenti();
    ASSERT_NE(finestraLobby, nullptr);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Apri(ApriTavolo58(c.idTavolo), c.idTavolo);
        QPointer<frmBurraco> finestra = Tavolo(0);
        finestra->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
        finestra->Carte().Fase.Osserva();
        finestra->Carte().Fase.ManoIniziata();
        finestra->Carte().Fase.PartitaConclusa();
        finestra->Carte().Fase.RivincitaAttesa();
        if (c.eroGiocatore)
            finestra->Carte().Fase.RivincitaChiesta();
        else
            finestra->Carte().Fase.RivincitaRifiutata();
        for (const QByteArray& atteso : c.attesi)
            server.Aspetta(atteso);
        emit finestra->cmdEsci->Click();
        ASSERT_TRUE(AttendiCopione());
        EXPECT_TRUE(server.Discrepanze().isEmpty()) << server.Discrepanze().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(finestra->isVisible());
        EXPECT_TRUE(AttendiFinche([&] { return QApplication::activeWindow() == finestraLobby; }));
        // Asked again, through the window's own close, the leave is not sent twice.
        finestra->Esci();
        EXPECT_FALSE(server.ArrivaQualcosa(150));
        server.Invia(DelTavolo(c.idTavolo, 88));
        ASSERT_TRUE(AttendiFinche([&] { return finestra.isNull(); }));
    }
}

TEST_F(TavoliDalServer, ARematchThatDidNotHappenShowsEveryAnswerAndSettlesTheQuestion)
{
    Accedi();
    Apri(ApriTavolo58(801), 801);
    QPointer<frmBurraco> finestra = Tavolo(0);
    auto inAttesa = [&] {
        finestra->Carte().Fase.PartitaConclusa();
        finestra->Carte().Fase.RivincitaAttesa();
        finestra->Carte().Fase.RivincitaChiesta();
    };
    auto sistemata = [&] {
        return !finestra->Carte().Fase.TavoloDaAzzerare() && !finestra->Carte().Fase.flgEroGiocatore();
    };
    const qsizetype prima = TestiMessaggi().size();

    // Nobody named: the question is settled all the same, with no box.
    inAttesa();
    server.Invia(DelTavolo(801, 147, "00"));
    ASSERT_TRUE(AttendiFinche(sistemata));
    Attendi(100);
    EXPECT_EQ(TestiMessaggi().size(), prima);

    // The nicks go into the box as sent, in order, a markup look-alike included.
    inAttesa();
    server.Invia(DelTavolo(801, 147, "03 616E6E6100 00 01 3C623E6272756E6F3C2F623E00 01 03 6369726F00 00 07"));
    const QString atteso = QString::fromUtf8("Nessuna rivincita\r\n\r\nanna ha accettato\r\n<b>bruno</b> non è più "
                                             "connesso\r\nciro\r\n");
    ASSERT_TRUE(AttendiFinche([&] { return TestiMessaggi().contains(atteso); }));
    EXPECT_TRUE(sistemata());
    frmMsgBox* box = Messaggio(QStringLiteral("Nessuna rivincita"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), finestra.data());
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(finestra->isVisible());

    // The rematch settled, leaving sends only the leave.
    server.Aspetta(Esa("0C000000 0100 0600 21030000"));
    emit finestra->cmdEsci->Click();
    ASSERT_TRUE(AttendiCopione());
    EXPECT_FALSE(server.ArrivaQualcosa(100));
    EXPECT_TRUE(server.Discrepanze().isEmpty()) << server.Discrepanze().join(QLatin1Char('\n')).toStdString();
}

TEST_F(TavoliDalServer, AtLogOutEveryTableWindowUnloadsAndItsSlotIsFree)
{
    Accedi();
    Apri(ApriTavolo58(601) + ApriTavolo58(602), 602);
    server.Aspetta(Wire::Logout);
    // Watching only: no question.
    ServiziTavoli::Attuali().ConfermaUscita(false, true);
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([] { return FinestreDeiTavoli() == 0; }));
    for (int slot = 0; slot < Generale::NumeroSlotTavoli; ++slot) {
        EXPECT_EQ(IDTavoli[slot], -1);
        EXPECT_TRUE(FinestreTavolo[slot].isNull());
    }
    EXPECT_EQ(Generale::NumeroTavoliAperti, 0);
    EXPECT_FALSE(Generale::flgLoggato);
}

TEST_F(TavoliDalServer, TheSharedLinkAndTurnMessagesReachTheTableWindowAndAskNothing)
{
    Accedi();
    Apri(ApriTavolo58(701), 701);
    frmBurraco* tavolo = Tavolo(0);
    ASSERT_NE(tavolo, nullptr);
    ASSERT_TRUE(tavolo->Carte().Fase.Osservatore());

    // Message 10: bit 7 set, seat 3 counted from 1 (absolute seat 2) lost the link; clear, back.
    server.Invia(DelTavolo(701, 10, "83"));
    ASSERT_TRUE(AttendiFinche([tavolo] { return tavolo->Carte().PostoDisconnesso[2]; }));
    EXPECT_FALSE(tavolo->Carte().PostoDisconnesso[0] || tavolo->Carte().PostoDisconnesso[1] ||
                 tavolo->Carte().PostoDisconnesso[3]);
    server.Invia(DelTavolo(701, 10, "03"));
    ASSERT_TRUE(AttendiFinche([tavolo] { return !tavolo->Carte().PostoDisconnesso[2]; }));

    // Message 89: seat 2 counted from 1 is in turn; a watcher's places are the seats.
    tavolo->Carte().GiocatoreInTurno = 0;
    server.Invia(DelTavolo(701, 89, "02"));
    ASSERT_TRUE(AttendiFinche([tavolo] { return tavolo->Carte().GiocatoreInTurno == 1; }));
    EXPECT_FALSE(server.ArrivaQualcosa(100));
    EXPECT_TRUE(messaggiDiSistema.isEmpty()) << messaggiDiSistema.join(QLatin1Char('\n')).toStdString();
}

} // namespace
