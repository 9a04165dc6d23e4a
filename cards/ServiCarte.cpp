#include "cards/ServiCarte.h"

#include "cards/ImmagineCarta.h"
#include "cards/ManoPropria.h"
#include "cards/MisureTavolo.h"
#include "cards/TavoloCarte.h"
#include "cards/Turno.h"
#include "common/DefScritte.h"
#include "platform/Errore.h"
#include "platform/VbNumeri.h"

namespace Carte {

namespace {

void Svuota(colGruppoDiCarte& gruppo)
{
    while (gruppo.Count() > 0)
        gruppo.Remove(1);
}

} // namespace

void ImpilaMazzo(TavoloCarte& t, PuntoTavolo posto)
{
    for (int32_t n = TavoloCarte::NumeroImmagini - 1; n >= 0; --n) {
        ImmagineCarta& immagine = t.imgCarta(n);
        const int32_t strato = 10 - n / 10;
        immagine.Move(posto.X - static_cast<float>(TwipsDaPixel(2 * strato, t.TwipsPerPixel)),
                      posto.Y - static_cast<float>(TwipsDaPixel(strato, t.TwipsPerPixel)));
        immagine.SetVisible(n % 10 == 0 || n == TavoloCarte::NumeroImmagini - 1);
        immagine.SetTag(QString());
        immagine.ZOrder();
    }
}

void ResetTavolo(TavoloCarte& t)
{
    int passo = 0;
    try {
        passo = 1;
        // What the last deal left on its way lands with the pictures hidden below, unseen: its
        // labels and the turn waiting for it belong to a hand that is over.
        t.Arrivi.Annulla();
        t.NumSelezionate = 0;
        t.Fase.TurnoProprioFinito();
        t.GiocoEvidenziato = -1;
        t.Disegno().NascondiEvidenzia();

        passo = 2;
        for (int squadra = 0; squadra < 2; ++squadra)
            t.Punti().ScriviPunti(squadra, DefScritte::frmBurraco::PuntiTerra + QStringLiteral(": 0"));

        passo = 3;
        for (int32_t i = 0; i < TavoloCarte::NumeroImmagini; ++i)
            t.imgCarta(i).SetVisible(false);

        passo = 4;
        for (int posto = 0; posto < t.NumeroGiocatori && posto < 4; ++posto)
            Svuota(t.Mani[posto]);
        Svuota(t.PilaScarti);

        passo = 5;
        for (uint8_t lato = 0; lato < 2; ++lato) {
            Svuota(t.Pozzetti[lato]);
            t.ScalaGiochi[lato] = 1;
            t.Giochi[lato].Reset();
            DimensioniCarta(t, t.AreaGiochi[lato], lato);
            t.PozzettoPresoSquadra[lato] = false;
            t.PozzettoPresoPosto[lato] = false;
            t.PozzettoPresoPosto[lato + 2] = false;
            t.AzzeraCarteRigaGiochi(lato);
        }

        passo = 6;
        t.ProssimaCarta = 0;
        // A table laid afresh is in step with the server again.
        t.TavoloRichiesto = false;

        // Only every tenth picture and the last show in the stack: the others get their face when
        // a card is added to them.
        passo = 7;
        for (int32_t i = 0; i < TavoloCarte::NumeroImmagini; ++i) {
            ImmagineCarta& immagine = t.imgCarta(i);
            immagine.SetWidth(t.AreaMazzo.Larghezza);
            immagine.SetHeight(t.AreaMazzo.Altezza);
            if (i % 10 == 0 || i == TavoloCarte::NumeroImmagini - 1)
                immagine.DisegnaCarta(immagine.FacciaPiena(NumeroCarta::CartaCoperta));
        }

        passo = 8;
        t.Immagini().PreparaMazzo();

        passo = 9;
        t.Cornici.Scarica();
        t.Immagini().AggiornaCornici();

        passo = 10;
        t.Posti().NascondiTempo();
        FineTurno(t);
        t.UltimaCliccata = 0;
        t.Disegno().Ridisegna();
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("ResetTavolo"), passo);
    }
}

void AzzeraTavolo(TavoloCarte& t)
{
    int passo = 0;
    try {
        passo = 1;
        for (int posto = 0; posto < t.NumeroGiocatori && posto < 4; ++posto) {
            t.PunteggiPosti[posto] = 0;
            t.AvatarCaricato[posto] = false;
            t.Posti().SvuotaPosto(posto);
        }
        passo = 2;
        t.GiocatoriSeduti = 0;
        t.Punti().MostraPunti(false);
        t.Fase.Azzera();
        passo = 3;
        ResetTavolo(t);
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("AzzeraTavolo"), passo);
    }
}

PosaPozzetti::PosaPozzetti(TavoloCarte& t, bool Due) : t_(t)
{
    if (!t.Fase.ManoInCorso() || (t.PozzettoPresoSquadra[0] && t.PozzettoPresoSquadra[1]))
        return;
    // A team that has taken its pozzetto leaves only the other one on the table.
    if (t.PozzettoPresoSquadra[0] != t.PozzettoPresoSquadra[1])
        Due = false;
    carte_ = Due ? 22 : 11;
}

std::optional<VoloCarta> PosaPozzetti::Prossima()
{
    if (posate_ >= carte_)
        return std::nullopt;
    const int32_t n = posate_++;
    colGruppoDiCarte& pila = t_.Pozzetti[n < 11 ? 0 : 1];
    ImmagineCarta& immagine = t_.imgCarta(t_.ProssimaCarta);
    pila.Aggiungi(NumeroCarta::CartaCoperta, t_.ProssimaCarta, immagine);
    VoloCarta volo{&immagine, immagine.Left(), immagine.Top(), t_.PosizioniPozzetti[n].X, t_.PosizioniPozzetti[n].Y};
    // The bottom card of each pile peeks out from under it.
    if (n == 0 || n == 11) {
        volo.X1 += static_cast<float>(TwipsDaPixel(2, t_.TwipsPerPixel));
        volo.Y1 += static_cast<float>(TwipsDaPixel(1, t_.TwipsPerPixel));
    }
    return volo;
}

Distribuzione::Distribuzione(TavoloCarte& t, std::span<const int16_t> lista, uint8_t primo, uint8_t scarto)
    : t_(t), lista_(lista.begin(), lista.end()), primo_(primo), scarto_(scarto)
{
}

VoloCarta Distribuzione::DaiCarta()
{
    const int32_t giocatori = t_.NumeroGiocatori;
    const int32_t posto = Vb::Mod(giro_ - primo_ + giocatori, giocatori);
    if (posto < 0 || posto > 3)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    const int32_t k = passata_ - 1;
    // A deal in flight counts each seat's cards up as they land, from none before the first;
    // one whose cards jump shows only its end, where every seat's label is written once the
    // cards are dealt.
    if (inVolo_ && passata_ == 1)
        t_.Posti().ScriviEtichettaPosto(static_cast<int16_t>(posto), true);

    int32_t numero = NumeroCarta::CartaCoperta;
    const bool propria = posto == 0 && !t_.Fase.Osservatore();
    if (propria) {
        if (static_cast<size_t>(passata_) >= lista_.size())
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        numero = lista_[static_cast<size_t>(passata_)];
    }
    ImmagineCarta& immagine = t_.imgCarta(t_.ProssimaCarta);
    t_.Mani[posto].Aggiungi(numero, t_.ProssimaCarta, immagine);
    immagine.SetVisible(true);
    immagine.ZOrder();
    const bool lato = giocatori == 4 && (posto == 1 || posto == 3);
    // The left hand lies under the chat and information panels. A deal whose cards jump brings
    // every panel in front once the cards are dealt, which leaves the same stacking.
    if (giocatori == 4 && posto == 1 && t_.VoliAnimati())
        t_.Comandi().PannelliDavanti(false);

    const PuntoTavolo inizio = t_.InizioMano[posto];
    VoloCarta volo{&immagine, immagine.Left(), immagine.Top(), inizio.X, inizio.Y, posto};
    if (propria)
        volo.X1 = inizio.X + static_cast<float>(k * static_cast<double>(t_.AreaMano.Larghezza) / 4.0);
    else if (lato)
        volo.Y1 = inizio.Y + static_cast<float>(k * static_cast<double>(t_.SpazioH));
    else
        volo.X1 = inizio.X + static_cast<float>(k * static_cast<double>(t_.SpazioH));

    if (++giro_ >= giocatori) {
        giro_ = 0;
        ++passata_;
    }
    return volo;
}

void Distribuzione::DopoLeCarte()
{
    t_.Comandi().PannelliDavanti(true);
    if (scarto_ != 255) {
        // The first discard takes the stock's top picture.
        const int32_t primoScarto = t_.ProssimaCarta;
        t_.Scarta(4, scarto_, 0);
        if (inVolo_)
            t_.CartaDistribuita(t_.imgCarta(primoScarto), ArriviDistribuzione::Altrove);
    }
    if (!t_.Fase.Osservatore()) {
        OrdinaCarteNuovo(t_, 0, 0, false);
        t_.Comandi().MostraPulsantiOrdine(true);
    }
    t_.NumeroTurno = 1;
    // Cards in flight write each label as they land, the last one with the full hand.
    if (!inVolo_)
        for (int16_t posto = 0; posto < t_.NumeroGiocatori; ++posto)
            t_.Posti().ScriviEtichettaPosto(posto, true);
    t_.Fase.ManoIniziata();
    pozzetti_.emplace(t_, true);
}

void Distribuzione::Concludi()
{
    t_.Disegno().Ridisegna();
    if (!t_.Fase.Osservatore())
        t_.Comandi().AbilitaVediScarti(true);
    t_.Posti().AttivaOrologioTurno(true);
    t_.NumeroSmazzata = static_cast<int16_t>(t_.NumeroSmazzata + 1);
    t_.TestoInfo +=
        DefScritte::Generico::Smazzata + QLatin1Char(' ') + QString::number(t_.NumeroSmazzata) + QStringLiteral("\r\n");
    t_.Punti().ScriviPunteggiInfo(t_.PunteggiPosti[0], t_.PunteggiPosti[1]);
    if (inVolo_) {
        inVolo_ = false;
        t_.DistribuzioneInviata();
    }
}

Distribuzione::~Distribuzione()
{
    // A deal given up half way (a failure) leaves nothing waiting for cards it will never send.
    if (inVolo_)
        t_.Arrivi.Annulla();
}

void Distribuzione::Inviata(const VoloCarta& volo)
{
    if (inVolo_ && volo.Immagine)
        t_.CartaDistribuita(*volo.Immagine, volo.Posto);
}

std::optional<VoloCarta> Distribuzione::Prossima()
{
    switch (fase_) {
    case Fase::Inizio:
        if (t_.NumeroGiocatori != 2 && t_.NumeroGiocatori != 4)
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        t_.Posti().RuotaPosti();
        inVolo_ = t_.VoliAnimati();
        if (inVolo_)
            t_.Arrivi.Apri();
        fase_ = Fase::Carte;
        [[fallthrough]];
    case Fase::Carte:
        if (passata_ <= 11)
            return DaiCarta();
        DopoLeCarte();
        fase_ = Fase::Pozzetti;
        [[fallthrough]];
    case Fase::Pozzetti:
        if (auto volo = pozzetti_->Prossima())
            return volo;
        fase_ = Fase::Finita;
        Concludi();
        return std::nullopt;
    case Fase::Finita:
        break;
    }
    return std::nullopt;
}

void ServiCarte(TavoloCarte& t, std::span<const int16_t> lista, uint8_t primo, uint8_t scarto)
{
    Distribuzione distribuzione(t, lista, primo, scarto);
    while (const auto volo = distribuzione.Prossima()) {
        t.AnimaCarta(*volo->Immagine, volo->X0, volo->Y0, volo->X1, volo->Y1);
        distribuzione.Inviata(*volo);
    }
}

void ServiPozzetti(TavoloCarte& t, bool Due)
{
    PosaPozzetti pozzetti(t, Due);
    while (const auto volo = pozzetti.Prossima())
        t.AnimaCarta(*volo->Immagine, volo->X0, volo->Y0, volo->X1, volo->Y1);
}

} // namespace Carte
