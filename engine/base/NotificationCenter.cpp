/*
 * Keeps one list of observers and calls those whose name and object filter match a post. Removal
 * only marks an entry; compactIfIdle() erases marked ones when no post is running. Positions
 * therefore stay put while a post walks the list, even if a handler removes observers or posts
 * again.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::shared()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::reset()
{
    for (Observer& observer : m_observers) observer.removed = true;
    compactIfIdle();
}

void NotificationCenter::addObserverHandler(Ref* target, NotificationHandler handler, const std::string& name, Ref* object)
{
    // A marked entry does not count as registered, so a pair removed during a post can be added
    // again at once, at the end of the list.
    if (!target || !handler || hasObserver(target, name)) return;
    m_observers.push_back({target, handler, name, object, false});
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name)
{
    for (Observer& observer : m_observers) {
        if (!observer.removed && observer.target == target && observer.name == name) observer.removed = true;
    }
    compactIfIdle();
}

int NotificationCenter::removeAllObservers(Ref* target)
{
    int dropped = 0;
    for (Observer& observer : m_observers) {
        if (!observer.removed && observer.target == target) {
            observer.removed = true;
            ++dropped;
        }
    }
    compactIfIdle();
    return dropped;
}

bool NotificationCenter::hasObserver(Ref* target, const std::string& name) const
{
    return std::any_of(m_observers.begin(), m_observers.end(),
                       [&](const Observer& observer) { return !observer.removed && observer.target == target && observer.name == name; });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    ++m_postDepth;
    // Indexes, not iterators: observers may be added while we walk, and only those present when
    // the post began are asked.
    const std::size_t count = m_observers.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied because a handler that adds observers may reallocate the vector. It is read
        // afresh on each turn, so a removal by an earlier handler takes effect.
        const Observer observer = m_observers[i];
        if (observer.removed || observer.name != name) continue;
        if (observer.object && observer.object != object) continue;
        (observer.target->*observer.handler)(object);
    }
    --m_postDepth;
    compactIfIdle();
}

void NotificationCenter::compactIfIdle()
{
    // The depth is a count because handlers may post too: a nested post ends at depth 1 and leaves
    // the cleanup to the outer one.
    if (m_postDepth > 0) return;
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(), [](const Observer& observer) { return observer.removed; }),
                      m_observers.end());
}

}   // namespace engine
