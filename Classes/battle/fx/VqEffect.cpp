#include "battle/fx/VqEffect.h"

#include <vector>

#include "data/VqEffectIds.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Sprite.h"
#include "ui/VqAnimateFactory.h"

namespace {
constexpr float kCoinScale = 1.5f;
constexpr float kLyingFade = 3.0f;   // a death effect fades on the ground, then goes
}

VqEffect* VqEffect::createEffect(VqBattleField* scene, engine::Vec2 point, unsigned effectId)
{
    VqEffect* effect = createAt(scene, point);
    if (!effect) return nullptr;
    engine::ActionInterval* play = VqAnimateFactory::sharedAnimateFactory()->getEffectById(effectId);
    if (effectId == VqEffectId::kCoin) {
        // The coin spins while its owner moves it to the gold counter and removes it there.
        effect->m_effectSprite->setScale(kCoinScale);
        if (play) effect->m_effectSprite->runAction(engine::RepeatForever::create(play));
        return effect;
    }
    // An effect without a record shows nothing and goes on its first tick.
    engine::FiniteTimeAction* leave = engine::CallFunc::create(effect, &VqEffect::leave);
    effect->m_effectSprite->runAction(play ? engine::Sequence::create(play, leave) : engine::Sequence::create(leave));
    return effect;
}

VqEffect* VqEffect::createEffect(VqBattleField* scene, engine::Vec2 point, unsigned effectId, bool keepLastFrame)
{
    VqEffect* effect = createAt(scene, point);
    if (!effect) return nullptr;
    std::vector<engine::FiniteTimeAction*> steps;
    if (engine::ActionInterval* play = VqAnimateFactory::sharedAnimateFactory()->getEffectById(effectId, keepLastFrame))
        steps.push_back(play);
    steps.push_back(engine::CallFunc::create(effect, &VqEffect::resetZorder));
    steps.push_back(engine::DelayTime::create(kLyingFade));
    steps.push_back(engine::CallFunc::create(effect, &VqEffect::leave));
    effect->m_effectSprite->runAction(engine::Sequence::create(steps));
    return effect;
}

VqEffect* VqEffect::createAt(VqBattleField* scene, engine::Vec2 point)
{
    auto* effect = new VqEffect();
    if (!effect->init(scene, point)) {
        delete effect;
        return nullptr;
    }
    return engine::autoreleased(effect);
}

bool VqEffect::init(VqBattleField* scene, engine::Vec2 point)
{
    if (!Node::init()) return false;
    m_gameScene = scene;
    setPosition(point);
    m_effectSprite = engine::Sprite::create();
    addChild(m_effectSprite);
    return true;
}

void VqEffect::moveToTarget(engine::Vec2 point, float duration)
{
    runAction(engine::Sequence::create(engine::MoveTo::create(duration, point),
                                       engine::CallFunc::create(this, &VqEffect::leave)));
}

void VqEffect::resetZorder()
{
    setZOrder(0);
    m_effectSprite->runAction(engine::FadeOut::create(kLyingFade));
}

void VqEffect::destroy(engine::Node* node)
{
    if (node) node->removeFromParentAndCleanup(true);
}
