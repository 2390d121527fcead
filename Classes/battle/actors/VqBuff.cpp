/*
 * Shows a pulsing picture on the battlefield that acts within a range, and takes it away once it
 * has been used. Callers ask collide and reachesFirstTime whom it touches; doEffect then hides the
 * picture and leaves the removal to a timer that ends in destory. The getters read the record
 * unchecked, relying on init to refuse a buff without one.
 */
#include "battle/actors/VqBuff.h"

#include <algorithm>

#include "battle/VqBattleField.h"
#include "battle/VqBattleLayers.h"
#include "battle/fx/VqEffect.h"
#include "battle/rules/VqBuffKinds.h"
#include "battle/rules/VqReach.h"
#include "data/VqDBManager.h"
#include "data/VqEffectIds.h"
#include "data/VqResourcePaths.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/VqCreate.h"

namespace {
constexpr unsigned char kPulseLow = 100;
constexpr float kPulseSeconds = 1.0f;
}   // namespace

VqBuff* VqBuff::create(VqBattleField* scene, int buffId)
{
    return vqCreate(new VqBuff(), scene, buffId);
}

bool VqBuff::init(VqBattleField* scene, int buffId)
{
    m_gameScene = scene;
    m_localBuffInfo = VqDBManager::sharedDBManager()->getLocalBuffInfoById(buffId);
    if (!m_localBuffInfo || !m_localBuffInfo->getLocalInfo()) return false;
    m_buffSprite = engine::Sprite::create(VqResourcePaths::effectPicture(m_localBuffInfo->getLocalInfo()->mResId));
    // An empty sprite replaces a missing picture, because the pulse and doEffect use m_buffSprite
    // without a test.
    if (!m_buffSprite) m_buffSprite = engine::Sprite::create();
    addChild(m_buffSprite);
    // Fades from 255 to 100 and back, two seconds a round.
    m_buffSprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(kPulseSeconds, kPulseLow), engine::FadeTo::create(kPulseSeconds, 255))));
    return true;
}

int VqBuff::getBuffId() const
{
    return m_localBuffInfo->getLocalInfo()->mId;
}

bool VqBuff::isForPlayer() const
{
    return vqIsPlayerBuffType(m_localBuffInfo->getLocalInfo()->mType);
}

bool VqBuff::collide(engine::Vec2 point) const
{
    return vqWithinReach(getPosition(), point, m_localBuffInfo->getLocalInfo()->mRange);
}

void VqBuff::doEffect()
{
    m_buffSprite->setVisible(false);
    if (m_localBuffInfo->getLocalInfo()->mType == VQ_BUFF_BOOM && m_gameScene && m_gameScene->getGameNode())
        if (VqEffect* blast = VqEffect::createEffect(m_gameScene, getPosition(), VqEffectId::kBlast))
            m_gameScene->getGameNode()->addChild(blast, VqBattleZ::kSkill, VqBattleZ::kSkill);
    // Until the timer fires, the hidden buff remains in the scene's list and node tree.
    scheduleOnce(&VqBuff::destoryLater, kReleaseSeconds);
}

bool VqBuff::reachesFirstTime(engine::Node* monster)
{
    const bool reached =
        std::any_of(m_reached.begin(), m_reached.end(), [monster](const engine::Ptr<engine::Node>& seen) { return seen.get() == monster; });
    if (reached) return false;
    // Held by Ptr, so a monster's address cannot be reused by a new one while it is remembered
    // here.
    m_reached.emplace_back(monster);
    return true;
}

void VqBuff::destoryLater(float)
{
    destory();
}

void VqBuff::destory()
{
    // A second call does nothing, so the buff is taken off the list and its parent just once.
    if (m_gone) return;
    m_gone = true;
    // Kept to the end of the tick: the caller may be this buff's own timer or a walk over the list.
    retain();
    autorelease();
    m_reached.clear();
    if (m_gameScene) m_gameScene->getBuffArray().remove(this);
    removeFromParentAndCleanup(true);
}
