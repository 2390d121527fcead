/*
 * Bends the progress of an inner interval action through a curve. Each create() stores its
 * settings and hands over to wrap(), which takes on the inner action and its duration; from then
 * on the ease keeps the time and calls the inner update() with the curved value, without stepping
 * the inner action. Start and stop are passed through, and reverse() pairs the curve's counterpart
 * with the reversed inner action.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kBackOvershoot = 1.70158f;   // about a tenth past the end

}   // namespace

// On a null inner action the new ease is released and null returned, so callers set its fields
// before this call and do not touch it afterwards. The duration is copied once; later changes to
// the inner action's duration do not reach the ease.
template <class T>
T* ActionEase::wrap(T* ease, ActionInterval* inner)
{
    if (!inner) {
        log("Ease: no action to ease");
        ease->release();
        return nullptr;
    }
    ease->m_inner = inner;
    ease->setDuration(inner->getDuration());
    return autoreleased(ease);
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

// The back curves pass on values below 0 or above 1, so the inner action has to cope with progress
// outside its range.
void ActionEase::update(float t)
{
    // The end is exact whatever rounding the curve does on the way.
    m_inner->update(t >= 1 ? 1.0f : ease(t));
}

void ActionEase::stop()
{
    m_inner->stop();
    ActionInterval::stop();
}

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    auto* ease = new EaseIn();
    ease->m_rate = rate;
    return wrap(ease, action);
}

float EaseIn::ease(float t) const
{
    return std::pow(t, m_rate);
}

ActionEase* EaseIn::reverse() const
{
    return EaseOut::create(m_inner->reverse(), m_rate);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    auto* ease = new EaseOut();
    ease->m_rate = rate;
    return wrap(ease, action);
}

float EaseOut::ease(float t) const
{
    // At rate 2, t = 0.25 gives 0.5, while EaseIn gives 0.0625.
    return std::pow(t, 1 / m_rate);
}

ActionEase* EaseOut::reverse() const
{
    return EaseIn::create(m_inner->reverse(), m_rate);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate)
{
    auto* ease = new EaseInOut();
    ease->m_rate = rate;
    return wrap(ease, action);
}

float EaseInOut::ease(float t) const
{
    // Doubling t gives each half its own 0 to 1 range, and both meet at 0.5. At rate 2, t = 0.25
    // gives 0.125 and t = 0.75 gives 0.875; this symmetry is why reverse() keeps the same curve.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, m_rate);
    return 1.0f - 0.5f * std::pow(2 - t, m_rate);
}

ActionEase* EaseInOut::reverse() const
{
    return EaseInOut::create(m_inner->reverse(), m_rate);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action)
{
    return wrap(new EaseBackOut(), action);
}

float EaseBackOut::ease(float t) const
{
    // Shifted to run from -1 to 0, so the cubic settles at the end: t = 0.5 gives about 1.088,
    // already past the target.
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

ActionEase* EaseBackOut::reverse() const
{
    return EaseBackIn::create(m_inner->reverse());
}

EaseBackIn* EaseBackIn::create(ActionInterval* action)
{
    return wrap(new EaseBackIn(), action);
}

float EaseBackIn::ease(float t) const
{
    // Dips below 0 first, to about -0.088 at t = 0.5, so the inner action backs up before it moves
    // ahead.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

ActionEase* EaseBackIn::reverse() const
{
    return EaseBackOut::create(m_inner->reverse());
}

EaseSineIn* EaseSineIn::create(ActionInterval* action)
{
    return wrap(new EaseSineIn(), action);
}

float EaseSineIn::ease(float t) const
{
    return 1 - std::cos(t * kHalfPi);
}

ActionEase* EaseSineIn::reverse() const
{
    return EaseSineOut::create(m_inner->reverse());
}

EaseSineOut* EaseSineOut::create(ActionInterval* action)
{
    return wrap(new EaseSineOut(), action);
}

float EaseSineOut::ease(float t) const
{
    return std::sin(t * kHalfPi);
}

ActionEase* EaseSineOut::reverse() const
{
    return EaseSineIn::create(m_inner->reverse());
}

}   // namespace engine
