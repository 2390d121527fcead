// What a real fight counts for the exit line and the balance report: its clock, the lowest hit
// points, the monsters placed and the gold their kills paid, the soldier's shots and hits, and the
// skills and rage used.
#include <algorithm>
#include <iterator>
#include <list>
#include <set>

#include <gtest/gtest.h>

#include "battle/VqGameScene.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqMonster.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqWeapon.h"
#include "battle/rules/VqRageRules.h"
#include "data/VqDBManager.h"
#include "engine/scene/Director.h"
#include "profile/VqPlayerInfo.h"
#include "support/BattleFixture.h"

namespace {

using engine::Vec2;

// The step at which the first gate's guides are over, so none can pause the fight under a test.
constexpr int kPastTheTutorial = 5;
// Indices into the view's skill buttons.
constexpr int kStrike = 0, kLine = 1, kBomb = 2;
constexpr unsigned kBeamWeapon = 10014;

class BattleFightStatsTest : public BattleFixture {
protected:
    // The fixture needs the battle tables loaded before a test can start a gate.
    BattleFightStatsTest() : BattleFixture(withBattleTables()) {}

    // Gate 19203 with its waves stopped and its monsters taken off: only what a test places stands.
    void startEmptyField()
    {
        // Set before the fight starts, so that it opens with the tutorial already behind it.
        profile()->getLocalInfo()->mStep = kPastTheTutorial;
        ASSERT_NE(startSteadyFight(19203), nullptr);
        // Without this, later waves would put monsters in the line of fire and spoil the counts.
        scene()->unschedule(&VqGameScene::updateWave);
        for (const engine::Ptr<VqMonster>& monster : scene()->getMonsterArray().snapshot()) {
            scene()->getMonsterArray().remove(monster);
            monster->removeFromParent();
        }
        standing({760, 460});   // keeps the fight from being won, out of every line of fire
    }

    // A monster that stands where it is put and never strikes.
    VqMonster* standing(Vec2 at)
    {
        // A million hit points outlast every volley here, and an attack range of 0 keeps it from
        // striking, so the post loses nothing unless a test hurts it.
        MONSTER_LOCAL_INFO r{};
        r.mId = 12001, r.mResId = 12001, r.mHeight = 72, r.mHitSize = 44, r.mHp = 1000000, r.mAttackRange = 0;
        r.mDieEffId = 20001, r.mSkillId = -1, r.mGold = 8;
        return placeMonster(r, at);
    }

    // Holds fire on `at` for `seconds`, then lets go and lets the bullets in flight land (the gun
    // fires on for one interval after the release); the bullets fired.
    int fireAt(Vec2 at, float seconds)
    {
        // Bullets are told apart by address, so each must stay alive for the whole count; see the
        // next line.
        std::set<VqBullet*> seen;
        std::vector<engine::Ptr<VqBullet>> kept;   // no new bullet takes a seen one's address
        touchDown(at.x, at.y);
        // For 2 s of fire this runs 240 frames: the finger lifts at frame 120 and the other 120
        // let the last bullets land.
        for (int frame = 0; frame < int((seconds + 2) * 60); ++frame) {
            if (frame == int(seconds * 60)) touchUp(at.x, at.y);
            tick();
            for (const engine::Ptr<VqBullet>& bullet : scene()->getBulletArray().items())
                if (seen.insert(bullet.get()).second) kept.push_back(bullet);
        }
        return int(seen.size());
    }

    Vec2 button(int k) const { return view().skills[k].position; }

    // Returned by value, so a result kept in a variable does not change as the fight goes on.
    VqFightStats stats() const { return view().stats; }
};

// Compares the scene's own counts with bullets the test counted for itself, first with a target
// and then without one. The stats run on through both volleys, so the second check expects the sum
// of the shots but the hits of the first alone.
TEST_F(BattleFightStatsTest, EveryBulletFiredIsAShotAndOnlyThoseThatStruckAMonsterAreHits)
{
    startEmptyField();
    standing({400, 300});
    const int atTheMonster = fireAt({400, 300}, 2);
    ASSERT_GT(atTheMonster, 4);
    EXPECT_EQ(stats().shots, atTheMonster);
    EXPECT_EQ(stats().hits, atTheMonster) << "a monster straight ahead takes every bullet";
    // The fire interval in whole frames, rounded down; the 2 added below covers that rounding and
    // the frame of the release.
    const int interval = int(player()->getWeapon()->getFireInterval() * 60);
    EXPECT_GE(stats().firingFrames, 2 * 60) << "the gun fires while the finger is down";
    EXPECT_LE(stats().firingFrames, 2 * 60 + interval + 2) << "and one interval after it lifts, no more";

    const int atTheSky = fireAt({100, 460}, 1);
    ASSERT_GT(atTheSky, 2);
    EXPECT_EQ(stats().shots, atTheMonster + atTheSky);
    EXPECT_EQ(stats().hits, atTheMonster) << "bullets into the empty sky hit nothing";
}

TEST_F(BattleFightStatsTest, ABeamThroughSeveralMonstersForManyFramesIsOneHit)
{
    startEmptyField();
    player()->getWeapon()->changeWeaponById(kBeamWeapon);
    // Three monsters in a column, 80 apart, around the point aimed at. Counting each one, or each
    // frame of contact, would put the hits above the shots.
    for (float y : {200.0f, 280.0f, 360.0f}) standing({400, y});
    const int shots = fireAt({400, 300}, 1);
    ASSERT_GT(shots, 0);
    EXPECT_EQ(stats().shots, shots);
    EXPECT_EQ(stats().hits, shots);
}

TEST_F(BattleFightStatsTest, EachSkillAndRageIsCountedOncePerUseAndAPressThatCastsNothingIsNot)
{
    startEmptyField();
    // Two bombs in stock, so that the second press fails because of the cooldown and not for want
    // of a bomb.
    profile()->getLocalInfo()->mNBombNum = 2;
    // Ends the cooldowns, so that the first press of each button casts at once.
    player()->setCDZero();
    struct Cast {
        int button;
        // A pointer to member lets one loop check a different counter for each button.
        int VqFightStats::*count;
    };
    for (const Cast& cast : {Cast{kStrike, &VqFightStats::strikes}, Cast{kBomb, &VqFightStats::bombs}}) {
        SCOPED_TRACE(cast.button);
        const Vec2 from = button(cast.button);
        for (int press = 0; press < 2; ++press) {   // the second press finds it cooling
            touchDown(from.x, from.y);
            touchMove(400, 300);
            touchUp(400, 300);
            tick();
        }
        EXPECT_EQ(stats().*cast.count, 1);
    }
    // A cast is a drag from the button onto the field. The line gets a second to play out, and
    // must leave the other two counters alone.
    touchDown(button(kLine).x, button(kLine).y);
    touchMove(400, 300);
    touchUp(400, 300);
    tickSeconds(1);
    EXPECT_EQ(stats().lines, 1);
    EXPECT_EQ(stats().strikes, 1);
    EXPECT_EQ(stats().bombs, 1);

    scene()->onBaoEvent(nullptr);
    EXPECT_EQ(stats().rageUses, 0) << "an empty bar starts nothing";
    // Adds kills until kill * kVqRagePerKill reaches kVqRageFull, the fewest that fill the bar.
    for (int kill = 0; kill * kVqRagePerKill < kVqRageFull; ++kill) scene()->addRageForKill(false);
    scene()->onBaoEvent(nullptr);
    // The second call comes while the first rage has already taken the bar, so it must not count.
    scene()->onBaoEvent(nullptr);
    EXPECT_EQ(stats().rageUses, 1);
}

TEST_F(BattleFightStatsTest, EveryShotTheUpgradeMakesCriticalIsCounted)
{
    startEmptyField();
    standing({400, 300});
    // 0 rules critical hits out and 1 makes them certain, so neither volley depends on chance.
    profile()->getLocalInfo()->mUpValue6 = 0;
    fireAt({400, 300}, 1);
    EXPECT_EQ(stats().criticalShots, 0);
    profile()->getLocalInfo()->mUpValue6 = 1;
    const int critical = fireAt({400, 300}, 1);
    ASSERT_GT(critical, 2);
    // The first volley added nothing, so the total is the second volley's shots alone.
    EXPECT_EQ(stats().criticalShots, critical) << "a certain critical hit makes every shot critical";
}

// Damage is counted as hit points really lost, so each counter is compared with what the monsters'
// own points show. The weak monster tells this apart from adding up every frame's damage.
TEST_F(BattleFightStatsTest, TheStrikeTheBombAndTheLineCountTheHitPointsTheyTookAndNoMore)
{
    startEmptyField();
    profile()->getLocalInfo()->mNBombNum = 1;
    player()->setCDZero();
    MONSTER_LOCAL_INFO weak{};
    weak.mId = 12001, weak.mResId = 12001, weak.mHeight = 72, weak.mHitSize = 44, weak.mHp = 50, weak.mAttackRange = 0;
    weak.mDieEffId = 20001, weak.mSkillId = -1, weak.mGold = 8;
    placeMonster(weak, {400, 300});
    // Only 20 from the weak one, so the same strike burns both.
    VqMonster* tough = standing({420, 300});
    auto cast = [&](int k) {
        touchDown(button(k).x, button(k).y);
        touchMove(400, 300);
        touchUp(400, 300);
        tickSeconds(5);   // the strike's burn and the bomb's blast are over
    };
    cast(kStrike);
    const int toughLoss = 1000000 - tough->getHp();
    // Had the tough one lost 50 or less, the weak one's limit of 50 would never come into play and
    // the next check would prove nothing.
    ASSERT_GT(toughLoss, 50);
    EXPECT_EQ(stats().strikeDamage, 50 + toughLoss) << "the weak monster's 50, not every frame of the burn on it";
    EXPECT_EQ(stats().bombDamage, 0);

    // The strike has killed the weak monster, so from here on only the tough one's loss counts.
    const int beforeBomb = tough->getHp();
    cast(kBomb);
    EXPECT_GT(stats().bombDamage, 0);
    EXPECT_EQ(stats().bombDamage, beforeBomb - tough->getHp());

    const int beforeLine = tough->getHp();
    touchDown(button(kLine).x, button(kLine).y);
    touchMove(420, 300);
    // The finger rests on the monster for a second while the line burns; the second after the
    // release lets the last burns end before the totals are compared.
    tickSeconds(1);
    touchUp(420, 300);
    tickSeconds(1);
    EXPECT_GT(stats().lineDamage, 0);
    EXPECT_EQ(stats().lineDamage, beforeLine - tough->getHp()) << "the burns the finger left on it";
    EXPECT_EQ(stats().strikeDamage, 50 + toughLoss);
}

TEST_F(BattleFightStatsTest, TheClockAndTheLowestHitPointsRunUntilTheFightIsDecided)
{
    startEmptyField();
    const int total = player()->getCurrentHP();
    EXPECT_EQ(stats().lowestHp, total);
    const int start = stats().frames;
    tick(120);
    EXPECT_EQ(stats().frames, start + 120);
    // Ticks still arrive while the director is paused, but the fight's clock must not take them.
    engine::Director::shared()->pause();
    tick(60);
    EXPECT_EQ(stats().frames, start + 120) << "a paused fight's clock stands";
    engine::Director::shared()->resume();

    // The two hits make 35 in all, and the points are then set back to full. The lowest must
    // remember total - 35, not follow the heal.
    player()->hurt(30);
    player()->hurt(5);
    player()->setCurrentHP(total);
    EXPECT_EQ(stats().lowestHp, total - 35) << "a heal does not lift the lowest";

    player()->hurt(total);
    tick();   // the last hit point decides the defeat; its screen comes a second later
    ASSERT_EQ(view().result, VqFightView::Result::Lose);
    // A copy taken at the decision, to compare with the stats two seconds later.
    const VqFightStats decided = stats();
    EXPECT_EQ(decided.lowestHp, 0);
    EXPECT_GE(decided.frames, start + 120);
    tickSeconds(2);
    EXPECT_EQ(stats().frames, decided.frames) << "the clock stops at the decision";
}

// Kills a whole wave and checks that the gold the profile gained splits exactly into the monsters'
// own gold and the bonus.
TEST_F(BattleFightStatsTest, TheWaveCountsItsMonstersAndTheirKillsCountTheirGoldWithTheUpgradesBonusApart)
{
    ASSERT_NE(startSteadyFight(19202), nullptr);
    tickSeconds(4);   // the wave's three slots have walked out on both roads
    const std::vector<engine::Ptr<VqMonster>> monsters = scene()->getMonsterArray().snapshot();
    // Three slots on each of two roads.
    ASSERT_EQ(monsters.size(), 6u);
    EXPECT_EQ(stats().spawned, 6);

    int recordGold = 0;
    const int before = profile()->getGoldNum();
    for (const engine::Ptr<VqMonster>& monster : monsters) {
        // Read before destroy(), while the monster is still in play.
        recordGold += monster->getLocalInfo()->getLocalInfo()->mGold;
        monster->destroy();
    }
    EXPECT_EQ(stats().killGold, recordGold);
    // The bonus is kept out of killGold, so only the two together match what the profile gained.
    EXPECT_EQ(profile()->getGoldNum() - before, stats().killGold + stats().bonusGold);
    EXPECT_EQ(stats().spawned, 6) << "a kill places no monster";
}

}   // namespace
