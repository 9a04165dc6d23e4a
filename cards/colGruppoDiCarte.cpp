/*
 * Keeps a group's cards in the order of adding and, separately, the order in which they are
 * displayed. carte_ and chiavi_ run in parallel, and posizioni_ maps each non-empty key to its
 * 0-based position in both. Each card's Ordinamento is the authority on display order;
 * TabellaOrdine is derived from it and can be rebuilt at any time. Init comes before Aggiungi,
 * which needs the cards per suit. Sposta and SemiPulito use picture indexes as keys, so the id
 * given to Aggiungi has to equal the picture's Index().
 */
#include "cards/colGruppoDiCarte.h"

#include "cards/ImmagineCarta.h"
#include "platform/Errore.h"
#include "platform/VbNumeri.h"

namespace {

ErroreVB Argomento(const QString& dettaglio)
{
    return ErroreVB(Errori::ChiamataNonValida,
                    Errori::DescrizioneStandard(Errori::ChiamataNonValida) + QStringLiteral(": ") + dettaglio);
}

void VerificaNumero(int32_t numero)
{
    // The dispatcher refuses other numbers from the wire; one that comes by another road stops
    // here rather than reach a table indexed by suit and value.
    if (numero < 0 || numero > NumeroCarta::Massimo)
        throw Argomento(QStringLiteral("carta %1").arg(numero));
}

} // namespace

// The table starts with its unused element 0, so display places can index it directly from 1.
colGruppoDiCarte::colGruppoDiCarte() : TabellaOrdine(1, 0) {}

colGruppoDiCarte::~colGruppoDiCarte() = default;

int32_t colGruppoDiCarte::Posizione(const QString& chiave) const
{
    const auto trovata = posizioni_.constFind(chiave);
    if (trovata == posizioni_.constEnd())
        throw Argomento(QStringLiteral("nessuna carta con chiave %1").arg(chiave));
    return trovata.value();
}

int32_t colGruppoDiCarte::IndiceImmagine(const clsCarta& carta)
{
    if (!carta.Immagine())
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    return carta.Immagine()->Index();
}

// Writes one place and grows the table with zeros if needed; the place the card came from keeps
// its old entry until it is overwritten or the table is rebuilt.
void colGruppoDiCarte::Segna(int32_t posto, const clsCarta& carta)
{
    if (posto < 1)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    if (static_cast<size_t>(posto) >= TabellaOrdine.size())
        TabellaOrdine.resize(static_cast<size_t>(posto) + 1, 0);
    TabellaOrdine[static_cast<size_t>(posto)] = IndiceImmagine(carta);
}

clsCarta& colGruppoDiCarte::Add(int32_t indiceCarta, bool Pinella, uint8_t SemePinella, bool flgJolly, bool flgRosso,
                                uint8_t Seme, uint8_t Valore, int32_t Ordinamento, ImmagineCarta* Immagine,
                                const QString& sKey)
{
    if (!sKey.isEmpty() && posizioni_.contains(sKey))
        throw ErroreVB(457, QStringLiteral("Questa chiave è già associata a un elemento dell'insieme"));
    VerificaNumero(indiceCarta);
    auto carta = std::make_unique<clsCarta>();
    carta->indiceCarta(indiceCarta);
    // Comes after the number, whose setter derives these same fields and would overwrite the
    // caller's values.
    carta->SetCarta(Seme, Valore, flgJolly, flgRosso, Pinella, SemePinella);
    carta->Ordinamento = Ordinamento;
    if (Immagine)
        carta->Immagine(Immagine);
    clsCarta& aggiunta = *carta;
    // Count() does not include the new card yet, so it is the card's 0-based position. A card with
    // no key is not entered and can be reached by position alone.
    if (!sKey.isEmpty())
        posizioni_.insert(sKey, Count());
    chiavi_.push_back(sKey);
    carte_.push_back(std::move(carta));
    return aggiunta;
}

clsCarta& colGruppoDiCarte::Item(int32_t posizione) const
{
    if (posizione < 1 || posizione > Count())
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    return *carte_[static_cast<size_t>(posizione - 1)];
}

clsCarta& colGruppoDiCarte::Item(const QString& chiave) const
{
    return *carte_[static_cast<size_t>(Posizione(chiave))];
}

// Takes a 0-based position, unlike Remove and Item. Every card behind the removed one moves down,
// so the key map is rebuilt whole: with keys 5, 8 and 9, removing position 0 moves key 8 from 1 to
// 0.
void colGruppoDiCarte::Togli(int32_t posizione)
{
    carte_.erase(carte_.begin() + posizione);
    chiavi_.erase(chiavi_.begin() + posizione);
    posizioni_.clear();
    for (size_t k = 0; k < chiavi_.size(); ++k)
        if (!chiavi_[k].isEmpty())
            posizioni_.insert(chiavi_[k], static_cast<int32_t>(k));
}

void colGruppoDiCarte::Remove(int32_t posizione)
{
    if (posizione < 1 || posizione > Count())
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    Togli(posizione - 1);
}

void colGruppoDiCarte::Remove(const QString& chiave)
{
    Togli(Posizione(chiave));
}

void colGruppoDiCarte::Init(uint8_t quanteXseme, float larghe, uint8_t tipo, float startPosX, float startPosY)
{
    quanteXseme_ = quanteXseme;
    larghe_ = larghe;
    tipo_ = tipo;
    startPosX_ = startPosX;
    startPosY_ = startPosY;
}

void colGruppoDiCarte::Aggiungi(int32_t indiceCarta, int32_t& id_carta, ImmagineCarta& imgC)
{
    VerificaNumero(indiceCarta);
    if (quanteXseme_ == 0)
        throw ErroreVB::Standard(Errori::DivisionePerZero);
    const QString chiave = QString::number(id_carta);
    if (posizioni_.contains(chiave))
        throw ErroreVB(457, QStringLiteral("Questa chiave è già associata a un elemento dell'insieme"));
    // The checks above come first, so a refused card leaves the caller's counter as it was.
    ++id_carta;

    auto carta = std::make_unique<clsCarta>();
    // Set before the number, because the number's setter divides by it.
    carta->CartePerSeme = quanteXseme_;
    carta->Larga = larghe_;
    carta->indiceCarta(indiceCarta);
    carta->Ordinamento = Count() + 1;
    if (indiceCarta == NumeroCarta::CartaCoperta)
        carta->SetCarta(0, 0, false, false, false, 0);
    else if (indiceCarta == NumeroCarta::JollyNero)
        carta->SetCarta(SemeCarta::Jolly, 1, true, false, false, 0);
    else if (indiceCarta == NumeroCarta::JollyRosso)
        carta->SetCarta(SemeCarta::Jolly, 2, true, true, false, 0);
    else
        carta->SetCarta(CheSeme(indiceCarta), CheValore(indiceCarta), false, false, false, 0);
    imgC.SetTag(QString::number(tipo_));
    // The kind has to be known before the picture is attached, since attaching it chooses the
    // picture's size and rotation.
    carta->tipo = tipo_;
    carta->Immagine(&imgC);

    posizioni_.insert(chiave, Count());
    chiavi_.push_back(chiave);
    carte_.push_back(std::move(carta));
    // The new card takes the last display place: the twelfth card goes to element 12 of a table of
    // 13.
    TabellaOrdine.resize(static_cast<size_t>(Count()) + 1, 0);
    TabellaOrdine[static_cast<size_t>(Count())] = imgC.Index();
}

// A place no card claims stays 0, and if two cards claim the same place the one added later wins.
// An Ordinamento below 1 raises error 9.
void colGruppoDiCarte::ImpostaOrdine()
{
    TabellaOrdine.assign(static_cast<size_t>(Count()) + 1, 0);
    for (const auto& carta : carte_)
        Segna(carta->Ordinamento, *carta);
}

int32_t colGruppoDiCarte::Ordine(int32_t Index)
{
    // Rebuilt on each call because Ordinamento is public and may have been changed without the
    // table.
    ImpostaOrdine();
    if (Index < 1 || static_cast<size_t>(Index) >= TabellaOrdine.size())
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    return TabellaOrdine[static_cast<size_t>(Index)];
}

// Both arguments are keys, looked up before anything moves, so an unknown one changes nothing.
// With A, B, C, D at places 1 to 4, moving A to D gives B, C, D, A, and moving D to B gives A, D,
// B, C. The pictures are not moved on screen.
void colGruppoDiCarte::Sposta(int32_t chi, int32_t dove)
{
    clsCarta& mossa = Item(QString::number(chi));
    const int32_t da = mossa.Ordinamento;
    const int32_t a = Item(QString::number(dove)).Ordinamento;
    for (const auto& carta : carte_) {
        if (carta.get() == &mossa)
            continue;
        const int32_t o = carta->Ordinamento;
        if (da < a && o > da && o <= a) {
            carta->Ordinamento = o - 1;
            Segna(carta->Ordinamento, *carta);
        } else if (da >= a && o >= a && o < da) {
            carta->Ordinamento = o + 1;
            Segna(carta->Ordinamento, *carta);
        }
    }
    mossa.Ordinamento = a;
    if (a >= 1 && static_cast<size_t>(a) >= TabellaOrdine.size())
        TabellaOrdine.resize(static_cast<size_t>(a) + 1, 0);
    if (a >= 1)
        TabellaOrdine[static_cast<size_t>(a)] = chi;
}

// Suits count from 0 and values from 1: with 13 per suit, card 27 gives 26, hence suit 2 and value
// 1.
uint8_t colGruppoDiCarte::CheSeme(int32_t indice) const
{
    return static_cast<uint8_t>(Vb::DivInt(indice - 1, quanteXseme_));
}

uint8_t colGruppoDiCarte::CheValore(int32_t indice) const
{
    return static_cast<uint8_t>(Vb::Mod(indice - 1, quanteXseme_) + 1);
}

int32_t colGruppoDiCarte::TrovaIndex(int32_t indiceC, bool sel) const
{
    const clsCarta* ultimaDelNumero = nullptr;
    for (const auto& carta : carte_) {
        if (carta->indiceCarta() != indiceC)
            continue;
        if (!sel || carta->Selezionata)
            return IndiceImmagine(*carta);
        // With sel set, an unselected match is only remembered while the search goes on, so of two
        // unselected copies the later one is returned. Without sel the first copy has already been
        // returned above.
        ultimaDelNumero = carta.get();
    }
    if (ultimaDelNumero)
        return IndiceImmagine(*ultimaDelNumero);
    // The hands of the other seats hold covered cards, any of which may be the one named; a
    // group of known faces that lacks the card must not give another one in its place.
    if (!carte_.empty() && carte_.back()->indiceCarta() == NumeroCarta::CartaCoperta)
        return IndiceImmagine(*carte_.back());
    throw Argomento(QStringLiteral("carta %1 assente dal gruppo").arg(indiceC));
}

void colGruppoDiCarte::RimuoviDaIndex(int32_t IndicePB)
{
    const int32_t posizione = Posizione(QString::number(IndicePB));
    // Read before Togli, which destroys the card.
    const int32_t p = carte_[static_cast<size_t>(posizione)]->Ordinamento;
    Togli(posizione);
    // Neighbouring cards overlap, each showing a quarter of its width: 50 wide gives a step of 12.
    const int32_t passo = Vb::DivInt(Vb::CLng(larghe_), 4);
    for (const auto& carta : carte_) {
        if (carta->Ordinamento <= p)
            continue;
        carta->Ordinamento -= 1;
        Segna(carta->Ordinamento, *carta);
        ImmagineCarta* immagine = carta->Immagine();
        // Kind 0 is laid out in rows of 12, so a card may change row and its position is worked
        // out afresh. With width 50, a card now at place 13 starts row 1, raised 20, or 30 if
        // selected; one now at place 12 ends row 0, 132 right of the start.
        if (tipo_ == 0) {
            const int32_t o = carta->Ordinamento;
            const int32_t riga = static_cast<int32_t>(Vb::Int((o - 1) / 12.0));
            const int32_t colonna = Vb::Mod(o - 1, 12);
            const int32_t s = carta->Selezionata ? 1 : 0;
            const double alzata = Vb::DivInt(Vb::CLng(static_cast<double>(larghe_) * (2 * riga + s)), 5);
            immagine->Move(static_cast<float>(startPosX_ + colonna * passo),
                           static_cast<float>(Vb::Int(startPosY_ - alzata)));
        } else if (tipo_ == 1) {
            immagine->SetLeft(immagine->Left() - static_cast<float>(passo));
        }
    }
}

bool colGruppoDiCarte::IsInGruppo(int32_t indice) const
{
    // Compares the card's own number, so a wild card is not found under the card it stands for.
    for (const auto& carta : carte_)
        if (carta->indiceCarta() == indice)
            return true;
    return false;
}

// Without sel, repeated calls walk through the copies: with the number at positions 3 and 9 they
// give 3, 9, then -1. Call ResetTrovate before starting another count; the search for a selected
// card neither reads nor sets the mark.
int32_t colGruppoDiCarte::TrovaCarta(int32_t indiceC, bool sel)
{
    for (size_t i = 0; i < carte_.size(); ++i) {
        clsCarta& carta = *carte_[i];
        if (carta.indiceCarta() != indiceC)
            continue;
        if (sel) {
            if (carta.Selezionata)
                return static_cast<int32_t>(i + 1);
        } else if (!carta.Trovata) {
            carta.Trovata = true;
            return static_cast<int32_t>(i + 1);
        }
    }
    return -1;
}

void colGruppoDiCarte::ResetTrovate()
{
    for (const auto& carta : carte_)
        carta->Trovata = false;
}

void colGruppoDiCarte::SetCarta(int32_t indice, int32_t ic)
{
    clsCarta& carta = Item(indice);
    carta.indiceCarta(ic);
    // Setting the same picture again redraws the face and tool tip for the new number; a card
    // without a picture raises an error here.
    carta.Immagine(carta.Immagine());
}

void colGruppoDiCarte::SetCartaStr(const QString& indice, int32_t ic)
{
    clsCarta& carta = Item(indice);
    carta.indiceCarta(ic);
    carta.Immagine(carta.Immagine());
}

// A wild card restarts the count: six naturals, a joker and six more give false, while three, a
// joker and seven give true. A two not marked as a pinella counts as natural. The display places
// have to run from 1 to Count() without gaps, as each entry is looked up as a key.
bool colGruppoDiCarte::SemiPulito()
{
    ImpostaOrdine();
    int conta = 0;
    for (int32_t posto = 1; posto <= Count(); ++posto) {
        const clsCarta& carta = Item(QString::number(TabellaOrdine[static_cast<size_t>(posto)]));
        if (carta.Pinella || carta.flgJolly)
            conta = 0;
        else if (++conta >= 7)
            return true;
    }
    return false;
}
