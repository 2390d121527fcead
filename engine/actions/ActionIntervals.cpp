/*
 * Animates a node's position, rotation, scale, opacity, colour and visibility over time.
 * startWithTarget() needs a real node and records its present state, and update() computes each
 * value afresh from that record and t, so rounding does not build up and eased progress can run
 * backwards or overshoot. Actions with a fixed end reverse to a copy, since their start is unknown
 * until they run, while relative ones negate or invert their change. update() tolerates a target
 * already cleared by stop().
 */
#include "engine/actions/ActionIntervals.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// Ticks of 1/60 s add up slightly off the exact times; this is far below one tick.
constexpr float kTickMargin = 1e-5f;

// Last step of the create() functions. A duration of zero or less is accepted: the first step then
// delivers t = 1.
template <class T>
T* withDuration(T* action, float duration)
{
    action->setDuration(duration);
    return autoreleased(action);
}

// Clamped, so eased curves that overshoot never wrap a channel round.
unsigned char lerpByte(unsigned char from, unsigned char to, float t)
{
    // Rounded to nearest, so halfway from 0 to 255 is 128, not 127.
    return static_cast<unsigned char>(std::clamp<long>(std::lround(from + (float(to) - float(from)) * t), 0, 255));
}

unsigned char addClamped(unsigned char base, float delta)
{
    // Clamped before the cast: 200 + 100 gives 255, where a plain cast to a byte would wrap to 44.
    return static_cast<unsigned char>(std::clamp<long>(std::lround(base + delta), 0, 255));
}

}   // namespace

// Moves

MoveBy* MoveBy::create(float duration, Vec2 delta)
{
    auto* action = new MoveBy();
    action->m_delta = delta;
    return withDuration(action, duration);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Both start out equal, so the first update() sees no outside movement.
    m_start = m_previous = target->getPosition();
}

void MoveBy::update(float t)
{
    if (!m_target) return;
    // Someone else moved the node since our last step: keep their movement.
    m_start += m_target->getPosition() - m_previous;
    // Say the delta is 100 along x from 0 and the node stands at 50 when other code pushes it to
    // 60. The start becomes 10, and t = 0.6 gives 70. Two such moves on one node therefore add up.
    Vec2 position = m_start + m_delta * t;
    m_target->setPosition(position);
    // Must be the position just set, or the next update() would take this action's own movement
    // for someone else's and add it twice.
    m_previous = position;
}

MoveBy* MoveBy::reverse() const
{
    return create(m_duration, -m_delta);
}

MoveTo* MoveTo::create(float duration, Vec2 position)
{
    auto* action = new MoveTo();
    action->m_end = position;
    return withDuration(action, duration);
}

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read at the start, not at creation, so inside a sequence the move sets out from where the
    // previous action left the node.
    m_start = target->getPosition();
}

void MoveTo::update(float t)
{
    if (!m_target) return;
    // Lands exactly on the end, yet follows eased curves that overshoot it.
    m_target->setPosition(t == 1 ? m_end : m_start + (m_end - m_start) * t);
}

MoveTo* MoveTo::reverse() const
{
    return create(m_duration, m_end);
}

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, unsigned jumps)
{
    auto* action = new JumpBy();
    action->m_delta = delta;
    action->m_height = height;
    // With zero jumps the hop would stay at 0 and the node would slide without leaving the line.
    action->m_jumps = std::max(1u, jumps);
    return withDuration(action, duration);
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->getPosition();
}

void JumpBy::update(float t)
{
    if (!m_target) return;
    // The fraction of the current jump, which 4 * hop * (1 - hop) turns into an arc that is 0 at
    // both ends and 1 in the middle. With 2 jumps of height 80, t = 0.125 gives hop 0.25 and lift
    // 60, and t = 0.25 gives the full 80. At t = 1 the hop is 0 again, so the node lands exactly
    // on the delta.
    float hop = std::fmod(t * m_jumps, 1.0f);
    float lift = m_height * 4 * hop * (1 - hop);
    m_start += m_target->getPosition() - m_previous;
    Vec2 position = m_start + Vec2(m_delta.x * t, m_delta.y * t + lift);
    m_target->setPosition(position);
    m_previous = position;
}

JumpBy* JumpBy::reverse() const
{
    // The height keeps its sign, so the way back hops in the same direction.
    return create(m_duration, -m_delta, m_height, m_jumps);
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, unsigned jumps)
{
    auto* action = new JumpTo();
    action->m_end = position;
    action->m_height = height;
    action->m_jumps = std::max(1u, jumps);
    return withDuration(action, duration);
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    // Needs the start recorded by the call above. From here on the update() of JumpBy does the
    // work with this delta, which is worked out anew on each start.
    m_delta = m_end - m_start;
}

JumpTo* JumpTo::reverse() const
{
    return create(m_duration, m_end, m_height, m_jumps);
}

// Rotations

RotateTo* RotateTo::create(float duration, float degrees)
{
    auto* action = new RotateTo();
    action->m_end = degrees;
    return withDuration(action, duration);
}

// Picks the shorter way round by bringing the difference into -180 to 180. From 350 to 10 the raw
// difference is -340, which becomes 20, so the node turns forward to 370 and not back through 180.
void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = std::fmod(target->getRotation(), 360.0f);
    m_diff = std::fmod(m_end - m_start, 360.0f);
    if (m_diff > 180) m_diff -= 360;
    if (m_diff < -180) m_diff += 360;
}

void RotateTo::update(float t)
{
    if (m_target) m_target->setRotation(m_start + m_diff * t);
}

RotateTo* RotateTo::reverse() const
{
    return create(m_duration, m_end);
}

RotateBy* RotateBy::create(float duration, float degrees)
{
    auto* action = new RotateBy();
    action->m_angle = degrees;
    return withDuration(action, duration);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t)
{
    // The angle is not wrapped, so 720 makes two full turns.
    if (m_target) m_target->setRotation(m_start + m_angle * t);
}

RotateBy* RotateBy::reverse() const
{
    return create(m_duration, -m_angle);
}

// Scales

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    auto* action = new ScaleTo();
    action->m_endX = scaleX;
    action->m_endY = scaleY;
    return withDuration(action, duration);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (!m_target) return;
    // Sets the end without rounding error. Only t equal to 1 is caught, so that eased values above
    // 1 still overshoot.
    if (t == 1) {
        m_target->setScaleX(m_endX);
        m_target->setScaleY(m_endY);
        return;
    }
    m_target->setScaleX(m_startX + (m_endX - m_startX) * t);
    m_target->setScaleY(m_startY + (m_endY - m_startY) * t);
}

ScaleTo* ScaleTo::reverse() const
{
    return create(m_duration, m_endX, m_endY);
}

ScaleBy* ScaleBy::create(float duration, float factor)
{
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY)
{
    auto* action = new ScaleBy();
    action->m_factorX = factorX;
    action->m_factorY = factorY;
    return withDuration(action, duration);
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // The end depends on the scale just recorded: from 2 with factor 1.5 it is 3. The inherited
    // update() then moves towards it in a straight line.
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

ScaleBy* ScaleBy::reverse() const
{
    // Scaling back is division, so factor 2 reverses to 0.5; the factors must not be zero.
    return create(m_duration, 1 / m_factorX, 1 / m_factorY);
}

// Opacity

FadeTo* FadeTo::create(float duration, unsigned char opacity)
{
    auto* action = new FadeTo();
    action->m_end = opacity;
    return withDuration(action, duration);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (m_target) m_target->setOpacity(lerpByte(m_start, m_end, t));
}

FadeTo* FadeTo::reverse() const
{
    return create(m_duration, m_end);
}

FadeIn* FadeIn::create(float duration)
{
    auto* action = new FadeIn();
    // Sets just the end. The fade begins at the node's present opacity, so a node already at 255
    // shows no change.
    action->m_end = 255;
    return withDuration(action, duration);
}

FadeTo* FadeIn::reverse() const
{
    return FadeOut::create(m_duration);
}

FadeOut* FadeOut::create(float duration)
{
    auto* action = new FadeOut();
    action->m_end = 0;
    return withDuration(action, duration);
}

FadeTo* FadeOut::reverse() const
{
    return FadeIn::create(m_duration);
}

// Colour

TintTo* TintTo::create(float duration, unsigned char red, unsigned char green, unsigned char blue)
{
    auto* action = new TintTo();
    action->m_end = {red, green, blue};
    return withDuration(action, duration);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float t)
{
    if (!m_target) return;
    m_target->setColor({lerpByte(m_start.r, m_end.r, t), lerpByte(m_start.g, m_end.g, t), lerpByte(m_start.b, m_end.b, t)});
}

TintTo* TintTo::reverse() const
{
    return create(m_duration, m_end.r, m_end.g, m_end.b);
}

TintBy* TintBy::create(float duration, short deltaRed, short deltaGreen, short deltaBlue)
{
    auto* action = new TintBy();
    action->m_deltaR = deltaRed;
    action->m_deltaG = deltaGreen;
    action->m_deltaB = deltaBlue;
    return withDuration(action, duration);
}

void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintBy::update(float t)
{
    if (!m_target) return;
    // The offsets apply to the recorded colour, and each channel is clamped by itself: 200 with a
    // delta of 100 reaches 250 at t = 0.5 and stays at 255 from then on. Reversing from there
    // subtracts the full 100 and ends at 155, not 200.
    m_target->setColor({addClamped(m_start.r, m_deltaR * t), addClamped(m_start.g, m_deltaG * t), addClamped(m_start.b, m_deltaB * t)});
}

TintBy* TintBy::reverse() const
{
    // Negating a short yields an int, hence the casts.
    return create(m_duration, short(-m_deltaR), short(-m_deltaG), short(-m_deltaB));
}

// Blink

Blink* Blink::create(float duration, unsigned times)
{
    auto* action = new Blink();
    // Zero times would leave the node hidden until the end.
    action->m_times = std::max(1u, times);
    return withDuration(action, duration);
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::update(float t)
{
    if (!m_target) return;
    // Ends in the visibility found at the start, and keeps a zero duration away from the division
    // below.
    if (t >= 1 || m_duration <= 0) {
        m_target->setVisible(m_originalVisible);
        return;
    }
    // Each blink is a hidden first half and a shown second half; the margin keeps a tick that
    // lands on a half from falling on either side by rounding.
    float blinks = (t * m_duration + kTickMargin) * m_times / m_duration;
    // With 2 blinks in 1 s, t = 0.1 gives 0.2 and hides the node, t = 0.3 gives 0.6 and shows it,
    // and t = 0.6 gives 1.2, hidden again.
    m_target->setVisible(blinks - std::floor(blinks) >= 0.5f);
}

void Blink::stop()
{
    // A blink cut short may be in its hidden half, so the visibility is put back while the target
    // is still known.
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

Blink* Blink::reverse() const
{
    return create(m_duration, m_times);
}

// Delay

DelayTime* DelayTime::create(float duration)
{
    // The duration is all that counts: it holds a sequence back before its next action. The
    // reverse waits just as long, which keeps the timing of a reversed sequence.
    return withDuration(new DelayTime(), duration);
}

DelayTime* DelayTime::reverse() const
{
    return create(m_duration);
}

}   // namespace engine
