// The friend and black lists against the scripted server: a member logged in to the Hall asks
// for changes with the users grid's commands and the list window, and the lists follow what the
// server confirms. Every message is written here by hand from the message tables.
#include "lobby/community/ListeAmici.h"

#include "common/Generale.h"
#include "common/Generale_Liste.h"
#include "common/ServiziLobby.h"
#include "connection/frmMain.h"
#include "lobby/community/frmListe.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Errore.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/frmMsgBox.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace {

// The change request: list, operation, nick.
QByteArray Modifica(uint8_t lista, uint8_t operazione, const QByteArray& nick)
{
    return Client(1, 90, QByteArray(1, char(lista)) + QByteArray(1, char(operazione)) + Campo(nick));
}

// The server's confirmed change, in the same order.
QByteArray Modificata(uint8_t lista, uint8_t operazione, const QByteArray& nick)
{
    return Server(159, QByteArray(1, char(lista)) + QByteArray(1, char(operazione)) + Campo(nick));
}

// The users of the Hall asked again; the lobby names its game, 2.
const QByteArray AggiornaUtenti = Client(1, 43, Esa("02"));

class Liste : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        server.Tollera(Wire::Saluto);
        AccediComeMembro();
        ElenchiLobby::Registra(&elenchi);
    }

    // The server's whole list, and waits until it has been read.
    void Elenco(uint8_t lista, const QList<QByteArray>& nicks)
    {
        QByteArray payload = QByteArray(1, char(lista)) + QByteArray(1, char(nicks.size()));
        for (const QByteArray& nick : nicks)
            payload += Campo(nick);
        server.Invia(Server(158, payload));
        const QStringList& lista_ = lista == 0 ? Generale::NickAmici : Generale::NickNemici;
        ASSERT_TRUE(AttendiFinche([&] { return lista_.size() == nicks.size(); }));
    }

    void Copione()
    {
        ASSERT_TRUE(AttendiCopione());
        EXPECT_EQ(server.Discrepanze(), QStringList());
    }

    frmListe& Finestra()
    {
        ServiziLobby::Attuali().MostraListe();
        frmListe* finestra = servizi.liste.Finestra();
        EXPECT_NE(finestra, nullptr);
        return *finestra;
    }

    static QStringList Righe(frmListe& finestra)
    {
        QStringList righe;
        const ModelloGriglia& m = finestra.grdLista->Modello();
        for (int32_t r = 0; r < m.Rows(); ++r)
            righe << m.TextMatrix(r, 0);
        return righe;
    }

    // Nothing but the keep-alive hello has come from the client, for a while, after its first
    // `prima` bytes.
    void NienteDopo(qsizetype prima, int millisecondi)
    {
        Attendi(millisecondi);
        QByteArray dopo = server.Ricevuti().mid(prima);
        EXPECT_TRUE(dopo.replace(Wire::Saluto, QByteArray()).isEmpty()) << dopo.toHex(' ').toStdString();
    }

    static void Premi(QWidget* pulsante) { QTest::mouseClick(pulsante, Qt::LeftButton, {}, QPoint(10, 10)); }

    QString selezionato;
    // The program's lists with `selezionato` as the user of the users grid's current row.
    struct RigaScelta final : ElenchiFinestraLobby
    {
        explicit RigaScelta(const QString& nick) : nick_(nick) {}
        QString UtenteDellaRiga() override { return nick_; }
        const QString& nick_;
    } elenchi{selezionato};
};

TEST_F(Liste, TheServersWholeListsAreTakenAsTheyComeAndAnswerWithoutRegardToCase)
{
    Elenco(0, {"Mario", "luigi", "Anna"});
    Elenco(1, {"Bruno"});
    EXPECT_EQ(Generale::NickAmici, QStringList({"Mario", "luigi", "Anna"}));
    EXPECT_TRUE(Generale::IsAmico(QStringLiteral("MARIO")));
    EXPECT_TRUE(Generale::IsAmico(QStringLiteral("Luigi")));
    EXPECT_FALSE(Generale::IsAmico(QStringLiteral("Bruno")));
    // The dispatcher's chat filter and the table window ask through the lobby.
    EXPECT_TRUE(ServiziLobby::Attuali().IsNemico(QStringLiteral("bRUNO")));
    EXPECT_FALSE(ServiziLobby::Attuali().IsNemico(QStringLiteral("Mario")));
    EXPECT_EQ(ServiziLobby::Attuali().NumeroAmici(), 3);

    // A list that is neither friends nor black list changes nothing; an empty one empties.
    server.Invia(Server(158, Esa("02 01") + Campo("Zeno")));
    Elenco(0, {});
    EXPECT_EQ(Generale::NickNemici, QStringList({"Bruno"}));
    EXPECT_FALSE(Generale::IsAmico(QStringLiteral("Mario")));
}

TEST_F(Liste, AListShorterThanItsCountOrAChangeWithoutItsNickIsRefusedWhole)
{
    Elenco(0, {"Mario"});
    const struct
    {
        const char* nome;
        int16_t tipo;
        QByteArray payload;
    } casi[] = {
        {"three announced, two sent", 158, Esa("00 03") + Campo("Anna") + Campo("Bruno")},
        {"last nick without its end", 158, Esa("00 02") + Campo("Anna") + "Bru"},
        {"add without a nick", 159, Esa("00 00")},
        {"remove with a cut nick", 159, Esa("00 01") + "Mar"},
    };
    const qsizetype prima = server.Ricevuti().size();
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const QByteArray messaggio = Server(caso.tipo, caso.payload);
        try {
            servizi.liste.GestisciPacchetti(int32_t(messaggio.size()), caso.tipo, messaggio);
            ADD_FAILURE() << "read past its end";
        } catch (const ErroreVB& errore) {
            EXPECT_EQ(errore.Numero, 9);
            EXPECT_TRUE(errore.Sorgente.endsWith(QLatin1String("_GestisciPacchetti"))) << errore.Sorgente.toStdString();
        }
        EXPECT_EQ(Generale::NickAmici, QStringList({"Mario"}));
        NienteDopo(prima, 50);
    }
}

TEST_F(Liste, TheMenuCommandsAskTheServerAndItsConfirmationRefreshesTheUsers)
{
    selezionato = QStringLiteral("Piero");
    server.Aspetta(Modifica(0, 0, "Piero"), Modificata(0, 0, "Piero"));
    server.Aspetta(AggiornaUtenti);
    ServiziLobby::Attuali().AddAmico();
    Copione();
    EXPECT_EQ(Generale::NickAmici, QStringList({"Piero"}));

    // The black list takes the friend away from the friend list.
    selezionato = QStringLiteral("PIERO");
    server.Aspetta(Modifica(1, 0, "PIERO"), Modificata(1, 0, "Piero"));
    server.Aspetta(AggiornaUtenti);
    ServiziLobby::Attuali().AddNemico();
    Copione();
    EXPECT_EQ(Generale::NickAmici, QStringList());
    EXPECT_EQ(Generale::NickNemici, QStringList({"Piero"}));

    server.Aspetta(Modifica(1, 1, "PIERO"), Modificata(1, 1, "PIERO"));
    server.Aspetta(AggiornaUtenti);
    ServiziLobby::Attuali().RemoveNemico();
    Copione();
    EXPECT_EQ(Generale::NickNemici, QStringList());

    // Removing from an empty list asks nothing; a nick the list lacks still refreshes the users.
    ServiziLobby::Attuali().RemoveNemico();
    ServiziLobby::Attuali().RemoveAmico();
    server.Invia(Modificata(0, 1, "Nessuno"));
    server.Aspetta(AggiornaUtenti);
    Copione();
}

TEST_F(Liste, TheSameAddConfirmedTwiceListsTheNickOnceAndOneRemovalTakesItOut)
{
    Elenco(0, {"Mario"});
    server.Aspetta(AggiornaUtenti);
    server.Aspetta(AggiornaUtenti);
    server.Invia(Modificata(0, 0, "Anna") + Modificata(0, 0, "anna"));
    Copione();
    EXPECT_EQ(Generale::NickAmici, QStringList({"Mario", "Anna"}));

    server.Aspetta(AggiornaUtenti);
    server.Invia(Modificata(0, 1, "ANNA"));
    Copione();
    EXPECT_EQ(Generale::NickAmici, QStringList({"Mario"}));
}

TEST_F(Liste, NeitherTheOwnNickNorAnEmptyOneNorAFiftyFirstFriendIsAskedFor)
{
    QList<QByteArray> quarantanove;
    for (int i = 1; i <= 49; ++i)
        quarantanove << "Amico" + QByteArray::number(i);
    Elenco(0, quarantanove);

    for (const QString& nessuno : {QStringLiteral("ludoVICA"), QString()}) {
        selezionato = nessuno;
        ServiziLobby::Attuali().AddAmico();
        ServiziLobby::Attuali().AddNemico();
    }
    // With 49 the request goes: had anything gone before it, the server would see it first.
    selezionato = QStringLiteral("Piero");
    server.Aspetta(Modifica(0, 0, "Piero"), Modificata(0, 0, "Piero"));
    server.Aspetta(AggiornaUtenti);
    ServiziLobby::Attuali().AddAmico();
    Copione();
    ASSERT_EQ(Generale::NumeroAmici(), 50);
    EXPECT_EQ(TestiMessaggi(), QStringList());

    // With 50 the user is told and nothing goes; the black list has no such limit.
    selezionato = QStringLiteral("Quinto");
    ServiziLobby::Attuali().AddAmico();
    ASSERT_TRUE(AttendiFinche([] { return !TestiMessaggi().isEmpty(); }));
    EXPECT_EQ(TestiMessaggi(), QStringList({"Hai raggiunto il numero massimo di 50 amici nella tua lista."}));
    server.Aspetta(Modifica(1, 0, "Quinto"));
    ServiziLobby::Attuali().AddNemico();
    Copione();
    EXPECT_EQ(Generale::NumeroAmici(), 50);
}

TEST_F(Liste, AClearEmptiesTheListAndSaysSo)
{
    const struct
    {
        uint8_t lista;
        const char* avviso;
    } casi[] = {{0, "Lista amici azzerata"}, {1, "Lista nera azzerata"}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.avviso);
        Elenco(0, {"Mario", "Anna"});
        Elenco(1, {"Bruno"});
        server.Aspetta(AggiornaUtenti);
        server.Invia(Modificata(caso.lista, 2, ""));
        Copione();
        ASSERT_TRUE(AttendiFinche([] { return !TestiMessaggi().isEmpty(); }));
        EXPECT_EQ(TestiMessaggi(), QStringList({QString::fromLatin1(caso.avviso)}));
        EXPECT_EQ(Generale::NumeroAmici(), caso.lista == 0 ? 0 : 2);
        EXPECT_EQ(Generale::NumeroNemici(), caso.lista == 1 ? 0 : 1);
        Messaggio(QString::fromLatin1(caso.avviso))->close();
        ASSERT_TRUE(AttendiFinche([] { return TestiMessaggi().isEmpty(); }));
    }
}

TEST_F(Liste, TheListWindowShowsEachListOverAtLeastTwentyRows)
{
    Elenco(0, {"Mario", "<b>Anna</b>"});
    Elenco(1, {"Bruno"});
    frmListe& finestra = Finestra();
    EXPECT_TRUE(finestra.isVisible());
    EXPECT_EQ(finestra.size(), QSize(440, 343));
    EXPECT_EQ(finestra.grdLista->geometry(), QRect(2, 40, 300, 300));
    for (auto [pulsante, alto] : {std::pair{finestra.cmdAmici, 100},
                                  {finestra.cmdNemici, 140},
                                  {finestra.cmdRimuovi, 220},
                                  {finestra.cmdChiudi, 300}})
        EXPECT_EQ(pulsante->geometry(), QRect(321, alto, 100, 30)) << pulsante->objectName().toStdString();

    QStringList amici = {"Lista amici", "Mario", "<b>Anna</b>"};
    while (amici.size() < 21)
        amici << QString();
    EXPECT_EQ(Righe(finestra), amici);
    EXPECT_EQ(finestra.grdLista->Modello().Row(), 1);

    Premi(finestra.cmdNemici);
    QStringList nera = {"Lista nera", "Bruno"};
    while (nera.size() < 21)
        nera << QString();
    EXPECT_EQ(Righe(finestra), nera);

    // A long list is not cut.
    QList<QByteArray> trenta;
    for (int i = 1; i <= 30; ++i)
        trenta << "N" + QByteArray::number(i);
    Elenco(1, trenta);
    finestra.CaricaListe();
    EXPECT_EQ(Righe(finestra).size(), 31);
    EXPECT_EQ(Righe(finestra).last(), QStringLiteral("N30"));

    // One window: asking again brings the same one forward.
    EXPECT_EQ(&Finestra(), &finestra);
    Premi(finestra.cmdChiudi);
    EXPECT_TRUE(AttendiFinche([this] { return servizi.liste.Finestra() == nullptr; }));
}

TEST_F(Liste, ARemovalFromTheListWindowReloadsItOnceTheServerConfirms)
{
    Elenco(0, {"Mario"});
    Elenco(1, {"Bruno", "Anna"});
    frmListe& finestra = Finestra();
    Premi(finestra.cmdNemici);

    // An empty row removes nothing and leaves nothing waiting.
    finestra.grdLista->Modello().SetRow(5);
    Premi(finestra.cmdRimuovi);
    EXPECT_FALSE(Generale::flgAttesaListe);

    finestra.grdLista->Modello().SetRow(2);
    server.Aspetta(Modifica(1, 1, "Anna"), Modificata(1, 1, "Anna"));
    Premi(finestra.cmdRimuovi);
    EXPECT_TRUE(Generale::flgAttesaListe);
    Copione();
    const qsizetype prima = server.Ricevuti().size();
    ASSERT_TRUE(AttendiFinche([&] { return Righe(finestra).at(2).isEmpty(); }));
    EXPECT_EQ(Righe(finestra).mid(0, 2), QStringList({"Lista nera", "Bruno"}));
    EXPECT_FALSE(Generale::flgAttesaListe);
    // The window took the answer: the users are not asked for.
    NienteDopo(prima, 300);
}

TEST_F(Liste, ARefusedRemovalLeavesTheListsAndWaitsNoMore)
{
    Elenco(0, {"Mario"});
    frmListe& finestra = Finestra();
    finestra.grdLista->Modello().SetRow(1);
    server.Aspetta(Modifica(0, 1, "Mario"), Server(-4096, Esa("5A00 03")));
    Premi(finestra.cmdRimuovi);
    Copione();
    ASSERT_TRUE(AttendiFinche([] { return !Generale::flgAttesaListe; }));
    EXPECT_EQ(Generale::NickAmici, QStringList({"Mario"}));
    ASSERT_TRUE(AttendiFinche([] { return !TestiMessaggi().isEmpty(); }));

    // The next change the server confirms refreshes the users grid, as any other.
    server.Aspetta(AggiornaUtenti);
    server.Invia(Modificata(0, 0, "Anna"));
    Copione();
    EXPECT_EQ(Generale::NickAmici, QStringList({"Mario", "Anna"}));
}

TEST_F(Liste, ATouristsFriendGoesAtOnceAndNothingElseChanges)
{
    Elenco(0, {"Mario", "Anna"});
    Elenco(1, {"Bruno"});
    Generale::TipoUtente = 1;
    // Each command refreshes the users at once, since no answer will come; nothing else is sent.
    server.Aspetta(AggiornaUtenti);
    server.Aspetta(AggiornaUtenti);
    server.Aspetta(AggiornaUtenti);
    selezionato = QStringLiteral("mario");
    ServiziLobby::Attuali().RemoveAmico();
    EXPECT_EQ(Generale::NickAmici, QStringList({"Anna"}));
    selezionato = QStringLiteral("Bruno");
    ServiziLobby::Attuali().RemoveNemico();
    ServiziLobby::Attuali().AddAmico();
    Copione();
    EXPECT_EQ(Generale::NickNemici, QStringList({"Bruno"}));

    const qsizetype prima = server.Ricevuti().size();
    frmListe& finestra = Finestra();
    finestra.grdLista->Modello().SetRow(1);
    Premi(finestra.cmdRimuovi);
    EXPECT_FALSE(Generale::flgAttesaListe);
    EXPECT_EQ(Generale::NickAmici, QStringList());
    EXPECT_EQ(Righe(finestra).at(1), QString());
    NienteDopo(prima, 300);
}

} // namespace

namespace {

void Mouse(QWidget* su, QEvent::Type tipo, QPoint punto, Qt::MouseButtons premuti)
{
    QMouseEvent evento(tipo, punto, su->mapToGlobal(punto), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                       premuti, Qt::NoModifier);
    QCoreApplication::sendEvent(su, &evento);
}

TEST_F(Liste, TheListWindowOpensInTheMiddleOfTheWorkAreaAndMovesByItsBand)
{
    // A work area that does not start at the screen's corner.
    Finestre::ImpostaSchermoDiProva(QRect(100, 60, 1000, 700), QSize(1280, 800));
    frmListe& finestra = Finestra();
    Finestre::ImpostaSchermoDiProva(QRect(), QSize());
    EXPECT_EQ(finestra.frameGeometry().center(), QRect(100, 60, 1000, 700).center());

    const QPoint prima = finestra.pos();
    Mouse(finestra.imgSposta, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    Mouse(finestra.imgSposta, QEvent::MouseMove, QPoint(30, 25), Qt::LeftButton);
    EXPECT_EQ(finestra.pos(), prima + QPoint(20, 15));
    Mouse(finestra.imgSposta, QEvent::MouseButtonRelease, QPoint(30, 25), Qt::NoButton);
    // Released, the mouse moves the window no more.
    Mouse(finestra.imgSposta, QEvent::MouseMove, QPoint(90, 25), Qt::NoButton);
    EXPECT_EQ(finestra.pos(), prima + QPoint(20, 15));
}

TEST_F(Liste, ALogOutForgetsBothListsAndClosesTheListWindow)
{
    Elenco(0, {"Mario"});
    Elenco(1, {"Bruno"});
    Finestra();
    Principale().GestioneLogOut();
    EXPECT_EQ(Generale::NumeroAmici(), 0);
    EXPECT_EQ(Generale::NumeroNemici(), 0);
    EXPECT_FALSE(Generale::IsNemico(QStringLiteral("Bruno")));
    EXPECT_TRUE(AttendiFinche([this] { return servizi.liste.Finestra() == nullptr; }));
}

// The Hall's users as the server lists them: a user is a nick and seven bytes, kind, state, games,
// wins, abandonments, title and seniority; all of them here are connected and free.
QByteArray Utenti(const QList<std::pair<QByteArray, uint8_t>>& utenti)
{
    QByteArray payload = QByteArray(1, char(utenti.size())) + Esa("000000");
    for (const auto& [nick, tipo] : utenti)
        payload += Campo(nick) + QByteArray(1, char(tipo)) + Esa("02 00 00 00 00 00");
    return Server(78, payload);
}

// The tables of a user asked for, as selecting the user in the grid does.
QByteArray TavoliDi(const QByteArray& nick)
{
    return Client(1, 46, Campo(nick));
}

// The lists' commands from the menu of the real users grid: the user the menu was opened on.
class ListeNellaSala : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        AccediInQuiete();
        if (HasFatalFailure())
            return;
        f = frmListaUtenti::Istanza();
        ASSERT_NE(f, nullptr);
        // The first row is chosen and its user's tables asked for.
        server.Aspetta(TavoliDi("Mara"));
        server.Invia(Utenti({{"Mara", 5}, {"Bob", 2}, {"Ludovica", 2}, {"Piero", 2}, {"Rita", 1}, {"Zoe", 0}}));
        Copione();
    }

    void Copione()
    {
        ASSERT_TRUE(AttendiCopione());
        EXPECT_EQ(server.Discrepanze(), QStringList());
    }

    int32_t RigaDi(const QString& nick) const
    {
        const ModelloGriglia& g = f->grdUtenti->Modello();
        for (int32_t r = 1; r < f->Utenti->RigaUtenti; ++r)
            if (g.TextMatrix(r, GrigliaUtenti::ColNick) == nick)
                return r;
        return 0;
    }

    // The middle of the nick's cell on view.
    QPoint Cella(const QString& nick) const
    {
        const ModelloGriglia& g = f->grdUtenti->Modello();
        const int32_t riga = RigaDi(nick);
        int y = g.RowHeight(0);
        for (int32_t r = std::max(g.TopRow(), 1); r < riga; ++r)
            y += g.RowHeight(r);
        return {g.ColWidth(0) + g.ColWidth(GrigliaUtenti::ColNick) / 2, y + g.RowHeight(riga) / 2};
    }

    // A right click on the nick, and the item of the menu it opens picked as the mouse would.
    void DalMenu(const QString& nick, const QString& voce)
    {
        ASSERT_GT(RigaDi(nick), 0) << nick.toStdString();
        QTimer scelta;
        QObject::connect(&scelta, &QTimer::timeout, &scelta, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                if (a->objectName() == voce && a->isVisible()) {
                    scelta.stop();
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
                    return;
                }
        });
        scelta.start(20);
        QTest::mouseClick(f->grdUtenti->viewport(), Qt::RightButton, Qt::NoModifier, Cella(nick));
        EXPECT_FALSE(scelta.isActive()) << voce.toStdString() << " was not in the menu";
    }

    frmListaUtenti* f = nullptr;
};

// The change the server confirms has the room's users asked for again; the user the command was
// given on is chosen again in the list that comes back, wherever it puts them, though the user
// chosen with the left button before was someone else.
TEST_F(ListeNellaSala, TheUserACommandWasGivenOnIsChosenAgainInTheUsersThatComeBack)
{
    server.Aspetta(TavoliDi("Bob"));
    QTest::mouseClick(f->grdUtenti->viewport(), Qt::LeftButton, Qt::NoModifier, Cella(QStringLiteral("Bob")));
    Copione();
    ASSERT_EQ(f->Utenti->UtenteSelezionato, QStringLiteral("Bob"));

    const struct
    {
        const char* voce;
        const char* nick;
        uint8_t lista;
        // The users the server lists afterwards: a friend rises among the organisers, and someone
        // who comes in moves the rest down.
        QList<std::pair<QByteArray, uint8_t>> dopo;
    } casi[] = {
        {"mnuToolAmico", "Piero", 0, {{"Mara", 5}, {"Bob", 2}, {"Ludovica", 2}, {"Piero", 2}, {"Rita", 1}, {"Zoe", 0}}},
        {"mnuToolNemico",
         "Rita",
         1,
         {{"Mara", 5}, {"Anna", 2}, {"Bob", 2}, {"Ludovica", 2}, {"Piero", 2}, {"Rita", 1}, {"Zoe", 0}}},
        {"mnuToolNoAmico",
         "Piero",
         0,
         {{"Mara", 5}, {"Anna", 2}, {"Bob", 2}, {"Carla", 2}, {"Ludovica", 2}, {"Piero", 2}, {"Zoe", 0}}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.voce);
        const QString nick = QString::fromLatin1(caso.nick);
        const uint8_t operazione = QByteArray(caso.voce).contains("No") ? 1 : 0;
        const int32_t prima = RigaDi(nick);
        server.Aspetta(Modifica(caso.lista, operazione, caso.nick), Modificata(caso.lista, operazione, caso.nick));
        server.Aspetta(AggiornaUtenti, Utenti(caso.dopo));
        server.Aspetta(TavoliDi(caso.nick));
        DalMenu(nick, QString::fromLatin1(caso.voce));
        Copione();
        const int32_t riga = RigaDi(nick);
        EXPECT_NE(riga, prima);
        EXPECT_EQ(f->grdUtenti->Modello().Row(), riga);
        EXPECT_EQ(f->Utenti->UtenteSelezionato, nick);
    }
}

} // namespace
