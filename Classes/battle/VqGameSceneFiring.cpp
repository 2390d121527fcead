/*
 * Turns touches into aim and fire, trigger pulls into paid volleys of bullets, and changes the
 * weapon in the player's hand. A press or drag sets the target and the firing flag on the player,
 * and a release only starts a timer that clears the flag later. updateBullet charges for a pull
 * once, then schedules updateNextBullet to spread the volleys over one fire interval. Each volley
 * lays out its bullets as a fan or in parallel. m_trigger counts the volleys still due, so code
 * that drops the schedule before the last one must cancel the pull there as well.
 */
#include "battle/VqGameScene.h"

#include <algorithm>

#include "app/VqSoundManager.h"
#include "battle/VqBattleLayers.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqWeapon.h"
#include "battle/fx/VqEffect.h"
#include "battle/fx/VqGoldFigure.h"
#include "battle/fx/VqSpeechBubble.h"
#include "battle/rules/VqShotPatterns.h"
#include "battle/rules/VqUpgradeRules.h"
#include "data/VqDBManager.h"
#include "data/VqEffectIds.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "data/VqTexts.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float kAimFloor = 60;      // touches below this strip (player and HUD) do not aim
constexpr float kWeaponRestY = 70;   // the weapon's height in the player
constexpr float kRecoil = 10;
constexpr double kMuzzleBeyondWeapon = 20;
constexpr int kRecoilTag = 0x7e01;
constexpr int kDialogueTag = 0x7e02;
// Matched against the weapon record's mId in addVolley; a weapon not listed here fires parallel
// bullets.
constexpr unsigned kFanWeapons[] = {10003, 10013};

VqPlayerInfo* profile()
{
    return VqDBManager::sharedDBManager()->getPlayerInfo();
}

// The record of a weapon in hand, or null when the weapon or its info is missing, so callers need
// a single check.
const WEAPON_LOCAL_INFO* recordOf(VqWeapon* weapon)
{
    VqLocalWeaponInfo* info = weapon ? weapon->getLocalInfo() : nullptr;
    return info ? info->getLocalInfo() : nullptr;
}

const WEAPON_LOCAL_INFO* recordOf(unsigned weaponId)
{
    VqLocalWeaponInfo* info = VqDBManager::sharedDBManager()->getLocalWeaponInfoById(static_cast<int>(weaponId));
    return info ? info->getLocalInfo() : nullptr;
}

}   // namespace

// ---------------------------------------------------------------------------------------------
// Touches

bool VqGameScene::touchBegan(engine::Touch* touch)
{
    if (!allows(VqFightAct::Aim)) return false;   // a decided fight's finger is the result screen's
    // During rage the press is answered with true but changes nothing: neither the aim nor the
    // skill finger hears of it.
    if (m_rage.isRunning() || !m_player) return true;
    const engine::Vec2 point = touch->getLocation();
    m_skillFinger.press(point);

    // The press must be recorded before this test reads it. It aims only when it hit no button and
    // no line is running; while a line runs, a press anywhere goes to the skills.
    if (m_skillFinger.pressed() == VqSkillFinger::kNoButton && !m_skillFinger.isDrawingLine()) {
        if (point.y < kAimFloor) return true;
        // A new press keeps the gun going: the stop timer of an earlier release no longer counts.
        unschedule(&VqGameScene::checkEndShot);
        m_trigger.forgetRelease();
        m_touchPoint = point;
        m_player->lockTarget(point);
        m_player->setFiring(true);
        return true;
    }

    beginSkillTouch(point);
    return true;
}

void VqGameScene::touchMoved(engine::Touch* touch)
{
    if (!allows(VqFightAct::Aim) || m_rage.isRunning() || !m_player) return;
    const engine::Vec2 point = touch->getLocation();
    // A press on a cooling button arms nothing, so dragging off it falls through and aims like any
    // other drag.
    if (m_skillFinger.isArmed() || m_skillFinger.isDrawingLine()) {   // the finger belongs to a skill
        moveSkillTouch(point, touch->getPreviousLocation());
        return;
    }
    // A drag into the strip keeps the last target and does not stop the gun. The other way round,
    // a press that began in the strip starts firing once it is dragged above it.
    if (point.y < kAimFloor) return;
    m_touchPoint = point;
    m_player->setFiring(true);
    m_player->lockTarget(point);
}

void VqGameScene::touchEnded(engine::Touch* touch)
{
    if (!allows(VqFightAct::Aim) || m_rage.isRunning()) return;
    if (m_skillFinger.isArmed()) {
        endSkillTouch(touch->getLocation());
        return;
    }
    // Firing goes on after the release: checkEndShot adds up the time and clears the flag only
    // when m_trigger, given the weapon's fire interval, says the release counts.
    schedule(&VqGameScene::checkEndShot);
}

void VqGameScene::checkEndShot(float dt)
{
    if (!m_player || !m_player->getWeapon()) return;
    if (!m_trigger.releaseEnds(dt, m_player->getWeapon()->getFireInterval())) return;
    m_player->setFiring(false);
    unschedule(&VqGameScene::checkEndShot);
}

// ---------------------------------------------------------------------------------------------
// The trigger and the volleys

void VqGameScene::pullTrigger()
{
    // The pull runs on the next tick, as the scene's own routine.
    unschedule(&VqGameScene::updateBullet);
    // With the earlier run unscheduled, two calls before the tick still make one pull, paid once.
    scheduleOnce(&VqGameScene::updateBullet, 0);
}

// Finishes the pull before, then pays for and starts a new one. The loop relies on
// updateNextBullet to end the pull, either by its last volley or by cancelling it.
void VqGameScene::updateBullet(float)
{
    if (!m_player || !allows(VqFightAct::Fire)) return;
    // The last volley of the pull before falls due as this pull comes (one interval after it);
    // where the interval is no whole number of ticks this pull may come first: it is fired, not
    // dropped.
    while (m_trigger.pullUnderWay()) updateNextBullet(0);
    const WEAPON_LOCAL_INFO* weapon = recordOf(m_player->getWeapon());
    VqPlayerInfo* player = profile();
    if (!weapon || !player) return;
    // The price is for the whole pull, not per volley: at a cost of 5 with three bursts, 5 gold
    // buys all three. Exactly 5 gold is enough and leaves 0.
    if (weapon->mGoldCost > 0) {
        if (static_cast<unsigned>(player->getGoldNum()) < static_cast<unsigned>(weapon->mGoldCost)) {
            // This pull fires nothing; the free weapon shoots from the next pull on.
            switchToFreeWeapon();
            return;
        }
        player->addGold(-weapon->mGoldCost);
        m_stats.shotGold += weapon->mGoldCost;
        showGoldCost(weapon->mGoldCost);
    }
    VqSoundManager::shareSoundManager()->playEffById(VqSound::weaponShot(weapon->mSoundIdx));
    // A burst number of 0 counts as one, which also keeps the division below from dividing by
    // zero.
    const unsigned bursts = std::max(1u, weapon->mBurstNum);
    unschedule(&VqGameScene::updateNextBullet);
    m_trigger.startPull();
    // An interval of 0.6 s with three bursts gives a volley every 0.2 s, the third as the next
    // pull falls due.
    schedule(&VqGameScene::updateNextBullet, m_player->getWeapon()->getFireInterval() / static_cast<float>(bursts));
}

void VqGameScene::updateNextBullet(float)
{
    // The weapon is looked up again for each volley, since it or the fight's state may have
    // changed since the pull. Cancelling here is also what lets the loop in updateBullet end when
    // there is no record.
    const WEAPON_LOCAL_INFO* weapon = m_player ? recordOf(m_player->getWeapon()) : nullptr;
    if (!weapon || !allows(VqFightAct::Fire)) {
        unschedule(&VqGameScene::updateNextBullet);
        m_trigger.cancelPull();
        return;
    }
    const bool lastOfThePull = m_trigger.volleyEndsPull(weapon->mBurstNum);
    // Goes before the volley: it puts the weapon back at height 70, so the muzzle is reckoned as
    // 70 + 20 = 90 and not from a half-finished recoil.
    updateWeaponAnimate();
    addVolley();
    if (lastOfThePull) unschedule(&VqGameScene::updateNextBullet);
}

// Needs a player and a weapon record; updateNextBullet has checked both.
void VqGameScene::addVolley()
{
    const WEAPON_LOCAL_INFO* weapon = recordOf(m_player->getWeapon());
    // Clamped before the cast, as a negative number would turn into a huge unsigned count.
    const unsigned count = static_cast<unsigned>(std::max(0, weapon->mBulletNum));
    // The kind of weapon also decides the unit of mBulletSpace: degrees between shots in a fan,
    // distance between parallel ones.
    const bool fan = std::find(std::begin(kFanWeapons), std::end(kFanWeapons), static_cast<unsigned>(weapon->mId)) != std::end(kFanWeapons);
    if (fan)
        addFanBullets(count, static_cast<float>(weapon->mBulletSpace));
    else
        addParallelBullets(count, static_cast<float>(weapon->mBulletSpace));
}

void VqGameScene::addFanBullets(unsigned count, float stepDegrees)
{
    const double muzzle = m_player->getWeapon()->getPositionY() + kMuzzleBeyondWeapon;
    const VqSinCos aim{m_player->getSin(), m_player->getCos()};
    for (const VqShot& shot : vqFanShots(count, stepDegrees, m_player->getPosition(), aim, muzzle))
        addBullet(shot.direction.sin, shot.direction.cos, shot.start);
}

void VqGameScene::addParallelBullets(unsigned count, float spacing)
{
    const double muzzle = m_player->getWeapon()->getPositionY() + kMuzzleBeyondWeapon;
    const VqSinCos aim{m_player->getSin(), m_player->getCos()};
    for (const VqShot& shot : vqParallelShots(count, spacing, m_player->getPosition(), aim, muzzle))
        addBullet(shot.direction.sin, shot.direction.cos, shot.start);
}

void VqGameScene::addBullet(double sin, double cos, engine::Vec2 start)
{
    const WEAPON_LOCAL_INFO* weapon = recordOf(m_player->getWeapon());
    VqBullet* bullet = VqBullet::createBullet(this, weapon->mBulletId);
    if (!bullet || !pGameNode) return;
    bullet->setOwner(VqBullet::kOwnerPlayer);
    bullet->markAsShot();
    // Counts bullets, not pulls or volleys, and only those really created.
    ++m_stats.shots;
    // The critical-hit upgrade: each bullet may hit twice as hard.
    const int damage = vqShotDamage(bullet->getAttackValue(), engine::Random::shared().next(), profile()->getLocalInfo()->mUpValue6);
    // A changed value is the sign of a critical hit; the bullet then carries the raised damage
    // itself.
    if (damage != bullet->getAttackValue()) {
        bullet->setAttackValue(damage);
        bullet->showCritical();
        ++m_stats.criticalShots;
    }
    bullet->setSinCos(sin, cos);
    bullet->updatePtDir();
    bullet->setPosition(start);
    m_bullets.add(bullet);
    pGameNode->addChild(bullet, VqBattleZ::kBullet);
}

void VqGameScene::updateWeaponAnimate()
{
    VqWeapon* weapon = m_player->getWeapon();
    // Only the recoil is restarted: the speech bubble's timing runs on the same node.
    weapon->stopActionByTag(kRecoilTag);
    // A recoil stopped midway leaves the weapon raised, and MoveBy is relative, so without this
    // reset the weapon would creep upwards shot by shot.
    weapon->setPositionY(kWeaponRestY);
    // Half the interval out, half back. With bursts the next volley cuts the recoil short: at 0.6
    // s and three bursts it needs 0.6 s but restarts every 0.2 s.
    const float half = weapon->getFireInterval() * 0.5f;
    engine::Action* recoil = weapon->runAction(
        engine::Sequence::create(engine::MoveBy::create(half, {0, kRecoil}), engine::MoveBy::create(half, {0, -kRecoil})));
    recoil->setTag(kRecoilTag);
    if (engine::Sprite* flash = weapon->getFireSprite()) flash->setVisible(true);
}

void VqGameScene::showGoldCost(int cost)
{
    // A jump height from 100 to 147. It draws from Random::cosmetic(), while the critical hits
    // draw from Random::shared().
    const float height = 100.0f + static_cast<float>(engine::Random::cosmetic().next() % 48);
    vqFlyGoldFigure(pUINode, m_player->getPosition(), -cost, engine::JumpBy::create(0.5f, {-120, -50}, height, 1));
}

// ---------------------------------------------------------------------------------------------
// Weapon switching

void VqGameScene::nextWeaponEvent(engine::Ref*)
{
    VqPlayerInfo* player = profile();
    if (!player || !allows(VqFightAct::SwitchWeapon)) return;
    const int count = static_cast<int>(player->getLocalInfo()->mFightWeapons.size());
    // No wrapping round: the last entry is the end. From -1, the starting weapon, the next one is
    // entry 0.
    if (count <= 1 || m_weaponIndex >= count - 1) return;
    changeWeaponTo(m_weaponIndex + 1);
}

void VqGameScene::previousWeaponEvent(engine::Ref*)
{
    VqPlayerInfo* player = profile();
    if (!player || !allows(VqFightAct::SwitchWeapon)) return;
    const int count = static_cast<int>(player->getLocalInfo()->mFightWeapons.size());
    // Stops at entry 0, so the starting weapon at -1 cannot be reached by stepping back.
    if (count <= 1 || m_weaponIndex <= 0) return;
    changeWeaponTo(m_weaponIndex - 1);
}

void VqGameScene::switchToFreeWeapon()
{
    // The first weapon of the fight's list that costs nothing; the starting weapon when none does.
    const std::vector<uint32_t>& weapons = profile()->getLocalInfo()->mFightWeapons;
    for (std::size_t index = 0; index < weapons.size(); ++index) {
        const WEAPON_LOCAL_INFO* record = recordOf(weapons[index]);
        // Ids without a record are passed over. Zero or less counts as free, the counterpart of
        // the test for a cost above 0 in updateBullet.
        if (record && record->mGoldCost <= 0) {
            changeWeaponTo(static_cast<int>(index));
            return;
        }
    }
    changeWeaponTo(-1);
}

// Both steps belong together: if m_trigger still held the pull, the next updateBullet would fire
// the dropped volleys with whatever weapon is then in hand.
void VqGameScene::cancelPull()
{
    unschedule(&VqGameScene::updateNextBullet);
    m_trigger.cancelPull();
}

// The index must lie within mFightWeapons, or be -1 for the starting weapon, which stands outside
// the list.
void VqGameScene::changeWeaponTo(int index)
{
    PLAYER_LOCAL_INFO& info = *profile()->getLocalInfo();
    cancelPull();   // its volleys still due belong to the weapon put away, which was paid for them
    m_weaponIndex = index;
    // The profile keeps its last list index when the starting weapon is taken; only m_weaponIndex
    // becomes -1.
    if (index >= 0) info.mCurWeaponIdx = index;
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kWeaponChange);
    const unsigned weaponId = index >= 0 ? info.mFightWeapons[static_cast<std::size_t>(index)] : VqPlayerInfo::kStartingWeaponId;
    VqWeapon* weapon = m_player ? m_player->getWeapon() : nullptr;
    if (!weapon) return;
    if (weaponId != 0) {
        weapon->changeWeaponById(weaponId);
        setUpDialogue();
    }
    if (VqEffect* effect = VqEffect::createEffect(this, {0, 0}, VqEffectId::kWeaponChange)) weapon->addChild(effect);
    // The interval and the icon are taken from the weapon in hand, so both wait until it has been
    // changed.
    updateFireInterval();
    updateCurWeaponSIcon();
}

void VqGameScene::updateFireInterval()
{
    VqWeapon* weapon = m_player ? m_player->getWeapon() : nullptr;
    if (!recordOf(weapon) || !profile()) return;
    weapon->setFireInterval(m_player->getFireIntervalNow());   // the player's one formula
}

void VqGameScene::updateCurWeaponSIcon()
{
    if (!pCurWeaponIcon || !m_player || !m_player->getWeapon()) return;
    // Cleared before the new icon is looked up, so a weapon without one leaves the place empty
    // instead of showing the old weapon.
    pCurWeaponIcon->removeAllChildren();
    VqLocalWeaponInfo* info = m_player->getWeapon()->getLocalInfo();
    engine::Sprite* icon = info ? info->getWeaponSIconSprite() : nullptr;
    if (!icon) return;
    icon->setPositionX(12);
    pCurWeaponIcon->addChild(icon);
}

// ---------------------------------------------------------------------------------------------
// The speech bubble

void VqGameScene::setUpDialogue()
{
    VqWeapon* weapon = m_player ? m_player->getWeapon() : nullptr;
    const WEAPON_LOCAL_INFO* record = recordOf(weapon);
    engine::Label* bubble = weapon ? weapon->getDialogueLabel() : nullptr;
    if (!record || !bubble) return;
    bubble->setString(VqTexts::shared()->tableText("weapon", record->mId, "mDialogue", record->mDialogue));
    vqFitSpeechBubble(bubble);
    // A talk still waiting from the weapon before would otherwise show or hide the bubble at its
    // own times.
    weapon->stopActionByTag(kDialogueTag);
    // The bubble appears after 5 s and goes at 7 s; the last argument of each call tells
    // popDialogueUpdate which of the two to do.
    engine::Action* talk = weapon->runAction(
        engine::Sequence::create(engine::DelayTime::create(5), engine::CallFuncND::create(this, &VqGameScene::popDialogueUpdate, nullptr),
                                 engine::DelayTime::create(2), engine::CallFuncND::create(this, &VqGameScene::popDialogueUpdate, this)));
    talk->setTag(kDialogueTag);
}

// The pointer serves only as a flag and is not read through: null shows the bubble, anything else
// hides it.
void VqGameScene::popDialogueUpdate(engine::Node*, void* data)
{
    VqWeapon* weapon = m_player ? m_player->getWeapon() : nullptr;
    if (engine::Label* bubble = weapon ? weapon->getDialogueLabel() : nullptr) bubble->setVisible(data == nullptr);
}
