/*
 * Starts actions on a node of a headless scene, advances time tick by tick and checks when the
 * actions step, in what order, and who keeps them alive. A tick is 1/60 s, so a duration turns
 * into an exact number of steps. Tests read the results from step counters, recorded progress
 * values or a journal of strings that nodes and step hooks write to in turn, which is where their
 * relative order shows. Starting an action does not step it: the first step belongs to the
 * following tick.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/ActionManager.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessFixture.h"
#include "support/ProbeNode.h"

using engine::Ptr;

namespace {

class SchedulerActions : public HeadlessFixture {
protected:
    void SetUp() override
    {
        scene = engine::Scene::create();
        runScene(scene);
        node = ProbeNode::make("n", &journal);
        scene->addChild(node);
    }

    engine::ActionManager& manager() { return engine::Director::shared()->getActionManager(); }

    std::vector<std::string> journal;
    Ptr<engine::Scene> scene;
    Ptr<ProbeNode> node;
};

// One second is 60 steps. After 59 ticks the action still runs; the 60th delivers the final step
// and also takes it off the node.
TEST_F(SchedulerActions, AOneSecondActionTakesSixtyTicksFromTheNextTick)
{
    std::vector<float> progress;
    Ptr<ProbeAction> action = ProbeAction::make(1, &progress);
    node->runAction(action);
    EXPECT_TRUE(progress.empty()) << "nothing happens before the next tick";
    tick(59);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    ASSERT_EQ(progress.size(), 59u);
    EXPECT_NEAR(progress.front(), 1.0f / 60, 1e-6);
    tick();
    // Compared exactly, without a tolerance: sixty float steps of 1/60 need not add up to 1, so
    // the end value has to be delivered as such.
    EXPECT_EQ(progress.back(), 1.0f) << "the last step lands exactly on the end";
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(action->getTarget(), nullptr) << "a finished action forgets its target";
    EXPECT_EQ(action->referenceCount(), 1u) << "the manager let go of it";
    tick(5);
    EXPECT_EQ(progress.size(), 60u);
}

TEST_F(SchedulerActions, TheManagerKeepsRunningActionsAlive)
{
    // Kept as a raw pointer, because a Ptr would hold a reference of its own and hide a manager
    // that holds none. The action lasts 30 ticks, so after 10 it is still running and can be read.
    ProbeAction* action = ProbeAction::make(0.5f);
    node->runAction(action);
    tick(10);   // the pool has drained; only the manager holds it
    ASSERT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_EQ(action->steps, 10);
    EXPECT_EQ(action->getTarget(), node.get());
}

TEST_F(SchedulerActions, TagsFindAndStopActions)
{
    Ptr<ProbeAction> blink = ProbeAction::make(10);
    Ptr<ProbeAction> walk = ProbeAction::make(10);
    Ptr<ProbeAction> secondWalk = ProbeAction::make(10);
    blink->setTag(10);
    walk->setTag(20);
    secondWalk->setTag(20);
    node->runAction(blink);
    node->runAction(walk);
    node->runAction(secondWalk);
    EXPECT_EQ(node->getActionByTag(20), walk.get()) << "the first one with the tag";
    EXPECT_EQ(node->getActionByTag(99), nullptr);

    // Stops just the first of the two actions with tag 20, and does so before any tick, so `walk`
    // never steps. A lookup of 20 then finds `secondWalk`.
    node->stopActionByTag(20);
    tick();
    EXPECT_EQ(walk->steps, 0);
    EXPECT_EQ(blink->steps, 1);
    EXPECT_EQ(secondWalk->steps, 1);
    EXPECT_EQ(node->getActionByTag(20), secondWalk.get());

    node->stopAction(blink);
    EXPECT_EQ(node->getActionByTag(10), nullptr);
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(SchedulerActions, ActionsRunInOrderAndMayStopEachOtherMidStep)
{
    // `fromFirst` runs inside the step of the first action, in the middle of the manager's pass.
    // `laterSteps` tells whether the second action still gets its step in that tick,
    // `runningAfter` how many actions the node has afterwards.
    struct Case {
        const char* what;
        std::function<void(ProbeNode&, ProbeAction& self, ProbeAction& later)> fromFirst;
        int laterSteps;
        unsigned runningAfter;
    };
    // When the first action stops itself, the next one must not be skipped: it steps once and is
    // the 1 left running. A later action that is restarted loses its step for this tick but stays
    // on the node, hence 0 steps and 2 running.
    const std::vector<Case> cases = {
        {"stop a later action", [](ProbeNode& n, ProbeAction&, ProbeAction& later) { n.stopAction(&later); }, 0, 1},
        {"stop itself", [](ProbeNode& n, ProbeAction& self, ProbeAction&) { n.stopAction(&self); }, 1, 1},
        {"stop everything", [](ProbeNode& n, ProbeAction&, ProbeAction&) { n.stopAllActions(); }, 0, 0},
        {"run a new one", [](ProbeNode& n, ProbeAction&, ProbeAction&) { n.runAction(ProbeAction::make(5)); }, 1, 3},
        {"restart a later action", [](ProbeNode& n, ProbeAction&, ProbeAction& later) { n.restartAction(&later); }, 0, 2},
        {"restart itself", [](ProbeNode& n, ProbeAction& self, ProbeAction&) { n.restartAction(&self); }, 1, 2},
        {"remove the node with clean-up", [](ProbeNode& n, ProbeAction&, ProbeAction&) { n.removeFromParent(); }, 0, 0},
    };
    for (const Case& c : cases) {
        if (!node->getParent()) scene->addChild(node);
        Ptr<ProbeAction> first = ProbeAction::make(5);
        Ptr<ProbeAction> later = ProbeAction::make(5);
        node->runAction(first);
        node->runAction(later);
        bool once = false;
        // The hook refers to locals of this loop pass, so it is cleared below before they go out
        // of scope.
        first->stepHook = [&] {
            if (!once) c.fromFirst(*node, *first, *later);
            once = true;
        };
        tick();
        EXPECT_EQ(first->steps, 1) << c.what;
        EXPECT_EQ(later->steps, c.laterSteps) << c.what;
        EXPECT_EQ(node->numberOfRunningActions(), c.runningAfter) << c.what;
        first->stepHook = nullptr;
        node->stopAllActions();
    }
}

// Both actions last 30 ticks and share tag 7, so a tag lookup shows which comes first. `first`
// starts over at tick 20, so `second` ends at tick 30 and `first` at tick 50, 30 steps after its
// restart.
TEST_F(SchedulerActions, ARestartedActionPlaysFromItsStartInItsPlace)
{
    std::vector<float> progress;
    Ptr<ProbeAction> first = ProbeAction::make(0.5f, &progress);
    Ptr<ProbeAction> second = ProbeAction::make(0.5f);
    first->setTag(7);
    second->setTag(7);
    node->runAction(first);
    node->runAction(second);
    tick(20);
    node->restartAction(first);
    EXPECT_EQ(node->numberOfRunningActions(), 2u) << "played again, not added twice";
    EXPECT_EQ(node->getActionByTag(7), first.get()) << "still before the second";
    progress.clear();
    tick(10);
    EXPECT_EQ(node->numberOfRunningActions(), 1u) << "the second ended 0.5 s after it began, the first goes on";
    tick(20);
    EXPECT_EQ(node->numberOfRunningActions(), 0u) << "0.5 s after its restart";
    ASSERT_EQ(progress.size(), 30u);
    EXPECT_NEAR(progress.front(), 1.0f / 30, 1e-4) << "from its start";
    EXPECT_EQ(progress.back(), 1.0f);

    Ptr<ProbeAction> stopped = ProbeAction::make(0.5f);
    node->restartAction(stopped);   // not running: it starts
    tick();
    EXPECT_EQ(stopped->steps, 1);
}

TEST_F(SchedulerActions, ActionsStepBeforeEveryUpdateAndTimerOfTheTick)
{
    node->scheduleUpdate();
    engine::Director::shared()->getScheduler().scheduleUpdate(node, -1000, false);   // even an urgent one
    node->schedule(&ProbeNode::timerB);
    Ptr<ProbeAction> action = ProbeAction::make(5);
    action->stepHook = [this] { journal.push_back("action step"); };
    node->runAction(action);
    journal.clear();
    tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"action step", "n update", "n B"}));
}

// `frozen` misses 3 ticks and gets the 2 after the resume, while `moving`, on another node, gets
// all 5.
TEST_F(SchedulerActions, PausingATargetFreezesOnlyItsActions)
{
    Ptr<ProbeNode> other = ProbeNode::make("o", &journal);
    scene->addChild(other);
    Ptr<ProbeAction> frozen = ProbeAction::make(5);
    Ptr<ProbeAction> moving = ProbeAction::make(5);
    node->runAction(frozen);
    other->runAction(moving);
    manager().pauseTarget(node);
    tick(3);
    manager().resumeTarget(node);
    tick(2);
    EXPECT_EQ(frozen->steps, 2);
    EXPECT_EQ(moving->steps, 5);

    engine::Director::shared()->pause();
    tick(30);
    engine::Director::shared()->resume();
    EXPECT_EQ(moving->steps, 5) << "the director pause freezes every action";
}

// A crowd leaving between ticks: each removal costs its own target, the sweep of the entries comes
// later, and none of that may keep a removed node alive or change the order of those that stay.
TEST_F(SchedulerActions, ACrowdStoppingItsActionsBetweenTicksKeepsTheOrderOfTheRest)
{
    constexpr int kCrowd = 40;
    std::vector<Ptr<ProbeNode>> crowd;
    bool destroyed[kCrowd] = {};
    for (int i = 0; i < kCrowd; ++i) {
        ProbeNode* member = ProbeNode::make(std::to_string(i), &journal);
        member->destroyed = &destroyed[std::size_t(i)];
        ProbeAction* action = ProbeAction::make(100);
        action->stepHook = [this, i] { journal.push_back(std::to_string(i)); };
        member->runAction(action);
        scene->addChild(member);
        crowd.push_back(member);
    }
    tick();   // the pool lets go: the scene and the manager alone hold the crowd
    // Every member but one in three leaves, in an order of its own.
    std::vector<std::string> staying;
    for (int i = 0; i < kCrowd; ++i)
        if (i % 3 == 0) staying.push_back(std::to_string(i));
    // The removal drops the scene's reference and the null drops the one in `crowd`; without the
    // second the member would live on and its flag would stay false. The list holds the 26 numbers
    // below 40 that 3 does not divide, out of order.
    for (int i : {7, 1, 38, 20, 2, 35, 4, 5, 8, 10, 11, 13, 14, 16, 17, 19, 22, 23, 25, 26, 28, 29, 31, 32, 34, 37})
        crowd[std::size_t(i)]->removeFromParentAndCleanup(true), crowd[std::size_t(i)] = nullptr;
    // Checked before the next tick, so a reference held until the later sweep would show here as a
    // member still alive.
    for (int i = 0; i < kCrowd; ++i) EXPECT_EQ(destroyed[std::size_t(i)], i % 3 != 0) << "member " << i << " is freed as soon as it leaves";

    journal.clear();
    tick();
    EXPECT_EQ(journal, staying);
    // A member that stopped and starts again comes after the others, as a newcomer does.
    crowd[0]->stopAllActions();
    ProbeAction* again = ProbeAction::make(100);
    again->stepHook = [this] { journal.push_back("0 again"); };
    crowd[0]->runAction(again);
    journal.clear();
    tick();
    staying.erase(staying.begin());
    staying.push_back("0 again");
    EXPECT_EQ(journal, staying);
    for (const Ptr<ProbeNode>& member : crowd)
        if (member) member->destroyed = nullptr;   // the flags are this test's; the scene outlives it
}

}   // namespace
