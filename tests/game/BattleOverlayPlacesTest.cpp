// What shows over the battlefield keeps out of the way: the boss's bar stays inside the screen and
// under the time line through a whole visit, and the banners of the props and the ally stay clear
// of the lanes' middle, where the monsters are shot.
#include <algorithm>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "battle/VqGameScene.h"
#include "battle/actors/VqMonster.h"
#include "data/VqResourcePaths.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "support/BattleFixture.h"

namespace {

constexpr unsigned kFlyBossGate = 19205;   // the fly boss alone, on the first frame
constexpr unsigned kFieldGate = 19221;     // props at the third wave (10 s), the ally at the fourth (15 s)
constexpr float kVisitSeconds = 3 + 1 + 4 + 3;
// The lanes' middle: where the roads run between the spawn areas and the post.
const engine::Rect kLanesMiddle{60, 100, 620, 260};
const engine::Rect kScreen{0, 0, 800, 480};

bool inside(const engine::Rect& inner, const engine::Rect& outer)
{
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() && inner.maxY() <= outer.maxY();
}

class BattleOverlayPlacesTest : public BattleFixture {
protected:
    BattleOverlayPlacesTest() : BattleFixture(withBattleTables()) {}

    static engine::Node* spriteOf(engine::Node* root, const std::string& picture)
    {
        return findNode(root, [&](engine::Node* node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(node);
            return sprite && sprite->getTexture() && sprite->getTexture()->getName().find(picture) != std::string::npos;
        });
    }
};

TEST_F(BattleOverlayPlacesTest, TheBossBarStaysOnTheScreenUnderTheTimeLineThroughAWholeVisit)
{
    ASSERT_NE(startFight(kFlyBossGate), nullptr);
    VqMonster* boss = scene()->getMonsterArray().empty() ? nullptr : scene()->getMonsterArray().items().front().get();
    ASSERT_TRUE(boss && boss->isBoss());
    engine::Node* bar = spriteOf(boss, VqResourcePaths::kBossHealthFrame);
    engine::Node* timeLine = spriteOf(scene()->getUINode(), VqResourcePaths::kTimeLine);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(timeLine, nullptr);
    const float timeLineBottom = timeLine->worldBoundingBox().minY();
    float lowest = 480, highest = 0;
    for (int frame = 0; frame < int(kVisitSeconds * 60) + 30; ++frame) {
        tick();
        const engine::Rect box = bar->worldBoundingBox();
        ASSERT_TRUE(inside(box, kScreen)) << "frame " << frame << ": the bar at y " << box.minY() << ", the boss at "
                                          << boss->getPositionY();
        ASSERT_LE(box.maxY(), timeLineBottom) << "frame " << frame << ": the bar over the time line";
        lowest = std::min(lowest, boss->getPositionY());
        highest = std::max(highest, boss->getPositionY());
    }
    EXPECT_LT(lowest, 310) << "the boss came down to its place";
    EXPECT_GT(highest, 600) << "and went back above the field";
}

TEST_F(BattleOverlayPlacesTest, TheBannersOfThePropsAndTheAllyStayClearOfTheLanesMiddle)
{
    ASSERT_NE(startSteadyFight(kFieldGate), nullptr);
    engine::Node* timeLine = spriteOf(scene()->getUINode(), VqResourcePaths::kTimeLine);
    ASSERT_NE(timeLine, nullptr);
    float elapsed = 0;
    for (const auto& [tag, second] : {std::pair{2049, 10.5f}, std::pair{2048, 15.5f}}) {
        tickSeconds(second - elapsed);
        elapsed = second;
        engine::Node* banner = scene()->getUINode()->getChildByTag(tag);
        ASSERT_NE(banner, nullptr) << "banner " << tag;
        const engine::Rect box = banner->worldBoundingBox();
        EXPECT_TRUE(inside(box, kScreen)) << "banner " << tag;
        EXPECT_FALSE(box.intersectsRect(kLanesMiddle)) << "banner " << tag << " over the lanes at y " << box.minY();
        EXPECT_FALSE(box.intersectsRect(timeLine->worldBoundingBox())) << "banner " << tag << " over the time line";
        EXPECT_LE(box.size.width * box.size.height, 800 * 480 / 12.0f) << "banner " << tag << " covers too much of the field";
    }
}

}   // namespace
