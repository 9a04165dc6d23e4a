/*
 * Plays one hand of cards for two sides: it deals two packs, checks and applies moves, suggests
 * them and counts the points. A turn is PescaMazzo or PrendiScarti, then Cala and Attacca as often
 * as wanted, then Scarta; the caller ends it with PassaTurno. The Prova methods test a move
 * without changing anything, and Cala, Attacca and Scarta change the state only when their test
 * gives no refusal. Seats of equal parity form a side and share melds and a pozzetto.
 */
#include "tests/peer/ManoDimostrativa.h"

#include <algorithm>
#include <array>

namespace {

// Cards 1 to 52 are four suits of thirteen, ace first; 53 and 54 are jokers. Card 18 gives 17 % 13
// + 1 = 5, the five of suit 1. Rule jokers out before using the result.
int Valore(uint8_t carta)
{
    return (carta - 1) % 13 + 1;
}

int Seme(uint8_t carta)
{
    return (carta - 1) / 13;
}

bool Jolly(uint8_t carta)
{
    return carta >= 53;
}

bool Due(uint8_t carta)
{
    // The joker test is needed because card 54 gives 53 % 13 + 1 = 2 and would pass for a two.
    return !Jolly(carta) && Valore(carta) == 2;
}

// A value 14 is the ace above the king.
uint8_t Numero(int seme, int valore)
{
    return static_cast<uint8_t>(seme * 13 + (valore == 14 ? 1 : valore));
}

// Cards of one value with at most one wild card, which goes last and stands for that value in the
// first natural card's suit: 5, 18 and 53 give (5,5), (18,18), (53,5). Twos count as wild here, so
// three twos are no meld.
std::optional<ManoDimostrativa::Gioco> Tris(const std::vector<uint8_t>& carte)
{
    std::vector<uint8_t> naturali, matte;
    for (uint8_t c : carte)
        (Jolly(c) || Due(c) ? matte : naturali).push_back(c);
    if (matte.size() > 1 || naturali.size() < 2)
        return std::nullopt;
    const int valore = Valore(naturali.front());
    ManoDimostrativa::Gioco gioco;
    for (uint8_t c : naturali) {
        if (Valore(c) != valore)
            return std::nullopt;
        gioco.emplace_back(c, c);
    }
    for (uint8_t m : matte)
        gioco.emplace_back(m, Numero(Seme(naturali.front()), valore));
    return gioco;
}

// A run of one suit in which the card at `matta` (when not -1) stands in for a missing one.
std::optional<ManoDimostrativa::Gioco> Scala(const std::vector<uint8_t>& carte, int matta)
{
    std::vector<uint8_t> naturali;
    for (int i = 0; i < static_cast<int>(carte.size()); ++i) {
        if (i == matta)
            continue;
        if (Jolly(carte[static_cast<size_t>(i)]))
            return std::nullopt;
        naturali.push_back(carte[static_cast<size_t>(i)]);
    }
    const int seme = Seme(naturali.front());
    if (std::any_of(naturali.begin(), naturali.end(), [&](uint8_t c) { return Seme(c) != seme; }))
        return std::nullopt;
    const int matte = matta >= 0 ? 1 : 0;
    // The ace is tried low first, then as 14: with queen, king and ace the low try leaves ten gaps
    // and fails, the high one gives 12, 13, 14.
    for (bool assoAlto : {false, true}) {
        std::vector<std::pair<int, uint8_t>> valori;
        for (uint8_t c : naturali)
            valori.emplace_back(assoAlto && Valore(c) == 1 ? 14 : Valore(c), c);
        std::sort(valori.begin(), valori.end());
        bool buona = true;
        int buchi = 0;
        for (size_t i = 1; i < valori.size(); ++i) {
            const int salto = valori[i].first - valori[i - 1].first;
            // A repeated value makes a step of 0 and spoils the run. Otherwise each step adds the
            // values it skips: 5, 6, 8 has one gap, which a wild card can fill.
            buona = buona && salto >= 1;
            buchi += salto - 1;
        }
        if (!buona || buchi > matte)
            continue;
        int da = valori.front().first;
        int a = valori.back().first;
        // With no gap to fill, the wild card lengthens the run: 5, 6, 7 puts it at 8, while queen,
        // king, ace has no room above and puts it at 11.
        if (matte == 1 && buchi == 0) {
            if (a < 14)
                ++a;
            else if (da > 1)
                --da;
            else
                continue;
        }
        ManoDimostrativa::Gioco gioco;
        size_t prossimo = 0;
        for (int v = da; v <= a; ++v) {
            if (prossimo < valori.size() && valori[prossimo].first == v) {
                gioco.emplace_back(valori[prossimo].second, valori[prossimo].second);
                ++prossimo;
            } else {
                // The value without a card is the wild card's place. The pair holds the real card
                // first and the card it stands for second.
                gioco.emplace_back(carte[static_cast<size_t>(matta)], Numero(seme, v));
            }
        }
        return gioco;
    }
    return std::nullopt;
}

ManoDimostrativa::Esito Rifiutata(ManoDimostrativa::Rifiuto perche)
{
    ManoDimostrativa::Esito e;
    e.rifiuto = perche;
    return e;
}

// Builds the order of all 108 cards as the constructor deals it: the hands, two pozzetti, one
// discard, then the stock with the next card to draw first.
void Mescola(std::mt19937& caso, int posti, std::vector<uint8_t>& ordine)
{
    std::vector<uint8_t> carte;
    for (int mazzo = 0; mazzo < 2; ++mazzo)
        for (uint8_t c = 1; c <= 54; ++c)
            carte.push_back(c);
    // Shuffled by hand, so that a seed deals the same cards with every standard library.
    for (size_t i = carte.size() - 1; i > 0; --i)
        std::swap(carte[i], carte[caso() % (i + 1)]);
    // Each hand, then the pozzetti and the first discard, come off the end of the shuffled cards;
    // the stock is drawn from its end too.
    ordine.clear();
    auto prendi = [&](int quante) {
        ordine.insert(ordine.end(), carte.end() - quante, carte.end());
        carte.resize(carte.size() - static_cast<size_t>(quante));
    };
    for (int p = 0; p < posti; ++p)
        prendi(ManoDimostrativa::CarteMano);
    for (int i = 0; i < 2; ++i)
        prendi(ManoDimostrativa::CarteMano);
    prendi(1);
    ordine.insert(ordine.end(), carte.rbegin(), carte.rend());
}

// The longest melds of natural cards the hand holds: all its cards of one value, and each run of
// one suit (a two is kept as a wild card, so a run goes from the three up to the ace above the king).
std::vector<std::vector<uint8_t>> GiochiNaturali(const std::vector<uint8_t>& mano)
{
    std::vector<std::vector<uint8_t>> giochi;
    for (int valore = 1; valore <= 13; ++valore) {
        std::vector<uint8_t> uguali;
        for (uint8_t c : mano)
            if (!ManoDimostrativa::Matta(c) && Valore(c) == valore)
                uguali.push_back(c);
        if (uguali.size() >= 3)
            giochi.push_back(uguali);
    }
    for (int seme = 0; seme < 4; ++seme) {
        // Two copies of the same card fall in one slot, so a run takes one of them. The ace sits
        // at 14 alone, so no run with a low ace is offered.
        std::array<uint8_t, 15> perValore{};
        for (uint8_t c : mano)
            if (!ManoDimostrativa::Matta(c) && Seme(c) == seme)
                perValore[static_cast<size_t>(Valore(c) == 1 ? 14 : Valore(c))] = c;
        std::vector<uint8_t> scala;
        // Slot 15 is never filled; it closes a run that reaches the ace, such as 12, 13, 14.
        for (size_t v = 3; v <= 15; ++v) {
            if (v <= 14 && perValore[v] != 0) {
                scala.push_back(perValore[v]);
                continue;
            }
            if (scala.size() >= 3)
                giochi.push_back(scala);
            scala.clear();
        }
    }
    std::stable_sort(giochi.begin(), giochi.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return giochi;
}

} // namespace

std::vector<uint8_t> ManoDimostrativa::Mescolate(uint32_t seme, int posti)
{
    std::mt19937 caso(seme);
    std::vector<uint8_t> ordine;
    Mescola(caso, posti, ordine);
    return ordine;
}

bool ManoDimostrativa::DuePacchi(const std::vector<uint8_t>& carte)
{
    std::array<int, 55> quante{};
    for (uint8_t c : carte) {
        if (c < 1 || c > 54)
            return false;
        ++quante[c];
    }
    return carte.size() == 108 && std::all_of(quante.begin() + 1, quante.end(), [](int n) { return n == 2; });
}

// Deals from the front of the order. When `carte` is a full double pack nothing is shuffled and
// `caso_` stays at its start, so Consiglio's later picks can differ from those after a shuffled
// deal with the same seed and cards.
ManoDimostrativa::ManoDimostrativa(uint32_t seme, int posti, int primo, const std::vector<uint8_t>& carte)
    : posti_(posti), diTurno_(primo), caso_(seme)
{
    // Cards that are not the two packs would deal short: the seed deals instead.
    std::vector<uint8_t> ordine = carte;
    if (!DuePacchi(ordine))
        Mescola(caso_, posti_, ordine);
    size_t da = 0;
    auto prendi = [&](std::vector<uint8_t>& dove, int quante) {
        dove.assign(ordine.begin() + static_cast<std::ptrdiff_t>(da),
                    ordine.begin() + static_cast<std::ptrdiff_t>(da) + quante);
        da += static_cast<size_t>(quante);
    };
    for (int p = 0; p < posti_; ++p)
        prendi(mani_[static_cast<size_t>(p)], CarteMano);
    for (auto& pozzetto : pozzetti_)
        prendi(pozzetto, CarteMano);
    prendi(scarti_, 1);
    // Reversed, so that the next card of the order lies at the back of the stock, where PescaMazzo
    // takes it.
    mazzo_.assign(ordine.rbegin(), ordine.rend() - static_cast<std::ptrdiff_t>(da));
}

// Works on a copy and strikes out each card found, so a card asked for twice must be held twice.
bool ManoDimostrativa::Tiene(int posto, const std::vector<uint8_t>& carte) const
{
    std::vector<uint8_t> mano = mani_[static_cast<size_t>(posto)];
    for (uint8_t c : carte) {
        const auto i = std::find(mano.begin(), mano.end(), c);
        if (i == mano.end())
            return false;
        mano.erase(i);
    }
    return true;
}

// Call it only with cards that Tiene has confirmed, since erasing a card that is not found is
// undefined behaviour.
std::vector<uint8_t> ManoDimostrativa::Restano(int posto, const std::vector<uint8_t>& carte) const
{
    std::vector<uint8_t> mano = mani_[static_cast<size_t>(posto)];
    for (uint8_t c : carte)
        mano.erase(std::find(mano.begin(), mano.end(), c));
    return mano;
}

void ManoDimostrativa::Togli(int posto, const std::vector<uint8_t>& carte)
{
    mani_[static_cast<size_t>(posto)] = Restano(posto, carte);
}

bool ManoDimostrativa::ConBurraco(const std::vector<Gioco>& giochi)
{
    return std::any_of(giochi.begin(), giochi.end(), [](const Gioco& g) { return g.size() >= 7; });
}

// `restano` is the hand after the move and `giochi` the side's melds with the move already in
// them, so a seventh card added now counts as the burraco needed to close. An empty result means
// the move may stand.
std::optional<ManoDimostrativa::Rifiuto> ManoDimostrativa::PuoRestare(int posto, const std::vector<uint8_t>& restano,
                                                                      const std::vector<Gioco>& giochi) const
{
    // Without its pozzetto the side takes it with an empty hand, and a last card discarded brings
    // it just the same.
    if (!PozzettoPreso(posto % 2))
        return std::nullopt;
    if (restano.empty())
        return Rifiuto::SenzaScarto;
    // The one card left can only be discarded, and that discard closes.
    if (restano.size() == 1) {
        if (!ConBurraco(giochi))
            return Rifiuto::SenzaBurraco;
        if (Matta(restano.front()))
            return Rifiuto::ChiusuraConMatta;
    }
    return std::nullopt;
}

// Overwrites the hand, so it must be empty. The swap empties the side's pozzetto and hands its
// cards to the caller in `e`. PuoRestare and the closing test in ProvaScarta keep this from
// running twice for a side.
void ManoDimostrativa::PrendiPozzetto(int posto, Esito& e)
{
    const auto squadra = static_cast<size_t>(posto % 2);
    e.pozzetto.swap(pozzetti_[squadra]);
    mani_[static_cast<size_t>(posto)] = e.pozzetto;
    pozzettoPreso_[squadra] = true;
    haPreso_[static_cast<size_t>(posto)] = true;
}

ManoDimostrativa::Esito ManoDimostrativa::PescaMazzo(int posto)
{
    if (posto != diTurno_)
        return Rifiutata(Rifiuto::NonTocca);
    if (pescato_)
        return Rifiutata(Rifiuto::HaGiaPescato);
    if (mazzo_.empty())
        return Rifiutata(Rifiuto::NonValida);
    Esito e;
    e.carte.push_back(mazzo_.back());
    mazzo_.pop_back();
    mani_[static_cast<size_t>(posto)].push_back(e.carte.front());
    pescato_ = true;
    return e;
}

ManoDimostrativa::Esito ManoDimostrativa::PrendiScarti(int posto)
{
    if (posto != diTurno_)
        return Rifiutata(Rifiuto::NonTocca);
    if (pescato_)
        return Rifiutata(Rifiuto::HaGiaPescato);
    if (scarti_.empty())
        return Rifiutata(Rifiuto::NonValida);
    Esito e;
    e.carte.swap(scarti_);
    auto& mano = mani_[static_cast<size_t>(posto)];
    mano.insert(mano.end(), e.carte.begin(), e.carte.end());
    pescato_ = true;
    return e;
}

// A meld found here proves that Tiene has passed, which Restano relies on. `indice` is the place
// where Cala will append the meld: 2 when two are already down.
ManoDimostrativa::Esito ManoDimostrativa::ProvaCala(int posto, const std::vector<uint8_t>& carte) const
{
    if (posto != diTurno_)
        return Rifiutata(Rifiuto::NonTocca);
    if (!pescato_)
        return Rifiutata(Rifiuto::NonHaPescato);
    const std::optional<Gioco> gioco = Tiene(posto, carte) ? Combinazione(carte) : std::nullopt;
    if (!gioco)
        return Rifiutata(Rifiuto::NonValida);
    std::vector<Gioco> giochi = giochi_[static_cast<size_t>(posto % 2)];
    giochi.push_back(*gioco);
    if (const std::optional<Rifiuto> r = PuoRestare(posto, Restano(posto, carte), giochi))
        return Rifiutata(*r);
    Esito e;
    e.gioco = *gioco;
    e.indice = static_cast<int>(giochi.size()) - 1;
    return e;
}

ManoDimostrativa::Esito ManoDimostrativa::Cala(int posto, const std::vector<uint8_t>& carte)
{
    Esito e = ProvaCala(posto, carte);
    if (e.rifiuto)
        return e;
    Togli(posto, carte);
    giochi_[static_cast<size_t>(posto % 2)].push_back(e.gioco);
    if (Carte(posto).empty())
        PrendiPozzetto(posto, e);
    return e;
}

ManoDimostrativa::Esito ManoDimostrativa::ProvaAttacca(int posto, int indice, const std::vector<uint8_t>& carte) const
{
    if (posto != diTurno_)
        return Rifiutata(Rifiuto::NonTocca);
    if (!pescato_)
        return Rifiutata(Rifiuto::NonHaPescato);
    std::vector<Gioco> giochi = giochi_[static_cast<size_t>(posto % 2)];
    // Without the empty test, adding no cards would rebuild the same meld and pass as a move.
    if (indice < 0 || indice >= static_cast<int>(giochi.size()) || carte.empty() || !Tiene(posto, carte))
        return Rifiutata(Rifiuto::NonValida);
    // The whole meld is built again from its real cards, so a wild card can move: adding 7 to 5, 6
    // and a joker standing for 7 makes the joker an 8.
    std::vector<uint8_t> tutte;
    for (const Coppia& c : giochi[static_cast<size_t>(indice)])
        tutte.push_back(c.first);
    tutte.insert(tutte.end(), carte.begin(), carte.end());
    const std::optional<Gioco> gioco = Combinazione(tutte);
    if (!gioco)
        return Rifiutata(Rifiuto::NonValida);
    giochi[static_cast<size_t>(indice)] = *gioco;
    if (const std::optional<Rifiuto> r = PuoRestare(posto, Restano(posto, carte), giochi))
        return Rifiutata(*r);
    Esito e;
    e.gioco = *gioco;
    e.indice = indice;
    return e;
}

ManoDimostrativa::Esito ManoDimostrativa::Attacca(int posto, int indice, const std::vector<uint8_t>& carte)
{
    Esito e = ProvaAttacca(posto, indice, carte);
    if (e.rifiuto)
        return e;
    Togli(posto, carte);
    giochi_[static_cast<size_t>(posto % 2)][static_cast<size_t>(indice)] = e.gioco;
    if (Carte(posto).empty())
        PrendiPozzetto(posto, e);
    return e;
}

ManoDimostrativa::Esito ManoDimostrativa::ProvaScarta(int posto, uint8_t carta) const
{
    if (posto != diTurno_)
        return Rifiutata(Rifiuto::NonTocca);
    if (!pescato_)
        return Rifiutata(Rifiuto::NonHaPescato);
    if (!Tiene(posto, {carta}))
        return Rifiutata(Rifiuto::NonValida);
    Esito e;
    e.carte.push_back(carta);
    // The last card: the side takes its pozzetto, or, holding it already, closes.
    if (Carte(posto).size() == 1 && PozzettoPreso(posto % 2)) {
        if (!ConBurraco(Giochi(posto % 2)))
            return Rifiutata(Rifiuto::SenzaBurraco);
        if (Matta(carta))
            return Rifiutata(Rifiuto::ChiusuraConMatta);
        e.chiude = true;
    }
    return e;
}

ManoDimostrativa::Esito ManoDimostrativa::Scarta(int posto, uint8_t carta)
{
    Esito e = ProvaScarta(posto, carta);
    if (e.rifiuto)
        return e;
    Togli(posto, {carta});
    scarti_.push_back(carta);
    // After a closing discard the hand stays empty, as the side's pozzetto has already been taken.
    if (Carte(posto).empty() && !e.chiude)
        PrendiPozzetto(posto, e);
    return e;
}

// Checks nothing, so call it after an accepted Scarta. From seat 3 of four the turn goes to (3 +
// 1) % 4 = 0, and clearing `pescato_` makes the next player draw first.
void ManoDimostrativa::PassaTurno()
{
    diTurno_ = (diTurno_ + 1) % posti_;
    pescato_ = false;
    ++turni_;
}

// Suggests one move for the player on turn, melds before additions and a discard last. Nothing is
// played: the caller applies the move and asks again until a discard comes. Before the draw it
// returns a default Mossa. Choosing a discard advances `caso_`, so asking twice can give different
// cards.
ManoDimostrativa::Mossa ManoDimostrativa::Consiglio()
{
    const int posto = diTurno_;
    if (!pescato_)
        return {};
    const std::vector<uint8_t>& mano = Carte(posto);
    for (const std::vector<uint8_t>& carte : GiochiNaturali(mano))
        if (!ProvaCala(posto, carte).rifiuto)
            return {Mossa::Cala, carte, 0};
    // Two of a value made a meld with a wild card.
    const auto matta = std::find_if(mano.begin(), mano.end(), [](uint8_t c) { return Matta(c); });
    if (matta != mano.end()) {
        for (size_t i = 0; i < mano.size(); ++i)
            for (size_t j = i + 1; j < mano.size(); ++j) {
                const std::vector<uint8_t> tre = {mano[i], mano[j], *matta};
                if (!Matta(mano[i]) && !Matta(mano[j]) && Valore(mano[i]) == Valore(mano[j]) &&
                    !ProvaCala(posto, tre).rifiuto)
                    return {Mossa::Cala, tre, 0};
            }
    }
    const auto giochi = static_cast<int>(Giochi(posto % 2).size());
    // A wild card is kept for the end of the hand, where it helps to go down.
    for (bool matte : {false, true}) {
        if (matte && mano.size() > 3)
            break;
        for (uint8_t c : mano) {
            if (Matta(c) != matte)
                continue;
            for (int i = 0; i < giochi; ++i)
                if (!ProvaAttacca(posto, i, {c}).rifiuto)
                    return {Mossa::Attacca, {c}, i};
        }
    }
    // The discard: a natural card none of the side's melds would take, else any natural card,
    // else any card the rules let go.
    const auto serve = [&](uint8_t c) {
        for (const Gioco& g : Giochi(posto % 2)) {
            std::vector<uint8_t> tutte;
            for (const Coppia& coppia : g)
                tutte.push_back(coppia.first);
            tutte.push_back(c);
            if (Combinazione(tutte))
                return true;
        }
        return false;
    };
    // The first pass that finds a permitted card ends the search. A card held twice is listed
    // twice, so it is twice as likely to be picked.
    std::vector<uint8_t> scelte;
    for (int livello = 0; livello < 3 && scelte.empty(); ++livello)
        for (uint8_t c : mano)
            if ((livello == 2 || (!Matta(c) && (livello == 1 || !serve(c)))) && !ProvaScarta(posto, c).rifiuto)
                scelte.push_back(c);
    if (scelte.empty())
        return {Mossa::Scarta, {mano.front()}, 0};
    return {Mossa::Scarta, {scelte[caso_() % scelte.size()]}, 0};
}

bool ManoDimostrativa::Matta(uint8_t carta)
{
    return Jolly(carta) || Due(carta);
}

int ManoDimostrativa::Punti(uint8_t carta)
{
    // Jokers are tested first because 53 and 54 would otherwise score as an ace and a two.
    if (Jolly(carta))
        return 30;
    switch (Valore(carta)) {
    case 1:
        return 15;
    case 2:
        return 20;
    default:
        return Valore(carta) >= 8 ? 10 : 5;
    }
}

ManoDimostrativa::Burraco ManoDimostrativa::TipoBurraco(const Gioco& gioco)
{
    if (gioco.size() < 7)
        return Burraco::Nessuno;
    if (std::all_of(gioco.begin(), gioco.end(), [](const Coppia& c) { return c.first == c.second; }))
        return Burraco::Pulito;
    // Counts natural cards in an unbroken row. A run from 3 to 10 with the wild card as the 10 has
    // seven and is Semipulito; with it as the 6 the longest row is four, so the run is Sporco.
    size_t fila = 0;
    for (const Coppia& c : gioco) {
        fila = c.first == c.second ? fila + 1 : 0;
        if (fila >= 7)
            return Burraco::Semipulito;
    }
    return Burraco::Sporco;
}

// Each card scores as itself, not as what it stands for: a joker placed as a 7 adds 30, not 5.
int ManoDimostrativa::PuntiTerra(int squadra) const
{
    int punti = 0;
    for (const Gioco& g : Giochi(squadra))
        for (const Coppia& c : g)
            punti += Punti(c.first);
    return punti;
}

// `chiude` is the side that closed; another value gives this side no bonus. One clean burraco, 85
// points on the table, 10 in hand, the pozzetto taken and the closing made give 200 + 85 - 10 +
// 100 = 375.
ManoDimostrativa::Conto ManoDimostrativa::Punteggio(int squadra, int chiude) const
{
    Conto c;
    for (const Gioco& g : Giochi(squadra)) {
        switch (TipoBurraco(g)) {
        case Burraco::Pulito:
            ++c.puliti;
            break;
        case Burraco::Semipulito:
            ++c.semipuliti;
            break;
        case Burraco::Sporco:
            ++c.sporchi;
            break;
        case Burraco::Nessuno:
            break;
        }
    }
    c.pozzetto = PozzettoPreso(squadra);
    c.chiusura = chiude == squadra;
    for (int p = squadra; p < posti_; p += 2)
        for (uint8_t carta : Carte(p))
            c.mano += Punti(carta);
    c.terra = PuntiTerra(squadra);
    c.totale = 200 * c.puliti + 150 * c.semipuliti + 100 * c.sporchi + c.terra - c.mano + (c.chiusura ? 100 : 0) -
               (c.pozzetto ? 0 : 100);
    return c;
}

std::optional<ManoDimostrativa::Gioco> ManoDimostrativa::Combinazione(const std::vector<uint8_t>& carte)
{
    if (carte.size() < 3 || std::any_of(carte.begin(), carte.end(), [](uint8_t c) { return c < 1 || c > 54; }))
        return std::nullopt;
    if (std::optional<Gioco> tris = Tris(carte))
        return tris;
    // A two is first taken for itself, then as the wild card; a joker only ever stands in.
    if (std::optional<Gioco> scala = Scala(carte, -1))
        return scala;
    for (int i = 0; i < static_cast<int>(carte.size()); ++i)
        if (Jolly(carte[static_cast<size_t>(i)]) || Due(carte[static_cast<size_t>(i)]))
            if (std::optional<Gioco> scala = Scala(carte, i))
                return scala;
    return std::nullopt;
}
