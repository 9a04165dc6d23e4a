#include "cards/TavoloCarte.h"

#include "cards/ImmagineCarta.h"
#include "cards/Mosse.h"
#include "cards/ServiCarte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "platform/Errore.h"
#include "platform/VbNumeri.h"

TavoloCarte::TavoloCarte() = default;

TavoloCarte::~TavoloCarte() = default;

float TavoloCarte::CarteRigaGiochi(uint8_t lato, int32_t riga) const
{
    const std::vector<float>& righe = carteRiga_[lato & 1];
    if (riga < 0 || static_cast<size_t>(riga) >= righe.size())
        return 0;
    return righe[static_cast<size_t>(riga)];
}

void TavoloCarte::SetCarteRigaGiochi(uint8_t lato, int32_t riga, float carte)
{
    if (riga < 0)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    // A side with more rows than the area was sized for keeps them rather than fail.
    std::vector<float>& righe = carteRiga_[lato & 1];
    if (static_cast<size_t>(riga) >= righe.size())
        righe.resize(static_cast<size_t>(riga) + 1, 0);
    righe[static_cast<size_t>(riga)] = carte;
}

void TavoloCarte::AzzeraCarteRigaGiochi(uint8_t lato)
{
    carteRiga_[lato & 1].assign(RigheGiochi, 0);
}

int32_t TavoloCarte::RigheScritte(uint8_t lato) const
{
    return static_cast<int32_t>(carteRiga_[lato & 1].size());
}

ImmagineCarta& TavoloCarte::imgCarta(int32_t indice)
{
    if (indice < 0 || indice >= NumeroImmagini)
        throw ErroreVB::Standard(Errori::ElementoMatriceMancante);
    return ImmagineDi(indice);
}

void TavoloCarte::AnimaCarta(ImmagineCarta& immagine, float, float, float x1, float y1)
{
    if (UscitaInCorso)
        return;
    immagine.Move(x1, y1);
    immagine.SetVisible(true);
    immagine.ZOrder();
}

void TavoloCarte::ScriviEtichettaPosto(int16_t, bool) {}

void TavoloCarte::ScriviPunteggiInfo(int16_t, int16_t) {}

void TavoloCarte::PannelliDavanti(bool) {}

void TavoloCarte::MostraPulsantiOrdine(bool) {}

void TavoloCarte::AbilitaVediScarti(bool) {}

void TavoloCarte::AttivaOrologioTurno(bool) {}

void TavoloCarte::ScriviPunti(int32_t, const QString&) {}

void TavoloCarte::MostraPunti(bool) {}

void TavoloCarte::SvuotaPosto(int32_t) {}

void TavoloCarte::SegnalaErrore(bool riconnetti, const QString& procedura, int32_t numero, const QString& descrizione,
                                const QStringList& righe)
{
    Generale::SegnalaErrore(riconnetti, procedura, numero, descrizione, righe);
}

void TavoloCarte::ResetTavolo()
{
    Carte::ResetTavolo(*this);
}

void TavoloCarte::AzzeraTavolo()
{
    Carte::AzzeraTavolo(*this);
}

void TavoloCarte::ServiCarte(std::span<const int16_t> lista, uint8_t primo, uint8_t scarto)
{
    Carte::ServiCarte(*this, lista, primo, scarto);
}

void TavoloCarte::ServiPozzetti(bool Due)
{
    Carte::ServiPozzetti(*this, Due);
}

namespace Carte {

void DimensioniCarta(const TavoloCarte& t, AreaCarte& area, uint8_t tipo)
{
    // Worked in single precision step by step, as the sizes have always been: 100 x 0.95 is
    // then 95 and not a hair below it, and the truncation keeps the whole twip.
    float larghezza = 0;
    switch (tipo) {
    case 0:
    case 1:
        larghezza = 100.0f * t.DimensioneCarte;
        larghezza *= t.ScalaGiochi[tipo];
        larghezza *= t.FattoreScala;
        larghezza *= t.TwipsPerPixel;
        break;
    case 2:
        larghezza = 70.0f * t.FattoreScala;
        larghezza *= t.TwipsPerPixel;
        break;
    case 255:
        larghezza = 100.0f * t.FattoreScala;
        larghezza *= t.TwipsPerPixel;
        break;
    default:
        return;
    }
    area.Larghezza = static_cast<float>(Vb::Int(larghezza));
    area.Altezza = static_cast<float>(Vb::Int(static_cast<double>(area.Larghezza) * 1.4));
}

} // namespace Carte

void TavoloCarte::DisattivaCarte(bool Disattivo)
{
    Carte::DisattivaCarte(*this, Disattivo);
}

PuntoTavolo TavoloCarte::PosizioneScarto(int32_t) const
{
    return {};
}

bool TavoloCarte::InviaMossa(Generale::AzioneClient azione, const QVariantList& valori)
{
    Generale::CreaPac(Generale::StanzaCorrente, azione, valori);
    return true;
}

bool TavoloCarte::MovimentoInCorso() const
{
    return AvanzamentoAnimazione > 0 || flgGruppiInMovimento || flgRidimensionaGiochi;
}
