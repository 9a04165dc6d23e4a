// The turn on a set-up table window of a logged-in client: the own turn acknowledged to the
// server with the table's id, the name of the seat in turn coloured while its turn runs, the
// countdown box at the bottom right of the seat in turn with its digits and colours, readable on
// the seat's light strip, the pile-view label switching its caption, the sounds that follow the
// user's option and stop once the user leaves, and the flight's swish ending with the flights.
#include "table/frmBurraco.h"

#include "cards/ImmagineCarta.h"
#include "cards/SuperficieCarte.h"
#include "cards/Turno.h"
#include "common/DefScritte.h"
#include "platform/Colori.h"
#include "platform/Finestre.h"
#include "platform/Orologio.h"
#include "platform/Suoni.h"
#include "table/MultiRowLabel.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/ContornoTesto.h"
#include "ui/Superficie.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <array>
#include <cmath>

#include <gtest/gtest.h>

namespace {

class TurnoTavolo : public AmbienteClient
{
protected:
    void SetUp() override
    {
        Finestre::ImpostaSchermoDiProva(QRect(0, 0, 1280, 984), QSize(1280, 1024));
        AmbienteClient::SetUp();
        AccediComeMembro();
        Carte::ImpostaFonteOra([this] { return ora; });
        tavolo = std::make_unique<frmBurraco>();
        tavolo->TempoMax = 30;
        tavolo->NumeroGiocatori = 4;
        tavolo->IDTavolo = 7;
        server.Aspetta(Client(1, 41, Esa("07000000")));
        tavolo->Inizializza();
        ASSERT_TRUE(AttendiCopione());
    }
    void TearDown() override
    {
        tavolo.reset();
        Suoni::Ferma();
        frmMenu::Predefinita().mnuOpzioniNoSuoni->setChecked(false);
        Carte::ImpostaFonteOra({});
        AmbienteClient::TearDown();
        Finestre::ImpostaSchermoDiProva({}, {});
    }

    double ora = 2000;
    std::unique_ptr<frmBurraco> tavolo;
};

TEST_F(TurnoTavolo, IlProprioTurnoEConfermatoAlServer)
{
    tavolo->Osservatore = false;
    server.Aspetta(Client(1, 23, Esa("07000000")));
    tavolo->InizioTurno(0);
    EXPECT_TRUE(AttendiCopione());
    EXPECT_TRUE(tavolo->MioTurno);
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
        tavolo->TempoMax = c.tempoMax;
        tavolo->InizioTurno(1);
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
        tavolo->Osservatore = c.osservatore;
        for (bool& preso : tavolo->PozzettoPresoPosto)
            preso = false;
        tavolo->PozzettoPresoPosto[c.chi] = c.pozzetto;
        if (!c.osservatore && c.chi == 0)
            server.Aspetta(Client(1, 23, Esa("07000000")));
        tavolo->InizioTurno(c.chi);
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
    tavolo->Osservatore = true;
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message() << int(c.chi) << " after " << c.trascorsi << " s");
        tavolo->InizioTurno(c.chi);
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
    tavolo->UscitaInCorso = true;
    tavolo->Suona(QStringLiteral("tac.wav"));
    EXPECT_TRUE(Suoni::Corrente().isEmpty());
}

TEST_F(TurnoTavolo, IlFruscioDelVoloFinisceConIVoli)
{
    ImmagineCarta& carta = tavolo->imgCarta(0);
    tavolo->AnimaCarta(carta, carta.Left(), carta.Top(), carta.Left() + 6000, carta.Top() + 3000);
    EXPECT_EQ(Suoni::Corrente(), QStringLiteral("swish_carta.wav"));
    EXPECT_EQ(tavolo->picTavolo()->NumeroVoli(), 1);
    tavolo->picTavolo()->AvanzaVoli(Orologio::Millisecondi() + 1000);
    EXPECT_TRUE(Suoni::Corrente().isEmpty());

    // A sound started during the flight is not cut by its landing.
    tavolo->AnimaCarta(carta, carta.Left(), carta.Top(), carta.Left() - 6000, carta.Top() - 3000);
    tavolo->Suona(QStringLiteral("inizioturno.wav"));
    tavolo->picTavolo()->AvanzaVoli(Orologio::Millisecondi() + 1000);
    EXPECT_EQ(Suoni::Corrente(), QStringLiteral("inizioturno.wav"));
}

} // namespace
