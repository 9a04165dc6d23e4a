// The demonstration server's card rules: which cards make a meld, in what order it is laid out, and
// what each wild card stands for. Cards: suit x 13 + value (hearts 0, diamonds 1, clubs 2,
// spades 3; value 1 the ace), 53 and 54 the jokers.
#include "tests/peer/ManoDimostrativa.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Caso
{
    const char* nome;
    std::vector<uint8_t> carte;
    // The meld as pairs of card and the card it stands for; empty: no meld.
    ManoDimostrativa::Gioco gioco;
};

class Combinazioni : public ::testing::TestWithParam<Caso>
{
};

TEST_P(Combinazioni, AreThreeOrMoreOfOneValueOrARunOfOneSuitWithOneWildCardAtMost)
{
    const Caso& c = GetParam();
    const std::optional<ManoDimostrativa::Gioco> gioco = ManoDimostrativa::Combinazione(c.carte);
    if (c.gioco.empty())
        EXPECT_FALSE(gioco.has_value());
    else
        EXPECT_EQ(gioco, c.gioco);
}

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
