#pragma once
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// A timer callback is a member function of the target taking the elapsed time; a timer is keyed by
// its target and its callback, so scheduling the same pair again reschedules instead of duplicating.
using TimerCallback = void (Ref::*)(float);

template <class T>
TimerCallback timerCallback(void (T::*callback)(float))
{
    return static_cast<TimerCallback>(callback);
}

// Runs the timers of every target once per tick. Targets are served in the order they first
// scheduled something; a target's timers run in the order they were scheduled. Per-frame updates
// (scheduleUpdate) run before the timers. Points at its targets; it retains none of them.
class Scheduler {
public:
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;

    Scheduler();
    ~Scheduler();

    // interval 0 = every tick; repeat = extra firings after the first (kRepeatForever = endless);
    // delay = time before the first firing (interval is used when delay is 0 and repeat is finite).
    // A timer counts time from the tick after it was scheduled and fires at most once per tick; the
    // time beyond the interval carries over, so an interval shorter than a tick fires every tick.
    // Rescheduling a live timer only changes its interval.
    void schedule(Ref* target, TimerCallback callback, float interval, unsigned repeat, float delay, bool paused);
    void unschedule(Ref* target, TimerCallback callback);
    bool isScheduled(Ref* target, TimerCallback callback) const;
    void scheduleUpdate(Node* target, int priority, bool paused);   // target->update(dt), lower priority first
    // An engine service stepped every tick before every node (the action manager); never paused and
    // kept by unscheduleEverything. Scheduling the same key again replaces its step.
    void scheduleSystemUpdate(const void* key, std::function<void(float)> step, int priority);
    void unscheduleUpdate(Node* target);
    void unscheduleAll(Ref* target);   // timers and update of one target
    void unscheduleEverything();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    void update(float dt);   // one tick; safe against (un)scheduling from callbacks

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}   // namespace engine
