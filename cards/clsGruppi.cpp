/*
 * Owns a side's melds through pointers, so a reference from carte() survives growth of the list
 * but not the replacement or removal of that meld.
 */
#include "cards/clsGruppi.h"

#include "cards/ImmagineCarta.h"
#include "platform/Errore.h"

clsGruppi::clsGruppi()
{
    Reset();
}

colGruppoDiCarte& clsGruppi::carte(int32_t Index) const
{
    if (Index < 0 || Index > NGruppi())
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    return *gruppi_[static_cast<size_t>(Index)];
}

void clsGruppi::AggiungiGruppo(int32_t id, uint8_t quanteXseme, float larghe, uint8_t tipo)
{
    if (id < 0)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    // Also cuts: with melds 0 to 4, id 2 destroys 3 and 4, keeps 0 and 1, and replaces 2 below.
    // With just meld 0, id 3 leaves 1 and 2 to be filled.
    gruppi_.resize(static_cast<size_t>(id) + 1);
    // A meld takes the place of its index until the side is reordered.
    for (size_t g = 0; g < gruppi_.size(); ++g)
        if (!gruppi_[g]) {
            gruppi_[g] = std::make_unique<colGruppoDiCarte>();
            gruppi_[g]->ordineGruppo = static_cast<int32_t>(g);
        }
    gruppi_[static_cast<size_t>(id)] = std::make_unique<colGruppoDiCarte>();
    gruppi_[static_cast<size_t>(id)]->Init(quanteXseme, larghe, tipo, 0, 0);
    gruppi_[static_cast<size_t>(id)]->ordineGruppo = id;
}

int32_t clsGruppi::IndiceGruppo(int32_t id_carta) const
{
    for (size_t g = 0; g < gruppi_.size(); ++g)
        for (const clsCarta& carta : *gruppi_[g])
            if (carta.Immagine() && carta.Immagine()->Index() == id_carta)
                return static_cast<int32_t>(g);
    return NessunGruppo;
}

void clsGruppi::Reset()
{
    gruppi_.clear();
    // This meld has no cards per suit yet, so its Aggiungi raises an error until it is
    // initialised.
    gruppi_.push_back(std::make_unique<colGruppoDiCarte>());
}
