/*
 * Moves cards from the stock, the discard pile or a pozzetto into a seat's hand, one card at a
 * time. Both entry points first compare the requested count with what the source holds, and hand a
 * shortfall to one helper before a single card has moved. Each card then keeps its picture: the
 * picture's index leaves the source, joins the hand with a number or face down, and the picture
 * flies to its place. The own hand of a player is laid in rows and arranged by the own-hand code,
 * while other hands are spaced along their side.
 */
#include "cards/Pescate.h"

#include "cards/ImmagineCarta.h"
#include "cards/ManoPropria.h"
#include "cards/TavoloCarte.h"
#include "cards/Turno.h"
#include "platform/Errore.h"
#include "platform/VbNumeri.h"

#include <algorithm>

namespace Carte {

namespace {

bool Proprio(const TavoloCarte& t, uint8_t chi)
{
    // An observer's bottom seat is seat 0 too, but its cards stay face down, so the seat number
    // alone does not decide.
    return chi == 0 && !t.Fase.Osservatore();
}

// Slot k (0-based) of the own hand: rows of twelve, each row 2 x Alzata above the one before.
PuntoTavolo PostoInMano(const TavoloCarte& t, int32_t k)
{
    // Cards overlap by three quarters of their width. Slot 14 is column 2 of row 1: two quarter
    // widths right of the start and 2 x Alzata above it.
    const float x = t.InizioMano[0].X + static_cast<float>(k % 12) * t.AreaMano.Larghezza / 4;
    const float y = t.InizioMano[0].Y - 2.0f * static_cast<float>(k / 12) * t.Alzata;
    return {x, static_cast<float>(Vb::Int(y))};
}

// The side seats of a four-player table lay their cards downwards, the others across.
bool InOrizzontale(const TavoloCarte& t, uint8_t chi)
{
    // Seat 1 depends on the table: with two players it is laid across, with four it is a side
    // seat.
    return chi == 0 || chi == 2 || (chi == 1 && t.NumeroGiocatori == 2);
}

// The server named more cards than the source holds: the table and the server no longer agree,
// and taking cards that are not there would break the hands. Nothing moves and the whole table is
// asked again, once until it is laid afresh: the draws that follow meanwhile are in the table the
// server sends. A table being rebuilt would only come back the same, so there the fault is
// reported instead, once a hand.
void FonteVuota(TavoloCarte& t, const QString& procedura, uint8_t chi, int32_t chieste, int32_t presenti)
{
    if (!t.InRicostruzione()) {
        if (!t.TavoloRichiesto) {
            // ResetTavolo clears this flag. It is set before the request, so a reset that ran
            // inside the call would not be overwritten afterwards.
            t.TavoloRichiesto = true;
            t.Comandi().RiallineaTavolo(t);
        }
        return;
    }
    if (t.FonteVuotaSegnalata)
        return;
    t.FonteVuotaSegnalata = true;
    t.Comandi().SegnalaErrore(false, procedura, Errori::IndiceFuoriIntervallo,
                              QStringLiteral("carte chieste %1, presenti %2").arg(chieste).arg(presenti),
                              {QString::number(chi), QString::number(chieste), QString::number(presenti)});
}

} // namespace

void Pesca(TavoloCarte& t, uint8_t chi, bool DalMazzo, std::span<const int16_t> quali)
{
    int passo = 0;
    try {
        if (chi > 3)
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        // An empty list or a negative count means no cards: the loop below does not run and the
        // table stays as it is.
        const int32_t n = quali.empty() ? 0 : std::max<int32_t>(0, quali[0]);
        // ProssimaCarta is the index of the next undealt picture, so with 108 pictures and
        // ProssimaCarta at 100 the stock still holds 8.
        const int32_t presenti = DalMazzo ? TavoloCarte::NumeroImmagini - t.ProssimaCarta : t.PilaScarti.Count();
        if (n > presenti) {
            FonteVuota(t, QStringLiteral("Pesca"), chi, n, presenti);
            return;
        }
        const bool proprio = Proprio(t, chi);
        colGruppoDiCarte& mano = t.Mani[chi];
        for (int32_t i = 1; i <= n; ++i) {
            passo = 1;
            int32_t p = 0;
            if (DalMazzo) {
                p = t.ProssimaCarta;
                ++t.ProssimaCarta;
                // The last ten cards of the stock say how many are left.
                if (t.ProssimaCarta > 97 && t.ProssimaCarta < TavoloCarte::NumeroImmagini) {
                    // ProssimaCarta has already moved on, so this is the new top card: at 98 it
                    // shows 10, at 107 it shows 1, and at 108 there is no picture left to write
                    // on. It is made visible because the stacked stock hides most of its pictures.
                    ImmagineCarta& cima = t.imgCarta(t.ProssimaCarta);
                    t.Immagini().ScriviCarteRimaste(cima, TavoloCarte::NumeroImmagini - t.ProssimaCarta);
                    cima.SetVisible(true);
                }
            } else {
                // The top card is only read here. It stays in the pile until step 5, whose removal
                // lets the next pass find the card beneath it.
                const clsCarta& cima = t.PilaScarti.Item(t.PilaScarti.Count());
                p = cima.Immagine() ? cima.Immagine()->Index() : -1;
            }

            passo = 2;
            ImmagineCarta& immagine = t.imgCarta(p);
            // Aggiungi works on a copy, so p still names the picture when the discard pile is
            // searched for it below.
            int32_t chiave = p;
            // Element 0 is the count, so card i sits at index i. A number missing from the list
            // becomes 0, a face-down card.
            const int16_t numero = proprio && static_cast<size_t>(i) < quali.size() ? quali[size_t(i)] : 0;
            mano.Aggiungi(numero, chiave, immagine);
            if (proprio)
                t.Fase.Pescato();

            passo = 3;
            t.Posti().ScriviEtichettaPosto(chi, false);

            passo = 4;
            // The card is already in the hand, so its 0-based slot is Count() - 1. For other seats
            // it flies to the start of the hand, and step 6 spreads the cards out.
            const PuntoTavolo dove = proprio ? PostoInMano(t, mano.Count() - 1) : t.InizioMano[chi];
            t.AnimaCarta(immagine, immagine.Left(), immagine.Top(), dove.X, dove.Y);
            if (proprio)
                PosizionaMano(t);

            passo = 5;
            if (!DalMazzo) {
                t.PilaScarti.RimuoviDaIndex(p);
                t.Comandi().MostraContornoScarti(t.PilaScarti.Count() == 0);
            }

            passo = 6;
            if (!proprio)
                DisponiManoCoperta(t, chi);
        }
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("Pesca"), passo);
    }
}

void PrendiCarte(TavoloCarte& t, uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte)
{
    if (chi > 3)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    // Once pile 1 is empty the cards come from pile 0. With both empty, a request for one or more
    // cards is refused below.
    const int q = t.Pozzetti[1].Count() > 0 ? 1 : 0;
    if (quante > t.Pozzetti[q].Count()) {
        FonteVuota(t, QStringLiteral("PrendiCarte"), chi, quante, t.Pozzetti[q].Count());
        return;
    }

    // Seats 0 and 2 share side 0, seats 1 and 3 side 1. PosaPozzetti reads these side flags to
    // decide how many piles to lay, so they are set only after the count check has passed.
    t.PozzettoPresoSquadra[chi & 1] = true;
    t.PozzettoPresoPosto[chi] = true;
    t.OraInizioTurno = Adesso();

    const bool proprio = Proprio(t, chi);
    colGruppoDiCarte& mano = t.Mani[chi];
    colGruppoDiCarte& pozzetto = t.Pozzetti[q];
    for (int32_t i = 0; i < quante; ++i) {
        const clsCarta& cima = pozzetto.Item(pozzetto.Count());
        // The index is copied out before the removal, because cima may refer to the very entry
        // that goes away.
        const int32_t p = cima.Immagine() ? cima.Immagine()->Index() : -1;
        pozzetto.RimuoviDaIndex(p);

        ImmagineCarta& immagine = t.imgCarta(p);
        int32_t chiave = p;
        // Unlike the list given to Pesca, this one has no leading count: card i is at index i from
        // zero.
        const int16_t numero = proprio && static_cast<size_t>(i) < listaCarte.size() ? listaCarte[size_t(i)] : 0;
        mano.Aggiungi(numero, chiave, immagine);

        const int32_t n0 = mano.Count();
        const PuntoTavolo inizio = t.InizioMano[chi];
        PuntoTavolo dove;
        // This tests the seat, not proprio, so an observer's bottom hand is laid in the same rows
        // of twelve.
        if (chi == 0)
            dove = PostoInMano(t, n0 - 1);
        else if (InOrizzontale(t, chi))
            dove = {inizio.X + static_cast<float>(n0 - 1) * t.SpazioH, inizio.Y};
        else
            dove = {inizio.X, inizio.Y + static_cast<float>(n0 - 1) * t.SpazioH};
        t.AnimaCarta(immagine, immagine.Left(), immagine.Top(), dove.X, dove.Y);
        if (chi == 0)
            immagine.ZOrder();

        t.Posti().ScriviEtichettaPosto(chi, false);
    }

    // Sorting waits until the last card has joined, since the slots used above follow the order of
    // arrival.
    if (proprio)
        OrdinaCarteNuovo(t, 0, 0, false);
}

void DisponiManoCoperta(TavoloCarte& t, uint8_t chi)
{
    colGruppoDiCarte& mano = t.Mani[chi];
    const int32_t m = mano.Count();
    if (m < 2)
        return;
    // With 20 cards the factor is 0.5, so the last card lies 19 x 0.5 = 9.5 steps from the first.
    // The offset stays below ten steps however large the hand grows.
    const float fattore = m > 10 ? 10.0f / static_cast<float>(m) : 1.0f;
    const float passo = t.AreaAltreMani.Larghezza / 4;
    // The first card is the anchor and does not move; the others are placed from it along one
    // axis, their other coordinate untouched.
    const ImmagineCarta* prima = mano.Item(1).Immagine();
    if (!prima)
        return;
    const bool orizzontale = InOrizzontale(t, chi);
    for (int32_t j = 2; j <= m; ++j) {
        ImmagineCarta* immagine = mano.Item(j).Immagine();
        if (!immagine)
            continue;
        const float scarto = fattore * static_cast<float>(j - 1) * passo;
        if (orizzontale)
            immagine->SetLeft(prima->Left() + scarto);
        else
            immagine->SetTop(prima->Top() + scarto);
    }
}

} // namespace Carte
