// The lobby's buttons that lead out of it and the icon legend, on the real window of a member
// logged in to the Hall: the site's pages handed to the browser, the staff's address, the table
// options and the pair entry, log-out, exit and the close picture through the table windows'
// leaving check; the legend drawn with its pictures where they belong, dragged by its top band
// and closed.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/ServiziTavoli.h"
#include "common/modGestione.h"
#include "lobby/lists/frmLegenda.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Percorsi.h"
#include "protocol/Generale_DatiServer.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/FabbricaConfermeFinte.h"
#include "ui/Generale_Conferme.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

namespace {

// The table services as the lobby calls them, written down.
class TavoliFinti : public ServiziTavoli
{
public:
    QWidget* frmSelBurraco() override { return opzioni.get(); }
    void ConfermaUscita(bool saltaDomanda, bool logOut) override
    {
        chiamate << QStringLiteral("ConfermaUscita %1 %2").arg(saltaDomanda).arg(logOut);
    }
    void EntrataCoppia() override { chiamate << QStringLiteral("EntrataCoppia"); }

    std::unique_ptr<QWidget> opzioni;
    QStringList chiamate;
};

// A confirmation window that keeps what it was asked.
class ConfermaFinta : public QWidget, public FinestraConferma
{
public:
    explicit ConfermaFinta(QList<int>& tipi) : tipi_(tipi) {}
    QWidget* Finestra() override { return this; }
    void SettaParametri(int tipo, const QVariantList&) override { tipi_ << tipo; }
    void SetProprietario(QWidget*) override {}

private:
    QList<int>& tipi_;
};

class ComandiLobby : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        server.Tollera(Wire::Saluto);
        AccediComeMembro();
        if (HasFatalFailure())
            return;
        ServiziTavoli::Registra(&tavoli);
        Generale::FabbricaConferme::Registra(&fabbrica);
        f = frmListaUtenti::Istanza();
        ASSERT_NE(f, nullptr);
    }
    void TearDown() override
    {
        Generale::FabbricaConferme::Registra(nullptr);
        ServiziTavoli::Registra(&servizi.tavoli);
        Generale::flgRichiestaInCorso = false;
        AmbienteClient::TearDown();
    }

    static void Premi(QWidget* controllo) { QTest::mouseClick(controllo, Qt::LeftButton, {}, QPoint(5, 5)); }

    TavoliFinti tavoli;
    QList<int> conferme;
    FabbricaConfermeFinte<ConfermaFinta, QList<int>> fabbrica{conferme};
    frmListaUtenti* f = nullptr;
};

TEST_F(ComandiLobby, TheMembershipButtonOpensTheRegistrationPageForAGuestAndTheSiteForEveryoneElse)
{
    DefScritte::frmMenu::UrlRegistrazione = QStringLiteral("https://www.esempio.it/registrati.aspx");
    DefScritte::UrlPagine = QStringLiteral("www.esempio.it/");
    const struct
    {
        uint8_t tipo;
        const char* pagina;
    } casi[] = {
        {0, "https://www.esempio.it/registrati.aspx"},
        {1, "http://www.esempio.it/"},
        {2, "http://www.esempio.it/"},
        {5, "http://www.esempio.it/"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(int(c.tipo));
        Generale::TipoUtente = c.tipo;
        pagineAperte.clear();
        Premi(f->cmdAssociati);
        EXPECT_EQ(pagineAperte, QStringList{QString::fromLatin1(c.pagina)});
    }
    // The language file leaves the registration page empty: no browser, and the user is told.
    DefScritte::frmMenu::UrlRegistrazione.clear();
    Generale::TipoUtente = 0;
    pagineAperte.clear();
    Premi(f->cmdAssociati);
    EXPECT_EQ(pagineAperte, QStringList());
    ASSERT_TRUE(AttendiFinche([] { return !TestiMessaggi().isEmpty(); }));
    EXPECT_TRUE(TestiMessaggi().first().startsWith(QLatin1String("Non riesco ad aprire automaticamente la pagina")));
}

TEST_F(ComandiLobby, TheContactsButtonGivesTheStaffsAddress)
{
    modGestione::MailSupporto = QStringLiteral("staff@esempio.it");
    Premi(f->cmdContatti);
    ASSERT_TRUE(AttendiFinche([] { return !TestiMessaggi().isEmpty(); }));
    EXPECT_EQ(TestiMessaggi(), QStringList{QStringLiteral("Per contattare lo Staff scrivi una mail a staff@esempio.it"
                                                          "\r\n\r\nTi risponderemo il più velocemente possibile")});
}

TEST_F(ComandiLobby, ANewTableShowsTheOptionsWindowAndAPendingRequestIsShownAgainInsteadOfDoubled)
{
    // Before the options window exists the click does nothing.
    Premi(f->cmdApriTavolo);
    tavoli.opzioni = std::make_unique<QWidget>();
    Premi(f->cmdApriTavolo);
    EXPECT_TRUE(tavoli.opzioni->isVisible());
    EXPECT_EQ(tavoli.opzioni->parentWidget(), nullptr);
    EXPECT_EQ(tavoli.chiamate, QStringList());

    Premi(f->cmdEntraCoppia);
    EXPECT_EQ(tavoli.chiamate, QStringList{"EntrataCoppia"});
    EXPECT_EQ(conferme, QList<int>());
    Generale::flgRichiestaInCorso = true;
    Premi(f->cmdEntraCoppia);
    EXPECT_EQ(conferme, QList<int>{5});
    EXPECT_EQ(tavoli.chiamate, QStringList{"EntrataCoppia"});
}

TEST_F(ComandiLobby, LogOutExitAndTheClosePictureLeaveThroughTheCheckOfTheTablesPlayedAt)
{
    Premi(f->cmdLogout);
    Premi(f->cmdEsci);
    QTest::mouseClick(f->cmdTerminate, Qt::LeftButton, {}, QPoint(2, 2));
    // A press that slides off the picture is no click.
    QTest::mousePress(f->cmdTerminate, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(f->cmdTerminate, Qt::LeftButton, {}, QPoint(-20, 2));
    EXPECT_EQ(tavoli.chiamate, (QStringList{"ConfermaUscita 0 1", "ConfermaUscita 0 0", "ConfermaUscita 0 0"}));
}

// How many pixels of a box differ from the colour the window's background has there.
int Disegnati(const QImage& immagine, QRect box, QRgb sfondo)
{
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += (immagine.pixel(x, y) & 0xFFFFFF) != (sfondo & 0xFFFFFF);
    return n;
}

TEST_F(ComandiLobby, TheLegendIsDrawnWithItsPicturesInPlaceIsDraggedByItsTopBandAndCloses)
{
    for (const char* file : {"libero.png", "titoli\\t0.png", "titoli\\a0.png", "titoli\\tr1.png"})
        ASSERT_FALSE(QImage(Percorsi::Risolvi(DefScritte::PercorsoImmagini + QLatin1String(file))).isNull()) << file;
    QTest::mouseClick(f->lblLegenda, Qt::LeftButton, {}, QPoint(3, 3));
    QPointer<QWidget> prima = f->Legenda();
    auto* legenda = qobject_cast<frmLegenda*>(prima.data());
    ASSERT_NE(legenda, nullptr);
    EXPECT_TRUE(legenda->isVisible());
    EXPECT_EQ(legenda->size(), QSize(620, 600));
    EXPECT_TRUE(legenda->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(legenda->cmdEsci->geometry(), QRect(500, 550, 100, 30));
    // Centred on the lobby.
    EXPECT_EQ(legenda->frameGeometry().center(), f->frameGeometry().center());

    const QImage& im = legenda->Immagine();
    // The middle of the body, where nothing is drawn, gives the background.
    const QRgb sfondo = im.pixel(420, 300);
    const struct
    {
        const char* cosa;
        QRect box;
    } pieni[] = {
        {"presence: free", {250, 380, 20, 20}},
        {"black-list mark", {476, 410, 20, 20}},
        {"level 0", {30, 90, 25, 25}},
        {"level 20", {290, 270, 25, 25}},
        {"abandons under 5%", {470, 90, 20, 20}},
        {"first-place trophy", {20, 380, 25, 25}},
        {"the title band", {0, 0, 620, 40}},
        {"the name of level 7", {190, 90, 100, 30}},
    };
    for (const auto& p : pieni)
        EXPECT_GT(Disegnati(im, p.box, sfondo), 40) << p.cosa;
    // Between the columns and below the last level nothing is drawn.
    EXPECT_EQ(Disegnati(im, {400, 100, 50, 200}, sfondo), 0);
    EXPECT_EQ(Disegnati(im, {20, 300, 200, 40}, sfondo), 0);

    // Dragged by the top band only.
    const QPoint dove = legenda->pos();
    auto manda = [&](QEvent::Type tipo, QPoint p, Qt::MouseButton pulsante, Qt::MouseButtons tenuti) {
        QMouseEvent evento(tipo, QPointF(p), QPointF(legenda->mapToGlobal(p)), pulsante, tenuti, {});
        QApplication::sendEvent(legenda, &evento);
    };
    manda(QEvent::MouseButtonPress, {100, 30}, Qt::LeftButton, Qt::LeftButton);
    manda(QEvent::MouseMove, {140, 60}, Qt::NoButton, Qt::LeftButton);
    manda(QEvent::MouseButtonRelease, {140, 60}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(legenda->pos(), dove);
    manda(QEvent::MouseButtonPress, {100, 10}, Qt::LeftButton, Qt::LeftButton);
    manda(QEvent::MouseMove, {130, 25}, Qt::NoButton, Qt::LeftButton);
    manda(QEvent::MouseButtonRelease, {130, 25}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(legenda->pos(), dove + QPoint(30, 15));
    manda(QEvent::MouseMove, {200, 25}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(legenda->pos(), dove + QPoint(30, 15));

    // Opened again, it is a new one; its close button takes it away.
    QTest::mouseClick(f->lblLegenda, Qt::LeftButton, {}, QPoint(3, 3));
    QApplication::processEvents();
    EXPECT_TRUE(prima.isNull());
    QPointer<QWidget> seconda = f->Legenda();
    ASSERT_NE(seconda, nullptr);
    QTest::mouseClick(static_cast<frmLegenda*>(seconda.data())->cmdEsci, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(AttendiFinche([&] { return seconda.isNull(); }));
    EXPECT_TRUE(f->isVisible());
}

TEST(NomeLivello, BeginnerLevelsOneToNineteenEliteAndNothingElse)
{
    DefScritte::Generico::Principiante = QStringLiteral("Principiante");
    DefScritte::Generico::Livello = QStringLiteral("Livello");
    DefScritte::Generico::Elite = QStringLiteral("Elite");
    const struct
    {
        uint8_t livello;
        const char* nome;
    } casi[] = {{0, "Principiante"}, {1, "Livello 1"}, {7, "Livello 7"}, {19, "Livello 19"},
                {20, "Elite"},       {21, ""},         {255, ""}};
    for (const auto& c : casi)
        EXPECT_EQ(Generale::NomeLivello(c.livello), QString::fromLatin1(c.nome)) << int(c.livello);
}

} // namespace
