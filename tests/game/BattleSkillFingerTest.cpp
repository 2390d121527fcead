// The finger on the skill buttons as plain state: where a press lands, and the burning line's crackle.
#include <string>

#include <gtest/gtest.h>

#include "battle/parts/VqSkillFinger.h"

namespace {

TEST(BattleSkillFinger, APressLandsOnTheButtonWhoseAreaHoldsIt)
{
    VqSkillFinger finger;
    finger.setButtonArea(0, engine::Rect(728, 92, 64, 64));
    finger.setButtonArea(2, engine::Rect(728, 276, 64, 64));   // button 1 has no picture: no area
    const struct {
        engine::Vec2 at;
        int button;
    } presses[] = {{{760, 124}, 0}, {{728, 92}, 0}, {{792, 156}, 0}, {{727, 124}, -1}, {{760, 216}, -1}, {{760, 300}, 2}, {{400, 300}, -1}};
    for (const auto& p : presses) {
        finger.press(p.at);
        EXPECT_EQ(finger.pressed(), p.button) << p.at.x << "," << p.at.y;
    }
    EXPECT_EQ(finger.buttonCentre(2), engine::Vec2(760, 308));
}

TEST(BattleSkillFinger, TheBurningLineCracklesOnItsFirstFrameAndEverySixthAfter)
{
    VqSkillFinger finger;
    std::string heard;
    for (int frame = 0; frame < 14; ++frame) heard += finger.cracklesThisFrame(frame != 8) ? 'x' : '.';
    EXPECT_EQ(heard, "x.....x..x....") << "a frame without a burn starts the rhythm again";
}

}   // namespace
