// The lists as the server's messages fill them: through the dispatcher, a list cut short, or a
// users list counting more users than it holds, is refused and leaves the grid as it was, while a
// tables list whose count names more tables than it holds writes the tables it holds; no list,
// refused or failing in the lobby, leaves a grid with its redrawing off; over a real link, the
// room's users and tables reach the grids and the first table's detail is asked.
#include "common/Generale.h"
#include "platform/Errore.h"
#include "protocol/Generale_Ricezione.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/lobby/GriglieListe.h"

#include <stdexcept>

namespace {

using G = GrigliaUtenti;

class ListeDalDispatcher : public GriglieListe
{
protected:
    // Dispatches the message; false when the dispatcher refused it.
    static bool Leggi(const QByteArray& messaggio)
    {
        try {
            Generale::LeggiPac(messaggio);
            return true;
        } catch (const ErroreVB&) {
            return false;
        }
    }
};

TEST_F(ListeDalDispatcher, UnaListaMonca0ConPiuRecordDiQuantiNePortaERifiutataEnonToccaLaGriglia)
{
    ASSERT_TRUE(Leggi(Server(78, CorpoUtenti({{"Anna", 2}, {"Bruno", 5}}))));
    ASSERT_TRUE(Leggi(Server(77, CorpoTavoli({{12, 3, 4}, {34, 1, 2}}))));
    ASSERT_EQ(Nick(), (QStringList{"Bruno", "Anna"}));
    ASSERT_EQ(NumeriTavoli(), (QStringList{"12", "34"}));

    struct Caso
    {
        const char* nome;
        QByteArray messaggio;
    };
    const QByteArray tavoli = CorpoTavoli({{56, 0, 4}, {78, 1, 4}});
    const Caso casi[] = {
        {"users counting three, holding two", Server(78, CorpoUtenti({{"Carla"}, {"Dario"}}, 3))},
        {"users with the last one cut", Server(78, CorpoUtenti({{"Carla"}, {"Dario"}}).chopped(3))},
        {"tables with the last record cut", Server(77, tavoli.chopped(4))},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(Leggi(c.messaggio));
        EXPECT_EQ(Nick(), (QStringList{"Bruno", "Anna"}));
        EXPECT_EQ(NumeriTavoli(), (QStringList{"12", "34"}));
        EXPECT_TRUE(grdUtenti.Modello().Redraw());
        EXPECT_TRUE(grdLista.Modello().Redraw());
    }
}

TEST_F(ListeDalDispatcher, UnaListaDiTavoliScriveITavoliChePortaQualunqueNumeroDica)
{
    ASSERT_TRUE(Leggi(Server(77, CorpoTavoli({{12, 3, 4}, {34, 1, 2}}))));
    ASSERT_EQ(NumeriTavoli(), (QStringList{"12", "34"}));
    struct Caso
    {
        const char* nome;
        QByteArray messaggio;
        QStringList tavoli;
    };
    const Caso casi[] = {
        // 17 bytes: the count of five and no record.
        {"five counted, none listed", Server(77, Esa("05000000")), {}},
        {"three counted, two listed",
         Server(77, Esa("03000000 02 38000000 00 04 00 0000 02 4E000000 01 04 00 0000")),
         {"78", "56"}},
        {"one counted, two listed",
         Server(77, Esa("01000000 02 38000000 00 04 00 0000 02 4E000000 01 04 00 0000")),
         {"78", "56"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_TRUE(Leggi(c.messaggio));
        EXPECT_EQ(NumeriTavoli(), c.tavoli);
        EXPECT_EQ(tavoli.TavoloSelezionato, c.tavoli.isEmpty() ? 0 : c.tavoli.front().toInt());
        EXPECT_TRUE(grdLista.Modello().Redraw());
    }
}

// A lobby that fails on the second table or user it is given.
class ElenchiCheFalliscono : public ElenchiGriglie
{
public:
    using ElenchiGriglie::ElenchiGriglie;
    void ScriviTavolo(uint8_t a, int32_t b, uint8_t c, uint8_t d, uint8_t e, int16_t f) override
    {
        if (++tavoli_ == 2)
            throw ErroreVB(5, QStringLiteral("prova"), QStringLiteral("rotto"));
        ElenchiGriglie::ScriviTavolo(a, b, c, d, e, f);
    }
    void ScriviUtente(const QString& a, uint8_t b, uint8_t c, uint8_t d, uint8_t e, uint8_t f, uint8_t g, bool h,
                      uint8_t i) override
    {
        if (++utenti_ == 2)
            throw ErroreVB(5, QStringLiteral("prova"), QStringLiteral("rotto"));
        ElenchiGriglie::ScriviUtente(a, b, c, d, e, f, g, h, i);
    }

private:
    int tavoli_ = 0;
    int utenti_ = 0;
};

TEST_F(ListeDalDispatcher, UnaListaCheFallisceNelLaLobbyLasciaLaGrigliaRidisegnata)
{
    ElenchiCheFalliscono fallimentari(utenti, tavoli);
    ElenchiLobby::Registra(&fallimentari);
    EXPECT_FALSE(Leggi(Server(77, CorpoTavoli({{12, 3, 4}, {34, 1, 2}}))));
    EXPECT_FALSE(Leggi(Server(78, CorpoUtenti({{"Anna"}, {"Bruno"}}))));
    ElenchiLobby::Registra(&elenchi);
    EXPECT_TRUE(grdLista.Modello().Redraw());
    EXPECT_TRUE(grdUtenti.Modello().Redraw());
}

TEST_F(ListeDalDispatcher, IPresentiDiUnTavoloSenzaFinestraArrivanoAllaGriglia)
{
    Generale::StatisticheUtente[1] = 40;
    // Two players (the own nick among them) and one watcher, each a nick and its state byte.
    ASSERT_TRUE(Leggi(Server(76, Esa("02 4C75646F7669636100 83 4D61726300 00 01 5A6F6500 01"), 555)));
    EXPECT_EQ(Nick(), (QStringList{"Ludovica", "Marc"}));
    EXPECT_EQ(grdUtenti.Modello().TextMatrix(1, G::CodicePresenza), QStringLiteral("1"));
    EXPECT_EQ(grdUtenti.Modello().TextMatrix(1, G::CodiceSesso), QStringLiteral("1"));
    EXPECT_EQ(Generale::StatisticheUtente[1], 40);
}

// Over a real link: the member logged in, the lobby's lists shown on the standalone grids.
class ListeDalServer : public AmbienteClient
{
protected:
    void TearDown() override
    {
        ElenchiLobby::Registra(nullptr);
        AmbienteClient::TearDown();
    }

    Griglia grdUtenti;
    Griglia grdLista;
    Griglia grdTavoliUtente;
    GrigliaUtenti utenti{grdUtenti};
    GrigliaTavoli tavoli{grdLista, grdTavoliUtente, utenti};
    ElenchiGriglie elenchi{utenti, tavoli};
};

TEST_F(ListeDalServer, GliUtentiEITavoliDellaSalaArrivanoOrdinatiEIlPrimoTavoloVieneChiesto)
{
    AccediComeMembro();
    // The own open tables were asked for at the login; their answer (none) is taken as come.
    Generale::flgRecuperoTavoli = false;
    grdUtenti.resize(300, 338);
    grdLista.resize(360, 200);
    utenti.Prepara();
    tavoli.Prepara();
    ElenchiLobby::Registra(&elenchi);

    // Users: Zoe a guest, Ludovica a player (12 games, 7 wins, level 1, title 4), Mara staff.
    server.Invia(Server(78, Esa("03000000"
                                "5A6F6500 00 02 00 00 00 00 00"
                                "4C75646F7669636100 02 06 0C 07 01 04 03"
                                "4D61726100 05 03 00 00 00 14 09")));
    // The first row is selected, and its user's tables asked for.
    server.Aspetta(Client(1, 46, Campo("Mara")));
    // Tables of Burraco: 101 four seats one seated waiting, 102 two seats one seated waiting.
    server.Aspetta(Client(1, 14, Esa("66000000")));
    server.Invia(Server(77, Esa("02000000"
                                "02 65000000 01 04 00 0000"
                                "02 66000000 01 02 00 0000")));
    ASSERT_TRUE(AttendiCopione());
    const QStringList nick = [&] {
        QStringList n;
        for (int32_t r = 1; r < utenti.RigaUtenti; ++r)
            n << grdUtenti.Modello().TextMatrix(r, G::ColNick);
        return n;
    }();
    EXPECT_EQ(nick, (QStringList{"Mara", "Ludovica", "Zoe"}));
    EXPECT_EQ(Generale::StatisticheUtente[1], 12);
    EXPECT_EQ(Generale::StatisticheUtente[4], 4);
    EXPECT_EQ(grdUtenti.Modello().TextMatrix(2, G::CodiceSesso), QStringLiteral("1"));
    EXPECT_EQ(grdLista.Modello().TextMatrix(1, GrigliaTavoli::ColTavolo), QStringLiteral("102"));
    EXPECT_EQ(tavoli.TavoloSelezionato, 102);
    EXPECT_TRUE(grdUtenti.Modello().Redraw());
    EXPECT_TRUE(grdLista.Modello().Redraw());
}

} // namespace
