// The lobby as the program registers it: the lists, the room title and the public chat reach the
// window's own parts while it is loaded, and the stand-ins before its first load and after it has
// gone, without loading it again.
#include "app/ServiziProgramma.h"
#include "common/Generale.h"
#include "common/ServiziLobby.h"
#include "lobby/chat/ChatPubblica.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "protocol/Generale_DatiServer.h"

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
        Generale::flgChiusura = false;
        Generale::NickUtente = QStringLiteral("Ludovica");
        Generale::TipoUtente = 2;
        Generale::StanzaCorrente = 1;
        Generale::ElencoStanze = {{1, QStringLiteral("Hall"), 90, 0}, {2, QStringLiteral("Sala amichevole"), 40, 0}};
        frmListaUtenti::Parti() = {};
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

    // Another room: its own chat grid shows, the lists wait for the room's own.
    lobby.CambiaStanza(2, 0, 0);
    EXPECT_EQ(Generale::StanzaCorrente, 2);
    EXPECT_TRUE(f->Chat->GrigliaStanza(1)->isHidden());
    EXPECT_FALSE(f->Chat->GrigliaStanza(2)->isHidden());
    EXPECT_EQ(f->Tavoli->RigaTavoli, 1);
    EXPECT_EQ(f->Utenti->RigaUtenti, 1);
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

} // namespace
