// The turn on a set-up table window of a logged-in client: the own turn acknowledged to the
// server with the table's id, the name of the seat in turn coloured while its turn runs, the
// countdown box at the bottom right of the seat in turn with its digits and colours, readable on
// the seat's light strip, the pile-view label switching its caption, the sounds that follow the
// user's option and stop once the user leaves, the flight's swish ending with the flights, and a
// hand dealt by the server in flight: a swish a card, the labels counting the cards as they land,
// and the own turn once the last one is down, or never when the table moves on meanwhile.
#include "cards/ImmagineCarta.h"
#include "cards/Turno.h"
#include "cards/superficie/SuperficieCarte.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "connection/frmMain.h"
#include "platform/Colori.h"
#include "platform/Finestre.h"
#include "platform/Orologio.h"
#include "platform/Suoni.h"
#include "table/MultiRowLabel.h"
#include "table/frmBurraco.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/ContornoTesto.h"
#include "ui/Superficie.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The window with the sounds it asks for written down, each at the time of the flights' clock.
class TavoloAscoltato : public frmBurraco
{
public:
    void Suona(const QString& nome) override
    {
        suoni.push_back({orologio ? *orologio : 0, nome});
        frmBurraco::Suona(nome);
    }
    int Quanti(const QString& nome) const
    {
        return int(std::count_if(suoni.begin(), suoni.end(), [&](const auto& s) { return s.second == nome; }));
    }

    std::vector<std::pair<int64_t, QString>> suoni;
    const int64_t* orologio = nullptr;
};

const QString Fruscio = QStringLiteral("swish_carta.wav");
const QString Turno = QStringLiteral("inizioturno.wav");

// Message 56 for table 7: the first discard 20, the user's eleven cards, seat 0 starts.
QByteArray Mano56()
{
    return Server(56, Esa("14 34 01 28 0E 35 1B 0D 02 36 1A 03 00"), 7);
}

class TurnoTavolo : public AmbienteClient
{
protected:
    void SetUp() override
    {
        Finestre::ImpostaSchermoDiProva(QRect(0, 0, 1280, 984), QSize(1280, 1024));
        AmbienteClient::SetUp();
        AccediComeMembro();
        Carte::ImpostaFonteOra([this] { return ora; });
        tavolo = std::make_unique<TavoloAscoltato>();
        tavolo->Carte().TempoMax = 30;
        tavolo->Carte().NumeroGiocatori = 4;
        tavolo->Carte().IDTavolo = 7;
        server.Aspetta(Client(1, 41, Esa("07000000")));
        tavolo->Inizializza();
        ASSERT_TRUE(AttendiCopione());
    }
    void TearDown() override
    {
        Generale::AzzeraTavoli();
        tavolo.reset();
        Suoni::Ferma();
        frmMenu::Predefinita().mnuOpzioniNoSuoni->setChecked(false);
        Carte::ImpostaFonteOra({});
        AmbienteClient::TearDown();
        Finestre::ImpostaSchermoDiProva({}, {});
    }

    // The table's slot, so that the server's messages for table 7 reach the window; the keep-alive
    // quiet, so that only the table's own messages go out; the flights on the test's clock.
    void InSlot()
    {
        Generale::FinestreTavolo[0] = tavolo.get();
        Generale::IDTavoli[0] = 7;
        Generale::StatoTavoli[0] = 2;
        if (frmMain* principale = frmMain::Istanza())
            principale->tmrAggiornaLista()->stop();
        server.Tollera(Wire::Saluto);
        tavolo->picTavolo()->ImpostaOrologio([this] { return ms; });
        tavolo->orologio = &ms;
        // The user at seat 0 and three more: every label in its full form.
        const char* nomi[] = {"Ludovica", "Bruno", "Carla", "Dario"};
        for (int16_t posto = 0; posto < 4; ++posto)
            tavolo->AggiungiGiocatore(posto, QString::fromLatin1(nomi[posto]), 12, 3, 0, 0x40, 0, 0, QString());
        ASSERT_FALSE(tavolo->Carte().Fase.Osservatore());
    }
    // Frames of the flights every 16 ms up to `fino` ms after `da`.
    void Fotogrammi(int64_t da, int64_t fino)
    {
        while (ms < da + fino) {
            ms += 16;
            tavolo->picTavolo()->AvanzaVoli(ms);
        }
    }
    // The card count the seat's label shows, in either of its forms; -1 when it shows none.
    int CarteInEtichetta(int posto) const
    {
        static const QRegularExpression conteggio(QStringLiteral("(?:Carte: (\\d+)|\\((\\d+)\\))\\s*$"));
        const QRegularExpressionMatch m = conteggio.match(tavolo->EtichettePosti[size_t(posto)]->Caption());
        if (!m.hasMatch())
            return -1;
        return (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toInt();
    }

    double ora = 2000;
    int64_t ms = 100000;
    std::unique_ptr<TavoloAscoltato> tavolo;
};

TEST_F(TurnoTavolo, IlProprioTurnoEConfermatoAlServer)
{
    tavolo->Carte().Fase.Siede();
    server.Aspetta(Client(1, 23, Esa("07000000")));
    tavolo->Carte().InizioTurno(0);
    EXPECT_TRUE(AttendiCopione());
    EXPECT_TRUE(tavolo->Carte().Fase.MioTurno());
    EXPECT_FALSE(tavolo->imgPerSeme->isHidden());
    EXPECT_FALSE(tavolo->imgPerValore->isHidden());
}

TEST_F(TurnoTavolo, IlConteggioInBassoADestraDelPostoInTurno)
{
    const struct
    {
        int16_t tempoMax;
        double trascorsi;
        bool mostrato;
        QString cifre;
        QColor colore;
    } casi[] = {
        {30, 26, true, "4", QColor(255, 0, 0)},
        {30, 0, true, "30", QColor(255, 255, 255)},
        {120, 20, false, "", QColor()},
    };
    for (const auto& c : casi) {
        tavolo->Carte().TempoMax = c.tempoMax;
        tavolo->Carte().InizioTurno(1);
        ora += c.trascorsi;
        tavolo->tmrTurno_Timer();
        EXPECT_EQ(!tavolo->picTempo->isHidden(), c.mostrato) << c.trascorsi;
        if (c.mostrato) {
            EXPECT_EQ(tavolo->lblTempo2->text(), c.cifre);
            EXPECT_EQ(tavolo->lblTempo2->palette().color(QPalette::WindowText), c.colore);
            const ::Superficie* cornice = tavolo->fraPosto[1];
            EXPECT_EQ(tavolo->picTempo->x(), cornice->x() + cornice->width() - tavolo->lblTempo2->width() - 8);
            EXPECT_EQ(tavolo->picTempo->y(), cornice->y() + cornice->height() - tavolo->lblTempo2->height() - 4);
        }
    }
    // A discard hides the box.
    tavolo->NascondiTempo();
    EXPECT_TRUE(tavolo->picTempo->isHidden());
}

// The relative luminance of a colour and the contrast ratio of two, as the accessibility rules
// for text measure them.
double Luminanza(QColor c)
{
    const auto lineare = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(c.red()) + 0.7152 * lineare(c.green()) + 0.0722 * lineare(c.blue());
}

double Contrasto(QColor a, QColor b)
{
    const double la = Luminanza(a), lb = Luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(TurnoTavolo, IlNomeDelPostoInTurnoSiColoraFinoAllaFineDelTurno)
{
    const QColor turno = Colori::DaRGB(Carte::ColoreTurno);
    const struct
    {
        const char* nome;
        bool osservatore;
        uint8_t chi;
        bool pozzetto;
    } casi[] = {
        {"own turn", false, 0, false},
        {"another player's turn", false, 3, false},
        {"the bottom seat watched", true, 0, false},
        {"another seat watched", true, 2, false},
        {"a seat in turn that has taken its pozzetto", false, 1, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.osservatore)
            tavolo->Carte().Fase.Osserva();
        else
            tavolo->Carte().Fase.Siede();
        for (bool& preso : tavolo->Carte().PozzettoPresoPosto)
            preso = false;
        tavolo->Carte().PozzettoPresoPosto[c.chi] = c.pozzetto;
        if (!c.osservatore && c.chi == 0)
            server.Aspetta(Client(1, 23, Esa("07000000")));
        tavolo->Carte().InizioTurno(c.chi);
        ora += 3;
        tavolo->tmrTurno_Timer();
        for (uint8_t luogo = 0; luogo < 4; ++luogo) {
            // Both rows of the label, as the window paints them.
            for (const QLabel* riga : {tavolo->lblGioc1[luogo], tavolo->lblGioc2[luogo]}) {
                const QColor testo = riga->palette().color(QPalette::WindowText);
                const auto* contorno = qobject_cast<const ContornoTesto*>(riga->graphicsEffect());
                if (luogo != c.chi) {
                    EXPECT_EQ(testo, QColor(0, 0, 0)) << int(luogo);
                    EXPECT_EQ(contorno, nullptr) << int(luogo);
                } else if (c.pozzetto) {
                    // The white of the pozzetto stays, outlined in the turn's colour.
                    EXPECT_EQ(testo, QColor(255, 255, 255));
                    ASSERT_NE(contorno, nullptr);
                    EXPECT_EQ(contorno->Colore(), turno);
                } else {
                    EXPECT_EQ(testo, turno);
                    EXPECT_EQ(contorno, nullptr);
                }
            }
        }
        // The blue reads on the light strip of the seat.
        EXPECT_GE(Contrasto(turno, QColor(255, 248, 230)), 4.5);
        if (!c.osservatore && c.chi == 0) {
            EXPECT_TRUE(AttendiCopione());
        }

        // The hand ends: the name goes back to its colour out of turn at once.
        std::array<int16_t, 16> valori{};
        tavolo->MostraPunteggi(valori);
        const QLabel* nome = tavolo->lblGioc1[c.chi];
        EXPECT_EQ(nome->palette().color(QPalette::WindowText), c.pozzetto ? QColor(255, 255, 255) : QColor(0, 0, 0));
        const auto* contorno = qobject_cast<const ContornoTesto*>(nome->graphicsEffect());
        if (c.pozzetto) {
            // A white name out of turn is outlined in black, so it reads on the strip too.
            ASSERT_NE(contorno, nullptr);
            EXPECT_EQ(contorno->Colore(), QColor(0, 0, 0));
        } else {
            EXPECT_EQ(contorno, nullptr);
        }
        tavolo->ChiudiRisultato();
    }
}

TEST_F(TurnoTavolo, LeCifreDelConteggioSiLegganoSullaStrisciaDelPosto)
{
    const struct
    {
        uint8_t chi;
        double trascorsi;
        QColor cifre;
    } casi[] = {
        {1, 4, QColor(255, 255, 255)},
        {0, 26, QColor(255, 0, 0)},
        {2, 0, QColor(255, 255, 255)},
    };
    tavolo->Carte().Fase.Osserva();
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message() << int(c.chi) << " after " << c.trascorsi << " s");
        tavolo->Carte().InizioTurno(c.chi);
        ora += c.trascorsi;
        tavolo->tmrTurno_Timer();
        ASSERT_FALSE(tavolo->picTempo->isHidden());
        // What lies behind the digits: the frame's strip, as the box copied it.
        const QImage sfondo = tavolo->picTempo->Immagine().convertToFormat(QImage::Format_RGB32);
        const QImage vista = tavolo->picTempo->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(vista.size(), sfondo.size());
        const QColor striscia = sfondo.pixelColor(sfondo.width() / 2, sfondo.height() / 2);
        EXPECT_GT(Luminanza(striscia), 0.7) << "the box lies on the light strip";

        // The digits keep their colour; the pixels that stand out from the strip surround them.
        int cifre = 0, contrastati = 0, vicini = 0;
        const auto contrasta = [&](int x, int y) {
            return Contrasto(vista.pixelColor(x, y), sfondo.pixelColor(x, y)) >= 4.5;
        };
        for (int y = 0; y < vista.height(); ++y)
            for (int x = 0; x < vista.width(); ++x) {
                if (contrasta(x, y))
                    ++contrastati;
                if (vista.pixelColor(x, y) != c.cifre || sfondo.pixelColor(x, y) == c.cifre)
                    continue;
                ++cifre;
                bool vicino = false;
                for (int dy = -3; dy <= 3 && !vicino; ++dy)
                    for (int dx = -3; dx <= 3 && !vicino; ++dx)
                        vicino = vista.rect().contains(x + dx, y + dy) && contrasta(x + dx, y + dy);
                vicini += vicino ? 1 : 0;
            }
        EXPECT_GT(cifre, 20) << "the digits are drawn in their colour";
        EXPECT_GT(contrastati, cifre / 2) << "an outline contrasts with the strip";
        EXPECT_EQ(vicini, cifre) << "every pixel of the digits lies next to the outline";
    }
}

TEST_F(TurnoTavolo, LEtichettaDegliScartiCambiaVista)
{
    QLabel* etichetta = tavolo->lblVediScarti;
    ASSERT_EQ(etichetta->text(), DefScritte::frmBurraco::VisualizzaScarti);
    QTest::mouseClick(etichetta, Qt::LeftButton);
    EXPECT_EQ(etichetta->text(), DefScritte::frmBurraco::VisualizzaScarti) << "disabled until a discard";
    etichetta->setEnabled(true);
    QTest::mouseClick(etichetta, Qt::LeftButton);
    EXPECT_EQ(etichetta->text(), DefScritte::frmBurraco::CompattaScarti);
    QTest::mouseClick(etichetta, Qt::LeftButton);
    EXPECT_EQ(etichetta->text(), DefScritte::frmBurraco::VisualizzaScarti);
}

TEST_F(TurnoTavolo, ISuoniSeguonoLOpzioneETaccionoAllUscita)
{
    QAction* noSuoni = frmMenu::Predefinita().mnuOpzioniNoSuoni;
    tavolo->Suona(QStringLiteral("tic.wav"));
    EXPECT_EQ(Suoni::Corrente(), QStringLiteral("tic.wav"));
    noSuoni->setChecked(true);
    tavolo->Suona(QStringLiteral("tac.wav"));
    EXPECT_EQ(Suoni::Corrente(), QStringLiteral("tic.wav")) << "sounds off play nothing";
    noSuoni->setChecked(false);
    tavolo->FermaSuono();
    tavolo->Carte().Fase.Uscita();
    tavolo->Suona(QStringLiteral("tac.wav"));
    EXPECT_TRUE(Suoni::Corrente().isEmpty());
}

TEST_F(TurnoTavolo, IlFruscioDelVoloFinisceConIVoli)
{
    ImmagineCarta& carta = tavolo->Carte().imgCarta(0);
    tavolo->Carte().AnimaCarta(carta, carta.Left(), carta.Top(), carta.Left() + 6000, carta.Top() + 3000);
    EXPECT_EQ(Suoni::Corrente(), QStringLiteral("swish_carta.wav"));
    EXPECT_EQ(tavolo->picTavolo()->NumeroVoli(), 1);
    tavolo->picTavolo()->AvanzaVoli(Orologio::Millisecondi() + 1000);
    EXPECT_TRUE(Suoni::Corrente().isEmpty());

    // A sound started during the flight is not cut by its landing.
    tavolo->Carte().AnimaCarta(carta, carta.Left(), carta.Top(), carta.Left() - 6000, carta.Top() - 3000);
    tavolo->Suona(QStringLiteral("inizioturno.wav"));
    tavolo->picTavolo()->AvanzaVoli(Orologio::Millisecondi() + 1000);
    EXPECT_EQ(Suoni::Corrente(), QStringLiteral("inizioturno.wav"));
}

// Four seats of eleven cards, the first discard and two pozzetti: 67 flights of about 128 ms, each
// leaving when the one before is half way, the last landing some 4.3 s after the first left.
TEST_F(TurnoTavolo, UnaManoServitaInVoloDaIlTurnoQuandoAtterraLUltimaCarta)
{
    InSlot();
    ASSERT_FALSE(HasFatalFailure());
    SuperficieCarte& tela = *tavolo->picTavolo();
    tavolo->Carte().DisattivaCarte(true);
    const int64_t inizio = ms;
    server.Invia(Mano56());
    ASSERT_TRUE(AttendiFinche([&] { return tavolo->Carte().Mani[0].Count() == 11 && tela.NumeroVoli() > 0; }));
    EXPECT_EQ(tela.NumeroVoli(), 67);
    EXPECT_EQ(tavolo->Carte().GiocatoreInTurno, 0) << "the seat in turn is known at once";
    EXPECT_EQ(tavolo->Quanti(Fruscio), 1) << "only the first card has left";
    for (int posto = 0; posto < 4; ++posto)
        EXPECT_EQ(CarteInEtichetta(posto), 0) << "seat " << posto;

    // Half way through the hands: 30 cards down, 32 gone.
    Fotogrammi(inizio, 2000);
    EXPECT_FALSE(server.ArrivaQualcosa(150)) << "no answer to the turn while cards fly";
    const int aMeta[4] = {8, 8, 7, 7};
    for (int posto = 0; posto < 4; ++posto)
        EXPECT_EQ(CarteInEtichetta(posto), aMeta[posto]) << "seat " << posto;
    EXPECT_EQ(tavolo->Quanti(Fruscio), 32);
    EXPECT_EQ(tavolo->Quanti(Turno), 0);
    EXPECT_FALSE(tavolo->Carte().Fase.MioTurno());
    EXPECT_TRUE(tavolo->Carte().CarteDisattivate);

    // Up to the frame before the last card lands, still nothing; then the turn, once.
    while (tela.NumeroVoli() > 1 && ms < inizio + 10000) {
        ms += 16;
        tela.AvanzaVoli(ms);
    }
    ASSERT_EQ(tela.NumeroVoli(), 1);
    EXPECT_FALSE(tavolo->Carte().Fase.MioTurno());
    EXPECT_EQ(tavolo->Quanti(Turno), 0);
    server.Aspetta(Client(1, 23, Esa("07000000")));
    while (tela.NumeroVoli() > 0 && ms < inizio + 10000) {
        ms += 16;
        tela.AvanzaVoli(ms);
    }
    const int64_t fine = ms - inizio;
    EXPECT_GT(fine, 4000) << "the deal's length";
    EXPECT_TRUE(AttendiCopione());
    EXPECT_FALSE(server.ArrivaQualcosa(150)) << "one answer";
    EXPECT_TRUE(tavolo->Carte().Fase.MioTurno());
    EXPECT_FALSE(tavolo->Carte().CarteDisattivate);
    for (int posto = 0; posto < 4; ++posto)
        EXPECT_EQ(CarteInEtichetta(posto), 11) << "seat " << posto;

    // A swish for every card, each as it left, about half a flight apart; the turn's sound at the
    // last landing, not cut.
    std::vector<int64_t> partenze;
    for (const auto& [quando, nome] : tavolo->suoni)
        if (nome == Fruscio)
            partenze.push_back(quando - inizio);
    ASSERT_EQ(partenze.size(), 67u);
    EXPECT_EQ(partenze.front(), 0);
    for (size_t k = 1; k < partenze.size(); ++k) {
        EXPECT_GE(partenze[k] - partenze[k - 1], 48) << "card " << k;
        EXPECT_LE(partenze[k] - partenze[k - 1], 80) << "card " << k;
    }
    EXPECT_LT(partenze.back(), fine);
    ASSERT_EQ(tavolo->Quanti(Turno), 1);
    EXPECT_EQ(tavolo->suoni.back(), std::make_pair(inizio + fine, Turno));
    EXPECT_EQ(Suoni::Corrente(), Turno);
}

// What comes while the turn waits for the last card: a new hand waits for its own deal, a table
// left or unloaded answers nothing.
TEST_F(TurnoTavolo, IlTurnoCheAttendeLaSmazzataCadeSeIlTavoloVaAvanti)
{
    const struct
    {
        const char* nome;
        QByteArray inviato; // what goes out meanwhile
        int conferme;
    } casi[] = {
        {"a new hand", {}, 1},
        {"the user leaves", Client(1, 6, Esa("07000000")), 0},
        {"the window unloads", {}, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        if (!tavolo) {
            tavolo = std::make_unique<TavoloAscoltato>();
            tavolo->Carte().TempoMax = 30;
            tavolo->Carte().NumeroGiocatori = 4;
            tavolo->Carte().IDTavolo = 7;
            server.Aspetta(Client(1, 41, Esa("07000000")));
            tavolo->Inizializza();
            ASSERT_TRUE(AttendiCopione());
        }
        InSlot();
        ASSERT_FALSE(HasFatalFailure());
        int64_t inizio = ms;
        server.Invia(Mano56());
        ASSERT_TRUE(AttendiFinche([&] { return tavolo->picTavolo()->NumeroVoli() == 67; }));
        Fotogrammi(inizio, 1000);
        QPointer<frmBurraco> finestra = tavolo.get();
        if (QByteArray(c.nome) == "a new hand") {
            inizio = ms;
            server.Invia(Mano56());
            ASSERT_TRUE(AttendiFinche([&] { return tavolo->picTavolo()->NumeroVoli() == 67; }));
        } else if (!c.inviato.isEmpty()) {
            server.Aspetta(c.inviato);
            tavolo->Esci();
            EXPECT_TRUE(AttendiCopione());
        } else {
            // The unload deletes the window later, from the event loop.
            ASSERT_TRUE(tavolo->Scarica());
            tavolo.release();
        }
        if (c.conferme)
            server.Aspetta(Client(1, 23, Esa("07000000")));
        if (finestra) {
            SuperficieCarte& tela = *finestra->picTavolo();
            while (finestra && tela.NumeroVoli() > 0 && ms < inizio + 5000) {
                ms += 16;
                tela.AvanzaVoli(ms);
            }
        }
        if (c.conferme) {
            EXPECT_TRUE(AttendiCopione());
        }
        EXPECT_FALSE(server.ArrivaQualcosa(200)) << server.PrendiRicevuti().toHex(' ').toStdString();
        if (tavolo) {
            EXPECT_EQ(tavolo->Quanti(Turno), c.conferme);
            EXPECT_EQ(tavolo->Carte().Fase.MioTurno(), c.conferme > 0);
        }
        Generale::AzzeraTavoli();
        tavolo.reset();
    }
}

} // namespace
