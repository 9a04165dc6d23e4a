#include "cards/superficie/TavoloSuSuperficie.h"

#include "cards/ServiCarte.h"
#include "cards/SuoniMano.h"
#include "cards/superficie/SuperficieCarte.h"
#include "platform/Errore.h"
#include "platform/Suoni.h"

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
    Collega({.carte = this});
    superficie_.AvanzamentoVolo = [this](double avanzamento) {
        AvanzamentoAnimazione = static_cast<float>(avanzamento);
    };
    superficie_.VoloPartito = [this](int indice) { VoloPartito(indice); };
    superficie_.VoloArrivato = [this](int indice) { VoloArrivato(indice); };
}

TavoloSuSuperficie::~TavoloSuSuperficie()
{
    superficie_.AvanzamentoVolo = {};
    superficie_.VoloPartito = {};
    superficie_.VoloArrivato = {};
    for (ElementoCornice* cornice : cornici_)
        superficie_.Scarica(*cornice);
}

ImmagineCarta& TavoloSuSuperficie::ImmagineDi(int32_t indice)
{
    return superficie_.Carta(indice);
}

bool TavoloSuSuperficie::InVolo(const ImmagineCarta& immagine) const
{
    const int32_t indice = immagine.Index();
    return indice >= 0 && indice < superficie_.NumeroCarte() && superficie_.Carta(indice).InVolo();
}

void TavoloSuSuperficie::VoloPartito(int indice)
{
    // Each card has its swish from its departure to its landing; the next card to leave starts it
    // again, sounds playing one at a time.
    if (Fase.UscitaInCorso() || Opzioni.SuoniSpenti)
        return;
    Suoni().Suona(SuoniMano::Fruscio);
    fruscioDi_ = indice;
}

void TavoloSuSuperficie::VoloArrivato(int indice)
{
    // Only the card whose swish plays stops it, and only while it plays: a sound started since (a
    // turn's) plays on.
    if (indice == fruscioDi_) {
        fruscioDi_ = -1;
        if (Suoni::Corrente() == SuoniMano::Fruscio)
            Suoni().FermaSuono();
    }
    // A landing comes from the surface's timer or from whatever placed the card: a failure of
    // what waited for it is reported here, as the dispatcher would have reported it.
    try {
        CartaArrivata(indice);
    } catch (...) {
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        Comandi().SegnalaErrore(false, QStringLiteral("VoloArrivato"), errore.Numero, errore.Descrizione, errore.Righe);
    }
}

void TavoloSuSuperficie::SpostaInVolo(TavoloCarte& t, ImmagineCarta& immagine, float x0, float y0, float x1, float y1,
                                      bool animata)
{
    ElementoCarta& carta = superficie_.Carta(immagine.Index());
    // A card still on its way starts again from where it is painted.
    const QPoint da =
        carta.InVolo() ? carta.RettangoloDisegnato().topLeft() : superficie_.InPixel(QRectF(x0, y0, 0, 0)).topLeft();
    carta.Move(x1, y1);
    carta.SetVisible(true);
    carta.ZOrder();
    const float passo = t.VelocitaAnimazioni() > 0 ? t.VelocitaAnimazioni() : VelocitaNormale;
    if (animata && da != carta.RettangoloPixel().topLeft())
        superficie_.Vola(carta, da, static_cast<int64_t>(DurataVoloBase * 0.2 / passo));
    else
        superficie_.Atterra(carta);
}

void TavoloSuSuperficie::ScriviCarteRimaste(ImmagineCarta& immagine, int32_t quante)
{
    ElementoCarta& carta = superficie_.Carta(immagine.Index());
    carta.DisegnaCarta(carta.FacciaPiena(0));
    carta.SetScritta(QString::number(quante));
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
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](int32_t a, int32_t b) { return Cornici.shpBurraco(a).Ordine < Cornici.shpBurraco(b).Ordine; });
    bool inOrdine = true;
    for (size_t k = 1; k < ordine.size() && inOrdine; ++k)
        inOrdine = cornici_[static_cast<size_t>(ordine[k - 1] - 1)]->PosizioneZ() <
                   cornici_[static_cast<size_t>(ordine[k] - 1)]->PosizioneZ();
    if (!inOrdine)
        for (int32_t n : ordine)
            cornici_[static_cast<size_t>(n - 1)]->ZOrder(0);
}
