/*
 * Follows single skills placed straight into a running fight: how far they reach, how long they
 * live, when they begin to hurt and what they leave behind. Each skill goes into both the scene's
 * skill list and the battlefield node, and the fight's own ticks then move it, arm it and take it
 * away. Most checks look shortly before and shortly after an expected moment. The last test covers
 * the cooldown comparison by itself.
 */
#include <gtest/gtest.h>

#include "battle/VqGameScene.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqSkill.h"
#include "battle/fx/VqEffect.h"
#include "data/VqDBManager.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Sprite.h"
#include "support/BattleFixture.h"

namespace {

using engine::Vec2;

constexpr unsigned kTwoRoadGate = 19203;
constexpr int kBlast = 13016;       // effect 20014, reach 50
constexpr int kBomb = 13003;        // effect 20011, reach 160
constexpr int kAcidThrow = 13010;   // a monster's, thrown at the player

class BattleSkillTest : public BattleFixture {
protected:
    BattleSkillTest() : BattleFixture(withBattleTables()) {}

    void SetUp() override { ASSERT_NE(startFight(kTwoRoadGate), nullptr); }

    // Places a skill as its creators do: in the skill list and the battlefield.
    VqSkill* place(int skillId, Vec2 at)
    {
        VqSkill* skill = VqSkill::createSkill(scene(), skillId);
        skill->setPosition(at);
        scene()->getSkillArray().add(skill);
        scene()->getGameNode()->addChild(skill, 1026);
        return skill;
    }

    // A skill counts as alive only while the list, the battlefield and the skill itself agree, so
    // one that was taken from just one of them is already reported as dead.
    bool lives(VqSkill* skill) const
    {
        return scene()->getSkillArray().contains(skill) && skill->getParent() == scene()->getGameNode() && !skill->isGone();
    }

    // Goes from the skill to its effect's id and from there to the effect's time, so the tests
    // follow the tables instead of repeating their seconds.
    static float effectSeconds(int skillId)
    {
        VqDBManager* db = VqDBManager::sharedDBManager();
        return db->getLocalEffInfoById(db->getLocalSkillInfoById(skillId)->getLocalInfo()->mEffId)->getLocalInfo()->mTime;
    }
};

TEST_F(BattleSkillTest, TheReachTruncatesTheDistanceBeforeComparingIt)
{
    const Vec2 at{400, 300};
    // The counted pointer keeps the skill's object valid once the fight has removed it; the tests
    // below still ask it questions after its end.
    engine::Ptr<VqSkill> blast = place(kBlast, at);
    const int range = blast->getLocalInfo()->getLocalInfo()->mRange;
    ASSERT_EQ(range, 50);
    struct Case {
        Vec2 point;
        bool inside;
    };
    // The limit itself is inside: 50.99 is cut to 50 and hits, while 51 misses, so the real reach
    // ends just short of 51.
    const Case cases[] = {
        {{at.x + 50, at.y}, true},       {{at.x + 50.99f, at.y}, true},
        {{at.x + 51, at.y}, false},      {{at.x - 30, at.y - 40}, true},   // 50 on the diagonal
        {{at.x - 31, at.y - 40}, true},                                    // 50.6 counts as 50
        {{at.x - 31, at.y - 41}, false},                                   // 51.4
        {{at.x, at.y - 51}, false},      {at, true},
    };
    for (const Case& c : cases) EXPECT_EQ(blast->collide(c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST_F(BattleSkillTest, AStrikeLivesExactlyAsLongAsItsEffect)
{
    engine::Ptr<VqSkill> blast = place(kBlast, {400, 300});
    EXPECT_TRUE(blast->isArmed()) << "strikes hurt from their first frame";
    ASSERT_NE(blast->getSkillSprite(), nullptr);
    EXPECT_EQ(blast->getSkillSprite()->getAnchorPoint().y, 0.3f);
    const float seconds = effectSeconds(kBlast);
    tickSeconds(seconds - 0.05f);
    EXPECT_TRUE(lives(blast)) << "its effect still plays";
    tickSeconds(0.1f);
    EXPECT_FALSE(lives(blast));
    EXPECT_TRUE(blast->isGone());
}

TEST_F(BattleSkillTest, ABombLandsBeforeItIsArmedThenShakesTheBattlefieldHome)
{
    const Vec2 target{400, 300};
    engine::Ptr<VqSkill> bomb = place(kBomb, {target.x, 480});
    // Arming and flight run on separate clocks: the fall takes 4/7 s, about 0.57, and the bomb is
    // armed only at 1 s.
    bomb->setArmTime(1.0f);
    bomb->moveToTarget(target, 4.0f / 7);
    tickSeconds(0.5f);
    EXPECT_FALSE(bomb->isArmed());
    EXPECT_GT(bomb->getPositionY(), target.y) << "still falling";
    tickSeconds(0.1f);
    EXPECT_NEAR(bomb->getPositionY(), target.y, 1e-3) << "landed after 4/7 s";
    EXPECT_FALSE(scene()->getGameNode()->getPosition() == Vec2(0, 0)) << "the landing shakes the battlefield";
    // 0.95 s in all: on the ground for some time, yet still harmless.
    tickSeconds(0.35f);
    EXPECT_FALSE(bomb->isArmed()) << "landed, but not armed before 1 s";
    // 1.1 s in all, past the arming and also past the shake, which starts at about 0.57 s and ends
    // near 1.05 s.
    tickSeconds(0.15f);
    EXPECT_TRUE(bomb->isArmed());
    EXPECT_TRUE(lives(bomb)) << "its effect of " << effectSeconds(kBomb) << " s still plays";
    EXPECT_TRUE(scene()->getGameNode()->getPosition() == Vec2(0, 0)) << "the shake of 0.48 s ends at the origin";
    // Takes off the 1.1 s already played and adds 0.05 s to step over the end.
    tickSeconds(effectSeconds(kBomb) - 1.1f + 0.05f);
    EXPECT_FALSE(lives(bomb)) << "gone with the end of its effect";
}

TEST_F(BattleSkillTest, AThrownSkillIsSeenFlyingAndBurstsWhereItHitsThePlayer)
{
    // Taken before the throw, so the loss of 5 is measured against whatever the player started
    // with.
    const int hitPoints = player()->getCurrentHP();
    engine::Ptr<VqSkill> acid = place(kAcidThrow, {300, 300});
    acid->moveToTarget(VqPlayer::kAimOrigin, 1.0f);
    // Halfway through a flight of one second; the 0.6 s further down take it past its arrival.
    tickSeconds(0.5f);
    ASSERT_TRUE(lives(acid)) << "no effect of its own ends it";
    engine::Sprite* picture = acid->getSkillSprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_GT(picture->getContentSize().width, 0) << "the player sees what comes";
    // Rotation runs clockwise from straight up, so more than 90 degrees points downwards.
    EXPECT_GT(picture->getRotation(), 90) << "pointing down towards the post";
    tickSeconds(0.6f);
    EXPECT_FALSE(lives(acid)) << "the player took it on contact";
    EXPECT_EQ(player()->getCurrentHP(), hitPoints - 5);
    bool burst = false;
    // Looks for any effect on the battlefield, since the burst is a node of its own and outlives
    // the skill that caused it.
    for (engine::Node* child : scene()->getGameNode()->getChildren()) burst = burst || dynamic_cast<VqEffect*>(child);
    EXPECT_TRUE(burst) << "its effect bursts where it landed";
}

TEST_F(BattleSkillTest, ACooldownIsOverOnceTheElapsedTimeReachesItsWholeSeconds)
{
    struct Case {
        float elapsed;
        unsigned threshold;
        bool ready;
    };
    // Reaching the threshold exactly is enough, and a threshold of zero is ready at once.
    const Case cases[] = {{4.99f, 5, false}, {5.0f, 5, true}, {7.5f, 5, true}, {0, 0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(VqSkill::analysisSkillCondition(c.elapsed, c.threshold), c.ready) << c.elapsed << " of " << c.threshold;
}

}   // namespace
