// The fight's rage as plain state: when the bar counts as filled, and how long rage mode strikes.
#include <gtest/gtest.h>

#include "battle/parts/VqRage.h"
#include "battle/rules/VqRageRules.h"

namespace {

TEST(BattleRageMeter, TheBarFillsOnceAndKillsOverAFullBarAddNothing)
{
    VqRage rage;
    int kills = 0;
    while (!rage.addKill(false)) ++kills;
    EXPECT_EQ(kills + 1, (kVqRageFull + kVqRagePerKill - 1) / kVqRagePerKill) << "enough kills to fill it";
    EXPECT_TRUE(rage.isFull());
    EXPECT_FLOAT_EQ(rage.barShare(), 1.0f);
    EXPECT_FALSE(rage.addKill(true)) << "a full bar fills no more: its button waits";
    EXPECT_EQ(rage.fills(), 1);
}

TEST(BattleRageMeter, RageModeEmptiesTheBarEarnsNothingAndTheNextFillCountsAgain)
{
    VqRage rage;
    while (!rage.addKill(true)) {}
    rage.start();
    EXPECT_TRUE(rage.isRunning());
    EXPECT_FALSE(rage.isFull());
    EXPECT_FALSE(rage.addKill(true));
    EXPECT_FLOAT_EQ(rage.barShare(), 0.0f) << "rage mode's own kills earn nothing";
    rage.stop();
    while (!rage.addKill(true)) {}
    EXPECT_EQ(rage.fills(), 2);
}

TEST(BattleRageMeter, RageModeStrikesTenTimesInThreeSeconds)
{
    VqRage rage;
    rage.start();
    rage.startStrikes();
    int strikes = 1;   // the beat that ends rage mode strikes too
    while (!rage.strikeEnds(VqRage::kStrikeInterval)) ++strikes;
    EXPECT_EQ(strikes, 10) << "ten steps of 0.3 s in float fall a hair short of 3 s, and still end it";
    EXPECT_FALSE(rage.isRunning());
}

}   // namespace
