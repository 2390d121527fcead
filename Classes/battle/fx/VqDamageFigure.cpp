/*
 * Builds a short-lived number label, adds it to the parent and hands its whole life to actions.
 * Movement and fading run side by side, and a last callback takes the label off the tree, so the
 * caller keeps nothing. A critical hit also runs a separate scale action beside that sequence.
 */
#include "battle/fx/VqDamageFigure.h"

#include <string>

#include "data/VqResourcePaths.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/LabelBMFont.h"

namespace {
constexpr float kScale = 0.75f;
constexpr float kCriticalScale = 1.05f;
constexpr float kRise = 56.0f;
constexpr float kSeconds = 0.7f;
constexpr int kDrift = 6;   // points of sideways drift, either way: the figures keep their places
constexpr engine::Color3B kCriticalColour{255, 96, 48};
}   // namespace

void vqFlyDamageFigure(engine::Node* parent, engine::Vec2 at, int damage, bool critical)
{
    if (!parent || damage <= 0) return;
    engine::LabelBMFont* label = engine::LabelBMFont::create(std::to_string(damage) + (critical ? "!" : ""), VqResourcePaths::kCounterFont);
    if (!label) return;
    // The draw is meant to span 0 to 12, so taking 6 away gives a drift from -6 to 6 points.
    const float drift = float(int(engine::Random::cosmetic().below(2 * kDrift + 1)) - kDrift);
    label->setPosition(at);
    parent->addChild(label);
    engine::FiniteTimeAction* rise = engine::MoveBy::create(kSeconds, {drift, kRise});
    // The figure stays opaque for the first 0.35 s and fades over the other 0.35 s, ending
    // together with the rise.
    engine::FiniteTimeAction* fade =
        engine::Sequence::create(engine::DelayTime::create(kSeconds * 0.5f), engine::FadeOut::create(kSeconds * 0.5f));
    if (critical) {
        label->setColor(kCriticalColour);
        // The pop starts at 1.05 * 1.6 = 1.68 and shrinks to 1.05 within 0.12 s.
        label->setScale(kCriticalScale * 1.6f);
        label->runAction(engine::ScaleTo::create(0.12f, kCriticalScale));
    } else {
        label->setScale(kScale);
    }
    label->runAction(engine::Sequence::create(engine::Spawn::create(rise, fade),
                                              engine::CallFuncN::create([](engine::Node* node) { node->removeFromParent(); })));
}
