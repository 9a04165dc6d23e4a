// The turn on a set-up table window of a logged-in client: the own turn acknowledged to the
// server with the table's id, the countdown box at the bottom right of the seat in turn with its
// digits and colours, the pile-view label switching its caption, the sounds that follow the user's
// option and stop once the user leaves, and the flight's swish ending with the flights.
#include "table/frmBurraco.h"

#include "cards/ImmagineCarta.h"
#include "cards/SuperficieCarte.h"
#include "cards/Turno.h"
#include "common/DefScritte.h"
#include "platform/Finestre.h"
#include "platform/Orologio.h"
#include "platform/Suoni.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/Superficie.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QLabel>
#include <QTest>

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
