/*
 * Turns each side's melds into picture positions: a meld's place number gives its row and column,
 * the side's card size gives the spacing, and the tallest meld of each row pushes the rows below
 * it down. The table object holds all the state, so the functions depend on its row counts being
 * current: RicalcolaRigheGiochi has to run after a change of card size or places and before
 * positions are read. Shrinking and reordering both follow that order, then move the pictures and
 * bring the burraco frames up to date. Sides are masked to 0 or 1 before they index anything.
 */
#include "cards/GiochiTavolo.h"

#include "cards/ImmagineCarta.h"
#include "cards/TavoloCarte.h"
#include "cards/clsCarta.h"
#include "common/Generale.h"
#include "common/modGestione.h"
#include "platform/Errore.h"
#include "platform/VbNumeri.h"

#include <algorithm>

namespace Carte {

// Everything derives from the card width. A width of 1000 twips gives Q 250, G 62.5 and S 300.
MisureGiochi Misure(const TavoloCarte& t, uint8_t lato)
{
    const AreaCarte& area = t.AreaGiochi[lato & 1];
    MisureGiochi m;
    m.W = area.Larghezza;
    m.H = area.Altezza;
    m.Q = Vb::Int(area.Larghezza / 4.0);
    m.G = m.Q / 4.0;
    m.S = static_cast<float>(m.Q * 1.2);
    // An area narrower than one card, or cards of no width, still holds one meld a row.
    const double larghezza = m.G + m.W;
    if (larghezza > 0) {
        // The last meld of a row needs no gap after it, so one G is added to the room. With W 1000
        // and G 62.5, 4200 twips hold (4200 + 62.5) / 1062.5 = 4 melds; without the added gap the
        // result would be 3.
        const double perRiga = Vb::Int((t.DestraGiochi[lato & 1] - t.SinistraGiochi[lato & 1] + m.G) / larghezza);
        m.P = perRiga >= 1 ? static_cast<int32_t>(std::min(perRiga, 1000.0)) : 1;
    }
    return m;
}

int32_t RigaGioco(const TavoloCarte& t, uint8_t lato, int32_t gruppo)
{
    // Places count from 0, so integer division gives the row: with four melds a row, place 5 falls
    // in row 1.
    return gruppo < 0 ? 0 : t.Giochi[lato & 1].carte(gruppo).ordineGruppo / Misure(t, lato).P;
}

void RicalcolaRigheGiochi(TavoloCarte& t, uint8_t lato)
{
    lato &= 1;
    // The loop below only ever raises a row's count, so the old counts must go first or a row
    // could never get lower.
    t.AzzeraCarteRigaGiochi(lato);
    const clsGruppi& giochi = t.Giochi[lato];
    for (int32_t g = 0; g <= giochi.NGruppi(); ++g) {
        const int32_t riga = RigaGioco(t, lato, g);
        const float carte = static_cast<float>(giochi.carte(g).Count());
        if (carte > t.CarteRigaGiochi(lato, riga))
            t.SetCarteRigaGiochi(lato, riga, carte);
    }
}

std::vector<int32_t> GiochiInOrdine(const TavoloCarte& t, uint8_t lato)
{
    const clsGruppi& giochi = t.Giochi[lato & 1];
    std::vector<int32_t> ordine(static_cast<size_t>(giochi.NGruppi()) + 1);
    for (int32_t g = 0; g <= giochi.NGruppi(); ++g)
        ordine[static_cast<size_t>(g)] = g;
    // The sort is stable, so melds that share a place number stay in index order.
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](int32_t a, int32_t b) { return giochi.carte(a).ordineGruppo < giochi.carte(b).ordineGruppo; });
    return ordine;
}

float PosizioneInGruppo(const TavoloCarte& t, uint8_t lato, int32_t gruppo, uint8_t asse)
{
    if (asse > 1)
        return 0;
    lato &= 1;
    const MisureGiochi m = Misure(t, lato);
    const int32_t k = gruppo == -1 ? 0 : t.Giochi[lato].carte(gruppo).ordineGruppo;
    if (asse == 0)
        return static_cast<float>(t.SinistraGiochi[lato] + (m.G + m.W) * Vb::Mod(k, m.P));
    double y = t.AltoGiochi[lato];
    // A row takes S times its largest count plus H, one step more than its longest meld covers,
    // and that step is the gap between rows. With S 300, H 1400 and five cards, the meld is 2600
    // high and the next row starts 2900 lower.
    for (int32_t riga = 0; riga < k / m.P; ++riga)
        y += static_cast<double>(m.S) * t.CarteRigaGiochi(lato, riga) + m.H;
    return static_cast<float>(y);
}

void DisponiGioco(TavoloCarte& t, uint8_t lato, int32_t gruppo, const std::vector<clsCarta*>& lista)
{
    const float x = PosizioneInGruppo(t, lato, gruppo, 0);
    const float y0 = PosizioneInGruppo(t, lato, gruppo, 1);
    const float S = Misure(t, lato).S;
    const int32_t n = static_cast<int32_t>(lista.size());
    for (int32_t passo = 0; passo < n; ++passo) {
        // Descending, the list is walked from its end, so the highest card stands at the top.
        const int32_t i = t.flgOrdineDiscendente ? n - passo : passo + 1;
        clsCarta* carta = lista[static_cast<size_t>(i - 1)];
        ImmagineCarta* immagine = carta->Immagine();
        if (!immagine)
            throw ErroreVB::Standard(Errori::OggettoNonImpostato);
        immagine->Move(x, static_cast<float>(y0 + static_cast<double>(passo) * S));
        // Ordinamento records the position from the top, starting at 1, whichever way the list was
        // walked. RidisponiGioco later places the card from this number alone.
        carta->Ordinamento = passo + 1;
        // Going from top to bottom, each card is brought in front of the one it overlaps, which
        // leaves the last card fully visible.
        immagine->ZOrder();
    }
}

bool IsAreaPiena(const TavoloCarte& t, uint8_t lato)
{
    lato &= 1;
    const MisureGiochi m = Misure(t, lato);
    const clsGruppi& giochi = t.Giochi[lato];
    // The lowest row is the row of the last place, whichever meld holds it.
    int32_t ultimaRiga = 0;
    for (int32_t g = 0; g <= giochi.NGruppi(); ++g)
        ultimaRiga = std::max(ultimaRiga, RigaGioco(t, lato, g));
    for (int32_t g = giochi.NGruppi(); g >= 0; --g) {
        if (RigaGioco(t, lato, g) != ultimaRiga)
            continue;
        // The first card's top, one step for each further card, then the full height of the last
        // card. A bottom exactly level with the label still fits.
        const double fondo =
            PosizioneInGruppo(t, lato, g, 1) + static_cast<double>(m.S) * (giochi.carte(g).Count() - 1) + m.H;
        if (fondo > t.PosizioniEtichette[0].Y)
            return true;
    }
    return false;
}

void RidisponiGioco(TavoloCarte& t, uint8_t lato, int32_t gruppo)
{
    lato &= 1;
    const MisureGiochi m = Misure(t, lato);
    colGruppoDiCarte& gioco = t.Giochi[lato].carte(gruppo);
    gioco.Init(13, m.W, static_cast<uint8_t>(lato + 6), 0, 0);
    const float x = PosizioneInGruppo(t, lato, gruppo, 0);
    const float y = PosizioneInGruppo(t, lato, gruppo, 1);
    for (clsCarta& carta : gioco) {
        ImmagineCarta* immagine = carta.Immagine();
        if (!immagine)
            throw ErroreVB::Standard(Errori::OggettoNonImpostato);
        // The position comes from Ordinamento, so the order in which the group yields its cards
        // does not matter.
        immagine->Move(x, static_cast<float>(y + static_cast<double>(m.S) * (carta.Ordinamento - 1)));
        immagine->SetWidth(m.W);
        immagine->SetHeight(m.H);
        // The card keeps the width it is shown at, should its picture be set again.
        carta.Larga = m.W;
        // FacciaPiena works out the scale from the picture's pixel width, so the face is drawn
        // only after SetWidth.
        immagine->DisegnaCarta(immagine->FacciaPiena(carta.indiceCarta()));
    }
    AggiornaCornice(t, lato, gruppo, m.S);
}

void RidimensionaGiochi(TavoloCarte& t, uint8_t lato)
{
    lato &= 1;
    // The flag is shared by both sides: while one resize runs, a nested call for either side
    // returns at once.
    if (t.flgRidimensionaGiochi)
        return;
    t.flgRidimensionaGiochi = true;
    try {
        while (IsAreaPiena(t, lato) && t.ScalaGiochi[lato] > Generale::ScalaMinimaGruppi) {
            t.ScalaGiochi[lato] = static_cast<float>(static_cast<double>(t.ScalaGiochi[lato]) - 0.05);
            DimensioniCarta(t, t.AreaGiochi[lato], lato);
            // Smaller cards can raise the number of melds per row and so move melds to other rows.
            // The counts must follow before IsAreaPiena measures again.
            RicalcolaRigheGiochi(t, lato);
        }
        // The loop above tests computed positions only; the pictures move once, here, when the
        // size is settled.
        for (int32_t g = 0; g <= t.Giochi[lato].NGruppi(); ++g)
            RidisponiGioco(t, lato, g);
    } catch (...) {
        // Left set, the flag would make every later resize return without doing anything.
        t.flgRidimensionaGiochi = false;
        throw;
    }
    t.flgRidimensionaGiochi = false;
}

void RiordinaGruppi(TavoloCarte& t, uint8_t lato)
{
    lato &= 1;
    try {
        clsGruppi& giochi = t.Giochi[lato];
        const int32_t n = giochi.NGruppi();
        std::vector<int32_t> carte(static_cast<size_t>(n) + 1);
        std::vector<bool> posto(static_cast<size_t>(n) + 1, false);
        for (int32_t g = 0; g <= n; ++g)
            carte[static_cast<size_t>(g)] = giochi.carte(g).Count();
        for (int32_t k = 0; k <= n; ++k) {
            int32_t scelto = -1;
            // Picks the largest meld not yet placed. The strict comparison gives ties to the lower
            // index: counts 3, 7, 7, 4 receive places 3, 0, 1, 2.
            for (int32_t g = 0; g <= n; ++g)
                if (!posto[static_cast<size_t>(g)] &&
                    (scelto < 0 || carte[static_cast<size_t>(g)] > carte[static_cast<size_t>(scelto)]))
                    scelto = g;
            posto[static_cast<size_t>(scelto)] = true;
            giochi.carte(scelto).ordineGruppo = k;
        }
        // A long meld moved up makes its new row higher, and the rows below go down with it.
        RicalcolaRigheGiochi(t, lato);
        const float S = Misure(t, lato).S;
        // Place after place, each card in front of the one above it, so the painting follows the
        // places as it does when the melds are laid.
        for (const int32_t g : GiochiInOrdine(t, lato)) {
            colGruppoDiCarte& gioco = giochi.carte(g);
            const float x = PosizioneInGruppo(t, lato, g, 0);
            const float y = PosizioneInGruppo(t, lato, g, 1);
            for (int32_t p = 1; p <= gioco.Count(); ++p) {
                ImmagineCarta& immagine = t.imgCarta(gioco.Ordine(p));
                immagine.Move(x, static_cast<float>(y + static_cast<double>(S) * (p - 1)));
                immagine.ZOrder();
            }
            AggiornaCornice(t, lato, g, S);
        }
    } catch (...) {
        const ErroreVB e = ComeErroreVB(std::current_exception());
        t.Comandi().SegnalaErrore(true, QStringLiteral("RiordinaGruppi"), e.Numero, e.Descrizione, e.Righe);
    }
}

bool IsBurraco(const TavoloCarte& t, uint8_t lato, int32_t gruppo)
{
    // Seven cards or more make a burraco.
    return t.Giochi[lato & 1].carte(gruppo).Count() > 6;
}

bool HaJolly(const TavoloCarte& t, uint8_t lato, int32_t gruppo)
{
    for (const clsCarta& carta : t.Giochi[lato & 1].carte(gruppo))
        if (carta.Pinella || carta.flgJolly)
            return true;
    return false;
}

bool IsSemiPulito(const TavoloCarte& t, uint8_t lato, int32_t gruppo)
{
    return t.Giochi[lato & 1].carte(gruppo).SemiPulito();
}

bool SegnaJolly(TavoloCarte& t, clsCarta& carta, int32_t rappresentata, bool giaNelGioco)
{
    const int32_t numero = carta.indiceCarta();
    // This test comes before the one for twos, so a two reported as itself is not marked as a
    // pinella.
    if (rappresentata == numero) {
        if (giaNelGioco) {
            carta.ResetCarta();
            // The number was read before the reset and is given back after it, so the card keeps
            // its identity whatever the reset clears.
            carta.indiceCarta(numero);
        }
        return true;
    }
    if (IsDue(numero)) {
        carta.SetPinella(rappresentata);
        return true;
    }
    if (numero == NumeroCarta::JollyNero || numero == NumeroCarta::JollyRosso) {
        carta.SetJolly(rappresentata);
        return true;
    }
    // A new natural card repeats its number by rule and its second entry is not read; one already
    // in the meld named as standing for another card is a report that does not fit the table.
    if (giaNelGioco)
        t.Comandi().SegnalaErrore(
            false, QStringLiteral("SegnaJolly"), Errori::ChiamataNonValida,
            QStringLiteral("la carta %1 del gioco non può stare per la %2").arg(numero).arg(rappresentata), {});
    return false;
}

void AggiornaCornice(TavoloCarte& t, uint8_t lato, int32_t gruppo, float passo)
{
    lato &= 1;
    if (!IsBurraco(t, lato, gruppo))
        return;
    CorniciBurraco& cornici = t.Cornici;
    int16_t n = cornici.CorniceGioco(lato, gruppo);
    // Zero means the meld has no frame yet. One is loaded the first time the meld reaches seven
    // cards, and later calls reuse it.
    if (n == 0) {
        // The frame that blinked until now may be in the hidden half of its blink.
        if (cornici.NumCorniciBurraco() >= 1)
            cornici.shpBurraco(cornici.NumCorniciBurraco()).Visible = true;
        n = cornici.Carica();
        cornici.SetCorniceGioco(lato, gruppo, n);
        cornici.CorniceLampeggiante = true;
    }
    CorniceBurraco& cornice = cornici.shpBurraco(n);
    // Without wild cards the semi-clean test is not consulted; it only separates green from yellow
    // once a wild card is present.
    if (!HaJolly(t, lato, gruppo))
        cornice.BorderColor = modGestione::ColoreBlu;
    else if (IsSemiPulito(t, lato, gruppo))
        cornice.BorderColor = modGestione::ColoreVerde;
    else
        cornice.BorderColor = modGestione::ColoreGiallo;

    const MisureGiochi m = Misure(t, lato);
    const double pixel = TwipsDaPixel(1, t.TwipsPerPixel);
    const int32_t carte = t.Giochi[lato].carte(gruppo).Count();
    // The frame starts one pixel outside the cards and is three pixels larger than they are, so it
    // passes them by two on the right and below. At 15 twips a pixel, a card 1000 wide gets a
    // frame 1045 wide starting 15 to its left.
    cornice.Left = static_cast<float>(PosizioneInGruppo(t, lato, gruppo, 0) - pixel);
    cornice.Top = static_cast<float>(PosizioneInGruppo(t, lato, gruppo, 1) - pixel);
    cornice.Width = static_cast<float>(m.W + 3 * pixel);
    cornice.Height = static_cast<float>(static_cast<double>(passo) * (carte - 1) + m.H + 3 * pixel);
    cornice.Visible = true;
    cornici.PortaDavanti(n);
    t.Immagini().AggiornaCornici();
}

} // namespace Carte
