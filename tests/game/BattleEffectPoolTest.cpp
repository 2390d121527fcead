// The battle's pool of hit sparks and impact sparks: a spark that has played is taken again by the
// next hit, starting as a new one would, and the pool neither keeps a spark that did not finish
// nor grows past its bound.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "battle/VqGameScene.h"
#include "battle/fx/VqEffect.h"
#include "battle/fx/VqEffectPool.h"
#include "battle/fx/VqHuoXingFx.h"
#include "data/VqEffectIds.h"
#include "engine/base/Ptr.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "support/BattleFixture.h"

namespace {

// Runs sparks in a steady fight. A test gets them through spark(), which makes a new one when none
// is idle, or straight from the scene's pool, and lets ticks play them out.
class BattleEffectPoolTest : public BattleFixture {
protected:
    BattleEffectPoolTest() : BattleFixture(withBattleTables()) {}
    void SetUp() override { ASSERT_NE(startSteadyFight(19203), nullptr); }

    engine::Node* field() const { return scene()->getGameNode(); }

    VqEffect* spark(engine::Vec2 at)
    {
        // The scene is passed along because the pool belongs to it; the tests of effects outside a
        // fight pass null instead.
        VqEffect* effect = VqEffect::createEffect(scene(), at, VqEffectId::kHitSpark);
        field()->addChild(effect, 1026);
        return effect;
    }

    // Expects the effect's first child to be its sprite; shown() reads the result without a null
    // check.
    static engine::Sprite* picture(engine::Node* effect) { return dynamic_cast<engine::Sprite*>(effect->getChildren().front()); }
    static std::string shown(const engine::Sprite* sprite)
    {
        return sprite->displayFrame() ? sprite->displayFrame()->getName() : std::string("(none)");
    }

    // The frames a spark shows on each of its ticks until it leaves.
    std::vector<std::string> play(VqEffect* effect)
    {
        std::vector<std::string> frames;
        // Holds the spark through its removal, since the loop still asks for its parent after it
        // has left the field.
        const engine::Ptr<VqEffect> keep = effect;
        // The limit of 60 ticks ends the loop for a spark that does not leave. The last entry is
        // then a frame name instead of "gone", which the caller can check.
        while (effect->getParent() && frames.size() < 60) {
            tick();
            frames.push_back(effect->getParent() ? shown(picture(effect)) : "gone");
        }
        return frames;
    }
};

TEST_F(BattleEffectPoolTest, ASparkThatHasPlayedIsTheNextHitsAndPlaysAsANewOne)
{
    VqEffect* first = spark({100, 100});
    // Marks that a new spark would not carry; the second hit must find the rotation and tag reset.
    first->setRotation(45);
    first->setTag(7);
    const std::vector<std::string> firstPlay = play(first);
    ASSERT_EQ(firstPlay.back(), "gone");

    VqEffect* second = spark({300, 200});
    EXPECT_EQ(second, first) << "the played spark is taken again";
    EXPECT_EQ(second->getPosition(), engine::Vec2(300, 200));
    EXPECT_EQ(second->getRotation(), 0) << "nothing of the last hit stays";
    EXPECT_EQ(second->getTag(), engine::Node::kInvalidTag);
    EXPECT_EQ(shown(picture(second)), "(none)") << "blank until its first frame, as a new spark";
    // The lists hold one entry a tick and end in "gone", so equal lists mean the same frames for
    // the same length of time.
    EXPECT_EQ(play(second), firstPlay);
}

TEST_F(BattleEffectPoolTest, ASparkWhoseMonsterDiesGoesWithItAndManyAtOnceAreAllNew)
{
    engine::Node* monster = engine::Node::create();
    field()->addChild(monster);
    const engine::Ptr<VqEffect> cut = VqEffect::createEffect(scene(), {0, 0}, VqEffectId::kHitSpark);   // held: its memory serves no other
    monster->addChild(cut);
    tick();
    // The spark has had a single tick and leaves with its parent in mid-play, so it does not reach
    // the end that would return it to the pool.
    monster->removeFromParentAndCleanup(true);
    tick(30);
    std::set<VqEffect*> burst;
    for (int i = 0; i < 5; ++i) burst.insert(spark({float(10 * i), 50}));
    // The set drops repeated pointers, so a size of five proves five separate nodes.
    EXPECT_EQ(burst.size(), 5u) << "sparks alive together are different nodes";
    EXPECT_EQ(burst.count(cut.get()), 0u) << "a spark cut short is not kept";
}

TEST_F(BattleEffectPoolTest, ThePoolKeepsABoundedNumberOfIdleSparks)
{
    // These are made without a tick between them, so none has finished and none can serve twice:
    // 20 more than the pool may keep are alive at once.
    for (std::size_t i = 0; i < VqEffectPool::kMaxIdle + 20; ++i) spark({float(i % 700), 100});
    tick(60);
    std::set<VqEffect*> taken;
    // Asks the pool directly, because createEffect() would make new sparks once the idle ones ran
    // out. The requests beyond the bound give null, which the set folds into one entry, erased
    // below.
    for (std::size_t i = 0; i < VqEffectPool::kMaxIdle + 20; ++i) taken.insert(scene()->getEffectPool().takeEffect(VqEffectId::kHitSpark));
    taken.erase(nullptr);
    EXPECT_EQ(taken.size(), VqEffectPool::kMaxIdle);
}

TEST_F(BattleEffectPoolTest, AnImpactSparkShownAgainBurnsAnewFromItsLayout)
{
    VqEffectPool& pool = scene()->getEffectPool();
    // What a spark looked like over its life: the frame name and scale of each chip, tick after
    // tick, in the order of the children.
    struct Look {
        std::vector<std::string> frames;
        std::vector<float> scales;
        bool operator==(const Look& other) const { return frames == other.frames && scales == other.scales; }
    };
    auto showAndWatch = [&](VqHuoXingFx* spark) {
        Look look;
        // The pool is handed over so that the spark can go back to it once it has burned.
        spark->showFx(field(), &pool);
        // Eleven ticks are recorded; the twelfth completes 0.2 s, and the spark must be gone.
        for (int frame = 0; frame < 11; ++frame) {
            tick();
            for (engine::Node* chip : spark->getChildren()) {
                look.frames.push_back(shown(static_cast<engine::Sprite*>(chip)));
                look.scales.push_back(chip->getScale());
            }
        }
        tick();
        EXPECT_EQ(spark->getParent(), nullptr) << "gone after a fifth of a second";
        return look;
    };
    VqHuoXingFx* first = pool.takeSpark();
    ASSERT_NE(first, nullptr);
    // Without chips both looks would be empty, and the comparison at the end would pass without
    // testing anything.
    ASSERT_GT(first->getChildrenCount(), 0u);
    // Held so that the spark lives on between its two showings and can be compared with the one
    // taken next.
    const engine::Ptr<VqHuoXingFx> keep = first;
    const Look firstLook = showAndWatch(first);
    VqHuoXingFx* again = pool.takeSpark();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(showAndWatch(again) == firstLook) << "the same frames and growth as the first time";
}

}   // namespace
