// Finding users and asking for profiles on the loaded lobby, against the scripted server: typing in
// the search box selects the first matching nick and asks for that user's tables, the search
// button asks where a user is and the answer opens the question of a found user, the profile
// button and the user menu ask for a profile, the summary command asks for a user's summary of
// games, and a selection names the user in the heading and on the splitter bar, with the avatar
// from the cache or downloaded. Every message is written here by hand from the message tables.
#include "lobby/lists/CercaUtenti.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Avatar.h"
#include "connection/frmMain.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/DownloadAsincrono.h"
#include "platform/Griglia.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/lobby/UtentiSenzaMenu.h"
#include "tests/support/FabbricaConfermeFinte.h"
#include "tests/support/ServerHttpLocale.h"
#include "tests/table/ConfermaFinta.h"
#include "ui/Generale_Conferme.h"
#include "ui/Superficie.h"
#include "ui/frmInputBox.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The users list: count, then nick, kind, state, games, wins, abandonments, title, seniority.
QByteArray ListaUtenti(const QList<QByteArray>& nicks)
{
    QByteArray p = QByteArray(1, char(nicks.size())) + Esa("000000");
    for (const QByteArray& nick : nicks)
        p += Campo(nick) + Esa("02 02 0A 05 00 03 01");
    return Server(78, p);
}

// A user's tables: none, then the avatar name.
QByteArray NessunTavolo(const QByteArray& avatar)
{
    return Server(80, Esa("00") + Campo(avatar));
}

QByteArray TavoliUtente(const QByteArray& nick)
{
    return Client(1, 46, Campo(nick));
}

QByteArray Figura(const QColor& colore)
{
    QImage immagine(80, 80, QImage::Format_RGB32);
    immagine.fill(colore);
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, "JPG", 95);
    return dati;
}

bool Simile(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

const QColor Rosso(220, 20, 20);
const QColor Verde(20, 200, 20);
const QColor Blu(20, 20, 220);

frmInputBox* BoxAperto()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<frmInputBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

class Cerca : public AmbienteClient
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
        ASSERT_NE(f->Cerca, nullptr);
        ASSERT_TRUE(http.Avvia());
        DefScritte::UrlScaricamenti = http.Indirizzo(QStringLiteral("/avatar/"));
        QDir(Generale::CartellaAvatar()).removeRecursively();
        Generale::FabbricaConferme::Registra(&fabbrica);
    }

    void TearDown() override
    {
        Generale::FabbricaConferme::Registra(nullptr);
        for (const QPointer<ConfermaFinta>& c : conferme)
            delete c.data();
        AmbienteClient::TearDown();
    }

    // The Hall's users arrive; the lobby selects its first row, the own, and asks for its tables.
    void Utenti()
    {
        server.Aspetta(TavoliUtente("Ludovica"));
        server.Invia(ListaUtenti({"Mario", "Ludovica", "mariella", "Marco"}));
        ASSERT_TRUE(AttendiCopione());
        ASSERT_EQ(f->Utenti->RigaUtenti, 5);
    }

    // Types the search text as a whole, as one change of the box.
    void Scrivi(const QString& testo) { f->txtCercaUtente->setText(testo); }

    void Copione()
    {
        ASSERT_TRUE(AttendiCopione());
        EXPECT_EQ(server.Discrepanze(), QStringList());
    }

    QString Intestazione() const { return f->picInfoUtente->accessibleName(); }
    QString Didascalia() const { return f->picDivisore->accessibleName(); }
    // The middle of the avatar's place on the splitter bar.
    QColor Avatar() const
    {
        const Superficie& barra = *f->picDivisore;
        return barra.Immagine().pixelColor(barra.width() - CercaUtenti::DaDestraAvatar + CercaUtenti::LatoAvatar / 2,
                                           CercaUtenti::AltoAvatar + CercaUtenti::LatoAvatar / 2);
    }

    static void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

    // A command that asks a member for a nick, the own proposed, and sends what `messaggio` makes
    // of the answer; a guest gets the notice, no box and nothing sent.
    void ChiedeUnNick(const std::function<void()>& comando, const QString& domanda,
                      const std::function<QByteArray(const QByteArray& nick)>& messaggio)
    {
        const struct
        {
            const char* nome;
            std::function<void(frmInputBox*)> risposta;
            QByteArray atteso; // empty: nothing is sent
        } casi[] = {
            {"another nick",
             [](frmInputBox* box) {
                 box->txtInput->setText(QStringLiteral("Mario"));
                 Clic(box->cmdOk);
             },
             messaggio("Mario")},
            {"the own nick proposed", [](frmInputBox* box) { Clic(box->cmdOk); }, messaggio("Ludovica")},
            {"emptied",
             [](frmInputBox* box) {
                 box->txtInput->clear();
                 Clic(box->cmdOk);
             },
             {}},
            {"cancelled", [](frmInputBox* box) { Clic(box->cmdCancella); }, {}},
        };
        for (const auto& caso : casi) {
            SCOPED_TRACE(caso.nome);
            QString prompt, proposto;
            QTimer::singleShot(50, [&] {
                frmInputBox* box = BoxAperto();
                ASSERT_NE(box, nullptr);
                prompt = box->lblPrompt->text();
                proposto = box->txtInput->text();
                caso.risposta(box);
            });
            if (!caso.atteso.isEmpty())
                server.Aspetta(caso.atteso);
            comando();
            EXPECT_EQ(prompt, domanda);
            EXPECT_EQ(proposto, QStringLiteral("Ludovica"));
            if (caso.atteso.isEmpty())
                EXPECT_FALSE(server.ArrivaQualcosa(200));
            else
                Copione();
        }

        Generale::TipoUtente = 0;
        comando();
        ASSERT_TRUE(AttendiFinche([] { return !TestiMessaggi().isEmpty(); }));
        EXPECT_EQ(TestiMessaggi(), QStringList{QStringLiteral("Questa opzione non è disponibile per gli ospiti.")});
        EXPECT_EQ(BoxAperto(), nullptr);
        EXPECT_FALSE(server.ArrivaQualcosa(200));
    }

    frmListaUtenti* f = nullptr;
    ServerHttpLocale http;
    std::vector<QPointer<ConfermaFinta>> conferme;
    FabbricaConfermeFinte<ConfermaFinta> fabbrica{conferme};
};

TEST_F(Cerca, TheLoadPaintsThePanelForNobodyAndTheOwnRowNamesNobodyOnTheBar)
{
    EXPECT_EQ(Intestazione(), QStringLiteral("Informazioni su "));
    EXPECT_EQ(Didascalia(), QStringLiteral("Privata"));
    Utenti();
    EXPECT_EQ(Intestazione(), QStringLiteral("Informazioni su Ludovica"));
    EXPECT_EQ(Didascalia(), QStringLiteral("Privata"));
}

TEST_F(Cerca, TypingSelectsTheFirstNickThatBeginsWithTheTextAndAsksForItsTables)
{
    Utenti();
    const struct
    {
        const char* testo;
        const char* scelto; // the nick then selected, whose tables are asked for
    } casi[] = {
        {"m", "Marco"},
        {"MARI", "mariella"},
        {"mario", "Mario"},
        {"", "Mario"},       // an empty box selects the user selected last
        {"zeno", "Ludovica"} // nobody: the first row
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.testo);
        server.Aspetta(TavoliUtente(caso.scelto));
        Scrivi(QString::fromLatin1(caso.testo));
        Copione();
        const QString scelto = QString::fromLatin1(caso.scelto);
        EXPECT_EQ(f->Utenti->UtenteSelezionato, scelto);
        EXPECT_EQ(Intestazione(), QStringLiteral("Informazioni su ") + scelto);
        EXPECT_EQ(Didascalia(), scelto == QStringLiteral("Ludovica") ? QStringLiteral("Privata")
                                                                     : QStringLiteral("Privata con ") + scelto);
    }
}

TEST_F(Cerca, TheSearchAsksWhereTheUserIsAndTheAnswerOpensTheFoundUsersQuestion)
{
    Utenti();
    // An empty box asks nothing.
    Clic(f->cmdCerca);
    EXPECT_FALSE(server.ArrivaQualcosa(200));

    server.Aspetta(TavoliUtente("Ludovica"));
    Scrivi(QStringLiteral("Zeno"));
    Copione();
    const struct
    {
        const char* risposta; // room, table, private flag
        QVariantList valori;
    } casi[] = {
        {"0300 D2040000 00", {3, 1234, 0}},
        {"0200 00000000 01", {2, 0, 1}}, // at no table, though private
        {"0400 4D000000 01", {4, 77, 1}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.risposta);
        const size_t prima = conferme.size();
        server.Aspetta(Client(1, 87, Campo("Zeno")), Server(151, Esa(caso.risposta)));
        Clic(f->cmdCerca);
        Copione();
        ASSERT_TRUE(AttendiFinche([&] { return conferme.size() == prima + 1; }));
        ASSERT_TRUE(conferme.back());
        EXPECT_EQ(conferme.back()->tipo, 14);
        EXPECT_EQ(conferme.back()->valori, caso.valori);
        EXPECT_EQ(conferme.back()->proprietario, f);
    }
}

TEST_F(Cerca, AnUnknownUserIsToldByTheServersResultAndOpensNoQuestion)
{
    Utenti();
    server.Aspetta(TavoliUtente("Ludovica"));
    Scrivi(QStringLiteral("Nessuno"));
    Copione();
    server.Aspetta(Client(1, 87, Campo("Nessuno")), Server(-4096, Esa("5700 01")));
    Clic(f->cmdCerca);
    Copione();
    ASSERT_TRUE(AttendiFinche([] { return !TestiMessaggi().isEmpty(); }));
    EXPECT_EQ(TestiMessaggi(), QStringList{QStringLiteral("L'utente cercato non è connesso.")});
    EXPECT_TRUE(conferme.empty());
}

TEST_F(Cerca, TheProfileButtonAsksAMemberForANickAndAGuestGetsTheNotice)
{
    ChiedeUnNick([this] { Clic(f->cmdProfilo); }, DefScritte::frmListaUtenti::InserireNomeProfilo,
                 [](const QByteArray& nick) { return Client(1, 67, Campo(nick)); });
}

TEST_F(Cerca, TheUserSummaryAsksAMemberForANickAndSendsItWithTheLobbysGame)
{
    ChiedeUnNick([this] { f->Cerca->RiepilogoUtente(); }, DefScritte::frmListaUtenti::InserireNomeRiepilogo,
                 [](const QByteArray& nick) { return Client(1, 35, Esa("02") + Campo(nick)); });
}

TEST_F(Cerca, TheUserMenuAsksForTheProfileOfTheCurrentRowOnlyWhenItHoldsAUser)
{
    Utenti();
    server.Aspetta(TavoliUtente("mariella"));
    Scrivi(QStringLiteral("marie"));
    Copione();
    server.Aspetta(Client(1, 67, Campo("mariella")));
    lobby.MostraProfilo();
    Copione();

    ModelloGriglia& g = f->grdUtenti->Modello();
    for (int32_t riga : {0, 20}) {
        SCOPED_TRACE(riga);
        g.SetRow(riga);
        lobby.MostraProfilo();
        EXPECT_FALSE(server.ArrivaQualcosa(200));
    }
}

TEST_F(Cerca, TheAvatarComesFromTheCacheOrIsDownloadedAndABadNameIsNeitherReadNorAskedFor)
{
    Utenti();
    // From the cache: nothing is asked of the site.
    {
        QFile file(Generale::CartellaAvatar() + QStringLiteral("rossa.jpg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Figura(Rosso));
    }
    server.Invia(NessunTavolo("rossa"));
    ASSERT_TRUE(AttendiFinche([&] { return Simile(Avatar(), Rosso); })) << Avatar().name().toStdString();
    EXPECT_TRUE(http.Richieste().isEmpty());

    // A new selection repaints the bar, which takes the avatar away.
    server.Aspetta(TavoliUtente("Marco"));
    Scrivi(QStringLiteral("marc"));
    Copione();
    EXPECT_FALSE(Simile(Avatar(), Rosso));

    // Not in the cache: downloaded from the avatar address, drawn and not kept.
    http.Imposta(QStringLiteral("/avatar/verde.jpg"), Figura(Verde));
    server.Invia(NessunTavolo("verde"));
    ASSERT_TRUE(AttendiFinche([&] { return Simile(Avatar(), Verde); })) << Avatar().name().toStdString();
    EXPECT_EQ(http.Richieste(), QStringList{QStringLiteral("/avatar/verde.jpg")});
    EXPECT_FALSE(QFile::exists(Generale::CartellaAvatar() + QStringLiteral("verde.jpg")));

    // A name that could leave the cache or the address's path is refused before anything.
    const QColor prima = Avatar();
    for (const char* nome : {"../verde", "a/verde", ".verde", "ver..de", "ver de", "verdè",
                             "a123456789b123456789c123456789d123456789e123456789f123456789g12345"}) {
        SCOPED_TRACE(nome);
        server.Invia(NessunTavolo(nome));
        Attendi(100);
        EXPECT_EQ(f->Cerca->DownloadAvatar(), nullptr);
        EXPECT_EQ(Avatar(), prima);
    }
    EXPECT_EQ(http.Richieste().size(), 1);
}

// The bar follows the grid's current row, but only a change of the user it names repaints it:
// scrolling the grid or a right click on the user it names leaves the avatar where it is.
TEST_F(Cerca, TheAvatarStaysWhileTheBarNamesTheSameUser)
{
    Utenti();
    UtentiSenzaMenu senzaMenu(*f);
    {
        QFile file(Generale::CartellaAvatar() + QStringLiteral("rossa.jpg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Figura(Rosso));
    }
    server.Aspetta(TavoliUtente("Mario"));
    Scrivi(QStringLiteral("mario"));
    Copione();
    server.Invia(NessunTavolo("rossa"));
    ASSERT_TRUE(AttendiFinche([&] { return Simile(Avatar(), Rosso); })) << Avatar().name().toStdString();

    Griglia& g = *f->grdUtenti;
    const ModelloGriglia& m = g.Modello();
    const auto cella = [&](const QString& nick) {
        for (int32_t r = 1; r < f->Utenti->RigaUtenti; ++r)
            if (m.TextMatrix(r, GrigliaUtenti::ColNick) == nick)
                return QPoint(m.ColWidth(GrigliaUtenti::ColNick) / 2, m.RowHeight(0) + (r - 1) * m.RowHeight(1) + 5);
        return QPoint();
    };
    QTest::mouseClick(g.viewport(), Qt::RightButton, Qt::NoModifier, cella(QStringLiteral("Mario")));
    g.verticalScrollBar()->setValue(2);
    g.verticalScrollBar()->setValue(0);
    EXPECT_EQ(Didascalia(), QStringLiteral("Privata con Mario"));
    EXPECT_TRUE(Simile(Avatar(), Rosso)) << Avatar().name().toStdString();

    QTest::mouseClick(g.viewport(), Qt::RightButton, Qt::NoModifier, cella(QStringLiteral("Marco")));
    EXPECT_EQ(Didascalia(), QStringLiteral("Privata con Marco"));
    EXPECT_FALSE(Simile(Avatar(), Rosso));
    EXPECT_FALSE(server.ArrivaQualcosa(100));
}

TEST_F(Cerca, APictureStillComingForAUserNoLongerSelectedIsDropped)
{
    Utenti();
    // The site sends a few bytes of the picture and then nothing more.
    http.Imposta(QStringLiteral("/avatar/lenta.jpg"), Figura(Blu), 200, 40);
    server.Invia(NessunTavolo("lenta"));
    ASSERT_TRUE(AttendiFinche([&] { return http.Richieste().contains(QStringLiteral("/avatar/lenta.jpg")); }));
    ASSERT_NE(f->Cerca->DownloadAvatar(), nullptr);

    server.Aspetta(TavoliUtente("Mario"));
    Scrivi(QStringLiteral("mario"));
    Copione();
    EXPECT_EQ(f->Cerca->DownloadAvatar(), nullptr);
    Attendi(200);
    EXPECT_FALSE(Simile(Avatar(), Blu));
    EXPECT_EQ(Didascalia(), QStringLiteral("Privata con Mario"));
}

} // namespace
