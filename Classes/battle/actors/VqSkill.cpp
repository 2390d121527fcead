#include "battle/actors/VqSkill.h"

#include <cmath>

#include "battle/VqBattleField.h"
#include "battle/VqBattleLayers.h"
#include "battle/fx/VqEffect.h"
#include "battle/rules/VqHeadings.h"
#include "battle/rules/VqReach.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/VqAnimateFactory.h"
#include "ui/VqCreate.h"

namespace {
const engine::Vec2 kEffectAnchor{0.5f, 0.3f};
constexpr float kThrownScale = 1.5f;   // the shell is a bullet's size: made big enough to see coming
}   // namespace

VqSkill* VqSkill::createSkill(VqBattleField* scene, int skillId)
{
    return vqCreate(new VqSkill(), scene, skillId);
}

bool VqSkill::init(VqBattleField* scene, int skillId)
{
    m_gameScene = scene;
    m_localInfo = VqDBManager::sharedDBManager()->getLocalSkillInfoById(skillId);
    const SKILL_LOCAL_INFO* record = m_localInfo ? m_localInfo->getLocalInfo() : nullptr;
    if (record) m_attack = record->mAttack;
    if (record && record->mTarget == kTargetPlayer) {
        // What a monster throws has no effect of its own to show while it flies: a shell from the
        // bullet sheet stands in for it, so the player sees what is coming.
        m_skillSprite = VqAnimateFactory::sharedAnimateFactory()->addSpriteFromPlist(
            VqResourcePaths::bulletFrame(VqResourcePaths::kThrownShellBullet), VqResourcePaths::kBulletSheet);
        if (m_skillSprite) m_skillSprite->setScale(kThrownScale);
    }
    if (!m_skillSprite) {
        m_skillSprite = engine::Sprite::create();
        m_skillSprite->setAnchorPoint(kEffectAnchor);
    }
    addChild(m_skillSprite);
    if (record && record->mTarget == kTargetMonsters) {
        // A strike lives exactly as long as its effect animation.
        engine::ActionInterval* effect = VqAnimateFactory::sharedAnimateFactory()->getEffectById(unsigned(record->mEffId));
        m_skillSprite->runAction(engine::Sequence::create(effect, engine::CallFunc::create(this, &VqSkill::destroy)));
    }
    scheduleUpdate();
    return true;
}

void VqSkill::setLifetime(float seconds)
{
    const SKILL_LOCAL_INFO* record = m_localInfo ? m_localInfo->getLocalInfo() : nullptr;
    m_skillSprite->stopAllActions();
    if (record)
        if (engine::ActionInterval* effect = VqAnimateFactory::sharedAnimateFactory()->getEffectById(unsigned(record->mEffId)))
            m_skillSprite->runAction(engine::RepeatForever::create(effect));
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(this, &VqSkill::destroy)));
}

int VqSkill::getSkillId() const
{
    return m_localInfo && m_localInfo->getLocalInfo() ? m_localInfo->getLocalInfo()->mId : 0;
}

bool VqSkill::collide(engine::Vec2 point) const
{
    const SKILL_LOCAL_INFO* record = m_localInfo ? m_localInfo->getLocalInfo() : nullptr;
    return record && vqWithinReach(getPosition(), point, record->mRange);
}

bool VqSkill::hurtsMonstersAt(engine::Vec2 point) const
{
    const SKILL_LOCAL_INFO* record = m_localInfo ? m_localInfo->getLocalInfo() : nullptr;
    return record && record->mTarget == kTargetMonsters && isArmed() && vqWithinReach(getPosition(), point, record->mRange);
}

void VqSkill::moveToTarget(engine::Vec2 point, float duration)
{
    const SKILL_LOCAL_INFO* record = m_localInfo ? m_localInfo->getLocalInfo() : nullptr;
    if (record && record->mTarget == kTargetPlayer) {
        // The thrown shell points along its flight.
        const double dx = double(point.x) - getPositionX(), dy = double(point.y) - getPositionY();
        const double length = std::sqrt(dx * dx + dy * dy);
        if (length > 0) m_skillSprite->setRotation(vqDegreesFromSinCos(dy / length, dx / length));
    }
    runAction(engine::Sequence::create(engine::MoveTo::create(duration, point), engine::CallFunc::create(this, &VqSkill::shakeMap)));
}

void VqSkill::shakeMap()
{
    if (m_gameScene) m_gameScene->shakeGameNode();
}

void VqSkill::update(float dt)
{
    m_armTime -= dt;
    if (m_armTime > 0) return;
    m_armTime = 0;
    unscheduleUpdate();
}

void VqSkill::destroy()
{
    if (m_gone) return;
    m_gone = true;
    // Kept to the end of the tick: the caller may be this skill's own action or a walk over it.
    retain();
    autorelease();
    const SKILL_LOCAL_INFO* record = m_localInfo ? m_localInfo->getLocalInfo() : nullptr;
    if (m_gameScene && record && record->mTarget == kTargetPlayer && getParent() == m_gameScene->getGameNode()) {
        // Where a thrown skill lands, its effect bursts.
        VqEffect* burst = VqEffect::createEffect(m_gameScene, getPosition(), unsigned(record->mEffId));
        if (burst) m_gameScene->getGameNode()->addChild(burst, VqBattleZ::kSkill);
    }
    if (m_gameScene) m_gameScene->getSkillArray().remove(this);
    removeFromParent();
}

bool VqSkill::analysisSkillCondition(float elapsed, unsigned threshold)
{
    return elapsed >= float(threshold);
}
