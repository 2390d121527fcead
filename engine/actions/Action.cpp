#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

namespace {
// Fixed ticks of 1/60 s do not add up exactly; a 1 s action must end on its 60th step.
constexpr float kTolerance = 1e-5f;
}   // namespace

void Action::startWithTarget(Node* target)
{
    m_target = target;
    m_originalTarget = target;
}

void Action::stop()
{
    m_target = nullptr;
}

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float)
{
    m_done = true;
    update(1);
}

bool ActionInterval::isDone() const
{
    return m_elapsed + kTolerance >= m_duration;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
}

void ActionInterval::step(float dt)
{
    m_elapsed += dt;
    const float t = isDone() || m_duration <= 0 ? 1.0f : std::clamp(m_elapsed / m_duration, 0.0f, 1.0f);
    update(t);
}

}   // namespace engine
