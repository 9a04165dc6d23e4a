// The tournament list of the real lobby window against the scripted server: a member enters the
// tournament room, the list comes in bytes written here from the message tables, and the test looks
// at the rows, their colours and dates, the filters, the header sorting, the enrolment and
// withdrawal requests and the answers to an enrolment; and the friend and black lists' messages,
// which the same handler hands on, still reach the lists.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Liste.h"
#include "common/ServiziComunita.h"
#include "connection/frmMain.h"
#include "lobby/tournaments/ListaTornei.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Errore.h"
#include "platform/Griglia.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/lobby/PasswordTorneo.h"
#include "ui/Superficie.h"
#include "ui/frmInputBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

QByteArray B(int v)
{
    return QByteArray(1, char(v & 0xFF));
}

QByteArray I(int v)
{
    return B(v) + B(v >> 8);
}

QByteArray L(int32_t v)
{
    return I(v & 0xFFFF) + I((v >> 16) & 0xFFFF);
}

struct Voce
{
    int32_t id;
    QByteArray nome;
    int iscritti, massimo;
    QByteArray inizio;
    int stato;
};

// A tournament record: id, entrants, limit, name, enrolment opening and closing, start, next
// phase, phases in a row, current phase, state.
QByteArray Record(const Voce& v)
{
    return L(v.id) + I(v.iscritti) + I(v.massimo) + Campo(v.nome) + Campo("2026-12-20 10:00:00") + Campo("NULL") +
           Campo(v.inizio) + Campo("NULL") + B(2) + B(0) + B(v.stato);
}

QByteArray Lista(const std::vector<Voce>& voci)
{
    QByteArray p = L(int32_t(voci.size()));
    for (const Voce& v : voci)
        p += Record(v);
    return Server(129, p);
}

// One of every state: announced, waiting, running, open, open in the second colours, the same in
// category 2, terminated, terminated in the second colours, open and reserved.
const std::vector<Voce> Tutti = {
    {101, "Annunciato", 0, 32, "2027-01-05 18:30:00", 0}, {102, "Attesa", 8, 8, "NULL", 8},
    {103, "Corso", 10, 16, "27/12/2026 9:05:00", 1},      {104, "Aperto", 3, 16, "2026-12-31 21:00:00", 4},
    {105, "Nero", 12, 16, "2026-12-28 15:00:00", 6},      {106, "Arancio", 2, 24, "domani", 70},
    {107, "Finito", 32, 32, "2026-01-10 10:00:00", 16},   {108, "Finito scuro", 30, 32, "2025-06-01 10:00:00", 18},
    {109, "Riservato", 5, 16, "2027-02-01 20:00:00", 36},
};

const QByteArray RichiestaLista = Client(6, 72, Esa("02"));

class Tornei : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        server.Tollera(Wire::Saluto);
        AccediComeMembro();
        if (HasFatalFailure())
            return;
        f = frmListaUtenti::Istanza();
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f->Tornei, nullptr);
        // The room change to the tournament room, access 1, kind 0.
        const qsizetype prima = server.Ricevuti().size();
        server.Invia(Server(148, Esa("0600 01 00000000")));
        ASSERT_TRUE(AttendiFinche([&] { return server.Ricevuti().indexOf(RichiestaLista, prima) >= 0; }));
        ASSERT_TRUE(AttendiFinche([this] { return f->picSfondoTornei->isVisible(); }));
        server.PrendiRicevuti();
    }

    void TearDown() override
    {
        Generale::TipoUtente = 2;
        AmbienteClient::TearDown();
    }

    ModelloGriglia& G() { return f->grdListaTornei->Modello(); }

    // Sends the list and waits until it is written: the row of `primo` on top.
    void Scrivi(const std::vector<Voce>& voci, const QString& primo)
    {
        server.Invia(Lista(voci));
        ASSERT_TRUE(AttendiFinche([&] { return G().Rows() > 1 && G().TextMatrix(1, 0) == primo; }))
            << G().TextMatrix(1, 0).toStdString();
    }

    QStringList Colonna(int32_t colonna)
    {
        QStringList c;
        for (int32_t r = 1; r < f->RigaTornei; ++r)
            c << G().TextMatrix(r, colonna);
        return c;
    }

    int32_t RigaDi(int32_t id)
    {
        for (int32_t r = 1; r < f->RigaTornei; ++r)
            if (G().TextMatrix(r, 0) == QString::number(id))
                return r;
        return -1;
    }

    void Seleziona(int32_t id)
    {
        const int32_t r = RigaDi(id);
        ASSERT_GT(r, 0);
        G().SetRow(r);
    }

    // A click on the header over column `colonna` of the list.
    void ClickTestata(int32_t colonna)
    {
        int x = 2;
        for (int32_t k = 0; k < colonna; ++k)
            x += G().ColWidth(k);
        QTest::mouseClick(f->grdListaTornei->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    }

    // Whether `atteso` arrives (true) or nothing but the keep-alive does within a while (false).
    bool Arriva(const QByteArray& atteso, int millisecondi = 3000)
    {
        return AttendiFinche([&] { return server.Ricevuti().contains(atteso); }, millisecondi);
    }

    static void Premi(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

    frmListaUtenti* f = nullptr;
};

TEST_F(Tornei, EveryStateHasItsTextKeyAndColourAndTheListComesHighestStateFirst)
{
    ASSERT_NO_FATAL_FAILURE(Scrivi(Tutti, QStringLiteral("105")));
    const struct
    {
        int32_t id;
        QString stato;
        int chiave;
        QColor colore;
    } attesi[] = {
        {105, "Registrazione", 10, QColor(0, 0, 0)},  {106, "Registrazione", 10, QColor(225, 125, 0)},
        {104, "Registrazione", 5, QColor(0, 200, 0)}, {109, "Registrazione", 5, QColor(0, 200, 0)},
        {102, "In attesa", 4, QColor(0, 200, 0)},     {103, "In corso", 3, QColor(0, 200, 0)},
        {101, "Annunciato", 2, QColor(0, 200, 0)},    {108, "Terminato", -5, QColor(120, 0, 0)},
        {107, "Terminato", -10, QColor(200, 0, 0)},
    };
    ASSERT_EQ(f->RigaTornei, 10);
    for (int32_t r = 1; r <= 9; ++r) {
        const auto& a = attesi[r - 1];
        SCOPED_TRACE(a.id);
        EXPECT_EQ(G().TextMatrix(r, 0), QString::number(a.id));
        EXPECT_EQ(G().TextMatrix(r, ListaTornei::ColStato), a.stato);
        EXPECT_EQ(G().TextMatrix(r, ListaTornei::ColChiave), QString::number(a.chiave));
        for (int32_t c = 0; c < 5; ++c)
            EXPECT_EQ(G().CellForeColor(r, c), a.colore) << c;
    }
    EXPECT_EQ(G().TextMatrix(RigaDi(109), ListaTornei::ColRiservato), QStringLiteral("32"));
    EXPECT_EQ(G().TextMatrix(RigaDi(104), ListaTornei::ColRiservato), QStringLiteral("0"));
    EXPECT_EQ(G().TextMatrix(RigaDi(104), ListaTornei::ColIscritti), QStringLiteral("3/16"));
    // Empty rows of 18 pixels up to 30; the first row selected whole, in its own colour.
    EXPECT_EQ(G().Rows(), 30);
    EXPECT_EQ(G().RowHeight(29), 18);
    EXPECT_EQ(G().Row(), 1);
    EXPECT_EQ(G().ColSel(), G().Cols() - 1);
    EXPECT_EQ(G().ForeColorSel, QColor(0, 0, 0));
    EXPECT_TRUE(G().Redraw());
    // The selected tournament's detail is asked for.
    EXPECT_TRUE(Arriva(Client(6, 73, L(105))));
    // Every name is kept for the notices.
    EXPECT_EQ(f->NomiTornei.value(106), QStringLiteral("Arancio"));
}

TEST_F(Tornei, DatesHaveOneFixedFormAndSortByDateAndEntrantsByNumber)
{
    ASSERT_NO_FATAL_FAILURE(Scrivi(Tutti, QStringLiteral("105")));
    const struct
    {
        int32_t id;
        QString inizio;
    } date[] = {
        {101, "05/01/2027 18:30"}, {102, "A iscrizioni complete"}, {103, "27/12/2026 09:05"},
        {106, "domani"},           {107, "10/01/2026 10:00"},      {105, "28/12/2026 15:00"},
    };
    for (const auto& d : date)
        EXPECT_EQ(G().TextMatrix(RigaDi(d.id), ListaTornei::ColInizio), d.inizio) << d.id;
    EXPECT_EQ(G().TextMatrix(RigaDi(101), ListaTornei::ColApertura), QStringLiteral("20/12/2026 10:00"));
    EXPECT_EQ(G().TextMatrix(RigaDi(101), ListaTornei::ColChiusura), QStringLiteral("A iscrizioni complete"));

    // The first click on "Inizio Torneo" sorts the latest start first (a start still unknown after
    // every date, a text that is no date before them), the second the earliest first: by the date,
    // not by its text, which would put 31/12 before 05/01.
    ClickTestata(ListaTornei::ColInizio);
    EXPECT_EQ(Colonna(0), QStringList({"102", "109", "101", "104", "105", "103", "107", "108", "106"}));
    ClickTestata(ListaTornei::ColInizio);
    EXPECT_EQ(Colonna(0), QStringList({"106", "108", "107", "103", "105", "104", "101", "109", "102"}));
    // Entrants by number: 32 and 30 before 12 and 10, not "3/16" before "30/32".
    ClickTestata(ListaTornei::ColIscritti);
    EXPECT_EQ(Colonna(ListaTornei::ColIscritti),
              QStringList({"32/32", "30/32", "12/16", "10/16", "8/8", "5/16", "3/16", "2/24", "0/32"}));
    // The next list keeps the user's order; the header click selected row 1 and asked for it.
    EXPECT_EQ(G().Row(), 1);
    EXPECT_TRUE(Arriva(Client(6, 73, L(107))));
    ASSERT_NO_FATAL_FAILURE(Scrivi(Tutti, QStringLiteral("107")));
    EXPECT_EQ(Colonna(0).mid(0, 3), QStringList({"107", "108", "105"}));
    // The names: first click descending, the next ascending.
    ClickTestata(ListaTornei::ColNome);
    EXPECT_EQ(Colonna(ListaTornei::ColNome).first(), QStringLiteral("Riservato"));
    ClickTestata(ListaTornei::ColNome);
    EXPECT_EQ(Colonna(ListaTornei::ColNome).first(), QStringLiteral("Annunciato"));
}

TEST_F(Tornei, TheFiltersAskAgainAndTakeEffectWithTheNextList)
{
    ASSERT_NO_FATAL_FAILURE(Scrivi(Tutti, QStringLiteral("105")));
    server.PrendiRicevuti();
    // A click on the label ticks its box and asks again; the rows stay until the list comes.
    Premi(f->lblNoTerminati);
    EXPECT_TRUE(f->chkNoTerminati->isChecked());
    EXPECT_TRUE(Arriva(RichiestaLista));
    EXPECT_EQ(f->RigaTornei, 10);
    server.Invia(Lista(Tutti));
    ASSERT_TRUE(AttendiFinche([&] { return f->RigaTornei == 8; }));
    EXPECT_EQ(RigaDi(107), -1);
    EXPECT_EQ(RigaDi(108), -1);

    // Both: only the tournaments whose enrolment is open; the names of the hidden ones are kept.
    server.PrendiRicevuti();
    f->chkMostraTornei->click();
    EXPECT_TRUE(Arriva(RichiestaLista));
    server.Invia(Lista(Tutti));
    ASSERT_TRUE(AttendiFinche([&] { return f->RigaTornei == 5; }));
    EXPECT_TRUE(Arriva(Client(6, 73, L(105))));
    QStringList ids = Colonna(0);
    ids.sort();
    EXPECT_EQ(ids, QStringList({"104", "105", "106", "109"}));
    EXPECT_EQ(f->NomiTornei.value(107), QStringLiteral("Finito"));

    // A list where the filters hide everything shows the "none" row, and nothing acts on it.
    ASSERT_TRUE(AttendiInvii());
    server.PrendiRicevuti();
    server.Invia(Lista({{107, "Finito", 32, 32, "NULL", 16}}));
    ASSERT_TRUE(AttendiFinche([&] { return G().TextMatrix(1, 0) == QStringLiteral("Nessuno"); }));
    EXPECT_EQ(f->RigaTornei, 2);
    EXPECT_EQ(G().TextMatrix(1, ListaTornei::ColNome), QString());
    Premi(f->cmdIscriviti);
    Premi(f->cmdCancellati);
    Attendi(200);
    QByteArray dopo = server.PrendiRicevuti();
    EXPECT_TRUE(dopo.replace(Wire::Saluto, QByteArray()).replace(Client(6, 9999), QByteArray()).isEmpty())
        << dopo.toHex(' ').toStdString();
}

TEST_F(Tornei, ANewListKeepsTheSelectedRowNumberAndTheFirstNameOfEachTournament)
{
    ASSERT_NO_FATAL_FAILURE(Scrivi(Tutti, QStringLiteral("105")));
    G().SetRow(4);
    server.Invia(Lista({{105, "<b>Nuovo</b> nome", 12, 16, "NULL", 6},
                        {104, "Aperto", 3, 16, "NULL", 4},
                        {101, "Annunciato", 0, 32, "NULL", 0},
                        {102, "Attesa", 8, 8, "NULL", 8},
                        {103, "Corso", 10, 16, "NULL", 1}}));
    ASSERT_TRUE(AttendiFinche([&] { return f->RigaTornei == 6; }));
    EXPECT_EQ(G().Row(), 4);
    // The new name shows, as the server wrote it: the markup in it is text, also where it is measured.
    EXPECT_EQ(G().TextMatrix(1, ListaTornei::ColNome), QStringLiteral("<b>Nuovo</b> nome"));
    EXPECT_EQ(f->lblTestTornei->textFormat(), Qt::PlainText);
    EXPECT_EQ(f->NomiTornei.value(105), QStringLiteral("Nero"));
    // Shrunk below the selected row: row 1.
    server.Invia(Lista({{104, "Aperto", 3, 16, "NULL", 4}}));
    ASSERT_TRUE(AttendiFinche([&] { return f->RigaTornei == 2; }));
    EXPECT_EQ(G().Row(), 1);
}

TEST_F(Tornei, EnrolmentAndWithdrawalSendTheSelectedIdAndAReservedOneAsksAMaskedPassword)
{
    ASSERT_NO_FATAL_FAILURE(Scrivi(Tutti, QStringLiteral("105")));
    server.PrendiRicevuti();
    ASSERT_NO_FATAL_FAILURE(Seleziona(104));
    Premi(f->cmdIscriviti);
    EXPECT_TRUE(Arriva(Client(6, 74, L(104) + Campo(""))));
    Premi(f->cmdCancellati);
    EXPECT_TRUE(Arriva(Client(6, 75, L(104))));

    // The reserved one: the password is typed in a box that shows only dots.
    ASSERT_NO_FATAL_FAILURE(Seleziona(109));
    bool nascosto = false;
    QTimer::singleShot(100, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<frmInputBox*>(w); box && box->isVisible()) {
                nascosto = box->txtInput->echoMode() == QLineEdit::Password;
                box->txtInput->setText(QStringLiteral("circolo"));
                QTest::keyClick(box->txtInput, Qt::Key_Return);
            }
    });
    Premi(f->cmdIscriviti);
    EXPECT_TRUE(Arriva(Client(6, 74, L(109) + Campo("circolo"))));
    EXPECT_TRUE(nascosto);

    // A password left empty sends nothing; neither does a guest's enrolment, which is told why,
    // while a guest's withdrawal goes.
    server.PrendiRicevuti();
    const PasswordTorneo vuota(*f, QString());
    Premi(f->cmdIscriviti);
    Generale::TipoUtente = 0;
    ASSERT_NO_FATAL_FAILURE(Seleziona(104));
    Premi(f->cmdIscriviti);
    ASSERT_TRUE(AttendiFinche([&] { return Messaggio(QStringLiteral("non è disponibile per gli ospiti")); }));
    Premi(f->cmdCancellati);
    EXPECT_TRUE(Arriva(Client(6, 75, L(104))));
    EXPECT_FALSE(server.Ricevuti().contains(Client(6, 74, L(109) + Campo(""))));
    EXPECT_FALSE(server.Ricevuti().contains(Client(6, 74, L(104) + Campo(""))));
}

TEST_F(Tornei, TheEnrolmentAnswersAreShownWithTheirTextsAndCode6Once)
{
    ASSERT_NO_FATAL_FAILURE(Scrivi(Tutti, QStringLiteral("105")));
    // The generic result: action, code.
    auto esito = [](int codice) { return Server(int16_t(0xF000), I(74) + B(codice)); };
    const struct
    {
        int32_t selezionato;
        int codice;
        QString testo;
    } casi[] = {
        // Closed because it has not opened yet.
        {101, 2, "Le iscrizioni a questo torneo non sono ancora aperte."},
        {103, 2, "Le iscrizioni a questo torneo sono chiuse."},
        {104, 0, "Iscrizione al torneo effettuata."},
        {104, 3, "Sei già iscritto a questo torneo."},
        {104, 6, "Per iscriverti a questo torneo devi essere associato."},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.codice);
        ASSERT_NO_FATAL_FAILURE(Seleziona(caso.selezionato));
        const qsizetype prima = messaggiAperti.size();
        server.Invia(esito(caso.codice));
        ASSERT_TRUE(AttendiFinche([&] { return messaggiAperti.size() > prima; }));
        Attendi(100);
        const QStringList nuovi = messaggiAperti.mid(prima);
        ASSERT_EQ(nuovi.size(), 1) << nuovi.join(u'|').toStdString();
        EXPECT_TRUE(nuovi[0].contains(caso.testo)) << nuovi[0].toStdString();
    }
}

TEST_F(Tornei, ACutListLeavesThePreviousOneAndAFailingWriteSwitchesRedrawBackOn)
{
    ASSERT_NO_FATAL_FAILURE(Scrivi(Tutti, QStringLiteral("105")));
    const QByteArray intera = Lista(Tutti);
    const QByteArray corta = intera.left(intera.size() - 3);
    EXPECT_THROW(servizi.pacchetti.GestisciPacchetti(int32_t(corta.size()), 129, corta), ErroreVB);
    EXPECT_EQ(f->RigaTornei, 10);
    EXPECT_EQ(G().TextMatrix(1, 0), QStringLiteral("105"));
    EXPECT_TRUE(G().Redraw());

    // A sort kind the grid does not have makes the writing fail half-way: the grid draws again.
    f->TipiOrdineTornei[7] = 9;
    const QByteArray breve = Lista({{104, "Aperto", 3, 16, "NULL", 4}, {105, "Nero", 1, 16, "NULL", 6}});
    EXPECT_THROW(servizi.pacchetti.GestisciPacchetti(int32_t(breve.size()), 129, breve), ErroreVB);
    EXPECT_TRUE(G().Redraw());
    f->TipiOrdineTornei[7] = 2;
}

// Stands in for the profile window, which opens a user's notice board.
class Bacheca : public ServiziComunita
{
public:
    void ApriBacheca(const QByteArray& lista) override { ricevute << lista; }
    QList<QByteArray> ricevute;
};

TEST_F(Tornei, TheListMessagesStillReachTheListsAndTheNoticeBoardTheProfile)
{
    server.Invia(Server(158, Esa("00 02") + Campo("Mario") + Campo("Anna")));
    ASSERT_TRUE(AttendiFinche([] { return Generale::NickAmici.size() == 2; }));
    EXPECT_EQ(Generale::NickAmici, QStringList({"Mario", "Anna"}));
    // A change confirmed by the server: Bruno joins the black list, and the users are asked again.
    server.Invia(Server(159, Esa("01 00") + Campo("Bruno")));
    ASSERT_TRUE(AttendiFinche([] { return Generale::IsNemico(QStringLiteral("Bruno")); }));
    EXPECT_TRUE(Arriva(Client(6, 43, Esa("02"))));

    Bacheca bacheca;
    ServiziComunita::Registra(&bacheca);
    const QByteArray board = Server(160, Esa("01") + Campo("ciao"));
    server.Invia(board);
    const bool arrivata = AttendiFinche([&] { return !bacheca.ricevute.isEmpty(); });
    ServiziComunita::Registra(nullptr);
    ASSERT_TRUE(arrivata);
    EXPECT_EQ(bacheca.ricevute.first(), board);
}

} // namespace
