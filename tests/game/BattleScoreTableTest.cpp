/*
 * Checks that the hit points left after a fight, taken as a share of the total, give the expected
 * grade and gold, by running one parameterised test over a table of hit point pairs.
 */
#include <gtest/gtest.h>

#include "battle/rules/VqScoreTable.h"

namespace {

struct ScoreCase {
    int hp;
    int total;
    GATE_SCORE grade;
    int gold;
};

class BattleScoreTableTest : public ::testing::TestWithParam<ScoreCase> {};

// The share passes through float: 90 of 100 rounds down and stays in B, 80 of 100 rounds up and
// reaches B too, 60 of 100 rounds up into C.
TEST_P(BattleScoreTableTest, HitPointsLeftGiveTheGradeAndItsGold)
{
    const ScoreCase& c = GetParam();
    const VqFightScore score = vqScoreForHitPoints(c.hp, c.total);
    EXPECT_EQ(score.grade, c.grade) << c.hp << " of " << c.total;
    EXPECT_EQ(score.gold, c.gold) << c.hp << " of " << c.total;
}

// The cases sit in pairs on either side of each grade limit: 96 and 95, 91 and 90, 80 and 79, 60
// and 59. The last one has a total of zero, where no share can be formed, and expects F with no
// gold.
INSTANTIATE_TEST_SUITE_P(Shares, BattleScoreTableTest,
                         ::testing::Values(ScoreCase{100, 100, GATE_SCORE_S, 800}, ScoreCase{96, 100, GATE_SCORE_S, 800},
                                           ScoreCase{95, 100, GATE_SCORE_A, 500}, ScoreCase{91, 100, GATE_SCORE_A, 500},
                                           ScoreCase{90, 100, GATE_SCORE_B, 200}, ScoreCase{80, 100, GATE_SCORE_B, 200},
                                           ScoreCase{79, 100, GATE_SCORE_C, 100}, ScoreCase{60, 100, GATE_SCORE_C, 100},
                                           ScoreCase{59, 100, GATE_SCORE_F, 0}, ScoreCase{0, 100, GATE_SCORE_F, 0},
                                           ScoreCase{112, 112, GATE_SCORE_S, 800}, ScoreCase{0, 0, GATE_SCORE_F, 0}));

}   // namespace
