#pragma once
#include <memory>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

// Targeted touch dispatch. Handlers are asked by priority, lower number first; among equal
// priorities the most recently registered first. A handler that claims a touch and swallows stops it
// there; every handler that claimed a touch hears its moves and its end. Adding or removing handlers while a touch is being dispatched is safe: the change takes
// effect after the dispatch (a removed handler is not called again). Points at its handlers.
class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();

    void addTargetedDelegate(TouchDelegate* handler, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* handler);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* handler);
    bool hasDelegate(TouchDelegate* handler) const;

    void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    // From the host, in design space.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);

private:
    void finishTouch(int id, Vec2 location, bool cancelled);

    struct State;
    std::unique_ptr<State> m_state;
    bool m_dispatchEvents = true;
};

// Delivers the back key to every registered keypad handler, most recent first.
class KeypadDispatcher {
public:
    void addDelegate(KeypadDelegate* handler);
    void removeDelegate(KeypadDelegate* handler);
    void removeAllDelegates();
    void dispatchBack();

private:
    std::vector<KeypadDelegate*> m_delegates;
    std::vector<KeypadDelegate*> m_pendingRemovals;
    bool m_dispatching = false;
};

}   // namespace engine
