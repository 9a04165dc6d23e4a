// The lobby as the program registers it: the lists, the room title and the public chat reach the
// window's own parts while it is loaded, and the stand-ins before its first load and after it has
// gone, without loading it again.
#include "app/ServiziProgramma.h"
#include "common/Generale.h"
#include "common/ServiziLobby.h"
#include "lobby/chat/ChatPubblica.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/lists/modIcone_Elenchi.h"
#include "lobby/rooms/StanzeFinestra.h"
#include "lobby/window/PartiLobby.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Ricezione.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Superficie.h"
#include "ui/clsUrgenti.h"
#include "ui/colUrgenti.h"
#include "ui/frmMsgBox.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTime>

#include <gtest/gtest.h>

namespace {

class LobbyRegistrata : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Finestre::ImpostaSchermoDiProva({0, 0, 1024, 768}, QSize(1024, 768));
        Generale::DimFontBase = 10;
        Generale::DimFontChat = 10;
        StatoSessione::Azzera();
        Generale::NickUtente = QStringLiteral("Ludovica");
        Generale::TipoUtente = 2;
        Generale::StanzaCorrente = 1;
        Generale::ElencoStanze = {{1, QStringLiteral("Hall"), 90, 0}, {2, QStringLiteral("Sala amichevole"), 40, 0}};
        PartiLobby::Registra(nullptr);
        servizi.Registra();
    }
    void TearDown() override
    {
        delete frmListaUtenti::Istanza();
        servizi.Ritira();
        Generale::ElencoStanze.clear();
        Generale::StanzaCorrente = 1;
        Generale::NickUtente.clear();
        Generale::TipoUtente = 0;
        Finestre::ImpostaSchermoDiProva({}, {});
    }

    // What the dispatcher does with a tables list of one table.
    static void UnTavolo(int32_t numero)
    {
        ServiziLobby& lobby = ServiziLobby::Attuali();
        lobby.RedrawTavoli(false);
        lobby.CancellaTavoli();
        lobby.ScriviTavolo(2, numero, 1, 2, 0, 0);
        lobby.RedrawTavoli(true);
    }

    ServiziProgramma servizi;
};

TEST_F(LobbyRegistrata, ListsAndChatReachTheLoadedWindowAndTheStandInsBeforeAndAfterIt)
{
    ServiziLobby& lobby = ServiziLobby::Attuali();
    // Before the login has loaded the window nothing is written and nothing loads it.
    UnTavolo(77);
    lobby.ScriviChat(QStringLiteral("anna"), QStringLiteral("ciao"), false);
    lobby.ImpostaFontChat(12);
    EXPECT_EQ(lobby.Finestra(), nullptr);

    lobby.SetTitolo({});
    lobby.SetChat();
    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(lobby.Finestra(), f);
    UnTavolo(77);
    EXPECT_EQ(f->grdLista->Modello().TextMatrix(1, GrigliaTavoli::ColTavolo), QStringLiteral("77"));
    lobby.CancellaUtenti();
    lobby.ScriviUtente(QStringLiteral("anna"), 2, 2, 10, 5, 0, 0, false, 0);
    EXPECT_EQ(f->grdUtenti->Modello().TextMatrix(1, GrigliaUtenti::ColNick), QStringLiteral("anna"));

    // The window's room title made a chat grid for each room of the room table; the Hall's shows.
    ASSERT_EQ(f->Chat->NumeroGriglie(), 2);
    EXPECT_FALSE(f->Chat->GrigliaStanza(1)->isHidden());
    EXPECT_TRUE(f->Chat->GrigliaStanza(2)->isHidden());
    lobby.ScriviChat(QStringLiteral("anna"), QStringLiteral("Ciao a Tutti"), false);
    EXPECT_TRUE(f->Chat->GrigliaStanza(1)->Modello().TextMatrix(0, 0).endsWith(QStringLiteral(" anna: ciao a tutti")));

    // Another room: its own chat grid shows; the lists stay until the new room's arrive.
    lobby.CambiaStanza(2, 0, 0);
    EXPECT_EQ(Generale::StanzaCorrente, 2);
    EXPECT_TRUE(f->Chat->GrigliaStanza(1)->isHidden());
    EXPECT_FALSE(f->Chat->GrigliaStanza(2)->isHidden());
    EXPECT_EQ(f->Tavoli->RigaTavoli, 2);
    EXPECT_EQ(f->Utenti->RigaUtenti, 2);
    EXPECT_EQ(f->Chat->RigheChat(1), 1) << "the Hall keeps its line";

    // Once the window has gone the lists and the chat go to the stand-ins again.
    delete f;
    EXPECT_EQ(lobby.Finestra(), nullptr);
    UnTavolo(78);
    lobby.ScriviUtente(QStringLiteral("anna"), 2, 2, 10, 5, 0, 0, false, 0);
    lobby.ScriviChat(QStringLiteral("anna"), QStringLiteral("ciao"), false);
    lobby.ImpostaFontChat(12);
    EXPECT_EQ(lobby.OldIDGioco(), 0);
    EXPECT_EQ(lobby.Finestra(), nullptr);
}

// The window's chat asks the window's users grid who is staff: a moderator listed there writes in
// the staff colour, a member listed under it does not.
TEST_F(LobbyRegistrata, AModeratorListedInTheWindowWritesInTheStaffColour)
{
    ServiziLobby& lobby = ServiziLobby::Attuali();
    lobby.SetTitolo({});
    lobby.SetChat();
    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);
    lobby.CancellaUtenti();
    lobby.ScriviUtente(QStringLiteral("Mod"), 4, 2, 10, 5, 0, 0, false, 0);
    lobby.ScriviUtente(QStringLiteral("anna"), 2, 2, 10, 5, 0, 0, false, 0);
    lobby.ScriviChat(QStringLiteral("Mod"), QStringLiteral("ciao"), false);
    lobby.ScriviChat(QStringLiteral("anna"), QStringLiteral("ciao"), false);
    const ModelloGriglia& chat = f->Chat->GrigliaStanza(1)->Modello();
    const QColor staff(255, 0, 0);
    EXPECT_EQ(chat.CellForeColor(0, 0).value_or(QColor()), staff);
    EXPECT_NE(chat.CellForeColor(1, 0).value_or(QColor()), staff);
}

// The tables grid's choice of a table reaches the window's information panel.
TEST_F(LobbyRegistrata, TheTableChosenInTheWindowsGridIsNamedOnTheInformationPanel)
{
    ServiziLobby& lobby = ServiziLobby::Attuali();
    lobby.SetTitolo({});
    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);
    // Outside the Hall, which names no table.
    Generale::StanzaCorrente = 2;
    UnTavolo(77);
    f->grdLista->Modello().SetRow(1);
    f->Tavoli->grdLista_Click();
    EXPECT_TRUE(f->picInfoTavolo->accessibleName().endsWith(QStringLiteral(" 77")))
        << f->picInfoTavolo->accessibleName().toStdString();
}

TEST_F(LobbyRegistrata, TheFoldedRoomListAndTheTournamentPanelOutOfItsRoomStayPackedAndShowTheClockOfTheMomentItOpens)
{
    ServiziLobby& lobby = ServiziLobby::Attuali();
    lobby.SetTitolo({});
    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->picSfondoTornei->isHidden());
    EXPECT_TRUE(f->picSfondoTornei->Accantonata());
    EXPECT_TRUE(f->cmdIscriviti->Accantonata());
    // The room list, laid out from the room table, stays folded until it is asked for.
    ASSERT_TRUE(f->picListaStanze->isHidden());
    EXPECT_TRUE(f->picListaStanze->Accantonata());
    EXPECT_TRUE(f->cmdVaiStanza->Accantonata());
    // The clock's ticks leave the hidden panel packed.
    Generale::OraServer = QTime(21, 40, 0);
    lobby.AggiornaOrario();
    EXPECT_TRUE(f->picSfondoTornei->Accantonata());
    const QImage& ora = f->picOraServer->Immagine();
    const QImage primaOra = ora.copy();

    Generale::OraServer = QTime(21, 41, 0);
    lobby.CambiaStanza(6, 0, 0);
    ASSERT_FALSE(f->picSfondoTornei->isHidden());
    EXPECT_EQ(f->picOraServer->accessibleName(), QStringLiteral("Ore 21:41"));
    EXPECT_FALSE(f->picOraServer->Immagine() == primaOra) << "the clock is drawn as the panel opens";
    lobby.CambiaStanza(1, 0, 0);
    EXPECT_TRUE(f->picSfondoTornei->isHidden());
    EXPECT_TRUE(f->picSfondoTornei->Accantonata());
    EXPECT_TRUE(f->picListaStanze->Accantonata());
    Generale::OraServer = QTime();
}

TEST_F(LobbyRegistrata, TheRoomsCountersAndRefreshButtonOfTheLoadedWindowAreItsOwn)
{
    ServiziLobby& lobby = ServiziLobby::Attuali();
    lobby.SetTitolo({});
    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);
    auto* stanze = dynamic_cast<StanzeFinestra*>(f->Stanze);
    ASSERT_NE(stanze, nullptr) << "each lobby window gets its rooms";
    // The room title laid the room list out from the room table in memory.
    EXPECT_EQ(stanze->NumeroStanzeDisegnate, 2);
    EXPECT_EQ(f->picStanza->accessibleName(), QStringLiteral("Sei nella Hall"));

    // The counters show the number the server's list carries, not the rows that follow.
    Generale::StanzaCorrente = 2;
    lobby.SetTavoli(17);
    lobby.SetConnessi(240);
    EXPECT_TRUE(f->picTavoliOccupati->accessibleName().endsWith(QStringLiteral(" (17)")))
        << f->picTavoliOccupati->accessibleName().toStdString();
    EXPECT_TRUE(f->picUtentiConnessi->accessibleName().endsWith(QStringLiteral(" (240)")))
        << f->picUtentiConnessi->accessibleName().toStdString();
    Generale::StanzaCorrente = 1;

    // A room change goes through the rooms: the tournament room shows its panel, the Hall hides it.
    lobby.CambiaStanza(6, 0, 0);
    EXPECT_FALSE(f->picSfondoTornei->isHidden());
    lobby.CambiaStanza(1, 0, 0);
    EXPECT_TRUE(f->picSfondoTornei->isHidden());
    EXPECT_TRUE(f->grdLista->isHidden()) << "the Hall lists no tables";

    // The refresh button refreshes the lists: its pending mark goes up.
    f->Tavoli->CheckAggiornamento(false);
    emit f->cmdAggiorna->Click();
    EXPECT_TRUE(f->Tavoli->flgControllaAggiornamento);

    // The chat panel repainted (as after a drag of the splitter or a room change) places both input
    // boxes afresh under the public chat, so a second repainting leaves them where the first did.
    f->DisponiChat();
    const QRect riga = f->txtOutChat->geometry();
    f->DisponiChat();
    EXPECT_EQ(f->txtOutChat->geometry(), riga);
    EXPECT_EQ(riga.x(), f->txtChat[0]->x() + 5);
    EXPECT_EQ(riga.width(), f->txtChat[0]->width() - 65 - 10);
    EXPECT_EQ(f->txtOut->x(), riga.x()) << "the private line lines up with the public one";
    EXPECT_EQ(f->txtOut->width(), riga.width());

    // The unload forgets the room list's layout and hands the list pictures back.
    ASSERT_TRUE(modIcone::Caricate());
    f->Form_Unload();
    EXPECT_EQ(stanze->NumeroStanzeDisegnate, 0);
    EXPECT_FALSE(modIcone::Caricate());
}

TEST_F(LobbyRegistrata, OnlyTheRoomsListedGetAChatGridKeyedByTheirNumber)
{
    Generale::ElencoStanze = {{1, QStringLiteral("Hall"), 90, 0}};
    ServiziLobby& lobby = ServiziLobby::Attuali();
    lobby.SetTitolo({});
    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);
    const auto griglie = [f] { return f->findChildren<Griglia*>().size(); };
    const qsizetype altre = griglie() - f->Chat->NumeroGriglie();
    auto sala = [](const char* nome, const char* numero) {
        return QByteArray(nome) + '\0' + Esa(numero) + Esa("0500 0000");
    };

    // Two rooms, the Hall and room 20000: two chat grids, no more.
    Generale::LeggiPac(Server(149, Esa("0200") + sala("Hall", "0100") + sala("Sala alta", "204E")));
    EXPECT_EQ(f->Chat->StanzeConGriglia(), (std::vector<int16_t>{1, 20000}));
    EXPECT_EQ(griglie(), altre + 2);

    // In room 20000 its chat lands in its own grid, which is the one shown.
    Generale::LeggiPac(Server(148, Esa("204E 02 00000000")));
    ASSERT_EQ(Generale::StanzaCorrente, 20000);
    Generale::LeggiPac(Server(11, Esa("00 01") + QByteArray("anna", 5) + QByteArray("Ciao dall'alto", 15)));
    ASSERT_EQ(f->Chat->RigheChat(20000), 1);
    EXPECT_TRUE(
        f->Chat->GrigliaStanza(20000)->Modello().TextMatrix(0, 0).endsWith(QStringLiteral(" anna: ciao dall'alto")));
    EXPECT_EQ(f->Chat->RigheChat(1), 0);
    EXPECT_FALSE(f->Chat->GrigliaStanza(20000)->isHidden());
    EXPECT_TRUE(f->Chat->GrigliaStanza(1)->isHidden());

    // A later list without it: its grid goes as any removed room's, and its lines are dropped.
    Generale::LeggiPac(
        Server(149, Esa("0300") + sala("Hall", "0100") + sala("Sala 2", "0200") + sala("Sala 3", "0300")));
    EXPECT_EQ(f->Chat->StanzeConGriglia(), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(f->Chat->GrigliaStanza(20000), nullptr);
    EXPECT_EQ(griglie(), altre + 3);
    Generale::LeggiPac(Server(11, Esa("00 01") + QByteArray("anna", 5) + QByteArray("persa", 6)));
    EXPECT_EQ(f->Chat->RigheChat(20000), 0);

    // As many rooms, another among them: it gets its grid, the room gone loses its own, and the
    // rooms that stay keep their lines.
    Generale::StanzaCorrente = 1;
    Generale::LeggiPac(Server(11, Esa("00 01") + QByteArray("anna", 5) + QByteArray("resta", 6)));
    Generale::LeggiPac(
        Server(149, Esa("0300") + sala("Hall", "0100") + sala("Sala 2", "0200") + sala("Tornei", "0600")));
    EXPECT_EQ(f->Chat->StanzeConGriglia(), (std::vector<int16_t>{1, 2, 6}));
    EXPECT_EQ(f->Chat->RigheChat(1), 1);
    EXPECT_EQ(griglie(), altre + 3);
}

TEST_F(LobbyRegistrata, ATablesListShowsTheCountItCarriesAndTheTablesItHolds)
{
    ServiziLobby::Attuali().SetTitolo({});
    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);
    Generale::StanzaCorrente = 2;
    auto contati = [f] { return f->picTavoliOccupati->accessibleName(); };
    auto tavoli = [f] {
        QStringList numeri;
        for (int32_t r = 1; r < f->Tavoli->RigaTavoli; ++r)
            numeri << f->grdLista->Modello().TextMatrix(r, GrigliaTavoli::ColTavolo);
        return numeri;
    };
    // Two tables of Burraco: 12, 4 seats 3 seated; 34, 2 seats 1 seated.
    Generale::LeggiPac(Server(77, Esa("02000000 02 0C000000 03 04 00 0000 02 22000000 01 02 00 0000")));
    ASSERT_EQ(tavoli(), (QStringList{"12", "34"}));

    struct Caso
    {
        const char* nome;
        const char* corpo;
        QStringList tavoli;
    };
    const Caso casi[] = {
        {"five counted, none listed: the grid empties", "05000000", {}},
        {"five counted, one listed", "05000000 02 38000000 00 04 00 0000", {"56"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Generale::LeggiPac(Server(77, Esa(c.corpo)));
        EXPECT_EQ(tavoli(), c.tavoli);
        EXPECT_EQ(f->grdLista->Modello().TextMatrix(1, GrigliaTavoli::ColTavolo), c.tavoli.value(0));
        EXPECT_TRUE(contati().endsWith(QStringLiteral(" (5)"))) << contati().toStdString();
        EXPECT_TRUE(f->grdLista->Modello().Redraw());
    }
    Generale::StanzaCorrente = 1;
}

TEST_F(LobbyRegistrata, ATournamentNoticeReadByTheLobbysHandlerReachesTheLoadedWindowsNotices)
{
    ServiziLobby::Attuali().SetTitolo({});
    ASSERT_NE(frmListaUtenti::Istanza(), nullptr);
    const int32_t prima = Generale::CodaUrgenti().Count();
    // A tournament won (137): tournament 205, no prizes, its name.
    Generale::LeggiPac(Server(137, Esa("CD000000 00") + QByteArray("Coppa Sferanza", 15), 0));
    ASSERT_EQ(Generale::CodaUrgenti().Count(), prima + 1);
    clsUrgenti* voce = Generale::CodaUrgenti().Item(prima + 1);
    ASSERT_TRUE(voce && voce->Finestra);
    EXPECT_TRUE(voce->Finestra->lblTesto->text().contains(QStringLiteral("Coppa Sferanza")))
        << voce->Finestra->lblTesto->text().toStdString();
    voce->Finestra->close();
}

} // namespace
