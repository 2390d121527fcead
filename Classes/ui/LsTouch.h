#pragma once
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class LsTouchEvent;

// A tappable holder: its display is a sprite child (tag 100) whose picture is the tap area, and it
// carries the event id its owner knows it by. Owns its display through the tree.
class LsTouch : public engine::Node {
public:
    static constexpr int kDisplayTag = 100;

    static LsTouch* create();
    LsTouch();

    void setDisplay(engine::Sprite* display);
    engine::Sprite* getDisplay() const;
    void setEventId(int eventId) { m_eventId = eventId; }
    int getEventId() const { return m_eventId; }

    bool containsCCTouchPoint(engine::Touch* touch) const;   // inside the display picture, scaling included
    bool isParentAllVisible(LsTouchEvent* event) const;      // every ancestor up to the owner visible
    bool selfCheck(engine::Touch* touch, LsTouchEvent* event) const;

private:
    int m_eventId = 0;
};

// Mix-in of a screen whose pictures react to taps: keeps the registered holders (one reference
// each) and, for a tap, finds the topmost one under the finger and tells the owner.
class LsTouchEvent {
public:
    LsTouchEvent();
    virtual ~LsTouchEvent() = default;

    void addLsTouch(LsTouch* touch, int eventId);
    void removeLsTouch(LsTouch* touch);
    void removeAllLsTouch() { m_touches.clear(); }
    const std::vector<engine::Ptr<LsTouch>>& getLsTouches() const { return m_touches; }

    // The one drawn above the other (a on a tie it cannot decide, b when both are the same node).
    LsTouch* getPriorityTouch(LsTouch* a, LsTouch* b) const;
    bool sendTouchMessage(engine::Touch* touch, int type);
    virtual void touchEventAction(LsTouch* touch, int type) = 0;

    engine::Node* ownerNode() const;   // the owner as a node: where ancestor walks stop

private:
    std::vector<engine::Ptr<LsTouch>> m_touches;
};
