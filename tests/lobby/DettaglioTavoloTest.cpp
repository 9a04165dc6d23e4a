// The table detail as the server's messages fill it, through the dispatcher: the players by seat
// with their title badges and the team figures for four and two players, the options text, a new
// detail replacing the last one whole, no stale or out-of-range badge, the tournament room's grid;
// the information panel and the go-to button; a click on a player; a user's tables listed.
#include "lobby/lists/DettaglioTavolo.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "lobby/lists/modIcone_Elenchi.h"
#include "platform/Errore.h"
#include "protocol/Generale_Ricezione.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/lobby/GriglieListe.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Superficie.h"

#include <QPlainTextEdit>

namespace {

// Appends a 16-bit figure low byte first, negatives in two's complement: 1520 (0x05F0) goes out as
// F0 05 and -40 as D8 FF. The value is made unsigned before the shift, so the sign plays no part
// in the high byte.
void Int(QByteArray& b, int16_t v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>(static_cast<uint16_t>(v) >> 8 & 0xFF));
}

// The 32-bit counterpart of Int, also low byte first: 300 (0x12C) becomes 2C 01 00 00.
void Long(QByteArray& b, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>(static_cast<uint32_t>(v) >> (8 * i) & 0xFF));
}

// One seat of a team. An empty nick is what marks the seat as free; title 0 does not, since a
// seated player with title 0 still gets a badge.
struct Giocatore
{
    QByteArray nick;
    uint8_t titolo = 0;
};

// The order of the two players fixes their seats. With four seats the first team is S then N and
// the second team W then E, and each team's figure appears once, beside its N or E player.
struct Squadra
{
    Giocatore primo, secondo;
    int16_t punti = 0;
};

// The content of one type 23 message, with defaults for an ordinary ranked table, so a test
// changes just the fields it is about. Info writes the fields in the order the message wants,
// which is not quite the order of the tests' concerns.
struct Dettaglio
{
    Squadra prima, seconda;
    uint8_t secondi = 30;
    uint8_t giocatori = 4;
    int16_t chiusura = 2005;
    uint8_t relax = 0;
    int32_t premio = 300;
};

// Type 23 after the header, from the message table: a byte the client skips, per team nick, title,
// nick, title and its Integer figure, then Byte seconds, Byte players, Integer closing, Byte
// relaxed and Long prize figure.
QByteArray Info(const Dettaglio& d, int32_t tavolo = 12)
{
    // The leading byte has to be there although its value is not used: without it every following
    // field would be read one byte early.
    QByteArray b(1, '\x09');
    for (const Squadra* s : {&d.prima, &d.seconda}) {
        b += Campo(s->primo.nick);
        b.append(static_cast<char>(s->primo.titolo));
        b += Campo(s->secondo.nick);
        b.append(static_cast<char>(s->secondo.titolo));
        Int(b, s->punti);
    }
    b.append(static_cast<char>(d.secondi));
    b.append(static_cast<char>(d.giocatori));
    Int(b, d.chiusura);
    b.append(static_cast<char>(d.relax));
    Long(b, d.premio);
    return Server(23, b, tavolo);
}

struct TavoloUtente
{
    int32_t numero;
    uint8_t privato = 0;
};

// Type 80 after the header: Byte count, per table Byte game, Long number, Byte private, then the
// avatar's name.
QByteArray TavoliUtente(const std::vector<TavoloUtente>& tavoli, const QByteArray& avatar = "ada.jpg")
{
    QByteArray b;
    // The count travels in a single byte, so a list given here must stay within 255 tables.
    b.append(static_cast<char>(tavoli.size()));
    for (const TavoloUtente& t : tavoli) {
        b.append('\x02');
        Long(b, t.numero);
        b.append(static_cast<char>(t.privato));
    }
    b += Campo(avatar);
    return Server(80, b);
}

// The detail the tests start from: Ada and Bea against Cleo and Dino.
Dettaglio Quattro()
{
    Dettaglio d;
    d.prima = {{"Ada", 3}, {"Bea", 7}, 1520};
    d.seconda = {{"Cleo", 20}, {"Dino", 0}, -40};
    return d;
}

// Compares two pictures by their pixels. Two null pictures do not count as equal, otherwise a
// missing badge checked against an icon that failed to load would pass.
bool Stessa(const QPixmap& a, const QPixmap& b)
{
    return !a.isNull() && !b.isNull() && a.toImage() == b.toImage();
}

// The window's side of the detail: whose tables a listing shows is the users grid's selected user,
// and the avatars asked for are written down.
class VistaDettaglioFinta : public VistaDettaglio
{
public:
    explicit VistaDettaglioFinta(const GrigliaUtenti& utenti) : utenti_(utenti) {}

    // Read from the grid at each call, not stored, so a test can change the selected user at any
    // moment and the next listing uses the new name.
    QString UtenteSelezionato() override { return utenti_.UtenteSelezionato; }
    void ScaricaAvatar(const QString& nomeAvatar) override { avatar << nomeAvatar; }

    QStringList avatar;

private:
    const GrigliaUtenti& utenti_;
};

// The window's side of the tables grid as the window has it: the selection goes to the detail.
class TavoliAlDettaglio : public VistaTavoli
{
public:
    explicit TavoliAlDettaglio(DettaglioTavolo& dettaglio) : dettaglio_(dettaglio) {}

    void PulisciInfoTavolo() override { dettaglio_.PulisciInfoTavolo(); }
    void MostraInfoTavolo(const QString& testo, const QString& chi) override
    {
        dettaglio_.MostraInfoTavolo(testo, chi);
    }
    void IntestaInfo() override { dettaglio_.IntestaInfo(); }

private:
    DettaglioTavolo& dettaglio_;
};

// Joins the detail to the users and tables grids of the common set-up and feeds it raw server
// messages. A message goes through Leggi to the dispatcher, which reaches the detail through the
// registered conDettaglio; the tests then read the grids, the options text and the panel's
// accessible names, and take the requests sent in reply from Inviati.
class DettaglioDalServer : public GriglieListe
{
protected:
    void SetUp() override
    {
        GriglieListe::SetUp();
        // The texts the tests expect are put together from these words, so changing one here
        // changes the expected strings too.
        DefScritte::frmListaUtenti::NomeGiocatore = QStringLiteral("Giocatore");
        DefScritte::Generico::Punti = QStringLiteral("Punti");
        DefScritte::Generico::DurataTurno = QStringLiteral("Turno di");
        DefScritte::Generico::Secondi = QStringLiteral("secondi");
        DefScritte::Generico::Minuto = QStringLiteral("minuto");
        DefScritte::Generico::Minuti = QStringLiteral("minuti");
        DefScritte::frmBurraco::ChiusuraBurraco = QStringLiteral("Chiusura a");
        DefScritte::Generico::Smazzate = QStringLiteral("smazzate");
        DefScritte::Generico::NonClass = QStringLiteral("Non classificato");
        DefScritte::Generico::DaClass = QStringLiteral("Classificato");
        DefScritte::Generico::PuntiPremio = QStringLiteral("Punti premio");
        DefScritte::frmListaUtenti::InfoTavN = QStringLiteral("Info tavolo N°");
        // Both grids get the same shape: a header row and four seat rows, with a column for the
        // player and one for the points. Two columns of 150 and five rows of 20 make 300 by 100,
        // and the widget is two pixels larger each way.
        for (Griglia* g : {&grdInfo, &grdInfoTavoloTorneo}) {
            ModelloGriglia& m = g->Modello();
            m.SetCols(2);
            m.SetRows(5);
            m.SetFixedRows(1);
            m.SetFixedCols(0);
            m.SetLeftCol(0);
            m.SetTopRow(1);
            m.SetColWidth(-1, 150);
            m.SetRowHeight(-1, 20);
            g->resize(302, 102);
        }
        grdTavoliUtente.Modello().SetRows(5);
        grdTavoliUtente.Modello().SetCols(2);
        finestra.resize(600, 400);
        finestra.SetBackColor(0x5DB079);
        picInfoTavolo.setGeometry(20, 20, 291, 30);
        // The position is checked again after the button's text changes, so it must agree with the
        // point expected in the information panel's test.
        cmdVaiTavolo.setGeometry(275, 300, 225, 30);
        dettaglio.Collega(vistaDettaglio);
        // The common set-up gave the tables grid a view that only writes down; here the grid's
        // selection reaches the detail, as in the window.
        tavoli.Collega(versoDettaglio);
        ElenchiLobby::Registra(&conDettaglio);
    }

    // Hands one message to the dispatcher and turns an ErroreVB into false, so a test can say that
    // a message must not stop halfway. Other exceptions pass through. The reading is done when
    // this returns, so results can be checked at once.
    static bool Leggi(const QByteArray& messaggio)
    {
        try {
            Generale::LeggiPac(messaggio);
            return true;
        } catch (const ErroreVB&) {
            return false;
        }
    }

    // Takes the header and the four seat rows, so one comparison also shows that the rows expected
    // to be empty are empty.
    QStringList Colonna(const Griglia& g, int32_t colonna) const
    {
        QStringList testi;
        for (int32_t r = 0; r < 5; ++r)
            testi << g.Modello().TextMatrix(r, colonna);
        return testi;
    }

    // The badge sits in the player's column. The grid defaults to a null pointer standing for
    // grdInfo, because a default argument cannot name a member of the object.
    QPixmap Badge(int32_t riga, const Griglia* g = nullptr) const
    {
        return (g ? *g : grdInfo).Modello().CellPicture(riga, 0);
    }

    // The order of these members matters. The window comes first because it is the parent of the
    // widgets below: they are destroyed before it, so it never tries to delete children that are
    // members. The detail follows the widgets it refers to, and the adapters follow the detail.
    Superficie finestra;
    Griglia grdInfo{&finestra};
    Griglia grdInfoTavoloTorneo{&finestra};
    QPlainTextEdit txtParam{&finestra};
    Superficie picInfoTavolo{&finestra};
    Superficie cmdVaiTavolo{&finestra};
    DettaglioTavolo dettaglio{
        {finestra, grdInfo, grdInfoTavoloTorneo, txtParam, picInfoTavolo, cmdVaiTavolo, grdTavoliUtente},
        tavoli,
        utenti};
    ElenchiConDettaglio conDettaglio{utenti, tavoli, dettaglio};
    TavoliAlDettaglio versoDettaglio{dettaglio};
    VistaDettaglioFinta vistaDettaglio{utenti};
    QStringList& avatar = vistaDettaglio.avatar;
};

// The bytes are written by hand instead of through Info, so the layout is checked independently of
// the helper. F005 is 1520, D8FF is -40, 14 is title 20, 1E is 30 seconds, D507 is 2005 and
// 2C010000 is 300.
TEST_F(DettaglioDalServer, QuattroGiocatoriSiedonoSudNordOvestEstConIBadgeELeCifreDelleSquadre)
{
    // Ada (title 3) and Bea (7) with 1520 against Cleo (20) and Dino (0) with -40; 30 seconds,
    // four players, closing at 2005, rated, prize figure 300.
    ASSERT_TRUE(Leggi(Server(
        23, Esa("09 41646100 03 42656100 07 F005 436C656F00 14 44696E6F00 00 D8FF 1E 04 D507 00 2C010000"), 12)));

    EXPECT_EQ(Colonna(grdInfo, 0), (QStringList{"Giocatore", "N: Bea", "S: Ada", "E: Dino", "W: Cleo"}));
    EXPECT_EQ(Colonna(grdInfo, 1), (QStringList{"Punti", "1520", "", "-40", ""}));
    // Each badge is the 20-pixel picture of that player's own title, at the cell's right.
    const std::pair<int32_t, int> titoli[] = {{1, 7}, {2, 3}, {3, 0}, {4, 20}};
    // Dino's title 0 is among these on purpose: zero is a real title with its own picture.
    for (auto [riga, titolo] : titoli) {
        SCOPED_TRACE(riga);
        EXPECT_TRUE(Stessa(Badge(riga), modIcone::IconeTitoli(2, titolo)));
        EXPECT_EQ(grdInfo.Modello().CellPictureAlignment(riga, 0), AllineamentoGriglia::DestraCentro);
    }
    EXPECT_EQ(txtParam.toPlainText(), " Turno di 30 secondi. Chiusura a 2005\n Classificato  Punti premio 300");
    const ModelloGriglia& g = grdInfo.Modello();
    // Filling the grid leaves the selection on the first seat row, across both columns.
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(g.ColSel(), 1);
    EXPECT_TRUE(grdInfoTavoloTorneo.Modello().TextMatrix(1, 0).isEmpty());
}

// With two players the teams sit in rows 1 and 3, the second team at N and the first at S, and
// rows 2 and 4 stay blank. The empty seats carry title 0, which must not bring out the badge that
// title has for a seated player.
TEST_F(DettaglioDalServer, DueGiocatoriSiedonoNordESudERigheVuoteSenzaBadge)
{
    // Ada (title 3) with 1520 against Cleo (20) with -40, the second seats empty; two players.
    ASSERT_TRUE(
        Leggi(Server(23, Esa("09 41646100 03 00 00 F005 436C656F00 14 00 00 D8FF 1E 02 D507 00 2C010000"), 12)));

    EXPECT_EQ(Colonna(grdInfo, 0), (QStringList{"Giocatore", "N: Cleo", "", "S: Ada", ""}));
    EXPECT_EQ(Colonna(grdInfo, 1), (QStringList{"Punti", "-40", "", "1520", ""}));
    EXPECT_TRUE(Stessa(Badge(1), modIcone::IconeTitoli(2, 20)));
    EXPECT_TRUE(Stessa(Badge(3), modIcone::IconeTitoli(2, 3)));
    EXPECT_TRUE(Badge(2).isNull());
    EXPECT_TRUE(Badge(4).isNull());
}

// Three players still use the four-seat layout. The free seat keeps its letter, unlike the unused
// rows of a two-player table.
TEST_F(DettaglioDalServer, UnPostoVuotoAQuattroLasciaLaSolaSiglaSenzaBadge)
{
    Dettaglio d = Quattro();
    d.giocatori = 3;
    d.seconda.primo = {};
    ASSERT_TRUE(Leggi(Info(d)));
    EXPECT_EQ(Colonna(grdInfo, 0), (QStringList{"Giocatore", "N: Bea", "S: Ada", "E: Dino", "W: "}));
    EXPECT_TRUE(Badge(4).isNull());
}

TEST_F(DettaglioDalServer, LeOpzioniDiconoTempoChiusuraClassificaEPremio)
{
    struct Caso
    {
        uint8_t secondi;
        int16_t chiusura;
        uint8_t relax;
        int32_t premio;
        const char* testo;
    };
    // Sixty seconds and one hand take the singular, and 45 seconds gives no time text at all. A
    // closing of 1000 is still a number of hands while 1005 is a score to reach. Any relaxed value
    // other than 0 tried here, 1 or 2, reads as unranked, and the prize figure shows for 50 but
    // not for 0, nor for -5 at an unranked table.
    const Caso casi[] = {
        {60, 1, 1, 0, " Turno di 1 minuto. 1 smazzata\n Non classificato"},
        {120, 3, 0, 0, " Turno di 2 minuti. 3 smazzate\n Classificato"},
        {45, 1005, 0, 50, " Chiusura a 1005\n Classificato  Punti premio 50"},
        {30, 1000, 2, -5, " Turno di 30 secondi. 1000 smazzate\n Non classificato"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        Dettaglio d = Quattro();
        d.secondi = c.secondi;
        d.chiusura = c.chiusura;
        d.relax = c.relax;
        d.premio = c.premio;
        ASSERT_TRUE(Leggi(Info(d)));
        EXPECT_EQ(txtParam.toPlainText(), QString::fromUtf8(c.testo));
    }
}

TEST_F(DettaglioDalServer, UnNuovoDettaglioSostituisceTuttoIlPrecedente)
{
    // Four seats are filled first so that rows 2 and 4 hold names and badges which the two-player
    // detail has to remove.
    ASSERT_TRUE(Leggi(Info(Quattro())));
    Dettaglio d = Quattro();
    d.giocatori = 2;
    d.secondi = 45; // no time line: nothing of the last table's text may stay
    d.prima = {{"Eva", 5}, {}, 10};
    d.seconda = {{"Franco", 6}, {}, 20};
    ASSERT_TRUE(Leggi(Info(d, 13)));

    EXPECT_EQ(Colonna(grdInfo, 0), (QStringList{"Giocatore", "N: Franco", "", "S: Eva", ""}));
    EXPECT_EQ(Colonna(grdInfo, 1), (QStringList{"Punti", "20", "", "10", ""}));
    EXPECT_TRUE(Badge(2).isNull());
    EXPECT_TRUE(Badge(4).isNull());
    EXPECT_EQ(txtParam.toPlainText(), " Chiusura a 2005\n Classificato  Punti premio 300");
}

TEST_F(DettaglioDalServer, UnTitoloFuoriElencoOSenzaFiguraNonLasciaIlBadgeDelPostoENonFermaIlDettaglio)
{
    struct Caso
    {
        const char* nome;
        uint8_t titolo;
        bool senzaFigure;
    };
    const Caso casi[] = {
        {"title 21", 21, false},
        {"title 255", 255, false},
        {"title without its picture", 4, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Every case starts from a complete detail, and the check on row 1 makes sure Bea's badge
        // is there. Without it, a null badge at the end would not show that an old one had been
        // removed.
        ASSERT_TRUE(Leggi(Info(Quattro())));
        ASSERT_FALSE(Badge(1).isNull());
        Dettaglio d = Quattro();
        // The odd title goes to the N seat, row 1, and a good one to the E seat, row 3, so the
        // second shows whether the filling went on past the first.
        d.prima.secondo = {"Gino", c.titolo};
        d.seconda.secondo = {"Ugo", 9};
        if (c.senzaFigure)
            modIcone::RilasciaIcone();
        // The result is kept and the icons are loaded again before anything is asserted, because a
        // failed ASSERT leaves the test at once and would leave the icons released for the tests
        // that follow.
        const bool letto = Leggi(Info(d));
        if (c.senzaFigure)
            modIcone::CaricaIcone();
        ASSERT_TRUE(letto);
        EXPECT_EQ(Colonna(grdInfo, 0), (QStringList{"Giocatore", "N: Gino", "S: Ada", "E: Ugo", "W: Cleo"}));
        EXPECT_TRUE(Badge(1).isNull());
        // With the icons released no seat could get a badge, so Ugo's is checked only in the cases
        // where they were loaded.
        if (!c.senzaFigure) {
            EXPECT_TRUE(Stessa(Badge(3), modIcone::IconeTitoli(2, 9)));
        }
        EXPECT_FALSE(txtParam.toPlainText().isEmpty());
    }
}

TEST_F(DettaglioDalServer, INickSonoTestoSemplice)
{
    Dettaglio d = Quattro();
    // Markup in a nick must come out letter by letter, both in the grid and in the panel's title.
    d.prima.primo.nick = "<b>Ada</b>";
    ASSERT_TRUE(Leggi(Info(d)));
    EXPECT_EQ(grdInfo.Modello().TextMatrix(2, 0), "S: <b>Ada</b>");
    dettaglio.MostraInfoTavolo(QStringLiteral("12"), QStringLiteral("<i>x</i>"));
    EXPECT_EQ(picInfoTavolo.accessibleName(), QString::fromUtf8("<i>x</i> è al tavolo N° 12"));
}

TEST_F(DettaglioDalServer, NellaSalaTorneiRiempieLaGrigliaDelTorneoConBadgePiccoliELasciaLeOpzioni)
{
    // The room is set before the clearing and the message, since it decides which grid is filled.
    // The text put in the options box has to survive both steps.
    Generale::StanzaCorrente = DettaglioTavolo::StanzaTornei;
    txtParam.setPlainText(QStringLiteral("torneo"));
    dettaglio.PulisciInfoTavolo();
    ASSERT_TRUE(Leggi(Info(Quattro())));

    EXPECT_EQ(Colonna(grdInfoTavoloTorneo, 0), (QStringList{"Giocatore", "N: Bea", "S: Ada", "E: Dino", "W: Cleo"}));
    // The tournament grid takes its badges from picture set 3, where the main grid uses set 2.
    EXPECT_TRUE(Stessa(Badge(2, &grdInfoTavoloTorneo), modIcone::IconeTitoli(3, 3)));
    EXPECT_EQ(txtParam.toPlainText(), "torneo");
    EXPECT_TRUE(grdInfo.Modello().TextMatrix(1, 0).isEmpty());
}

TEST_F(DettaglioDalServer, LaSelezioneDiUnTavoloPulisceIlDettaglioPrimaDiChiedereIlNuovo)
{
    ASSERT_TRUE(Leggi(Info(Quattro())));
    ElencaTavoli({{41, 1, 2}, {42, 3, 4}});
    // The selected table is read from the grid, not assumed to be 41, so the test does not depend
    // on how the list is ordered.
    const QString primo = QString::number(tavoli.TavoloCorrente());
    // The list's own selection asked the first table's detail, after clearing the panel.
    EXPECT_EQ(Inviati().last(), "3:14(" + primo + ")");
    // No answer to the request has been fed in yet, so the seats stay blank; whatever remained
    // here would belong to the previous table.
    EXPECT_EQ(Colonna(grdInfo, 0), (QStringList{"Giocatore", "", "", "", ""}));
    EXPECT_EQ(Colonna(grdInfo, 1), (QStringList{"Punti", "", "", "", ""}));
    for (int32_t r = 1; r < 5; ++r)
        EXPECT_TRUE(Badge(r).isNull());
    EXPECT_TRUE(txtParam.toPlainText().isEmpty());
    EXPECT_EQ(picInfoTavolo.accessibleName(), QString::fromUtf8("Info tavolo N° ") + primo);
    EXPECT_EQ(cmdVaiTavolo.accessibleName(), QString::fromUtf8("Vai al tavolo N° ") + primo);
}

TEST_F(DettaglioDalServer, IlPannelloInformazioniDiceIlTavoloEDiChiE)
{
    struct Caso
    {
        int16_t stanza;
        const char* testo;
        const char* chi;
        const char* titolo;
        const char* pulsante;
    };
    // The cases depend on their order: the third expects the button text that the second left
    // behind, because room 1 changes the title alone.
    const Caso casi[] = {
        {3, "12", "", "Info tavolo N° 12", "Vai al tavolo N° 12"},
        {4, "7", "Bea", "Bea è al tavolo N° 7", "Vai al tavolo di Bea"},
        {1, "7", "Bea", "Informazioni", "Vai al tavolo di Bea"}, // the Hall leaves the button as it was
        {3, "", "", "Info tavolo N° ", "Vai al tavolo N° "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.titolo);
        Generale::StanzaCorrente = c.stanza;
        // A blank surface of the same geometry receives the same patch of background, so any
        // difference from the panel's image is the painted title.
        Superficie vuoto(&finestra);
        vuoto.setGeometry(picInfoTavolo.geometry());
        FunzioniGDIp::CopiaSfondo(&vuoto, finestra.Immagine());
        dettaglio.MostraInfoTavolo(QString::fromUtf8(c.testo), QString::fromUtf8(c.chi));
        EXPECT_EQ(picInfoTavolo.accessibleName(), QString::fromUtf8(c.titolo));
        EXPECT_EQ(cmdVaiTavolo.accessibleName(), QString::fromUtf8(c.pulsante));
        // The title is painted over the window's background.
        EXPECT_NE(picInfoTavolo.Immagine(), vuoto.Immagine());
        EXPECT_EQ(cmdVaiTavolo.pos(), QPoint(275, 300));
    }
}

TEST_F(DettaglioDalServer, UnClicSuUnGiocatoreLoSelezionaTraGliUtenti)
{
    Elenca({{"Ada"}, {"Bea"}, {"Cleo"}, {"Zeno"}});
    Dettaglio d = Quattro();
    d.seconda.primo = {};
    ASSERT_TRUE(Leggi(Info(d)));
    // The seat prefix is not part of the name: a click on "N: Bea" selects Bea. The row alone
    // counts, as the later click in the points column of row 2 shows, while a free seat and the
    // header leave the selection as it was.
    Clicca(grdInfo, 1, 0);
    EXPECT_EQ(utenti.UtenteSelezionato, "Bea");
    Clicca(grdInfo, 4, 0); // "W: " alone
    EXPECT_EQ(utenti.UtenteSelezionato, "Bea");
    Clicca(grdInfo, 0, 0);
    EXPECT_EQ(utenti.UtenteSelezionato, "Bea");
    Clicca(grdInfo, 2, 1);
    EXPECT_EQ(utenti.UtenteSelezionato, "Ada");
}

TEST_F(DettaglioDalServer, ITavoliDiUnUtenteMostranoLUltimoEChiedonoIlDettaglioDiOgnuno)
{
    ElencaTavoli({{41, 1, 2}, {42, 3, 4}});
    utenti.UtenteSelezionato = QStringLiteral("Bea");
    // Inviati hands over the requests sent so far and empties the list. Called on its own like
    // this, it drops those caused by the set-up, so the next comparison sees only what the listing
    // sends.
    Inviati();
    ASSERT_TRUE(Leggi(Info(Quattro())));

    // Another user's private table is skipped.
    ASSERT_TRUE(Leggi(TavoliUtente({{51}, {52, 1}, {53, 0}})));
    EXPECT_EQ(Inviati(), (QStringList{"3:14(51)", "3:14(53)"}));
    // Each table that may be shown is selected in turn, so the last one, 53, stays selected. Its
    // detail has been asked but not answered, which is why the seats below are blank.
    EXPECT_EQ(tavoli.TavoloSelezionato, 53);
    EXPECT_EQ(picInfoTavolo.accessibleName(), QString::fromUtf8("Bea è al tavolo N° 53"));
    EXPECT_EQ(cmdVaiTavolo.accessibleName(), "Vai al tavolo di Bea");
    EXPECT_EQ(Colonna(grdInfo, 0), (QStringList{"Giocatore", "", "", "", ""}));
    EXPECT_EQ(avatar, QStringList{"ada.jpg"});

    // Staff sees it.
    Generale::TipoUtente = DettaglioTavolo::Staff;
    ASSERT_TRUE(Leggi(TavoliUtente({{52, 1}})));
    EXPECT_EQ(Inviati(), QStringList{"3:14(52)"});
}

TEST_F(DettaglioDalServer, SenzaTavoliTornaAlTavoloDellaGrigliaOPulisceIlPannello)
{
    ElencaTavoli({{41, 1, 2}, {42, 3, 4}});
    const int32_t primo = tavoli.TavoloCorrente();
    // Table 61 is not in the grid. Showing it makes the selected table differ from the grid's
    // current one, which the next step needs.
    ASSERT_TRUE(Leggi(TavoliUtente({{61}})));
    Inviati();

    // The grid's table differs from the one shown: it is shown again and asked.
    ASSERT_TRUE(Leggi(TavoliUtente({{62, 1}})));
    EXPECT_EQ(Inviati(), QStringList{QStringLiteral("3:14(%1)").arg(primo)});
    EXPECT_EQ(tavoli.TavoloSelezionato, primo);
    EXPECT_EQ(grdTavoliUtente.Modello().TextMatrix(0, 0), "Libero");
    // The same table: nothing asked.
    ASSERT_TRUE(Leggi(TavoliUtente({})));
    EXPECT_TRUE(Inviati().isEmpty());

    // No table in the room: the panel is reset.
    ElencaTavoli({});
    ASSERT_TRUE(Leggi(Info(Quattro())));
    // Set by hand so that a table is still marked as selected while the grid is empty; the empty
    // listing must bring it back to 0.
    tavoli.TavoloSelezionato = 61;
    Inviati();
    ASSERT_TRUE(Leggi(TavoliUtente({})));
    EXPECT_TRUE(Inviati().isEmpty());
    EXPECT_EQ(tavoli.TavoloSelezionato, 0);
    EXPECT_EQ(picInfoTavolo.accessibleName(), QString::fromUtf8("Info tavolo N° "));
    EXPECT_EQ(Colonna(grdInfo, 0), (QStringList{"Giocatore", "", "", "", ""}));
}

TEST_F(DettaglioDalServer, DopoIlLoginITavoliPropriSiRiapronoTutti)
{
    // This raises a flag that changes how the next type 80 message is read: each table listed is
    // reopened with request 45, private ones included, instead of being shown, and the avatar is
    // not fetched. The flag drops after that one listing, so later ones are shown as usual.
    dettaglio.RecuperaTavoli();
    EXPECT_EQ(Inviati(), QStringList{"3:46(Ludovica)"});
    EXPECT_TRUE(Generale::flgRecuperoTavoli);
    ASSERT_TRUE(Leggi(TavoliUtente({{71}, {72, 1}})));
    EXPECT_EQ(Inviati(), (QStringList{"3:45(71)", "3:45(72)"}));
    EXPECT_FALSE(Generale::flgRecuperoTavoli);
    EXPECT_TRUE(avatar.isEmpty());

    // A user of type 0 has no tables to recover: nothing is sent and the flag must stay down, or
    // the next ordinary listing would be taken for a recovery.
    Generale::TipoUtente = 0;
    dettaglio.RecuperaTavoli();
    EXPECT_TRUE(Inviati().isEmpty());
    EXPECT_FALSE(Generale::flgRecuperoTavoli);
}

} // namespace
