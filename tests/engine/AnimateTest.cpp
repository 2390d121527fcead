#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/content/Animation.h"
#include "engine/content/AnimationCache.h"
#include "engine/content/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/HeadlessFixture.h"

using namespace engine;

namespace {

// A sprite showing "idle_00.png" on the running scene, and the four walk frames of
// tests/fixtures/engine/sheets/units/walk.plist.
class AnimateTest : public HeadlessFixture {
protected:
    AnimateTest() : HeadlessFixture(OUTPOST_FIXTURES "/engine/sheets")
    {
        SpriteFrameCache::reset();
        SpriteFrameCache::shared().addSpriteFramesWithFile("units/walk.plist");
        SpriteFrameCache::shared().addSpriteFramesWithFile("idle.plist");
        Scene* scene = Scene::create();
        runScene(scene);
        sprite = Sprite::createWithSpriteFrame(frame("idle_00.png"));
        scene->addChild(sprite);
    }
    ~AnimateTest() override
    {
        SpriteFrameCache::reset();
        AnimationCache::reset();
    }

    static SpriteFrame* frame(const std::string& name) { return SpriteFrameCache::shared().spriteFrameByName(name); }

    // Four frames, 0.1 s (6 ticks) each.
    static Animation* walk(unsigned loops, bool restore = false)
    {
        std::vector<SpriteFrame*> frames;
        for (int i = 0; i < 4; ++i) frames.push_back(frame("walk_0" + std::to_string(i) + ".png"));
        Animation* animation = Animation::create(frames, 0.1f, loops);
        animation->setRestoreOriginalFrame(restore);
        return animation;
    }

    std::string shown() const
    {
        SpriteFrame* current = sprite->displayFrame();
        return current ? current->getName() : "(none)";
    }

    // The frame shown after each tick, as one letter per tick: digits for walk frames, i for idle.
    std::string film(int ticks)
    {
        std::string result;
        for (int i = 0; i < ticks; ++i) {
            tick();
            const std::string name = shown();
            result += name.rfind("walk_0", 0) == 0 ? name[6] : name == "idle_00.png" ? 'i' : '?';
        }
        return result;
    }

    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, StepsThroughTheFramesByElapsedTime)
{
    Animate* animate = Animate::create(walk(2));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f);   // loops x frames x delay
    sprite->runAction(animate);
    // Frame i shows from i x 0.1 s after the start; the first step comes one tick in.
    EXPECT_EQ(film(48), "00000111111222222333333000000111111222222333333"
                        "3");
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    // Without restoring, the last frame stays.
    EXPECT_EQ(film(6), "333333");
}

TEST_F(AnimateTest, RestoresTheFrameShownBeforeWhenAsked)
{
    sprite->runAction(Animate::create(walk(1, true)));
    EXPECT_EQ(film(30), "00000111111222222333333"
                        "iiiiiii");

    // Stopped half-way, it puts the frame back too.
    sprite->runAction(Animate::create(walk(1, true)))->setTag(512);
    film(8);
    sprite->stopActionByTag(512);
    EXPECT_EQ(shown(), "idle_00.png");

    // A sprite that showed a plain picture gets that picture back, rectangle and all.
    Sprite* plain = Sprite::create("other.png");
    ASSERT_NE(plain, nullptr);
    sprite->getParent()->addChild(plain);
    plain->runAction(Animate::create(walk(1, true)));
    tick(7);
    EXPECT_EQ(plain->getTextureRect(), Rect(8, 0, 8, 8));   // walk_01
    tick(30);
    EXPECT_EQ(plain->getTexture()->getName(), "other.png");
    EXPECT_EQ(plain->getTextureRect(), Rect(0, 0, 8, 8));
}

TEST_F(AnimateTest, AnEndlessAnimationRunsUntilStopped)
{
    Animate* animate = Animate::create(walk(Animation::kLoopForever, true));
    sprite->runAction(animate)->setTag(1024);
    EXPECT_EQ(film(30), "00000111111222222333333000000"
                        "1");
    tick(35993);   // ten minutes on, it is still in step: tick 36024 begins pass 1501
    EXPECT_FALSE(animate->isDone());
    EXPECT_EQ(sprite->getActionByTag(1024), animate);
    EXPECT_EQ(film(12), "000000111111");
    sprite->stopActionByTag(1024);
    EXPECT_EQ(shown(), "idle_00.png");
}

TEST_F(AnimateTest, ReversePlaysTheFramesLastFirst)
{
    Animate* reversed = Animate::create(walk(1))->reverse();
    sprite->runAction(reversed);
    EXPECT_EQ(film(24), "33333222222111111000000"
                        "0");
}

TEST_F(AnimateTest, ARepeatedReminderShowsTheOldFrameBetweenRuns)
{
    // A one-shot animation that restores its frame, then a 0.2 s pause, forever.
    sprite->runAction(RepeatForever::create(Sequence::create(Animate::create(walk(1, true)), DelayTime::create(0.2f))));
    // Each pass after the first begins on the tick the pause ends.
    const std::string pass = "000000111111222222333333iiiiiiiiiiii";
    EXPECT_EQ(film(36 * 3), "00000111111222222333333iiiiiiiiiiii" + pass + pass + "0");
}

TEST_F(AnimateTest, RepeatRestartsTheAnimation)
{
    sprite->runAction(Repeat::create(Animate::create(walk(1)), 2));
    EXPECT_EQ(film(54), "00000111111222222333333"
                        "000000111111222222333333"
                        "3"
                        "333333");
}

TEST_F(AnimateTest, BadInputDegradesQuietly)
{
    EXPECT_EQ(Animate::create(nullptr), nullptr);

    // Not a sprite: one line, no crash, and the action still ends on time.
    Node* node = Node::create();
    sprite->getParent()->addChild(node);
    clearLog();
    node->runAction(Animate::create(walk(1, true)));
    EXPECT_EQ(logLines().size(), 1u);
    tick(24);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    // An animation without frames leaves the sprite as it was.
    sprite->runAction(Animate::create(Animation::create({}, 0.1f, 3)));
    tick(60);
    EXPECT_EQ(shown(), "idle_00.png");
}

TEST_F(AnimateTest, TheCacheKeepsAnimationsByName)
{
    AnimationCache::shared().addAnimation(walk(1), "walk");
    Animation* kept = AnimationCache::shared().animationByName("walk");
    ASSERT_NE(kept, nullptr);
    tick();   // the pool lets go: only the cache holds it now
    EXPECT_EQ(kept->getFrames().size(), 4u);
    EXPECT_EQ(AnimationCache::shared().animationByName("run"), nullptr);
    EXPECT_TRUE(logged("run"));
    AnimationCache::shared().removeAnimationByName("walk");
    clearLog();
    EXPECT_EQ(AnimationCache::shared().animationByName("walk"), nullptr);
    EXPECT_EQ(logLines().size(), 1u);
}

}   // namespace
