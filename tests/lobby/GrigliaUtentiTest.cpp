// The users grid: staff first and guests last, the kind colours and list pictures, the badges a
// row cannot show, the selection kept by nick across reloads, the header sorts on hidden keys,
// and a table's people, whose list carries no figures.
#include "common/Generale.h"
#include "common/modGestione.h"
#include "lobby/lists/modIcone_Elenchi.h"
#include "platform/Colori.h"
#include "tests/lobby/GriglieListe.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using Colori::RGB;
using G = GrigliaUtenti;

// Looks for the exact nick, case included, from the row under the header down through the blank
// rows. Returns -1 when it is missing, so callers that go on to read cells need a nick that is
// listed.
int32_t RigaDi(const ModelloGriglia& g, const QString& nick)
{
    for (int32_t r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, G::ColNick) == nick)
            return r;
    return -1;
}

// Copies of a pixmap share one cache key, so equal keys mean the same loaded picture without
// comparing pixels. A null pixmap gives 0, so two null pictures also compare equal.
qint64 Chiave(const QPixmap& p)
{
    return p.isNull() ? 0 : p.cacheKey();
}

// Adds nothing to GriglieListe but a suite name; the friends and enemies the tests fill in are
// members of the base.
class UtentiInGriglia : public GriglieListe
{
};

TEST_F(UtentiInGriglia, LoStaffVienePrimaEGliOspitiUltimiInOrdineAlfabetico)
{
    std::vector<Utente> lista = TrecentoUtenti();
    // Kind 9 is outside the known range 0 to 5, so it has no place in the order of the kinds.
    lista.push_back({QStringLiteral("Sconosciuto"), 9});
    // Utente010 has kind 10 % 6 = 4 and utente012 has kind 12 % 6 = 0, so friendship has to move
    // one down and the other up.
    amici = {QStringLiteral("Utente010"), QStringLiteral("utente012")}; // a moderator and a guest
    Elenca(lista);

    // 300 users and the unknown one fill rows 1 to 301, so the next free row is 302.
    ASSERT_EQ(utenti.RigaUtenti, 302);
    EXPECT_EQ(grdUtenti.Modello().Rows(), 302);
    const ModelloGriglia& g = grdUtenti.Modello();
    EXPECT_EQ(g.TextMatrix(1, G::ColNick), QStringLiteral("Sconosciuto")) << "its empty key sorts before the staff";
    // Rebuilds the expected rank from what the row shows: -1 for an unknown kind, 0 for staff, up
    // to 5 for guests. The friend test comes before the table of kinds, because a friend ranks 2,
    // with the organisers, whatever the kind.
    auto gruppo = [&](int32_t r) {
        const int tipo = g.TextMatrix(r, G::TipoUtente).toInt();
        const bool amico = amici.contains(g.TextMatrix(r, G::ColNick));
        if (tipo > 5)
            return -1;
        if (amico)
            return 2;
        static const int perTipo[6] = {5, 4, 3, 2, 1, 0};
        return perTipo[tipo];
    };
    // Compares each row with the next, so the loop ends one row before the last user.
    for (int32_t r = 1; r + 1 < utenti.RigaUtenti; ++r) {
        const int a = gruppo(r), b = gruppo(r + 1);
        ASSERT_LE(a, b) << "row " << r << ": " << g.TextMatrix(r, G::ColNick).toStdString();
        // Ranks may only rise, and inside a rank the nicks must rise strictly without regard to
        // case. Utente010 stands among lower-case organisers such as utente009, so a
        // case-sensitive order would fail here.
        if (a == b) {
            ASSERT_LT(g.TextMatrix(r, G::ColNick).compare(g.TextMatrix(r + 1, G::ColNick), Qt::CaseInsensitive), 0)
                << "row " << r;
        }
    }
    // The friends are among the organisers, whatever their kind.
    EXPECT_LT(RigaDi(g, QStringLiteral("utente012")), RigaDi(g, QStringLiteral("Utente002")));
    // Utente004 is a moderator who is no friend, so Utente010 must come after it although both are
    // of kind 4.
    EXPECT_GT(RigaDi(g, QStringLiteral("Utente010")), RigaDi(g, QStringLiteral("Utente004")));
}

TEST_F(UtentiInGriglia, OgniTipoHaIlSuoColoreEOgniRigaLeSueFigure)
{
    // One user and what its row must show. The last three numbers are picture indexes, not the
    // values sent.
    struct Caso
    {
        Utente u;
        uint32_t colore;
        int presenza;
        int titolo;    // -1: the blank picture
        int abbandoni; // -1: the blank picture
        int sesso;     // -1: the blank picture
    };
    // The low two bits of the state give the presence: 2 free, 3 busy, 0 disconnected. The next
    // two give the sex, where 0 and 1 have a picture and 2 and 3 are blank, so 2 | 8 is free with
    // no sex shown. Abandon level 0 is blank and level n takes picture n - 1. Guests and tourists
    // show no title, even with 5 sent.
    const Caso casi[] = {
        {{"Ospite", 0, 2, 0, 0, 0, 5}, RGB(128, 128, 128), modIcone::Libero, -1, -1, 0},
        {{"Turista", 1, 3, 0, 0, 1, 5}, RGB(0, 0, 0), modIcone::Occupato, -1, 0, 0},
        {{"Giocatore", 2, 0, 0, 0, 2, 7}, RGB(0, 0, 0), modIcone::Disconnesso, 7, 1, 0},
        {{"Organizzatrice", 3, 2 | 4, 0, 0, 0, 0}, RGB(0, 0, 255), modIcone::Libero, 0, -1, 1},
        {{"Moderatore", 4, 2 | 8, 0, 0, 4, 20}, RGB(0, 200, 0), modIcone::Libero, 20, 3, -1},
        {{"Staff", 5, 3 | 12, 0, 0, 3, 1}, modGestione::ColoreSfondo, modIcone::Occupato, 1, 2, -1},
        {{"Strano", 7, 2, 0, 0, 0, 0}, RGB(0, 0, 0), modIcone::Libero, 0, -1, 0},
    };
    std::vector<Utente> lista;
    for (const Caso& c : casi)
        lista.push_back(c.u);
    Elenca(lista);

    const ModelloGriglia& g = grdUtenti.Modello();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.u.nick.toStdString());
        const int32_t r = RigaDi(g, c.u.nick);
        // A missing nick gives -1, and every cell check below would then read a row that does not
        // exist.
        ASSERT_GT(r, 0);
        // The parity of the row picks both the background and the matching set of pictures, so it
        // has to come from where the user landed after sorting.
        const int p = r % 2;
        for (int32_t col : {0, int32_t(G::ColNick), int32_t(G::NumeroTitolo)})
            EXPECT_EQ(g.CellForeColor(r, col), Colori::DaRGB(c.colore)) << "column " << col;
        EXPECT_EQ(g.CellBackColor(r, G::ColNick), Colori::DaRGB(modIcone::ColoriElenco[p]));
        EXPECT_EQ(Chiave(g.CellPicture(r, G::ColPresenza)), Chiave(modIcone::IconeStato(p, c.presenza)));
        EXPECT_EQ(Chiave(g.CellPicture(r, G::ColTitolo)),
                  Chiave(c.titolo < 0 ? modIcone::IconeVuote(p) : modIcone::IconeTitoli(p, c.titolo)));
        EXPECT_EQ(Chiave(g.CellPicture(r, G::ColAbbandoni)),
                  Chiave(c.abbandoni < 0 ? modIcone::IconeVuote(p) : modIcone::IconeAbbandoni(p, c.abbandoni)));
        EXPECT_EQ(Chiave(g.CellPicture(r, G::ColSesso)),
                  Chiave(c.sesso < 0 ? modIcone::IconeVuote(p) : modIcone::IconeSesso(p, c.sesso)));
    }
    // An unknown kind has neither sort key nor letter, yet the row above was still coloured and
    // decorated.
    EXPECT_EQ(g.TextMatrix(RigaDi(g, "Strano"), G::ChiaveOrdine), QString());
    EXPECT_EQ(g.TextMatrix(RigaDi(g, "Strano"), G::LetteraTipo), QString());
    // The rows below the users keep the alternating colours and show nothing.
    for (int32_t r = utenti.RigaUtenti; r < g.Rows(); ++r) {
        EXPECT_EQ(g.CellBackColor(r, G::ColNick), Colori::DaRGB(modIcone::ColoriElenco[r % 2])) << r;
        EXPECT_TRUE(g.CellPicture(r, G::ColPresenza).isNull()) << r;
    }
    // With no pictures loaded both sides of the comparisons above would be null and agree, so one
    // picture has to be proved present.
    EXPECT_FALSE(modIcone::IconeStato(0, modIcone::Libero).isNull()) << "the pictures were not found";
}

TEST_F(UtentiInGriglia, AmiciENemiciPortanoLaLoroFiguraENemicoVinceSuAmico)
{
    // Entrambi is in both sets to show which picture wins.
    amici = {QStringLiteral("Amica"), QStringLiteral("Entrambi")};
    nemici = {QStringLiteral("Nemico"), QStringLiteral("Entrambi")};
    Elenca({{"Amica"}, {"Nemico"}, {"Entrambi"}, {"Nessuno"}});
    const ModelloGriglia& g = grdUtenti.Modello();
    // Returns the picture of the nick cell together with the row parity, since the expected
    // picture comes from the set for that parity.
    auto figura = [&](const char* nick) {
        const int32_t r = RigaDi(g, QString::fromLatin1(nick));
        return std::pair(Chiave(g.CellPicture(r, G::ColNick)), r % 2);
    };
    EXPECT_EQ(figura("Amica").first, Chiave(modIcone::IconeStato(figura("Amica").second, modIcone::Amico)));
    EXPECT_EQ(figura("Nemico").first, Chiave(modIcone::IconeStato(figura("Nemico").second, modIcone::Nemico)));
    EXPECT_EQ(figura("Entrambi").first, Chiave(modIcone::IconeStato(figura("Entrambi").second, modIcone::Nemico)));
    // Somebody in neither set has no picture at all, not the blank one used in the badge columns.
    EXPECT_EQ(figura("Nessuno").first, 0);
    EXPECT_EQ(g.CellPictureAlignment(RigaDi(g, "Amica"), G::ColNick), AllineamentoGriglia::DestraCentro);
}

TEST_F(UtentiInGriglia, UnTitoloOUnLivelloOltreLeFigureLasciaLaRigaSenzaDistintivoEDecoraLeAltre)
{
    // The values are abandon level and title: 6 and 25 are both beyond the pictures, while 2 and 3
    // are ordinary.
    Elenca({{"Alta", 2, 2, 0, 0, 6, 25}, {"Bassa", 2, 2, 0, 0, 2, 3}, {"Cinque", 2, 2, 0, 0, 5, 0}});
    const ModelloGriglia& g = grdUtenti.Modello();
    ASSERT_EQ(Nick(), (QStringList{"Alta", "Bassa", "Cinque"}));
    // Row 1 uses the odd set. Both badges fall back to the blank picture, and the presence is
    // still drawn.
    EXPECT_EQ(Chiave(g.CellPicture(1, G::ColTitolo)), Chiave(modIcone::IconeVuote(1)));
    EXPECT_EQ(Chiave(g.CellPicture(1, G::ColAbbandoni)), Chiave(modIcone::IconeVuote(1)));
    EXPECT_EQ(Chiave(g.CellPicture(1, G::ColPresenza)), Chiave(modIcone::IconeStato(1, modIcone::Libero)));
    // Bassa, after the row with no badges, must be decorated in full: title 3 takes picture 3 and
    // level 2 takes picture 1.
    EXPECT_EQ(Chiave(g.CellPicture(2, G::ColTitolo)), Chiave(modIcone::IconeTitoli(0, 3)));
    EXPECT_EQ(Chiave(g.CellPicture(2, G::ColAbbandoni)), Chiave(modIcone::IconeAbbandoni(0, 1)));
    // Level 5 takes the fifth holder, which holds no picture.
    EXPECT_TRUE(g.CellPicture(3, G::ColAbbandoni).isNull());
    // The colouring has to go on past the users to the blank rows; row 29 is odd.
    EXPECT_EQ(g.CellBackColor(29, G::ColNick), Colori::DaRGB(modIcone::ColoriElenco[1]));
}

TEST_F(UtentiInGriglia, IlNickSceltoRestaSceltoDaUnElencoAllAltro)
{
    std::vector<Utente> lista = TrecentoUtenti();
    Elenca(lista);
    const ModelloGriglia& g = grdUtenti.Modello();
    utenti.SelezionaUtente(QStringLiteral("utente150"), false);
    ASSERT_EQ(g.TextMatrix(g.Row(), G::ColNick), QStringLiteral("utente150"));
    // Selecting a user sends a request that carries the nick.
    EXPECT_EQ(Inviati().last(), QStringLiteral("3:46(utente150)"));

    // The next list lacks twenty users and comes in another order: the same nick is selected,
    // wherever it now is, in the middle of the view.
    std::reverse(lista.begin(), lista.end());
    lista.erase(lista.begin(), lista.begin() + 20);
    Elenca(lista);
    // Elenca ends by selecting an empty nick, which means the one kept from before, so the row has
    // to be found afresh.
    const int32_t r = g.Row();
    EXPECT_EQ(g.TextMatrix(r, G::ColNick), QStringLiteral("utente150"));
    EXPECT_EQ(utenti.UtenteSelezionato, QStringLiteral("utente150"));
    // The model's current row, its selection end and the grid's own record of the row must all
    // agree.
    EXPECT_EQ(utenti.RigaUtenteSelezionato, r);
    EXPECT_EQ(g.RowSel(), r);
    EXPECT_EQ(g.TopRow(), r - 5) << "ten rows in view";
    EXPECT_EQ(mostrati.last(), QStringLiteral("utente150"));

    // Once that user has gone, the first row.
    lista.erase(std::remove_if(lista.begin(), lista.end(), [](const Utente& u) { return u.nick == "utente150"; }),
                lista.end());
    Elenca(lista);
    EXPECT_EQ(g.Row(), 1);
    // The view has to scroll back as well, since it stood in the middle of the list.
    EXPECT_EQ(g.TopRow(), 1);
    EXPECT_EQ(utenti.UtenteSelezionato, g.TextMatrix(1, G::ColNick));

    // A room change forgets the user.
    utenti.SelezionaUtente(QStringLiteral("utente151"), false);
    // The flag works once: the next list ignores the kept nick and clears it.
    utenti.flgCambioStanza = true;
    Elenca(lista);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_FALSE(utenti.flgCambioStanza);
}

TEST_F(UtentiInGriglia, LaRicercaPerInizioSceglieIlPrimoNickOLaPrimaRiga)
{
    Elenca({{"Marco"}, {"mariella"}, {"Mario"}});
    // The second argument asks for a match on the beginning of the nick, whatever the case. Both
    // mariella and Mario fit, and the first in grid order is taken.
    utenti.SelezionaUtente(QStringLiteral("MARI"), true);
    EXPECT_EQ(utenti.UtenteSelezionato, QStringLiteral("mariella"));
    utenti.SelezionaUtente(QStringLiteral("Zeno"), true);
    EXPECT_EQ(grdUtenti.Modello().Row(), 1);
    EXPECT_EQ(utenti.UtenteSelezionato, QStringLiteral("Marco"));
}

TEST_F(UtentiInGriglia, LaTestataOrdinaIlBloccoDiGiocatoriNeiDueVersiSuiNumeriNascosti)
{
    // The last value is the title. The guest has 15, the highest of all, and must still stay at
    // the bottom when titles are sorted.
    Elenca({{"Staff", 5},
            {"Orga", 3},
            {"Pdue", 2, 2, 0, 0, 0, 2},
            {"Pdieci", 2, 2, 0, 0, 0, 10},
            {"Ptre", 2, 2, 0, 0, 0, 3},
            {"Turista", 1, 2, 0, 0, 0, 0},
            {"Ospite", 0, 2, 0, 0, 0, 15}});
    ASSERT_EQ(Nick(), (QStringList{"Staff", "Orga", "Pdieci", "Pdue", "Ptre", "Turista", "Ospite"}));
    // Ptre changes row with the first sort, so the selection must follow the nick and not the row
    // number.
    utenti.SelezionaUtente(QStringLiteral("Ptre"), false);

    // Only rows 3 to 6, the players and the tourist, take part. By value the titles come as 10, 3,
    // 2, 0; as text "10" would fall behind "3" and "2".
    Clicca(grdUtenti, 0, G::ColTitolo);
    EXPECT_EQ(Nick(), (QStringList{"Staff", "Orga", "Pdieci", "Ptre", "Pdue", "Turista", "Ospite"}))
        << "the first click sorts descending, by value";
    EXPECT_EQ(grdUtenti.Modello().TextMatrix(grdUtenti.Modello().Row(), G::ColNick), QStringLiteral("Ptre"));
    Clicca(grdUtenti, 0, G::ColTitolo);
    // Ascending, the tourist with title 0 heads the block but does not pass the organiser above
    // it.
    EXPECT_EQ(Nick(), (QStringList{"Staff", "Orga", "Turista", "Pdue", "Ptre", "Pdieci", "Ospite"}));
    EXPECT_EQ(utenti.UtenteSelezionato, QStringLiteral("Ptre"));
    // The pictures follow their rows.
    const ModelloGriglia& g = grdUtenti.Modello();
    // Pdieci has gone from row 3 to row 6, so its picture must also change from the odd set to the
    // even one.
    EXPECT_EQ(Chiave(g.CellPicture(6, G::ColTitolo)), Chiave(modIcone::IconeTitoli(0, 10)));
    EXPECT_TRUE(g.Redraw());

    // Staff and guests alone: nothing to sort.
    Elenca({{"Bstaff", 5}, {"Aorga", 3}, {"Zospite", 0}, {"Aospite", 0}});
    const QStringList prima = Nick();
    Clicca(grdUtenti, 0, G::ColNick);
    EXPECT_EQ(Nick(), prima);
}

TEST_F(UtentiInGriglia, LaPropriaRigaAggiornaLeStatisticheSenzaRiguardoAlleMaiuscole)
{
    // The fixture's own nick is Ludovica. Games, wins, abandons and title go to places 1 to 4, and
    // the other user's 50 must not land there.
    Elenca({{"Altri", 2, 2, 50, 40, 3, 9}, {"LUDOVICA", 2, 2, 120, 80, 2, 11}});
    EXPECT_EQ(Generale::StatisticheUtente[1], 120);
    EXPECT_EQ(Generale::StatisticheUtente[2], 80);
    EXPECT_EQ(Generale::StatisticheUtente[3], 2);
    EXPECT_EQ(Generale::StatisticheUtente[4], 11);
}

TEST_F(UtentiInGriglia, IPresentiDiUnTavoloNonAzzeranoLeProprieStatisticheEReggonoOgniStato)
{
    // Ludovica is among the people of the table, so a list that wrote its missing figures would
    // overwrite these values.
    Generale::StatisticheUtente[1] = 9;
    Generale::StatisticheUtente[2] = 8;
    Generale::StatisticheUtente[3] = 7;
    Generale::StatisticheUtente[4] = 6;
    const QString nomi[] = {QStringLiteral("ludovica"), QStringLiteral("Bruno"), QStringLiteral("Carla")};
    // 0x81 and 0xFF must give presence code 1 and 0x00 code 2. In 0xFF bits 2 and 3 are set, which
    // gives sex code 3.
    const uint8_t stati[] = {0x81, 0x00, 0xFF};
    elenchi.ElencaUtentiChat(3, nomi, stati);

    EXPECT_EQ(Generale::StatisticheUtente[1], 9);
    EXPECT_EQ(Generale::StatisticheUtente[4], 6);
    // Sorting would have put Bruno first.
    EXPECT_EQ(Nick(), (QStringList{"ludovica", "Bruno", "Carla"})) << "in the table's order";
    const ModelloGriglia& g = grdUtenti.Modello();
    struct Atteso
    {
        int32_t riga;
        const char* presenza;
        const char* sesso;
    };
    for (const Atteso& a : {Atteso{1, "1", "0"}, Atteso{2, "2", "0"}, Atteso{3, "1", "3"}}) {
        EXPECT_EQ(g.TextMatrix(a.riga, G::CodicePresenza), QLatin1String(a.presenza)) << a.riga;
        EXPECT_EQ(g.TextMatrix(a.riga, G::CodiceSesso), QLatin1String(a.sesso)) << a.riga;
        // The list carries no kind either, so everybody is written as a player.
        EXPECT_EQ(g.TextMatrix(a.riga, G::TipoUtente), QStringLiteral("2"));
        EXPECT_TRUE(g.CellPicture(a.riga, G::ColPresenza).isNull()) << "no decoration until a header click";
    }
    EXPECT_TRUE(g.Redraw());

    // With a count of zero there are no nicks or states to read; the grid falls back to its
    // smallest size.
    elenchi.ElencaUtentiChat(0, {}, {});
    EXPECT_EQ(utenti.RigaUtenti, 1);
    EXPECT_EQ(g.Rows(), G::RigheMinime);
}

TEST_F(UtentiInGriglia, UnElencoVuotoLasciaTrentaRigheColorateEIlNickDaRitrovare)
{
    Elenca({{"Primo"}, {"Secondo"}});
    utenti.SelezionaUtente(QStringLiteral("Secondo"), false);
    // Taken after the first list, so that only the clearing done by the empty one is counted.
    const int svuotati = vistaUtenti.svuotati;
    Elenca({});
    const ModelloGriglia& g = grdUtenti.Modello();
    EXPECT_EQ(g.Rows(), G::RigheMinime);
    EXPECT_EQ(utenti.RigaUtenti, 1);
    // The nick is kept for the next list to find again, while the nick shown is emptied.
    EXPECT_EQ(utenti.UtenteSelezionato, QStringLiteral("Secondo"));
    EXPECT_EQ(mostrati.last(), QString());
    EXPECT_EQ(vistaUtenti.svuotati, svuotati + 1);
    EXPECT_EQ(g.CellBackColor(2, 1), Colori::DaRGB(modIcone::ColoriElenco[0]));
    // Clearing must leave the header text in place.
    EXPECT_EQ(g.TextMatrix(0, G::ColNick), QStringLiteral("Nickname"));
}

TEST_F(UtentiInGriglia, INickRestanoTestoSemplice)
{
    const QString nick = QStringLiteral("<b>Ugo</b>&amp;");
    Elenca({{nick}});
    EXPECT_EQ(grdUtenti.Modello().TextMatrix(1, G::ColNick), nick);
    // The model's data, which a view reads to paint, must return the same characters as
    // TextMatrix, with the tags and the entity untouched.
    EXPECT_EQ(grdUtenti.Modello().data(grdUtenti.Modello().index(1, G::ColNick)).toString(), nick);
}

} // namespace
