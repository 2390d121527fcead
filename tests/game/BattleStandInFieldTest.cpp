// Actors reach the fight only through VqBattleField: they play in a field of the test's own, with
// no battle scene, no map and no player.
#include <gtest/gtest.h>

#include "battle/actors/VqBullet.h"
#include "battle/actors/VqSkill.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"
#include "support/StandInField.h"

namespace {

constexpr int kRifleBullet = 10101;
constexpr int kBomb = 13003;

class BattleStandInFieldTest : public GameFixture {
protected:
    BattleStandInFieldTest()
    {
        // The field's node has to hang in a running scene, or the ticks would not move the actors
        // added to it.
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(field.getGameNode());
        runScene(scene);
    }

    StandInField field;
};

TEST_F(BattleStandInFieldTest, ABulletFliesOffTheFieldAndLeavesItsList)
{
    // The test's own reference keeps the bullet alive after the list and the node let it go, so
    // its parent can still be asked for at the end.
    const engine::Ptr<VqBullet> bullet(VqBullet::createBullet(&field, kRifleBullet));
    ASSERT_NE(bullet, nullptr);
    bullet->setSinCos(1, 0);   // straight up
    bullet->setPosition(400, 300);
    field.bullets.add(bullet);
    field.getGameNode()->addChild(bullet);
    EXPECT_EQ(bullet->getAttackValue(), 0) << "no player, no weapon: it hurts nothing";

    tick(120);
    EXPECT_TRUE(field.bullets.empty()) << "gone from its list once off the field";
    EXPECT_EQ(bullet->getParent(), nullptr);
}

TEST_F(BattleStandInFieldTest, ABombShakesTheFieldItLandsOn)
{
    const engine::Ptr<VqSkill> bomb(VqSkill::createSkill(&field, kBomb));
    ASSERT_NE(bomb, nullptr);
    bomb->setPosition(400, 480);
    field.skills.add(bomb);
    field.getGameNode()->addChild(bomb);
    bomb->moveToTarget({400, 300}, 0.5f);
    // The fall takes 0.5 s, which is 30 ticks of 1/60 s. After 20 ticks the bomb is two thirds of
    // the way, and after 40 it has been down for ten, long enough for a second shake to show.
    tick(20);
    EXPECT_EQ(field.shakes, 0) << "still falling";
    tick(20);
    EXPECT_EQ(field.shakes, 1) << "the landing shakes the field, once";
}

}   // namespace
