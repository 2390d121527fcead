/*
 * Combines actions into larger ones in two ways. Sequence, Spawn and Repeat turn the progress
 * given to update() into a time or a count of runs and call update() on their children directly,
 * while RepeatForever and Speed pass on step(), so their child keeps its own elapsed time. A child
 * is started before it is updated and stopped when its part ends; in the first three, flags keep
 * those calls paired. Each stop() deals with the children before the base class forgets the
 * target.
 */
#include "engine/actions/ActionComposites.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Durations add up in floats while the director's elapsed time accumulates tick by tick: a
// boundary counts as reached within this margin, far below one tick.
constexpr float kBoundaryMargin = 1e-5f;

// Keeps the order of the remaining actions, since Sequence derives its timing from it. The result
// holds plain pointers; the composites do the retaining.
std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions, const char* kind)
{
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* action : actions) {
        if (action) kept.push_back(action);
    }
    if (kept.size() != actions.size()) log("%s: left out %zu missing action(s)", kind, actions.size() - kept.size());
    return kept;
}

}   // namespace

// Sequence

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto* sequence = new Sequence();
    float start = 0;
    for (FiniteTimeAction* action : withoutNulls(actions, "Sequence")) {
        Step step;
        step.action = action;
        step.start = start;
        // Each step begins where the last one ended: durations 1, 0 and 2 give the spans 0 to 1, 1
        // to 1 and 1 to 3. The spans are fixed here, so changing a child's duration later does not
        // move them.
        step.end = start + action->getDuration();
        start = step.end;
        sequence->m_steps.push_back(std::move(step));
    }
    sequence->setDuration(start);
    return autoreleased(sequence);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create(std::vector<FiniteTimeAction*>{first, second});
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Clearing the flags lets the same sequence run again, for instance inside a Repeat.
    for (Step& step : m_steps) step.started = step.finished = false;
}

// The loop goes on past each step that ends, so a long tick completes several in order instead of
// skipping them. With the spans 0 to 1, 1 to 1 and 1 to 3, t = 0.5 gives now = 1.5: the first step
// finishes, the instant one starts and finishes, and the last gets 0.5 / 2 = 0.25.
void Sequence::update(float t)
{
    float now = t * m_duration;
    for (Step& step : m_steps) {
        if (step.finished) continue;
        if (t < 1 && now < step.start - kBoundaryMargin) break;
        if (!step.started) {
            step.started = true;
            step.action->startWithTarget(m_target);
        }
        if (t >= 1 || now >= step.end - kBoundaryMargin) {
            step.action->update(1);
            step.action->stop();
            step.finished = true;
            continue;
        }
        // The margin can let a step begin slightly early, which would make its progress negative,
        // hence the floor at 0. A step without duration is finished by the branch above and does
        // not reach this division.
        step.action->update(std::max(0.0f, (now - step.start) / step.action->getDuration()));
        break;
    }
}

void Sequence::stop()
{
    for (Step& step : m_steps) {
        // Steps not yet reached have no start to undo, and finished ones were already stopped in
        // update().
        if (step.started && !step.finished) {
            step.finished = true;
            step.action->stop();
        }
    }
    ActionInterval::stop();
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) reversed.push_back(it->action->reverse());
    return create(reversed);
}

// Spawn

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto* spawn = new Spawn();
    float duration = 0;
    for (FiniteTimeAction* action : withoutNulls(actions, "Spawn")) {
        Part part;
        part.action = action;
        duration = std::max(duration, action->getDuration());
        spawn->m_parts.push_back(std::move(part));
    }
    spawn->setDuration(duration);
    return autoreleased(spawn);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create(std::vector<FiniteTimeAction*>{first, second});
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (Part& part : m_parts) {
        part.finished = false;
        // All parts start together, so stop() needs no started flag.
        part.action->startWithTarget(target);
    }
}

void Spawn::update(float t)
{
    float now = t * m_duration;
    for (Part& part : m_parts) {
        if (part.finished) continue;
        float duration = part.action->getDuration();
        // With parts of 1 s and 2 s, t = 0.75 gives now = 1.5: the shorter part is ended with
        // exactly 1 and the longer one gets 0.75.
        if (t >= 1 || now >= duration - kBoundaryMargin) {
            part.action->update(1);
            part.action->stop();
            part.finished = true;
        } else {
            part.action->update(now / duration);
        }
    }
}

void Spawn::stop()
{
    for (Part& part : m_parts) {
        if (!part.finished) {
            part.finished = true;
            part.action->stop();
        }
    }
    ActionInterval::stop();
}

Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (const Part& part : m_parts) reversed.push_back(part.action->reverse());
    return create(reversed);
}

// Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    if (!action) {
        log("Repeat: no action to repeat");
        return nullptr;
    }
    auto* repeat = new Repeat();
    repeat->m_inner = action;
    repeat->m_times = times;
    // Zero times gives duration 0, and startWithTarget() then leaves the inner action unstarted.
    repeat->setDuration(action->getDuration() * times);
    return autoreleased(repeat);
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerRunning = m_times > 0;
    if (m_innerRunning) m_inner->startWithTarget(target);
}

// For 3 runs, t = 0.5 gives runs = 1.5: the first run is ended and restarted, and the second gets
// 0.5. The loop can end several runs in one update, as happens with an instant inner action, whose
// zero duration brings t = 1 on the first step.
void Repeat::update(float t)
{
    if (!m_innerRunning) return;
    float innerDuration = m_inner->getDuration();
    // Progress counted in whole runs of the inner action.
    float runs = t >= 1 ? float(m_times) : t * m_times;
    // The margin is in seconds but the comparison is in runs, so it is divided by the length of
    // one run.
    float margin = innerDuration > 0 ? kBoundaryMargin / innerDuration : 0;
    while (m_completed < m_times && runs >= m_completed + 1 - margin) {
        m_inner->update(1);
        m_inner->stop();
        ++m_completed;
        if (m_completed < m_times) m_inner->startWithTarget(m_target);
    }
    if (m_completed == m_times) {
        // Lowered so that stop() does not stop the inner action a second time.
        m_innerRunning = false;
        return;
    }
    m_inner->update(std::max(0.0f, runs - m_completed));
}

void Repeat::stop()
{
    if (m_innerRunning) {
        m_innerRunning = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

Repeat* Repeat::reverse() const
{
    return create(m_inner->reverse(), m_times);
}

// RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    if (!action) {
        log("RepeatForever: no action to repeat");
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    repeat->m_inner = action;
    return autoreleased(repeat);
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    m_elapsed += dt;
    m_inner->step(dt);
    if (!m_inner->isDone()) return;
    // Read before the restart, which resets the elapsed time to 0. A 1 s action at 0.7 s given a
    // 0.5 s tick leaves 0.2 s for the next pass; the tolerance in isDone() can make this slightly
    // negative.
    float over = m_inner->getElapsed() - m_inner->getDuration();
    m_inner->stop();
    m_inner->startWithTarget(m_target);
    // The next pass begins on this very tick, as a sequence's next part would. An action with no
    // duration runs once per tick rather than looping within one.
    if (m_inner->getDuration() > 0) m_inner->step(std::max(0.0f, over));
}

void RepeatForever::stop()
{
    m_inner->stop();
    ActionInterval::stop();
}

RepeatForever* RepeatForever::reverse() const
{
    return create(m_inner->reverse());
}

// Speed

Speed* Speed::create(ActionInterval* action, float speed)
{
    if (!action) {
        log("Speed: no action to run");
        return nullptr;
    }
    auto* result = new Speed();
    result->m_inner = action;
    result->m_speed = speed;
    return autoreleased(result);
}

void Speed::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void Speed::step(float dt)
{
    // The speed is read on each step, so a change applies from the next tick without a jump in
    // progress. At speed 2 a tick of 1/60 s advances the inner action by 1/30 s; at 0 it stands
    // still.
    m_inner->step(dt * m_speed);
}

void Speed::stop()
{
    m_inner->stop();
    Action::stop();
}

bool Speed::isDone() const
{
    return m_inner->isDone();
}

Speed* Speed::reverse() const
{
    return create(m_inner->reverse(), m_speed);
}

}   // namespace engine
