// Every pull-down menu of the menu holder, opened as a player opens it at the demonstration server
// with the program's own registration: the login window's menu words, the lobby's menu-bar pictures
// and a right click on the lobby's users grid. The items that send, open a window or answer with a
// box are clicked in their menus (the options' switches are tested item by item in the menu
// holder's own tests); what an item sent is checked byte by byte (written here from the message
// tables), the window or box it opened by what is on screen, and a box that tells of a server's
// answer only once that answer has come. A guest's right click on the users grid opens nothing.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Impostazioni.h"
#include "common/ServiziComunita.h"
#include "common/modGestione.h"
#include "community/frmInviaMail.h"
#include "community/frmProfilo.h"
#include "community/frmUploadImmagine.h"
#include "community/frmVediMail.h"
#include "connection/frmMain.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "platform/InputDiSistema.h"
#include "platform/Percorsi.h"
#include "table/frmDimCarte.h"
#include "tables_setup/frmCreaPrivato.h"
#include "tests/e2e/GestiDimostrativi.h"
#include "tests/e2e/ServerDimostrativo.h"
#include "ui/Superficie.h"
#include "ui/frmInputBox.h"
#include "ui/frmMenu.h"
#include "ui/frmMsgBox.h"
#include "ui/frmReport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

template <class Finestra> Finestra* Visibile()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Finestra*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

class MenuDimostrativo : public ServerDimostrativo
{
protected:
    void SetUp() override
    {
        ServerDimostrativo::SetUp();
        Finestre::ImpostaSchermoDiProva(QRect(0, 0, 1024, 768), QSize(1024, 768));
    }

    void TearDown() override
    {
        InputDiSistema::ImpostaGestore({});
        ServerDimostrativo::TearDown();
        Finestre::ImpostaSchermoDiProva({}, {});
    }

    frmMenu& m() { return frmMenu::Predefinita(); }

    // The login window on screen, nobody logged in yet.
    void FinoAlLogin() { ASSERT_NO_FATAL_FAILURE(AttendiLogin()); }

    void Accedi(const QString& nick)
    {
        Digita(nick, QStringLiteral("segreta"));
        ASSERT_NO_FATAL_FAILURE(AttendiLobby());
        ASSERT_EQ(Generale::StanzaCorrente, 1);
    }

    // Clicks `apri` as the mouse would; once a menu has dropped down, clicks its item named `voce`,
    // going through the sub-menu that holds it; `intanto` runs while the menu is open, before the
    // choice. The menu that dropped down first, or none.
    QMenu* Scegli(QWidget* apri, const char* voce, QPoint dove = QPoint(5, 5), Qt::MouseButton tasto = Qt::LeftButton,
                  const std::function<void()>& intanto = {})
    {
        const QString nome = QString::fromLatin1(voce);
        QMenu* primo = nullptr;
        bool scelto = false;
        QTimer scelta;
        scelta.setInterval(20);
        QObject::connect(&scelta, &QTimer::timeout, &scelta, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || scelto)
                return;
            if (!primo)
                primo = menu;
            for (QAction* a : menu->actions()) {
                if (!a->isVisible())
                    continue;
                if (a->objectName() == nome) {
                    scelto = true;
                    if (intanto)
                        intanto();
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
                    return;
                }
                if (a->menu())
                    for (QAction* b : a->menu()->actions())
                        if (b->objectName() == nome && !a->menu()->isVisible()) {
                            menu->setActiveAction(a);
                            return;
                        }
            }
        });
        scelta.start();
        QTest::mouseClick(apri, tasto, Qt::NoModifier, dove);
        EXPECT_TRUE(AttendiFinche([&] { return scelto; })) << voce;
        scelta.stop();
        return primo;
    }

    // The box with exactly this text, once it is on screen.
    frmMsgBox* Box(const QString& testo)
    {
        frmMsgBox* box = nullptr;
        EXPECT_TRUE(AttendiFinche([&] {
            for (const QString& t : TestiMessaggi())
                if (t == testo)
                    return (box = Messaggio(testo)) != nullptr;
            return false;
        })) << testo.toStdString()
            << "\n"
            << TestiMessaggi().join(QStringLiteral("\n---\n")).toStdString();
        return box;
    }

    static void Chiudi(QWidget* w)
    {
        if (w)
            w->close();
        Attendi(20);
    }

    // The client messages of one action sent so far.
    int Invii(int16_t azione) const
    {
        int n = 0;
        for (const QByteArray& m : Taglia(staffetta_.daClient))
            if (m.size() >= 8 && (static_cast<uint8_t>(m[6]) | static_cast<uint8_t>(m[7]) << 8) == azione)
                ++n;
        return n;
    }

    // A member of the Hall on view in the users grid, not the user nor the staff: its row.
    int32_t RigaDiUnSocio(frmListaUtenti& f)
    {
        EXPECT_TRUE(AttendiFinche([&] { return f.Utenti->RigaUtenti > 3; }));
        const ModelloGriglia& g = f.grdUtenti->Modello();
        for (int32_t r = 1; r < std::min<int32_t>(f.Utenti->RigaUtenti, 8); ++r)
            if (const int tipo = g.TextMatrix(r, GrigliaUtenti::TipoUtente).toInt();
                tipo >= 2 && tipo <= 4 && g.TextMatrix(r, GrigliaUtenti::ColNick) != Generale::NickUtente)
                return r;
        std::string righe;
        for (int32_t r = 1; r < f.Utenti->RigaUtenti; ++r)
            righe += g.TextMatrix(r, GrigliaUtenti::ColNick).toStdString() + ":" +
                     g.TextMatrix(r, GrigliaUtenti::TipoUtente).toStdString() + " ";
        ADD_FAILURE() << "no member on view: " << righe;
        return 1;
    }
};

// The three words of the login window drop down the options, tools and help menus under them; a
// second click on a word whose menu is marked open clears the mark; before any login each item
// says what it can and sends nothing.
TEST_F(MenuDimostrativo, TheLoginWindowsWordsDropTheirMenusAndBeforeTheLoginEachItemSaysWhatItCan)
{
    FinoAlLogin();
    frmMain& w = Principale();
    const struct
    {
        QLabel* parola;
        QString testo;
        QMenu* menu;
    } parole[] = {{w.lblMnuOpzioni, QStringLiteral("Opzioni"), m().mnuOpzioni},
                  {w.lblMnuStrumenti, QStringLiteral("Strumenti"), m().mnuStrumenti},
                  {w.lblMnuAiuto, QStringLiteral("Aiuto"), m().mnuAiuto}};
    for (const auto& p : parole) {
        EXPECT_TRUE(p.parola->isVisible());
        EXPECT_EQ(p.parola->text(), p.testo);
        QTest::mouseClick(p.parola, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        ASSERT_TRUE(AttendiFinche([&] { return QApplication::activePopupWidget() == p.menu; }))
            << p.testo.toStdString();
        EXPECT_EQ(p.menu->geometry().topLeft(), p.parola->mapToGlobal(QPoint(0, p.parola->height())));
        p.menu->hide();
        // Still marked open: the click clears the mark and drops nothing down.
        QTest::mouseClick(p.parola, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        Attendi(60);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << p.testo.toStdString();
    }
    // The words sit in the top band, left of the minimise box, side by side.
    EXPECT_LT(w.lblMnuAiuto->geometry().right(), w.cmdMinimize->x());
    EXPECT_LT(w.lblMnuOpzioni->geometry().right(), w.lblMnuStrumenti->x());
    EXPECT_LT(w.lblMnuStrumenti->geometry().right(), w.lblMnuAiuto->x());

    // A choice clears the word's mark: the next click drops the menu down again.
    EXPECT_EQ(Scegli(w.lblMnuOpzioni, "mnuOpzioniNoSuoni"), m().mnuOpzioni);
    EXPECT_TRUE(AttendiFinche([&] { return m().mnuOpzioniNoSuoni->isChecked(); }));
    QFile ini(Impostazioni::FileImpostazioni());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("Suoni=True"));
    ini.close();
    EXPECT_EQ(Scegli(w.lblMnuOpzioni, "mnuOpzioniNoSuoni"), m().mnuOpzioni);
    EXPECT_TRUE(AttendiFinche([&] { return !m().mnuOpzioniNoSuoni->isChecked(); }));

    // The items that need a login say so, over the login window.
    const struct
    {
        QLabel* parola;
        const char* voce;
        QString testo;
    } rifiuti[] = {
        {w.lblMnuStrumenti, "mnuStrumentiCambiaImmagine", DefScritte::frmMain::NoFattoLogin},
        {w.lblMnuStrumenti, "mnuStrumentiCancAvatar", DefScritte::Generico::NonHaiLogin},
        {w.lblMnuStrumenti, "mnuStrumentiCambiaPassword", DefScritte::Generico::NonHaiLogin},
    };
    for (const auto& r : rifiuti) {
        EXPECT_EQ(Scegli(r.parola, r.voce), m().mnuStrumenti);
        frmMsgBox* box = Box(r.testo);
        ASSERT_NE(box, nullptr) << r.voce;
        EXPECT_EQ(box->Proprietario(), &w) << r.voce;
        Chiudi(box);
    }
    EXPECT_EQ(Invii(54), 0);
    EXPECT_EQ(Invii(40), 0);
    EXPECT_EQ(Visibile<frmUploadImmagine>(), nullptr);
    EXPECT_EQ(Visibile<frmCreaPrivato>(), nullptr);

    // The site, and the about box with the version.
    Scegli(w.lblMnuStrumenti, "mnuStrumentiSito");
    EXPECT_TRUE(AttendiFinche([&] { return !pagineAperte.isEmpty(); }));
    EXPECT_TRUE(pagineAperte.value(0).endsWith(DefScritte::UrlPagine)) << pagineAperte.join(' ').toStdString();
    EXPECT_EQ(Scegli(w.lblMnuAiuto, "mnuAiutoAbout"), m().mnuAiuto);
    EXPECT_TRUE(AttendiFinche([] {
        for (const QString& t : TestiMessaggi())
            if (t.startsWith(DefScritte::frmMenu::InfoApp + QStringLiteral("\r\n") + DefScritte::frmMenu::Versione +
                             QLatin1Char(' ')))
                return true;
        return false;
    })) << TestiMessaggi().join('|').toStdString();
    // It is on screen, and closing it leaves the login window in front: the lobby, hidden until a
    // login, stays hidden.
    for (const QString& t : TestiMessaggi())
        if (t.startsWith(DefScritte::frmMenu::InfoApp)) {
            frmMsgBox* info = Messaggio(t);
            ASSERT_NE(info, nullptr);
            EXPECT_TRUE(info->isVisible());
            Chiudi(info);
            break;
        }
    Attendi(200);
    EXPECT_FALSE(frmListaUtenti::Istanza() && frmListaUtenti::Istanza()->isVisible());
    EXPECT_TRUE(w.isVisible());

    // A report typed before the login cannot go: the window says so and keeps the text; the box
    // that thanks for a sent report does not come.
    Scegli(w.lblMnuStrumenti, "mnuStrumentiLog");
    frmReport* report = nullptr;
    ASSERT_TRUE(AttendiFinche([&] { return (report = Visibile<frmReport>()) != nullptr; }));
    QTest::keyClicks(report->txtReport, QStringLiteral("Non vedo la lista delle sale"));
    QTest::mouseClick(report->cmdInvia, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    frmMsgBox* box = Box(DefScritte::Generico::NonHaiLogin);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Proprietario(), report);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(report->txtReport->toPlainText(), QStringLiteral("Non vedo la lista delle sale"));
    EXPECT_FALSE(messaggiAperti.contains(DefScritte::dichiaro::ReportInviato));
    EXPECT_EQ(Invii(100), 0);
    Chiudi(box);
    Chiudi(report);
}

// In the lobby every item of the menu bar's pictures and of the users grid's menu sends what it
// says, and opens its window; the boxes of the requests the server answers come with the answer.
TEST_F(MenuDimostrativo, InTheLobbyEachItemOfTheBarAndOfTheUsersGridSendsWhatItSaysAndShowsWhatCameBack)
{
    FinoAlLogin();
    Accedi(QStringLiteral("Ludovica"));
    auto* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);

    // Requests by the pictures' menus, each with the bytes it must send and the server's answer.
    const struct
    {
        Superficie* figura;
        const char* voce;
        QByteArray invio;
        QByteArray risposta;
    } richieste[] = {
        {f->imgMnuStrumenti, "mnuStrumentiAzzeraAmici", Client(1, 90, Esa("00 02 00")),
         DalServer(159, 0, Esa("00 02 00"))},
        {f->imgMnuStrumenti, "mnuStrumentiAzzeraNera", Client(1, 90, Esa("01 02 00")),
         DalServer(159, 0, Esa("01 02 00"))},
        {f->imgMnuStrumenti, "mnuStrumentiCancAvatar", Client(1, 54), DalServer(87, 0, Esa("00"))},
        {f->imgMnuMail, "mnuMailDisattiva", Client(1, 95, Esa("00")), DalServer(-4096, 0, Esa("5F00 00"))},
        {f->imgMnuMail, "mnuMailDisattiva", Client(1, 95, Esa("01")), DalServer(-4096, 0, Esa("5F00 00"))},
    };
    bool mailSpenta = false;
    for (const auto& r : richieste) {
        const size_t prima = Ricevuti().size();
        const int inviiPrima = int(Taglia(staffetta_.daClient).size());
        EXPECT_NE(Scegli(r.figura, r.voce), nullptr) << r.voce;
        EXPECT_TRUE(AttendiFinche([&] {
            const std::vector<QByteArray> m = Taglia(staffetta_.daClient);
            return std::find(m.begin() + inviiPrima, m.end(), r.invio) != m.end();
        })) << r.voce
            << " " << r.invio.toHex(' ').toStdString();
        EXPECT_TRUE(AttendiFinche([&] { return Arrivato(r.risposta, prima); })) << r.voce;
        if (QByteArray(r.voce) == "mnuMailDisattiva") {
            // The check follows each answer of the server.
            mailSpenta = !mailSpenta;
            EXPECT_TRUE(AttendiFinche([&] { return m().mnuMailDisattiva->isChecked() == mailSpenta; }));
        }
    }
    frmMsgBox* box = Box(DefScritte::dichiaro::AvatarCancellato);
    Chiudi(box);

    // The windows of the pictures' menus.
    Scegli(f->imgMnuStrumenti, "mnuStrumentiCambiaImmagine");
    frmUploadImmagine* avatar = nullptr;
    EXPECT_TRUE(AttendiFinche([&] { return (avatar = Visibile<frmUploadImmagine>()) != nullptr; }));
    Chiudi(avatar);

    Scegli(f->imgMnuOpzioni, "mnuOpzioniDimCarte");
    EXPECT_TRUE(AttendiFinche([] { return frmDimCarte::Aperta() && frmDimCarte::Aperta()->isVisible(); }));
    Chiudi(frmDimCarte::Aperta());

    Scegli(f->imgMnuMail, "mnuMailInvia");
    frmInviaMail* scrivi = nullptr;
    EXPECT_TRUE(AttendiFinche([&] { return (scrivi = Visibile<frmInviaMail>()) != nullptr; }));
    Chiudi(scrivi);
    Scegli(f->imgMnuMail, "mnuMailVedi");
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 92, Esa("01"))); }));
    frmVediMail* casella = nullptr;
    EXPECT_TRUE(AttendiFinche([&] { return (casella = Visibile<frmVediMail>()) != nullptr; }));
    Chiudi(casella);

    // The ranking: its page, and its reset after a yes in the own input box.
    const int pagine = int(pagineAperte.size());
    Scegli(f->imgMnuClassifica, "mnuClassificaConsulta");
    EXPECT_TRUE(AttendiFinche([&] { return pagineAperte.size() > pagine; }));
    EXPECT_TRUE(pagineAperte.last().endsWith(modGestione::IndirizzoClassifiche)) << pagineAperte.last().toStdString();
    QTimer rispondi;
    rispondi.setInterval(20);
    QObject::connect(&rispondi, &QTimer::timeout, &rispondi, [&rispondi] {
        if (auto* domanda = Visibile<frmInputBox>(); domanda && !domanda->flgFine) {
            rispondi.stop();
            domanda->txtInput->setText(DefScritte::Generico::Yes);
            QTest::mouseClick(domanda->cmdOk, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        }
    });
    rispondi.start();
    Scegli(f->imgMnuClassifica, "mnuClassificaAzzera");
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 77, Esa("02"))); }));
    rispondi.stop();

    // The site from the lobby's tools.
    Scegli(f->imgMnuStrumenti, "mnuStrumentiSito");
    EXPECT_TRUE(AttendiFinche([&] { return pagineAperte.last().endsWith(DefScritte::UrlPagine); }));

    // The report: sent as typed, then thanked for, over the lobby.
    Scegli(f->imgMnuStrumenti, "mnuStrumentiLog");
    frmReport* report = nullptr;
    ASSERT_TRUE(AttendiFinche([&] { return (report = Visibile<frmReport>()) != nullptr; }));
    QTest::keyClicks(report->txtReport, QStringLiteral(" La chat si ferma "));
    QTest::mouseClick(report->cmdInvia, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 100, Campo(" La chat si ferma "))); }));
    box = Box(DefScritte::dichiaro::ReportInviato);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Proprietario(), f);
    EXPECT_TRUE(AttendiFinche([] { return Visibile<frmReport>() == nullptr; }));
    Chiudi(box);
    // The report went to the error reporter too, which keeps it here without a log server; it is
    // the only report of the test.
    EXPECT_TRUE(Segnalazioni().startsWith(QStringLiteral("1.0.0\nreport\n0\n La chat si ferma \n0\r\n")))
        << Segnalazioni().left(40).toUtf8().toHex(' ').toStdString();
    for (const QFileInfo& file : QDir(Percorsi::CartellaCache()).entryInfoList({QStringLiteral("*.txt")}, QDir::Files))
        QFile::remove(file.filePath());

    // The password change: typed twice, sent with the password of the login, and said done only
    // once the server has accepted it.
    Scegli(f->imgMnuStrumenti, "mnuStrumentiCambiaPassword");
    frmCreaPrivato* cambio = nullptr;
    ASSERT_TRUE(AttendiFinche([&] { return (cambio = Visibile<frmCreaPrivato>()) != nullptr; }));
    QTest::keyClicks(cambio->txtPassword, QStringLiteral("nuova1"));
    QTest::keyClicks(cambio->txtCreatore, QStringLiteral("nuova1"));
    const size_t primaCambio = Ricevuti().size();
    QTest::mouseClick(cambio->cmdConferma, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 40, Campo("segreta") + Campo("nuova1"))); }));
    box = Box(DefScritte::dichiaro::ModificaPasswordEffettuata);
    EXPECT_TRUE(Arrivato(DalServer(75, 0, Esa("00")), primaCambio));
    Chiudi(box);

    // The users grid's menu, by a right click on a member's row.
    const QString nick = f->grdUtenti->Modello().TextMatrix(RigaDiUnSocio(*f), GrigliaUtenti::ColNick);
    const QByteArray n = nick.toLatin1();
    // Each answer may re-sort the grid: the click goes to the member's row as it is then.
    auto cella = [&] {
        const ModelloGriglia& g = f->grdUtenti->Modello();
        for (int32_t r = 1; r < f->Utenti->RigaUtenti; ++r)
            if (g.TextMatrix(r, GrigliaUtenti::ColNick) == nick)
                return Cella(*f->grdUtenti, r, GrigliaUtenti::ColNick);
        ADD_FAILURE() << nick.toStdString() << " left the grid";
        return QPoint(5, 5);
    };
    const struct
    {
        const char* voce;
        QByteArray invio;
        QByteArray risposta;
    } utente[] = {
        {"mnuToolTrillo", Client(1, 8, Esa("01 01") + Campo(n) + Campo("Hai ricevuto un trillo da ")), {}},
        {"mnuToolNemico", Client(1, 90, Esa("01 00") + Campo(n)), DalServer(159, 0, Esa("01 00") + Campo(n))},
        {"mnuToolNoNemico", Client(1, 90, Esa("01 01") + Campo(n)), DalServer(159, 0, Esa("01 01") + Campo(n))},
        {"mnuToolProfilo", Client(1, 67, Campo(n)), {}},
    };
    for (const auto& u : utente) {
        const size_t prima = Ricevuti().size();
        EXPECT_EQ(Scegli(f->grdUtenti->viewport(), u.voce, cella(), Qt::RightButton), m().mnuTool) << u.voce;
        EXPECT_TRUE(AttendiFinche([&] { return Inviato(u.invio); }))
            << u.voce << " " << u.invio.toHex(' ').toStdString();
        if (u.risposta.isEmpty())
            continue;
        EXPECT_TRUE(AttendiFinche([&] { return Arrivato(u.risposta, prima); })) << u.voce;
        // The answer has the users asked for again: the next click waits for the grid they fill.
        EXPECT_TRUE(AttendiFinche([&] {
            QByteArray ultima;
            for (const QByteArray& m : Taglia(staffetta_.daClient))
                if (m.mid(6, 2) == Esa("2B00"))
                    ultima = m;
            return !ultima.isEmpty() && RispostaUtenti(ultima).has_value();
        })) << u.voce;
        Attendi(100);
    }
    EXPECT_TRUE(AttendiFinche([] { return Visibile<frmProfilo>() != nullptr; }));
    Chiudi(Visibile<frmProfilo>());

    // A users list that comes while the menu is open refills the grid under it: the command still
    // goes to the user the menu was opened on.
    const auto altraRiga = [&] {
        ModelloGriglia& g = f->grdUtenti->Modello();
        g.SetRow(g.Row() == 1 ? 2 : 1);
    };
    const struct
    {
        const char* voce;
        QByteArray invio;
    } spostati[] = {
        {"mnuToolProfilo", Client(1, 67, Campo(n))},
        {"mnuToolTrillo", Client(1, 8, Esa("01 01") + Campo(n) + Campo("Hai ricevuto un trillo da "))},
        // Last: its answer moves the new friend up the grid.
        {"mnuToolAmico", Client(1, 90, Esa("00 00") + Campo(n))},
    };
    for (const auto& s : spostati) {
        const int prima = int(Taglia(staffetta_.daClient).size());
        Scegli(f->grdUtenti->viewport(), s.voce, cella(), Qt::RightButton, altraRiga);
        EXPECT_TRUE(AttendiFinche([&] {
            const std::vector<QByteArray> m = Taglia(staffetta_.daClient);
            return std::find(m.begin() + prima, m.end(), s.invio) != m.end();
        })) << s.voce;
    }
    Chiudi(Visibile<frmProfilo>());
    EXPECT_TRUE(messaggiAperti.filter(QStringLiteral("trillo")).isEmpty()) << "a buzz has no echo";
}

// A member of the staff: the staff's switches of the users grid's menu ask "0" or "1" in the
// system's input box and send the answer.
TEST_F(MenuDimostrativo, TheStaffsSwitchesAskZeroOrOneAndSendTheAnswer)
{
    FinoAlLogin();
    Accedi(QStringLiteral("StaffAda"));
    auto* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);
    QStringList domande;
    InputDiSistema::ImpostaGestore([&](const QString& prompt, const QString& titolo, const QString& proposta) {
        domande << prompt + QLatin1Char('|') + titolo + QLatin1Char('|') + proposta;
        return QStringLiteral("1");
    });
    const int32_t riga = RigaDiUnSocio(*f);
    const QPoint cella = Cella(*f->grdUtenti, riga, GrigliaUtenti::ColNick);
    Scegli(f->grdUtenti->viewport(), "mnuToolStealth", cella, Qt::RightButton);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 88, Esa("01"))); }));
    Scegli(f->grdUtenti->viewport(), "mnuToolChatPubblica", cella, Qt::RightButton);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 70, Esa("01"))); }));
    EXPECT_EQ(domande, QStringList({QStringLiteral("Attiva o diattiva stealth mode (0=disattiva, 1=attiva)|Stealth "
                                                   "mode|0"),
                                    QStringLiteral("Inserisci 0 (zero) per disattivare la chat pubblica o 1 (uno) "
                                                   "per attivarla|") +
                                        DefScritte::frmListaUtenti::DisabilitaChat + QStringLiteral("|0")}));
}

// A guest has no users menu: the right click on a user's row opens nothing and sends nothing.
TEST_F(MenuDimostrativo, AGuestsRightClickOnTheUsersGridOpensNoMenu)
{
    FinoAlLogin();
    Accedi(QStringLiteral("Ospite"));
    ASSERT_EQ(Generale::TipoUtente, 0);
    auto* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);
    bool aperto = false;
    QTimer chiudi;
    chiudi.setInterval(20);
    QObject::connect(&chiudi, &QTimer::timeout, &chiudi, [&] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            aperto = true;
            menu->close();
        }
    });
    chiudi.start();
    // What the lobby asks for after the login has gone out first. The keep-alive hello, which
    // this run's shortened timers send twice a second, may go out at any time.
    const auto richieste = [this] {
        size_t n = 0;
        for (const QByteArray& m : Taglia(staffetta_.daClient))
            n += m.mid(6, 2) != Esa("0F27");
        return n;
    };
    for (int volte = 0; volte < 20; ++volte) {
        const size_t prima = richieste();
        Attendi(500);
        if (richieste() == prima)
            break;
    }
    const size_t prima = richieste();
    QTest::mouseClick(f->grdUtenti->viewport(), Qt::RightButton, Qt::NoModifier,
                      Cella(*f->grdUtenti, RigaDiUnSocio(*f), GrigliaUtenti::ColNick));
    Attendi(300);
    chiudi.stop();
    EXPECT_FALSE(aperto);
    EXPECT_EQ(richieste(), prima);
}

} // namespace
