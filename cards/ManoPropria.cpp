/*
 * Sorts the own hand and the table melds, places the hand's pictures and keeps its selection
 * marks. A hand card's display place is its Ordinamento, so sorting the hand writes new places and
 * leaves the collection's own order alone. Seleziona_Carta changes the flag, NumSelezionate and
 * the picture's height together, and the placing code computes that height again from the flag.
 * Placing raises pictures in display order, after which PosizionaMano has to put the rows in the
 * right depth.
 */
#include "cards/ManoPropria.h"

#include "cards/GiochiTavolo.h"
#include "cards/ImmagineCarta.h"
#include "cards/TavoloCarte.h"
#include "platform/Errore.h"
#include "platform/VbNumeri.h"

#include <vector>

namespace Carte {

namespace {

// The place of display position `posto` (1-based) of the own hand, raised when selected.
PuntoTavolo PostoInMano(const TavoloCarte& t, int32_t posto, bool alzata)
{
    // Neighbours lie a quarter of a card apart, cut to whole twips: a width of 1065 gives steps of
    // 266.
    const double quarto = Vb::Int(t.AreaMano.Larghezza / 4.0);
    // Place 12 gives column 11 of row 0, and place 13 gives column 0 of row 1.
    const int32_t colonna = Vb::Mod(posto - 1, CartePerRiga);
    const int32_t riga = Vb::DivInt(posto - 1, CartePerRiga);
    // Later rows go upwards, two raises apart, so a selected card climbs half the distance to the
    // next row.
    double top = t.InizioMano[0].Y - 2.0 * riga * t.Alzata;
    if (alzata)
        top -= t.Alzata;
    return {static_cast<float>(t.InizioMano[0].X + colonna * quarto), static_cast<float>(top)};
}

// Straight insertion: a card moves left while it sorts before its neighbour, so cards that
// neither sorts before keep their order.
void Ordina(std::vector<clsCarta*>& lista, bool PerValore)
{
    for (size_t i = 1; i < lista.size(); ++i) {
        // The card is held aside while larger neighbours shift right, then dropped into the gap
        // they leave.
        clsCarta* carta = lista[i];
        size_t j = i;
        while (j > 0 && carta->Minore(lista[j - 1], PerValore)) {
            lista[j] = lista[j - 1];
            --j;
        }
        lista[j] = carta;
    }
}

} // namespace

void OrdinaCarteNuovo(TavoloCarte& t, uint8_t QualeGruppo, int32_t NumeroGruppo, bool PerValore)
{
    try {
        if (QualeGruppo > 2)
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        // The layout below puts each card at its unraised height. A card still flagged as selected
        // would then be lowered below its row by the next toggle.
        if (QualeGruppo == 0)
            DeselezionaCarte(t);
        colGruppoDiCarte& gruppo = QualeGruppo == 0 ? t.Mani[0] : t.Giochi[QualeGruppo - 1].carte(NumeroGruppo);
        std::vector<clsCarta*> lista;
        lista.reserve(static_cast<size_t>(gruppo.Count()));
        for (clsCarta& carta : gruppo)
            lista.push_back(&carta);

        if (QualeGruppo != 0) {
            // A set when its first two cards, as laid, have one value; a run otherwise.
            const bool coppia = lista.size() >= 2 && lista[0]->Valore == lista[1]->Valore;
            // The sort changes which cards come first, so the set test above has to read them
            // beforehand.
            Ordina(lista, PerValore);
            // Sorted values 1, 12, 13 become 12, 13, 1 because 12 does not follow 1. Values 1, 2,
            // 3 stay as they are: 2 follows 1 and the last is not 13.
            if (!coppia && lista.size() >= 2 &&
                (lista[1]->Valore != lista[0]->Valore + 1 || (lista[0]->Valore == 1 && lista.back()->Valore == 13))) {
                // A run whose first card does not lead on to the second, or an ace sorted before a
                // run that reaches the king, plays the ace high: it goes to the end.
                clsCarta* prima = lista.front();
                lista.erase(lista.begin());
                lista.push_back(prima);
            }
            DisponiGioco(t, static_cast<uint8_t>(QualeGruppo - 1), NumeroGruppo, lista);
            return;
        }

        Ordina(lista, PerValore);
        for (size_t i = 0; i < lista.size(); ++i) {
            const int32_t posto = static_cast<int32_t>(i + 1);
            const PuntoTavolo punto = PostoInMano(t, posto, false);
            ImmagineCarta* immagine = lista[i]->Immagine();
            if (!immagine)
                throw ErroreVB::Standard(Errori::OggettoNonImpostato);
            immagine->Move(punto.X, punto.Y);
            lista[i]->Ordinamento = posto;
            immagine->ZOrder();
        }
        // The loop raised places 13 onwards after the first row, leaving the upper rows in front;
        // this restores the depth of the rows.
        PosizionaMano(t);
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("OrdinaCarteNuovo"));
    }
}

// Selection is only read here, so cards keep their marks when the order changes. Pictures are
// raised in ascending place, so a hand of more than one row needs PosizionaMano afterwards.
void RiordinaSelezionate(TavoloCarte& t)
{
    colGruppoDiCarte& mano = t.Mani[0];
    for (int32_t posto = 1; posto <= mano.Count(); ++posto) {
        const int32_t indice = mano.Ordine(posto);
        clsCarta& carta = mano.Item(QString::number(indice));
        const PuntoTavolo punto = PostoInMano(t, posto, carta.Selezionata);
        ImmagineCarta& immagine = t.imgCarta(indice);
        immagine.Move(punto.X, static_cast<float>(Vb::Int(punto.Y)));
        immagine.ZOrder();
    }
}

void PosizionaMano(TavoloCarte& t)
{
    colGruppoDiCarte& mano = t.Mani[0];
    const int32_t n = mano.Count();
    if (n < 1)
        return;
    // With 30 cards the last row is 2 and holds 6: places 25 to 30 are raised first, then 13 to
    // 24, then 1 to 12.
    const int32_t ultima = static_cast<int32_t>(Vb::Int((n - 1) / static_cast<double>(CartePerRiga)));
    int32_t inUltima = n % CartePerRiga;
    // A remainder of 0 means a full last row: 24 cards give row 1 with 12 cards, not an empty one.
    if (inUltima == 0)
        inUltima = CartePerRiga;
    auto davanti = [&](int32_t primo, int32_t quante) {
        for (int32_t posto = primo; posto < primo + quante; ++posto)
            t.imgCarta(mano.Ordine(posto)).ZOrder();
    };
    davanti(ultima * CartePerRiga + 1, inUltima);
    for (int32_t riga = ultima - 1; riga >= 0; --riga)
        davanti(riga * CartePerRiga + 1, CartePerRiga);
}

void Seleziona_Carta(TavoloCarte& t, int32_t indice)
{
    try {
        const QString chiave = QString::number(indice);
        clsCarta& carta = t.Mani[0].Item(chiave);
        ImmagineCarta* immagine = carta.Immagine();
        if (!immagine)
            throw ErroreVB::Standard(Errori::OggettoNonImpostato);
        if (carta.Selezionata) {
            carta.Selezionata = false;
            t.NumSelezionate = static_cast<int16_t>(t.NumSelezionate - 1);
            // The move is relative to the present height, so the picture must already stand where
            // its flag says.
            immagine->SetTop(immagine->Top() + t.Alzata);
            t.Mani[0].SetCartaStr(chiave, carta.indiceCarta());
        } else {
            carta.Selezionata = true;
            t.NumSelezionate = static_cast<int16_t>(t.NumSelezionate + 1);
            immagine->SetTop(immagine->Top() - t.Alzata);
            immagine->Scurisci();
        }
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("Seleziona_Carta"));
    }
}

void DeselezionaCarte(TavoloCarte& t)
{
    try {
        colGruppoDiCarte& mano = t.Mani[0];
        for (int32_t posizione = 1; posizione <= mano.Count(); ++posizione) {
            clsCarta& carta = mano.Item(posizione);
            // A selected card without a picture is passed over, because Seleziona_Carta would
            // throw on it and stop the loop.
            if (carta.Selezionata && carta.Immagine())
                Seleziona_Carta(t, carta.Immagine()->Index());
        }
        // A kept anchor would make the next Shift click extend a range from a selection that is
        // gone.
        t.UltimaCliccata = 0;
        t.NumSelezionate = 0;
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("DeselezionaCarte"));
    }
}

} // namespace Carte
