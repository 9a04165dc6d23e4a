/*
 * Derives a card's suit, value and name from its number, compares cards, and sizes and draws the
 * picture that shows one. The number says which card it is; Valore and Seme say what it counts as,
 * and SetPinella and SetJolly change these two while the number stays. Assigning a number derives
 * them afresh, so a substitution has to be applied after it. The picture setter reads the number,
 * kind and width, so it comes last.
 */
#include "cards/clsCarta.h"

#include "cards/ImmagineCarta.h"
#include "common/DefScritte.h"
#include "platform/Errore.h"
#include "platform/VbNumeri.h"

#include <utility>

namespace Carte {

QString NomeCarta(int32_t numero, uint8_t cartePerSeme)
{
    if (numero < 1 || numero > 52 || cartePerSeme == 0)
        return {};
    // Numbers start at 1, so one is taken off before dividing: 15 with 13 per suit gives 14, hence
    // value 2 of suit 1.
    const int32_t valore = Vb::Mod(numero - 1, cartePerSeme) + 1;
    const int32_t seme = Vb::DivInt(numero - 1, cartePerSeme);
    // Guards the word tables when a suit does not have 13 cards: with 10 per suit, card 52 would
    // give suit 5.
    if (valore < 1 || valore > 13 || seme < 0 || seme > 3)
        return {};
    return DefScritte::NomiValori[valore] + DefScritte::NomiSemi[seme];
}

bool IsDue(int32_t numero)
{
    return numero == 2 || numero == 15 || numero == 28 || numero == 41;
}

} // namespace Carte

void clsCarta::indiceCarta(int32_t numero)
{
    if (numero < 0 || numero > NumeroCarta::Massimo)
        throw ErroreVB(
            Errori::ChiamataNonValida,
            QStringLiteral("%1: carta %2").arg(Errori::DescrizioneStandard(Errori::ChiamataNonValida)).arg(numero));
    if (numero == NumeroCarta::JollyNero || numero == NumeroCarta::JollyRosso) {
        indice_ = numero;
        flgJolly = true;
        flgRosso = numero == NumeroCarta::JollyRosso;
        Seme = SemeCarta::Jolly;
        Valore = flgRosso ? 2 : 1;
        return;
    }
    // The division fails (error 11) before anything changes on a card of no group.
    const int32_t valore = Vb::Mod(numero - 1, CartePerSeme) + 1;
    const int32_t seme = Vb::DivInt(numero - 1, CartePerSeme);
    indice_ = numero;
    flgJolly = false;
    flgRosso = false;
    Valore = static_cast<uint8_t>(valore);
    Seme = static_cast<uint8_t>(seme);
}

void clsCarta::Immagine(ImmagineCarta* immagine)
{
    if (!immagine)
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    immagine_ = immagine;
    float larghezza = Larga;
    float altezza = static_cast<float>(static_cast<double>(Larga) * 1.4);
    int16_t angolo = 0;
    // Kinds 2 and 3 lie on their side: a width of 50 gives 50 by 70 upright and 70 by 50 here,
    // turned 90 or -90 degrees.
    if (tipo == 2 || tipo == 3) {
        std::swap(larghezza, altezza);
        angolo = tipo == 2 ? 90 : -90;
    }
    immagine->SetWidth(larghezza);
    immagine->SetHeight(altezza);
    immagine->SetToolTipText(Carte::NomeCarta(indice_, CartePerSeme));
    immagine->DisegnaCarta(immagine->FacciaPiena(indice_, angolo, tipo == 0));
}

bool clsCarta::Minore(const clsCarta* Carta, bool PerValore) const
{
    if (!Carta)
        return false;
    if (!PerValore)
        return indice_ < Carta->indice_;
    if (Valore != Carta->Valore)
        return Valore < Carta->Valore;
    // On equal values, a pinella standing for a seven comes before a natural seven.
    const bool matta = Pinella || flgJolly;
    const bool altraMatta = Carta->Pinella || Carta->flgJolly;
    if (matta != altraMatta)
        return matta;
    return Seme < Carta->Seme;
}

bool clsCarta::Uguale(const clsCarta& Carta) const
{
    // Jokers match each other whatever their colour or the card they stand for; pinelle match by
    // SemePinella, not by what they replace.
    if (flgJolly || Carta.flgJolly)
        return flgJolly && Carta.flgJolly;
    if (Pinella || Carta.Pinella)
        return Pinella && Carta.Pinella && SemePinella == Carta.SemePinella;
    return Seme == Carta.Seme && Valore == Carta.Valore;
}

void clsCarta::SetCarta(uint8_t s, uint8_t v, bool j, bool r, bool p, uint8_t sp)
{
    Seme = s;
    Valore = v;
    flgJolly = j;
    flgRosso = r;
    Pinella = p;
    SemePinella = sp;
}

void clsCarta::ResetCarta()
{
    Seme = 0;
    Valore = 0;
    flgJolly = false;
    Pinella = false;
}

void clsCarta::Rappresenta(int32_t indice)
{
    // A wild card stands only for a card of the four suits; anything else has no value or suit
    // word and would leave the card reading as nothing.
    if (indice < 1 || indice > 52 || CartePerSeme == 0)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    Valore = static_cast<uint8_t>(Vb::Mod(indice - 1, CartePerSeme) + 1);
    Seme = static_cast<uint8_t>(Vb::DivInt(indice - 1, CartePerSeme));
    if (immagine_)
        immagine_->SetToolTipText(Carte::NomeCarta(indice, CartePerSeme));
}

void clsCarta::SetPinella(int32_t indice)
{
    // Goes first because it raises the error for a bad index, leaving the card unmarked.
    Rappresenta(indice);
    Pinella = true;
}

void clsCarta::SetJolly(int32_t indice)
{
    Rappresenta(indice);
    flgJolly = true;
}
