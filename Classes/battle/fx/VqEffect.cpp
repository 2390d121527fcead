#include "battle/fx/VqEffect.h"

#include <vector>

#include "battle/VqBattleField.h"
#include "battle/fx/VqEffectPool.h"
#include "data/VqEffectIds.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/scene/Sprite.h"
#include "ui/VqAnimateFactory.h"

namespace {
constexpr float kCoinScale = 1.5f;
constexpr float kLyingFade = 3.0f;   // a death effect fades on the ground, then goes
// The effects that come with every hit, played again from the battle's pool instead of built anew.
constexpr unsigned kPooledEffects[] = {VqEffectId::kHitSpark};

bool isPooled(unsigned effectId)
{
    for (unsigned pooled : kPooledEffects)
        if (pooled == effectId) return true;
    return false;
}
}   // namespace

VqEffect* VqEffect::createEffect(VqBattleField* scene, engine::Vec2 point, unsigned effectId)
{
    const bool pooled = scene && isPooled(effectId);
    if (pooled)
        if (VqEffect* idle = scene->getEffectPool().takeEffect(effectId)) {
            idle->playAgainAt(point);
            return idle;
        }
    VqEffect* effect = createAt(scene, point);
    if (!effect) return nullptr;
    engine::ActionInterval* play = VqAnimateFactory::sharedAnimateFactory()->getEffectById(effectId);
    if (effectId == VqEffectId::kCoin) {
        // The coin spins while its owner moves it to the gold counter and removes it there.
        effect->m_effectSprite->setScale(kCoinScale);
        if (play) effect->m_effectSprite->runAction(engine::RepeatForever::create(play));
        return effect;
    }
    // An effect without a record shows nothing and goes on its first tick. A pooled effect keeps
    // its play to play it again, so that play's call must not hold the effect in turn: it runs only
    // while the effect's sprite, and so the effect, is on the field.
    engine::FiniteTimeAction* leave =
        pooled ? engine::CallFunc::create([effect] { effect->leave(); }) : engine::CallFunc::create(effect, &VqEffect::leave);
    engine::Action* oneShot = play ? engine::Sequence::create(play, leave) : engine::Sequence::create(leave);
    if (pooled) {
        effect->m_oneShot = oneShot;
        effect->m_effectId = effectId;
    }
    effect->m_effectSprite->runAction(oneShot);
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

void VqEffect::playAgainAt(engine::Vec2 point)
{
    // What a caller may have changed on the last one: it starts as a new effect does.
    setPosition(point);
    setRotation(0);
    setScale(1);
    setZOrder(0);
    setTag(engine::Node::kInvalidTag);
    m_effectSprite->runAction(m_oneShot);
}

void VqEffect::leave()
{
    // The one-shot's own action calls this: the sprite's actions stop as it leaves, so it may play
    // again from the pool.
    if (m_oneShot && m_gameScene) m_gameScene->getEffectPool().giveBack(this, m_effectId);
    destroy(this);
}

void VqEffect::moveToTarget(engine::Vec2 point, float duration)
{
    runAction(engine::Sequence::create(engine::MoveTo::create(duration, point), engine::CallFunc::create(this, &VqEffect::leave)));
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
