// When the field's props and allies come, as plain state: once each, at their waves.
#include <gtest/gtest.h>

#include "battle/parts/VqFieldEvents.h"

namespace {

// Runs one gate per row through twelve waves and counts what falls due, so a thing that comes at
// the wrong wave, twice or not at all fails.
TEST(BattleFieldEvents, PropsComeWithTheThirdWaveAndAlliesHalfwayEachOnce)
{
    const struct {
        unsigned waveCount;
        // The halfway wave is waveCount / 2 + 1 in whole numbers: 7 / 2 + 1 = 4, as for a gate of
        // 6.
        unsigned alliesAt;
    } gates[] = {{1, 1}, {2, 2}, {6, 4}, {7, 4}, {10, 6}};
    for (const auto& gate : gates) {
        SCOPED_TRACE(gate.waveCount);
        VqFieldEvents events;
        int props = 0, allies = 0;
        // Counting past waveCount lets even the gate of one wave reach wave 3, where its props are
        // due.
        for (unsigned wave = 1; wave <= 12; ++wave) {   // the number rises past the last wave too
            const VqFieldEvents::Due due = events.onWave(wave, gate.waveCount);
            if (due.props) {
                ++props;
                EXPECT_EQ(wave, 3u);
            }
            if (due.allies) {
                ++allies;
                EXPECT_EQ(wave, gate.alliesAt);
            }
        }
        EXPECT_EQ(props, 1);
        EXPECT_EQ(allies, 1);
    }
}

TEST(BattleFieldEvents, AWaveNumberSeenAgainBringsNothingNew)
{
    // 4 / 2 + 1 = 3, so one call brings both.
    VqFieldEvents events;
    const VqFieldEvents::Due first = events.onWave(3, 4);
    EXPECT_TRUE(first.props);
    EXPECT_TRUE(first.allies) << "a gate of four waves: the allies with the props";
    const VqFieldEvents::Due again = events.onWave(3, 4);
    EXPECT_FALSE(again.props);
    EXPECT_FALSE(again.allies);
}

}   // namespace
