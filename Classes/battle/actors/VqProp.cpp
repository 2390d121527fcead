/*
 * Takes a destructible prop through its states: a drop, a standing spell in which it can be hurt,
 * and a short explosion that ends in removal. The landing action starts the per-frame update,
 * which pulls damage from the scene's skill and prop lists. A blast is passive: an exploding prop
 * hurts nobody itself but answers collideWithEffect until its timer removes it, so neighbours take
 * the damage in their own updates and may explode in turn.
 */
#include "battle/actors/VqProp.h"

#include "app/VqSoundManager.h"
#include "battle/VqBattleField.h"
#include "battle/VqBattleLayers.h"
#include "battle/actors/VqParachute.h"
#include "battle/actors/VqSkill.h"
#include "battle/fx/VqEffect.h"
#include "battle/rules/VqReach.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "ui/VqCreate.h"

namespace {
}

VqProp* VqProp::createProp()
{
    return vqCreate(new VqProp());
}

bool VqProp::init()
{
    return Node::init();
}

void VqProp::setLocalInfo(VqLocalProInfo* info)
{
    m_localInfo = info;
    if (m_propSprite) m_propSprite->removeFromParent();
    const PRO_LOCAL_INFO* record = info ? info->getLocalInfo() : nullptr;
    m_propSprite = record ? engine::Sprite::create(VqResourcePaths::propPicture(record->mResId)) : nullptr;
    // An empty sprite replaces a missing picture, so after this call m_propSprite is set; downOver
    // and beAttacked use it unchecked, so the record must be set before the drop.
    if (!m_propSprite) m_propSprite = engine::Sprite::create();
    addChild(m_propSprite);
}

void VqProp::doEffect()
{
    // The target is read before the prop is lifted to its start height, so the caller must place
    // it first.
    m_landPoint = getPosition();
    m_state = kDropping;
    // Under its parachute until it lands.
    if (!m_parachuteSprite) {
        m_parachuteSprite = engine::Sprite::create(VqResourcePaths::kSupplyParachute);
        if (m_parachuteSprite) addChild(m_parachuteSprite);
    }
    if (m_propSprite) m_propSprite->setVisible(!m_parachuteSprite);
    setPosition(m_landPoint.x, kVqParachuteStartY);
    const bool waitsASecond = engine::Random::shared().next() % 2 == 1;
    runAction(engine::Sequence::create(vqParachuteDrop(m_landPoint, waitsASecond), engine::CallFunc::create(this, &VqProp::downOver)));
}

void VqProp::downOver()
{
    if (m_parachuteSprite) m_parachuteSprite->setVisible(false);
    m_propSprite->setVisible(true);
    setPosition(m_landPoint);
    setRotation(0);
    setVisible(true);
    m_state = kStanding;
    scheduleUpdate();
}

void VqProp::update(float)
{
    if (m_state != kStanding || !m_gameScene) return;
    const engine::Vec2 at = getPosition();
    VqActorList<VqSkill>& skills = m_gameScene->getSkillArray();
    // The walk runs over a copy, and the contains test skips entries that have left the live list
    // since.
    for (const engine::Ptr<VqSkill>& skill : skills.snapshot()) {
        if (skill->isGone() || !skills.contains(skill) || !skill->hurtsMonstersAt(at)) continue;
        // Damage lands on each frame in reach: an attack of 2 takes the 5 hit points to 3, 1 and
        // -1, exploding on the third.
        beAttacked(skill->getAttack());
        if (m_state != kStanding) return;
    }
    VqActorList<VqProp>& props = m_gameScene->getPropArray();
    for (const engine::Ptr<VqProp>& other : props.snapshot()) {
        if (other.get() == this || !props.contains(other) || !other->collideWithEffect(at)) continue;
        beAttacked(other->getLocalInfo()->getLocalInfo()->mAttack);
        if (m_state != kStanding) return;
    }
}

void VqProp::beAttacked(int damage)
{
    // Only a standing prop is hurt: one that drops in or already explodes takes nothing.
    if (m_state != kStanding) return;
    m_hp -= damage;
    if (m_hp > 0) return;
    // Leaving kStanding first makes later hits return early, so the blast and its removal timer
    // start only once.
    m_state = kExploding;
    unscheduleUpdate();
    m_propSprite->setVisible(false);
    if (m_gameScene && m_gameScene->getGameNode() && m_localInfo)
        if (VqEffect* boom = VqEffect::createEffect(m_gameScene, getPosition(), unsigned(m_localInfo->getLocalInfo()->mBoomEffId)))
            m_gameScene->getGameNode()->addChild(boom, VqBattleZ::kSkill, VqBattleZ::kSkill);
    scheduleOnce(&VqProp::destoryLater, kBlastSeconds);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kPropExplodes);
}

bool VqProp::collide(engine::Vec2 point) const
{
    if (m_state != kStanding || !m_propSprite) return false;
    const engine::Size size = m_propSprite->getContentSize();
    const engine::Vec2 at = getPosition();
    // The position is the picture's centre and edges count: 40 wide at x 100 covers 80 to 120.
    return point.x >= at.x - size.width / 2 && point.x <= at.x + size.width / 2 && point.y >= at.y - size.height / 2 &&
           point.y <= at.y + size.height / 2;
}

bool VqProp::collideWithEffect(engine::Vec2 point) const
{
    return m_state == kExploding && m_localInfo && vqWithinReach(getPosition(), point, m_localInfo->getLocalInfo()->mRange);
}

void VqProp::destoryLater(float)
{
    destory();
}

void VqProp::destory()
{
    if (m_gone) return;
    m_gone = true;
    // Kept to the end of the tick: the caller may be this prop's own timer or a walk over the list.
    retain();
    autorelease();
    if (m_gameScene) m_gameScene->getPropArray().remove(this);
    removeFromParentAndCleanup(true);
}
