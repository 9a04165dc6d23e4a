// The private messages on the loaded lobby, from a logged-in member talking to the scripted server:
// what goes out to the user chosen in the users grid and its echo in the private pane, the notices
// that keep what was typed, the messages of others and the server's copy of the user's own, the
// buzz sent and received with its notice line and sound, the sound options, and the lobby brought
// forward with the sender of a message chosen. Every message is written here by hand from the
// message tables.
#include "lobby/chat/MessaggiPrivati.h"

#include "common/Generale.h"
#include "common/Generale_Liste.h"
#include "common/ServiziLobby.h"
#include "connection/frmMain.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Griglia.h"
#include "platform/Suoni.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/lobby/UtentiSenzaMenu.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace {

const QColor Verde(0, 105, 50);
const QColor Blu(0, 50, 155);
const QColor Nero(0, 0, 0);

// A private message as the client sends it from the Hall: sub-kind 1, one recipient, the text.
QByteArray Privato(const QByteArray& a, const QByteArray& testo)
{
    return Client(1, 8, Esa("01 01") + Campo(a) + Campo(testo));
}

// A private message as the server hands it on: sub-kind 1, the sender, the text.
QByteArray Ricevuto(const QByteArray& da, const QByteArray& testo)
{
    return Server(11, Esa("01") + Campo(da) + Campo(testo));
}

const QByteArray Trillo = "Hai ricevuto un trillo da ";

class MessaggiPrivatiTest : public AmbienteClient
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
        ASSERT_NE(f->Privati, nullptr);
        f->Privati->Ora = [] { return QTime(21, 5, 9); };

        // The Hall's users: staff, a moderator, members (the own user among them), a tourist and a
        // guest. The first row is chosen, and its user's tables asked for.
        server.Invia(Server(78, Esa("08000000") + Campo("Mara") + Esa("05 02 00 00 00 00 00") + Campo("Ivo") +
                                    Esa("04 02 00 00 00 00 00") + Campo("Bob") + Esa("02 02 00 00 00 00 00") +
                                    Campo("Ludovica") + Esa("02 02 00 00 00 00 00") + Campo("Ludovica7") +
                                    Esa("02 02 00 00 00 00 00") + Campo("Ludo") + Esa("02 02 00 00 00 00 00") +
                                    Campo("Rita") + Esa("01 02 00 00 00 00 00") + Campo("Zoe") +
                                    Esa("00 02 00 00 00 00 00")));
        server.Aspetta(Client(1, 46, Campo("Mara")));
        ASSERT_TRUE(AttendiCopione());
        Suoni::Ferma();
    }

    MessaggiPrivati& Privati() { return *f->Privati; }
    ModelloGriglia& Pannello() { return f->txtMessaggio->Modello(); }
    QString Riga(int32_t r) { return Pannello().TextMatrix(r, 0); }
    QColor Colore(int32_t r) { return Pannello().CellForeColor(r, 0).value_or(QColor()); }

    // The users grid's current row becomes the user's.
    void Scegli(const QString& nick)
    {
        ModelloGriglia& utenti = f->grdUtenti->Modello();
        for (int32_t r = 1; r < utenti.Rows(); ++r)
            if (utenti.TextMatrix(r, GrigliaUtenti::ColNick) == nick) {
                utenti.SetRow(r);
                return;
            }
        ADD_FAILURE() << nick.toStdString() << " is not in the users grid";
    }

    // A row of the users grid past the users: no one to write to.
    void NessunoScelto() { f->grdUtenti->Modello().SetRow(f->Utenti->RigaUtenti + 1); }

    void Premi() { QTest::mouseClick(f->cmdInviaPrivato, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }

    // The lines a server message adds to the pane: a line from Bob follows it, so that a message
    // that shows nothing is known to have been read too.
    QStringList Mostrati(const QByteArray& messaggio)
    {
        const int32_t prima = Privati().RigheMessaggi();
        server.Invia(messaggio + Ricevuto("Bob", "segnale"));
        EXPECT_TRUE(AttendiFinche([&] {
            const int32_t n = Privati().RigheMessaggi();
            return n > prima && Riga(n - 1) == QStringLiteral("21:05:09 Bob: segnale");
        }));
        QStringList righe;
        for (int32_t r = prima; r < Privati().RigheMessaggi() - 1; ++r)
            righe << Riga(r);
        return righe;
    }

    frmListaUtenti* f = nullptr;
};

TEST_F(MessaggiPrivatiTest, UnMessaggioVaAllUtenteSceltoEdEScrittoInNeroComeEco)
{
    struct Caso
    {
        const char* nome;
        QString scritta;
        QByteArray filo;
        QString eco;
    };
    const Caso casi[] = {
        {"come scritto, maiuscole e spazi compresi", QStringLiteral(" Ciao Bob, GIOCHI? "), " Ciao Bob, GIOCHI? ",
         QStringLiteral("21:05:09 Ludovica@Bob:  Ciao Bob, GIOCHI? ")},
        {"tab, a capo e NUL tolti", QStringLiteral("uno\tdue\r\ntre") + QChar(0) + QStringLiteral("quattro"),
         "unoduetrequattro", QStringLiteral("21:05:09 Ludovica@Bob: unoduetrequattro")},
        // The euro is its own byte; a character without one goes as "?"; at most 255 go.
        {"un byte a carattere, al massimo 255", QString::fromUtf8("€☺") + QString(300, QLatin1Char('a')),
         Esa("80 3F") + QByteArray(253, 'a'),
         QStringLiteral("21:05:09 Ludovica@Bob: ") + QString::fromUtf8("€☺") + QString(253, QLatin1Char('a'))},
    };
    Scegli(QStringLiteral("Bob"));
    int32_t riga = 0;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        server.Aspetta(Privato("Bob", caso.filo));
        f->txtOut->setText(caso.scritta);
        Premi();
        ASSERT_TRUE(AttendiCopione());
        EXPECT_TRUE(f->txtOut->text().isEmpty());
        ASSERT_EQ(Privati().RigheMessaggi(), riga + 1);
        EXPECT_EQ(Riga(riga), caso.eco);
        EXPECT_EQ(Colore(riga), Nero);
        ++riga;
    }
    // Enter in the line sends as the button does.
    server.Aspetta(Privato("Bob", "con invio"));
    f->txtOut->setText(QStringLiteral("con invio"));
    QTest::keyClick(f->txtOut, Qt::Key_Return);
    ASSERT_TRUE(AttendiCopione());
    EXPECT_EQ(Riga(riga), QStringLiteral("21:05:09 Ludovica@Bob: con invio"));
    // The own echo never rings.
    EXPECT_EQ(Suoni::Corrente(), QString());
    EXPECT_FALSE(server.ArrivaQualcosa(100));
}

TEST_F(MessaggiPrivatiTest, QuandoNonSiPuoMandareLoDiceETieneQuelloCheEStatoScritto)
{
    const QString Seleziona = QStringLiteral("Seleziona nella lista l'utente a cui vuoi scrivere.");
    const QString Vuoto = QStringLiteral("Scrivi un messaggio prima di premere Invia.");
    const QString Ospiti = QStringLiteral("Gli ospiti non possono usare la chat.\r\n") +
                           QStringLiteral("Registrati gratis su %1 e potrai chattare con tutti i giocatori.");
    struct Caso
    {
        const char* nome;
        uint8_t tipo; // the own user kind
        QString a;    // the user chosen, empty for none
        QString scritta;
        QString avviso;
    };
    const Caso casi[] = {
        {"nessuno scelto", 2, {}, QStringLiteral("ciao"), Seleziona},
        {"se stessi, in qualunque maiuscolo", 2, QStringLiteral("Ludovica"), QStringLiteral("ciao"), Seleziona},
        {"riga vuota", 2, QStringLiteral("Bob"), {}, Vuoto},
        {"solo caratteri di controllo", 2, QStringLiteral("Bob"), QStringLiteral("\t\r\n"), Vuoto},
        {"un ospite a un socio", 0, QStringLiteral("Bob"), QStringLiteral("ciao"), Ospiti},
        {"un ospite a un turista", 0, QStringLiteral("Rita"), QStringLiteral("ciao"), Ospiti},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Generale::TipoUtente = caso.tipo;
        if (caso.a.isEmpty())
            NessunoScelto();
        else
            Scegli(caso.a);
        messaggiAperti.clear();
        f->txtOut->setText(caso.scritta);
        Premi();
        ASSERT_EQ(messaggiAperti.size(), 1);
        EXPECT_EQ(messaggiAperti.back(), caso.avviso.contains(QLatin1String("%1"))
                                             ? caso.avviso.arg(QStringLiteral("www.sferanza.it"))
                                             : caso.avviso);
        EXPECT_EQ(f->txtOut->text(), caso.scritta);
    }
    EXPECT_EQ(Privati().RigheMessaggi(), 0);
    EXPECT_FALSE(server.ArrivaQualcosa(200));

    // A guest writes to moderators and staff.
    Generale::TipoUtente = 0;
    for (const char* a : {"Ivo", "Mara"}) {
        server.Aspetta(Privato(a, "aiuto"));
        Scegli(QString::fromLatin1(a));
        f->txtOut->setText(QStringLiteral("aiuto"));
        Premi();
        ASSERT_TRUE(AttendiCopione()) << a;
    }
    EXPECT_EQ(Privati().RigheMessaggi(), 2);

    // Without a live link nothing goes, nothing is echoed, and the message waits in its line.
    Generale::TipoUtente = 2;
    StatoSessione::LogOut();
    Scegli(QStringLiteral("Bob"));
    f->txtOut->setText(QStringLiteral("dopo"));
    Premi();
    StatoSessione::LoginAccettato();
    EXPECT_EQ(f->txtOut->text(), QStringLiteral("dopo"));
    EXPECT_EQ(Privati().RigheMessaggi(), 2);
    EXPECT_FALSE(server.ArrivaQualcosa(200));
}

// The splitter bar names the user a private line goes to, whatever moves the users grid's
// current row: a right click, the keys, a list that comes while the last click was on the header,
// a table's people written over the room's users. Each step is followed by a line sent.
TEST_F(MessaggiPrivatiTest, LaBarraNominaSempreChiRiceveLaRiga)
{
    const QString Seleziona = QStringLiteral("Seleziona nella lista l'utente a cui vuoi scrivere.");
    // The user menu is not what is looked at here.
    UtentiSenzaMenu senzaMenu(*f);
    Griglia& g = *f->grdUtenti;
    const auto rigaDi = [&](const QString& nick) {
        for (int32_t r = 1; r < f->Utenti->RigaUtenti; ++r)
            if (g.Modello().TextMatrix(r, GrigliaUtenti::ColNick) == nick)
                return r;
        return int32_t(0);
    };
    // The middle of a row's nick cell, the header being row 0.
    const auto punto = [&](int32_t riga) {
        const ModelloGriglia& m = g.Modello();
        int y = 0;
        for (int32_t r = 0; r < riga; ++r)
            if (r == 0 || r >= m.TopRow())
                y += m.RowHeight(r);
        return QPoint(m.ColWidth(0) + m.ColWidth(GrigliaUtenti::ColNick) / 2, y + m.RowHeight(riga) / 2);
    };
    const auto tasto = [&](Qt::Key k) { return [&g, k] { QTest::keyClick(&g, k); }; };
    const struct
    {
        const char* nome;
        std::function<void()> muovi;
        QString a;          // the user the bar names and the line goes to; empty for nobody
        QByteArray chiesto; // what the move itself sends, if anything
    } passi[] = {
        {"un clic destro",
         [&] {
             QTest::mouseClick(g.viewport(), Qt::RightButton, Qt::NoModifier, punto(rigaDi(QStringLiteral("Ivo"))));
         },
         QStringLiteral("Ivo"),
         {}},
        {"freccia giù", tasto(Qt::Key_Down), QStringLiteral("Bob"), {}},
        {"freccia giù ancora", tasto(Qt::Key_Down), QStringLiteral("Ludo"), {}},
        {"sulla propria riga", tasto(Qt::Key_Down), {}, {}},
        {"freccia su", tasto(Qt::Key_Up), QStringLiteral("Ludo"), {}},
        {"un clic", [&] { QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, punto(rigaDi("Bob"))); },
         QStringLiteral("Bob"), Client(1, 46, Campo("Bob"))},
        {"a una riga vuota", tasto(Qt::Key_End), {}, {}},
        // After a click on the header, the list's own selection runs no release: the user who left
        // gives the first row without a word.
        {"l'utente scelto se ne va dopo un clic sulla testata",
         [&] {
             QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(punto(1).x(), 5));
             server.Invia(Server(78, Esa("03000000") + Campo("Mara") + Esa("05 02 00 00 00 00 00") + Campo("Ivo") +
                                         Esa("04 02 00 00 00 00 00") + Campo("Rita") + Esa("01 02 00 00 00 00 00")));
             ASSERT_TRUE(AttendiFinche([&] { return f->Utenti->RigaUtenti == 4; }));
         },
         QStringLiteral("Mara"),
         {}},
        // The people of a table without a window here: two players, no one watching.
        {"le persone di un tavolo",
         [&] {
             server.Invia(Server(76, Esa("02") + Campo("Eva") + Esa("01") + Campo("Ugo") + Esa("01") + Esa("00"), 77));
             ASSERT_TRUE(AttendiFinche([&] { return g.Modello().TextMatrix(1, GrigliaUtenti::ColNick) == "Eva"; }));
         },
         {},
         {}},
    };
    for (const auto& passo : passi) {
        SCOPED_TRACE(passo.nome);
        if (!passo.chiesto.isEmpty())
            server.Aspetta(passo.chiesto);
        passo.muovi();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(AttendiCopione());
        EXPECT_EQ(f->picDivisore->accessibleName(),
                  passo.a.isEmpty() ? QStringLiteral("Privata") : QStringLiteral("Privata con ") + passo.a);
        messaggiAperti.clear();
        f->txtOut->setText(QStringLiteral("a te"));
        if (!passo.a.isEmpty())
            server.Aspetta(Privato(passo.a.toLatin1(), "a te"));
        Premi();
        if (passo.a.isEmpty()) {
            EXPECT_EQ(messaggiAperti, QStringList{Seleziona});
            EXPECT_FALSE(server.ArrivaQualcosa(100));
        } else {
            ASSERT_TRUE(AttendiCopione());
            EXPECT_EQ(server.Discrepanze(), QStringList());
        }
    }
}

TEST_F(MessaggiPrivatiTest, IMessaggiDegliAltriTengonoLeMaiuscoleAlternanoIColoriESuonano)
{
    // What others write is text, never markup.
    server.Invia(Ricevuto("Bob", "Ciao LUDOVICA, <b>giochi</b>?"));
    ASSERT_TRUE(AttendiFinche([&] { return Privati().RigheMessaggi() == 1; }));
    EXPECT_EQ(Riga(0), QStringLiteral("21:05:09 Bob: Ciao LUDOVICA, <b>giochi</b>?"));
    EXPECT_EQ(Suoni::Corrente(), QStringLiteral("nuovomessaggio.wav"));
    Suoni::Ferma();
    // Green, the own echo black and counted, then green and blue; staff get no colour of their own.
    Scegli(QStringLiteral("Bob"));
    server.Aspetta(Privato("Bob", "si"));
    f->txtOut->setText(QStringLiteral("si"));
    Premi();
    ASSERT_TRUE(AttendiCopione());
    ASSERT_EQ(Mostrati(Ricevuto("Mara", "Benvenuta")), QStringList{QStringLiteral("21:05:09 Mara: Benvenuta")});
    const QColor attesi[] = {Verde, Nero, Verde, Blu};
    ASSERT_EQ(Privati().RigheMessaggi(), 4);
    for (int32_t r = 0; r < 4; ++r)
        EXPECT_EQ(Colore(r), attesi[r]) << r;

    // A user on the black list is not heard.
    server.Invia(Server(158, Esa("01 01") + Campo("Troll")));
    ASSERT_TRUE(AttendiFinche([] { return Generale::NickNemici.size() == 1; }));
    EXPECT_EQ(Mostrati(Ricevuto("troll", "ehi")), QStringList());
}

TEST_F(MessaggiPrivatiTest, SiScartaSoloLaCopiaDelServerDelMessaggioProprio)
{
    struct Caso
    {
        QByteArray chi;
        bool mostrato;
    };
    const Caso casi[] = {
        {"Ludovica", false},      {"LUDOVICA", false},    {"Ludovica@Bob", false},
        {"ludovica@Mara", false}, {"Ludovica7", true},    {"LudovicaBella", true},
        {"Ludo", true},           {"Bob@Ludovica", true}, {"Ludovica_Roma", true},
    };
    for (const Caso& caso : casi) {
        const QStringList righe = Mostrati(Ricevuto(caso.chi, "Ciao"));
        if (caso.mostrato)
            EXPECT_EQ(righe, QStringList{QStringLiteral("21:05:09 ") + QString::fromLatin1(caso.chi) + ": Ciao"})
                << caso.chi.toStdString();
        else
            EXPECT_EQ(righe, QStringList()) << caso.chi.toStdString();
    }
    // Nor does the server's copy of an own buzz ring.
    Suoni::Ferma();
    EXPECT_EQ(Mostrati(Ricevuto("Ludovica@Bob", Trillo)), QStringList());
    EXPECT_EQ(Suoni::Corrente(), QStringLiteral("nuovomessaggio.wav")) << "only the line that followed rang";
}

TEST_F(MessaggiPrivatiTest, IlSuonoDeiMessaggiSegueLOpzioneQuelloDeiTrilliNo)
{
    EXPECT_TRUE(f->chkSound->isChecked()) << "ticked at every load";
    // The sound box by its caption: a click on the label is a click on the box.
    QTest::mouseClick(f->lblSound, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_FALSE(f->chkSound->isChecked());

    struct Caso
    {
        const char* nome;
        bool suono;   // the sound box
        bool noSuoni; // "Disabilita sonoro"
        QByteArray testo;
        QString suonato;
    };
    const Caso casi[] = {
        {"messaggio, casella vuota", false, false, "ciao", QString()},
        {"messaggio, casella spuntata", true, false, "ciao", QStringLiteral("nuovomessaggio.wav")},
        {"messaggio, sonoro disabilitato", true, true, "ciao", QStringLiteral("nuovomessaggio.wav")},
        {"trillo, casella vuota", false, false, Trillo, QStringLiteral("trillo.wav")},
        {"trillo, sonoro disabilitato", false, true, Trillo, QStringLiteral("trillo.wav")},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        f->chkSound->setChecked(caso.suono);
        frmMenu::Predefinita().mnuOpzioniNoSuoni->setChecked(caso.noSuoni);
        Suoni::Ferma();
        server.Invia(Ricevuto("Ivo", caso.testo));
        const int32_t prima = Privati().RigheMessaggi();
        ASSERT_TRUE(AttendiFinche([&] { return Privati().RigheMessaggi() == prima + 1; }));
        EXPECT_EQ(Suoni::Corrente(), caso.suonato);
    }
}

TEST_F(MessaggiPrivatiTest, UnTrilloRicevutoEUnaRigaEUnSuonoSalvoTrilliDisattivati)
{
    f->chkSound->setChecked(false);
    server.Invia(Ricevuto("Bob", Trillo));
    ASSERT_TRUE(AttendiFinche([&] { return Privati().RigheMessaggi() == 1; }));
    EXPECT_EQ(Riga(0), QStringLiteral("21:05:09 Hai ricevuto un trillo da Bob"));
    EXPECT_EQ(Colore(0), Verde);
    EXPECT_EQ(Suoni::Corrente(), QStringLiteral("trillo.wav"));
    f->chkSound->setChecked(true);
    // Only the exact text is a buzz.
    EXPECT_EQ(Mostrati(Ricevuto("Bob", "hai ricevuto un trillo da ")),
              QStringList{QStringLiteral("21:05:09 Bob: hai ricevuto un trillo da ")});
    EXPECT_EQ(Colore(1), Blu);

    // The line that follows the buzz is heard without a sound of its own.
    frmMenu::Predefinita().mnuOpzioniNoTrilli->setChecked(true);
    f->chkSound->setChecked(false);
    Suoni::Ferma();
    EXPECT_EQ(Mostrati(Ricevuto("Mara", Trillo)), QStringList());
    EXPECT_EQ(Suoni::Corrente(), QString()) << "a buzz turned off leaves no trace";
}

TEST_F(MessaggiPrivatiTest, UnTrilloVaAllUtenteSceltoSenzaEcoEISoliSociLoMandano)
{
    Scegli(QStringLiteral("Bob"));
    server.Aspetta(Privato("Bob", Trillo));
    // As the tools menu of the users grid calls it.
    ServiziLobby::Attuali().InviaTrillo();
    ASSERT_TRUE(AttendiCopione());
    EXPECT_EQ(Privati().RigheMessaggi(), 0);
    EXPECT_EQ(Suoni::Corrente(), QString());

    // To oneself or to nobody: nothing at all.
    for (bool nessuno : {false, true}) {
        if (nessuno)
            NessunoScelto();
        else
            Scegli(QStringLiteral("Ludovica"));
        ServiziLobby::Attuali().InviaTrillo();
    }
    EXPECT_TRUE(messaggiAperti.isEmpty());

    // Guests and tourists are told why not.
    Scegli(QStringLiteral("Bob"));
    for (uint8_t tipo : {0, 1}) {
        Generale::TipoUtente = tipo;
        messaggiAperti.clear();
        ServiziLobby::Attuali().InviaTrillo();
        ASSERT_EQ(messaggiAperti.size(), 1) << int(tipo);
        EXPECT_EQ(messaggiAperti.back(), QString::fromUtf8("Questa opzione non è disponibile per i non associati.\r\n"
                                                           "Associati per non avere più limitazioni."));
    }
    Generale::TipoUtente = 2;
    EXPECT_FALSE(server.ArrivaQualcosa(200));
}

TEST_F(MessaggiPrivatiTest, ConfermandoIlMessaggioRicevutoLaSalaVieneAvantiColMittenteScelto)
{
    f->showMinimized();
    ASSERT_TRUE(f->isMinimized());
    // The sender's tables are asked for, as for any user chosen.
    server.Aspetta(Client(1, 46, Campo("Bob")));
    ServiziLobby::Attuali().Ricevuto_Messaggio(QStringLiteral("bob"));
    ASSERT_TRUE(AttendiCopione());
    EXPECT_FALSE(f->isMinimized());
    EXPECT_TRUE(f->isVisible());
    const ModelloGriglia& utenti = f->grdUtenti->Modello();
    EXPECT_EQ(utenti.TextMatrix(utenti.Row(), GrigliaUtenti::ColNick), QStringLiteral("Bob"));

    // The next message goes to the sender.
    server.Aspetta(Privato("Bob", "eccomi"));
    f->txtOut->setText(QStringLiteral("eccomi"));
    Premi();
    ASSERT_TRUE(AttendiCopione());
}

TEST_F(MessaggiPrivatiTest, IlRiquadroSegueLUltimaRigaCedeIlFuocoECambiaCarattere)
{
    for (int i = 0; i < 30; ++i)
        server.Invia(Ricevuto("Bob", "riga " + QByteArray::number(i)));
    ASSERT_TRUE(AttendiFinche([&] { return Privati().RigheMessaggi() == 30; }));
    ModelloGriglia& p = Pannello();
    EXPECT_GT(p.TopRow(), 0) << "the newest line in view";

    // Scrolled up, new lines leave the view where the user put it; back at the bottom, they follow.
    f->txtMessaggio->verticalScrollBar()->setValue(0);
    EXPECT_TRUE(Privati().flgMessaggiScorsi);
    server.Invia(Ricevuto("Bob", "ancora"));
    ASSERT_TRUE(AttendiFinche([&] { return Privati().RigheMessaggi() == 31; }));
    EXPECT_EQ(p.TopRow(), 0);
    f->txtMessaggio->verticalScrollBar()->setValue(f->txtMessaggio->verticalScrollBar()->maximum());
    EXPECT_FALSE(Privati().flgMessaggiScorsi);
    const int32_t alta = p.TopRow();
    server.Invia(Ricevuto("Bob", "e ancora"));
    ASSERT_TRUE(AttendiFinche([&] { return Privati().RigheMessaggi() == 32; }));
    EXPECT_GT(p.TopRow(), alta);

    // The pane hands the keyboard to its line.
    f->activateWindow();
    f->txtMessaggio->setFocus();
    EXPECT_TRUE(f->txtOut->hasFocus());

    // A larger chat font: the rows grow with it.
    const int prima = p.RowHeight(0);
    ServiziLobby::Attuali().ImpostaFontChat(18);
    EXPECT_GT(p.RowHeight(0), prima);
}

} // namespace
