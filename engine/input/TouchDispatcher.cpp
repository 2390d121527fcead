/*
 * Offers each new touch to the registered handlers in order and records on each handler's entry
 * the touch ids it claimed, so that moves and the end can be routed by id. Beginning a touch
 * creates it and collects claims; moving or finishing looks the id up and ignores one with no
 * current touch. Each walk raises a depth count and runs over a snapshot, and entries are added or
 * freed only once the outermost walk is over. The back key has a simpler walk of its own, which
 * holds removals back until it ends.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Ptr.h"

namespace engine {

namespace {
// Owned through a unique_ptr, so an entry keeps its address while the vector grows or is sorted;
// the raw pointers in a snapshot rely on that.
struct Handler {
    TouchDelegate* delegate;
    int priority;
    bool swallows;
    unsigned long order;   // higher = registered later
    // A mark instead of an erasure, because a walk in progress may still point at the entry.
    // find() passes over marked entries, so to callers the handler is already gone.
    bool removed = false;
    std::set<int> claimed;   // ids of the touches it claimed
};

enum class Phase { Moved, Ended, Cancelled };

struct PendingChange {
    bool add;
    TouchDelegate* delegate;
    int priority;
    bool swallows;
};
}   // namespace

struct TouchDispatcher::State {
    std::vector<std::unique_ptr<Handler>> handlers;   // asking order
    std::vector<PendingChange> pending;
    std::map<int, Ptr<Touch>> touches;
    unsigned long nextOrder = 0;
    // Counts nested walks, as when a handler's callback feeds in another touch. While it is above
    // zero no entry may be freed.
    int dispatchDepth = 0;

    Handler* find(const TouchDelegate* delegate) const
    {
        for (const auto& handler : handlers)
            if (handler->delegate == delegate && !handler->removed) return handler.get();
        return nullptr;
    }

    void sort()
    {
        // Registering A at 0, B at 0 and C at -1 gives the asking order C, B, A: C has the lowest
        // number, and B has a higher `order` than A.
        std::stable_sort(handlers.begin(), handlers.end(), [](const auto& a, const auto& b) {
            if (a->priority != b->priority) return a->priority < b->priority;
            return a->order > b->order;
        });
    }

    void add(TouchDelegate* delegate, int priority, bool swallows)
    {
        // A second registration changes nothing: the first one's priority and swallowing stay in
        // force.
        if (find(delegate)) {
            log("TouchDispatcher: handler %p is already registered", static_cast<void*>(delegate));
            return;
        }
        auto handler = std::make_unique<Handler>();
        handler->delegate = delegate;
        handler->priority = priority;
        handler->swallows = swallows;
        handler->order = nextOrder++;
        handlers.push_back(std::move(handler));
        sort();
    }

    void remove(const TouchDelegate* delegate)
    {
        if (Handler* handler = find(delegate)) handler->removed = true;
    }

    void sweep()
    {
        handlers.erase(std::remove_if(handlers.begin(), handlers.end(), [](const auto& h) { return h->removed; }), handlers.end());
    }

    void finishDispatch()
    {
        // An inner walk leaves the cleanup to the outermost one, whose snapshot still points at
        // the entries.
        if (--dispatchDepth > 0) return;
        sweep();
        std::vector<PendingChange> changes;
        changes.swap(pending);
        // Replayed in the order requested: a removal followed by an addition leaves the handler
        // registered afresh, without its old claims, while an addition followed by a removal
        // leaves it out.
        for (const PendingChange& change : changes) {
            if (change.add)
                add(change.delegate, change.priority, change.swallows);
            else
                remove(change.delegate);
        }
        // A replayed removal only marks its entry, so marked ones are freed here.
        sweep();
    }

    // The handlers as they stand when a dispatch starts; removals during it are seen through `removed`.
    std::vector<Handler*> snapshot() const
    {
        std::vector<Handler*> result;
        result.reserve(handlers.size());
        for (const auto& handler : handlers) result.push_back(handler.get());
        return result;
    }
};

TouchDispatcher::TouchDispatcher() : m_state(std::make_unique<State>())
{
}
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addTargetedDelegate(TouchDelegate* handler, int priority, bool swallowsTouches)
{
    if (!handler) return;
    if (m_state->dispatchDepth > 0)
        m_state->pending.push_back({true, handler, priority, swallowsTouches});
    else
        m_state->add(handler, priority, swallowsTouches);
}

void TouchDispatcher::removeDelegate(TouchDelegate* handler)
{
    if (!handler) return;
    if (m_state->dispatchDepth > 0) {
        // Silenced at once; a registration of the same handler queued earlier is dropped as well.
        m_state->remove(handler);
        m_state->pending.push_back({false, handler, 0, false});
    } else {
        m_state->remove(handler);
        m_state->sweep();
    }
}

void TouchDispatcher::removeAllDelegates()
{
    for (auto& handler : m_state->handlers) handler->removed = true;
    // Queued additions are dropped too; one made after this call, even in the same dispatch, still
    // registers.
    m_state->pending.clear();
    if (m_state->dispatchDepth == 0) m_state->sweep();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* handler)
{
    // A handler added during this dispatch may have no entry yet, so its queued addition takes the
    // new priority.
    for (PendingChange& change : m_state->pending)
        if (change.add && change.delegate == handler) change.priority = priority;
    Handler* entry = m_state->find(handler);
    if (!entry || entry->priority == priority) return;
    entry->priority = priority;
    // Re-sorting during a dispatch would reorder the walk; the snapshot in use is unaffected.
    m_state->sort();
}

bool TouchDispatcher::hasDelegate(TouchDelegate* handler) const
{
    // The newest queued change decides, so the answer is how things will stand after the dispatch.
    for (auto it = m_state->pending.rbegin(); it != m_state->pending.rend(); ++it)
        if (it->delegate == handler) return it->add;
    return m_state->find(handler) != nullptr;
}

void TouchDispatcher::touchBegan(int id, Vec2 location)
{
    if (!m_dispatchEvents) return;
    // A finger that goes down again without having been lifted ends its old touch first, so the
    // handlers that claimed the old one never see the new one's moves.
    if (m_state->touches.count(id)) touchCancelled(id, m_state->touches[id]->getLocation());
    Ptr<Touch> touch = new Touch(id, location);
    touch->release();   // the Ptr holds the only reference
    m_state->touches[id] = touch;
    // Raised before any callback, so that additions and removals made inside one are queued.
    ++m_state->dispatchDepth;
    for (Handler* handler : m_state->snapshot()) {
        if (handler->removed) continue;
        if (handler->delegate->touchBegan(touch)) {
            // A handler that removed itself inside the callback gets no claim, but if it swallows,
            // the walk still stops here.
            if (!handler->removed) handler->claimed.insert(id);
            if (handler->swallows) break;
        }
    }
    m_state->finishDispatch();
}

namespace {
void deliver(TouchDelegate* delegate, Touch* touch, Phase phase)
{
    switch (phase) {
    case Phase::Moved: delegate->touchMoved(touch); break;
    case Phase::Ended: delegate->touchEnded(touch); break;
    case Phase::Cancelled: delegate->touchCancelled(touch); break;
    }
}
}   // namespace

void TouchDispatcher::touchMoved(int id, Vec2 location)
{
    if (!m_dispatchEvents) return;
    auto it = m_state->touches.find(id);
    if (it == m_state->touches.end()) return;
    // A reference of its own keeps the touch alive if a callback ends it and the map lets it go.
    Ptr<Touch> touch = it->second;
    touch->moveTo(location);
    ++m_state->dispatchDepth;
    for (Handler* handler : m_state->snapshot()) {
        // Tested afresh for each handler: an earlier callback may have removed this one, or ended
        // the touch and so erased its claim.
        if (handler->removed || !handler->claimed.count(id)) continue;
        deliver(handler->delegate, touch, Phase::Moved);
    }
    m_state->finishDispatch();
}

void TouchDispatcher::touchEnded(int id, Vec2 location)
{
    finishTouch(id, location, false);
}
void TouchDispatcher::touchCancelled(int id, Vec2 location)
{
    finishTouch(id, location, true);
}

void TouchDispatcher::finishTouch(int id, Vec2 location, bool cancelled)
{
    if (!m_dispatchEvents) return;
    auto it = m_state->touches.find(id);
    if (it == m_state->touches.end()) return;
    Ptr<Touch> touch = it->second;
    // Forgotten before any callback runs, so a nested end or cancel of the same id finds nothing
    // and returns.
    m_state->touches.erase(it);
    if (touch->getLocation() != location) touch->moveTo(location);
    ++m_state->dispatchDepth;
    for (Handler* handler : m_state->snapshot()) {
        // erase() returns 1 only for a handler that had claimed the id, so one call both tests the
        // claim and clears it before the id is used again.
        if (handler->removed || !handler->claimed.erase(id)) continue;
        deliver(handler->delegate, touch, cancelled ? Phase::Cancelled : Phase::Ended);
    }
    m_state->finishDispatch();
}

// ---- Keypad ----

void KeypadDispatcher::addDelegate(KeypadDelegate* handler)
{
    if (!handler) return;
    // Adding a handler again during a dispatch withdraws its pending removal; it then keeps its
    // old place in the list.
    m_pendingRemovals.erase(std::remove(m_pendingRemovals.begin(), m_pendingRemovals.end(), handler), m_pendingRemovals.end());
    if (std::find(m_delegates.begin(), m_delegates.end(), handler) == m_delegates.end()) m_delegates.push_back(handler);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* handler)
{
    if (m_dispatching)
        m_pendingRemovals.push_back(handler);
    else
        m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), handler), m_delegates.end());
}

void KeypadDispatcher::removeAllDelegates()
{
    if (m_dispatching)
        m_pendingRemovals = m_delegates;
    else
        m_delegates.clear();
}

void KeypadDispatcher::dispatchBack()
{
    // A back key raised from inside a callback is ignored: the flag and the pending list serve one
    // walk at a time.
    if (m_dispatching) return;
    m_dispatching = true;
    // Handlers added by a handler wait for the next key.
    const std::vector<KeypadDelegate*> delegates = m_delegates;
    for (auto it = delegates.rbegin(); it != delegates.rend(); ++it) {
        // Looked up before each call, since a handler called earlier in this walk may have removed
        // this one.
        if (std::find(m_pendingRemovals.begin(), m_pendingRemovals.end(), *it) != m_pendingRemovals.end()) continue;
        (*it)->keyBackClicked();
    }
    m_dispatching = false;
    for (KeypadDelegate* removed : m_pendingRemovals)
        m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), removed), m_delegates.end());
    m_pendingRemovals.clear();
}

}   // namespace engine
