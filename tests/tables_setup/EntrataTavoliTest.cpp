// Joining tables from the real lobby of a member logged in to the Hall, against the scripted
// server: a double click on a row of the tables grid and the go-to-table button ask for the table
// or bring its open window forward, and with ten tables open refuse any other join with the
// message; the own tables listed after a login are asked for again, the recovery taking only the
// answer to its own request and giving up without one, also after a reconnection whose lost link
// left requests unanswered. Every message is written here by hand
// from the message tables.
#include "tables_setup/EntrataTavoli.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Avatar.h"
#include "common/Generale_Tavoli.h"
#include "common/ServiziLobby.h"
#include "connection/frmInizializza.h"
#include "connection/frmMain.h"
#include "lobby/lists/DettaglioTavolo.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Griglia.h"
#include "tables_setup/frmCreaPrivato.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/ServerHttpLocale.h"
#include "ui/frmMsgBox.h"

#include <QFile>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

QByteArray L(int32_t valore)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>(static_cast<uint32_t>(valore) >> (8 * i) & 0xFF));
    return b;
}

QByteArray VaiTavolo(int32_t tavolo)
{
    return Client(1, 45, L(tavolo));
}

QByteArray InfoTavolo(int32_t tavolo, int stanza = 1)
{
    return Client(stanza, 14, L(tavolo));
}

QByteArray TavoliDi(const QByteArray& nick, int stanza = 1)
{
    return Client(stanza, 46, Campo(nick));
}

// A user's tables: count, then game, table id and private flag of each, then the avatar name.
struct Elencato
{
    int32_t id;
    uint8_t privato = 0;
};
QByteArray TavoliUtente(const std::vector<Elencato>& tavoli, const QByteArray& avatar = "")
{
    QByteArray p(1, char(tavoli.size()));
    for (const Elencato& t : tavoli)
        p += Esa("02") + L(t.id) + QByteArray(1, char(t.privato));
    return Server(80, p + Campo(avatar));
}

// A tables list: count, then game, id, seated, seats, state, information.
QByteArray ListaTavoli(const std::vector<int32_t>& ids)
{
    QByteArray p = L(int32_t(ids.size()));
    for (const int32_t id : ids)
        p += Esa("02") + L(id) + Esa("01 04 00 0000");
    return Server(77, p);
}

class Entrata : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        AccediComeMembro({.quiete = true});
        if (HasFatalFailure())
            return;
        f = frmListaUtenti::Istanza();
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f->Entrata, nullptr);
        // The login's own request for the user's tables is answered with none.
        server.Invia(TavoliUtente({}));
        ASSERT_TRUE(AttendiFinche([] { return !Generale::flgRecuperoTavoli; }));
        server.Invia(ListaTavoli({71, 72, 73}));
        ASSERT_TRUE(AttendiFinche([this] { return f->grdLista->Modello().Rows() > 3; }));
        // The list selects its first table and asks for its information, which waits in the send
        // queue behind whatever is still in flight: a slow machine sends it later.
        ASSERT_TRUE(AttendiFinche([this] { return server.Ricevuti().contains(InfoTavolo(71)); }, 5000))
            << server.Ricevuti().toHex(' ').toStdString();
        Attendi(50);
        server.PrendiRicevuti();
    }

    void TearDown() override
    {
        finestre.clear();
        Generale::AzzeraTavoli();
        frmCreaPrivato::Scarica();
        AmbienteClient::TearDown();
    }

    // Tables with windows of their own in the first `quanti` slots, from table id `primo` on.
    void ApriTavoli(int quanti, int32_t primo = 900)
    {
        for (int i = 0; i < quanti; ++i) {
            finestre.push_back(std::make_unique<QWidget>());
            Generale::FinestreTavolo[i] = finestre.back().get();
            Generale::IDTavoli[i] = primo + i;
            Generale::StatoTavoli[i] = 0;
        }
        Generale::NumeroTavoliAperti = Generale::TrovaSlotLibero();
    }

    // The row of the tables grid that holds the table, made current; 0 for the header.
    void Seleziona(int32_t tavolo)
    {
        ModelloGriglia& g = f->grdLista->Modello();
        int riga = 0;
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, GrigliaTavoli::ColTavolo) == QString::number(tavolo))
                riga = r;
        g.SetRow(riga);
    }

    QStringList Messaggi() const { return TestiMessaggi(); }

    // A press and release of the left button on the nick of the users grid's first row.
    void ScegliUtente(const QString& nick)
    {
        ModelloGriglia& m = f->grdUtenti->Modello();
        if (m.Rows() < 3)
            m.SetRows(3);
        m.SetTextMatrix(1, GrigliaUtenti::ColNick, nick);
        int x = 2 + m.ColWidth(0) + m.ColWidth(1) / 2;
        int y = 2 + m.RowHeight(0) + m.RowHeight(1) / 2;
        QTest::mouseClick(f->grdUtenti->viewport(), Qt::LeftButton, {}, QPoint(x, y));
    }

    // The link closes; the reconnection's hello is answered and its automatic login accepted, and
    // the login has asked for the own tables again.
    void Riconnetti()
    {
        const int clienti = server.Clienti() + 1;
        server.Chiudi();
        ASSERT_TRUE(AttendiFinche([this, clienti] { return server.Clienti() == clienti; }));
        server.Aspetta(Wire::Saluto, Wire::RispostaSalutoAttuale());
        server.Aspetta(Wire::Login("Ludovica", "segreta"), Wire::LoginAccettato(1, 2));
        ASSERT_TRUE(AttendiCopione());
        ASSERT_TRUE(AttendiFinche([] { return Generale::flgLoggato && !Generale::flgRiconnessione; }));
        ASSERT_TRUE(AttendiFinche([this] { return server.Ricevuti().contains(TavoliDi("Ludovica")); }));
        ASSERT_EQ(frmListaUtenti::Istanza(), f);
    }

    frmListaUtenti* f = nullptr;
    std::vector<std::unique_ptr<QWidget>> finestre;
};

TEST_F(Entrata, ADoubleClickOrTheButtonAsksForTheTableAndPutsTheLoadingTextOnTheStartUpWindow)
{
    ApriTavoli(9);
    Seleziona(72);
    emit f->grdLista->DblClick();
    EXPECT_EQ(Inviato().toHex(' '), VaiTavolo(72).toHex(' '));
    EXPECT_EQ(frmInizializza::Istanza().lblTesto->text(), QStringLiteral("Caricamento del tavolo in corso..."));
    EXPECT_FALSE(frmInizializza::Istanza().isVisible());

    // The button joins the table the panel shows.
    f->Tavoli->TavoloSelezionato = 73;
    emit f->cmdVaiTavolo->Click();
    EXPECT_EQ(Inviato().toHex(' '), VaiTavolo(73).toHex(' '));

    // The header row, and the button with no table shown, send nothing.
    frmInizializza::Istanza().lblTesto->clear();
    Seleziona(0);
    emit f->grdLista->DblClick();
    f->Tavoli->TavoloSelezionato = 0;
    emit f->cmdVaiTavolo->Click();
    EXPECT_EQ(Inviato(), QByteArray());
    EXPECT_EQ(frmInizializza::Istanza().lblTesto->text(), QStringLiteral("Caricamento del tavolo in corso..."));
    EXPECT_TRUE(Messaggi().isEmpty());
}

TEST_F(Entrata, WithTenTablesOpenOnlyAnOpenTableComesForwardAndEveryOtherJoinIsRefused)
{
    const QString dieci = DefScritte::frmSelBurraco::NoTavoliMax + QStringLiteral(" 10 ") +
                          DefScritte::frmSelBurraco::TavContemporaneamente + QStringLiteral(".");
    const QString dieciPrivati = DefScritte::frmSelBurraco::NoPrivatiGia + QStringLiteral(" 10 ") +
                                 DefScritte::frmSelBurraco::TavApertiContemporanei;
    ASSERT_EQ(dieci, QString::fromUtf8("Non puoi tenere aperti più di 10 tavoli contemporaneamente."));
    struct Caso
    {
        const char* nome;
        int aperti;
        int32_t tavolo; // the row double clicked, or the table the panel shows
        bool pulsante;  // the go-to-table button instead of the double click
        bool privato;   // the private-table button
        int32_t avanti; // the table whose window comes forward, 0 for none
        QString messaggio;
    } const casi[] = {
        {"ten open, its own row", 10, 71, false, false, 71, {}},
        {"ten open, another row", 10, 72, false, false, 0, dieci},
        {"ten open, the header", 10, 0, false, false, 0, dieci},
        {"ten open, the button on an open table", 10, 73, true, false, 73, {}},
        {"ten open, the button on another table", 10, 72, true, false, 0, dieci},
        {"ten open, the private table", 10, 0, false, true, 0, dieciPrivati},
        {"nine open, its own row", 9, 71, false, false, 71, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Tables 71 and 73 have windows, minimised and maximised.
        ApriTavoli(c.aperti);
        Generale::IDTavoli[0] = 71;
        Generale::IDTavoli[1] = 73;
        finestre[0]->showMinimized();
        finestre[1]->showMaximized();
        if (c.privato) {
            emit f->cmdVaiPrivato->Click();
        } else if (c.pulsante) {
            f->Tavoli->TavoloSelezionato = c.tavolo;
            emit f->cmdVaiTavolo->Click();
        } else {
            Seleziona(c.tavolo);
            emit f->grdLista->DblClick();
        }
        EXPECT_EQ(Inviato(), QByteArray());
        EXPECT_EQ(Messaggi(), c.messaggio.isEmpty() ? QStringList() : QStringList{c.messaggio});
        const int slot = c.avanti == 71 ? 0 : c.avanti == 73 ? 1 : -1;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(finestre[size_t(i)]->windowState() == Qt::WindowNoState, i == slot) << i;
        EXPECT_EQ(frmCreaPrivato::Caricata(), nullptr);
        for (frmMsgBox* box = Messaggio({}); box; box = Messaggio({}))
            delete box;
        Generale::AzzeraTavoli();
        finestre.clear();
    }
}

TEST_F(Entrata, TheRecoveryTakesOnlyTheAnswerToItsOwnRequestAndRejoinsEveryOwnTable)
{
    // A user chosen in the users grid: that user's tables are asked for first.
    ScegliUtente("anna");
    EXPECT_EQ(Inviato().toHex(' '), TavoliDi("anna").toHex(' '));

    lobby.RecuperaTavoli();
    EXPECT_EQ(Inviato().toHex(' '), TavoliDi("Ludovica").toHex(' '));
    EXPECT_TRUE(Generale::flgRecuperoTavoli);

    // anna's answer comes first: it fills the panel and is not rejoined.
    server.Invia(TavoliUtente({{72}}));
    EXPECT_EQ(Inviato().toHex(' '), InfoTavolo(72).toHex(' '));
    EXPECT_EQ(f->Tavoli->TavoloSelezionato, 72);
    EXPECT_TRUE(Generale::flgRecuperoTavoli);

    // The own answer: every table, the private one too, and no detail.
    server.Invia(TavoliUtente({{81}, {82, 1}, {83}}));
    EXPECT_EQ(Inviato().toHex(' '), (VaiTavolo(81) + VaiTavolo(82) + VaiTavolo(83)).toHex(' '));
    EXPECT_FALSE(Generale::flgRecuperoTavoli);
    EXPECT_EQ(f->Tavoli->TavoloSelezionato, 72);
}

// Outside the Hall, the tables of a user chosen in the users grid are named after that user on the
// information panel and its go-to button, each is asked for in turn, and the user's avatar is
// fetched for the bar.
TEST_F(Entrata, AChosenUsersTablesAreNamedAfterThemAndTheirAvatarIsFetched)
{
    ServerHttpLocale http;
    ASSERT_TRUE(http.Avvia());
    const QString base = DefScritte::UrlScaricamenti;
    DefScritte::UrlScaricamenti = http.Indirizzo(QStringLiteral("/avatar/"));
    QFile::remove(Generale::CartellaAvatar() + QStringLiteral("anna.jpg"));
    Generale::StanzaCorrente = 2;
    ScegliUtente("anna");
    EXPECT_EQ(Inviato().toHex(' '), TavoliDi("anna", 2).toHex(' '));

    server.Invia(TavoliUtente({{72}, {73}}, "anna"));
    EXPECT_EQ(Inviato().toHex(' '), (InfoTavolo(72, 2) + InfoTavolo(73, 2)).toHex(' '));
    EXPECT_EQ(f->picInfoTavolo->accessibleName(), QString::fromUtf8("anna è al tavolo N° 73"));
    EXPECT_EQ(f->cmdVaiTavolo->accessibleName(), QStringLiteral("Vai al tavolo di anna"));
    EXPECT_EQ(f->Tavoli->TavoloSelezionato, 73);
    EXPECT_TRUE(AttendiFinche([&] { return http.Richieste().contains(QStringLiteral("/avatar/anna.jpg")); }))
        << http.Richieste().join(u' ').toStdString();
    DefScritte::UrlScaricamenti = base;
}

TEST_F(Entrata, TheRecoveryKeepsToTheFreeSlotsAndSkipsTheTablesStillOpen)
{
    ApriTavoli(8);
    Generale::IDTavoli[0] = 81;
    lobby.RecuperaTavoli();
    EXPECT_EQ(Inviato().toHex(' '), TavoliDi("Ludovica").toHex(' '));
    server.Invia(TavoliUtente({{81}, {82}, {83}, {84}}));
    EXPECT_EQ(Inviato().toHex(' '), (VaiTavolo(82) + VaiTavolo(83)).toHex(' '));
    EXPECT_EQ(Messaggi(), QStringList{EntrataTavoli::TestoDieciTavoli()});
}

TEST_F(Entrata, ARecoveryWithoutAnswerGivesUpSoTheUsersGridAsksAgain)
{
    f->Dettaglio->AttesaRecupero = 200;
    lobby.RecuperaTavoli();
    EXPECT_EQ(Inviato(50).toHex(' '), TavoliDi("Ludovica").toHex(' '));
    EXPECT_TRUE(Generale::flgRecuperoTavoli);
    ASSERT_TRUE(AttendiFinche([] { return !Generale::flgRecuperoTavoli; }, 2000));

    ScegliUtente("anna");
    EXPECT_EQ(Inviato().toHex(' '), TavoliDi("anna").toHex(' '));
    // The late answer is anna's: shown, not rejoined.
    server.Invia(TavoliUtente({{71}}));
    EXPECT_EQ(Inviato().toHex(' '), InfoTavolo(71).toHex(' '));
}

TEST_F(Entrata, AfterAReconnectionTheOwnTablesAreRejoinedWhateverTheLostLinkLeftUnanswered)
{
    struct Caso
    {
        const char* nome;
        bool utenteScelto;    // a user's tables asked for just before the link went
        bool recuperoScaduto; // a reconnection whose own request got no answer before this one
    } const casi[] = {
        {"a users grid request the link took away", true, false},
        {"a recovery that timed out", false, true},
        {"both", true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.utenteScelto) {
            ScegliUtente("anna");
            EXPECT_EQ(Inviato().toHex(' '), TavoliDi("anna").toHex(' '));
        }
        if (c.recuperoScaduto) {
            f->Dettaglio->AttesaRecupero = 150;
            Riconnetti();
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(AttendiFinche([] { return !Generale::flgRecuperoTavoli; }, 2000));
            f->Dettaglio->AttesaRecupero = DettaglioTavolo::AttesaRecuperoPredefinita;
        }
        // A reconnection closer than ten seconds to the last one gives up.
        Attendi(frmMain::Tempo(10000) + 100);
        Riconnetti();
        ASSERT_FALSE(HasFatalFailure());
        Inviato();
        const QString pannello = f->picInfoTavolo->accessibleName();

        server.Invia(TavoliUtente({{81}, {82, 1}}));
        EXPECT_EQ(Inviato().toHex(' '), (VaiTavolo(81) + VaiTavolo(82)).toHex(' '));
        EXPECT_FALSE(Generale::flgRecuperoTavoli);
        EXPECT_EQ(f->picInfoTavolo->accessibleName(), pannello);
        Attendi(frmMain::Tempo(10000) + 100);
    }
}

TEST_F(Entrata, AGuestLoginAsksForNoTables)
{
    Generale::TipoUtente = 0;
    lobby.RecuperaTavoli();
    EXPECT_EQ(Inviato(), QByteArray());
    EXPECT_FALSE(Generale::flgRecuperoTavoli);
    Generale::TipoUtente = 2;
}

} // namespace
