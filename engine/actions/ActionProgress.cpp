/*
 * Moves a progress bar's percentage linearly between two ends, which are either both fixed at
 * creation or taken in part from the bar when the action starts.
 */
#include "engine/actions/ActionProgress.h"

#include "engine/scene/ProgressTimer.h"

namespace engine {

namespace {
void setPercentage(Node* target, float from, float to, float t)
{
    // At t == 1 the end value is set exactly as given, so rounding cannot leave the bar just short
    // of it. From 20 to 80, t = 0.25 gives 35.
    if (auto* bar = dynamic_cast<ProgressTimer*>(target)) bar->setPercentage(t == 1 ? to : from + (to - from) * t);
}
}   // namespace

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage)
{
    auto* action = new ProgressFromTo();
    action->setDuration(duration);
    action->m_from = fromPercentage;
    action->m_to = toPercentage;
    return autoreleased(action);
}

void ProgressFromTo::update(float t)
{
    setPercentage(m_target, m_from, m_to, t);
}

ProgressFromTo* ProgressFromTo::reverse() const
{
    return create(m_duration, m_to, m_from);
}

ProgressTo* ProgressTo::create(float duration, float percentage)
{
    auto* action = new ProgressTo();
    action->setDuration(duration);
    action->m_to = percentage;
    return autoreleased(action);
}

void ProgressTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read at each start, not at creation, so a run begins from whatever the bar shows by then.
    if (auto* bar = dynamic_cast<ProgressTimer*>(target)) m_from = bar->getPercentage();
}

void ProgressTo::update(float t)
{
    setPercentage(m_target, m_from, m_to, t);
}

ProgressTo* ProgressTo::reverse() const
{
    return create(m_duration, m_to);
}

}   // namespace engine
