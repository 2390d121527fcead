/*
 * Checks the easing actions by stepping a headless scene tick by tick, 60 ticks to a second. One
 * test wraps a probe that records the progress it is handed, and the others wrap real moves and
 * watch the node's position. All of them run on the one node the fixture puts in a running scene,
 * so the tests that loop over curves clear its actions before each case.
 */
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessFixture.h"
#include "support/ProbeNode.h"

using namespace engine;

namespace {

class ActionsEase : public HeadlessFixture {
protected:
    ActionsEase()
    {
        Scene* scene = Scene::create();
        runScene(scene);
        node = Node::create();
        scene->addChild(node);
    }

    Node* node = nullptr;
};

struct CurveCase {
    const char* what;
    std::function<ActionInterval*(ActionInterval*)> ease;
    // Tick n of a one-second action is time n/60, and its value is stored at index n - 1.
    std::vector<std::pair<int, float>> points;   // (tick of 60, progress handed to the eased action)
};

TEST_F(ActionsEase, CurvesHandTheirProgressToTheEasedAction)
{
    const float quarterSine = std::sin(3.14159265f / 8);   // sin 22.5 degrees
    // Rate 2 squares the time on the way in, so tick 15 gives 0.25 * 0.25 = 0.0625, and takes the
    // root on the way out, giving 0.5. Back in mirrors back out: 1 - 1.08021 at tick 42 is the
    // -0.08021 at tick 18.
    const std::vector<CurveCase> cases = {
        {"ease in, rate 2: slow start",
         [](ActionInterval* a) { return EaseIn::create(a, 2); },
         {{15, 0.0625f}, {30, 0.25f}, {45, 0.5625f}, {60, 1}}},
        {"ease out, rate 2: slow end", [](ActionInterval* a) { return EaseOut::create(a, 2); }, {{15, 0.5f}, {30, 0.70711f}, {60, 1}}},
        {"ease out, rate 1: straight", [](ActionInterval* a) { return EaseOut::create(a, 1); }, {{15, 0.25f}, {30, 0.5f}, {60, 1}}},
        {"ease in and out, rate 2",
         [](ActionInterval* a) { return EaseInOut::create(a, 2); },
         {{15, 0.125f}, {30, 0.5f}, {45, 0.875f}, {60, 1}}},
        {"back out passes the end and settles",
         [](ActionInterval* a) { return EaseBackOut::create(a); },
         {{30, 1.08770f}, {42, 1.08021f}, {60, 1}}},
        {"back in first backs away", [](ActionInterval* a) { return EaseBackIn::create(a); }, {{18, -0.08021f}, {30, -0.08770f}, {60, 1}}},
        {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }, {{15, quarterSine}, {30, 0.70711f}, {60, 1}}},
        {"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); }, {{30, 0.29289f}, {60, 1}}},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The probe writes through a pointer to a vector that lives for one pass of the loop, so
        // none may still be running when the next ticks come.
        node->stopAllActions();
        std::vector<float> progress;
        node->runAction(c.ease(ProbeAction::make(1, &progress)));
        tick(60);
        ASSERT_EQ(progress.size(), 60u);
        // The tolerance covers expected values rounded to five digits; the last value is held to
        // exactly 1 below.
        for (const auto& [tickNumber, expected] : c.points) EXPECT_NEAR(progress[tickNumber - 1], expected, 2e-4f) << "tick " << tickNumber;
        EXPECT_EQ(progress.back(), 1.0f) << "the end is exact";
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsEase, AnEasedMoveOvershootsAndLandsExactly)
{
    // The banner of the rage cut-in: a slide in with back-out easing.
    node->setPosition(-400, 240);
    // 0.2 seconds are 12 ticks. Half way the curve stands at 1.0877, so x is about -400 + 800 *
    // 1.0877 = 470, well past the end at 400.
    node->runAction(EaseBackOut::create(MoveBy::create(0.2f, {800, 0})));
    float furthest = -400;
    for (int i = 0; i < 12; ++i) {
        tick();
        furthest = std::max(furthest, node->getPositionX());
    }
    EXPECT_GT(furthest, 450);
    EXPECT_FLOAT_EQ(node->getPositionX(), 400);

    node->runAction(EaseBackOut::create(MoveTo::create(0.2f, {0, 0})));
    // Now the way is 400 to 0, and half way x is about 400 - 400 * 1.0877 = -35.
    float nearest = 400;
    for (int i = 0; i < 12; ++i) {
        tick();
        nearest = std::min(nearest, node->getPositionX());
    }
    EXPECT_LT(nearest, -20);   // a move to follows the overshoot too
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST_F(ActionsEase, TheReverseRetracesTheSamePath)
{
    // To retrace its path, a reversed curve has to be the forward one mirrored in time and value:
    // going back along a sine out takes a sine in.
    const std::vector<std::pair<const char*, std::function<ActionEase*(ActionInterval*)>>> cases = {
        {"in and out", [](ActionInterval* a) { return EaseInOut::create(a, 1.1f); }},
        {"back out", [](ActionInterval* a) { return EaseBackOut::create(a); }},
        {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }},
        {"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        node->stopAllActions();
        // MoveBy is relative, so each case starts from 0 again and no rounding is carried over.
        node->setPosition(0, 0);
        ActionEase* forward = make(MoveBy::create(1, {100, 0}));
        node->runAction(Sequence::create(forward, forward->reverse()));
        std::vector<float> path;
        // Index i holds the position after tick i + 1, so k ticks before the end is index 119 - k:
        // for k = 6, path[5] is compared with path[113].
        for (int i = 0; i < 120; ++i) {
            tick();
            path.push_back(node->getPositionX());
        }
        // The point reached k ticks into the way there is reached k ticks before the end of the way back.
        for (int k : {6, 15, 30, 45, 54}) EXPECT_NEAR(path[k - 1], path[119 - k], 0.05f) << "tick " << k;
        EXPECT_NEAR(path.back(), 0, 1e-3f);
    }
}

}   // namespace
