/*
 * Puts a reported discard on the pile and switches the pile between its stacked and spread views.
 * A discard first brings the pile back to the stacked view, then moves the card's picture from the
 * stock or a hand to the pile, and for a seat goes on to close the turn and tidy the own hand. The
 * label's caption is the only record of the current view, so the click handler and the discard
 * both read it. In both views the cards are handled from the bottom up, which leaves the top one
 * in front.
 */
#include "cards/Scarti.h"

#include "cards/ImmagineCarta.h"
#include "cards/ManoPropria.h"
#include "cards/MisureTavolo.h"
#include "cards/TavoloCarte.h"
#include "cards/Turno.h"
#include "common/DefScritte.h"
#include "platform/Errore.h"

namespace Carte {

namespace {

int32_t ImmagineDellaCarta(const clsCarta& carta)
{
    return carta.Immagine() ? carta.Immagine()->Index() : -1;
}

void Vola(TavoloCarte& t, ImmagineCarta& immagine, PuntoTavolo dove)
{
    t.AnimaCarta(immagine, immagine.Left(), immagine.Top(), dove.X, dove.Y);
}

} // namespace

void Scarta(TavoloCarte& t, uint8_t chi, int16_t cosa, int16_t Index)
{
    int passo = 0;
    try {
        passo = 1;
        // A drag still under way is ended before hands and pile change; -1 means no card is being
        // dragged.
        if (t.CartaTrascinata != -1)
            t.FineTrascinamento();

        // Every discard lands on the stacked pile.
        passo = 2;
        t.Comandi().AbilitaVediScarti(false);
        // The caption names what the next click does, so CompattaScarti means the pile is spread
        // out now and this call stacks it.
        if (t.DidascaliaVediScarti() == DefScritte::frmBurraco::CompattaScarti)
            lblVediScarti_Click(t);

        if (chi == 4) {
            passo = 3;
            t.Comandi().MostraContornoScarti(t.PilaScarti.Count() == 0);
            ImmagineCarta& immagine = t.imgCarta(t.ProssimaCarta);
            // The start point is read before the picture joins the pile, so the flight begins at
            // the stock even if joining moves it.
            const float x0 = immagine.Left();
            const float y0 = immagine.Top();
            t.PilaScarti.Aggiungi(cosa, t.ProssimaCarta, immagine);
            const PuntoTavolo dove = t.Immagini().PosizioneScarto(t.PilaScarti.Count());
            t.AnimaCarta(immagine, x0, y0, dove.X, dove.Y);
            t.Comandi().MostraContornoScarti(t.PilaScarti.Count() == 0);
            // The view label stays disabled on this path; during a deal, Distribuzione::Concludi
            // enables it again for a player.
            return;
        }

        passo = 4;
        if (chi > 3)
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        colGruppoDiCarte& mano = t.Mani[chi];
        const bool proprio = chi == 0 && !t.Fase.Osservatore();
        int32_t p = -1;
        if (proprio) {
            // The own hand knows its card numbers, so the discard is looked up by number. The
            // result is the picture's index, which as text is also the card's key in the hand.
            p = mano.TrovaIndex(cosa, false);
            if (mano.Item(QString::number(p)).Selezionata)
                Seleziona_Carta(t, p);
        } else {
            // The other hands are face down, so the last card stands in for the one discarded and
            // takes the number cosa when it joins the pile.
            p = ImmagineDellaCarta(mano.Item(mano.Count()));
        }

        passo = 5;
        mano.RimuoviDaIndex(p);
        ImmagineCarta& immagine = t.imgCarta(p);
        int32_t chiave = p;
        t.PilaScarti.Aggiungi(cosa, chiave, immagine);

        passo = 6;
        Vola(t, immagine, t.Immagini().PosizioneScarto(t.PilaScarti.Count()));

        passo = 7;
        t.Posti().ScriviEtichettaPosto(chi, false);
        passo = 8;
        t.Posti().NascondiTempo();
        // The discard ends the turn of the seat that made it; the stock's first discard ends none.
        if (chi == t.GiocatoreInTurno)
            FineTurno(t);

        passo = 9;
        // The selection is dropped and the remaining cards are placed again, closing the gap the
        // discard left.
        if (proprio) {
            DeselezionaCarte(t);
            PosizionaMano(t);
            t.Fase.TurnoProprioFinito();
        }

        passo = 10;
        t.CartaPremuta = -1;
        t.Comandi().MostraContornoScarti(t.PilaScarti.Count() == 0);
        t.Comandi().AbilitaVediScarti(true);
    } catch (...) {
        // The exception ends here instead of reaching the caller as in Pesca; passo tells the
        // reporter how far the move had got.
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        t.Comandi().SegnalaErrore(true, QStringLiteral("ScartaBurraco"), errore.Numero, errore.Descrizione,
                                  {QString::number(passo), QString::number(chi), QString::number(cosa),
                                   QString::number(Index), QString::number(t.PilaScarti.Count())});
    }
}

void lblVediScarti_Click(TavoloCarte& t)
{
    if (t.DidascaliaVediScarti() != DefScritte::frmBurraco::VisualizzaScarti) {
        t.SetDidascaliaVediScarti(DefScritte::frmBurraco::VisualizzaScarti);
        RaccogliScarti(t);
    } else {
        t.SetDidascaliaVediScarti(DefScritte::frmBurraco::CompattaScarti);
        t.Immagini().AllargaScarti(t);
    }
}

void RaccogliScarti(TavoloCarte& t)
{
    for (int32_t i = 1; i <= t.PilaScarti.Count(); ++i) {
        ImmagineCarta* immagine = t.PilaScarti.Item(i).Immagine();
        if (!immagine)
            continue;
        // Card 1 takes position 0, the same base from which AllargaScarti starts its row.
        const PuntoTavolo dove = t.Immagini().PosizioneScarto(i - 1);
        immagine->Move(dove.X, dove.Y);
        immagine->ZOrder();
    }
}

void AllargaScarti(TavoloCarte& t, float larghezza)
{
    const PuntoTavolo base = t.Immagini().PosizioneScarto(0);
    const int32_t n = t.PilaScarti.Count();
    const float pixel = t.TwipsPerPixel;
    float passo = t.SpazioH;
    // The step shrinks a pixel at a time until n steps fit. With base 1000, 20 cards, width 5000,
    // a pixel of 15 and a first step of 300, it stops at 195: 1000 + 3900 fits, while 210 would
    // reach 5200.
    while (passo > 0 && base.X + passo * static_cast<float>(n) > larghezza)
        passo -= pixel;
    // The last subtraction can pass below zero, which would run the row leftwards; at 0 the cards
    // lie on top of each other at the base.
    if (passo < 0)
        passo = 0;
    for (int32_t i = 1; i <= n; ++i) {
        ImmagineCarta* immagine = t.PilaScarti.Item(i).Immagine();
        if (!immagine)
            continue;
        immagine->Move(base.X + passo * static_cast<float>(i - 1), base.Y);
        immagine->ZOrder();
    }
}

} // namespace Carte
