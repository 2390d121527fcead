/*
 * Runs an ally who drops in by parachute, fires bursts for a set time and leaves in a puff of
 * smoke. The caller places her where she should land and calls activate(); the end of the drop
 * calls beginShoot(), which starts the firing and pose timers and the delay before destroy().
 * destroy() plays the farewell, and updateResumeEffEx() then removes her. Pose, aim and muzzle go
 * together: each pose change resets the aim that addBullet() reads. Greeting and farewell both
 * switch on the shared sound manager's priority mode, and a timer switches it off.
 */
#include "battle/actors/VqGirl.h"

#include "app/VqSoundManager.h"
#include "battle/VqBattleField.h"
#include "battle/VqBattleLayers.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqParachute.h"
#include "battle/fx/VqEffect.h"
#include "data/VqEffectIds.h"
#include "data/VqResourcePaths.h"
#include "data/VqSoundIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "ui/VqAnimateFactory.h"
#include "ui/VqCreate.h"

namespace {
constexpr int kGirlBullet = 10102;
// Four bullets 0.04 s apart fill the 0.16 s of one burst exactly, so change these three values
// together.
constexpr int kBurstBullets = 4;
constexpr float kBurstSeconds = 0.16f;
constexpr float kBulletSeconds = 0.04f;
constexpr float kTimerEpsilon = 0.000001f;
constexpr float kPoseSeconds = 1.0f;
constexpr float kGreetingSeconds = 1.8f;
constexpr float kMuzzleReach = 32;   // bullets leave this far along the aim from the muzzle
constexpr float kFlashReach = 8;
constexpr float kFlashTurn = 135;
constexpr float kHaloScale = 1.5f;
constexpr engine::Vec2 kShadowAt{0, -45};

// The aim of each firing pose, for a girl facing right (facing left mirrors the x part), and the
// muzzle of her gun in the picture as drawn, facing left.
struct Pose {
    float sin, cos;
    engine::Vec2 muzzle;
};
// The index is m_pose, which also selects the animation in the girl's sheet, so the order of the
// rows must match the sheet's directions.
constexpr Pose kPoses[] = {
    {-0.7f, 0.7f, {-24, -37}},   // down and across
    {-0.8f, 0.2f, {-15, -42}},   // steeply down
    {-1.0f, 0.0f, {0, -39}},     // straight down
    {0.0f, 1.0f, {-44, -21}},    // level
};
constexpr int kPoseCount = int(sizeof kPoses / sizeof kPoses[0]);
}   // namespace

VqGirl* VqGirl::createGirl(VqBattleField* scene)
{
    return vqCreate(new VqGirl(), scene);
}

bool VqGirl::init(VqBattleField* scene)
{
    if (!Node::init()) return false;
    m_isShooting = false;
    m_gameScene = scene;
    m_haloSprite = engine::Sprite::create(VqResourcePaths::kPlayerHalo);
    // An empty sprite stands in for a missing picture, so later code can use the pointer without a
    // check; the flash and the parachute do the same.
    if (!m_haloSprite) m_haloSprite = engine::Sprite::create();
    m_haloSprite->setVisible(false);
    addChild(m_haloSprite, -1);
    m_fireSprite = engine::Sprite::create(VqResourcePaths::kMuzzleFlash);
    if (!m_fireSprite) m_fireSprite = engine::Sprite::create();
    m_fireSprite->setRotation(kFlashTurn);
    m_fireSprite->setPosition(kPoses[0].muzzle);
    m_fireSprite->setVisible(false);
    addChild(m_fireSprite, 1);
    if (m_canGreet) {
        m_canGreet = false;
        VqSoundManager* sound = VqSoundManager::shareSoundManager();
        sound->mPriorityMode = true;
        schedule(&VqGirl::updateResumeEff, kGreetingSeconds);
        sound->playEffById(VqSound::kGirlLands);
    }
    return true;
}

void VqGirl::activate()
{
    m_parachuteSprite = engine::Sprite::create(VqResourcePaths::kGirlParachute);
    if (!m_parachuteSprite) m_parachuteSprite = engine::Sprite::create();
    m_parachuteSprite->setFlipX(facesRight());
    addChild(m_parachuteSprite);
    // The position set by the caller is the landing point. It is saved before she is lifted to the
    // start height, because the drop and beginShoot() both need it.
    m_standPoint = getPosition();
    setPosition(m_standPoint.x, kVqParachuteStartY);
    // An odd random number adds the wait, so girls sent together need not come down in step.
    const bool waitsASecond = engine::Random::shared().next() % 2 == 1;
    runAction(engine::Sequence::create(vqParachuteDrop(m_standPoint, waitsASecond), engine::CallFunc::create(this, &VqGirl::beginShoot)));
}

void VqGirl::beginShoot()
{
    // Sets the place, rotation and visibility outright, so shooting starts from a known state
    // whatever the drop left behind.
    setPosition(m_standPoint);
    setRotation(0);
    setVisible(true);
    if (m_parachuteSprite) m_parachuteSprite->setVisible(false);
    // On the ground: her shadow under her, her body in its firing pose.
    if (engine::Sprite* shadow = engine::Sprite::create(VqResourcePaths::kShadow)) {
        shadow->setPosition(kShadowAt);
        addChild(shadow, -2);
    }
    m_girlSprite = engine::Sprite::create();
    addChild(m_girlSprite);
    m_pose = kShootingPose;
    if (engine::ActionInterval* body =
            VqAnimateFactory::sharedAnimateFactory()->getAnimateByDirectionEx(VqResourcePaths::kGirlSheet, m_pose))
        m_girlSprite->runAction(body);
    m_girlSprite->setFlipX(facesRight());
    aimForPose();

    m_haloSprite->setVisible(true);
    m_haloSprite->setScale(kHaloScale);
    // Both halves last 4 s, the turn and the two fades of 2 s each, so they restart together. The
    // fade ends at the full 255, and each round turns the halo a further 60 degrees.
    m_haloSprite->runAction(engine::RepeatForever::create(
        engine::Spawn::create(engine::RotateBy::create(4.0f, 60),
                              engine::Sequence::create(engine::FadeTo::create(2.0f, 100), engine::FadeTo::create(2.0f, 255)))));

    m_isShooting = true;
    schedule(&VqGirl::updateBullet);
    schedule(&VqGirl::updateGirlDir, kPoseSeconds);
    runAction(engine::Sequence::create(engine::DelayTime::create(kShootingSeconds), engine::CallFunc::create(this, &VqGirl::destroy)));
}

void VqGirl::updateGirlDir(float)
{
    // The old pose's animation has to stop first, or two would drive the same sprite.
    m_girlSprite->stopAllActions();
    // The same pose may come up again. Only the pose changes here, not the side she faces.
    m_pose = int(engine::Random::shared().next() % unsigned(kPoseCount));
    if (engine::ActionInterval* body =
            VqAnimateFactory::sharedAnimateFactory()->getAnimateByDirectionEx(VqResourcePaths::kGirlSheet, m_pose))
        m_girlSprite->runAction(body);
    // Takes effect at once: the remaining bullets of a burst under way follow the new aim.
    aimForPose();
}

void VqGirl::aimForPose()
{
    // An index outside the table falls back to pose 0, as in muzzleOffset().
    const Pose& pose = kPoses[m_pose >= 0 && m_pose < kPoseCount ? m_pose : 0];
    m_sin = pose.sin;
    // Pose 0 gives a cosine of 0.7 facing right and -0.7 facing left; the sine is the same for
    // both.
    m_cos = facesRight() ? pose.cos : -pose.cos;
}

engine::Vec2 VqGirl::muzzleOffset() const
{
    return kPoses[m_pose >= 0 && m_pose < kPoseCount ? m_pose : 0].muzzle;
}

void VqGirl::updateBullet(float dt)
{
    if (!mayFire()) return;
    if (m_burstTimer <= kTimerEpsilon) m_burstTimer = kBurstSeconds;
    // Exact comparison works because the timer was just assigned this constant; once a frame's
    // time is taken off, it no longer matches. At 60 frames a second, ten frames use up the 0.16 s
    // and the eleventh starts a new burst.
    if (m_burstTimer == kBurstSeconds) {
        VqSoundManager::shareSoundManager()->playEffById(VqSound::kAllyBurst);
        schedule(&VqGirl::updateNextBullet, kBulletSeconds);
    }
    m_burstTimer -= dt;
}

bool VqGirl::mayFire()
{
    if (!m_gameScene || m_gameScene->allows(VqFightAct::AllyFires)) return true;
    // The fight is decided: the burst under way stops with it.
    unschedule(&VqGirl::updateNextBullet);
    // Cleared so that a later burst starts with its full four bullets, not with the rest of this
    // one.
    m_burstLeft = 0;
    m_fireSprite->setVisible(false);
    return false;
}

void VqGirl::updateNextBullet(float)
{
    if (!mayFire()) return;
    if (m_burstLeft == 0) m_burstLeft = kBurstBullets;
    addBullet(muzzleOffset());
    // Counts 4 down to 0, then stops its own timer; updateBullet() schedules it again for the next
    // burst.
    if (--m_burstLeft == 0) {
        unschedule(&VqGirl::updateNextBullet);
        m_fireSprite->setVisible(false);
    }
}

void VqGirl::addBullet(engine::Vec2 muzzleOffset)
{
    if (!m_gameScene || !m_gameScene->getGameNode()) return;
    VqBullet* bullet = VqBullet::createBullet(m_gameScene, kGirlBullet);
    if (!bullet) return;
    bullet->setOwner(VqBullet::kOwnerPlayer);
    m_fireSprite->setVisible(true);
    // The heading must be set before updatePtDir(), which derives the rotation from it; the flash
    // reuses that rotation.
    bullet->setSinCos(m_sin, m_cos);
    const float rotation = bullet->updatePtDir();
    // The picture faces left as drawn: facing right mirrors the muzzle.
    const float ox = facesRight() ? -muzzleOffset.x : muzzleOffset.x;
    const engine::Vec2 at = getPosition();
    // In the level pose facing right, the muzzle (-44, -21) mirrors to 44, so the bullet starts 44
    // + 32 = 76 to her right and 21 below her position.
    bullet->setPosition(at.x + ox + m_cos * kMuzzleReach, at.y + muzzleOffset.y + m_sin * kMuzzleReach);
    // The flash is her child, so its place is relative to her: 44 + 8 = 52 in the same example.
    m_fireSprite->setPosition(m_cos * kFlashReach + ox, m_sin * kFlashReach + muzzleOffset.y);
    m_fireSprite->setRotation(rotation);
    m_gameScene->getBulletArray().add(bullet);
    m_gameScene->getGameNode()->addChild(bullet, VqBattleZ::kBullet);
}

void VqGirl::destroy()
{
    // A repeated call during the farewell does nothing, so the sound and the removal timer start
    // once.
    if (!m_canLeave) return;
    m_canLeave = false;
    VqSoundManager* sound = VqSoundManager::shareSoundManager();
    sound->mPriorityMode = true;
    sound->playEffById(VqSound::kGirlFalls);
    scheduleOnce(&VqGirl::updateResumeEffEx, kFarewellSeconds);
}

void VqGirl::updateResumeEff(float)
{
    m_canGreet = true;
    VqSoundManager::shareSoundManager()->mPriorityMode = false;
    // The timer would otherwise repeat every 1.8 s and switch off a priority mode that the
    // farewell needs.
    unschedule(&VqGirl::updateResumeEff);
}

void VqGirl::updateResumeEffEx(float)
{
    m_canLeave = true;
    VqSoundManager::shareSoundManager()->mPriorityMode = false;
    if (m_gone) return;
    m_gone = true;
    // Kept to the end of the tick: this is her own timer, and the list and the layer let go of her.
    retain();
    autorelease();
    // Position and layer are read before she is removed, since the smoke goes into that layer at
    // the place she stood.
    const engine::Vec2 at = getPosition();
    engine::Node* gameNode = m_gameScene ? m_gameScene->getGameNode() : nullptr;
    if (m_gameScene) m_gameScene->getGirlArray().remove(this);
    removeFromParentAndCleanup(true);
    if (gameNode)
        if (VqEffect* smoke = VqEffect::createEffect(m_gameScene, at, VqEffectId::kGirlLeaves))
            gameNode->addChild(smoke, VqBattleZ::kSkill, VqBattleZ::kSkill);
}
