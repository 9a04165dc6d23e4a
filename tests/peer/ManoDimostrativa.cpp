#include "tests/peer/ManoDimostrativa.h"

#include <algorithm>

namespace {

constexpr int CarteMano = 11;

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
    return !Jolly(carta) && Valore(carta) == 2;
}

// A value 14 is the ace above the king.
uint8_t Numero(int seme, int valore)
{
    return static_cast<uint8_t>(seme * 13 + (valore == 14 ? 1 : valore));
}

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
    for (bool assoAlto : {false, true}) {
        std::vector<std::pair<int, uint8_t>> valori;
        for (uint8_t c : naturali)
            valori.emplace_back(assoAlto && Valore(c) == 1 ? 14 : Valore(c), c);
        std::sort(valori.begin(), valori.end());
        bool buona = true;
        int buchi = 0;
        for (size_t i = 1; i < valori.size(); ++i) {
            const int salto = valori[i].first - valori[i - 1].first;
            buona = buona && salto >= 1;
            buchi += salto - 1;
        }
        if (!buona || buchi > matte)
            continue;
        int da = valori.front().first;
        int a = valori.back().first;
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

} // namespace

ManoDimostrativa::ManoDimostrativa(uint32_t seme, int posti, int primo) : posti_(posti), diTurno_(primo), caso_(seme)
{
    for (int mazzo = 0; mazzo < 2; ++mazzo)
        for (uint8_t c = 1; c <= 54; ++c)
            mazzo_.push_back(c);
    // Shuffled by hand, so that a seed deals the same cards with every standard library.
    for (size_t i = mazzo_.size() - 1; i > 0; --i)
        std::swap(mazzo_[i], mazzo_[caso_() % (i + 1)]);
    auto prendi = [this](std::vector<uint8_t>& dove, int quante) {
        dove.assign(mazzo_.end() - quante, mazzo_.end());
        mazzo_.resize(mazzo_.size() - static_cast<size_t>(quante));
    };
    for (int p = 0; p < posti_; ++p)
        prendi(mani_[static_cast<size_t>(p)], CarteMano);
    for (auto& pozzetto : pozzetti_)
        prendi(pozzetto, CarteMano);
    prendi(scarti_, 1);
}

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

void ManoDimostrativa::Togli(int posto, const std::vector<uint8_t>& carte)
{
    std::vector<uint8_t>& mano = mani_[static_cast<size_t>(posto)];
    for (uint8_t c : carte)
        mano.erase(std::find(mano.begin(), mano.end(), c));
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
        return Rifiutata(Rifiuto::ScartiVuoti);
    Esito e;
    e.carte.swap(scarti_);
    auto& mano = mani_[static_cast<size_t>(posto)];
    mano.insert(mano.end(), e.carte.begin(), e.carte.end());
    pescato_ = true;
    return e;
}

ManoDimostrativa::Esito ManoDimostrativa::Cala(int posto, const std::vector<uint8_t>& carte)
{
    if (posto != diTurno_)
        return Rifiutata(Rifiuto::NonTocca);
    if (!pescato_)
        return Rifiutata(Rifiuto::NonHaPescato);
    const std::optional<Gioco> gioco = Tiene(posto, carte) ? Combinazione(carte) : std::nullopt;
    if (!gioco)
        return Rifiutata(Rifiuto::NonValida);
    Togli(posto, carte);
    auto& giochi = giochi_[static_cast<size_t>(posto % 2)];
    giochi.push_back(*gioco);
    Esito e;
    e.gioco = *gioco;
    e.indice = static_cast<int>(giochi.size()) - 1;
    return e;
}

ManoDimostrativa::Esito ManoDimostrativa::Attacca(int posto, int indice, const std::vector<uint8_t>& carte)
{
    if (posto != diTurno_)
        return Rifiutata(Rifiuto::NonTocca);
    if (!pescato_)
        return Rifiutata(Rifiuto::NonHaPescato);
    auto& giochi = giochi_[static_cast<size_t>(posto % 2)];
    if (indice < 0 || indice >= static_cast<int>(giochi.size()) || carte.empty() || !Tiene(posto, carte))
        return Rifiutata(Rifiuto::NonValida);
    std::vector<uint8_t> tutte;
    for (const Coppia& c : giochi[static_cast<size_t>(indice)])
        tutte.push_back(c.first);
    tutte.insert(tutte.end(), carte.begin(), carte.end());
    const std::optional<Gioco> gioco = Combinazione(tutte);
    if (!gioco)
        return Rifiutata(Rifiuto::NonValida);
    Togli(posto, carte);
    giochi[static_cast<size_t>(indice)] = *gioco;
    Esito e;
    e.gioco = *gioco;
    e.indice = indice;
    return e;
}

ManoDimostrativa::Esito ManoDimostrativa::Scarta(int posto, uint8_t carta)
{
    if (posto != diTurno_)
        return Rifiutata(Rifiuto::NonTocca);
    if (!pescato_)
        return Rifiutata(Rifiuto::NonHaPescato);
    if (!Tiene(posto, {carta}))
        return Rifiutata(Rifiuto::NonValida);
    Togli(posto, {carta});
    scarti_.push_back(carta);
    Esito e;
    e.carte.push_back(carta);
    return e;
}

void ManoDimostrativa::PassaTurno()
{
    diTurno_ = (diTurno_ + 1) % posti_;
    pescato_ = false;
    ++turni_;
}

uint8_t ManoDimostrativa::CartaDaScartare()
{
    const auto& mano = mani_[static_cast<size_t>(diTurno_)];
    return mano.empty() ? 0 : mano[caso_() % mano.size()];
}

int ManoDimostrativa::Punti(uint8_t carta)
{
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

int ManoDimostrativa::PuntiTerra(int squadra) const
{
    int punti = 0;
    for (const Gioco& g : giochi_[static_cast<size_t>(squadra)])
        for (const Coppia& c : g)
            punti += Punti(c.first);
    return punti;
}

int ManoDimostrativa::PuntiMano(int squadra) const
{
    int punti = 0;
    for (int p = squadra; p < posti_; p += 2)
        for (uint8_t c : mani_[static_cast<size_t>(p)])
            punti += Punti(c);
    return punti;
}

int ManoDimostrativa::BurracoPuliti(int squadra) const
{
    return static_cast<int>(std::count_if(
        giochi_[static_cast<size_t>(squadra)].begin(), giochi_[static_cast<size_t>(squadra)].end(), [](const Gioco& g) {
            return g.size() >= 7 &&
                   std::all_of(g.begin(), g.end(), [](const Coppia& c) { return c.first == c.second; });
        }));
}

int ManoDimostrativa::BurracoSporchi(int squadra) const
{
    return static_cast<int>(std::count_if(giochi_[static_cast<size_t>(squadra)].begin(),
                                          giochi_[static_cast<size_t>(squadra)].end(),
                                          [](const Gioco& g) { return g.size() >= 7; })) -
           BurracoPuliti(squadra);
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
