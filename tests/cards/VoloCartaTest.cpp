// Card flights on the real surface of a laid table: the card lies at its target at once while the
// surface paints it on its way, frame by frame, repainting only what changed (the painted result
// the same as a full repaint); the progress; a second flight of a card on its way starting where
// it is painted; cards sent together leaving one after another; each flight's departure and
// landing; jumps without a flight; and the count written on the stock's last ten cards.
#include "cards/superficie/ElementoCarta_Figure.h"
#include "cards/superficie/SuperficieCarte.h"
#include "cards/superficie/TavoloSuSuperficie.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/modGestione.h"
#include "platform/Orologio.h"
#include "tests/cards/TavoloApparecchiato.h"
#include "ui/FunzioniGDIp.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QString Programma = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA);

class VoloCarta : public ::testing::Test
{
protected:
    void SetUp() override
    {
        percorsoApp_ = Generale::PercorsoApp;
        immagini_ = DefScritte::PercorsoImmagini;
        Generale::PercorsoApp = Programma;
        DefScritte::PercorsoImmagini = Programma + QStringLiteral("\\immagini\\");
        MazziCarte::CaricaCarte(0);
        superficie_.resize(1280, 720);
        superficie_.ImpostaScala(15, 15);
        tavolo_ = TavoloApparecchiato::Apparecchia(superficie_);
        // A slow flight, so the frames the test asks for fall where it says.
        tavolo_->ImpostaVelocita(0.02f);
    }
    void TearDown() override
    {
        tavolo_.reset();
        Generale::PercorsoApp = percorsoApp_;
        DefScritte::PercorsoImmagini = immagini_;
        MazziCarte::Dimentica();
        FunzioniGDIp::FacceCarte::Registra(nullptr);
    }

    QImage Tutto()
    {
        QImage im(superficie_.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&im);
        superficie_.Dipingi(p, superficie_.rect());
        return im;
    }
    // A frame at `ms` after the flight began, painted over `schermo` with the changed zones only.
    void Fotogramma(QImage& schermo, int64_t inizio, int64_t ms)
    {
        superficie_.AvanzaVoli(inizio + ms);
        QPainter p(&schermo);
        superficie_.DipingiCambiamenti(p);
    }

    SuperficieCarte superficie_;
    std::unique_ptr<TavoloApparecchiato::Tavolo> tavolo_;

private:
    QString percorsoApp_;
    QString immagini_;
};

TEST_F(VoloCarta, LaCartaEGiaArrivataMentreLaSuperficieLaDipingeInViaggio)
{
    ElementoCarta& carta = superficie_.Carta(tavolo_->ProssimaCarta);
    const QPoint da = carta.RettangoloPixel().topLeft();
    QImage schermo = Tutto();
    (void)superficie_.ZoneDaRidipingere();
    {
        QPainter p(&schermo);
        superficie_.DipingiCambiamenti(p);
    }
    const int64_t inizio = Orologio::Millisecondi();
    tavolo_->AnimaCarta(carta, carta.Left(), carta.Top(), 9000, 6000);
    EXPECT_EQ(carta.Left(), 9000) << "the card play reads the target at once";
    EXPECT_EQ(carta.Top(), 6000);
    EXPECT_EQ(superficie_.CartaSotto(QPointF(9010, 6010)), carta.Index());
    ASSERT_TRUE(carta.InVolo());
    EXPECT_EQ(carta.RettangoloDisegnato().topLeft(), da);

    const QPoint a = carta.RettangoloPixel().topLeft();
    Fotogramma(schermo, inizio, 640);
    const QPoint mezzo = carta.RettangoloDisegnato().topLeft();
    EXPECT_NEAR(mezzo.x(), (da.x() + a.x()) / 2.0, 8);
    EXPECT_NEAR(mezzo.y(), (da.y() + a.y()) / 2.0, 8);
    EXPECT_NEAR(tavolo_->AvanzamentoAnimazione, 0.5, 0.03);
    EXPECT_EQ(schermo, Tutto()) << "the changed zones paint what a full repaint paints";
    for (const QRect& zona : superficie_.ZoneDaRidipingere())
        ADD_FAILURE() << "left unpainted: " << zona.x() << "," << zona.y();

    // A frame repaints the card's old and new places, not the table.
    superficie_.AvanzaVoli(inizio + 700);
    QRect cambiato;
    for (const QRect& zona : superficie_.ZoneDaRidipingere())
        cambiato |= zona;
    EXPECT_LE(cambiato.width() * cambiato.height(),
              4 * carta.RettangoloPixel().width() * carta.RettangoloPixel().height());
    {
        QPainter p(&schermo);
        superficie_.DipingiCambiamenti(p);
    }

    Fotogramma(schermo, inizio, 5000);
    EXPECT_FALSE(carta.InVolo());
    EXPECT_EQ(carta.RettangoloDisegnato().topLeft(), a);
    EXPECT_EQ(superficie_.NumeroVoli(), 0);
    EXPECT_EQ(tavolo_->AvanzamentoAnimazione, 0.0f);
    EXPECT_EQ(schermo, Tutto());
}

TEST_F(VoloCarta, UnNuovoVoloPartDaDoveLaCartaEDipinta)
{
    ElementoCarta& carta = superficie_.Carta(tavolo_->ProssimaCarta);
    const int64_t inizio = Orologio::Millisecondi();
    tavolo_->AnimaCarta(carta, carta.Left(), carta.Top(), 9000, 6000);
    superficie_.AvanzaVoli(inizio + 640);
    const QPoint inViaggio = carta.RettangoloDisegnato().topLeft();
    tavolo_->AnimaCarta(carta, carta.Left(), carta.Top(), 1500, 7000);
    EXPECT_EQ(carta.Left(), 1500);
    ASSERT_TRUE(carta.InVolo());
    EXPECT_EQ(carta.RettangoloDisegnato().topLeft(), inViaggio) << "no jump back to the first flight's target";
}

TEST_F(VoloCarta, CarteMandateInsiemePartonoUnaDopoLAltra)
{
    ElementoCarta& prima = superficie_.Carta(tavolo_->ProssimaCarta);
    ElementoCarta& seconda = superficie_.Carta(tavolo_->ProssimaCarta + 1);
    const int64_t inizio = Orologio::Millisecondi();
    tavolo_->AnimaCarta(prima, prima.Left(), prima.Top(), 9000, 6000);
    const QPoint daSeconda = seconda.RettangoloPixel().topLeft();
    tavolo_->AnimaCarta(seconda, seconda.Left(), seconda.Top(), 9000, 2000);
    EXPECT_EQ(seconda.Left(), 9000) << "both lie at their targets at once";
    superficie_.AvanzaVoli(inizio + 320);
    EXPECT_NE(prima.RettangoloDisegnato().topLeft(), prima.RettangoloPixel().topLeft());
    EXPECT_EQ(seconda.RettangoloDisegnato().topLeft(), daSeconda) << "the second waits for the first's half way";
    superficie_.AvanzaVoli(inizio + 1280);
    EXPECT_FALSE(prima.InVolo());
    EXPECT_TRUE(seconda.InVolo());
    EXPECT_NE(seconda.RettangoloDisegnato().topLeft(), daSeconda);
    superficie_.AvanzaVoli(inizio + 2000);
    EXPECT_EQ(superficie_.NumeroVoli(), 0);
}

// Each flight tells its own moments on the surface's clock: cards sent together leave one after
// another and land each at the end of its own way; a card sent again leaves again and lands once;
// a card that jumps or hides on its way lands at once.
TEST_F(VoloCarta, OgniVoloDiceQuandoParteEQuandoAtterra)
{
    int64_t ora = 50000;
    superficie_.ImpostaOrologio([&] { return ora; });
    QStringList momenti;
    const auto partito = superficie_.VoloPartito;
    const auto arrivato = superficie_.VoloArrivato;
    superficie_.VoloPartito = [&, partito](int indice) {
        momenti << QStringLiteral("%1 parte %2").arg(ora - 50000).arg(indice);
        partito(indice);
    };
    superficie_.VoloArrivato = [&, arrivato](int indice) {
        momenti << QStringLiteral("%1 arriva %2").arg(ora - 50000).arg(indice);
        arrivato(indice);
    };
    const auto fotogrammiFinoA = [&](int64_t ms) {
        while (ora < 50000 + ms) {
            ora += 16;
            superficie_.AvanzaVoli(ora);
        }
    };

    // Flights of 1280 ms: the second card leaves at the first's half way, the third at the second's.
    const int a = tavolo_->ProssimaCarta, b = a + 1, c = a + 2;
    for (int carta : {a, b, c}) {
        ElementoCarta& e = superficie_.Carta(carta);
        tavolo_->AnimaCarta(e, e.Left(), e.Top(), 9000, 1000 + 2000 * float(carta - a));
    }
    fotogrammiFinoA(3000);
    EXPECT_EQ(momenti, QStringList({QStringLiteral("0 parte %1").arg(a), QStringLiteral("640 parte %1").arg(b),
                                    QStringLiteral("1280 arriva %1").arg(a), QStringLiteral("1280 parte %1").arg(c),
                                    QStringLiteral("1920 arriva %1").arg(b), QStringLiteral("2560 arriva %1").arg(c)}));
    EXPECT_EQ(superficie_.NumeroVoli(), 0);

    // Sent again half way: it leaves again from where it is and lands once, at the new way's end.
    momenti.clear();
    ora = 50000;
    ElementoCarta& e = superficie_.Carta(a);
    tavolo_->AnimaCarta(e, e.Left(), e.Top(), 1500, 7000);
    fotogrammiFinoA(640);
    tavolo_->AnimaCarta(e, e.Left(), e.Top(), 9000, 6000);
    fotogrammiFinoA(3000);
    EXPECT_EQ(momenti, QStringList({QStringLiteral("0 parte %1").arg(a), QStringLiteral("640 parte %1").arg(a),
                                    QStringLiteral("1920 arriva %1").arg(a)}));

    // A jump of a card on its way, and a card hidden on its way, land there and then.
    momenti.clear();
    ora = 50000;
    tavolo_->AnimaCarta(e, e.Left(), e.Top(), 1500, 7000);
    ElementoCarta& altra = superficie_.Carta(b);
    tavolo_->AnimaCarta(altra, altra.Left(), altra.Top(), 1500, 2000);
    fotogrammiFinoA(160);
    tavolo_->ImpostaVelocita(2.0f);
    tavolo_->AnimaCarta(e, e.Left(), e.Top(), 9000, 6000);
    altra.SetVisible(false);
    EXPECT_EQ(momenti, QStringList({QStringLiteral("0 parte %1").arg(a), QStringLiteral("160 arriva %1").arg(a),
                                    QStringLiteral("160 arriva %1").arg(b)}))
        << "the hidden card had not left yet";
    EXPECT_EQ(superficie_.NumeroVoli(), 0);
    superficie_.ImpostaOrologio({});
}

TEST_F(VoloCarta, SenzaAnimazioniLaCartaSalta)
{
    ElementoCarta& carta = superficie_.Carta(tavolo_->ProssimaCarta);
    tavolo_->AnimaCarta(carta, carta.Left(), carta.Top(), 9000, 6000);
    ASSERT_TRUE(carta.InVolo());
    // A table being rebuilt: the card on its way lands, and the next one jumps.
    tavolo_->ImpostaVelocita(2.0f);
    tavolo_->AnimaCarta(carta, carta.Left(), carta.Top(), 1500, 7000);
    EXPECT_FALSE(carta.InVolo());
    EXPECT_EQ(carta.RettangoloDisegnato(), carta.RettangoloPixel());
    EXPECT_EQ(superficie_.NumeroVoli(), 0);
    // A card hidden on its way (a table cleared) lands.
    tavolo_->ImpostaVelocita(0.02f);
    tavolo_->AnimaCarta(carta, carta.Left(), carta.Top(), 9000, 6000);
    ASSERT_TRUE(carta.InVolo());
    carta.SetVisible(false);
    EXPECT_FALSE(carta.InVolo());
    EXPECT_EQ(superficie_.NumeroVoli(), 0);
    tavolo_->ImpostaVelocita(2.0f);
    ElementoCarta& altra = superficie_.Carta(tavolo_->ProssimaCarta + 1);
    tavolo_->AnimaCarta(altra, altra.Left(), altra.Top(), 3000, 3000);
    EXPECT_FALSE(altra.InVolo());
    EXPECT_TRUE(altra.Visible());
}

TEST_F(VoloCarta, LaCimaDelMazzoDiceQuanteCarteRestano)
{
    tavolo_->ImpostaVelocita(2.0f);
    tavolo_->ProssimaCarta = 97;
    const int16_t una[] = {1, 0};
    tavolo_->Pesca(1, true, una);
    const ElementoCarta& cima = superficie_.Carta(98);
    EXPECT_EQ(cima.Scritta(), QStringLiteral("10"));
    EXPECT_TRUE(cima.Visible());
    EXPECT_EQ(cima.Picture().Numero, 0) << "written over the back";
    const QImage scritta = cima.Figura().toImage();
    tavolo_->Pesca(1, true, una);
    EXPECT_TRUE(cima.Scritta().isEmpty()) << "the card drawn shows its own face";
    EXPECT_EQ(superficie_.Carta(99).Scritta(), QStringLiteral("9"));
    EXPECT_NE(scritta, superficie_.Carta(99).Figura().toImage()) << "each count is painted";
}

} // namespace
