/*
 * Drives the menus of frmMenu and checks their entries and ticks, the settings they save and load,
 * the user types they let through, and the requests they send. Menu::SetUp registers fakes of the
 * service interfaces, which write the calls they get as text into one shared list; packets land in
 * inviati, system messages in diSistema, and message boxes are read from the program's own queue.
 * A typical test triggers an action on the shared instance m() and compares these records. The
 * Generale globals and the settings file outlive a test, so SetUp gives them a known start and a
 * test changes only what it needs.
 */
#include "ui/frmMenu.h"

#include "common/DefScritte.h"
#include "common/FinestraTavolo.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Istruzioni.h"
#include "common/Generale_Tavoli.h"
#include "common/Impostazioni.h"
#include "common/ServiziComunita.h"
#include "common/ServiziLobby.h"
#include "common/ServiziTavoli.h"
#include "common/modGestione.h"
#include "platform/Errore.h"
#include "platform/InputDiSistema.h"
#include "platform/MessaggioDiSistema.h"
#include "tests/support/ArchivioInMemoria.h"
#include "tests/support/CostruttoreFinto.h"
#include "tests/ui/KitUi.h"
#include "ui/FinestrePrincipali.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Generale_Tutorial.h"
#include "ui/colMsgBox.h"
#include "ui/frmInputBox.h"
#include "ui/frmMsgBox.h"
#include "ui/frmReport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <deque>

namespace {

// Everything the menus ask of the other windows, in the order asked.
QStringList& Chiamate()
{
    // One list serves all the fakes, so the order of calls to different interfaces can be
    // compared, such as ResettaMenu on the lobby before MostraDimCarte on the tables. It outlives
    // each test, which is why SetUp clears it.
    static QStringList chiamate;
    return chiamate;
}

class PrincipaleMenu : public PrincipaleFinto
{
public:
    QWidget* Finestra() override { return &login; }
    int16_t StatoRicordami() override { return ricordami; }
    // The guest account's name, which the password test sets as the current nickname to be
    // refused.
    QString UtenteVisitatore() override { return QStringLiteral("Ospite"); }
    void OpenBrowser(const QString& indirizzo) override { Chiamate() << QStringLiteral("OpenBrowser ") + indirizzo; }

    QWidget login;
    // What the login window answers for its remember-me state; SaveOptions writes it as the
    // Ricordami key.
    int16_t ricordami = 0;
};

// Stands in for the lobby: each command only leaves its name, with its arguments if it has some,
// in Chiamate. Its window is the owner that many tests expect for a message box, compared by
// address.
class LobbyFinta : public ServiziLobby
{
public:
    QWidget* Finestra() override { return &finestra; }
    void ResettaMenu() override { Chiamate() << QStringLiteral("ResettaMenu"); }
    void SetTimerLista(int32_t codice) override { Chiamate() << QStringLiteral("SetTimerLista %1").arg(codice); }
    void MostraProfilo() override { Chiamate() << QStringLiteral("MostraProfilo"); }
    void InviaTrillo() override { Chiamate() << QStringLiteral("InviaTrillo"); }
    void AddAmico() override { Chiamate() << QStringLiteral("AddAmico"); }
    void RemoveAmico() override { Chiamate() << QStringLiteral("RemoveAmico"); }
    void AddNemico() override { Chiamate() << QStringLiteral("AddNemico"); }
    void RemoveNemico() override { Chiamate() << QStringLiteral("RemoveNemico"); }
    void KickTavolo() override { Chiamate() << QStringLiteral("KickTavolo"); }
    void BannaChat() override { Chiamate() << QStringLiteral("BannaChat"); }
    void DebannaChat() override { Chiamate() << QStringLiteral("DebannaChat"); }
    void Bannalo() override { Chiamate() << QStringLiteral("Bannalo"); }
    void Debannalo() override { Chiamate() << QStringLiteral("Debannalo"); }
    void ModificaTipoUtente() override { Chiamate() << QStringLiteral("ModificaTipoUtente"); }
    void KickServer(const QString& chi, const QString& testo) override
    {
        // The quotes make empty arguments visible: a call with two empty strings is recorded as
        // KickServer '' ''.
        Chiamate() << QStringLiteral("KickServer '%1' '%2'").arg(chi, testo);
    }
    void ImpostaFontChat(int16_t punti) override { Chiamate() << QStringLiteral("ImpostaFontChat %1").arg(punti); }
    void MostraListe() override { Chiamate() << QStringLiteral("MostraListe"); }

    QWidget finestra;
};

class TavoliFinti : public ServiziTavoli
{
public:
    bool CaricaCarte(int16_t quali) override
    {
        // The attempt is recorded before the answer, so a deck that fails to load still shows in
        // the list. With mancanti holding 2, asking for deck 2 records the call and returns false.
        Chiamate() << QStringLiteral("CaricaCarte %1").arg(quali);
        return !mancanti.contains(quali);
    }
    void MostraDimCarte() override { Chiamate() << QStringLiteral("MostraDimCarte"); }
    void CambiaPassword() override { Chiamate() << QStringLiteral("CambiaPassword"); }
    QWidget* frmSelBurraco() override { return &selBurraco; }

    QWidget selBurraco;
    // The decks whose pictures cannot all be read.
    QList<int16_t> mancanti;
};

class ComunitaFinta : public ServiziComunita
{
public:
    void MostraUploadImmagine() override { Chiamate() << QStringLiteral("MostraUploadImmagine"); }
    void MostraInviaMail() override { Chiamate() << QStringLiteral("MostraInviaMail"); }
    void MostraVediMail() override { Chiamate() << QStringLiteral("MostraVediMail"); }
};

// A table window that only records what it is told. Its object name goes into each entry, so a
// test can tell which table was reached.
class TavoloFinto : public QWidget, public FinestraTavolo
{
public:
    // Four players is the limit the avatar switch for everyone must respect: the table switches
    // test expects calls for players 1 to 4 and no further.
    TavoloFinto() { NumeroGiocatori = 4; }
    void DisattivaAvatar(int16_t diChi) override
    {
        Chiamate() << QStringLiteral("DisattivaAvatar %1 %2").arg(objectName()).arg(diChi);
    }
    void AttivaChiudiTavolo() override { Chiamate() << QStringLiteral("AttivaChiudiTavolo ") + objectName(); }
};

// One request handed to the send path, with the action already turned into its numeric code so
// tests can compare it with a plain number.
struct Pacchetto
{
    int16_t stanza;
    int16_t azione;
    QVariantList parametri;
};

// A snapshot of a message box: its text and the window it belongs to. The owner is only compared
// with a known address, never used.
struct Messaggio
{
    QString testo;
    QWidget* proprietario;
};

// The fixture shared by all the tests here. It owns the fakes, registers them for the length of
// one test, and offers helpers that read the message queue and the settings file and that answer
// input boxes.
class Menu : public ProvaKit
{
protected:
    void SetUp() override
    {
        ProvaKit::SetUp();
        // Registered after ProvaKit::SetUp has run, so this is the last registration before the
        // test body.
        ServiziPrincipali::Registra(&principale2);
        ServiziLobby::Registra(&lobby);
        ServiziTavoli::Registra(&tavoli);
        ServiziComunita::Registra(&comunita);
        // In place of a real packet, the room, the action's code and the parameters are stored in
        // the order sent.
        invio.costruisci = [this](int16_t stanza, Generale::AzioneClient azione, const QVariantList& p) {
            inviati.push_back({stanza, Generale::CodiceAzione(azione), p});
        };
        Generale::CostruttorePacchetti::Registra(&invio);
        MessaggioDiSistema::ImpostaGestore([this](const QString& testo, const QString&) { diSistema << testo; });
        // A file left by an earlier run would bring its own settings into the test.
        QFile::remove(Impostazioni::FileImpostazioni());
        Chiamate().clear();
        // The common start: logged in as Mario with user type 2 in room 3. The room comes back in
        // the packets, where tests compare it with 3, and type 2 passes checks that stop types 0
        // and 1.
        Generale::StanzaCorrente = 3;
        Generale::TipoUtente = 2;
        StatoSessione::LoginAccettato();
        Generale::NickUtente = QStringLiteral("Mario");
        Generale::TipoCarte = 0;
        Generale::PercentualeFont = 100;
        Generale::UltimoUtente.clear();
        modGestione::ScalaCarte = 0.70f;
        // Dropped last, so the instance the test gets through m() is made after the globals above
        // are set and has no ticks left from an earlier test.
        frmMenu::ScaricaPredefinita();
    }
    void TearDown() override
    {
        // The shared menu goes first, while the services it calls are still registered.
        frmMenu::ScaricaPredefinita();
        InputDiSistema::ImpostaGestore({});
        // These four registrations point at members of the fixture, which die with it, so they are
        // cleared here.
        Generale::CostruttorePacchetti::Registra(nullptr);
        ServiziLobby::Registra(nullptr);
        ServiziTavoli::Registra(nullptr);
        ServiziComunita::Registra(nullptr);
        StatoSessione::LogOut();
        Generale::TipoUtente = 0;
        Generale::NickUtente.clear();
        Generale::StanzaCorrente = 1;
        Generale::flgIstruzioniCaricate = false;
        QFile::remove(Impostazioni::FileImpostazioni());
        ProvaKit::TearDown();
    }

    frmMenu& m() { return frmMenu::Predefinita(); }

    // The boxes of the ordinary queue, oldest first.
    static QList<Messaggio> Messaggi()
    {
        // The list is built anew at each call, so a test can read it again after another action.
        // Queue entries whose window is already gone are skipped, and the indexes count only the
        // boxes that remain.
        QList<Messaggio> elenco;
        for (clsUrgenti* voce : Generale::CodaMsgBox().NewEnum())
            if (voce->Finestra)
                elenco.push_back({voce->Finestra->lblTesto->text(), voce->Finestra->Proprietario()});
        return elenco;
    }

    static QByteArray File()
    {
        // A missing or unreadable file gives an empty array, in which no key is found. The file is
        // opened without text mode, so the line ends arrive as written and tests can look for
        // \r\n.
        QFile file(Impostazioni::FileImpostazioni());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Answers the program's own input boxes as they open, one answer each; "\x1b" cancels.
    void Rispondi(std::deque<QString> risposte)
    {
        // Rispondi has to be called before the action that opens the box, since the tests look at
        // the outcome as soon as trigger returns: the timer answers while the box is waiting. The
        // lobby window is its parent, so an unused timer dies with the fixture at the latest.
        auto* timer = new QTimer(&lobby.finestra);
        timer->setInterval(10);
        // The lambda keeps its own copy of the answers and is mutable because each box takes one
        // from the front.
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, risposte]() mutable {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<frmInputBox*>(w);
                // A box already answered may still be among the top-level windows; flgFine and the
                // visibility check keep it from using up the next answer.
                if (!box || !box->isVisible() || box->flgFine)
                    continue;
                // With no answers left, the timer is dropped and the box is left alone.
                if (risposte.empty()) {
                    timer->deleteLater();
                    return;
                }
                // The prompt and the text the box proposes are noted before the answer overwrites
                // that text, giving entries of the form: prompt [proposed text].
                domande << box->lblPrompt->text() + QStringLiteral(" [") + box->txtInput->text() + QLatin1Char(']');
                const QString r = risposte.front();
                risposte.pop_front();
                if (risposte.empty())
                    timer->deleteLater();
                // The escape character stands for the Cancel button and is never typed into the
                // box.
                if (r == QLatin1String("\x1b")) {
                    QTest::mouseClick(box->cmdCancella, Qt::LeftButton, {}, QPoint(10, 10));
                } else {
                    box->txtInput->setText(r);
                    QTest::mouseClick(box->cmdOk, Qt::LeftButton, {}, QPoint(10, 10));
                }
                // One box for each tick: the click may close windows, so the rest of the list of
                // widgets is not walked any further.
                return;
            }
        });
        timer->start();
    }

    PrincipaleMenu principale2;
    LobbyFinta lobby;
    TavoliFinti tavoli;
    ComunitaFinta comunita;
    ArchivioInMemoria archivio;
    std::vector<Pacchetto> inviati;
    CostruttoreFinto invio;
    QStringList diSistema;
    QStringList domande;
};

// Texts of the entries meant to be shown, with separators as three dashes. The visibility of a
// QAction does not depend on the menu being open, so menus can be read without showing them.
QStringList Voci(const QMenu* menu)
{
    QStringList testi;
    for (const QAction* voce : menu->actions())
        if (voce->isVisible())
            testi << (voce->isSeparator() ? QStringLiteral("---") : voce->text());
    return testi;
}

// Menus, captions, checks.

TEST_F(Menu, OgniMenuConLeSueVociEIDidascalie)
{
    using namespace DefScritte;
    // With the using directive above, a bare frmMenu could mean either the class or the namespace
    // of texts, which is why the texts are spelled DefScritte::frmMenu.
    const struct
    {
        QMenu* menu;
        QString titolo;
        QStringList voci;
    } attesi[] = {
        {m().mnuOpzioni,
         frmMain::Opzioni,
         {QStringLiteral("Sfondo tavolo"), QStringLiteral("Disegno carte"), QStringLiteral("Dimensione carte"),
          QStringLiteral("Riordinamento carte"), QStringLiteral("Ordinamento carte giocate"),
          QStringLiteral("Disattiva avvisi entrata/uscita dal tavolo"), DefScritte::frmMenu::NoAnim,
          QStringLiteral("Disattiva trilli"), DefScritte::frmMenu::NoSuono, DefScritte::frmMenu::NoAvatar,
          DefScritte::frmMenu::NoTutorial}},
        {m().mnuOpzioniSfondoTavolo,
         QStringLiteral("Sfondo tavolo"),
         {QStringLiteral("Verde chiaro (default)"), QStringLiteral("Verde"), QStringLiteral("Verde scuro"),
          QStringLiteral("Verde oliva")}},
        {m().mnuOpzioniCarte,
         QStringLiteral("Disegno carte"),
         {QStringLiteral("Standard"), QStringLiteral("Generiche"), QStringLiteral("Edizione speciale")}},
        {m().mnuOpzioniChat,
         DefScritte::frmMenu::DimensioniChat,
         {QStringLiteral("80%"), QStringLiteral("100%"), QStringLiteral("120%"), QStringLiteral("140%")}},
        {m().mnuTool,
         QStringLiteral("StrumentiStaff"),
         {QStringLiteral("Visualizza profilo"), QStringLiteral("Invia trillo"), QStringLiteral("---"),
          DefScritte::frmMenu::AggiungiAmici, DefScritte::frmMenu::TogliAmici, DefScritte::frmMenu::AggiungiNera,
          DefScritte::frmMenu::TogliNera}},
        {m().mnuStrumenti,
         QStringLiteral("Strumenti"),
         {DefScritte::frmMenu::CaricaAvatar, DefScritte::frmMenu::CancellaAvatar, DefScritte::frmMenu::CambiaPasssword,
          QStringLiteral("Gestisci liste"), QStringLiteral("Azzera lista"), DefScritte::frmMenu::InviaReport,
          DefScritte::frmMenu::VisitaSito}},
        {m().mnuStrumentiAzzera, QStringLiteral("Azzera lista"), {QStringLiteral("Amici"), QStringLiteral("Nera")}},
        {m().mnuAiuto, frmMain::Aiuto, {DefScritte::frmMenu::InfoSu}},
        {m().mnuComunicazioni, QStringLiteral("Comunicazioni"), {DefScritte::frmMenu::GestisciCom}},
        {m().mnuClassifica, QStringLiteral("Classifica"), {QStringLiteral("Consulta"), QStringLiteral("Azzera")}},
        {m().mnuMail,
         QStringLiteral("Messaggi"),
         {QStringLiteral("Invia messaggio"), QStringLiteral("Vedi messaggi"), QStringLiteral("Disattiva messaggi")}},
        {m().mnuGiocatori,
         QStringLiteral("Giocatori"),
         {QStringLiteral("Esci dal tavolo"), frmListaUtenti::DisabilitaChat, DefScritte::frmMenu::NoAvatar}},
        {m().mnuGiocatoriChat,
         frmListaUtenti::DisabilitaChat,
         {DefScritte::frmMenu::Osservatori, DefScritte::frmMenu::Tutti}},
        {m().mnuGiocatoriAvatar, DefScritte::frmMenu::NoAvatar, {DefScritte::frmMenu::Tutti}},
    };
    for (const auto& a : attesi) {
        EXPECT_EQ(a.menu->title(), a.titolo);
        EXPECT_EQ(Voci(a.menu), a.voci) << qPrintable(a.titolo);
    }
    // Hidden: the chat size list, the save item, the table switches' menu.
    EXPECT_FALSE(m().mnuOpzioniChat->menuAction()->isVisible());
    EXPECT_FALSE(m().mnuOpzioniSalva->isVisible());
    EXPECT_EQ(m().mnuOpzioniSalva->text(), QStringLiteral("Salva impostazioni"));
    EXPECT_FALSE(m().mnuGiocatori->menuAction()->isVisible());
    EXPECT_FALSE(m().isVisible());
    EXPECT_EQ(m().windowTitle(), QStringLiteral("Form1"));
    // An empty text constant would match an equally empty caption in the comparisons above, so one
    // of the constants is checked to hold something.
    EXPECT_FALSE(DefScritte::frmMenu::NoAnim.isEmpty());
}

TEST_F(Menu, AllAvvioNessunaSpuntaTranneIlMazzoStandard)
{
    QList<QAction*> spuntabili = {m().mnuOpzioniRiordCarte, m().mnuOpzioniOrdineCarte, m().mnuOpzioniAvvisi,
                                  m().mnuOpzioniNoAnim,     m().mnuOpzioniNoTrilli,    m().mnuOpzioniNoSuoni,
                                  m().mnuOpzioniNoAvatar,   m().mnuOpzioniTutorial,    m().mnuMailDisattiva};
    for (QAction* v : m().mnuOpzioniSfondoTipo)
        spuntabili << v;
    for (QAction* v : m().mnuOpzioniChatDim)
        spuntabili << v;
    for (QAction* v : m().mnuOpzioniCarteTipo)
        spuntabili << v;
    for (QAction* v : spuntabili) {
        EXPECT_TRUE(v->isCheckable()) << qPrintable(v->objectName());
        // The expected value is itself a comparison: true for the first deck, matching the
        // TipoCarte of 0 set in SetUp, and false for the other entries in the list.
        EXPECT_EQ(v->isChecked(), v == m().mnuOpzioniCarteTipo[0]) << qPrintable(v->objectName());
    }
}

TEST_F(Menu, LeVociDiModerazioneSoloPerModeratoriEStaff)
{
    const QList<QAction*> moderazione = {m().mnuToolBan,     m().mnuToolChat,      m().mnuToolChatPubblica,
                                         m().mnuToolStealth, m().mnuToolGreatKick, m().mnuToolKick,
                                         m().mnuToolModTipo, m().mnuToolNoBan,     m().mnuToolNoChat};
    for (QAction* v : moderazione)
        EXPECT_FALSE(v->isVisible()) << "prima di un accesso: " << qPrintable(v->objectName());
    for (uint8_t tipo = 0; tipo <= 5; ++tipo) {
        m().ImpostaStrumentiStaff(tipo);
        // Banning an account and changing a kind are for staff only.
        const QList<QAction*> soloStaff = {m().mnuToolBan, m().mnuToolNoBan, m().mnuToolModTipo};
        // For the three staff entries the expected value is whether the type is 5, for the others
        // whether it is at least 4. With type 4, six of the nine moderation entries are visible.
        for (QAction* v : moderazione)
            EXPECT_EQ(v->isVisible(), soloStaff.contains(v) ? tipo == 5 : tipo >= 4)
                << int(tipo) << ' ' << qPrintable(v->objectName());
        EXPECT_TRUE(m().mnuToolProfilo->isVisible() && m().mnuToolNoNemico->isVisible());
    }
    m().ImpostaStrumentiStaff(5);
    // The seven entries an ordinary user sees, separator included, plus the nine moderation
    // entries.
    EXPECT_EQ(Voci(m().mnuTool).size(), 16);
}

TEST_F(Menu, UnOspiteNonApreIlMenuDegliUtenti)
{
    Generale::TipoUtente = 0;
    EXPECT_FALSE(m().ApriStrumentiUtente(QPoint(100, 100)));
    EXPECT_FALSE(m().mnuTool->isVisible());
    // Type 1 is the lowest that may open the menu; type 0 is refused both in the return value and
    // on screen.
    Generale::TipoUtente = 1;
    EXPECT_TRUE(m().ApriStrumentiUtente(QPoint(100, 100)));
    EXPECT_TRUE(m().mnuTool->isVisible());
    m().mnuTool->close();

    QWidget etichetta;
    etichetta.setGeometry(50, 60, 80, 20);
    etichetta.show();
    frmMenu::ApriSotto(m().mnuOpzioni, &etichetta);
    EXPECT_TRUE(m().mnuOpzioni->isVisible());
    // The menu's top edge must meet the label's bottom edge. The label is a window of its own at y
    // 60 and 20 high, so its bottom edge is at 80 if the window system leaves it there;
    // mapToGlobal gives the real place.
    EXPECT_EQ(m().mnuOpzioni->pos().y(), etichetta.mapToGlobal(QPoint(0, etichetta.height())).y());
    m().mnuOpzioni->close();
}

// The options menu and the settings file.

TEST_F(Menu, OgniSpuntaSiInverteESiSalva)
{
    // Pointers to members pair each action with its settings key without needing an instance; the
    // loop applies them to m().
    const struct
    {
        QAction* frmMenu::*voce;
        const char* chiave;
    } casi[] = {
        {&frmMenu::mnuOpzioniRiordCarte, "RiordinaCarte"}, {&frmMenu::mnuOpzioniOrdineCarte, "OrdineCarte"},
        {&frmMenu::mnuOpzioniAvvisi, "AvvisiTavolo"},      {&frmMenu::mnuOpzioniNoAnim, "Animazioni"},
        {&frmMenu::mnuOpzioniNoTrilli, "Trilli"},          {&frmMenu::mnuOpzioniNoSuoni, "Suoni"},
        {&frmMenu::mnuOpzioniNoAvatar, "Avatar"},          {&frmMenu::mnuOpzioniTutorial, "Tutorial"},
    };
    for (const auto& c : casi) {
        QAction* voce = m().*c.voce;
        Chiamate().clear();
        voce->trigger();
        EXPECT_TRUE(voce->isChecked()) << c.chiave;
        EXPECT_TRUE(File().contains(QByteArray(c.chiave) + "=True\r\n")) << c.chiave;
        EXPECT_TRUE(Chiamate().contains(QStringLiteral("ResettaMenu"))) << c.chiave;
        // The second trigger must undo the first both in the tick and in the file, which shows
        // that the value is rewritten and not only added.
        voce->trigger();
        EXPECT_FALSE(voce->isChecked()) << c.chiave;
        EXPECT_TRUE(File().contains(QByteArray(c.chiave) + "=False\r\n")) << c.chiave;
    }
    // These switches are silent, unlike the choice of background or deck, which shows a box.
    EXPECT_TRUE(Messaggi().isEmpty());
}

TEST_F(Menu, LoSfondoSceltoEIlSoloSpuntatoEDiceCheValePerINuoviTavoli)
{
    m().mnuOpzioniSfondoTipo[2]->trigger();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m().mnuOpzioniSfondoTipo[i]->isChecked(), i == 2);
    // Triggering a checkable QAction flips its tick, so choosing the current background again
    // would clear it if the menu did not set it back. The entry must stay ticked and the user gets
    // a second box.
    m().mnuOpzioniSfondoTipo[2]->trigger();
    EXPECT_TRUE(m().mnuOpzioniSfondoTipo[2]->isChecked());
    ASSERT_EQ(Messaggi().size(), 2);
    EXPECT_EQ(Messaggi()[0].testo,
              QStringLiteral("Sfondo caricato\n(il nuovo sfondo non viene applicato ai tavoli già aperti)"));
    EXPECT_EQ(Messaggi()[0].proprietario, nullptr);
    EXPECT_TRUE(File().contains("Sfondo=2\r\n"));
}

TEST_F(Menu, IlMazzoSceltoSiCaricaESiSalva)
{
    m().mnuOpzioniCarteTipo[1]->trigger();
    EXPECT_EQ(Generale::TipoCarte, 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m().mnuOpzioniCarteTipo[i]->isChecked(), i == 1);
    EXPECT_TRUE(Chiamate().contains(QStringLiteral("CaricaCarte 1")));
    ASSERT_EQ(Messaggi().size(), 1);
    EXPECT_EQ(Messaggi()[0].testo, DefScritte::frmMenu::CarteCaricate);
    EXPECT_TRUE(File().contains("Carte=1\r\n"));

    Chiamate().clear();
    m().mnuOpzioniDimCarte->trigger();
    // The whole list is compared, so the lobby's menus must be reset before the size window is
    // shown.
    EXPECT_EQ(Chiamate(), QStringList({QStringLiteral("ResettaMenu"), QStringLiteral("MostraDimCarte")}));
}

// A deck whose pictures cannot all be read is no deck change: the deck in use is loaded again
// whole, stays ticked and in the settings, and the user hears of the failure, not of a success.
TEST_F(Menu, UnMazzoCheNonSiCaricaLoDiceELasciaQuelloDiPrima)
{
    // Deck 1 is put in use first, so that going back to the previous deck can be told from falling
    // back to the standard deck 0.
    m().mnuOpzioniCarteTipo[1]->trigger();
    ASSERT_TRUE(File().contains("Carte=1\r\n"));
    Chiamate().clear();
    tavoli.mancanti = {2};

    m().mnuOpzioniCarteTipo[2]->trigger();
    // Two loads in this order: the failed try of deck 2, then deck 1 again.
    EXPECT_EQ(Chiamate().filter(QStringLiteral("CaricaCarte")),
              QStringList({QStringLiteral("CaricaCarte 2"), QStringLiteral("CaricaCarte 1")}));
    EXPECT_EQ(Generale::TipoCarte, 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m().mnuOpzioniCarteTipo[i]->isChecked(), i == 1) << i;
    // The first box is the earlier change's.
    ASSERT_EQ(Messaggi().size(), 2);
    // Only the start of the text is compared; what follows it is left free.
    EXPECT_TRUE(Messaggi()[1].testo.startsWith(QStringLiteral("Impossibile caricare le carte selezionate")))
        << qPrintable(Messaggi()[1].testo);
    EXPECT_TRUE(File().contains("Carte=1\r\n"));
}

TEST_F(Menu, IlSalvataggioDiceSeIlFileNonSiPuoScrivere)
{
    EXPECT_TRUE(m().SaveOptions());
    // A folder where the file should be: nothing can be written there, even by root.
    QFile::remove(Impostazioni::FileImpostazioni());
    ASSERT_TRUE(QDir().mkpath(Impostazioni::FileImpostazioni()));
    EXPECT_FALSE(m().SaveOptions());
    // TearDown removes the settings with QFile::remove, which does not delete a folder, so the
    // test clears its own away.
    QDir(Impostazioni::FileImpostazioni()).removeRecursively();
}

TEST_F(Menu, LaDimensioneDellaChatCambiaIPannelliDellaSala)
{
    // With a base size of 10, the fourth entry, 140%, gives 10 * 140 / 100 = 14 for the chat font.
    Generale::DimFontBase = 10;
    m().mnuOpzioniChatDim[3]->trigger();
    EXPECT_EQ(Generale::PercentualeFont, 140);
    EXPECT_EQ(Generale::DimFontChat, 14);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m().mnuOpzioniChatDim[i]->isChecked(), i == 3);
    EXPECT_TRUE(Chiamate().contains(QStringLiteral("ImpostaFontChat 14")));
    EXPECT_TRUE(File().contains("DimFont=140\r\n"));
}

TEST_F(Menu, SenzaAvatarLoDiconoTuttiITavoliAperti)
{
    TavoloFinto aperto;
    aperto.setObjectName(QStringLiteral("t2"));
    Generale::IDTavoli[2] = 500;
    Generale::FinestreTavolo[2] = &aperto;
    // A slot whose window has already gone is passed over.
    Generale::IDTavoli[5] = 501;
    m().mnuOpzioniNoAvatar->trigger();
    EXPECT_TRUE(m().mnuOpzioniNoAvatar->isChecked());
    // A single entry is expected: the open table gets one call, not one for each of its players.
    EXPECT_EQ(Chiamate().filter(QStringLiteral("DisattivaAvatar")),
              QStringList{QStringLiteral("DisattivaAvatar t2 255")});
    EXPECT_TRUE(Segnalazioni().isEmpty());
}

TEST_F(Menu, LeOpzioniDelFileDiventanoSpunteEValori)
{
    {
        QFile file(Impostazioni::FileImpostazioni());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The values cover several kinds of input: a switch written as True and one as 1, an empty
        // switch, a deck and a background with no menu entry, a font size that is not offered, and
        // a card scale in percent. The enclosing block closes the file before it is read.
        file.write("[Opzioni]\r\nAnimazioni=True\r\nSuoni=1\r\nAvatar=\r\nCarte=5\r\nSfondo=7\r\nDimFont=90\r\n"
                   "DimCarteIni=65\r\nTutorial=True\r\n[Login]\r\nUsername=mario\r\n");
    }
    Generale::DimFontBase = 10;
    const Impostazioni::Lettura l = m().CaricaOpzioni();
    // Only the empty Avatar is reported as wrong; its switch stays off, and the other keys are
    // still read.
    EXPECT_EQ(l.ChiaviErrate, QStringList{QStringLiteral("Avatar")});
    EXPECT_TRUE(m().mnuOpzioniNoAnim->isChecked() && m().mnuOpzioniNoSuoni->isChecked() &&
                m().mnuOpzioniTutorial->isChecked());
    EXPECT_FALSE(m().mnuOpzioniNoAvatar->isChecked());
    // Deck 5 is kept as the current value even though none of the three entries can be ticked for
    // it.
    EXPECT_EQ(Generale::TipoCarte, 5);
    for (QAction* v : m().mnuOpzioniCarteTipo)
        EXPECT_FALSE(v->isChecked());
    for (QAction* v : m().mnuOpzioniSfondoTipo)
        EXPECT_FALSE(v->isChecked());
    // 90 is none of the sizes 80, 100, 120 and 140, so the size becomes 100: the second entry is
    // ticked and the chat font equals the base of 10.
    EXPECT_TRUE(m().mnuOpzioniChatDim[1]->isChecked());
    EXPECT_EQ(Generale::PercentualeFont, 100);
    EXPECT_EQ(Generale::DimFontChat, 10);
    // The file holds the scale as a percentage: 65 is read as 0.65 and is written back as 65
    // below.
    EXPECT_FLOAT_EQ(modGestione::ScalaCarte, 0.65f);
    EXPECT_EQ(Generale::UltimoUtente, QStringLiteral("mario"));

    m().SaveOptions();
    const QByteArray dopo = File();
    // What is saved is the state after loading, not the text that was read: deck 5 survives,
    // background 7 becomes 0, font size 90 becomes 100, and the empty Avatar is written out as
    // False.
    for (const char* riga : {"Carte=5\r\n", "Sfondo=0\r\n", "DimFont=100\r\n", "DimCarteIni=65\r\n", "Avatar=False\r\n",
                             "Animazioni=True\r\n", "Username=mario\r\n"})
        EXPECT_TRUE(dopo.contains(riga)) << riga;
}

TEST_F(Menu, IlSalvataggioPrendeRicordamiDallaFinestraDiAccessoENonTocaLaPassword)
{
    // The password goes to the secret store, here the in-memory one; the file holds only the
    // marker {portachiavi} in its place.
    Impostazioni::ScriviLogin({QStringLiteral("Mario"), 2, QStringLiteral("Segreta1"), true, QStringLiteral("Ospite")});
    const QByteArray prima = File();
    // SaveOptions asks the login window for this value; with it on, the marker and the stored
    // secret must both survive the save.
    principale2.ricordami = 1;
    m().SaveOptions();
    EXPECT_TRUE(File().contains("Ricordami=1\r\n"));
    EXPECT_TRUE(File().contains("Password={portachiavi}\r\n"));
    EXPECT_EQ(archivio.segreti.size(), 1u);

    // With the choice off, the save empties the password entry and also removes the secret, so the
    // store and the file stay in step.
    principale2.ricordami = 0;
    m().SaveOptions();
    EXPECT_TRUE(File().contains("Ricordami=0\r\n"));
    EXPECT_TRUE(File().contains("Password=\r\n"));
    EXPECT_TRUE(archivio.segreti.empty());
    // Looks at the file as it was just after the login was written, to show that the password was
    // not in it in plain form.
    EXPECT_FALSE(prima.contains("Segreta1"));
}

TEST_F(Menu, UnErroreNelSalvataggioLoDiceEFermaLaScrittura)
{
    // The scale is saved as a whole percentage, as 0.65 is saved as 65; 1e30 is far too large for
    // that, so the save fails partway.
    modGestione::ScalaCarte = 1e30f;
    m().SaveOptions();
    ASSERT_EQ(diSistema.size(), 1);
    EXPECT_TRUE(diSistema[0].startsWith(QStringLiteral("6\n"))) << qPrintable(diSistema[0]);
    // Ricordami is written before the failure and RiordinaCarte is not, which shows where the
    // writing stopped.
    EXPECT_TRUE(File().contains("Ricordami=0\r\n"));
    EXPECT_FALSE(File().contains("RiordinaCarte"));
}

// The user tools menu.

TEST_F(Menu, GliStrumentiDegliUtentiChiamanoLaSala)
{
    const struct
    {
        QAction* frmMenu::*voce;
        const char* chiamata;
    } casi[] = {
        {&frmMenu::mnuToolProfilo, "MostraProfilo"}, {&frmMenu::mnuToolTrillo, "InviaTrillo"},
        {&frmMenu::mnuToolAmico, "AddAmico"},        {&frmMenu::mnuToolNoAmico, "RemoveAmico"},
        {&frmMenu::mnuToolNemico, "AddNemico"},      {&frmMenu::mnuToolNoNemico, "RemoveNemico"},
    };
    for (const auto& c : casi) {
        Chiamate().clear();
        (m().*c.voce)->trigger();
        // The exact list is compared, so each of these entries makes one call and, unlike the
        // options, does not reset the lobby's menus.
        EXPECT_EQ(Chiamate(), QStringList{QString::fromLatin1(c.chiamata)});
    }
}

TEST_F(Menu, OgniComandoDiModerazioneRicontrollaIlTipo)
{
    const struct
    {
        QAction* frmMenu::*voce;
        const char* chiamata;
    } casi[] = {
        {&frmMenu::mnuToolKick, "KickTavolo"},
        {&frmMenu::mnuToolNoChat, "BannaChat"},
        {&frmMenu::mnuToolChat, "DebannaChat"},
        {&frmMenu::mnuToolBan, "Bannalo"},
        {&frmMenu::mnuToolNoBan, "Debannalo"},
        {&frmMenu::mnuToolModTipo, "ModificaTipoUtente"},
        {&frmMenu::mnuToolGreatKick, "KickServer '' ''"},
    };
    int domandeFatte = 0;
    // Counts the questions asked and answers each with 1, a value both commands accept, so each
    // question leads to one packet.
    InputDiSistema::ImpostaGestore([&](const QString&, const QString&, const QString&) {
        ++domandeFatte;
        return QStringLiteral("1");
    });
    for (uint8_t tipo = 0; tipo <= 5; ++tipo) {
        Generale::TipoUtente = tipo;
        m().ImpostaStrumentiStaff(5); // a menu left as a staff login set it
        for (const auto& c : casi) {
            Chiamate().clear();
            (m().*c.voce)->trigger();
            // For types 0 to 3 the expected list is empty even though the entry is showing: the
            // command looks at the current user type and does not rely on the menu having hidden
            // it.
            const QStringList attese = tipo >= 4 ? QStringList{QString::fromLatin1(c.chiamata)} : QStringList();
            EXPECT_EQ(Chiamate(), attese) << int(tipo) << ' ' << c.chiamata;
        }
        m().mnuToolStealth->trigger();
        m().mnuToolChatPubblica->trigger();
    }
    // Only types 4 and 5 get as far as the question, with two commands each: 2 x 2 = 4 questions
    // and as many packets.
    EXPECT_EQ(domandeFatte, 4);
    ASSERT_EQ(inviati.size(), 4u);
    // After a logout even type 5 is not enough: no call to Bannalo, and the packets stay at four.
    StatoSessione::LogOut();
    Generale::TipoUtente = 5;
    m().mnuToolBan->trigger();
    m().mnuToolStealth->trigger();
    EXPECT_EQ(Chiamate().filter(QStringLiteral("Bannalo")).size(), 0);
    EXPECT_EQ(inviati.size(), 4u);
}

TEST_F(Menu, StealthEChatPubblicaChiedonoZeroOUno)
{
    Generale::TipoUtente = 4;
    QStringList chieste;
    // The first four answers go to the stealth command and the last to the public chat. The empty
    // one ends without a box, the 1 with a leading space and the 2 are refused with a box each,
    // and the plain 1 and 0 are sent: two boxes and two packets.
    std::deque<QString> risposte = {QString(), QStringLiteral(" 1"), QStringLiteral("2"), QStringLiteral("1"),
                                    QStringLiteral("0")};
    InputDiSistema::ImpostaGestore([&](const QString& p, const QString& t, const QString& d) {
        // Prompt, title and proposed value are joined with a bar, so one comparison covers all
        // three.
        chieste << p + QLatin1Char('|') + t + QLatin1Char('|') + d;
        const QString r = risposte.front();
        risposte.pop_front();
        return r;
    });
    for (int i = 0; i < 4; ++i)
        m().mnuToolStealth->trigger();
    m().mnuToolChatPubblica->trigger();
    EXPECT_EQ(chieste[0], QStringLiteral("Attiva o diattiva stealth mode (0=disattiva, 1=attiva)|Stealth mode|0"));
    EXPECT_EQ(chieste[4], DefScritte::TestoChatPubblica + QLatin1Char('|') +
                              DefScritte::frmListaUtenti::DisabilitaChat + QStringLiteral("|0"));
    ASSERT_EQ(Messaggi().size(), 2);
    for (const Messaggio& msg : Messaggi()) {
        EXPECT_EQ(msg.testo, QStringLiteral("Il valore inserito non è valido."));
        EXPECT_EQ(msg.proprietario, &m());
    }
    ASSERT_EQ(inviati.size(), 2u);
    EXPECT_EQ(inviati[0].stanza, 3);
    EXPECT_EQ(inviati[0].azione, 88);
    EXPECT_EQ(inviati[0].parametri, QVariantList{QStringLiteral("1")});
    EXPECT_EQ(inviati[1].azione, 70);
    EXPECT_EQ(inviati[1].parametri, QVariantList{QStringLiteral("0")});
}

// The account's tools.

TEST_F(Menu, LAvatarSecondoIlTipoDiUtente)
{
    const QString turisti =
        DefScritte::frmMenu::OpzioneNonPerTuristi + QLatin1Char('\n') + DefScritte::dichiaro::AbbonatiNoLimitazioni;
    // Each row is a login state and user type with the refusal expected for the avatar change; an
    // empty message means that both the change and the removal go through.
    const struct
    {
        bool loggato;
        uint8_t tipo;
        QString messaggio; // for the change; the removal's "not logged in" text differs
        // Which window must own the boxes: the lobby when logged in, the login window when not.
        bool lobby;
    } casi[] = {
        {false, 0, DefScritte::frmMain::NoFattoLogin, false},
        {true, 0, DefScritte::frmListaUtenti::OpzioneNonPerOspiti, true},
        {true, 1, turisti, true},
        {true, 2, QString(), true},
        {true, 5, QString(), true},
    };
    for (const auto& c : casi) {
        c.loggato ? StatoSessione::LoginAccettato() : StatoSessione::LogOut();
        Generale::TipoUtente = c.tipo;
        Chiamate().clear();
        inviati.clear();
        // Boxes of the previous row would otherwise be counted with this one's.
        Generale::CodaMsgBox().Azzera();
        m().mnuStrumentiCambiaImmagine->trigger();
        m().mnuStrumentiCancAvatar->trigger();
        // Only the first two calls are compared: the list refresh and the menu reset come before
        // the check of the user, so they are there for refused users too.
        EXPECT_EQ(Chiamate().mid(0, 2),
                  QStringList({QStringLiteral("SetTimerLista -2"), QStringLiteral("ResettaMenu")}));
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(Messaggi().isEmpty());
            EXPECT_TRUE(Chiamate().contains(QStringLiteral("MostraUploadImmagine")));
            ASSERT_EQ(inviati.size(), 1u);
            // The removal is the one that sends a packet, without parameters; the change only
            // opens the upload window.
            EXPECT_EQ(inviati[0].azione, 54);
            EXPECT_TRUE(inviati[0].parametri.isEmpty());
            continue;
        }
        EXPECT_TRUE(inviati.empty());
        ASSERT_EQ(Messaggi().size(), 2) << int(c.tipo);
        EXPECT_EQ(Messaggi()[0].testo, c.messaggio);
        EXPECT_EQ(Messaggi()[1].testo, c.loggato ? c.messaggio : DefScritte::Generico::NonHaiLogin);
        QWidget* proprietario = c.lobby ? &lobby.finestra : &principale2.login;
        EXPECT_EQ(Messaggi()[0].proprietario, proprietario);
        EXPECT_EQ(Messaggi()[1].proprietario, proprietario);
    }
}

TEST_F(Menu, LaPasswordNonSiCambiaSenzaAccessoNeCollOspite)
{
    StatoSessione::LogOut();
    m().mnuStrumentiCambiaPassword->trigger();
    StatoSessione::LoginAccettato();
    // The user type is still 2 here, so the refusal comes from the nickname, which equals the one
    // given by UtenteVisitatore.
    Generale::NickUtente = QStringLiteral("Ospite");
    m().mnuStrumentiCambiaPassword->trigger();
    ASSERT_EQ(Messaggi().size(), 2);
    EXPECT_EQ(Messaggi()[0].testo, DefScritte::Generico::NonHaiLogin);
    EXPECT_EQ(Messaggi()[0].proprietario, &principale2.login);
    EXPECT_EQ(Messaggi()[1].testo, DefScritte::frmListaUtenti::OpzioneNonPerOspiti);
    EXPECT_EQ(Messaggi()[1].proprietario, &lobby.finestra);
    EXPECT_FALSE(Chiamate().contains(QStringLiteral("CambiaPassword")));
    // Only the guest account's name in the same letter case is refused.
    Generale::NickUtente = QStringLiteral("ospite");
    m().mnuStrumentiCambiaPassword->trigger();
    EXPECT_TRUE(Chiamate().contains(QStringLiteral("CambiaPassword")));
}

TEST_F(Menu, AzzerareUnaListaSoloDaSocio)
{
    // Type 1 is turned away without a box or a packet, while type 2 goes through.
    Generale::TipoUtente = 1;
    m().mnuStrumentiAzzeraAmici->trigger();
    m().mnuStrumentiAzzeraNera->trigger();
    EXPECT_TRUE(inviati.empty());
    EXPECT_TRUE(Messaggi().isEmpty());
    Generale::TipoUtente = 2;
    m().mnuStrumentiAzzeraAmici->trigger();
    m().mnuStrumentiAzzeraNera->trigger();
    ASSERT_EQ(inviati.size(), 2u);
    EXPECT_EQ(inviati[0].azione, 90);
    // The first parameter tells the lists apart: 0 for the friends here, 1 for the black list in
    // the next packet.
    EXPECT_EQ(inviati[0].parametri, QVariantList({0, 2, QString()}));
    EXPECT_EQ(inviati[1].parametri, QVariantList({1, 2, QString()}));
}

TEST_F(Menu, ListeReportESito)
{
    m().mnuStrumentiGestisci->trigger();
    m().mnuStrumentiSito->trigger();
    m().mnuClassificaConsulta->trigger();
    // The pattern drops the entries that start with ResettaMenu, leaving the real actions in
    // order; the resets are counted below, one for each of the three entries.
    EXPECT_EQ(Chiamate().filter(QRegularExpression(QStringLiteral("^(?!ResettaMenu)"))),
              QStringList({QStringLiteral("MostraListe"), QStringLiteral("OpenBrowser ") + DefScritte::UrlPagine,
                           QStringLiteral("OpenBrowser ") + modGestione::IndirizzoClassifiche}));
    EXPECT_EQ(Chiamate().count(QStringLiteral("ResettaMenu")), 3);

    // Triggered twice on purpose: the second time must not leave two report windows on screen.
    m().mnuStrumentiLog->trigger();
    m().mnuStrumentiLog->trigger();
    int report = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmReport*>(w) && w->isVisible())
            ++report;
    EXPECT_EQ(report, 1);
}

// Help, ranking and messages.

TEST_F(Menu, InformazioniConLaVersione)
{
    m().mnuAiutoAbout->trigger();
    ASSERT_EQ(Messaggi().size(), 1);
    // The text is one string with line breaks: the program, its version, a blank line and a last
    // line that only has to hold something.
    const QStringList righe = Messaggi()[0].testo.split(QLatin1Char('\n'));
    ASSERT_EQ(righe.size(), 4);
    EXPECT_EQ(righe[0], DefScritte::frmMenu::InfoApp);
    EXPECT_EQ(righe[1], DefScritte::frmMenu::Versione + QStringLiteral(" 1.0.0"));
    EXPECT_TRUE(righe[2].isEmpty());
    EXPECT_FALSE(righe[3].isEmpty());
    EXPECT_EQ(Messaggi()[0].proprietario, &lobby.finestra);
}

TEST_F(Menu, AzzerareLaClassificaChiedeFinoAUnaRispostaValida)
{
    using DefScritte::Generico::No;
    using DefScritte::Generico::Yes;
    const QString domanda = DefScritte::Generico::VuoiAzzerareClassifica + QStringLiteral(" (") + Yes +
                            QLatin1Char('/') + No + QLatin1Char(')');
    // The first answer is not valid, so the question comes again; the second is the yes word in
    // capitals, which shows that letter case does not matter.
    Rispondi({QStringLiteral("boh"), Yes.toUpper()});
    m().mnuClassificaAzzera->trigger();
    // The same question is recorded twice, and the no word is the proposed answer both times: what
    // was typed the first time is not carried over.
    EXPECT_EQ(domande, QStringList({domanda + QStringLiteral(" [") + No + QLatin1Char(']'),
                                    domanda + QStringLiteral(" [") + No + QLatin1Char(']')}));
    ASSERT_EQ(inviati.size(), 1u);
    EXPECT_EQ(inviati[0].azione, 77);
    EXPECT_EQ(inviati[0].parametri, QVariantList{2});
    EXPECT_TRUE(Messaggi().isEmpty());

    Rispondi({No});
    m().mnuClassificaAzzera->trigger();
    // Saying no sends nothing and shows the cancelled message.
    ASSERT_EQ(Messaggi().size(), 1);
    EXPECT_EQ(Messaggi()[0].testo, DefScritte::Generico::OperazioneAnnullata);
    EXPECT_EQ(Messaggi()[0].proprietario, &lobby.finestra);

    Rispondi({QStringLiteral("\x1b")});
    m().mnuClassificaAzzera->trigger();
    // Cancelling the box is quieter than answering no: the box count stays at one and no packet is
    // added.
    EXPECT_EQ(Messaggi().size(), 1);
    EXPECT_EQ(inviati.size(), 1u);

    Generale::TipoUtente = 0;
    m().mnuClassificaAzzera->trigger();
    ASSERT_EQ(Messaggi().size(), 2);
    EXPECT_EQ(Messaggi()[1].testo, DefScritte::frmListaUtenti::OpzioneNonPerOspiti);
    // Two questions in the first round and one in each of the next two make four; the guest is
    // refused before being asked.
    EXPECT_EQ(domande.size(), 4);
}

TEST_F(Menu, MessaggiEDisattivazioneCheAspettaIlServer)
{
    m().mnuMailInvia->trigger();
    m().mnuMailVedi->trigger();
    EXPECT_EQ(Chiamate(), QStringList({QStringLiteral("ResettaMenu"), QStringLiteral("MostraInviaMail"),
                                       QStringLiteral("ResettaMenu"), QStringLiteral("MostraVediMail")}));
    // Triggering flips the tick of a checkable action, so the menu has to put it back: the state
    // changes only when the server answers. Two requests in a row therefore leave the entry
    // unticked.
    m().mnuMailDisattiva->trigger();
    m().mnuMailDisattiva->trigger();
    EXPECT_FALSE(m().mnuMailDisattiva->isChecked());
    m().mnuMailDisattiva->setChecked(true); // the server's answer
    m().mnuMailDisattiva->trigger();
    EXPECT_TRUE(m().mnuMailDisattiva->isChecked());
    ASSERT_EQ(inviati.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(inviati[i].azione, 95);
        EXPECT_EQ(inviati[i].stanza, 3);
    }
    // The value sent follows the tick as it stood before the click: 0 twice while unticked, then 1
    // once the answer has ticked it.
    EXPECT_EQ(inviati[0].parametri, QVariantList{0});
    EXPECT_EQ(inviati[1].parametri, QVariantList{0});
    EXPECT_EQ(inviati[2].parametri, QVariantList{1});
}

TEST_F(Menu, UnaRichiestaCheIlCollegamentoNonPrendeNonParteESiDice)
{
    // Logged in as staff, with a link that takes nothing: every request of the menus is told over
    // the lobby at once, and nothing reaches the send path.
    Generale::TipoUtente = 5;
    // From here on the fake link refuses every packet, so a request has to be stopped and told to
    // the user before the builder is called.
    invio.prende = false;
    InputDiSistema::ImpostaGestore([](const QString&, const QString&, const QString&) { return QStringLiteral("1"); });
    // The ranking reset is the one entry here that opens the program's own input box; without a
    // yes it would never get to the request.
    Rispondi({DefScritte::Generico::Yes});
    QAction* voci[] = {m().mnuStrumentiAzzeraAmici, m().mnuStrumentiAzzeraNera, m().mnuStrumentiCancAvatar,
                       m().mnuMailDisattiva,        m().mnuClassificaAzzera,    m().mnuToolStealth,
                       m().mnuToolChatPubblica};
    for (QAction* voce : voci)
        voce->trigger();
    EXPECT_TRUE(inviati.empty());
    const QList<Messaggio> detti = Messaggi();
    // Seven entries and seven boxes: no request fails unnoticed and none is told twice.
    ASSERT_EQ(detti.size(), std::size(voci));
    for (const Messaggio& msg : detti) {
        EXPECT_EQ(msg.testo, QStringLiteral("Il collegamento con il server non è attivo: non è stato inviato niente. "
                                            "Riprova tra poco."));
        EXPECT_EQ(msg.proprietario, &lobby.finestra);
    }
    EXPECT_FALSE(m().mnuMailDisattiva->isChecked());

    // The table's chat report is not said sent either.
    QWidget tavolo;
    Generale::SegnalaUtente(4567, &tavolo);
    EXPECT_TRUE(inviati.empty());
    ASSERT_EQ(Messaggi().size(), int(std::size(voci)) + 1);
    EXPECT_EQ(Messaggi().back().proprietario, &tavolo);
    // Only the success text is excluded, with the table window as the box's owner.
    EXPECT_NE(Messaggi().back().testo, QStringLiteral("Segnalazione inviata"));
}

// The per-table instance.

TEST_F(Menu, GliInterruttoriDelTavolo)
{
    TavoloFinto tavolo;
    tavolo.setObjectName(QStringLiteral("t4"));
    Generale::IDTavoli[4] = 77;
    Generale::FinestreTavolo[4] = &tavolo;
    // A second instance beside the shared one. IndiceForm 4 ties it to slot 4, where the fake
    // table was put just above.
    frmMenu perTavolo;
    perTavolo.IndiceForm = 4;
    perTavolo.CheGioco = 2;

    perTavolo.SettaGiocatore(3, QStringLiteral("A&B"));
    EXPECT_TRUE(perTavolo.mnuGiocatoriChatG[3]->isVisible() && perTavolo.mnuGiocatoriAvatarG[3]->isVisible());
    // In a menu text a single ampersand marks the shortcut letter, so the one in the nickname is
    // doubled to be shown as it is.
    EXPECT_EQ(perTavolo.mnuGiocatoriAvatarG[3]->text(), QStringLiteral("A&&B"));
    EXPECT_FALSE(perTavolo.mnuGiocatoriChatG[2]->isVisible());

    // The chat switches only keep their ticks: none of them appears in the list of calls compared
    // further down.
    perTavolo.mnuGiocatoriChatO->trigger();
    perTavolo.mnuGiocatoriChatG[3]->trigger();
    perTavolo.mnuGiocatoriChatTutti->trigger();
    EXPECT_TRUE(perTavolo.mnuGiocatoriChatO->isChecked() && perTavolo.mnuGiocatoriChatG[3]->isChecked() &&
                perTavolo.mnuGiocatoriChatTutti->isChecked());

    perTavolo.mnuGiocatoriAvatarG[2]->trigger();
    EXPECT_TRUE(perTavolo.mnuGiocatoriAvatarG[2]->isChecked());
    perTavolo.mnuGiocatoriAvatarTutti->trigger();
    // The instance has entries 1 to 9, but the table has four players, so only 1 to 4 are ticked.
    // Player 2, ticked just before, stays ticked and is not flipped back.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(perTavolo.mnuGiocatoriAvatarG[k]->isChecked(), k <= 4) << k;
    perTavolo.mnuGiocatoriEsciTavolo->trigger();
    // The single switch gives the call for player 2, the one for everyone gives 1, 2, 3 and 4 in
    // order, player 2 included again, and leaving the table comes last.
    EXPECT_EQ(Chiamate(),
              QStringList({QStringLiteral("DisattivaAvatar t4 2"), QStringLiteral("DisattivaAvatar t4 1"),
                           QStringLiteral("DisattivaAvatar t4 2"), QStringLiteral("DisattivaAvatar t4 3"),
                           QStringLiteral("DisattivaAvatar t4 4"), QStringLiteral("AttivaChiudiTavolo t4")}));
    EXPECT_TRUE(Segnalazioni().isEmpty());
    // The shared instance's options are not this instance's.
    EXPECT_FALSE(m().mnuGiocatoriChatO->isChecked());

    // A switch of a slot whose window has gone is reported, and the program goes on.
    Generale::FinestreTavolo[4] = nullptr;
    perTavolo.mnuGiocatoriAvatarG[1]->trigger();
    ASSERT_EQ(Segnalazioni().size(), 1);
    // The report names the handler together with the player's index, which tells entries of the
    // same group apart.
    EXPECT_TRUE(Segnalazioni()[0].contains(QStringLiteral("mnuGiocatoriAvatarG(1)_Click")));
}

// Tutorial pages and the report of a table's chat.

TEST_F(Menu, PaginaDelTutorialSopraLaFinestraGiusta)
{
    Generale::PagineIstruzioni[0] = QStringLiteral("sala");
    Generale::PagineIstruzioni[1] = QStringLiteral("opzioni");
    Generale::PagineIstruzioni[2] = QStringLiteral("tavolo");
    TavoloFinto tavolo;
    Generale::IDTavoli[6] = 321;
    Generale::FinestreTavolo[6] = &tavolo;

    // Page 0 has its text already, but the pages are not marked as loaded yet, so nothing may be
    // shown.
    Generale::MostraPaginaTutorial(0, 0);
    EXPECT_TRUE(Messaggi().isEmpty()) << "pagine non caricate";
    Generale::flgIstruzioniCaricate = true;
    Generale::MostraPaginaTutorial(0, 0);
    Generale::MostraPaginaTutorial(1, 0);
    Generale::MostraPaginaTutorial(2, 321);
    // A table number that no slot holds and a page number past the third are both passed over: of
    // the five calls made once the pages are loaded, three show a box.
    Generale::MostraPaginaTutorial(2, 999);
    Generale::MostraPaginaTutorial(3, 321);
    ASSERT_EQ(Messaggi().size(), 3);
    EXPECT_EQ(Messaggi()[0].testo, QStringLiteral("sala"));
    // The owner depends on the page: the lobby for page 0, the selBurraco window for page 1, and
    // for page 2 the window of the table with the given number, found through slot 6.
    EXPECT_EQ(Messaggi()[0].proprietario, &lobby.finestra);
    EXPECT_EQ(Messaggi()[1].testo, QStringLiteral("opzioni"));
    EXPECT_EQ(Messaggi()[1].proprietario, &tavoli.selBurraco);
    EXPECT_EQ(Messaggi()[2].testo, QStringLiteral("tavolo"));
    EXPECT_EQ(Messaggi()[2].proprietario, &tavolo);

    // Ticking this entry turns the tutorial off, so the three pages that worked before add no box.
    m().mnuOpzioniTutorial->trigger();
    for (uint8_t pagina = 0; pagina < 3; ++pagina)
        Generale::MostraPaginaTutorial(pagina, 321);
    EXPECT_EQ(Messaggi().size(), 3);
    // The page texts are globals that TearDown does not reset, so the test empties them itself.
    for (int i = 0; i < Generale::NumeroPagineIstruzioni; ++i)
        Generale::PagineIstruzioni[i].clear();
}

TEST_F(Menu, SegnalareLaChatDiUnTavolo)
{
    QWidget tavolo;
    Generale::SegnalaUtente(4567, &tavolo);
    ASSERT_EQ(inviati.size(), 1u);
    EXPECT_EQ(inviati[0].stanza, 3);
    EXPECT_EQ(inviati[0].azione, 99);
    // The table number given to SegnalaUtente is the only parameter of the packet.
    EXPECT_EQ(inviati[0].parametri, QVariantList{4567});
    ASSERT_EQ(Messaggi().size(), 1);
    EXPECT_EQ(Messaggi()[0].testo, QStringLiteral("Segnalazione inviata"));
    EXPECT_EQ(Messaggi()[0].proprietario, &tavolo);

    // A send path that fails ends the report quietly.
    invio.costruisci = [](int16_t, Generale::AzioneClient, const QVariantList&) {
        // The exception must be caught inside SegnalaUtente; if it came out, the test would fail
        // here.
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    };
    Generale::CostruttorePacchetti::Registra(&invio);
    Generale::SegnalaUtente(4567, &tavolo);
    // Still the one box of the first report: the failed one shows neither the success text nor an
    // error.
    EXPECT_EQ(Messaggi().size(), 1);
}

} // namespace
