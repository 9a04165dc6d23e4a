// The lobby window after its load, on a test screen: where its controls stand, what its grids
// are set up with, what its background shows, what is hidden, and its title, membership button
// and parameters box.
#include "lobby/window/frmListaUtenti.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/ServiziPrincipali.h"
#include "common/modGestione.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/window/PartiLobby.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "platform/Percorsi.h"
#include "ui/FunzioniGDIp.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>

#include <gtest/gtest.h>
#include <memory>

namespace {

class Lobby : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Generale::DimFontBase = 10;
        Generale::DimFontChat = 10;
        StatoSessione::Azzera();
        Generale::NickUtente.clear();
        PartiLobby::Registra(nullptr);
    }
    void TearDown() override
    {
        lobby.reset();
        PartiLobby::Registra(nullptr);
        Finestre::ImpostaSchermoDiProva({}, {});
        Generale::TipoUtente = 0;
    }
    frmListaUtenti& Carica(QRect area)
    {
        Finestre::ImpostaSchermoDiProva(area, QSize(area.right() + 1, area.bottom() + 1));
        lobby = std::make_unique<frmListaUtenti>();
        return *lobby;
    }
    QRgb Sfondo(int x, int y) const { return lobby->Immagine().pixel(x, y) & 0xFFFFFF; }

    std::unique_ptr<frmListaUtenti> lobby;
};

QRgb Rgb(uint32_t colore)
{
    return Colori::DaRGB(colore).rgb() & 0xFFFFFF;
}

struct Schermo
{
    const char* nome;
    QRect area;
    QRect finestra;
};

class LobbySulloSchermo : public Lobby, public ::testing::WithParamInterface<Schermo>
{
};

// Every control stands where the layout puts it; the three input boxes 5 px inside their place,
// within their casing.
TEST_P(LobbySulloSchermo, OgniControlloAlSuoPosto)
{
    frmListaUtenti& f = Carica(GetParam().area);
    EXPECT_EQ(f.geometry(), GetParam().finestra);
    const DisposizioneLobby& d = f.Disposizione();
    EXPECT_EQ(f.RapportoX, d.RapportoX);
    EXPECT_EQ(f.RapportoY, d.RapportoY);
    EXPECT_EQ(f.AltezzaTestata, 110);
    const QStringList incassati = {QStringLiteral("txtCercaUtente"), QStringLiteral("txtOut"),
                                   QStringLiteral("txtOutChat")};
    for (const auto& [nome, posto] : d.controlli) {
        auto* w = f.findChild<QWidget*>(nome);
        ASSERT_NE(w, nullptr) << nome.toStdString();
        EXPECT_EQ(w->geometry(), incassati.contains(nome) ? Incassato(posto) : posto) << nome.toStdString();
    }
    // The scroll bar the layout leaves room for is the one the grids show.
    EXPECT_EQ(f.grdUtenti->Modello().ColWidth(1),
              f.grdUtenti->width() - f.style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 114);
}

TEST_P(LobbySulloSchermo, LeGriglieHannoLeColonneDellaDisposizione)
{
    frmListaUtenti& f = Carica(GetParam().area);
    for (const auto& [nome, larghezze] : f.Disposizione().colonne) {
        auto* g = f.findChild<Griglia*>(nome);
        ASSERT_NE(g, nullptr) << nome.toStdString();
        // The tables grid hosted by the window takes its columns from its own part, below.
        if (g == f.grdLista)
            continue;
        for (size_t c = 0; c < larghezze.size(); ++c)
            EXPECT_EQ(g->Modello().ColWidth(int32_t(c)), larghezze[c]) << nome.toStdString() << " " << c;
    }
    // Three visible columns of a third of the grid each; the sort keys past them are not shown.
    for (int32_t c = 0; c < 3; ++c)
        EXPECT_EQ(f.grdLista->Modello().ColWidth(c), f.grdLista->width() / 3) << c;
    for (int32_t c = 3; c < f.grdLista->Modello().Cols(); ++c)
        EXPECT_EQ(f.grdLista->Modello().ColWidth(c), 0) << c;
    EXPECT_EQ(f.grdUtenti->Modello().RowHeight(0), 18);
    EXPECT_EQ(f.grdUtenti->Modello().RowHeight(1), 32);
    EXPECT_EQ(f.grdLista->Modello().RowHeight(5), 20);
    EXPECT_EQ(f.grdTavoliUtente->Modello().RowHeight(0), 18);
    EXPECT_EQ(f.grdListaTornei->Modello().RowHeight(3), 18);
    EXPECT_EQ(f.grdTavoliTorneo->Modello().RowHeight(3), 16);
}

INSTANTIATE_TEST_SUITE_P(Schermi, LobbySulloSchermo,
                         ::testing::Values(Schermo{"Progetto", {0, 0, 1024, 768}, {0, 0, 1024, 768}},
                                           Schermo{"FullHdPannelloInAlto", {0, 40, 1920, 1040}, {448, 176, 1024, 768}},
                                           Schermo{"StrettaEAlta", {0, 0, 800, 900}, {0, 66, 800, 768}}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Lobby, GriglieComeProgettate)
{
    frmListaUtenti& f = Carica({0, 0, 1024, 768});
    struct Caso
    {
        Griglia* griglia;
        int righe, colonne, fisse;
        QStringList intestazioni;
    };
    const Caso casi[] = {
        {f.grdUtenti, 30, 14, 1, {"Nome utente", "Tipo", "", "", "", "A", "Titolo"}},
        // The tables part adds a column past the right edge: the seats as a number, to sort by.
        {f.grdLista, 30, 5, 1, {"Tavolo N°", "# giocatori", "Stato partita", ""}},
        {f.grdInfo, 5, 2, 1, {"Nome giocatore", "Punti"}},
        {f.grdTavoliUtente, 5, 2, 0, {}},
        // The tournament list adds two past the right edge: the entrants and the start as numbers.
        {f.grdListaTornei, 30, 15, 1, {"ID", "Torneo", "Partecipanti", "Inizio Torneo", "Stato"}},
        {f.grdInfoTorneo, 15, 1, 0, {}},
        {f.grdTavoliTorneo, 30, 3, 1, {"Tavolo N°", "giocatori", "Stato"}},
        {f.grdInfoTavoloTorneo, 5, 2, 1, {"Nickname", "Punti"}},
        {f.grdUtentiIscritti, 30, 5, 1, {"Nickname", "Punti", "", "", ""}},
        {f.txtChat[0], 1, 1, 0, {}},
        {f.txtMessaggio, 1, 1, 0, {}},
    };
    for (const Caso& c : casi) {
        const ModelloGriglia& m = c.griglia->Modello();
        const std::string nome = c.griglia->objectName().toStdString();
        EXPECT_EQ(m.Rows(), c.righe) << nome;
        EXPECT_EQ(m.Cols(), c.colonne) << nome;
        EXPECT_EQ(m.FixedRows(), c.fisse) << nome;
        EXPECT_EQ(m.FixedCols(), 0) << nome;
        for (int i = 0; i < c.intestazioni.size(); ++i)
            EXPECT_EQ(m.TextMatrix(0, i), c.intestazioni[i]) << nome << " " << i;
        if (c.fisse) {
            EXPECT_EQ(m.BackColorFixed, Colori::DaRGB(modGestione::ColoreTitoli)) << nome;
        }
    }
    EXPECT_EQ(f.grdUtenti->Modello().BackColorSel, QColor(208, 208, 208));
    // The first table row is selected across every column.
    EXPECT_EQ(f.grdLista->Modello().Row(), 1);
    EXPECT_EQ(f.grdLista->Modello().Col(), 0);
    EXPECT_EQ(f.grdLista->Modello().ColSel(), 3);
    EXPECT_TRUE(f.txtChat[0]->Modello().WordWrap());
    EXPECT_EQ(f.txtChat[0]->font().pointSize(), Generale::DimFontChat);
}

// Loaded, not shown; what stays hidden until the room or the user kind asks for it.
TEST_F(Lobby, CosaResta)
{
    frmListaUtenti& f = Carica({0, 0, 1024, 768});
    EXPECT_FALSE(f.isVisible());
    f.show();
    for (QWidget* w : std::initializer_list<QWidget*>{f.lblTitolo, f.picInfoUtente, f.grdTavoliUtente, f.cmdContatti,
                                                      f.cmdAssociati, f.picSfondoTornei, f.picListaStanze,
                                                      f.picCondividi, f.picTempIco[0], f.lblTest, f.lblTest2})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{
             f.imgMnuOpzioni,  f.cmdMinimize,    f.cmdTerminate, f.picUtentiConnessi, f.grdUtenti,
             f.lblLegenda,     f.txtCercaUtente, f.cmdCerca,     f.picTavoliOccupati, f.grdLista,
             f.picInfoTavolo,  f.grdInfo,        f.txtParam,     f.cmdApriTavolo,     f.cmdVaiTavolo,
             f.cmdEntraCoppia, f.cmdVaiPrivato,  f.cmdProfilo,   f.cmdAggiorna,       f.cmdLogout,
             f.cmdEsci,        f.txtChat[0],     f.txtOutChat,   f.picDivisore,       f.txtMessaggio,
             f.txtOut,         f.chkSound,       f.cmdInvia,     f.cmdInviaPrivato,   f.cmdStanze,
             f.picStanza})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(f.chkSound->isChecked());
    EXPECT_FALSE(f.chkMostraTornei->isChecked());
    EXPECT_FALSE(f.chkNoTerminati->isChecked());
    EXPECT_EQ(f.picDivisore->toolTip(), QStringLiteral("Trascina in alto o in basso per allargare"));
    EXPECT_EQ(f.OldIDGioco, 2);
    EXPECT_EQ(f.RigaUtenti, 1);
    EXPECT_EQ(f.RigaTavoli, 1);
    EXPECT_EQ(f.Utenti->RigaUtenteSelezionato, 1);
    EXPECT_EQ(f.UtenteSelezionato(), QString());
    EXPECT_EQ(f.ColonnaOrdineTornei, 7);
    const uint8_t tornei[9] = {2, 3, 1, 1, 3, 0, 0, 2, 0};
    EXPECT_TRUE(std::equal(std::begin(tornei), std::end(tornei), f.TipiOrdineTornei));
    const uint8_t iscritti[5] = {2, 3, 2, 2, 2};
    EXPECT_TRUE(std::equal(std::begin(iscritti), std::end(iscritti), f.TipiOrdineIscritti));
}

// The background: light title bands of the panel frames, their fill, the light top band, the
// light band under the users grid, and the logo under the tables grid.
TEST_F(Lobby, SfondoConCorniciEBande)
{
    frmListaUtenti& f = Carica({0, 0, 1024, 768});
    const DisposizioneLobby& d = f.Disposizione();
    const QRgb chiaro = Rgb(modGestione::ColoreChiaro);
    const QRgb riempimento = Rgb(modGestione::ColoreRiempimento);
    for (const char* nome : {"utenti", "tavoli", "dettaglio", "chat"}) {
        const QRectF& c = d.cornici.at(QLatin1String(nome));
        // Inside the title band, clear of the corners and of the titles.
        EXPECT_EQ(Sfondo(int(c.x() + 8), int(c.y() + 28)), chiaro) << nome;
    }
    // Inside the chat frame, between the public chat and the frame's edge.
    EXPECT_EQ(Sfondo(690, 300), riempimento);
    EXPECT_EQ(Sfondo(900, 15), chiaro);
    EXPECT_EQ(Sfondo(500, 590), chiaro);
    // The logo: something other than the panel's fill in the middle of its box.
    int altri = 0;
    for (int y = int(d.logo.top()); y < int(d.logo.bottom()); y += 4)
        for (int x = int(d.logo.left()); x < int(d.logo.right()); x += 4)
            altri += Sfondo(x, y) != riempimento;
    EXPECT_GT(altri, 100);
    // The menu pictures show the background under them.
    EXPECT_EQ(f.imgMnuOpzioni->Immagine().pixel(2, 14) & 0xFFFFFF, Sfondo(26, 87));
}

// Casing the parameters box again, at each return to a table room, leaves it where it was.
TEST_F(Lobby, ParametriIncassatiSenzaSpostarsi)
{
    frmListaUtenti& f = Carica({0, 0, 1024, 768});
    const QRect caricato = f.Disposizione()[QStringLiteral("txtParam")];
    EXPECT_EQ(f.txtParam->geometry(), caricato);
    for (int volta = 0; volta < 3; ++volta) {
        f.IncassaParametri();
        EXPECT_EQ(f.txtParam->geometry(),
                  QRect(caricato.x() + 5, caricato.y(), caricato.width() - 10, caricato.height()))
            << volta;
    }
    // The window paints the box's white behind it, up to the load's edges.
    EXPECT_EQ(Sfondo(caricato.x() + 2, caricato.center().y()), 0xFFFFFFu);
}

// The lobby's other parts, as a fake of them notes what the load asks of them.
class PartiAnnotate final : public PartiLobby
{
public:
    void CaricaIcone() override { chiamate << QStringLiteral("CaricaIcone"); }
    void ScriviTavoliOccupati(frmListaUtenti&, const QString& n) override
    {
        chiamate << QStringLiteral("ScriviTavoliOccupati ") + n;
    }
    void MostraInfoTavolo(frmListaUtenti&, const QString& t, const QString& c) override
    {
        chiamate << QStringLiteral("MostraInfoTavolo [%1] [%2]").arg(t, c);
    }
    void MostraUtenteSelezionato(frmListaUtenti&, const QString& n) override
    {
        chiamate << QStringLiteral("MostraUtenteSelezionato [%1]").arg(n);
    }
    void ScriviUtentiConnessi(frmListaUtenti&, const QString& n) override
    {
        chiamate << QStringLiteral("ScriviUtentiConnessi ") + n;
    }
    void ScriviStanza(frmListaUtenti&, const QString& s) override { chiamate << QStringLiteral("ScriviStanza ") + s; }
    QStringList chiamate;
};

// The lobby's other parts are called in the load's order with the load's values.
TEST_F(Lobby, ParteDelleAltrePartiInOrdine)
{
    PartiAnnotate parti;
    PartiLobby::Registra(&parti);
    Carica({0, 0, 1024, 768});
    PartiLobby::Registra(nullptr);
    EXPECT_EQ(parti.chiamate,
              QStringList({"CaricaIcone", "ScriviTavoliOccupati 0", "MostraInfoTavolo [] []",
                           "MostraUtenteSelezionato []", "ScriviUtentiConnessi 1", "ScriviStanza Hall"}));
}

TEST_F(Lobby, TitoloConIlNick)
{
    Generale::NickUtente = QStringLiteral("<b>Rodolfo</b>");
    frmListaUtenti& f = Carica({0, 0, 1024, 768});
    const QString atteso = DefScritte::Generico::ConnessoAs + QStringLiteral(" <b>Rodolfo</b>");
    EXPECT_EQ(f.lblTitolo->text(), atteso);
    EXPECT_EQ(f.windowTitle(), atteso);
    EXPECT_EQ(f.lblTitolo->textFormat(), Qt::PlainText);
    Generale::NickUtente = QStringLiteral("Ida");
    f.SetTitolo(QString());
    EXPECT_EQ(f.windowTitle(), DefScritte::Generico::ConnessoAs + QStringLiteral(" Ida"));
    Generale::NickUtente.clear();
}

TEST_F(Lobby, PulsanteAssociatiPerTipoUtente)
{
    struct Caso
    {
        uint8_t tipo;
        bool visibile;
    };
    for (const Caso c : {Caso{0, true}, Caso{1, true}, Caso{2, false}, Caso{5, false}}) {
        frmListaUtenti& f = Carica({0, 0, 1024, 768});
        f.show();
        Generale::TipoUtente = c.tipo;
        f.SetPulsanti();
        EXPECT_EQ(f.cmdAssociati->isVisible(), c.visibile) << int(c.tipo);
        EXPECT_EQ(f.cmdAssociati->geometry(), QRect(f.cmdProfilo->x() + 170, f.cmdVaiTavolo->y(), 150, 30));
        lobby.reset();
    }
}

TEST_F(Lobby, ChiusuraRichiestaNonCaricaNulla)
{
    StatoSessione::ChiusuraRichiesta();
    Finestre::ImpostaSchermoDiProva({0, 0, 1024, 768}, {1024, 768});
    QPointer<frmListaUtenti> f = new frmListaUtenti();
    EXPECT_TRUE(f->Disposizione().controlli.empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    StatoSessione::Azzera();
}

TEST_F(Lobby, ArrediDellaFinestra)
{
    Finestre::ImpostaSchermoDiProva({0, 0, 1024, 768}, {1024, 768});
    ArrediFinestraLobby arredi;
    EXPECT_EQ(arredi.Finestra(), nullptr);
    arredi.Carica();
    QWidget* finestra = arredi.Finestra();
    ASSERT_NE(finestra, nullptr);
    EXPECT_FALSE(finestra->isVisible());
    arredi.Carica();
    EXPECT_EQ(arredi.Finestra(), finestra);
    delete finestra;
    EXPECT_EQ(arredi.Finestra(), nullptr);
}

// A part that fails during the load stops it there: the window keeps what was placed, and the
// failure is reported under the load's name with the step reached, a reconnection asked.
class Riconnessioni final : public ServiziPrincipali
{
public:
    void ChiudiSferanza() override {}
    void RiconnettiSferanza(uint8_t, const QString&) override { ++richieste; }
    int richieste = 0;
};

TEST_F(Lobby, UnaParteCheFallisceFermaIlCaricamento)
{
    Riconnessioni principale;
    ServiziPrincipali::Registra(&principale);
    const QString cache = Percorsi::CartellaCache();
    for (const QString& nome : QDir(cache).entryList({QStringLiteral("LogErr*.txt")}, QDir::Files))
        QFile::remove(cache + QLatin1Char('/') + nome);
    struct IconeMancanti final : PartiLobby
    {
        void CaricaIcone() override { throw ErroreVB(5, QStringLiteral("Icone mancanti")); }
    } parti;
    PartiLobby::Registra(&parti);
    frmListaUtenti& f = Carica({0, 0, 1024, 768});
    PartiLobby::Registra(nullptr);
    ServiziPrincipali::Registra(nullptr);

    EXPECT_EQ(principale.richieste, 1);
    const QStringList log = QDir(cache).entryList({QStringLiteral("LogErr*.txt")}, QDir::Files);
    ASSERT_EQ(log.size(), 1);
    QFile file(cache + QLatin1Char('/') + log[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString testo = QString::fromLatin1(file.readAll());
    // Procedure, number, description and the step, one a line.
    EXPECT_TRUE(testo.contains(QStringLiteral("ListaUtenti_Load\n5\nIcone mancanti\n21\r\n"))) << testo.toStdString();
    // Placed before the failing step; the counter boxes of the next step are not.
    EXPECT_EQ(f.grdLista->geometry(), f.Disposizione()[QStringLiteral("grdLista")]);
    EXPECT_NE(f.picTavoliOccupati->geometry(), f.Disposizione()[QStringLiteral("picTavoliOccupati")]);
    file.close();
    QFile::remove(file.fileName());
}

} // namespace
