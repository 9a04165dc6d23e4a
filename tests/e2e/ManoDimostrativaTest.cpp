// The demonstration server's card rules: which cards make a meld, in what order it is laid out, and
// what each wild card stands for. Cards: suit x 13 + value (hearts 0, diamonds 1, clubs 2,
// spades 3; value 1 the ace), 53 and 54 the jokers.
#include "tests/peer/ManoDimostrativa.h"

#include "tests/e2e/CarteDimostrative.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// One row of the meld table: the cards handed to Combinazione and the result it must give.
struct Caso
{
    // Used as the suffix of the test's name, so it has to be unique in the table and made of
    // letters and digits, without spaces.
    const char* nome;
    // In the order the player offers them, which may differ from the order on the table: 5, 3, 4
    // must come back as 3, 4, 5.
    std::vector<uint8_t> carte;
    // The meld as pairs of card and the card it stands for; empty: no meld.
    ManoDimostrativa::Gioco gioco;
};

class Combinazioni : public ::testing::TestWithParam<Caso>
{
};

// Checks both halves of the answer at once: the order the cards are laid in and, for a wild card,
// the card it replaces.
TEST_P(Combinazioni, AreThreeOrMoreOfOneValueOrARunOfOneSuitWithOneWildCardAtMost)
{
    const Caso& c = GetParam();
    const std::optional<ManoDimostrativa::Gioco> gioco = ManoDimostrativa::Combinazione(c.carte);
    // An empty expected meld stands for a refusal. In the other branch the optional is compared
    // with a plain value, so a missing meld fails the check instead of being dereferenced.
    if (c.gioco.empty())
        EXPECT_FALSE(gioco.has_value());
    else
        EXPECT_EQ(gioco, c.gioco);
}

// A wild card in a group goes last and takes the first card's identity: 13, 53, 26 gives 53
// standing for 13. In a run it fills the gap or extends the top, and above the king it is the ace,
// 1. A two is natural when the run reaches its own place, so 2, 3, 4, 53 holds one wild card, not
// two. In 13, 1, 2 the ace sits above the king, which leaves the two to stand for the queen, 12.
// One wild card cannot bridge 3 and 6.
INSTANTIATE_TEST_SUITE_P(
    Casi, Combinazioni,
    ::testing::Values(Caso{"TreRe", {13, 26, 39}, {{13, 13}, {26, 26}, {39, 39}}},
                      Caso{"DueReEUnJolly", {13, 53, 26}, {{13, 13}, {26, 26}, {53, 13}}},
                      Caso{"DueReEUnDue", {13, 26, 28}, {{13, 13}, {26, 26}, {28, 13}}},
                      Caso{"UnReConDueMatte", {13, 2, 15}, {}}, Caso{"DueCarteSole", {13, 26}, {}},
                      Caso{"ValoriDiversi", {13, 26, 30}, {}},
                      Caso{"ScalaInDisordine", {5, 3, 4}, {{3, 3}, {4, 4}, {5, 5}}},
                      Caso{"JollyNelBuco", {3, 54, 5}, {{3, 3}, {54, 4}, {5, 5}}},
                      Caso{"JollyInCima", {3, 4, 53}, {{3, 3}, {4, 4}, {53, 5}}},
                      Caso{"JollyDopoIlReEUnAsso", {11, 12, 13, 53}, {{11, 11}, {12, 12}, {13, 13}, {53, 1}}},
                      Caso{"AssoSopraIlRe", {12, 13, 1}, {{12, 12}, {13, 13}, {1, 1}}},
                      Caso{"AssoDueTreNaturali", {1, 2, 3}, {{1, 1}, {2, 2}, {3, 3}}},
                      Caso{"DueAlSuoPostoEJolly", {2, 3, 4, 53}, {{2, 2}, {3, 3}, {4, 4}, {53, 5}}},
                      Caso{"DueDiQuadriPerIlQuattro", {3, 15, 5}, {{3, 3}, {15, 4}, {5, 5}}},
                      Caso{"DueSottoReEAsso", {13, 1, 2}, {{2, 12}, {13, 13}, {1, 1}}},
                      Caso{"SemiDiversi", {3, 4, 18}, {}}, Caso{"DueJolly", {3, 53, 54}, {}},
                      Caso{"BucoDiDue", {3, 6, 53}, {}}, Caso{"StessaCartaDueVolte", {3, 3, 4}, {}},
                      Caso{"CartaCoperta", {0, 3, 4}, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace

namespace {

using Rifiuto = ManoDimostrativa::Rifiuto;

enum class Azione { Pesca, Cala, Attacca, Scarta };

// One move of a script and what it must bring. The scripts fill it by position, so the order of
// the fields matters: the sixth value is the pozzetto, the seventh the closing.
struct Passo
{
    int posto;
    Azione azione;
    std::vector<uint8_t> carte;
    // Read only when attaching: the place of the target among the side's melds, from 0 in the
    // order they were laid. In the first script 0 is the run of hearts and 1 the kings.
    int indice = 0;
    // Empty when the move must be accepted. A refused move must leave the hand as it was, since
    // the steps after it go on with the same cards.
    std::optional<Rifiuto> rifiuto = std::nullopt;
    // The move gives the player the side's pozzetto; the discard closes the hand.
    bool pozzetto = false;
    bool chiude = false;
};

// A scripted hand. The blocks in parti are the seats' cards first, then the pozzetto of side 0 and
// that of side 1; cima gives the next cards of the stock in drawing order. Blocks left empty or
// short are those whose remaining cards the script does not depend on.
struct Partita
{
    const char* nome;
    int posti;
    std::vector<std::vector<uint8_t>> parti;
    std::vector<uint8_t> cima;
    std::vector<Passo> passi;
};

// Hearts 3 to 9, the kings of diamonds, clubs and spades, the jack of hearts; the ten of hearts on
// top of the stock.
const std::vector<uint8_t> ScalaERe = {3, 4, 5, 6, 7, 8, 9, 26, 39, 52, 11};
// Three queens, three fives, two sevens and the joker, two kings of hearts.
const std::vector<uint8_t> PozzettoDaChiudere = {25, 38, 51, 18, 31, 44, 20, 33, 53, 13, 13};

// The card counts drive the outcomes. In the first script 11 cards and one drawn make 12; melds of
// 7 and 3 and the 2 attached leave none, so the pozzetto comes at once. Its 11 cards less three
// melds of 3 leave two kings: attaching both would leave nothing to discard, attaching one leaves
// the closing card. In the third script the longest meld has four cards, so going down to one card
// is refused. In the last, seat 2 has already used the side's pozzetto, so seat 0 may not empty
// its hand by melding.
const Partita partite[] = {
    {"AMeldThatEmptiesTheHandTakesThePozzettoAtOnceAndTheLastNaturalCardDiscardedCloses",
     2,
     {ScalaERe, {}, PozzettoDaChiudere, {}, {}},
     {10},
     {
         {0, Azione::Pesca, {}},
         {0, Azione::Cala, {3, 4, 5, 6, 7, 8, 9}},
         {0, Azione::Cala, {26, 39, 52}},
         {0, Azione::Attacca, {10, 11}, 0, std::nullopt, true},
         {0, Azione::Cala, {25, 38, 51}},
         {0, Azione::Cala, {18, 31, 44}},
         {0, Azione::Cala, {20, 33, 53}},
         // With the pozzetto taken the player must keep a card to discard.
         {0, Azione::Attacca, {13, 13}, 1, Rifiuto::SenzaScarto},
         {0, Azione::Attacca, {13}, 1},
         {0, Azione::Scarta, {13}, 0, std::nullopt, false, true},
     }},
    {"TheLastCardDiscardedBringsThePozzettoForTheNextTurn",
     2,
     {ScalaERe, {}, PozzettoDaChiudere, {}, {}},
     {10, 23, 36},
     {
         {0, Azione::Pesca, {}},
         {0, Azione::Cala, {3, 4, 5, 6, 7, 8, 9}},
         {0, Azione::Cala, {26, 39, 52}},
         {0, Azione::Attacca, {10}, 0},
         {0, Azione::Scarta, {11}, 0, std::nullopt, true},
         {1, Azione::Pesca, {}},
         {1, Azione::Scarta, {23}},
         {0, Azione::Pesca, {}},
         {0, Azione::Cala, {25, 38, 51}},
     }},
    {"WithThePozzettoTakenAndNoBurracoNoMoveMayLeaveTheLastCard",
     2,
     {{26, 39, 52, 25, 38, 51, 24, 37, 50, 17, 30}, {}, {1, 14, 27, 9, 22, 35, 13, 12, 11, 4, 53}, {}, {}},
     {43},
     {
         {0, Azione::Pesca, {}},
         {0, Azione::Cala, {26, 39, 52}},
         {0, Azione::Cala, {25, 38, 51}},
         {0, Azione::Cala, {24, 37, 50}},
         {0, Azione::Cala, {17, 30, 43}, 0, std::nullopt, true},
         {0, Azione::Cala, {1, 14, 27}},
         {0, Azione::Cala, {9, 22, 35}},
         {0, Azione::Attacca, {13}, 0},
         {0, Azione::Attacca, {12}, 1},
         {0, Azione::Attacca, {11}, 2},
         {0, Azione::Attacca, {4}, 3, Rifiuto::SenzaBurraco},
         {0, Azione::Attacca, {53}, 3, Rifiuto::SenzaBurraco},
         {0, Azione::Scarta, {53}},
     }},
    {"WithABurracoTheLastCardLeftMustNotBeWild",
     2,
     {ScalaERe, {}, {25, 38, 51, 18, 31, 44, 20, 33, 46, 13, 53}, {}, {}},
     {10},
     {
         {0, Azione::Pesca, {}},
         {0, Azione::Cala, {3, 4, 5, 6, 7, 8, 9}},
         {0, Azione::Cala, {26, 39, 52}},
         {0, Azione::Attacca, {10, 11}, 0, std::nullopt, true},
         {0, Azione::Cala, {25, 38, 51}},
         {0, Azione::Cala, {18, 31, 44}},
         {0, Azione::Cala, {20, 33, 46}},
         {0, Azione::Attacca, {13}, 1, Rifiuto::ChiusuraConMatta},
         {0, Azione::Attacca, {53}, 1},
         {0, Azione::Scarta, {13}, 0, std::nullopt, false, true},
     }},
    {"APartnersPozzettoIsTheSides",
     4,
     {{26, 39, 52, 25, 38, 51, 24, 37, 50, 17, 30}, {}, {1, 14, 27, 9, 22, 35, 8, 21, 34, 6, 19}, {}, {12}, {}, {}},
     {10, 23, 45, 36, 43},
     {
         {0, Azione::Pesca, {}},
         {0, Azione::Scarta, {10}},
         {1, Azione::Pesca, {}},
         {1, Azione::Scarta, {23}},
         {2, Azione::Pesca, {}},
         {2, Azione::Cala, {1, 14, 27}},
         {2, Azione::Cala, {9, 22, 35}},
         {2, Azione::Cala, {8, 21, 34}},
         {2, Azione::Cala, {6, 19, 45}, 0, std::nullopt, true},
         {2, Azione::Scarta, {12}},
         {3, Azione::Pesca, {}},
         {3, Azione::Scarta, {36}},
         {0, Azione::Pesca, {}},
         {0, Azione::Cala, {26, 39, 52}},
         {0, Azione::Cala, {25, 38, 51}},
         {0, Azione::Cala, {24, 37, 50}},
         {0, Azione::Cala, {17, 30, 43}, 0, Rifiuto::SenzaScarto},
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Partita;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const Partita& p, std::ostream* os)
{
    *os << p.nome;
}

class Pozzetti : public ::testing::TestWithParam<Partita>
{
};

// Replays a script on a single hand. Each step starts from the state the previous one left, so
// after a first failure the later ones may be mere consequences.
TEST_P(Pozzetti, AnEmptiedHandTakesTheSidesPozzettoAndOnlyTheDiscardThatMayCloseEndsIt)
{
    const Partita& p = GetParam();
    const std::vector<uint8_t> ordine = OrdineCarte(p.parti, p.cima);
    ManoDimostrativa mano(1, p.posti, 0, ordine);
    // An order that is not two full packs is dropped in favour of a deal from the seed. Stopping
    // here keeps a badly written script from running on unrelated cards.
    ASSERT_EQ(mano.Carte(0), p.parti[0]);
    for (size_t i = 0; i < p.passi.size(); ++i) {
        const Passo& passo = p.passi[i];
        SCOPED_TRACE(i);
        ManoDimostrativa::Esito e;
        switch (passo.azione) {
        case Azione::Pesca:
            e = mano.PescaMazzo(passo.posto);
            break;
        case Azione::Cala:
            e = mano.Cala(passo.posto, passo.carte);
            break;
        case Azione::Attacca:
            e = mano.Attacca(passo.posto, passo.indice, passo.carte);
            break;
        case Azione::Scarta:
            e = mano.Scarta(passo.posto, passo.carte.front());
            break;
        }
        EXPECT_EQ(e.rifiuto, passo.rifiuto);
        EXPECT_EQ(e.chiude, passo.chiude);
        // Seats 0 and 2 form side 0, seats 1 and 3 side 1; with two players each seat is a side of
        // its own.
        const int squadra = passo.posto % 2;
        // The pozzetti follow the seats' blocks of eleven: with four players side 0's starts at 11
        // x 4 = 44, with two players side 1's starts at 11 x 3 = 33.
        const auto primaDelPozzetto = ordine.begin() + 11 * (p.posti + squadra);
        const std::vector<uint8_t> pozzetto(primaDelPozzetto, primaDelPozzetto + 11);
        // The hand must equal the pozzetto exactly, which also proves it was empty before. The
        // side's flag and the player's are separate: the partner shares the first but not the
        // second.
        if (passo.pozzetto) {
            EXPECT_EQ(e.pozzetto, pozzetto);
            EXPECT_EQ(mano.Carte(passo.posto), pozzetto);
            EXPECT_TRUE(mano.PozzettoPreso(squadra));
            EXPECT_TRUE(mano.HaPresoPozzetto(passo.posto));
            EXPECT_FALSE(mano.HaPresoPozzetto((passo.posto + 2) % 4));
        } else {
            EXPECT_TRUE(e.pozzetto.empty());
        }
        // Scarta does not move the turn on; the caller does. A refused discard leaves the same
        // player to move, and after the closing one there is no next turn.
        if (passo.azione == Azione::Scarta && !e.rifiuto && !e.chiude)
            mano.PassaTurno();
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, Pozzetti, ::testing::ValuesIn(partite),
                         [](const auto& info) { return std::string(info.param.nome); });

// The points of a card as the result window counts them.
int PuntiCarta(uint8_t c)
{
    // Has to come before the modulo, which would take 53 for an ace and 54 for a two.
    if (c >= 53)
        return 30;
    // Strips the suit: 28 gives 27 % 13 + 1 = 2, and 13 gives 12 % 13 + 1 = 13, where a plain c %
    // 13 would give 0 for a king.
    const int valore = (c - 1) % 13 + 1;
    return valore == 2 ? 20 : valore == 1 ? 15 : valore >= 8 ? 10 : 5;
}

// Plays the first script to its end and then counts both sides. It depends on that script's place
// in the array and on its closing by seat 0 in a single turn.
TEST(PunteggioDimostrativo, AClosedHandCountsItsBurracosMeldsClosingAndPozzettoAndTheOtherSidesCardsInHand)
{
    const Partita& p = partite[0];
    ManoDimostrativa mano(1, 2, 0, OrdineCarte(p.parti, p.cima));
    for (const Passo& passo : p.passi) {
        // The refused move changes nothing, and the other test already checks its refusal.
        if (passo.rifiuto)
            continue;
        if (passo.azione == Azione::Pesca)
            mano.PescaMazzo(0);
        else if (passo.azione == Azione::Cala)
            mano.Cala(0, passo.carte);
        else if (passo.azione == Azione::Attacca)
            mano.Attacca(0, passo.indice, passo.carte);
        else
            ASSERT_TRUE(mano.Scarta(0, passo.carte.front()).chiude);
    }
    // The run of hearts from the three to the jack (a clean burraco), five kings, three queens,
    // three fives, two sevens with the joker.
    int terra = 0;
    // The cards seat 0 has on the table at the end; the king of hearts it closed with went to the
    // discards and is not counted. The run gives 25 + 40, the kings 40, the queens 30, the fives
    // 15, the sevens and the joker 40: 190.
    for (uint8_t c : {3, 4, 5, 6, 7, 8, 9, 10, 11, 26, 39, 52, 13, 25, 38, 51, 18, 31, 44, 20, 33, 53})
        terra += PuntiCarta(c);
    // Checks PuntiCarta itself against a sum done by hand, so that an error in it cannot hide in
    // the comparisons below.
    EXPECT_EQ(terra, 190);
    const ManoDimostrativa::Conto noi = mano.Punteggio(0, 0);
    EXPECT_EQ(noi.puliti, 1);
    EXPECT_EQ(noi.semipuliti, 0);
    EXPECT_EQ(noi.sporchi, 0);
    EXPECT_TRUE(noi.pozzetto);
    EXPECT_TRUE(noi.chiusura);
    EXPECT_EQ(noi.mano, 0);
    EXPECT_EQ(noi.terra, terra);
    // 200 for the clean burraco, 190 on the table and 100 for closing: 490. The pozzetto taken
    // adds nothing of its own.
    EXPECT_EQ(noi.totale, 200 + terra + 100);
    // The other side never played: its eleven cards count against it, and its pozzetto is lost.
    int loro = 0;
    // The script leaves this hand open, so its value is added up from the cards actually dealt.
    for (uint8_t c : mano.Carte(1))
        loro += PuntiCarta(c);
    ASSERT_EQ(mano.Carte(1).size(), 11U);
    const ManoDimostrativa::Conto altri = mano.Punteggio(1, 0);
    EXPECT_FALSE(altri.pozzetto);
    EXPECT_FALSE(altri.chiusura);
    EXPECT_EQ(altri.mano, loro);
    EXPECT_EQ(altri.terra, 0);
    EXPECT_EQ(altri.totale, -loro - 100);
}

// Draws one card a turn from 63 down to 2: the sixty-first turn is the last.
TEST(MazzoDimostrativo, TheHandEndsWithTheTurnThatLeavesTwoCardsInTheStock)
{
    // Two players: 63 cards in the stock, each turn draws one.
    ManoDimostrativa mano(7, 2, 0);
    ASSERT_EQ(mano.Mazzo(), 63U);
    for (int turno = 1; turno <= 61; ++turno) {
        SCOPED_TRACE(turno);
        // Asked before the draw: at turn 61 three cards are still there, and the hand must not be
        // over yet.
        EXPECT_FALSE(mano.MazzoFinito());
        const int posto = mano.DiTurno();
        const ManoDimostrativa::Esito e = mano.PescaMazzo(posto);
        ASSERT_FALSE(e.rifiuto);
        // Throwing back the card just drawn keeps every hand at eleven, so no pozzetto or closing
        // can end the hand before the stock does.
        ASSERT_FALSE(mano.Scarta(posto, e.carte.front()).rifiuto);
        // The last turn is not passed on, so the checks below see the hand as the final discard
        // left it.
        if (turno < 61)
            mano.PassaTurno();
    }
    EXPECT_EQ(mano.Mazzo(), 2U);
    EXPECT_TRUE(mano.MazzoFinito());
}

TEST(MazzoDimostrativo, AScriptedDealIsUsedOnlyWhenItHoldsTheTwoPacks)
{
    const std::vector<uint8_t> buone = OrdineCarte({ScalaERe, {}, PozzettoDaChiudere, {}, {}}, {10});
    EXPECT_TRUE(ManoDimostrativa::DuePacchi(buone));
    EXPECT_EQ(ManoDimostrativa(1, 2, 0, buone).Carte(0), ScalaERe);
    std::vector<uint8_t> troppe = buone;
    // Position 11 is the first card of seat 1. The total stays right and one card is there too
    // often, while the shorter list below fails by its length.
    troppe[11] = 3; // a third three of hearts
    EXPECT_FALSE(ManoDimostrativa::DuePacchi(troppe));
    EXPECT_FALSE(ManoDimostrativa::DuePacchi(std::vector<uint8_t>(buone.begin(), buone.end() - 1)));
    // Anything else deals from the seed, as with no cards at all.
    EXPECT_EQ(ManoDimostrativa(1, 2, 0, troppe).Carte(0), ManoDimostrativa(1, 2, 0).Carte(0));
    // The seeded deal takes seat 0's hand from the first eleven cards of the shuffle; the same
    // shuffle passed as a script must deal alike.
    const std::vector<uint8_t> mescolate = ManoDimostrativa::Mescolate(1, 2);
    EXPECT_EQ(ManoDimostrativa(1, 2, 0).Carte(0), std::vector<uint8_t>(mescolate.begin(), mescolate.begin() + 11));
    EXPECT_EQ(ManoDimostrativa(1, 2, 0, mescolate).Carte(1), ManoDimostrativa(1, 2, 0).Carte(1));
}

// Inside this namespace the bare name means this table row, so the kind of burraco has to be
// written with its class in front.
struct Burraco
{
    const char* nome;
    std::vector<uint8_t> carte;
    ManoDimostrativa::Burraco tipo;
};

void PrintTo(const Burraco& b, std::ostream* os)
{
    *os << b.nome;
}

class Burrachi : public ::testing::TestWithParam<Burraco>
{
};

// Goes through Combinazione first, because TipoBurraco judges the laid-out meld, where each wild
// card is already paired with the card it stands for.
TEST_P(Burrachi, SevenCardsMakeABurracoCleanWithoutAWildCardSemiCleanWithSevenNaturalsInARow)
{
    const std::optional<ManoDimostrativa::Gioco> gioco = ManoDimostrativa::Combinazione(GetParam().carte);
    // Must stop the test when there is no meld: the next line dereferences the optional.
    ASSERT_TRUE(gioco.has_value());
    EXPECT_EQ(ManoDimostrativa::TipoBurraco(*gioco), GetParam().tipo);
}

using B = ManoDimostrativa::Burraco;
// The edges between the kinds. A two in its own place counts as natural, so 1 to 7 is clean. With
// the joker as the four, 5 to 11 are still seven naturals in a row: semi-clean. With the joker as
// the six, the naturals split into three and three: dirty. Groups go by the number of naturals,
// seven kings or six. They may repeat a card of the two packs, which a run may not.
INSTANTIATE_TEST_SUITE_P(
    Casi, Burrachi,
    ::testing::Values(Burraco{"SixCards", {3, 4, 5, 6, 7, 8}, B::Nessuno},
                      Burraco{"SevenHeartsInARun", {3, 4, 5, 6, 7, 8, 9}, B::Pulito},
                      Burraco{"SevenKings", {13, 26, 39, 52, 13, 26, 39}, B::Pulito},
                      Burraco{"ARunWithTheTwoInItsPlace", {1, 2, 3, 4, 5, 6, 7}, B::Pulito},
                      Burraco{"SevenHeartsAndAJokerOnTop", {3, 4, 5, 6, 7, 8, 9, 53}, B::Semipulito},
                      Burraco{"SevenKingsAndATwo", {13, 26, 39, 52, 13, 26, 39, 28}, B::Semipulito},
                      Burraco{"AJokerForTheFourBelowSevenHearts", {3, 54, 5, 6, 7, 8, 9, 10, 11}, B::Semipulito},
                      Burraco{"AJokerInTheMiddle", {3, 4, 5, 53, 7, 8, 9}, B::Sporco},
                      Burraco{"SixKingsAndAJoker", {13, 26, 39, 52, 13, 26, 53}, B::Sporco}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
