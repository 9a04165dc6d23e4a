/*
 * Stands in for the table window in tests: the table is its own view for cards, drawing, seats,
 * points, commands and sounds, so the card play calls straight back into this object. The
 * constructor sets the measures in a fixed order, since hands, piles and melds are sized from the
 * card widths worked out first. Most view calls only leave a text line, a flag or a record for the
 * test to read. Flights can also be held in the air until the test lands them. The free functions
 * load shared card texts and read a meld layout back from picture positions.
 */
#include "tests/cards/TavoloFinto.h"

#include "cards/MisureTavolo.h"
#include "cards/ServiCarte.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/modGestione.h"
#include "platform/Colori.h"
#include "platform/VbNumeri.h"

#include <QRectF>

#include <algorithm>

// The card sizes have to be worked out before anything that reads a Larghezza, such as Alzata,
// SpazioH and the Init calls of the hands and piles. All lengths are in twips.
TavoloFinto::TavoloFinto(uint8_t giocatori, bool osservatore)
{
    Collega({.carte = this, .disegno = this, .posti = this, .punti = this, .comandi = this, .suoni = this});
    NumeroGiocatori = giocatori;
    if (osservatore)
        Fase.Osserva();
    else
        Fase.Siede();
    Posto = 0;
    // Every picture gets the address of the same pila_ counter, so all of them share one stacking
    // state that belongs to this table.
    for (int32_t i = 0; i < NumeroImmagini; ++i)
        immagini_[static_cast<size_t>(i)].Prepara(i, &pila_, TwipsPerPixel);

    Carte::DimensioniCarta(*this, AreaMano, 255);
    Carte::DimensioniCarta(*this, AreaAltreMani, 2);
    Carte::DimensioniCarta(*this, AreaMazzo, 2);
    Carte::DimensioniCarta(*this, AreaGiochi[0], 0);
    Carte::DimensioniCarta(*this, AreaGiochi[1], 1);
    // A whole-number fifth of the own hand's card width: a width of 1500 would give 300.
    Alzata = static_cast<float>(Vb::DivInt(Vb::CLng(AreaMano.Larghezza), 5));
    SpazioH = static_cast<float>(Vb::Int(AreaMazzo.Larghezza / 4.0));

    InizioMano[0] = {2000, 9000};
    if (giocatori == 4) {
        InizioMano[1] = {300, 3000};
        InizioMano[2] = {5000, 300};
        InizioMano[3] = {13000, 3000};
    } else {
        InizioMano[1] = {5000, 300};
    }
    // With two players seat 1 sits opposite at the top, so it takes type 1 like seat 2 of a
    // four-player table instead of the side type 2.
    const uint8_t tipi[4] = {1, static_cast<uint8_t>(giocatori == 4 ? 2 : 1), 1, 3};
    for (int posto = 0; posto < 4; ++posto)
        Mani[posto].Init(13, AreaAltreMani.Larghezza, tipi[posto]);
    // Replaces the set-up the loop has just given seat 0, so it must come after it. An observer's
    // seat 0 keeps the small cards of the other hands.
    if (!osservatore)
        Mani[0].Init(13, AreaMano.Larghezza, 0, InizioMano[0].X, InizioMano[0].Y);
    PilaScarti.Init(13, AreaMazzo.Larghezza, 5);
    Pozzetti[0].Init(13, AreaMazzo.Larghezza, 2);
    Pozzetti[1].Init(13, AreaMazzo.Larghezza, 1);
    // The first 11 places coincide, and so do the other 11, which lie 200 twips further right and
    // 200 higher: two separate piles of 11.
    for (int n = 0; n < 22; ++n)
        PosizioniPozzetti[n] = n < 11 ? PuntoTavolo{6500, 3500} : PuntoTavolo{6700, 3300};

    // Four melds a row on each side: (6281.25 + G) / (G + W) with W 1500 and G 93.75.
    SinistraGiochi[0] = 0;
    DestraGiochi[0] = 6281.25f;
    SinistraGiochi[1] = 7000;
    // As wide as the other side, 13281.25 - 7000 = 6281.25, so four melds fit in a row here too.
    DestraGiochi[1] = 13281.25f;
    AltoGiochi[0] = AltoGiochi[1] = 2500;
    PosizioniEtichette[0] = {2000, 11000};
    AzzeraCarteRigaGiochi(0);
    AzzeraCarteRigaGiochi(1);
}

// Voli notes each move, animated or not, before the base class carries it out. Only an animated
// move made while VoliTrattenuti is set enters InAria.
void TavoloFinto::SpostaInVolo(TavoloCarte& t, ImmagineCarta& immagine, float x0, float y0, float x1, float y1,
                               bool animata)
{
    Voli.push_back({immagine.Index(), x0, y0, x1, y1});
    VistaCarte::SpostaInVolo(t, immagine, x0, y0, x1, y1, animata);
    if (VoliTrattenuti && animata) {
        // A card sent off again before landing keeps a single entry, moved to the end: with 4 and
        // 7 in the air, sending 4 again leaves 7, 4. One Atterra is then enough to land it.
        InAria.erase(std::remove(InAria.begin(), InAria.end(), immagine.Index()), InAria.end());
        InAria.push_back(immagine.Index());
    }
}

bool TavoloFinto::InVolo(const ImmagineCarta& immagine) const
{
    return std::find(InAria.begin(), InAria.end(), immagine.Index()) != InAria.end();
}

bool TavoloFinto::Atterra(int32_t indice)
{
    const auto dove = std::find(InAria.begin(), InAria.end(), indice);
    if (dove == InAria.end())
        return false;
    // The card leaves the list before the card play is told, so InVolo already answers false for
    // it during CartaArrivata.
    InAria.erase(dove);
    CartaArrivata(indice);
    return true;
}

void TavoloFinto::RuotaPosti()
{
    Chiamate << QStringLiteral("RuotaPosti");
    // An observer's table records the request but its phase is not told of a rotation.
    if (!Fase.Osservatore())
        Fase.RotazioneFatta();
}

void TavoloFinto::ScriviEtichettaPosto(int16_t posto, bool mostra)
{
    // The count is taken at the moment of the call and stored even when the label is being hidden,
    // so Conteggi shows how the hand grew. The seat must be 0 to 3.
    Conteggi[posto].push_back(CarteArrivate(posto));
    Chiamate << QStringLiteral("Etichetta %1 %2").arg(posto).arg(mostra ? 1 : 0);
}

// Besides leaving its line, this really stacks the stock at Mazzo. A test that changes Mazzo
// beforehand moves the discard pile as well, as PosizioneScarto starts from the same point.
void TavoloFinto::PreparaMazzo()
{
    Chiamate << QStringLiteral("PreparaMazzo");
    Carte::ImpilaMazzo(*this, Mazzo);
}

void TavoloFinto::ScriviPunteggiInfo(int16_t punti0, int16_t punti1)
{
    Chiamate << QStringLiteral("PunteggiInfo %1 %2").arg(punti0).arg(punti1);
}

void TavoloFinto::PannelliDavanti(bool tutti)
{
    Chiamate << (tutti ? QStringLiteral("Pannelli tutti") : QStringLiteral("Pannelli chat"));
}

void TavoloFinto::MostraPulsantiOrdine(bool visibili)
{
    PulsantiOrdine = visibili;
    Chiamate << QStringLiteral("PulsantiOrdine %1").arg(visibili ? 1 : 0);
}

void TavoloFinto::AbilitaVediScarti(bool abilitato)
{
    VediScarti = abilitato;
}

void TavoloFinto::AttivaOrologioTurno(bool attivo)
{
    Orologio = attivo;
    Chiamate << QStringLiteral("Orologio %1").arg(attivo ? 1 : 0);
}

void TavoloFinto::NascondiTempo()
{
    Chiamate << QStringLiteral("NascondiTempo");
}

void TavoloFinto::NascondiEvidenzia()
{
    Chiamate << QStringLiteral("NascondiEvidenzia");
}

void TavoloFinto::ScriviPunti(int32_t squadra, const QString& testo)
{
    Punti[squadra] = testo;
}

void TavoloFinto::MostraPunti(bool visibili)
{
    PuntiVisibili = visibili;
}

void TavoloFinto::SvuotaPosto(int32_t posto)
{
    Chiamate << QStringLiteral("SvuotaPosto %1").arg(posto);
}

// The description and the extra lines are dropped; a test can check that Segnalazioni is empty to
// prove that no error was reported.
void TavoloFinto::SegnalaErrore(bool riconnetti, const QString& procedura, int32_t numero, const QString&,
                                const QStringList&)
{
    Segnalazioni.push_back({riconnetti, procedura, numero});
}

// Only writes the request down; no card reaches PilaScarti through this call.
void TavoloFinto::Scarta(uint8_t chi, int16_t cosa, int16_t Index)
{
    Chiamate << QStringLiteral("Scarta %1 %2 %3").arg(chi).arg(cosa).arg(Index);
}

PuntoTavolo TavoloFinto::PosizioneScarto(int32_t n) const
{
    // Counts the full tens beneath card n: cards 1 to 10 give 0, card 11 gives 1 and card 25 gives
    // 2, which is 60 twips left and 30 up. Zero or a negative n counts as the first card.
    const int32_t sopra = n > 0 ? (n - 1) / 10 : 0;
    return {Mazzo.X + 1.5f * AreaMazzo.Larghezza - static_cast<float>(30 * sopra),
            Mazzo.Y - static_cast<float>(15 * sopra)};
}

// Fills variables shared by the whole program, not by one table, so they stay set after the
// calling test ends. The values end in a space so that a suit can follow directly, as in "il 7 di
// cuori".
void PreparaTestiCarte()
{
    const char* semi[] = {"di cuori", "di quadri", "di fiori", "di picche"};
    for (int s = 0; s < 4; ++s)
        DefScritte::NomiSemi[s] = QString::fromUtf8(semi[s]);
    const char* valori[] = {"l'Asso ", "il 2 ", "il 3 ",  "il 4 ",     "il 5 ",      "il 6 ", "il 7 ",
                            "l'8 ",    "il 9 ", "il 10 ", "il Fante ", "la Regina ", "il Re "};
    // Values are numbered from 1, ace to king, hence the shift by one into the array; suits start
    // at 0.
    for (int v = 1; v <= 13; ++v)
        DefScritte::NomiValori[v] = QString::fromUtf8(valori[v - 1]);
    DefScritte::frmBurraco::PuntiTerra = QStringLiteral("Punti a terra");
    DefScritte::Generico::Smazzata = QStringLiteral("Smazzata");
    modGestione::ColoreBlu = Colori::RGB(0, 0, 255);
    modGestione::ColoreVerde = Colori::RGB(0, 255, 0);
    modGestione::ColoreGiallo = Colori::RGB(255, 255, 0);
    Generale::ScalaMinimaGruppi = 0.35f;
}

std::vector<int32_t> DallAlto(const colGruppoDiCarte& gioco)
{
    // Sorting pointers leaves the meld's own order untouched. Each card needs its picture, and
    // cards with the same Top come out in no defined order.
    std::vector<const clsCarta*> carte;
    for (const clsCarta& c : gioco)
        carte.push_back(&c);
    std::sort(carte.begin(), carte.end(),
              [](const clsCarta* a, const clsCarta* b) { return a->Immagine()->Top() < b->Immagine()->Top(); });
    std::vector<int32_t> numeri;
    for (const clsCarta* c : carte)
        numeri.push_back(c->indiceCarta());
    return numeri;
}

// Compares the bounding rectangle of each meld, not the single cards. Rectangles that merely share
// an edge do not count as overlapping.
std::vector<std::pair<int32_t, int32_t>> GiochiSovrapposti(TavoloCarte& t, uint8_t lato)
{
    const clsGruppi& giochi = t.Giochi[lato];
    std::vector<QRectF> riquadri;
    // NGruppi is used as the last index, not as a count, hence the <=. A meld without cards still
    // adds its null rectangle, which intersects nothing, so that positions in the list remain meld
    // indexes.
    for (int32_t g = 0; g <= giochi.NGruppi(); ++g) {
        QRectF riquadro;
        for (const clsCarta& carta : giochi.carte(g)) {
            const ImmagineCarta& i = *carta.Immagine();
            riquadro |= QRectF(i.Left(), i.Top(), i.Width(), i.Height());
        }
        riquadri.push_back(riquadro);
    }
    std::vector<std::pair<int32_t, int32_t>> coppie;
    // Starting b after a gives each pair once with the lower index first: if only melds 0 and 2
    // overlap, the result is the single pair (0, 2).
    for (size_t a = 0; a < riquadri.size(); ++a)
        for (size_t b = a + 1; b < riquadri.size(); ++b)
            if (riquadri[a].intersects(riquadri[b]))
                coppie.emplace_back(int32_t(a), int32_t(b));
    return coppie;
}
