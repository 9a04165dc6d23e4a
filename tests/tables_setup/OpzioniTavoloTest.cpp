// The table options window on the real lobby of a member logged in, against the scripted server:
// the defaults of each room and user kind, the choices of every row with the room's refusals, the
// three table requests as bytes written here from the message tables (the private one leaving only
// its marker in the sent trace), the ten-table limit that sends nothing, the pair entry from the
// lobby's button, the layout on two screens, the drag by the top band, and the unloading by a room
// change and by a login, which leaves nothing of the window the start-up loaded.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Istruzioni.h"
#include "common/Generale_Tavoli.h"
#include "common/Generale_Tracce.h"
#include "common/ServiziLobby.h"
#include "common/modGestione.h"
#include "connection/frmInizializza.h"
#include "connection/frmMain.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Colori.h"
#include "platform/Finestre.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Invio.h"
#include "tables_setup/frmSelBurraco.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/Generale_Finestre.h"
#include "ui/frmInputBox.h"
#include "ui/frmMsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

frmInputBox* BoxAperto()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<frmInputBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

void Clic(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
}

// What a group shows: the indices of its ticked boxes.
std::vector<int> Spuntate(const std::vector<QCheckBox*>& gruppo)
{
    std::vector<int> indici;
    for (size_t i = 0; i < gruppo.size(); ++i)
        if (gruppo[i]->isChecked())
            indici.push_back(int(i));
    return indici;
}

class OpzioniTavolo : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        // The lobby's list refresh would ask for the lists of the rooms the cases pretend to be in.
        AccediComeMembro({.quiete = true});
        if (HasFatalFailure())
            return;
        f = frmListaUtenti::Istanza();
        ASSERT_NE(f, nullptr);
        // The rooms as a room list names them.
        Generale::ElencoStanze.clear();
        const char* const nomi[] = {"Hall", "Sala amichevole", "Sala classifica", "Sala del cuore",
                                    "Sala delle pinelle"};
        for (int16_t i = 0; i < 5; ++i)
            Generale::ElencoStanze.push_back({int16_t(i + 1), QString::fromUtf8(nomi[i]), 10, 0});
        Generale::NumeroStanze = 5;
    }
    void TearDown() override
    {
        Generale::NumeroTavoliAperti = 0;
        Generale::flgRichiestaInCorso = false;
        // A table request leaves its loading on screen and its flag up: the next start-up must not
        // find them.
        Generale::flgAperturaTavolo = false;
        frmInizializza::Scarica();
        Finestre::ImpostaSchermoDiProva({}, {});
        AmbienteClient::TearDown();
    }

    static void Scarica()
    {
        if (frmSelBurraco* o = frmSelBurraco::Caricata())
            o->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(frmSelBurraco::Caricata(), nullptr);
    }

    // Loads the window afresh in a room, as the lobby's button shows it.
    frmSelBurraco& Apri(int16_t stanza, int32_t tipo, uint8_t accesso, uint8_t utente)
    {
        Scarica();
        Generale::StanzaCorrente = stanza;
        Generale::TipoStanza = tipo;
        Generale::AccessoStanza = accesso;
        Generale::TipoUtente = utente;
        QTest::mouseClick(f->cmdApriTavolo, Qt::LeftButton, {}, QPoint(5, 5));
        frmSelBurraco* o = frmSelBurraco::Caricata();
        EXPECT_NE(o, nullptr);
        EXPECT_TRUE(o && o->isVisible());
        QCoreApplication::processEvents();
        return *o;
    }

    static void ChiudiMessaggi()
    {
        // Closing one box may take others of the queue with it.
        QList<QPointer<QWidget>> finestre;
        for (QWidget* w : QApplication::topLevelWidgets())
            finestre << w;
        for (const QPointer<QWidget>& w : finestre)
            if (w && w->objectName() == QLatin1String("frmMsgBox") && w->isVisible())
                w->close();
        QCoreApplication::processEvents();
    }

    // The message boxes opened since the last call.
    QStringList NuoviMessaggi()
    {
        Attendi(20);
        QStringList nuovi = messaggiAperti.mid(visti_);
        visti_ = messaggiAperti.size();
        return nuovi;
    }

    // Answers the next input box: `risposta` types into it and presses a button; the box's prompt,
    // its starting text and whether it hides what is typed are kept.
    void Rispondi(std::function<void(frmInputBox*)> risposta)
    {
        QTimer::singleShot(50, [this, risposta] {
            frmInputBox* box = BoxAperto();
            ASSERT_NE(box, nullptr);
            prompt = box->lblPrompt->text();
            iniziale = box->txtInput->text();
            nascosto = box->txtInput->echoMode() == QLineEdit::Password;
            risposta(box);
        });
    }
    static std::function<void(frmInputBox*)> Scrivi(const QString& testo)
    {
        return [testo](frmInputBox* box) {
            box->txtInput->setText(testo);
            Clic(box->cmdOk);
        };
    }
    static void Annulla(frmInputBox* box) { Clic(box->cmdCancella); }

    void Copione()
    {
        ASSERT_TRUE(AttendiCopione());
        EXPECT_EQ(server.Discrepanze(), QStringList());
    }

    frmListaUtenti* f = nullptr;
    QString prompt, iniziale;
    bool nascosto = false;

private:
    qsizetype visti_ = 0;
};

// ---- Defaults ----

TEST_F(OpzioniTavolo, EachRoomAndUserKindStartsFromItsDefaultsWithoutARefusalAtOpening)
{
    const struct
    {
        const char* nome;
        int16_t stanza;
        int32_t tipo;
        uint8_t accesso, utente;
        uint8_t tipoPartita;
        int32_t pinelle;
    } casi[] = {
        // A member starts rated, a tourist relax; the access code then has the last word.
        {"member, ranked access", 4, 0, 1, 2, 0, 0},
        {"tourist, ranked access", 4, 0, 1, 1, 0, 0},
        {"member, open access", 4, 0, 0, 2, 1, 0},
        {"tourist, open access", 4, 0, 0, 1, 1, 0},
        // The friendly room never plays for points: relax at once, with no refusal to read.
        {"member in the friendly room", 2, 0, 0, 2, 1, 0},
        {"staff in the friendly room, ranked access", 2, 1, 1, 5, 1, 0},
        // The ranking room never plays relax, not even for a tourist.
        {"tourist in the ranking room", 3, 1, 1, 1, 0, 0},
        {"member in a room of kind 2", 4, 2, 1, 2, 0, 0},
        // The pinelle room stakes 100 from the start.
        {"member in the pinelle room", 5, 3, 1, 2, 0, 100},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        frmSelBurraco& o = Apri(c.stanza, c.tipo, c.accesso, c.utente);
        EXPECT_EQ(o.TipoPartita, c.tipoPartita);
        EXPECT_EQ(o.PinelleInPalio, c.pinelle);
        EXPECT_EQ(o.NumGioc, 2);
        EXPECT_EQ(o.Uscita, 1005);
        EXPECT_EQ(o.TempoMossa, 60);
        EXPECT_FALSE(o.Privato());
        // Every row shows what a request would send.
        EXPECT_EQ(Spuntate(o.cmdModGioco), std::vector<int>{c.tipoPartita});
        EXPECT_EQ(Spuntate(o.cmdNumGioc), std::vector<int>{0});
        EXPECT_EQ(Spuntate(o.cmdPunti), std::vector<int>{0});
        EXPECT_EQ(Spuntate(o.cmdTempoMossa), std::vector<int>{1});
        EXPECT_EQ(Spuntate(o.cmdPrivato), std::vector<int>{0});
        EXPECT_EQ(Spuntate(o.cmdPinelle), c.pinelle ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(NuoviMessaggi(), QStringList());
        // Showing it again (an activation) keeps the choices and asks nothing.
        Generale::Nascondi(&o);
        QTest::mouseClick(f->cmdApriTavolo, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(o.TipoPartita, c.tipoPartita);
        EXPECT_EQ(NuoviMessaggi(), QStringList());
    }
    EXPECT_EQ(frmSelBurraco::Caricata()->windowTitle(), DefScritte::frmSelBurraco::SelezionaTavolo +
                                                            QStringLiteral(". ") + DefScritte::Generico::ConnessoAs +
                                                            QStringLiteral(" Ludovica"));
}

TEST_F(OpzioniTavolo, AnActivationTurnsRelaxIntoRatedInRoomsOfKindOneAndTwoAndFollowsTheAccessCode)
{
    frmSelBurraco& o = Apri(4, 0, 0, 2);
    ASSERT_EQ(o.TipoPartita, 1);
    Generale::Nascondi(&o);
    // The room's rules as they are now, at the next showing.
    Generale::TipoStanza = 2;
    Generale::AccessoStanza = 1;
    QTest::mouseClick(f->cmdApriTavolo, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(o.TipoPartita, 0);
    EXPECT_EQ(Spuntate(o.cmdModGioco), std::vector<int>{0});
}

TEST_F(OpzioniTavolo, TheTutorialPageComesOnceAboutASecondAfterTheFirstShowing)
{
    Generale::PagineIstruzioni[1] = QStringLiteral("Qui scegli le opzioni del nuovo tavolo.");
    Generale::flgIstruzioniCaricate = true;
    frmSelBurraco& o = Apri(4, 0, 1, 2);
    NuoviMessaggi();
    ASSERT_TRUE(AttendiFinche([this] { return messaggiAperti.contains(Generale::PagineIstruzioni[1]); }, 3000));
    EXPECT_EQ(NuoviMessaggi(), QStringList{Generale::PagineIstruzioni[1]});
    EXPECT_FALSE(o.tmrTutorial->isActive());
    // Shown again, the same window has nothing more to explain: no page is on its way.
    Generale::Nascondi(&o);
    QTest::mouseClick(f->cmdApriTavolo, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(o.isVisible());
    EXPECT_FALSE(o.tmrTutorial->isActive());
}

// ---- Choices ----

TEST_F(OpzioniTavolo, EachRowStoresItsChoiceAndTheRoomsRefusalsLeaveTheChoiceThatWillBeSent)
{
    struct Clic_
    {
        std::vector<QCheckBox*> frmSelBurraco::*gruppo;
        int indice;
    };
    const struct
    {
        const char* nome;
        int16_t stanza;
        int32_t tipo;
        uint8_t accesso;
        std::vector<Clic_> clic;
        uint8_t numGioc;
        int16_t uscita;
        uint8_t tempo, tipoPartita;
        bool privato;
        int32_t pinelle;
        QStringList messaggi;
    } casi[] = {
        {"four players, three hands, two minutes",
         4,
         0,
         1,
         {{&frmSelBurraco::cmdNumGioc, 1}, {&frmSelBurraco::cmdPunti, 3}, {&frmSelBurraco::cmdTempoMossa, 2}},
         4,
         3,
         120,
         0,
         false,
         0,
         {}},
        {"unticking the ticked box keeps its value",
         4,
         0,
         1,
         {{&frmSelBurraco::cmdNumGioc, 0},
          {&frmSelBurraco::cmdPunti, 0},
          {&frmSelBurraco::cmdTempoMossa, 1},
          {&frmSelBurraco::cmdModGioco, 0},
          {&frmSelBurraco::cmdPrivato, 0}},
         2,
         1005,
         60,
         0,
         false,
         0,
         {}},
        {"2005 then five hands",
         4,
         0,
         1,
         {{&frmSelBurraco::cmdPunti, 1}, {&frmSelBurraco::cmdPunti, 4}},
         2,
         5,
         60,
         0,
         false,
         0,
         {}},
        {"rated refused in the friendly room",
         2,
         0,
         0,
         {{&frmSelBurraco::cmdModGioco, 0}},
         2,
         1005,
         60,
         1,
         false,
         0,
         {QStringLiteral("Impossibile aprire tavoli a punti nella Sala amichevole")}},
        {"relax refused in the ranking room",
         3,
         1,
         1,
         {{&frmSelBurraco::cmdModGioco, 1}},
         2,
         1005,
         60,
         0,
         false,
         0,
         {QStringLiteral("Impossibile aprire tavoli relax nella Sala classifica")}},
        // Private wants relax: the ranking room refuses it and the table stays rated.
        {"private in the ranking room",
         3,
         1,
         1,
         {{&frmSelBurraco::cmdPrivato, 1}},
         2,
         1005,
         60,
         0,
         true,
         0,
         {QStringLiteral("Impossibile aprire tavoli relax nella Sala classifica")}},
        {"private turns to relax, rated then does nothing",
         4,
         0,
         1,
         {{&frmSelBurraco::cmdPrivato, 1}, {&frmSelBurraco::cmdModGioco, 0}},
         2,
         1005,
         60,
         1,
         true,
         0,
         {}},
        {"back to public turns relax into rated in rooms 3 to 5",
         4,
         0,
         1,
         {{&frmSelBurraco::cmdPrivato, 1}, {&frmSelBurraco::cmdPrivato, 0}},
         2,
         1005,
         60,
         0,
         false,
         0,
         {}},
        {"back to public stays relax in the friendly room",
         2,
         0,
         0,
         {{&frmSelBurraco::cmdPrivato, 1}, {&frmSelBurraco::cmdPrivato, 0}},
         2,
         1005,
         60,
         1,
         false,
         0,
         {}},
        {"a stake of 300 kept when unticked",
         5,
         3,
         1,
         {{&frmSelBurraco::cmdPinelle, 1}, {&frmSelBurraco::cmdPinelle, 1}},
         2,
         1005,
         60,
         0,
         false,
         300,
         {}},
        {"a stake of 500", 5, 3, 1, {{&frmSelBurraco::cmdPinelle, 2}}, 2, 1005, 60, 0, false, 500, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        frmSelBurraco& o = Apri(c.stanza, c.tipo, c.accesso, 2);
        NuoviMessaggi();
        for (const Clic_& k : c.clic)
            Clic((o.*k.gruppo)[size_t(k.indice)]);
        EXPECT_EQ(o.NumGioc, c.numGioc);
        EXPECT_EQ(o.Uscita, c.uscita);
        EXPECT_EQ(o.TempoMossa, c.tempo);
        EXPECT_EQ(o.TipoPartita, c.tipoPartita);
        EXPECT_EQ(o.Privato(), c.privato);
        EXPECT_EQ(o.PinelleInPalio, c.pinelle);
        EXPECT_EQ(NuoviMessaggi(), c.messaggi);
        // One box of each row shows the stored choice.
        const int punti[] = {1005, 2005, 1, 3, 5};
        EXPECT_EQ(Spuntate(o.cmdNumGioc), std::vector<int>{c.numGioc == 4 ? 1 : 0});
        EXPECT_EQ(Spuntate(o.cmdPunti), std::vector<int>{int(std::find(punti, punti + 5, c.uscita) - punti)});
        EXPECT_EQ(Spuntate(o.cmdTempoMossa), std::vector<int>{c.tempo == 30 ? 0 : c.tempo == 60 ? 1 : 2});
        EXPECT_EQ(Spuntate(o.cmdModGioco), std::vector<int>{c.tipoPartita});
        EXPECT_EQ(Spuntate(o.cmdPrivato), std::vector<int>{c.privato ? 1 : 0});
        ChiudiMessaggi();
    }
}

// ---- Requests ----

TEST_F(OpzioniTavolo, APublicRequestSendsTheChosenOptionsHidesTheWindowAndShowsTheLoading)
{
    frmSelBurraco& o = Apri(5, 3, 1, 2);
    Clic(o.cmdNumGioc[1]);
    Clic(o.cmdPunti[1]);
    Clic(o.cmdTempoMossa[0]);
    Clic(o.cmdPinelle[2]);
    // Game 2, 2005, 30 s, 4 players, rated, 500 pinelle.
    server.Aspetta(Client(5, 69, Esa("02 D507 1E 04 00 F4010000")));
    Clic(o.cmdApriTavolo);
    Copione();
    EXPECT_FALSE(o.isVisible());
    EXPECT_TRUE(Generale::flgAperturaTavolo);
    ASSERT_NE(frmInizializza::Caricata(), nullptr);
    EXPECT_TRUE(frmInizializza::Caricata()->isVisible());
    EXPECT_EQ(frmInizializza::Caricata()->lblTesto->text(), QStringLiteral("Caricamento del tavolo in corso..."));
    // The options stay for the next table.
    EXPECT_EQ(o.PinelleInPalio, 500);
    EXPECT_FALSE(Generale::flgRichiestaInCorso);
}

TEST_F(OpzioniTavolo, ARefusalBoxDismissedAfterTheConfirmLeavesTheWindowHiddenAndAsksForNoSecondTable)
{
    // The friendly room refuses a rated table with a box over the window; the user confirms the
    // relax table under it and dismisses the box only afterwards.
    frmSelBurraco& o = Apri(2, 0, 0, 2);
    QPointer<frmSelBurraco> opzioni(&o);
    NuoviMessaggi();
    Clic(o.cmdModGioco[0]);
    const QString rifiuto = QStringLiteral("Impossibile aprire tavoli a punti nella Sala amichevole");
    ASSERT_EQ(NuoviMessaggi(), QStringList{rifiuto});
    QPointer<frmMsgBox> box = Messaggio(rifiuto);
    ASSERT_FALSE(box.isNull());
    EXPECT_EQ(box->Proprietario(), &o);
    // Game 2, 1005, 60 s, 2 players, relax, no stake.
    server.Aspetta(Client(2, 69, Esa("02 ED03 3C 02 01 00000000")));
    Clic(o.cmdApriTavolo);
    Copione();
    ASSERT_FALSE(opzioni.isNull());
    ASSERT_FALSE(o.isVisible());
    ASSERT_FALSE(box.isNull());
    ASSERT_TRUE(box->isVisible()) << "the box outlives its owner's hiding";

    QTest::mouseClick(box->cmdOk, Qt::LeftButton, {}, QPoint(10, 5));
    Attendi(50);
    EXPECT_TRUE(box.isNull() || !box->isVisible());
    ASSERT_FALSE(opzioni.isNull());
    EXPECT_FALSE(o.isVisible()) << "the closed options window came back";
    // What the user did then: a confirm, wherever the window stands, asks for a second table.
    if (o.isVisible())
        Clic(o.cmdApriTavolo);
    EXPECT_FALSE(server.ArrivaQualcosa(300));
    // The loading of the table asked for stays as it was.
    EXPECT_TRUE(Generale::flgAperturaTavolo);
    EXPECT_TRUE(frmInizializza::Caricata() && frmInizializza::Caricata()->isVisible());
}

TEST_F(OpzioniTavolo, APrivateRequestAsksAHiddenPasswordInAnEmptyBoxAndTheTraceKeepsOnlyItsMarker)
{
    frmSelBurraco& o = Apri(4, 0, 1, 2);
    Clic(o.cmdPrivato[1]);
    ASSERT_EQ(o.TipoPartita, 1);
    // Typed, then cancelled: nothing goes and the window stays with its options.
    Rispondi([](frmInputBox* box) {
        box->txtInput->setText(QStringLiteral("abbandonata"));
        Annulla(box);
    });
    Clic(o.cmdApriTavolo);
    EXPECT_EQ(prompt, QStringLiteral("Scegli la password di accesso al tuo tavolo"));
    EXPECT_TRUE(nascosto);
    EXPECT_FALSE(server.ArrivaQualcosa(200));
    EXPECT_TRUE(o.isVisible());
    EXPECT_TRUE(o.Privato());

    // The next question starts empty.
    Generale::RegistroInviati.clear();
    Rispondi(Scrivi(QStringLiteral("Chiave1")));
    // Game 2, relax, 1005, 60 s, 2 players, the password; no stake.
    server.Aspetta(Client(4, 15, Esa("02 01 ED03 3C 02") + Campo("Chiave1")));
    Clic(o.cmdApriTavolo);
    Copione();
    EXPECT_EQ(iniziale, QString());
    EXPECT_TRUE(nascosto);
    EXPECT_FALSE(o.isVisible());
    EXPECT_TRUE(frmInizializza::Caricata() && frmInizializza::Caricata()->isVisible());
    EXPECT_TRUE(Generale::RegistroInviati.contains(QStringLiteral("Z000F"))) << Generale::RegistroInviati.toStdString();
    EXPECT_FALSE(Generale::RegistroInviati.contains(QStringLiteral("436869617665"))) << "the password's bytes";
}

TEST_F(OpzioniTavolo, APrivateRatedTableIsRefusedAndNothingIsAsked)
{
    frmSelBurraco& o = Apri(3, 1, 1, 2);
    Clic(o.cmdPrivato[1]);
    NuoviMessaggi();
    ASSERT_EQ(o.TipoPartita, 0);
    Clic(o.cmdApriTavolo);
    EXPECT_EQ(NuoviMessaggi(), QStringList{DefScritte::frmSelBurraco::PrivatiSoloRelax});
    EXPECT_EQ(BoxAperto(), nullptr);
    EXPECT_FALSE(server.ArrivaQualcosa(200));
    EXPECT_TRUE(o.isVisible());
}

TEST_F(OpzioniTavolo, ThePairEntryAsksThePartnerLocksFourPublicSeatsAndSendsThePairRequest)
{
    frmSelBurraco& o = Apri(4, 0, 1, 2);
    Clic(o.cmdPrivato[1]);
    Generale::Nascondi(&o);
    // A cancelled partner question changes nothing.
    Rispondi(Annulla);
    QTest::mouseClick(f->cmdEntraCoppia, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(prompt, QStringLiteral("Inserisci il nick del tuo compagno di squadra"));
    EXPECT_FALSE(o.isVisible());
    EXPECT_FALSE(o.InCoppia());
    EXPECT_EQ(o.NumGioc, 2);
    EXPECT_TRUE(o.Privato());

    Rispondi(Scrivi(QStringLiteral("Margherita")));
    QTest::mouseClick(f->cmdEntraCoppia, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(o.isVisible());
    EXPECT_TRUE(o.InCoppia());
    EXPECT_EQ(o.NumGioc, 4);
    EXPECT_FALSE(o.Privato());
    EXPECT_EQ(o.TipoPartita, 0) << "public again in room 4: rated";
    for (QCheckBox* c : {o.cmdNumGioc[0], o.cmdNumGioc[1], o.cmdPrivato[0], o.cmdPrivato[1]})
        EXPECT_FALSE(c->isEnabled());
    EXPECT_TRUE(o.cmdPunti[0]->isEnabled());

    Clic(o.cmdTempoMossa[2]);
    // Game 2, pair byte 1, 1005, 120 s, 4 players, rated, no stake, room 4, the partner.
    server.Aspetta(Client(4, 31, Esa("02 01 ED03 78 04 00 00000000 0400") + Campo("Margherita")));
    Clic(o.cmdApriTavolo);
    Copione();
    EXPECT_FALSE(o.isVisible());
    EXPECT_FALSE(o.InCoppia());
    EXPECT_TRUE(o.cmdNumGioc[0]->isEnabled());
    EXPECT_TRUE(Generale::flgRichiestaInCorso);
    EXPECT_EQ(Generale::ModoCoppia, 1);
    EXPECT_EQ(Generale::RichiestaGioco, 2);
    EXPECT_EQ(Generale::RichiestaTipo, 0);
    EXPECT_EQ(Generale::RichiestaModo, 1);
    EXPECT_EQ(Generale::RichiestaNick, QStringLiteral("Margherita"));
    EXPECT_FALSE(frmInizializza::Caricata() && frmInizializza::Caricata()->isVisible());
}

TEST_F(OpzioniTavolo, CancellingThePairEntryUnlocksTheRowsAndBringsTheLobbyForward)
{
    frmSelBurraco& o = Apri(4, 0, 1, 2);
    Generale::Nascondi(&o);
    Rispondi(Scrivi(QStringLiteral("Tancredi")));
    QTest::mouseClick(f->cmdEntraCoppia, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(o.InCoppia());
    Clic(o.cmdBackMain);
    EXPECT_FALSE(o.isVisible());
    EXPECT_FALSE(o.InCoppia());
    EXPECT_TRUE(o.cmdPrivato[1]->isEnabled());
    EXPECT_TRUE(f->isVisible());
    // The next confirm is a public request again.
    QTest::mouseClick(f->cmdApriTavolo, Qt::LeftButton, {}, QPoint(5, 5));
    server.Aspetta(Client(4, 69, Esa("02 ED03 3C 04 00 00000000")));
    Clic(o.cmdApriTavolo);
    Copione();
}

TEST_F(OpzioniTavolo, WithTenTablesOpenNoRequestIsSentAndTheUserIsTold)
{
    const QString tuttiPrivati = DefScritte::frmSelBurraco::NoPrivatiGia + QStringLiteral(" 10 ") +
                                 DefScritte::frmSelBurraco::TavApertiContemporanei;
    const struct
    {
        const char* nome;
        std::function<void(frmSelBurraco&)> prepara;
        QString messaggio;
    } casi[] = {
        {"public", [](frmSelBurraco&) {}, DefScritte::frmBurraco::TroppiTavoli},
        {"private", [](frmSelBurraco& o) { Clic(o.cmdPrivato[1]); }, tuttiPrivati},
        {"pair",
         [this](frmSelBurraco& o) {
             Generale::Nascondi(&o);
             Rispondi(Scrivi(QStringLiteral("Margherita")));
             QTest::mouseClick(f->cmdEntraCoppia, Qt::LeftButton, {}, QPoint(5, 5));
             ASSERT_TRUE(o.InCoppia());
         },
         DefScritte::frmBurraco::TroppiTavoli},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Generale::NumeroTavoliAperti = 0;
        frmSelBurraco& o = Apri(4, 0, 1, 2);
        c.prepara(o);
        NuoviMessaggi();
        Generale::NumeroTavoliAperti = Generale::NumeroSlotTavoli;
        Clic(o.cmdApriTavolo);
        EXPECT_EQ(NuoviMessaggi(), QStringList{c.messaggio});
        EXPECT_EQ(BoxAperto(), nullptr) << "no password is asked";
        EXPECT_FALSE(server.ArrivaQualcosa(200));
        EXPECT_TRUE(o.isVisible());
        EXPECT_FALSE(Generale::flgRichiestaInCorso);
        EXPECT_FALSE(frmInizializza::Caricata() && frmInizializza::Caricata()->isVisible());
        ChiudiMessaggi();
    }
}

// ---- Layout, drag, unload ----

TEST_F(OpzioniTavolo, TheLayoutIsCentredOnEachScreenWithItsRowsSpreadEvenly)
{
    const struct
    {
        QRect area;
        QSize schermo;
        int32_t tipo;
        int altezza;
    } casi[] = {
        {QRect(0, 0, 1024, 728), QSize(1024, 768), 0, 350},
        {QRect(0, 40, 1920, 1040), QSize(1920, 1080), 0, 350},
        {QRect(0, 0, 1024, 728), QSize(1024, 768), 3, 397},
        {QRect(0, 40, 1920, 1040), QSize(1920, 1080), 3, 397},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.schermo.width() << "x" << c.schermo.height() << " kind " << c.tipo);
        Finestre::ImpostaSchermoDiProva(c.area, c.schermo);
        frmSelBurraco& o = Apri(5, c.tipo, 1, 2);
        EXPECT_EQ(o.size(), QSize(250, c.altezza));
        EXPECT_EQ(o.geometry().center(), c.area.center());
        EXPECT_EQ(o.cmdBackMain->geometry(), QRect(20, c.altezza - 27, 100, 20));
        EXPECT_EQ(o.cmdApriTavolo->geometry(), QRect(130, c.altezza - 27, 100, 20));
        EXPECT_EQ(o.cmdPinelle.size(), c.tipo == 3 ? 3u : 0u);

        // Each row: equal gaps before, between and after its boxes (rounding aside), and each box
        // about the middle line of its design row.
        const auto riga = [&](const std::vector<QCheckBox*>& g, int alto) {
            const int gap = g[0]->x();
            EXPECT_GT(gap, 0);
            for (size_t i = 1; i < g.size(); ++i)
                EXPECT_NEAR(g[i]->x() - (g[i - 1]->x() + g[i - 1]->width()), gap, 2);
            EXPECT_NEAR(250 - (g.back()->x() + g.back()->width()), gap, 2);
            for (QCheckBox* b : g)
                EXPECT_NEAR(b->geometry().center().y(), alto + 5, 1);
        };
        riga(o.cmdNumGioc, 70);
        riga(o.cmdTempoMossa, 200);
        riga(o.cmdModGioco, 250);
        riga(o.cmdPrivato, 300);
        if (c.tipo == 3)
            riga(o.cmdPinelle, 345);
        // Closing: two columns, the hands one gap after the points.
        const std::vector<QCheckBox*>& p = o.cmdPunti;
        const int gap = p[0]->x();
        EXPECT_EQ(p[1]->x(), gap);
        EXPECT_NEAR(p[2]->x() - (p[0]->x() + p[0]->width()), gap, 1);
        EXPECT_NEAR(p[3]->x() - (p[1]->x() + p[1]->width()), gap, 1);
        EXPECT_EQ(p[4]->x(), p[3]->x());
        EXPECT_NEAR(250 - (p[2]->x() + p[2]->width()), gap, 2);
        EXPECT_LT(p[2]->geometry().center().y(), p[3]->geometry().center().y());
        EXPECT_LT(p[3]->geometry().center().y(), p[4]->geometry().center().y());
        for (const auto* g : {&o.cmdNumGioc, &o.cmdPunti, &o.cmdTempoMossa, &o.cmdModGioco, &o.cmdPrivato})
            for (QCheckBox* b : *g) {
                EXPECT_TRUE(b->isVisible());
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 20);
            }

        // The bands in the border colour at the top and, between the buttons, at the bottom.
        const QColor bordo = Colori::DaRGB(modGestione::ColoreBordo);
        EXPECT_EQ(o.Immagine().pixelColor(4, 36), bordo);
        EXPECT_EQ(o.Immagine().pixelColor(125, c.altezza - 10), bordo);
        EXPECT_EQ(o.Immagine().pixelColor(5, 60), Colori::DaRGB(modGestione::ColoreSfondoFinestre));
    }
}

TEST_F(OpzioniTavolo, ThePressInTheTopBandDragsTheWindowAndAPressBelowDoesNot)
{
    frmSelBurraco& o = Apri(4, 0, 1, 2);
    const QPoint prima = o.pos();
    QTest::mousePress(&o, Qt::LeftButton, {}, QPoint(60, 21));
    QMouseEvent muovi(QEvent::MouseMove, QPointF(90, 41), o.mapToGlobal(QPointF(90, 41)), Qt::NoButton, Qt::LeftButton,
                      {});
    QApplication::sendEvent(&o, &muovi);
    QTest::mouseRelease(&o, Qt::LeftButton, {}, QPoint(90, 41));
    EXPECT_EQ(o.pos(), prima + QPoint(30, 20));

    const QPoint dopo = o.pos();
    QTest::mousePress(&o, Qt::LeftButton, {}, QPoint(60, 22));
    QMouseEvent ancora(QEvent::MouseMove, QPointF(90, 52), o.mapToGlobal(QPointF(90, 52)), Qt::NoButton, Qt::LeftButton,
                       {});
    QApplication::sendEvent(&o, &ancora);
    QTest::mouseRelease(&o, Qt::LeftButton, {}, QPoint(90, 52));
    EXPECT_EQ(o.pos(), dopo);
}

TEST_F(OpzioniTavolo, ARoomChangeUnloadsTheWindowAndTheNextOneIsLaidOutForTheNewRoom)
{
    frmSelBurraco* o = &Apri(4, 0, 1, 2);
    Clic(o->cmdNumGioc[1]);
    QPointer<frmSelBurraco> vecchia(o);
    ServiziLobby::Attuali().CambiaStanza(5, 1, 3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vecchia.isNull());
    EXPECT_EQ(frmSelBurraco::Caricata(), nullptr);
    QTest::mouseClick(f->cmdApriTavolo, Qt::LeftButton, {}, QPoint(5, 5));
    o = frmSelBurraco::Caricata();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->height(), 397);
    EXPECT_EQ(o->NumGioc, 2) << "fresh defaults";
    EXPECT_EQ(o->PinelleInPalio, 100);
}

// From the start-up on: the window the start-up loads, and what a login makes of it.
class OpzioniAllAvvio : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        server.Tollera(Wire::Saluto);
        AvviaFinoAlLogin();
    }
};

TEST_F(OpzioniAllAvvio, ALoginIntoTheHallUnloadsTheWindowLoadedAtStartUpSoTheNextOneStartsFresh)
{
    // The start-up loads it on the turn after the login window's first paint.
    ASSERT_TRUE(AttendiFinche([] { return frmSelBurraco::Caricata() != nullptr; })) << "the start-up loads it";
    QPointer<frmSelBurraco> avvio = frmSelBurraco::Caricata();
    // Choices held by the start-up window, away from the defaults.
    avvio->cmdNumGioc[1]->setChecked(true);
    avvio->cmdPunti[1]->setChecked(true);
    avvio->cmdTempoMossa[2]->setChecked(true);
    ASSERT_EQ(avvio->NumGioc, 4);

    LoginMembro();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(AttendiLobby());
    ASSERT_EQ(Generale::StanzaCorrente, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(avvio.isNull());

    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);
    emit f->cmdApriTavolo->Click();
    frmSelBurraco* o = frmSelBurraco::Caricata();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->NumGioc, 2);
    EXPECT_EQ(o->Uscita, 1005);
    EXPECT_EQ(o->TempoMossa, 60);
    EXPECT_EQ(Spuntate(o->cmdNumGioc), std::vector<int>{0});
}

} // namespace
