// The boss branch of VqMonster: a monster whose record has mType 1. It never walks a route or
// strikes in melee: it hovers down from above the field, waits, fires a barrage straight down at
// the post, and climbs back out, over and over; it takes damage through its large hit box, shows a
// wide health bar, and falls in a two-second chain of explosions after which the other monsters die
// with it and its wreck stays on the field.
#include "battle/actors/VqMonster.h"

#include <algorithm>

#include "app/VqGameManager.h"
#include "app/VqSoundManager.h"
#include "battle/VqBattleField.h"
#include "battle/VqBattleLayers.h"
#include "battle/VqFightStats.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqSkill.h"
#include "battle/actors/VqWeapon.h"
#include "battle/fx/VqEffect.h"
#include "battle/fx/VqHitFlash.h"
#include "battle/rules/VqBossBarrage.h"
#include "data/VqEffectIds.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "ui/VqAnimateFactory.h"

namespace {

constexpr int kBossType = 1;
constexpr int kVisitTag = 10;
constexpr int kExplosionTag = 1026;
constexpr int kFlashZOrder = 1;
constexpr engine::Vec2 kAboveTheField{400, 700};
constexpr float kBarOffsetY = 0;     // just above its head: across its body it would hide the boss
constexpr float kBarHighest = 426;   // its centre's highest point on the screen: under the time line
constexpr float kBarHalfWidth = 150;
constexpr float kDescent = 3, kWaitBeforeFiring = 1, kWaitWhileFiring = 4;
constexpr float kVolleyInterval = 0.1f;
constexpr float kMissileDelay = 1.0f;
constexpr float kFallSeconds = 2;
constexpr float kExplosionInterval = 0.2f;
constexpr unsigned kExplosionsAfterTheFirst = 10;

int weaponAttack(VqBattleField* scene)
{
    VqPlayer* player = scene->getPlayer();
    VqWeapon* weapon = player ? player->getWeapon() : nullptr;
    VqLocalWeaponInfo* info = weapon ? weapon->getLocalInfo() : nullptr;
    return info ? info->getLocalInfo()->mAttack : 0;
}

}   // namespace

bool VqMonster::isBoss() const
{
    return m_localInfo && m_localInfo->getLocalInfo()->mType == kBossType;
}

engine::Rect VqMonster::getBossHitBox() const
{
    return vqBossHitBox(getPosition());
}

// ---------------------------------------------------------------------------------------------
// Set-up and the visit cycle

void VqMonster::setBossInfo(const MONSTER_LOCAL_INFO&)
{
    schedule(&VqMonster::updateBoss);
    updateBossState();
    setZOrder(VqBattleZ::kBoss);
    setPosition(kAboveTheField);
    m_lastPosition = kAboveTheField;

    // The wide bar, always shown: its frame first, the fill over it.
    m_bossBloodBg = engine::Sprite::create(VqResourcePaths::kBossHealthFrame);
    m_bloodBar = engine::Sprite::create(VqResourcePaths::kBossHealthBar);
    for (engine::Sprite* part : {m_bossBloodBg.get(), m_bloodBar.get()}) {
        if (!part) continue;
        part->setAnchorPoint({0, 0.5f});
        part->setPosition(-part->getContentSize().width / 2, kBarOffsetY);
        m_bloodNode->addChild(part);
    }
    m_bloodBarWidth = m_bloodBar ? unsigned(m_bloodBar->getContentSize().width) : 0;
}

void VqMonster::updateBossState()
{
    m_bodySprite->stopActionByTag(VqAnimateFactory::kBossTag);
    if (engine::ActionInterval* alive =
            VqAnimateFactory::sharedAnimateFactory()->getAnimateByBossId(unsigned(m_localInfo->getLocalInfo()->mResId)))
        m_bodySprite->runAction(alive);
}

void VqMonster::doBossActivity()
{
    setVisible(true);
    m_isActive = true;
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kBossArrives);
    bossMove();
}

void VqMonster::bossMove()
{
    engine::Action* visit = engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(kDescent, kBossHoverPoint), engine::DelayTime::create(kWaitBeforeFiring),
                                 engine::CallFunc::create(this, &VqMonster::bossAttackPlayer), engine::DelayTime::create(kWaitWhileFiring),
                                 engine::MoveTo::create(kDescent, kAboveTheField)));
    visit->setTag(kVisitTag);
    runAction(visit);
}

// ---------------------------------------------------------------------------------------------
// Barrages

void VqMonster::bossAttackPlayer()
{
    engine::log("BOSS ATTACK");
    schedule(&VqMonster::updateBullet, kVolleyInterval);
    if (vqBossBarrage(m_localInfo->getLocalInfo()->mId).missileId != 0) scheduleOnce(&VqMonster::updateSkill, kMissileDelay);
}

void VqMonster::updateBullet(float)
{
    const VqBossBarrage& barrage = vqBossBarrage(m_localInfo->getLocalInfo()->mId);
    // The shot sound comes with every fourth volley, and once more as the barrage ends.
    if (m_volleyCount % 4 == 0) VqSoundManager::shareSoundManager()->playEffById(VqSound::kBossShot);
    if (++m_volleyCount > barrage.volleys) {
        m_volleyCount = 0;
        unschedule(&VqMonster::updateBullet);
        removeMuzzleFlashes();
        return;
    }
    fireVolley(barrage);
    if (m_volleyCount == 1 && barrage.showsFlashes)
        for (engine::Vec2 muzzle : barrage.muzzles)
            if (engine::Sprite* flash = engine::Sprite::create(VqResourcePaths::bossMuzzleFlash(m_localInfo->getLocalInfo()->mResId))) {
                flash->setPosition(muzzle);
                addChild(flash, kFlashZOrder);
                m_muzzleFlashes.emplace_back(flash);
            }
}

void VqMonster::fireVolley(const VqBossBarrage& barrage)
{
    const int damage = barrage.damage == VqBossBarrage::Damage::One ? 1 : m_localInfo->getLocalInfo()->mAttack;
    for (engine::Vec2 muzzle : barrage.muzzles) {
        VqBullet* bullet = VqBullet::createBullet(m_gameScene, barrage.bulletId);
        bullet->setOwner(VqBullet::kOwnerMonster);
        bullet->setAttackValue(damage);
        bullet->setSinCos(-1, 0);
        bullet->updatePtDir();
        bullet->setPosition(getPosition() + muzzle);
        m_gameScene->getBulletArray().add(bullet);
        m_gameScene->getGameNode()->addChild(bullet, VqBattleZ::kBullet);
    }
}

void VqMonster::removeMuzzleFlashes()
{
    for (const engine::Ptr<engine::Sprite>& flash : m_muzzleFlashes) flash->removeFromParent();
    m_muzzleFlashes.clear();
}

void VqMonster::updateSkill(float)
{
    const VqBossBarrage& barrage = vqBossBarrage(m_localInfo->getLocalInfo()->mId);
    for (engine::Vec2 muzzle : barrage.missileMuzzles) {
        VqBullet* missile = VqBullet::createBullet(m_gameScene, barrage.missileId);
        missile->setOwner(VqBullet::kOwnerMonster);
        missile->setAttackValue(m_localInfo->getLocalInfo()->mAttack);
        missile->setSinCos(-1, 0);
        missile->updatePtDir();
        missile->setPosition(getPosition() + muzzle);
        m_gameScene->getBulletArray().add(missile);
        m_gameScene->getGameNode()->addChild(missile, VqBattleZ::kBullet);
    }
}

// ---------------------------------------------------------------------------------------------
// Damage

void VqMonster::updateBoss(float dt)
{
    // The visit moves it by actions, before this timer: the step since the last frame is its speed.
    const engine::Vec2 at = getPosition();
    m_bossVelocity = dt > 0 ? (at - m_lastPosition) * (1 / dt) : engine::Vec2{};
    m_lastPosition = at;
    placeBossBar();
    if (m_isActive) {
        showDamageFigure(false);
        collideLogicBoss();
    }
}

void VqMonster::placeBossBar()
{
    // Over its head while that is on the screen; at the top and the sides it stays inside, under
    // the time line, so it reads while the boss comes and goes.
    const float headY = float(m_height / 2 + 20);
    const engine::Vec2 at = getPosition();
    const float x = std::clamp(at.x, kBarHalfWidth + 4, 800 - kBarHalfWidth - 4);
    m_bloodNode->setPosition(x - at.x, std::min(at.y + headY, kBarHighest) - at.y);
}

void VqMonster::collideLogicBoss()
{
    const engine::Rect box = getBossHitBox();
    m_gameScene->getBulletArray().walk([&](VqBullet* bullet) {
        if (bullet->isGone() || bullet->getOwner() == VqBullet::kOwnerMonster || !bullet->collide(box)) return true;
        bullet->noteHit();
        const int damage = bullet->getAttackValue();
        const bool critical = bullet->isCritical();
        bullet->addSpecilEff();
        bullet->destroy();
        bossTakeDamage(damage, critical);
        return m_isAlive;
    });
    if (!m_isAlive) return;
    const engine::Vec2 at = getPosition();
    m_gameScene->getSkillArray().walk([&](VqSkill* skill) {
        if (skill->isGone() || !skill->hurtsMonstersAt(at)) return true;
        m_gameScene->getStats().noteSkillDamage(skill->getSkillId(), skill->getAttack(), m_hp);
        bossTakeDamage(skill->getAttack());
        return m_isAlive;
    });
    if (!m_isAlive) return;
    // The drawn line burns the boss with the weapon in hand, every frame the finger stays on it.
    if (m_gameScene->isDrawingLine() && collide(m_gameScene->getTouchPoint())) {
        m_gameScene->getStats().noteSkillDamage(VqSkillId::kLine, weaponAttack(m_gameScene), m_hp);
        bossTakeDamage(weaponAttack(m_gameScene));
        if (m_isAlive) VqSoundManager::shareSoundManager()->playEffById(VqSound::kWalkerDies);
    }
}

void VqMonster::bossTakeDamage(int damage, bool critical)
{
    noteDamageFigure(damage, critical);
    m_hp -= damage;
    if (m_hp <= 0)
        bossDestroy();
    else
        bossBeAttackedAnimate();
}

void VqMonster::bossBeAttackedAnimate()
{
    tintForHit();
    if (m_bloodBar && m_maxHp > 0) {
        engine::Rect rect = m_bloodBar->getTextureRect();
        rect.size.width = float(m_bloodBarWidth) * (float(m_hp) / float(m_maxHp));
        m_bloodBar->setTextureRect(rect);
    }
}

// ---------------------------------------------------------------------------------------------
// The fall

void VqMonster::bossDestroy()
{
    if (!m_isAlive) return;
    m_isAlive = false;
    m_isActive = false;
    showDamageFigure(true);
    unschedule(&VqMonster::updateBoss);
    stopActionByTag(kVisitTag);   // a barrage already running plays out
    runAction(engine::Sequence::create(engine::DelayTime::create(kFallSeconds), engine::CallFunc::create(this, &VqMonster::bossBomb)));
    m_hp = 0;
    if (m_bloodBar) {
        engine::Rect rect = m_bloodBar->getTextureRect();
        rect.size.width = 0;
        m_bloodBar->setTextureRect(rect);
    }
    m_gameScene->stopMonsterMoveAndAttack(true);
    bossBombEffect(0);
    schedule(&VqMonster::bossBombEffect, kExplosionInterval, kExplosionsAfterTheFirst - 1);
    // A boss pays its gold like any monster, before the scene saves the victory.
    payGold(*m_localInfo->getLocalInfo(), getPosition());
    ++VqGameManager::sharedGameManager()->m_killNum;
}

void VqMonster::bossBombEffect(float)
{
    engine::Random& cosmetic = engine::Random::cosmetic();
    const uint32_t a = cosmetic.next();
    const uint32_t b = cosmetic.next();
    const engine::Vec2 at = getPosition() + engine::Vec2{float(int(a % 100) - 50), float(int(b % 100) - 50)};
    if (VqEffect* blast = VqEffect::createEffect(m_gameScene, at, VqEffectId::kBossExplosion))
        m_gameScene->getGameNode()->addChild(blast, VqBattleZ::kBoss, kExplosionTag);
    VqSoundManager::shareSoundManager()->playEffById(VqSound::kBossBomb);
}

void VqMonster::bossBomb()
{
    m_bodySprite->stopAllActions();
    m_bodySprite->setColor(engine::Color3B::white());
    const std::string wreck = VqResourcePaths::bossDeadPicture(m_localInfo->getLocalInfo()->mResId);
    if (engine::Texture2D* texture = engine::TextureCache::shared().addImage(wreck))
        m_bodySprite->setDisplayFrame(engine::SpriteFrame::create(texture, engine::Rect({}, texture->getContentSize())));
    m_bloodNode->setVisible(false);   // the wreck needs no bar
    m_gameScene->DestroyAllMonsters();
}
