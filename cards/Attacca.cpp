/*
 * Brings a meld into line with a reported list of card pairs. AttaccaCarte looks up each pair in
 * the meld and either updates the card it finds or has AttaccaCarta move one over from the hand
 * and start its flight. The found marks on the meld's cards link the two, telling cards already
 * matched in this pass from the rest. Sorting, row spacing and the frame wait until the last pair,
 * since they depend on the finished meld. Failures go up with the method's name and the step
 * reached.
 */
#include "cards/Attacca.h"

#include "cards/GiochiTavolo.h"
#include "cards/ImmagineCarta.h"
#include "cards/ManoPropria.h"
#include "cards/TavoloCarte.h"
#include "platform/Errore.h"

namespace Carte {

void AttaccaCarte(TavoloCarte& t, uint8_t chi, int16_t dove, uint8_t quante, std::span<const int16_t> listaCarte)
{
    // Declared outside the try so that the handler can report the step reached. A failure inside
    // AttaccaCarta goes through both handlers: its own step first, then step 3 here.
    int passo = 0;
    t.flgGruppiInMovimento = true;
    try {
        passo = 1;
        // A meld of 7 cards needs at least 14 entries; entries past those are ignored.
        if (chi > 3 || listaCarte.size() < static_cast<size_t>(2 * quante))
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        // Seats 0 and 2 share side 0, seats 1 and 3 side 1.
        const uint8_t lato = chi & 1;
        colGruppoDiCarte& gioco = t.Giochi[lato].carte(dove);

        for (int32_t i = 0; i < quante; ++i) {
            passo = 2;
            const int32_t numero = listaCarte[static_cast<size_t>(2 * i)];
            const int32_t rappresentata = listaCarte[static_cast<size_t>(2 * i + 1)];
            // The two packs hold each card twice: each pair takes one card of the meld not matched
            // yet, and a pair with none left is a card new to the meld.
            const int32_t posizione = gioco.TrovaCarta(numero, false);
            passo = 3;
            if (posizione == -1)
                AttaccaCarta(t, chi, dove, numero, rappresentata);
            else
                SegnaJolly(t, gioco.Item(posizione), rappresentata, true);
            passo = 4;
            t.Posti().ScriviEtichettaPosto(chi, false);
        }

        passo = 5;
        gioco.ResetTrovate();
        passo = 6;
        OrdinaCarteNuovo(t, static_cast<uint8_t>(lato + 1), dove, true);
        passo = 7;
        if (chi == 0 && !t.Fase.Osservatore())
            PosizionaMano(t);

        passo = 8;
        const float S = Misure(t, lato).S;
        const int32_t riga = RigaGioco(t, lato, dove);
        // With 7 stored for the row, a meld grown to 8 stores 8 and moves the rows from riga + 1
        // on; a meld of 7 or fewer moves nothing.
        if (quante > t.CarteRigaGiochi(lato, riga)) {
            t.SetCarteRigaGiochi(lato, riga, quante);
            RiposizionaRighe(t, riga + 1, lato);
        }
        passo = 9;
        AggiornaCornice(t, lato, dove, S);
        passo = 10;
        if (IsAreaPiena(t, lato)) {
            if (t.Opzioni.RiordinamentoCarte)
                RiordinaGruppi(t, lato);
            RidimensionaGiochi(t, lato);
        }
    } catch (...) {
        // The marks of a half-compared report must not match the cards of the next one.
        if (chi <= 3 && dove >= 0 && dove <= t.Giochi[chi & 1].NGruppi())
            t.Giochi[chi & 1].carte(dove).ResetTrovate();
        // Lowered on this path too, or the flag would stay raised after a failed report. Cards
        // attached before the failure stay in the meld.
        t.flgGruppiInMovimento = false;
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("AttaccaCarte"), passo);
    }
    t.flgGruppiInMovimento = false;
}

void AttaccaCarta(TavoloCarte& t, uint8_t chi, int16_t dove, int32_t indiceCarta, int32_t indice)
{
    int passo = 0;
    try {
        passo = 1;
        if (chi > 3)
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        const uint8_t lato = chi & 1;
        colGruppoDiCarte& mano = t.Mani[chi];
        colGruppoDiCarte& gioco = t.Giochi[lato].carte(dove);
        // A covered hand matches no number and gives its newest card.
        const int32_t immagineIndice = mano.TrovaIndex(indiceCarta, true);
        passo = 2;
        // Done before the position is read below, so the flight starts from where this call leaves
        // the picture.
        if (mano.Item(QString::number(immagineIndice)).Selezionata)
            Seleziona_Carta(t, immagineIndice);

        passo = 3;
        ImmagineCarta& immagine = t.imgCarta(immagineIndice);
        const float x0 = immagine.Left();
        const float y0 = immagine.Top();
        int32_t chiave = immagineIndice;
        gioco.Aggiungi(indiceCarta, chiave, immagine);
        clsCarta& carta = gioco.Item(QString::number(immagineIndice));
        // Marked at once: if the report holds the same number twice and both are new, the second
        // pair must not match this card but fetch another from the hand.
        carta.Trovata = true;
        passo = 4;
        SegnaJolly(t, carta, indice, false);
        passo = 5;
        mano.RimuoviDaIndex(immagineIndice);
        passo = 6;
        // It lands below the meld's last card; the sort that follows puts it in its place.
        const float S = Misure(t, lato).S;
        const float x1 = PosizioneInGruppo(t, lato, dove, 0);
        // Count() already includes the new card, so the fifth card of a meld lands 4 steps of S
        // below its top.
        const float y1 =
            static_cast<float>(PosizioneInGruppo(t, lato, dove, 1) + static_cast<double>(S) * (gioco.Count() - 1));
        t.AnimaCarta(immagine, x0, y0, x1, y1);
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("AttaccaCarta"), passo);
    }
}

void RiposizionaRighe(TavoloCarte& t, int32_t riga, uint8_t lato)
{
    lato &= 1;
    const MisureGiochi m = Misure(t, lato);
    clsGruppi& giochi = t.Giochi[lato];
    for (int32_t g = 0; g <= giochi.NGruppi(); ++g) {
        if (RigaGioco(t, lato, g) < riga)
            continue;
        const float y = PosizioneInGruppo(t, lato, g, 1);
        for (clsCarta& carta : giochi.carte(g)) {
            ImmagineCarta* immagine = carta.Immagine();
            if (!immagine)
                throw ErroreVB::Standard(Errori::OggettoNonImpostato);
            // Ordinamento counts from 1: the first card sits at y, the third at y + 2 S. Only the
            // vertical position changes.
            immagine->SetTop(static_cast<float>(y + static_cast<double>(m.S) * (carta.Ordinamento - 1)));
        }
        AggiornaCornice(t, lato, g, m.S);
    }
}

} // namespace Carte
