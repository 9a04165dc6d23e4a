// The profile window on the real lobby of a member logged in to the scripted server: what every
// profile answer (written here by hand from the message table) fills in a fresh window, the birth
// date read in its fixed form whatever it holds, the save and the other requests as the wire
// carries them, the avatar, and the layout.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Avatar.h"
#include "common/Generale_Tavoli.h"
#include "common/ServiziComunita.h"
#include "community/ServiziProfilo.h"
#include "community/frmProfilo.h"
#include "connection/frmMain.h"
#include "protocol/Generale_DatiServer.h"
#include "tests/connection/AmbienteClient.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The community object of the program, with only the profile's members.
class ComunitaDelProfilo : public ServiziComunita
{
public:
    // The qualified name is what keeps these one-line overrides from calling themselves: inside
    // this class a plain ChiudiProfilo() would find the override again and never return. The same
    // holds for the four overrides below.
    void ChiudiProfilo() override { ServiziProfilo::ChiudiProfilo(); }
    QWidget* FinestraProfilo() override { return ServiziProfilo::FinestraProfilo(); }
    void SettaDati(const QString& Nome, const std::array<QString, 14>& CosaScrivo,
                   const std::array<int32_t, 4>& listaStat, int32_t saldo) override
    {
        ServiziProfilo::SettaDati(Nome, CosaScrivo, listaStat, saldo);
    }
    void SetParametri() override { ServiziProfilo::SetParametri(); }
    void ApriBacheca(const QByteArray& lista) override { ServiziProfilo::ApriBacheca(lista); }
};

// The trophy board and the shop as a test watches them: each call runs what the test gave it.
class BachecaFinta : public BachecaProfilo
{
public:
    // An empty std::function throws when called, so the overrides below test the hook first. A
    // test sets just the hooks it wants to watch, and a call to one left empty passes without
    // effect.
    std::function<void(const QByteArray&)> apri;
    std::function<void()> chiudi;
    std::function<void()> sposta;
    std::function<void(int32_t)> fiorini;

    void ApriBacheca(frmProfilo&, const QByteArray& dati) override
    {
        if (apri)
            apri(dati);
    }
    void ChiudiBacheca() override
    {
        if (chiudi)
            chiudi();
    }
    void SpostaBacheca(frmProfilo&) override
    {
        if (sposta)
            sposta();
    }
    void ImpostaFiorini(int32_t saldo) override
    {
        if (fiorini)
            fiorini(saldo);
    }
};

// A 32-bit number, least significant byte first.
QByteArray L(uint32_t n)
{
    // For example 1250 is 0x04E2 and comes out as E2 04 00 00. The mask keeps one byte of the
    // shifted number before the narrowing to char.
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((n >> (8 * i)) & 0xFF));
    return b;
}

// The fields of a profile answer (type 201) in the order the message carries them.
struct Profilo
{
    // The defaults describe somebody other than the logged-in Ludovica, so a test that wants the
    // own profile changes the nick. Whoever edits these values must also edit the expected rows,
    // counts and save messages in the tests, which spell them out.
    QByteArray nick = "Margherita";
    // The text NULL stands for a field without a value. The province is in lower case on purpose:
    // the rows are expected to show BO, which proves that the window changes the case itself.
    QByteArray nato = "15/03/1985", sesso = "F", avatar = "NULL", inutile = "NULL", provincia = "bo", citta = "Bologna",
               descrizione = "Mi piace il burraco";
    uint8_t chat = 1, account = 2;
    uint32_t eta = 41;
    uint8_t statoAvatar = 0;
    QByteArray finoChat = "NULL", finoAccount = "NULL";
    uint8_t anzianita = 3, titolo = 7;
    uint32_t saldo = 1250;
    // The six counts all differ, so a value shown under the wrong caption cannot pass unnoticed.
    // They also add up: 60 won, 40 lost, 5 drawn and 15 abandoned make the 120 played.
    uint32_t giocate = 120, vinte = 60, perse = 40, pari = 5, abbandonate = 15, punti = 900;

    QByteArray Bytes() const
    {
        // The order of the pieces is the format itself: nothing in the bytes names a field, so
        // moving a line here shifts every field after it.
        QByteArray p = Campo(nick) + Campo(nato) + Campo(sesso) + Campo(avatar) + Campo(inutile) + Campo(provincia) +
                       Campo(citta) + Campo(descrizione);
        p += char(chat);
        p += char(account);
        p += L(eta);
        p += char(statoAvatar);
        // The two end dates are plain text closed by an FF byte. The tests put dates, blanks or
        // NULL in them, and the window must tell these apart.
        p += finoChat + Esa("FF") + finoAccount + Esa("FF");
        p += Esa("00 00") + char(anzianita) + char(titolo);
        p += L(saldo) + Esa("00");
        p += L(giocate) + L(vinte) + L(perse) + L(pari) + L(abbandonate) + L(punti);
        p += Esa("00") + L(0) + Esa("00");
        return Server(201, p);
    }
};

class FinestraProfilo : public AmbienteClient
{
protected:
    // Registered by the tests that watch the board; TearDown puts the program's stand-in back.
    BachecaFinta bacheca;
    void SetUp() override
    {
        AmbienteClient::SetUp();
        AccediInQuiete();
        // A fatal failure inside AccediInQuiete ends that function and not this one, so it has to
        // be asked for here before going on with a client that is not logged in.
        if (HasFatalFailure())
            return;
        ServiziComunita::Registra(&comunita_);
        Attendi(50);
        // Whatever the client sent while logging in is thrown away, so that the first Inviato() of
        // a test compares the bytes of the test's own request.
        server.PrendiRicevuti();
    }
    void TearDown() override
    {
        // The window goes first, while the board and the community object it may call are still
        // registered. Both objects are members of this fixture and die after TearDown, so the
        // program's pointers to them must be replaced before that. The flag is global and would
        // otherwise tell the next test that a board is open. GoogleTest runs this even when SetUp
        // failed.
        frmProfilo::Scarica();
        BachecaProfilo::Registra(nullptr);
        Generale::flgBachecaAperta = false;
        ServiziComunita::Registra(nullptr);
        AmbienteClient::TearDown();
    }

    // The window the answer filled and showed.
    frmProfilo* Ricevi(const Profilo& p)
    {
        server.Invia(p.Bytes());
        // A QPointer turns null when the old window is deleted, so a new window that happens to
        // get the same address is not taken for the old one. With a raw pointer the wait below
        // could then run to its end although the answer had been shown.
        const QPointer<frmProfilo> prima = frmProfilo::Caricata();
        // The old window does not count even when the nick is the same, as happens in the table of
        // cases, where many answers in a row are for Ludovica. This is an EXPECT because the
        // ASSERT macros cannot be used in a function that returns a value; callers check the
        // result for null instead.
        EXPECT_TRUE(AttendiFinche([&] {
            frmProfilo* f = frmProfilo::Caricata();
            return f && f != prima && f->isVisible() && f->Nick() == QString::fromLatin1(p.nick);
        }));
        return frmProfilo::Caricata();
    }

    static void Clic(Superficie* pulsante) { QTest::mouseClick(pulsante, Qt::LeftButton, {}, QPoint(5, 5)); }

    ComunitaDelProfilo comunita_;
};

// One answer and what the window must make of it. The rows are, in order: birth date or age, city,
// province, sex, chat state, account state. The picker's date is compared on the own profile
// alone, so the cases of other users leave it invalid.
struct CasoProfilo
{
    const char* nome;
    Profilo profilo;
    // What the rows show, the picker's date on the own profile, and whether the save is offered.
    QString righe[6];
    QDate picker;
    bool proprio;
};

// Lets a case of the table be written as its differences from the default answer. The function is
// run at once on a copy, so it has nothing to keep alive afterwards.
Profilo Con(std::function<void(Profilo&)> cambia)
{
    Profilo p;
    cambia(p);
    return p;
}

// The picker's first day doubles as its sign for no date: an absent, unreadable or out-of-range
// birth date leaves the picker here.
const QDate Minimo(1900, 1, 1);

TEST_F(FinestraProfilo, EveryAnswerFillsTheRowsAsItsFieldsSay)
{
    const CasoProfilo casi[] = {
        {"another user: age, city, province upper case, sex, active chat and account",
         Profilo{},
         {"41", "Bologna", "BO", "F", "ATTIVA", "Attivo"},
         {},
         false},
        {"the own nick in another letter case is the own profile",
         Con([](Profilo& p) { p.nick = "LUDOVICA"; }),
         {"15/03/1985", "Bologna", "BO", "F", "ATTIVA", "Attivo"},
         QDate(1985, 3, 15),
         true},
        {"own: a missing birth date leaves the field empty",
         Con([](Profilo& p) {
             p.nick = "Ludovica";
             p.nato = "NULL";
         }),
         {"", "Bologna", "BO", "F", "ATTIVA", "Attivo"},
         Minimo,
         true},
        {"own: an empty birth date as well",
         Con([](Profilo& p) {
             p.nick = "Ludovica";
             p.nato = "";
         }),
         {"", "Bologna", "BO", "F", "ATTIVA", "Attivo"},
         Minimo,
         true},
        {"own: null in lower case as well",
         Con([](Profilo& p) {
             p.nick = "Ludovica";
             p.nato = "null";
         }),
         {"", "Bologna", "BO", "F", "ATTIVA", "Attivo"},
         Minimo,
         true},
        {"own: a day that does not exist is no date, and the window still shows, keeping the server's text",
         Con([](Profilo& p) {
             // The picker and the row part ways here: the picker falls back to its first day,
             // while the hidden text box keeps the server's words. A strict reading is needed,
             // since a lenient one would turn 31 February into a day of March.
             p.nick = "Ludovica";
             p.nato = "31/02/1985";
         }),
         {"31/02/1985", "Bologna", "BO", "F", "ATTIVA", "Attivo"},
         Minimo,
         true},
        {"own: words are no date, and stay as the server wrote them",
         Con([](Profilo& p) {
             p.nick = "Ludovica";
             p.nato = "ieri l'altro";
         }),
         {"ieri l'altro", "Bologna", "BO", "F", "ATTIVA", "Attivo"},
         Minimo,
         true},
        {"own: a date before 1900 cannot be picked, and stays as the server wrote it",
         Con([](Profilo& p) {
             p.nick = "Ludovica";
             p.nato = "01/01/1850";
         }),
         {"01/01/1850", "Bologna", "BO", "F", "ATTIVA", "Attivo"},
         Minimo,
         true},
        {"own: a day and a time read as the day, in day-month order whatever the locale",
         Con([](Profilo& p) {
             // Read as 5 April, not 4 May, and written back with two digits for day and month. The
             // time is dropped.
             p.nick = "Ludovica";
             p.nato = "5/4/1990 00:00:00";
         }),
         {"05/04/1990", "Bologna", "BO", "F", "ATTIVA", "Attivo"},
         QDate(1990, 4, 5),
         true},
        {"own: the database's year-first form",
         Con([](Profilo& p) {
             p.nick = "Ludovica";
             p.nato = "1990-04-05";
         }),
         {"05/04/1990", "Bologna", "BO", "F", "ATTIVA", "Attivo"},
         QDate(1990, 4, 5),
         true},
        {"own: a lower-case m is no sex, the hidden letter is N",
         Con([](Profilo& p) {
             // The letter is compared with its case, so "maschio" is neither M nor F. The own
             // profile shows the code N, while the same situation on another user's profile, in
             // the next case, shows the word Nascosto.
             p.nick = "Ludovica";
             p.sesso = "maschio";
         }),
         {"15/03/1985", "Bologna", "BO", "N", "ATTIVA", "Attivo"},
         QDate(1985, 3, 15),
         true},
        {"another user: a lower-case m reads Nascosto, missing texts empty",
         Con([](Profilo& p) {
             p.sesso = "m";
             p.citta = "NULL";
             p.provincia = "NULL";
         }),
         {"41", "", "", "Nascosto", "ATTIVA", "Attivo"},
         {},
         false},
        {"a chat suspension's end shows its day alone; an account state of 3 leaves the row empty",
         Con([](Profilo& p) {
             // With chat 0 and an end date the row says until when, cutting 20/05/2027 10:00:00
             // down to its day. Account 3 has no wording of its own, and the row stays empty
             // instead of keeping an earlier text.
             p.chat = 0;
             p.finoChat = "20/05/2027 10:00:00";
             p.account = 3;
         }),
         {"41", "Bologna", "BO", "F", "SOSPESA FINO AL 20/05/2027 COMPRESO", ""},
         {},
         false},
        {"a membership end follows the account state; a blank end is none",
         Con([](Profilo& p) {
             // Three blanks are treated like NULL, so the active chat gets no date. Account 0
             // reads Sospeso, and the membership text is added behind it with the day of
             // finoAccount.
             p.chat = 1;
             p.finoChat = "   ";
             p.account = 0;
             p.finoAccount = "30/06/2027 00:00:00";
         }),
         {"41", "Bologna", "BO", "F", "ATTIVA", "Sospeso Associato fino al 30/06/2027 compreso"},
         {},
         false},
        {"banned, with a text that only begins with NULL",
         Con([](Profilo& p) {
             // NULLA is neither the whole word NULL nor a date. It must not be shown as an end of
             // membership, so the row is the bare state.
             p.account = 1;
             p.finoAccount = "NULLA";
         }),
         {"41", "Bologna", "BO", "F", "ATTIVA", "Bannato"},
         {},
         false},
    };
    for (const CasoProfilo& c : casi) {
        SCOPED_TRACE(c.nome);
        frmProfilo* f = Ricevi(c.profilo);
        ASSERT_NE(f, nullptr);
        // The first row is checked even on the own profile, where the box is hidden beneath the
        // date picker: its text is still filled in.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(f->txt[i]->text(), c.righe[i]) << "row " << i;
        EXPECT_EQ(f->ProfiloProprio(), c.proprio);
        // isVisibleTo asks whether the widget would show if its window did, so these checks speak
        // of the widget's own state and not of what the desktop does with the window.
        EXPECT_EQ(f->cmdAggiorna->isVisibleTo(f), c.proprio);
        EXPECT_EQ(f->cmdPinelle->isVisibleTo(f), c.proprio);
        EXPECT_EQ(f->dtpData->isVisibleTo(f), c.proprio);
        EXPECT_EQ(f->txt[0]->isVisibleTo(f), !c.proprio);
        EXPECT_EQ(f->cmbSesso->isVisibleTo(f), c.proprio);
        EXPECT_EQ(f->txt[1]->isEnabled(), c.proprio);
        EXPECT_FALSE(f->txt[4]->isEnabled());
        if (c.proprio) {
            EXPECT_EQ(f->dtpData->date(), c.picker);
            // A date that is not there shows as an empty box, not as the picker's first day.
            if (c.picker == QDate(1900, 1, 1)) {
                // Trimmed because Qt takes an empty special text as none at all; a box that looks
                // empty at the minimum date needs at least a blank in it.
                EXPECT_EQ(f->dtpData->text().trimmed(), QString());
            }
        }
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Profilo ") + QString::fromLatin1(c.profilo.nick));
        EXPECT_EQ(f->txtDescrizione->toPlainText(), QStringLiteral("Mi piace il burraco"));
    }
}

TEST_F(FinestraProfilo, TheCountsShowInTheirPlacesAndAllZeroWithoutGames)
{
    frmProfilo* f = Ricevi(Profilo{});
    ASSERT_NE(f, nullptr);
    // Played, points, won, drawn, lost, abandoned.
    const char* attese[6] = {"120", "900", "60", "5", "40", "15"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f->lblTitolo[i]->text(), QLatin1String(attese[i])) << i;

    Profilo nessuna;
    nessuna.nick = "Tancredi";
    // Just the played count is zeroed. The answer still carries 60 won, 40 lost and the rest, so
    // the zeros expected below come from the window's rule for a user without games and not from
    // the data.
    nessuna.giocate = 0;
    f = Ricevi(nessuna);
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f->lblTitolo[i]->text(), QStringLiteral("0")) << i;
}

TEST_F(FinestraProfilo, EveryAnswerShowsAFreshWindowWithNothingOfThePrevious)
{
    Profilo propria;
    propria.nick = "Ludovica";
    // Held in a QPointer so that the test can ask later whether the window was really destroyed,
    // without touching freed memory.
    QPointer<frmProfilo> prima = Ricevi(propria);
    ASSERT_TRUE(prima);
    prima->txt[1]->setText(QStringLiteral("Modena"));
    prima->txtDescrizione->setPlainText(QStringLiteral("scritta e non salvata"));

    Profilo altra;
    altra.descrizione = "NULL";
    altra.citta = "Lecce";
    frmProfilo* dopo = Ricevi(altra);
    ASSERT_NE(dopo, nullptr);
    EXPECT_TRUE(prima.isNull());
    EXPECT_EQ(dopo->txt[1]->text(), QStringLiteral("Lecce"));
    EXPECT_EQ(dopo->txtDescrizione->toPlainText(), QString());
    // The answer does carry a balance of 1250, but it belongs to another user and the window does
    // not take it over.
    EXPECT_EQ(dopo->Saldo(), 0);
    EXPECT_FALSE(dopo->cmdAggiorna->isVisibleTo(dopo));
}

TEST_F(FinestraProfilo, TheSaveSendsTheBoxesTrimmedAndNoInventedBirthDate)
{
    Profilo propria;
    propria.nick = "Ludovica";
    propria.nato = "NULL";
    frmProfilo* f = Ricevi(propria);
    ASSERT_NE(f, nullptr);
    f->txt[1]->setText(QStringLiteral("  Bologna "));
    f->txtDescrizione->setPlainText(QStringLiteral(" Gioco la sera \n"));
    Clic(f->cmdAggiorna);
    // The fields go as description, birth date, city, province, an empty one and sex. The picker
    // stands on 01/01/1900, yet an empty date is sent, so saving another field does not give the
    // user a birth date. The province goes as BO because the box was filled in upper case.
    EXPECT_EQ(
        Inviato(),
        Client(1, 68, Campo("Gioco la sera") + Campo("") + Campo("Bologna") + Campo("BO") + Campo("") + Campo("F")));
    EXPECT_TRUE(f->isVisible());

    // A date picked, a sex chosen, a province typed in lower case as it is.
    f->dtpData->setDate(QDate(1979, 11, 2));
    // The third entry is the hidden sex, sent as N. The province typed below is not changed to
    // upper case on its way out, unlike the one that came from the server.
    f->cmbSesso->setCurrentIndex(2);
    f->txt[2]->setText(QStringLiteral("mo"));
    Clic(f->cmdAggiorna);
    EXPECT_EQ(Inviato(), Client(1, 68,
                                Campo("Gioco la sera") + Campo("02/11/1979") + Campo("Bologna") + Campo("mo") +
                                    Campo("") + Campo("N")));
}

TEST_F(FinestraProfilo, ABirthDateThePickerCannotShowGoesBackAsTheServerWroteItUntilOneIsPicked)
{
    // Forms that the reader of dates may or may not understand. The first, second and fourth all
    // mean 15 March 1985, and the third is earlier than the picker allows.
    const char* date[] = {"15.03.1985", "March 15, 1985", "1850-01-01", "15/03/1985 alle 10"};
    for (const char* nato : date) {
        SCOPED_TRACE(nato);
        Profilo propria;
        propria.nick = "Ludovica";
        propria.nato = nato;
        frmProfilo* f = Ricevi(propria);
        ASSERT_NE(f, nullptr);
        // The test does not fix which forms are understood. If the picker left its first day, the
        // save must carry the date in the fixed form, 15/03/1985; if it did not, the save must
        // return the server's text byte for byte, so that editing the city alone loses nothing.
        const bool leggibile = f->dtpData->date() != QDate(1900, 1, 1);
        f->txt[1]->setText(QStringLiteral("Ferrara"));
        Clic(f->cmdAggiorna);
        const QByteArray data = leggibile ? QByteArray("15/03/1985") : QByteArray(nato);
        EXPECT_EQ(Inviato(), Client(1, 68,
                                    Campo("Mi piace il burraco") + Campo(data) + Campo("Ferrara") + Campo("BO") +
                                        Campo("") + Campo("F")));
        // A date picked replaces it.
        f->dtpData->setDate(QDate(1986, 4, 16));
        Clic(f->cmdAggiorna);
        EXPECT_EQ(Inviato(), Client(1, 68,
                                    Campo("Mi piace il burraco") + Campo("16/04/1986") + Campo("Ferrara") +
                                        Campo("BO") + Campo("") + Campo("F")));
    }
}

TEST_F(FinestraProfilo, TheBirthDatesCalendarNamesMonthsAndDaysInItalian)
{
    Profilo propria;
    propria.nick = "Ludovica";
    frmProfilo* f = Ricevi(propria);
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    // The popup and its focus depend on an active window, and activation is granted by the window
    // system some time after it is asked for.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    // The user opens the calendar with its arrow.
    QTest::mouseClick(f->dtpData, Qt::LeftButton, {}, QPoint(f->dtpData->width() - 5, f->dtpData->height() / 2));
    ASSERT_TRUE(AttendiFinche([] { return QApplication::activePopupWidget() != nullptr; }));
    auto* calendario = QApplication::activePopupWidget()->findChild<QCalendarWidget*>();
    ASSERT_NE(calendario, nullptr);
    EXPECT_EQ(calendario->selectedDate(), QDate(1985, 3, 15));
    // These object names are the ones Qt gives to the inner parts of QCalendarWidget. They are not
    // public interface, hence the null checks before use.
    auto* mese = calendario->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(mese, nullptr);
    EXPECT_EQ(mese->text(), QStringLiteral("marzo"));
    QStringList mesi;
    for (const QAction* voce : mese->menu()->actions())
        mesi << voce->text();
    EXPECT_EQ(mesi.first(), QStringLiteral("gennaio"));
    EXPECT_EQ(mesi.last(), QStringLiteral("dicembre"));
    // The days' header, the week starting on Monday as in Italy.
    auto* giorni = calendario->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(giorni, nullptr);
    QStringList intestazione;
    // Row 0 of the calendar's model holds the names of the days. A column without a text there,
    // such as the one for week numbers, is passed over, leaving seven names whose order also
    // proves the first day of the week.
    for (int c = 0; c < giorni->model()->columnCount(); ++c)
        if (const QString g = giorni->model()->index(0, c).data().toString(); !g.isEmpty())
            intestazione << g;
    EXPECT_EQ(intestazione,
              (QStringList{QStringLiteral("lun"), QStringLiteral("mar"), QStringLiteral("mer"), QStringLiteral("gio"),
                           QStringLiteral("ven"), QStringLiteral("sab"), QStringLiteral("dom")}));
    EXPECT_EQ(f->dtpData->locale(), QLocale(QLocale::Italian, QLocale::Italy));
    QApplication::activePopupWidget()->close();
}

TEST_F(FinestraProfilo, ASavedProfileIsConfirmedInWordsNotByTheActionsNumber)
{
    Profilo propria;
    propria.nick = "Ludovica";
    frmProfilo* f = Ricevi(propria);
    ASSERT_NE(f, nullptr);
    f->txt[1]->setText(QStringLiteral("Ferrara"));
    Clic(f->cmdAggiorna);
    // Reading the request here also empties the record, and confirms that a save really went out
    // before its result is played back.
    ASSERT_EQ(Inviato(), Client(1, 68,
                                Campo("Mi piace il burraco") + Campo("15/03/1985") + Campo("Ferrara") + Campo("BO") +
                                    Campo("") + Campo("F")));
    // The server's generic result: action 68, result 0.
    server.Invia(Server(-4096, Esa("4400 00")));
    ASSERT_TRUE(
        AttendiFinche([] { return Messaggio(QStringLiteral("Il tuo profilo è stato aggiornato.")) != nullptr; }));
    // All the messages opened are searched, since the wording with the number could have appeared
    // beside the right one.
    for (const QString& testo : messaggiAperti)
        EXPECT_FALSE(testo.contains(QStringLiteral("ID azione"))) << testo.toStdString();
    EXPECT_TRUE(f->isVisible()) << "the profile stays open";
}

TEST_F(FinestraProfilo, AnotherUsersDescriptionTakesNoTypingAndTheOwnStopsAtItsCap)
{
    frmProfilo* f = Ricevi(Profilo{});
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    f->txtDescrizione->setFocus();
    QTest::keyClicks(f->txtDescrizione, QStringLiteral("ciao"));
    EXPECT_EQ(f->txtDescrizione->toPlainText(), QStringLiteral("Mi piace il burraco"));

    Profilo propria;
    propria.nick = "Ludovica";
    // Two characters short of the cap of 250. Of the five typed, b and c fit and the others are
    // refused, which shows that typing stops there without cutting what was already in the box.
    propria.descrizione = QByteArray(248, 'a');
    f = Ricevi(propria);
    ASSERT_NE(f, nullptr);
    // Text set by the program leaves the cursor at the start, and the letters would otherwise go
    // in front of the others.
    f->txtDescrizione->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->txtDescrizione, QStringLiteral("bcdef"));
    EXPECT_EQ(f->txtDescrizione->toPlainText(), QString(248, QLatin1Char('a')) + QStringLiteral("bc"));
}

TEST_F(FinestraProfilo, TheTrophyButtonAsksForTheBoardAndClosesItOnceOpen)
{
    int chiusure = 0;
    QByteArray aperta;
    bacheca.apri = [&](const QByteArray& dati) { aperta = dati; };
    bacheca.chiudi = [&] {
        ++chiusure;
        Generale::flgBachecaAperta = false;
    };
    BachecaProfilo::Registra(&bacheca);
    frmProfilo* f = Ricevi(Profilo{});
    ASSERT_NE(f, nullptr);
    Clic(f->cmdBacheca);
    // The request names the user whose profile is shown, not the one logged in.
    EXPECT_EQ(Inviato(), Client(1, 91, Campo("Margherita")));

    // The board arrives through the lobby's packets, whole.
    const QByteArray bacheca = Server(160, Campo("Margherita") + Esa("00 00"));
    server.Invia(bacheca);
    ASSERT_TRUE(AttendiFinche([&] { return !aperta.isEmpty(); }));
    // The comparison is with the complete packet, header included, so the board receives the bytes
    // exactly as they came from the server. From here on the name bacheca means this packet and
    // hides the fixture's member.
    EXPECT_EQ(aperta, bacheca);
    EXPECT_TRUE(Generale::flgBachecaAperta);

    Clic(f->cmdBacheca);
    EXPECT_EQ(chiusure, 1);
    // The second click finds the flag set and closes the board locally: nothing may be sent, or
    // the server's answer would open it again.
    EXPECT_EQ(Inviato(), QByteArray());
    EXPECT_FALSE(Generale::flgBachecaAperta);
}

TEST_F(FinestraProfilo, TheTopBandDragsTheWindowWithAnOpenBoardAndNothingRunsOtherwise)
{
    int spostamenti = 0;
    bacheca.sposta = [&] { ++spostamenti; };
    BachecaProfilo::Registra(&bacheca);
    frmProfilo* f = Ricevi(Profilo{});
    ASSERT_NE(f, nullptr);
    // Both presses have the same x and differ in height: y 60 lies below the band that drags, y 20
    // inside it.
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(200, 60));
    EXPECT_FALSE(f->tmrSposta->isActive()) << "below the band";
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(200, 60));

    // Set by hand, as no board packet is sent in this test. While the button is held the timer
    // makes the board follow the window, so the hook is reached after a tick and has to be waited
    // for. The release must stop the timer.
    Generale::flgBachecaAperta = true;
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(200, 20));
    EXPECT_TRUE(f->tmrSposta->isActive());
    EXPECT_TRUE(AttendiFinche([&] { return spostamenti > 0; }, 1000));
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(200, 20));
    EXPECT_FALSE(f->tmrSposta->isActive());
}

TEST_F(FinestraProfilo, ThePrizeButtonGivesTheShopTheBalanceAndAsksForThePrizes)
{
    // Starts at -1 so that a call with a balance of 0 could be told from no call at all.
    int32_t fiorini = -1;
    bacheca.fiorini = [&](int32_t saldo) { fiorini = saldo; };
    BachecaProfilo::Registra(&bacheca);
    Profilo propria;
    propria.nick = "Ludovica";
    propria.saldo = 777;
    frmProfilo* f = Ricevi(propria);
    ASSERT_NE(f, nullptr);
    Clic(f->cmdPinelle);
    EXPECT_EQ(fiorini, 777);
    EXPECT_EQ(Inviato(), Client(1, 97));
}

TEST_F(FinestraProfilo, TheAvatarComesFromTheCacheOrIsTheDefaultWithoutADownload)
{
    // A cached picture of the name: drawn from the cache.
    QImage rosso(80, 80, QImage::Format_RGB32);
    rosso.fill(QColor(220, 0, 0));
    const std::optional<QString> file = Generale::FileAvatarGiocatore(QStringLiteral("margherita"));
    ASSERT_TRUE(file);
    // The file must exist before the answer arrives, because the window chooses between the cache
    // and a download while it is being filled.
    ASSERT_TRUE(rosso.save(*file, "JPG"));
    Profilo conAvatar;
    conAvatar.avatar = "margherita";
    conAvatar.statoAvatar = 2;
    frmProfilo* f = Ricevi(conAvatar);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->DownloadAvatar(), nullptr);
    // The picture box is 92 pixels wide and high, so 46, 46 is its middle. JPEG does not keep
    // colours exactly, hence limits on red and green instead of equality with 220, 0, 0.
    const QColor centro = f->imgAvatar->Immagine().pixelColor(46, 46);
    EXPECT_GT(centro.red(), 180);
    EXPECT_LT(centro.green(), 60);
    // Removed before the cases below: with no cached file left, the absence of a download for
    // avatar state 1 is due to the state itself.
    QFile::remove(*file);

    // Avatar state 1, or a name that is no plain file name: the default picture, nothing asked.
    for (const auto& [nome, stato] :
         {std::pair{QByteArray("margherita"), uint8_t(1)}, std::pair{QByteArray("../../etc/passwd"), uint8_t(2)}}) {
        SCOPED_TRACE(nome.constData());
        Profilo p = conAvatar;
        p.avatar = nome;
        p.statoAvatar = stato;
        p.nick = stato == 1 ? "Tancredi" : "Corrado";
        f = Ricevi(p);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->DownloadAvatar(), nullptr);
        const QColor c = f->imgAvatar->Immagine().pixelColor(46, 46);
        EXPECT_FALSE(c.red() > 180 && c.green() < 60);
    }

    // A name not in the cache is downloaded, within the avatar caps, from a site that takes the
    // request and keeps it waiting (a site that fails at once would end the download before it is
    // seen).
    QTcpServer lento;
    ASSERT_TRUE(lento.listen(QHostAddress::LocalHost));
    // The address is a global of the program, so it is kept here and put back at the end for the
    // tests that follow. The port is known only after listen, which picks a free one.
    const QString base = DefScritte::UrlScaricamenti;
    DefScritte::UrlScaricamenti = QStringLiteral("http://127.0.0.1:%1/").arg(lento.serverPort());
    Profilo daScaricare = conAvatar;
    daScaricare.nick = "Clotilde";
    daScaricare.avatar = "clotilde";
    f = Ricevi(daScaricare);
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f->DownloadAvatar(), nullptr);
    // Unloading the window while the request is still pending ends the download before the local
    // server goes out of scope and the address is restored.
    frmProfilo::Scarica();
    DefScritte::UrlScaricamenti = base;
}

// A web server of one answer per request: the status line and the body given.
class SitoAvatar
{
public:
    SitoAvatar()
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // emptied. The socket is also the context of the inner connection, which therefore
            // ends with it.
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A blank line closes the headers of an HTTP request, and a download has no
                    // body after it, so nothing is answered before that.
                    if (!s->readAll().contains("\r\n\r\n"))
                        return;
                    ++richieste;
                    // The status and the body are read when the request comes, which lets a test
                    // change them between one download and the next. The stated length tells the
                    // client where the picture ends.
                    s->write("HTTP/1.1 " + stato + "\r\nContent-Type: image/jpeg\r\nContent-Length: " +
                             QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo);
                    // The socket first sends what is still in its buffer and then closes, so the
                    // body is not cut short.
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString Indirizzo() const { return QStringLiteral("http://127.0.0.1:%1/avatar/").arg(server_.serverPort()); }

    QByteArray stato = "200 OK";
    QByteArray corpo;
    int richieste = 0;

private:
    QTcpServer server_;
};

QByteArray Jpeg(const QColor& colore)
{
    QImage figura(80, 80, QImage::Format_RGB32);
    figura.fill(colore);
    QByteArray dati;
    QBuffer b(&dati);
    // An image can be saved only to a device open for writing. The format is named in the call
    // because a buffer has no file extension to deduce it from.
    b.open(QIODevice::WriteOnly);
    figura.save(&b, "JPG");
    return dati;
}

TEST_F(FinestraProfilo, ADownloadedAvatarIsDrawnAndAFailedOrUnreadableOneGivesTheDefault)
{
    SitoAvatar sito;
    const QString base = DefScritte::UrlScaricamenti;
    DefScritte::UrlScaricamenti = sito.Indirizzo();
    struct
    {
        const char* nome;
        QByteArray stato, corpo;
        bool rosso;
    } casi[] = {
        {"a picture", "200 OK", Jpeg(QColor(220, 0, 0)), true},
        {"bytes that are no picture", "200 OK", QByteArray(2000, 'x'), false},
        {"a missing picture", "404 Not Found", {}, false},
    };
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        sito.stato = c.stato;
        sito.corpo = c.corpo;
        Profilo p;
        p.nick = "Utente" + QByteArray::number(n);
        // The number grows here, after the nick has used it, so both carry the same one. A new
        // avatar name in each round keeps one case from being served by what another has fetched.
        p.avatar = "scaricato" + QByteArray::number(n++);
        p.statoAvatar = 2;
        const int prima = sito.richieste;
        frmProfilo* f = Ricevi(p);
        ASSERT_NE(f, nullptr);
        // Both conditions are needed: no download is running before it starts either, so the count
        // of requests must first have risen above the one noted earlier.
        ASSERT_TRUE(AttendiFinche([&] { return sito.richieste > prima && f->DownloadAvatar() == nullptr; }));
        const QColor centro = f->imgAvatar->Immagine().pixelColor(46, 46);
        EXPECT_EQ(centro.red() > 180 && centro.green() < 60, c.rosso);
        // The default picture, not an empty box.
        if (!c.rosso) {
            EXPECT_NE(centro, f->imgAvatar->Immagine().pixelColor(0, 0));
        }
        // What was downloaded is not kept in the cache.
        EXPECT_FALSE(QFile::exists(*Generale::FileAvatarGiocatore(QString::fromLatin1(p.avatar))));
    }
    DefScritte::UrlScaricamenti = base;
}

TEST_F(FinestraProfilo, TheLayoutFollowsTheDesignMeasures)
{
    frmProfilo* f = Ricevi(Profilo{});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->size(), QSize(425, 619));
    EXPECT_EQ(f->imgAvatar->geometry(), QRect(17, 63, 92, 92));
    EXPECT_EQ(f->cmdAggiorna->geometry().topLeft(), QPoint(10, 585));
    EXPECT_EQ(f->cmdEsci->geometry(), QRect(315, 585, 100, 30));
    // The trophy button at the right edge, 200 px above the middle.
    EXPECT_EQ(f->cmdBacheca->geometry(), QRect(341, 110, 80, 30));

    // Rows: every box on its caption's line, 10 px apart beside the caption's height, all starting
    // where the province's caption ends and ending 15 px from the right edge.
    const int X = qRound(f->lblTesto[2]->x() + 1.5 * f->lblTesto[2]->width() + 5);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f->lblTesto[i]->x(), 17);
        EXPECT_EQ(f->lblTesto[i]->y(), 163 + i * (f->lblTesto[0]->height() + 10));
        EXPECT_EQ(f->txt[i]->x(), X);
        EXPECT_EQ(f->txt[i]->y(), f->lblTesto[i]->y());
        EXPECT_EQ(f->txt[i]->x() + f->txt[i]->width(), 425 - 15);
        // The captions keep their place and size even though they are hidden; the boxes and the
        // statistics are measured from them.
        EXPECT_FALSE(f->lblTesto[i]->isVisibleTo(f));
    }
    // Statistics: two columns, the right one 10 px left of the middle, values 95 and 100 px on.
    const int y0 = f->lblTesto[5]->y() + 2 * f->lblTesto[5]->height();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const int c = i % 2;
        const int r = i / 2;
        // The left column gives 17. The right one gives 17 + 212.5 - 27 = 202.5, rounded to 203,
        // so the values stand at 112 and 303.
        const int x = qRound(17 + c * (425 / 2.0 - 17 - 10));
        EXPECT_EQ(f->lblStat[i]->pos(), QPoint(x, y0 + r * (f->lblTesto[0]->height() + 5)));
        EXPECT_EQ(f->lblTitolo[i]->pos(), QPoint(x + 95 + 5 * c, f->lblStat[i]->y()));
        EXPECT_TRUE(f->lblTitolo[i]->isVisibleTo(f));
    }
    // Another user's description: 20 px higher and taller than the own, framed 5 px in.
    EXPECT_EQ(f->txtDescrizione->geometry(), QRect(15, 474, 395, 90));
    Profilo propria;
    propria.nick = "Ludovica";
    f = Ricevi(propria);
    ASSERT_NE(f, nullptr);
    // The own description begins 20 px lower but ends at the same 564 as the other, 474 + 90 and
    // 494 + 70. The room gained above it holds the prize button.
    EXPECT_EQ(f->txtDescrizione->geometry(), QRect(15, 494, 395, 70));
    EXPECT_EQ(f->cmdPinelle->geometry(), QRect(255, 494 - f->lblDescrizione->height() - 25, 150, 20));
    // The picker lies over the first text box and the sex list over the fourth. On the own profile
    // they take the place of those boxes, so their corners must agree.
    EXPECT_EQ(f->dtpData->geometry().topLeft(), f->txt[0]->geometry().topLeft());
    EXPECT_EQ(f->cmbSesso->pos(), f->txt[3]->pos());
    EXPECT_EQ(f->dtpData->displayFormat(), QStringLiteral("dd/MM/yyyy"));
}

TEST_F(FinestraProfilo, AWatchedTablesHandResultOpensOverTheProfileWithoutTakingTheBirthDateBeingTyped)
{
    const struct
    {
        const char* nome;
        bool calendario;
    } casi[] = {
        {"the date typed in its box", false},
        {"the date picked in the calendar", true},
    };
    int16_t id = 701;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // A table the user only watches: game 2, 60 s, two players, 1005, relax, no stake; two
        // others seated.
        const auto diTavolo = [id](int16_t tipo, const QByteArray& payload) { return Server(tipo, payload, id); };
        server.Invia(diTavolo(58, Esa("02 3C 02 ED03 01 00000000")));
        // An index equal to the number of slots or beyond means that no table has this id, so the
        // wait ends once the table has been created.
        ASSERT_TRUE(AttendiFinche([&] { return Generale::IndiceTavolo(id) < Generale::NumeroSlotTavoli; }));
        const uint8_t slot = Generale::IndiceTavolo(id);
        server.Invia(diTavolo(3, Campo("Bice") + Esa("00 00000000 0C FF 00 42 00 00") + Campo("")) +
                     diTavolo(3, Campo("Carlo") + Esa("01 00000000 0C FF 00 42 00 00") + Campo("")));
        Attendi(100);
        // The lambda above copied the id when it was made, so the hand result sent later still
        // goes to this table. The next round gets a new id and with it a table of its own.
        ++id;

        // The user goes to the own profile and types the birth date, or picks it in the calendar.
        Profilo propria;
        propria.nick = "Ludovica";
        QPointer<frmProfilo> f = Ricevi(propria);
        ASSERT_FALSE(f.isNull());
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.data()));
        f->dtpData->setFocus();
        // Moves the cursor inside the date without altering it, which puts the box in the middle
        // of being edited while the save can still be expected to carry 15/03/1985.
        QTest::keyClick(f->dtpData, Qt::Key_Right);
        if (c.calendario)
            QTest::mouseClick(f->dtpData, Qt::LeftButton, {},
                              QPoint(f->dtpData->width() - 5, f->dtpData->height() / 2));
        Attendi(50);
        ASSERT_EQ(QApplication::activeWindow(), f.data());
        // Focus and popup are noted before the result arrives and compared by address afterwards,
        // so losing the focus and closing the calendar are both noticed.
        QWidget* fuoco = QApplication::focusWidget();
        QWidget* calendario = QApplication::activePopupWidget();
        ASSERT_NE(fuoco, nullptr);
        ASSERT_EQ(calendario != nullptr, c.calendario);

        // Meanwhile the watched table ends a hand: the scores of both teams.
        server.Invia(diTavolo(54, Esa("02 01 01 11 2300 A401 A104 A104  00 01 00 00 5000 9600 E2FF CA03")));
        ASSERT_TRUE(
            AttendiFinche([&] { return Generale::GratzTavolo[slot] && Generale::GratzTavolo[slot]->isVisible(); }));
        // A window can take activation or focus a little after it has become visible; the pause
        // gives such a change time to happen before it is looked for.
        Attendi(50);
        EXPECT_EQ(QApplication::activeWindow(), f.data());
        EXPECT_EQ(QApplication::focusWidget(), fuoco);
        EXPECT_EQ(QApplication::activePopupWidget(), calendario) << "the calendar closed";

        // The user goes on: done with the calendar, the next click saves the profile.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        Attendi(20);
        // Clears anything the client sent in the meantime, so that the bytes examined below come
        // from the click on the save.
        server.PrendiRicevuti();
        Clic(f->cmdAggiorna);
        // A search for two neighbouring fields is enough here: it proves that the save went out
        // and that the date survived the interruption.
        EXPECT_TRUE(Inviato().contains(Campo("15/03/1985") + Campo("Bologna"))) << "the save did not go";
        EXPECT_EQ(QApplication::activeWindow(), f.data());
    }
}

TEST(URLencode, KeepsLettersAndDigitsAndWritesEveryOtherCodeInHexadecimal)
{
    EXPECT_EQ(frmProfilo::URLencode(QStringLiteral("a b&C9")), QStringLiteral("a%20b%26C9"));
    // A code below 16 gets a single digit, so the tab is %9. The second character is the code E8,
    // written as one unit and not as the two bytes it takes in UTF-8.
    EXPECT_EQ(frmProfilo::URLencode(QStringLiteral("\t\xE8")), QStringLiteral("%9%E8"));
    EXPECT_EQ(frmProfilo::URLencode(QString()), QString());
}

} // namespace
