/*
 * Schedules callbacks on plain objects and on nodes, advances a headless director tick by tick and
 * compares the ticks or the order in which they fired with worked-out lists. A timer is identified
 * by its target and callback together, and 60 ticks make a second. Within a tick the updates run
 * first, by priority, then the timers, target by target. Several tests change the schedule from
 * inside a callback, where the order of the calls and the lifetime of the target matter most.
 * Targets that live on the stack are taken off the scheduler, or have run out of timers, before
 * they go out of scope.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Ptr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"
#include "support/HeadlessFixture.h"
#include "support/ProbeNode.h"

using engine::Ptr;
using engine::Ref;
using engine::Scheduler;
using engine::timerCallback;

namespace {

// A target that is not a node: it records on which tick each of its callbacks ran.
class Clock : public Ref {
public:
    explicit Clock(std::string name, std::vector<std::string>* journal = nullptr) : name(std::move(name)), journal(journal) {}
    void first(float) { record("first"); }
    // The call is recorded before the hook runs, so the journal shows it ahead of whatever the
    // hook sets off.
    void second(float)
    {
        record("second");
        if (hook) hook();
    }
    void third(float) { record("third"); }

    std::string name;
    std::vector<std::string>* journal;
    std::vector<unsigned long> ticks;   // ticks on which `first` or `second` fired
    std::function<void()> hook;

private:
    void record(const char* which)
    {
        ticks.push_back(engine::Director::shared()->getTotalFrames() + 1);   // the tick in progress, counted from 1
        if (journal) journal->push_back(name + " " + which);
    }
};

class SchedulerTimers : public HeadlessFixture {
protected:
    Scheduler& scheduler() { return engine::Director::shared()->getScheduler(); }
    std::vector<std::string> journal;
};

// One timer setup and the ticks on which it must fire, counted from 1. `repeat` is the number of
// firings after the first, so 2 means three. A delay stands in for the first interval: 1 s, then
// 0.5 s, gives ticks 60 and 90.
struct FiringCase {
    const char* what;
    float interval;
    unsigned repeat;
    float delay;
    int ticks;
    std::vector<unsigned long> expected;
};

TEST_F(SchedulerTimers, TimersFireOnTheExpectedTicks)
{
    const unsigned forever = Scheduler::kRepeatForever;
    // 0.125 s is 7.5 ticks. A timer can fire only on a whole tick, but the part left over counts
    // towards the next firing: due at 7.5, 15, 22.5 and 30, it fires on 8, 15, 23 and 30 instead
    // of drifting to 8, 16 and 24.
    const std::vector<FiringCase> cases = {
        {"every tick", 0, forever, 0, 4, {1, 2, 3, 4}},
        {"every 0.1 s", 0.1f, forever, 0, 20, {6, 12, 18}},
        {"every second", 1, forever, 0, 130, {60, 120}},
        {"every 0.125 s keeps the remainder", 0.125f, forever, 0, 31, {8, 15, 23, 30}},
        {"shorter than a tick fires once per tick", 0.001f, forever, 0, 3, {1, 2, 3}},
        {"once after 2 s", 0, 0, 2, 200, {120}},
        {"once at once", 0, 0, 0, 5, {1}},
        {"three times every half second", 0.5f, 2, 0, 200, {30, 60, 90}},
        {"a delay, then the interval", 0.5f, 1, 1, 200, {60, 90}},
    };
    for (const FiringCase& c : cases) {
        // Starts the frame count afresh; otherwise the tick numbers recorded by the clock would
        // run on from the previous case.
        engine::Director::reset();
        Clock clock("clock");
        scheduler().schedule(&clock, timerCallback(&Clock::first), c.interval, c.repeat, c.delay, false);
        tick(c.ticks);
        EXPECT_EQ(clock.ticks, c.expected) << c.what;
        // A timer with a finite count leaves the scheduler by itself after its last firing, which
        // each such case reaches within its ticks.
        EXPECT_EQ(scheduler().isScheduled(&clock, timerCallback(&Clock::first)), c.repeat == forever) << c.what;
        // The clock is a local of this loop pass, so no timer may still point at it when the pass
        // ends.
        scheduler().unscheduleAll(&clock);
    }
}

// The time already waited is kept: 30 ticks exceed the new 15, so tick 31 fires, where a fresh
// start would wait until 45. The surplus earns no extra firing; the next one comes a full 15 ticks
// later.
TEST_F(SchedulerTimers, SchedulingTheSameKeyAgainOnlyChangesTheInterval)
{
    Clock clock("clock");
    scheduler().schedule(&clock, timerCallback(&Clock::first), 1, Scheduler::kRepeatForever, 0, false);
    tick(30);
    scheduler().schedule(&clock, timerCallback(&Clock::first), 0.25f, Scheduler::kRepeatForever, 0, false);
    tick(50);
    // Half a second had passed when the interval became a quarter: it fires on the next tick, then every 15.
    EXPECT_EQ(clock.ticks, (std::vector<unsigned long>{31, 46, 61, 76}));
    scheduler().unscheduleAll(&clock);
}

// A lower number runs earlier, so -5 goes before 5 although it was scheduled after it. Timers are
// grouped by target, in the order the targets were first scheduled: both timers of `late` run
// before that of `early`, which was scheduled between them.
TEST_F(SchedulerTimers, UpdatesRunFirstByPriorityThenTimersInSchedulingOrder)
{
    Clock late("late", &journal);
    Clock early("early", &journal);
    Ptr<ProbeNode> low = ProbeNode::make("low", &journal);
    Ptr<ProbeNode> high = ProbeNode::make("high", &journal);
    scheduler().schedule(&late, timerCallback(&Clock::third), 0, Scheduler::kRepeatForever, 0, false);
    scheduler().schedule(&early, timerCallback(&Clock::second), 0, Scheduler::kRepeatForever, 0, false);
    scheduler().schedule(&late, timerCallback(&Clock::first), 0, Scheduler::kRepeatForever, 0, false);
    scheduler().scheduleUpdate(high, 5, false);
    scheduler().scheduleUpdate(low, -5, false);
    tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"low update", "high update", "late third", "late first", "early second"}));
    scheduler().unscheduleAll(&late);
    scheduler().unscheduleAll(&early);
}

// Many targets leaving between ticks: the updates and timers of the rest keep their order, and an
// update scheduled again takes its place after those already there.
TEST_F(SchedulerTimers, ACrowdUnschedulingBetweenTicksKeepsTheOrderOfTheRest)
{
    constexpr int kCrowd = 30;
    std::vector<Ptr<ProbeNode>> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        crowd.push_back(ProbeNode::make(std::to_string(i), &journal));
        scheduler().scheduleUpdate(crowd.back(), 0, false);
        scheduler().schedule(crowd.back(), timerCallback(&ProbeNode::timerB), 0, Scheduler::kRepeatForever, 0, false);
    }
    for (int i = kCrowd - 1; i >= 0; --i)
        if (i % 3 != 0) scheduler().unscheduleAll(crowd[std::size_t(i)]);
    // Node 0 gives up its update and takes it back, which puts it behind node 27. Its timer is
    // left alone and keeps its place, so "0 update" is the last update but "0 B" the first timer.
    scheduler().unscheduleUpdate(crowd[0]);
    scheduler().scheduleUpdate(crowd[0], 0, false);
    tick();
    std::vector<std::string> expected;
    for (int i = 3; i < kCrowd; i += 3) expected.push_back(std::to_string(i) + " update");
    expected.push_back("0 update");
    for (int i = 0; i < kCrowd; i += 3) expected.push_back(std::to_string(i) + " B");
    EXPECT_EQ(journal, expected);
    for (const Ptr<ProbeNode>& member : crowd) scheduler().unscheduleAll(member);
}

// The paused clock counts 20 ticks, stands still for 100 and counts 10 more, so its interval of 30
// is full on tick 130. Were the pause counted, it would fire on 121.
TEST_F(SchedulerTimers, PausedTargetsStandStillAndResumeWhereTheyWere)
{
    Clock paused("paused");
    Clock running("running");
    for (Clock* clock : {&paused, &running})
        scheduler().schedule(clock, timerCallback(&Clock::first), 0.5f, Scheduler::kRepeatForever, 0, false);
    tick(20);
    scheduler().pauseTarget(&paused);
    EXPECT_TRUE(scheduler().isTargetPaused(&paused));
    tick(100);
    scheduler().resumeTarget(&paused);
    tick(10);
    EXPECT_EQ(running.ticks, (std::vector<unsigned long>{30, 60, 90, 120}));
    EXPECT_EQ(paused.ticks, (std::vector<unsigned long>{130})) << "20 ticks before the pause, 10 after";
    scheduler().unscheduleAll(&paused);
    scheduler().unscheduleAll(&running);
}

TEST_F(SchedulerTimers, CallbacksMayUnscheduleTimersOfAnyTargetMidTick)
{
    struct Case {
        const char* what;
        std::function<void(Clock& a, Clock& b)> fromSecond;   // run inside a's `second` callback
        std::vector<std::string> expected;                    // two ticks
    };
    // Undisturbed, a tick gives a first, a second, a third, b first. The change comes during "a
    // second" of the first tick, so what it unschedules is already missing from the rest of that
    // tick. A timer added for `b`, whose turn is still to come, nevertheless waits for the next
    // tick.
    const std::vector<Case> cases = {
        {"itself",
         [this](Clock& a, Clock&) { scheduler().unschedule(&a, timerCallback(&Clock::second)); },
         {"a first", "a second", "a third", "b first", "a first", "a third", "b first"}},
        {"a later timer of its own target",
         [this](Clock& a, Clock&) { scheduler().unschedule(&a, timerCallback(&Clock::third)); },
         {"a first", "a second", "b first", "a first", "a second", "b first"}},
        {"another target's timer",
         [this](Clock&, Clock& b) { scheduler().unschedule(&b, timerCallback(&Clock::first)); },
         {"a first", "a second", "a third", "a first", "a second", "a third"}},
        {"every timer of its own target",
         [this](Clock& a, Clock&) { scheduler().unscheduleAll(&a); },
         {"a first", "a second", "b first", "b first"}},
        {"everything", [this](Clock&, Clock&) { scheduler().unscheduleEverything(); }, {"a first", "a second"}},
        {"a new timer waits for the next tick",
         [this](Clock&, Clock& b) { scheduler().schedule(&b, timerCallback(&Clock::third), 0, 0, 0, false); },
         {"a first", "a second", "a third", "b first", "a first", "a second", "a third", "b first", "b third"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        Clock a("a", &journal);
        Clock b("b", &journal);
        const auto forever = Scheduler::kRepeatForever;
        scheduler().schedule(&a, timerCallback(&Clock::first), 0, forever, 0, false);
        scheduler().schedule(&a, timerCallback(&Clock::second), 0, forever, 0, false);
        scheduler().schedule(&a, timerCallback(&Clock::third), 0, forever, 0, false);
        scheduler().schedule(&b, timerCallback(&Clock::first), 0, forever, 0, false);
        bool once = false;
        // `second` can fire in both ticks; the flag limits the change to the first.
        a.hook = [&] {
            if (!once) c.fromSecond(a, b);
            once = true;
        };
        tick(2);
        EXPECT_EQ(journal, c.expected) << c.what;
        scheduler().unscheduleAll(&a);
        scheduler().unscheduleAll(&b);
    }
}

// A one-shot that schedules itself again from its own callback, as chained delays do.
class Chain : public Ref {
public:
    // The finished one-shot must no longer count as scheduled when this runs: scheduling an
    // existing key changes just its interval, and the chain would break. The delay is 15 ticks,
    // giving 15, 30 and 45, and the third call schedules nothing more.
    void step(float)
    {
        fired.push_back(engine::Director::shared()->getTotalFrames() + 1);
        if (fired.size() < 3) engine::Director::shared()->getScheduler().schedule(this, timerCallback(&Chain::step), 0, 0, 0.25f, false);
    }
    std::vector<unsigned long> fired;
};

TEST_F(SchedulerTimers, AOneShotMayScheduleItselfAgainFromItsCallback)
{
    Chain chain;
    scheduler().schedule(&chain, timerCallback(&Chain::step), 0, 0, 0.25f, false);
    tick(100);
    EXPECT_EQ(chain.fired, (std::vector<unsigned long>{15, 30, 45}));
    EXPECT_FALSE(scheduler().isScheduled(&chain, timerCallback(&Chain::step)));
}

TEST_F(SchedulerTimers, NodeTimersFollowTheNodeAndTheDirectorPause)
{
    Ptr<engine::Scene> scene = engine::Scene::create();
    runScene(scene);
    Ptr<ProbeNode> node = ProbeNode::make("n", &journal);
    // The 40 ticks that follow are longer than the interval of 30, yet nothing fires, and the
    // first firing takes a full 30 ticks in the scene. Time outside the tree does not count.
    node->schedule(&ProbeNode::timerB, 0.5f);
    tick(40);
    EXPECT_TRUE(journal.empty()) << "a node out of the running tree schedules paused";

    scene->addChild(node);
    journal.clear();
    tick(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"n B"}));

    engine::Director::shared()->pause();
    tick(120);
    EXPECT_EQ(journal.size(), 1u) << "the director pause freezes every timer";
    engine::Director::shared()->resume();
    tick(30);
    EXPECT_EQ(journal.size(), 2u);

    node->unschedule(&ProbeNode::timerB);
    EXPECT_FALSE(node->isScheduled(&ProbeNode::timerB));
    tick(60);
    EXPECT_EQ(journal.size(), 2u);
}

// A monster that dies in its own timer removes itself from the battlefield and goes on (drops its
// shadow, posts its score): it must still be alive until its callback returns, then be freed.
TEST_F(SchedulerTimers, ANodeThatRemovesItselfInItsCallbackLivesUntilTheCallbackReturns)
{
    struct Case {
        const char* what;
        std::function<void(ProbeNode&)> start;
    };
    const std::vector<Case> cases = {
        {"a timer", [](ProbeNode& n) { n.schedule(&ProbeNode::timerA, 0.1f); }},
        {"the per-frame update", [](ProbeNode& n) { n.scheduleUpdate(); }},
    };
    for (const Case& c : cases) {
        Ptr<engine::Scene> scene = engine::Scene::create();
        runScene(scene);
        bool destroyed = false;
        bool aliveAfterRemoval = false;
        // Kept as a raw pointer, because a Ptr would hold the node alive after its removal and
        // `destroyed` would stay false.
        ProbeNode* node = ProbeNode::make("n", &journal);
        node->destroyed = &destroyed;
        scene->addChild(node);
        tick();   // the pool lets go: the scene holds the only reference
        // The hook is a member of the node it removes, so freeing the node during the call would
        // destroy the running closure too. `destroyed` is tested first because a freed node could
        // not be asked for its parent.
        node->timerHook = [&] {
            node->removeFromParent();
            aliveAfterRemoval = !destroyed && node->getParent() == nullptr;
        };
        c.start(*node);
        tick(10);
        EXPECT_TRUE(aliveAfterRemoval) << c.what;
        EXPECT_TRUE(destroyed) << c.what << ": freed once the callback is over";
        EXPECT_EQ(scene->getChildrenCount(), 0u) << c.what;
    }
}

}   // namespace
