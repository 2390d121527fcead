/*
 * Pins down the tick on which composite actions fire their parts and come to an end, at 60 ticks a
 * second. A test builds its action with call-backs from mark, runs it on the fixture's node and
 * advances with step; a call-back that fires stores the current count with its name. The collected
 * list is compared as a whole, so order and tick both matter. Further tests cover restarts,
 * stopping by tag, pausing and null parts.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessFixture.h"
#include "support/ProbeNode.h"

using namespace engine;

namespace {

// Actions on a node of the running scene, with call-backs that note the tick they fire on.
class ActionsTiming : public HeadlessFixture {
public:
    // The members are public because the lambdas in the case table reach mark through an
    // ActionsTiming reference, which protected access from a derived test class does not allow.
    ActionsTiming()
    {
        Scene* scene = Scene::create();
        runScene(scene);
        node = Node::create();
        scene->addChild(node);
    }

    // The counter is read when the call-back fires, not when it is made. The name is captured by
    // copy, because the caller's string may be gone by then.
    CallFunc* mark(const std::string& name)
    {
        return CallFunc::create([this, name] { marks.emplace_back(ticks, name); });
    }

    void step(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Counted before the tick, so a call-back in the very first one notes 1, not 0.
            ++ticks;
            tick();
        }
    }

    // The tick after which the node has no running action, or -1 within `limit` ticks.
    int runUntilDone(int limit)
    {
        for (int i = 0; i < limit; ++i) {
            step(1);
            // The count runs on from earlier steps, so the result is measured from the last time
            // ticks was zero, not from this call.
            if (node->numberOfRunningActions() == 0) return ticks;
        }
        return -1;
    }

    Node* node = nullptr;
    int ticks = 0;
    std::vector<std::pair<int, std::string>> marks;
};

using Marks = std::vector<std::pair<int, std::string>>;

struct TimingCase {
    const char* what;
    std::function<Action*(ActionsTiming&)> make;
    Marks expected;
    int doneAt;   // -1: never
};

TEST_F(ActionsTiming, CompositesFireTheirPartsOnTheRightTick)
{
    // 60 ticks per second: 0.25 s is 15 ticks, 0.5 s is 30.
    const std::vector<TimingCase> cases = {
        {"an instant after a delay fires exactly at its boundary",
         [](ActionsTiming& t) { return Sequence::create(DelayTime::create(1), t.mark("a")); },
         {{60, "a"}},
         60},
        {"instants at the start, middle and end",
         [](ActionsTiming& t) {
             // No mark can come before the first tick, hence 1 for the start. The others follow at
             // 30 and 30 + 15 = 45, the tick on which the sequence ends.
             return Sequence::create(t.mark("start"), DelayTime::create(0.5f), t.mark("middle"), DelayTime::create(0.25f), t.mark("end"));
         },
         {{1, "start"}, {30, "middle"}, {45, "end"}},
         45},
        {"sequences inside sequences keep their boundaries",
         [](ActionsTiming& t) {
             return Sequence::create(Sequence::create(DelayTime::create(0.25f), t.mark("inner")), DelayTime::create(0.5f), t.mark("outer"));
         },
         {{15, "inner"}, {45, "outer"}},
         45},
        {"the two-action form",
         [](ActionsTiming& t) { return Sequence::createWithTwoActions(DelayTime::create(0.5f), t.mark("b")); },
         {{30, "b"}},
         30},
        {"a spawn lasts as long as its longest part",
         [](ActionsTiming& t) {
             return Spawn::create(Sequence::create(DelayTime::create(0.25f), t.mark("short")),
                                  Sequence::create(DelayTime::create(1), t.mark("long")), t.mark("now"));
         },
         {{1, "now"}, {15, "short"}, {60, "long"}},
         60},
        {"a repeat runs its action again each time",
         [](ActionsTiming& t) { return Repeat::create(Sequence::create(DelayTime::create(0.25f), t.mark("r")), 3); },
         {{15, "r"}, {30, "r"}, {45, "r"}},
         45},
        {"a repeated instant fires all its times at once",
         [](ActionsTiming& t) { return Repeat::create(t.mark("i"), 3); },
         {{1, "i"}, {1, "i"}, {1, "i"}},
         1},
        {"repeat forever never ends",
         [](ActionsTiming& t) { return RepeatForever::create(Sequence::create(DelayTime::create(0.5f), t.mark("f"))); },
         {{30, "f"}, {60, "f"}, {90, "f"}, {120, "f"}},
         -1},
        {"a sequence with no duration is all done on its first tick",
         [](ActionsTiming& t) { return Sequence::create(t.mark("x"), t.mark("y")); },
         {{1, "x"}, {1, "y"}},
         1},
        {"easing moves the parts of a sequence in time",
         [](ActionsTiming& t) {
             // t^2 reaches one half after sqrt(0.5) of the second: tick 43.
             return EaseIn::create(Sequence::create(DelayTime::create(0.5f), t.mark("half"), DelayTime::create(0.5f)), 2);
         },
         {{43, "half"}},
         60},
        {"double speed halves the times",
         [](ActionsTiming& t) { return Speed::create(Sequence::create(DelayTime::create(1), t.mark("s")), 2); },
         {{30, "s"}},
         30},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The endless case is still running when its turn is over. Left on the node, it would keep
        // the next case from ever counting as done.
        node->stopAllActions();
        marks.clear();
        ticks = 0;
        node->runAction(c.make(*this));
        // 130 ticks take in the endless case's fourth mark at 120 but not a fifth at 150, and go
        // well past the 60 of the longest finite case.
        EXPECT_EQ(runUntilDone(130), c.doneAt);
        EXPECT_EQ(marks, c.expected);
    }
}

TEST_F(ActionsTiming, AnActionOfASequenceStartsWhenItIsReached)
{
    // The scale-by starts from the scale the node has after the delay, not before it.
    node->runAction(Sequence::create(DelayTime::create(0.5f), ScaleBy::create(0.5f, 2)));
    step(10);
    // Tick 10 is still inside the 30-tick delay, so the scaling finds 3 when it starts and ends on
    // 3 x 2 = 6.
    node->setScale(3);
    step(50);
    EXPECT_FLOAT_EQ(node->getScale(), 6);
}

// Doubling from the present scale gives 2, 4 and 8 at ticks 15, 30 and 45. Starting each time from
// the first scale would stay at 2.
TEST_F(ActionsTiming, ARepeatRestartsItsActionFromTheNodesPresentState)
{
    node->runAction(Repeat::create(ScaleBy::create(0.25f, 2), 3));
    step(15);
    EXPECT_FLOAT_EQ(node->getScale(), 2);
    step(30);
    EXPECT_FLOAT_EQ(node->getScale(), 8);
    step(30);
    EXPECT_FLOAT_EQ(node->getScale(), 8);

    node->setPosition(0, 0);
    node->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {0, -80}), Place::create({0, 0}))));
    step(15);
    EXPECT_NEAR(node->getPositionY(), -40, 0.01f);
    // This reaches tick 630, the end of pass 21 at 30 ticks each. The move covers 80 / 30, about
    // 2.7, per tick, so a drift of even one tick over all the passes would show.
    step(15 + 60 * 10);
    EXPECT_NEAR(node->getPositionY(), 0, 0.01f);   // back at its mark after each pass
    step(15);
    EXPECT_NEAR(node->getPositionY(), -40, 0.01f);
}

TEST_F(ActionsTiming, StoppingASequenceStopsThePartThatRuns)
{
    // A blink put back the node's visibility when it stops, so it shows whether the part was stopped.
    node->runAction(Sequence::create(DelayTime::create(0.25f), Blink::create(1, 4), mark("never")))->setTag(3);
    // The blink starts at tick 15 and takes 15 ticks each time, so tick 17 is in its first dark
    // half. The tag belongs to the sequence, so the stop has to reach the blink through it.
    step(17);
    ASSERT_FALSE(node->isVisible());   // in a blink's hidden half
    node->stopActionByTag(3);
    EXPECT_TRUE(node->isVisible());
    step(100);
    EXPECT_TRUE(marks.empty());
}

TEST_F(ActionsTiming, TagsFindAndStopOneActionOnly)
{
    Action* move = node->runAction(MoveBy::create(1, {60, 0}));
    move->setTag(1);
    node->runAction(RotateBy::create(1, 60))->setTag(2);
    node->runAction(Sequence::create(DelayTime::create(0.5f), mark("tagged 3")))->setTag(3);
    step(15);

    EXPECT_EQ(node->getActionByTag(1), move);
    node->stopActionByTag(1);
    EXPECT_EQ(node->getActionByTag(1), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    step(45);
    EXPECT_NEAR(node->getPositionX(), 15, 0.01f);   // frozen where it was stopped
    EXPECT_NEAR(node->getRotation(), 60, 0.01f);    // the others ran to their ends
    EXPECT_EQ(marks, (Marks{{30, "tagged 3"}}));
}

TEST_F(ActionsTiming, ACallBackMayStopItsOwnNodesActions)
{
    node->runAction(RepeatForever::create(RotateBy::create(0.5f, 10)))->setTag(8);
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFuncN::create([](Node* n) { n->stopActionByTag(8); }), mark("after")));
    // The rotation is stopped at tick 30, after its first 10 degrees. One more tick of it would
    // add a third of a degree, far outside the tolerance. The sequence that made the stop must
    // itself carry on and fire its mark.
    step(31);
    EXPECT_EQ(node->getActionByTag(8), nullptr);
    EXPECT_NEAR(node->getRotation(), 10, 0.01f);
    EXPECT_EQ(marks, (Marks{{30, "after"}}));
    step(30);
    EXPECT_NEAR(node->getRotation(), 10, 0.01f);
}

TEST_F(ActionsTiming, DirectorPauseFreezesASequence)
{
    node->runAction(Sequence::create(DelayTime::create(0.5f), mark("late")));
    step(20);
    Director::shared()->pause();
    // The fixture keeps counting during the pause while the action's time stands still, so the
    // mark falls on 20 + 60 + 10 = 90.
    step(60);
    Director::shared()->resume();
    EXPECT_TRUE(marks.empty());
    step(10);
    EXPECT_EQ(marks, (Marks{{90, "late"}}));
}

TEST_F(ActionsTiming, MissingPartsAreLeftOutWithALine)
{
    // The null part takes no time and does not cut off the part after it, so the mark still fires
    // at tick 15.
    std::vector<FiniteTimeAction*> parts = {DelayTime::create(0.25f), nullptr, mark("kept")};
    node->runAction(Sequence::create(parts));
    EXPECT_TRUE(logged("Sequence"));
    EXPECT_EQ(runUntilDone(60), 15);
    EXPECT_EQ(marks, (Marks{{15, "kept"}}));
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
}

}   // namespace
