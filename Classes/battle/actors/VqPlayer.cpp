/*
 * Runs the soldier's side of the fight frame by frame. init builds the weapon and body and fills
 * the hit points; activate then clears the timers and starts the routines. Each frame
 * updateSkillHurtPlayer works the trigger, then the hurt feedback, then spends the skills and
 * bullets that have reached the post. A hit taken in that last step only sets m_isHurt, so its
 * feedback starts on the next frame.
 */
#include "battle/actors/VqPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/VqSoundManager.h"
#include "battle/VqBattleField.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqSkill.h"
#include "battle/actors/VqWeapon.h"
#include "battle/fx/VqSprayBlood.h"
#include "battle/rules/VqHeadings.h"
#include "battle/rules/VqReach.h"
#include "data/VqDBManager.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "engine/actions/Action.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "profile/VqPlayerInfo.h"
#include "ui/VqAnimateFactory.h"
#include "ui/VqCreate.h"

namespace {

constexpr float kSpeedUpFactor = 1.5f;
// Slack for float rounding: a countdown that ends a hair above 0 still fires on this tick instead
// of one later.
constexpr float kTriggerEpsilon = 0.000001f;
constexpr float kHurtPeriod = 2.0f;
constexpr float kSprayBloodDelay = 0.4f;
// Counted only while a hurt period runs, so quiet time between hits does not bring the next cry
// nearer.
constexpr float kWarningPeriod = 10.0f;
constexpr float kWarningPriority = 1.8f;
constexpr float kBloodStainLifetime = 8.0f;
constexpr float kBloodEdgeLifetime = 3.0f;

}   // namespace

VqPlayer* VqPlayer::create(VqBattleField* scene)
{
    return vqCreate(new VqPlayer(), scene);
}

bool VqPlayer::init(VqBattleField* scene)
{
    m_info = VqDBManager::sharedDBManager()->getPlayerInfo();
    m_weapon = VqWeapon::createWeapon();
    m_weapon->setPosition(0, 70);
    addChild(m_weapon);

    VqAnimateFactory* factory = VqAnimateFactory::sharedAnimateFactory();
    m_bodySprite = factory->addSpriteFromPlist(VqResourcePaths::playerFrame(PLAYER_MIDDLE, 0), VqResourcePaths::playerSheet(PLAYER_MIDDLE));
    // An empty sprite stands in when the sheet gives none, since the calls below use the body
    // without a check.
    if (!m_bodySprite) m_bodySprite = engine::Sprite::create();
    addChild(m_bodySprite);
    if (engine::ActionInterval* body = factory->getAnimateByDirection(m_direction)) m_bodySprite->runAction(body);
    m_bodySprite->setAnchorPoint({0.5f, 0.3f});

    m_gameScene = scene;
    // The profile's figures are refreshed before the total is read from them; without a profile
    // the hit points keep their default of 100.
    if (m_info) m_info->updateInfo();
    m_currentHP = getTotalHP();
    return true;
}

void VqPlayer::activate()
{
    m_triggerTimer = 0;
    m_hurtTimer = 0;
    m_warningTimer = 0;
    m_cooldownPhase = 0;
    schedule(&VqPlayer::updateSkillHurtPlayer);
    schedule(&VqPlayer::updateSkillCD, 1.0f);
    for (int button = 0; button < 3; ++button) resetSkillCD(button);
}

// Stores the aim as a unit vector from kAimOrigin: the point (430, 50) is 30 across and 40 up,
// distance 50, so cos is 0.6 and sin 0.8. At the origin itself there is no direction to divide
// out, so the previous aim and rotation stay.
bool VqPlayer::lockTarget(engine::Vec2 point)
{
    const double dx = double(point.x) - kAimOrigin.x;
    const double dy = double(point.y) - kAimOrigin.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance < 0.000001) return false;
    m_cos = float(dx / distance);
    m_sin = float(dy / distance);
    updatePtDir();
    return true;
}

float VqPlayer::updatePtDir()
{
    const float degrees = vqDegreesFromSinCos(m_sin, m_cos);
    setRotation(degrees);
    return degrees;
}

void VqPlayer::setSinCos(float sin, float cos)
{
    m_sin = sin;
    m_cos = cos;
}

bool VqPlayer::isDodge()
{
    const float chance = m_info ? m_info->getLocalInfo()->mDodgeRate : 0;
    return vqRollSucceeds(engine::Random::shared().next(), chance);
}

bool VqPlayer::isAntiInjury()
{
    const float chance = m_info ? m_info->getLocalInfo()->mAntiInjuryRate : 0;
    return vqRollSucceeds(engine::Random::shared().next(), chance);
}

void VqPlayer::hurt(int damage)
{
    if (m_gameScene && !m_gameScene->allows(VqFightAct::HurtPost)) return;   // decided: nothing hurts the post
    // The inner max keeps negative damage from healing; the outer one stops at 0, so 45 damage on
    // 30 points leaves 0.
    m_currentHP = std::max(0, m_currentHP - std::max(0, damage));
    m_isHurt = true;
    if (m_gameScene) {
        m_gameScene->setPlayerScale();
        m_gameScene->onPlayerHurt();
    }
}

int VqPlayer::getTotalHP() const
{
    // Without a profile the current hit points serve as the total.
    return m_info ? m_info->getLocalInfo()->mTotalHp : m_currentHP;
}

float VqPlayer::getFireIntervalNow() const
{
    const VqLocalWeaponInfo* weapon = m_weapon->getLocalInfo();
    if (!weapon) return m_weapon->getFireInterval();
    const float fireRate = m_info ? m_info->getLocalInfo()->mFireRate : 0;
    float interval = weapon->getLocalInfo()->mFireInterval * (1 - fireRate);
    if (m_isSpeedUp) interval /= kSpeedUpFactor;
    return interval;
}

void VqPlayer::updateSkillHurtPlayer(float dt)
{
    m_cooldownPhase += dt;   // back to 0 at each cooldown tick, which runs after this routine
    m_lineSkillTime = std::max(0.0f, m_lineSkillTime - dt);
    // The trigger comes before the early return below, so the end of a hurt period never costs a
    // shot.
    runTrigger(dt);
    // The frame a hurt period ends, nothing reaches the post.
    if (m_isHurt && !runHurtPeriod(dt)) return;
    // Reached during a hurt period too, so further hits still take hit points while the feedback
    // of the first one plays.
    takeWhatReachesThePost();
}

void VqPlayer::runTrigger(float dt)
{
    // A shot at the first frame of holding, then one every interval.
    if (m_isFiring && (!m_gameScene || m_gameScene->allows(VqFightAct::Fire))) {
        const float interval = getFireIntervalNow();
        if (m_weapon->getFireInterval() != interval) m_weapon->setFireInterval(interval);
        if (m_triggerTimer <= kTriggerEpsilon) {
            // The part of a tick the last interval ran over counts towards the next, so that an
            // interval of no whole number of ticks keeps its rate; never more than a tick of it, so
            // that an interval shorter than a tick fires once a tick without running up a debt.
            m_triggerTimer = std::max(m_triggerTimer, -dt) + m_weapon->getFireInterval();
            // With an interval of 0.1 s and ticks of 0.04 s, shots fall on ticks 1, 4 and 6: the
            // 0.02 s overrun at the first gap shortens the second, which averages 0.1 s.
            if (m_gameScene) m_gameScene->pullTrigger();
        }
        // Counted down only while firing; whatever is left is kept when the trigger is released.
        m_triggerTimer -= dt;
    } else if (engine::Sprite* flash = m_weapon->getFireSprite()) {
        flash->setVisible(false);
    }
}

bool VqPlayer::runHurtPeriod(float dt)
{
    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    // A timer of exactly 0 marks the first frame of a period, which is why the end of the period
    // has to set it back to 0.
    if (m_hurtTimer == 0) {
        scheduleOnce(&VqPlayer::updateSprayBlood, kSprayBloodDelay);
        sound->playEffById(VqSound::kPlayerHit);
    }
    m_hurtTimer += dt;
    if (m_hurtTimer > kHurtPeriod) {
        // Further hits during a period do not lengthen it.
        m_isHurt = false;
        unschedule(&VqPlayer::updateSprayBlood);
        m_hurtTimer = 0;
        return false;
    }
    if (m_warningTimer == 0) {
        // Priority mode stays on until updateResumeEff clears it 1.8 s later.
        sound->mPriorityMode = true;
        scheduleOnce(&VqPlayer::updateResumeEff, kWarningPriority);
        sound->playEffById(VqSound::kHurtCry);
    }
    m_warningTimer += dt;
    if (m_warningTimer >= kWarningPeriod) m_warningTimer = 0;
    return true;
}

void VqPlayer::takeWhatReachesThePost()
{
    if (!m_gameScene) return;
    // What reaches a shielded post is spent on it without harm, so nothing waits there for the
    // shield to end.
    const bool shielded = isShield();
    const engine::Vec2 at = getPosition();
    VqActorList<VqSkill>& skills = m_gameScene->getSkillArray();
    // Hits can change the lists while they are being gone through, so the loops run over a
    // snapshot and check that each entry is still present and not gone.
    for (const engine::Ptr<VqSkill>& skill : skills.snapshot()) {
        if (skill->isGone() || !skills.contains(skill) || !skill->getLocalInfo()) continue;
        const SKILL_LOCAL_INFO* record = skill->getLocalInfo()->getLocalInfo();
        if (record->mTarget != VqSkill::kTargetPlayer || !skill->collide(at)) continue;
        // The damage is read before destroy, so nothing is asked of the skill afterwards.
        const int damage = record->mAttack;
        skill->destroy();
        if (!shielded) hurt(damage);
    }
    // Bullets are tested against a box 200 by 100 centred on the post, while skills are tested
    // against its position alone.
    const engine::Rect box(at.x - 100, at.y - 50, 200, 100);
    VqBulletList& bullets = m_gameScene->getBulletArray();
    for (const engine::Ptr<VqBullet>& bullet : bullets.snapshot()) {
        if (bullet->isGone() || !bullets.contains(bullet) || bullet->getOwner() != VqBullet::kOwnerMonster || !bullet->collide(box))
            continue;
        const int damage = bullet->getAttackValue();
        bullet->destroy();
        if (!shielded) hurt(damage);
    }
}

void VqPlayer::updateSprayBlood(float)
{
    if (!m_gameScene) return;
    engine::Node* hud = m_gameScene->getUINode();
    // The stains draw from the cosmetic generator, leaving the shared one to the dodge and
    // anti-injury rolls.
    engine::Random& cosmetic = engine::Random::cosmetic();
    const std::string frame = VqResourcePaths::bloodFrame(int(cosmetic.next() % VqResourcePaths::kBloodStains));
    // Two separate statements fix the order of the draws, which function arguments would not. The
    // stain lands at x 200 to 599 and y 80 to 399.
    const uint32_t a = cosmetic.next();
    const uint32_t b = cosmetic.next();
    VqSprayBlood* stain = VqSprayBlood::createSprayBlood(kBloodStainLifetime);
    stain->setTexture(frame, VqResourcePaths::kBloodSheet);
    stain->setPosition(float(200 + a % 400), float(80 + b % 320));
    hud->addChild(stain);

    VqSprayBlood* left = VqSprayBlood::createSprayBlood(kBloodEdgeLifetime);
    left->setTexture(VqResourcePaths::kHurtStainLeft);
    left->setPosition(146, 240);
    hud->addChild(left);
    VqSprayBlood* right = VqSprayBlood::createSprayBlood(kBloodEdgeLifetime);
    right->setTexture(VqResourcePaths::kHurtStainRight);
    right->setPosition(689, 240);
    hud->addChild(right);
}

void VqPlayer::updateResumeEff(float)
{
    VqSoundManager::shareSoundManager()->mPriorityMode = false;
    unschedule(&VqPlayer::updateResumeEff);
}
