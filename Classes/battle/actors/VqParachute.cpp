/*
 * Builds the swaying descent as one action sequence: two eased relative swings, then an absolute
 * move that cancels their leftover offset and tilt, then the blinks.
 */
#include "battle/actors/VqParachute.h"

#include "engine/actions/Actions.h"

namespace {
constexpr float kSwayRate = 1.1f;
constexpr float kHangHeight = 35;   // the canopy's load hangs this far under the node
}   // namespace

engine::FiniteTimeAction* vqParachuteDrop(engine::Vec2 landing, bool waitsASecond)
{
    // A quarter of the height in whole points: landing at y 120 gives 100, so the swings drop 100
    // and 200, from 550 to 250, and the last move ends at 155.
    const float fall = float(int((520 - landing.y) * 0.25f));
    return engine::Sequence::create(
        engine::DelayTime::create(waitsASecond ? 1.0f : 0.0f),
        engine::EaseInOut::create(engine::Spawn::create(engine::MoveBy::create(1.0f, {-20, -fall}), engine::RotateBy::create(1.0f, 10)),
                                  kSwayRate),
        engine::EaseInOut::create(engine::Spawn::create(engine::MoveBy::create(2.0f, {40, -2 * fall}), engine::RotateBy::create(2.0f, -20)),
                                  kSwayRate),
        engine::EaseOut::create(
            engine::Spawn::create(engine::MoveTo::create(0.5f, {landing.x, landing.y + kHangHeight}), engine::RotateTo::create(0.5f, 0)),
            1.0f),
        engine::Blink::create(0.3f, 3));
}
