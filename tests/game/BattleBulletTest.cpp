/*
 * Drives single bullets through a running fight and checks how each one ends: at an obstacle, past
 * a screen edge, in a blast, or after a pellet's flash. SetUp() starts the fight, fire() files a
 * bullet with the scene, ticks move it, and flies(), sparksShown() and blasts() read the outcome
 * back from the scene. Start points are chosen from the speed per tick, so a test knows on which
 * tick a boundary is crossed. Tests hold their bullet in a Ptr, because they go on reading it
 * after the scene has let it go.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/VqGameScene.h"
#include "battle/actors/VqBullet.h"
#include "battle/actors/VqPlayer.h"
#include "battle/actors/VqSkill.h"
#include "battle/actors/VqWeapon.h"
#include "battle/fx/VqHuoXingFx.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Sprite.h"
#include "support/BattleFixture.h"

namespace {

using engine::Vec2;

constexpr unsigned kTwoRoadGate = 19203;   // map 901: one obstacle covering (0, 100) to (100, 200)
constexpr int kRifleBullet = 10101;        // 720 points a second: 12 a tick
constexpr int kRocketBullet = 10108;       // of weapon 10006: explosive, 7 points a tick
constexpr int kBeamBullet = 10114;         // 15 points a tick
constexpr int kPellet = 10103;             // 10 points a tick
constexpr int kBlastSkill = 13016;

class BattleBulletTest : public BattleFixture {
protected:
    BattleBulletTest() : BattleFixture(withBattleTables()) {}

    // A fatal failure here makes the test framework skip the test body, so no test runs without a
    // fight.
    void SetUp() override { ASSERT_NE(startFight(kTwoRoadGate), nullptr); }

    // Fires a bullet as the scene's firing does: placed, headed, in the list and the battlefield.
    VqBullet* fire(int bulletId, Vec2 at, double sin = 1, double cos = 0)
    {
        VqBullet* bullet = VqBullet::createBullet(scene(), bulletId);
        // The defaults, sine 1 and cosine 0, point straight up: x stays put and y grows by the
        // bullet's speed.
        bullet->setSinCos(sin, cos);
        bullet->updatePtDir();
        bullet->setPosition(at);
        // The bullet goes into the list and under the game node, because flies() asks for both.
        scene()->getBulletArray().add(bullet);
        scene()->getGameNode()->addChild(bullet, 1028);
        return bullet;
    }

    bool flies(VqBullet* bullet) const
    {
        // Three conditions must hold together, so a bullet dropped from the list but still drawn,
        // or the reverse, counts as not flying.
        return scene()->getBulletArray().contains(bullet) && bullet->getParent() == scene()->getGameNode() && !bullet->isGone();
    }

    int sparksShown() const
    {
        int count = 0;
        // The game node holds other children too, so sparks are told apart by their type.
        for (engine::Node* child : scene()->getGameNode()->getChildren())
            if (dynamic_cast<VqHuoXingFx*>(child)) ++count;
        return count;
    }

    int blasts() const
    {
        int count = 0;
        // Counted by skill id, so another skill in the array does not pass for a blast.
        for (const engine::Ptr<VqSkill>& skill : scene()->getSkillArray().items())
            if (skill->getLocalInfo()->getLocalInfo()->mId == kBlastSkill) ++count;
        return count;
    }
};

TEST_F(BattleBulletTest, ABulletFliesAtItsSpeedAndTakesTheHeldWeaponsAttack)
{
    ASSERT_TRUE(player()->getWeapon()->changeWeaponById(10005));
    engine::Ptr<VqBullet> bullet = fire(kRifleBullet, {400, 200});
    EXPECT_EQ(bullet->getAttackValue(), 9) << "weapon 10005's attack, not the rifle's";
    tick(10);
    // Ten ticks of 12 points: 200 + 120 = 320. The tolerance allows for rounding in the summed
    // steps.
    EXPECT_NEAR(bullet->getPositionY(), 320, 1e-2);
    EXPECT_NEAR(bullet->getPositionX(), 400, 1e-3);
}

TEST_F(BattleBulletTest, ABulletStopsInsideAnObstacleWithASparkAboveIt)
{
    engine::Ptr<VqBullet> bullet = fire(kRifleBullet, {50, 80});
    tick();
    ASSERT_TRUE(flies(bullet)) << "at (50, 92), below the obstacle";
    // This step goes from 92 to 104, over the obstacle's lower edge at 100. The bullet is not
    // pulled back to that edge, hence 104 below.
    tick();
    EXPECT_FALSE(flies(bullet)) << "at (50, 104), inside it";
    EXPECT_TRUE(bullet->isGone());
    EXPECT_NEAR(bullet->getPositionY(), 104, 1e-2) << "it stopped where it entered";
    ASSERT_EQ(sparksShown(), 1);
    for (engine::Node* child : scene()->getGameNode()->getChildren())
        if (dynamic_cast<VqHuoXingFx*>(child)) {
            // The spark's pictures are laid out around the screen centre (400, 240), so its node
            // is placed by the offset from there: x is 50 - 400 = -350, and y is 104 - 240 + 25 =
            // -111, which shows it 25 points above the impact.
            EXPECT_NEAR(child->getPositionX(), 50 - 400, 1e-2);
            EXPECT_NEAR(child->getPositionY(), 104 - 240 + 25, 1e-2);
        }
    EXPECT_EQ(blasts(), 0) << "an ordinary bullet does not blast";
}

TEST_F(BattleBulletTest, ABulletLeavesPastEachScreenEdgeButNotOnIt)
{
    struct Case {
        Vec2 at;
        bool flies;
    };
    // Pairs for the right, left, top and bottom edges of the 800 by 480 screen: exactly on the
    // edge still flies, half a point beyond does not.
    const Case cases[] = {
        {{800, 240}, true}, {{800.5f, 240}, false}, {{0, 240}, true}, {{-0.5f, 240}, false},
        {{400, 480}, true}, {{400, 480.5f}, false}, {{400, 0}, true}, {{400, -0.5f}, false},
    };
    for (const Case& c : cases) {
        engine::Ptr<VqBullet> bullet = fire(kRifleBullet, c.at);
        // A tick would lift the bullet 12 points and carry the (400, 480) case off the screen.
        bullet->update(0);   // a frame that does not move it: only the edge decides
        EXPECT_EQ(flies(bullet), c.flies) << c.at.x << "," << c.at.y;
        // Survivors are removed so that they do not stay in the fight during the next cases.
        if (flies(bullet)) bullet->destroy();
    }
    engine::Ptr<VqBullet> upward = fire(kRifleBullet, {400, 200});
    // 200 + 23 * 12 = 476, still under 480; the 24th step makes 488.
    tick(23);
    EXPECT_TRUE(flies(upward)) << "at y 476";
    tick();
    EXPECT_FALSE(flies(upward)) << "at y 488, above the screen";
}

TEST_F(BattleBulletTest, AnExplosiveBulletMakesExactlyOneBlastAtAnObstacle)
{
    engine::Ptr<VqBullet> rocket = fire(kRocketBullet, {50, 95});
    ASSERT_TRUE(rocket->isExplosive());
    // One step of 7 points goes from 95 to 102, inside the obstacle.
    tick();
    EXPECT_FALSE(flies(rocket));
    ASSERT_EQ(blasts(), 1);
    // The new blast is the last item of the array; the assertion above stops the test before
    // back() could be called on an empty one.
    const engine::Ptr<VqSkill> blast = scene()->getSkillArray().items().back();
    EXPECT_NEAR(blast->getPositionX(), 50, 1e-2);
    EXPECT_NEAR(blast->getPositionY(), 102, 1e-2);
    EXPECT_EQ(blast->getParent(), scene()->getGameNode());
    EXPECT_EQ(blast->getZOrder(), 1026);
    tick(3);
    EXPECT_EQ(blasts(), 1) << "a destroyed bullet blasts no more";
    EXPECT_EQ(timesPlayed("80039.wav"), 1);
    EXPECT_EQ(sparksShown(), 0) << "the blast replaces the spark";
}

TEST_F(BattleBulletTest, ABeamCrossesAnObstacleUntouched)
{
    engine::Ptr<VqBullet> beam = fire(kBeamBullet, {50, 80});
    ASSERT_TRUE(beam->isBeam());
    // 80 + 4 * 15 = 140, well inside the obstacle's 100 to 200.
    tick(4);
    EXPECT_TRUE(flies(beam)) << "at (50, 140), inside the obstacle";
    EXPECT_EQ(sparksShown(), 0);
    EXPECT_EQ(blasts(), 0);
    EXPECT_TRUE(beam->collide(Vec2{50, 180}, 20)) << "a vertical beam hits what stands on its line";
    // This point is 30 points to the side of the beam's line at x 50, too far for a target of size
    // 20.
    EXPECT_FALSE(beam->collide(Vec2{80, 180}, 20));
}

TEST_F(BattleBulletTest, AScatterPelletFlashesSixtyPointsOutAndIsGoneATenthLater)
{
    const Vec2 post = player()->getPosition();
    const float weaponHeight = player()->getWeapon()->getPositionY();
    // Fired from the muzzle, 20 points above the weapon; it flashes once it is more than 60 points
    // past the flash point, 50 points above the weapon: 90 points, 9 ticks, from where it started.
    const Vec2 muzzle{post.x, post.y + weaponHeight + 20};
    engine::Ptr<VqBullet> pellet = fire(kPellet, muzzle);
    ASSERT_TRUE(pellet->isScatter());
    engine::Sprite* picture = nullptr;
    // A child that is not a sprite sets the pointer back to null, so the picture must be the last
    // child; the assertion below catches anything else.
    for (engine::Node* child : pellet->getChildren()) picture = dynamic_cast<engine::Sprite*>(child);
    ASSERT_NE(picture, nullptr);
    tick(9);
    EXPECT_FALSE(picture->isVisible()) << "60 points past the flash point, not more";
    // Called while the pellet is still hidden: it must survive this and flash on the next tick all
    // the same.
    pellet->destroy();
    EXPECT_TRUE(flies(pellet)) << "a hit does not consume a pellet";
    // The tenth step brings it 100 points from the muzzle, 70 past the flash point, where it
    // stops.
    tick();
    EXPECT_TRUE(picture->isVisible());
    EXPECT_NEAR(pellet->getPositionY(), muzzle.y + 100, 1e-2);
    EXPECT_EQ(sparksShown(), 1);
    tick(3);
    EXPECT_TRUE(flies(pellet));
    EXPECT_NEAR(pellet->getPositionY(), muzzle.y + 100, 1e-2) << "it stands still while it shows";
    // Seven ticks after the flash, about 0.117 s, so the 0.1 s is over; at three ticks, 0.05 s, it
    // was not.
    tick(4);
    EXPECT_FALSE(flies(pellet)) << "removed 0.1 s after it showed";
}

}   // namespace
