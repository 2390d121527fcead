/*
 * Moves a container node behind a fixed viewport, driven by a finger, a glide, a timed animation
 * or a direct call. All of these end in moveContainerTo(), which sets the position and then calls
 * onScrolled(). A touch stops any running motion and starts speed sampling; lifting the finger
 * either starts a glide or hands over to relocateContainer(), which animates back into bounds.
 * Glide and animation are scheduled steps that stopOffsetAnimation() ends together, so a new
 * motion calls it first.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderContext.h"

namespace engine {

ScrollView* ScrollView::create(Size viewSize, Node* container)
{
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        // The view is not yet autoreleased here, so a failed init has to delete it directly.
        delete view;
        return nullptr;
    }
    return autoreleased(view);
}

bool ScrollView::initWithViewSize(Size viewSize, Node* container)
{
    if (!Layer::init()) return false;
    setViewSize(viewSize);
    setContainer(container ? container : Node::create());
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(Size size)
{
    m_viewSize = size;
    setContentSize(size);
}

void ScrollView::setContainer(Node* container)
{
    // Null is ignored, so a container can be replaced but not taken away. The new container's own
    // position is kept and becomes the content offset.
    if (!container || container == m_container.get()) return;
    if (m_container) removeChild(m_container, true);
    m_container = container;
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint({0, 0});
    addChild(container);
}

Vec2 ScrollView::getContentOffset() const
{
    return m_container ? m_container->getPosition() : Vec2();
}

// Content smaller than the viewport rests against the viewport's top-left corner.
Vec2 ScrollView::minContainerOffset() const
{
    const Size content = m_container ? m_container->getContentSize() : Size();
    // The scaled size counts. With a viewport 200 high, content 500 high gives a lowest y of -300,
    // and at scale 0.5 it gives 200 - 250 = -50.
    const float width = content.width * (m_container ? m_container->getScaleX() : 1);
    const float height = content.height * (m_container ? m_container->getScaleY() : 1);
    return {std::min(0.0f, m_viewSize.width - width), m_viewSize.height - height};
}

Vec2 ScrollView::maxContainerOffset() const
{
    // Content 120 high in a viewport 200 high has a lowest y of 80, and this raises the highest to
    // 80 too, which pins it to the top. It also keeps low <= high, which std::clamp requires.
    return {0, std::max(0.0f, minContainerOffset().y)};
}

Vec2 ScrollView::clampedOffset(Vec2 offset) const
{
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    stopOffsetAnimation();
    moveContainerTo(m_bounceable ? offset : clampedOffset(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float duration)
{
    if (!m_bounceable) offset = clampedOffset(offset);
    stopOffsetAnimation();
    // Moving at once also keeps a zero duration out of the division in stepOffsetAnimation().
    if (duration <= 0) {
        moveContainerTo(offset);
        return;
    }
    m_animating = true;
    m_animationFrom = getContentOffset();
    m_animationTo = offset;
    m_animationElapsed = 0;
    m_animationDuration = duration;
    schedule(&ScrollView::stepOffsetAnimation);
}

void ScrollView::stopOffsetAnimation()
{
    if (m_gliding) {
        m_gliding = false;
        unschedule(&ScrollView::stepGlide);
    }
    if (!m_animating) return;
    m_animating = false;
    unschedule(&ScrollView::stepOffsetAnimation);
}

// While a finger drags, the content's speed is sampled once per tick, smoothed, so that a finger
// that stops before lifting leaves no speed behind.
void ScrollView::sampleDragVelocity(float dt)
{
    // The step below divides by dt, so a tick without elapsed time is skipped.
    if (dt <= 0) return;
    const Vec2 offset = getContentOffset();
    // Half the old speed plus half the new one. Moving 10 units per 0.02 s tick (500 per second)
    // gives 250, then 375; two ticks at rest bring that down to 187.5 and 93.75, below
    // kGlideStartSpeed.
    m_velocity = m_velocity * 0.5f + (offset - m_lastSampledOffset) * (0.5f / dt);
    m_lastSampledOffset = offset;
}

void ScrollView::stepGlide(float dt)
{
    // The friction applies per 1/60 s, whatever the tick length: a tick of 1/30 s multiplies the
    // speed by 0.92 squared, about 0.846.
    m_velocity = m_velocity * std::pow(kGlideFriction, dt * 60);
    const Vec2 offset = getContentOffset() + m_velocity * dt;
    const bool leaving = clampedOffset(offset) != offset;
    // The glide ends as soon as it would leave the bounds. A bounceable view still takes this last
    // step outside, and relocateContainer() then springs it back.
    if (leaving || m_velocity.length() < kGlideStopSpeed) {
        m_gliding = false;
        unschedule(&ScrollView::stepGlide);
    }
    moveContainerTo(m_bounceable ? offset : clampedOffset(offset));
    if (!m_gliding) relocateContainer();
}

void ScrollView::stepOffsetAnimation(float dt)
{
    m_animationElapsed += dt;
    // The cap keeps a long last tick from overshooting the target.
    const float t = std::min(1.0f, m_animationElapsed / m_animationDuration);
    const Vec2 offset = m_animationFrom + (m_animationTo - m_animationFrom) * t;
    // Stopped before the move, so that a listener told by onScrolled() can start a new animation
    // without it being cancelled here.
    if (t >= 1) stopOffsetAnimation();
    moveContainerTo(offset);
}

void ScrollView::moveContainerTo(Vec2 offset)
{
    if (!m_container) return;
    m_container->setPosition(offset);
    onScrolled();
}

void ScrollView::onScrolled()
{
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollView::relocateContainer()
{
    const Vec2 offset = getContentOffset();
    const Vec2 inside = clampedOffset(offset);
    if (inside != offset) setContentOffsetInDuration(inside, kBounceDuration);
}

Vec2 ScrollView::maskedByDirection(Vec2 delta) const
{
    switch (m_direction) {
    case Direction::Horizontal: return {delta.x, 0};
    case Direction::Vertical: return {0, delta.y};
    case Direction::Both: break;
    }
    return delta;
}

bool ScrollView::isShownOnScreen() const
{
    // A view that is itself visible still refuses touches when one of its ancestors is hidden.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool ScrollView::isTouchInside(Touch* touch) const
{
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    return Rect(0, 0, m_viewSize.width, m_viewSize.height).containsPoint(local);
}

bool ScrollView::touchBegan(Touch* touch)
{
    // One finger at a time: while m_touchId holds an id, further fingers are refused.
    if (m_touchId != -1 || !isShownOnScreen() || !isTouchInside(touch)) return false;
    // A finger that catches gliding content holds it; that is a drag, never a tap.
    const bool caughtGlide = m_gliding;
    // This clears m_gliding, so the flag has to be read before it.
    stopOffsetAnimation();
    m_touchId = touch->getID();
    m_dragging = true;
    m_touchMoved = caughtGlide;
    m_touchStartOnScreen = touch->getLocation();
    m_dragStartLocation = convertToNodeSpace(touch->getLocation());
    m_dragStartOffset = getContentOffset();
    m_velocity = {};
    // Sampling starts from the current offset; a value left from an earlier drag would show up as
    // a burst of speed on the first tick.
    m_lastSampledOffset = getContentOffset();
    schedule(&ScrollView::sampleDragVelocity);
    return true;
}

void ScrollView::touchMoved(Touch* touch)
{
    if (touch->getID() != m_touchId || !m_dragging) return;
    // The content moves in this view's space, which a scaled parent makes differ from the screen's.
    const Vec2 location = convertToNodeSpace(touch->getLocation());
    if (!m_touchMoved) {
        // Any direction counts: a sideways swipe over a vertical list is not a tap either.
        if ((touch->getLocation() - m_touchStartOnScreen).length() < kDragThreshold) return;
        // The content follows from here on, without jumping by the threshold.
        m_touchMoved = true;
        m_dragStartLocation = location;
        m_dragStartOffset = getContentOffset();
        return;
    }
    // Measured from the start of the drag, not added up move by move. From an offset of (0, -300),
    // a finger 40 up and 15 sideways gives (0, -260) in a vertical view.
    const Vec2 offset = m_dragStartOffset + maskedByDirection(location - m_dragStartLocation);
    moveContainerTo(m_bounceable ? offset : clampedOffset(offset));
}

void ScrollView::touchEnded(Touch* touch)
{
    if (touch->getID() != m_touchId) return;
    // Ends the sampling but leaves m_velocity and m_touchMoved as they are, since the glide test
    // below reads both.
    endDrag();
    const Vec2 offset = getContentOffset();
    if (m_touchMoved && m_velocity.length() >= kGlideStartSpeed && clampedOffset(offset) == offset) {
        m_gliding = true;
        schedule(&ScrollView::stepGlide);
        return;
    }
    relocateContainer();
}

void ScrollView::touchCancelled(Touch* touch)
{
    if (touch->getID() != m_touchId) return;
    // A cancelled touch does not glide, however fast it was; the content only returns to its
    // bounds.
    endDrag();
    relocateContainer();
}

void ScrollView::endDrag()
{
    m_touchId = -1;
    m_dragging = false;
    unschedule(&ScrollView::sampleDragVelocity);
}

void ScrollView::onExit()
{
    // If the finger's id stayed set after leaving the scene and its end never arrived,
    // touchBegan() would refuse every later touch.
    endDrag();
    Layer::onExit();
}

void ScrollView::cleanup()
{
    stopOffsetAnimation();
    Layer::cleanup();
}

void ScrollView::visit(RenderContext& context)
{
    if (!m_clipping || !isVisible()) {
        Layer::visit(context);
        return;
    }
    // Push and pop must stay paired around the drawing; a hidden or unclipped view takes the path
    // above and touches neither.
    context.pushClip(boundingBox());
    Layer::visit(context);
    context.popClip();
}

}   // namespace engine
