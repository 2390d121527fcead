// The arithmetic of rage and of the two chance upgrades.
#include <cstdint>

#include <gtest/gtest.h>

#include "battle/rules/VqRageRules.h"
#include "battle/rules/VqUpgradeRules.h"

namespace {

// A kill adds 6 points and a headshot 12, and the sum stops at 80: 74 + 6 fills the bar exactly,
// while 76 + 12 = 88 is cut to 80. Points below zero count as zero, so -3 becomes 6, not 3.
TEST(RageRules, AKillAddsItsPointsUpToAFullBar)
{
    const struct {
        int points;
        bool headshot;
        int after;
    } cases[] = {{0, false, 6}, {0, true, 12}, {72, false, 78}, {74, false, 80}, {76, true, 80}, {80, false, 80}, {-3, false, 6}};
    for (const auto& c : cases) EXPECT_EQ(vqRageAfterKill(c.points, c.headshot), c.after) << c.points << (c.headshot ? " headshot" : "");
}

TEST(RageRules, TheBarShowsItsShareOfEighty)
{
    EXPECT_FLOAT_EQ(vqRageShare(0), 0);
    EXPECT_FLOAT_EQ(vqRageShare(40), 0.5f) << "half a bar: 89.5 of its 179 points";
    EXPECT_FLOAT_EQ(vqRageShare(80), 1);
    // Points beyond a full bar still show as a full bar.
    EXPECT_FLOAT_EQ(vqRageShare(200), 1);
}

// The roll is (random mod 100) + 1 against the chance in percent: 2 % succeeds on 0 and 1.
TEST(UpgradeRules, ASuccessfulRollDoublesTheDamageOrTheGold)
{
    // 10 rolls 11 and passes at 11 %, while 11 rolls 12 and fails. 199 has remainder 99 and rolls
    // 100, far above 2 %.
    const struct {
        uint32_t random;
        float chance;
        bool doubled;
    } cases[] = {{0, 0.02f, true}, {1, 0.02f, true}, {2, 0.02f, false}, {10, 0.11f, true}, {11, 0.11f, false}, {199, 0.02f, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(vqShotDamage(10, c.random, c.chance), c.doubled ? 20 : 10) << c.random << " at " << c.chance;
        EXPECT_EQ(vqKillGold(8, c.random, c.chance), c.doubled ? 16 : 8) << c.random << " at " << c.chance;
    }
}

}   // namespace
