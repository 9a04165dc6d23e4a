// The rooms on the lobby window, from a logged-in client talking to the scripted server: the room
// list lays the panel out and "Lista sale" slides it open; the room buttons stand for their rooms
// by number; the room information is matched to the request it answers; "Vai alla sala
// selezionata" with and without an open table; the room change and the lobby laid out for the
// Hall, a table room and the tournament room.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/modGestione.h"
#include "connection/frmMain.h"
#include "lobby/chat/ChatPubblica.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/rooms/StanzeFinestra.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Colori.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "protocol/Generale_DatiServer.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/FabbricaConfermeFinte.h"
#include "ui/Generale_Conferme.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Four rooms: Hall (1, 12 users), Sala Verde (2, 40), Sala Blu (3, 7), Tornei (6, 4).
const QByteArray QuattroSale =
    Server(149, Esa("0400") + Campo("Hall") + Esa("0100 0C00 0000") + Campo("Sala Verde") + Esa("0200 2800 0000") +
                    Campo("Sala Blu") + Esa("0300 0700 0000") + Campo("Tornei") + Esa("0600 0400 0000"));
// Three rooms, the tournament room third: Hall (1, 12), Sala Verde (2, 40), Tornei (6, 4).
const QByteArray TreSale = Server(149, Esa("0300") + Campo("Hall") + Esa("0100 0C00 0000") + Campo("Sala Verde") +
                                           Esa("0200 2800 0000") + Campo("Tornei") + Esa("0600 0400 0000"));

// The room information: access, kind, level.
const QByteArray InfoLivello5 = Server(150, Esa("01 01000000 05000000"));
const QByteArray InfoAperta = Server(150, Esa("00 00000000 00000000"));

// The room change to a room with access 2 and kind 0.
QByteArray Cambio(const char* stanza)
{
    return Server(148, Esa(stanza) + Esa("02 00000000"));
}

// The users (game 2) and the tables of a room, as a room change asks for them.
QByteArray Liste(int16_t stanza)
{
    return Client(stanza, 43, Esa("02")) + Client(stanza, 42);
}

// A confirmation window that keeps what it was asked; its confirm sends what the room-change
// question sends.
class ConfermaFinta : public QWidget, public FinestraConferma
{
public:
    explicit ConfermaFinta(std::vector<QPointer<ConfermaFinta>>& fatte) { fatte.push_back(this); }
    QWidget* Finestra() override { return this; }
    void SettaParametri(int t, const QVariantList& v) override
    {
        tipo = t;
        valori = v;
    }
    void SetProprietario(QWidget*) override {}
    void Conferma()
    {
        Generale::CreaPac(Generale::StanzaCorrente, Generale::AzioneClient::PacVaiStanza, {valori.value(0)});
        close();
    }
    int tipo = -1;
    QVariantList valori;
};

// The heights a widget takes, in order.
class Altezze : public QObject
{
public:
    std::vector<int> viste;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            viste.push_back(static_cast<QWidget*>(o)->height());
        return false;
    }
};

class Stanze : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        // The keep-alive would come between the messages these tests wait for.
        AccediInQuiete();
        if (HasFatalFailure())
            return;
        Finestre::ImpostaSchermoDiProva(QRect(0, 0, 1024, 768), QSize(1024, 768));
        // These tests make the rooms over parts of their own: the window gets none of the program's.
        PartiLobby::Registra(&senzaStanze);
        f = new frmListaUtenti();
        chat = new ChatPubblica(
            {*f, *f->txtChat[0], *f->txtOutChat, *f->cmdInvia, *f->lblTest, *f->picDivisore, *f->txtMessaggio}, f);
        utenti = std::make_unique<GrigliaUtenti>(*f->grdUtenti);
        tavoli = std::make_unique<GrigliaTavoli>(*f->grdLista, *f->grdTavoliUtente, *utenti);
        stanze = new StanzeFinestra(*f, *chat, *utenti, *tavoli);
        stanze->Collega(tornei);
        StanzeLobby::Registra(stanze);
        f->show();
    }

    void TearDown() override
    {
        StanzeLobby::Registra(nullptr);
        Generale::FabbricaConferme::Registra(nullptr);
        Generale::AzzeraTavoli();
        for (const QPointer<ConfermaFinta>& c : conferme)
            delete c.data();
        tavoli.reset();
        utenti.reset();
        delete f.data();
        Finestre::ImpostaSchermoDiProva({}, {});
        AmbienteClient::TearDown();
    }

    // Each message of `messaggi` as a step of its own, so that a tolerated hello may come between
    // two of them.
    void AspettaUnoAUno(QByteArray messaggi)
    {
        while (messaggi.size() >= 8) {
            const auto l =
                static_cast<qsizetype>(static_cast<uint8_t>(messaggi[0]) | static_cast<uint8_t>(messaggi[1]) << 8);
            server.Aspetta(messaggi.left(l));
            messaggi.remove(0, l);
        }
    }

    // The room list arrives; the client asks for the current room's information, which comes.
    void Lista(const QByteArray& lista)
    {
        server.Aspetta(Client(Generale::StanzaCorrente, 86), InfoAperta);
        server.Invia(lista);
        ASSERT_TRUE(AttendiCopione());
        ASSERT_TRUE(AttendiFinche([this] { return stanze->InfoAttese().empty(); }));
    }

    // The button standing for the room, -1 when none does.
    int Bottone(int16_t stanza) const
    {
        for (int i = 0; i < stanze->NumeroStanzeDisegnate; ++i)
            if (stanze->StanzaDelPulsante(i) == stanza)
                return i;
        return -1;
    }
    void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }
    void ClicSala(int16_t stanza)
    {
        const int i = Bottone(stanza);
        ASSERT_GE(i, 0) << stanza;
        Clic(f->cmdListaStanze[size_t(i)]);
    }
    // The background of a room button, where its caption does not reach.
    QRgb Fondo(int16_t stanza) const
    {
        return f->cmdListaStanze[size_t(Bottone(stanza))]->Immagine().pixel(6, 15) & 0xFFFFFF;
    }
    static QRgb Rgb(uint32_t colore) { return Colori::DaRGB(colore).rgb() & 0xFFFFFF; }
    QString Info() const { return f->txtInfoStanza->accessibleName(); }

    // The panel opened by the user: "Lista sale", the list asked for and answered, and the current
    // room's information answered unless told otherwise.
    void ApriPannello(const QByteArray& lista = QuattroSale, bool rispondi = true)
    {
        server.Aspetta(Wire::ListaStanze, lista);
        server.Aspetta(Client(Generale::StanzaCorrente, 86), rispondi ? InfoAperta : QByteArray());
        Clic(f->cmdStanze);
        ASSERT_TRUE(AttendiCopione());
        ASSERT_TRUE(AttendiFinche([this] { return f->picListaStanze->isVisible(); }));
        if (rispondi) {
            ASSERT_TRUE(AttendiFinche([this] { return stanze->InfoAttese().empty(); }));
        }
    }

    // The program's parts but for the rooms.
    struct SenzaStanze final : PartiProgramma
    {
        StanzeLobby* OspitaStanze(frmListaUtenti&) override { return nullptr; }
    } senzaStanze;
    QPointer<frmListaUtenti> f;
    ChatPubblica* chat = nullptr;
    std::unique_ptr<GrigliaUtenti> utenti;
    std::unique_ptr<GrigliaTavoli> tavoli;
    StanzeFinestra* stanze = nullptr;
    // Counts the tournament lists a room change asks for; the chat panel is not repainted.
    struct TorneiContati final : VistaStanze
    {
        void RichiediTornei() override { ++richieste; }
        int richieste = 0;
    } tornei;
    std::vector<QPointer<ConfermaFinta>> conferme;
    FabbricaConfermeFinte<ConfermaFinta> fabbrica{conferme};
};

TEST_F(Stanze, LaListaDisponeIlPannelloNascostoELaListaChiestaLoApreScorrendo)
{
    Lista(QuattroSale);
    // Laid out, not shown: nobody asked for the list.
    EXPECT_FALSE(f->picListaStanze->isVisible());
    EXPECT_EQ(stanze->NumeroStanzeDisegnate, 4);
    const int altezza = 39 * 4 + 95 + f->txtInfoStanza->height();
    EXPECT_EQ(f->picListaStanze->height(), altezza);
    EXPECT_EQ(f->txtInfoStanza->y(), 39 * 4 + 15);
    EXPECT_EQ(f->cmdVaiStanza->y(), f->txtInfoStanza->y() + f->txtInfoStanza->height() + 10);
    const struct
    {
        int16_t stanza;
        const char* didascalia;
    } bottoni[] = {{1, "Hall (12)"}, {2, "Sala Verde (40)"}, {3, "Sala Blu (7)"}, {6, "Tornei (4)"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stanze->StanzaDelPulsante(i), bottoni[i].stanza);
        Superficie* b = f->cmdListaStanze[size_t(i)];
        EXPECT_EQ(b->accessibleName(), QString::fromUtf8(bottoni[i].didascalia));
        EXPECT_EQ(b->geometry(), QRect(10, 39 * i + 10, f->picListaStanze->width() * 15 / 16, 30));
        EXPECT_FALSE(b->isHidden());
    }
    EXPECT_EQ(Fondo(1), Rgb(modGestione::ColoriTesto[0]));
    EXPECT_EQ(Fondo(2), Rgb(modGestione::ColoreTesto));
    // Every room listed has its chat grid, found by its number, and no other number has one.
    EXPECT_EQ(chat->StanzeConGriglia(), (std::vector<int16_t>{1, 2, 3, 6}));
    EXPECT_NE(chat->GrigliaStanza(6), nullptr);

    // "Lista sale": the answer slides the panel open in steps of 20 px up to its height.
    Altezze altezze;
    f->picListaStanze->installEventFilter(&altezze);
    ApriPannello();
    f->picListaStanze->removeEventFilter(&altezze);
    EXPECT_EQ(f->picListaStanze->height(), altezza);
    ASSERT_GE(altezze.viste.size(), 3u);
    EXPECT_EQ(altezze.viste.front(), 1);
    EXPECT_EQ(altezze.viste[1], 21);
    EXPECT_EQ(altezze.viste.back(), altezza);
    for (size_t i = 1; i + 1 < altezze.viste.size(); ++i)
        EXPECT_EQ(altezze.viste[i] - altezze.viste[i - 1], 20) << i;

    // "Lista sale" again closes it and asks for nothing.
    Clic(f->cmdStanze);
    EXPECT_FALSE(f->picListaStanze->isVisible());
    EXPECT_FALSE(server.ArrivaQualcosa(200));
}

TEST_F(Stanze, UnNuovoNumeroDiSaleRidisponeIlPannelloESvuotaLeChat)
{
    Lista(QuattroSale);
    chat->ScriviChat(QStringLiteral("Anna"), QStringLiteral("ciao"), false);
    ASSERT_EQ(chat->RigheChat(1), 1);

    // A list with a new count, not asked for: laid out anew, left hidden, every chat emptied.
    Lista(TreSale);
    EXPECT_FALSE(f->picListaStanze->isVisible());
    EXPECT_EQ(f->picListaStanze->height(), 39 * 3 + 95 + f->txtInfoStanza->height());
    EXPECT_EQ(chat->StanzeConGriglia(), (std::vector<int16_t>{1, 2, 6}));
    EXPECT_EQ(chat->RigheChat(1), 0);
    // The fourth button is gone from over the information box.
    EXPECT_TRUE(f->cmdListaStanze[3]->isHidden());
    EXPECT_EQ(stanze->StanzaDelPulsante(3), 0);

    // Asked for, a list with a new count opens the panel all the same.
    ApriPannello(QuattroSale);
    EXPECT_EQ(f->picListaStanze->height(), 39 * 4 + 95 + f->txtInfoStanza->height());
    EXPECT_FALSE(f->cmdListaStanze[3]->isHidden());
}

TEST_F(Stanze, IPulsantiStannoPerLeSaleDalNumeroNonDalPosto)
{
    ApriPannello(TreSale);
    // The tournament room is listed third: its button asks about room 6, and the information is
    // the tournament room's.
    server.Aspetta(Client(6, 86), InfoAperta);
    ClicSala(6);
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([this] { return !Info().isEmpty(); }));
    EXPECT_EQ(Info(), QStringLiteral("Tornei\r\n\r\nAperta a tutti gli utenti.\r\nTavoli validi per la classifica."));
    EXPECT_EQ(Fondo(6), Rgb(modGestione::ColoriTesto[1]));

    // Choosing room 2 repaints the tournament room's button, found by its number, as any other.
    server.Aspetta(Client(2, 86), InfoLivello5);
    ClicSala(2);
    ASSERT_TRUE(AttendiCopione());
    ASSERT_TRUE(AttendiFinche([this] { return Info().startsWith(QStringLiteral("Sala Verde")); }));
    EXPECT_EQ(Info(), QStringLiteral("Sala Verde\r\n\r\nAperta a tutti gli utenti di livello 5 o superiore.\r\n"
                                     "Tavoli validi per la classifica."));
    EXPECT_EQ(Fondo(6), Rgb(modGestione::ColoreTesto));
    EXPECT_EQ(Fondo(2), Rgb(modGestione::ColoriTesto[1]));
    EXPECT_EQ(Fondo(1), Rgb(modGestione::ColoriTesto[0]));

    // The current room's button repaints nothing and asks again.
    server.Aspetta(Client(1, 86));
    ClicSala(1);
    ASSERT_TRUE(AttendiCopione());
    EXPECT_EQ(Fondo(2), Rgb(modGestione::ColoreTesto));
    EXPECT_EQ(Fondo(1), Rgb(modGestione::ColoriTesto[0]));
}

TEST_F(Stanze, LInformazioneVaAllaSalaCheLHaChiesta)
{
    ApriPannello(QuattroSale, false);
    // Two quick clicks: both questions are out before any answer.
    server.Aspetta(Client(2, 86));
    server.Aspetta(Client(3, 86));
    ClicSala(2);
    ClicSala(3);
    ASSERT_TRUE(AttendiCopione());
    // The opening's own question (room 1) was answered by nothing yet: the answers come in order.
    const std::deque<int16_t> attese{1, 2, 3};
    EXPECT_EQ(stanze->InfoAttese(), attese);

    server.Invia(InfoAperta);   // for the Hall
    server.Invia(InfoLivello5); // for Sala Verde, which the user has left
    ASSERT_TRUE(AttendiFinche([this] { return stanze->InfoAttese().size() == 1; }));
    // Sala Blu is never labelled with Sala Verde's level.
    EXPECT_FALSE(Info().contains(QStringLiteral("livello")));

    server.Invia(InfoAperta);
    ASSERT_TRUE(AttendiFinche([this] { return stanze->InfoAttese().empty(); }));
    EXPECT_EQ(Info(), QStringLiteral("Sala Blu\r\n\r\nAperta a tutti gli utenti"));

    // Each kind of room in its words; a number the list does not hold has no name.
    struct Caso
    {
        const char* info;
        int16_t stanza;
        QString testo;
    };
    const Caso casi[] = {
        {"00 02000000 00000000", 2,
         QStringLiteral("Sala Verde\r\n\r\nPer chi ha il Cuore nelle statistiche degli abbandoni.\r\n"
                        "Tavoli validi per la classifica.")},
        {"00 03000000 00000000", 3,
         QStringLiteral("Sala Blu\r\n\r\nAperta a tutti gli utenti.\r\n") +
             DefScritte::Generico::InfoStanzaTavoliPunti},
        {"00 07000000 00000000", 2, QStringLiteral("Sala Verde\r\n\r\nAperta a tutti gli utenti")},
        {"00 01000000 03000000", 6,
         QStringLiteral("Tornei\r\n\r\nAperta a tutti gli utenti di livello 3 o superiore.\r\n"
                        "Tavoli validi per la classifica..\r\nTavoli validi per la classifica.")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.info);
        server.Aspetta(Client(c.stanza, 86), Server(150, Esa(c.info)));
        ClicSala(c.stanza);
        ASSERT_TRUE(AttendiCopione());
        ASSERT_TRUE(AttendiFinche([this] { return stanze->InfoAttese().empty(); }));
        EXPECT_EQ(Info(), c.testo);
    }
    // Only the login's awaited answer sets the room's access and kind.
    EXPECT_EQ(Generale::TipoStanza, 0);
}

TEST_F(Stanze, LaRispostaAttesaDalLoginPrendeAccessoETipoPrimaDelPannello)
{
    ApriPannello(QuattroSale);
    // The login asked for the current room's information before the panel asked for it again.
    Generale::flgAttesaStanza = true;
    server.Aspetta(Client(1, 86));
    ClicSala(1);
    ASSERT_TRUE(AttendiCopione());
    server.Invia(Server(150, Esa("04 03000000 00000000")));
    ASSERT_TRUE(AttendiFinche([] { return !Generale::flgAttesaStanza; }));
    EXPECT_EQ(Generale::AccessoStanza, 4);
    EXPECT_EQ(Generale::TipoStanza, 3);
    EXPECT_EQ(stanze->InfoAttese(), std::deque<int16_t>{1});
    // It was the current room's, which the panel presents.
    EXPECT_TRUE(Info().startsWith(QStringLiteral("Hall\r\n\r\nAperta a tutti gli utenti.\r\n")));

    server.Invia(InfoLivello5);
    ASSERT_TRUE(AttendiFinche([this] { return stanze->InfoAttese().empty(); }));
    EXPECT_TRUE(Info().startsWith(QStringLiteral("Hall\r\n\r\nAperta a tutti gli utenti di livello 5")));
    EXPECT_EQ(Generale::AccessoStanza, 4);
    EXPECT_EQ(Generale::TipoStanza, 3);
}

TEST_F(Stanze, UnaDomandaSenzaRispostaNonSfasaLeRisposteDopoUnaListaOUnAttesaLunga)
{
    struct Caso
    {
        const char* nome;
        int attesa;                 // how long an answer is waited for, in milliseconds
        std::function<void()> dopo; // what follows the question the server does not answer
    };
    const Caso casi[] = {
        {"a room list", 60000,
         [this] {
             // "Lista sale" closes the panel, then asks for the list again; the login's own question
             // still awaited goes too.
             Generale::flgAttesaStanza = true;
             Clic(f->cmdStanze);
             ASSERT_FALSE(f->picListaStanze->isVisible());
             ApriPannello(QuattroSale);
             EXPECT_FALSE(Generale::flgAttesaStanza);
         }},
        {"the time-out", 300,
         [this] { ASSERT_TRUE(AttendiFinche([this] { return stanze->InfoAttese().empty(); }, 3000)); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        stanze->AttesaMassimaInfo = c.attesa;
        ApriPannello(QuattroSale);
        // Sala Verde's question is never answered.
        server.Aspetta(Client(2, 86));
        ClicSala(2);
        ASSERT_TRUE(AttendiCopione());
        ASSERT_EQ(stanze->InfoAttese(), std::deque<int16_t>{2});
        c.dopo();
        // Sala Blu's answer is Sala Blu's.
        server.Aspetta(Client(3, 86), InfoLivello5);
        ClicSala(3);
        ASSERT_TRUE(AttendiCopione());
        ASSERT_TRUE(AttendiFinche([this] { return stanze->InfoAttese().empty(); }));
        EXPECT_EQ(Info(), QStringLiteral("Sala Blu\r\n\r\nAperta a tutti gli utenti di livello 5 o superiore.\r\n"
                                         "Tavoli validi per la classifica."));
        Clic(f->cmdStanze);
    }
}

TEST_F(Stanze, UnaRispostaRimetteInAttesaLaDomandaSeguente)
{
    // The time-out runs from the last answer: a slow server that answers every question in turn is
    // never let go of.
    stanze->AttesaMassimaInfo = 2000;
    ApriPannello(QuattroSale);
    server.Aspetta(Client(2, 86));
    server.Aspetta(Client(3, 86));
    ClicSala(2);
    ClicSala(3);
    ASSERT_TRUE(AttendiCopione());
    Attendi(1200);
    server.Invia(InfoAperta);
    ASSERT_TRUE(AttendiFinche([this] { return stanze->InfoAttese().size() == 1; }));
    Attendi(1200);
    ASSERT_EQ(stanze->InfoAttese(), std::deque<int16_t>{3});
    server.Invia(InfoLivello5);
    ASSERT_TRUE(AttendiFinche([this] { return stanze->InfoAttese().empty(); }));
    EXPECT_TRUE(Info().startsWith(QStringLiteral("Sala Blu\r\n\r\nAperta a tutti gli utenti di livello 5")));
}

TEST_F(Stanze, VaiAllaSalaSenzaTavoloApertoChiedeIlCambio)
{
    ApriPannello();
    // Before any choice, or on the current room, the button only closes the panel.
    Clic(f->cmdVaiStanza);
    EXPECT_FALSE(f->picListaStanze->isVisible());
    EXPECT_FALSE(server.ArrivaQualcosa(200));

    ApriPannello();
    server.Aspetta(Client(3, 86), InfoAperta);
    ClicSala(3);
    ASSERT_TRUE(AttendiCopione());
    // The client waits for the server's order; the order brings the room's users and tables.
    server.Aspetta(Client(1, 84, Esa("03000000")), Cambio("0300"));
    AspettaUnoAUno(Liste(3));
    Clic(f->cmdVaiStanza);
    EXPECT_FALSE(f->picListaStanze->isVisible());
    ASSERT_TRUE(AttendiCopione());
    EXPECT_EQ(Generale::StanzaCorrente, 3);
    EXPECT_EQ(Generale::AccessoStanza, 2);
    EXPECT_EQ(Generale::TipoStanza, 0);
    EXPECT_TRUE(utenti->flgCambioStanza);
    EXPECT_EQ(f->picStanza->accessibleName(), QStringLiteral("Sei nella Sala Blu"));
}

TEST_F(Stanze, VaiAllaSalaConUnTavoloApertoPassaDallaDomanda)
{
    Generale::FabbricaConferme::Registra(&fabbrica);
    QWidget tavolo;
    Generale::FinestreTavolo[0] = &tavolo;
    Generale::IDTavoli[0] = 77;
    Generale::NumeroTavoliAperti = 1;
    ASSERT_TRUE(Generale::TavoliAperti());

    ApriPannello();
    server.Aspetta(Client(2, 86), InfoAperta);
    ClicSala(2);
    ASSERT_TRUE(AttendiCopione());
    Clic(f->cmdVaiStanza);
    EXPECT_FALSE(f->picListaStanze->isVisible());
    // Nothing goes out until the user confirms.
    EXPECT_FALSE(server.ArrivaQualcosa(200));
    ASSERT_EQ(conferme.size(), 1u);
    ASSERT_TRUE(conferme[0]);
    EXPECT_EQ(conferme[0]->tipo, 13);
    EXPECT_EQ(conferme[0]->valori, (QVariantList{2}));

    server.Aspetta(Client(1, 84, Esa("02000000")));
    conferme[0]->Conferma();
    ASSERT_TRUE(AttendiCopione());
    // A table that is being closed asks nothing.
    Generale::flgChiudiTavolo[0] = true;
    server.Aspetta(Client(1, 84, Esa("02000000")));
    stanze->cmdVaiStanza_Click(); // the panel is closed: its button is pressed as its click would
    ASSERT_TRUE(AttendiCopione());
    EXPECT_EQ(conferme.size(), 1u);
}

TEST_F(Stanze, LaLobbySiDisponePerIlTipoDiSala)
{
    Lista(QuattroSale);
    auto visibili = [](std::initializer_list<QWidget*> ws) {
        QStringList v;
        for (QWidget* w : ws)
            if (!w->isHidden())
                v << w->objectName();
        return v.join(QLatin1Char(' '));
    };
    auto pannelli = [&] {
        return visibili({f->grdLista, f->cmdApriTavolo, f->cmdVaiTavolo, f->cmdEntraCoppia, f->grdInfo, f->txtParam,
                         f->cmdContatti, f->cmdAggiorna, f->picSfondoTornei});
    };
    auto chatVisibili = [this] {
        QStringList v;
        for (int16_t k : chat->StanzeConGriglia())
            if (!chat->GrigliaStanza(k)->isHidden())
                v << QString::number(k);
        return v.join(QLatin1Char(' '));
    };
    const QString tavoli =
        QStringLiteral("grdLista cmdApriTavolo cmdVaiTavolo cmdEntraCoppia grdInfo txtParam cmdAggiorna");
    const QRect incassato = Incassato(f->Disposizione()[QStringLiteral("txtParam")]);
    const QRect caricato = f->Disposizione()[QStringLiteral("txtParam")];
    // Just inside the place the load gave the parameters box: white once the box is set in its case.
    auto bordoBianco = [&] {
        return (f->Immagine().pixel(caricato.x() + 2, caricato.center().y()) & 0xFFFFFF) == 0xFFFFFF;
    };

    stanze->SetChat();
    EXPECT_EQ(pannelli(), QStringLiteral("cmdContatti cmdAggiorna"));
    EXPECT_EQ(chatVisibili(), QStringLiteral("1"));
    EXPECT_TRUE(f->txtChat[0]->isHidden());

    struct Passo
    {
        const char* stanza;
        int16_t numero;
        QString pannelli;
        QByteArray richieste; // what the change asks for
        int tornei;           // tournament lists asked so far
        const char* titolo;
    };
    const Passo passi[] = {
        {"0200", 2, tavoli, Liste(2), 0, "Sei nella Sala Verde"},
        {"0300", 3, tavoli, Liste(3), 0, "Sei nella Sala Blu"},
        // The tournament panel covers the left: the table panels stay as they were.
        {"0600", 6, tavoli + QStringLiteral(" picSfondoTornei"), {}, 1, "Sei nella Tornei"},
        {"0100", 1, QStringLiteral("cmdContatti cmdAggiorna"), Liste(1), 1, "Sei nella Hall"},
        {"0600", 6, QStringLiteral("cmdContatti cmdAggiorna picSfondoTornei"), {}, 2, "Sei nella Tornei"},
        {"0200", 2, tavoli, Liste(2), 2, "Sei nella Sala Verde"},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.stanza);
        if (!p.richieste.isEmpty())
            AspettaUnoAUno(p.richieste);
        server.Invia(Cambio(p.stanza));
        ASSERT_TRUE(AttendiFinche([&] { return Generale::StanzaCorrente == p.numero; }));
        ASSERT_TRUE(AttendiCopione());
        EXPECT_FALSE(server.ArrivaQualcosa(100));
        EXPECT_EQ(pannelli(), p.pannelli);
        EXPECT_EQ(chatVisibili(), QString::number(p.numero));
        EXPECT_EQ(tornei.richieste, p.tornei);
        EXPECT_EQ(f->picStanza->accessibleName(), QString::fromUtf8(p.titolo));
        if (p.numero != 1 && p.numero != 6) {
            EXPECT_EQ(f->txtParam->geometry(), incassato);
            EXPECT_TRUE(bordoBianco());
        }
        if (p.numero == 1) {
            EXPECT_FALSE(bordoBianco());
        }
    }

    // A change to the current room sends and repaints nothing.
    const QImage prima = f->Immagine().copy();
    server.Invia(Cambio("0200"));
    EXPECT_FALSE(server.ArrivaQualcosa(300));
    EXPECT_EQ(f->Immagine(), prima);
    EXPECT_EQ(Generale::StanzaCorrente, 2);
}

} // namespace
