/*
 * Steps a steady fight tick by tick and measures the player's side of it: trigger timing and
 * volleys, chance rolls, hit points, the signs of being hurt and the skill cooldowns. Each test
 * begins with startPlainFight(), which also clears the profile's fire rate, so a test that wants a
 * fire rate or weapon of its own sets it afterwards. The profile and the scene are shared by the
 * fixture's helpers and the player, and a change to the profile takes effect in the running fight.
 * Times turn into counts at 60 ticks a second, so 0.5 s is 30 ticks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/VqGameScene.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqSkill.h"
#include "battle/actors/VqWeapon.h"
#include "battle/fx/VqSprayBlood.h"
#include "engine/scene/Sprite.h"
#include "profile/VqPlayerInfo.h"
#include "support/BattleFixture.h"

namespace {

constexpr unsigned kTwoRoadGate = 19203;

class BattlePlayerTest : public BattleFixture {
protected:
    BattlePlayerTest() : BattleFixture(withBattleTables()) {}

    // This has to return void: a fatal gtest assertion leaves the function it stands in with a
    // plain return. It ends this helper alone, and the calling test runs on.
    void startPlainFight()
    {
        ASSERT_NE(startSteadyFight(kTwoRoadGate), nullptr);
        // Cleared after the start, so that the weapon's own interval holds until a test sets a
        // rate.
        profile()->getLocalInfo()->mFireRate = 0;
    }

    // The ticks, counted from now, after which a trigger pull waits for the next tick.
    std::vector<int> ticksOfShots(int ticks)
    {
        std::vector<int> shots;
        for (int t = 1; t <= ticks; ++t) {
            tick();
            // A pull shows as updateBullet still being scheduled when its tick ends. Counting from
            // 1 makes a shot on the very first tick read as 1, not 0.
            if (scene()->isScheduled(&VqGameScene::updateBullet)) shots.push_back(t);
        }
        return shots;
    }

    int bloodStains() const
    {
        int count = 0;
        for (engine::Node* child : scene()->getUINode()->getChildren())
            if (dynamic_cast<VqSprayBlood*>(child)) ++count;
        return count;
    }

    // Puts a monster's bullet straight into the fight, without a monster to shoot it. It goes both
    // into the scene's bullet array and under the game node. The tests wrap the returned pointer
    // in an engine::Ptr, so that they can still ask about the bullet after it has left the array.
    VqBullet* monsterBullet(engine::Vec2 position, int attack)
    {
        VqBullet* bullet = VqBullet::createBullet(scene(), 10117);
        bullet->setOwner(VqBullet::kOwnerMonster);
        bullet->setAttackValue(attack);
        bullet->setSinCos(-1, 0);
        bullet->updatePtDir();
        bullet->setPosition(position);
        scene()->getBulletArray().add(bullet);
        scene()->getGameNode()->addChild(bullet, 1028);
        return bullet;
    }
};

TEST_F(BattlePlayerTest, DodgeAndAntiInjuryFollowTheProfileChances)
{
    startPlainFight();
    PLAYER_LOCAL_INFO* info = profile()->getLocalInfo();
    struct Case {
        float chance;
        // Chances 0 and 1 must be exact. At 0.5 the mean is 100 successes with a standard
        // deviation of about 7, so 60 to 140 leaves more than five deviations on either side and a
        // random failure is very unlikely.
        int successesOf200Low, successesOf200High;
    } cases[] = {{0.0f, 0, 0}, {1.0f, 200, 200}, {0.5f, 60, 140}};
    for (const Case& c : cases) {
        info->mDodgeRate = info->mAntiInjuryRate = c.chance;
        int dodges = 0, absorbs = 0;
        for (int roll = 0; roll < 200; ++roll) {
            dodges += player()->isDodge();
            absorbs += player()->isAntiInjury();
        }
        EXPECT_GE(dodges, c.successesOf200Low) << c.chance;
        EXPECT_LE(dodges, c.successesOf200High) << c.chance;
        EXPECT_GE(absorbs, c.successesOf200Low) << c.chance;
        EXPECT_LE(absorbs, c.successesOf200High) << c.chance;
    }
}

TEST_F(BattlePlayerTest, HoldingFirePullsTheTriggerAtOnceThenEveryInterval)
{
    struct Case {
        unsigned weaponId;   // 10003 fires every 0.5 s, 10002 every 0.25 s
        float fireRate;
        float interval;
        std::vector<int> shots;
    } cases[] = {
        {10003, 0.0f, 0.5f, {1, 31, 61, 91}},
        {10003, 0.2f, 0.4f, {1, 25, 49, 73, 97}},
        {10002, 0.0f, 0.25f, {1, 16, 31, 46, 61, 76, 91}},
    };
    for (const Case& c : cases) {
        startPlainFight();   // a new fight: a new player whose trigger timer starts afresh
        ASSERT_TRUE(player()->getWeapon()->changeWeaponById(c.weaponId));
        // Set after startPlainFight(), which would put it back to 0.
        profile()->getLocalInfo()->mFireRate = c.fireRate;
        player()->setFiring(true);
        EXPECT_EQ(ticksOfShots(100), c.shots) << c.weaponId << " with " << c.fireRate;
        EXPECT_FLOAT_EQ(player()->getWeapon()->getFireInterval(), c.interval);
    }
}

TEST_F(BattlePlayerTest, EveryFireRateLevelFiresItsShareMore)
{
    // Intervals that are no whole number of ticks: the part of a tick each shot runs over is kept
    // for the next, so twenty seconds hold as many shots as the interval divides into them.
    constexpr int kSeconds = 20;
    for (float fireRate : {0.0f, 0.01f, 0.03f, 0.05f, 0.09f}) {
        startPlainFight();
        ASSERT_TRUE(player()->getWeapon()->changeWeaponById(10002));
        profile()->getLocalInfo()->mFireRate = fireRate;
        player()->setFiring(true);
        const double interval = 0.25 * (1 - fireRate);
        // The 1 is the shot on the first tick. At rate 0.09 the interval is 0.2275 s, or 13.65
        // ticks, which gives 1 + 87 = 88 shots. A timer that rounded each interval up to 14 ticks
        // would reach 86 and miss the tolerance of one.
        const int expected = 1 + int(kSeconds / interval);
        EXPECT_NEAR(double(ticksOfShots(kSeconds * 60).size()), expected, 1) << "fire rate " << fireRate;
    }
}

TEST_F(BattlePlayerTest, EveryPullFiresAllItsVolleysWhateverTheInterval)
{
    // A pull's volleys come one interval ÷ volleys apart, the last one interval after the pull,
    // when the next pull comes: at intervals that are no whole number of ticks the next pull
    // must not drop it.
    constexpr int kSeconds = 10;
    struct Case {
        unsigned weaponId;
        float fireRate;
    } cases[] = {{10002, 0.0f}, {10002, 0.05f}, {10002, 0.09f}, {10004, 0.0f}, {10004, 0.07f}};
    for (const Case& c : cases) {
        startPlainFight();
        ASSERT_TRUE(player()->getWeapon()->changeWeaponById(c.weaponId));
        // Read after the weapon change, so that the volley and bullet counts belong to the weapon
        // under test.
        const WEAPON_LOCAL_INFO& weapon = *player()->getWeapon()->getLocalInfo()->getLocalInfo();
        profile()->getLocalInfo()->mFireRate = c.fireRate;
        const int before = scene()->getStats().shots;
        player()->setFiring(true);
        const int pulls = int(ticksOfShots(kSeconds * 60).size());
        // The trigger is let go before the extra second, so that the last volleys can leave
        // without a new pull that the count above would miss.
        player()->setFiring(false);
        tick(60);   // the last pull's volleys
        const int bullets = scene()->getStats().shots - before;
        // The slack is one pull's bullets, however many pulls there were, so a loss repeated at
        // pull after pull adds up against it.
        EXPECT_NEAR(bullets, pulls * int(weapon.mBurstNum * weapon.mBulletNum), int(weapon.mBurstNum * weapon.mBulletNum))
            << c.weaponId << " with " << c.fireRate << ": " << pulls << " pulls";
    }
}

// Time counts towards the next shot while the trigger is held. The first shot is on held tick 1
// and the next is due on held tick 31. Ten ticks are held before the release, so it comes on tick
// 21 after holding again, and the 20 released ticks change nothing.
TEST_F(BattlePlayerTest, ReleasingAndHoldingAgainWaitsForTheRestOfTheInterval)
{
    startPlainFight();
    ASSERT_TRUE(player()->getWeapon()->changeWeaponById(10003));
    player()->setFiring(true);
    EXPECT_EQ(ticksOfShots(10), std::vector<int>{1});
    player()->setFiring(false);
    engine::Sprite* flash = player()->getWeapon()->getFireSprite();
    ASSERT_NE(flash, nullptr);
    // Shown by hand, so that finding it hidden afterwards proves that the released trigger hides
    // it.
    flash->setVisible(true);
    EXPECT_TRUE(ticksOfShots(20).empty()) << "no shot while released";
    EXPECT_FALSE(flash->isVisible()) << "no muzzle flash while released";
    player()->setFiring(true);
    EXPECT_EQ(ticksOfShots(40), (std::vector<int>{21})) << "the 20 held ticks that were left";
}

TEST_F(BattlePlayerTest, HitPointsStopAtZero)
{
    startPlainFight();
    // Taking 5 from 3 would give -2. The second blow then strikes a player who already stands at
    // zero.
    player()->setCurrentHP(3);
    player()->hurt(5);
    EXPECT_EQ(player()->getCurrentHP(), 0);
    player()->hurt(1000);
    EXPECT_EQ(player()->getCurrentHP(), 0);
}

TEST_F(BattlePlayerTest, MonsterBulletsAndThrownSkillsHurtThePlayerOnce)
{
    startPlainFight();
    player()->setCurrentHP(30);
    // These references keep the bullets alive once the fight drops them, which the contains()
    // checks below rely on.
    const engine::Ptr<VqBullet> first(monsterBullet({400, 40}, 7)), second(monsterBullet({420, 40}, 7));
    const engine::Ptr<VqSkill> thrown(VqSkill::createSkill(scene(), 13010));   // reaches 40 points, takes 5
    thrown->setPosition(player()->getPosition());
    scene()->getSkillArray().add(thrown);
    scene()->getGameNode()->addChild(thrown, 1026);

    tick();
    EXPECT_EQ(player()->getCurrentHP(), 30 - 7 - 7 - 5) << "both bullets of one frame and the skill count";
    EXPECT_FALSE(scene()->getBulletArray().contains(first));
    EXPECT_FALSE(scene()->getBulletArray().contains(second));
    EXPECT_FALSE(scene()->getSkillArray().contains(thrown));
    // Ten more ticks would show a bullet or skill that stayed behind and struck again: 30 - 19
    // must still be 11.
    tick(10);
    EXPECT_EQ(player()->getCurrentHP(), 11) << "each hurts once";

    // 50 against the 11 points left: a bullet's damage stops at zero just as hurt() does.
    const engine::Ptr<VqBullet> last(monsterBullet({400, 40}, 50));
    tick();
    EXPECT_EQ(player()->getCurrentHP(), 0);
}

// The cry, the warning and the stains belong to a hurt period, not to a single blow. The steps
// below place blows at the start of a period, inside it and after its end.
TEST_F(BattlePlayerTest, AHurtPeriodCriesWarnsAndStainsTheScreenOnce)
{
    startPlainFight();
    player()->hurt(1);
    tick();
    EXPECT_EQ(timesPlayed("80027.wav"), 1);
    EXPECT_EQ(timesPlayed("80047.wav"), 1) << "the warning at the first hurt";
    EXPECT_EQ(bloodStains(), 0);
    tickSeconds(0.45f);
    EXPECT_EQ(bloodStains(), 3) << "one random stain and two edges, 0.4 s into the period";

    player()->hurt(1);   // within the period: it does not start a new one
    // The second blow lands about 0.47 s in. A period begun by it would have cried and added its
    // own stains by the end of this second.
    tickSeconds(1.0f);
    EXPECT_EQ(timesPlayed("80027.wav"), 1);
    EXPECT_EQ(bloodStains(), 3);

    tickSeconds(1.0f);   // the period is over
    player()->hurt(1);
    tickSeconds(0.5f);
    EXPECT_EQ(timesPlayed("80027.wav"), 2) << "a new period cries again";
    EXPECT_EQ(timesPlayed("80047.wav"), 1) << "the warning waits for ten seconds of hurt time";
}

TEST_F(BattlePlayerTest, CooldownsStartFullAndTickOncePerSecond)
{
    startPlainFight();
    // Without bombs the third button takes its skill's full 30 s. With bombs in stock it would
    // take 2 s, as checked further down.
    profile()->getLocalInfo()->mNBombNum = 0;
    player()->resetSkillCD(2);
    // Skills 13001, 13002 and 13003 cool down for 15, 20 and 30 s.
    EXPECT_EQ(player()->getSkillCD(0), 15);
    EXPECT_EQ(player()->getSkillCD(1), 20);
    EXPECT_EQ(player()->getSkillCD(2), 30);
    EXPECT_FALSE(player()->analysisSkillCondition(0));

    // The extra 0.05 s carries the clock past the one-second beat without coming near the next
    // one.
    tickSeconds(1.05f);
    EXPECT_EQ(player()->getSkillCD(0), 14);
    EXPECT_EQ(player()->getSkillCD(1), 19);
    EXPECT_EQ(player()->getSkillCD(2), 29);

    // 15.05 s have now passed, so fifteen beats: the first button is down to 0, while the second
    // still has 5 of its 20 s left.
    tickSeconds(14.0f);
    EXPECT_EQ(player()->getSkillCD(0), 0);
    EXPECT_TRUE(player()->analysisSkillCondition(0));
    EXPECT_FALSE(player()->analysisSkillCondition(1));
    tickSeconds(3.0f);
    EXPECT_EQ(player()->getSkillCD(0), 0) << "never below zero";

    profile()->getLocalInfo()->mNBombNum = 2;
    player()->resetSkillCD(2);
    EXPECT_EQ(player()->getSkillCD(2), 2) << "with bombs in stock the bomb button is back in 2 s";
    player()->setCDZero();
    for (int button = 0; button < 3; ++button) EXPECT_TRUE(player()->analysisSkillCondition(button)) << button;
    // The buttons are 0 to 2. An index past them is refused even when all cooldowns are zero.
    EXPECT_FALSE(player()->analysisSkillCondition(3));
}

}   // namespace
