// What the client checks before each of the user's moves, against a scripted game server through
// the real client: for every gesture of the table, the packet that goes out (its bytes written here
// from the message tables) or the message shown and nothing sent; and the table window's own part
// of a move: nothing sent without a link, the cards given back at once then, and given back after
// the wait when a move sent gets no answer.
#include "cards/GiochiTavolo.h"
#include "cards/ManoPropria.h"
#include "cards/Mosse.h"
#include "cards/superficie/SuperficieCarte.h"
#include "common/Generale.h"
#include "connection/frmMain.h"
#include "platform/Finestre.h"
#include "table/frmBurraco.h"
#include "tests/cards/TavoloFinto.h"
#include "tests/connection/AmbienteClient.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

constexpr int Sinistro = 1, Destro = 2;

// A table of plain records whose moves go to the link as the window's do; it writes down the
// messages it would show.
class TavoloInGioco : public TavoloFinto
{
public:
    TavoloInGioco() : TavoloFinto(4)
    {
        IDTavolo = 1234;
        PreparaTestiCarte();
        ResetTavolo();
        Fase.TurnoProprioRipreso();
        // The stock's top picture.
        imgCarta(107).SetTag(QString());
    }
    PuntoTavolo PosizioneScarto(int32_t n) const override
    {
        return {8000.0f + 300.0f * float(n > 0 ? n - 1 : 0), 5000};
    }
    void MostraAvviso(const QString& testo) override { Avvisi << testo; }

    // The own hand of these card numbers, in this order on screen.
    void Mano(std::initializer_list<int32_t> numeri)
    {
        for (const int32_t n : numeri)
            Mani[0].Aggiungi(n, ProssimaCarta, imgCarta(ProssimaCarta));
        Mani[0].ImpostaOrdine();
        Carte::RiordinaSelezionate(*this);
    }
    int32_t Al(int32_t posto) { return Mani[0].Ordine(posto); }
    void Seleziona(int32_t posto) { Carte::Seleziona_Carta(*this, Al(posto)); }
    // A discard pile of one card; its picture returned.
    int32_t Pila(int32_t numero)
    {
        const int32_t indice = ProssimaCarta;
        PilaScarti.Aggiungi(numero, ProssimaCarta, imgCarta(ProssimaCarta));
        return indice;
    }
    // Own meld 0 of three cards; its first picture returned.
    int32_t Gioco()
    {
        Giochi[0].AggiungiGruppo(0, 13, AreaGiochi[0].Larghezza, 6);
        const int32_t indice = ProssimaCarta;
        for (const int32_t n : {40, 41, 42})
            Giochi[0].carte(0).Aggiungi(n, ProssimaCarta, imgCarta(ProssimaCarta));
        return indice;
    }
    // Own melds 0 of three cards and 1 of four, reordered by size: meld 1 takes the first place
    // and meld 0 the second. The first picture of meld 1 returned.
    int32_t GiochiRiordinati()
    {
        Gioco();
        Giochi[0].AggiungiGruppo(1, 13, AreaGiochi[0].Larghezza, 6);
        const int32_t indice = ProssimaCarta;
        for (const int32_t n : {1, 2, 3, 4})
            Giochi[0].carte(1).Aggiungi(n, ProssimaCarta, imgCarta(ProssimaCarta));
        Carte::RiordinaGruppi(*this, 0);
        return indice;
    }
    // Drags the own card at place p from (50, 50) inside it and drops it at the table point.
    void Trascina(int32_t posto, float x, float y)
    {
        const int32_t i = Al(posto);
        const float sinistra = imgCarta(i).Left(), alto = imgCarta(i).Top();
        r.imgCarta_MouseDown(i, Sinistro, 0, 50, 50);
        r.imgCarta_MouseMove(i, Sinistro, 0, x - sinistra, y - alto);
        r.imgCarta_MouseUp(i, Sinistro, 0, x - sinistra, y - alto);
    }
    // A left press, its release and its click on a picture.
    void Clic(int32_t indice)
    {
        r.imgCarta_MouseDown(indice, Sinistro, 0, 20, 20);
        r.imgCarta_MouseUp(indice, Sinistro, 0, 20, 20);
        r.imgCarta_Click(indice);
    }

    QStringList Avvisi;
    Carte::RicevitoreMosse r{*this};
};

class MosseDalServer : public AmbienteClient
{
protected:
    // The lobby on screen, the keep-alive quiet so that only the moves go out.
    void Accedi()
    {
        AccediComeMembro();
        if (frmMain* principale = frmMain::Istanza())
            principale->tmrAggiornaLista()->stop();
    }
};

TEST_F(MosseDalServer, EachGestureSendsItsMoveOrNothingAsTheClientsChecksSay)
{
    Accedi();
    ASSERT_FALSE(HasFatalFailure());
    using Gesto = std::function<void(TavoloInGioco&)>;
    const struct
    {
        const char* nome;
        Gesto gesto;
        QByteArray atteso; // empty: nothing goes out
        QString avviso;
    } casi[] = {
        {"a stock click in the turn draws", [](TavoloInGioco& t) { t.Clic(107); }, Client(1, 25, Esa("D2040000")), {}},
        {"a stock click after drawing says so",
         [](TavoloInGioco& t) {
             t.Fase.Pescato();
             t.Clic(107);
         },
         {},
         QStringLiteral("Hai già pescato.")},
        {"a stock click outside the turn does nothing",
         [](TavoloInGioco& t) {
             t.Fase.TurnoProprioFinito();
             t.Clic(107);
         },
         {},
         {}},
        {"a pile click before drawing takes it, whatever is selected",
         [](TavoloInGioco& t) {
             t.Mano({3, 4});
             t.Seleziona(1);
             t.Clic(t.Pila(9));
         },
         Client(1, 26, Esa("D2040000")),
         {}},
        {"a pile release outside the turn does nothing",
         [](TavoloInGioco& t) {
             t.Fase.TurnoProprioFinito();
             t.Clic(t.Pila(9));
         },
         {},
         {}},
        {"a pile click after drawing discards the one selected card",
         [](TavoloInGioco& t) {
             t.Mano({3, 4, 5});
             t.Fase.Pescato();
             t.Seleziona(2);
             t.Clic(t.Pila(9));
         },
         Client(1, 29, Esa("D2040000 04")),
         {}},
        {"a pile click after drawing with two selected does nothing",
         [](TavoloInGioco& t) {
             t.Mano({3, 4, 5});
             t.Fase.Pescato();
             t.Seleziona(1);
             t.Seleziona(2);
             t.Clic(t.Pila(9));
         },
         {},
         {}},
        {"a pile click after drawing with none selected does nothing",
         [](TavoloInGioco& t) {
             t.Mano({3});
             t.Fase.Pescato();
             t.Clic(t.Pila(9));
         },
         {},
         {}},
        {"a release inside the empty discard area discards the selected card",
         [](TavoloInGioco& t) {
             t.Mano({3, 4});
             t.Fase.Pescato();
             t.Seleziona(1);
             t.r.Form_MouseUp(Sinistro, 0, 8001, 5001);
         },
         Client(1, 29, Esa("D2040000 03")),
         {}},
        {"a release on the empty discard area's border does nothing",
         [](TavoloInGioco& t) {
             t.Mano({3, 4});
             t.Fase.Pescato();
             t.Seleziona(1);
             t.r.Form_MouseUp(Sinistro, 0, 8000, 5001);
         },
         {},
         {}},
        {"a release over the discard area before drawing does nothing",
         [](TavoloInGioco& t) {
             t.Mano({3, 4});
             t.Seleziona(1);
             t.r.Form_MouseUp(Sinistro, 0, 8001, 5001);
         },
         {},
         {}},
        {"a card dropped on the pile is discarded, drawn or not",
         [](TavoloInGioco& t) {
             t.Mano({3, 4, 5});
             t.Seleziona(1);
             t.Pila(9);
             t.Trascina(3, 8100, 5100);
         },
         Client(1, 29, Esa("D2040000 05")),
         {}},
        {"a card dropped on the pile outside the turn stays",
         [](TavoloInGioco& t) {
             t.Mano({3, 4, 5});
             t.Fase.TurnoProprioFinito();
             t.Trascina(3, 8100, 5100);
         },
         {},
         {}},
        {"a card dropped on the empty table stays",
         [](TavoloInGioco& t) {
             t.Mano({3, 4, 5});
             t.Fase.Pescato();
             t.Gioco();
             t.Trascina(3, 3000, 6500);
         },
         {},
         {}},
        {"a click on an own meld attaches the selected cards in the order they came",
         [](TavoloInGioco& t) {
             t.Mano({44, 43, 6});
             Carte::OrdinaCarteNuovo(t, 0, 0, false); // 6, 43, 44 on screen
             t.Seleziona(3);
             t.Seleziona(2);
             t.Clic(t.Gioco());
         },
         Client(1, 28, Esa("D2040000 00 02 2C 2B")),
         {}},
        {"a click on an own meld after the side was reordered names the meld by its index, not its place",
         [](TavoloInGioco& t) {
             t.Mano({5});
             t.Seleziona(1);
             const int32_t gioco = t.GiochiRiordinati();
             ASSERT_EQ(t.Giochi[0].carte(1).ordineGruppo, 0);
             t.Clic(gioco);
         },
         Client(1, 28, Esa("D2040000 01 01 05")),
         {}},
        {"a click on an own meld with nothing selected does nothing",
         [](TavoloInGioco& t) {
             t.Mano({43});
             t.Clic(t.Gioco());
         },
         {},
         {}},
        {"a click on an own meld outside the turn does nothing",
         [](TavoloInGioco& t) {
             t.Mano({43});
             t.Seleziona(1);
             t.Fase.TurnoProprioFinito();
             t.Clic(t.Gioco());
         },
         {},
         {}},
        {"a card dropped on an own meld with nothing selected goes alone",
         [](TavoloInGioco& t) {
             t.Mano({43, 7});
             const int32_t gioco = t.Gioco();
             const ImmagineCarta& carta = t.imgCarta(gioco);
             t.Trascina(1, carta.Left() + 100, carta.Top() + 100);
         },
         Client(1, 28, Esa("D2040000 00 01 2B")),
         {}},
        {"a click on an opposing meld, a pozzetto or another hand does nothing",
         [](TavoloInGioco& t) {
             t.Mano({43});
             t.Seleziona(1);
             t.Fase.Pescato();
             for (const char* tag : {"7", "1", "2", "3"}) {
                 t.imgCarta(100).SetTag(QString::fromLatin1(tag));
                 t.Clic(100);
             }
         },
         {},
         {}},
        {"the right button on the pile sends nothing",
         [](TavoloInGioco& t) {
             const int32_t pila = t.Pila(9);
             t.r.imgCarta_MouseDown(pila, Destro, 0, 5, 5);
             t.r.imgCarta_MouseUp(pila, Destro, 0, 5, 5);
             t.r.imgCarta_Click(pila);
         },
         {},
         {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto t = std::make_unique<TavoloInGioco>();
        if (!c.atteso.isEmpty()) {
            server.Aspetta(c.atteso);
            c.gesto(*t);
            EXPECT_TRUE(AttendiCopione());
            EXPECT_TRUE(t->CarteDisattivate);
        } else {
            c.gesto(*t);
            EXPECT_FALSE(server.ArrivaQualcosa(150)) << server.PrendiRicevuti().toHex(' ').toStdString();
            EXPECT_FALSE(t->CarteDisattivate);
        }
        EXPECT_EQ(t->Avvisi, c.avviso.isEmpty() ? QStringList{} : QStringList{c.avviso});
        EXPECT_TRUE(t->Segnalazioni.empty());
        server.PrendiRicevuti();
    }
}

TEST_F(MosseDalServer, TheWindowSendsOnlyOnALiveLinkAndGivesTheCardsBackWhenNoAnswerComes)
{
    Accedi();
    ASSERT_FALSE(HasFatalFailure());
    frmBurraco finestra;
    finestra.Carte().IDTavolo = 1234;
    finestra.tmrRispostaMossa->setInterval(300);

    server.Aspetta(Client(1, 25, Esa("D2040000")));
    ASSERT_TRUE(Carte::InviaMossa(finestra.Carte(), Messaggi::PescaMazzo(1234)));
    EXPECT_TRUE(AttendiCopione());
    EXPECT_TRUE(finestra.Carte().CarteDisattivate);
    EXPECT_FALSE(finestra.imgPerSeme->isEnabled());
    // A second move while the first waits is refused, and nothing goes twice.
    EXPECT_FALSE(Carte::InviaMossa(finestra.Carte(), Messaggi::PescaMazzo(1234)));
    EXPECT_TRUE(AttendiFinche([&] { return !finestra.Carte().CarteDisattivate; }, 3000));
    EXPECT_TRUE(finestra.imgPerSeme->isEnabled());
    EXPECT_FALSE(server.ArrivaQualcosa(100));

    // An answer before the wait ends stops it.
    server.Aspetta(Client(1, 26, Esa("D2040000")));
    ASSERT_TRUE(Carte::InviaMossa(finestra.Carte(), Messaggi::PrendiScarti(1234)));
    EXPECT_TRUE(AttendiCopione());
    finestra.Carte().DisattivaCarte(false);
    EXPECT_FALSE(finestra.tmrRispostaMossa->isActive());

    // Without a login nothing goes and the cards stay usable.
    StatoSessione::LogOut();
    EXPECT_FALSE(Carte::InviaMossa(finestra.Carte(), Messaggi::PescaMazzo(1234)));
    EXPECT_FALSE(finestra.Carte().CarteDisattivate);
    EXPECT_FALSE(finestra.tmrRispostaMossa->isActive());
    EXPECT_FALSE(server.ArrivaQualcosa(100));
    StatoSessione::LoginAccettato();
}

// A set-up window with the user seated and a hand of three cards: the surface's presses, releases
// and clicks reach the card play, the sort buttons sort, and a click on the stock goes out.
TEST_F(MosseDalServer, TheWindowsSurfaceAndSortButtonsReachTheCardPlay)
{
    Finestre::ImpostaSchermoDiProva({0, 0, 1920, 1080}, {1920, 1080});
    Accedi();
    ASSERT_FALSE(HasFatalFailure());
    auto finestra = std::make_unique<frmBurraco>();
    frmBurraco& t = *finestra;
    t.Carte().NumeroGiocatori = 4;
    t.Carte().TempoMax = 60;
    t.PunteggioUscita = 2005;
    t.Carte().IDTavolo = 1234;
    server.Aspetta(Client(1, 41, Esa("D2040000")));
    t.Inizializza();
    ASSERT_TRUE(AttendiCopione());
    t.show();
    t.Carte().Fase.Siede();
    t.Carte().Mani[0].Init(13, t.Carte().AreaMano.Larghezza, 0, t.Carte().InizioMano[0].X, t.Carte().InizioMano[0].Y);
    for (const int32_t n : {30, 12, 44})
        t.Carte().Mani[0].Aggiungi(n, t.Carte().ProssimaCarta, t.Carte().imgCarta(t.Carte().ProssimaCarta));
    t.Carte().Mani[0].ImpostaOrdine();
    Carte::RiordinaSelezionate(t.Carte());
    Carte::PosizionaMano(t.Carte());
    t.Carte().Fase.TurnoProprioRipreso();
    SuperficieCarte& tela = *t.picTavolo();
    const auto punto = [&](int32_t indice) {
        const ImmagineCarta& c = t.Carte().imgCarta(indice);
        return tela.InPixel(QRectF(c.Left(), c.Top(), c.Width(), c.Height())).topLeft() + QPoint(4, 4);
    };

    const QPoint prima = punto(t.Carte().Mani[0].Ordine(1));
    QTest::mousePress(&tela, Qt::LeftButton, {}, prima);
    EXPECT_TRUE(t.picDrag->Visible());
    QTest::mouseRelease(&tela, Qt::LeftButton, {}, prima);
    EXPECT_FALSE(t.picDrag->Visible());
    EXPECT_EQ(t.Carte().NumSelezionate, 1);
    EXPECT_EQ(Carte::PrimaSelezionata(t.Carte()), 30);

    QTest::mouseClick(t.imgPerSeme, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(t.Carte().NumSelezionate, 0);
    EXPECT_EQ(t.Carte().Mani[0].Item(QString::number(t.Carte().Mani[0].Ordine(1))).indiceCarta(), 12);

    // The top of the stock.
    const int inCima = tela.CartaSotto(tela.Carta(107).RettangoloTwips().center());
    ASSERT_GE(inCima, 0);
    ASSERT_TRUE(t.Carte().imgCarta(inCima).Tag().isEmpty());
    server.Aspetta(Client(1, 25, Esa("D2040000")));
    QTest::mouseClick(&tela, Qt::LeftButton, {}, punto(inCima));
    EXPECT_TRUE(AttendiCopione());
    EXPECT_TRUE(t.Carte().CarteDisattivate);
    EXPECT_FALSE(t.imgPerSeme->isEnabled());
    // Disabled, the cards and the sort buttons take nothing.
    QTest::mouseClick(t.imgPerValore, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(&tela, Qt::LeftButton, {}, punto(inCima));
    EXPECT_EQ(t.Carte().Mani[0].Item(QString::number(t.Carte().Mani[0].Ordine(1))).indiceCarta(), 12);
    EXPECT_FALSE(server.ArrivaQualcosa(150));

    finestra.reset();
    Finestre::ImpostaSchermoDiProva({}, {});
}

} // namespace
