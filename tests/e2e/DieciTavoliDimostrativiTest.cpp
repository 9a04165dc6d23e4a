// Ten tables at once at the demonstration server, with the real windows: the user opens ten of the
// Hall's listed tables from the lobby's tables grid, sits at one of them and plays a turn there
// while the other nine go on showing their games; an eleventh is refused, both where the lobby asks
// for it and where the server opens it anyway, and once one of the ten is closed the eleventh opens.
// What the client sends is compared with bytes written here from the message tables (the server's
// clock, bytes 4 to 6 of each message, left out).
#include "cards/superficie/SuperficieCarte.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "table/frmBurraco.h"
#include "tests/e2e/ServerDimostrativo.h"
#include "ui/Superficie.h"
#include "ui/frmMsgBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

using enum Generale::AzioneClient;

frmBurraco* FinestraDel(int32_t tavolo)
{
    const uint8_t slot = Generale::IndiceTavolo(tavolo);
    return slot < Generale::NumeroSlotTavoli ? qobject_cast<frmBurraco*>(Generale::FinestreTavolo[slot].data())
                                             : nullptr;
}

int FinestreVisibili()
{
    int quante = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<frmBurraco*>(w); t && t->isVisible())
            ++quante;
    return quante;
}

// The demonstration players move every 400 ms, so that nine watched games go on while the user
// plays at the tenth, whose turn waits for the case's moves however slow the machine; the shuffles
// come from one seed.
class DieciTavoli : public ServerDimostrativo
{
protected:
    QStringList Opzioni() const override
    {
        return {QStringLiteral("--pausa"),         QStringLiteral("400"),
                QStringLiteral("--seme"),          QStringLiteral("35"),
                QStringLiteral("--chat"),          QStringLiteral("0"),
                QStringLiteral("--secondo-turno"), QStringLiteral("60000")};
    }

    void SetUp() override
    {
        Finestre::ImpostaSchermoDiProva({0, 0, 1920, 1080}, {1920, 1080});
        ServerDimostrativo::SetUp();
    }
    void TearDown() override
    {
        ServerDimostrativo::TearDown();
        Finestre::ImpostaSchermoDiProva({}, {});
    }

    // The row of the lobby's tables grid that lists `tavolo`, 0 when none does.
    int32_t Riga(int32_t tavolo) const
    {
        const ModelloGriglia& g = lobbyFinestra->grdLista->Modello();
        for (int32_t r = 1; r < lobbyFinestra->Tavoli->RigaTavoli; ++r)
            if (g.TextMatrix(r, GrigliaTavoli::ColTavolo).toInt() == tavolo)
                return r;
        return 0;
    }

    // A double click on the table's row, scrolled to the top of the grid first.
    void DoppioClic(int32_t tavolo)
    {
        const int32_t r = Riga(tavolo);
        ASSERT_GT(r, 0) << tavolo;
        ModelloGriglia& g = lobbyFinestra->grdLista->Modello();
        g.SetTopRow(r);
        // The grid may keep its last rows in view instead: the row's place is where it is drawn.
        QWidget* vista = lobbyFinestra->grdLista->viewport();
        int y = g.RowHeight(0);
        while (y < vista->height() && lobbyFinestra->grdLista->RigaIn(y) != r)
            ++y;
        ASSERT_LT(y, vista->height()) << tavolo;
        y += g.RowHeight(r) / 2;
        const QPoint punto(g.ColWidth(0) / 2, y);
        QTest::mouseClick(vista, Qt::LeftButton, {}, punto);
        QTest::mouseDClick(vista, Qt::LeftButton, {}, punto);
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    }

    // Opens a listed table from the grid and waits for its window, set up and shown.
    frmBurraco* Apri(int32_t tavolo)
    {
        DoppioClic(tavolo);
        EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 45, L(tavolo))); })) << tavolo;
        frmBurraco* t = nullptr;
        EXPECT_TRUE(AttendiFinche(
            [&] {
                t = FinestraDel(tavolo);
                return t && t->isVisible() && t->Pronto() && !t->Aprendo() && QualcunoSeduto(*t);
            },
            10000))
            << tavolo << "\n"
            << Esadecimale(DelTavolo(tavolo));
        return t;
    }

    // Every table the case opens has someone sitting at it: a name shows once the window has
    // handled the table's state, which may come after the window is up.
    static bool QualcunoSeduto(const frmBurraco& t)
    {
        for (int32_t p = 0; p < 4; ++p)
            if (!t.NomePosto(p).isEmpty())
                return true;
        return false;
    }
    static bool Calmo(const frmBurraco& t)
    {
        return !t.Carte().CarteDisattivate && !t.Carte().MovimentoInCorso() && !t.Carte().flgGruppiInMovimento;
    }
    static QPoint Su(frmBurraco& t, int indice)
    {
        const ImmagineCarta& c = t.Carte().imgCarta(indice);
        return t.picTavolo()->InPixel(QRectF(c.Left(), c.Top(), c.Width(), c.Height())).topLeft() + QPoint(6, 10);
    }
    static void Clic(frmBurraco& t, QPoint punto)
    {
        QTest::mouseClick(t.picTavolo(), Qt::LeftButton, {}, punto);
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    }
    static int Propria(const frmBurraco& t, int32_t numero)
    {
        for (const clsCarta& carta : t.Carte().Mani[0])
            if (carta.indiceCarta() == numero && carta.Immagine())
                return carta.Immagine()->Index();
        return -1;
    }

    // The card of the latest discard (49) of the table after the first `da` messages, 0 if none.
    uint8_t UltimoScarto(int32_t tavolo, size_t da) const
    {
        const std::vector<QByteArray> m = Ricevuti();
        uint8_t carta = 0;
        for (size_t i = da; i < m.size(); ++i)
            if (m[i].size() == 15 && IdTavolo(m[i]) == tavolo && Tipo(m[i]) == Esa("3100"))
                carta = static_cast<uint8_t>(m[i][14]);
        return carta;
    }

    frmListaUtenti* lobbyFinestra = nullptr;
};

// The player's own figures as a seat carries them: games, title, abandonments, kind, level,
// seniority.
const char* const Ludovica = "00 00 00 42 00 00";

TEST_F(DieciTavoli, TenTablesOpenTheUserPlaysAtOneWhileNineGoOnAndAnEleventhOpensOnlyOnceOneCloses)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    lobbyFinestra = frmListaUtenti::Istanza();
    ASSERT_NE(lobbyFinestra, nullptr);
    // The Hall lists the twelve tables of the rooms.
    ASSERT_TRUE(AttendiFinche([&] { return lobbyFinestra->Tavoli->RigaTavoli - 1 == 12; }, 10000))
        << Esadecimale(Ricevuti());

    // Table 101 first: Margherita sits at seat 0 and the others come one a second; the user takes
    // the last seat, which the arriving players fill last.
    const int32_t gioco = 101;
    frmBurraco* mio = Apri(gioco);
    ASSERT_NE(mio, nullptr);
    EXPECT_EQ(mio->NomePosto(0), QStringLiteral("Margherita"));
    EXPECT_FALSE(mio->IsGiocatore());
    QTest::mouseClick(mio->fraPosto[3], Qt::LeftButton);
    // Seat 3, no password.
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 3, L(gioco) + Esa("03 00000000"))); }))
        << Esadecimale(DelTavolo(gioco));
    const QByteArray seduta = DalServer(3, gioco, Campo("Ludovica") + Esa("03 00000000") + Esa(Ludovica) + Campo(""));
    ASSERT_TRUE(AttendiFinche([&] { return Arrivato(seduta); })) << Esadecimale(DelTavolo(gioco));

    // Nine more, each watched: ten table windows.
    const std::array<int32_t, 9> guardati = {102, 103, 104, 105, 106, 107, 108, 109, 110};
    for (const int32_t tavolo : guardati) {
        frmBurraco* t = Apri(tavolo);
        ASSERT_NE(t, nullptr) << tavolo;
        EXPECT_FALSE(t->IsGiocatore()) << tavolo;
    }
    EXPECT_EQ(Generale::NumeroTavoliAperti, 10);
    EXPECT_EQ(FinestreVisibili(), 10);

    // The hand at table 101 is dealt to the user, eleven cards; the three before the user take
    // their turns, then it is the user's.
    ASSERT_TRUE(AttendiFinche(
        [&] {
            return mio->IsGiocatore() && mio->Carte().Mani[0].Count() == 11 && mio->Carte().Fase.MioTurno() &&
                   Calmo(*mio);
        },
        30000))
        << Esadecimale(DelTavolo(gioco));
    ASSERT_TRUE(AttendiFinche([&] {
        for (const QByteArray& m : DelTavolo(gioco))
            if (Tipo(m) == Esa("3800") && m.size() == 13 + 13 && m.back() == 0)
                return true;
        return false;
    })) << "the deal: the first discard, eleven cards, seat 0 to play first\n"
        << Esadecimale(DelTavolo(gioco));

    // A click on the top of the stock draws; the server says which card to seat 3.
    size_t da = Ricevuti().size();
    const int cima = mio->picTavolo()->CartaSotto(mio->picTavolo()->Carta(107).RettangoloTwips().center());
    ASSERT_GE(cima, 0);
    Clic(*mio, Su(*mio, cima));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 25, L(gioco))); }));
    QByteArray pescata;
    ASSERT_TRUE(AttendiFinche([&] {
        const std::vector<QByteArray> m = Ricevuti();
        for (size_t i = da; i < m.size(); ++i)
            if (IdTavolo(m[i]) == gioco && Tipo(m[i]) == Esa("2D00"))
                pescata = m[i];
        return !pescata.isEmpty();
    })) << Esadecimale(DelTavolo(gioco));
    ASSERT_EQ(pescata.size(), 15) << pescata.toHex(' ').toStdString();
    EXPECT_EQ(pescata.left(14), DalServer(45, gioco, Esa("03 00")).left(14));
    const uint8_t carta = static_cast<uint8_t>(pescata[14]);
    ASSERT_TRUE(AttendiFinche([&] { return Calmo(*mio) && mio->Carte().Mani[0].Count() == 12; }, 10000));
    EXPECT_TRUE(mio->Carte().Fase.HaPescato());

    // The card drawn clicked, then the pile: it is discarded, the server replays it, the turn goes on.
    Clic(*mio, Su(*mio, Propria(*mio, carta)));
    da = Ricevuti().size();
    Clic(*mio, Su(*mio, mio->Carte().PilaScarti.Item(mio->Carte().PilaScarti.Count()).Immagine()->Index()));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 29, L(gioco) + QByteArray(1, char(carta)))); }));
    EXPECT_TRUE(AttendiFinche([&] {
        return Arrivato(DalServer(49, gioco, Esa("03") + QByteArray(1, char(carta))), da);
    })) << Esadecimale(DelTavolo(gioco));
    EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(53, gioco, Esa("00")), da); }))
        << Esadecimale(DelTavolo(gioco));
    ASSERT_TRUE(AttendiFinche([&] { return Calmo(*mio) && mio->Carte().Mani[0].Count() == 11; }, 10000));
    EXPECT_FALSE(mio->Carte().Fase.MioTurno());

    // Meanwhile each of the nine others has its game going: a discard has come since, and the
    // window's pile shows the latest one on top.
    std::map<int32_t, bool> vive;
    EXPECT_TRUE(AttendiFinche(
        [&] {
            for (const int32_t tavolo : guardati) {
                if (vive[tavolo])
                    continue;
                const frmBurraco* t = FinestraDel(tavolo);
                const uint8_t ultimo = UltimoScarto(tavolo, da);
                vive[tavolo] = t && t->isVisible() && ultimo != 0 && Calmo(*t) && t->Carte().PilaScarti.Count() > 0 &&
                               t->Carte().PilaScarti.Item(t->Carte().PilaScarti.Count()).indiceCarta() == ultimo;
            }
            return std::all_of(guardati.begin(), guardati.end(), [&](int32_t tavolo) { return vive[tavolo]; });
        },
        30000));
    for (const int32_t tavolo : guardati)
        EXPECT_TRUE(vive[tavolo]) << tavolo << "\n" << Esadecimale(DelTavolo(tavolo));

    // An eleventh asked from the lobby's grid: the lobby's own message, and no go-to goes out.
    const int32_t undicesimo = 111;
    const QString dieciDallaLobby = QStringLiteral("Non puoi tenere aperti più di 10 tavoli contemporaneamente.");
    DoppioClic(undicesimo);
    ASSERT_TRUE(AttendiFinche([&] { return Messaggio(dieciDallaLobby) != nullptr; }))
        << TestiMessaggi().join('\n').toStdString();
    EXPECT_FALSE(Inviato(Client(1, 45, L(undicesimo))));
    Messaggio(dieciDallaLobby)->close();

    // The server opens it all the same (a go-to sent as the login's recovery of the own tables
    // sends it, with no count of the open windows): the table's message says so, no window comes
    // and nothing is asked of the table; a watcher has no seat to give back.
    const QString dieciDalTavolo = QStringLiteral("Hai già dieci tavoli aperti: chiudine uno per aprirne un altro.");
    da = Ricevuti().size();
    Invia(PacVaiTavolo, {undicesimo}, Client(1, 45, L(undicesimo)));
    // Game 2, 60 s a move, 2 players, 1505 points, rated, 100 at stake.
    ASSERT_TRUE(AttendiFinche([&] {
        return Arrivato(DalServer(58, undicesimo, Esa("02 3C 02 E105 00 64000000")), da);
    })) << Esadecimale(Ricevuti());
    ASSERT_TRUE(AttendiFinche([&] { return Messaggio(dieciDalTavolo) != nullptr; }))
        << TestiMessaggi().join('\n').toStdString();
    EXPECT_EQ(FinestraDel(undicesimo), nullptr);
    EXPECT_EQ(Generale::NumeroTavoliAperti, 10);
    EXPECT_EQ(FinestreVisibili(), 10);
    // The one go-to, and neither the table's state asked for nor a leave; the grid's click asked
    // for the table's detail only, as a selected row does.
    std::vector<QByteArray> delTavolo;
    for (const QByteArray& m : Taglia(staffetta_.daClient))
        if (m.size() >= 12 && m.mid(8, 4) == L(undicesimo))
            delTavolo.push_back(m);
    EXPECT_EQ(delTavolo, (std::vector<QByteArray>{Client(1, 14, L(undicesimo)), Client(1, 45, L(undicesimo))}))
        << Esadecimale(delTavolo);
    Messaggio(dieciDalTavolo)->close();

    // One watched table closed with its leave button: the server closes it, its slot is free.
    const int32_t chiuso = 110;
    frmBurraco* daChiudere = FinestraDel(chiuso);
    ASSERT_NE(daChiudere, nullptr);
    da = Ricevuti().size();
    QTest::mouseClick(daChiudere->cmdEsci, Qt::LeftButton);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 6, L(chiuso))); }));
    EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(88, chiuso), da); })) << Esadecimale(DelTavolo(chiuso));
    ASSERT_TRUE(AttendiFinche([&] { return FinestraDel(chiuso) == nullptr && Generale::NumeroTavoliAperti == 9; }));

    // Now the eleventh opens from the grid, the tenth window.
    frmBurraco* nuovo = Apri(undicesimo);
    ASSERT_NE(nuovo, nullptr);
    EXPECT_EQ(Generale::NumeroTavoliAperti, 10);
    EXPECT_EQ(FinestreVisibili(), 10);
    EXPECT_EQ(nuovo->NomePosto(0), QStringLiteral("Settimio"));
    // The game at table 101 goes on meanwhile.
    EXPECT_TRUE(mio->isVisible() && mio->IsGiocatore());
}

} // namespace
