// The battle's feedback nodes: effects that play and go (or spin until moved, or lie down and
// fade), the headshot tip with its counter, blood stains on the screen and the obstacle spark.
#include <string>

#include <gtest/gtest.h>

#include "battle/fx/VqEffect.h"
#include "battle/fx/VqHuoXingFx.h"
#include "battle/fx/VqMsgTip.h"
#include "battle/fx/VqSprayBlood.h"
#include "data/VqEffectIds.h"
#include "data/VqResourcePaths.h"
#include "engine/base/Ptr.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/GameFixture.h"

namespace {

// Campaign effects: 20041 the spark (4 frames, 0.2 s), 20016 the big blast (8 frames, 0.6 s),
// 20047 the coin (6 frames, 0.6 s).
class BattleEffectsTest : public GameFixture {
protected:
    // Puts a single layer into a running scene, so that nodes added to it are advanced by the
    // ticks. No fight is started, which is why effects here are created with a null scene.
    BattleEffectsTest()
    {
        engine::Scene* scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        runScene(scene);
    }

    bool onLayer(const engine::Node* node) const { return node->getParent() == layer; }

    static engine::Sprite* onlySprite(engine::Node* node)
    {
        // Gives null unless there is exactly one child and it is a sprite, so a stray extra child
        // fails the caller's assertion.
        return node->getChildrenCount() == 1 ? dynamic_cast<engine::Sprite*>(node->getChildren().front()) : nullptr;
    }

    static std::string shown(const engine::Sprite* sprite)
    {
        return sprite->displayFrame() ? sprite->displayFrame()->getName() : std::string("(none)");
    }

    // A plain pointer: the running scene holds the layer as its child.
    engine::Layer* layer = nullptr;
};

TEST_F(BattleEffectsTest, AOneShotEffectPlaysAtItsPointThenRemovesItself)
{
    // Held in a Ptr because the test still reads the effect after it has removed itself from the
    // layer.
    engine::Ptr<VqEffect> effect = VqEffect::createEffect(nullptr, {120, 80}, 20041);
    layer->addChild(effect, 1026);
    engine::Sprite* sprite = onlySprite(effect);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(effect->getPosition(), engine::Vec2(120, 80));
    tick(1);
    EXPECT_EQ(shown(sprite), "20041_00.png");
    // Four ticks in all, about 0.067 s, fall in the second frame's span from 0.05 to 0.1 s.
    tick(3);
    EXPECT_EQ(shown(sprite), "20041_01.png") << "a frame every 0.05 s";
    // Eleven ticks, about 0.183 s, are still in the fourth and last frame; the twelfth completes
    // 0.2 s.
    tick(7);
    EXPECT_EQ(shown(sprite), "20041_03.png");
    EXPECT_TRUE(onLayer(effect));
    tick(1);
    EXPECT_FALSE(onLayer(effect)) << "gone once its 0.2 s have played";
    EXPECT_EQ(effect->getParent(), nullptr);
}

TEST_F(BattleEffectsTest, TheCoinSpinsUntilItIsMovedToTheGoldCounterAndGoesThere)
{
    engine::Ptr<VqEffect> coin = VqEffect::createEffect(nullptr, {300, 200}, VqEffectId::kCoin);
    layer->addChild(coin, 1026);
    engine::Sprite* sprite = onlySprite(coin);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.5f);
    // One round of the coin's frames takes 0.6 s, or 36 ticks, so a coin that played once would be
    // long gone.
    tick(300);
    EXPECT_TRUE(onLayer(coin)) << "five seconds on, still spinning";
    // The spin is a single repeating action; a higher count would mean that actions pile up.
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);

    coin->moveToTarget({768, 32}, 0.5f);
    // The move lasts 0.5 s, or 30 ticks. The checks stand one tick to either side of its end, at
    // 29 and 31.
    tick(29);
    EXPECT_TRUE(onLayer(coin));
    tick(2);
    EXPECT_FALSE(onLayer(coin));
    EXPECT_EQ(coin->getPosition(), engine::Vec2(768, 32));
}

TEST_F(BattleEffectsTest, ADeathEffectKeepsItsLastFrameLiesUnderTheLivingAndFadesOverThreeSeconds)
{
    engine::Ptr<VqEffect> effect = VqEffect::createEffect(nullptr, {400, 300}, 20016, true);
    layer->addChild(effect, 1026);
    engine::Sprite* sprite = onlySprite(effect);
    ASSERT_NE(sprite, nullptr);
    // The blast's 0.6 s last 36 ticks: at 20 it still plays, at 40 it has lain down and begun to
    // fade.
    tick(20);
    EXPECT_EQ(effect->getZOrder(), 1026) << "above the living while it plays";
    tick(20);
    EXPECT_EQ(effect->getZOrder(), 0);
    EXPECT_EQ(shown(sprite), "20016_07.png") << "the last frame stays";
    // Taken a few ticks into the fade, to be compared with the opacity about halfway through it.
    const unsigned char early = sprite->getOpacity();
    tick(90);
    EXPECT_EQ(shown(sprite), "20016_07.png");
    EXPECT_LT(sprite->getOpacity(), early);
    EXPECT_GT(sprite->getOpacity(), 0);
    EXPECT_TRUE(onLayer(effect));
    // This makes about 184 ticks since it lay down, just past the 180 of the fade.
    tick(90);
    EXPECT_FALSE(onLayer(effect)) << "gone 3 s after it lay down";
}

TEST_F(BattleEffectsTest, AnEffectWithoutARecordShowsNothingAndGoesAtOnce)
{
    // No record has this id, so there are no frames to wait for: the plain effect ends on the
    // first tick, while the lying one still goes through its three seconds.
    engine::Ptr<VqEffect> plain = VqEffect::createEffect(nullptr, {10, 10}, 29999);
    engine::Ptr<VqEffect> lying = VqEffect::createEffect(nullptr, {10, 10}, 29999, true);
    layer->addChild(plain);
    layer->addChild(lying, 1026);
    tick();
    EXPECT_FALSE(onLayer(plain));
    EXPECT_EQ(lying->getZOrder(), 0) << "lies down at once";
    // The fade takes 180 ticks with or without a picture; one more puts the check past its end.
    tick(181);
    EXPECT_FALSE(onLayer(lying));
}

TEST_F(BattleEffectsTest, TheHeadshotTipShowsItsCounterBesideThePictureAndGoesAfterHalfASecond)
{
    engine::Sprite* picture = engine::Sprite::create(VqResourcePaths::kHeadshotTip);
    ASSERT_NE(picture, nullptr);
    engine::Ptr<VqMsgTip> tip = VqMsgTip::createMsgTip(nullptr, {400, 300}, picture);
    tip->setNumsShow(3);
    layer->addChild(tip);
    EXPECT_EQ(picture->getParent(), tip.get());
    engine::LabelBMFont* counter = nullptr;
    // The tip holds the picture and the counter side by side, so the counter is found by its type.
    for (engine::Node* child : tip->getChildren())
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(child)) counter = label;
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->getString(), "X3");
    // The offset is the picture's own width, so the counter starts where the picture ends,
    // whatever its size.
    EXPECT_EQ(counter->getPosition(), engine::Vec2(picture->getContentSize().width, 0));
    // 0.4 s is 24 ticks, the moment the growth is complete.
    tick(24);
    EXPECT_FLOAT_EQ(counter->getScale(), 2.0f) << "grown over 0.4 s";
    // At 29 ticks, about 0.483 s, the tip is still there; at 31 its half second is over.
    tick(5);
    EXPECT_TRUE(onLayer(tip));
    tick(2);
    EXPECT_FALSE(onLayer(tip));
}

TEST_F(BattleEffectsTest, AThreeSecondStainGoesAfter180FramesAtOpacity75)
{
    engine::Ptr<VqSprayBlood> stain = VqSprayBlood::createSprayBlood(3.0f);
    stain->setTexture(VqResourcePaths::bloodFrame(2), VqResourcePaths::kBloodSheet);
    layer->addChild(stain);
    engine::Sprite* picture = onlySprite(stain);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->displayFrame(), nullptr);
    EXPECT_EQ(picture->getOpacity(), 255);
    // The opacity drops by one a frame: 255 - 179 = 76. The 180th frame takes it to 75 and ends
    // the 3 s.
    tick(179);
    EXPECT_TRUE(onLayer(stain));
    EXPECT_EQ(picture->getOpacity(), 76);
    tick();
    EXPECT_FALSE(onLayer(stain));
    EXPECT_EQ(picture->getOpacity(), 75);
}

TEST_F(BattleEffectsTest, ALongStainFadesToOpacityTenAndStaysThereUntilItsLifetimeEnds)
{
    engine::Ptr<VqSprayBlood> stain = VqSprayBlood::createSprayBlood(8.0f);
    stain->setTexture(VqResourcePaths::kHurtStainLeft);
    layer->addChild(stain);
    engine::Sprite* picture = onlySprite(stain);
    ASSERT_NE(picture, nullptr);
    // 255 - 245 = 10, the first frame at the floor. The 200 frames that follow must not take it
    // lower.
    tick(245);
    EXPECT_EQ(picture->getOpacity(), 10);
    tick(200);
    EXPECT_EQ(picture->getOpacity(), 10);
    // The path names no picture. The change is tried in mid-life, so the stain must keep both its
    // sprite and its place on the layer.
    stain->setTexture("res/no/such/stain.png");
    EXPECT_EQ(onlySprite(stain), picture) << "a missing picture keeps the stain's own";
    EXPECT_TRUE(onLayer(stain));
    // 245 + 200 + 36 = 481 frames, one past the 480 that make up 8 s.
    tick(36);
    EXPECT_FALSE(onLayer(stain));
}

TEST_F(BattleEffectsTest, TheObstacleSparkIsLaidOutAroundTheScreenCentreBurnsAndGoesAfterAFifthOfASecond)
{
    VqHuoXingFx* spark = VqHuoXingFx::getInstance();
    expectCleanLayoutRead();
    ASSERT_NE(spark, nullptr);
    engine::Sprite* burst = nullptr;
    for (engine::Node* child : spark->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        ASSERT_NE(sprite, nullptr);
        // Callers place the spark by its offset from the centre, which works only while its
        // pictures are laid out close to (400, 240).
        EXPECT_LT(sprite->getPosition().distance({400, 240}), 20) << "around the centre";
        if (!burst) burst = sprite;
    }
    ASSERT_NE(burst, nullptr);
    engine::Ptr<VqHuoXingFx> keep = spark;
    // Gives (-250, -125), so pictures drawn around (400, 240) appear around (150, 115), 25 points
    // above an impact at (150, 90).
    spark->setPosition(150 - 400, 90 - 240 + 25);
    spark->showFx(layer);
    EXPECT_TRUE(onLayer(spark));
    // Four ticks, about 0.067 s, reach the second of the 0.05 s frames.
    tick(4);
    EXPECT_EQ(shown(burst), "20041_01.png") << "it burns through the spark's frames";
    tick(7);
    EXPECT_TRUE(onLayer(spark));
    // The twelfth tick completes 0.2 s.
    tick(1);
    EXPECT_FALSE(onLayer(spark));
    // With no parent to go to, the call must simply return; getting past it without a crash is the
    // whole check.
    spark->showFx(nullptr);
}

}   // namespace
