/*
 * Covers both ends of laying cards: ClickSfondo asks the server to lay the selected ones, and
 * GiocaCarte carries out a laying on the table for any seat or from the stock. The request changes
 * no meld. While GiocaCarte runs, flgGruppiInMovimento keeps new requests and highlights away.
 * Both count their progress in passo, which goes into the error report.
 */
#include "cards/NuovoGioco.h"

#include "cards/GiochiTavolo.h"
#include "cards/ImmagineCarta.h"
#include "cards/ManoPropria.h"
#include "cards/Mosse.h"
#include "cards/TavoloCarte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "platform/Errore.h"

#include <QVariant>
#include <QVariantList>

namespace Carte {

// True only when the request was sent; errors are reported here and give false.
bool ClickSfondo(TavoloCarte& t)
{
    int passo = 0;
    try {
        passo = 1;
        t.Comandi().NascondiMenuTavolo();
        passo = 2;
        // A second click while a meld is still being laid is refused rather than sent behind it.
        if (t.CarteDisattivate || t.flgGruppiInMovimento)
            return false;
        bool inviata = false;
        passo = 3;
        if (t.NumSelezionate > 2) {
            // The numbers go in the order the cards came into the hand, never more than the table
            // holds; the count sent is the count gathered, so the message always carries every
            // card it announces.
            QList<int16_t> carte;
            for (const clsCarta& carta : t.Mani[0]) {
                if (carte.size() >= TavoloCarte::NumeroImmagini)
                    break;
                if (carta.Selezionata)
                    carte.append(static_cast<int16_t>(carta.indiceCarta()));
            }
            const int16_t quante = static_cast<int16_t>(carte.size());
            passo = 4;
            // Tested again on the cards gathered, since NumSelezionate is a separate count and the
            // flags decide what is sent.
            if (quante > 2) {
                passo = 5;
                // Sent as every move is: the hand disabled until the answer, given back at once when
                // the request cannot go, and after a while when no answer comes.
                inviata = InviaMossa(t, Messaggi::CalaCarte(t.IDTavolo, carte));
            }
        }
        passo = 7;
        t.CartaPremuta = -1;
        return inviata;
    } catch (...) {
        const ErroreVB e = ComeErroreVB(std::current_exception());
        t.Comandi().SegnalaErrore(true, QStringLiteral("imgSfondoClickBurraco"), e.Numero, e.Descrizione,
                                  {QString::number(passo)});
        return false;
    }
}

// Seats 0 to 3 lay from their hands, while 4 and 5 lay from the stock for sides 0 and 1. A
// NumeroGruppo of -1 opens a new meld; any other number adds to that meld, which is created if the
// side does not reach that far.
void GiocaCarte(TavoloCarte& t, uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte, int16_t NumeroGruppo)
{
    int passo = 0;
    t.flgGruppiInMovimento = true;
    try {
        passo = 1;
        // Each card takes two entries, its number and the card it represents, so 3 cards need at
        // least 6.
        if (chi > 5 || listaCarte.size() < static_cast<size_t>(2 * quante))
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        // The lowest bit is the side: 0, 2 and 4 play for side 0, and 1, 3 and 5 for side 1.
        const uint8_t lato = chi & 1;
        const uint8_t tipo = static_cast<uint8_t>(lato + 6);
        const bool daMazzo = chi >= 4;
        const bool propria = chi == 0 && !t.Fase.Osservatore();
        clsGruppi& giochi = t.Giochi[lato];

        passo = 2;
        int32_t g = NumeroGruppo;
        if (NumeroGruppo == -1) {
            // NGruppi is 0 when only meld 0 exists, which makes g 1 and, if that meld is empty, 0
            // again. With melds 0 and 1 in place g becomes 2.
            g = giochi.NGruppi() + 1;
            // Every hand starts with an empty meld 0 on each side: the side's first meld goes there.
            if (g == 1 && giochi.carte(0).Count() == 0) {
                g = 0;
                giochi.AggiungiGruppo(0, 13, t.AreaGiochi[lato].Larghezza, tipo);
            }
        }
        if (g < 0)
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        if (giochi.NGruppi() < g)
            giochi.AggiungiGruppo(g, 13, t.AreaGiochi[lato].Larghezza, tipo);
        colGruppoDiCarte& gioco = giochi.carte(g);
        gioco.ordineGruppo = g;

        passo = 3;
        const float S = Misure(t, lato).S;
        AreaCarte& area = t.AreaGiochi[lato];
        // The area is a reference into the table and serves as a cursor that moves down by S for
        // each card. It starts at the meld's corner even when cards lie there already, because the
        // sort after the loop lays out the whole meld.
        area.X = PosizioneInGruppo(t, lato, g, 0);
        area.Y = PosizioneInGruppo(t, lato, g, 1);

        for (int32_t i = 0; i < quante; ++i) {
            passo = 4;
            const int32_t numero = listaCarte[static_cast<size_t>(2 * i)];
            const int32_t rappresentata = listaCarte[static_cast<size_t>(2 * i + 1)];
            int32_t indice = 0;
            if (daMazzo) {
                // Read before the card is added, so the lookups below use this picture even if
                // ProssimaCarta changes meanwhile.
                indice = t.ProssimaCarta;
            } else if (propria) {
                colGruppoDiCarte& mano = t.Mani[0];
                indice = mano.TrovaIndex(numero, true);
                // Deselecting while the card is still in the hand lowers NumSelezionate and
                // restores its face; afterwards Seleziona_Carta could no longer find it there.
                if (mano.Item(QString::number(indice)).Selezionata)
                    Seleziona_Carta(t, indice);
            } else {
                // The other hands are covered: any of their cards may be the one laid.
                colGruppoDiCarte& mano = t.Mani[chi];
                ImmagineCarta* ultima = mano.Item(mano.Count()).Immagine();
                if (!ultima)
                    throw ErroreVB::Standard(Errori::OggettoNonImpostato);
                indice = ultima->Index();
            }

            passo = 5;
            ImmagineCarta& immagine = t.imgCarta(indice);
            // The place is noted before the card changes group, so the animation starts from where
            // it lay.
            const float x0 = immagine.Left();
            const float y0 = immagine.Top();
            passo = 6;
            if (daMazzo) {
                gioco.Aggiungi(numero, t.ProssimaCarta, immagine);
            } else {
                // The call gets a copy, so indice stays valid for the lookup and the removal that
                // follow.
                int32_t chiave = indice;
                gioco.Aggiungi(numero, chiave, immagine);
            }
            clsCarta& carta = gioco.Item(QString::number(indice));
            passo = 7;
            if (!daMazzo)
                t.Mani[chi].RimuoviDaIndex(indice);
            passo = 8;
            SegnaJolly(t, carta, rappresentata, false);
            passo = 9;
            t.AnimaCarta(immagine, x0, y0, area.X, area.Y);
            if (!daMazzo)
                t.Posti().ScriviEtichettaPosto(chi, false);
            area.Y += S;
        }

        passo = 10;
        const int32_t riga = RigaGioco(t, lato, g);
        // The row's count is only raised here, so a short laying does not shrink a row already
        // noted as longer.
        if (quante > t.CarteRigaGiochi(lato, riga))
            t.SetCarteRigaGiochi(lato, riga, quante);
        if (propria)
            PosizionaMano(t);
        passo = 11;
        // In this call 0 means the own hand, so sides 0 and 1 become 1 and 2. It needs the
        // complete meld and therefore follows the loop.
        OrdinaCarteNuovo(t, static_cast<uint8_t>(lato + 1), g, true);
        passo = 12;
        AggiornaCornice(t, lato, g, S);
        passo = 13;
        // The optional reordering comes before the resizing, so the sizes are worked out on the
        // final arrangement.
        if (IsAreaPiena(t, lato)) {
            if (t.Opzioni.RiordinamentoCarte)
                RiordinaGruppi(t, lato);
            RidimensionaGiochi(t, lato);
        }
        passo = 14;
        if (propria) {
            t.Posti().ScriviEtichettaPosto(0, false);
            t.Disegno().PuntatorePredefinito();
        }
    } catch (...) {
        // Cleared before the error is passed on; left set, it would make ClickSfondo refuse each
        // later meld and would stop dragging.
        t.flgGruppiInMovimento = false;
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("GiocaCarte"), passo);
    }
    t.flgGruppiInMovimento = false;
}

} // namespace Carte
