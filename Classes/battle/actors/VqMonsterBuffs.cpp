/*
 * Gives some monsters a buff to carry, releases a copy of it into the field, and applies the buffs
 * and props that reach a monster. A draw in initBuff leads to carryBuff; dropCarriedBuff later
 * puts a fresh buff of the same id into the scene's buff list, where collideWithField finds it and
 * passes its id to m_buffEffects. Freeze and slow share m_speed, so whichever ends first must ask
 * m_buffEffects about the other before restoring it.
 */
#include "battle/actors/VqMonster.h"

#include "battle/VqBattleField.h"
#include "battle/VqBattleLayers.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqProp.h"
#include "battle/fx/VqEffect.h"
#include "battle/rules/VqBuffKinds.h"
#include "data/VqDBManager.h"
#include "data/VqEffectIds.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "ui/VqAnimateFactory.h"

namespace {
constexpr int kBoomDamage = 100;
constexpr unsigned kSlowDivisor = 3;
const engine::Color3B kSlowedColour{76, 215, 225};
}   // namespace

void VqMonster::initBuff()
{
    engine::Random& random = engine::Random::shared();
    const VqInfoList<VqLocalBuffInfo>& buffs = VqDBManager::sharedDBManager()->getLocalBuffArray();
    // The record is drawn only for a carrier, and never from an empty table.
    if (!vqCarriesBuff(random.next(), unsigned(buffs.size()))) return;
    // The modulo keeps the index inside the table: a draw of 13 with 5 records picks index 3.
    carryBuff(buffs[random.next() % buffs.size()]->getLocalInfo()->mId);
}

void VqMonster::carryBuff(int buffId)
{
    // A monster carries one buff at a time, so the earlier one leaves the node tree before its
    // pointer is replaced.
    if (m_carryBuff) m_carryBuff->removeFromParent();
    m_carryBuff = VqBuff::create(m_gameScene, buffId);
    if (m_carryBuff) m_buffNode->addChild(m_carryBuff);
}

void VqMonster::dropCarriedBuff(engine::Vec2 at)
{
    if (!m_carryBuff || !m_gameScene) return;
    // The released buff is a new object built from the carried id; the carried one stays on its
    // node.
    VqBuff* released = VqBuff::create(m_gameScene, m_carryBuff->getBuffId());
    if (!released) return;
    released->setPosition(at);
    m_gameScene->getBuffArray().add(released);
    m_gameScene->getGameNode()->addChild(released, VqBattleZ::kSkill);
    released->doEffect();
    // Buffs meant for the player act at once, wherever they drop; setInPlayerBuff ignores the
    // others.
    setInPlayerBuff(released);
}

void VqMonster::collideWithField()
{
    const engine::Vec2 at = getPosition();
    m_gameScene->getBuffArray().walk([&](VqBuff* buff) {
        if (buff->isGone() || buff->isForPlayer() || !buff->collide(at)) return true;
        if (!buff->reachesFirstTime(this)) return true;   // a released buff reaches each monster once
        setInBuff(buff);
        // Returning false ends the walk, so a monster that has just died takes nothing more.
        return m_isAlive;
    });
    if (!m_isAlive) return;
    m_gameScene->getPropArray().walk([&](VqProp* prop) {
        if (!prop->collideWithEffect(at)) return true;
        setInPro(prop);
        return m_isAlive;
    });
}

void VqMonster::setInBuff(VqBuff* buff)
{
    if (!buff || buff->isForPlayer()) return;
    m_buffEffects.take(buff->getBuffId(), this);
}

void VqMonster::setInPlayerBuff(VqBuff* buff)
{
    VqPlayer* player = m_gameScene ? m_gameScene->getPlayer() : nullptr;
    if (!buff || !buff->isForPlayer() || !player) return;
    player->getBuffEffects().take(buff->getBuffId(), player);
}

void VqMonster::setInPro(VqProp* prop)
{
    takeDamage(prop->getLocalInfo()->getLocalInfo()->mAttack);
}

bool VqMonster::isFrozen() const
{
    return m_buffEffects.hasType(VQ_BUFF_FREEZE);
}

void VqMonster::turnCold()
{
    m_speed = 0;
    m_bodySprite->stopActionByTag(VqAnimateFactory::kMonsterTag);
}

void VqMonster::resumeCold()
{
    // A negative speed in the record must become 0 before the cast, or it would wrap to a huge
    // unsigned value.
    const unsigned speed = unsigned(std::max(0, m_localInfo->getLocalInfo()->mSpeed));
    // A slow that outlasts the freeze still counts: a record speed of 20 gives 20 / 3 = 6, not 20.
    m_speed = m_buffEffects.hasType(VQ_BUFF_SLOW) ? speed / kSlowDivisor : speed;
    updateStateAndDirection();
}

void VqMonster::turnModerate()
{
    // On a frozen monster this leaves 0 at 0; the slower pace then shows when resumeCold
    // recomputes it from the record.
    m_speed /= kSlowDivisor;
    m_bodySprite->setColor(kSlowedColour);
}

void VqMonster::resumeModerate()
{
    // A slow that ends while a freeze still holds leaves the monster standing.
    m_speed = isFrozen() ? 0 : unsigned(std::max(0, m_localInfo->getLocalInfo()->mSpeed));
    m_bodySprite->setColor(engine::Color3B::white());
}

void VqMonster::turnInBoom()
{
    if (VqEffect* blast = VqEffect::createEffect(m_gameScene, getPosition(), VqEffectId::kBuffRelease))
        m_gameScene->getGameNode()->addChild(blast, VqBattleZ::kSkill);
    takeDamage(kBoomDamage);
}

engine::Color3B VqMonster::restingColour() const
{
    return m_buffEffects.hasType(VQ_BUFF_SLOW) ? kSlowedColour : engine::Color3B::white();
}
