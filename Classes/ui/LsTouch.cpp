/*
 * Finds which registered touch area a touch belongs to and passes it to the handler.
 * sendTouchMessage tests each registered area with selfCheck, for position and visibility, and
 * settles overlaps pairwise through getPriorityTouch, which compares places in the node tree. The
 * winner goes to touchEventAction with the event type.
 */
#include "ui/LsTouch.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

LsTouch* LsTouch::create()
{
    return engine::autoreleased(new LsTouch());
}

LsTouch::LsTouch()
{
    engine::logDebug("LsTouch()");
}

void LsTouch::setDisplay(engine::Sprite* display)
{
    // The old display goes first, so the tag finds the new one; passing null just clears it.
    if (engine::Node* old = getChildByTag(kDisplayTag)) removeChild(old, true);
    if (display) addChild(display, 0, kDisplayTag);
}

engine::Sprite* LsTouch::getDisplay() const
{
    return dynamic_cast<engine::Sprite*>(getChildByTag(kDisplayTag));
}

bool LsTouch::containsCCTouchPoint(engine::Touch* touch) const
{
    engine::Sprite* display = getDisplay();
    if (!display || !touch) return false;
    // The point is measured from the display's anchor. With a size of 100 by 40 and an anchor at
    // (50, 20), a converted point of (100, 40) becomes (50, 20), which still hits because the
    // edges are inclusive.
    const engine::Vec2 local = display->convertToNodeSpace(touch->getLocation()) - display->getAnchorPointInPoints();
    const engine::Size size = display->getContentSize();
    return local.x >= -size.width / 2 && local.x <= size.width / 2 && local.y >= -size.height / 2 && local.y <= size.height / 2;
}

bool LsTouch::isParentAllVisible(LsTouchEvent* event) const
{
    engine::Node* owner = event ? event->ownerNode() : nullptr;
    // The climb stops at the owner without testing the owner's own visibility. An area that is
    // detached, or not below the owner, runs out of parents and is refused.
    for (engine::Node* node = getParent(); node; node = node->getParent()) {
        if (node == owner) return true;
        if (!node->isVisible()) return false;
    }
    return false;
}

bool LsTouch::selfCheck(engine::Touch* touch, LsTouchEvent* event) const
{
    return containsCCTouchPoint(touch) && isParentAllVisible(event) && isVisible();
}

LsTouchEvent::LsTouchEvent()
{
    engine::logDebug("LsTouchEvent()");
}

engine::Node* LsTouchEvent::ownerNode() const
{
    // This cast succeeds only when the concrete object is also a Node; otherwise the result is
    // null, and isParentAllVisible then refuses every area.
    return dynamic_cast<engine::Node*>(const_cast<LsTouchEvent*>(this));
}

void LsTouchEvent::addLsTouch(LsTouch* touch, int eventId)
{
    if (!touch) return;
    touch->setEventId(eventId);
    m_touches.emplace_back(touch);
}

void LsTouchEvent::removeLsTouch(LsTouch* touch)
{
    // Adding the same touch twice leaves two entries, and this erases both.
    m_touches.erase(
        std::remove_if(m_touches.begin(), m_touches.end(), [touch](const engine::Ptr<LsTouch>& held) { return held.get() == touch; }),
        m_touches.end());
}

LsTouch* LsTouchEvent::getPriorityTouch(LsTouch* a, LsTouch* b) const
{
    if (!a) return b;
    if (!b) return a;
    engine::Node* owner = ownerNode();
    // Climb from a; for each of its ancestors, look for b's ancestor under the same parent.
    for (engine::Node* fromA = a; fromA && fromA != owner; fromA = fromA->getParent()) {
        engine::Node* parent = fromA->getParent();
        if (!parent) break;
        for (engine::Node* fromB = b; fromB && fromB != owner; fromB = fromB->getParent()) {
            if (fromB->getParent() != parent) continue;
            // The two paths meet in one node only when one touch contains the other or both are
            // the same; b wins then, which in sendTouchMessage is the later candidate.
            if (fromA == fromB) return b;
            if (fromA->getZOrder() != fromB->getZOrder()) return fromA->getZOrder() > fromB->getZOrder() ? a : b;
            const std::vector<engine::Node*>& siblings = parent->getChildren();
            const auto posA = std::find(siblings.begin(), siblings.end(), fromA);
            const auto posB = std::find(siblings.begin(), siblings.end(), fromB);
            // With equal z orders, the later sibling wins.
            return posA > posB ? a : b;
        }
    }
    return a;
}

bool LsTouchEvent::sendTouchMessage(engine::Touch* touch, int type)
{
    LsTouch* chosen = nullptr;
    // Copy: the answer may rebuild the registry.
    const std::vector<engine::Ptr<LsTouch>> touches = m_touches;
    for (const engine::Ptr<LsTouch>& candidate : touches)
        if (candidate->selfCheck(touch, this)) chosen = chosen ? getPriorityTouch(chosen, candidate) : candidate.get();
    engine::Ptr<LsTouch> keep(chosen);
    // The handler is called even when nothing was hit, with a null touch, so it must accept null.
    touchEventAction(chosen, type);
    return true;
}
