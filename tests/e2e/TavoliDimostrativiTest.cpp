// The real client against the demonstration server that scripts/run starts, through a relay that
// keeps every byte of both directions: the table list of the Hall, a table opened for the user's
// request and filled by arriving players, a listed table watched and sat at, a full table watched
// and left, and the requests it turns down; then the play at a full table: the deal, the
// demonstration players' turns, the user's moves replayed or refused, and a game to its end; and the
// demonstration players' table chat with the user's own line sent back; and the lobby's side: the
// room list with its users, each room's rules and users and tables, the room change, the rooms'
// public chat, the friend and black lists with their refusals and the notice board. The
// table requests go out as the lobby and the table window send them; what comes back is compared
// with bytes written here from the message tables (the server's clock, bytes 4 to 6 of each
// message, left out).
#include "cards/superficie/SuperficieCarte.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/ServiziLobby.h"
#include "connection/frmInizializza.h"
#include "connection/frmMain.h"
#include "lobby/chat/ChatPubblica.h"
#include "lobby/lists/CercaUtenti.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "platform/InputDiSistema.h"
#include "protocol/Generale_DatiServer.h"
#include "table/frmBurraco.h"
#include "table/frmGratz.h"
#include "tables_setup/frmConferma.h"
#include "tables_setup/frmCreaPrivato.h"
#include "tables_setup/frmSelBurraco.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/e2e/GestiDimostrativi.h"
#include "tests/e2e/PartitaDimostrativa.h"
#include "tests/e2e/ServerDimostrativo.h"
#include "tests/support/FabbricaConfermeFinte.h"
#include "tests/table/ConfermaFinta.h"
#include "ui/Generale_Conferme.h"
#include "ui/frmMenu.h"
#include "ui/frmMsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QStyleHints>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace {

using enum Generale::AzioneClient;

// Whether `ricevuti` is `a` and `b` each in its own order, woven together in any way: the answers to
// the user's clicks and the players' arrivals on their clock.
bool Intreccio(const std::vector<QByteArray>& ricevuti, const std::vector<QByteArray>& a,
               const std::vector<QByteArray>& b)
{
    if (ricevuti.size() != a.size() + b.size())
        return false;
    size_t i = 0, j = 0;
    for (const QByteArray& m : ricevuti) {
        if (i < a.size() && m == a[i])
            ++i;
        else if (j < b.size() && m == b[j])
            ++j;
        else
            return false;
    }
    return true;
}

TEST_F(ServerDimostrativo, EachRoomListsItsTablesOfTwoAndFourSeatsAndTheirDetailSaysRelaxOrRated)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    // Game, table, seated, seats, state 0 (waiting), information 0. The Hall, where nobody plays,
    // lists the tables of every room: 101 to 104 and 105 to 108 in rooms 2 and 3, 109 to 112 in
    // rooms 4 and 5.
    const char* const t101 = "02 65000000 01 04 00 0000";
    const char* const t102 = "02 66000000 01 02 00 0000";
    const char* const t103 = "02 67000000 03 04 00 0000";
    const char* const t104 = "02 68000000 02 02 00 0000";
    const char* const t105 = "02 69000000 04 04 00 0000";
    const char* const t106 = "02 6A000000 01 02 00 0000";
    const char* const t107 = "02 6B000000 02 04 00 0000";
    const char* const t108 = "02 6C000000 02 02 00 0000";
    const QByteArray hall = DalServer(77, 0,
                                      Esa("0C000000") + Esa(t101) + Esa(t102) + Esa(t103) + Esa(t104) + Esa(t105) +
                                          Esa(t106) + Esa(t107) + Esa(t108) +
                                          Esa("02 6D000000 03 04 00 0000"
                                              "02 6E000000 01 02 00 0000"
                                              "02 6F000000 02 02 00 0000"
                                              "02 70000000 01 04 00 0000"));
    EXPECT_TRUE(AttendiFinche([&] { return Arrivato(hall); })) << Esadecimale(Ricevuti());

    // Per team its two players with their titles and the team's figure, then seconds per move,
    // seats, closing condition, relax flag and points at stake.
    struct Sala
    {
        int16_t stanza;
        const char* cambio; // room, access code, room kind
        QByteArray lista;
        std::vector<std::pair<int32_t, QByteArray>> dettagli;
    } const sale[] = {
        {2,
         "0200 00 00000000",
         Esa("04000000") + Esa(t101) + Esa(t104) + Esa(t105) + Esa(t106),
         {{104, Esa("00") + Campo("Ermenegilda") + Esa("0A") + Campo("") + Esa("FF 0000") + Campo("Corrado") +
                    Esa("05") + Campo("") + Esa("FF 0000") + Esa("3C 02 ED03 01 00000000")}}},
        {3,
         "0300 01 01000000",
         Esa("04000000") + Esa(t102) + Esa(t103) + Esa(t107) + Esa(t108),
         {{102, Esa("00") + Campo("Tancredi") + Esa("0F") + Campo("") + Esa("FF 0000") + Campo("") + Esa("FF") +
                    Campo("") + Esa("FF 0000") + Esa("1E 02 D507 00 32000000")},
          {103, Esa("00") + Campo("Baldassarre") + Esa("04") + Campo("Clotilde") + Esa("0C 0000") + Campo("Gualtiero") +
                    Esa("03") + Campo("") + Esa("FF 0000") + Esa("78 04 0300 00 00000000")}}},
    };
    for (const Sala& sala : sale) {
        ASSERT_NO_FATAL_FAILURE(VaiStanza(sala.stanza, sala.cambio));
        const size_t prima = Ricevuti().size();
        Invia(PacListaTavoli, {}, Client(sala.stanza, 42));
        EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(77, 0, sala.lista), prima); }))
            << sala.stanza << "\n"
            << Esadecimale(Ricevuti());
        for (const auto& [tavolo, dettaglio] : sala.dettagli) {
            Invia(PacInfoTavolo, {tavolo}, Client(sala.stanza, 14, L(tavolo)));
            ASSERT_TRUE(AttendiDelTavolo(tavolo, 1)) << tavolo;
            EXPECT_EQ(DelTavolo(tavolo).front(), DalServer(23, tavolo, dettaglio)) << tavolo;
        }
    }
}

TEST_F(ServerDimostrativo, ATableOpenedForTheUserFillsWithPlayersOneByOneAndTheUserLeavesItsSeat)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    ASSERT_NO_FATAL_FAILURE(VaiStanza(2, "0200 00 00000000"));
    // As the table-options window asks: game 2, 1005 points, 60 s a move, 4 players, relax, nothing at
    // stake.
    Invia(PacCreaTavolo, {2, 1005, 60, 4, 1, 0}, Client(2, 69, Esa("02 ED03 3C 04 01 00000000")));
    const int32_t tavolo = 201;
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1)) << Esadecimale(Ricevuti());
    // Opened, not refused, the user at seat 0.
    EXPECT_EQ(DelTavolo(tavolo).front(), DalServer(67, tavolo, Esa("02 0000 ED03 3C 04 01 00000000 00 00")));

    ChiediTavolo(tavolo);
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 6)) << Esadecimale(DelTavolo(tavolo));
    Invia(PacEsciTavolo, {tavolo}, Client(2, 6, L(tavolo)));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 7)) << Esadecimale(DelTavolo(tavolo));

    const std::vector<QByteArray> atteso = {
        DalServer(67, tavolo, Esa("02 0000 ED03 3C 04 01 00000000 00 00")),
        // The user alone at seat 0: figures, nick, no cards, the seat, no pozzetto, no avatar.
        DalServer(57, tavolo,
                  Esa("01") + Esa(Ludovica) + Campo("Ludovica") + Esa("00 00 00") + Avatar("Ludovica") +
                      Esa(SenzaMano)),
        DalServer(76, tavolo, Esa("01") + Campo("Ludovica") + Esa("01 00")),
        Seduto(tavolo, "Filomena", "01", Filomena),
        Seduto(tavolo, "Rodolfo", "02", Rodolfo),
        Seduto(tavolo, "Clotilde", "03", Clotilde),
        // A player's leaving frees the seat.
        DalServer(27, tavolo, Esa("00")),
    };
    EXPECT_EQ(DelTavolo(tavolo), atteso) << Esadecimale(DelTavolo(tavolo));

    // The room's next list holds the new table with the three players left.
    const size_t prima = Ricevuti().size();
    Invia(PacListaTavoli, {}, Client(2, 42));
    const QByteArray lista = DalServer(77, 0,
                                       Esa("05000000"
                                           "02 65000000 01 04 00 0000"
                                           "02 68000000 02 02 00 0000"
                                           "02 69000000 04 04 00 0000"
                                           "02 6A000000 01 02 00 0000"
                                           "02 C9000000 03 04 00 0000"));
    EXPECT_TRUE(AttendiFinche([&] { return Arrivato(lista, prima); })) << Esadecimale(Ricevuti());
}

TEST_F(ServerDimostrativo, ATableAskedInTheOptionsWindowOpensItsTableWindowWithTheChosenOptions)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    ASSERT_NO_FATAL_FAILURE(VaiStanza(2, "0200 00 00000000"));
    frmListaUtenti* lobbyFinestra = frmListaUtenti::Istanza();
    ASSERT_NE(lobbyFinestra, nullptr);
    QTest::mouseClick(lobbyFinestra->cmdApriTavolo, Qt::LeftButton, {}, QPoint(5, 5));
    frmSelBurraco* opzioni = frmSelBurraco::Caricata();
    ASSERT_TRUE(opzioni && opzioni->isVisible());
    // The friendly room starts relax; four players and three hands chosen.
    for (QCheckBox* c : {opzioni->cmdNumGioc[1], opzioni->cmdPunti[3]})
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, c->height() / 2));
    QTest::mouseClick(opzioni->cmdApriTavolo, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 69, Esa("02 0300 3C 04 01 00000000"))); }));
    const int32_t tavolo = 201;
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1)) << Esadecimale(Ricevuti());
    EXPECT_EQ(DelTavolo(tavolo).front(), DalServer(67, tavolo, Esa("02 0000 0300 3C 04 01 00000000 00 00")));
    ASSERT_TRUE(AttendiFinche([] { return Generale::FinestreTavolo[0] && Generale::FinestreTavolo[0]->isVisible(); }));
    EXPECT_EQ(Generale::IDTavoli[0], tavolo);
    EXPECT_FALSE(opzioni->isVisible());
    // The loading window goes once the table's state has come.
    EXPECT_TRUE(AttendiFinche([] { return !frmInizializza::Caricata() || !frmInizializza::Caricata()->isVisible(); }));
}

TEST_F(ServerDimostrativo, TableOptionsTheRoomDoesNotHoldAreRefusedAndAPairOpensWithThePartnerOpposite)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    ASSERT_NO_FATAL_FAILURE(VaiStanza(2, "0200 00 00000000"));
    const struct
    {
        const char* nome;
        Generale::AzioneClient azione;
        QVariantList parametri;
        const char* inviato;
        int16_t tipo;
        const char* risposta;
    } rifiuti[] = {
        {"rated in the friendly room",
         PacCreaTavolo,
         {2, 1005, 60, 2, 0, 0},
         "02 ED03 3C 02 00 00000000",
         -4096,
         "4500 01"},
        {"a stake where none is played",
         PacCreaTavolo,
         {2, 1005, 60, 2, 1, 100},
         "02 ED03 3C 02 01 64000000",
         -4096,
         "4500 01"},
        {"a private rated table",
         PacCreaTavoloPrivato,
         {2, 0, 1005, 60, 2, "x"},
         "02 00 ED03 3C 02 7800",
         -4096,
         "0F00 01"},
        {"a partner nobody knows",
         PacCreaTavoloCoppia,
         {2, 1, 1005, 60, 4, 1, 0, 2, "Nessuno"},
         "02 01 ED03 3C 04 01 00000000 0200 4E657373756E6F00",
         67,
         "02 0000 ED03 3C 04 01 00000000 01 00"},
    };
    for (const auto& r : rifiuti) {
        SCOPED_TRACE(r.nome);
        const size_t prima = Ricevuti().size();
        Invia(r.azione, r.parametri, Client(2, Generale::CodiceAzione(r.azione), Esa(r.inviato)));
        EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(r.tipo, 0, Esa(r.risposta)), prima); }))
            << Esadecimale(Ricevuti());
    }

    Invia(PacCreaTavoloCoppia, {2, 1, 3, 120, 4, 1, 0, 2, "Margherita"},
          Client(2, 31, Esa("02 01 0300 78 04 01 00000000 0200") + Campo("Margherita")));
    const int32_t tavolo = 201;
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1)) << Esadecimale(Ricevuti());
    EXPECT_EQ(DelTavolo(tavolo).front(), DalServer(67, tavolo, Esa("02 0000 0300 78 04 01 00000000 00 00")));
    ChiediTavolo(tavolo);
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 2)) << Esadecimale(DelTavolo(tavolo));
    // The table's state seats the user at 0 and the partner at 2.
    const QByteArray stato = DelTavolo(tavolo)[1];
    EXPECT_TRUE(stato.contains(Campo("Margherita") + Esa("00 02"))) << stato.toHex(' ').toStdString();
}

TEST_F(ServerDimostrativo, TheDemonstrationPlayersAvatarsComeFromTheServersOwnAddress)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    EXPECT_EQ(DefScritte::UrlScaricamenti, avatar_);
    const int32_t tavolo = 101;
    Invia(PacVaiTavolo, {tavolo}, Client(1, 45, L(tavolo)));
    auto finestra = [] {
        const uint8_t slot = Generale::IndiceTavolo(101);
        return slot < Generale::NumeroSlotTavoli ? qobject_cast<frmBurraco*>(Generale::FinestreTavolo[slot].data())
                                                 : nullptr;
    };
    // Margherita sits there already; Filomena and Rodolfo come one a second. Rodolfo's name has no
    // picture at the server: his seat shows the default one.
    ASSERT_TRUE(AttendiFinche(
        [&] {
            const frmBurraco* f = finestra();
            return f && f->FileAvatarPosto(2) == QStringLiteral("default.jpg") && !f->AvatarPosto(0).isNull() &&
                   !f->DownloadAvatar(0);
        },
        10000));
    const frmBurraco& f = *finestra();
    EXPECT_EQ(f.FileAvatarPosto(0), QStringLiteral("margherita.jpg"));
    const QColor fondo = f.AvatarPosto(0).pixelColor(8, 8);
    EXPECT_LT(std::abs(fondo.red() - 0xC0) + std::abs(fondo.green() - 0x39) + std::abs(fondo.blue() - 0x2B), 40)
        << fondo.name().toStdString();
    EXPECT_EQ(f.AvatarPosto(2), frmMain::Istanza()->picDefaultAvatar);
    EXPECT_TRUE(f.Carte().AvatarCaricato[0] && f.Carte().AvatarCaricato[2]);
    EXPECT_FALSE(f.picAvatar[0]->isHidden());
}

TEST_F(ServerDimostrativo, AWatcherOfAListedTableIsRefusedATakenSeatSitsAtAFreeOneAndLeavesIt)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    const int32_t tavolo = 101;
    Invia(PacVaiTavolo, {tavolo}, Client(1, 45, L(tavolo)));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1));
    // Game 2, 60 s a move, 4 players, 1005 points, relax, nothing at stake.
    EXPECT_EQ(DelTavolo(tavolo).front(), DalServer(58, tavolo, Esa("02 3C 04 ED03 01 00000000")));

    ChiediTavolo(tavolo);
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 3));
    // Seat 0 is Margherita's; seat 3 is the last the arriving players would take.
    Invia(PacSiediti, {tavolo, 0, 0}, Client(1, 3, L(tavolo) + Esa("00 00000000")));
    Invia(PacSiediti, {tavolo, 3, 0}, Client(1, 3, L(tavolo) + Esa("03 00000000")));
    ASSERT_TRUE(AttendiFinche([&] { return Arrivato(Seduto(tavolo, "Ludovica", "03", Ludovica)); }))
        << Esadecimale(DelTavolo(tavolo));
    // Seated already: another seat is refused.
    Invia(PacSiediti, {tavolo, 1, 0}, Client(1, 3, L(tavolo) + Esa("01 00000000")));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 8)) << Esadecimale(DelTavolo(tavolo));
    Invia(PacEsciTavolo, {tavolo}, Client(1, 6, L(tavolo)));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 9)) << Esadecimale(DelTavolo(tavolo));

    const std::vector<QByteArray> ricevuti = DelTavolo(tavolo);
    const std::vector<QByteArray> apertura = {
        DalServer(58, tavolo, Esa("02 3C 04 ED03 01 00000000")),
        DalServer(57, tavolo,
                  Esa("01") + Esa(Margherita) + Campo("Margherita") + Esa("00 00 00") + Avatar("Margherita") +
                      Esa(SenzaMano)),
        // Margherita plays, the user watches.
        DalServer(76, tavolo, Esa("01") + Campo("Margherita") + Esa("01 01") + Campo("Ludovica") + Esa("01")),
    };
    ASSERT_GE(ricevuti.size(), 3U);
    EXPECT_EQ(std::vector<QByteArray>(ricevuti.begin(), ricevuti.begin() + 3), apertura) << Esadecimale(ricevuti);
    const std::vector<QByteArray> risposte = {
        DalServer(2, tavolo, Esa("03")),                                             // the seat is taken
        Seduto(tavolo, "Ludovica", "03", Ludovica), DalServer(2, tavolo, Esa("04")), // already a player here
    };
    const std::vector<QByteArray> arrivi = {
        Seduto(tavolo, "Filomena", "01", Filomena),
        Seduto(tavolo, "Rodolfo", "02", Rodolfo),
    };
    EXPECT_TRUE(Intreccio(std::vector<QByteArray>(ricevuti.begin() + 3, ricevuti.end() - 1), risposte, arrivi))
        << Esadecimale(ricevuti);
    EXPECT_EQ(ricevuti.back(), DalServer(27, tavolo, Esa("03")));
}

TEST_F(ServerDimostrativo, AWatcherOfAFullTableSeesItsPlayersAndLeavingClosesTheTable)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    const int32_t tavolo = 104;
    Invia(PacVaiTavolo, {tavolo}, Client(1, 45, L(tavolo)));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1));
    ChiediTavolo(tavolo);
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 3));
    Invia(PacEsciTavolo, {tavolo}, Client(1, 6, L(tavolo)));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 4));

    const std::vector<QByteArray> atteso = {
        DalServer(58, tavolo, Esa("02 3C 02 ED03 01 00000000")),
        DalServer(57, tavolo,
                  Esa("02") + Esa(Ermenegilda) + Campo("Ermenegilda") + Esa("00 00 00") + Avatar("Ermenegilda") +
                      Esa(Corrado) + Campo("Corrado") + Esa("00 01 00") + Avatar("Corrado") + Esa(SenzaMano)),
        DalServer(76, tavolo,
                  Esa("02") + Campo("Ermenegilda") + Esa("01") + Campo("Corrado") + Esa("01 01") + Campo("Ludovica") +
                      Esa("01")),
        // Nobody comes to a full table; a watcher's leaving closes it.
        DalServer(88, tavolo),
    };
    EXPECT_EQ(DelTavolo(tavolo), atteso) << Esadecimale(DelTavolo(tavolo));
}

// The demonstration players chat at once and often, so that a test sees it.
class ChatDimostrativa : public ServerDimostrativo
{
protected:
    QStringList Opzioni() const override
    {
        return {QStringLiteral("--pausa"), QStringLiteral("60000"), QStringLiteral("--chat"), QStringLiteral("200")};
    }
};

TEST_F(ChatDimostrativa, ThePlayersSayALineNowAndThenAndTheUsersLineComesBack)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    const int32_t tavolo = 104;
    Invia(PacVaiTavolo, {tavolo}, Client(1, 45, L(tavolo)));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1));
    ChiediTavolo(tavolo);
    // Table chat lines, sub-kind 2, from the two players seated there.
    auto righe = [&] {
        std::vector<QByteArray> chat;
        for (const QByteArray& m : DelTavolo(tavolo))
            if (m.size() > 14 && static_cast<uint8_t>(m[11]) == 11 && m[12] == 0 && m[13] == 2)
                chat.push_back(m);
        return chat;
    };
    ASSERT_TRUE(AttendiFinche([&] { return righe().size() >= 2; })) << Esadecimale(DelTavolo(tavolo));
    for (const QByteArray& m : righe()) {
        qsizetype da = 14;
        const QByteArray chi = m.mid(da, m.indexOf('\0', da) - da);
        EXPECT_TRUE(chi == "Ermenegilda" || chi == "Corrado") << m.toHex(' ').toStdString();
        EXPECT_EQ(m.count('\0'), 2 + m.left(14).count('\0')) << m.toHex(' ').toStdString();
    }

    // The table window writes them, and the user's own line comes back from the server.
    const uint8_t slot = Generale::IndiceTavolo(tavolo);
    ASSERT_LT(slot, Generale::NumeroSlotTavoli);
    auto* finestra = dynamic_cast<frmBurraco*>(Generale::FinestreTavolo[slot].data());
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(AttendiFinche([&] {
        const QString scritto = finestra->txtChat->toPlainText();
        return scritto.startsWith(QStringLiteral("Ermenegilda: ")) || scritto.startsWith(QStringLiteral("Corrado: "));
    })) << finestra->txtChat->toPlainText().toStdString();
    finestra->txtChatOut->setText(QStringLiteral("  ciao a tutti "));
    QTest::keyClick(finestra->txtChatOut, Qt::Key_Return);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 8, Esa("02") + L(tavolo) + Campo("ciao a tutti"))); }));
    EXPECT_TRUE(AttendiFinche(
        [&] { return Arrivato(DalServer(11, tavolo, Esa("02") + Campo("Ludovica") + Campo("ciao a tutti"))); }));
    EXPECT_TRUE(AttendiFinche(
        [&] { return finestra->txtChat->toPlainText().contains(QStringLiteral("Ludovica: ciao a tutti")); }));
}

struct Rifiuto
{
    const char* nome;
    Generale::AzioneClient azione;
    QVariantList parametri;
    const char* inviato; // the payload the client sends
    int16_t tipo;        // the server's answer: its type, table id 0 and payload
    const char* risposta;
    const char* testo; // what the client then shows
};

class RichiesteRifiutate : public ServerDimostrativo, public ::testing::WithParamInterface<Rifiuto>
{
};

TEST_P(RichiesteRifiutate, AreAnsweredSoThatTheClientSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    const Rifiuto& r = GetParam();
    const size_t prima = Ricevuti().size();
    Invia(r.azione, r.parametri, Client(1, Generale::CodiceAzione(r.azione), Esa(r.inviato)));
    const QByteArray atteso = DalServer(r.tipo, 0, Esa(r.risposta));
    ASSERT_TRUE(AttendiFinche([&] { return Arrivato(atteso, prima); })) << Esadecimale(Ricevuti());
    ASSERT_TRUE(AttendiFinche([&] { return Messaggio(QString::fromUtf8(r.testo)) != nullptr; }))
        << TestiMessaggi().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casi, RichiesteRifiutate,
    ::testing::Values(
        // Nobody plays in the Hall.
        Rifiuto{"TavoloNellaHall",
                PacCreaTavolo,
                {2, 1005, 60, 4, 1, 0},
                "02 ED03 3C 04 01 00000000",
                -4096,
                "4500 01",
                "Non è possibile aprire tavoli nella Hall."},
        // A table that is not listed.
        Rifiuto{
            "TavoloSconosciuto", PacVaiTavolo, {999}, "E7030000", -4096, "2D00 01", "Il tavolo non è più disponibile."},
        // Nobody here has a private table to enter.
        Rifiuto{"TavoloPrivato",
                PacEntraTavoloPrivato,
                {"segreta", "Tancredi"},
                "73656772657461 00 54616E637265646900",
                -4096,
                "1000 01",
                "Il tavolo privato non esiste"},
        // Nobody here plays as a partner: the pair request is refused, with the options asked for.
        Rifiuto{"Coppia",
                PacCreaTavoloCoppia,
                {2, 1, 1005, 60, 4, 1, 0, 1, "Tancredi"},
                "02 01 ED03 3C 04 01 00000000 0100 54616E637265646900",
                67,
                "02 0000 ED03 3C 04 01 00000000 01 00",
                "La tua richiesta di coppia è stata rifiutata."}),
    [](const auto& info) { return std::string(info.param.nome); });

// The play, with the demonstration players' pause given and the shuffles of one seed: table 201's
// first hand gives the user at seat 0 the cards 1 3 30 51 37 39 13 2 52 26 15 and then draws a 5.

struct Mossa
{
    const char* nome;
    Generale::AzioneClient azione;
    QVariantList parametri; // after the table id
    const char* inviato;    // the payload after the table id
    int16_t tipo;           // the server's answer about the table
    const char* risposta;
};

TEST_F(PartitaDimostrativa, AFullTableDealsTheUserElevenCardsAndReplaysEachWellFormedMoveAndRefusesTheOthers)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    ASSERT_NO_FATAL_FAILURE(VaiStanza(2, "0200 00 00000000"));
    Invia(PacCreaTavolo, {2, 1005, 60, 4, 1, 0}, Client(2, 69, Esa("02 ED03 3C 04 01 00000000")));
    const int32_t tavolo = 201;
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1)) << Esadecimale(Ricevuti());
    ChiediTavolo(tavolo);
    // Opened, the table, its people and three players sitting down; then the deal: the first
    // discard, the user's eleven cards, seat 0 to play first.
    size_t letti = 6;
    EXPECT_EQ(Prossimo(tavolo, letti), DalServer(56, tavolo, Esa("2F 01 03 1E 33 25 27 0D 02 34 1A 0F 00")))
        << Esadecimale(DelTavolo(tavolo));

    // Move errors: 8 not drawn yet, 18 drawn already, 4 not a meld or not the user's cards. Card
    // pairs: the card and the one it stands for; then the table points of both teams.
    const Mossa mosse[] = {
        {"discard before drawing", PacScarta, {1}, "01", 43, "00 08"},
        {"meld before drawing", PacCalaCarte, {3, QVariantList{0, 13, 26, 39}}, "03 0D 1A 27", 43, "00 08"},
        {"draw", PacPescaMazzo, {}, "", 45, "00 05"},
        {"draw again", PacPescaMazzo, {}, "", 43, "00 12"},
        {"take the pile after drawing", PacPrendiScarti, {}, "", 43, "00 12"},
        {"three of a value with two wild cards",
         PacCalaCarte,
         {3, QVariantList{0, 13, 2, 15}},
         "03 0D 02 0F",
         43,
         "00 04"},
        {"two kings and a four", PacCalaCarte, {3, QVariantList{0, 13, 26, 30}}, "03 0D 1A 1E", 43, "00 04"},
        {"attach with no meld laid", PacAttaccaCarte, {0, 1, QVariantList{0, 52}}, "00 01 34", 43, "00 04"},
        {"discard a card not held", PacScarta, {40}, "28", 43, "00 04"},
        {"three kings",
         PacCalaCarte,
         {3, QVariantList{0, 13, 26, 39}},
         "03 0D 1A 27",
         46,
         "00 03 0D0D 1A1A 2727 1E00 0000"},
        {"the fourth king",
         PacAttaccaCarte,
         {0, 1, QVariantList{0, 52}},
         "00 01 34",
         48,
         "00 00 04 0D0D 1A1A 2727 3434 2800 0000"},
        {"a five to the kings", PacAttaccaCarte, {0, 1, QVariantList{0, 5}}, "00 01 05", 43, "00 04"},
        {"a run of hearts with a two of diamonds for the four",
         PacCalaCarte,
         {3, QVariantList{0, 3, 15, 5}},
         "03 03 0F 05",
         46,
         "00 03 0303 0F04 0505 4600 0000"},
    };
    for (const Mossa& m : mosse) {
        QVariantList parametri{tavolo};
        parametri += m.parametri;
        Invia(m.azione, parametri, Client(2, Generale::CodiceAzione(m.azione), L(tavolo) + Esa(m.inviato)));
        EXPECT_EQ(Prossimo(tavolo, letti), DalServer(m.tipo, tavolo, Esa(m.risposta)))
            << m.nome << "\n"
            << Esadecimale(DelTavolo(tavolo));
        if (m.tipo == 43) {
            const QString& testo = Generale::MessaggiGioco[Esa(m.risposta).back() - 1];
            ASSERT_FALSE(testo.isEmpty());
            EXPECT_TRUE(AttendiFinche([&] { return Messaggio(testo) != nullptr; })) << m.nome;
        }
    }

    // Asked again, the table holds the running hand: the hands' sizes, both teams' totals,
    // pozzetti and melds, the discard pile, turn 1 of hand 1 of game 1, seat 0 in turn, no seconds
    // counted, drawn; then its people, and the user's own five cards and seat.
    Invia(PacStatoTavolo, {tavolo}, Client(2, 41, L(tavolo)));
    EXPECT_EQ(Prossimo(tavolo, letti),
              DalServer(57, tavolo,
                        Esa("04") + Esa(Ludovica) + Campo("Ludovica") + Esa("05 00 00") + Avatar("Ludovica") +
                            Esa(Filomena) + Campo("Filomena") + Esa("0B 01 00") + Avatar("Filomena") + Esa(Rodolfo) +
                            Campo("Rodolfo") + Esa("0B 02 00") + Avatar("Rodolfo") + Esa(Clotilde) + Campo("Clotilde") +
                            Esa("0B 03 00") + Avatar("Clotilde") +
                            Esa("0000 00 02  04 0D0D 1A1A 2727 3434  03 0303 0F04 0505"
                                "0000 00 00  01 2F  01 0100 01000000 00 0000 01")))
        << Esadecimale(DelTavolo(tavolo));
    EXPECT_EQ(Prossimo(tavolo, letti),
              DalServer(76, tavolo,
                        Esa("04") + Campo("Ludovica") + Esa("01") + Campo("Filomena") + Esa("01") + Campo("Rodolfo") +
                            Esa("01") + Campo("Clotilde") + Esa("01 00")));
    EXPECT_EQ(Prossimo(tavolo, letti), DalServer(61, tavolo, Esa("05 01 1E 33 25 02 00")));

    Invia(PacScarta, {tavolo, 37}, Client(2, 29, L(tavolo) + Esa("25")));
    EXPECT_EQ(Prossimo(tavolo, letti), DalServer(49, tavolo, Esa("00 25"))) << Esadecimale(DelTavolo(tavolo));

    // The other three take their turns in seat order: each draws a covered card, lays what it can
    // and discards.
    std::vector<uint8_t> scarti = {0x2F, 0x25};
    for (const char* posto : {"01", "02", "03"}) {
        EXPECT_EQ(Prossimo(tavolo, letti), DalServer(53, tavolo, Esa(posto))) << Esadecimale(DelTavolo(tavolo));
        scarti.push_back(TurnoDi(tavolo, letti, posto));
    }
    EXPECT_EQ(Prossimo(tavolo, letti), DalServer(53, tavolo, Esa("00"))) << Esadecimale(DelTavolo(tavolo));

    // The user takes the whole pile, bottom card first, and discards its first card.
    Invia(PacPrendiScarti, {tavolo}, Client(2, 26, L(tavolo)));
    EXPECT_EQ(Prossimo(tavolo, letti),
              DalServer(44, tavolo, Esa("00 05") + QByteArray(reinterpret_cast<const char*>(scarti.data()), 5)))
        << Esadecimale(DelTavolo(tavolo));
    Invia(PacScarta, {tavolo, 47}, Client(2, 29, L(tavolo) + Esa("2F")));
    EXPECT_EQ(Prossimo(tavolo, letti), DalServer(49, tavolo, Esa("00 2F"))) << Esadecimale(DelTavolo(tavolo));
    EXPECT_EQ(Prossimo(tavolo, letti), DalServer(53, tavolo, Esa("01"))) << Esadecimale(DelTavolo(tavolo));
    // In another's turn nothing is the user's to move.
    const size_t prima = Ricevuti().size();
    Invia(PacPescaMazzo, {tavolo}, Client(2, 25, L(tavolo)));
    EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(43, tavolo, Esa("00 01")), prima); }))
        << Esadecimale(DelTavolo(tavolo));
}

TEST_F(PartitaDimostrativa, AWatcherOfAFullTableSeesTheDealAndEveryTurnAndMayNotMove)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    const int32_t tavolo = 104;
    Invia(PacVaiTavolo, {tavolo}, Client(1, 45, L(tavolo)));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1));
    ChiediTavolo(tavolo);
    // Opened, the table and its people; then the watcher's deal: the first discard and seat 0 to
    // play first.
    size_t letti = 3;
    EXPECT_EQ(Prossimo(tavolo, letti), DalServer(59, tavolo, Esa("33 00"))) << Esadecimale(DelTavolo(tavolo));
    Invia(PacPescaMazzo, {tavolo}, Client(1, 25, L(tavolo)));
    ASSERT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(43, tavolo, Esa("00 01"))); }))
        << Esadecimale(DelTavolo(tavolo));

    // Every player's draw is covered and each meld comes whole; the turns go round.
    const auto turni = [&] {
        std::vector<QByteArray> m = DelTavolo(tavolo);
        m.erase(m.begin(), m.begin() + static_cast<std::ptrdiff_t>(letti));
        std::erase(m, DalServer(43, tavolo, Esa("00 01")));
        return m;
    };
    ASSERT_TRUE(AttendiFinche([&] {
        const std::vector<QByteArray> m = turni();
        return std::count_if(m.begin(), m.end(), [](const QByteArray& x) { return Tipo(x) == Esa("3500"); }) >= 2;
    })) << Esadecimale(DelTavolo(tavolo));
    const std::vector<QByteArray> visti = turni();
    size_t i = 0;
    for (const char* posto : {"00", "01"}) {
        SCOPED_TRACE(posto);
        ASSERT_LT(i, visti.size());
        EXPECT_EQ(visti[i++], DalServer(50, tavolo, Esa(posto))) << Esadecimale(visti);
        while (i < visti.size() && GiocataDi(visti[i], tavolo, posto))
            ++i;
        ASSERT_LT(i + 1, visti.size());
        EXPECT_EQ(visti[i].size(), 15);
        EXPECT_EQ(visti[i], DalServer(49, tavolo, Esa(posto) + visti[i].right(1))) << Esadecimale(visti);
        ++i;
        EXPECT_EQ(visti[i++], DalServer(53, tavolo, Esa(posto[1] == '0' ? "01" : "00"))) << Esadecimale(visti);
    }

    Invia(PacEsciTavolo, {tavolo}, Client(1, 6, L(tavolo)));
    EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(88, tavolo)); })) << Esadecimale(DelTavolo(tavolo));
}

TEST_F(PartitaVeloce, AGameOfOneHandEndsWhenTheStockRunsOutWithTheHandsScoresAndTheWinner)
{
    ASSERT_NO_FATAL_FAILURE(ApriPartitaDiUnaMano());
    int turni = 0;
    const QByteArray dopo = GiocaFinoAlMazzoVuoto(turni);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(turni, 61);
    // Per team: no burraco, nobody closed; the user's side without its pozzetto, the other player's
    // with it; the cards left in hand (125 and 30), the table points (none and 220), the hand's
    // points (125 and 100 less for the user's side, 220 less 30 for the other) and the total.
    EXPECT_EQ(dopo, DalServer(54, Tavolo, Esa("00 00 00 00 7D00 0000 1FFF 1FFF  00 00 00 10 1E00 DC00 BE00 BE00")))
        << Esadecimale(DelTavolo(Tavolo));
    // Team 1 wins, the totals, nobody abandoned, no victory or prize points for the two seats.
    EXPECT_EQ(Prossimo(Tavolo, letti),
              DalServer(55, Tavolo, Esa("01 1FFF BE00 FF 00000000 00000000 00000000 00000000")))
        << Esadecimale(DelTavolo(Tavolo));
    // A finished game deals no more.
    Invia(PacPescaMazzo, {Tavolo}, Client(2, 25, L(Tavolo)));
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(43, Tavolo, Esa("00 01"))) << Esadecimale(DelTavolo(Tavolo));
}

TEST_F(PartitaVeloce, AfterAGameNothingWasStakedOnTheUsersYesSeatsEveryoneAgainAndANoSendsEachAnswer)
{
    struct Caso
    {
        const char* nome;
        uint8_t risposta;
        std::vector<QByteArray> attesi;
    };
    const Caso casi[] = {
        // The demonstration player wants another game too: both sit down again, which clears the
        // finished table, and the same seeded first hand is dealt.
        {"yes", 1, {Seduto(Tavolo, "Ludovica", "00", Ludovica), Seduto(Tavolo, "Filomena", "01", Filomena), PrimaMano}},
        // Each player's answer with its seat: the user refused, the other player accepted.
        {"no",
         0,
         {DalServer(147, Tavolo, Esa("02") + Campo("Ludovica") + Esa("00 00") + Campo("Filomena") + Esa("01 01"))}},
    };
    // The cases follow each other at one table: the yes deals the game that the no then ends.
    ASSERT_NO_FATAL_FAILURE(ApriPartitaDiUnaMano());
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        int turni = 0;
        const QByteArray punteggi = GiocaFinoAlMazzoVuoto(turni);
        ASSERT_FALSE(HasFailure());
        // The hand's scores, then the end of the game.
        ASSERT_EQ(punteggi.mid(11, 2), Esa("3600"));
        ASSERT_EQ(Prossimo(Tavolo, letti).mid(11, 2), Esa("3700"));
        Invia(PacRispostaRivincita, {Tavolo, c.risposta}, Client(2, 82, L(Tavolo) + Esa(c.risposta ? "01" : "00")));
        for (const QByteArray& atteso : c.attesi)
            EXPECT_EQ(Prossimo(Tavolo, letti), atteso) << Esadecimale(DelTavolo(Tavolo));
    }
    // After the refusal the table stays over: nothing is dealt.
    Invia(PacPescaMazzo, {Tavolo}, Client(2, 25, L(Tavolo)));
    EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(43, Tavolo, Esa("00 01"))) << Esadecimale(DelTavolo(Tavolo));
}

// The player's road at the end of a game, at the real window: the hand's score table, the final
// scores over it, the rematch question, the user's no in its window and each player's answer, then
// the leave and the lobby in front.
TEST_F(PartitaVeloce, AtTheGamesEndThePlayerIsAskedForARematchAnswersNoAndLeavesForTheLobby)
{
    const auto finestra = [] {
        const uint8_t slot = Generale::IndiceTavolo(Tavolo);
        return slot < Generale::NumeroSlotTavoli ? qobject_cast<frmBurraco*>(Generale::FinestreTavolo[slot].data())
                                                 : nullptr;
    };
    ASSERT_NO_FATAL_FAILURE(ApriPartitaDiUnaMano());
    int turni = 0;
    const QByteArray punteggi = GiocaFinoAlMazzoVuoto(turni);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(punteggi.mid(11, 2), Esa("3600"));
    ASSERT_EQ(Prossimo(Tavolo, letti).mid(11, 2), Esa("3700"));
    frmBurraco* t = finestra();
    ASSERT_NE(t, nullptr);
    // The final scores replace the hand's table; the user was a player, so the outcome is the
    // user's own (the other side won), and the question of a rematch is asked over this table.
    ASSERT_TRUE(AttendiFinche(
        [&] { return t->Risultato() && t->Risultato()->lblGratz->text() == DefScritte::Generico::PuntiFine; }));
    EXPECT_FALSE(t->Risultato()->lblHaiVinto->text().isEmpty());
    EXPECT_NE(t->Risultato()->lblHaiVinto->text(), DefScritte::Generico::Terminata);
    EXPECT_TRUE(t->Carte().Fase.Osservatore());
    ASSERT_TRUE(AttendiFinche([] { return Domanda(12) != nullptr; }));
    EXPECT_EQ(Domanda(12)->parentWidget(), t);
    EXPECT_EQ(Domanda(12)->lblVaria->text(), QStringLiteral("Vuoi giocare la rivincita?"));
    // The user's no: the server sends each player's answer, which the table shows.
    Premi(Domanda(12)->cmdCancella);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 82, L(Tavolo) + Esa("00"))); }));
    EXPECT_FALSE(t->Carte().Fase.flgEroGiocatore());
    EXPECT_EQ(Prossimo(Tavolo, letti),
              DalServer(147, Tavolo, Esa("02") + Campo("Ludovica") + Esa("00 00") + Campo("Filomena") + Esa("01 01")));
    EXPECT_TRUE(AttendiFinche([] { return Messaggio(QStringLiteral("Nessuna rivincita")) != nullptr; }));
    if (frmMsgBox* box = Messaggio(QStringLiteral("Nessuna rivincita")))
        box->close();
    // A finished game is left at once: only the leave goes out (the rematch is settled), the
    // result window closes with the table and the lobby comes to the front.
    const size_t inviatiPrima = Taglia(staffetta_.daClient).size();
    QTest::mouseClick(t->cmdEsci, Qt::LeftButton);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 6, L(Tavolo))); }));
    const std::vector<QByteArray> inviati = Taglia(staffetta_.daClient);
    for (size_t i = inviatiPrima; i < inviati.size(); ++i)
        EXPECT_NE(inviati[i].mid(6, 2), Esa("5200")) << "a rematch answer went out again";
    EXPECT_TRUE(AttendiFinche([&] { return finestra() == nullptr; }));
    EXPECT_TRUE(lobby.Finestra() && lobby.Finestra()->isVisible());
    EXPECT_TRUE(AttendiFinche([this] { return QApplication::activeWindow() == lobby.Finestra(); }));
}

// The rematch answered in its window, twice at one table: the yes seats everybody again and deals
// the same seeded hand, the no that ends the next game brings each player's answer.
TEST_F(PartitaVeloce, TheRematchQuestionsYesPlaysAgainAndItsNoEndsTheGame)
{
    const struct
    {
        const char* nome;
        bool si;
        std::vector<QByteArray> attesi;
    } casi[] = {
        {"yes",
         true,
         {Seduto(Tavolo, "Ludovica", "00", Ludovica), Seduto(Tavolo, "Filomena", "01", Filomena), PrimaMano}},
        {"no",
         false,
         {DalServer(147, Tavolo, Esa("02") + Campo("Ludovica") + Esa("00 00") + Campo("Filomena") + Esa("01 01"))}},
    };
    ASSERT_NO_FATAL_FAILURE(ApriPartitaDiUnaMano());
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        int turni = 0;
        const QByteArray punteggi = GiocaFinoAlMazzoVuoto(turni);
        ASSERT_FALSE(HasFailure());
        ASSERT_EQ(punteggi.mid(11, 2), Esa("3600"));
        ASSERT_EQ(Prossimo(Tavolo, letti).mid(11, 2), Esa("3700"));
        ASSERT_TRUE(AttendiFinche([] { return Domanda(12) != nullptr; }));
        QPointer<frmConferma> domanda = Domanda(12);
        Premi(c.si ? domanda->cmdConferma : domanda->cmdCancella);
        EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 82, L(Tavolo) + Esa(c.si ? "01" : "00"))); }));
        EXPECT_TRUE(AttendiFinche([&] { return domanda.isNull(); }));
        for (const QByteArray& atteso : c.attesi)
            EXPECT_EQ(Prossimo(Tavolo, letti), atteso) << Esadecimale(DelTavolo(Tavolo));
    }
}

// Leaving a game that is being played asks first: the no keeps the user at the table and sends
// nothing, the yes leaves it.
TEST_F(PartitaVeloce, LeavingARunningGameIsAskedAndOnlyTheYesLeaves)
{
    const auto finestra = [] {
        const uint8_t slot = Generale::IndiceTavolo(Tavolo);
        return slot < Generale::NumeroSlotTavoli ? qobject_cast<frmBurraco*>(Generale::FinestreTavolo[slot].data())
                                                 : nullptr;
    };
    ASSERT_NO_FATAL_FAILURE(ApriPartitaDiUnaMano());
    frmBurraco* t = finestra();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(AttendiFinche([&] { return t->Carte().Fase.ManoInCorso() && !t->Aprendo(); }));
    const QByteArray uscita = Client(2, 6, L(Tavolo));
    const auto uscite = [&] {
        const std::vector<QByteArray> inviati = Taglia(staffetta_.daClient);
        return std::count(inviati.begin(), inviati.end(), uscita);
    };

    QTest::mouseClick(t->cmdEsci, Qt::LeftButton);
    ASSERT_TRUE(AttendiFinche([] { return Domanda(0) != nullptr; }));
    QPointer<frmConferma> domanda = Domanda(0);
    EXPECT_EQ(domanda->parentWidget(), t);
    // A relax table: no reminder of the abandon limit.
    EXPECT_EQ(domanda->lblVaria->text(), DefScritte::frmConferma::VuoiAbbandonare);
    Premi(domanda->cmdCancella);
    EXPECT_TRUE(AttendiFinche([&] { return domanda.isNull(); }));
    // The user draws, as the table goes on: the server hears that and nothing of a leave.
    Invia(PacPescaMazzo, {Tavolo}, Client(2, 25, L(Tavolo)));
    EXPECT_EQ(uscite(), 0);
    EXPECT_TRUE(t->isVisible());
    EXPECT_FALSE(t->InUscita());

    QTest::mouseClick(t->cmdEsci, Qt::LeftButton);
    ASSERT_TRUE(AttendiFinche([] { return Domanda(0) != nullptr; }));
    domanda = Domanda(0);
    Premi(domanda->cmdConferma);
    EXPECT_TRUE(AttendiFinche([&] { return uscite() == 1; }));
    EXPECT_TRUE(AttendiFinche([&] { return finestra() == nullptr; }));
    EXPECT_TRUE(AttendiFinche([this] { return QApplication::activeWindow() == lobby.Finestra(); }));
    EXPECT_EQ(uscite(), 1);
}

TEST_F(PartitaVeloce, AWatchedGameOfThreeHandsEndsAndPlaysItsRematchByItself)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    // Relax, two seats taken, to 1005 points: this server ends such a game after three hands.
    const int32_t tavolo = 104;
    Invia(PacVaiTavolo, {tavolo}, Client(1, 45, L(tavolo)));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1));
    ChiediTavolo(tavolo);
    const auto tipo = [](const QByteArray& m) { return m.size() >= 13 ? (uint8_t(m[11]) | uint8_t(m[12]) << 8) : -1; };
    const auto fine = [&] {
        const std::vector<QByteArray> m = DelTavolo(tavolo);
        return std::find_if(m.begin(), m.end(), [&](const QByteArray& x) { return tipo(x) == 55; }) - m.begin();
    };
    ASSERT_TRUE(AttendiFinche([&] { return fine() + 3 < std::ptrdiff_t(DelTavolo(tavolo).size()); }, 60000))
        << Esadecimale(DelTavolo(tavolo));
    const std::vector<QByteArray> m = DelTavolo(tavolo);
    const std::ptrdiff_t i = fine();
    EXPECT_EQ(std::count_if(m.begin(), m.begin() + i, [&](const QByteArray& x) { return tipo(x) == 54; }), 3);
    // The watcher's window shows the final scores, the user still watching.
    frmBurraco* finestra = qobject_cast<frmBurraco*>(Generale::FinestreTavolo[0].data());
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(AttendiFinche([&] {
        return finestra->Risultato() && finestra->Risultato()->lblGratz->text() == DefScritte::Generico::PuntiFine;
    }));
    EXPECT_EQ(finestra->Risultato()->lblHaiVinto->text(), DefScritte::Generico::Terminata);
    // Both players want another game: they sit down again and the first hand of the seeded game
    // is dealt once more.
    const std::vector<QByteArray> dopo(m.begin() + i + 1, m.begin() + i + 4);
    const std::vector<QByteArray> attesi = {Seduto(tavolo, "Ermenegilda", "00", Ermenegilda),
                                            Seduto(tavolo, "Corrado", "01", Corrado),
                                            DalServer(59, tavolo, Esa("33 00"))};
    EXPECT_EQ(dopo, attesi) << Esadecimale(m);
    // The window cleared the finished table for the new game and seated them.
    EXPECT_TRUE(
        AttendiFinche([&] { return !finestra->Carte().Fase.PartitaFinita() && finestra->Carte().Fase.ManoInCorso(); }));
    EXPECT_EQ(finestra->NomePosto(0), QStringLiteral("Ermenegilda"));
    EXPECT_TRUE(finestra->Carte().Fase.Osservatore());
}

// The same first hand of table 201, played with the mouse at the real window: each gesture sends
// its move (the bytes written here), and the window shows the server's replay of it.
class ManoColMouse : public PartitaDimostrativa
{
protected:
    void SetUp() override
    {
        Finestre::ImpostaSchermoDiProva({0, 0, 1920, 1080}, {1920, 1080});
        PartitaDimostrativa::SetUp();
    }
    void TearDown() override
    {
        PartitaDimostrativa::TearDown();
        Finestre::ImpostaSchermoDiProva({}, {});
    }

    // Opens table 201 for the user and waits until its window holds the dealt hand.
    frmBurraco* Siedi()
    {
        Entra();
        if (HasFatalFailure())
            return nullptr;
        VaiStanza(2, "0200 00 00000000");
        Invia(PacCreaTavolo, {2, 1005, 60, 4, 1, 0}, Client(2, 69, Esa("02 ED03 3C 04 01 00000000")));
        frmBurraco* t = nullptr;
        const bool servita = AttendiFinche(
            [&] {
                const uint8_t slot = Generale::IndiceTavolo(tavolo);
                t = slot < Generale::NumeroSlotTavoli ? qobject_cast<frmBurraco*>(Generale::FinestreTavolo[slot].data())
                                                      : nullptr;
                return t && t->Carte().Mani[0].Count() == 11 && t->Carte().Fase.MioTurno() && Calmo(*t);
            },
            15000);
        EXPECT_TRUE(servita) << Esadecimale(DelTavolo(tavolo));
        return servita ? t : nullptr;
    }

    static void Manda(QWidget* w, QEvent::Type tipo, QPoint punto, Qt::MouseButton pulsante, Qt::MouseButtons tenuti)
    {
        QMouseEvent evento(tipo, QPointF(punto), QPointF(w->mapToGlobal(punto)), pulsante, tenuti, Qt::NoModifier);
        QApplication::sendEvent(w, &evento);
    }
    // Presses on the own card, moves the pointer in steps with the button held, and lets go.
    static void Trascina(frmBurraco& t, int indice, QPoint dove, const std::function<void()>& primaDiLasciare = {})
    {
        QWidget* tela = t.picTavolo();
        const QPoint da = Su(t, indice);
        Manda(tela, QEvent::MouseButtonPress, da, Qt::LeftButton, Qt::LeftButton);
        for (int passo = 1; passo <= 8; ++passo) {
            Manda(tela, QEvent::MouseMove, da + (dove - da) * passo / 8, Qt::NoButton, Qt::LeftButton);
            QTest::qWait(5);
        }
        if (primaDiLasciare)
            primaDiLasciare();
        Manda(tela, QEvent::MouseButtonRelease, dove, Qt::LeftButton, Qt::NoButton);
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    }
    static std::vector<int32_t> Numeri(const colGruppoDiCarte& carte)
    {
        std::vector<int32_t> n;
        for (const clsCarta& carta : carte)
            n.push_back(carta.indiceCarta());
        std::sort(n.begin(), n.end());
        return n;
    }
    static std::vector<int32_t> Selezionate(const frmBurraco& t)
    {
        std::vector<int32_t> n;
        for (const clsCarta& carta : t.Carte().Mani[0])
            if (carta.Selezionata)
                n.push_back(carta.indiceCarta());
        std::sort(n.begin(), n.end());
        return n;
    }
    QByteArray Mossa(int16_t tipo, const char* payload) const { return Client(2, tipo, L(tavolo) + Esa(payload)); }
    // Whether the server's message has come since the first `da`.
    bool Risposto(int16_t tipo, const char* payload, size_t da) const
    {
        return AttendiFinche([&] { return Arrivato(DalServer(tipo, tavolo, Esa(payload)), da); }, 10000);
    }

    const int32_t tavolo = 201;
};

TEST_F(ManoColMouse, ClicksDrawMeldAttachAndDiscardAndAMoveRefusedGivesTheHandBack)
{
    frmBurraco* finestra = Siedi();
    ASSERT_NE(finestra, nullptr);
    frmBurraco& t = *finestra;
    EXPECT_EQ(Numeri(t.Carte().Mani[0]), (std::vector<int32_t>{1, 2, 3, 13, 15, 26, 30, 37, 39, 51, 52}));
    EXPECT_EQ(t.Carte().PilaScarti.Count(), 1);

    // A click on the top of the stock draws a five.
    size_t da = Ricevuti().size();
    const int cima = t.picTavolo()->CartaSotto(t.picTavolo()->Carta(107).RettangoloTwips().center());
    ASSERT_GE(cima, 0);
    Clic(t, Su(t, cima));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Mossa(25, "")); }));
    ASSERT_TRUE(Risposto(45, "00 05", da)) << Esadecimale(DelTavolo(tavolo));
    ASSERT_TRUE(AttendiCalmo(t));
    EXPECT_EQ(t.Carte().Mani[0].Count(), 12);
    EXPECT_TRUE(t.Carte().Fase.HaPescato());
    EXPECT_NE(Propria(t, 5), -1);

    // Three kings clicked, then the cloth: the meld goes out, its cards in the order they came into
    // the hand, and comes back laid.
    for (const int32_t re : {13, 26, 39})
        Clic(t, Su(t, Propria(t, re)));
    EXPECT_EQ(Selezionate(t), (std::vector<int32_t>{13, 26, 39}));
    da = Ricevuti().size();
    Clic(t, Centro(t, t.Carte().AreaGiochi[0]));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Mossa(27, "03 27 0D 1A")); }));
    ASSERT_TRUE(Risposto(46, "00 03 2727 0D0D 1A1A 1E00 0000", da)) << Esadecimale(DelTavolo(tavolo));
    ASSERT_TRUE(AttendiCalmo(t));
    ASSERT_EQ(t.Carte().Giochi[0].NGruppi(), 0);
    EXPECT_EQ(Numeri(t.Carte().Giochi[0].carte(0)), (std::vector<int32_t>{13, 26, 39}));
    EXPECT_EQ(t.Carte().Mani[0].Count(), 9);
    EXPECT_EQ(t.Carte().NumSelezionate, 0);

    // The ace clicked onto the kings: the server refuses it, says why, and the hand is the user's
    // again with the ace still chosen.
    Clic(t, Su(t, Propria(t, 1)));
    da = Ricevuti().size();
    Clic(t, Su(t, t.Carte().Giochi[0].carte(0).Item(1).Immagine()->Index()));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Mossa(28, "00 01 01")); }));
    ASSERT_TRUE(Risposto(43, "00 04", da)) << Esadecimale(DelTavolo(tavolo));
    EXPECT_TRUE(AttendiFinche([&] { return Messaggio(Generale::MessaggiGioco[3]) != nullptr; }));
    ASSERT_TRUE(AttendiCalmo(t));
    EXPECT_EQ(t.Carte().Mani[0].Count(), 9);
    EXPECT_EQ(Numeri(t.Carte().Giochi[0].carte(0)), (std::vector<int32_t>{13, 26, 39}));
    if (frmMsgBox* box = Messaggio(Generale::MessaggiGioco[3]))
        box->close();
    Clic(t, Su(t, Propria(t, 1)));
    EXPECT_EQ(t.Carte().NumSelezionate, 0);

    // The fourth king clicked onto the meld.
    Clic(t, Su(t, Propria(t, 52)));
    da = Ricevuti().size();
    Clic(t, Su(t, t.Carte().Giochi[0].carte(0).Item(1).Immagine()->Index()));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Mossa(28, "00 01 34")); }));
    ASSERT_TRUE(Risposto(48, "00 00 04 2727 0D0D 1A1A 3434 2800 0000", da)) << Esadecimale(DelTavolo(tavolo));
    ASSERT_TRUE(AttendiCalmo(t));
    EXPECT_EQ(Numeri(t.Carte().Giochi[0].carte(0)), (std::vector<int32_t>{13, 26, 39, 52}));
    EXPECT_EQ(t.Carte().Mani[0].Count(), 8);

    // A jack clicked, then the pile: discarded, and the turn passes to seat 1.
    Clic(t, Su(t, Propria(t, 37)));
    da = Ricevuti().size();
    Clic(t, Su(t, t.Carte().PilaScarti.Item(t.Carte().PilaScarti.Count()).Immagine()->Index()));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Mossa(29, "25")); }));
    ASSERT_TRUE(Risposto(49, "00 25", da)) << Esadecimale(DelTavolo(tavolo));
    ASSERT_TRUE(Risposto(53, "01", da)) << Esadecimale(DelTavolo(tavolo));
    ASSERT_TRUE(AttendiCalmo(t));
    EXPECT_EQ(t.Carte().Mani[0].Count(), 7);
    EXPECT_EQ(t.Carte().PilaScarti.Count(), 2);
    EXPECT_EQ(t.Carte().PilaScarti.Item(2).indiceCarta(), 37);
    EXPECT_FALSE(t.Carte().Fase.MioTurno());
    EXPECT_EQ(Propria(t, 37), -1);
}

TEST_F(ManoColMouse, DraggingReordersTheHandAttachesToAMeldAndDiscards)
{
    frmBurraco* finestra = Siedi();
    ASSERT_NE(finestra, nullptr);
    frmBurraco& t = *finestra;
    size_t da = Ricevuti().size();
    const int cima = t.picTavolo()->CartaSotto(t.picTavolo()->Carta(107).RettangoloTwips().center());
    ASSERT_GE(cima, 0);
    Clic(t, Su(t, cima));
    ASSERT_TRUE(Risposto(45, "00 05", da)) << Esadecimale(DelTavolo(tavolo));
    ASSERT_TRUE(AttendiCalmo(t));

    // A card dragged onto another card of the hand takes its place; nothing goes out.
    const size_t inviatiPrima = Taglia(staffetta_.daClient).size();
    const clsCarta* ultima = nullptr;
    for (const clsCarta& carta : t.Carte().Mani[0])
        if (!ultima || carta.Ordinamento > ultima->Ordinamento)
            ultima = &carta;
    ASSERT_NE(ultima, nullptr);
    const int32_t spostata = ultima->indiceCarta();
    const clsCarta* prima = nullptr;
    for (const clsCarta& carta : t.Carte().Mani[0])
        if (carta.Ordinamento == 1)
            prima = &carta;
    ASSERT_NE(prima, nullptr);
    Trascina(t, ultima->Immagine()->Index(), Su(t, prima->Immagine()->Index()));
    ASSERT_TRUE(AttendiCalmo(t));
    for (const clsCarta& carta : t.Carte().Mani[0]) {
        if (carta.indiceCarta() == spostata) {
            EXPECT_EQ(carta.Ordinamento, 1);
        }
    }
    EXPECT_EQ(t.Carte().Mani[0].Count(), 12);
    const std::vector<QByteArray> inviati = Taglia(staffetta_.daClient);
    for (size_t i = inviatiPrima; i < inviati.size(); ++i) {
        const int azione = static_cast<uint8_t>(inviati[i][6]) | static_cast<uint8_t>(inviati[i][7]) << 8;
        EXPECT_TRUE(azione < 25 || azione > 30) << "a move went out: " << inviati[i].toHex(' ').toStdString();
    }

    // The kings laid by clicks, the fourth dragged onto them.
    for (const int32_t re : {13, 26, 39})
        Clic(t, Su(t, Propria(t, re)));
    da = Ricevuti().size();
    Clic(t, Centro(t, t.Carte().AreaGiochi[0]));
    ASSERT_TRUE(Risposto(46, "00 03 2727 0D0D 1A1A 1E00 0000", da)) << Esadecimale(DelTavolo(tavolo));
    ASSERT_TRUE(AttendiCalmo(t));
    da = Ricevuti().size();
    // On its way over the meld, the card's outline follows the pointer and the meld is framed.
    const ImmagineCarta& ultimaDelGioco = t.Carte().imgCarta(t.Carte().Giochi[0].carte(0).Item(3).Immagine()->Index());
    const QPoint basso = t.picTavolo()
                             ->InPixel(QRectF(ultimaDelGioco.Left(), ultimaDelGioco.Top(), ultimaDelGioco.Width(),
                                              ultimaDelGioco.Height()))
                             .center();
    Trascina(t, Propria(t, 52), basso, [&] {
        EXPECT_TRUE(t.picDrag->Visible());
        EXPECT_EQ(t.Carte().GiocoEvidenziato, 0);
        EXPECT_TRUE(t.Carte().CorniceEvidenziaVisibile);
    });
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Mossa(28, "00 01 34")); }));
    ASSERT_TRUE(Risposto(48, "00 00 04 2727 0D0D 1A1A 3434 2800 0000", da)) << Esadecimale(DelTavolo(tavolo));
    ASSERT_TRUE(AttendiCalmo(t));
    EXPECT_EQ(Numeri(t.Carte().Giochi[0].carte(0)), (std::vector<int32_t>{13, 26, 39, 52}));
    EXPECT_FALSE(t.picDrag->Visible());

    // The jack dragged onto the pile.
    da = Ricevuti().size();
    Trascina(t, Propria(t, 37), Su(t, t.Carte().PilaScarti.Item(t.Carte().PilaScarti.Count()).Immagine()->Index()));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Mossa(29, "25")); }));
    ASSERT_TRUE(Risposto(49, "00 25", da)) << Esadecimale(DelTavolo(tavolo));
    ASSERT_TRUE(AttendiCalmo(t));
    EXPECT_EQ(t.Carte().Mani[0].Count(), 7);
    EXPECT_EQ(t.Carte().PilaScarti.Item(t.Carte().PilaScarti.Count()).indiceCarta(), 37);
}

TEST_F(ServerDimostrativo, TheRoomsAreListedWithTheirUsersAndTheirRulesAndTheUserMovesBetweenThem)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    // 96 people in the Hall and the user, 62, 48, 27, 20 and 17 in the other rooms.
    size_t prima = Ricevuti().size();
    Invia(PacListaStanze, {}, Client(1, 85));
    EXPECT_TRUE(AttendiFinche([&] { return Arrivato(ListaStanze("6100 3E00 3000 1B00 1400 1100"), prima); }))
        << Esadecimale(Ricevuti());

    // Each room's rules, asked for with the room in the header: access code, kind, level limit.
    struct Regole
    {
        int16_t stanza;
        const char* info;
    } const regole[] = {
        {1, "00 00000000 00000000"}, {2, "00 00000000 00000000"}, {3, "01 01000000 03000000"},
        {4, "01 02000000 00000000"}, {5, "01 03000000 00000000"}, {6, "01 00000000 00000000"},
    };
    for (const Regole& r : regole) {
        prima = Ricevuti().size();
        Generale::CreaPac(r.stanza, PacInfoStanza, {});
        EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(r.stanza, 86)); })) << r.stanza;
        EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(150, 0, Esa(r.info)), prima); }))
            << r.stanza << "\n"
            << Esadecimale(Ricevuti());
    }

    // The room change answers with the room, its access code and its kind; the user then counts there.
    ASSERT_NO_FATAL_FAILURE(VaiStanza(4, "0400 01 02000000"));
    prima = Ricevuti().size();
    Invia(PacListaStanze, {}, Client(4, 85));
    EXPECT_TRUE(AttendiFinche([&] { return Arrivato(ListaStanze("6000 3E00 3000 1C00 1400 1100"), prima); }))
        << Esadecimale(Ricevuti());
    ASSERT_NO_FATAL_FAILURE(VaiStanza(6, "0600 01 00000000"));
    ASSERT_NO_FATAL_FAILURE(VaiStanza(1, "0100 00 00000000"));
}

TEST_F(ServerDimostrativo, EachRoomListsItsOwnUsersOfEveryKindWithFiguresThatFit)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    const int conteggi[] = {97, 62, 48, 28, 20, 17};
    std::set<QByteArray> visti;
    std::set<int> tipi;
    size_t tutti = 0;
    for (int16_t stanza = 1; stanza <= 6; ++stanza) {
        if (stanza == 4) {
            ASSERT_NO_FATAL_FAILURE(VaiStanza(4, "0400 01 02000000"));
        }
        const QByteArray richiesta = Client(stanza, 43, Esa("02"));
        Generale::CreaPac(stanza, PacListaUtenti, {2});
        ASSERT_TRUE(AttendiFinche([&] { return Inviato(richiesta); })) << stanza;
        std::optional<std::vector<UtenteLetto>> utenti;
        ASSERT_TRUE(AttendiFinche([&] {
            const std::optional<QByteArray> m = RispostaUtenti(richiesta);
            return m && (utenti = LeggiUtenti(*m));
        })) << stanza;
        ASSERT_EQ(utenti->size(), size_t(conteggi[stanza - 1])) << stanza;
        tutti += utenti->size();
        bool io = false;
        for (const UtenteLetto& u : *utenti) {
            SCOPED_TRACE(u.nick.toStdString());
            io = io || u.nick == "Ludovica";
            if (u.nick != "Ludovica") {
                EXPECT_TRUE(visti.insert(u.nick.toLower()).second) << "listed twice";
            }
            tipi.insert(u.tipo);
            EXPECT_LE(u.tipo, 5);
            // Busy, connected and the sex code 0 to 2 only.
            EXPECT_EQ(u.stato & 0xF0, 0);
            EXPECT_LE((u.stato >> 2) & 3, 2);
            EXPECT_LE(u.vittorie, u.partite);
            EXPECT_LE(u.abbandoni, 4);
            EXPECT_LE(u.titolo, 20);
            if (u.tipo == 0) {
                EXPECT_TRUE(u.nick.startsWith("Ospite"));
            }
        }
        // Some who are known: the players of the tables in their rooms, busy, and the staff.
        struct Noto
        {
            int16_t stanza;
            const char* nick;
            uint8_t tipo, stato, partite, abbandoni, titolo, anzianita;
        } const noti[] = {
            {2, "Margherita", 2, 0x07, 120, 2, 7, 3},
            {3, "Tancredi", 5, 0x03, 230, 1, 15, 6},
            {6, "Staff_Paolo", 5, 0x0A, 255, 0, 20, 6},
        };
        for (const Noto& n : noti) {
            if (n.stanza != stanza)
                continue;
            const auto u =
                std::find_if(utenti->begin(), utenti->end(), [&](const UtenteLetto& u) { return u.nick == n.nick; });
            ASSERT_NE(u, utenti->end()) << n.nick;
            EXPECT_EQ(std::vector<int>({u->tipo, u->stato, u->partite, u->abbandoni, u->titolo, u->anzianita}),
                      std::vector<int>({n.tipo, n.stato, n.partite, n.abbandoni, n.titolo, n.anzianita}))
                << n.nick;
        }
        // The user is listed in the room the user is in, and only there: the Hall, then room 4.
        EXPECT_EQ(io, stanza == 1 || stanza == 4) << stanza;
    }
    EXPECT_EQ(tipi, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(tutti, size_t(272));
}

TEST_F(ServerDimostrativo, TheOtherRoomsListTheirTablesAndATablesDetailComesWhenAsked)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    struct Sala
    {
        int16_t stanza;
        const char* cambio;
        const char* lista;
        int32_t tavolo;
        QByteArray dettaglio;
    } const sale[] = {
        {4, "0400 01 02000000", "02000000 02 6D000000 03 04 00 0000 02 6E000000 01 02 00 0000", 109,
         Esa("00") + Campo("Nives") + Esa("02") + Campo("Pasqualina") + Esa("06 0000") + Campo("Oreste") + Esa("0A") +
             Campo("") + Esa("FF 0000") + Esa("5A 04 D507 00 00000000")},
        {5, "0500 01 03000000", "02000000 02 6F000000 02 02 00 0000 02 70000000 01 04 00 0000", 111,
         Esa("00") + Campo("Settimio") + Esa("03") + Campo("") + Esa("FF 0000") + Campo("Fortunato") + Esa("01") +
             Campo("") + Esa("FF 0000") + Esa("3C 02 E105 00 64000000")},
    };
    for (const Sala& sala : sale) {
        ASSERT_NO_FATAL_FAILURE(VaiStanza(sala.stanza, sala.cambio));
        const size_t prima = Ricevuti().size();
        Invia(PacListaTavoli, {}, Client(sala.stanza, 42));
        EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(77, 0, Esa(sala.lista)), prima); }))
            << sala.stanza << "\n"
            << Esadecimale(Ricevuti());
        Invia(PacInfoTavolo, {sala.tavolo}, Client(sala.stanza, 14, L(sala.tavolo)));
        ASSERT_TRUE(AttendiDelTavolo(sala.tavolo, 1)) << sala.tavolo;
        // The detail alone: the lobby's users list stays the room's. The lobby asks for its selected
        // table's detail too, each time the room's tables arrive: every answer is the same.
        for (const QByteArray& arrivato : DelTavolo(sala.tavolo))
            EXPECT_EQ(arrivato, DalServer(23, sala.tavolo, sala.dettaglio)) << Esadecimale(DelTavolo(sala.tavolo));
    }
    // The tournament room plays no ordinary tables.
    ASSERT_NO_FATAL_FAILURE(VaiStanza(6, "0600 01 00000000"));
    const size_t prima = Ricevuti().size();
    Invia(PacListaTavoli, {}, Client(6, 42));
    EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(77, 0, Esa("00000000")), prima); }))
        << Esadecimale(Ricevuti());
}

TEST_F(ServerDimostrativo, TheRegularsOfTheOtherTablesSitWithoutAvatarsAndSomeWithTheirChatOff)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    const int32_t tavolo = 109;
    Invia(PacVaiTavolo, {tavolo}, Client(1, 45, L(tavolo)));
    ASSERT_TRUE(AttendiDelTavolo(tavolo, 1));
    ChiediTavolo(tavolo);
    // Figures (bit 6 of the kind: the chat is on; no bit 7: no avatar), nick, no cards, the seat, no
    // pozzetto, an empty avatar name: Oreste keeps his chat off.
    const QByteArray stato =
        DalServer(57, tavolo,
                  Esa("03") + Esa("23 02 02 42 00 01") + Campo("Nives") + Esa("00 00 00") + Campo("") +
                      Esa("96 0A 03 02 00 04") + Campo("Oreste") + Esa("00 01 00") + Campo("") +
                      Esa("58 06 01 42 00 03") + Campo("Pasqualina") + Esa("00 02 00") + Campo("") + Esa(SenzaMano));
    EXPECT_TRUE(AttendiFinche([&] {
        const std::vector<QByteArray> m = DelTavolo(tavolo);
        return std::find(m.begin(), m.end(), stato) != m.end();
    })) << Esadecimale(DelTavolo(tavolo));
}

class ChatDellaSala : public ServerDimostrativo
{
protected:
    QStringList Opzioni() const override
    {
        return {QStringLiteral("--pausa"), QStringLiteral("60000"),       QStringLiteral("--chat"),
                QStringLiteral("0"),       QStringLiteral("--chat-sala"), QStringLiteral("200")};
    }

    // The senders of the room chat lines, sub-kind 0 with one line each, after the first `da`
    // messages.
    std::vector<QByteArray> Parlanti(size_t da) const
    {
        std::vector<QByteArray> chi;
        const std::vector<QByteArray> m = Ricevuti();
        for (size_t i = da; i < m.size(); ++i)
            if (IdTavolo(m[i]) == 0 && Tipo(m[i]) == Esa("0B00") && m[i].mid(13, 2) == Esa("00 01")) {
                EXPECT_EQ(m[i].count('\0'), 2 + m[i].left(15).count('\0')) << m[i].toHex(' ').toStdString();
                chi.push_back(m[i].mid(15, m[i].indexOf('\0', 15) - 15));
            }
        return chi;
    }

    // The nicks the room's users list gives.
    std::set<QByteArray> UtentiDellaSala(int16_t stanza)
    {
        const QByteArray richiesta = Client(stanza, 43, Esa("02"));
        Generale::CreaPac(stanza, PacListaUtenti, {2});
        std::set<QByteArray> nick;
        EXPECT_TRUE(AttendiFinche([&] {
            if (!Inviato(richiesta))
                return false;
            const std::optional<QByteArray> m = RispostaUtenti(richiesta);
            if (const auto utenti = m ? LeggiUtenti(*m) : std::nullopt) {
                for (const UtenteLetto& u : *utenti)
                    if (u.tipo != 0)
                        nick.insert(u.nick);
                return true;
            }
            return false;
        }));
        return nick;
    }
};

TEST_F(ChatDellaSala, TheRoomsUsersSayALineNowAndThenAndTheUsersOwnLineComesBackToTheRoom)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    const std::set<QByteArray> hall = UtentiDellaSala(1);
    ASSERT_TRUE(AttendiFinche([&] { return Parlanti(0).size() >= 2; })) << Esadecimale(Ricevuti());
    for (const QByteArray& chi : Parlanti(0))
        EXPECT_TRUE(hall.count(chi)) << chi.toStdString() << " is no member in the Hall";

    // Sub-kind 0 and the text; the server sends it back as one line of the room, from the user.
    size_t prima = Ricevuti().size();
    Invia(PacChat, {0, "Buonasera a tutti"}, Client(1, 8, Esa("00") + Campo("Buonasera a tutti")));
    EXPECT_TRUE(AttendiFinche([&] {
        return Arrivato(DalServer(11, 0, Esa("00 01") + Campo("Ludovica") + Campo("Buonasera a tutti")), prima);
    })) << Esadecimale(Ricevuti());

    // In another room its own users speak.
    ASSERT_NO_FATAL_FAILURE(VaiStanza(2, "0200 00 00000000"));
    const std::set<QByteArray> sala = UtentiDellaSala(2);
    prima = Ricevuti().size();
    ASSERT_TRUE(AttendiFinche([&] { return Parlanti(prima).size() >= 2; })) << Esadecimale(Ricevuti());
    for (const QByteArray& chi : Parlanti(prima))
        EXPECT_TRUE(sala.count(chi)) << chi.toStdString() << " is no member in room 2";
}

// The tables of a tables list (77): per table game, Long number, seated, seats, state, Integer info.
std::set<QString> NumeriTavoli(const QByteArray& m)
{
    std::set<QString> numeri;
    const int32_t n = IdTavolo(m.mid(6)); // the Long at 13
    for (int32_t i = 0; i < n && 17 + 10 * (i + 1) <= m.size(); ++i)
        numeri.insert(QString::number(IdTavolo(m.mid(11 + 10 * i)))); // the Long after the game byte
    return numeri;
}

TEST_F(ChatDellaSala, TheLobbyShowsTheHallsUsersAndTablesAndItsChatBothWaysAndADoubleClickedTableOpens)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lblTitolo->text(), DefScritte::Generico::ConnessoAs + QStringLiteral(" Ludovica"));
    EXPECT_GT(PuntiTitolo(*f->picStanza), 20) << "the room title strip is written";

    // The tables list selects its first table and asks for its detail; once it has come, the Hall's
    // users asked for again fill the users grid, one row each.
    ASSERT_TRUE(AttendiFinche([&] {
        for (const QByteArray& m : Ricevuti())
            if (Tipo(m) == Esa("1700"))
                return true;
        return false;
    })) << Esadecimale(Ricevuti());
    const size_t prima = Ricevuti().size();
    Invia(PacListaUtenti, {2}, Client(1, 43, Esa("02")));
    std::optional<std::vector<UtenteLetto>> utenti;
    ASSERT_TRUE(AttendiFinche([&] {
        const std::vector<QByteArray> m = Ricevuti();
        for (size_t i = prima; i < m.size(); ++i)
            if (Tipo(m[i]) == Esa("4E00"))
                utenti = LeggiUtenti(m[i]);
        return utenti && f->Utenti->RigaUtenti - 1 == static_cast<int32_t>(utenti->size());
    })) << Esadecimale(Ricevuti());
    std::set<QString> nelLista, nellaGriglia;
    for (const UtenteLetto& u : *utenti)
        nelLista.insert(QString::fromLatin1(u.nick));
    for (int32_t r = 1; r < f->Utenti->RigaUtenti; ++r)
        nellaGriglia.insert(f->grdUtenti->Modello().TextMatrix(r, GrigliaUtenti::ColNick));
    EXPECT_EQ(nellaGriglia, nelLista);
    EXPECT_GT(nelLista.size(), 50U);

    // The tables grid holds the tables of the Hall's last tables list.
    std::set<QString> tavoliLista;
    ASSERT_TRUE(AttendiFinche([&] {
        for (const QByteArray& m : Ricevuti())
            if (Tipo(m) == Esa("4D00") && IdTavolo(m) == 0)
                tavoliLista = NumeriTavoli(m);
        return !tavoliLista.empty() && f->Tavoli->RigaTavoli - 1 == static_cast<int32_t>(tavoliLista.size());
    })) << Esadecimale(Ricevuti());
    std::set<QString> tavoliGriglia;
    for (int32_t r = 1; r < f->Tavoli->RigaTavoli; ++r)
        tavoliGriglia.insert(f->grdLista->Modello().TextMatrix(r, GrigliaTavoli::ColTavolo));
    EXPECT_EQ(tavoliGriglia, tavoliLista);

    // The Hall's chat grid is the one shown; a line a user of the room says is written there.
    Griglia* chat = f->Chat->GrigliaStanza(1);
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->isVisible());
    ASSERT_TRUE(AttendiFinche([&] { return Parlanti(0).size() >= 1 && f->Chat->RigheChat(1) >= 1; }))
        << Esadecimale(Ricevuti());
    const QByteArray primo = Parlanti(0).front();
    EXPECT_TRUE(chat->Modello().TextMatrix(0, 0).contains(QString::fromLatin1(primo) + QStringLiteral(": ")))
        << chat->Modello().TextMatrix(0, 0).toStdString();

    // The user's own line goes out as typed and is written when the server relays it.
    QTest::keyClicks(f->txtOutChat, QStringLiteral("Buonasera a tutti"));
    QTest::mouseClick(f->cmdInvia, Qt::LeftButton);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 8, Esa("00") + Campo("Buonasera a tutti"))); }));
    EXPECT_TRUE(f->txtOutChat->text().isEmpty());
    EXPECT_TRUE(AttendiFinche([&] {
        for (int32_t r = 0; r < f->Chat->RigheChat(1); ++r)
            if (chat->Modello().TextMatrix(r, 0).endsWith(QStringLiteral(" Ludovica: buonasera a tutti")))
                return true;
        return false;
    }));

    // A double click on a table's row goes to that table, whose window opens to watch it.
    const ModelloGriglia& lista = f->grdLista->Modello();
    const int32_t tavolo = lista.TextMatrix(1, GrigliaTavoli::ColTavolo).toInt();
    ASSERT_GT(tavolo, 0);
    const QPoint riga(lista.ColWidth(0) / 2, lista.RowHeight(0) + lista.RowHeight(1) / 2);
    QTest::mouseClick(f->grdLista->viewport(), Qt::LeftButton, {}, riga);
    QTest::mouseDClick(f->grdLista->viewport(), Qt::LeftButton, {}, riga);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 45, L(tavolo))); }));
    ASSERT_TRUE(AttendiFinche([&] {
        const int slot = Generale::IndiceTavolo(tavolo);
        return slot != Generale::SlotNessuno && Generale::FinestreTavolo[slot] &&
               Generale::FinestreTavolo[slot]->isVisible();
    })) << Esadecimale(DelTavolo(tavolo));
}

TEST_F(ServerDimostrativo, TheFriendAndBlackListsAreKeptAndChangedAsTheServerAnswers)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    auto chiedi = [&](int lista, const QByteArray& atteso) {
        const size_t prima = Ricevuti().size();
        Generale::CreaPac(1, PacRichiediLista, {lista});
        EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(158, 0, atteso), prima); }))
            << lista << "\n"
            << Esadecimale(Ricevuti());
    };
    // The answer to each change: the change confirmed (list, operation, nick as the server spells it)
    // or the generic result for action 90 with its code.
    struct Modifica
    {
        int lista, operazione;
        const char* nick;
        int16_t tipo;
        QByteArray risposta;
        const char* testo; // what the client shows of a refusal
    } const modifiche[] = {
        {0, 0, "margherita", 159, Esa("00 00") + Campo("Margherita"), nullptr},
        // Already a friend.
        {0, 0, "Margherita", -4096, Esa("5A00 03"), "L'utente è già nella lista."},
        // Nobody is called so.
        {0, 0, "Nessunissimo", -4096, Esa("5A00 01"), "L'utente indicato non esiste."},
        {0, 0, "Tancredi", 159, Esa("00 00") + Campo("Tancredi"), nullptr},
        // Onto the black list: off the friends.
        {1, 0, "MARGHERITA", 159, Esa("01 00") + Campo("Margherita"), nullptr},
        {0, 1, "tancredi", 159, Esa("00 01") + Campo("Tancredi"), nullptr},
        {1, 0, "Corrado", 159, Esa("01 00") + Campo("Corrado"), nullptr},
    };
    for (const Modifica& c : modifiche) {
        const size_t prima = Ricevuti().size();
        Generale::CreaPac(1, PacModificaLista, {c.lista, c.operazione, QString::fromLatin1(c.nick)});
        EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(c.tipo, 0, c.risposta), prima); }))
            << c.lista << " " << c.operazione << " " << c.nick << "\n"
            << Esadecimale(Ricevuti());
        if (!c.testo)
            continue;
        const QString testo = QString::fromUtf8(c.testo);
        EXPECT_TRUE(AttendiFinche([&] { return Messaggio(testo) != nullptr; }))
            << TestiMessaggi().join(QLatin1Char('\n')).toStdString();
        if (frmMsgBox* box = Messaggio(testo))
            box->close();
    }
    chiedi(0, Esa("00 00"));
    chiedi(1, Esa("01 02") + Campo("Margherita") + Campo("Corrado"));
    // Clearing the black list.
    size_t prima = Ricevuti().size();
    Generale::CreaPac(1, PacModificaLista, {1, 2, QString()});
    EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(159, 0, Esa("01 02 00")), prima); }));
    chiedi(1, Esa("01 00"));

    // Fifty friends from the Hall, and the fifty-first is refused: the list is full.
    prima = Ricevuti().size();
    Generale::CreaPac(1, PacListaUtenti, {2});
    std::optional<std::vector<UtenteLetto>> utenti;
    ASSERT_TRUE(AttendiFinche([&] {
        const std::vector<QByteArray> m = Ricevuti();
        for (size_t i = prima; i < m.size(); ++i)
            if (Tipo(m[i]) == Esa("4E00") && (utenti = LeggiUtenti(m[i])))
                return true;
        return false;
    }));
    std::vector<QByteArray> nick;
    for (const UtenteLetto& u : *utenti)
        if (u.nick != "Ludovica")
            nick.push_back(u.nick);
    ASSERT_GT(nick.size(), size_t(51));
    for (int i = 0; i < 50; ++i) {
        prima = Ricevuti().size();
        Generale::CreaPac(1, PacModificaLista, {0, 0, QString::fromLatin1(nick[size_t(i)])});
        ASSERT_TRUE(AttendiFinche([&] {
            return Arrivato(DalServer(159, 0, Esa("00 00") + Campo(nick[size_t(i)])), prima);
        })) << i;
    }
    prima = Ricevuti().size();
    Generale::CreaPac(1, PacModificaLista, {0, 0, QString::fromLatin1(nick[50])});
    EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(-4096, 0, Esa("5A00 02")), prima); }))
        << Esadecimale(Ricevuti());
    EXPECT_TRUE(AttendiFinche([&] { return Messaggio(QStringLiteral("La lista è piena")) != nullptr; }))
        << TestiMessaggi().join(QLatin1Char('\n')).toStdString();

    // A user's notice board: two groups of trophies, each a count and its records of year and kind;
    // a made-up user has none.
    struct Bacheca
    {
        const char* nick;
        const char* risposta;
    } const bacheche[] = {
        {"Tancredi", "03 E9070000 01 E8070000 02 E7070000 03  01 E8070000 01"},
        {"Gualtiero", "00 00"},
        {"Nessunissimo", "00 00"},
    };
    for (const Bacheca& b : bacheche) {
        prima = Ricevuti().size();
        Invia(PacRichiediBacheca, {QString::fromLatin1(b.nick)}, Client(1, 91, Campo(b.nick)));
        EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(160, 0, Esa(b.risposta)), prima); }))
            << b.nick << "\n"
            << Esadecimale(Ricevuti());
    }

    // The lists stay with the user: a second link of the same user, straight to the server, finds
    // the fifty friends.
    QTcpSocket altro;
    altro.connectToHost(QHostAddress::LocalHost, portaPeer_);
    ASSERT_TRUE(altro.waitForConnected(5000));
    altro.write(Client(1, 1, Campo("Ludovica") + Campo("segreta") + Campo("macchina") + Esa("00")) +
                Client(1, 89, Esa("00")));
    QByteArray amici = Esa("00 32");
    for (int i = 0; i < 50; ++i)
        amici += Campo(nick[size_t(i)]);
    QByteArray letto;
    EXPECT_TRUE(AttendiFinche([&] {
        letto += altro.readAll();
        for (QByteArray m : Taglia(letto))
            if (m.replace(4, 3, Esa("000000")) == DalServer(158, 0, amici))
                return true;
        return false;
    })) << Esadecimale(Taglia(letto));
    altro.abort();
}

TEST_F(ServerDimostrativo, AUserIsFoundAnywhereAndTheSelectedPlayerShowsWithTheAvatarOfTheServersAddress)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_TRUE(f && f->Cerca);
    std::vector<QPointer<ConfermaFinta>> domande;
    FabbricaConfermeFinte<ConfermaFinta> fabbrica{domande};
    Generale::FabbricaConferme::Registra(&fabbrica);
    auto cerca = [&](const char* nick, int16_t tipo, const char* risposta) {
        const size_t prima = Ricevuti().size();
        f->txtCercaUtente->setText(QString::fromLatin1(nick));
        QTest::mouseClick(f->cmdCerca, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 87, Campo(nick))); })) << nick;
        EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(tipo, 0, Esa(risposta)), prima); }))
            << nick << "\n"
            << Esadecimale(Ricevuti());
    };
    // Margherita sits at table 101 of the friendly room, the staff on duty in the Hall at none.
    cerca("Margherita", 151, "0200 65000000 00");
    ASSERT_TRUE(AttendiFinche([&] { return domande.size() == 1 && domande[0]; }));
    EXPECT_EQ(domande[0]->tipo, 14);
    EXPECT_EQ(domande[0]->valori, (QVariantList{2, 101, 0}));
    cerca("staff_ilaria", 151, "0100 00000000 00");
    ASSERT_TRUE(AttendiFinche([&] { return domande.size() == 2 && domande[1]; }));
    EXPECT_EQ(domande[1]->valori, (QVariantList{1, 0, 0}));
    // Nobody on the server is called so.
    cerca("Nessunissimo", -4096, "5700 01");
    const QString nonConnesso = QStringLiteral("L'utente cercato non è connesso.");
    EXPECT_TRUE(AttendiFinche([&] { return Messaggio(nonConnesso) != nullptr; }))
        << TestiMessaggi().join(QLatin1Char('\n')).toStdString();
    if (frmMsgBox* box = Messaggio(nonConnesso))
        box->close();
    EXPECT_EQ(domande.size(), 2u);

    // In her room, typing the start of her nick selects her; her table and her avatar come.
    // The room change itself asks for the room's users: typing waits for them.
    const size_t primaDelCambio = Ricevuti().size();
    ASSERT_NO_FATAL_FAILURE(VaiStanza(2, "0200 00 00000000"));
    ASSERT_TRUE(AttendiFinche([&] {
        const std::vector<QByteArray> m = Ricevuti();
        for (size_t i = primaDelCambio; i < m.size(); ++i)
            if (Tipo(m[i]) == Esa("4E00"))
                return true;
        return false;
    }));
    Attendi(50);
    const size_t prima = Ricevuti().size();
    f->txtCercaUtente->setText(QStringLiteral("marg"));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 46, Campo("Margherita"))); }));
    EXPECT_TRUE(AttendiFinche([&] {
        return Arrivato(DalServer(80, 0, Esa("01 02 65000000 00") + Campo("margherita")), prima);
    })) << Esadecimale(Ricevuti());
    // The relay has passed the answer on; the client reads it on its next turn.
    EXPECT_TRUE(AttendiFinche([&] {
        return f->picInfoUtente->accessibleName() == QStringLiteral("Informazioni su Margherita");
    })) << f->picInfoUtente->accessibleName().toStdString();
    EXPECT_EQ(f->picDivisore->accessibleName(), QStringLiteral("Privata con Margherita"));
    // The picture covers the window's background at the bar's right end.
    const Superficie& barra = *f->picDivisore;
    const QPoint punto(barra.width() - 34 + 16, 2 + 16);
    EXPECT_TRUE(AttendiFinche([&] {
        return f->Cerca->DownloadAvatar() == nullptr &&
               barra.Immagine().pixelColor(punto) != f->Immagine().pixelColor(barra.pos() + punto);
    }));
    Generale::FabbricaConferme::Registra(nullptr);
    for (const QPointer<ConfermaFinta>& d : domande)
        delete d.data();
}

// The staff's commands: a nick of the staff logs in as staff, and the tools menu's commands reach
// the demonstration server, which takes them.
TEST_F(ServerDimostrativo, AStaffLoginThrowsAUserOffAndTakesTheChatAwayFromTheToolsMenu)
{
    ASSERT_NO_FATAL_FAILURE(AccediComeMembro({.utente = "Staff_Prova", .copione = false}));
    EXPECT_EQ(Generale::TipoUtente, 5);
    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_TRUE(AttendiFinche([f] { return !f->grdUtenti->Modello().TextMatrix(2, 1).isEmpty(); }));
    const ModelloGriglia& g = f->grdUtenti->Modello();
    const QString nick = g.TextMatrix(2, 1);
    ServiziLobby::Attuali().SelezionaUtente(nick, false);

    QStringList domande;
    InputDiSistema::ImpostaConferma([&](const QString& d, const QString&) {
        domande << d;
        return true;
    });
    std::deque<QString> risposte = {nick, QStringLiteral("2")};
    InputDiSistema::ImpostaGestore([&](const QString&, const QString&, const QString&) {
        const QString r = risposte.empty() ? QString() : risposte.front();
        if (!risposte.empty())
            risposte.pop_front();
        return r;
    });
    QMenu* menu = frmMenu::Predefinita().mnuTool;
    EXPECT_TRUE(frmMenu::Predefinita().mnuToolGreatKick->isVisible());
    menu->popup(QPoint(10, 10));
    frmMenu::Predefinita().mnuToolNoChat->trigger();
    menu->close();
    menu->popup(QPoint(10, 10));
    frmMenu::Predefinita().mnuToolGreatKick->trigger();
    menu->close();
    InputDiSistema::ImpostaConferma({});
    InputDiSistema::ImpostaGestore({});
    EXPECT_EQ(domande.size(), 2);

    QByteArray uscita;
    const QByteArray chat = "chat tolta per " + nick.toLatin1() + ", giorni 2";
    const QByteArray espulso = nick.toLatin1() + " espulso dal server";
    EXPECT_TRUE(AttendiFinche([&] {
        uscita += peer_.readAllStandardOutput();
        return uscita.contains(chat) && uscita.contains(espulso);
    })) << uscita.toStdString();
}

// A member seated at a table whose link went gets the table back at the next login: the lobby asks
// for the own tables and goes to each. The private table of the friendly room is entered with its
// creator and password, and a wrong password is refused with the server's text.
TEST_F(ServerDimostrativo, ASeatedMemberGetsTheTableBackAtTheNextLoginAndEntersThePrivateTable)
{
    {
        // A first link of the same member sits at table 101 and goes.
        QTcpSocket prima;
        prima.connectToHost(QHostAddress::LocalHost, portaPeer_);
        ASSERT_TRUE(prima.waitForConnected(5000));
        QByteArray arrivati;
        const auto attendi = [&](const QByteArray& atteso) {
            return AttendiFinche([&] {
                arrivati += prima.readAll();
                return arrivati.contains(atteso);
            });
        };
        prima.write(Wire::Login("Ludovica", "segreta"));
        ASSERT_TRUE(attendi(Esa("4F00")));
        prima.write(Client(1, 45, L(101)));
        prima.write(Client(1, 3, L(101) + Esa("01")));
        ASSERT_TRUE(attendi(Campo("Ludovica") + Esa("01")));
        prima.disconnectFromHost();
        ASSERT_TRUE(AttendiFinche([&] { return prima.state() == QAbstractSocket::UnconnectedState; }));
        Attendi(200);
    }

    Entra();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 46, Campo("Ludovica"))); }));
    EXPECT_TRUE(AttendiFinche([&] {
        return Arrivato(DalServer(80, 0, Esa("01 02") + L(101) + Esa("00") + Campo("")));
    })) << Esadecimale(Ricevuti());
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 45, L(101))); }));
    EXPECT_TRUE(AttendiFinche([] { return Generale::IndiceTavolo(101) < Generale::NumeroSlotTavoli; }, 10000));

    auto* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);
    const auto entra = [&](const QString& password) {
        emit f->cmdVaiPrivato->Click();
        frmCreaPrivato* d = frmCreaPrivato::Caricata();
        ASSERT_NE(d, nullptr);
        d->txtCreatore->setText(QStringLiteral("Quirino"));
        d->txtPassword->setText(password);
        emit d->cmdConferma->Click();
        EXPECT_TRUE(
            AttendiFinche([&] { return Inviato(Client(1, 16, Campo(password.toLatin1()) + Campo("Quirino"))); }));
    };
    entra(QStringLiteral("sbagliata"));
    EXPECT_TRUE(AttendiFinche([] {
        return TestiMessaggi().contains(
            QString::fromUtf8("Il tavolo privato non esiste o la parola d'ordine non è corretta."));
    })) << TestiMessaggi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Generale::IndiceTavolo(113), Generale::SlotNessuno);
    entra(QStringLiteral("segreto"));
    EXPECT_TRUE(AttendiFinche([] { return Generale::IndiceTavolo(113) < Generale::NumeroSlotTavoli; }, 10000));
}

} // namespace

namespace {

// A link of its own to the demonstration server, as another client would open it: what it writes,
// and the messages it has been sent, their clock left out.
class LinkDiretto
{
public:
    bool Apri(quint16 porta)
    {
        socket_.connectToHost(QHostAddress::LocalHost, porta);
        return socket_.waitForConnected(5000);
    }
    void Scrivi(const QByteArray& m) { socket_.write(m); }
    std::vector<QByteArray> Messaggi()
    {
        flusso_ += socket_.readAll();
        std::vector<QByteArray> messaggi = Taglia(flusso_);
        for (QByteArray& m : messaggi)
            m.replace(4, 3, Esa("000000"));
        return messaggi;
    }
    bool Arrivato(const QByteArray& atteso)
    {
        const std::vector<QByteArray> m = Messaggi();
        return std::find(m.begin(), m.end(), atteso) != m.end();
    }
    QTcpSocket& Socket() { return socket_; }

private:
    QTcpSocket socket_;
    QByteArray flusso_;
};

struct Caduta
{
    const char* nome;
    bool saluta;     // the link says goodbye before it closes
    bool manoRidata; // the next login finds the hand as it was
};

class LinkCaduto : public PartitaVeloce, public ::testing::WithParamInterface<Caduta>
{
};

// A member's link closes in the middle of a hand, the user to play. Lost without a word, the
// member's tables wait: the next login on a new link lists the table, and the table asked for
// again gives the seat's cards back with the seat, the hand going on. Closed after a goodbye, the
// tables go as they always did: the seat is kept for the next login, the hand is not.
TEST_P(LinkCaduto, TheNextLoginFindsTheSeatAndOnlyALostLinksHand)
{
    const Caduta& c = GetParam();
    {
        LinkDiretto primo;
        ASSERT_TRUE(primo.Apri(portaPeer_));
        primo.Scrivi(Wire::Login("Ludovica", "segreta"));
        // Two players, one hand, 30 s a move, relax, in room 2; then the table asked for.
        primo.Scrivi(Client(2, 69, Esa("02 0100 1E 02 01 00000000")));
        primo.Scrivi(Client(2, 41, L(Tavolo)));
        ASSERT_TRUE(AttendiFinche([&] { return primo.Arrivato(PrimaMano); }, 10000)) << Esadecimale(primo.Messaggi());
        if (c.saluta)
            primo.Scrivi(Client(2, 7));
        else
            primo.Socket().disconnectFromHost();
        ASSERT_TRUE(AttendiFinche([&] { return primo.Socket().state() == QAbstractSocket::UnconnectedState; }));
    }
    LinkDiretto secondo;
    ASSERT_TRUE(secondo.Apri(portaPeer_));
    secondo.Scrivi(Wire::Login("Ludovica", "segreta"));
    secondo.Scrivi(Client(1, 46, Campo("Ludovica")));
    ASSERT_TRUE(AttendiFinche([&] {
        return secondo.Arrivato(DalServer(80, 0, Esa("01 02") + L(Tavolo) + Esa("00") + Campo("")));
    })) << Esadecimale(secondo.Messaggi());
    secondo.Scrivi(Client(1, 45, L(Tavolo)));
    secondo.Scrivi(Client(1, 41, L(Tavolo)));
    // The table list asked for last is answered after everything the table's request brought.
    secondo.Scrivi(Client(1, 42));
    std::vector<QByteArray> prima;
    ASSERT_TRUE(AttendiFinche([&] {
        prima = secondo.Messaggi();
        return std::count_if(prima.begin(), prima.end(), [](const QByteArray& x) { return Tipo(x) == Esa("4D00"); }) >=
                   2 &&
               Tipo(prima.back()) == Esa("4D00");
    })) << Esadecimale(secondo.Messaggi());
    const QByteArray recupero = DalServer(61, Tavolo, Esa("0B 01 03 1E 33 25 27 0D 02 34 1A 0F 00"));
    EXPECT_EQ(std::count(prima.begin(), prima.end(), recupero), c.manoRidata ? 1 : 0) << Esadecimale(prima);
    // The hand goes on where it was: the user's draw is played.
    secondo.Scrivi(Client(1, 25, L(Tavolo)));
    if (c.manoRidata) {
        EXPECT_TRUE(AttendiFinche([&] {
            const std::vector<QByteArray> m = secondo.Messaggi();
            return std::any_of(m.begin(), m.end(), [](const QByteArray& x) {
                return x.size() == 15 && x.left(14) == DalServer(45, Tavolo, Esa("00 00")).left(14);
            });
        })) << Esadecimale(secondo.Messaggi());
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, LinkCaduto,
                         ::testing::Values(Caduta{"Perso", false, true}, Caduta{"DopoIlSaluto", true, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
