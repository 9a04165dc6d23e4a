#include "cards/TavoloCarte.h"

#include "cards/ImmagineCarta.h"
#include "cards/Mosse.h"
#include "cards/Pescate.h"
#include "cards/Scarti.h"
#include "cards/ServiCarte.h"
#include "cards/SuoniMano.h"
#include "cards/Turno.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/MessaggiClient.h"
#include "platform/Errore.h"
#include "platform/VbNumeri.h"
#include "protocol/Generale_Ricezione.h"

#include <limits>

namespace {

// The views of a table that has no window of its own: nothing is shown and nothing plays, while a
// move still goes to the link and a failure to the error reporter.
VistaCarte nessunaCarta;
VistaDisegno nessunDisegno;
VistaPosti nessunPosto;
VistaPunti nessunPunto;
VistaComandi nessunComando;
VistaSuoni nessunSuono;

} // namespace

TavoloCarte::TavoloCarte()
    : carte_(&nessunaCarta), disegno_(&nessunDisegno), posti_(&nessunPosto), punti_(&nessunPunto),
      comandi_(&nessunComando), suoni_(&nessunSuono)
{
}

void TavoloCarte::Collega(const VisteTavolo& viste)
{
    carte_ = viste.carte ? viste.carte : &nessunaCarta;
    disegno_ = viste.disegno ? viste.disegno : &nessunDisegno;
    posti_ = viste.posti ? viste.posti : &nessunPosto;
    punti_ = viste.punti ? viste.punti : &nessunPunto;
    comandi_ = viste.comandi ? viste.comandi : &nessunComando;
    suoni_ = viste.suoni ? viste.suoni : &nessunSuono;
}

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
    return Immagini().ImmagineDi(indice);
}

void TavoloCarte::AnimaCarta(ImmagineCarta& immagine, float x0, float y0, float x1, float y1)
{
    // A window being left moves nothing any more.
    if (Fase.UscitaInCorso())
        return;
    // A table being rebuilt places its cards at once, as does the user who turned flights off.
    const bool animata = VoliAnimati();
    Immagini().SpostaInVolo(*this, immagine, x0, y0, x1, y1, animata);
    if (!animata)
        Suoni().FermaSuono();
}

bool TavoloCarte::VoliAnimati() const
{
    return !InRicostruzione() && !Opzioni.AnimazioniSpente;
}

bool TavoloCarte::InRicostruzione() const
{
    return velocita_ > 1.0f;
}

ImmagineCarta& VistaCarte::ImmagineDi(int32_t)
{
    throw ErroreVB::Standard(Errori::ElementoMatriceMancante);
}

void VistaCarte::SpostaInVolo(TavoloCarte& t, ImmagineCarta& immagine, float, float, float x1, float y1, bool animata)
{
    // A flight that is not painted is over as it starts: its swish plays out on its own.
    if (animata && !t.Opzioni.SuoniSpenti)
        t.Suoni().Suona(SuoniMano::Fruscio);
    immagine.Move(x1, y1);
    immagine.SetVisible(true);
    immagine.ZOrder();
}

void VistaCarte::ScriviCarteRimaste(ImmagineCarta& immagine, int32_t)
{
    immagine.DisegnaCarta(immagine.FacciaPiena(0));
}

void VistaCarte::AllargaScarti(TavoloCarte& t)
{
    Carte::AllargaScarti(t, std::numeric_limits<float>::max());
}

void VistaCarte::RaccogliScarti(TavoloCarte& t)
{
    Carte::RaccogliScarti(t);
}

bool VistaComandi::InviaMossa(const Messaggi::Messaggio& mossa)
{
    // Before the login or while the link is made again a move would go nowhere.
    if (!Generale::flgLoggato || Generale::flgRiconnessione)
        return false;
    Generale::Invia(mossa);
    return true;
}

void VistaComandi::RiallineaTavolo(TavoloCarte& t)
{
    Protocollo::ChiediTavoloDaCapo(t, t.IDTavolo, true);
}

void VistaComandi::SegnalaErrore(bool riconnetti, const QString& procedura, int32_t numero, const QString& descrizione,
                                 const QStringList& righe)
{
    Generale::SegnalaErrore(riconnetti, procedura, numero, descrizione, righe);
}

void TavoloCarte::CartaDistribuita(ImmagineCarta& immagine, int posto)
{
    const int32_t indice = immagine.Index();
    Arrivi.Parte(indice, posto);
    if (!Immagini().InVolo(immagine))
        CartaArrivata(indice);
}

void TavoloCarte::DistribuzioneInviata()
{
    Arrivi.Chiudi();
    if (Arrivi.PrendiTurno())
        Carte::InizioTurnoProprio(*this);
}

void TavoloCarte::CartaArrivata(int32_t indice)
{
    const int posto = Arrivi.Arriva(indice);
    if (posto < 0)
        return;
    if (posto < ArriviDistribuzione::Altrove && posto < NumeroGiocatori)
        Posti().ScriviEtichettaPosto(static_cast<int16_t>(posto), true);
    if (Arrivi.PrendiTurno())
        Carte::InizioTurnoProprio(*this);
}

int32_t TavoloCarte::CarteArrivate(int16_t posto) const
{
    if (posto < 0 || posto > 3)
        return 0;
    // A card the seat laid, attached or discarded before its flight from the deal ended has left
    // the hand: it is neither a card held nor one still to come.
    int32_t arrivate = 0;
    for (const clsCarta& carta : Mani[posto])
        if (!carta.Immagine() || !Arrivi.InViaggioVerso(carta.Immagine()->Index(), posto))
            ++arrivate;
    return arrivate;
}

void TavoloCarte::SetDidascaliaVediScarti(const QString& testo)
{
    didascaliaVediScarti_ = testo;
    Comandi().MostraDidascaliaVediScarti(testo);
}

void TavoloCarte::FineTrascinamento()
{
    Carte::FineTrascinamento(*this, CartaTrascinata);
}

void TavoloCarte::ResetTavolo()
{
    Carte::ResetTavolo(*this);
    FonteVuotaSegnalata = false;
}

void TavoloCarte::InizioTurno(uint8_t chi)
{
    Carte::InizioTurno(*this, chi);
}

void TavoloCarte::AggiornaStatoPartita(uint8_t turno, int16_t smazzata, int32_t partita, uint8_t diturno)
{
    Carte::AggiornaStatoPartita(*this, turno, smazzata, partita, diturno);
}

void TavoloCarte::AggiornaOffsetTempo(int16_t TempoTrascorso)
{
    Carte::AggiornaOffsetTempo(*this, TempoTrascorso);
}

void TavoloCarte::ImpostaPescato(uint8_t ha_pescato)
{
    Carte::ImpostaPescato(*this, ha_pescato);
}

void TavoloCarte::HaPresoIlPozzetto(uint8_t chi, uint8_t preso)
{
    Carte::HaPresoIlPozzetto(*this, chi, preso);
}

void TavoloCarte::SettaPozzetto(uint8_t QualeSquadra, uint8_t preso)
{
    Carte::SettaPozzetto(*this, QualeSquadra, preso);
}

void TavoloCarte::Scarta(uint8_t chi, int16_t cosa, int16_t Index)
{
    Carte::Scarta(*this, chi, cosa, Index);
}

void TavoloCarte::Pesca(uint8_t chi, bool DalMazzo, std::span<const int16_t> quali)
{
    Carte::Pesca(*this, chi, DalMazzo, quali);
}

void TavoloCarte::PrendiCarte(uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte)
{
    Carte::PrendiCarte(*this, chi, quante, listaCarte);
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

bool TavoloCarte::MovimentoInCorso() const
{
    // A card in flight already lies at its place (only its picture is still on its way), so a move
    // made meanwhile finds the table as it will stay.
    return flgGruppiInMovimento || flgRidimensionaGiochi;
}
