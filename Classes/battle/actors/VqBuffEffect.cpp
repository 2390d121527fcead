/*
 * Puts a buff's condition on a monster or the player, counts it down in whole seconds and takes it
 * off again. A target's list receives a buff id through take(): a running effect with that id only
 * has its countdown reset, otherwise a new effect is made, listed, given its target and activated,
 * in that order. activate() applies the condition and starts the tick; update() counts, and at the
 * end leaves the target's list before it undoes what activate() did. The blast is the exception:
 * it acts inside activate() and has no tick.
 */
#include "battle/actors/VqBuffEffect.h"

#include "app/VqSoundManager.h"
#include "battle/VqBattleField.h"
#include "battle/VqBattleLayers.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqWeapon.h"
#include "battle/fx/VqMsgTip.h"
#include "battle/rules/VqBuffKinds.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Scheduler.h"

namespace {
constexpr float kTickSeconds = 1.0f;
constexpr int kShieldIconTag = 512;
constexpr int kRapidFireIconTag = 513;
constexpr engine::Vec2 kShieldIconAt{400, 80};
constexpr engine::Vec2 kRapidFireIconAt{640, 160};
constexpr engine::Vec2 kShieldTipAt{640, 90};
const engine::Color3B kRapidFireTint{255, 222, 0};

engine::Scheduler& scheduler()
{
    return engine::Director::shared()->getScheduler();
}
}   // namespace

VqBuffEffect* VqBuffEffect::create(int buffId)
{
    auto* effect = new VqBuffEffect();
    if (!effect->init(buffId)) {
        delete effect;
        return nullptr;
    }
    return engine::autoreleased(effect);
}

bool VqBuffEffect::init(int buffId)
{
    // An id without a record fails here, so an effect from create() has one, and getType() and
    // find() read it unchecked.
    m_localBuffInfo = VqDBManager::sharedDBManager()->getLocalBuffInfoById(buffId);
    return m_localBuffInfo && m_localBuffInfo->getLocalInfo();
}

VqBuffEffect::~VqBuffEffect()
{
    // The scheduler points at its targets without holding them: a timer must not outlive the effect.
    stopTick();
}

void VqBuffEffect::setTargetMonster(engine::Node* target)
{
    m_target = target;
}

int VqBuffEffect::getType() const
{
    return m_localBuffInfo->getLocalInfo()->mType;
}

VqMonster* VqBuffEffect::monster() const
{
    // Null when the target is unset or is no monster; activate() and update() rely on this to skip
    // a condition that does not suit the target.
    return dynamic_cast<VqMonster*>(m_target);
}

VqPlayer* VqBuffEffect::player() const
{
    return dynamic_cast<VqPlayer*>(m_target);
}

void VqBuffEffect::activate()
{
    if (!m_target) return;
    const int type = getType();
    m_time = vqBuffSeconds(type);
    VqMonster* onMonster = monster();
    VqPlayer* onPlayer = player();
    switch (type) {
    case VQ_BUFF_BOOM:
        if (onMonster) {
            // The blast acts once and is over: the effect leaves the list before the monster may die.
            const engine::Ptr<VqBuffEffect> keepAlive(this);
            onMonster->removeBuff(this);
            // Cleared before the blast, so the effect keeps no pointer to a monster that may not
            // survive the call.
            m_target = nullptr;
            onMonster->turnInBoom();
        }
        return;
    case VQ_BUFF_FREEZE:
        if (!onMonster) return;
        onMonster->turnCold();
        break;
    case VQ_BUFF_SLOW:
        if (!onMonster) return;
        onMonster->turnModerate();
        break;
    case VQ_BUFF_RAPID_FIRE:
        if (!onPlayer) return;
        onPlayer->setSpeedUp(true);
        if (VqWeapon* weapon = onPlayer->getWeapon()) weapon->tintPicture(kRapidFireTint);
        showIcon(VqResourcePaths::kRapidFireIcon, kRapidFireIconAt, kRapidFireIconTag);
        break;
    case VQ_BUFF_SHIELD:
        if (!onPlayer) return;
        VqSoundManager::shareSoundManager()->playEffById(VqSound::kShieldUp);
        // Counted: rage mode may shield the post too, and neither's end lowers the other's shield.
        onPlayer->raiseShield();
        showIcon(VqResourcePaths::kShieldIcon, kShieldIconAt, kShieldIconTag);
        if (VqBattleField* scene = onPlayer->getGameScene())
            if (engine::Sprite* picture = engine::Sprite::create(VqResourcePaths::kShieldTip))
                if (VqMsgTip* tip = VqMsgTip::createMsgTip(scene, kShieldTipAt, picture))
                    scene->getUINode()->addChild(tip, VqBattleZ::kSkill);
        break;
    default: return;   // a kind the game does not know
    }
    // Reached only by a lasting condition that was applied: the blast, an unsuited target and an
    // unknown type have returned above without a timer.
    startTick();
}

// Changes the countdown only. The condition is not applied again, so a shield is still raised once
// by this effect and the single lowerShield() in update() balances it.
void VqBuffEffect::resettime()
{
    m_time = vqBuffRestartSeconds(getType(), m_time);
    // Whole seconds from now: the tick starts its second over too.
    if (m_ticking) {
        stopTick();
        startTick();
    }
}

void VqBuffEffect::update(float)
{
    // Leaving the target's list drops the list's reference: the effect finishes this tick alive.
    const engine::Ptr<VqBuffEffect> keepAlive(this);
    // Decrements first: with m_time at 3, the ticks leave 2, 1 and 0, and the third one ends the
    // condition, three seconds after the start.
    if (--m_time > 0) return;
    stopTick();
    VqMonster* onMonster = monster();
    VqPlayer* onPlayer = player();
    switch (getType()) {
    case VQ_BUFF_FREEZE:
        if (!onMonster) break;
        // Out of the list first: the monster then sees only the conditions still on it.
        onMonster->removeBuff(this);
        onMonster->resumeCold();
        break;
    case VQ_BUFF_SLOW:
        if (!onMonster) break;
        onMonster->removeBuff(this);
        onMonster->resumeModerate();
        break;
    case VQ_BUFF_RAPID_FIRE:
        if (!onPlayer) break;
        onPlayer->removeBuff(this);
        onPlayer->setSpeedUp(false);
        removeIcon();
        if (VqWeapon* weapon = onPlayer->getWeapon()) weapon->tintPicture(engine::Color3B::white());
        break;
    case VQ_BUFF_SHIELD:
        if (!onPlayer) break;
        onPlayer->removeBuff(this);
        onPlayer->lowerShield();
        removeIcon();
        break;
    default: break;
    }
    m_target = nullptr;
}

// Undoes no condition, unlike the end in update(): the target is being destroyed and must not be
// called.
void VqBuffEffect::detach()
{
    // The HUD that shows the icon goes with the target: it is left to it.
    stopTick();
    m_target = nullptr;
}

void VqBuffEffect::startTick()
{
    m_ticking = true;
    scheduler().schedule(this, engine::timerCallback(&VqBuffEffect::update), kTickSeconds, engine::Scheduler::kRepeatForever, 0, false);
}

void VqBuffEffect::stopTick()
{
    // The flag makes a second stop harmless: update() stops the tick when time runs out, and the
    // destructor calls this again.
    if (!m_ticking) return;
    m_ticking = false;
    scheduler().unschedule(this, engine::timerCallback(&VqBuffEffect::update));
}

void VqBuffEffect::showIcon(const char* picture, engine::Vec2 at, int tag)
{
    VqPlayer* onPlayer = player();
    VqBattleField* scene = onPlayer ? onPlayer->getGameScene() : nullptr;
    // The icon is optional: without a scene or HUD the condition still runs, and removeIcon()
    // later finds nothing to remove.
    if (!scene || !scene->getUINode()) return;
    m_icon = engine::Sprite::create(picture);
    if (!m_icon) return;
    m_icon->setPosition(at);
    scene->getUINode()->addChild(m_icon, 0, tag);
}

void VqBuffEffect::removeIcon()
{
    if (!m_icon) return;
    m_icon->removeFromParent();
    m_icon = nullptr;
}

// ---------------------------------------------------------------------------------------------

VqBuffEffectList::~VqBuffEffectList()
{
    // Something else may still hold an effect, as keepAlive does during update(), so each is told
    // to forget its target instead of merely being released.
    for (const engine::Ptr<VqBuffEffect>& effect : m_effects.snapshot()) effect->detach();
}

void VqBuffEffectList::take(int buffId, engine::Node* target)
{
    // Matched by id, not by type: two ids of the same type run side by side, each with its own
    // countdown.
    if (VqBuffEffect* running = find(buffId)) {
        running->resettime();
        return;
    }
    VqBuffEffect* effect = VqBuffEffect::create(buffId);
    if (!effect) return;
    // Listed before activate(), because a blast removes itself from the target's list inside that
    // call; listed afterwards, it would stay there although it is over.
    m_effects.add(effect);
    effect->setTargetMonster(target);
    effect->activate();
}

void VqBuffEffectList::remove(VqBuffEffect* effect)
{
    m_effects.remove(effect);
}

VqBuffEffect* VqBuffEffectList::find(int buffId) const
{
    for (const engine::Ptr<VqBuffEffect>& effect : m_effects.items())
        if (effect->getLocalBuffInfo()->getLocalInfo()->mId == buffId) return effect;
    return nullptr;
}

bool VqBuffEffectList::hasType(int type) const
{
    // Looks across ids, so while two effects of one type run, the answer stays true after the
    // first has left the list.
    for (const engine::Ptr<VqBuffEffect>& effect : m_effects.items())
        if (effect->getType() == type) return true;
    return false;
}
