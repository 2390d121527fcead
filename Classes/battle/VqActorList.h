#pragma once
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/base/Ptr.h"

// One of the battle scene's lists of live actors: holds one reference to each, in the order they
// came. Actors leave it when they are done; a walk that may remove actors goes over snapshot() and
// skips those no longer in the list (contains, answered without a walk of its own, so a walk stays
// linear however crowded the field), so nothing is freed or visited twice while the walk runs.
template <class Actor>
class VqActorList {
public:
    void add(Actor* actor)
    {
        if (actor && m_members.insert(actor).second) m_actors.emplace_back(actor);
    }
    void remove(Actor* actor)
    {
        if (m_members.erase(actor) == 0) return;
        m_actors.erase(std::find_if(m_actors.begin(), m_actors.end(),
                                    [actor](const engine::Ptr<Actor>& held) { return held.get() == actor; }));
    }
    bool contains(const Actor* actor) const { return m_members.count(actor) > 0; }
    std::vector<engine::Ptr<Actor>> snapshot() const { return m_actors; }
    const std::vector<engine::Ptr<Actor>>& items() const { return m_actors; }
    bool empty() const { return m_actors.empty(); }
    std::size_t size() const { return m_actors.size(); }
    void clear()
    {
        m_members.clear();
        m_actors.clear();
    }

private:
    std::vector<engine::Ptr<Actor>> m_actors;
    std::unordered_set<const Actor*> m_members;   // the same actors, for membership only (never walked)
};
