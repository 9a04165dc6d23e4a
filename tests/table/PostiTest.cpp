// The seats and the people of a real table window, offscreen and without its set-up: seating and
// leaving, the turning of the seats to the user's own, the disconnected marks, the observers and
// the people text, the call-a-bot button, the seat recovery and the seat request on the wire.
#include "cards/Turno.h"
#include "cards/superficie/SuperficieCarte.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/ServiziLobby.h"
#include "connection/CollegamentoServer.h"
#include "platform/Colori.h"
#include "platform/Eventi.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_Invio.h"
#include "protocol/SegnalazioniProtocollo.h"
#include "table/MultiRowLabel.h"
#include "table/frmBurraco.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/peer/ServerScriptato.h"
#include "ui/Superficie.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// SetUp stores this nick as the logged-in user's, so a seat given this name, in capitals or not,
// counts as the user's own and ends the watching.
const QString Io = QStringLiteral("Ludovica");

// The window with its chat lines written down (the chat panel is not what these tests look at).
class TavoloProva : public frmBurraco
{
public:
    // Speaker and text are joined with a bar, so a line written with an empty speaker starts with
    // the bar, as "|Mazziere: si comincia" does in the full-table test.
    void ScriviChat(const QString& chi, const QString& testo) override { chat << chi + QStringLiteral("|") + testo; }
    QStringList chat;
};

// Stands in for the friends and enemies lists: a single nick is an enemy, whatever its case. The
// turning test expects that name in RGB(200, 0, 0) and the others in black, which shows whether a
// colour travels with its seat.
class NemiciProva : public AmiciLobby
{
public:
    bool IsNemico(const QString& nick) override
    {
        return nick.compare(QStringLiteral("nemico"), Qt::CaseInsensitive) == 0;
    }
};

// Stands in for the lobby and reports whichever game number a test writes into its field.
// PrendoPosto's results depend on it: game 2 yields the user's figures, game 5 yields 255.
class LobbyProva : public ElenchiLobby
{
public:
    uint8_t OldIDGioco() override { return gioco; }
    uint8_t gioco = 0;
};

// The bit of a player's type that grants chat. Seating someone without it adds the "ha la chat
// disabilitata" line, so tests that count or compare chat lines depend on this default.
constexpr uint8_t ConChat = 0x40;

class PostiTest : public ::testing::Test
{
protected:
    // Tables, nick, texts and options are global and outlive a test, so they are set afresh here.
    // The window comes last, when the nick and the enemies it works with are already in place.
    void SetUp() override
    {
        Generale::AzzeraTavoli();
        Generale::NickUtente = Io;
        DefScritte::Generico::Punti = QStringLiteral("Punti");
        DefScritte::Generico::Mazziere = QStringLiteral("Mazziere");
        DefScritte::Generico::InizioPartita = QStringLiteral("si comincia");
        // This menu is shared by the whole run. The disconnection tests expect the avatar picture
        // to come back on reconnection, so the no-avatar option has to start unchecked.
        frmMenu::Predefinita().mnuOpzioniNoAvatar->setChecked(false);
        AmiciLobby::Registra(&nemici);
        Apri(4);
    }

    void TearDown() override
    {
        // The registered list is a member of this fixture; withdrawing it here keeps the global
        // pointer from outliving the object.
        AmiciLobby::Registra(nullptr);
        ElenchiLobby::Registra(nullptr);
        // The avatar-switch test makes this menu with new and leaves the delete to this line.
        // Where no menu was made the pointer is null and deleting it does nothing.
        delete Generale::MenuTavolo[0];
        Generale::AzzeraTavoli();
    }

    // A window for a table in slot 0, as the slots open one.
    void Apri(uint8_t giocatori)
    {
        // SetUp has already opened a table for four, so a second call replaces it: the new window
        // is built first, then the assignment destroys the old one. The slot is pointed at the new
        // window afterwards. Table number 77 comes back as 4d in the bytes of the seat request.
        t = std::make_unique<TavoloProva>();
        t->Carte().NumeroGiocatori = giocatori;
        t->Carte().IDTavolo = 77;
        Generale::FinestreTavolo[0] = t.get();
        Generale::IDTavoli[0] = 77;
    }

    // The type defaults to chat allowed, so seating through this helper writes no chat line unless
    // a test passes another type.
    void Siedi(int dove, const QString& chi, uint8_t tipo = ConChat)
    {
        t->AggiungiGiocatore(static_cast<int16_t>(dove), chi, 12, 255, 0, tipo, 0, 0, QString());
    }

    // Seats 0 to players - 1 taken by these names (an empty one stays free).
    void SiediTutti(const QStringList& nomi)
    {
        // People sit one after the other in seat order, so the name that fills the table is the
        // last non-empty one. Empty names are skipped here and never reach AggiungiGiocatore.
        for (int a = 0; a < nomi.size(); ++a)
            if (!nomi[a].isEmpty())
                Siedi(a, nomi[a]);
    }

    // Takes a place on the screen, not a seat. The two numbers agree until RuotaPosti has moved
    // the seats; after that the caller must work out where a seat went.
    QString Etichetta(int luogo) const { return t->EtichettePosti[size_t(luogo)]->Caption(); }

    // The full label of a seat during a game: Completa("anna", 105) gives the name, then " Punti:
    // 105" and " Carte: 0" on lines of their own. The arg calls apply to the literal alone, so a
    // percent sign in a name would stay untouched.
    static QString Completa(const QString& nome, int punti, int carte = 0)
    {
        return nome + QStringLiteral("\r\n Punti: %1\r\n Carte: %2").arg(punti).arg(carte);
    }

    // Most tests never show the window, and then isVisible would be false for all its children.
    // isHidden looks at the button's own state, which is what the table code sets.
    bool BotVisibile() const { return !t->cmdChiamaBot->isHidden(); }

    NemiciProva nemici;
    // Declared after the enemies list, so it is destroyed before it.
    std::unique_ptr<TavoloProva> t;
};

// The table of who sits where before and after the turning: place of each seat for the user's
// own seat.
struct CasoGiro
{
    // Also used as the suffix of the generated test's name, so it may hold only letters, digits
    // and underscores, and must differ from the other cases.
    const char* nome;
    uint8_t giocatori;
    uint8_t proprio;
    std::vector<int> luoghi; // the place of seat 0, 1, ...
};

// GoogleTest finds this by argument type and prints the case by name in a failure, instead of
// dumping the bytes of the struct.
void PrintTo(const CasoGiro& c, std::ostream* os)
{
    *os << c.nome;
}

class GiroPostiTest : public PostiTest, public ::testing::WithParamInterface<CasoGiro>
{
};

// Everything is set up by seat while seat and place are still the same number, then turned, then
// looked up by place. Names, colour, marks and flags differ between seats, so anything that stayed
// behind or moved the wrong way shows at a wrong index.
TEST_P(GiroPostiTest, EachSeatKeepsItsNameColourMarksAndFlagsAtItsNewPlace)
{
    const CasoGiro& c = GetParam();
    Apri(c.giocatori);
    QStringList nomi = {QStringLiteral("anna"), QStringLiteral("nemico"), QStringLiteral("carla"),
                        QStringLiteral("dario")};
    nomi = nomi.mid(0, c.giocatori);
    // The user's nick replaces whoever had that seat. In the cases with the user at seat 1 it is
    // "nemico" who goes, so no red label is expected there.
    nomi[c.proprio] = Io;
    SiediTutti(nomi);
    ASSERT_EQ(t->Carte().Posto, c.proprio);
    ASSERT_FALSE(t->Carte().Fase.Osservatore());
    ASSERT_EQ(t->Carte().GiocatoriSeduti, c.giocatori);

    // Marks and flags set by seat while the places are still the seats.
    const int disconnesso = (c.proprio + 1) % c.giocatori;
    // The seat before the user's, while the disconnected one is the seat after it. With four
    // players and the user at seat 1 these are seats 0 and 2; with two players both are the other
    // seat, which then carries all the marks.
    const int conAvatar = (c.proprio + c.giocatori - 1) % c.giocatori;
    t->Disconnessione(static_cast<uint8_t>(disconnesso), true, false);
    ASSERT_TRUE(t->Carte().PostoDisconnesso[disconnesso]);
    t->Carte().AvatarCaricato[conAvatar] = true;
    t->Carte().PozzettoPresoPosto[conAvatar] = true;
    // A different score for each seat (5, 105, 205, 305), so a label that pairs a name with
    // another seat's points fails.
    for (int a = 0; a < c.giocatori; ++a)
        t->Carte().PunteggiPosti[a] = static_cast<int16_t>(100 * a + 5);

    t->RuotaPosti();

    EXPECT_TRUE(t->Carte().Fase.PostiRuotati());
    for (int a = 0; a < c.giocatori; ++a) {
        const int r = c.luoghi[size_t(a)];
        // Adds seat and place to any failure inside the loop, since the line number alone would
        // not tell which round failed.
        SCOPED_TRACE(QStringLiteral("seat %1 at place %2").arg(a).arg(r).toStdString());
        // The labels are written again after the fitting has blanked them.
        EXPECT_EQ(Etichetta(r), Completa(nomi[a], 100 * a + 5));
        EXPECT_EQ(t->EtichettePosti[size_t(r)]->ForeColor(),
                  nomi[a] == QStringLiteral("nemico") ? Colori::RGB(200, 0, 0) : Colori::RGB(0, 0, 0));
        // Compares for both outcomes: the mark must be at the one expected place and absent from
        // the others, so a mark copied rather than moved is caught too.
        EXPECT_EQ(t->Carte().PostoDisconnesso[r], a == disconnesso);
        EXPECT_EQ(t->Carte().AvatarCaricato[r], a == conAvatar);
        EXPECT_EQ(t->Carte().PozzettoPresoPosto[r], a == conAvatar);
    }
    EXPECT_EQ(Etichetta(0), Completa(Io, 100 * c.proprio + 5));

    // With no hand running the labels show the names alone, each at its seat's place.
    t->RefreshLabel();
    for (int a = 0; a < c.giocatori; ++a)
        EXPECT_EQ(Etichetta(c.luoghi[size_t(a)]), nomi[a]);

    // Turning again changes nothing.
    t->RuotaPosti();
    // A second turn would show here unless the user has seat 0: from seat 1, for instance, turning
    // by one place more would put seat 2's name at place 0.
    EXPECT_EQ(Etichetta(0), Io);
}

// The place is (seat - own seat + players) % players. With four players and the user at seat 1,
// seat 0 goes to (0 - 1 + 4) % 4 = 3 and seat 1 to 0, so the user ends up at place 0 in all the
// cases.
const CasoGiro casiGiro[] = {
    {"quattro_posto0", 4, 0, {0, 1, 2, 3}}, {"quattro_posto1", 4, 1, {3, 0, 1, 2}},
    {"quattro_posto2", 4, 2, {2, 3, 0, 1}}, {"quattro_posto3", 4, 3, {1, 2, 3, 0}},
    {"due_posto0", 2, 0, {0, 1}},           {"due_posto1", 2, 1, {1, 0}},
};

INSTANTIATE_TEST_SUITE_P(Posti, GiroPostiTest, ::testing::ValuesIn(casiGiro),
                         [](const auto& info) { return std::string(info.param.nome); });

// Nobody sits under the user's nick, so the user stays an observer. RuotaPosti still records the
// places as turned, but seat 1 keeps place 1 and a later disconnection of seat 2 is marked at
// index 2.
TEST_F(PostiTest, AnObserversPlacesStayTheSeats)
{
    SiediTutti({QStringLiteral("anna"), QStringLiteral("bruno"), QStringLiteral("carla"), QStringLiteral("dario")});
    ASSERT_TRUE(t->Carte().Fase.Osservatore());
    t->RuotaPosti();
    EXPECT_TRUE(t->Carte().Fase.PostiRuotati());
    EXPECT_EQ(Etichetta(1), QStringLiteral("bruno"));
    t->Disconnessione(2, true, false);
    EXPECT_TRUE(t->Carte().PostoDisconnesso[2]);
}

TEST_F(PostiTest, DisconnectedSeatFollowsTheTurnedPlacesAndTheTablesOwnAvatarSwitch)
{
    SiediTutti({QStringLiteral("anna"), Io, QStringLiteral("carla"), QStringLiteral("dario")});
    t->RuotaPosti();
    // Seat 1 is the user's, now at place 0; its avatar switch is item 2 of the table's menu.
    t->Carte().AvatarCaricato[0] = true;
    // Disconnessione is given the seat and has to translate it: seat 1 becomes (1 - 1) % 4 = place
    // 0. The avatar flag above must be set, or there would be no picture for the reconnection to
    // bring back.
    t->Disconnessione(1, true, false);
    EXPECT_TRUE(t->Carte().PostoDisconnesso[0]);
    EXPECT_TRUE(t->picAvatar[0]->isHidden());
    t->Disconnessione(1, false, false);
    EXPECT_FALSE(t->Carte().PostoDisconnesso[0]);
    EXPECT_FALSE(t->picAvatar[0]->isHidden());

    // From here the slot has a menu of its own. With its item checked, the same reconnection
    // clears the mark as before but leaves the picture hidden. The action is made checkable first,
    // because Qt does not report a plain action as checked.
    Generale::MenuTavolo[0] = new frmMenu();
    Generale::MenuTavolo[0]->mnuGiocatoriAvatarG[2]->setCheckable(true);
    Generale::MenuTavolo[0]->mnuGiocatoriAvatarG[2]->setChecked(true);
    t->Disconnessione(1, false, false);
    EXPECT_TRUE(t->picAvatar[0]->isHidden());
    EXPECT_FALSE(t->Carte().PostoDisconnesso[0]);
}

struct CasoBot
{
    const char* nome;
    uint8_t giocatori;
    // Position in the list is the seat number. Since "io" is seated in capitals, the cases also
    // need the user's nick to be recognised whatever its case.
    std::vector<const char*> posti; // "" a free seat, "io" the user in capitals
    bool torneo;
    bool visibile;
};

void PrintTo(const CasoBot& c, std::ostream* os)
{
    *os << c.nome;
}

class BotTest : public PostiTest, public ::testing::WithParamInterface<CasoBot>
{
};

// With four players the partner sits opposite, two seats on, and that must be the one free seat.
// With two players the user must be the one already seated. A tournament, a full table or a user
// who only watches gets no button.
TEST_P(BotTest, TheButtonOffersABotOnlyForTheLastFreeSeatThatMayTakeOne)
{
    const CasoBot& c = GetParam();
    Apri(c.giocatori);
    // Set before anybody sits, so the seating already runs under the tournament's rule.
    t->SetTorneo(c.torneo);
    for (size_t a = 0; a < c.posti.size(); ++a) {
        const QString nome = QString::fromUtf8(c.posti[a]);
        if (!nome.isEmpty())
            Siedi(int(a), nome == QStringLiteral("io") ? Io.toUpper() : nome);
    }
    EXPECT_EQ(BotVisibile(), c.visibile);
}

// Partners are seats 0 and 2, and seats 1 and 3. With the user at 0 a free seat 2 offers the bot
// and a free seat 3 does not; with the user at 3 it is seat 1 that counts.
const CasoBot casiBot[] = {
    {"quattro_libero_il_compagno", 4, {"io", "bruno", "", "dario"}, false, true},
    {"quattro_libero_un_avversario", 4, {"io", "bruno", "carla", ""}, false, false},
    {"quattro_compagno_dal_posto3", 4, {"anna", "", "carla", "io"}, false, true},
    {"due_il_solo_utente", 2, {"io", ""}, false, true},
    {"due_il_solo_avversario", 2, {"", "bruno"}, false, false},
    {"torneo", 4, {"io", "bruno", "", "dario"}, true, false},
    {"osservatore", 4, {"anna", "bruno", "", "dario"}, false, false},
    {"tavolo_pieno", 4, {"io", "bruno", "carla", "dario"}, false, false},
};

INSTANTIATE_TEST_SUITE_P(Posti, BotTest, ::testing::ValuesIn(casiBot),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(PostiTest, TheOwnNickInOtherLettersEndsWatchingAndAnnouncesTheFullTableOnce)
{
    SiediTutti({QStringLiteral("anna"), QStringLiteral("bruno"), QStringLiteral("carla")});
    // The fourth name fills the table and is the user's own, with no chat bit, so one call has to
    // end the watching, announce the start and report the missing chat.
    Siedi(3, Io.toUpper(), 0);
    EXPECT_FALSE(t->Carte().Fase.Osservatore());
    EXPECT_TRUE(t->IsGiocatore());
    EXPECT_EQ(t->Carte().Posto, 3);
    EXPECT_EQ(t->Carte().Mani[0].Tipo(), 0);
    // The comparison fixes the order as well: the start of the game first, then the chat notice,
    // which spells the nick as it was sent and not as the user's own setting has it.
    EXPECT_EQ(t->chat, (QStringList{QStringLiteral("|Mazziere: si comincia"),
                                    QStringLiteral("Staff|LUDOVICA ha la chat disabilitata")}));
    // A seat taken over at a full table counts no new player and starts nothing again.
    Siedi(1, QStringLiteral("bot"));
    EXPECT_EQ(t->Carte().GiocatoriSeduti, 4);
    EXPECT_EQ(t->chat.size(), 2);
}

// One case of the user sitting down: the lobby's game and the user's type go in; the games played,
// the title and the presence of the chat notice are expected out.
struct CasoPrendo
{
    const char* nome;
    uint8_t gioco;
    uint8_t tipoUtente;
    uint8_t partite, titolo;
    bool rigaChat;
};

void PrintTo(const CasoPrendo& c, std::ostream* os)
{
    *os << c.nome;
}

class PrendoPostoTest : public PostiTest, public ::testing::WithParamInterface<CasoPrendo>
{
};

TEST_P(PrendoPostoTest, TheUserSitsWithTheLobbysFiguresOfThisGameOnly)
{
    const CasoPrendo& c = GetParam();
    LobbyProva lobby;
    lobby.gioco = c.gioco;
    ElenchiLobby::Registra(&lobby);
    // The three figures differ from one another, so reading a wrong entry shows. Entry 1 is
    // expected back as the games played and entry 4 as the title.
    Generale::StatisticheUtente[1] = 40;
    Generale::StatisticheUtente[3] = 2;
    Generale::StatisticheUtente[4] = 6;
    Generale::TipoUtente = c.tipoUtente;
    t->PrendoPosto(2);
    // The lobby is a local of this test, so the global registration is withdrawn before the object
    // goes out of scope.
    ElenchiLobby::Registra(nullptr);
    EXPECT_EQ(t->NomePosto(2), Io);
    EXPECT_EQ(t->Carte().Posto, 2);
    EXPECT_EQ(t->DatoPosto(0, 2), c.titolo);
    EXPECT_EQ(t->DatoPosto(1, 2), c.partite);
    // Only the low three bits of the type are kept with the seat: 0x42 gives 2, and 5 stays 5.
    EXPECT_EQ(t->DatoPosto(2, 2), c.tipoUtente & 7);
    EXPECT_EQ(t->chat.contains(QStringLiteral("Staff|Ludovica ha la chat disabilitata")), c.rigaChat);
}

// 255 stands for a figure that is not known, the same value an emptied seat holds. Type 5 lacks
// the chat bit 0x40, so that case alone expects the notice.
const CasoPrendo casiPrendo[] = {
    {"burraco_in_lobby", 2, 2 | ConChat, 40, 6, false},
    {"altro_gioco", 5, 2 | ConChat, 255, 255, false},
    {"senza_chat", 2, 5, 40, 6, true},
};

INSTANTIATE_TEST_SUITE_P(Posti, PrendoPostoTest, ::testing::ValuesIn(casiPrendo),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(PostiTest, SittingTakesTheNickOffTheObserversAndStandingUpPutsItBackOnce)
{
    const QString elenco[] = {QStringLiteral("anna"), QStringLiteral("carla"), QStringLiteral("dario")};
    const uint8_t stati[] = {1, 1, 1};
    Siedi(0, QStringLiteral("anna"));
    // The first two numbers say how the list is split: one player, then two observers. In the text
    // the players are indented by four spaces and come first, and the observers follow at the
    // margin.
    t->ElencaOsservatori(1, 2, elenco, stati);
    EXPECT_EQ(t->Persone(), QStringLiteral("    anna\r\ncarla\r\ndario\r\n"));

    // An observer sits: a player now, no observer.
    Siedi(1, QStringLiteral("CARLA"));
    // The list held "carla" and "CARLA" sat down, so taking a nick off the observers ignores case.
    EXPECT_EQ(t->ElencoOsservatori(), (QStringList{QStringLiteral("dario")}));
    EXPECT_EQ(t->Persone(), QStringLiteral("    anna\r\n    CARLA\r\ndario\r\n"));

    // Someone who was no observer sits: still no observer.
    Siedi(2, QStringLiteral("bruno"));
    EXPECT_EQ(t->ElencoOsservatori(), (QStringList{QStringLiteral("dario")}));
    EXPECT_EQ(t->Persone(), QStringLiteral("    anna\r\n    CARLA\r\n    bruno\r\ndario\r\n"));

    // Standing up before the game: an observer again, and listed once however often it comes.
    t->RimuoviGiocatore(1, false);
    // Whoever stands up goes to the end of the observers, in the spelling used at the seat.
    EXPECT_EQ(t->Persone(), QStringLiteral("    anna\r\n    bruno\r\ndario\r\nCARLA\r\n"));
    Siedi(1, QStringLiteral("carla"));
    t->RimuoviGiocatore(1, false);
    EXPECT_EQ(t->ElencoOsservatori(), (QStringList{QStringLiteral("dario"), QStringLiteral("carla")}));
    EXPECT_EQ(t->Persone(), QStringLiteral("    anna\r\n    bruno\r\ndario\r\ncarla\r\n"));
    EXPECT_EQ(t->Carte().GiocatoriSeduti, 2);
}

TEST_F(PostiTest, ThePeopleListOfTheServerRebuildsTheObserversAndTheText)
{
    Siedi(0, QStringLiteral("anna"));
    Siedi(1, QStringLiteral("bruno"));
    const QString elenco[] = {QStringLiteral("anna"), QStringLiteral("bruno"), QStringLiteral("carla"),
                              QStringLiteral("Anna"), QStringLiteral("carla")};
    const uint8_t stati[] = {1, 1, 1, 1, 1};
    // Two players and three observers. "Anna" is dropped because anna sits at seat 0, whatever the
    // case, and the second "carla" because it is already listed, which leaves one observer.
    t->ElencaOsservatori(2, 3, elenco, stati);
    EXPECT_EQ(t->ElencoOsservatori(), (QStringList{QStringLiteral("carla")}));
    EXPECT_EQ(t->Persone(), QStringLiteral("    anna\r\n    bruno\r\ncarla\r\n"));

    t->ElencaOsservatori(2, 0, std::span(elenco, 2), std::span(stati, 2));
    // With nobody watching the list holds one empty string and is not empty itself, so a count of
    // its entries would give 1. The text gets no line for it.
    EXPECT_EQ(t->ElencoOsservatori(), (QStringList{QString()}));
    EXPECT_EQ(t->Persone(), QStringLiteral("    anna\r\n    bruno\r\n"));

    // The server's list of the observers alone keeps the seated players in the text.
    const QString soloOsservatori[] = {QStringLiteral("dario"), QStringLiteral("Bruno")};
    // No players announced, two observers. Bruno is seated, so he is not taken for an observer and
    // still appears among the players.
    t->ElencaOsservatori(0, 2, soloOsservatori, std::span(stati, 2));
    EXPECT_EQ(t->ElencoOsservatori(), (QStringList{QStringLiteral("dario")}));
    EXPECT_EQ(t->Persone(), QStringLiteral("    anna\r\n    bruno\r\ndario\r\n"));
    EXPECT_FALSE(t->Carte().PostoDisconnesso[0]);
}

struct CasoStato
{
    uint8_t stato;
    bool disconnesso;
};

void PrintTo(const CasoStato& c, std::ostream* os)
{
    *os << "stato " << int(c.stato);
}

class StatoConnessioneTest : public PostiTest, public ::testing::WithParamInterface<CasoStato>
{
};

// The server's list carries a state for each name, and the state of a seated player sets the mark
// of that seat: 1 clears it, 0 and 2 set it.
TEST_P(StatoConnessioneTest, OnlyStateOneIsConnected)
{
    SiediTutti({QStringLiteral("anna"), QStringLiteral("bruno"), QString(), Io});
    // Puts the mark in the opposite state first, so the check passes only if the message really
    // changes it.
    t->Disconnessione(1, !GetParam().disconnesso, false);
    const QString elenco[] = {QStringLiteral("anna"), QStringLiteral("BRUNO"), QStringLiteral("zeno"),
                              QStringLiteral("carla")};
    const uint8_t stati[] = {1, GetParam().stato, 0, 0};
    t->ElencaOsservatori(3, 1, elenco, stati);
    EXPECT_EQ(t->Carte().PostoDisconnesso[1], GetParam().disconnesso);
    // Nobody sits as zeno, and the observer carla is no seat.
    EXPECT_FALSE(t->Carte().PostoDisconnesso[0]);
    // Seat 2 is free and the user at seat 3 is not in the list at all; neither may pick up the 0
    // that was sent for zeno or carla.
    EXPECT_FALSE(t->Carte().PostoDisconnesso[2]);
    EXPECT_FALSE(t->Carte().PostoDisconnesso[3]);
}

INSTANTIATE_TEST_SUITE_P(Posti, StatoConnessioneTest,
                         ::testing::Values(CasoStato{0, true}, CasoStato{1, false}, CasoStato{2, true}),
                         [](const auto& info) { return "stato" + std::to_string(info.param.stato); });

// Once the game is over and a rematch awaited, the first player to sit clears the table before
// taking the seat. If bruno's name survived that, the table would seem full after dario sits and
// the bot would not be offered.
TEST_F(PostiTest, TheRematchResetForgetsWhoSatSoTheFreePartnerSeatOffersABot)
{
    SiediTutti({Io, QStringLiteral("anna"), QStringLiteral("bruno"), QStringLiteral("nemico")});
    t->RuotaPosti();
    t->Carte().Fase.PartitaConclusa();
    t->Carte().Fase.RivincitaAttesa();

    // The rematch: bruno (the partner's seat) does not come back.
    Siedi(0, Io);
    EXPECT_FALSE(t->Carte().Fase.PartitaFinita());
    EXPECT_FALSE(t->Carte().Fase.PostiRuotati());
    EXPECT_TRUE(t->NomePosto(2).isEmpty());
    EXPECT_TRUE(t->NomePosto(3).isEmpty());
    // Seat 3 belonged to "nemico": his figures go back to 255 and his label from red to black, so
    // the next player there inherits nothing.
    EXPECT_EQ(t->DatoPosto(0, 3), 255);
    EXPECT_EQ(t->DatoPosto(1, 3), 255);
    EXPECT_EQ(t->EtichettePosti[3]->ForeColor(), Colori::RGB(0, 0, 0));
    Siedi(1, QStringLiteral("anna"));
    Siedi(3, QStringLiteral("dario"));
    EXPECT_EQ(t->Carte().GiocatoriSeduti, 3);
    EXPECT_TRUE(BotVisibile());
    EXPECT_EQ(t->Persone(), QStringLiteral("    Ludovica\r\n    anna\r\n    dario\r\n"));
}

TEST_F(PostiTest, TheResetGivesTheTurnedMarksAndLabelsBackToTheirSeats)
{
    SiediTutti({QStringLiteral("anna"), Io, QStringLiteral("carla"), QStringLiteral("dario")});
    t->Disconnessione(2, true, false);
    // The address is kept to tell which label object is where: the turning moves the label objects
    // themselves between places, and the reset has to hand the same objects back.
    MultiRowLabel* const etichetta2 = t->EtichettePosti[2].get();
    t->RuotaPosti();
    // The user sits at seat 1, so seat 2 and its mark are now at place 1.
    ASSERT_TRUE(t->Carte().PostoDisconnesso[1]);
    ASSERT_EQ(t->EtichettePosti[1].get(), etichetta2);

    t->AzzeraTavolo();
    // The disconnected mark survives the reset and returns to index 2, the seat it was set for,
    // although nobody is counted as seated any more.
    EXPECT_TRUE(t->Carte().PostoDisconnesso[2]);
    EXPECT_FALSE(t->Carte().PostoDisconnesso[1]);
    EXPECT_EQ(t->EtichettePosti[2].get(), etichetta2);
    EXPECT_EQ(t->Carte().GiocatoriSeduti, 0);
    EXPECT_FALSE(t->EtichettePosti[2]->Visible());
}

TEST_F(PostiTest, AFormerPlayerWatchingAfterTheResetHasThePlacesOfTheSeats)
{
    SiediTutti({QStringLiteral("anna"), QStringLiteral("bruno"), Io, QStringLiteral("dario")});
    t->RimuoviGiocatore(2, false);
    ASSERT_TRUE(t->Carte().Fase.Osservatore());
    t->AzzeraTavolo();
    // The user's old seat number must be forgotten too. If it stayed 2, the next turning would put
    // seat 0 at place (0 - 2 + 4) % 4 = 2, and the last check would find anna there instead of
    // carla.
    EXPECT_EQ(t->Carte().Posto, 0);
    SiediTutti({QStringLiteral("anna"), QStringLiteral("bruno"), QStringLiteral("carla"), QStringLiteral("dario")});
    t->RuotaPosti();
    // With a hand running RefreshLabel writes points and cards beside the name, which is the form
    // compared below.
    t->Carte().Fase.ManoIniziata();
    t->RefreshLabel();
    EXPECT_EQ(Etichetta(2), Completa(QStringLiteral("carla"), 0));
}

// The game is concluded but no rematch is awaited, which is what sets this apart from the rematch
// test: the late player gets no name, no label and no line in the text, and anna stays where she
// was.
TEST_F(PostiTest, APlayerSeatedAfterTheGameWithoutRematchIsIgnored)
{
    Siedi(0, QStringLiteral("anna"));
    t->Carte().Fase.PartitaConclusa();
    Siedi(3, QStringLiteral("zoe"));
    EXPECT_TRUE(t->NomePosto(3).isEmpty());
    EXPECT_EQ(t->NomePosto(0), QStringLiteral("anna"));
    EXPECT_EQ(t->Carte().GiocatoriSeduti, 1);
    EXPECT_FALSE(t->EtichettePosti[3]->Visible());
    EXPECT_FALSE(t->Persone().contains(QStringLiteral("zoe")));
}

TEST_F(PostiTest, TheOwnSeatTakenByTheServerMakesTheUserWatchAgain)
{
    SiediTutti({QStringLiteral("anna"), Io});
    // A seat request left pending, so that the removal can be seen to drop it along with the seat.
    t->SettaPosto(3);
    t->RimuoviGiocatore(1, false);
    EXPECT_TRUE(t->Carte().Fase.Osservatore());
    EXPECT_FALSE(t->IsGiocatore());
    EXPECT_EQ(t->PostoChiesto(), -1);
    EXPECT_TRUE(t->NomePosto(1).isEmpty());
    EXPECT_EQ(t->ElencoOsservatori().last(), Io);
}

TEST_F(PostiTest, TheOwnLeaveConfirmedUnloadsAndTouchesNoSeat)
{
    SiediTutti({QStringLiteral("anna"), Io});
    // The flag says the user is closing the table in slot 0. The same removal as in the test
    // before then leaves seat, label and role as they were.
    Generale::flgChiudiTavolo[0] = true;
    t->RimuoviGiocatore(1, false);
    EXPECT_FALSE(t->Carte().Fase.Osservatore());
    EXPECT_EQ(t->NomePosto(1), Io);
    EXPECT_EQ(Etichetta(1), Io);
}

TEST_F(PostiTest, TheSeatAskedForWaitsUntilTheUserSitsIsRemovedOrIsRefused)
{
    t->SettaPosto(2);
    // A negative number does not withdraw the request. It ends when the user sits, when the user
    // is removed from a seat, or through ResetPosto; another player sitting down leaves it
    // pending.
    t->SettaPosto(-1);
    EXPECT_EQ(t->PostoChiesto(), 2);
    Siedi(2, Io);
    EXPECT_EQ(t->PostoChiesto(), -1);

    t->SettaPosto(1);
    t->RimuoviGiocatore(2, false);
    EXPECT_EQ(t->PostoChiesto(), -1);

    t->SettaPosto(1);
    Siedi(0, QStringLiteral("anna"));
    EXPECT_EQ(t->PostoChiesto(), 1);
    t->ResetPosto();
    EXPECT_EQ(t->PostoChiesto(), -1);
}

TEST_F(PostiTest, TheSeatedCountComesFromTheNamesAndAnEmptySeatIsRemovedOnce)
{
    Siedi(1, QStringLiteral("anna"));
    // The same player announced twice at one seat still counts as one, because the count is taken
    // from the names and not from the calls.
    Siedi(1, QStringLiteral("anna"));
    EXPECT_EQ(t->Carte().GiocatoriSeduti, 1);
    Siedi(2, QStringLiteral("bruno"));
    EXPECT_EQ(t->Carte().GiocatoriSeduti, 2);

    t->RimuoviGiocatore(1, false);
    EXPECT_EQ(t->Carte().GiocatoriSeduti, 1);
    EXPECT_TRUE(Etichetta(1).isEmpty());
    EXPECT_EQ(t->DatoPosto(1, 1), 255);
    // Seat 1 has just been emptied and seat 3 was never taken. Both calls must leave the count
    // alone and add nobody to the observers; the empty string before anna is the entry the list
    // starts with.
    t->RimuoviGiocatore(1, false);
    t->RimuoviGiocatore(3, false);
    EXPECT_EQ(t->Carte().GiocatoriSeduti, 1);
    EXPECT_EQ(t->NomePosto(2), QStringLiteral("bruno"));
    EXPECT_EQ(t->ElencoOsservatori(), (QStringList{QString(), QStringLiteral("anna")}));
}

TEST_F(PostiTest, AtTheEndOfTheGameTheSeatsEmptyOnScreenAndKeepTheirNames)
{
    SiediTutti({QStringLiteral("anna"), Io, QStringLiteral("carla"), QStringLiteral("dario")});
    t->RuotaPosti();
    // A leave during the game changes nothing.
    t->RimuoviGiocatore(2, false);
    // Carla's seat 2 is drawn at place 1 because the user has seat 1. Once the seats are turned, a
    // removal without the end-of-game flag leaves her label standing.
    EXPECT_EQ(Etichetta(1), Completa(QStringLiteral("carla"), 0));
    for (uint8_t a = 0; a < 4; ++a)
        t->RimuoviGiocatore(a, true);
    for (int r = 0; r < 4; ++r) {
        EXPECT_TRUE(Etichetta(r).isEmpty());
        EXPECT_TRUE(t->fraPosto[size_t(r)]->isHidden());
    }
    // The names stay readable by seat after the screen has been emptied, while the user is already
    // an observer again.
    EXPECT_EQ(t->NomePosto(2), QStringLiteral("carla"));
    EXPECT_TRUE(t->Carte().Fase.Osservatore());
}

// Follows the order of a reload: refresh requested, loading on, reset, players seated again,
// loading off. The last step does the pending turn, but only with four people seated, and in both
// cases the request is used up.
TEST_F(PostiTest, ARefreshPendingTurnsTheRebuiltSeatsOnlyAtAFullTable)
{
    for (const bool pieno : {false, true}) {
        SCOPED_TRACE(pieno ? "full" : "not full");
        Apri(4);
        t->SetRefresh();
        t->SetAprendo(true);
        EXPECT_TRUE(t->Aprendo());
        t->AzzeraTavolo();
        SiediTutti({QStringLiteral("anna"), Io, QStringLiteral("carla"), pieno ? QStringLiteral("dario") : QString()});
        t->SetAprendo(false);
        EXPECT_FALSE(t->Aprendo());
        EXPECT_FALSE(t->RefreshSospeso());
        EXPECT_EQ(t->Carte().Fase.PostiRuotati(), pieno);
        EXPECT_EQ(Etichetta(0), pieno ? Completa(Io, 0) : QStringLiteral("anna"));

        // Without a refresh pending the end of the loading turns nothing.
        t->Carte().Fase.RotazioneDaRifare();
        // The turned mark was cleared just above, so a true value afterwards could only come from
        // a new turn.
        t->SetAprendo(false);
        EXPECT_FALSE(t->Carte().Fase.PostiRuotati());
    }
}

// One recovery of the user's seat. The player in turn goes in as a seat and is expected back as a
// place, and the hand is expected by card numbers in the order shown.
struct CasoRecupero
{
    const char* nome;
    bool pieno;
    int16_t inTurno;
    std::vector<int16_t> carte; // what the message holds
    int16_t inTurnoDopo;
    bool mioTurno;
    std::vector<int32_t> mano; // the hand's numbers afterwards, in display order
};

void PrintTo(const CasoRecupero& c, std::ostream* os)
{
    *os << c.nome;
}

class RecuperoTest : public PostiTest, public ::testing::WithParamInterface<CasoRecupero>
{
};

// The user comes back at seat 2 with three cards already drawn as a hand. The message fills in
// their numbers, and at a full table the seats turn and the player in turn is translated with
// them.
TEST_P(RecuperoTest, TheOwnHandAndTurnComeBackAndTheSeatsTurnAtAFullTable)
{
    const CasoRecupero& c = GetParam();
    SiediTutti({QStringLiteral("anna"), QStringLiteral("bruno"), Io, c.pieno ? QStringLiteral("dario") : QString()});
    for (int i = 0; i < 3; ++i)
        t->Carte().Mani[0].Aggiungi(0, t->Carte().ProssimaCarta, t->Carte().imgCarta(t->Carte().ProssimaCarta));
    t->txtChat->setPlainText(QStringLiteral("vecchia chat"));
    t->Carte().GiocatoreInTurno = c.inTurno;

    t->RecuperoPosto(static_cast<uint8_t>(c.carte.size()), c.carte, 2);

    EXPECT_TRUE(t->txtChat->toPlainText().isEmpty());
    EXPECT_FALSE(t->Carte().Fase.Osservatore());
    EXPECT_EQ(t->Carte().Posto, 2);
    EXPECT_EQ(t->Carte().Fase.PostiRuotati(), c.pieno);
    EXPECT_EQ(t->Carte().GiocatoreInTurno, c.inTurnoDopo);
    EXPECT_EQ(t->Carte().Fase.MioTurno(), c.mioTurno);
    // Read through Ordine, which maps a position on screen, counted from 1, to a card's key.
    // Reading by key would not show whether the hand was sorted.
    std::vector<int32_t> mano;
    for (int32_t p = 1; p <= t->Carte().Mani[0].Count(); ++p)
        mano.push_back(t->Carte().Mani[0].Item(QString::number(t->Carte().Mani[0].Ordine(p))).indiceCarta());
    EXPECT_EQ(mano, c.mano);
    EXPECT_FALSE(t->imgPerSeme->isHidden());
    EXPECT_TRUE(t->lblVediScarti->isEnabled());
    EXPECT_EQ(Etichetta(0), c.pieno ? Completa(Io, 0, 3) : QStringLiteral("anna"));
}

// At a full table seat 1 becomes place (1 - 2 + 4) % 4 = 3 and the user's seat 2 becomes 0; at a
// table not full the number stays. A one-card message leaves two cards at 0, hence 0, 0, 44. From
// five cards the first three are used, 50, 44 and 31, and sorted.
const CasoRecupero casiRecupero[] = {
    {"pieno_turno_a_destra", true, 1, {31, 5, 18}, 3, false, {5, 18, 31}},
    {"pieno_mio_turno", true, 2, {31, 5, 18}, 0, true, {5, 18, 31}},
    {"piu_carte_del_messaggio", true, 0, {44}, 2, false, {0, 0, 44}},
    {"meno_carte_della_mano", true, 3, {50, 44, 31, 18, 5}, 1, false, {31, 44, 50}},
    {"non_pieno", false, 1, {31, 5, 18}, 1, false, {5, 18, 31}},
    {"non_pieno_mio_turno", false, 2, {31, 5, 18}, 2, true, {5, 18, 31}},
};

INSTANTIATE_TEST_SUITE_P(Posti, RecuperoTest, ::testing::ValuesIn(casiRecupero),
                         [](const auto& info) { return std::string(info.param.nome); });

// Qt's default text format guesses from the contents and would draw this name in bold. Both name
// labels must be plain text, before and after the turning, so that the characters appear as they
// were sent.
TEST_F(PostiTest, NamesFromTheServerAreShownAsTheyAre)
{
    const QString nome = QStringLiteral("<b>anna</b>&amp;");
    Siedi(0, nome);
    EXPECT_EQ(t->lblGioc1[0]->textFormat(), Qt::PlainText);
    EXPECT_EQ(t->lblGioc1[0]->text(), nome);
    t->Carte().Fase.ManoIniziata();
    t->Carte().Fase.Siede();
    t->RuotaPosti();
    EXPECT_EQ(t->lblGioc2[0]->textFormat(), Qt::PlainText);
    EXPECT_EQ(t->lblGioc1[0]->text(), nome);
}

// The seat request on the wire, to a scripted server through the client's own send path.
class RichiestaPostoTest : public PostiTest
{
protected:
    // The base comes first because the window must exist before its frames are shown. The queue,
    // buffer and session are global and are cleared before the login is marked accepted. If a wait
    // fails, the fatal assertion makes GoogleTest skip the test body.
    void SetUp() override
    {
        PostiTest::SetUp();
        Protocollo::Registra();
        Protocollo::ImpostaSocket(&collegamento.wskClient());
        Protocollo::AzzeraRegistro();
        Generale::AzzeraCoda();
        Generale::BufferPac.clear();
        StatoSessione::Azzera();
        StatoSessione::LoginAccettato();
        Generale::StanzaCorrente = 1;
        ASSERT_TRUE(server.Avvia());
        // The port can be asked for only now that the server is listening. Connect returns before
        // the link is up, so both ends are waited for.
        collegamento.wskClient().Connect(QStringLiteral("127.0.0.1"), server.Porta());
        ASSERT_TRUE(Eventi::AttendiFinche([this] { return collegamento.wskClient().State() == 7; }, 5000));
        ASSERT_TRUE(server.AttendiCliente());
        t->resize(800, 600);
        t->show();
        for (::Superficie* cornice : t->fraPosto) {
            // The frames get a size and are shown so that they can take a click. That they overlap
            // does not matter, since QTest sends the click to the widget it is given.
            cornice->setGeometry(0, 0, 100, 100);
            cornice->show();
        }
    }

    void TearDown() override
    {
        // The client is closed and the queue emptied while the window still exists; the base,
        // which clears the tables, goes last.
        collegamento.wskClient().Close();
        Generale::AzzeraCoda();
        Generale::CostruttorePacchetti::Registra(nullptr);
        PostiTest::TearDown();
    }

    void Clicca(int luogo) { QTest::mouseClick(t->fraPosto[size_t(luogo)], Qt::LeftButton); }
    // True once no packet is being sent and none is queued, or false after five seconds. Without
    // this wait, a later silence might only mean that the earlier send was still going on.
    bool Quiete()
    {
        return Eventi::AttendiFinche([] { return !Generale::flgInvioInCorso && Generale::NumeroInCoda == 0; }, 5000);
    }

    ServerScriptato server;
    // Declared after the server, so the client side is destroyed first.
    CollegamentoServer collegamento;
};

TEST_F(RichiestaPostoTest, AnObserverAsksForAFreeSeatOnceUntilRefused)
{
    Siedi(0, QStringLiteral("anna"));
    // Length 17, room 1, action 3, table 77, seat 2, then a 0 Long.
    Clicca(2);
    ASSERT_TRUE(server.AttendiByte(17));
    // Numbers are little-endian and the length counts its own four bytes: 4 + 2 + 2 + 4 + 1 + 4 =
    // 17, hex 11. Table 77 is hex 4d.
    EXPECT_EQ(server.PrendiRicevuti(), Esa("11000000 0100 0300 4d000000 02 00000000"));
    EXPECT_EQ(t->PostoChiesto(), 2);
    ASSERT_TRUE(Quiete());

    // With seat 2 still asked for, neither the same seat nor another may send anything; 50 ms
    // without a byte counts as silence.
    Clicca(2);
    Clicca(3);
    EXPECT_FALSE(server.ArrivaQualcosa(50));

    // Refused: the next click asks again; a taken seat is never asked for.
    t->ResetPosto();
    // Nothing is pending now, so the silence after this click comes from anna's seat being taken
    // and not from an open request.
    Clicca(0);
    EXPECT_FALSE(server.ArrivaQualcosa(50));
    Clicca(3);
    ASSERT_TRUE(server.AttendiByte(17));
    EXPECT_EQ(server.PrendiRicevuti(), Esa("11000000 0100 0300 4d000000 03 00000000"));
}

TEST_F(RichiestaPostoTest, ASeatedPlayersClickAsksNothing)
{
    // The request is for observers: with the user seated, a click on a free seat neither sends a
    // packet nor records a wish.
    Siedi(1, Io);
    Clicca(2);
    EXPECT_FALSE(server.ArrivaQualcosa(50));
    EXPECT_EQ(t->PostoChiesto(), -1);
}

// The link message and the turn message of the portal's other games reach a Burraco table too: the
// seat's player is marked as the disconnection notices mark it, and the countdown moves to the seat
// in turn, counted from the user's own seat, without restarting for the seat already in turn; the
// name of the seat in turn takes the turn's colour.
TEST_F(PostiTest, TheLinkAndTurnMessagesMarkTheSeatWhereItIsDrawn)
{
    // The time source set below refers to this local object. Its destructor puts the default
    // source back on any way out of the test, including a failed ASSERT, before the object is
    // gone.
    struct Orologio
    {
        ~Orologio() { Carte::ImpostaFonteOra({}); }
        double ora = 100;
    } orologio;
    Carte::ImpostaFonteOra([&orologio] { return orologio.ora; });
    SiediTutti({QStringLiteral("anna"), QStringLiteral("bruno"), Io, QStringLiteral("dario")});
    t->RuotaPosti();
    // Seat 3 sits at place 1, to the user's right.
    t->Carte().AvatarCaricato[1] = true;
    // Connesso takes a seat: with the user at seat 2, seat 3 is drawn at place (3 - 2) % 4 = 1.
    // Index 3 now belongs to seat 1 and must stay unmarked.
    t->Connesso(3, false);
    EXPECT_TRUE(t->Carte().PostoDisconnesso[1]);
    EXPECT_TRUE(t->picAvatar[1]->isHidden());
    EXPECT_FALSE(t->Carte().PostoDisconnesso[3]);
    t->Connesso(3, true);
    EXPECT_FALSE(t->Carte().PostoDisconnesso[1]);
    EXPECT_FALSE(t->picAvatar[1]->isHidden());

    t->Carte().GiocatoreInTurno = 0;
    // The number counts from the user's own seat, so after the turning it is the place itself. The
    // turn was put at 0 first, which makes this a real change and starts the countdown at 100.
    t->SetInTurno(1);
    EXPECT_EQ(t->Carte().GiocatoreInTurno, 1);
    EXPECT_FLOAT_EQ(t->Carte().OraInizioTurno, 100);
    EXPECT_EQ(t->EtichettePosti[1]->ForeColor(), Carte::ColoreTurno) << "the name in turn is coloured at once";
    orologio.ora = 107;
    // The same seat again, seven seconds later: the start must stay at 100, or a repeated message
    // would give the player extra time.
    t->SetInTurno(1);
    EXPECT_FLOAT_EQ(t->Carte().OraInizioTurno, 100);
    t->SetInTurno(2);
    EXPECT_EQ(t->Carte().GiocatoreInTurno, 2);
    EXPECT_FLOAT_EQ(t->Carte().OraInizioTurno, 107);
    EXPECT_FALSE(t->Carte().Fase.MioTurno());
    EXPECT_EQ(t->EtichettePosti[1]->ForeColor(), Colori::RGB(0, 0, 0));
    EXPECT_EQ(t->EtichettePosti[2]->ForeColor(), Carte::ColoreTurno);

    // Before the places turn (a seat still free) the seat in turn is drawn at its own seat.
    Apri(4);
    // Seat 1 stays free, so the table is not full and the places are still the seats. One step on
    // from the user's seat 2 is then seat 3, and a link message for seat 0 marks index 0.
    SiediTutti({QStringLiteral("anna"), QString(), Io, QStringLiteral("dario")});
    ASSERT_FALSE(t->Carte().Fase.PostiRuotati());
    t->SetInTurno(1);
    EXPECT_EQ(t->Carte().GiocatoreInTurno, 3);
    t->Connesso(0, false);
    EXPECT_TRUE(t->Carte().PostoDisconnesso[0]);
}

} // namespace
