#include "cards/TavoloSuSuperficie.h"

#include "cards/ServiCarte.h"
#include "cards/SuperficieCarte.h"
#include "platform/Errore.h"

#include <algorithm>
#include <numeric>

TavoloSuSuperficie::TavoloSuSuperficie(SuperficieCarte& superficie) : superficie_(superficie)
{
    if (superficie_.NumeroCarte() == 0)
        for (int32_t i = 0; i < NumeroImmagini; ++i)
            superficie_.NuovaCarta();
    // The card play reaches every picture by its index: a surface that holds other cards too
    // would hand it the wrong ones.
    if (superficie_.NumeroCarte() != NumeroImmagini)
        throw ErroreVB::Standard(Errori::ElementoMatriceMancante);
    TwipsPerPixel = static_cast<float>(superficie_.TwipsPerPixelX());
}

TavoloSuSuperficie::~TavoloSuSuperficie()
{
    for (ElementoCornice* cornice : cornici_)
        superficie_.Scarica(*cornice);
}

ImmagineCarta& TavoloSuSuperficie::ImmagineDi(int32_t indice)
{
    return superficie_.Carta(indice);
}

void TavoloSuSuperficie::PreparaMazzo()
{
    Carte::ImpilaMazzo(*this, Mazzo);
}

void TavoloSuSuperficie::AggiornaCornici()
{
    const int32_t quante = Cornici.NumCorniciBurraco();
    while (static_cast<int32_t>(cornici_.size()) > quante) {
        superficie_.Scarica(*cornici_.back());
        cornici_.pop_back();
    }
    while (static_cast<int32_t>(cornici_.size()) < quante)
        cornici_.push_back(&superficie_.NuovaCornice(false));
    for (int32_t n = 1; n <= quante; ++n) {
        const CorniceBurraco& dato = Cornici.shpBurraco(n);
        ElementoCornice& cornice = *cornici_[static_cast<size_t>(n - 1)];
        cornice.Move(dato.Left, dato.Top, dato.Width, dato.Height);
        cornice.SetBorderColor(dato.BorderColor);
        cornice.SetVisible(dato.Visible);
    }
    // The frames under the cards in the order of their stacking numbers, the highest in front;
    // restacked only when that order changed, so a blink repaints its own frame alone.
    std::vector<int32_t> ordine(static_cast<size_t>(quante));
    std::iota(ordine.begin(), ordine.end(), 1);
    std::stable_sort(ordine.begin(), ordine.end(), [&](int32_t a, int32_t b) {
        return Cornici.shpBurraco(a).Ordine < Cornici.shpBurraco(b).Ordine;
    });
    bool inOrdine = true;
    for (size_t k = 1; k < ordine.size() && inOrdine; ++k)
        inOrdine = cornici_[static_cast<size_t>(ordine[k - 1] - 1)]->PosizioneZ() <
                   cornici_[static_cast<size_t>(ordine[k] - 1)]->PosizioneZ();
    if (!inOrdine)
        for (int32_t n : ordine)
            cornici_[static_cast<size_t>(n - 1)]->ZOrder(0);
}
