// The confirmation window of a member logged in to the Hall of the scripted server: each kind's
// question, buttons, size and place; the owner it is shown over; each answer's bytes on the wire
// (written here from the message tables) or its call to the table services, and the answers that
// send nothing; the countdown of the three urgent kinds, driven tick by tick.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/ServiziTavoli.h"
#include "connection/frmMain.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Finestre.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Invio.h"
#include "tables_setup/frmConferma.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/Generale_Conferme.h"
#include "ui/frmMsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

// The table services as the dialog calls them, written down.
class TavoliFinti : public ServiziTavoli
{
public:
    void ConfermaUscita(bool saltaDomanda, bool logOut) override
    {
        chiamate << QStringLiteral("ConfermaUscita %1 %2").arg(saltaDomanda).arg(logOut);
    }
    void EntrataCoppia() override { chiamate << QStringLiteral("EntrataCoppia"); }

    QStringList chiamate;
};

// The dialogs on screen now (or made and not yet gone).
std::vector<QPointer<frmConferma>> Aperte()
{
    std::vector<QPointer<frmConferma>> aperte;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* c = qobject_cast<frmConferma*>(w); c && c->isVisible())
            aperte.emplace_back(c);
    return aperte;
}

class Conferme : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        AccediComeMembro({.quiete = true});
        if (HasFatalFailure())
            return;
        // Each closed question brings the lobby forward, which keeps the link alive again: the
        // server answers the keep-alive as it goes, so the silence never looks like a lost link.
        vivo_.setInterval(300);
        QObject::connect(&vivo_, &QTimer::timeout, [this] { server.Invia(Wire::RispostaSalutoAttuale()); });
        vivo_.start();
        Generale::flgRecuperoTavoli = false;
        ServiziTavoli::Registra(&tavoli);
        // Rooms whose numbers are not their places in the list.
        stanzePrima_ = Generale::ElencoStanze;
        Generale::ElencoStanze = {{1, QStringLiteral("Hall"), 0, 0},
                                  {2, QStringLiteral("Sala <i>Amici</i>"), 0, 0},
                                  {5, QStringLiteral("Sala Cuori"), 0, 0}};
        Segnaposto();
    }

    void TearDown() override
    {
        vivo_.stop();
        for (auto& [testo, prima] : testiPrima_)
            *testo = prima;
        Generale::ElencoStanze = stanzePrima_;
        LiberaTavolo();
        Generale::flgRichiestaInCorso = false;
        Generale::ModoCoppia = 0;
        Finestre::ImpostaSchermoDiProva({}, {});
        ServiziTavoli::Registra(&servizi.tavoli);
        AmbienteClient::TearDown();
    }

    // Each language-file text the dialog uses reads as its key in brackets.
    void Segnaposto()
    {
        using namespace DefScritte;
        const std::pair<QString*, const char*> testi[] = {
            {&dichiaro::Attenzione, "Attenzione"},
            {&DefScritte::frmConferma::VuoiAbbandonare, "VuoiAbbandonare"},
            {&DefScritte::frmConferma::VuoiEntrareSquadra, "VuoiEntrareSquadra"},
            {&DefScritte::frmConferma::PerPartitaBurraco, "PerPartitaBurraco"},
            {&DefScritte::frmConferma::ETempoMossaDi, "ETempoMossaDi"},
            {&DefScritte::frmConferma::RichiestaEntrareCon, "RichiestaEntrareCon"},
            {&DefScritte::frmConferma::StataAnnullata, "StataAnnullata"},
            {&DefScritte::frmConferma::RichiestaPendente, "RichiestaPendente"},
            {&DefScritte::frmConferma::AnnullaRichiesta, "AnnullaRichiesta"},
            {&DefScritte::frmConferma::VuoiContinuare, "VuoiContinuare"},
            {&Generico::RicordaTetto, "RicordaTetto"},
            {&Generico::Secondi, "Secondi"},
            {&Generico::Minuto, "Minuto"},
            {&Generico::Minuti, "Minuti"},
            {&Generico::PuntiInPalio, "PuntiInPalio"},
            {&Generico::NonClass, "NonClass"},
            {&Generico::DaClass, "DaClass"},
            {&Generico::StaiPerUscire, "StaiPerUscire"},
            {&Generico::EventualiPartite, "EventualiPartite"},
            {&Generico::VerraiPortatoAlTavolo, "VerraiPortatoAlTavolo"},
            {&Generico::TavoloN, "TavoloN"},
            {&TextTornei::StaIniziandoTorneo, "StaIniziandoTorneo"},
            {&TextTornei::StaIniziandoFase, "StaIniziandoFase"},
            {&TextTornei::DelTorneo, "DelTorneo"},
            {&TextTornei::ConfermiPartecipazione, "ConfermiPartecipazione"},
        };
        for (const auto& [testo, chiave] : testi) {
            testiPrima_.emplace_back(testo, *testo);
            *testo = QLatin1Char('[') + QLatin1String(chiave) + QLatin1Char(']');
        }
    }

    // A window of the table `id` in slot 0, as the opener and the answers find it.
    void OccupaTavolo(int32_t id)
    {
        tavolo_ = std::make_unique<QWidget>();
        tavolo_->setObjectName(QStringLiteral("tavolo"));
        Generale::IDTavoli[0] = id;
        Generale::FinestreTavolo[0] = tavolo_.get();
    }
    void LiberaTavolo()
    {
        Generale::IDTavoli[0] = -1;
        Generale::FinestreTavolo[0] = nullptr;
        tavolo_.reset();
    }

    // A new dialog set up for the question, not shown.
    static frmConferma* Nuova(int tipo, const QVariantList& valori)
    {
        auto* c = new frmConferma;
        c->SettaParametri(tipo, valori);
        return c;
    }

    // The one dialog the opener has just shown.
    frmConferma* Aperta()
    {
        const auto aperte = Aperte();
        EXPECT_EQ(aperte.size(), 1u);
        return aperte.empty() ? nullptr : aperte.back().data();
    }

    static QString Testo(const frmConferma* c) { return c->lblVaria->text(); }

    // The bytes that went out after the answer: exactly `atteso`, or nothing when it is empty.
    void Inviato(const QByteArray& atteso)
    {
        if (atteso.isEmpty()) {
            EXPECT_FALSE(server.ArrivaQualcosa(300)) << server.Ricevuti().toHex(' ').toStdString();
            return;
        }
        server.Aspetta(atteso);
        EXPECT_TRUE(AttendiCopione()) << atteso.toHex(' ').toStdString() << "\n"
                                      << server.Ricevuti().right(80).toHex(' ').toStdString();
        EXPECT_EQ(server.Discrepanze(), QStringList());
    }

    static void Premi(QWidget* pulsante) { QTest::mouseClick(pulsante, Qt::LeftButton, {}, QPoint(5, 5)); }

    TavoliFinti tavoli;
    std::unique_ptr<QWidget> tavolo_;

private:
    QTimer vivo_;
    std::vector<std::pair<QString*, QString>> testiPrima_;
    std::vector<Generale::Stanza> stanzePrima_;
};

TEST_F(Conferme, EachKindAsksItsQuestionWithItsButtons)
{
    const QString avvertenza = QStringLiteral("L'uso immotivato della segnalazione viene sanzionato.\n\n"
                                              "Rispondere alle provocazioni è sanzionabile come la provocazione.\n\n"
                                              "Vuoi proseguire con la segnalazione?");
    const QString cambioSala = QStringLiteral("Hai un tavolo aperto in questa sala.\n"
                                              "Se cambi sala il tavolo verrà chiuso.\nConfermi il cambio di sala?");
    const QString conferma = DefScritte::Generico::Conferma;
    const struct
    {
        const char* nome;
        int tipo;
        QVariantList valori;
        QString testo;
        QString si, no; // the captions; an empty yes: the button is hidden
        bool conto;     // the countdown runs
    } casi[] = {
        {"leave, relax", 0, {201, true}, "[VuoiAbbandonare]", conferma, "Cancella", false},
        {"leave, rated", 0, {201, false}, "[VuoiAbbandonare]\n[RicordaTetto]", conferma, "Cancella", false},
        {"invitation of 30 s with points, relax",
         1,
         {2, "<b>Mario</b>", 2005, 30, 1, 2, 300},
         "[VuoiEntrareSquadra] <b>Mario</b> [PerPartitaBurraco] 2005 [ETempoMossaDi] 30 [Secondi]?\n"
         "La partita si terrà in Sala <i>Amici</i>\n[PuntiInPalio]: 300\n[NonClass]",
         "Accetta",
         "Rifiuta",
         false},
        {"invitation of 1 min, rated, nothing at stake",
         1,
         {2, "Ugo", 3, 60, 0, 5, 0},
         "[VuoiEntrareSquadra] Ugo [PerPartitaBurraco] 3 [ETempoMossaDi] 1 [Minuto]?\n"
         "La partita si terrà in Sala Cuori\n[DaClass]",
         "Accetta",
         "Rifiuta",
         false},
        {"invitation of 2 min",
         1,
         {2, "Ugo", 1005, 120, 0, 1, 0},
         "[VuoiEntrareSquadra] Ugo [PerPartitaBurraco] 1005 [ETempoMossaDi] 2 [Minuti]?\n"
         "La partita si terrà in Hall\n[DaClass]",
         "Accetta",
         "Rifiuta",
         false},
        // No time for another move time, and no name for a room that the list does not hold.
        {"invitation of 45 s in an unknown room",
         1,
         {2, "Ugo", 1005, 45, 0, 3, 0},
         "[VuoiEntrareSquadra] Ugo [PerPartitaBurraco] 1005 [ETempoMossaDi] \nLa partita si terrà in \n[DaClass]",
         "Accetta",
         "Rifiuta",
         false},
        {"pair request cancelled",
         3,
         {2, "<Zia>", 0},
         "[RichiestaEntrareCon] <Zia> [StataAnnullata]",
         "",
         "Cancella",
         false},
        // Another game gets the same sentence, never the leave question the window starts with.
        {"pair request of another game cancelled",
         3,
         {7, "Zia", 0},
         "[RichiestaEntrareCon] Zia [StataAnnullata]",
         "",
         "Cancella",
         false},
        {"pair request pending",
         5,
         {},
         "[RichiestaPendente] Ugo.\n[AnnullaRichiesta]\n[VuoiContinuare]",
         conferma,
         "Cancella",
         false},
        {"quit", 9, {false}, "[StaiPerUscire]\n[EventualiPartite]\n[RicordaTetto]", conferma, "Cancella", false},
        {"tournament starts",
         10,
         {77, 1},
         "[StaIniziandoTorneo] di Natale\n[VerraiPortatoAlTavolo]\n[ConfermiPartecipazione]",
         "Sì",
         "No",
         true},
        {"tournament phase",
         10,
         {78, 2},
         "[StaIniziandoFase] 2 [DelTorneo] ID 78\n[VerraiPortatoAlTavolo]\n[ConfermiPartecipazione]",
         "Sì",
         "No",
         true},
        {"chat report", 11, {201}, avvertenza, "Sì", "No", true},
        {"rematch", 12, {201}, "Vuoi giocare la rivincita?", "Sì", "No", true},
        {"room change", 13, {5}, cambioSala, "Sì", "No", false},
        {"room change to a found user", 15, {5, 230}, cambioSala, "Sì", "No", false},
        // The table is looked at first: no table is free, whatever the private flag says.
        {"found user, free",
         14,
         {2, 0, 1},
         "L'utente cercato è nella Sala <i>Amici</i>\ned è libero.",
         "Raggiungi",
         "Chiudi",
         false},
        {"found user, private table",
         14,
         {5, 230, 1},
         "L'utente cercato è nella Sala Cuori\nad un tavolo privato.",
         "Raggiungi",
         "Chiudi",
         false},
        {"found user, table",
         14,
         {5, 230, 0},
         "L'utente cercato è nella Sala Cuori\nal [TavoloN] 230",
         "Raggiungi",
         "Chiudi",
         false},
    };
    Generale::RichiestaNick = QStringLiteral("Ugo");
    frmListaUtenti::Istanza()->NomiTornei[77] = QStringLiteral("Torneo di Natale");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        QPointer<frmConferma> f = Nuova(c.tipo, c.valori);
        EXPECT_EQ(f->Richiesta(), c.tipo);
        EXPECT_EQ(f->lblAttenzione->text(), QStringLiteral("[Attenzione]"));
        EXPECT_EQ(Testo(f), c.testo);
        // What others wrote is shown as written, never as markup.
        EXPECT_EQ(f->lblVaria->textFormat(), Qt::PlainText);
        EXPECT_EQ(f->cmdConferma->accessibleName(), c.si.isEmpty() ? conferma : c.si);
        EXPECT_EQ(f->cmdConferma->isHidden(), c.si.isEmpty());
        EXPECT_EQ(f->cmdCancella->accessibleName(), c.no);
        EXPECT_FALSE(f->cmdCancella->isHidden());
        EXPECT_EQ(f->tmrUrgente->isActive(), c.conto);
        EXPECT_EQ(f->tmrUrgente->interval(), 1000);
        delete f.data();
    }
}

TEST_F(Conferme, TheWindowFitsItsTextAndOpensInTheMiddleOfTheWorkArea)
{
    const QRect lavoro(100, 40, 1200, 700);
    Finestre::ImpostaSchermoDiProva(lavoro, QSize(1300, 800));
    const auto controlla = [&](frmConferma* f) {
        const QLabel* testo = f->lblVaria;
        EXPECT_EQ(f->width(), testo->width() + 30);
        EXPECT_EQ(f->height(), f->lblAttenzione->height() + testo->height() + f->cmdConferma->height() + 60);
        EXPECT_EQ(testo->height(), testo->heightForWidth(testo->width()));
        EXPECT_EQ(f->lblAttenzione->width(), f->width());
        // The buttons 75 x 20, 90 and 180 px from the right edge, 35 px above the bottom.
        EXPECT_EQ(f->cmdConferma->geometry(), QRect(f->width() - 90, f->height() - 35, 75, 20));
        EXPECT_EQ(f->cmdCancella->geometry(), QRect(f->width() - 180, f->height() - 35, 75, 20));
        // Centred on the work area, its origin included.
        EXPECT_EQ(f->x(), lavoro.left() + (lavoro.width() - f->width()) / 2);
        EXPECT_EQ(f->y(), lavoro.top() + (lavoro.height() - f->height()) / 2);
    };

    // One line: the narrowest text, in the narrowest window.
    std::unique_ptr<frmConferma> corta(Nuova(12, {201}));
    EXPECT_EQ(corta->lblVaria->width(), 280);
    EXPECT_EQ(corta->width(), 310);
    controlla(corta.get());

    // A long text widens until its block is at least 16:9.
    QString lungo;
    for (int i = 0; i < 60; ++i)
        lungo += QStringLiteral("parola ");
    Generale::RichiestaNick = lungo;
    std::unique_ptr<frmConferma> lunga(Nuova(5, {}));
    EXPECT_GT(lunga->lblVaria->width(), 280);
    EXPECT_LE(lunga->lblVaria->height() * 16 / 9, lunga->lblVaria->width());
    // The step before was not wide enough.
    const int prima = lunga->lblVaria->width() - 20;
    EXPECT_GT(lunga->lblVaria->heightForWidth(prima) * 16 / 9, prima);
    controlla(lunga.get());

    // A narrow work area stops it 40 px short of the area's width.
    const QRect stretto(0, 0, 400, 700);
    Finestre::ImpostaSchermoDiProva(stretto, QSize(400, 700));
    std::unique_ptr<frmConferma> stretta(Nuova(5, {}));
    EXPECT_EQ(stretta->lblVaria->width(), 360);
    EXPECT_EQ(stretta->width(), 390);
    EXPECT_EQ(stretta->x(), 5);
}

TEST_F(Conferme, TheTitleBandDragsTheWindow)
{
    std::unique_ptr<frmConferma> f(Nuova(12, {201}));
    f->show();
    QLabel* titolo = f->lblAttenzione;
    const auto manda = [&](QEvent::Type tipo, QPointF dove, Qt::MouseButton pulsante, Qt::MouseButtons premuti) {
        QMouseEvent evento(tipo, dove, titolo->mapToGlobal(dove), pulsante, premuti, Qt::NoModifier);
        QApplication::sendEvent(titolo, &evento);
    };
    const QPoint prima = f->pos();
    manda(QEvent::MouseMove, {40, 25}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(f->pos(), prima);
    manda(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    manda(QEvent::MouseMove, {40, 25}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(f->pos(), prima + QPoint(30, 15));
    manda(QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
    manda(QEvent::MouseMove, {60, 30}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(f->pos(), prima + QPoint(30, 15));
}

TEST_F(Conferme, TheOpenerShowsEachQuestionOverItsOwner)
{
    OccupaTavolo(201);
    QWidget* lobbyFinestra = frmListaUtenti::Istanza();
    const struct
    {
        const char* nome;
        QVariantList richiesta;
        QWidget* proprietario;
    } casi[] = {
        {"invitation", {1, 2, "Ugo", 1005, 30, 0, 1, 0}, nullptr},
        {"pair request cancelled", {3, 2, "Ugo", 0, 0}, nullptr},
        {"pair request pending", {5}, nullptr},
        {"quit", {9, true}, nullptr},
        {"tournament phase", {10, 77, 1}, nullptr},
        {"chat report", {11, 201}, tavolo_.get()},
        {"rematch", {12, 201}, tavolo_.get()},
        {"room change", {13, 5}, lobbyFinestra},
        {"found user", {14, 5, 230, 0}, lobbyFinestra},
        {"room change to a found user", {15, 5, 230}, lobbyFinestra},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Generale::CreaConferma(c.richiesta);
        frmConferma* f = Aperta();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Richiesta(), c.richiesta[0].toInt());
        EXPECT_EQ(f->parentWidget(), c.proprietario);
        EXPECT_TRUE(f->isWindow());
        EXPECT_FALSE(f->isModal());
        delete f;
    }
    EXPECT_EQ(Segnalazioni(), QString());
}

TEST_F(Conferme, EachAnswerSendsItsMessageOrCallsTheTables)
{
    const QByteArray invito = Campo("Mario");
    const struct
    {
        const char* nome;
        int tipo;
        QVariantList valori;
        bool si;
        QByteArray atteso;    // what goes to the server, nothing when empty
        QStringList chiamate; // what the table services are asked
        uint8_t modoCoppia = 0;
    } casi[] = {
        // Game 2, a pair request, the pair byte, closing 2005, 60 s, four players, relax, 300 pinelle,
        // the answer, room 3, the inviter.
        {"invitation accepted",
         1,
         {2, "Mario", 2005, 60, 1, 3, 300},
         true,
         Client(1, 34, Esa("02 00 00 D507 3C 04 01 2C010000 00 0300") + invito),
         {}},
        {"invitation refused",
         1,
         {2, "Mario", 2005, 60, 1, 3, 300},
         false,
         Client(1, 34, Esa("02 00 00 D507 3C 04 01 2C010000 01 0300") + invito),
         {}},
        {"invitation after a pair request of the user's",
         1,
         {2, "Mario", 3, 30, 0, 2, 0},
         true,
         Client(1, 34, Esa("02 00 01 0300 1E 04 00 00000000 00 0200") + invito),
         {},
         1},
        // The pending request withdrawn as it was sent, and the pair entry opened again.
        {"pending request withdrawn", 5, {}, true, Client(1, 33, Esa("02 00 01") + Campo("Ugo")), {"EntrataCoppia"}},
        {"pending request kept", 5, {}, false, {}, {}},
        {"log out", 9, {true}, true, {}, {"ConfermaUscita 1 1"}},
        {"quit", 9, {false}, true, {}, {"ConfermaUscita 1 0"}},
        {"quit cancelled", 9, {false}, false, {}, {}},
        {"tournament yes", 10, {77, 2}, true, Client(1, 76, Esa("4D000000 01")), {}},
        {"tournament no", 10, {77, 2}, false, Client(1, 76, Esa("4D000000 00")), {}},
        // No window of table 201 is open: the report of its chat is not made (see below).
        {"chat report without its table", 11, {201}, true, {}, {}},
        {"chat report cancelled", 11, {201}, false, {}, {}},
        {"rematch yes", 12, {201}, true, Client(1, 82, Esa("C9000000 01")), {}},
        {"rematch no", 12, {201}, false, Client(1, 82, Esa("C9000000 00")), {}},
        // The target room in the values, the current room in the header.
        {"room change", 13, {5}, true, Client(1, 84, Esa("05000000")), {}},
        {"room change cancelled", 13, {5}, false, {}, {}},
        // The found user's room in the header.
        {"room change to a found user", 15, {5, 230}, true, Client(5, 45, Esa("E6000000")), {}},
        {"room change to a found user cancelled", 15, {5, 230}, false, {}, {}},
        {"found user in this room", 14, {1, 230, 0}, true, Client(1, 45, Esa("E6000000")), {}},
        {"found user closed", 14, {1, 230, 0}, false, {}, {}},
        {"leave without a table window", 0, {201, true}, true, {}, {}},
        {"leave cancelled", 0, {201, true}, false, {}, {}},
        {"pair request cancelled", 3, {2, "Ugo", 0}, false, {}, {}},
    };
    Generale::RichiestaGioco = 2;
    Generale::RichiestaTipo = 0;
    Generale::RichiestaModo = 1;
    Generale::RichiestaNick = QStringLiteral("Ugo");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Generale::ModoCoppia = c.modoCoppia;
        Generale::flgRichiestaInCorso = true;
        tavoli.chiamate.clear();
        QPointer<frmConferma> f = Nuova(c.tipo, c.valori);
        f->show();
        Premi(c.si ? f->cmdConferma : f->cmdCancella);
        Inviato(c.atteso);
        EXPECT_EQ(Generale::flgRichiestaInCorso, !(c.tipo == 5 && c.si));
        // Answered, the window goes; the leave, which closes every window, runs after the click.
        EXPECT_TRUE(AttendiFinche([&] { return f.isNull() && tavoli.chiamate == c.chiamate; }));
        EXPECT_EQ(tavoli.chiamate, c.chiamate);
    }
}

TEST_F(Conferme, AChatReportGoesWhileItsTableIsOpenAndIsSaidSent)
{
    OccupaTavolo(201);
    QPointer<frmConferma> f = Nuova(11, {201});
    f->show();
    Premi(f->cmdConferma);
    Inviato(Client(1, 99, Esa("C9000000")));
    EXPECT_TRUE(AttendiFinche([] { return Messaggio(QStringLiteral("Segnalazione inviata")) != nullptr; }));
    Messaggio(QStringLiteral("Segnalazione inviata"))->close();
    AttendiFinche([] { return Messaggio(QStringLiteral("Segnalazione inviata")) == nullptr; });
}

TEST_F(Conferme, AnAnswerWhoseTableClosedWhileTheQuestionWaitedSaysSoAndSendsNothing)
{
    const QString chiuso = QStringLiteral("Il tavolo non è più disponibile.");
    const struct
    {
        const char* nome;
        QVariantList richiesta;
        QString messaggio;
    } casi[] = {
        {"leave", {0, 201, true}, chiuso},
        {"chat report", {11, 201}, chiuso + QStringLiteral("\nLa segnalazione non è stata inviata.")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        OccupaTavolo(201);
        QPointer<frmConferma> f = Nuova(c.richiesta[0].toInt(), c.richiesta.mid(1));
        f->show();
        LiberaTavolo();
        Premi(f->cmdConferma);
        Inviato({});
        EXPECT_TRUE(AttendiFinche([&] { return f.isNull(); }));
        ASSERT_TRUE(AttendiFinche([] { return Messaggio(QStringLiteral("non è più disponibile")) != nullptr; }));
        frmMsgBox* box = Messaggio(QStringLiteral("non è più disponibile"));
        EXPECT_EQ(box->lblTesto->text(), c.messaggio);
        EXPECT_EQ(box->parentWidget(), frmListaUtenti::Istanza());
        EXPECT_EQ(Messaggio(QStringLiteral("Segnalazione inviata")), nullptr);
        box->close();
        ASSERT_TRUE(AttendiFinche([] { return Messaggio(QStringLiteral("non è più disponibile")) == nullptr; }));
    }
}

TEST_F(Conferme, AFoundUserIsReachedAtOnceOrAfterTheRoomChangeButNotAtAPrivateTableNorAtNone)
{
    // At a private table: the hint, and nothing goes.
    Generale::CreaConferma({14, 5, 230, 1});
    Premi(Aperta()->cmdConferma);
    Inviato({});
    EXPECT_TRUE(AttendiFinche([] { return Messaggio(QStringLiteral("Devi conoscere la password")) != nullptr; }));
    EXPECT_EQ(Messaggio(QStringLiteral("Devi conoscere la password"))->lblTesto->text(),
              QStringLiteral("Devi conoscere la password di accesso al tavolo.\nSe la conosci clicca su "
                             "'Vai al tavolo privato' per raggiungere l'utente cercato"));
    Messaggio(QStringLiteral("Devi conoscere la password"))->close();
    AttendiFinche([] { return Aperte().empty(); });

    // In another room with no table open: straight there.
    Generale::CreaConferma({14, 5, 230, 0});
    Premi(Aperta()->cmdConferma);
    Inviato(Client(5, 45, Esa("E6000000")));
    AttendiFinche([] { return Aperte().empty(); });

    // At no table, here or elsewhere, private flag or not: nothing to reach, and the user is told.
    for (const QVariantList& libero :
         {QVariantList{14, 1, 0, 0}, QVariantList{14, 5, 0, 0}, QVariantList{14, 5, 0, 1}}) {
        SCOPED_TRACE(libero[1].toInt() * 10 + libero[3].toInt());
        Generale::CreaConferma(libero);
        Premi(Aperta()->cmdConferma);
        Inviato({});
        ASSERT_TRUE(AttendiFinche([] { return Messaggio(QStringLiteral("a nessun tavolo")) != nullptr; }));
        frmMsgBox* box = Messaggio(QStringLiteral("a nessun tavolo"));
        EXPECT_EQ(box->lblTesto->text(), QStringLiteral("L'utente cercato non è a nessun tavolo."));
        EXPECT_EQ(box->parentWidget(), frmListaUtenti::Istanza());
        EXPECT_EQ(Messaggio(QStringLiteral("Devi conoscere la password")), nullptr);
        box->close();
        AttendiFinche([] { return Aperte().empty() && !Messaggio(QStringLiteral("a nessun tavolo")); });
    }

    // With a table open here, the room change is asked first, and only its yes goes.
    OccupaTavolo(201);
    Generale::CreaConferma({14, 5, 230, 0});
    QPointer<frmConferma> trovato = Aperta();
    Premi(trovato->cmdConferma);
    Inviato({});
    ASSERT_TRUE(AttendiFinche([&] { return trovato.isNull(); }));
    frmConferma* cambio = Aperta();
    ASSERT_NE(cambio, nullptr);
    EXPECT_EQ(cambio->Richiesta(), 15);
    EXPECT_EQ(cambio->parentWidget(), frmListaUtenti::Istanza());
    Premi(cambio->cmdConferma);
    Inviato(Client(5, 45, Esa("E6000000")));
}

TEST_F(Conferme, ARematchRefusedAfterItsTableClosedIsRefusedAllTheSame)
{
    QPointer<frmConferma> f = Nuova(12, {201});
    f->show();
    Premi(f->cmdCancella);
    Inviato(Client(1, 82, Esa("C9000000 00")));
}

TEST_F(Conferme, TheUrgentQuestionsCloseThemselvesUnansweredAndSendNothing)
{
    OccupaTavolo(201);
    const struct
    {
        const char* nome;
        QVariantList richiesta;
        int32_t secondi; // the ticks it stays for
    } casi[] = {
        {"tournament phase", {10, 77, 2}, 120},
        {"chat report", {11, 201}, 120},
        {"rematch", {12, 201}, 10},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Generale::CreaConferma(c.richiesta);
        QPointer<frmConferma> f = Aperta();
        ASSERT_FALSE(f.isNull());
        EXPECT_TRUE(f->tmrUrgente->isActive());
        for (int32_t i = 1; i <= c.secondi; ++i) {
            // Hidden meanwhile, a tick shows it again.
            if (i == 3)
                f->hide();
            f->tmrUrgente_Timer();
            ASSERT_FALSE(f.isNull());
            EXPECT_EQ(f->Secondi(), i);
            EXPECT_TRUE(f->isVisible());
            EXPECT_TRUE(f->tmrUrgente->isActive());
        }
        f->tmrUrgente_Timer();
        EXPECT_TRUE(f.isNull() || !f->isVisible());
        EXPECT_TRUE(f.isNull() || !f->tmrUrgente->isActive());
        EXPECT_TRUE(AttendiFinche([&] { return f.isNull(); }));
        Inviato({});
    }
    // The other kinds wait without limit.
    for (const QVariantList& r : {QVariantList{1, 2, "Ugo", 1005, 30, 0, 1, 0}, QVariantList{9, true},
                                  QVariantList{13, 5}, QVariantList{14, 5, 230, 0}}) {
        Generale::CreaConferma(r);
        frmConferma* f = Aperta();
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->tmrUrgente->isActive());
        delete f;
    }
}

TEST_F(Conferme, TheCountdownBringsTheQuestionForwardWithoutTakingTheKeyboard)
{
    OccupaTavolo(201);
    // (A question hidden meanwhile is shown again the same way; the headless screen gives every
    // window it shows the keyboard, so only a question on screen is looked at here.)
    const struct
    {
        const char* nome;
        QVariantList richiesta;
    } casi[] = {
        {"tournament phase", {10, 77, 2}},
        {"chat report", {11, 201}},
        {"rematch", {12, 201}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Generale::CreaConferma(c.richiesta);
        QPointer<frmConferma> f = Aperta();
        ASSERT_FALSE(f.isNull());
        // Another window of the program, where the user is typing a line.
        QWidget altra;
        altra.setObjectName(QStringLiteral("chat"));
        auto* riga = new QLineEdit(&altra);
        altra.show();
        altra.activateWindow();
        riga->setFocus();
        ASSERT_TRUE(AttendiFinche([&] { return QApplication::activeWindow() == &altra; }));
        QTest::keyClicks(riga, QStringLiteral("ciao a tu"));
        for (int i = 0; i < 3; ++i) {
            f->tmrUrgente_Timer();
            QCoreApplication::processEvents();
            ASSERT_FALSE(f.isNull());
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(QApplication::activeWindow(), &altra) << i;
            EXPECT_EQ(QApplication::focusWidget(), riga) << i;
        }
        // The keys that follow still go to the line.
        if (QWidget* fuoco = QApplication::focusWidget())
            QTest::keyClicks(fuoco, QStringLiteral("tti"));
        EXPECT_EQ(riga->text(), QStringLiteral("ciao a tutti"));
        delete f;
    }
}

} // namespace
