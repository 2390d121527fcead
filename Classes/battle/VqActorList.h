#pragma once
#include <algorithm>
#include <vector>

#include "engine/base/Ptr.h"

// One of the battle scene's lists of live actors: holds one reference to each. Actors leave it when
// they are done; a walk that may remove actors goes over snapshot() and skips those no longer in
// the list (contains), so nothing is freed or visited twice while the walk runs.
template <class Actor>
class VqActorList {
public:
    void add(Actor* actor) { if (actor && !contains(actor)) m_actors.emplace_back(actor); }
    void remove(Actor* actor)
    {
        m_actors.erase(std::remove_if(m_actors.begin(), m_actors.end(),
                                      [actor](const engine::Ptr<Actor>& held) { return held.get() == actor; }),
                       m_actors.end());
    }
    bool contains(const Actor* actor) const
    {
        return std::any_of(m_actors.begin(), m_actors.end(), [actor](const engine::Ptr<Actor>& held) { return held.get() == actor; });
    }
    std::vector<engine::Ptr<Actor>> snapshot() const { return m_actors; }
    const std::vector<engine::Ptr<Actor>>& items() const { return m_actors; }
    bool empty() const { return m_actors.empty(); }
    std::size_t size() const { return m_actors.size(); }
    void clear() { m_actors.clear(); }

private:
    std::vector<engine::Ptr<Actor>> m_actors;
};
